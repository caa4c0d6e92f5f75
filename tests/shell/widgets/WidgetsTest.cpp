/*
 * Spawns each widget from a YAML template into a host that knows the shell's types, drives it, and
 * checks what it shows. The fixtures for the bar and the typed text also record the widget's
 * events, so that their tests can tell how often something was reported and with which value. Time
 * passes through RunFrames and RunFor, so a glide or reveal that is under way is checked against
 * bounds, and a finished one exactly.
 */
#include "host/graphics/particles/ParticleSystem.h"
#include "host/graphics/text/TextBlock.h"
#include "host/scene/SceneObject.h"
#include "shell/RegisterTypes.h"
#include "shell/widgets/FormatLabel.h"
#include "shell/widgets/ParticleSequence.h"
#include "shell/widgets/ProgressBar.h"
#include "shell/widgets/RevealText.h"
#include "support/HostTest.h"

namespace {

class WidgetsTest : public HostTest {
protected:
    WidgetsTest() : HostTest(RegisterShellTypes) {}
};

/// A bar 600 by 40, and what its events said.
class ProgressBarTest : public WidgetsTest {
protected:
    ProgressBarTest() {
        bar = Spawn(R"(
components: {RectTransform: {size: [600, 40]}, ProgressBar: {fillRect: Fill}}
children: [{name: Fill, components: {RectTransform: {anchor: Left, size: [0, 40]}}}]
)")
                  ->GetComponent<ProgressBar>();
        // Subscribed after the spawn, so whatever the bar reports while it is set up is not in the
        // records.
        bar->updateEvent.Subscribe(bar, [this](float progress) { updates.push_back(progress); });
        bar->completedEvent.Subscribe(bar, [this] { ++completions; });
    }

    // The fill's current size in the units of the bar: at a progress of 0.25 it is 150 by 40.
    Vec2 FillSize() const { return bar->fillRect->relativeSize(); }

    /// Runs a routine as a view would, on a component of the scene.
    void Run(Routine routine) { bar->StartRoutine(std::move(routine)); }

    Ref<ProgressBar> bar;
    std::vector<float> updates;
    int completions = 0;
};

TEST_F(ProgressBarTest, TheFillIsItsShareOfTheBarAndNeverMore) {
    // Progress is kept between 0 and 1: 1.7 becomes 1 and fills all 600 units, -0.5 becomes 0, and
    // 0.25 passes unchanged.
    for (const auto& [given, kept] : {std::pair{1.7f, 1.0f}, {-0.5f, 0.0f}, {0.25f, 0.25f}}) {
        bar->SetProgress(given);
        EXPECT_EQ(bar->progress(), kept) << given;
        EXPECT_EQ(FillSize(), Vec2(600 * kept, 40)) << given;
    }
    // The event carries the value after clamping. Setting the progress directly does not count as
    // completing, not even at 1.
    EXPECT_THAT(updates, testing::ElementsAre(1.0f, 0.0f, 0.25f));
    EXPECT_EQ(completions, 0);

    // With a duration of zero the routine has done its work by the time it is started, so no frame
    // runs before the checks.
    Run(bar->SetProgressAsync(0.5f, 0));
    EXPECT_EQ(FillSize(), Vec2(300, 40)) << "At once";
    EXPECT_EQ(updates.back(), 0.5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(ProgressBarTest, AGlidingFillReportsItsGoalAndEndsThereAlsoWhenTheBarIsPutAway) {
    Run(bar->SetProgressAsync(1, 0.5f));
    RunFor(0.25);
    // Half of the time has passed. A steady glide would stand at about 300, so a wider fill shows
    // the easing.
    EXPECT_GT(FillSize().x, 300) << "It eases out";
    EXPECT_LT(FillSize().x, 600);
    // Updates carry the goal from the first one on, not the share that is drawn at the moment.
    EXPECT_THAT(updates, testing::Each(1.0f));
    EXPECT_FALSE(updates.empty());
    EXPECT_EQ(completions, 0);
    RunFor(0.3);
    EXPECT_EQ(FillSize(), Vec2(600, 40));
    EXPECT_EQ(completions, 1);

    Run(bar->SetProgressAsync(0.5f, 2));
    RunFor(0.2);
    // Only 0.2 of the 2 seconds have passed on the way down from 600. Deactivating the bar must
    // not leave the fill in between, so it lands on the goal, 0.5 * 600 = 300.
    bar->object().SetActive(false);
    EXPECT_EQ(FillSize(), Vec2(300, 40)) << "It jumps to the end";

    // A new goal stops the glide to the old one.
    bar->object().SetActive(true);
    Run(bar->SetProgressAsync(1, 2));
    RunFor(0.2);
    bar->SetProgress(0.1f);
    // Long enough for the old glide to have reached 600 if it were still running; the fill stays
    // at 0.1 * 600 = 60.
    RunFor(2);
    EXPECT_EQ(FillSize(), Vec2(60, 40));
}

class RevealTextTest : public WidgetsTest {
protected:
    RevealTextTest() {
        reveal = Spawn("components: {Label: {}, RevealText: {textSpeedCurve: [[0, 2], [1, 2]]}}")
                     ->GetComponent<RevealText>();
        reveal->Completed.Subscribe(reveal, [this] { ++completions; });
    }

    // The limit can be larger than the text is long, so the smaller of the two is what can be
    // seen.
    int Visible() const {
        const TextBlock& label = *reveal->object().GetComponent<TextBlock>();
        return std::min(label.visibleCharacterLimit(), label.characterCount());
    }

    Ref<RevealText> reveal;
    int completions = 0;
};

TEST_F(RevealTextTest, ATextIsTypedOutAtItsSpeedAndCompletesOnce) {
    reveal->SetText("Ahoy, Marlo!"); // twelve characters, two a frame from now on
    EXPECT_LE(Visible(), 2);
    EXPECT_TRUE(reveal->isRevealing());
    // Three frames at two characters each make about six; the bounds allow one frame more or less.
    RunFrames(3);
    EXPECT_GE(Visible(), 4);
    EXPECT_LE(Visible(), 8);
    // Nine frames would be enough for eighteen characters, so all twelve are out and the reveal
    // has ended.
    RunFrames(6);
    EXPECT_EQ(Visible(), 12);
    EXPECT_FALSE(reveal->isRevealing());
    EXPECT_EQ(completions, 1);
    // Further frames after the end must not raise the event again.
    RunFrames(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(RevealTextTest, StoppingShowsTheRestAndCompletesOnlyWhileARevealRuns) {
    // No text has been set yet, so there is no reveal to complete and the event stays silent.
    reveal->StopReveal();
    EXPECT_EQ(completions, 0);

    reveal->SetText("A long tale of the harbour");
    RunFrames(2);
    reveal->StopReveal();
    EXPECT_FALSE(reveal->isRevealing());
    EXPECT_EQ(completions, 1);
    reveal->StopReveal();
    // At two characters a frame this is enough to type all 26, so a reveal that was still going
    // would complete a second time here.
    RunFrames(30);
    EXPECT_EQ(completions, 1) << "The stopped reveal does not come back";

    // A new text cuts the one that is being typed short.
    reveal->SetText("First words");
    reveal->SetText("Second words");
    // The second text ends the first reveal, which raises the count from 1 to 2, while its own
    // reveal is still running.
    EXPECT_EQ(completions, 2);
    // This ends the second reveal and counts as its completion, but starts none of its own, so the
    // count then stays at 3.
    reveal->SetTextWithoutAnimation("All at once");
    EXPECT_EQ(completions, 3);
    EXPECT_FALSE(reveal->isRevealing());
    RunFrames(30);
    EXPECT_EQ(completions, 3);
}

TEST_F(WidgetsTest, AFormatLabelFillsItsPatternAndSaysWhenTheValuesDoNotFit) {
    FormatLabel& label = *Spawn(R"(components: {FormatLabel: {formatString: "{0} of {1} tasks"}})")
                              ->GetComponent<FormatLabel>();
    std::vector<std::string> said;
    label.formattedEvent.Subscribe(&label, [&](const std::string& text) { said.push_back(text); });

    const std::vector<std::string> values{"3", "8"};
    label.Format(values);
    label.formatString = "{0}%";
    label.FormatFloat(12.5f);
    EXPECT_THAT(said, testing::ElementsAre("3 of 8 tasks", "12.5%"));

    // The pattern has two places and gets one value. The exception comes before the event is
    // raised, so the record keeps its two entries.
    label.formatString = "{0} of {1} tasks";
    EXPECT_THROW(label.Format("3"), FormatException);
    EXPECT_EQ(said.size(), 2u);
}

TEST_F(WidgetsTest, AParticleSequencePlaysEachEffectAfterItsDelayInGameTime) {
    // The effects do not play on enable, so the sequence is what starts them. A delay counts from
    // the entry before, not from Play: Burst comes at 0.5 seconds and Glow at 0.5 + 0.5 = 1.
    const Ref<SceneObject> sequence = Spawn(R"(
components:
  ParticleSequence:
    entries: [{particleSystem: Spark}, {particleSystem: Burst, delay: 0.5}, {particleSystem: Glow, delay: 0.5}]
children:
  - {name: Spark, components: {ParticleSystem: {playOnEnable: false, rate: 60, life: [1, 1]}}}
  - {name: Burst, components: {ParticleSystem: {playOnEnable: false, rate: 60, life: [1, 1]}}}
  - {name: Glow, components: {ParticleSystem: {playOnEnable: false, rate: 60, life: [1, 1]}}}
)");
    // Names the effects that are playing, in a fixed order and each followed by a space, so that
    // one comparison covers all three.
    const auto playing = [&] {
        std::string names;
        for (const std::string name : {"Spark", "Burst", "Glow"})
            if (sequence->Find(name)->GetComponent<ParticleSystem>()->IsPlaying()) names += name + " ";
        return names;
    };
    RunFrames();
    EXPECT_EQ(playing(), "");
    sequence->GetComponent<ParticleSequence>()->Play();
    RunFrames();
    EXPECT_EQ(playing(), "Spark ");
    // Past 0.5 seconds but short of 1, so Glow would be playing here only if its delay counted
    // from the start.
    RunFor(0.55);
    EXPECT_EQ(playing(), "Spark Burst ");
    RunFor(0.5);
    EXPECT_EQ(playing(), "Spark Burst Glow ");
}

TEST_F(WidgetsTest, ABackdropStretchedToTheScreenCoversItWhereverItsParentMoves) {
    // The backdrop has a size of 10 and sits in a smaller card away from the centre, so it can
    // match the screen only if both its size and its parent's offset are made up for.
    const Ref<SceneObject> canvas = Spawn(R"(
components: {Canvas: {}}
children:
  - name: Card
    position: [100, 50]
    components: {RectTransform: {size: 300}}
    children: [{name: Dim, components: {RectTransform: {size: 10}, Image: {}, StretchToFillScreen: {}}}]
)");
    RectTransform& card = RectTransform::Ensure(*canvas->Find("Card"));
    const RectTransform& dim = RectTransform::Ensure(*canvas->Find("Card/Dim"));
    const Rect screen = RectTransform::Ensure(*canvas).worldBounds();
    // The second place is set after the backdrop has already been fitted once, and one frame must
    // be enough to fit it again.
    for (const Vec2 at : {Vec2(100, 50), Vec2(-240, 330)}) {
        card.SetAnchoredPosition(at);
        RunFrames();
        EXPECT_EQ(dim.worldBounds(), screen) << at.x << ", " << at.y;
    }
}

} // namespace
