/*
 * Reads a sprite's fields from an SVG and renders the picture to a PNG. ReadSpriteFields looks at
 * the first element alone and turns its prefixed attributes into a map of DataNodes. Rasterise
 * leaves the whole document to librsvg and draws on a cairo surface of the SVG's own size. The two
 * share no state and can be called in either order.
 */
#include "pack/media/Svg.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "pack/Mistakes.h"
#include "pack/media/Words.h"

namespace {

constexpr std::string_view FieldPrefix = "data-";
constexpr double LongestSide = 4096;

// Frees a C library's object with its own function when the scope ends, also when Fail throws.
template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { Free(pointer); })>;

// "sort-order" becomes "sortOrder": a hyphen is dropped and raises the letter after it.
std::string CamelCase(std::string_view hyphenated) {
    std::string name;
    bool beginsWord = false;
    for (const char letter : hyphenated) {
        if (letter != '-') name += beginsWord ? g_ascii_toupper(letter) : letter;
        beginsWord = letter == '-';
    }
    return name;
}

// One word gives a scalar; several words, or none, give a list. "4" is read as a scalar and "4 8"
// as a list of two.
DataNode ReadField(std::string_view attribute, std::string_view value, const DataNode& root) {
    DataNode field{.kind = DataNode::Kind::List, .file = root.file, .line = root.line};
    for (std::string& word : WordsOf(value)) {
        field.children.push_back(
            {.kind = DataNode::Kind::Scalar, .text = std::move(word), .file = root.file, .line = root.line});
    }
    // The child is copied before the assignment, which would otherwise destroy its own source. The
    // key is set afterwards, as the assignment replaces it too.
    if (field.children.size() == 1) field = DataNode(field.children.front());
    field.key = CamelCase(attribute.substr(FieldPrefix.size()));
    return field;
}

void OnElement(GMarkupParseContext*, const char*, const char** names, const char** values, void* target,
               GError** error) {
    DataNode& fields = *static_cast<DataNode*>(target);
    // Becoming a map is the sign to ReadSpriteFields that an element was reached, even one without
    // fields.
    fields.kind = DataNode::Kind::Map;
    for (; *names; ++names, ++values) {
        if (std::string_view(*names).starts_with(FieldPrefix)) {
            fields.children.push_back(ReadField(*names, *values, fields));
        }
    }
    // An error is the only way to stop the parser.
    g_set_error_literal(error, G_MARKUP_ERROR, G_MARKUP_ERROR_PARSE, "The root is enough.");
}

/// The library gives the line only inside its message.
[[noreturn]] void FailWith(GError* error, const std::string& file) {
    // Takes over the error: its text is copied and the error freed before Fail throws.
    const std::string message = g_strstrip(error->message);
    g_error_free(error);
    constexpr std::string_view Marker = "line ";
    int line = 1;
    if (const std::size_t marker = message.find(Marker); marker != message.npos) {
        std::from_chars(message.data() + marker + Marker.size(), message.data() + message.size(), line);
    }
    PlaceIn(file, line).Fail("expected a valid SVG: " + message);
}

// Cairo hands over the PNG in pieces, in order.
cairo_status_t Append(void* bytes, const unsigned char* data, unsigned size) {
    static_cast<Bytes*>(bytes)->append(reinterpret_cast<const char*>(data), size);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

DataNode ReadSpriteFields(BytesView svg, const std::string& file) {
    const auto linesAbove = std::ranges::count(svg.substr(0, svg.find("<svg")), '\n');
    DataNode fields = PlaceIn(file, static_cast<int>(linesAbove) + 1);
    const GMarkupParser events{.start_element = OnElement};
    const Owned<GMarkupParseContext, g_markup_parse_context_free> parser(
        g_markup_parse_context_new(&events, GMarkupParseFlags(), &fields, nullptr));
    // The result is ignored, because OnElement ends a good parse with an error too.
    g_markup_parse_context_parse(parser.get(), svg.data(), std::ssize(svg), nullptr);
    if (!fields.isMap()) fields.Fail("expected an <svg> element");
    return fields;
}

Bytes Rasterise(BytesView svg, const std::string& file) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> picture(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!picture) FailWith(error, file);

    RsvgRectangle area{};
    // Checked before the surface is made, so that its size is bounded. The call returns false for
    // sizes without a fixed length, such as percentages.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(picture.get(), &area.width, &area.height) ||
        std::min(area.width, area.height) < 1 || std::max(area.width, area.height) > LongestSide) {
        PlaceIn(file).Fail(
            fmt::format("expected a width and a height from 1 to {} pixels on <svg>", LongestSide));
    }
    // Rounded up so that a fraction isn't cut off: a width of 10.5 gets 11 pixels, while the
    // drawing keeps its 10.5.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(area.width)),
                                   static_cast<int>(std::ceil(area.height))));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    if (!rsvg_handle_render_document(picture.get(), canvas.get(), &area, &error)) FailWith(error, file);

    Bytes png;
    if (cairo_surface_write_to_png_stream(surface.get(), Append, &png) != CAIRO_STATUS_SUCCESS) {
        PlaceIn(file).Fail("the picture cannot be written as a PNG");
    }
    return png;
}
