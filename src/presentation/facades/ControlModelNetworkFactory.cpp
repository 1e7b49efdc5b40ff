#include "presentation/facades/ControlModelNetworkFactory.h"

#include "model/controls/ControlModelOrientationProperties.h"
#include "model/services/LegacyNetworkHelper.h"
#include "network/models/NetworkEntityModel.h"

namespace PVA::GUI {

std::shared_ptr<Core::Models::ControlModel> ControlModelNetworkFactory::GetModel(Core::Models::ControlType type,
                                                                                const std::shared_ptr<Core::Models::IWidget>& widget,
                                                                                const std::shared_ptr<Core::Models::IEntityModel>& parent,
                                                                                Network::NetworkEntityModel* netModel,
                                                                                Control::Dynamic::ControlRole role)
{
    try {
        auto model = controlModelFactory_.Create(type, widget, parent, role);
        if (model) {
            InitModel(netModel, *model);
        }
        return model;
    } catch (...) {
        return nullptr;
    }
}

void ControlModelNetworkFactory::InitModel(Network::NetworkEntityModel* netModel, Core::Models::ControlModel& model)
{
    if (netModel) {
        SetNetModelProperties(*netModel, model);
    } else {
        model.SetUid(Core::Services::LegacyNetworkHelper::GetUId());
    }
}

void ControlModelNetworkFactory::SetNetModelProperties(Network::NetworkEntityModel& netModel, Core::Models::ControlModel& model)
{
    // The uid first: the attributes the converter makes next find their gateways by it.
    model.SetUid(netModel.ControlUid);
    const auto& slot = netModel.GetGridProps(Core::States::ApplicationOrientation::None);
    // GetGridProps has made the list of two entries when the record had none; an absent entry
    // copies nothing.
    const auto& orientation = *model.OrientationProperties();
    const auto& props = *netModel.GridProps;
    orientation.L()->SetValuesFromProp(props[0].get());
    orientation.P()->SetValuesFromProp(props[1].get());
    // The older placement only for a record without an entry: the desktop writes positions into
    // the entries, and reading only the older position stacked every control at 0,0.
    const bool older = slot->IsDefault();
    model.OuterSize().SetValue(older ? netModel.OuterSize : slot->OuterSize);
    model.ResizeInner(older ? netModel.InnerSize : slot->InnerSize);
    model.Position().SetValue(older ? netModel.Position : slot->Position());
}

} // namespace PVA::GUI
