#pragma once

#include "engine/container/Inject.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
class ILayout;
class IProperty;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Network {
class INetworkAttributeParser;
class LegacyNetworkControlPropertyModel;
} // namespace PVA::Network

namespace PVA::Core::Services {

// Applies one control parameter the desktop pushed to the model of a layout: a Boolean for an
// attribute of a widget, the decoded value for an attribute of a control, list data for the
// dynamic controls. A push that finds no target, or whose target the user is working on, changes
// nothing and says nothing. Main thread only.
class FromNetworkPropertyChanger {
public:
    using Inject = engine::Inject<Network::INetworkAttributeParser&>;
    explicit FromNetworkPropertyChanger(Network::INetworkAttributeParser& attributeParser);
    virtual ~FromNetworkPropertyChanger() = default;
    FromNetworkPropertyChanger(const FromNetworkPropertyChanger&) = delete;
    FromNetworkPropertyChanger& operator=(const FromNetworkPropertyChanger&) = delete;

    // On the active layout.
    virtual void SetPropertyAttributeData(const std::shared_ptr<Network::LegacyNetworkControlPropertyModel>& data);
    void SetPropertyAttributeData(const std::shared_ptr<Network::LegacyNetworkControlPropertyModel>& data,
                                  const std::shared_ptr<Models::ILayout>& targetLayout);

private:
    // The layout's widget the push names (null when there is none), or nothing when the push is
    // refused.
    struct TargetWidget {
        bool refused = true;
        std::shared_ptr<Models::IWidget> widget;
    };
    static TargetWidget FindTargetWidget(const Network::LegacyNetworkControlPropertyModel& data,
                                         const std::shared_ptr<Models::ILayout>& targetLayout);
    static void SetWidgetAttribute(const Network::LegacyNetworkControlPropertyModel& data, const Models::IWidget& widget);
    void SetControlAttribute(const std::shared_ptr<Network::LegacyNetworkControlPropertyModel>& data,
                             const std::shared_ptr<Models::IWidget>& widget);
    void SetAttributeValue(const Network::LegacyNetworkControlPropertyModel& data, const Models::IProperty& property);
    void SetActionValue(const Network::LegacyNetworkControlPropertyModel& data, const Models::IProperty& property);
    static void AddToRawDataQueue(const std::shared_ptr<Models::ControlModel>& control,
                                  const std::shared_ptr<Network::LegacyNetworkControlPropertyModel>& data);

    Network::INetworkAttributeParser& attributeParser_;
};

} // namespace PVA::Core::Services
