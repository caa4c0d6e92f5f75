/*
 * Drives a component through its life steps. CatchUp compares the wanted state with the steps
 * already run and runs what is due; SetEnabled calls it after a change, and Finish calls it so
 * that a dying component that is still live gets OnDisable before OnDestroy.
 */
#include "host/scene/Component.h"

#include "host/core/Log.h"
#include "host/core/TypeBuilder.h"
#include "host/core/TypeName.h"
#include "host/scene/World.h"

void Component::Describe(TypeBuilder<Component>& type) {
    type.Field("enabled", &Component::enabled_).Operation("SetEnabled", &Component::SetEnabled);
}

Transform& Component::transform() const {
    return object_->transform();
}

void Component::WatchPlace() const {
    // A stale transform would not tell of the next move, so it is brought up to date first.
    object_->transform().localToWorld();
    object_->isPlaceWatched_ = true;
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (isCreated_) CatchUp();
}

void Component::DestroyComponent() {
    World::Get().doomedComponents_.emplace_back(this);
}

void Component::DestroyComponentImmediately() {
    if (isDying_) return;
    // Set first, because it makes CatchUp see the component as inactive and stops a second call
    // from within OnDisable or OnDestroy. Remove comes last, after the steps that still need the
    // object.
    isDying_ = true;
    Finish();
    EndLifetime();
    object_->Remove(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (isDying_ || !object_->activeInHierarchy()) return {};
    return RoutineRunner::Get().Start(*this, std::move(routine));
}

std::string Component::DescribeForLog() const {
    return object_->path() + " (" + ShortNameOf(typeid(*this)) + ")";
}

void Component::CatchUp() {
    const auto isActive = [this] { return !isDying_ && object_->activeInHierarchy(); };
    if (!isCreated_ && isActive()) {
        // Set before the step: if OnCreate calls SetEnabled, the nested CatchUp must not run
        // OnCreate again.
        isCreated_ = true;
        Run(&Component::OnCreate);
    }
    if (isLive_ == (enabled_ && isActive())) return;
    isLive_ = !isLive_;
    if (isLive_) World::Get().Enlist(*this);
    Run(isLive_ ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Finish() {
    if (isFinished_) return;
    StopAllRoutines();
    CatchUp();
    // OnDisable may have destroyed something above, and this with it.
    if (!std::exchange(isFinished_, true)) Run(&Component::OnDestroy);
}

void Component::LogFailure() const {
    Log::Failure(DescribeForLog(), std::current_exception());
}
