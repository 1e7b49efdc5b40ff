// A control's context menu in view mode against the stand-in desktop on loopback: held, the
// toggles sample's button opens its menu with the items the desktop linked to it; the desktop's
// item reaches the desktop as a long tap naming the button, the app's own item does not. A tap
// right after the menu closes reaches the page under it, not the fading menu.
#include "StubbedAppTest.h"

#include "engine/scene/SceneObject.h"
#include "menus/dropdowns/DropdownMenuItemView.h"
#include "network/events/NetworkEvents.h"
#include "network/ActionCommandParser.h"
#include "menus/dropdowns/DropdownMenuPanelView.h"
#include "shell/ToastrController.h"
#include "shell/states/DropdownMenuStateController.h"
#include "toolkit/gui/Button.h"

#ifdef PVA_WITH_QT
#include <QImage>
#endif

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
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
    // A finger down and up again after a short tap's 50 ms; the app has a frame to answer.
    void TapAt(engine::Vector2 point)
    {
        scene_.PointerDown(0, point);
        Frame(std::chrono::milliseconds(50));
        scene_.PointerUp(0, point);
        Frame();
    }
    // An object's world rectangle: x0, y0, x1, y1 (y grows upwards).
    std::array<float, 4> Box(const engine::SceneObject& object) const
    {
        const auto corners = object.Transform().GetWorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    }
    // The shown menu's row of that text.
    engine::SceneObject* Row(const std::string& text)
    {
        for (auto* row : scene_.FindObject("WidgetContextDropdownMenu")->GetComponent<PVA::GUI::DropdownMenuPanelView>()->MenuItems()) {
            if (row->Text() == text) {
                return &row->Owner();
            }
        }
        return nullptr;
    }
#ifdef PVA_WITH_QT
    // Pixels that differ between two pictures inside a world rectangle.
    static int ChangedIn(const QImage& before, const QImage& after, const std::array<float, 4>& box)
    {
        int changed = 0;
        for (int y = static_cast<int>(box[1]); y < static_cast<int>(box[3]); ++y) {
            for (int x = static_cast<int>(box[0]); x < static_cast<int>(box[2]); ++x) {
                const int row = before.height() - 1 - y;
                changed += before.pixel(x, row) != after.pixel(x, row) ? 1 : 0;
            }
        }
        return changed;
    }
#endif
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

// The menu closed by its desktop row or by a tap beside it, then at once, while it still fades, a
// tap where that row lies over the Toggle: the Toggle turns, and the row is not chosen (again).
TEST_F(ContextMenuWithStubTest, ATapWhileTheMenuFadesOutReachesTheControlUnderItsRow)
{
    struct Case {
        const char* name;
        bool byTheRow;        // closed by choosing "Mute", else by a tap beside the menu
        std::size_t longTaps; // the long taps the desktop gets in all
    };
    const Case cases[] = {{"closed-by-its-row", true, 1}, {"closed-by-a-tap-beside", false, 0}};
    UsePhoneDisplay();
    Start("toggles", "pvw-stub-context-menu.jsonl");
    ASSERT_TRUE(RunUntil([&] { return Drawn("sample-toggles"); }));
    // The page whole and no toast over it, as a user meets it a moment later.
    ASSERT_TRUE(RunUntil([&] {
        const auto* radio = scene_.FindObject("Radiobutton_b1000009");
        return radio && radio->ActiveInHierarchy() && container_->Resolve<PVA::GUI::ToastrController>().ActiveToasts().empty();
    }));
    auto* toggle = scene_.FindObject("Toggle_b1000002");
    auto* menu = scene_.FindObject("WidgetContextDropdownMenu")->GetComponent<PVA::GUI::DropdownMenuPanelView>()->Panel();
    ASSERT_TRUE(toggle && menu);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
#ifdef PVA_WITH_QT
        const QImage before = pva_test::RenderScene(scene_);
#endif
        const std::size_t sent = LongTaps().size();
        ASSERT_TRUE(HoldTheButton());
        auto* mute = Row("Mute");
        ASSERT_TRUE(mute);
        // Where the row lies over the Toggle.
        const auto row = Box(*mute);
        const auto under = Box(*toggle);
        const std::array<float, 4> both{std::max(row[0], under[0]), std::max(row[1], under[1]), std::min(row[2], under[2]),
                                        std::min(row[3], under[3])};
        ASSERT_TRUE(both[0] < both[2] && both[1] < both[3]) << "the row lies over the Toggle";
        const engine::Vector2 overTheToggle{(both[0] + both[2]) / 2, (both[1] + both[3]) / 2};
        // Beside the menu: the page's empty lower half, where the blocker takes the tap.
        TapAt(c.byTheRow ? overTheToggle : engine::Vector2{540, 700});
        ASSERT_EQ(Dropdowns().CurrentType(), DropdownMenuStateType::Default) << "the menu is closing";
        scene_.PointerDown(0, overTheToggle);
        Frame(std::chrono::milliseconds(50));
        ASSERT_TRUE(menu->ActiveInHierarchy()) << "the second tap comes while the menu still fades";
#ifdef PVA_WITH_QT
        const QImage fading = pva_test::RenderScene(scene_);
        EXPECT_TRUE(fading.save(QString::fromStdString((PhonePictures() / (std::string("menu-fading-") + c.name + ".png")).string())));
#endif
        scene_.PointerUp(0, overTheToggle);
        Frame();
        // The menu fades out and the desktop has had time for what the row would have sent.
        ASSERT_TRUE(RunUntil([&] { return !menu->ActiveInHierarchy(); }));
        for (int i = 0; i < 30; ++i) {
            Frame();
        }
        EXPECT_EQ(LongTaps().size() - sent, c.longTaps) << "the desktop's row went out once at most, by the tap meant for it";
#ifdef PVA_WITH_QT
        const QImage after = pva_test::RenderScene(scene_);
        EXPECT_TRUE(after.save(QString::fromStdString((PhonePictures() / (std::string("menu-faded-") + c.name + ".png")).string())));
        EXPECT_GT(ChangedIn(before, after, under), 2000) << "the Toggle turned under the fading row";
#endif
    }
}

} // namespace
