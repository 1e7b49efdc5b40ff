// The composed app against the stand-in desktop on loopback: the desktop pushes its sample layout
// on connect, the app decodes it, draws it in the cells its grid computes and says so.
#include "StubbedAppTest.h"
#include "engine/log/PlatformLog.h"
#include "link/transport/LinkTestSupport.h"

#include "editor/controllers/GridController.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/text/Text.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "presentation/rendering/LayoutRenderingService.h"
#include "engine/scene/SvgImage.h"
#include "shell/GUIView.h"
#include "shell/ToastView.h"
#include "shell/ToastrController.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "shell/actionbar/ActionBarComponentView.h"
#include "shell/actionbar/ActionBarView.h"
#include "shell/states/NavigationDrawerStateController.h"
#include "shell/refresh/LayoutRefreshService.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/theme/ActionBarUiSettings.h"

#ifdef PVA_WITH_QT
#include "engine/qt/SceneRenderer.h"
#include "engine/qt/ScreenCapture.h"
#include "engine/qt/text/QtTextBackend.h"

#include <QColor>
#include <QImage>
#endif

#include "model/events/ControlEvents.h"

#include <gtest/gtest.h>

#include <mutex>

#include <stdexcept>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <thread>

namespace AppDrawsStubLayoutTest {
namespace {

using namespace std::chrono_literals;
using Message = Pavox::Network::Proto::TcpMessage;

class AppDrawsStubLayoutTest : public pva_test::StubbedAppTest {
protected:
    AppDrawsStubLayoutTest() : StubbedAppTest("pvw-stub-layout-requests.jsonl", "pva-stub-assets") {}

    // Frames at 60 Hz, each with a millisecond of real time for the loopback traffic.
    bool RunUntil(const std::function<bool()>& condition)
    {
        return pva_test::FramesUntil([this] { Frame(); }, condition);
    }
    // World rectangle of a named object: x0, y0, x1, y1.
    std::string TapTheButton();
    std::vector<std::string> DrawnTexts(const std::string& name) const;
    std::array<float, 4> Box(const std::string& name) const
    {
        const auto corners = scene_.FindObject(name)->Transform().GetWorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    }
};

TEST_F(AppDrawsStubLayoutTest, ThePushedLayoutIsDrawnInItsCellsAndTheDrawIsReported)
{
    std::mutex linesMutex;
    std::vector<std::string> drawnLines; // what a scripted run waits on before it taps
    engine::PlatformLog::SetEnabled(true); // as the app runs by default; the composition switched it off
    auto watch = engine::PlatformLog::SubscribeThreaded([&](const engine::LogEntry& entry) {
        if (entry.message.find("Layout drawn: ") != std::string::npos) {
            const std::lock_guard lock(linesMutex);
            drawnLines.push_back(entry.message);
        }
    });
    auto& renderer = container_->Resolve<PVA::GUI::LayoutRenderingService>();
    ASSERT_TRUE(RunUntil([&] { return renderer.GetLayoutModel() != nullptr && !DrawEnds().empty(); }));
    // The log hands its lines to threaded listeners on its own thread.
    ASSERT_TRUE(RunUntil([&] {
        const std::lock_guard lock(linesMutex);
        return !drawnLines.empty();
    }));
    {
        const std::lock_guard lock(linesMutex);
        ASSERT_EQ(drawnLines.size(), 1u);
        EXPECT_NE(drawnLines[0].find("Layout drawn: stub-layout, 1 widgets"), std::string::npos) << drawnLines[0];
    }
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    scene_.ForceUpdateCanvases();

    const auto drawEnds = DrawEnds();
    ASSERT_EQ(drawEnds.size(), 1u);
    EXPECT_NE(drawEnds[0].find("\"LayoutUId\":\"stub-layout\""), std::string::npos) << drawEnds[0];
    EXPECT_NE(drawEnds[0].find("\"Result\":true"), std::string::npos) << drawEnds[0];

    const auto layout = renderer.GetLayoutModel();
    EXPECT_EQ(layout->Uid(), "stub-layout");
    const auto widgets = layout->GetVisibleWidgets();
    ASSERT_EQ(widgets.size(), 1u);
    const auto panel = widgets[0]->GetMainPanel();
    ASSERT_NE(panel, nullptr);
    const float cell = panel->CellSize().Value();
    ASSERT_GT(cell, 0) << "the main panel's cells are computed before the draw";

    for (const char* name : {"MainPanel_c0000000", "Button_c0000001", "Label_c0000002"}) {
        const auto* object = scene_.FindObject(name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_TRUE(object->ActiveInHierarchy()) << name;
    }
    // Portrait: the 6 x 10 grid; the button covers cells 1-3 of rows 1-2, the label 4-6.
    const auto main = Box("MainPanel_c0000000");
    const auto button = Box("Button_c0000001");
    const auto label = Box("Label_c0000002");
    EXPECT_NEAR(main[2] - main[0], 6 * cell, 1);
    EXPECT_NEAR(button[0], main[0], 1) << "from the first column";
    EXPECT_NEAR(button[3], main[3], 1) << "from the first row";
    EXPECT_NEAR(button[2] - button[0], 3 * cell, 1);
    EXPECT_NEAR(button[3] - button[1], 2 * cell, 1);
    EXPECT_NEAR(label[0], button[2], 1) << "the label starts where the button ends";
    EXPECT_NEAR(label[2] - label[0], 3 * cell, 1);
    EXPECT_NEAR(label[3], button[3], 1);
}

// The texts drawn inside a named object, from the top of the screen down.
std::vector<std::string> AppDrawsStubLayoutTest::DrawnTexts(const std::string& name) const
{
    const auto* object = scene_.FindObject(name);
    std::vector<std::pair<float, std::string>> found;
    for (const auto* text : object ? object->GetComponentsInChildren<engine::Text>() : std::vector<engine::Text*>{}) {
        if (text->Enabled() && text->Owner().ActiveInHierarchy() && !text->GetText().empty()) {
            found.emplace_back(-text->Owner().Transform().GetWorldCorners()[1].y, text->GetText());
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> texts;
    for (auto& [top, text] : found) {
        texts.push_back(std::move(text));
    }
    return texts;
}

// The desktop's layout carries what its plugins last reported: the clock's text in the label and
// the list's items as rows. A value the desktop pushes later is drawn in place of the old one.
TEST_F(AppDrawsStubLayoutTest, ThePluginsValuesAreDrawnAndAPushedValueReplacesThem)
{
    auto& renderer = container_->Resolve<PVA::GUI::LayoutRenderingService>();
    ASSERT_TRUE(RunUntil([&] { return renderer.GetLayoutModel() != nullptr && !DrawEnds().empty(); }));
    const std::vector<std::string> rows{"Browser", "Mail", "Music"};
    EXPECT_TRUE(RunUntil([&] { return DrawnTexts("Label_c0000002") == std::vector<std::string>{"10:30"}; }))
        << "the label shows the clock: " << ::testing::PrintToString(DrawnTexts("Label_c0000002"));
    EXPECT_TRUE(RunUntil([&] { return DrawnTexts("Panel_c0000003") == rows; }))
        << "one row per item, in order: " << ::testing::PrintToString(DrawnTexts("Panel_c0000003"));

    struct Case {
        const char* what;
        const char* value;
        std::vector<std::string> label;
    };
    const Case cases[] = {
        {"a new time", "11:45", {"11:45"}},
        {"a longer text", "Meeting at noon", {"Meeting at noon"}},
        {"the time again", "12:00", {"12:00"}},
    };
    for (const auto& c : cases) {
        stub_->Push(pvwstub::StubServer::ValuePush("stub-layout", "5a11e001", "c0000002", "Label", "p0500007", "Text.Text", c.value));
        EXPECT_TRUE(RunUntil([&] { return DrawnTexts("Label_c0000002") == c.label; }))
            << c.what << ": " << ::testing::PrintToString(DrawnTexts("Label_c0000002"));
    }
    EXPECT_EQ(DrawnTexts("Panel_c0000003"), rows) << "a value for the label leaves the list as it was";

    // The desktop sends its layout again (a refresh, the end of an edit): later values still show.
    stub_->ResendOnConnect();
    ASSERT_TRUE(RunUntil([&] { return DrawEnds().size() == 2; }));
    for (int i = 0; i < 30; ++i) {
        Frame();
    }
    EXPECT_EQ(DrawnTexts("Label_c0000002"), std::vector<std::string>{"12:00"}) << "the layout sent again carries the last value";
    stub_->Push(pvwstub::StubServer::ValuePush("stub-layout", "5a11e001", "c0000002", "Label", "p0500007", "Text.Text", "12:01"));
    EXPECT_TRUE(RunUntil([&] { return DrawnTexts("Label_c0000002") == std::vector<std::string>{"12:01"}; }))
        << "after the layout came again: " << ::testing::PrintToString(DrawnTexts("Label_c0000002"));
}

// A finger on the drawn button; the JSON of the single tap the desktop got, or empty.
std::string AppDrawsStubLayoutTest::TapTheButton()
{
    auto& renderer = container_->Resolve<PVA::GUI::LayoutRenderingService>();
    if (!RunUntil([&] { return renderer.GetLayoutModel() != nullptr && !DrawEnds().empty(); })) {
        return {};
    }
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    const auto button = Box("Button_c0000001");
    const engine::Vector2 centre{(button[0] + button[2]) / 2, (button[1] + button[3]) / 2};
    scene_.PointerDown(0, centre);
    Frame();
    Frame();
    scene_.PointerUp(0, centre);
    const auto tapped = [&] {
        for (const auto& request : stub_->Requests()) {
            if (request.Request == Message::ClientToServer_EventSet && request.Json.find("\"Action\":8") != std::string::npos) {
                return request.Json;
            }
        }
        return std::string();
    };
    RunUntil([&] { return !tapped().empty(); });
    return tapped();
}

// The main road's last step: a finger on the drawn button sends the desktop a single tap naming it.
TEST_F(AppDrawsStubLayoutTest, ATapOnTheDrawnButtonReachesTheDesktopAsASingleTap)
{
    const std::string json = TapTheButton();
    ASSERT_FALSE(json.empty()) << "no single tap reached the desktop";
    EXPECT_NE(json.find("\"ControlUId\":\"c0000001\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"LayoutUId\":\"stub-layout\""), std::string::npos) << json;
}

// Another handler of the tap fails: the tap still reaches the desktop, and the failure stays in
// the app's log instead of breaking the gesture.
TEST_F(AppDrawsStubLayoutTest, AHandlerThatThrowsDoesNotStopTheTap)
{
    int thrown = 0;
    auto failing = PVA::Core::Signals::ControlActionEvent::SubscribeToken([&](const auto&) {
        ++thrown;
        throw std::runtime_error("a failing handler");
    });
    std::string json;
    ASSERT_NO_THROW(json = TapTheButton());
    EXPECT_EQ(thrown, 1);
    EXPECT_NE(json.find("\"ControlUId\":\"c0000001\""), std::string::npos) << "no single tap reached the desktop: " << json;
}

// The shell over the drawn widget: the action bar across the top in the widget's view state, its
// icons loaded in the background, and its left menu button opening the drawer.
// The app on a phone's screen, measured when it is composed.
class PhoneStubLayoutTest : public AppDrawsStubLayoutTest {
protected:
    PhoneStubLayoutTest() { UsePhoneDisplay(); }
};

TEST_F(PhoneStubLayoutTest, TheActionBarStandsAboveTheDrawnWidgetWithItsIconsAndButtons)
{
    using Type = PVA::GUI::ActionBarComponentType;
    auto& renderer = container_->Resolve<PVA::GUI::LayoutRenderingService>();
    ASSERT_TRUE(RunUntil([&] { return renderer.GetLayoutModel() != nullptr && !DrawEnds().empty(); }));
    auto& bar = container_->Resolve<PVA::GUI::ActionBarView>();
    const auto loaded = [&](Type type) {
        const auto* svg = bar.GetComponent(type)->Svg.Get();
        return svg && svg->GetIcon() != nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return loaded(Type::LeftMenuIcon) && loaded(Type::RightMenuIcon); }))
        << "the view state's icons arrive from the background loads";
    scene_.ForceUpdateCanvases();

    const auto layer = container_->Resolve<PVA::GUI::GUIView>().Owner().Transform().GetWorldCorners();
    const std::array<float, 4> screen{layer[0].x, layer[0].y, layer[2].x, layer[2].y};
    const auto barBox = Box("ActionBar");
    const auto main = Box("MainPanel_c0000000");
    const float height = PVA::GUI::ActionBarUiSettings::Instance()->GetActionBarHeight();
    EXPECT_NEAR(barBox[3], screen[3], 1) << "the bar hangs from the top edge";
    EXPECT_NEAR(barBox[3] - barBox[1], height, 1);
    EXPECT_NEAR(barBox[2] - barBox[0], screen[2] - screen[0], 1) << "full width";
    EXPECT_LE(main[3], barBox[1] + 1) << "the widget is drawn below the bar, not under it";

    const auto widget = renderer.GetLayoutModel()->GetVisibleWidgets().at(0);
    const bool pinned = widget->PinnedLayoutUid() && !widget->PinnedLayoutUid()->Value().empty();
    EXPECT_EQ(bar.GetComponent(Type::AppIcon)->Owner().ActiveInHierarchy(), !pinned) << "the app icon only for an unpinned widget";
    for (const auto type : {Type::LeftMenuIcon, Type::Title, Type::RightMenuIcon}) {
        EXPECT_TRUE(bar.GetComponent(type)->Owner().ActiveInHierarchy()) << static_cast<int>(type);
    }
    // View mode has nothing to search: search belongs to the plugin catalog and the icon picker.
    for (const auto type : {Type::UndoIcon, Type::ExitEditorIcon, Type::TitleInput, Type::CancelIcon, Type::SearchIcon}) {
        EXPECT_FALSE(bar.GetComponent(type)->Owner().ActiveInHierarchy()) << static_cast<int>(type);
    }
    const auto part = [&bar](Type type) {
        const auto corners = bar.GetComponent(type)->Owner().Transform().GetWorldCorners();
        return std::array<float, 4>{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    };
    const auto left = part(Type::LeftMenuIcon);
    const auto title = part(Type::Title);
    const auto right = part(Type::RightMenuIcon);
    EXPECT_LT(left[2], title[0] + 1) << "menu, app icon, then the title from the left";
    const float spacing = PVA::GUI::ActionBarUiSettings::Instance()->GetActionBarComponentSpacing();
    EXPECT_NEAR(right[2], barBox[2] - spacing, 1) << "the overflow menu at the right edge";
    EXPECT_NEAR(title[2], right[0] - spacing, 1) << "the title fills the bar up to the overflow menu";
    EXPECT_EQ(bar.GetComponent(Type::Title)->Label.Get()->GetText(), widget->Name()) << "the title is the widget's name";

#ifdef PVA_WITH_QT
    // The "Connected" toast as a user reads it: faded in to rest, over the widget's panel.
    const auto& toasts = container_->Resolve<PVA::GUI::ToastrController>().ActiveToasts();
    const auto atRest = [&toasts] {
        const auto* group = toasts.empty() ? nullptr : toasts.front()->Owner().GetComponent<engine::CanvasGroup>();
        return group && group->Alpha() > 0.999F && !toasts.front()->Hiding();
    };
    ASSERT_TRUE(RunUntil(atRest)) << "the connected toast shows";
    const auto& card = toasts.front()->Owner();
    engine::qt::SceneRenderer painter{scene_};
    engine::qt::QtTextBackend text{PVA_FONT_DIR};
    text.AttachTo(painter);
    painter.Render();
    const QImage& image = painter.Image();
    const auto at = [&image](float x, float y) { return image.pixelColor(static_cast<int>(x), image.height() - 1 - static_cast<int>(y)); };
    {
        // Between its message and its close button the card shows its own colour, not the panel under it.
        const auto corners = card.Transform().GetWorldCorners();
        const auto cardColour = card.GetComponent<engine::Image>()->GetColor();
        const QColor shown = at((corners[0].x + corners[2].x) / 2 + 100, (corners[0].y + corners[2].y) / 2);
        const QColor expected = QColor::fromRgbF(cardColour.r, cardColour.g, cardColour.b);
        EXPECT_LE(std::abs(shown.red() - expected.red()) + std::abs(shown.green() - expected.green()) + std::abs(shown.blue() - expected.blue()), 6)
            << "the toast lies over the widget: " << shown.name().toStdString() << " for " << expected.name().toStdString();
    }
    const auto colour = PVA::GUI::ActionBarUiSettings::Instance()->GetActionBarColor();
    const QColor expected = QColor::fromRgbF(colour.r, colour.g, colour.b);
    const QColor gap = at(title[2] - 4, barBox[1] + 4);
    EXPECT_LE(std::abs(gap.red() - expected.red()) + std::abs(gap.green() - expected.green()) + std::abs(gap.blue() - expected.blue()), 6)
        << "the bar's own colour at the title's far end";
    int inked = 0;
    for (float y = left[1]; y < left[3]; y += 1) {
        for (float x = left[0]; x < left[2]; x += 1) {
            inked += at(x, y).lightness() > expected.lightness() + 60 ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 20) << "the menu icon is drawn";
    std::filesystem::create_directories(std::string(PVA_SOURCE_DIR) + "/build/screenshots");
    EXPECT_TRUE(engine::qt::ScreenCapture(painter).SavePng(std::string(PVA_SOURCE_DIR) + "/build/screenshots/app-screen.png"));
#endif

    auto& drawer = container_->Resolve<PVA::GUI::NavigationDrawerStateController>();
    const engine::Vector2 menu{(left[0] + left[2]) / 2, (left[1] + left[3]) / 2};
    scene_.PointerDown(0, menu);
    Frame();
    scene_.PointerUp(0, menu);
    Frame();
    EXPECT_EQ(drawer.CurrentType(), PVA::GUI::NavigationDrawerStateType::ViewSettings) << "the left menu button opens the drawer";
}


// Pulling the drawn layout down sends the desktop one layout refresh; the desktop sends the layout
// again and the spinner ends with it.
TEST_F(AppDrawsStubLayoutTest, OnePullSendsOneLayoutRefreshAndTheSpinnerEndsWithTheNewLayout)
{
    const auto refreshes = [this] {
        int count = 0;
        for (const auto& request : stub_->Requests()) {
            count += request.Request == Message::ClientToServer_EventSet && request.Json.find("\"Action\":21,") != std::string::npos ? 1 : 0;
        }
        return count;
    };
    // A finger on the drawn button, moved 400 pixels down over 20 frames, and lifted.
    const auto pull = [this] {
        const auto button = Box("Button_c0000001");
        const engine::Vector2 start{(button[0] + button[2]) / 2, (button[1] + button[3]) / 2};
        scene_.PointerDown(0, start);
        Frame();
        for (int i = 1; i <= 20; ++i) {
            scene_.PointerMove(0, {start.x, start.y - 20.0f * static_cast<float>(i)});
            Frame();
        }
        scene_.PointerUp(0, {start.x, start.y - 400});
        Frame();
    };
    auto& renderer = container_->Resolve<PVA::GUI::LayoutRenderingService>();
    ASSERT_TRUE(RunUntil([&] { return renderer.GetLayoutModel() != nullptr && DrawEnds().size() == 1; }));
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    auto& refresh = container_->Resolve<PVA::GUI::LayoutRefreshService>();
    pull();
    ASSERT_TRUE(RunUntil([&] { return refreshes() >= 1; })) << "the desktop got no layout refresh";
    EXPECT_TRUE(refresh.IsRefreshing());
    ASSERT_TRUE(RunUntil([&] { return DrawEnds().size() == 2; })) << "the layout sent again is drawn again";
    ASSERT_TRUE(RunUntil([&] { return !refresh.IsRefreshing(); })) << "the spinner ends with the layout";
    EXPECT_EQ(refreshes(), 1) << "one refresh per pull";

    pull();
    ASSERT_TRUE(RunUntil([&] { return refreshes() == 2; }));
    ASSERT_TRUE(RunUntil([&] { return !refresh.IsRefreshing(); }));
    EXPECT_EQ(refreshes(), 2);
}

} // namespace
} // namespace AppDrawsStubLayoutTest
