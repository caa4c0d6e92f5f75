#pragma once

#include "foundation/Names.h"
#include "foundation/services/IServiceLocator.h"
#include "host/scene/Component.h"

class AnalyticsSuite;
class Appointment;
class ItemDescription;
class MainController;
struct CostsDescription;

/// Reports the lives and boosters that the player buys in the purchase overlay, wherever it opens.
class PurchasesData final : public Component, public IServiceConsumer {
public:
    static void Describe(TypeBuilder<PurchasesData>&) {}

    /// Takes its services and starts listening. It asks the main controller by itself when nobody has called
    /// this by its start.
    void AssignServices(IServiceLocator& serviceLocator) override;

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnPurchaseSuccess(const ItemDescription& item, int amount, const CostsDescription& costs,
                           const Appointment* appointment);

    Ref<MainController> mainController_;
    Ref<AnalyticsSuite> analyticsSuite_;
};
