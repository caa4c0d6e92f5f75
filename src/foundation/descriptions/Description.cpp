/*
 * Maps the data field "id" to the private `id_` and declares `IDescription` a base.
 */
#include "foundation/descriptions/Description.h"

#include "host/core/TypeBuilder.h"

namespace Corvantine::Descriptions {

void Description::Describe(TypeBuilder<Description>& type) {
    type.Base<IDescription>().Field("id", &Description::id_);
}

} // namespace Corvantine::Descriptions
