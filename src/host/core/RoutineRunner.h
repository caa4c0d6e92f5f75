#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/core/Ambient.h"
#include "host/core/Pool.h"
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
    ~RoutineHost() override { ++stops_; }

    void StopAllRoutines() {
        ++routineEpoch_;
        ++stops_;
    }

    /// Names the host in the log.
    virtual std::string DescribeForLog() const = 0;

private:
    friend class RoutineRunner;
    friend struct RunningRoutine;

    /// Counts whatever can end a routine: a stop, a host's stop of all its own, a host's end. The runner
    /// looks for ended routines only after one, so that a frame in which all go on reads each just once.
    static inline std::uint64_t stops_ = 0;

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

    // Declared first, to go last.
    Pool<RunningRoutine> pool_;
    std::vector<Pool<RunningRoutine>::Owned, LargePageAllocator<Pool<RunningRoutine>::Owned>> routines_;

    /// `RoutineHost::stops_` when the ended routines were last freed.
    std::uint64_t sweptStops_ = 0;
};
