/*
 * Plays animation clips and state graphs on a small object and compares what they did to its
 * transform and to a recording component. Clips written as YAML go into the test content, are
 * spawned with a player or an animator, and advance as the host runs frames of chosen length. The
 * tests cover sampled values, event order, callbacks that disturb the player, and error messages
 * with file and line. The graph tests build on the same fixture and share one graph made in their
 * constructor.
 */
#include "host/animation/clips/AnimationClip.h"
#include "host/animation/clips/Animator.h"
#include "host/animation/clips/ClipPlayer.h"
#include "host/core/FrameTime.h"
#include "host/core/TypeBuilder.h"
#include "host/graphics/Sprite.h"
#include "support/HostTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Puppet final : public Component {
public:
    // The names given here are the ones a clip's YAML uses, as in Puppet.tint or call: Act, so
    // renaming one breaks the scripts below.
    static void Describe(TypeBuilder<Puppet>& type) {
        type.Field("tint", &Puppet::tint)
            .Field("count", &Puppet::count)
            .Field("face", &Puppet::face)
            .Operation("Say", &Puppet::Say)
            .Operation("Act", &Puppet::Act);
    }

    void Say(const std::string& word) { said += word; }
    void Act() { act(); }
    // Counts how often the component was told of changed fields, which shows that a playing clip
    // announces its writes.
    void OnFieldsChanged() override { ++changes; }

    Color tint;
    int count = 0;
    Ref<Sprite> face;
    std::string said;
    std::function<void()> act;
    int changes = 0;
};

class Clips : public HostTest {
protected:
    Clips() : HostTest([](TypeRegistry& types) { types.Add<Puppet>(); }) {}

    void AddClip(const std::string& name, const std::string& yaml) {
        content.Add(name, "is: AnimationClip\n" + yaml);
    }

    void SpawnWith(const std::string& component) {
        root = Spawn("components: {Puppet: {}, " + component + "}\nchildren: [{name: Arm}]");
        puppet = root->GetComponent<Puppet>();
        player = root->GetComponent<ClipPlayer>();
        animator = root->GetComponent<Animator>();
    }
    void Play(const std::string& yaml) {
        // The clip has to be in the content before the spawn, which refers to it by name and
        // starts it at once.
        AddClip("Clip", yaml);
        SpawnWith("ClipPlayer: {clip: Clip, playOnEnable: true}");
    }
    void RunQuarters(int count = 1) {
        // A quarter is exact in binary floating point, so sums of such frames can be compared for
        // equality.
        for (int i = 0; i < count; ++i) host->RunFrame(0.25);
    }

    Ref<SceneObject> root;
    Ref<Puppet> puppet;
    Ref<ClipPlayer> player;
    Ref<Animator> animator;
};

TEST_F(Clips, TracksGlideOrStepAndTheFirstPoseShowsAtOnce) {
    const Ref<Sprite> smile = content.Add("Smile", std::make_unique<Sprite>());
    Play(R"(
tracks:
  Arm:
    position: [[0, [2, 0]], [1, [6, 8], InQuad]]
    active: [[0, false], [0.5, true]]
  .:
    scale: [[0.75, 0], [1, 3]]
    Puppet.tint: [[0, "#FFFFFF00"], [1, "#FFFFFFFF"]]
    Puppet.count: [[0, 0], [1, 10]]
    Puppet.face: [[0, ~], [0.75, Smile]]
    Puppet.enabled: [[0, true], [1, false]])");
    const Ref<SceneObject> arm = root->Find("Arm");
    // No frame has run yet. The first scale key is at 0.75, and its value already holds before
    // that time.
    EXPECT_EQ(root->transform().localScale(), Vec2(0));
    EXPECT_FALSE(arm->activeSelf());

    const int changes = puppet->changes;
    RunQuarters(2);
    // At half time InQuad gives 0.25, so x is 2 + 4 * 0.25 = 3 and y is 8 * 0.25 = 2.
    EXPECT_EQ(arm->transform().localPosition(), Vec2(3, 2));
    EXPECT_TRUE(arm->activeInHierarchy());
    EXPECT_EQ(puppet->tint.a, 0.5f);
    EXPECT_EQ(puppet->count, 5);
    EXPECT_FALSE(puppet->face);
    EXPECT_GT(puppet->changes, changes);

    // One track now has lost its target, and the others must still play to the end.
    arm->DestroyImmediately();
    RunQuarters(2);
    EXPECT_EQ(puppet->face, smile);
    EXPECT_FALSE(puppet->isActiveAndEnabled());
    EXPECT_FALSE(player->isPlaying());
    player->Play();
    EXPECT_EQ(puppet->count, 0);
}

TEST_F(Clips, EventsComeOncePerLoopAndInOrderEvenInALongFrame) {
    Play(R"(
loop: true
length: 0.125
events:
  - {time: end, call: Puppet.Say, with: c}
  - {time: 0, call: Puppet.Say, with: a}
  - {time: 0.1, call: Puppet.Say, with: b})");
    // One frame of 0.25 covers two loops of 0.125, giving abc twice, and lands on the start of the
    // third, which adds another a. The end event is listed first but comes last, as events go by
    // time.
    RunQuarters();
    EXPECT_EQ(puppet->said, "abcabca");

    FrameTime::Get().SetScale(0);
    RunQuarters();
    EXPECT_EQ(puppet->said, "abcabca");
    player->useUnscaledTime = true;
    RunQuarters();
    EXPECT_EQ(puppet->said, "abcabcabcabca");
}

TEST_F(Clips, AnEventMayThrowRewindOrDestroyThePlayerAndUnloadTheClip) {
    Play("events: [{time: 0.1, call: Act}, {time: 0.2, call: Puppet.Say, with: a}]");
    // Rewinding from the event at 0.1 drops the one at 0.2, although the same frame would have
    // reached it.
    puppet->act = [&] { player->Rewind(); };
    RunQuarters();
    EXPECT_EQ(puppet->said, "");

    // An exception is logged and does not keep the next event of the frame from running.
    puppet->act = [] { throw Exception("Boom"); };
    player->Play();
    RunQuarters();
    EXPECT_EQ(puppet->said, "a");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Boom")));

    puppet->act = [&] {
        root->DestroyImmediately();
        content.Unload();
    };
    player->Play();
    RunQuarters(2);
    EXPECT_FALSE(root);
}

TEST_F(Clips, MistakesAreReportedWithFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"tracks: {Leg: {scale: [[0, 1]]}}", "there is no object \"Leg\""},
        {"tracks: {Arm: {Puppet.count: [[0, 1]]}}", "the object \"Arm\" has no Puppet"},
        {"tracks: {.: {Puppet.size: [[0, 1]]}}", "Puppet has no field \"size\""},
        {"tracks: {.: {size: [[0, 1]]}}", "expected position"},
        {"tracks: {.: {scale: [[1, 1], [0, 1]]}}", "a track's keys go in order"},
        {"tracks: {.: {scale: []}}", "expected at least one key"},
        {"events: [{time: 0, target: Arm, call: Act}]", "Arm has no operation \"Act\""},
        {"events: [{time: 0, call: Say}]", "Say takes an argument"},
        {"events: [{time: 0, call: Puppet.Act, with: 1}]", "Puppet has no operation \"Act\" that takes"},
        {"loop: true", "a clip that loops needs a length"},
    };
    SpawnWith("ClipPlayer: {}");
    int count = 0;
    for (const auto& [yaml, message] : cases) {
        const std::string name = "Clip" + std::to_string(++count);
        AddClip(name, yaml);
        // Loading and checking share one callable, so the test accepts the exception from either
        // of them.
        const auto check = [&] {
            player->clip = content.Load<AnimationClip>(name);
            player->Check();
        };
        EXPECT_THAT(check, testing::ThrowsMessage<ContentException>(HasSubstr(name + ".yaml:2: " + message)));
    }
}

class Animators : public Clips {
protected:
    Animators() {
        AddClip("In", "tracks: {.: {rotation: [[0, 0], [0.5, 40]]}}");
        AddClip("Up", "loop: true\ntracks: {.: {rotation: [[0, 80], [1, 80]]}}");
        AddClip("Out", "length: 0.3\nevents: [{time: end, call: Act}]");
        // A transition without from starts in any state, and one without when waits for the
        // state's clip to end. A list of conditions needs all of them to hold, as for stars and
        // isTired. Idle has no clip, so it leaves the object as it is.
        content.Add("Graph", R"(
is: AnimatorGraph
parameters: {Close: Trigger, isTired: Bool, stars: Int, charge: Float}
states: {Opening: In, Idle: ~, Cheer: Up, Closing: Out}
transitions:
  - {to: Closing, when: Close, fade: 1}
  - {to: Cheer, when: charge > 0.5}
  - {from: Opening, to: Idle}
  - {from: Closing, to: Idle}
  - {from: Idle, to: Cheer, when: [not isTired, stars == 3], fade: 0.5})");
        SpawnWith("Animator: {graph: Graph}");
    }
};

TEST_F(Animators, TransitionsWaitForTheClipAndTheirConditionsAndFade) {
    animator->SetInteger("stars", 3);
    animator->SetBool("isTired", true);
    RunQuarters(2);
    EXPECT_TRUE(animator->currentState().IsName("Opening"));
    RunQuarters(3);
    EXPECT_TRUE(animator->currentState().IsName("Idle"));

    animator->SetBool("isTired", false);
    RunQuarters();
    EXPECT_TRUE(animator->currentState().IsName("Idle"));
    EXPECT_TRUE(animator->nextState().IsName("Cheer"));
    // Opening left the rotation at 40 and Cheer holds 80. Half of the 0.5 fade has passed, which
    // gives 60.
    EXPECT_EQ(root->transform().localRotation(), 60);

    animator->SetFloat("charge", 1);
    RunQuarters(5);
    EXPECT_FALSE(animator->isInTransition());
    // Cheer has run for one quarter and then five more, 1.5 loops of its 1 second clip. A restart
    // through the charge transition would show less.
    EXPECT_EQ(animator->currentState().normalizedTime, 1.5f)
        << "a way from any state does not restart its own";

    animator->SetFloat("stars", 1);
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("has no Float parameter stars")));
}

TEST_F(Animators, AnEventAtTheEndSeesTheStateEndedAndMayHideTheObject) {
    int ends = 0;
    puppet->act = [&] {
        ++ends;
        // The fade takes 1 second and the clip only 0.3, so Closing is still the next state when
        // it ends.
        EXPECT_TRUE(animator->nextState().IsName("Closing"));
        EXPECT_GE(animator->nextState().normalizedTime, 1);
        animator->SetTrigger("Close");
        root->SetActive(false);
    };
    // The first step stops short of the end by less than a float can show.
    animator->SetTrigger("Close");
    host->RunFrame(std::nextafter(0.3f, 0.0f));
    // Floats near 0.3 lie about 3e-8 apart. Adding 2.5e-8 to the one just below rounds up to the
    // end in float, while the exact sum is still short of it. The event must come once all the
    // same.
    host->RunFrame(2.5e-8);
    RunFor(1);
    EXPECT_EQ(ends, 1);

    root->SetActive(true);
    RunQuarters();
    // A quarter into Opening's half second from 0 to 40 is 20. The trigger set inside the event
    // must not send it to Closing.
    EXPECT_EQ(root->transform().localRotation(), 20) << "it starts afresh, without the old trigger";
}

TEST_F(Animators, AGraphsMistakesNameTheLine) {
    int count = 0;
    // In order: an unknown state, an undeclared parameter, an Int without a comparison, an unknown
    // operator, and not before a trigger.
    for (const char* const mistake : {"{to: B}", "{to: A, when: gone}", "{to: A, when: stars}",
                                      "{to: A, when: stars ~ 2}", "{to: A, when: not Go}"}) {
        const std::string name = "Graph" + std::to_string(++count);
        content.Add(name, fmt::format("is: AnimatorGraph\nparameters: {{Go: Trigger, stars: Int}}\n"
                                      "states: {{A: ~}}\ntransitions: [{}]",
                                      mistake));
        EXPECT_THAT([&] { content.Load<AnimatorGraph>(name); },
                    testing::ThrowsMessage<ContentException>(HasSubstr(name + ".yaml:4: ")));
    }
}

} // namespace
