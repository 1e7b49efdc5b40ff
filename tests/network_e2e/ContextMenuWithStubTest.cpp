// A control's context menu in view mode against the stand-in desktop on loopback: held, the
// toggles sample's button opens its menu with the items the desktop linked to it; the desktop's
// item reaches the desktop as a long tap naming the button, the app's own item does not.
#include "StubbedAppTest.h"

#include "engine/scene/SceneObject.h"
#include "menus/dropdowns/DropdownMenuItemView.h"
#include "menus/dropdowns/DropdownMenuPanelView.h"
#include "shell/states/DropdownMenuStateController.h"
#include "toolkit/gui/Button.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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

} // namespace
