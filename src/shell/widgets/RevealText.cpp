/*
 * Reveals a label's text by raising its visible character limit frame by frame. SetText ends any
 * earlier reveal, puts in the new text and starts Reveal; both a finished and a stopped reveal
 * clear isUnderWay_ and raise Completed.
 */
#include "shell/widgets/RevealText.h"

#include "host/core/DataNode.h"
#include "host/core/TypeBuilder.h"
#include "host/graphics/text/TextBlock.h"
#include "host/scene/SceneObject.h"

void RevealText::Describe(TypeBuilder<RevealText>& type) {
    type.Field("textSpeedCurve", &RevealText::textSpeedCurve)
        .Operation("SetTextWithoutAnimation", &RevealText::SetTextWithoutAnimation)
        .Operation("StopReveal", &RevealText::StopReveal);
}

const std::string& RevealText::text() const {
    return label().text();
}

void RevealText::SetText(const std::string& value, bool animate) {
    // Comes first, so Completed for the old reveal is raised while the label still holds the old
    // text.
    StopReveal();
    label().SetText(value);
    label().SetVisibleCharacterLimit(animate ? 0 : TextBlock::AllCharacters);
    isUnderWay_ = animate;
    if (animate) reveal_ = StartRoutine(Reveal());
}

void RevealText::StopReveal() {
    // The flag is cleared before anything else, so a Completed handler that calls this again finds
    // nothing to stop.
    if (!std::exchange(isUnderWay_, false)) return;
    label().SetVisibleCharacterLimit(TextBlock::AllCharacters);
    reveal_.Stop();
    Completed.Raise();
}

bool RevealText::isRevealing() const {
    return label().visibleCharacterLimit() < label().characterCount();
}

void RevealText::Check() const {
    if (!object().GetComponent<TextBlock>())
        throw ContentException("RevealText needs a Label or a WorldText on its object");
    const auto stalls = [](const Curve::Key& key) { return key.value <= 0; };
    if (textSpeedCurve.isEmpty() || std::ranges::any_of(textSpeedCurve.keys(), stalls))
        throw ContentException("textSpeedCurve must stay above 0, or the text would never be shown");
}

TextBlock& RevealText::label() const {
    return *object().GetComponent<TextBlock>();
}

// Fractions of a character build up across frames: at a speed of 0.5 the limit goes 0, 1, 1, 2. An
// empty text skips the loop, so there is no division by a zero length, and Completed is still
// raised.
Routine RevealText::Reveal() {
    const float length = static_cast<float>(label().characterCount());
    float shown = 0;
    while (isRevealing()) {
        shown += textSpeedCurve.Evaluate(std::floor(shown) / length);
        label().SetVisibleCharacterLimit(FloorToInt(shown));
        co_await NextFrame();
    }
    isUnderWay_ = false;
    Completed.Raise();
}
