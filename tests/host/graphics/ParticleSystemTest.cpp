/*
 * Spawns particle systems from YAML fields, lets the game's clock run and checks how many
 * particles there are, where they are drawn and when an effect ends. Positions are read from quads
 * or from the effect's bounds.
 */
#include "GraphicsTest.h"
#include "host/graphics/particles/ParticleSystem.h"

namespace {

class ParticleSystemTest : public GraphicsTest {
protected:
    Ref<ParticleSystem> Effect(const std::string& fields) {
        return SpawnWith<ParticleSystem>("ParticleSystem", fields);
    }
};

TEST_F(ParticleSystemTest, EmitsWhatItsClockSays) {
    struct Case {
        std::string fields;
        double seconds;
        int count;
    };
    // A cycle lasts one second here. Looping for 2.5 seconds fires the burst at 0, 1 and 2, giving
    // 9, while a delay of 1 leaves two firings and 6. Without looping, a rate of 10.5 stops at 10
    // whole particles. Starting full means 10 a second times a life of 9, so 90 at once.
    for (const Case& c :
         {Case{"bursts: [{count: 3}, {time: 0.5, count: 4}]", 0.4, 3},
          Case{"bursts: [{count: 3}, {time: 0.5, count: 4}]", 2.5, 7},
          Case{"bursts: [{count: 3}], looping: true", 2.5, 9},
          Case{"bursts: [{count: 3}], looping: true, delay: 1", 2.5, 6}, Case{"rate: 10.5", 2.5, 10},
          Case{"rate: 10, looping: true", 2.55, 25},
          Case{"rate: 10, looping: true, startsFull: true", 0.05, 90},
          Case{"rate: 100, maxParticles: 8", 0.5, 8}, Case{"rate: 100, playOnEnable: false", 0.5, 0}}) {
        // A life of 9 outlasts each run, so no particle dies and the count is what was emitted.
        const Ref<ParticleSystem> effect = Effect("life: 9, " + c.fields);
        RunFor(c.seconds);
        EXPECT_EQ(effect->particleCount(), c.count) << c.fields;
    }
}

TEST_F(ParticleSystemTest, AFreshEffectCanBePlacedAndTintedAndEndsItselfWithItsLastLayer) {
    const Ref<SceneObject> effect = Spawn(R"(
components:
  ParticleSystem: {bursts: [{count: 1}], space: World, duration: 0.1, life: 0.2, destroyWhenFinished: true}
children:
  - name: Sparks
    components:
      ParticleSystem: {bursts: [{count: 1}], duration: 0.1, life: 1, takesParentColor: true}
)");
    // Placing and tinting come after the spawn but before the first frame, and the burst must
    // still pick up both.
    effect->transform().SetPosition({2, 0});
    effect->GetComponent<ParticleSystem>()->startColor = Color::FromRgb(0xFF0000);
    EXPECT_THAT(NextFrameColors(), testing::ElementsAre(Red, Red));

    // The particle in world space stays at 2, which is pixel 40 + 20 = 60. The child's follows its
    // object back to 40.
    effect->transform().SetPosition({0, 0});
    const auto quads = NextFrame().quads();
    EXPECT_EQ(DrawList::BoundsOf(quads[0]).center(), Vec2(60, 60));
    EXPECT_EQ(DrawList::BoundsOf(quads[1]).center(), Vec2(40, 60));

    // The parent's own particle is long gone, but the child's lives for a second and keeps the
    // whole effect until then.
    RunFor(0.9);
    EXPECT_TRUE(effect);
    RunFor(0.2);
    EXPECT_FALSE(effect);
}

TEST_F(ParticleSystemTest, ParticlesFlyFallAndShrinkWithoutTouchingTheGamesDraws) {
    // A copy of the game's generator. If particles drew from the shared one, the next bits would
    // differ at the end.
    RandomGenerator untouched = static_cast<const RandomGenerator&>(Random::Get());
    const Ref<ParticleSystem> effect = Effect(
        "bursts: [{count: 1}], life: 2, direction: 0, speed: 3, "
        "gravity: [0, -4], sizeOverLife: [[0, 1], [1, 0]]");
    // One second of flight: 3 to the right, and half of 4 downwards, which is 2. Half of the life
    // of 2 is over, so the size is 0.5.
    RunFrames(61);
    EXPECT_LT(glm::distance(effect->bounds().center(), Vec2(3, -2)), 0.05f);
    EXPECT_NEAR(effect->bounds().width(), 0.5f, 0.01f);
    EXPECT_EQ(Random::Get().NextBits(), untouched.NextBits());
}

TEST_F(ParticleSystemTest, StoppingLetsParticlesLiveButDisablingDoesNot) {
    const Ref<ParticleSystem> effect = Effect("rate: 60, looping: true, playOnEnable: false");
    effect->Play();
    RunFor(0.5);
    effect->Stop();
    // Particles emitted just before the stop still live after half a second, and are gone after
    // 1.1.
    RunFor(0.5);
    EXPECT_TRUE(effect->IsPlaying());
    RunFor(0.6);
    EXPECT_FALSE(effect->IsPlaying());

    effect->Play();
    RunFor(0.5);
    EXPECT_NEAR(effect->particleCount(), 30, 1);
    effect->object().SetActive(false);
    EXPECT_FALSE(effect->IsPlaying());
}

} // namespace
