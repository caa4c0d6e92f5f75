#pragma once

namespace LargePages {

/// Has the large-page heap take its chunks from memory mapped for it, which Linux may back with pages of
/// 2 MiB. Both platforms call it; doing so again changes nothing.
void Use();

} // namespace LargePages
