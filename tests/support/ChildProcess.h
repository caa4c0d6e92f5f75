#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "playtest/platform/TemporaryFolder.h"
#include "support/Eventually.h"

/// Another program, run without a shell. It is killed if it outlives this object or the test.
class ChildProcess {
public:
    /// Changes to the test's own environment. No value removes the variable.
    using Environment = std::map<std::string, std::optional<std::string>>;

    /// The program starts in an empty folder, and reads `input` as its standard input.
    explicit ChildProcess(std::vector<std::string> command, const Environment& environment = {},
                          std::string_view input = {});
    ~ChildProcess();

    int id() const { return id_; }
    void Signal(int signal) const;

    /// The exit status, or 128 plus the signal that killed it; -1 when it will not end.
    int Wait(std::chrono::seconds patience = Patience);

    // All that it has written so far.
    std::string output() const { return Read("output"); }
    std::string errors() const { return Read("errors"); }

private:
    bool HasEnded();
    std::string Read(const char* stream) const;

    TemporaryFolder folder_;
    int id_ = 0;
    std::optional<int> status_;
};
