#pragma once

#include "shell/views/View.h"

class GamePerformanceAnalytics;
class Label;

/// The frame rates that the performance sampling has measured, redrawn every frame. Once shown it stays
/// across scene loads.
class FramerateStatsView final : public View {
public:
    static void Describe(TypeBuilder<FramerateStatsView>& type);

    void AssignServices(IServiceLocator& serviceLocator) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Label> fpsAverage_;
    Ref<Label> fpsAverageLastFrames_;
    Ref<Label> fpsMedian_;
    Ref<Label> fpsP95_;
    Ref<Label> frozenFramesPercentage_;
    Ref<GamePerformanceAnalytics> gamePerformanceAnalytics_;
};
