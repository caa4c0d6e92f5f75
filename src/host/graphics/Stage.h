#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "host/core/Ambient.h"
#include "host/graphics/Camera.h"
#include "host/graphics/DrawList.h"
#include "host/graphics/Drawable.h"

/// Knows the enabled cameras and drawables, and turns them into each frame's draw list: every camera's
/// picture in turn, then the overlays, then the debug lines.
class Stage : public Ambient<Stage> {
public:
    /// In the order they were enabled.
    std::span<Camera* const> cameras() const { return cameras_; }

    /// Shows a line of the world through the main camera for that much game time, and at least one frame.
    void DrawDebugLine(Vec2 from, Vec2 to, Color color, float duration = 0);

    const DrawList& BuildFrame();
    const DrawList& lastFrame() const { return frame_; }

    /// One camera's picture as it would be now.
    DrawList Record(const Camera& camera);

private:
    friend class Camera;
    friend class Drawable;

    struct Place {
        SortKey key;

        /// Null once it has been removed, until the next `Sort`.
        Drawable* drawable;

        // What it showed when it was last drawn or kept, in the frame numbered `frame` (0 for never): it was
        // in each picture of `pictures` (one bit for each camera in turn, then the overlays), and in the one
        // it was in it added `run`. A drawing that cannot be kept, or that has changed since, is
        // `isChanged`, and its index is in `changed_`.
        std::uint32_t frame = 0;
        std::uint32_t pictures = 0;
        DrawList::Run run;
        bool isChanged = true;

        /// Whether this frame shows again what the last one did.
        bool isKept = false;
    };

    struct CameraSetting {
        Affine worldToScreen;
        LayerSet layers;
        Color background;

        bool operator==(const CameraSetting&) const = default;
    };

    /// What a frame's pictures were made with. A drawing is kept only while they all stay the same.
    struct Setting {
        Vec2i size{0, 0};
        float pixelScale = 0;
        std::uint32_t glyphGeneration = 0;
        std::uint64_t spriteChanges = 0;
        std::uint64_t textureResizes = 0;
        std::vector<CameraSetting> cameras;

        bool operator==(const Setting&) const = default;
    };

    struct DebugLine {
        Vec2 from, to;
        Color color;
        double endTime;
    };

    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    void Reorder(Drawable& drawable);

    void Sort();
    void SortCameras();
    void DrawCamera(const Camera& camera, DrawList& list, int picture = -1);
    void DrawShownBy(const Camera* camera, const Affine& worldToScreen, DrawList& list, int picture = -1);
    void DrawPictures();
    /// Draws again, in the frame as it stands, what has changed since the last.
    void PatchChanged();
    void Prefetch(std::size_t k, std::size_t count) const;
    void Visit(Place& place, const Camera* camera, const Affine& worldToScreen, DrawList& list, int picture);
    /// What one drawable's `Draw` gave: whether the camera shows it, and the run of the list that it drew.
    struct Drawing {
        bool isShown = false;
        bool hasFailed = false;
        std::optional<DrawList::Run> run;
    };
    static Drawing DrawOnce(Drawable& drawable, const Camera* camera, const Affine& worldToScreen,
                            DrawList& list);
    void NoteSettingChanges();

    void Patch(std::uint32_t index);
    void StopPatching(Place& place);
    void NoteChanged(std::uint32_t index);
    void DrawAfresh(Place& place, const Camera* camera, const Affine& worldToScreen, DrawList& list,
                    int picture);
    void ReadSetting(Setting& setting) const;
    void DrawDebugLines();

    std::vector<Camera*> cameras_;
    std::vector<Ref<Camera>> camerasInOrder_;
    std::vector<Place> places_;
    bool isSorted_ = true;
    std::uint64_t lastTurn_ = 0;
    std::vector<DebugLine> debugLines_;
    DrawList frame_;

    // The frame before, which the kept drawings are taken from, and what both were made with.
    DrawList lastFrame_;
    Setting setting_, lastSetting_;
    std::uint32_t frameNumber_ = 0;
    bool mayKeep_ = false;

    // The places that the pictures after the first of a frame look at: all but those kept out of them, and
    // those added on the way.
    bool isFirstPicture_ = false;
    std::vector<std::uint32_t> revisits_;
    std::size_t firstPictureCount_ = 0;

    // A frame in which nothing has been added, removed or reordered since one that was all kept drawings is
    // that frame, with the drawings that have changed put in the places of theirs: so long as each takes
    // the same number of quads from the same texture. They are drawn into `scratch_` first. Such a frame
    // looks only at the places noted as changed, so it costs what changed, not what there is.
    std::vector<std::uint32_t> changed_, patching_;
    bool isPatchable_ = false;
    bool isPatching_ = false;
    bool hasStoppedPatching_ = false;
    DrawList scratch_;
};
