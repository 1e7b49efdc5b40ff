// How well what the composed app draws reads, measured on its saved pictures: each text, mark and
// selection of the table against what is under it, at least 3:1 (4.5:1 for text).
#ifdef PVA_WITH_QT

#include "panels/PanelsFixture.h"
#include "network_e2e/StubbedAppFiles.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "shell/actionbar/ActionBarComponentView.h"
#include "shell/iconpicker/AppIconPickerMenuIconView.h"
#include "shell/iconpicker/AppIconPickerMenuView.h"
#include "shell/states/IconPickerStateController.h"
#include "shell/actionbar/ActionBarView.h"
#include "network/NetworkDependencyManager.h"
#include "panels/alignment/AlignmentEditorPanelView.h"
#include "panels/colors/ColorPaletteItemView.h"
#include "panels/colors/ColorPaletteView.h"
#include "panels/contextmenu/ContextMenuPanelItemView.h"
#include "panels/contextmenu/ContextMenuPanelView.h"
#include "shell/onboarding/View.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/input/InputCaret.h"
#include "engine/scene/input/InputField.h"
#include "engine/scene/input/SoftKeyboard.h"
#include "engine/scene/text/Text.h"
#include "foundation/view/IPVAController.h"
#include "menus/connection/NetworkConnectionHostView.h"
#include "menus/connection/NetworkConnectionMenuView.h"
#include "menus/connection/NetworkConnectionWifiMenuView.h"
#include "model/contracts/ILayout.h"
#include "model/controls/kinds/ButtonModel.h"
#include "model/controls/kinds/ToggleBarModel.h"
#include "network/NetworkConnectionUtils.h"
#include "network/events/NetworkHostAvailableEvent.h"
#include "panels/contextmenu/ContextMenuPanelItemView.h"
#include "panels/plugins/PluginCatalogMenuController.h"
#include "panels/plugins/PluginCatalogMenuItemView.h"
#include "panels/plugins/PluginCatalogMenuView.h"
#include "panels/plugins/PluginSelectorChoosePluginFieldView.h"
#include "panels/plugins/PluginSelectorChoosePluginValueField.h"
#include "panels/plugins/PluginSelectorPanelView.h"
#include "plugins/NetworkPluginCatalogService.h"
#include "presentation/controlviews/TrackPropertyView.h"
#include "presentation/views/ControlView.h"
#include "toolkit/theme/PanelsUiSettings.h"
#include "foundation/commands/BinaryDialogData.h"
#include "shell/states/DialogMenuStateController.h"
#include "shell/states/NavigationDrawerStateController.h"
#include "support/PixelContrast.h"
#include "support/SceneSearch.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"

#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace ComposedContrastTest {
namespace {

constexpr double Text = 4.5;
constexpr double Mark = 3; // marks and selections

class ComposedContrastTest;

// A box of the screen in scene coordinates (y up): lower left, upper right.
using Box = std::array<engine::Vector2, 2>;

std::optional<Box> BoxOf(const engine::SceneObject* part)
{
    if (!part) {
        return std::nullopt;
    }
    const auto corners = part->Transform().GetWorldCorners();
    return Box{corners[0], corners[2]};
}

// What is measured: the largest contrast any pixel of the box makes against the box's most common
// colour, or, with `against`, the most common colour of the box against that of the other box
// (a fill against the rest of its track, with the thumb between them left out).
struct Spot {
    Spot(Box box, std::optional<Box> other = std::nullopt) : box(box), against(other) {}
    Box box;
    std::optional<Box> against;
};

// Where the road starts: a first start (the onboarding slides show), the app past its first
// start, the editor open over the fixture layout, or the app connected to the stand-in desktop
// sending one of its samples.
enum class Start { FirstStart, App, Editor, Sample };

struct Case {
    const char* name;
    // The road to the screen, taken as a user takes it; what to measure, or none.
    std::function<std::optional<Spot>(ComposedContrastTest& app)> road;
    double minimum;
    Start start = Start::App;
    const char* sample = ""; // the stub's sample, for Start::Sample
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// The theme's palette colour at that place (the fourth is the near-black #212121).
engine::Color PaletteColour(std::size_t index) { return PVA::GUI::PanelsUiSettings::Instance()->GetPaletteColors().at(index); }

const engine::SceneObject* SlideButtonCaption(const engine::SceneObject& slide)
{
    const auto buttons = slide.GetComponentsInChildren<PVA::GUI::Button>(false);
    if (buttons.empty()) {
        return nullptr;
    }
    const auto labels = buttons.front()->Owner().GetComponentsInChildren<PVA::GUI::UiLabel>(false);
    return labels.empty() ? nullptr : &labels.front()->Owner();
}

const engine::SceneObject* SlideLabel(const engine::SceneObject& slide, const char* name)
{
    return slide.Find(name);
}

class ComposedContrastTest : public pva_test::PanelsFixture, public ::testing::WithParamInterface<Case> {
public:
    void SetUp() override
    {
        if (GetParam().start == Start::Editor) {
            PanelsFixture::SetUp();
            return;
        }
        picture_ = std::make_unique<pva_test::PhonePicture>(scene_);
        if (GetParam().start == Start::Sample) {
            ConnectToTheStub(GetParam().sample);
            return;
        }
        StartApp();
        Frames(30);
    }
    void TearDown() override
    {
        PVA::Network::NetworkDependencyManager::Reset();
        PanelsFixture::TearDown();
        stub_.reset();
        if (!assets_.empty()) {
            std::filesystem::remove_all(assets_);
        }
    }
    // The app composed on the shipped files pointed at the stand-in desktop sending the sample,
    // with the host cached, so that it connects there by itself.
    void ConnectToTheStub(const std::string& sample)
    {
        ComposedAppTest::SetUp();
        NetworkCore::NetworkManager::ResetSessionTokens();
        PVA::Network::NetworkConnectionUtils::Reset();
        engine::Scheduler::SetCurrent(&scheduler_);
        PVA::Core::AndroidBridge::SetDevice(&device_);
        auto settings = pva_test::StubOnFreePorts("pvw-stub-contrast-requests");
        settings.Sample = sample;
        stub_ = std::make_unique<pvwstub::StubServer>(settings);
        assets_ = pva_test::UniqueTempPath("pva-contrast-assets");
        const auto shipped = pva_test::ShippedAssetsForStub(assets_, *stub_, settings);
        pva_test::CacheLoopbackHost(*preferences_);
        Compose(noPowerSaving_, shipped);
        Frame();
    }
    // The sample's first control of that type once it is drawn, and the fill tweens and the
    // toasts of connecting are over.
    ControlPtr SampleControl(PVA::Core::Models::ControlType type)
    {
        ControlPtr found;
        const bool drawn = pva_test::FramesUntil([this] { Frame(); }, [&] {
            const auto* pva = PVA::Core::Controllers::IPVAController::Instance();
            const auto layout = pva ? pva->GetActiveLayoutModel() : nullptr;
            found = nullptr;
            if (layout) {
                layout->ChildControls_Iterate([&](const ControlPtr& control) {
                    if (!found && control->GetControlType() == type && ViewOf(control) && ViewOf(control)->Owner().ActiveInHierarchy()) {
                        found = control;
                    }
                });
            }
            return found != nullptr;
        });
        Frames(120);
        return drawn ? found : nullptr;
    }
    static const PVA::GUI::ControlView* ViewOf(const ControlPtr& control)
    {
        const auto facade = control ? PVA::GUI::ControlFacade::Of(*control) : nullptr;
        return facade ? facade->GetControlView() : nullptr;
    }
    // A track's fill against the rest of the track: a band along the middle of each, clear of the
    // thumb at the fill's end and of the rounded ends.
    std::optional<Spot> FillAgainstTrack(PVA::Core::Models::ControlType type)
    {
        const auto* view = ViewOf(SampleControl(type));
        const auto* track = view ? view->Owner().GetComponentInChildren<PVA::GUI::TrackPropertyView>() : nullptr;
        if (!track || !track->Background.Get() || !track->Foreground.Get()) {
            return std::nullopt;
        }
        const auto whole = *BoxOf(&track->Background->Owner());
        const float end = (*BoxOf(&track->Foreground->Owner()))[1].x;
        const float middle = (whole[0].y + whole[1].y) / 2;
        const float clear = 16 * pva_test::PhoneMetrics::Density; // past the thumb's 12 dp radius
        if (end - clear < whole[0].x + 2 * clear || end + clear > whole[1].x - 2 * clear) {
            return std::nullopt;
        }
        return Spot{Box{engine::Vector2{whole[0].x + clear, middle - 3}, engine::Vector2{end - clear, middle + 3}},
                    Box{engine::Vector2{end + clear, middle - 3}, engine::Vector2{whole[1].x - clear, middle + 3}}};
    }
    // The toggle bar's chosen option against the one beside it, as first drawn (the first is
    // chosen) or after a tap on the second: a strip of their upper parts, clear of the captions,
    // from inside one across the gap into the other.
    std::optional<Box> ChosenToggleBarOption(bool tapTheSecond)
    {
        const auto bar = std::dynamic_pointer_cast<PVA::Core::Models::ToggleBarModel>(SampleControl(PVA::Core::Models::ControlType::ToggleBar));
        const auto buttons = bar ? bar->Buttons() : std::vector<std::shared_ptr<PVA::Core::Models::ButtonModel>>{};
        if (buttons.size() < 2 || !ViewOf(buttons[0]) || !ViewOf(buttons[1])) {
            return std::nullopt;
        }
        const auto left = *BoxOf(&ViewOf(buttons[0])->Owner());
        const auto right = *BoxOf(&ViewOf(buttons[1])->Owner());
        if (left[1].x > right[0].x + 1) {
            return std::nullopt;
        }
        if (tapTheSecond) {
            Tap((right[0] + right[1]) / 2);
            Frames(60);
        }
        const float width = right[1].x - right[0].x;
        const float height = right[1].y - right[0].y;
        return Box{engine::Vector2{left[1].x - width * 0.25f, right[1].y - height * 0.25f},
                   engine::Vector2{right[0].x + width * 0.25f, right[1].y - height * 0.1f}};
    }
    // A free and a busy desktop answer the search of the connection screen: a part of the busy
    // one's row.
    std::optional<Box> BusyHost(const char* part)
    {
        auto* wifi = container_->Resolve<PVA::GUI::NetworkConnectionMenuView>().FindView<PVA::GUI::NetworkConnectionWifiMenuView>();
        if (!wifi) {
            return std::nullopt;
        }
        for (const auto& [name, address] : {std::pair{"Studio PC#0", "127.0.0.1"}, std::pair{"Office#1", "127.0.0.2"}}) {
            Pavox::Network::Proto::UdpMessage::ServerInfo host;
            host.set_name(name);
            host.set_address(address);
            PVA::Network::NetworkHostAvailableEvent::Invoke(host);
        }
        Frames(30);
        return wifi->HostViews().size() == 2 ? BoxOf(wifi->HostViews()[1]->Owner().Find(part)) : std::nullopt;
    }
    // "Rename" from the editor's menu and letters typed on the keyboard: the caret after them,
    // the right half of its bar and the bar's ground beyond it.
    std::optional<Box> RenameCaret()
    {
        PutConnectionScreenAway();
        PutPresetsPanelAway();
        CloseToasts();
        TapShown("RightMenuEditorIcon");
        Frames(30);
        TapText("Rename");
        Frames(30);
        auto* selected = scene_.Events().CurrentSelectedGameObject();
        auto* input = selected ? selected->GetComponent<engine::InputField>() : nullptr;
        if (!input || !input->TextComponent() || !keyboard_.Visible()) {
            return std::nullopt;
        }
        for (const char c : std::string("Lig")) {
            keyboard_.HandleKey(engine::KeyPress{engine::KeyPress::Key::Text, std::string(1, c)});
            Frames(2);
        }
        const auto* caret = input->TextComponent()->Owner().GetComponentInChildren<engine::InputCaret>();
        if (!caret || !caret->CaretVisible()) {
            return std::nullopt;
        }
        // The caret's rect lies in its object's drawing space: from the upper left, y down.
        const auto corners = caret->Owner().Transform().GetWorldCorners();
        const engine::Rect at = caret->CaretRect();
        const float middle = corners[0].x + at.x + at.width / 2;
        return Box{engine::Vector2{middle, corners[2].y - at.y - at.height * 0.8f},
                   engine::Vector2{middle + 12 * pva_test::PhoneMetrics::Density, corners[2].y - at.y - at.height * 0.2f}};
    }
    // A real tap on the shown object of that name.
    void TapShown(const std::string& name)
    {
        const engine::SceneObject* shown = nullptr;
        for (auto* root : scene_.Roots()) {
            root->ForEachInHierarchy([&](engine::SceneObject& object) {
                if (object.Name() == name && object.ActiveInHierarchy()) {
                    shown = &object;
                }
            });
        }
        ASSERT_NE(shown, nullptr) << name;
        Tap(Centre(*shown));
    }
    // The tap action opened on the tool bar's "Menu" option: its item editor.
    PVA::GUI::ContextMenuPanelView* OpenItemEditor()
    {
        const auto tap = CatalogueTapAction("h-movie");
        if (!tap) {
            return nullptr;
        }
        // Reached by taps: the button, then its Action, Tap and Menu tabs.
        if (const auto reached = Reach({"h-movie"}, {"Action", "Tap", "Menu"}, [this] { return Shown<PVA::GUI::ContextMenuPanelView>() != nullptr; });
            !reached) {
            ADD_FAILURE() << reached.message();
            return nullptr;
        }
        EXPECT_EQ(LitTabs(), "Menu") << "the open item editor's tab is lit";
        return Shown<PVA::GUI::ContextMenuPanelView>();
    }
    // The item editor's first row opened and its plugin field tapped: the row's selector, with
    // the catalogue open over it.
    PVA::GUI::PluginSelectorPanelView* OpenRowsCatalogue()
    {
        auto* view = OpenItemEditor();
        if (!view || view->MenuItems().empty()) {
            return nullptr;
        }
        CloseToasts();
        Tap(Centre(view->MenuItems().front()->ExpandButton().Owner()));
        Frames(60);
        auto& selector = view->PluginSelector();
        Tap(Centre(selector.PluginField().FieldButton().Owner()));
        Frames(40);
        return &selector;
    }
    PVA::GUI::PluginCatalogMenuItemView* CatalogueRow(const std::function<bool(const PVA::GUI::PluginCatalogMenuItemView&)>& which)
    {
        for (auto* row : container_->Resolve<PVA::GUI::PluginCatalogMenuController>().View().MenuItems()) {
            if (row->Owner().ActiveInHierarchy() && which(*row)) {
                return row;
            }
        }
        return nullptr;
    }
    bool TapCatalogueRow(const std::string& text)
    {
        auto* row = CatalogueRow([&text](const auto& each) { return each.Label().GetText() == text; });
        if (row) {
            scene_.ForceUpdateCanvases();
            Tap(Centre(row->RowButton().Owner()));
            Frames(20);
        }
        return row != nullptr;
    }
    // The row linked to the player's volume level: the value field's reset icon beside the info
    // icon, on the panel.
    std::optional<Box> ValueResetIcon()
    {
        auto* selector = OpenRowsCatalogue();
        for (const char* row : {"Media", "Players", "Now playing (B)"}) {
            if (!selector || !TapCatalogueRow(row)) {
                return std::nullopt;
            }
        }
        // The desktop's answer with the player's parameters.
        container_->Resolve<PVA::Network::NetworkPluginCatalogService>().SetPluginParamInfo(ReadStubPluginFile("params.json").at("c0ffee05").dump());
        Frames(2);
        if (!TapCatalogueRow("Volume level")) {
            return std::nullopt;
        }
        Frames(60);
        return BoxOf(&selector->ValueField().ResetButton().Owner());
    }
    // A plugin the tap action cannot use, on the catalogue's first page: its info and forward icons
    // on its row.
    std::optional<Box> UnusableCatalogueRowIcons()
    {
        if (!OpenRowsCatalogue()) {
            return std::nullopt;
        }
        const auto* row = CatalogueRow(
            [](const auto& each) { return each.Model().State == PVA::GUI::InteractableComponentStateType::Disabled && each.ShowsInfoIcon(); });
        if (!row) {
            return std::nullopt;
        }
        const auto box = *BoxOf(&row->Owner());
        const float middle = (box[0].y + box[1].y) / 2;
        const float reach = 12 * pva_test::PhoneMetrics::Density;
        return Box{engine::Vector2{(*BoxOf(&row->InfoButton().Owner()))[0].x, middle - reach}, engine::Vector2{box[1].x, middle + reach}};
    }

    // The part on the first slide of a first start.
    std::optional<Box> OnSlide(const std::function<const engine::SceneObject*(const engine::SceneObject&)>& part)
    {
        auto& view = container_->Resolve<PVA::GUI::Onboarding::View>();
        if (!view.Panel->ActiveSelf()) {
            return std::nullopt;
        }
        Frames(2);
        return BoxOf(part(view.Slides.front()->Owner()));
    }
    void TapText(const std::string& text)
    {
        scene_.ForceUpdateCanvases();
        std::optional<engine::Vector2> at;
        for (auto* root : scene_.Roots()) {
            if (auto found = pva_test::ShownTextCentre(*root, text)) {
                at = found;
            }
        }
        ASSERT_TRUE(at.has_value()) << text;
        Tap(*at);
    }
    // A tapped icon of the open picker is the chosen one: its frame against the tile inside it,
    // on a strip of the tile's left side clear of the icon.
    std::optional<Box> ChosenIconFrame()
    {
        container_->Resolve<PVA::GUI::IconPickerStateController>().SetState(PVA::GUI::AppIconPickerStateType::Icons);
        Frames(60);
        auto& sheet = container_->Resolve<PVA::GUI::AppIconPickerMenuView>();
        if (sheet.MenuItems.empty()) {
            return std::nullopt;
        }
        const auto& tile = sheet.MenuItems[1]->Owner();
        const auto corners = tile.Transform().GetWorldCorners();
        const engine::Vector2 middle = (corners[0] + corners[2]) / 2;
        Tap(middle);
        Frames(10);
        const auto ground = tile.Find("Background")->Transform().GetWorldCorners();
        return Box{engine::Vector2{corners[0].x - 1, middle.y - 12}, engine::Vector2{ground[0].x + 5, middle.y + 12}};
    }
    // The drawer's Version row opens the About page; the bar's title names it.
    std::optional<Box> AboutPageTitle()
    {
        container_->Resolve<PVA::GUI::NavigationDrawerStateController>().Toggle(); // the bar's menu button
        Frames(60);
        TapText("Version");
        Frames(40);
        const auto* title = container_->Resolve<PVA::GUI::ActionBarView>().GetComponent(PVA::GUI::ActionBarComponentType::Title);
        return BoxOf(title && title->Label.Get() && title->Owner().ActiveInHierarchy() ? &title->Label.Get()->Owner() : nullptr);
    }

    // The palette's swatch of that colour in its panel, as the tool bar's Palette option shows it:
    // the swatch with a rim of the panel around it.
    std::optional<Box> PaletteSwatch(engine::Color colour)
    {
        Attribute("h-lights", PVA::Core::Models::PropertyType::Background, PVA::Core::Models::AttributeType::Color,
                  PVA::Core::Models::DynamicValue(engine::Color{0.13f, 0.59f, 0.95f, 1}));
        // Reached by taps: the button, then its Background, Colour and Palette tabs.
        if (const auto reached = Reach({"h-lights"}, {"Background", "Colour", "Palette"},
                                       [this] { return Shown<PVA::GUI::Views::ColorPaletteView>() != nullptr; });
            !reached) {
            ADD_FAILURE() << reached.message();
            return std::nullopt;
        }
        EXPECT_EQ(LitTabs(), "Palette") << "the open palette's tab is lit";
        const auto* palette = Shown<PVA::GUI::Views::ColorPaletteView>();
        const auto* swatch = palette ? FindSwatch(palette->Owner(), colour) : nullptr;
        const auto box = BoxOf(swatch);
        if (!box) {
            return std::nullopt;
        }
        const float rim = 4 * pva_test::PhoneMetrics::Density;
        return Box{(*box)[0] - engine::Vector2{rim, rim}, (*box)[1] + engine::Vector2{rim, rim}};
    }
    static const engine::SceneObject* FindSwatch(const engine::SceneObject& panel, engine::Color colour)
    {
        for (const auto* item : panel.GetComponentsInChildren<PVA::GUI::ColorPaletteItemView>(false)) {
            if (item->GetColor() == colour) {
                return &item->Owner();
            }
        }
        return nullptr;
    }
    // The chosen horizontal option of the alignment panel against the unchosen one beside it: a
    // strip above the icons from inside the chosen tile across the gap into the other.
    std::optional<Box> ChosenAlignment()
    {
        Attribute("h-title", PVA::Core::Models::PropertyType::Text, PVA::Core::Models::AttributeType::Alignment,
                  PVA::Core::Models::DynamicValue("MiddleCenter"), PVA::Core::Models::DynamicValue("UpperLeft"));
        // Reached by taps: the label, then its Label text and Alignment tabs.
        if (const auto reached = Reach({"h-title"}, {"Label text", "Alignment"}, [this] { return Shown<PVA::GUI::AlignmentEditorPanelView>() != nullptr; });
            !reached) {
            ADD_FAILURE() << reached.message();
            return std::nullopt;
        }
        EXPECT_EQ(Names(), "Alignment / Alignment");
        Frames(10);
        const auto* view = Shown<PVA::GUI::AlignmentEditorPanelView>();
        const auto chosen = view->Item(PVA::GUI::AlignmentEditorItemModel::Center)->Owner().Transform().GetWorldCorners();
        const auto other = view->Item(PVA::GUI::AlignmentEditorItemModel::Left)->Owner().Transform().GetWorldCorners();
        const float width = chosen[2].x - chosen[0].x;
        const float top = chosen[2].y - 2;
        const float bottom = chosen[2].y - (chosen[2].y - chosen[0].y) * 0.2f;
        if (other[0].x > chosen[0].x) {
            return Box{engine::Vector2{chosen[0].x + width * 0.2f, bottom}, engine::Vector2{other[0].x + width * 0.3f, top}};
        }
        return Box{engine::Vector2{other[2].x - width * 0.3f, bottom}, engine::Vector2{chosen[2].x - width * 0.2f, top}};
    }
    // A row of the tap action's item editor (the tool bar's Menu option) once it has come in:
    // its caption on the row.
    std::optional<Box> ItemEditorRow()
    {
        auto* view = OpenItemEditor();
        if (!view) {
            return std::nullopt;
        }
        Tap(Centre(view->AddButton().Owner()));
        Frames(60);
        if (view->MenuItems().empty()) {
            return std::nullopt;
        }
        return BoxOf(&view->MenuItems().front()->Label().Owner());
    }

    // The label of a dialog's answer button once the dialog has come in.
    std::optional<Box> AnswerLabel(const char* dialog, const char* button)
    {
        Frames(40);
        const auto* root = scene_.FindObject(dialog);
        const auto* part = root ? root->Find((std::string("Menu/") + button + "/Label").c_str()) : nullptr;
        return BoxOf(part && part->ActiveInHierarchy() ? part : nullptr);
    }
    // The Connect page's link opens the address dialog; its Submit is the primary answer.
    std::optional<Box> EmailDialogSubmit()
    {
        TapText("No desktop app yet? E-mail me the link");
        return AnswerLabel("SendToEmailDialogMenu", "Accept");
    }
    // The question before a widget is deleted, asked as deleting the open widget asks it; Cancel
    // is the secondary answer, Delete the destructive one.
    std::optional<Box> DeleteWidgetAnswer(const char* button)
    {
        PVA::Core::States::BinaryDialogData dialog;
        dialog.Type = PVA::Core::States::SimpleDialogType::DeleteWidget;
        container_->Resolve<PVA::GUI::DialogMenuStateController>().SetState(PVA::GUI::DialogMenuStateType::Simple, dialog);
        return AnswerLabel("SimpleDialogMenu", button);
    }

protected:
    void SeedPreferences() override
    {
        if (GetParam().start != Start::FirstStart) {
            PanelsFixture::SeedPreferences();
        }
    }

    engine::SoftKeyboard keyboard_;
    std::unique_ptr<pvwstub::StubServer> stub_;
    std::filesystem::path assets_;
};

TEST_P(ComposedContrastTest, ReadsAgainstWhatIsUnderIt)
{
    const Case& c = GetParam();
    const std::optional<Spot> spot = c.road(*this);
    ASSERT_TRUE(spot.has_value()) << c.name;
    const std::string file = std::string("contrast-") + c.name;
    ASSERT_TRUE(Picture(file));
    const QImage picture(QString::fromStdString(std::string(PVA_SOURCE_DIR) + "/build/screenshots/panels/" + file + ".png"));
    ASSERT_FALSE(picture.isNull());
    const auto measure = [&picture](const Box& box, QColor* most) {
        return pva_test::ContrastInBox(picture, box[0].x, box[0].y, box[1].x, box[1].y, most);
    };
    QColor under;
    const double ratio = measure(spot->box, &under);
    if (!spot->against) {
        EXPECT_GE(ratio, c.minimum) << c.name << " on " << under.name().toStdString();
        return;
    }
    QColor other;
    measure(*spot->against, &other);
    EXPECT_GE(pva_test::Contrast(under, other), c.minimum) << c.name << ": " << under.name().toStdString() << " against " << other.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, ComposedContrastTest,
    ::testing::Values(
        Case{"onboarding-next", [](ComposedContrastTest& app) { return app.OnSlide(SlideButtonCaption); }, Text, Start::FirstStart},
        Case{"onboarding-title", [](ComposedContrastTest& app) { return app.OnSlide([](const auto& s) { return SlideLabel(s, "Title"); }); }, Text,
             Start::FirstStart},
        Case{"onboarding-text", [](ComposedContrastTest& app) { return app.OnSlide([](const auto& s) { return SlideLabel(s, "Text"); }); }, Text,
             Start::FirstStart},
        Case{"about-page-title", [](ComposedContrastTest& app) { return app.AboutPageTitle(); }, Text},
        Case{"icon-picker-chosen", [](ComposedContrastTest& app) { return app.ChosenIconFrame(); }, Mark},
        Case{"palette-near-black", [](ComposedContrastTest& app) { return app.PaletteSwatch(PaletteColour(3)); }, Mark, Start::Editor},
        Case{"alignment-chosen", [](ComposedContrastTest& app) { return app.ChosenAlignment(); }, Mark, Start::Editor},
        Case{"item-editor-row", [](ComposedContrastTest& app) { return app.ItemEditorRow(); }, Text, Start::Editor},
        Case{"email-dialog-submit", [](ComposedContrastTest& app) { return app.EmailDialogSubmit(); }, Text},
        Case{"delete-dialog-cancel", [](ComposedContrastTest& app) { return app.DeleteWidgetAnswer("Cancel"); }, Text},
        Case{"delete-dialog-delete", [](ComposedContrastTest& app) { return app.DeleteWidgetAnswer("Accept"); }, Text},
        Case{"slider-fill", [](ComposedContrastTest& app) { return app.FillAgainstTrack(PVA::Core::Models::ControlType::Slider); }, Mark,
             Start::Sample, "values"},
        Case{"progress-fill", [](ComposedContrastTest& app) { return app.FillAgainstTrack(PVA::Core::Models::ControlType::ProgressBar); }, Mark,
             Start::Sample, "values"},
        Case{"toggle-bar-first-draw", [](ComposedContrastTest& app) { return app.ChosenToggleBarOption(false); }, Mark, Start::Sample, "panels"},
        Case{"toggle-bar-after-tap", [](ComposedContrastTest& app) { return app.ChosenToggleBarOption(true); }, Mark, Start::Sample, "panels"},
        Case{"busy-host-name", [](ComposedContrastTest& app) { return app.BusyHost(PVA::GUI::NetworkConnectionHostView::NameLabelName); }, Text},
        Case{"busy-host-address", [](ComposedContrastTest& app) { return app.BusyHost(PVA::GUI::NetworkConnectionHostView::AddressLabelName); },
             Text},
        Case{"rename-caret", [](ComposedContrastTest& app) { return app.RenameCaret(); }, Mark, Start::Editor},
        Case{"value-reset-icon", [](ComposedContrastTest& app) { return app.ValueResetIcon(); }, Mark, Start::Editor},
        Case{"unusable-plugin-icons", [](ComposedContrastTest& app) { return app.UnusableCatalogueRowIcons(); }, Mark, Start::Editor}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name = info.param.name;
        std::erase(name, '-');
        return name;
    });

} // namespace
} // namespace ComposedContrastTest

#endif
