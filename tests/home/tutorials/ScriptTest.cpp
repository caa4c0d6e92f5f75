/*
 * Gives script steps the services they need without the game around them, and records what comes
 * out at the far end. The constructor registers analytics, tags and dialogue in a locator, and
 * Script hands that locator to every tree it spawns. Analytics events end up in `sent`, dialogue
 * lines in the view's `lines`, and the names of steps that start in `started` once Follow has been
 * called.
 */
#include "home/tutorials/ScriptTest.h"

#include <fmt/format.h>

#include "app/RegisterTypes.h"
#include "foundation/services/ServiceLocatorExtensions.h"
#include "home/dialogue/DialogueSequence.h"
#include "home/tutorials/steps/ScriptStep.h"
#include "host/scene/SceneObject.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/analytics/IAnalyticsPlatform.h"

namespace {

/// The analytics platform's end of the line.
class RecordingPlatform final : public IAnalyticsPlatform {
public:
    // Writes into the fixture's `sent`, which is declared before `analytics` and so is destroyed
    // after the suite that owns this platform.
    explicit RecordingPlatform(std::vector<SentStep>& sent) : sent_(sent) {}

    bool isAvailable() const override { return true; }
    void Start(const std::string&) override {}
    void Stop() override {}
    void SwitchAccount(const std::string&) override {}
    void OnApplicationPause() override {}
    void OnApplicationResume() override {}

    void Send(const AnalyticsEvent& event) override {
        // Other events are dropped, so a test can count the entries of `sent` as step events.
        if (event.eventName() != AnalyticsEventName::tutorialStep) return;
        SentStep step;
        step.stepName = AnalyticsEvent::TextOf(event.GetParam(AnalyticsEventParameter::stepName));
        // Without the option the text stays empty, which is what a step that was started normally
        // is expected to show.
        if (const auto& option = event.GetParam(AnalyticsEventParameter::miscOption); !option.isNull())
            step.miscOption = AnalyticsEvent::TextOf(option);
        // As gives null when the event holds no float here, and the optional stays empty; a time
        // of 0 can thus be told from none.
        if (const auto* time = event.GetParam(AnalyticsEventParameter::stepTime).As<float>())
            step.stepTime = *time;
        if (const auto* taps = event.GetParam(AnalyticsEventParameter::tapsSinceLastStep).As<std::int64_t>())
            step.taps = static_cast<int>(*taps);
        sent_.push_back(step);
    }

private:
    std::vector<SentStep>& sent_;
};

class TestDialogueViewFactory final : public IDialogueViewFactory {
public:
    Ref<IDialogueView> Create() override {
        return SceneObject::Create("DialogueView")->AddComponent<TestDialogueView>().As<IDialogueView>();
    }
};

} // namespace

void TestDialogueView::SetDialogueStep(const DialogueStep& step) {
    lines.push_back(step.text);
}

ScriptTest::ScriptTest() : HostTest(RegisterGameTypes) {
    AnalyticsSuite::Platforms platforms;
    platforms.push_back(std::make_unique<RecordingPlatform>(sent));
    analytics = std::make_unique<AnalyticsSuite>(std::move(platforms));
    dialogue = std::make_unique<DialogueService>(std::make_shared<TestDialogueViewFactory>());
    locator.Register(Ref<Tracked>(analytics.get()));
    locator.Register(Ref<Tracked>(&tags));
    locator.Register(Ref<Tracked>(dialogue.get()));
}

Ref<SceneObject> ScriptTest::Script(std::string_view yaml) {
    const Ref<SceneObject> script = Spawn(yaml);
    ServiceLocatorExtensions::ProvideServices(locator, *script);
    return script;
}

void ScriptTest::Follow(const SceneObject& root) {
    // Steps that wait for their turn are inactive, and without Inactive::Include their starts
    // would go unrecorded.
    for (const Ref<ScriptStep>& step : root.GetComponentsInChildren<ScriptStep>(Inactive::Include)) {
        step->Started.Subscribe(step, [this](ScriptStep& each) { started.push_back(each.object().name()); });
    }
}

Ref<DialogueSequence> ScriptTest::Dialogue(int lines, std::vector<int> advancing) {
    std::string steps;
    for (int line = 0; line < lines; ++line) {
        // Dialogue(4, {1}) gives Line0 to Line3, with true for Line1 alone. The comma left after
        // the last entry is valid in a YAML list.
        const bool advances = std::ranges::find(advancing, line) != advancing.end();
        steps += fmt::format("{{text: Line{}, advanceScriptStep: {}}}, ", line, advances);
    }
    // The counter makes each path new (D1, D2 and so on), so one test can load several dialogues
    // without getting an earlier one back.
    const std::string path = fmt::format("Dialogues/D{}", ++dialogueCount_);
    content.Add(path, "{is: DialogueSequence, dialogueSteps: [" + steps + "]}");
    return content.Load<DialogueSequence>(path);
}

Ref<TestDialogueView> ScriptTest::dialogueView() const {
    return dialogue->dialogueView().As<TestDialogueView>();
}
