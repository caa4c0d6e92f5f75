#include "host/core/RoutineRunner.h"

#include "host/core/Log.h"

struct RunningRoutine : Tracked {
    RunningRoutine(RoutineHost& host, Routine routine)
        : host(&host), epoch(host.routineEpoch_), routine(std::move(routine)) {}

    bool isRunning() const { return lifetime().isAlive() && host && host->routineEpoch_ == epoch; }
    void Stop() {
        EndLifetime();
        ++RoutineHost::stops_;
    }

    Ref<RoutineHost> host;
    unsigned epoch;
    Routine routine;
};

bool RoutineHandle::isRunning() const {
    return routine_ && routine_->isRunning();
}

void RoutineHandle::Stop() const {
    if (routine_) routine_->Stop();
}

RoutineRunner::RoutineRunner() = default;

RoutineRunner::~RoutineRunner() {
    Clear();
}

RoutineHandle RoutineRunner::Start(RoutineHost& host, Routine routine) {
    RoutineHandle handle;
    if (!routine.promise_) return handle;
    RunningRoutine& running = *routines_.emplace_back(pool_.Make(host, std::move(routine)));
    handle.routine_ = &running;
    Run(running);
    return handle;
}

void RoutineRunner::Update() {
    // Routines started from here on have had their first run, so the count is taken first.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        // The routines lie in order, their hosts and frames all over memory.
        if (i + 4 < count) {
            const RunningRoutine& next = *routines_[i + 4];
            next.host.Prefetch();
            __builtin_prefetch(next.routine.promise_);
        }
        Run(*routines_[i]);
    }
    if (RoutineHost::stops_ == sweptStops_) return;
    sweptStops_ = RoutineHost::stops_;

    // Freeing a routine runs the destructors of its locals, which may start others.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (!routines_[i]->isRunning()) routines_[i].reset();
    }
    std::erase(routines_, nullptr);
}

void RoutineRunner::Clear() {
    while (!routines_.empty()) std::exchange(routines_, {});
}

void RoutineRunner::Run(RunningRoutine& running) {
    if (!running.isRunning()) return;
    // A host that is destroyed by its own routine keeps its memory until the end of the frame.
    const RoutineHost& host = *running.host;
    RoutinePromise& promise = *running.routine.promise_;
    std::exception_ptr failure;
    try {
        if (!Step(running, promise)) return;
        failure = promise.failure;
    } catch (...) {
        failure = std::current_exception(); // A condition threw.
    }
    running.Stop();
    if (failure) Log::Failure(host.DescribeForLog(), failure);
}

/// Runs one coroutine, and those it awaits, until it must wait (false) or has ended (true).
bool RoutineRunner::Step(RunningRoutine& running, RoutinePromise& promise) {
    const auto mayRun = [&] { return running.isRunning() && promise.owner.isAlive(); };
    while (!promise.coroutine.done() && mayRun()) {
        if (RoutinePromise* const inner = promise.inner.promise_) {
            if (!Step(running, *inner)) return false;
            if (!mayRun() && inner->failure) std::rethrow_exception(inner->failure);
            promise.failure = inner->failure;
            promise.inner = Routine();
        } else if (promise.wait) {
            if (!promise.wait->IsOver()) return false;
            promise.wait = nullptr;
        } else {
            promise.coroutine.resume();
        }
    }
    return true;
}
