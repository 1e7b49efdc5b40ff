#pragma once

#include "engine/container/Inject.h"
#include "model/controls/factory/ControlModelFactory.h"

#include <memory>

namespace PVA::Network {
class NetworkEntityModel;
} // namespace PVA::Network

namespace PVA::GUI {

// Makes control models through the control factory and fills each from the desktop's record of
// it, or gives it a fresh uid when there is no record. Main thread only.
class ControlModelNetworkFactory {
public:
    using Inject = engine::Inject<Core::Models::ControlModel::Factory&>;
    explicit ControlModelNetworkFactory(Core::Models::ControlModel::Factory& controlModelFactory)
        : controlModelFactory_(controlModelFactory)
    {
    }

    // The control of `type` under `parent` (added to its children), filled from `netModel` when
    // given; none, with nothing logged, when making or filling it fails.
    std::shared_ptr<Core::Models::ControlModel> GetModel(Core::Models::ControlType type, const std::shared_ptr<Core::Models::IWidget>& widget,
                                                         const std::shared_ptr<Core::Models::IEntityModel>& parent,
                                                         Network::NetworkEntityModel* netModel, Control::Dynamic::ControlRole role);
    static void InitModel(Network::NetworkEntityModel* netModel, Core::Models::ControlModel& model);
    // The record's uid, sizes and place, and both of its orientation entries.
    static void SetNetModelProperties(Network::NetworkEntityModel& netModel, Core::Models::ControlModel& model);

private:
    Core::Models::ControlModel::Factory& controlModelFactory_;
};

} // namespace PVA::GUI
