#pragma once

#include <string>

#include "foundation/Names.h"
#include "foundation/services/IServiceLocator.h"
#include "foundation/time/DateTime.h"
#include "host/scene/Component.h"

class Label;

namespace Corvantine::Time {
class IGameDateTime;
}

/// Shows the game's clock as a British date and time. It redraws only once the clock has moved by more than a
/// second, either way.
class GameDateTimeLabel final : public Component, public IServiceConsumer {
public:
    static void Describe(TypeBuilder<GameDateTimeLabel>& type);

    /// The day, the month and the year, then the time to the second: "29/12/2026 23:05:09".
    static constexpr std::string_view ShortDatePattern = "%d/%m/%Y";
    static constexpr std::string_view LongTimePattern = "%H:%M:%S";

    void AssignServices(IServiceLocator& serviceLocator) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Label> time_;

    /// In the fmt library's syntax for times.
    std::string formatPattern_;
    DateTime previousDateTime_;
    Ref<Corvantine::Time::IGameDateTime> gameDateTime_;
};
