/*
 * Gives the graphics tests a small screen, a camera and shorthands that spawn one component from
 * YAML, run a frame and read what was drawn.
 */
#pragma once

#include <ostream>

#include "host/graphics/Camera.h"
#include "host/graphics/Sprite.h"
#include "host/graphics/Stage.h"
#include "support/HostTest.h"

inline constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};
inline constexpr Pixel White{255, 255, 255, 255}, Black{0, 0, 0, 255};

// GoogleTest finds this by overload and uses it in failure messages.
inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("#{:02X}{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b, pixel.a);
}

/// A screen of 80 by 120 with the world's origin in the middle, ten pixels to a unit, and "Square": a white
/// sprite of one unit.
class GraphicsTest : public HostTest {
protected:
    GraphicsTest() : HostTest({}, {.screenSize = {80, 120}}) { AddSprite("Square", Bitmap({10, 10}, White)); }

    Ref<Sprite> AddSprite(const std::string& name, Bitmap bitmap) {
        auto sprite = std::make_unique<Sprite>(Texture::FromBitmap(std::move(bitmap)));
        sprite->pixelsPerUnit = 10;
        return content.Add(name, std::move(sprite));
    }

    template <class T>
    Ref<T> SpawnWith(const std::string& component, const std::string& fields) {
        // A doubled brace is how fmt writes a literal one, so this yields {components: {Name:
        // {fields}}} without the outermost pair.
        return Spawn(fmt::format("components: {{{}: {{{}}}}}", component, fields))->GetComponent<T>();
    }

    // The result refers to the stage's own last frame, so copy it before running another.
    const DrawList& NextFrame() {
        RunFrames();
        return Stage::Get().lastFrame();
    }

    /// Back to front.
    std::vector<Pixel> NextFrameColors() {
        std::vector<Pixel> colors;
        for (const DrawList::Quad& quad : NextFrame().quads()) colors.push_back(quad[0].color);
        return colors;
    }

    // Half the height is 6 units, hence 120 / 12 = 10 pixels to a unit. The transparent background
    // adds no quad, so tests count only their own.
    Ref<Camera> camera = SpawnWith<Camera>("Camera", "orthographicSize: 6, backgroundColor: '#00000000'");
};
