#pragma once

#include <string>

#include "foundation/actions/IGameAction.h"

/// Stands where the Apple devices would tell the player that they sign in and out in the system's own
/// settings: it keeps its title, a text id, ends as it starts, and shows nothing.
class ShowGameCenterUnavailableAction final : public IGameAction {
public:
    explicit ShowGameCenterUnavailableAction(std::string title) : title_(std::move(title)) {}

    const std::string& title() const { return title_; }

    void Start(Corvantine::IServiceLocator&) override { EndEvent.Raise(*this); }

private:
    std::string title_;
};
