// The tool bar in the composed app: the widget tabs of view mode and the editor's levels, drawn
// to pictures, with one level's tree checked against its golden dump.
#include "app/installers/ComposedLayoutPointerFixture.h"
#include "support/PresetCatalogue.h"
#include "editor/commands/EditorUndoRedoStackService.h"
#include "editor/states/EditorStateController.h"
#include "editor/states/ViewStateController.h"
#include "panels/presets/EditorPanelPresetsState.h"
#include "panels/presets/PresetsMenuPanelView.h"
#include "panels/states/EditorAttributePanelState.h"
#include "panels/states/EditorAttributePanelStateController.h"
#include "plugins/ControlMacrotypeDataFinder.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/PluginLinkRequests.h"
#include "plugins/catalog/NetworkPluginParamsModel.h"
#include "engine/scene/SceneJson.h"
#include "model/widgets/WidgetTestKit.h"
#include "link/transport/LinkTestSupport.h"
#include "foundation/android/AndroidMetrics.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/GridLayoutGroup.h"
#include "engine/scene/ScrollRect.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/widgets/IEntityWithPropertiesExtensions.h"
#include "model/events/LayoutEvents.h"
#include "network/events/NetworkEvents.h"
#include "network/NetworkConnectionUtils.h"
#include "plugins/hints/HintDataDistributor.h"
#include "engine/scene/text/Text.h"
#include "presentation/views/HintView.h"
#include "shell/actionbar/ActionBarComponentView.h"
#include "shell/events/CreateHintEvent.h"
#include "shell/hints/HintManager.h"
#include "shell/iconpicker/AppIconPickerMenuIconView.h"
#include "shell/iconpicker/AppIconPickerMenuView.h"
#include "shell/iconpicker/AppIconPickerMenuController.h"
#include "shell/actionbar/ActionBarView.h"
#include "shell/states/ActionBarStateController.h"
#include "shell/states/ToolBarStateController.h"
#include "shell/toolbar/AnchoredToolBarBackButton.h"
#include "shell/toolbar/ToolBarController.h"
#include "shell/toolbar/ToolBarTabEditor_ViewModel.h"
#include "shell/toolbar/ToolBarTabView.h"
#include "shell/toolbar/ToolBarTabView_ViewModel.h"
#include "shell/toolbar/ToolBarView.h"
#include "shell/viewmode/LayoutPaginatorView.h"
#include "shell/NavigationDrawerView.h"
#include "shell/ToastView.h"
#include "shell/ToastrController.h"
#include "shell/drawer/NavigationDrawerMenuItemView.h"
#include "shell/drawer/NavigationDrawerMenuItemViewModel.h"
#include "shell/states/DropdownMenuStateController.h"
#include "shell/states/NavigationDrawerStateController.h"
#include "network/states/NetworkConnectionStateController.h"
#include "toolkit/gui/selection/UiSwitch.h"
#include "app/settings/AppInstallerSettings.h"
#include "menus/connection/NetworkConnectionMenuController.h"
#include "toolkit/theme/NavigationDrawerSettingsInstaller.h"
#include "shell/viewmode/SliderTooltipService.h"
#include "shell/viewmode/SliderTooltipView.h"
#include "toolkit/ControlPropertyUiSettings.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/Button.h"
#include "engine/scene/SvgImage.h"
#include "engine/scene/Image.h"
#include "engine/device/FolderImageGallery.h"
#include "engine/media/TextureCodec.h"
#include "engine/scene/Texture.h"
#include "foundation/android/AndroidBridge.h"
#include "app/widgets/WidgetUtils.h"
#include "presentation/rendering/LayoutUtils.h"
#include "toolkit/theme/ThemeRules.h"
#include "toolkit/theme/PanelsUiSettings.h"
#include "toolkit/theme/ToolBarUiSettings.h"

#ifdef PVA_WITH_QT
#include "engine/qt/SceneRenderer.h"
#include "engine/qt/ScreenCapture.h"
#include "engine/qt/text/QtTextBackend.h"
#include "support/PixelContrast.h"

#include <QImage>
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace ComposedToolBarTest {
namespace {

using namespace PVA::Core::Models;
using PVA::Core::States::EditorStateType;
using PVA::GUI::ToolBarStateType;
using Json = nlohmann::json;

class ComposedToolBarTest : public pva_test::ComposedLayoutPointerFixture {
protected:
    PVA::GUI::ToolBarView& Bar() { return container_->Resolve<PVA::GUI::ToolBarView>(); }
    std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        for (auto* tab : Bar().Tabs()) {
            texts.push_back(tab->Model() ? tab->Model()->TabText : std::string());
        }
        return texts;
    }
    PVA::GUI::ToolBarTabView* TabWithText(const std::string& text)
    {
        for (auto* tab : Bar().Tabs()) {
            if (tab->Model() && tab->Model()->TabText == text) {
                return tab;
            }
        }
        return nullptr;
    }
    ToolBarStateType State()
    {
        const auto* state = container_->Resolve<PVA::GUI::ToolBarStateController>().CurrentState();
        return state ? state->GetToolBarStateType() : ToolBarStateType::EditorMainGrid;
    }
    // The phone's density, and frames until the tabs' icons have come from their loader thread
    // and the bar's scrolling has settled.
    void UsePhoneDensity()
    {
        PVA::Core::AndroidMetrics::SetDensity(2.625F);
        PVA::Core::AndroidMetrics::SetScaledDensity(2.625F);
        PVA::Core::AndroidMetrics::SetDensityDPI(420);
        // Text sizes follow the screen's dpi, the other sizes the density: both say the same phone.
        PVA::Core::AndroidMetrics::SetXDPI(420);
        PVA::Core::AndroidMetrics::SetYDPI(420);
    }
    void TearDown() override
    {
        pva_test::ComposedLayoutPointerFixture::TearDown();
        PVA::Core::AndroidMetrics::Reset();
    }
    void Settle()
    {
        // The icons are read on the loader's thread: frames, yielding to it, until each tab shows
        // its own (bounded in real time), the app's clock barely moving meanwhile so that no timer
        // of the app fires; then the scroll's 0.2 s.
        const bool loaded = chaintest::WaitUntil(
            [this] {
                Frame(std::chrono::microseconds(1));
                for (auto* tab : Bar().Tabs()) {
                    const auto* svg = tab->WidgetSvgIcon.Get();
                    if (!svg || !svg->GetIcon() || svg->GetIcon()->name != IconOf(*tab)) {
                        return false;
                    }
                }
                return true;
            },
            std::chrono::seconds(10));
        EXPECT_TRUE(loaded) << "every tab's icon arrives";
        Frames(20);
        scene_.ForceUpdateCanvases();
    }
    // The icon a tab's model names.
    static std::string IconOf(const PVA::GUI::ToolBarTabView& tab)
    {
        const auto* settings = PVA::GUI::ToolBarUiSettings::Instance();
        if (const auto* editor = dynamic_cast<const PVA::GUI::ToolBarTabEditor_ViewModel*>(tab.Model().get())) {
            return !editor->TabIconKey.empty() ? editor->TabIconKey : editor->TabIcon ? editor->TabIcon->name : std::string();
        }
        const auto* widget = dynamic_cast<const PVA::GUI::ToolBarTabView_ViewModel*>(tab.Model().get());
        if (!widget) {
            return {};
        }
        if (widget->IsCreateWidgetTab()) {
            return settings->GetToolBarViewCreateWidgetIcon().Key;
        }
        const auto own = OwnIcon(widget->WidgetUid);
        return own.empty() ? settings->GetToolBarViewTabDefaultWidgetIcon(widget->IsPinned).Key : own;
    }
    // The icon a widget names for itself, without its extension.
    static std::string OwnIcon(const std::string& widgetUid)
    {
        const auto layout = PVA::GUI::LayoutUtils::GetActiveLayout();
        for (const auto& widget : layout ? layout->Children() : std::vector<std::shared_ptr<IWidget>>{}) {
            if (widget && widget->Uid() == widgetUid) {
                const auto source = PVA::Network::IEntityWithPropertiesExtensions::GetAttributeValue<std::string>(
                    *widget, PropertyType::Icon, AttributeType::ImageSource);
                return std::filesystem::path(source).stem().string();
            }
        }
        return {};
    }
    PVA::Core::Controllers::EditorStateController& Editor() { return container_->Resolve<PVA::Core::Controllers::EditorStateController>(); }
    void Shoot(const std::string& name)
    {
        scene_.ForceUpdateCanvases();
#ifdef PVA_WITH_QT
        renderer_.Render();
        std::filesystem::create_directories(std::string(PVA_SOURCE_DIR) + "/build/screenshots");
        engine::qt::ScreenCapture capture(renderer_);
        EXPECT_TRUE(capture.SavePng(std::string(PVA_SOURCE_DIR) + "/build/screenshots/" + name));
#else
        (void)name;
#endif
    }
#ifdef PVA_WITH_QT
    // The scene drawn as it stands.
    QImage Picture()
    {
        scene_.ForceUpdateCanvases();
        renderer_.Render();
        return renderer_.Image().copy();
    }
#endif
    // Every tab lies inside the screen, at full height, and no two overlap.
    void ExpectLaidOut()
    {
        const auto tabs = Bar().Tabs();
        for (auto* tab : tabs) {
            const auto* svg = tab->WidgetSvgIcon.Get();
            ASSERT_TRUE(svg && svg->GetIcon());
            EXPECT_EQ(svg->GetIcon()->name, IconOf(*tab)) << tab->Model()->TabText << ": a pooled tab shows its own icon, not the one of its last bar";
        }
        const float height = PVA::GUI::ToolBarUiSettings::Instance()->GetToolBarTabHeight();
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            const auto a = tabs[i]->Owner().Transform().GetWorldCorners();
            EXPECT_NEAR(a[2].y - a[0].y, height, 1) << tabs[i]->Model()->TabText;
            EXPECT_GE(a[0].x, -1);
            for (std::size_t j = i + 1; j < tabs.size(); ++j) {
                const auto b = tabs[j]->Owner().Transform().GetWorldCorners();
                EXPECT_TRUE(a[2].x <= b[0].x + 1 || b[2].x <= a[0].x + 1) << "tabs " << i << " and " << j << " overlap";
            }
        }
    }
    // No tab of the strip straddles the line at x (the pinned back tab's right edge, or the
    // screen's left edge): each lies wholly right of it or wholly scrolled out.
    void ExpectNoOptionCutAt(float x)
    {
        const auto* content = Bar().ScrollContent.Get();
        for (auto* tab : Bar().Tabs()) {
            if (tab->Owner().Parent() != content) {
                continue;
            }
            const auto corners = tab->Owner().Transform().GetWorldCorners();
            EXPECT_TRUE(corners[2].x <= x + 1 || corners[0].x >= x - 1)
                << tab->Model()->TabText << " is cut at " << x << ": it spans " << corners[0].x << " to " << corners[2].x;
        }
    }
#ifdef PVA_WITH_QT
    ComposedToolBarTest() { text_.AttachTo(renderer_); }

    // Texts measured as the app measures them from the first frame: a picture's own text engine,
    // made only to draw, left the cards and tabs sized by the stand-in measure (a toast showed cut).
    engine::qt::QtTextBackend text_{PVA_FONT_DIR};
    engine::qt::SceneRenderer renderer_{scene_};
#endif
};

class ViewModeToolBarTest : public ComposedToolBarTest {
protected:
    void SetUp() override
    {
        UsePhoneDensity();
        SetUpLayout(false);
        PutConnectionScreenAway();
        layout_->SetActiveWidget(0);
        container_->Resolve<PVA::GUI::ToolBarStateController>().SetState(ToolBarStateType::View);
        Settle();
    }
    // The Home widget's page, with its controls, by a tap on its tab.
    void ShowTheHomePage()
    {
        auto* home = TabWithText("Home");
        ASSERT_NE(home, nullptr);
        Tap(Centre(home->Owner()));
        Settle();
        const auto* slider = scene_.FindObject("Slider_h-volume");
        ASSERT_TRUE(slider && slider->ActiveInHierarchy()) << "the Home widget is shown";
    }
};

// One tab per visible widget, then the create-widget tab; a tap publishes its widget's focus
// command once and the bar marks that tab when the widget becomes the active one.
TEST_F(ViewModeToolBarTest, ShowsTheWidgetTabsAndATapPublishesItsCommandOnce)
{
    std::vector<std::string> expected;
    for (const auto& widget : layout_->GetVisibleWidgets()) {
        expected.push_back(widget->Name());
    }
    expected.push_back("New widget");
    EXPECT_EQ(Texts(), expected) << "bar state " << static_cast<int>(State());
    ExpectLaidOut();

    std::vector<std::string> commands;
    auto token = PVA::Core::Signals::ActionCommandEvent::SubscribeToken([&](const PVA::Core::Signals::ActionCommandEventSignalData& data) {
        commands.push_back(data.CommandObject.Name + "=" + data.CommandObject.Value);
    });
    const auto second = layout_->GetVisibleWidgets().at(1);
    auto* tab = TabWithText(second->Name());
    ASSERT_NE(tab, nullptr);
    Tap(Centre(tab->Owner()));
    EXPECT_EQ(commands, std::vector<std::string>{"set_focus_to_widget=" + second->Uid()});
    layout_->SetActiveWidget(second);
    Settle();
    EXPECT_EQ(commands.size(), 1u) << "the widget change publishes nothing again";
    EXPECT_TRUE(tab->Model()->IsActive());
    for (auto* other : Bar().Tabs()) {
        if (other != tab) {
            EXPECT_FALSE(other->Model()->IsActive()) << other->Model()->TabText;
        }
    }
    Shoot("toolbar-view.png");
}

// A tap on a widget tab, as the user makes it, brings that widget's page with its name as the
// title and its dot lit, and back again on the first tab.
TEST_F(ViewModeToolBarTest, ATappedWidgetTabBringsItsTitleAndLightsItsDot)
{
    const auto title = [this] {
        for (auto* component : container_->Resolve<PVA::GUI::ActionBarView>().Views()) {
            if (component->Type == PVA::GUI::ActionBarComponentType::Title && component->Owner().ActiveInHierarchy() && component->Label.Get()) {
                return component->Label.Get()->GetText();
            }
        }
        return std::string();
    };
    const auto litDot = [this] {
        const auto* container = container_->Resolve<PVA::GUI::LayoutPaginatorView>().DotContainer.Get();
        const auto lit = PVA::GUI::ThemeRules::GlobalColor(PVA::GUI::UiComponentType::Icon, PVA::GUI::InteractableComponentStateType::Active);
        int found = -1;
        for (int i = 0; container && i < static_cast<int>(container->Children().size()); ++i) {
            const auto* dot = container->Children()[static_cast<std::size_t>(i)];
            if (dot->ActiveInHierarchy() && dot->GetComponent<engine::SvgImage>()->GetColor() == lit) {
                EXPECT_EQ(found, -1) << "one dot is lit";
                found = i;
            }
        }
        return found;
    };
    const auto widgets = layout_->GetVisibleWidgets();
    ASSERT_GE(widgets.size(), 2u);
    ASSERT_EQ(title(), widgets[0]->Name());
    ASSERT_EQ(litDot(), 0);
    for (const std::size_t index : {std::size_t{1}, std::size_t{0}}) {
        auto* tab = TabWithText(widgets[index]->Name());
        ASSERT_NE(tab, nullptr);
        Tap(Centre(tab->Owner()));
        Frames(20);
        EXPECT_EQ(title(), widgets[index]->Name());
        EXPECT_EQ(litDot(), static_cast<int>(index));
        EXPECT_TRUE(tab->Model()->IsActive()) << widgets[index]->Name();
        if (index == 1) {
            Shoot("toolbar-view-second-tab.png");
        }
    }
}

#ifdef PVA_WITH_QT
// A toast over the page, of one line, of a few lines or with its button: the page dots' strip
// (the lit dot that says which page shows, the others, the pull grip) is drawn pixel for pixel
// as it is with no toast, the card standing wholly above it.
TEST_F(ViewModeToolBarTest, AToastLeavesThePageDotsWholeInSight)
{
    using Data = PVA::Core::Signals::CreateToastEventSignalData;
    using PVA::Installers::ToastContextType;
    ASSERT_NO_FATAL_FAILURE(ShowTheHomePage());
    auto& toasts = container_->Resolve<PVA::GUI::ToastrController>();
    const auto& strip = container_->Resolve<PVA::GUI::LayoutPaginatorView>();
    ASSERT_EQ(strip.DotCount(), static_cast<int>(layout_->GetVisibleWidgets().size()));
    const auto corners = strip.Owner().Transform().GetWorldCorners();
    const QImage bare = Picture();
    const QRect band(static_cast<int>(corners[0].x), bare.height() - static_cast<int>(corners[2].y), static_cast<int>(corners[2].x - corners[0].x),
                     static_cast<int>(corners[2].y - corners[0].y));
    ASSERT_TRUE(bare.rect().contains(band)) << "the strip lies on the screen";
    const auto* dots = strip.DotContainer.Get();
    ASSERT_NE(dots, nullptr);
    const auto centre = [&bare](const engine::SceneObject& dot) {
        const auto c = dot.Transform().GetWorldCorners();
        return bare.pixel(static_cast<int>((c[0].x + c[2].x) / 2), bare.height() - 1 - static_cast<int>((c[0].y + c[2].y) / 2));
    };
    const auto lit = static_cast<std::size_t>(layout_->ActiveWidgetVisibleIndex());
    ASSERT_LT(lit, dots->Children().size());
    EXPECT_NE(centre(*dots->Children()[lit]), centre(*dots->Children()[lit == 0 ? 1 : 0])) << "the lit dot stands out of the others";

    struct Case {
        const char* name;
        Data data;
    };
    const Case cases[] = {
        {"one-line", Data(ToastContextType::Connected)},
        {"lines", Data(ToastContextType::GeneralWarning, "Your computer asks you to sign in again before it runs this widget's actions")},
        {"with-button", Data(ToastContextType::SignInToAnyAction, [] {})},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        PVA::Core::Signals::CreateToastEvent::Invoke(each.data);
        Frames(40);
        ASSERT_EQ(toasts.ActiveToasts().size(), 1u);
        const QImage shown = Picture();
        int changed = 0;
        for (int y = band.top(); y <= band.bottom(); ++y) {
            for (int x = band.left(); x <= band.right(); ++x) {
                changed += shown.pixel(x, y) != bare.pixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(changed, 0) << "pixels of the dots' strip changed under the toast";
        const auto card = toasts.ActiveToasts().front()->Owner().Transform().GetWorldCorners();
        EXPECT_GE(card[0].y, corners[2].y) << "the card's foot stands above the strip";
        Shoot(std::string("toast-over-page-dots-") + each.name + ".png");
        CloseToasts();
        Frames(20);
    }
}
#endif

// The open drawer lies over the widget tabs and the page dots: a tap on a tab then closes the
// drawer and leaves the page as it was.
TEST_F(ViewModeToolBarTest, TheOpenDrawerCoversTheTabsAndDotsAndATabTapOnlyClosesIt)
{
    auto& drawer = container_->Resolve<PVA::GUI::NavigationDrawerStateController>();
    drawer.Toggle();
    Frames(60);
    scene_.ForceUpdateCanvases();
    auto& view = container_->Resolve<PVA::GUI::NavigationDrawerView>();
    const auto panel = view.MenuRect->Transform().GetWorldCorners();
    const auto bar = Bar().Owner().Transform().GetWorldCorners();
    EXPECT_LE(panel[0].y, bar[0].y + 1) << "the panel reaches down over the tool bar";
    const auto* root = &view.Owner();
    const auto above = [root](const engine::SceneObject& other) {
        // Siblings under the GUI layer: a later one is drawn over an earlier one.
        const engine::SceneObject* mine = root;
        const engine::SceneObject* theirs = &other;
        while (theirs->Parent() && theirs->Parent() != mine->Parent()) {
            theirs = theirs->Parent();
        }
        return theirs->Parent() == mine->Parent() && mine->SiblingIndex() > theirs->SiblingIndex();
    };
    EXPECT_TRUE(above(Bar().Owner())) << "the drawer is drawn over the tool bar";
    EXPECT_TRUE(above(container_->Resolve<PVA::GUI::LayoutPaginatorView>().Owner())) << "and over the page dots";
    Shoot("navigation-drawer-over-widget-tabs.png");

    // The create-widget tab shows beside the panel, under the dimmed blocker.
    const auto first = layout_->GetActiveWidget();
    const auto widgets = layout_->Children().size();
    auto* tab = TabWithText("New widget");
    ASSERT_NE(tab, nullptr);
    EXPECT_GT(Centre(tab->Owner()).x, panel[2].x) << "the tab lies beside the panel";
    Tap(Centre(tab->Owner()));
    Frames(20);
    EXPECT_EQ(layout_->GetActiveWidget(), first) << "the page behind the drawer stays";
    EXPECT_EQ(layout_->Children().size(), widgets) << "no widget is created";
    EXPECT_EQ(drawer.CurrentType(), PVA::GUI::NavigationDrawerStateType::Default) << "the tap closes the drawer";
}

// Each of the drawer's rows a tap reaches does what it says, seen on the screen.
TEST_F(ViewModeToolBarTest, EachDrawerRowATapReachesDoesWhatItSays)
{
    using Context = PVA::GUI::NavMenuItemContextType;
    auto& drawer = container_->Resolve<PVA::GUI::NavigationDrawerStateController>();
    auto& view = container_->Resolve<PVA::GUI::NavigationDrawerView>();
    auto& app = container_->Resolve<PVA::Installers::AppInstallerSettings>();
    const auto rowOf = [&view](Context context) -> PVA::GUI::NavigationDrawerMenuItemView* {
        for (auto* row : view.MenuItems()) {
            if (row->GetModel() && row->GetModel()->ContextType == context) {
                return row;
            }
        }
        return nullptr;
    };
    struct Case {
        const char* name;
        Context context;
        bool onSwitch;  // the finger on the row's switch, else on its label
        std::function<bool()> done;
    };
    const auto notificationsWere = app.InAppNotifications;
    const auto dropdown = [this] { return container_->Resolve<PVA::GUI::DropdownMenuStateController>().CurrentType(); };
    const std::vector<Case> cases{
        {"Version opens the app's information", Context::Version, false,
         [&] { return dropdown() == PVA::GUI::DropdownMenuStateType::LayoutEntityInfo; }},
        {"Notifications row turns them over", Context::Notifications, false, [&] { return app.InAppNotifications != notificationsWere; }},
        {"Notifications switch turns them back", Context::Notifications, true, [&] { return app.InAppNotifications == notificationsWere; }},
        {"Internet row makes it the connection", Context::ConnectionInternet, false,
         [] { return PVA::Network::NetworkConnectionStateController::Instance()->CurrentType() == NetworkCore::NetworkConnectionType::Internet; }},
        {"Wi-Fi switch makes it the connection again", Context::ConnectionWifi, true,
         [] { return PVA::Network::NetworkConnectionStateController::Instance()->CurrentType() == NetworkCore::NetworkConnectionType::WiFi; }},
        {"Connect opens the connection list", Context::Disconnect, false,
         [this] { return container_->Resolve<PVA::GUI::NetworkConnectionMenuController>().CurrentType() == PVA::Network::NetworkConnectionMenuStateType::Connections; }},
    };
    for (const auto& c : cases) {
        // The sheet a row before opened is put away, and the drawer opened again when a row closed it.
        container_->Resolve<PVA::GUI::DropdownMenuStateController>().SetState(PVA::GUI::DropdownMenuStateType::Default);
        Frames(30);
        if (drawer.CurrentType() != PVA::GUI::NavigationDrawerStateType::ViewSettings) {
            drawer.Toggle();
            Frames(60);
        }
        scene_.ForceUpdateCanvases();
        auto* row = rowOf(c.context);
        ASSERT_NE(row, nullptr) << c.name;
        const bool wasOn = row->Switch.Get() && row->Switch.Get()->IsOn();
        Tap(Centre(c.onSwitch ? row->Switch.Get()->Owner() : row->Label.Get()->Owner()));
        Frames(10);
        EXPECT_TRUE(c.done()) << c.name;
        if (c.context != Context::Version && c.context != Context::Disconnect && drawer.CurrentType() == PVA::GUI::NavigationDrawerStateType::ViewSettings) {
            EXPECT_NE(row->Switch.Get()->IsOn(), wasOn) << c.name << ": the switch shows it";
        }
    }
}

// A finger on the slider shows its whole-number value beside the thumb until it lifts.
TEST_F(ViewModeToolBarTest, ADraggedSliderShowsItsValueTooltip)
{
    // The slider shows its value label, as its desktop record says.
    WidgetTest::AddAttribute(Control("h-volume"), PropertyType::ValueLabel, AttributeType::Enabled, DynamicValue(true))
        ->SetValue(std::make_shared<AttributeValue>(DynamicValue(true)), false);
    // A range of whole numbers, as a desktop's volume slider has.
    WidgetTest::AddAttribute(Control("h-volume"), PropertyType::Track, AttributeType::RangeValue, DynamicValue(PVA::Core::Models::Range{0, 100}))
        ->SetValue(std::make_shared<AttributeValue>(DynamicValue(PVA::Core::Models::Range{0, 100})), false);
    // The slider is on the Home widget: its tab tapped first.
    ASSERT_NO_FATAL_FAILURE(ShowTheHomePage());
    auto* slider = scene_.FindObject("Slider_h-volume");
    const auto corners = slider->Transform().GetWorldCorners();
    // The finger takes the thumb at the left end and drags it to 70 %.
    const float midY = (corners[0].y + corners[2].y) / 2;
    const float from = corners[0].x + (corners[2].y - corners[0].y) / 4;
    const engine::Vector2 at{corners[0].x + (corners[2].x - corners[0].x) * 0.7F, midY};
    scene_.PointerDown(0, {from, midY});
    Frames(3);
    for (int step = 1; step <= 10; ++step) {
        scene_.PointerMove(0, {from + (at.x - from) * static_cast<float>(step) / 10, midY});
        Frame();
    }
    Frames(3);
    const auto* view = container_->Resolve<PVA::GUI::SliderTooltipService>().ViewOf(Orientation::Horizontal);
    ASSERT_NE(view, nullptr);
    auto* tooltip = &view->Owner();
    ASSERT_TRUE(tooltip->ActiveInHierarchy()) << "shown while the finger is down";
    const std::string text = view->_label.Get()->GetText();
    ASSERT_FALSE(text.empty());
    EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) << "a whole number: " << text;
    EXPECT_GT(std::stoi(text), 0) << "the value the finger dragged to";
    scene_.ForceUpdateCanvases();
    const auto box = tooltip->Transform().GetWorldCorners();
    EXPECT_GT(box[0].y, corners[0].y) << "above the thumb, not over it";
    Shoot("slider-tooltip.png");
    scene_.PointerUp(0, at);
    Frames(3);
    EXPECT_FALSE(tooltip->ActiveInHierarchy()) << "returned when the finger lifts";
}

// A widget with an icon of its own shows it on its tab, in the icon's colour; the others keep the
// default widget icon.
TEST_F(ViewModeToolBarTest, AWidgetsTabShowsTheWidgetsOwnIconInItsColour)
{
    const auto media = layout_->GetVisibleWidgets().at(1);
    const engine::Color amber{1.0F, 0.75F, 0.2F, 1};
    WidgetTest::AddAttribute(media, PropertyType::Icon, AttributeType::ImageSource, DynamicValue(std::string("action_home.svg")))
        ->SetValue(std::make_shared<AttributeValue>(DynamicValue(std::string("action_home.svg"))), false);
    WidgetTest::AddAttribute(media, PropertyType::Icon, AttributeType::Color, DynamicValue(amber))
        ->SetValue(std::make_shared<AttributeValue>(DynamicValue(amber)), false);
    container_->Resolve<PVA::GUI::ToolBarStateController>().SetState(ToolBarStateType::View);
    Settle();
    ASSERT_NO_FATAL_FAILURE(ShowTheHomePage());
    ExpectLaidOut();
    auto* tab = TabWithText(media->Name());
    ASSERT_NE(tab, nullptr);
    const auto* icon = tab->WidgetSvgIcon.Get();
    ASSERT_TRUE(icon && icon->GetIcon());
    EXPECT_EQ(icon->GetIcon()->name, "action_home");
    EXPECT_EQ(icon->GetColor(), amber);
    const auto* other = TabWithText(layout_->GetVisibleWidgets().at(0)->Name())->WidgetSvgIcon.Get();
    EXPECT_EQ(other->GetIcon()->name, PVA::GUI::ToolBarUiSettings::Instance()->GetToolBarViewTabDefaultWidgetIcon(false).Key);
    EXPECT_NE(other->GetColor(), amber);
    Shoot("toolbar-view-widget-icon.png");
}

// While the view is disconnected the bar is empty; reconnected, the widget tabs come back.
TEST_F(ViewModeToolBarTest, TheDisconnectedViewEmptiesTheBarUntilItReconnects)
{
    const auto tabs = Texts();
    ASSERT_FALSE(tabs.empty());
    auto& view = container_->Resolve<PVA::Core::ViewStateController>();
    view.SetState(PVA::Core::States::ViewStateType::Disconnected);
    Frames(3);
    EXPECT_EQ(State(), ToolBarStateType::Empty);
    EXPECT_TRUE(Bar().Tabs().empty());
    Shoot("toolbar-view-disconnected.png");
    view.SetState(PVA::Core::States::ViewStateType::Default);
    Settle();
    EXPECT_EQ(State(), ToolBarStateType::View);
    EXPECT_EQ(Texts(), tabs);
}

// The link as the view sees it: a link that was up and is lost empties the tool bar and shows the
// disconnected action bar; the link back restores both. A first connection that fails is no loss.
TEST_F(ViewModeToolBarTest, ALostLinkShowsTheDisconnectedViewUntilTheLinkIsBack)
{
    using Status = PVA::Network::NetworkConnectionStatus;
    using PVA::GUI::ActionBarStateType;
    using PVA::Core::States::ViewStateType;
    struct Case {
        const char* name;
        std::vector<Status> road;
        bool disconnected;
    };
    const std::vector<Case> cases{
        {"connected, then the transport drops", {Status::Connected, Status::NotConnected}, true},
        {"connected, then the desktop closes the link", {Status::Connected, Status::Disconnected}, true},
        {"a first connection that fails", {Status::Connecting, Status::NotConnected}, false},
        {"the link back after a loss", {Status::Connected, Status::NotConnected, Status::Connected}, false},
    };
    ASSERT_NO_FATAL_FAILURE(ShowTheHomePage());
    const auto tabs = Texts();
    ASSERT_FALSE(tabs.empty());
    auto& view = container_->Resolve<PVA::Core::ViewStateController>();
    auto& actionBar = container_->Resolve<PVA::GUI::ActionBarStateController>();
    const auto viewState = [&view] {
        const auto* current = dynamic_cast<const PVA::Core::States::TypedState<ViewStateType>*>(view.CurrentState());
        return current ? current->StateType() : ViewStateType::SettingsWindow;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PVA::Network::NetworkConnectionUtils::SetStatus(Status::None);
        for (const auto status : c.road) {
            PVA::Network::NetworkConnectionUtils::SetStatus(status);
            Frames(2);
        }
        EXPECT_EQ(viewState(), c.disconnected ? ViewStateType::Disconnected : ViewStateType::Default);
        EXPECT_EQ(actionBar.CurrentType(), c.disconnected ? ActionBarStateType::Disconnected : ActionBarStateType::WidgetView);
        EXPECT_EQ(State(), c.disconnected ? ToolBarStateType::Empty : ToolBarStateType::View);
        if (c.disconnected) {
            EXPECT_TRUE(Bar().Tabs().empty());
            Shoot("view-link-lost.png");
            PVA::Network::NetworkConnectionUtils::SetStatus(Status::Connected);
            Settle();
            EXPECT_EQ(viewState(), ViewStateType::Default) << "the link back leaves the state";
            EXPECT_EQ(actionBar.CurrentType(), ActionBarStateType::WidgetView);
        }
        Settle();
        EXPECT_EQ(Texts(), tabs);
    }
}

// The connection screen opened after the loss takes the action bar; the link back leaves the
// disconnected view without pulling the bar back to its disconnected title.
TEST_F(ViewModeToolBarTest, TheLinkBackLeavesABarTheConnectionScreenTookToIt)
{
    using Status = PVA::Network::NetworkConnectionStatus;
    using PVA::GUI::ActionBarStateType;
    auto& actionBar = container_->Resolve<PVA::GUI::ActionBarStateController>();
    PVA::Network::NetworkConnectionUtils::SetStatus(Status::Connected);
    PVA::Network::NetworkConnectionUtils::SetStatus(Status::NotConnected);
    Frames(2);
    ASSERT_EQ(actionBar.CurrentType(), ActionBarStateType::Disconnected);
    actionBar.SetState(ActionBarStateType::ConnectionScreen);
    PVA::Network::NetworkConnectionUtils::SetStatus(Status::Connected);
    Frames(2);
    EXPECT_EQ(actionBar.CurrentType(), ActionBarStateType::ConnectionScreen);
    EXPECT_EQ(State(), ToolBarStateType::View) << "the tool bar, still empty, comes back";
}

class EditorToolBarTest : public ComposedToolBarTest {
protected:
    void SetUp() override
    {
        UsePhoneDensity();
        SetUpLayout(true);
        PutConnectionScreenAway();
        // Without an account the editor's preset request shows its sign-in toast; let it go.
        for (int frame = 0; frame < 100; ++frame) {
            Frame(std::chrono::milliseconds(100));
        }
        // The desktop's catalogue, so the presets panel under the bars lists cards.
        pva_test::ReceiveAButtonAndALabelPreset();
        Editor().ResetToDefaultStateInAppMode();
        Settle();
    }
};

// Each editor level: the presets groups of a widget with controls, the default tools, a
// control's property tabs, a property's attribute tabs behind the anchored back tab and an
// attribute's options with the reset tab; back walks up one level at a time.
TEST_F(EditorToolBarTest, EachLevelShowsItsTabsAndBackWalksUpOneLevel)
{
    EXPECT_EQ(State(), ToolBarStateType::EditorPresetsMenu) << "the widget has controls";
    EXPECT_FALSE(Bar().Tabs().empty());
    const auto* presets = dynamic_cast<PVA::GUI::EditorPanelPresetsState*>(container_->Resolve<PVA::GUI::EditorAttributePanelStateController>().CurrentState());
    ASSERT_TRUE(presets && presets->Panel());
    EXPECT_FALSE(presets->Panel()->Items().empty()) << "the panel under the bar lists the desktop's presets";
    Shoot("toolbar-editor-presets.png");

    container_->Resolve<PVA::GUI::ToolBarStateController>().SetState(ToolBarStateType::EditorDefault);
    Settle();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Add", "Hidden", "Widget", "Done"}));
    ExpectLaidOut();
    Shoot("toolbar-editor-default.png");

    const auto lights = Control("h-lights");
    Editor().SetStateType(EditorStateType::ControlProperties, lights);
    Settle();
    ASSERT_EQ(State(), ToolBarStateType::EditorControlProperties);
    const auto properties = Texts();
    ASSERT_GE(properties.size(), 2u);
    EXPECT_EQ(properties.front(), "Presets") << "a button can hold presets; it sits on the main panel, so no parent tab";
    ExpectLaidOut();
    Shoot("toolbar-editor-properties.png");

    // The button's text: one attribute with edit options, so it has a level of its own.
    const auto property = lights->GetProperty(PropertyType::Text);
    ASSERT_NE(property, nullptr);
    Editor().SetStateType(EditorStateType::ControlPropertyAttributes, property);
    Settle();
    ASSERT_EQ(State(), ToolBarStateType::EditorPropertyAttributes);
    const auto attributes = Bar().Tabs();
    ASSERT_EQ(Texts(), (std::vector<std::string>{"Back", "Text"}));
    EXPECT_EQ(attributes.front()->Model()->TabText, "Back");
    EXPECT_EQ(attributes.front()->Owner().Parent(), &Bar().Owner()) << "the back tab is anchored outside the scrolling tabs";
    const float backWidth = attributes.front()->Owner().Transform().GetRect().width;
    EXPECT_NEAR(Bar().Owner().Transform().GetWorldCorners()[0].x, backWidth, 1) << "the bar leaves the back tab its room";
    Shoot("toolbar-editor-attributes.png");

    const Json dump = engine::SceneJson::Dump(Bar().Owner());
    const std::string path = std::string(PVA_SOURCE_DIR) + "/tests/fixtures/toolbar-attributes.golden.json";
    if (std::getenv("PVA_UPDATE_GOLDEN")) {
        std::ofstream(path) << dump.dump(2) << "\n";
    }
    std::ifstream file(path);
    ASSERT_TRUE(file.good()) << "run with PVA_UPDATE_GOLDEN=1 to write " << path;
    EXPECT_EQ(dump, Json::parse(file)) << dump.dump(2);

    std::shared_ptr<IAttribute> attribute = property->GetAttributes().front();
    Editor().SetStateType(EditorStateType::ControlPropertyAttributeEdit, attribute);
    Settle();
    EXPECT_EQ(State(), ToolBarStateType::EditorPropertyAttributeEdit);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Type", "Paste", "Plugin", "Reset", "Back"})) << "the options, the reset tab, the back tab";
    ExpectLaidOut();
    Shoot("toolbar-editor-attribute-options.png");

    // The text property holds one attribute: back from its options skips its attribute level.
    Editor().NavigateToPreviousState();
    Settle();
    EXPECT_EQ(State(), ToolBarStateType::EditorControlProperties);
    EXPECT_EQ(Texts(), properties);
    EXPECT_NEAR(Bar().Owner().Transform().GetWorldCorners()[0].x, 0, 1) << "the property set gives the bar its full width again";
    Editor().NavigateToPreviousState();
    Settle();
    EXPECT_EQ(State(), ToolBarStateType::EditorPresetsMenu) << "back from the properties to the widget's resting state";
}

// A finger held on a tab of the default tools shows the hint file's text for it in the bubble next
// to the tab, and the tab is not switched.
TEST_F(EditorToolBarTest, AHeldTabShowsItsHintNextToItWithoutSwitching)
{
    using Distributor = PVA::Core::Services::HintDataDistributor;
    auto& texts = container_->Resolve<Distributor>();
    // The hint file is read on a worker; the app's clock barely moves meanwhile.
    ASSERT_TRUE(chaintest::WaitUntil([&] {
        Frame(std::chrono::microseconds(1));
        return texts.GetHint("ToolBar_HiddenControls") != Distributor::UnknownElement;
    }));
    container_->Resolve<PVA::GUI::ToolBarStateController>().SetState(ToolBarStateType::EditorDefault);
    Settle();
    auto* hidden = TabWithText("Hidden");
    ASSERT_NE(hidden, nullptr);
    std::vector<PVA::Core::Signals::CreateHintEventSignalData> heard;
    const auto listening = PVA::Core::Signals::CreateHintEvent::SubscribeToken([&heard](const auto& data) { heard.push_back(data); });
    const auto corners = hidden->Owner().Transform().GetWorldCorners();
    const engine::Rect tab = engine::Rect::MinMax(corners[0], corners[2]);
#ifdef PVA_WITH_QT
    const QImage before = Picture();
#endif
    scene_.PointerDown(0, tab.Center());
    Frames(70); // past the trigger's hold time of one second
    scene_.PointerUp(0, tab.Center());
    Frames(40); // the bubble's growth

    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].Target, tab);
    EXPECT_FALSE(hidden->Model()->IsActive()) << "the held tab is not switched";
    const auto* bubble = container_->Resolve<PVA::GUI::HintManager>().CurrentHint();
    ASSERT_TRUE(bubble && bubble->Owner().ActiveInHierarchy());
    EXPECT_EQ(bubble->TextLabel->GetText(), texts.GetHint("ToolBar_HiddenControls"));
    const auto box = bubble->Owner().Transform().GetWorldCorners();
    const engine::Vector2 screen = scene_.ScreenSize();
    // Moved back inside, it keeps 8 dp from the screen's edges instead of running into one.
    const float margin = 8 * PVA::Core::AndroidMetrics::Density() - 0.5f;
    EXPECT_TRUE(box[0].x >= margin && box[0].y >= margin && box[2].x <= screen.x - margin && box[2].y <= screen.y - margin)
        << "inside the screen, clear of its edges: " << box[0].x << ".." << box[2].x;
    EXPECT_LE(box[0].y - tab.Max().y, tab.height) << "just above the tab";
    const engine::Text* label = bubble->TextLabel.Get();
    EXPECT_LE(label->PreferredHeight(), label->Owner().Transform().GetRect().height + 1) << "every line of the text inside the bubble";
#ifdef PVA_WITH_QT
    // The dimming leaves the held tab as it was drawn and dims its neighbour; the bubble's own
    // pixels, where it reaches over the tab's edge, are left out.
    Frames(30); // past the dimming's fade
    const QImage during = Picture();
    // One pixel more each way: the bubble's edge is drawn smoothed.
    const engine::Rect bubbleBox = engine::Rect::MinMax(box[0] - engine::Vector2{1, 1}, box[2] + engine::Vector2{1, 1});
    const auto changed = [&](engine::Rect area) {
        int differing = 0;
        int all = 0;
        for (int y = static_cast<int>(area.y) + 2; y < static_cast<int>(area.Max().y) - 2; ++y) {
            for (int x = static_cast<int>(area.x) + 2; x < static_cast<int>(area.Max().x) - 2; ++x) {
                if (bubbleBox.Contains({static_cast<float>(x), static_cast<float>(y)})) {
                    continue;
                }
                const int row = before.height() - 1 - y;
                ++all;
                differing += before.pixel(x, row) != during.pixel(x, row) ? 1 : 0;
            }
        }
        return all ? static_cast<double>(differing) / all : 0.0;
    };
    EXPECT_EQ(changed(tab), 0.0) << "the held tab is not dimmed";
    auto* add = TabWithText("Add");
    ASSERT_NE(add, nullptr);
    const auto addCorners = add->Owner().Transform().GetWorldCorners();
    EXPECT_GT(changed(engine::Rect::MinMax(addCorners[0], addCorners[2])), 0.9) << "the tab beside it is";
#endif
}

// The action bar names what is edited: the property at its attributes' level, the attribute at
// its options', again after a reload; back at the control's properties it is the widget's bar.
TEST_F(EditorToolBarTest, TheActionBarTitlesTheEditedPropertyUntilBackAtTheControl)
{
    using PVA::GUI::ActionBarStateType;
    auto& bar = container_->Resolve<PVA::GUI::ActionBarStateController>();
    const auto title = [this] {
        auto* component = container_->Resolve<PVA::GUI::ActionBarView>().GetComponent(PVA::GUI::ActionBarComponentType::Title);
        return component && component->Label.Get() ? component->Label.Get()->GetText() : std::string("<none>");
    };
    const auto lights = Control("h-lights");
    Editor().SetStateType(EditorStateType::ControlProperties, lights);
    Settle();
    EXPECT_EQ(bar.CurrentType(), ActionBarStateType::WidgetEditor);
    const std::string controlTitle = title();

    const auto property = lights->GetProperty(PropertyType::Text);
    ASSERT_NE(property, nullptr);
    Editor().SetStateType(EditorStateType::ControlPropertyAttributes, property);
    Settle();
    EXPECT_EQ(bar.CurrentType(), ActionBarStateType::EditControlProperty);
    EXPECT_EQ(title(), "Text");

    const auto text = property->GetAttributes().front();
    Editor().SetStateType(EditorStateType::ControlPropertyAttributeEdit, text);
    Settle();
    EXPECT_EQ(bar.CurrentType(), ActionBarStateType::EditControlProperty);
    EXPECT_EQ(title(), "Text");
    auto* icon = container_->Resolve<PVA::GUI::ActionBarView>().GetComponent(PVA::GUI::ActionBarComponentType::WidgetSvgIcon);
    ASSERT_TRUE(icon && icon->Svg.Get());
    const auto tab = PVA::GUI::ControlPropertyUiSettings::Instance()->GetAttributeTabViewModelForActionBar(*text);
    ASSERT_TRUE(tab && tab->CustomIcon);
    ASSERT_NE(icon->Svg.Get()->GetIcon(), nullptr);
    EXPECT_EQ(icon->Svg.Get()->GetIcon()->name, tab->CustomIcon->name) << "the bar shows the attribute's own icon";
    Shoot("actionbar-attribute-edit.png");

    bar.SetState(ActionBarStateType::AttributeIconMenu);
    Editor().ReloadCurrentState();
    Settle();
    EXPECT_EQ(bar.CurrentType(), ActionBarStateType::EditControlProperty) << "a reload titles the bar again";
    EXPECT_EQ(title(), "Text");

    Editor().NavigateToPreviousState();
    Settle();
    EXPECT_EQ(bar.CurrentType(), ActionBarStateType::WidgetEditor) << "back at the control's properties";
    EXPECT_EQ(title(), controlTitle) << "titled as when the control's level was entered";
}

// Every bar the editor opens over the layout's controls, each given a background colour (a
// control's property tabs, and each property's attribute tabs), shows each caption whole: a bar of
// five tabs shared the screen at a width that cut "Background" to "Backgr..", where a bar of six
// scrolled at a wider one that held it.
TEST_F(EditorToolBarTest, EveryBarOverTheLayoutsControlsShowsItsCaptionsWhole)
{
    layout_->ChildControls_Iterate([](const std::shared_ptr<ControlModel>& control) {
        if (control->ParentControl()) {
            WidgetTest::AddAttribute(control, PropertyType::Background, AttributeType::Color, DynamicValue(engine::Color{0.2F, 0.4F, 0.8F, 1}));
        }
    });
    int bars = 0;
    int five = 0;
    const auto check = [&](const std::string& where) {
        Settle();
        ++bars;
        five += Bar().Tabs().size() == 5 ? 1 : 0;
        for (auto* tab : Bar().Tabs()) {
            if (tab->Model() && tab->Label.Get()) {
                EXPECT_EQ(tab->Label.Get()->GetText(), tab->Model()->TabText) << where << " among " << Bar().Tabs().size() << " tabs";
            }
        }
    };
    layout_->ChildControls_Iterate([&](const std::shared_ptr<ControlModel>& control) {
        if (!control->ParentControl()) {
            return;
        }
        Editor().SetStateType(EditorStateType::ControlProperties, control);
        check(control->Uid());
        for (const auto& property : control->Properties()) {
            if (property->GetAttributes().empty()) {
                continue;
            }
            Editor().SetStateType(EditorStateType::ControlProperties, control);
            Settle();
            Editor().SetStateType(EditorStateType::ControlPropertyAttributeEdit, property->GetAttributes().front());
            check(control->Uid() + ", property " + std::to_string(static_cast<int>(property->GetPropertyType())));
        }
    });
    EXPECT_GT(bars, 10);
    EXPECT_GT(five, 0) << "some bar of five tabs shares the screen";
}

// A colour's options are more than the bar holds: each caption is shown whole, and the strip
// scrolls beside the anchored back tab, never under it.
TEST_F(EditorToolBarTest, AColoursOptionsShowWholeCaptionsAndScrollBesideTheBackTab)
{
    const auto lights = Control("h-lights");
    WidgetTest::AddAttribute(lights, PropertyType::Background, AttributeType::Color, DynamicValue(engine::Color{0.2F, 0.4F, 0.8F, 1}));
    Editor().SetStateType(EditorStateType::ControlProperties, lights);
    Settle();
    const auto colour = lights->GetProperty(PropertyType::Background)->GetAttributes().front();
    Editor().SetStateType(EditorStateType::ControlPropertyAttributeEdit, colour);
    Settle();
    ASSERT_EQ(State(), ToolBarStateType::EditorPropertyAttributeEdit);
    ASSERT_EQ(Texts(), (std::vector<std::string>{"Palette", "Icon", "Picker", "Plugin", "Reset", "Back"}));
    ExpectLaidOut();
    Shoot("toolbar-editor-colour-options.png");
    for (auto* tab : Bar().Tabs()) {
        EXPECT_EQ(tab->Label.Get()->GetText(), tab->Model()->TabText) << "the caption is not cut";
    }
    auto* back = TabWithText("Back");
    ASSERT_NE(back, nullptr);
    const float backRight = back->Owner().Transform().GetWorldCorners()[2].x;
    const auto& viewport = Bar().ScrollView.Get()->Owner();
    EXPECT_GE(viewport.Transform().GetWorldCorners()[0].x, backRight - 1) << "the strip starts after the back tab";
    auto* first = TabWithText("Palette");
    EXPECT_GE(first->Owner().Transform().GetWorldCorners()[0].x, backRight - 1) << "at rest the first option is beside the back tab";
    // Scrolled to its end: the last tab lies whole at the strip's right edge, less than a cell of
    // room after it, the strip's first tab starts at the back tab, and the tabs scrolled out at the
    // left are clipped at the back tab, not drawn over it.
#ifdef PVA_WITH_QT
    const QImage rest = Picture();
#endif
    Bar().ScrollView.Get()->SetHorizontalNormalizedPosition(1);
    Frames(2);
    scene_.ForceUpdateCanvases();
    const float resetRight = TabWithText("Reset")->Owner().Transform().GetWorldCorners()[2].x;
    const float viewRight = viewport.Transform().GetWorldCorners()[2].x;
    const float cell = Bar().GridLayout.Get()->CellSize().x;
    EXPECT_LE(resetRight, viewRight + 1) << "the last option is whole";
    EXPECT_GT(resetRight, viewRight - cell) << "no empty cell after it";
    EXPECT_LT(first->Owner().Transform().GetWorldCorners()[2].x, backRight) << "the first option has scrolled out";
    ExpectNoOptionCutAt(backRight);
#ifdef PVA_WITH_QT
    const QImage scrolled = Picture();
    const auto corners = back->Owner().Transform().GetWorldCorners();
    int changed = 0;
    for (int y = scrolled.height() - static_cast<int>(corners[2].y); y < scrolled.height() - static_cast<int>(corners[0].y); ++y) {
        for (int x = static_cast<int>(corners[0].x); x < static_cast<int>(corners[2].x); ++x) {
            changed += rest.pixel(x, y) != scrolled.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(changed, 0) << "the back tab looks as it did at rest";
#endif
    Shoot("toolbar-editor-colour-options-scrolled.png");
}

// The colour's options opened by touch, in either orientation: as the bar opens, after each tap on
// an option (one cut at the screen's edge, then the first, dragged back into reach as a finger
// does), once the phone is turned and back, and when the editor rebuilds the bar, the chosen tab
// lies whole between the pinned back tab and the screen's right edge. After every step, a drag
// slow or flung too, the strip rests on whole options: none is cut at the back tab, by its box or
// by its drawn icon and caption.
TEST_F(EditorToolBarTest, TheChosenOptionLiesWholeBesideThePinnedBackTab)
{
    const auto& palette = PVA::GUI::PanelsUiSettings::Instance()->GetPaletteColors();
    ASSERT_FALSE(palette.empty());
    WidgetTest::AddAttribute(Control("h-lights"), PropertyType::Background, AttributeType::Color, DynamicValue(palette.front()));
    const auto box = [](const PVA::GUI::ToolBarTabView& tab) {
        const auto corners = tab.Owner().Transform().GetWorldCorners();
        return engine::Rect::MinMax(corners[0], corners[2]);
    };
    const auto turn = [this](bool landscape) {
        scene_.SetScreenSize(landscape ? engine::Vector2{1920, 1080} : engine::Vector2{1080, 1920});
        Settle();
    };
    // A finger on the strip moving by `by`, in `moves` steps of `frames` frames each, held still
    // before it lifts when slow; a fling lifts while moving.
    const auto drag = [this](engine::Vector2 from, float by, int moves, int frames, bool hold) {
        scene_.PointerDown(0, from);
        Frame();
        for (int move = 1; move <= moves; ++move) {
            scene_.PointerMove(0, from + engine::Vector2{by * static_cast<float>(move) / static_cast<float>(moves), 0});
            Frames(frames);
        }
        Frames(hold ? 40 : 0);
        scene_.PointerUp(0, from + engine::Vector2{by, 0});
    };
    enum class Act { Open, Tap, Drag, Fling, Turn, TurnBack, Rebuild };
    struct Step {
        Act act;
        const char* tab;    // the option tapped
        const char* chosen; // none: no option is chosen yet and the first lies beside the back tab
        float cells = 0;    // how far a drag moves the finger, in tabs; left is negative
    };
    const Step steps[] = {
        {Act::Open, nullptr, nullptr},         {Act::Drag, nullptr, nullptr, -1.3F}, {Act::Drag, nullptr, nullptr, -0.6F},
        {Act::Fling, nullptr, nullptr, 1.5F},  {Act::Drag, nullptr, nullptr, -0.4F}, {Act::Fling, nullptr, nullptr, -1.5F},
        {Act::Tap, "Plugin", "Plugin"},        {Act::Tap, "Palette", "Palette"},     {Act::Tap, "Plugin", "Plugin"},
        {Act::Drag, nullptr, "Plugin", 0.7F},  {Act::Turn, nullptr, "Plugin"},       {Act::TurnBack, nullptr, "Plugin"},
        {Act::Rebuild, nullptr, "Plugin"},
    };
#ifdef PVA_WITH_QT
    const QColor ground = [] {
        const auto colour = PVA::GUI::ToolBarUiSettings::Instance()->GetToolBarViewColor();
        return QColor::fromRgbF(colour.r, colour.g, colour.b);
    }();
#endif
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        turn(landscape);
        Editor().ResetToDefaultStateInAppMode();
        PutPresetsPanelAway();
        CloseToasts();
        Settle();
        for (const Step& step : steps) {
            SCOPED_TRACE(static_cast<int>(step.act));
            const float screen = scene_.ScreenSize().x;
            const auto* back = TabWithText("Back");
            const float backRight = back ? box(*back).Max().x : 0;
            switch (step.act) {
            case Act::Open:
                // The button, then its background's property, then the colour.
                Tap(Centre("Button_h-lights"));
                Settle();
                for (const char* level : {"Background", "Colour"}) {
                    auto* tab = TabWithText(level);
                    ASSERT_NE(tab, nullptr) << level << " in " << ::testing::PrintToString(Texts());
                    Tap(Centre(tab->Owner()));
                    Settle();
                }
                ASSERT_EQ(State(), ToolBarStateType::EditorPropertyAttributeEdit);
                break;
            case Act::Tap: {
                auto* tab = TabWithText(step.tab);
                ASSERT_NE(tab, nullptr);
                // Out of reach under the back tab or past the edge: the finger drags the strip first.
                const float y = box(*tab).Center().y;
                if (box(*tab).Max().x <= backRight + 1) {
                    Drag({backRight + 40, y}, {screen - backRight - 80, 0});
                } else if (box(*tab).x >= screen - 1) {
                    Drag({screen - 40, y}, {backRight + 80 - screen, 0});
                }
                Settle();
                const engine::Rect shown = box(*tab);
                ASSERT_LT(std::max(shown.x, backRight), std::min(shown.Max().x, screen)) << "the tab shows";
                Tap({(std::max(shown.x, backRight) + std::min(shown.Max().x, screen)) / 2, y});
                break;
            }
            case Act::Drag:
            case Act::Fling: {
                const float cell = Bar().GridLayout.Get()->CellSize().x;
                const float from = step.cells < 0 ? screen - cell / 2 : backRight + cell / 2;
                const bool slow = step.act == Act::Drag;
                drag({from, box(*back).Center().y}, step.cells * cell, slow ? 12 : 2, slow ? 4 : 1, slow);
                break;
            }
            case Act::Turn:
            case Act::TurnBack:
                turn(landscape == (step.act == Act::TurnBack));
                break;
            case Act::Rebuild:
                Editor().ReloadCurrentState();
                break;
            }
            Settle();
            back = TabWithText("Back");
            ASSERT_NE(back, nullptr);
            const PVA::GUI::ToolBarTabView* lit = nullptr;
            for (auto* tab : Bar().Tabs()) {
                lit = !lit && tab->Model() && tab->Model()->IsActive() ? tab : lit;
            }
            const float stripLeft = box(*back).Max().x;
            ExpectNoOptionCutAt(stripLeft);
#ifdef PVA_WITH_QT
            {
                // Just right of the delimiter, above the chosen tab's underline: a whole tab's
                // margin is the bar's ground, a cut one shows part of its icon or caption.
                const QImage shown = Picture();
                const float dp = PVA::Core::AndroidMetrics::Density();
                const auto strip = box(*back);
                int ink = 0;
                for (int x = static_cast<int>(stripLeft + PVA::GUI::AnchoredToolBarBackButton::DelimiterWidth + 2); x < stripLeft + 6 * dp; ++x) {
                    for (int y = shown.height() - static_cast<int>(strip.Max().y) + 2; y < shown.height() - static_cast<int>(strip.y + 6 * dp); ++y) {
                        ink += pva_test::Contrast(shown.pixelColor(x, y), ground) >= 2 ? 1 : 0;
                    }
                }
                EXPECT_EQ(ink, 0) << "nothing of a cut option is drawn beside the back tab";
            }
#endif
            if (step.act == Act::Drag || step.act == Act::Fling) {
                continue; // the finger may have taken the chosen option out of sight
            }
            if (!step.chosen) {
                EXPECT_EQ(lit, nullptr);
                lit = TabWithText("Palette");
            } else {
                ASSERT_NE(lit, nullptr) << "a tab is chosen";
                EXPECT_EQ(lit->Model()->TabText, step.chosen);
            }
            const engine::Rect tab = box(*lit);
            EXPECT_GE(tab.x, box(*back).Max().x - 1) << lit->Model()->TabText << " lies right of the pinned back tab";
            EXPECT_LE(tab.Max().x, scene_.ScreenSize().x + 1) << lit->Model()->TabText << " lies inside the screen";
        }
        // The turns raise the hidden-controls toast: each card shown holds its text whole.
        const auto& cards = container_->Resolve<PVA::GUI::ToastrController>().ActiveToasts();
        EXPECT_FALSE(cards.empty()) << "a turn told of the hidden controls";
        for (const auto* card : cards) {
            const auto* message = card->Owner().Find(PVA::GUI::ToastView::MessageName)->GetComponent<PVA::GUI::UiLabel>();
            ASSERT_NE(message, nullptr);
            EXPECT_FALSE(message->IsTruncated()) << message->GetText() << ": " << message->LineCount() << " lines in a card of " << card->GetHeight();
        }
        Shoot(std::string("toolbar-chosen-option-") + (landscape ? "landscape" : "portrait") + ".png");
    }
    turn(false);
}

class EditorAttributeEditToolBarTest : public EditorToolBarTest {
protected:
    void SetUp() override
    {
        EditorToolBarTest::SetUp();
        lights_ = Control("h-lights");
        text_ = lights_->GetProperty(PropertyType::Text)->GetAttributes().front();
        // The shipped catalogue, and the button and its caption as its own, as the desktop's are.
        auto& macrotypes = container_->Resolve<PVA::Network::ControlMacrotypeManager>();
        std::ifstream catalogue(std::string(PVA_SOURCE_DIR) + "/assets/macrotypes.json");
        macrotypes.Parser().ParseAndStore(std::string(std::istreambuf_iterator<char>(catalogue), {}));
        macrotypes.GetWidgetMacrotype(*lights_);
        text_->SetControlParamUID("p0400010");
        Editor().SetStateType(EditorStateType::ControlProperties, lights_);
        Settle();
        Editor().SetStateType(EditorStateType::ControlPropertyAttributeEdit, text_);
        Settle();
        ASSERT_EQ(Texts(), (std::vector<std::string>{"Type", "Paste", "Plugin", "Reset", "Back"}));
    }
    void TearDown() override
    {
        EditorToolBarTest::TearDown();
        PVA::Network::ControlMacrotypeDataDistributor::ResetMacrotypes();
        PVA::Network::ControlMacrotypeDataFinder::ClearCaches();
    }
    PVA::GUI::InteractableComponentStateType TabState(const std::string& text)
    {
        auto* tab = TabWithText(text);
        EXPECT_NE(tab, nullptr) << text;
        return tab ? tab->Model()->State() : PVA::GUI::InteractableComponentStateType::Selected;
    }

    std::shared_ptr<ControlModel> lights_;
    std::shared_ptr<IAttribute> text_;
};

// An edit made through the attribute's panel refreshes the tabs: the reset tab is enabled only
// while the text is off the catalogue's default, and the plugin tab only while it is on it; undo
// refreshes them too.
TEST_F(EditorAttributeEditToolBarTest, ThePanelsEditsEnableTheResetTabOnlyOffTheDefault)
{
    using S = PVA::GUI::InteractableComponentStateType;
    const auto data = container_->Resolve<PVA::Network::ControlMacrotypeManager>().GetPropertyData(*text_);
    ASSERT_TRUE(data && data->defaultValue.HasValue()) << "the catalogue gives the button's text a default";
    const std::string byDefault = data->defaultValue.ToString();
    ASSERT_NE(text_->GetValue()->ToString(), byDefault);
    Tap(Centre(TabWithText("Type")->Owner()));
    Frames(3);
    auto* panel = container_->Resolve<PVA::GUI::EditorAttributePanelStateController>().CurrentState();
    ASSERT_NE(panel, nullptr) << "choosing an option sets the attribute's panel";
    EXPECT_EQ(TabState("Reset"), S::Enabled) << "the button's text is its own";
    EXPECT_EQ(TabState("Plugin"), S::Disabled);
    Settle();
    Shoot("toolbar-editor-attribute-off-default.png");

    panel->ChangeAttributeValue(DynamicValue(byDefault));
    Frames(2);
    ASSERT_EQ(text_->GetValue()->ToString(), byDefault);
    EXPECT_EQ(TabState("Reset"), S::Disabled) << "at the default";
    EXPECT_EQ(TabState("Plugin"), S::Enabled);

    panel->ChangeAttributeValue(DynamicValue(std::string("Kitchen")));
    Frames(2);
    EXPECT_EQ(TabState("Reset"), S::Enabled) << "off the default again";
    EXPECT_EQ(TabState("Plugin"), S::Disabled);

    container_->Resolve<PVA::Core::Services::EditorUndoRedoStackService>().Undo();
    Frames(2);
    EXPECT_EQ(text_->GetValue()->ToString(), byDefault);
    EXPECT_EQ(TabState("Reset"), S::Disabled) << "undo refreshes the tabs";
}

// Reloading the attribute's editor rebuilds its options and reselects the one the user picked.
// A link made or removed outside the selector, as for the desktop, refreshes the tabs at once:
// the linked text is no longer typed or pasted.
TEST_F(EditorAttributeEditToolBarTest, ALinkMadeOrRemovedOutsideTheSelectorRefreshesTheTabs)
{
    using S = PVA::GUI::InteractableComponentStateType;
    ASSERT_EQ(TabState("Type"), S::Enabled);
    PVA::Network::NetworkPluginParamsModel parameter;
    parameter.PluginUID = "plugin-1";
    parameter.PluginParamUID = "param-1";
    parameter.PluginParamVariableName = "title";
    parameter.PluginParamValueType = "string";
    auto& links = container_->Resolve<PVA::Network::PluginLinkRequests>();
    links.TryToLinkPluginParamToPropertyAttribute(*lights_->GetParentWidget(), lights_, *text_->GetProperty(), *text_, &parameter, false);
    EXPECT_EQ(TabState("Type"), S::Disabled) << "linked";
    EXPECT_EQ(TabState("Paste"), S::Disabled);
    links.TryToUnlinkPluginParamFromPropertyAttribute(*lights_->GetParentWidget(), lights_, *text_->GetProperty(), *text_);
    EXPECT_EQ(TabState("Type"), S::Enabled) << "unlinked";
}

// With the catalogue, a control's level is titled with the control's kind; back from its
// attribute the bar is titled so again.
TEST_F(EditorAttributeEditToolBarTest, BackAtTheControlTheBarIsTitledWithItsKindAgain)
{
    const auto title = [this] {
        auto* component = container_->Resolve<PVA::GUI::ActionBarView>().GetComponent(PVA::GUI::ActionBarComponentType::Title);
        return component && component->Label.Get() ? component->Label.Get()->GetText() : std::string("<none>");
    };
    EXPECT_EQ(title(), "Text");
    // The text property's attribute level comes first when the catalogue gives the text more.
    for (int step = 0; step < 2 && Editor().CurrentState()->StateType() != EditorStateType::ControlProperties; ++step) {
        Editor().NavigateToPreviousState();
        Settle();
    }
    ASSERT_EQ(Editor().CurrentState()->StateType(), EditorStateType::ControlProperties);
    EXPECT_EQ(title(), "Button");
}

TEST_F(EditorAttributeEditToolBarTest, AReloadReselectsThePickedOption)
{
    Tap(Centre(TabWithText("Paste")->Owner()));
    Frames(3);
    const auto before = TabWithText("Paste")->Model();
    ASSERT_TRUE(before->IsActive());
    auto& panels = container_->Resolve<PVA::GUI::EditorAttributePanelStateController>();
    auto* panel = panels.CurrentState();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->Data().EditType, PVA::Core::Models::AttributeEditType::FromClipboard);
    Editor().ReloadCurrentState();
    Settle();
    EXPECT_EQ(panels.CurrentState(), panel) << "the picked option's panel is refreshed in place, not started afresh";
    EXPECT_EQ(panel->Data().Attribute, text_);
    EXPECT_EQ(State(), ToolBarStateType::EditorPropertyAttributeEdit);
    auto* clipboard = TabWithText("Paste");
    ASSERT_NE(clipboard, nullptr);
    EXPECT_NE(clipboard->Model(), before) << "the options are built again";
    EXPECT_TRUE(clipboard->Model()->IsActive());
    EXPECT_FALSE(TabWithText("Type")->Model()->IsActive());
    ExpectLaidOut();
}

// The icon pickers' tabs: the app icon's picker with its sources, a context menu's with the
// icons alone. The app icon's picker is pictured where a tap on the widget's icon opens it.
TEST_F(EditorToolBarTest, TheIconPickersShowTheirTabs)
{
    auto& states = container_->Resolve<PVA::GUI::ToolBarStateController>();
    states.SetState(ToolBarStateType::EditorAppIconPicker);
    Settle();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Icons", "Paste", "Gallery", "Colour", "Reset"}));
    EXPECT_TRUE(TabWithText("Icons")->Model()->IsSelected());
    ExpectLaidOut();
    states.SetState(ToolBarStateType::EditorContextMenuIconPicker);
    Settle();
    EXPECT_EQ(Texts(), std::vector<std::string>{"Icons"});
    ExpectLaidOut();
}

// The widget's icon in the editor's bar opens the icon picker with its bars; the bar's back arrow
// closes it and gives both bars back.
TEST_F(EditorToolBarTest, TheWidgetIconOpensTheIconPickerAndTheBackArrowClosesIt)
{
    using PVA::GUI::ActionBarComponentType;
    using PVA::GUI::ActionBarStateType;
    auto& bar = container_->Resolve<PVA::GUI::ActionBarStateController>();
    auto& view = container_->Resolve<PVA::GUI::ActionBarView>();
    ASSERT_EQ(bar.CurrentType(), ActionBarStateType::WidgetEditor);
    auto* icon = view.GetComponent(ActionBarComponentType::WidgetIcon);
    ASSERT_TRUE(icon && icon->Owner().ActiveInHierarchy());
    Tap(Centre(icon->Owner()));
    Settle();
    EXPECT_EQ(bar.CurrentType(), ActionBarStateType::AppIconMenu);
    EXPECT_EQ(State(), ToolBarStateType::EditorAppIconPicker);
    EXPECT_TRUE(TabWithText("Icons")->Model()->IsSelected());
    Shoot("toolbar-editor-icon-picker.png");

    // The sheet's title is the name of the icon chosen, written once a tap picks one.
    const auto* title = view.GetComponent(ActionBarComponentType::Title);
    ASSERT_NE(title, nullptr);
    const auto shownTitle = [&] {
        const auto* label = title->Label.Get();
        return label && title->Owner().ActiveInHierarchy() ? label->GetText() : std::string("(hidden)");
    };
    auto& sheet = container_->Resolve<PVA::GUI::AppIconPickerMenuView>();
    ASSERT_GT(sheet.MenuItems.size(), 2u);
    const std::string picked = sheet.MenuItems[2]->Model()->IconName;
    Tap(Centre(sheet.MenuItems[2]->Owner()));
    Settle();
    const std::string name = PVA::GUI::AppIconPickerMenuController::IconTitle(picked);
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(shownTitle(), name) << "the chosen icon names the sheet";
#ifdef PVA_WITH_QT
    {
        const QImage shown = Picture();
        const auto corners = title->Label.Get()->Owner().Transform().GetWorldCorners();
        EXPECT_GT(pva_test::ContrastInBox(shown, corners[0].x, corners[0].y, corners[2].x, corners[2].y), 4.5) << "the title is drawn, readable";
    }
#endif
    Shoot("toolbar-editor-icon-picker-chosen.png");

    auto* back = view.GetComponent(ActionBarComponentType::ExitEditorIcon);
    ASSERT_TRUE(back && back->Owner().ActiveInHierarchy());
    Tap(Centre(back->Owner()));
    Settle();
    EXPECT_EQ(bar.CurrentType(), ActionBarStateType::WidgetEditor) << "the picker closed and the bar is the editor's again";
    EXPECT_NE(State(), ToolBarStateType::EditorAppIconPicker);
    EXPECT_EQ(Editor().CurrentState()->StateType(), EditorStateType::ControlPresets) << "the back arrow closed only the picker";
}

// A picture picked from the gallery becomes the widget's icon: the editor's bar and the widget's tab draw
// that picture, not a vector icon, and the widget is marked changed.
TEST_F(EditorToolBarTest, AGalleryPictureBecomesTheWidgetsIconInTheBarAndItsTab)
{
    using PVA::GUI::ActionBarComponentType;
    const auto widget = PVA::Core::WidgetUtils::GetCurrentWidget();
    ASSERT_NE(widget, nullptr);
    WidgetTest::AddAttribute(widget, PropertyType::Icon, AttributeType::ImageSource, DynamicValue(std::string()));
    widget->SetDirty(false);
    // Left half orange, right half blue: a picture no vector icon draws.
    engine::Texture texture{64, 64, std::vector<std::uint8_t>(64 * 64 * 4), "picked"};
    for (int i = 0; i < 64 * 64; ++i) {
        const bool left = i % 64 < 32;
        const std::uint8_t pixel[4] = {static_cast<std::uint8_t>(left ? 255 : 30), static_cast<std::uint8_t>(left ? 140 : 90),
                                       static_cast<std::uint8_t>(left ? 0 : 255), 255};
        std::copy(std::begin(pixel), std::end(pixel), texture.rgba.begin() + i * 4);
    }
    const auto gallery = dataDir_ / "gallery";
    std::filesystem::create_directories(gallery);
    const auto png = engine::TextureCodec::EncodeToPng(texture);
    ASSERT_TRUE(png.Ok());
    std::ofstream(gallery / "picked.png", std::ios::binary).write(reinterpret_cast<const char*>(png.bytes.data()), static_cast<std::streamsize>(png.bytes.size()));
    engine::FolderImageGallery phone(scheduler_, gallery);
    PVA::Core::AndroidBridge::SetGallery(&phone);

    auto& view = container_->Resolve<PVA::GUI::ActionBarView>();
    auto* icon = view.GetComponent(ActionBarComponentType::WidgetIcon);
    ASSERT_TRUE(icon && icon->Owner().ActiveInHierarchy());
    Tap(Centre(icon->Owner()));
    Settle();
    ASSERT_EQ(State(), ToolBarStateType::EditorAppIconPicker);
    Tap(Centre(TabWithText("Gallery")->Owner()));
    const auto source = [&] {
        return PVA::Network::IEntityWithPropertiesExtensions::GetAttributeValue<std::string>(*widget, PropertyType::Icon, AttributeType::ImageSource);
    };
    // The picture is read after the device's orientation answer or its half-second wait.
    const bool assigned = chaintest::WaitUntil(
        [&] {
            Frame(std::chrono::milliseconds(50));
            return !source().empty();
        },
        std::chrono::seconds(10));
    PVA::Core::AndroidBridge::SetGallery(nullptr);
    ASSERT_TRUE(assigned) << "the picked picture is assigned to the widget's icon";
    EXPECT_EQ(source().size(), 32u) << "the icon names the stored picture by its hash: " << source();
    EXPECT_TRUE(widget->IsDirty());

    // The picker's bar has no widget icon; the editor's, back from the picker, draws the picture.
    auto* back = view.GetComponent(ActionBarComponentType::ExitEditorIcon);
    ASSERT_TRUE(back && back->Owner().ActiveInHierarchy());
    Tap(Centre(back->Owner()));
    Settle();
    ASSERT_EQ(container_->Resolve<PVA::GUI::ActionBarStateController>().CurrentType(), PVA::GUI::ActionBarStateType::WidgetEditor);
    const auto* image = icon->Image.Get();
    ASSERT_NE(image, nullptr);
    const bool shown = chaintest::WaitUntil(
        [&] {
            Frame(std::chrono::microseconds(1));
            return image->Owner().ActiveInHierarchy() && image->GetSprite() && image->GetSprite()->texture;
        },
        std::chrono::seconds(10));
    ASSERT_TRUE(shown) << "the bar's widget icon shows a picture";
    EXPECT_FALSE(icon->Svg.Get() && icon->Svg.Get()->Owner().ActiveInHierarchy()) << "not a vector icon";
    const auto& drawn = *image->GetSprite()->texture;
    ASSERT_GT(drawn.width, 0);
    const auto at = [&](int x) { return drawn.rgba.begin() + ((drawn.height / 2) * drawn.width + x) * 4; };
    EXPECT_GT(*at(drawn.width / 4), 200) << "the picture's orange half";
    EXPECT_GT(*(at(drawn.width * 3 / 4) + 2), 200) << "the picture's blue half";
    Shoot("widget-icon-gallery.png");

    // The widget's tab in the widget list draws the same picture.
    container_->Resolve<PVA::GUI::ToolBarStateController>().SetState(ToolBarStateType::View);
    PVA::GUI::ToolBarTabView* tab = nullptr;
    const bool listed = chaintest::WaitUntil(
        [&] {
            Frame(std::chrono::microseconds(1));
            tab = TabWithText(widget->Name());
            const auto* picture = tab ? tab->WidgetIcon.Get() : nullptr;
            return picture && picture->Owner().ActiveInHierarchy() && picture->GetSprite() && picture->GetSprite()->texture == image->GetSprite()->texture;
        },
        std::chrono::seconds(10));
    EXPECT_TRUE(listed) << "the widget's tab shows the picked picture";
}

} // namespace
} // namespace ComposedToolBarTest
