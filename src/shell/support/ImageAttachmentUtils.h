#pragma once

#include <filesystem>
#include <string_view>

#include "host/graphics/Bitmap.h"

/// Pictures that go along with a letter. A mail program takes them as files, so they are written to the
/// cache folder, where anything may be deleted.
namespace ImageAttachmentUtils {

inline constexpr std::string_view DefaultName = "attachment";

/// An opaque copy: the same colours, with the transparency dropped, as mail programs show it.
Bitmap CreateImage(const Bitmap& image);

/// Writes an opaque copy as "<name>.png" in the cache folder, replacing any earlier one of that name, and
/// gives its path. The name is a file name without a folder. Throws `IOException` when the disk fails.
std::filesystem::path CreateTempImage(const Bitmap& image, std::string_view name = DefaultName);

/// Deletes an attachment that `CreateTempImage` wrote. An empty path, or one that is gone already, is left
/// alone; any other file is an `ArgumentException`. Throws `IOException` when the disk fails.
void DestroyAttachment(const std::filesystem::path& attachment);

} // namespace ImageAttachmentUtils
