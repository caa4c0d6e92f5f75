/*
 * Ties a view's hide and close requests to one animator trigger, with a flag for each kind of
 * request. Both kinds go through MayLeave, which gets the flag by reference and sets it on the
 * first request.
 */
#pragma once

#include <string>

#include "shell/views/View.h"

class Animator;

/// Lets a view's closing animation play before the view hides or closes. The clip calls
/// `OnAnimationCompleted` at its end.
class AnimatorViewClosingBehaviour final : public Component,
                                           public IViewHidingBehaviour,
                                           public IViewClosingBehaviour {
public:
    static void Describe(TypeBuilder<AnimatorViewClosingBehaviour>& type);

    bool OnHiding(View& view) override { return MayLeave(view, hidingTriggered_); }
    bool OnClosing(View& view) override { return MayLeave(view, closingTriggered_); }

    void OnAnimationCompleted();
    bool IsAnimationRunning(std::string_view stateName) const;

private:
    // Starts afresh at each enabling, or a view shown a second time would leave without starting
    // its animation.
    void OnEnable() override { hidingTriggered_ = closingTriggered_ = false; }

    bool MayLeave(View& view, bool& isTriggered);

    Ref<Animator> animator_;
    std::string triggerName_;
    std::string closingStateName_;

    Ref<View> view_;
    bool hidingTriggered_ = false;
    bool closingTriggered_ = false;
};
