/*
 * Applies a few random edits to a string one after another, taking every choice from the given
 * generator, so that the same generator state gives the same damage.
 */
#include "support/Mutation.h"

namespace {

// Takes the word around a random position: in "ab cde", position 4 gives "cde" and position 1
// gives "ab".
std::string_view PickFragment(std::string_view fragments, RandomGenerator& random) {
    const std::size_t space = fragments.rfind(' ', random.RangeInt(0, static_cast<int>(fragments.size())));
    const std::string_view rest = space == fragments.npos ? fragments : fragments.substr(space + 1);
    return rest.substr(0, rest.find(' '));
}

} // namespace

std::string Mutate(std::string bytes, std::string_view fragments, RandomGenerator& random) {
    // An edit can empty the string, which ends the loop early.
    for (int changes = random.RangeInt(1, 4); changes > 0 && !bytes.empty(); --changes) {
        const int at = random.RangeInt(0, static_cast<int>(bytes.size()));
        const int length = random.RangeInt(1, 24);
        switch (random.RangeInt(0, 8)) {
            case 0: bytes.resize(at); break;
            case 1: bytes.erase(at, length); break;
            case 2: bytes.insert(at, bytes.substr(at, length)); break;
            case 3:
            case 4: bytes[at] = static_cast<char>(random.NextBits()); break;
            default: bytes.insert(at, PickFragment(fragments, random));
        }
    }
    return bytes;
}
