/*
 * Links variables into an intrusive list and unlinks each one before resetting it.
 */
#include "host/core/HostLocal.h"

#include <utility>

namespace {

HostLocalBase* newest = nullptr;

} // namespace

void HostLocalBase::ResetAll() {
    while (newest) std::exchange(newest, newest->next_)->Reset();
}

void HostLocalBase::Enlist() {
    next_ = std::exchange(newest, this);
}
