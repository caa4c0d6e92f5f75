/*
 * Polls the game clock on each update and rewrites the label when the clock is far enough from the
 * time last shown. The pattern is put together once, on creation, and reused by the updates.
 */
#include "debug/menu/GameDateTimeLabel.h"

#include <chrono>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "foundation/time/GameDateTime.h"
#include "host/core/TypeBuilder.h"
#include "host/ui/canvas/Label.h"

void GameDateTimeLabel::Describe(TypeBuilder<GameDateTimeLabel>& type) {
    type.Field("time", &GameDateTimeLabel::time_);
}

void GameDateTimeLabel::AssignServices(IServiceLocator& serviceLocator) {
    gameDateTime_ = serviceLocator.GetService<Corvantine::Time::IGameDateTime>();
}

void GameDateTimeLabel::OnCreate() {
    formatPattern_ = fmt::format("{0} {1}", ShortDatePattern, LongTimePattern);
}

void GameDateTimeLabel::OnUpdate() {
    if (!gameDateTime_) return;
    const DateTime now = gameDateTime_->NowUtc();
    const double moved = (now - previousDateTime_).seconds();
    // The time compared with moves only on a redraw, so short frames add up: at 0.4, 0.8 and 1.2
    // seconds, the third redraws.
    if (moved <= 1 && moved >= -1) return;
    previousDateTime_ = now;
    // Cut to whole seconds, because %S would otherwise print the fraction too.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(now.ToUtcTime());
    time_->SetText(fmt::format(fmt::runtime("{:" + formatPattern_ + "}"), seconds));
}
