#pragma once

#include <limits>
#include <vector>

#include "foundation/Names.h"
#include "host/core/Ref.h"

class DecorationAreaItem;
class DecorationAreaTask;

/// What the task list and the badge on its button agree on.
namespace TaskOffers {

/// No more tasks than this are listed, or counted, at a time.
inline constexpr std::size_t Limit = 2;

/// The open tasks of an area that the player holds, whose requirements are met now.
std::vector<Ref<DecorationAreaTask>> Available(const DecorationAreaItem& area,
                                               IServiceLocator& serviceLocator,
                                               std::size_t limit = std::numeric_limits<std::size_t>::max());

} // namespace TaskOffers
