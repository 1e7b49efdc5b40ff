#include "plugins/GatewayParamItemWrapperFactory.h"

#include "link/info/GatewayParamItem.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/services/LegacyNetworkHelper.h"
#include "plugins/EmptyGatewayParamItemWrapperValuesFixer.h"
#include "plugins/GatewayParamItemWrapperCollection.h"

namespace PVA::Network {

namespace {

using Values = NetworkCore::GatewayParamItem::Values;

// The control side's parameter uids renewed: the side whose service code is "PVA".
Values WithNewControlSideUids(Values values)
{
    using PVA::Core::Services::LegacyNetworkHelper;
    if (values.GatewayServiceInCode == "PVA") {
        values.IParamUId = LegacyNetworkHelper::GetTmpUId();
    }
    if (values.GatewayServiceOutCode == "PVA") {
        values.OParamUId = LegacyNetworkHelper::GetTmpUId();
    }
    return values;
}

} // namespace

std::shared_ptr<GatewayParamItemWrapper> GatewayParamItemWrapperFactory::Create(const NetworkCore::GatewayParamItem& gatewayItem)
{
    return std::make_shared<GatewayParamItemWrapper>(gatewayItem);
}

std::shared_ptr<GatewayParamItemWrapper> GatewayParamItemWrapperFactory::GenerateNewParam(const std::string& widgetUid, const std::string& controlUid,
                                                                                          const GatewayParamItemWrapper& gway)
{
    auto values = WithNewControlSideUids(gway.GatewayItem().AllValues());
    values.GatewayUId = PVA::Core::Services::LegacyNetworkHelper::GetTmpUId();
    values.WidgetUId = widgetUid;
    values.ControlUId = controlUid;
    return Create(NetworkCore::GatewayParamItem(std::move(values)));
}

std::shared_ptr<GatewayParamItemWrapper> GatewayParamItemWrapperFactory::GenerateNewParam(const std::string& controlParamUid,
                                                                                          const GatewayParamItemWrapper& gway)
{
    auto values = WithNewControlSideUids(gway.GatewayItem().AllValues());
    values.IControlParamUId = controlParamUid;
    values.OControlParamUId = controlParamUid;
    return Create(NetworkCore::GatewayParamItem(std::move(values)));
}

std::shared_ptr<GatewayParamItemWrapper> GatewayParamItemWrapperFactory::GenerateNewParam(const PVA::Core::Models::IWidget& widget,
                                                                                          const PVA::Core::Models::ControlModel& control,
                                                                                          const GatewayParamItemWrapper& gway) const
{
    const auto& store = GatewayParamItemWrapperCollection::GatewayParams();
    if (const auto entry = store.find(widget.Uid()); entry != store.end()) {
        const auto list = entry->second;
        for (const auto& stored : list) {
            if (stored->GatewayItem().ControlUId().value_or("") == control.Uid() && stored->ControlParamUid() == gway.ControlParamUid()) {
                GatewayParamItemWrapperCollection::RemoveGatewayParam(stored);
                break;
            }
        }
    }
    auto copy = GenerateNewParam(widget.Uid(), control.Uid(), gway);
    valuesFixer_.FixEmptyValues(&control, *copy);
    return copy;
}

} // namespace PVA::Network
