#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/core/Ambient.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"

struct RunningRoutine;

/// A routine that has been started. Another routine can await it, until it ends or is stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool isRunning() const;
    bool isDone() const { return !isRunning(); }

    /// A routine that stops itself goes on to its next wait, and no further.
    void Stop() const;

private:
    friend class RoutineRunner;

    Ref<RunningRoutine> routine_;
};

/// What routines run on: a component.
class RoutineHost : public Tracked {
public:
    void StopAllRoutines() { ++routineEpoch_; }

    /// Names the host in the log.
    virtual std::string DescribeForLog() const = 0;

private:
    friend struct RunningRoutine;

    /// A routine runs only while this is what it was at the start.
    unsigned routineEpoch_ = 0;
};

/// Resumes routines once a frame, in the order they were started.
class RoutineRunner : public Ambient<RoutineRunner> {
public:
    RoutineRunner();
    ~RoutineRunner();

    RoutineHandle Start(RoutineHost& host, Routine routine);
    void Update();

    /// Stops every routine and frees its locals. Not from inside a routine.
    void Clear();

private:
    static void Run(RunningRoutine& running);
    static bool Step(RunningRoutine& running, RoutinePromise& promise);

    std::vector<std::unique_ptr<RunningRoutine>> routines_;
};
