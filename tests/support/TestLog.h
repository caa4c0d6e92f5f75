#pragma once

#include <string>
#include <vector>

#include "host/core/Log.h"

/// Takes the log for the length of a test. An error that the test has not taken fails it.
class TestLog {
public:
    TestLog();
    ~TestLog();

    // Each gives the messages since it was last called.
    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(warnings_, {}); }
    std::vector<std::string> TakeInfos() { return std::exchange(infos_, {}); }

private:
    std::vector<std::string> infos_, warnings_, errors_;
    LogSink sink_;
};
