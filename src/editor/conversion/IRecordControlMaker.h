#pragma once

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
class IEntityModel;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Network {
class NetworkEntityModel;
} // namespace PVA::Network

namespace PVA::Core::Controllers {

// What the layout converter needs of the controls controller: the control of one desktop record.
class IRecordControlMaker {
public:
    virtual ~IRecordControlMaker() = default;
    // The control of the record under `parent` (a MainPanel record: the widget's main panel),
    // with the record's uid, sizes and place and its cells set; none when it cannot be made.
    virtual std::shared_ptr<Models::ControlModel> CreateModel(Network::NetworkEntityModel& netModel,
                                                              const std::shared_ptr<Models::IEntityModel>& parent,
                                                              const std::shared_ptr<Models::IWidget>& widget) = 0;
};

} // namespace PVA::Core::Controllers
