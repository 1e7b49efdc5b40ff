#include "plugins/GatewayParamItemWrapperFixer.h"

#include "link/info/GatewayParamItem.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperExtensions.h"
#include "plugins/GatewayParamItemWrapperValueDistributor.h"

namespace PVA::Network {

std::shared_ptr<GatewayParamItemWrapper> GatewayParamItemWrapperFixer::FixTmpGatewayBeforeSave(const std::shared_ptr<GatewayParamItemWrapper>& g,
                                                                                              PVA::Core::Models::IWidget& widget) const
{
    const auto uid = g->GatewayItem().GatewayUId().value_or("");
    if (uid.find("tmp") == std::string::npos || GatewayParamItemWrapperExtensions::IsGatewayForContextMenu(g.get())) {
        return g;
    }
    const auto control = std::dynamic_pointer_cast<PVA::Core::Models::ControlModel>(widget.FindChildByUID(g->GatewayItem().ControlUId().value_or("")));
    const auto defaultValue = gatewayParamItemWrapperDistributor_.GetExternalGatewayDefaultValue(*g, control.get());
    if (g->AttributeType == PVA::Core::Models::AttributeType::Action && g->Value() != defaultValue) {
        return g;
    }
    auto values = g->GatewayItem().AllValues();
    values.GatewayUId = std::string();
    (g->IsOutputDirection() ? values.IParamUId : values.OParamUId) = std::string();
    auto fixed = std::make_shared<GatewayParamItemWrapper>(NetworkCore::GatewayParamItem(std::move(values)));
    const auto& item = fixed->GatewayItem();
    if (!(fixed->IsOutputDirection() ? item.IParamValue() : item.OParamValue())) {
        fixed->UpdateGatewayItemsValue(g->Direction(), defaultValue);
    }
    fixed->SetDirty(true);
    return fixed;
}

} // namespace PVA::Network
