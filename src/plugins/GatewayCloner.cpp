#include "plugins/GatewayCloner.h"

#include "link/info/GatewayParamItem.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperCollection.h"
#include "plugins/GatewayParamItemWrapperDistributor.h"
#include "plugins/GatewayParamItemWrapperFactory.h"
#include "plugins/GatewayParamValidator.h"

namespace PVA::Services {

using PVA::Network::GatewayParamItemWrapperCollection;
using PVA::Network::GatewayParamItemWrapperFactory;
using PVA::Network::GatewayParamValidator;

void GatewayCloner::CloneWidgetRemoteGateways(const PVA::Core::Models::IWidget& widgetToCopy, const PVA::Core::Models::IWidget& copy) const
{
    const auto gateways = PVA::Network::GatewayParamItemWrapperDistributor::GetGatewayParams(widgetToCopy.Uid());
    for (const auto& gateway : PVA::Network::GatewayList(gateways)) {
        if (GatewayParamValidator::IsRouteBearing(*gateway)) {
            GatewayParamItemWrapperCollection::AddGatewayParam(
                copy.Uid(), GatewayParamItemWrapperFactory::GenerateNewParam(copy.Uid(), gateway->GatewayItem().ControlUId().value_or(""), *gateway));
        }
    }
}

void GatewayCloner::CloneAllGatewaysFromJob(const std::vector<Pasted>& pasted, bool temporarily) const
{
    for (const auto& [result, target] : pasted) {
        if (!result || !target) {
            continue;
        }
        const auto targetWidget = target->GetParentWidget();
        const auto resultWidget = result->GetParentWidget();
        const auto widgetUid = targetWidget ? targetWidget->Uid() : std::string();
        for (const auto& gateway : PVA::Network::GatewayParamItemWrapperDistributor::GetGatewayParams(widgetUid, target->Uid())) {
            if (!GatewayParamValidator::IsRouteBearing(*gateway)) {
                continue;
            }
            auto copy = GatewayParamItemWrapperFactory::GenerateNewParam(resultWidget ? resultWidget->Uid() : std::string(), result->Uid(), *gateway);
            copy->SetEntityLifetimeState(temporarily ? PVA::Core::Models::EntityLifetimeState::TemporaryCloned
                                                     : PVA::Core::Models::EntityLifetimeState::New);
            GatewayParamItemWrapperCollection::AddGatewayParam(widgetUid, copy);
        }
    }
}

} // namespace PVA::Services
