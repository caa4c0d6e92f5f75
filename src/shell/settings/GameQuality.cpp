/*
 * Passes the stored quality on to the host, and works out a default from the device's memory and
 * processor count.
 */
#include "shell/settings/GameQuality.h"

#include "host/Application.h"
#include "host/platform/Device.h"
#include "host/platform/Platform.h"
#include "shell/settings/Prefs.h"

void ApplyStoredGameQuality() {
    const GameQuality quality = Prefs::GetGameQuality();
    Application::Get().qualityLevel = static_cast<int>(quality);
    Application::Get().targetFrameRate = quality == GameQuality::High ? 60 : 30;
}

GameQuality AndroidGameQuality::GetDefaultGameQuality() {
    const DeviceFacts& device = Platform::Get().device->facts();
    // Memory alone decides Low, the limit included: 2048 is Low even with eight processors. High
    // needs both other thresholds met, so 4096 with six processors is Medium.
    if (device.memoryMegabytes <= LOW_QUALITY_MEMORY_THRESHOLD) return GameQuality::Low;
    const bool isModest = device.processorCount < HIGH_QUALITY_CPU_COUNT_THRESHOLD ||
                          device.memoryMegabytes < HIGH_QUALITY_MEMORY_THRESHOLD;
    return isModest ? GameQuality::Medium : GameQuality::High;
}
