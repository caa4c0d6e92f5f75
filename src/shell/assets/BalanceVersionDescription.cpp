/*
 * Ties the two fields of the balance version description to the names under which the type system
 * knows them.
 */
#include "shell/assets/BalanceVersionDescription.h"

#include "host/core/TypeBuilder.h"

namespace Corvantine::AssetManagement {

void BalanceVersionDescription::Describe(TypeBuilder<BalanceVersionDescription>& type) {
    type.Field("balanceVersion", &BalanceVersionDescription::balanceVersion)
        .Field("assetPacks", &BalanceVersionDescription::assetPacks);
}

} // namespace Corvantine::AssetManagement
