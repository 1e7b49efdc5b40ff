#pragma once

#include "model/widgets/WidgetTestKit.h"

#include "plugins/ControlMacrotypeDataDistributor.h"
#include "plugins/ControlMacrotypeDataFinder.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperCollection.h"
#include "plugins/GatewayParamValidator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace MacrotypeTest {

using namespace PVA::Core::Models;
using PVA::Network::GatewayParamItemWrapper;
using PVA::Network::GatewayParamItemWrapperCollection;

// A small real catalogue: a button with a caption, a colour, a size, a tap action and an
// unreadable cell size, and a
// toggle bar whose orientation defaults differ by attribute.
inline constexpr const char* kCatalogue = R"([
  {"Uid": "mt-button", "UIVersionPVA": "0", "controlTypePva": "Button", "properties": [
    {"ControlParamName": "Text.Text", "ControlParamUID": "p-text", "defaultValue": "Press"},
    {"ControlParamName": "Background.Color", "ControlParamUID": "p-color", "defaultValue": "FF0000FF"},
    {"ControlParamName": "Border.Size", "ControlParamUID": "p-border", "defaultValue": "2"},
    {"ControlParamName": "Action.Tap", "ControlParamUID": "p-tap", "defaultValue": ""},
    {"ControlParamName": "Text.CellSize", "ControlParamUID": "p-cell", "defaultValue": "{not json"},
    {"ControlParamName": "Scroll.Orientation", "ControlParamUID": "p-scroll", "defaultValue": "Sideways"}
  ]},
  {"Uid": "mt-bar", "UIVersionPVA": "0", "controlTypePva": "ToggleBar", "properties": [
    {"ControlParamName": "Group.Orientation", "ControlParamUID": "p-bar", "defaultValue": "Horizontal"},
    {"ControlParamName": "Scroll.Orientation", "ControlParamUID": "p-bar-scroll", "defaultValue": "1"},
    {"ControlParamName": "Track.Orientation", "ControlParamUID": "p-bar-track", "defaultValue": "Vertical"}
  ]}
])";

// The catalogue parsed into a real macrotype manager, a gateway validator, and a widget "w1"
// holding a button "c1"; the gateway store is emptied after each test.
class MacrotypeFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        manager.Parser().ParseAndStore(kCatalogue);
        button->SetParentWidget(widget);
    }
    void TearDown() override
    {
        GatewayParamItemWrapperCollection::ClearGatewayParams();
        GatewayParamItemWrapperCollection::ClearGatewayParamsToRemove();
        PVA::Network::ControlMacrotypeDataDistributor::ResetMacrotypes();
        PVA::Network::ControlMacrotypeDataFinder::ClearCaches();
    }

    // A gateway of the control's (or, with an empty control uid, the widget's) attribute that
    // the plugin feeds; outCode "DMY" makes it a local one.
    static std::shared_ptr<GatewayParamItemWrapper> StoreGateway(const std::string& uid, const std::string& controlUid,
                                                                 const std::string& paramName,
                                                                 const std::string& outCode = "AHK")
    {
        NetworkCore::GatewayParamItem::Values values;
        values.GatewayUId = uid;
        values.WidgetUId = "w1";
        values.ControlUId = controlUid;
        values.GatewayServiceInCode = "PVA";
        values.GatewayServiceOutCode = outCode;
        values.IParamName = paramName;
        auto gateway = std::make_shared<GatewayParamItemWrapper>(NetworkCore::GatewayParamItem(values));
        GatewayParamItemWrapperCollection::AddGatewayParam("w1", gateway);
        return gateway;
    }

    PVA::Network::ControlMacrotypeDataDistributor distributor;
    PVA::Network::ControlMacrotypeManager manager{distributor, ""};
    PVA::Network::GatewayParamValidator validator;
    std::shared_ptr<WidgetModel> widget = WidgetTest::NewWidget("w1");
    std::shared_ptr<WidgetTest::TypedControl> button = WidgetTest::NewTyped("c1", ControlType::Button);
};

} // namespace MacrotypeTest
