#include "host/assets/AssetLibrary.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/graphics/Sprite.h"
#include "host/scene/World.h"
#include "scenarios/PlayedGame.h"

namespace {

class Finish : public PlayedGame {
protected:
    /// Whether the harbour's music is looping in the scene that is loaded now.
    static bool MusicPlays() {
        for (const Ref<AudioSource>& source : World::Get().FindAll<AudioSource>()) {
            if (source->clip && source->clip->path() == "Sounds/Music/Harbour" && source->loop() &&
                source->isPlaying())
                return true;
        }
        return false;
    }
};

} // namespace

TEST_F(Finish, TheMusicLoopsOnTheHomeScreenAndAgainInALevel) {
    Expect("wait 2");
    EXPECT_TRUE(MusicPlays());
    Expect("level 1");
    Expect("until turn");
    EXPECT_TRUE(MusicPlays());
}

TEST_F(Finish, TheWindowsIconNeedsNoBundle) {
    // The desktop sets it as soon as the host has started, long before a catalog is read.
    EXPECT_TRUE(AssetLibrary::Get().BuiltIn<Sprite>("Art/Icon"));
}
