// A control's context menu in view mode against the stand-in desktop on loopback: held, the
// toggles sample's button opens its menu with the items the desktop linked to it; the desktop's
// item reaches the desktop as a long tap naming the button, the app's own item does not.
#include "StubbedAppTest.h"

#include "engine/scene/SceneObject.h"
#include "menus/dropdowns/DropdownMenuItemView.h"
#include "network/events/NetworkEvents.h"
#include "network/ActionCommandParser.h"
#include "menus/dropdowns/DropdownMenuPanelView.h"
#include "shell/states/DropdownMenuStateController.h"
#include "toolkit/gui/Button.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

using PVA::GUI::DropdownMenuStateType;

class ContextMenuWithStubTest : public pva_test::StubbedAppTest {
protected:
    ContextMenuWithStubTest() : StubbedAppTest("pvw-stub-context-menu.jsonl", "pva-stub-context-menu-assets", Composed::ByStart) {}

    PVA::GUI::DropdownMenuStateController& Dropdowns() { return container_->Resolve<PVA::GUI::DropdownMenuStateController>(); }
    // The shown menu's rows by text.
    std::vector<std::string> RowTexts()
    {
        std::vector<std::string> texts;
        for (auto* row : scene_.FindObject("WidgetContextDropdownMenu")->GetComponent<PVA::GUI::DropdownMenuPanelView>()->MenuItems()) {
            if (!row->Text().empty()) {
                texts.push_back(row->Text());
            }
        }
        return texts;
    }
    void TapRow(const std::string& text)
    {
        for (auto* row : scene_.FindObject("WidgetContextDropdownMenu")->GetComponent<PVA::GUI::DropdownMenuPanelView>()->MenuItems()) {
            if (row->Text() == text) {
                row->RowButton()->OnClick.Invoke();
                Frame();
                return;
            }
        }
        ADD_FAILURE() << "no row " << text;
    }
    // A finger held on the drawn button until its menu is open.
    bool HoldTheButton()
    {
        const auto corners = scene_.FindObject("Button_b1000001")->Transform().GetWorldCorners();
        const engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        scene_.PointerDown(0, centre);
        const bool opened = pva_test::FramesUntil([this] { Frame(std::chrono::milliseconds(100)); },
                                                  [this] { return Dropdowns().CurrentType() == DropdownMenuStateType::WidgetViewControlContext; });
        scene_.PointerUp(0, centre);
        Frame();
        return opened;
    }
    // The long taps the desktop got, as their events.
    std::vector<nlohmann::json> LongTaps() const
    {
        std::vector<nlohmann::json> events;
        for (const auto& json : pva_test::StubEvents(*stub_, Message::ControlTapLong)) {
            events.push_back(nlohmann::json::parse(json).at("Event"));
        }
        return events;
    }
};

TEST_F(ContextMenuWithStubTest, TheDesktopsItemReachesTheDesktopAsALongTapAndTheAppsOwnItemDoesNot)
{
    Start("toggles", "pvw-stub-context-menu.jsonl");
    ASSERT_TRUE(RunUntil([&] { return Drawn("sample-toggles"); }));

    ASSERT_TRUE(HoldTheButton());
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Mute", "Local", "Info"})) << "the linked items in menu order, then Info";
    TapRow("Local");
    EXPECT_EQ(Dropdowns().CurrentType(), DropdownMenuStateType::Default) << "a chosen item closes the menu";

    ASSERT_TRUE(HoldTheButton());
    TapRow("Mute");
    // The link keeps the order: a long tap sent for the app's item would come first.
    ASSERT_TRUE(RunUntil([&] { return !LongTaps().empty(); }));
    const auto taps = LongTaps();
    ASSERT_EQ(taps.size(), 1u);
    const auto& event = taps[0];
    EXPECT_EQ(event.value("Type", 0), Message::LayoutEvent);
    EXPECT_EQ(event.value("LayoutType", 0), Message::LayoutApplication);
    EXPECT_EQ(event.value("LayoutUId", ""), "sample-toggles");
    EXPECT_TRUE(event.value("Result", false));
    const auto& param = event.at("ControlParam");
    EXPECT_EQ(param.value("LayoutUId", ""), "sample-toggles");
    EXPECT_EQ(param.value("WidgetUId", ""), "5a3a1e01");
    EXPECT_EQ(param.value("ControlUId", ""), "b1000001");
    EXPECT_EQ(param.value("ControlType", ""), "");
    EXPECT_EQ(param.value("ControlParamUId", ""), "cm040001_ac");
    EXPECT_EQ(param.value("ParamName", ""), "Action.Tap");
    EXPECT_EQ(param.value("ParamValue", ""), "2");
    EXPECT_EQ(param.value("ParamType", ""), "bool");
}

// The toggles sample's button with its app's own item "Local" running an app command, and one
// more item, "Nowhere", linked to no service at all. The app's item runs its command in the app
// and sends nothing; the unlinked item neither reaches the desktop nor runs.
TEST_F(ContextMenuWithStubTest, AnUnlinkedItemGoesNeitherToTheDesktopNorToTheApp)
{
    const auto data = pva_test::UniqueTempPath("pvw-stub-unlinked-item-data");
    std::filesystem::remove_all(data);
    std::filesystem::copy(PVW_STUB_DATA_DIR, data, std::filesystem::copy_options::recursive);
    const auto samplePath = data / "samples" / "toggles.json";
    auto sample = nlohmann::json::parse(pva_test::ReadWholeFile(samplePath));
    auto& gateways = sample["Layout"]["Widgets"][0]["GatewayParams"];
    // The sample's local pair: the action, then its caption.
    auto& local = gateways[2];
    local["IParamValue"] = local["OParamValue"] = "cmd:name=show_app_version";
    // The catalogue's third item slot of a button, the same command, no service of its own.
    auto action = local;
    auto caption = gateways[3];
    action["GatewayUId"] = "9a7e1005";
    caption["GatewayUId"] = "9a7e1006";
    action["IControlParamUId"] = action["OControlParamUId"] = "cm040003_ac";
    caption["IControlParamUId"] = caption["OControlParamUId"] = "cm040003_ca";
    caption["IParamValue"] = caption["OParamValue"] = "Nowhere";
    action.erase("GatewayServiceInCode");
    gateways.push_back(action);
    gateways.push_back(caption);
    std::ofstream(samplePath) << sample.dump();
    Start("toggles", "pvw-stub-context-menu.jsonl", data);
    ASSERT_TRUE(RunUntil([&] { return Drawn("sample-toggles"); }));
    std::vector<PVA::Network::ActionCommandParser::CommandType> commands;
    auto token = PVA::Core::Signals::ActionCommandEvent::SubscribeToken(
        [&commands](const auto& command) { commands.push_back(command.CommandObject.CommandType); });

    ASSERT_TRUE(HoldTheButton());
    const auto rows = RowTexts();
    std::string listed;
    for (const auto& row : rows) {
        listed += row + "; ";
    }
    ASSERT_NE(std::find(rows.begin(), rows.end(), "Nowhere"), rows.end()) << "the unlinked item is listed: " << listed;
    TapRow("Local");
    for (int i = 0; i < 30; ++i) {
        Frame();
    }
    EXPECT_EQ(commands, std::vector<PVA::Network::ActionCommandParser::CommandType>{PVA::Network::ActionCommandParser::CommandType::ShowAppVersion})
        << "the app's own item runs its command";
    commands.clear();

    ASSERT_TRUE(HoldTheButton());
    TapRow("Nowhere");
    EXPECT_EQ(Dropdowns().CurrentType(), DropdownMenuStateType::Default) << "a chosen item closes the menu";
    // Then the desktop's item: its long tap comes after anything the unlinked one would have sent.
    ASSERT_TRUE(HoldTheButton());
    TapRow("Mute");
    ASSERT_TRUE(RunUntil([&] { return !LongTaps().empty(); }));
    const auto taps = LongTaps();
    ASSERT_EQ(taps.size(), 1u) << "only the desktop's item reached the desktop";
    EXPECT_EQ(taps[0].at("ControlParam").value("ControlParamUId", ""), "cm040001_ac");
    EXPECT_TRUE(commands.empty()) << "the unlinked item ran nothing in the app";
    std::filesystem::remove_all(data);
}

} // namespace
