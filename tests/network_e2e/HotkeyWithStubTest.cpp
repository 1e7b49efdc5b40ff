// The hotkey panel of the composed editor against the stand-in desktop on loopback: the hotkey
// plugin's data comes from the desktop, and an accepted combination links the button's action to
// the desktop's built-in hotkey parameter, the combination going with the link.
#include "StubbedAppTest.h"

#include "editor/controllers/EditorAccessController.h"
#include "editor/services/ControlInputManager.h"
#include "editor/states/EditorStateController.h"
#include "foundation/account/UserAccountData.h"
#include "foundation/account/UserPrivilegeService.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/settings/PluginSettingsInstallerSettings.h"
#include "foundation/view/IPVAController.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "network/ActionCommandParser.h"
#include "network/events/NetworkEvents.h"
#include "panels/keys/HotkeyPanelItemView.h"
#include "panels/keys/HotkeyPanelView.h"
#include "plugins/NetworkPluginCatalogService.h"
#include "presentation/facades/ControlFacade.h"
#include "support/SceneSearch.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/input/UiInputField.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Message = Pavox::Network::Proto::TcpMessage;
using namespace PVA::Core::Models;

// Works from both ends of the same link: the panel is driven through its callbacks and button
// events in the app, and the outcome is read back from the requests the stub logged. A panel that
// only looks right on screen would therefore still fail.
class HotkeyWithStubTest : public pva_test::StubbedAppTest {
protected:
    HotkeyWithStubTest() : StubbedAppTest("pvw-stub-hotkey.jsonl", "pva-stub-hotkey-assets") {}

    // The route requests the desktop received, in order.
    std::vector<nlohmann::json> Routes() const
    {
        // The list is rebuilt from the stub's whole log on each call, so an index stays valid
        // between calls as long as the log only grows. A route request without a RouteAction field
        // makes at() throw and fails the test.
        std::vector<nlohmann::json> routes;
        for (const auto& request : stub_->Requests()) {
            if (request.Request == Message::ClientToServer_RouteActionRequest) {
                routes.push_back(nlohmann::json::parse(request.Json).at("RouteAction"));
            }
        }
        return routes;
    }
    // Reports an edit as the input field would, with the old text and the new one, and leaves it
    // to the view to write the result back. The character goes at the end of whatever the field
    // shows now.
    static void Type(PVA::GUI::HotkeyPanelView& view, const std::string& character)
    {
        const auto before = view.Entry().Field().GetText();
        view.OnTextChanged(before, before + character);
    }
    // Clicks the first key with that code. False means the panel has no such key, which the
    // asserts on it tell apart from a key that gave the wrong text.
    static bool TapKey(PVA::GUI::HotkeyPanelView& view, const std::string& key)
    {
        for (auto* item : view.Keys()) {
            if (item->KeyCode() == key) {
                item->_button.Get()->OnClick.Invoke();
                return true;
            }
        }
        return false;
    }

};

TEST_F(HotkeyWithStubTest, AnAcceptedHotkeyLinksTheButtonToTheDesktopsHotkeyParameterWithItsKeys)
{
    EnterFirstWidgetsEditor();
    // A missing child and a child of another type both end as null here, so the next assert covers
    // the two cases.
    const auto button = std::dynamic_pointer_cast<ControlModel>(editedWidget_->FindChildByUID("c0000001"));
    ASSERT_NE(button, nullptr);
    container_->Resolve<PVA::Core::Services::ControlInputManager>().SelectControl(PVA::GUI::ControlFacade::Of(*button));
    const auto action = button->GetProperty(PropertyType::Action)->GetAttribute(AttributeType::Action);
    ASSERT_NE(action, nullptr);
    // std::any gives a value back only as the exact type stored, so the attribute goes in just as
    // GetAttribute returned it.
    container_->Resolve<PVA::Core::Controllers::EditorStateController>().SetStateType(
        PVA::Core::States::EditorStateType::ControlPropertyAttributeEdit, std::any(action));
    PVA::Core::Signals::ActionCommandEvent::Invoke(PVA::Core::Signals::ActionCommandEventSignalData(
        PVA::Network::ActionCommandParser::ActionCommand("edit_control_attribute_mode", "FromHotkey"), nullptr, ""));
    Frame();
    Frame();
    auto* view = pva_test::ShownComponent<PVA::GUI::HotkeyPanelView>(scene_);
    ASSERT_NE(view, nullptr);
    auto& catalog = container_->Resolve<PVA::Network::NetworkPluginCatalogService>();
    ASSERT_TRUE(RunUntil([&] { return catalog.HotkeyModel() != nullptr; })) << "the hotkey plugin's data comes from the desktop";
    // The line is heard again 100 ms after the state set it.
    const auto settle = [this] {
        for (int i = 0; i < 8; ++i) {
            Frame();
        }
    };
    // Settling between the inputs lets the view rewrite the line before the next one builds on it:
    // "a" typed first, then Ctrl and Shift, must end as "Ctrl+Shift+A", with the modifiers in
    // front and the letter in upper case.
    settle();
    Type(*view, "a");
    settle();
    ASSERT_TRUE(TapKey(*view, "Ctrl"));
    settle();
    ASSERT_TRUE(TapKey(*view, "Shift"));
    settle();
    ASSERT_EQ(view->Entry().Field().GetText(), "Ctrl+Shift+A");
    // Taken before the accept click, so that only later routes count: with 2 routes logged by now,
    // the search starts at index 2.
    const auto before = Routes().size();
    view->Entry().AcceptButton().OnClick.Invoke();
    // No frame runs between the click and this check, so the action must take its value within the
    // click itself; only the route to the desktop is waited for.
    EXPECT_EQ(action->GetValue()->Value.ToString(), "Ctrl+Shift+A");

    const auto hotkeyParam = catalog.PluginSettings().HotkeyPluginParamUid;
    const auto created = [&] {
        const auto routes = Routes();
        for (std::size_t i = before; i < routes.size(); ++i) {
            // A route without an Action reads as -1 and never matches. The parameter is searched
            // for in the dumped text, so the field that holds it does not matter.
            if (routes[i].value("Action", -1) == 2 && routes[i].dump().find(hotkeyParam) != std::string::npos) {
                return routes[i];
            }
        }
        // A null value stands for "not there yet" and keeps the wait below polling.
        return nlohmann::json();
    };
    ASSERT_TRUE(RunUntil([&] { return !created().is_null(); })) << "a route to the hotkey parameter is created on the desktop";
    const auto route = created().dump();
    EXPECT_NE(route.find("c0000001"), std::string::npos) << "for the button: " << route;
    EXPECT_NE(route.find("Ctrl+Shift+A"), std::string::npos) << "carrying the keys: " << route;
}

} // namespace
