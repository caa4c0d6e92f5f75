/*
 * Copies five figures from the performance service into five labels on each update, formatted to
 * two decimals. The service is fetched when services are assigned; while there is none, updates
 * leave the labels as they are.
 */
#include "debug/menu/FramerateStatsView.h"

#include <fmt/format.h>

#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/ui/canvas/Label.h"
#include "services/analytics/performance/GamePerformanceAnalytics.h"

namespace {

/// With two decimals; a figure that has no slice yet reads 0.
template <class Number>
std::string TwoDecimals(std::optional<Number> figure) {
    // Number has to be a floating-point type, as fmt takes no precision for integers. A figure of
    // 59.987 reads "59.99".
    return fmt::format("{:.2f}", figure.value_or(0));
}

} // namespace

void FramerateStatsView::Describe(TypeBuilder<FramerateStatsView>& type) {
    type.Base<View>()
        .Field("fpsAverage", &FramerateStatsView::fpsAverage_)
        .Field("fpsAverageLastFrames", &FramerateStatsView::fpsAverageLastFrames_)
        .Field("fpsMedian", &FramerateStatsView::fpsMedian_)
        .Field("fpsP95", &FramerateStatsView::fpsP95_)
        .Field("frozenFramesPercentage", &FramerateStatsView::frozenFramesPercentage_);
}

void FramerateStatsView::AssignServices(IServiceLocator& serviceLocator) {
    View::AssignServices(serviceLocator);
    gamePerformanceAnalytics_ = serviceLocator.GetService<GamePerformanceAnalytics>();
}

void FramerateStatsView::OnCreate() {
    View::OnCreate();
    object().KeepAcrossScenes();
}

void FramerateStatsView::OnUpdate() {
    if (!gamePerformanceAnalytics_) return;
    const GamePerformanceAnalytics& performance = *gamePerformanceAnalytics_;
    // Only the service is checked above, so the template has to bind all five labels.
    fpsAverage_->SetText(TwoDecimals(performance.GetFpsAverage()));
    // Wrapped because TwoDecimals deduces its number type from an optional, which a plain number
    // would not match.
    fpsAverageLastFrames_->SetText(TwoDecimals(std::optional(performance.GetFpsAverageLastFrames())));
    fpsMedian_->SetText(TwoDecimals(performance.GetFpsMedian()));
    fpsP95_->SetText(TwoDecimals(performance.GetFpsP95()));
    frozenFramesPercentage_->SetText(
        fmt::format("{0}%", TwoDecimals(std::optional(performance.GetFrozenFramesPercentage()))));
}
