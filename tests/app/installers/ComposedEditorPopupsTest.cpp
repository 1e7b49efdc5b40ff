// The editor's two preview popups in the composed app, opened through ShowPopupEvent: the hidden
// controls popup and the control presets popup, their previews drawn, and what a choice does.
#include "app/installers/ComposedLayoutPointerFixture.h"
#include "editor/commands/EditorUndoRedoStackService.h"
#include "editor/controllers/EditorControlsController.h"
#include "editor/controllers/GridController.h"
#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Sprite.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/logging/ILogger.h"
#include "link/info/WidgetInfo.h"
#include "menus/dropdowns/DropdownMenuItemView.h"
#include "menus/dropdowns/DropdownMenuPanelView.h"
#include "menus/popups/ControlPresetFacade.h"
#include "menus/popups/ControlPresetsPopup.h"
#include "menus/popups/ControlPresetsPopupView.h"
#include "shell/states/DropdownMenuStateController.h"
#include "editor/events/EditorEvents.h"
#include "foundation/app/AppOrientationStateController.h"
#include "foundation/app/ApplicationOrientation.h"
#include "foundation/account/UserAccountData.h"
#include "foundation/states/StateManager.h"
#include "menus/popups/HiddenControlView.h"
#include "menus/popups/PopupView.h"
#include "model/presets/ControlPreset.h"
#include "model/values/AttributeValue.h"
#include "network/events/NetworkEvents.h"
#include "network/models/NetworkEntityModel.h"
#include "model/properties/Property.h"
#include "model/attributes/behaviour/HiddenAttribute.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/facades/EntityFacade.h"
#include "presentation/views/ControlView.h"
#include "engine/scene/text/Text.h"
#include "shell/ToastrController.h"
#include "shell/popups/PopupProvider.h"
#include "shell/ToastView.h"
#include "shell/ToastrController.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "support/PhonePicture.h"
#include "support/PresetCatalogue.h"
#include "engine/scene/ScrollRect.h"
#include "toolkit/gui/Toggle.h"
#include "toolkit/gui/tabs/UiTabsPanel.h"
#include "toolkit/gui/tabs/UiTab.h"

#ifdef PVA_WITH_QT
#include "engine/qt/SceneRenderer.h"
#include "engine/qt/ScreenCapture.h"
#include "engine/qt/text/QtTextBackend.h"
#include "support/PixelContrast.h"

#include <QColor>
#include <QImage>
#include <filesystem>
#include <map>
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace ComposedEditorPopupsTest {
namespace {

using namespace PVA::Core::Models;
namespace Signals = PVA::Core::Signals;

class ComposedEditorPopupsTest : public pva_test::ComposedLayoutPointerFixture {
protected:
    void SetUp() override
    {
        // Connected first, as a user is: the editor's own bar, not the connection screen's.
        SetUpLayout(true, true);
        // The popup is shown on its own, not under the presets panel.
        PutPresetsPanelAway();
    }

    static void Request(Signals::PopupType type, bool show)
    {
        Signals::ShowPopupEvent::SignalData data;
        data.Type = type;
        data.Show = show;
        Signals::ShowPopupEvent::Invoke(data);
    }
    // Opens the presets popup and holds a finger on its first preset, made editable; false with no preset.
    bool LongPressAnEditablePreset()
    {
        Request(Signals::PopupType::PresetsMenu, true);
        Frames(30);
        auto items = PresetItems();
        if (items.empty()) {
            return false;
        }
        std::const_pointer_cast<ControlPreset>(std::dynamic_pointer_cast<const ControlPreset>(items.front()->Model()))->SetIsEditable(true);
        const auto at = Centre(items.front()->Owner());
        scene_.PointerDown(0, at);
        Frames(30);
        scene_.PointerUp(0, at);
        Frames(30);
        return true;
    }
    PVA::GUI::IPopup* Popup(Signals::PopupType type)
    {
        for (auto* popup : container_->Resolve<PVA::GUI::PopupProvider>().GetAll()) {
            if (popup->Type() == type) {
                return popup;
            }
        }
        return nullptr;
    }
    // The shown cells of the hidden controls popup, in grid order.
    std::vector<PVA::GUI::HiddenControlView*> Cells() const
    {
        std::vector<PVA::GUI::HiddenControlView*> cells;
        if (const auto* base = scene_.FindObject("ControlsBase")) {
            for (auto* child : base->Children()) {
                if (auto* cell = child->GetComponent<PVA::GUI::HiddenControlView>(); cell && child->ActiveSelf()) {
                    cells.push_back(cell);
                }
            }
        }
        return cells;
    }
    // The desktop's catalogue arrives with two button presets (one and two cells) and a two-cell
    // label preset, named "Preset <uid>" unless a name is given. The popup opens on the buttons.
    static void ReceivePresets(const std::string& name = {})
    {
        // A label preset comes with its text, the one its preview writes; the list marks the
        // preset that may be edited.
        pva_test::ReceivePresetCatalogue({{"p-button", ControlType::Button, ControlGroup::Button, {1, 1}, name, {}, true},
                                          {"p-wide", ControlType::Button, ControlGroup::Button, {2, 1}, name, {}, false},
                                          {"p-label", ControlType::Label, ControlGroup::Label, {2, 1}, name, "Note", false}});
    }
    PVA::GUI::ControlPresetsPopup* PresetsPopup() { return dynamic_cast<PVA::GUI::ControlPresetsPopup*>(Popup(Signals::PopupType::PresetsMenu)); }
    PVA::GUI::ControlPresetsPopupView* PresetsView()
    {
        auto* popup = PresetsPopup();
        return popup ? popup->View()->GetComponent<PVA::GUI::ControlPresetsPopupView>() : nullptr;
    }
    // The items shown in the window of the current orientation.
    std::vector<PVA::GUI::ControlPresetFacade*> PresetItems()
    {
        std::vector<PVA::GUI::ControlPresetFacade*> items;
        auto* view = PresetsView();
        if (const auto* list = view ? view->PresetsPanelContainer.Get() : nullptr) {
            for (auto* child : list->Children()) {
                if (auto* item = child->GetComponent<PVA::GUI::ControlPresetFacade>(); item && child->ActiveSelf()) {
                    items.push_back(item);
                }
            }
        }
        return items;
    }
    static std::string PreviewUid(const PVA::GUI::HiddenControlView& cell)
    {
        const auto& facade = cell.ControlFacade();
        return facade && facade->Model() ? facade->Model()->Uid() : std::string();
    }
};

// A control hidden itself and one hidden only through its hidden panel are both listed; the
// choice shows the real control again (its facade drawn, its cells taken), closes the popup
// and leaves the undo history as it was; reopening lists what is still hidden.
TEST_F(ComposedEditorPopupsTest, TheHiddenControlsPopupListsPreviewsAndAChoiceShowsTheControlAgain)
{
    Hide("h-lock");
    ASSERT_TRUE(Control("h-lock")->IsHidden());
    ASSERT_TRUE(Control("h-secret")->IsHidden()) << "the fixture's hidden button";
    auto& undo = container_->Resolve<PVA::Core::Services::EditorUndoRedoStackService>();
    const bool couldUndo = undo.CanUndo();

    Request(Signals::PopupType::HiddenControlsMenu, true);
    Frames(2);
    auto* popup = Popup(Signals::PopupType::HiddenControlsMenu);
    ASSERT_NE(popup, nullptr) << "the factory makes the hidden controls popup";
    ASSERT_TRUE(popup->IsActive());
    auto cells = Cells();
    std::vector<std::string> listed;
    for (auto* cell : cells) {
        listed.push_back(PreviewUid(*cell));
    }
    std::vector<std::string> hidden;
    for (const auto& control : Control("h-main")->GetChildrenRecursive()) {
        if (control->IsHidden()) {
            hidden.push_back(control->Uid());
        }
    }
    EXPECT_EQ(listed, hidden) << "the main panel's hidden descendants in their order";
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_NE(std::find(listed.begin(), listed.end(), "h-secret"), listed.end()) << "hidden itself";
    for (auto* cell : cells) {
        const auto& facade = cell->ControlFacade();
        ASSERT_NE(facade, nullptr);
        const auto copy = std::dynamic_pointer_cast<ControlModel>(facade->Model());
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, Control(PreviewUid(*cell))) << "a preview shows a copy";
        EXPECT_TRUE(copy->IsVisible().Value()) << "the copy is visible";
        ASSERT_NE(facade->GetRectTransform(), nullptr);
        EXPECT_TRUE(facade->GetRectTransform()->Owner().ActiveInHierarchy());
        EXPECT_EQ(facade->GetRectTransform()->Owner().Parent(), cell->ControlBase.Get()) << "the preview sits in its cell";
    }

    const auto lockCell = std::find(listed.begin(), listed.end(), "h-lock") - listed.begin();
    ASSERT_LT(lockCell, 2);
    cells[static_cast<std::size_t>(lockCell)]->ShowButton.Get()->OnClick.Invoke();
    Frames(2);
    const auto lock = Control("h-lock");
    EXPECT_FALSE(lock->IsHidden()) << "the real control is shown again";
    EXPECT_FALSE(lock->GetAttributeValueBool(PropertyType::General, AttributeType::Hidden, true));
    const auto facade = PVA::GUI::ControlFacade::Of(*lock);
    ASSERT_NE(facade, nullptr) << "the restored control is drawn again";
    EXPECT_TRUE(facade->GetRectTransform()->Owner().ActiveInHierarchy());
    EXPECT_FALSE(popup->IsActive()) << "one choice per opening";
    EXPECT_TRUE(Cells().empty()) << "hiding clears the cells";
    EXPECT_EQ(undo.CanUndo(), couldUndo) << "showing a control again adds no undo step";

    Request(Signals::PopupType::HiddenControlsMenu, true);
    Frames(2);
    cells = Cells();
    ASSERT_EQ(cells.size(), 1u) << "one fewer when reopened";
    EXPECT_EQ(PreviewUid(*cells[0]), "h-secret");
    Request(Signals::PopupType::HiddenControlsMenu, false);
    Frame(); // a destroyed object goes at the frame's end
    EXPECT_TRUE(Cells().empty());
}

// A hidden panel lists itself and every control inside it, hidden only through it or not.
TEST_F(ComposedEditorPopupsTest, AHiddenPanelsControlsAreListedWithIt)
{
    Hide("h-scenes");
    Request(Signals::PopupType::HiddenControlsMenu, true);
    Frames(2);
    std::vector<std::string> listed;
    for (auto* cell : Cells()) {
        listed.push_back(PreviewUid(*cell));
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"h-scenes", "h-movie", "h-night", "h-secret"}));
}

// Each turn of the phone in the editor tells of the hidden controls once: one toast that does not
// count itself as repeated ("(and 1 more)"), in either orientation.
TEST_F(ComposedEditorPopupsTest, EachTurnOfThePhoneRaisesTheHiddenControlsToastOnce)
{
    auto& toasts = container_->Resolve<PVA::GUI::ToastrController>();
    const auto hiddenToasts = [&toasts] {
        std::vector<const PVA::GUI::ToastView*> found;
        for (const auto* toast : toasts.ActiveToasts()) {
            if (toast->Model().Message.rfind("You have ", 0) == 0 && !toast->Hiding()) {
                found.push_back(toast);
            }
        }
        return found;
    };
    CloseToasts();
    Frames(60);
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(landscape ? "to landscape" : "back to portrait");
        scene_.SetScreenSize(landscape ? engine::Vector2{1920, 1080} : engine::Vector2{1080, 1920});
        Frames(5);
        const auto shown = hiddenToasts();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown.front()->Repeats(), 0) << "raised more than once for one turn";
        CloseToasts();
        Frames(60);
        ASSERT_TRUE(hiddenToasts().empty());
    }
}

// The presets popup lists a live preview per preset, a couple of frames apart; a tap on one puts
// a control of the preset into the edited widget as one undoable command, and undo takes it out.
TEST_F(ComposedEditorPopupsTest, ThePresetsPopupShowsPreviewsAndATapInsertsThePresetAsOneCommand)
{
    ReceivePresets();
    auto& undo = container_->Resolve<PVA::Core::Services::EditorUndoRedoStackService>();
    const bool couldUndo = undo.CanUndo();
    const auto main = Control("h-main");
    const std::size_t before = main->Children().size();

    Request(Signals::PopupType::PresetsMenu, true);
    auto* popup = Popup(Signals::PopupType::PresetsMenu);
    ASSERT_NE(popup, nullptr) << "the factory makes the presets popup";
    ASSERT_TRUE(popup->IsActive());
    EXPECT_TRUE(PresetItems().empty()) << "the list starts on the next frame";
    Frames(2);
    EXPECT_EQ(PresetItems().size(), 1u) << "one preview, then two frames' wait";
    Frames(4);
    auto items = PresetItems();
    ASSERT_EQ(items.size(), 2u);
    for (auto* item : items) {
        const auto& facade = item->PreviewFacade();
        ASSERT_NE(facade, nullptr);
        const auto copy = std::dynamic_pointer_cast<ControlModel>(facade->Model());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetControlType(), item->Model()->ControlType()) << "the preview is a control of the preset";
        EXPECT_TRUE(copy->IsPreset());
        ASSERT_NE(facade->GetRectTransform(), nullptr);
        EXPECT_EQ(facade->GetRectTransform()->Owner().Parent(), item->ControlBase.Get());
        EXPECT_GT(facade->GetRectTransform()->SizeDelta().x, 0) << "the preview has the size of its grid";
        const auto* view = dynamic_cast<const PVA::GUI::ControlView*>(facade->View());
        ASSERT_NE(view, nullptr);
        const auto* badge = view->OuterText.Get();
        EXPECT_FALSE(badge && badge->Owner().ActiveSelf()) << "a preview shows no size badge";
    }
    const auto wide = std::find_if(items.begin(), items.end(), [](auto* item) { return item->Model()->OuterSize() == GSize{2, 1}; });
    ASSERT_NE(wide, items.end());

    (*wide)->ClickButton.Get()->OnClick.Invoke();
    Frames(2);
    ASSERT_EQ(main->Children().size(), before + 1) << "a control made from the preset";
    const auto made = main->Children().back();
    EXPECT_EQ(made->GetControlType(), ControlType::Button);
    EXPECT_EQ(made->OuterSize().Value(), (GSize{2, 1}));
    EXPECT_NE(PVA::GUI::ControlFacade::Of(*made), nullptr) << "drawn in the editor";
    ASSERT_TRUE(undo.CanUndo());
    undo.Undo();
    EXPECT_EQ(main->Children().size(), before) << "undo takes it out";
    EXPECT_EQ(undo.CanUndo(), couldUndo) << "one command for the insert";

    Request(Signals::PopupType::PresetsMenu, false);
    Frame();
    EXPECT_TRUE(PresetItems().empty()) << "hiding drops the previews";
}

// Showing while the store is empty waits for the catalogue; a catalogue arriving while hidden
// builds nothing, and hiding during the build stops it.
TEST_F(ComposedEditorPopupsTest, ThePresetsListWaitsForTheCatalogueAndStopsWhenHidden)
{
    Request(Signals::PopupType::PresetsMenu, true);
    Frames(4);
    EXPECT_TRUE(PresetItems().empty());
    ReceivePresets();
    Frames(6);
    EXPECT_EQ(PresetItems().size(), 2u) << "the catalogue fills the open list";

    Request(Signals::PopupType::PresetsMenu, false);
    ReceivePresets();
    Frames(6);
    EXPECT_TRUE(PresetItems().empty()) << "nothing is built while hidden";

    Request(Signals::PopupType::PresetsMenu, true);
    Frames(2);
    ASSERT_EQ(PresetItems().size(), 1u);
    Request(Signals::PopupType::PresetsMenu, false);
    Frames(6);
    EXPECT_TRUE(PresetItems().empty()) << "the stopped builder adds no more";
}

// A drag of an item up out of the sheet asks for a control by drag (a sideways one scrolls); a long press opens an editable
// preset's menu, does nothing for another, and neither makes a control by the tap that ends it.
TEST_F(ComposedEditorPopupsTest, ADragOutOrALongPressOnAPresetItemDoesWhatItSays)
{
    ReceivePresets();
    Request(Signals::PopupType::PresetsMenu, true);
    Frames(30);
    auto items = PresetItems();
    ASSERT_EQ(items.size(), 2u);
    std::vector<Signals::GUIControllerEventSignalType> requests;
    auto listening = Signals::GUIControllerEvent::SubscribeToken([&](const Signals::GUIControllerEventSignalData& data) { requests.push_back(data.Type); });
    const auto centre = [](PVA::GUI::ControlPresetFacade& item) {
        const auto corners = item.Owner().Transform().GetWorldCorners();
        return engine::Vector2{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    };
    auto& menus = container_->Resolve<PVA::GUI::DropdownMenuStateController>();
    for (const bool editable : {false, true}) {
        std::const_pointer_cast<ControlPreset>(std::dynamic_pointer_cast<const ControlPreset>(items.front()->Model()))->SetIsEditable(editable);
        const auto at = centre(*items.front());
        scene_.PointerDown(0, at);
        Frames(30);
        scene_.PointerUp(0, at);
        Frame();
        EXPECT_EQ(menus.CurrentType() == PVA::GUI::DropdownMenuStateType::WidgetEditorPresetContext, editable);
        EXPECT_TRUE(requests.empty()) << "the tap ending the long press makes nothing";
    }
    menus.SetState(PVA::GUI::DropdownMenuStateType::Default);
    Frames(2);
    // Out of the sheet along the bottom means up; a sideways move scrolls the list instead.
    const struct {
        engine::Vector2 step;
        bool dragsOut;
    } moves[] = {{{60, 0}, false}, {{0, 60}, true}};
    for (const auto& move : moves) {
        items = PresetItems();
        ASSERT_FALSE(items.empty());
        requests.clear();
        const auto from = centre(*items.back());
        scene_.PointerDown(0, from);
        Frame();
        for (int step = 1; step <= 4; ++step) {
            scene_.PointerMove(0, from + move.step * static_cast<float>(step));
            Frame();
        }
        scene_.PointerUp(0, from + move.step * 4.0f);
        Frame();
        EXPECT_EQ(requests, move.dragsOut ? std::vector<Signals::GUIControllerEventSignalType>{Signals::GUIControllerEventSignalType::CreateControlFromPresetByDrag}
                                          : std::vector<Signals::GUIControllerEventSignalType>{})
            << move.step.x << "," << move.step.y;
        Frames(30);
    }
}

// The long-pressed preset's menu shows its rows in the context menus' panel; its info row opens the
// info sheet of the preset's preview in the list.
TEST_F(ComposedEditorPopupsTest, APresetsInfoRowOpensTheSheetOfItsPreview)
{
    ReceivePresets();
    ASSERT_TRUE(LongPressAnEditablePreset());
    auto& menus = container_->Resolve<PVA::GUI::DropdownMenuStateController>();
    ASSERT_EQ(menus.CurrentType(), PVA::GUI::DropdownMenuStateType::WidgetEditorPresetContext);
    auto* panel = scene_.FindObject("WidgetContextDropdownMenu")->GetComponent<PVA::GUI::DropdownMenuPanelView>();
    PVA::GUI::DropdownMenuItemView* info = nullptr;
    for (auto* row : panel->MenuItems()) {
        if (row->Text() == "Information") {
            info = row;
        }
    }
    ASSERT_NE(info, nullptr) << "the preset's rows fill the panel";
    EXPECT_TRUE(panel->Panel()->ActiveInHierarchy()) << "and the panel shows";
    scene_.ForceUpdateCanvases();
    // The finger's tap: the menu lies over the popup it was opened from.
    CloseToasts();
    Tap(Centre(info->Owner()));
    EXPECT_EQ(menus.CurrentType(), PVA::GUI::DropdownMenuStateType::LayoutEntityInfo);
    const auto& sheet = *scene_.FindObject("LayoutEntityInfoDropdownMenu")->GetComponent<PVA::GUI::DropdownMenuPanelView>();
    EXPECT_FALSE(sheet.MenuItems().empty()) << "the sheet shows the preview's facts";
}

// The close button slides the panel out before the popup hides; with the orientation neither
// landscape nor portrait nothing slides and the popup hides at once.
TEST_F(ComposedEditorPopupsTest, ThePresetsPanelSlidesOutBeforeHidingAndClosesAtOnceWithoutAnOrientation)
{
    ReceivePresets();
    const struct {
        PVA::Core::States::ApplicationOrientation orientation;
        bool slides;
    } cases[] = {{PVA::Core::States::ApplicationOrientation::P, true}, {PVA::Core::States::ApplicationOrientation::None, false},
                 {PVA::Core::States::ApplicationOrientation::Any, false}};
    for (const auto& c : cases) {
        Request(Signals::PopupType::PresetsMenu, true);
        auto* popup = Popup(Signals::PopupType::PresetsMenu);
        ASSERT_NE(popup, nullptr);
        Frames(20);
        auto* view = popup->View()->GetComponent<PVA::GUI::ControlPresetsPopupView>();
        ASSERT_NE(view, nullptr);
        auto* close = view->CloseButton.Get();
        ASSERT_NE(close, nullptr);
        // Set just before the tap: the app follows the screen's own orientation again each frame.
        PVA::Core::StateManager::AppOrientationStateController().SetState(c.orientation);
        close->OnClick.Invoke();
        EXPECT_EQ(popup->IsActive(), c.slides) << "the slide runs first";
        Frames(20);
        EXPECT_FALSE(popup->IsActive()) << static_cast<int>(c.orientation);
    }
}

// The popup closed by its close button or by a tap above its sheet, then at once, while the sheet
// still slides out, a tap on a preset it shows: no control is made from it.
TEST_F(ComposedEditorPopupsTest, ATapWhileThePresetsSheetSlidesOutMakesNoControl)
{
    const struct {
        const char* name;
        bool byTheCloseButton; // else by a tap above the sheet
    } cases[] = {{"closed-by-its-button", true}, {"closed-by-a-tap-above", false}};
    ReceivePresets();
    CloseToasts();
    const auto main = Control("h-main");
    PVA::Core::StateManager::AppOrientationStateController().SetState(PVA::Core::States::ApplicationOrientation::P);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = main->Children().size();
        Request(Signals::PopupType::PresetsMenu, true);
        Frames(30);
        auto* popup = PresetsPopup();
        ASSERT_NE(popup, nullptr);
        const auto items = PresetItems();
        ASSERT_FALSE(items.empty());
        auto* preset = &items.front()->Owner();
        auto* window = PresetsView()->WindowRect();
        ASSERT_NE(window, nullptr);
        const auto sheet = window->GetWorldCorners();
        const auto closing = c.byTheCloseButton ? Centre(PresetsView()->CloseButton.Get()->Owner()) : engine::Vector2{(sheet[0].x + sheet[2].x) / 2, sheet[2].y + 40};
        scene_.PointerDown(0, closing);
        Frame();
        scene_.PointerUp(0, closing);
        Frame();
        ASSERT_TRUE(popup->IsActive()) << "the sheet still slides out";
        // The next finger comes down at once on the preset's lower part, which the sliding sheet
        // keeps under it for the tap's few frames.
        const auto under = [&] {
            const auto corners = preset->Transform().GetWorldCorners();
            return std::array<float, 4>{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
        };
        const auto start = under();
        const engine::Vector2 onThePreset{(start[0] + start[2]) / 2, start[1] + (start[3] - start[1]) / 4};
        const auto holds = [&] {
            const auto now = under();
            return preset->ActiveInHierarchy() && now[0] <= onThePreset.x && onThePreset.x <= now[2] && now[1] <= onThePreset.y && onThePreset.y <= now[3];
        };
        scene_.PointerDown(0, onThePreset);
        Frame();
        ASSERT_TRUE(holds()) << "the preset is under the finger as it comes down";
        scene_.PointerUp(0, onThePreset);
        Frame();
        ASSERT_TRUE(holds()) << "the preset is under the finger as it lifts";
        Frames(30);
        EXPECT_FALSE(popup->IsActive()) << "the sheet is gone";
        EXPECT_EQ(main->Children().size(), before) << "no control made by the tap on the closing sheet";
    }
}

// Each orientation gets its own window: the panel down the left edge in landscape, the sheet
// along the bottom otherwise; the view lends the popup that window's list and tabs, also when
// the app turns while the popup is hidden.
TEST_F(ComposedEditorPopupsTest, ThePresetsPopupUsesTheWindowOfTheAppsOrientation)
{
    using PVA::Core::States::ApplicationOrientation;
    ReceivePresets();
    Request(Signals::PopupType::PresetsMenu, true);
    Request(Signals::PopupType::PresetsMenu, false);
    auto* view = PresetsView();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->LandscapeView.Get(), nullptr);
    ASSERT_NE(view->PortraitView.Get(), nullptr);
    const struct {
        ApplicationOrientation orientation;
        bool landscape;
    } cases[] = {{ApplicationOrientation::L, true}, {ApplicationOrientation::P, false}, {ApplicationOrientation::L, true}};
    for (const auto& c : cases) {
        PVA::Core::StateManager::AppOrientationStateController().SetState(c.orientation);
        const auto* variant = dynamic_cast<PVA::GUI::ControlPresetsPopupView*>(c.landscape ? view->LandscapeView.Get() : view->PortraitView.Get());
        ASSERT_NE(variant, nullptr);
        EXPECT_EQ(view->Window.Get(), variant->Window.Get()) << static_cast<int>(c.orientation);
        EXPECT_EQ(view->PresetsPanelContainer.Get(), variant->PresetsPanelContainer.Get());
        EXPECT_EQ(view->FilterTabs.Get(), variant->FilterTabs.Get());
        EXPECT_EQ(view->ContentScroll.Get(), variant->ContentScroll.Get());
        EXPECT_EQ(view->CloseButton.Get(), variant->CloseButton.Get());
    }
    for (const bool landscape : {true, false}) {
        scene_.SetScreenSize(landscape ? engine::Vector2{1920, 1080} : engine::Vector2{1080, 1920});
        Frames(2);
        Request(Signals::PopupType::PresetsMenu, true);
        Frames(30);
        const auto* shown = landscape ? view->LandscapeView.Get() : view->PortraitView.Get();
        const auto* other = landscape ? view->PortraitView.Get() : view->LandscapeView.Get();
        EXPECT_TRUE(shown->Window.Get()->ActiveInHierarchy()) << landscape;
        EXPECT_FALSE(other->Window.Get()->ActiveInHierarchy()) << landscape;
        EXPECT_EQ(PresetItems().size(), 2u) << "the list fills the shown window";
        const auto corners = shown->Window.Get()->Transform().GetWorldCorners();
        const auto screen = scene_.ScreenSize();
        if (landscape) {
            EXPECT_NEAR(corners[0].x, 0, 1) << "slid in to the left edge";
            EXPECT_NEAR(corners[1].y - corners[0].y, screen.y, 1) << "as high as the screen";
        } else {
            EXPECT_NEAR(corners[0].y, 0, 1) << "slid up onto the bottom edge";
            EXPECT_NEAR(corners[2].x - corners[0].x, screen.x, 1) << "as wide as the screen";
        }
        Request(Signals::PopupType::PresetsMenu, false);
        Frame();
        EXPECT_FALSE(shown->Window.Get()->ActiveInHierarchy());
    }
}

// The tabs are the groups of the instantiatable presets in ascending order and then "Hidden", each
// with its group's picture; a group's tab lists that group only, the hidden tab lists the widget's
// hidden controls (also those hidden through a parent), and a tap on one shows it again and takes
// it off the list while the popup stays open.
TEST_F(ComposedEditorPopupsTest, ThePresetsTabsFilterByGroupAndTheHiddenTabShowsAControlAgain)
{
    Hide("h-scenes");
    ReceivePresets();
    Request(Signals::PopupType::PresetsMenu, true);
    Frames(30);
    auto* popup = PresetsPopup();
    ASSERT_NE(popup, nullptr);
    auto* tabs = PresetsView()->FilterTabs.Get();
    ASSERT_NE(tabs, nullptr);
    EXPECT_TRUE(tabs->Owner().ActiveInHierarchy());
    std::vector<std::string> labels;
    std::vector<std::string> icons;
    for (const auto& tab : tabs->Tabs()) {
        labels.push_back(tab.Get()->Label()->GetText());
        const auto* icon = tab.Get()->Icon();
        icons.push_back(icon && icon->Enabled() && icon->GetSprite() ? icon->GetSprite()->name : "none");
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Button", "Label", "Hidden"}));
    EXPECT_EQ(icons, (std::vector<std::string>{"ButtonFilter", "LabelFilter", "HiddenAttr"})) << "each tab shows its group's shipped picture";

    const struct {
        int tab;
        std::vector<std::string> listed;
    } cases[] = {{1, {"Preset p-label"}}, {0, {"Preset p-button", "Preset p-wide"}}, {2, {"h-scenes", "h-movie", "h-night", "h-secret"}}};
    for (const auto& c : cases) {
        tabs->Tabs()[static_cast<std::size_t>(c.tab)].Get()->GetToggle()->SetIsOn(true);
        Frames(30);
        std::vector<std::string> listed;
        for (auto* item : PresetItems()) {
            listed.push_back(item->Model() ? item->Model()->Name() : item->ControlModel()->Uid());
        }
        EXPECT_EQ(listed, c.listed) << "tab " << c.tab;
    }
    ASSERT_TRUE(popup->IsActive());
    EXPECT_FALSE(PresetsView()->RefreshBtn.Get()->ActiveSelf()) << "no pull refreshes the hidden list";

    auto items = PresetItems();
    ASSERT_FALSE(items.empty());
    items.front()->ClickButton.Get()->OnClick.Invoke();
    Frames(2);
    EXPECT_FALSE(Control("h-scenes")->IsHidden()) << "the panel is shown again";
    EXPECT_TRUE(popup->IsActive()) << "the popup stays open";
    EXPECT_EQ(PresetItems().size(), 3u) << "its item leaves the list";
}

// A pull to the left at the list's end refreshes only past 600 pixels: the list and tabs go, a
// busy indicator waits for the presets and they come back when the desktop answers. Lifting the
// finger before re-arms the pull without refreshing.
TEST_F(ComposedEditorPopupsTest, APullPastTheListsEndRefreshesThePresetsOnlyBeyond600Pixels)
{
    ReceivePresets();
    const struct {
        float pull;
        bool lift;
        bool refreshes;
    } cases[] = {{600, false, false}, {300, true, false}, {601, false, true}};
    for (const auto& c : cases) {
        Request(Signals::PopupType::PresetsMenu, true);
        Frames(30);
        auto* popup = PresetsPopup();
        ASSERT_NE(popup, nullptr);
        auto* view = PresetsView();
        ASSERT_TRUE(view->RefreshBtn.Get()->ActiveSelf()) << "armed once the list is complete";
        // On the empty end of the list, clear of the items.
        const auto corners = view->ContentScroll.Get()->Owner().Transform().GetWorldCorners();
        const engine::Vector2 from{corners[2].x - 20, (corners[0].y + corners[2].y) / 2};
        scene_.PointerDown(0, from);
        Frame();
        // The list's drag starts on the first move and scrolls it on the next: the pull counts
        // from there.
        for (const float x : {40.0f, 80.0f}) {
            scene_.PointerMove(0, from - engine::Vector2{x, 0});
            Frame();
        }
        const engine::Vector2 held = from - engine::Vector2{80, 0};
        for (int step = 1; step <= 4; ++step) {
            scene_.PointerMove(0, held - engine::Vector2{c.pull * static_cast<float>(step) / 4, 0});
            Frame();
        }
        if (c.lift) {
            scene_.PointerUp(0, held - engine::Vector2{c.pull, 0});
            Frame();
            EXPECT_TRUE(view->RefreshBtn.Get()->ActiveSelf()) << "re-armed";
            scene_.PointerDown(0, from);
        }
        // Items let go of at the end of a frame leave with the next one.
        Frame();
        EXPECT_EQ(popup->IsBusy(), c.refreshes) << c.pull;
        EXPECT_EQ(PresetItems().empty(), c.refreshes) << c.pull;
        EXPECT_EQ(view->FilterTabs.Get()->Owner().ActiveSelf(), !c.refreshes) << c.pull;
        scene_.PointerUp(0, from);
        Frames(2);
        if (c.refreshes) {
            ReceivePresets();
            Frames(30);
            EXPECT_FALSE(popup->IsBusy()) << "the answer ends the wait";
            EXPECT_EQ(PresetItems().size(), 2u);
            EXPECT_TRUE(view->FilterTabs.Get()->Owner().ActiveSelf());
        }
        Request(Signals::PopupType::PresetsMenu, false);
        Frames(2);
    }
}

// Without an answer the stored presets come back after 10 s instead of an endless indicator.
TEST_F(ComposedEditorPopupsTest, ARefreshWithoutAnAnswerShowsTheStoredPresetsAgain)
{
    ReceivePresets();
    Request(Signals::PopupType::PresetsMenu, true);
    Frames(30);
    auto* popup = PresetsPopup();
    auto* view = PresetsView();
    const auto corners = view->ContentScroll.Get()->Owner().Transform().GetWorldCorners();
    const engine::Vector2 from{corners[2].x - 20, (corners[0].y + corners[2].y) / 2};
    scene_.PointerDown(0, from);
    for (int step = 1; step <= 6; ++step) {
        Frame();
        scene_.PointerMove(0, from - engine::Vector2{200.0f * static_cast<float>(step), 0});
    }
    Frame();
    scene_.PointerUp(0, from - engine::Vector2{1200, 0});
    Frame();
    ASSERT_TRUE(popup->IsBusy());
    Frame(std::chrono::seconds(9));
    EXPECT_TRUE(popup->IsBusy()) << "still waiting";
    Frame(std::chrono::seconds(2));
    Frames(30);
    EXPECT_FALSE(popup->IsBusy());
    EXPECT_EQ(PresetItems().size(), 2u);
}

#ifdef PVA_WITH_QT
// The editor drawn in software; made before the popup opens, so its text backend measures the
// popup's captions as they are laid out.
struct Picture {
    explicit Picture(engine::Scene& scene) : scene(scene), renderer(scene) { text.AttachTo(renderer); }
    // Draws the scene and writes it to build/screenshots/<name>.png.
    void Draw(const std::string& name)
    {
        pva_test::HideToasts(scene);
        scene.ForceUpdateCanvases();
        renderer.Render();
        const std::string folder = std::string(PVA_SOURCE_DIR) + "/build/screenshots/";
        std::filesystem::create_directories(folder);
        engine::qt::ScreenCapture(renderer).SavePng(folder + name + ".png");
    }
    QColor At(engine::Vector2 p) const
    {
        const QImage& image = renderer.Image();
        return image.pixelColor(static_cast<int>(p.x), image.height() - 1 - static_cast<int>(p.y));
    }
    // Pixels in the object's rectangle that differ from its lower left corner.
    int Marks(const engine::SceneObject& object) const
    {
        const auto corners = object.Transform().GetWorldCorners();
        const QColor ground = At(corners[0] + engine::Vector2{1, 1});
        int count = 0;
        for (float x = corners[0].x + 2; x < corners[2].x - 2; x += 3) {
            for (float y = corners[0].y + 2; y < corners[2].y - 2; y += 3) {
                count += At({x, y}) != ground ? 1 : 0;
            }
        }
        return count;
    }
    engine::Scene& scene;
    engine::qt::SceneRenderer renderer;
    engine::qt::QtTextBackend text{PVA_FONT_DIR};
};

// The editor on a phone's screen, measured before the app is composed.
class PhonePopupsTest : public ComposedEditorPopupsTest {
protected:
    pva_test::PhoneMetrics phone_;
};

// The open popup drawn: the dark window over the editor, each cell's preview square filled by
// the drawn control and its blue "Show" button under it.
TEST_F(PhonePopupsTest, TheOpenHiddenControlsPopupIsDrawn)
{
    Hide("h-lock");
    Picture picture(scene_);
    Request(Signals::PopupType::HiddenControlsMenu, true);
    Frames(20);
    picture.Draw("hidden-controls-popup");

    const auto cells = Cells();
    ASSERT_EQ(cells.size(), 2u);
    const QColor window = picture.At(Centre(*scene_.FindObject("Title")) + engine::Vector2{0, 30});
    for (auto* cell : cells) {
        const QColor button = picture.At(Centre(cell->ShowButton.Get()->Owner()) + engine::Vector2{-30 * PVA::Core::AndroidMetrics::Density(), 0});
        EXPECT_GT(button.blue(), 200) << "the blue show button";
        EXPECT_LT(button.red(), 100);
        // The square holds a drawn control: some pixel in it differs from the empty square.
        const engine::SceneObject& square = *cell->ControlBase.Get();
        const QColor empty = picture.At(square.Transform().GetWorldCorners()[0] + engine::Vector2{1, 1});
        EXPECT_GT(picture.Marks(square), 20) << PreviewUid(*cell) << ": its preview is drawn";
        EXPECT_NE(empty, window);
    }
}

// Each editor popup lays the dialogs' dimmer over the editor behind it: just above its window the
// page is drawn at four tenths of its own brightness, so it no longer looks live.
TEST_F(PhonePopupsTest, EachPopupDimsTheEditorBehindIt)
{
    Hide("h-lock");
    ReceivePresets();
    for (const auto type : {Signals::PopupType::HiddenControlsMenu, Signals::PopupType::PresetsMenu}) {
        SCOPED_TRACE(static_cast<int>(type));
        Picture picture(scene_);
        Frames(5);
        pva_test::HideToasts(scene_);
        scene_.ForceUpdateCanvases();
        picture.renderer.Render();
        const QImage before = picture.renderer.Image().copy();
        Request(type, true);
        Frames(30);
        pva_test::HideToasts(scene_);
        scene_.ForceUpdateCanvases();
        picture.renderer.Render();
        const auto* view = Popup(type)->View()->GetComponent<PVA::GUI::PopupView>();
        const auto* window = view ? view->Window.Get() : nullptr;
        ASSERT_NE(window, nullptr);
        const auto corners = window->Transform().GetWorldCorners();
        int checked = 0;
        for (const float x : {0.2F, 0.5F, 0.8F}) {
            const engine::Vector2 at{corners[0].x + (corners[2].x - corners[0].x) * x, corners[2].y + 40};
            const QColor page = before.pixelColor(static_cast<int>(at.x), before.height() - 1 - static_cast<int>(at.y));
            const QColor dimmed = picture.At(at);
            for (const auto [was, is] : {std::pair{page.red(), dimmed.red()}, std::pair{page.green(), dimmed.green()}, std::pair{page.blue(), dimmed.blue()}}) {
                EXPECT_NEAR(is, was * 0.4, 4) << "at " << at.x << "," << at.y;
            }
            ++checked;
        }
        EXPECT_EQ(checked, 3);
        Request(type, false);
        Frames(30);
    }
}

// The presets sheet drawn along the bottom: each item's square holds its drawn preview and the
// preset's name is written under it; the editable preset alone carries the drawn pencil.
TEST_F(PhonePopupsTest, TheOpenPresetsPopupIsDrawn)
{
    ReceivePresets();
    Picture picture(scene_);
    Request(Signals::PopupType::PresetsMenu, true);
    Frames(20);
    picture.Draw("presets-popup");

    const auto items = PresetItems();
    ASSERT_EQ(items.size(), 2u);
    const auto panel = PresetsView()->PresetsPanelContainer.Get()->Transform().GetWorldCorners();
    EXPECT_LT(panel[0].x, 20 * PVA::Core::AndroidMetrics::Density()) << "the list starts at the left edge";
    for (auto* item : items) {
        // The button's face and the label's text both draw in the preview.
        EXPECT_GT(picture.Marks(*item->ControlBase.Get()), 20) << item->Model()->Name() << ": its preview is drawn";
        EXPECT_GT(picture.Marks(item->Label.Get()->Owner()), 5) << item->Model()->Name() << ": its name is written";
        auto* pencil = item->EditIcon.Get();
        ASSERT_NE(pencil, nullptr);
        EXPECT_EQ(pencil->ActiveInHierarchy(), item->Model()->IsEditable()) << item->Model()->Name();
        if (item->Model()->IsEditable()) {
            EXPECT_GT(picture.Marks(*pencil), 5) << "the pencil is drawn";
            // Above the preview's square, not over a corner of the preview drawn in it.
            const auto mark = pencil->Transform().GetWorldCorners();
            const auto square = item->ControlBase.Get()->Transform().GetWorldCorners();
            EXPECT_GE(mark[0].y, square[2].y - 0.5F) << "the pencil lies clear of the preview";
            const auto card = item->Owner().Transform().GetWorldCorners();
            EXPECT_LE(mark[2].x, card[2].x) << "the pencil lies inside its card";
            EXPECT_LE(mark[2].y, card[2].y);
        }
    }
}

// A name too long for its card, as a sentence or as one word, is cut to the card: nothing of it is
// drawn in the gaps beside the card or under it, and the cut name is still written.
TEST_F(PhonePopupsTest, APresetsLongNameStaysInsideItsCard)
{
    const float dp = PVA::Core::AndroidMetrics::Density();
    for (const char* name : {"Living room ceiling lights and the lamp by the window over there", "LivingRoomCeilingLightsAndTheLampByTheWindow"}) {
        ReceivePresets(name);
        Picture picture(scene_);
        Request(Signals::PopupType::PresetsMenu, true);
        Frames(20);
        picture.Draw("presets-popup-long-name");
        const auto items = PresetItems();
        ASSERT_EQ(items.size(), 2u) << name;
        for (auto* item : items) {
            const auto card = item->Owner().Transform().GetWorldCorners();
            const auto label = item->Label.Get()->Owner().Transform().GetWorldCorners();
            // The window's ground just right of the card, level with the preview, where no text is.
            const QColor ground = picture.At({card[2].x + 4 * dp, card[2].y - 4 * dp});
            const auto marks = [&](float left, float right, float bottom, float top) {
                int count = 0;
                for (float x = left; x < right; x += 2) {
                    for (float y = bottom; y < top; y += 2) {
                        count += picture.At({x, y}) != ground ? 1 : 0;
                    }
                }
                return count;
            };
            EXPECT_GT(picture.Marks(item->Label.Get()->Owner()), 5) << name << ": the cut name is written";
            EXPECT_EQ(marks(card[0].x - 10 * dp, card[0].x - 1, label[0].y, label[2].y), 0) << name << ": drawn left of its card";
            EXPECT_EQ(marks(card[2].x + 1, card[2].x + 10 * dp, label[0].y, label[2].y), 0) << name << ": drawn right of its card";
            EXPECT_EQ(marks(card[0].x, card[2].x, card[0].y - 10 * dp, card[0].y - 1), 0) << name << ": drawn under its card";
        }
        Request(Signals::PopupType::PresetsMenu, false);
        Frames(4);
    }
}

// At the phone's density: the presets popup with its group tabs, then on its hidden tab, in
// portrait (the sheet along the bottom) and landscape (the panel down the left edge).
class PresetsPopupPictures : public ComposedEditorPopupsTest {
protected:
    // The tallest run of rows of a card's preview square holding a pixel at 4.5:1 or more against
    // the card's own colour, taken at its top-left corner; specks are a row or two, text is many.
    int InkRows(const PVA::GUI::ControlPresetFacade& item)
    {
        const auto* holder = item.ControlBase.Get();
        if (!holder) {
            return 0;
        }
        const auto card = item.Owner().Transform().GetWorldCorners();
        const QColor ground = phone_.At({card[1].x + 2, card[1].y - 2});
        const auto room = holder->Transform().GetWorldCorners();
        int best = 0;
        int run = 0;
        for (float y = room[0].y + 1; y < room[2].y - 1; y += 1) {
            bool ink = false;
            for (float x = room[0].x + 1; x < room[2].x - 1 && !ink; x += 1) {
                ink = pva_test::Contrast(phone_.At({x, y}), ground) >= 4.5;
            }
            run = ink ? run + 1 : 0;
            best = std::max(best, run);
        }
        return best;
    }
    pva_test::PhonePicture phone_{scene_};
};

TEST_F(PresetsPopupPictures, ThePresetsPopupWithItsTabsAndItsHiddenTabInBothOrientations)
{
    Hide("h-scenes");
    ReceivePresets();
    for (const bool landscape : {false, true}) {
        const std::string side = landscape ? "-landscape" : "-portrait";
        scene_.SetScreenSize(landscape ? engine::Vector2{1920, 1080} : engine::Vector2{1080, 1920});
        Frames(4);
        Request(Signals::PopupType::PresetsMenu, true);
        Frames(30);
        EXPECT_EQ(Title(), "Home") << side << ": the editor's bar names the widget";
        EXPECT_EQ(PresetItems().size(), 2u) << side;
        EXPECT_TRUE(phone_.Save("dialogs", "presets-popup-tabs" + side));
        const float dp = PVA::Core::AndroidMetrics::Density();
        // The tab of the listed cards is lit, its bar under it, and every card is of its group.
        auto* strip = PresetsView()->FilterTabs.Get();
        ASSERT_NE(strip, nullptr);
        std::vector<std::string> lit;
        for (const auto& tab : strip->Tabs()) {
            if (tab.Get()->GetToggle()->IsOn()) {
                lit.push_back(tab.Get()->Label()->GetText());
            }
        }
        EXPECT_EQ(lit, std::vector<std::string>{"Button"}) << side;
        const auto first = strip->Tabs().front().Get()->Owner().Transform().GetWorldCorners();
        const auto* plank = strip->_selectedPlank.Get();
        ASSERT_TRUE(plank && plank->ActiveInHierarchy()) << side << ": the lit tab's bar";
        const auto bar = plank->Transform().GetWorldCorners();
        EXPECT_NEAR((bar[0].x + bar[2].x) / 2, (first[0].x + first[2].x) / 2, 2 * dp) << side << ": the bar lies under the lit tab";
        for (auto* item : PresetItems()) {
            EXPECT_EQ(item->Model()->ControlGroup(), ControlGroup::Button) << side << ": " << item->Model()->Name();
        }
        // The refresh mark lies inside the window, clear of every card.
        const auto mark = PresetsView()->RefreshBtn.Get()->Transform().GetWorldCorners();
        const auto window = PresetsView()->Window.Get()->Transform().GetWorldCorners();
        EXPECT_GE(mark[0].x, window[0].x) << side;
        EXPECT_LE(mark[2].x, window[2].x - 4 * dp) << side << ": the mark keeps off the window's edge";
        for (auto* item : PresetItems()) {
            const auto card = item->Owner().Transform().GetWorldCorners();
            if (card[2].x <= window[2].x) {
                EXPECT_TRUE(card[2].x <= mark[0].x || card[0].x >= mark[2].x) << side << ": the mark over " << item->Model()->Name();
            }
        }
        const auto readable = [&](const std::string& tab) {
            for (auto* item : PresetItems()) {
                // Only the cards the scrolled list shows whole.
                if (item->Owner().Transform().GetWorldCorners()[2].x > static_cast<float>(phone_.Image().width())) {
                    continue;
                }
                // A line of text at the phone's smallest size is some 8 dp tall.
                EXPECT_GE(InkRows(*item), static_cast<int>(8 * dp)) << side << tab << ": card " << item->Label.Get()->Owner().Name() << " shows readable ink";
            }
        };
        readable(" presets");
        auto* tabs = PresetsView()->FilterTabs.Get();
        ASSERT_NE(tabs, nullptr);
        tabs->Tabs().back().Get()->GetToggle()->SetIsOn(true);
        Frames(30);
        std::size_t hidden = 0;
        for (const auto& control : Control("h-main")->GetChildrenRecursive()) {
            hidden += control->IsHidden() ? 1 : 0;
        }
        EXPECT_EQ(PresetItems().size(), hidden) << side << ": the controls hidden in this orientation";
        EXPECT_TRUE(phone_.Save("dialogs", "presets-popup-hidden" + side));
        readable(" hidden");
        Request(Signals::PopupType::PresetsMenu, false);
        Frames(4);
    }
}

// The editor turned with a hidden control says so in a toast, counted on a second turn: the
// card holds its whole text, laid out and drawn, in landscape and back in portrait.
TEST_F(PresetsPopupPictures, TheHiddenControlsToastShowsItsWholeTextInBothOrientations)
{
    ASSERT_TRUE(Control("h-secret")->IsHidden()) << "the fixture's hidden button";
    auto& toasts = container_->Resolve<PVA::GUI::ToastrController>();
    for (const bool landscape : {true, false}) {
        const std::string side = landscape ? "landscape" : "portrait";
        scene_.SetScreenSize(landscape ? engine::Vector2{1920, 1080} : engine::Vector2{1080, 1920});
        Frames(30);
        const PVA::GUI::ToastView* card = nullptr;
        for (const auto* shown : toasts.ActiveToasts()) {
            card = shown->Model().Message.rfind("You have", 0) == 0 ? shown : card;
        }
        ASSERT_NE(card, nullptr) << side << ": the turn tells of the hidden control";
        const auto* message = card->Owner().Find(PVA::GUI::ToastView::MessageName)->GetComponent<PVA::GUI::UiLabel>();
        ASSERT_NE(message, nullptr);
        EXPECT_NE(message->GetText().find("hidden controls"), std::string::npos) << message->GetText();
        EXPECT_EQ(message->GetText().find("more)") != std::string::npos, !landscape) << side << ": the second turn is counted";
        EXPECT_FALSE(message->IsTruncated()) << side << ": \"" << message->GetText() << "\" is cut";
        const float box = message->Transform().GetRect().height;
        EXPECT_LE(message->Layout().contentSize.y, box + 1) << side << ": " << message->LineCount() << " lines in a box of " << box;
        EXPECT_TRUE(phone_.Save("toasts", "hidden-controls-toast-" + side, true));
        const auto corners = message->Owner().Transform().GetWorldCorners();
        EXPECT_GE(pva_test::ContrastInBox(phone_.Image(), corners[0].x, corners[0].y, corners[2].x, corners[2].y), 4.5) << side << ": the text is drawn";
    }
}

// A long-pressed preset's menu is drawn over the presets panel it opened from, its rows written;
// a row the account's rights over the preset's widget allow is drawn as bright as "Information",
// one they refuse is drawn greyed. A preset opens its menu only when it may be edited, so the
// account holds the edit right in every case.
TEST_F(PhonePopupsTest, TheOpenPresetMenuIsDrawnOverThePresetsPanelWithTheRowsTheRightsAllow)
{
    using Right = PVA::User::UserPrivilegeType;
    const struct {
        std::vector<Right> rights;
        bool deletable;
        const char* picture;
    } cases[] = {
        {{Right::ModifyWidget}, false, "preset-context-menu"},
        {{Right::ModifyWidget, Right::DeleteWidget}, true, "preset-context-menu-deletable"},
    };
    auto& rights = PVA::User::UserAccountData::Instance()->Privileges;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        rights.ClearWidgets();
        for (const auto right : c.rights) {
            rights.SetWidgetPrivilege(right, "w-p-button");
        }
        ReceivePresets();
        Picture picture(scene_);
        ASSERT_TRUE(LongPressAnEditablePreset());
        picture.Draw(c.picture);
        auto* panel = scene_.FindObject("WidgetContextDropdownMenu")->GetComponent<PVA::GUI::DropdownMenuPanelView>();
        ASSERT_FALSE(panel->MenuItems().empty());
        // The brightest ink of a row's caption.
        const auto ink = [&picture](const PVA::GUI::DropdownMenuItemView& row) {
            const auto* label = row.Owner().GetComponentInChildren<PVA::GUI::UiLabel>();
            const auto corners = (label ? label->Owner() : row.Owner()).Transform().GetWorldCorners();
            int brightest = 0;
            for (float x = corners[0].x + 1; x < corners[2].x - 1; x += 1) {
                for (float y = corners[0].y + 1; y < corners[2].y - 1; y += 1) {
                    brightest = std::max(brightest, picture.At({x, y}).lightness());
                }
            }
            return brightest;
        };
        std::map<std::string, int> drawn;
        for (const auto* row : panel->MenuItems()) {
            EXPECT_GT(picture.Marks(row->Owner()), 5) << row->Text() << ": written over the panel";
            drawn[row->Text()] = ink(*row);
        }
        ASSERT_EQ(drawn.size(), 3u) << "Edit preset, Delete preset, Information";
        const int bright = drawn["Information"];
        EXPECT_GE(drawn["Edit preset"], bright - 8) << "the edit right: drawn enabled";
        if (c.deletable) {
            EXPECT_GE(drawn["Delete preset"], bright - 8) << "the delete right: drawn enabled";
        } else {
            EXPECT_LT(drawn["Delete preset"], bright - 30) << "no delete right: drawn greyed";
        }
        container_->Resolve<PVA::GUI::DropdownMenuStateController>().SetState(PVA::GUI::DropdownMenuStateType::Default);
        Request(Signals::PopupType::PresetsMenu, false);
        Frames(30);
    }
    rights.ClearWidgets();
}
#endif

} // namespace
} // namespace ComposedEditorPopupsTest
