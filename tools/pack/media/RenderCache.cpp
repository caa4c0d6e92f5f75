#include "pack/media/RenderCache.h"

#include <fmt/format.h>

#include "host/assets/format/Checksums.h"
#include "pack/Disk.h"

namespace {

/// Goes up whenever the same source would now be rendered differently.
constexpr int RendererVersion = 1;

} // namespace

Bytes RenderCache::Get(BytesView source, const std::function<Bytes()>& render) {
    const std::string name = fmt::format("{}-{}", HashOf(source), RendererVersion);
    if (std::filesystem::exists(folder_ / name)) return ReadFile(folder_ / name);

    Bytes result = render();
    WriteIfChanged(folder_ / name, result);
    return result;
}
