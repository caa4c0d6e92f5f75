/*
 * Answers what a player could see and touch, by walking the active objects of the world.
 * `ScreenBoxOf` gives an object's place on the screen, `FindPointOn` probes points within it, and
 * `FindClickPoint` and `IsDrawn` build on these to tell buttons and texts that can be reached or
 * seen. Such answers depend on real hit tests, while `IsPresent`, `Views` and `IsShown` only ask
 * what is active. Nothing is kept between calls, so each answer holds for the present frame only.
 */
#include "playtest/Sight.h"

#include <fmt/format.h>

#include "host/core/TypeRegistry.h"
#include "host/core/Unicode.h"
#include "host/graphics/Camera.h"
#include "host/graphics/Renderer.h"
#include "host/graphics/Screen.h"
#include "host/graphics/text/WorldText.h"
#include "host/scene/World.h"
#include "host/ui/canvas/Canvas.h"
#include "host/ui/canvas/Canvases.h"
#include "host/ui/canvas/Graphic.h"
#include "host/ui/controls/Selectable.h"
#include "host/ui/pointer/PointerRouter.h"
#include "playtest/Playtest.h"

namespace {

// The pointers do not own the objects, so they are for use at once and not across a frame.
std::vector<SceneObject*> ActiveObjects() {
    std::vector<SceneObject*> objects;
    World::Get().Visit(Inactive::Skip, [&](SceneObject& object) { objects.push_back(&object); });
    return objects;
}

// Matches whole path segments: "Button" fits "Menu/Button" but not "Menu/PlayButton", where a "y"
// comes before it. Equal lengths are tested first, as there is then no character before the end to
// look at.
bool PathEndsWith(std::string_view path, std::string_view end) {
    return path.ends_with(end) && (path.size() == end.size() || path[path.size() - end.size() - 1] == '/');
}

/// The object's own class, when it is `base` or derives from it.
const TypeInfo* ClassWithin(const Component& component, const TypeInfo* base) {
    // A null `base`, as for a name that is no registered class, matches nothing.
    const TypeInfo* const type = base ? TypeRegistry::Get().Find(typeid(component)) : nullptr;
    return type && type->IsA(*base) ? type : nullptr;
}

/// The box around an object on the screen, if a canvas or the main camera shows it.
std::optional<Rect> ScreenBoxOf(const SceneObject& object) {
    const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    const Ref<Renderer> renderer = object.GetComponent<Renderer>();
    const Vec2 position = object.transform().localToWorld().origin;
    // Layout bounds come first, then what the renderer draws, and an object with neither shrinks
    // to the point where it stands.
    const Rect world = rect ? rect->worldBounds() : renderer ? renderer->bounds() : Rect{position, position};
    if (const Ref<Canvas> canvas = Canvas::RootOf(object)) {
        const Vec2 a = canvas->WorldToScreen(world.min), b = canvas->WorldToScreen(world.max);
        // The conversion may swap the corners, so they are sorted again.
        return Rect{glm::min(a, b), glm::max(a, b)};
    }
    if (const Ref<Camera> camera = Camera::Main()) return camera->worldToScreen().TransformBounds(world);
    return std::nullopt;
}

/// Tries points all over the part of the object that is on the screen, its middle first.
std::optional<Vec2> FindPointOn(const SceneObject& object, const std::function<bool(Vec2)>& suits) {
    constexpr std::array Fractions{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    // The fractions apply to the visible part: a box from x = -60 to 40 is cut to 0 to 40, so the
    // first try is at 20 and not at -10. At most 25 points are tried, row by row, so a smaller gap
    // between them can be missed.
    const Rect box = ScreenBoxOf(object).value_or(Rect()).Intersection(Screen::rect());
    if (box.isEmpty()) return std::nullopt;
    for (const float y : Fractions) {
        for (const float x : Fractions) {
            if (suits(box.At({x, y}))) return box.At({x, y});
        }
    }
    return std::nullopt;
}

std::optional<Vec2> FindClickPoint(const SceneObject& object) {
    const Ref<Selectable> control = object.GetComponent<Selectable>();
    if (!object.GetComponent<IClickHandler>() || (control && !control->acceptsInput())) return std::nullopt;
    const auto clicksObject = [&](Vec2 point) {
        // The click has to end up at this very object. One covered by a popup gets no point, as
        // the top hit leads to another handler or to none.
        return PointerRouter::FindClickHandler(Canvases::Get().FindTopHit(point)).get() == &object;
    };
    // What takes the hit may be a child that sticks out.
    std::optional<Vec2> point;
    object.Visit(Inactive::Skip, [&](const SceneObject& part) {
        // The visit goes on after a find, so this test keeps the first point and saves the
        // remaining probes.
        if (!point) point = FindPointOn(part, clicksObject);
    });
    return point;
}

// Expects a `Graphic` or a `WorldText`; the cast by reference below throws for any other
// component. A graphic needs one probed point where its canvas shows it.
bool IsDrawn(const Component& text) {
    if (const auto* const graphic = dynamic_cast<const Graphic*>(&text)) {
        return FindPointOn(text.object(), [&](Vec2 point) { return Canvases::Get().Shows(*graphic, point); })
            .has_value();
    }
    const auto& worldText = dynamic_cast<const WorldText&>(text);
    // The last condition takes any point, so it only asks whether some of the text's box is on the
    // screen.
    return worldText.isActiveAndEnabled() && worldText.color().a > 0 &&
           worldText.IsShownBy(Camera::Main().get()) && FindPointOn(text.object(), [](Vec2) { return true; });
}

} // namespace

// The name may be a scene's, an object's, the end of the path of its source, or a class, where a
// base class stands for those derived from it. Being active is enough: an object behind a popup or
// off the screen is present too.
bool Sight::IsPresent(std::string_view name) {
    const TypeInfo* const type = TypeRegistry::Get().Find(name);
    const auto isNamed = [&](const SceneObject* object) {
        return object->name() == name || (object->source() && PathEndsWith(object->source()->path(), name)) ||
               std::ranges::any_of(object->components(),
                                   [&](const auto& c) { return ClassWithin(*c, type); });
    };
    return std::ranges::any_of(World::Get().scenes(),
                               [&](const auto& scene) { return scene->name() == name; }) ||
           std::ranges::any_of(ActiveObjects(), isNamed);
}

// Gives the derived class's name for each view, and repeats it when several of one class are
// active.
std::vector<std::string> Sight::Views() {
    const TypeInfo* const view = TypeRegistry::Get().Find("View");
    std::vector<std::string> names;
    for (const SceneObject* const object : ActiveObjects()) {
        for (const auto& component : object->components()) {
            if (const TypeInfo* const type = ClassWithin(*component, view)) names.push_back(type->name());
        }
    }
    return names;
}

// Bare names, which may repeat. An active button that is covered, off the screen or not accepting
// input is left out.
std::vector<std::string> Sight::Buttons() {
    std::vector<std::string> names;
    for (const SceneObject* const object : ActiveObjects()) {
        if (FindClickPoint(*object)) names.push_back(object->name());
    }
    return names;
}

std::vector<std::string> Sight::Texts() {
    std::vector<std::string> texts;
    for (const Ref<TextBlock>& block : World::Get().FindAll<TextBlock>()) {
        std::u32string characters = Unicode::Decode(block->text());
        // The limit counts characters, so the text is decoded before it is cut; cutting bytes
        // could split one. "Hello" with a limit of 3 gives "Hel", and a limit below 0 counts as 0,
        // which leaves the text out.
        characters.resize(std::clamp(block->visibleCharacterLimit(), 0, block->characterCount()));
        if (!characters.empty() && IsDrawn(dynamic_cast<const Component&>(*block)))
            texts.push_back(Unicode::Encode(characters));
    }
    return texts;
}

// The name may be the end of a path, such as "Popup/Close", to tell apart objects that share a
// name. All clickable matches are tried before any other, so a label named like its button does
// not win.
Vec2 Sight::TapPointOf(std::string_view name) {
    std::vector<SceneObject*> named = ActiveObjects();
    std::erase_if(named, [&](const SceneObject* object) { return !PathEndsWith(object->path(), name); });
    for (const SceneObject* const object : named) {
        if (const std::optional<Vec2> point = FindClickPoint(*object)) return *point;
    }
    // Then anything whose middle is on the screen will do, without a hit test, so what lies on top
    // may take the tap.
    for (const SceneObject* const object : named) {
        const std::optional<Rect> box = ScreenBoxOf(*object);
        if (box && Screen::rect().Contains(box->center())) return box->center();
    }
    throw PlaytestException(fmt::format("Nothing on the screen is named \"{}\"; the buttons are [{}].", name,
                                        fmt::join(Buttons(), ", ")));
}

// Gives nothing when the middle is off the screen, even if an edge still shows.
std::optional<Vec2> Sight::CentreOf(const SceneObject& object) {
    const std::optional<Rect> box = ScreenBoxOf(object);
    if (!box || !Screen::rect().Contains(box->center())) return std::nullopt;
    return box->center();
}

// Null when nothing under the point handles clicks. Unlike `FindClickPoint`, it does not ask
// whether the control accepts input.
Ref<SceneObject> Sight::ButtonAt(Vec2 point) {
    return PointerRouter::FindClickHandler(Canvases::Get().FindTopHit(point));
}

// Goes by active objects and their paths alone, without a look at where they are or what covers
// them.
bool Sight::IsShown(std::string_view pathEnd) {
    return std::ranges::any_of(
        ActiveObjects(), [&](const SceneObject* object) { return PathEndsWith(object->path(), pathEnd); });
}
