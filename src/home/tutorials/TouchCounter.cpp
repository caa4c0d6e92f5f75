#include "home/tutorials/TouchCounter.h"

#include <algorithm>

#include "host/platform/Input.h"

void TouchCounter::OnUpdate() {
    const Input& input = Input::Get();
    count_ += static_cast<int>(std::ranges::count(input.touches(), TouchPhase::Began, &Touch::phase));

    // On the desktop the left button is the finger.
    if (!input.usesTouch() && input.WasMousePressed(0)) ++count_;
}
