/*
 * Sorts log messages by level, with all but errors and warnings kept as infos, and reports each
 * error left at destruction.
 */
#include "support/TestLog.h"

#include <gtest/gtest.h>

TestLog::TestLog()
    : sink_([this](LogLevel level, std::string_view message) {
          (level == LogLevel::Error     ? errors_
           : level == LogLevel::Warning ? warnings_
                                        : infos_)
              .emplace_back(message);
      }) {}

TestLog::~TestLog() {
    for (const std::string& error : errors_) ADD_FAILURE() << "Unexpected error in the log: " << error;
}
