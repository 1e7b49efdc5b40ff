#pragma once

// A button inside a group control of widget "w1", built from the shipped catalogue, its tap
// action open for editing, and the stand-in desktop's plugin "c0ffee01" to link its menu to.

#include "PluginCatalogTestKit.h"
#include "PluginsTestKit.h"

#include "model/widgets/WidgetModel.h"
#include "plugins/ContextMenuGatewayParamWrapperFactory.h"
#include "plugins/GatewayParamItemWrapperCollection.h"
#include "plugins/NetworkPluginCatalogService.h"

#include <cstddef>
#include <memory>
#include <string>

namespace PluginsTest {

class ContextMenuTest : public ShippedControlsTest {
protected:
    ContextMenuTest()
    {
        widget->SetUid("w1");
        widget->BeginEdit();
        EXPECT_TRUE(catalog.Initialize(PluginCatalogTest::StubPluginData("catalog.json")));
        EXPECT_TRUE(catalog.SetPluginParamInfo(PluginCatalogTest::StubParamsOf("c0ffee01")));
        mute = catalog.GetPluginById("c0ffee01")->Params->at(1);
        button->SetParentWidget(widget);
        tap->BeginEdit();
    }

    // The menu entry's action route in that slot to the "mute" parameter.
    std::shared_ptr<PVA::Network::GatewayParamItemWrapper> Action(const std::string& slotUid) const
    {
        return factory.GenerateGatewayForRemoteActionContextMenu(slotUid, *widget, button, *tap, *mute);
    }
    static std::size_t Stored()
    {
        const auto& all = PVA::Network::GatewayParamItemWrapperCollection::GatewayParams();
        const auto found = all.find("w1");
        return found == all.end() ? 0 : found->second.size();
    }
    // Gateways queued for removal on the desktop.
    static std::size_t Pending()
    {
        std::size_t count = 0;
        for (const auto& [widgetUid, gateways] : PVA::Network::GatewayParamItemWrapperCollection::GatewayParamsToRemove()) {
            count += gateways.size();
        }
        return count;
    }

    StoreGuard store;
    std::shared_ptr<PVA::Core::Models::WidgetModel> widget = std::make_shared<PVA::Core::Models::WidgetModel>();
    std::shared_ptr<PVA::Core::Models::ControlModel> group = Build(PVA::Core::Models::ControlType::Button, "group");
    std::shared_ptr<PVA::Core::Models::ControlModel> button = Build(PVA::Core::Models::ControlType::Button, "button", group);
    std::shared_ptr<PVA::Core::Models::IAttribute> tap = Attribute(*button, "Action.Tap");
    PVA::Network::NetworkPluginCatalogService catalog{nullptr, nullptr, [] { return nullptr; }};
    PVA::Network::ContextMenuGatewayParamWrapperFactory factory{&manager, &catalog};
    std::shared_ptr<PVA::Network::NetworkPluginParamsModel> mute;
};

} // namespace PluginsTest
