/*
 * Owns the engine's systems and drives them frame by frame. Each frame reads input first, which
 * may switch the pause state; it then runs the whole sequence from clock to draw list or, while
 * paused, just finishes requests and updates preferences. The destructor makes a last pause,
 * raises `Quitting` and tears down in an order that lets pending saves finish.
 */
#include "host/Host.h"

#include "host/Application.h"
#include "host/RegisterTypes.h"
#include "host/animation/clips/ClipDriver.h"
#include "host/animation/tweens/TweenRunner.h"
#include "host/assets/AssetLibrary.h"
#include "host/assets/bundles/BundleCache.h"
#include "host/audio/Mixer.h"
#include "host/core/FrameTime.h"
#include "host/core/HostLocal.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/core/TaskScheduler.h"
#include "host/core/TypeRegistry.h"
#include "host/graphics/Stage.h"
#include "host/graphics/particles/ParticleRunner.h"
#include "host/graphics/text/Fonts.h"
#include "host/graphics/text/GlyphAtlas.h"
#include "host/platform/Display.h"
#include "host/platform/HttpClient.h"
#include "host/platform/Input.h"
#include "host/platform/Platform.h"
#include "host/platform/Preferences.h"
#include "host/scene/World.h"
#include "host/ui/canvas/Canvases.h"
#include "host/ui/layout/Layout.h"
#include "host/ui/pointer/PointerRouter.h"

/// Each system may use those above it until its own end.
struct Host::Systems {
    explicit Systems(const HostOptions& options) : random(options.seed) {}

    Application application;
    TypeRegistry types;
    FrameTime time;
    Random random;
    Input input;
    TaskScheduler tasks;
    RoutineRunner routines;
    // `Platform::Get()` has to work before a host is built, since this and the mixer are set up
    // from it.
    Fonts fonts{*Platform::Get().fontFinder};
    GlyphAtlas glyphAtlas;
    Stage stage;
    TweenRunner tweens;
    ClipRunner clips;
    Mixer mixer{Platform::Get().speaker.get()};
    Canvases canvases;
    Layout layout;
    PointerRouter pointers;
    ParticleRunner particles;

    World world;
    BundleCache bundleCache;
    AssetLibrary assets;

    /// The event that the last frame had to leave for this one.
    std::optional<InputEvent> heldEvent;
};

Host::Host(Platform& platform, const HostOptions& options)
    : platform_(platform), isRepeatable_(options.isRepeatable), systems_(std::make_unique<Systems>(options)) {
    HostLocalBase::ResetAll();
    systems_->application.productName = options.productName;
    systems_->application.version = options.version;
    RegisterHostTypes(systems_->types);
    if (options.registerTypes) options.registerTypes(systems_->types);
}

Host::~Host() {
    Systems& s = *systems_;
    // Listeners get their last `PauseChanged` ahead of `Quitting`; if the app is already paused,
    // no second one is raised.
    SetPaused(true);
    Log::Guarded("Quitting", [&] { s.application.Quitting.Raise(); });
    // First while their owners live, so that a save which waits behind another is still made.
    s.tasks.FinishBackgroundWork();
    // Objects go while the runners and tasks still exist, as they may reach for these while being
    // destroyed.
    s.world.Clear();
    s.routines.Clear();
    s.tweens.Clear();
    // After the world, so that preferences set by departing objects are written too. The second
    // wait covers work queued since the first.
    platform_.preferences->Flush();
    s.tasks.FinishBackgroundWork();
    s.tasks.CancelWaitingTasks();
    HostLocalBase::ResetAll();
}

void Host::RunFrame(double elapsed) {
    Systems& s = *systems_;
    // Read even while paused, or the resume would go unnoticed.
    ReadInput();
    if (s.application.isPaused()) {
        FinishRequests();
    } else {
        s.time.Advance(elapsed);
        s.pointers.Update();
        s.world.StartComponents();
        s.world.UpdateComponents();
        // Ahead of the routines, so that one waiting for a result can go on in the same frame.
        FinishRequests();
        s.routines.Update();
        s.tweens.Update();
        s.clips.Update();
        // 5. tweens, animators, particles, audio
        s.particles.Update(s.time.delta());
        s.mixer.Update();

        Layout::Update();
        s.world.DestroyDoomed();
        s.assets.UnloadUnusedIfDue();
        // Again, since what has gone may leave a gap or bring back a menu.
        Layout::Update();
        if (platform_.display->isShowing()) platform_.display->Present(s.stage.BuildFrame());
    }
    platform_.preferences->Update();
}

void Host::ReadInput() {
    Systems& s = *systems_;
    s.input.BeginFrame();
    while (s.heldEvent || (s.heldEvent = platform_.input->Poll())) {
        // A refused event stays in `heldEvent`, and the next frame tries it before polling, which
        // keeps the order.
        if (!s.input.Apply(*s.heldEvent)) return;
        // The slot is emptied here, or the loop would apply the same event again. A pause and a
        // resume read in one frame are both carried out, in order.
        switch (std::exchange(s.heldEvent, std::nullopt)->kind) {
            case InputEvent::Kind::Pause: SetPaused(true); break;
            case InputEvent::Kind::Resume: SetPaused(false); break;
            case InputEvent::Kind::Quit: s.application.Quit(); break;
            case InputEvent::Kind::LowMemory:
                Log::Guarded("LowMemory", [&] { s.application.LowMemory.Raise(); });
                break;
            default: break;
        }
    }
}

void Host::FinishRequests() {
    platform_.http->Update();
    isRepeatable_ ? systems_->tasks.FinishBackgroundWork() : systems_->tasks.Update();
}

void Host::SetPaused(bool isPaused) {
    systems_->mixer.SetPaused(isPaused);
    // The new value is stored before anyone is told, so a listener that asks `isPaused()` gets the
    // new answer. A repeated call ends here, after the mixer.
    if (std::exchange(systems_->application.isPaused_, isPaused) == isPaused) return;
    Log::Guarded("PauseChanged", [&] { systems_->application.PauseChanged.Raise(isPaused); });
    systems_->world.NotifyPause(isPaused);
}
