// The presets panel of the editor's control-presets state in the composed app: the cell scale of
// a preview, the previews built a few per frame, the group tabs, and a tap or a pull out of the
// list making one undoable control.
#include "PanelsFixture.h"
#include "support/PresetCatalogue.h"
#include "editor/states/EditorStateType.h"
#include "editor/states/GridStateController.h"
#include "editor/states/GridStateType.h"
#include "foundation/app/AppOrientationStateController.h"
#include "foundation/app/ApplicationOrientation.h"
#include "foundation/preload/PreloaderView.h"
#include "foundation/states/StateManager.h"
#include "foundation/view/EditorCachedObjects.h"
#include "shell/states/DropdownMenuStateController.h"
#include "foundation/account/UserAccountData.h"
#include "menus/dropdowns/DropdownMenuItemView.h"
#include "menus/dropdowns/DropdownMenuPanelView.h"
#include "link/info/WidgetInfo.h"
#include "model/controls/factory/ControlModelFactory.h"
#include "model/enums/ControlRole.h"
#include "model/presets/ControlPreset.h"
#include "network/models/NetworkEntityModel.h"
#include "panels/presets/EditorPanelPresetsState.h"
#include "panels/presets/PresetMenuItemView.h"
#include "panels/presets/PresetSpawner.h"
#include "panels/presets/PresetsMenuPanelSwitcher.h"
#include "panels/presets/PresetsMenuPanelView.h"
#include "engine/scene/Graphic.h"
#include "shell/states/ActionBarStateController.h"
#include "toolkit/gui/UiIcon.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/theme/PanelsUiSettings.h"

#include "engine/scene/text/Text.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace PresetsPanelTest {
namespace {

using namespace PVA::Core::Models;
using PVA::GUI::PresetMenuItemView;
using PVA::GUI::PresetSpawner;
using PVA::GUI::PresetsMenuPanelView;
namespace Signals = PVA::Core::Signals;

// The cell scale rule: the longer side fits the item, no cell passes the largest cell size, and
// the height never passes the item's maximum height.
TEST(PresetCellScale, PreviewSizeFollowsTheLongerSideTheLargestCellAndTheMaximumHeight)
{
    const struct {
        const char* name;
        PresetSpawner::ItemLimits limits;
        GSize outer;
        engine::Vector2 preview;
    } cases[] = {
        {"wide: the width fits, the cell is capped", {400, 300, 80}, {4, 2}, {320, 160}},
        {"wide: the width fits under the cap", {400, 300, 200}, {4, 2}, {400, 200}},
        {"square: the height is the limit", {400, 300, 200}, {2, 2}, {300, 300}},
        {"tall: the height is the limit", {400, 300, 200}, {1, 4}, {75, 300}},
        {"wide but too high: scaled down to the height", {600, 100, 500}, {3, 2}, {150, 100}},
        {"one cell: the largest cell", {400, 300, 80}, {1, 1}, {80, 80}},
        {"no cells: no preview", {400, 300, 80}, {0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        const float cell = PresetSpawner::CalculateCellSize(c.limits, c.outer.width, c.outer.height);
        const auto size = PresetSpawner::CalculatePresetSize(c.outer.width, c.outer.height, cell);
        EXPECT_FLOAT_EQ(size.x, c.preview.x) << c.name;
        EXPECT_FLOAT_EQ(size.y, c.preview.y) << c.name;
    }
}

TEST(PresetMenuItemFooter, ShowsTheOuterSizeInCellsWithoutNeedlessDecimals)
{
    EXPECT_EQ(PresetMenuItemView::FooterText(3, 2), "3x2");
    EXPECT_EQ(PresetMenuItemView::FooterText(2.5f, 1), "2.5x1");
}

class PresetsPanelTest : public pva_test::PanelsFixture {
protected:
    using PresetSpec = pva_test::PresetSpec;

    // The desktop's catalogue arrives.
    static void Receive(const std::vector<PresetSpec>& specs) { pva_test::ReceivePresetCatalogue(specs); }
    static std::vector<PresetSpec> TwoGroups()
    {
        return {{"p-ok", ControlType::Button, ControlGroup::Button, {1, 1}},
                {"p-wide", ControlType::Button, ControlGroup::Button, {2, 1}},
                {"p-title", ControlType::Label, ControlGroup::Label, {3, 1}},
                {"p-note", ControlType::Label, ControlGroup::Label, {2, 2}}};
    }
    // The editor's control-presets state, as the tool bar's presets tab opens it.
    void OpenPresets()
    {
        Command("open_presets_menu");
        Frame();
    }
    // The presets state left and entered again as the overlay enters it, no tab chosen.
    void ReEnter()
    {
        Panels().ResetStateToDefault();
        Frame();
        PVA::GUI::EditorPanelStateData data;
        data.EditorState = PVA::Core::States::EditorStateType::ControlPresets;
        Panels().SetStateFromStateData(data);
        Frame();
    }
    PresetsMenuPanelView* Panel()
    {
        auto* state = dynamic_cast<PVA::GUI::EditorPanelPresetsState*>(Panels().CurrentState());
        return state ? state->Panel() : nullptr;
    }
    std::vector<std::string> ShownUids()
    {
        std::vector<std::string> uids;
        if (auto* panel = Panel()) {
            for (const auto* item : panel->Items()) {
                uids.push_back(item->PresetModel() ? item->PresetModel()->PresetUid() : std::string());
            }
        }
        return uids;
    }
    // Frames until the list stops growing, at most `bound`.
    void LoadAll(int bound = 200)
    {
        std::size_t last = SIZE_MAX;
        int still = 0;
        for (int i = 0; i < bound && still < 8; ++i) {
            Frame();
            const auto now = Panel() ? Panel()->Items().size() : 0;
            still = now == last ? still + 1 : 0;
            last = now;
        }
        scene_.ForceUpdateCanvases();
    }
    std::size_t WidgetControls() const
    {
        std::size_t count = 0;
        for ([[maybe_unused]] const auto& control : Control("h-main")->GetChildrenRecursive()) {
            ++count;
        }
        return count;
    }
    // The control of the widget that the fixture layout does not have.
    ControlPtr NewestControl() const
    {
        ControlPtr found;
        for (const auto& control : Control("h-main")->GetChildrenRecursive()) {
            if (control->Uid().rfind("h-", 0) != 0) {
                found = control;
            }
        }
        return found;
    }
    void SetOrientation(PVA::Core::States::ApplicationOrientation orientation)
    {
        Turn(orientation == PVA::Core::States::ApplicationOrientation::L);
    }
    PVA::GUI::PresetsMenuPanelSwitcher& Switcher() { return *Panel()->Owner().GetComponent<PVA::GUI::PresetsMenuPanelSwitcher>(); }
    // A finger down at `from`, then pulled by `pull` in four steps, a frame each; still down.
    void PressAndPull(engine::Vector2 from, engine::Vector2 pull)
    {
        scene_.PointerDown(0, from);
        Frame();
        for (int step = 1; step <= 4; ++step) {
            scene_.PointerMove(0, from + pull * (static_cast<float>(step) / 4.0F));
            Frame();
        }
    }
    static void SwipeUp() { Signals::GlobalInputEvent::Invoke({Signals::GlobalInputEventGestureType::SwipeUp, nullptr}); }
    // The bar as the editor's presets state shows it.
    void ShowPresetsBar() { container_->Resolve<PVA::GUI::ActionBarStateController>().SetState(PVA::GUI::ActionBarStateType::PresetsMenu); }
    // Frames until the big panel's size stops changing (its tween ended), two seconds at most.
    void SettleBigPanel()
    {
        auto* big = Switcher()._bigPanel.Get();
        engine::Vector2 last{-1, -1};
        for (int i = 0; i < 120 && big; ++i) {
            Frame();
            const auto now = big->Transform().SizeDelta();
            if (now == last) {
                break;
            }
            last = now;
        }
        scene_.ForceUpdateCanvases();
    }
    // Whether every shown item lies under that content area.
    bool ItemsUnder(const engine::SceneObject* content)
    {
        const auto& items = Panel()->Items();
        return !items.empty() && std::all_of(items.begin(), items.end(), [&content](const PresetMenuItemView* item) {
            return item->Owner().Parent() == content;
        });
    }
};

// Nothing in the store: the list stays empty; the catalogue's arrival fills it. A group with no
// presets shows an empty list too.
TEST_F(PresetsPanelTest, AnEmptyStoreOrGroupShowsNoItemsAndArrivingPresetsFillTheList)
{
    OpenPresets();
    ASSERT_NE(Panel(), nullptr);
    LoadAll(40);
    EXPECT_TRUE(ShownUids().empty());
    EXPECT_NEAR(Panel()->Transform().GetRect().height, PVA::GUI::PanelsUiSettings::Instance()->GetPresetsPanelMinHeight(), 1)
        << "an empty panel keeps to its smallest height, the grid in sight above it";
#ifdef PVA_WITH_QT
    EXPECT_TRUE(Picture("presets-panel-empty"));
#endif

    Receive(TwoGroups());
    LoadAll();
    EXPECT_FALSE(ShownUids().empty()) << "the arrival loads the list";
    Command("select_presets_tab", "None");
    LoadAll();
    EXPECT_EQ(ShownUids(), (std::vector<std::string>{"p-ok", "p-wide", "p-title", "p-note"})) << "all groups, in the store's order";

    Command("select_presets_tab", "Toggle");
    LoadAll();
    EXPECT_TRUE(ShownUids().empty()) << "no toggle presets";
    EXPECT_EQ(Panel()->FilteredPresetGroup(), ControlGroup::Toggle);
}

// A catalogue with no presets that came before the panel opened shows an empty list, not one
// that looks as if it were still loading.
TEST_F(PresetsPanelTest, AnEmptyCatalogueThatCameFirstShowsNoBusyIndicator)
{
    Receive({});
    OpenPresets();
    ASSERT_NE(Panel(), nullptr);
    LoadAll(40);
    EXPECT_TRUE(ShownUids().empty());
    EXPECT_FALSE(Panel()->IsLoading());
}

// A list that came empty says so in the panel, once nothing is loading: the desktop's catalogue
// with no presets, or a group without any; presets arriving take the note away.
TEST_F(PresetsPanelTest, AnEmptyListSaysWhyAndTheNoteGoesWhenPresetsArrive)
{
    const auto note = [this]() -> const engine::Text* {
        const auto* object = scene_.FindObject("EmptyNote");
        return object && object->ActiveInHierarchy() ? object->GetComponent<engine::Text>() : nullptr;
    };
    OpenPresets();
    LoadAll(40);
    EXPECT_EQ(note(), nullptr) << "no catalogue yet: the panel is still waiting for it";
    Receive({});
    LoadAll(40);
    struct Case {
        const char* tab;
        const char* text;
    };
    for (const Case& each : {Case{"None", "No presets"}, Case{"Button", "No presets"}}) {
        Command("select_presets_tab", each.tab);
        LoadAll(40);
        ASSERT_TRUE(Panel()->Items().empty()) << each.tab;
        ASSERT_NE(note(), nullptr) << each.tab << ": the empty list says so";
        EXPECT_EQ(note()->GetText(), each.text);
    }
#ifdef PVA_WITH_QT
    Command("select_presets_tab", "None");
    LoadAll(40);
    EXPECT_TRUE(Picture("presets-panel-no-presets"));
#endif
    Receive(TwoGroups());
    LoadAll();
    EXPECT_FALSE(Panel()->Items().empty());
    EXPECT_EQ(note(), nullptr) << "the listed presets replace the note";
    Command("select_presets_tab", "Toggle");
    LoadAll();
    ASSERT_NE(note(), nullptr) << "a group without presets";
    EXPECT_EQ(note()->GetText(), "No presets");
}

// Before the desktop's catalogue comes the panel waits with its busy indicator. A control tapped
// and left again by the bar's back arrow finds the panel still waiting, never blank; once the
// indicator's time is up the panel says it has no presets.
TEST_F(PresetsPanelTest, WhileNoCatalogueComesThePanelWaitsOrSaysSoAndIsNeverBlank)
{
    // The busy indicator drawn inside the panel.
    const auto indicator = [this] {
        bool shown = false;
        if (auto* panel = Panel()) {
            panel->Owner().ForEachInHierarchy([&](engine::SceneObject& object) {
                shown = shown || (object.GetComponent<PVA::Core::Services::PreloaderView>() && object.ActiveInHierarchy());
            });
        }
        return shown;
    };
    const auto note = [this] {
        const auto* object = scene_.FindObject("EmptyNote");
        return object && object->ActiveInHierarchy();
    };
    const auto backArrow = [this]() -> engine::SceneObject* {
        engine::SceneObject* found = nullptr;
        scene_.FindObject("ActionBar")->ForEachInHierarchy([&](engine::SceneObject& object) {
            if (object.Name() == "ExitEditorIcon" && object.ActiveInHierarchy()) {
                found = &object;
            }
        });
        return found;
    };
    ASSERT_TRUE(Reach({}, {}, [this] { return Panel() != nullptr; }));
    LoadAll(40);
    EXPECT_TRUE(indicator()) << "the catalogue is awaited";
    EXPECT_FALSE(note());

    ASSERT_TRUE(Reach({"h-lights"}, {}, [] { return true; }));
    ASSERT_NE(backArrow(), nullptr);
    Tap(Centre(*backArrow()));
    ASSERT_TRUE(FramesUntil([this] { return Panel() != nullptr && !AnySelected(); })) << "back at the widget's presets";
    LoadAll(40);
    EXPECT_TRUE(indicator() || note()) << "the panel back from the control is not blank";

    // The indicator gives up after the desktop's time-out (ten seconds); the list then says so.
    FramesUntil([&] { return !indicator(); }, 800);
    LoadAll(8);
    EXPECT_FALSE(indicator());
    EXPECT_TRUE(note()) << "an indicator that gave up leaves the note, not a blank panel";
}

// The tool bar's presets tabs choose the group; a value naming no group shows them all.
TEST_F(PresetsPanelTest, TheChosenTabFiltersTheListByGroup)
{
    Receive(TwoGroups());
    OpenPresets();
    const struct {
        const char* tab;
        std::vector<std::string> shown;
    } cases[] = {
        {"Label", {"p-title", "p-note"}},
        {"Button", {"p-ok", "p-wide"}},
        {"Button", {"p-ok", "p-wide"}},
        {"no such group", {"p-ok", "p-wide", "p-title", "p-note"}},
    };
    for (const auto& c : cases) {
        Command("select_presets_tab", c.tab);
        LoadAll();
        EXPECT_EQ(ShownUids(), c.shown) << c.tab;
    }
}

// The previews are built by a frame-stepped job: at most one new preview in any frame, and a
// long catalogue takes many frames rather than one.
TEST_F(PresetsPanelTest, PreviewsAppearAtMostOnePerFrame)
{
    std::vector<PresetSpec> many;
    for (int i = 0; i < 12; ++i) {
        many.push_back({"p-" + std::to_string(i), ControlType::Button, ControlGroup::Button, {1, 1}});
    }
    Receive(many);
    OpenPresets();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_LE(Panel()->Items().size(), 1u) << "the entering frame";
    std::size_t last = Panel()->Items().size();
    int frames = 0;
    for (; frames < 200 && Panel()->Items().size() < many.size(); ++frames) {
        Frame();
        const auto now = Panel()->Items().size();
        EXPECT_LE(now, last + 1) << "frame " << frames;
        last = now;
    }
    EXPECT_EQ(Panel()->Items().size(), many.size());
    EXPECT_GE(frames, static_cast<int>(many.size() - 1) * (PresetsMenuPanelView::FramesBeforeLayout + PresetsMenuPanelView::FramesAfterLayout));
}

// Each item is as large as its preview plus header and footer, never under the minimum, and the
// footer gives the preset's size in cells.
TEST_F(PresetsPanelTest, ItemsFitTheirPreviewAndNameTheirSize)
{
    Receive(TwoGroups());
    OpenPresets();
    Command("select_presets_tab", "None");
    LoadAll();
    const auto& theme = *PVA::GUI::PanelsUiSettings::Instance();
    ASSERT_EQ(Panel()->Items().size(), 4u);
    for (const auto* item : Panel()->Items()) {
        const auto outer = item->PresetModel()->OuterSize();
        const auto rect = item->RectTransform().GetRect();
        const float cell = PresetSpawner::CalculateCellSize(PresetSpawner::ItemLimits::FromTheme(), outer.width, outer.height);
        EXPECT_GE(rect.width, std::max(outer.width * cell, theme.GetPresetsPanelMenuItemMinWidth()) - 0.5f);
        EXPECT_NEAR(rect.height,
                    std::max(outer.height * cell + theme.GetPresetsPanelMenuItemHeaderSize() + theme.GetPresetsPanelMenuItemFooterSize(),
                             theme.GetPresetsPanelMenuItemMinHeight()),
                    0.5f);
        EXPECT_EQ(item->_footerLabel->GetText(),
                  PresetMenuItemView::FooterText(outer.width, outer.height));
        EXPECT_EQ(item->_headerLabel->GetText(), item->PresetModel()->Name());
    }
}

// A tap on an item makes the control in one undoable step: undo removes it, redo brings it back.
// The items stay between two entries of the state and then serve the new one.
TEST_F(PresetsPanelTest, ATapMakesTheControlAsOneUndoStep)
{
    Receive(TwoGroups());
    OpenPresets();
    LoadAll();
    // Left and entered again: the items shown last stay, and their tap reaches the state entered now.
    ReEnter();
    ASSERT_NE(Panel(), nullptr);
    ASSERT_FALSE(Panel()->Items().empty());
    const auto before = WidgetControls();
    ASSERT_FALSE(Undo().CanUndo());

    Tap(Centre(Panel()->Items().front()->Owner()));
    ASSERT_EQ(WidgetControls(), before + 1) << "the control is made";
    Undo().Undo();
    EXPECT_EQ(WidgetControls(), before) << "undo removes it";
    EXPECT_FALSE(Undo().CanUndo()) << "one step";
    Undo().Redo();
    EXPECT_EQ(WidgetControls(), before + 1) << "redo brings it back";
    EXPECT_FALSE(Undo().CanRedo());
}

// The editor connected first, with its own bar and the tool bar shown as a user has them, and
// entered before the connection screen was put away, with neither.
class PresetsPullTest : public PresetsPanelTest, public ::testing::WithParamInterface<bool> {
protected:
    bool ConnectFirst() const override { return GetParam(); }
};

// A pull of more than 150 pixels toward the grid drags a new control out of the list: upward in
// portrait, sideways in landscape. A shorter pull, or a downward one in portrait, makes nothing.
TEST_P(PresetsPullTest, APullTowardTheGridDragsOutOneUndoableControl)
{
    using PVA::Core::States::ApplicationOrientation;
    Receive(TwoGroups());
    const struct {
        const char* name;
        ApplicationOrientation orientation;
        engine::Vector2 pull;
        bool makes;
    } cases[] = {
        {"portrait, 150 up", ApplicationOrientation::P, {0, 150}, false},
        {"portrait, 151 up", ApplicationOrientation::P, {0, 151}, true},
        {"portrait, 300 down", ApplicationOrientation::P, {0, -300}, false},
        {"landscape, 151 sideways", ApplicationOrientation::L, {-151, 0}, true},
    };
    for (const auto& c : cases) {
        SetOrientation(c.orientation);
        OpenPresets();
        LoadAll();
        ASSERT_FALSE(Panel()->Items().empty()) << c.name;
        const auto before = WidgetControls();
        const auto from = Centre(Panel()->Items().front()->Owner());
        // Held for under the press time, so the pull is judged, not dropped.
        PressAndPull(from, c.pull);
        Frame();
        scene_.PointerUp(0, from + c.pull);
        Frames(4);
        EXPECT_EQ(WidgetControls(), before + (c.makes ? 1 : 0)) << c.name;
        if (c.makes) {
            const auto made = NewestControl();
            ASSERT_NE(made, nullptr) << c.name;
            const auto dropped = made->Position().Value();
            Undo().Undo();
            EXPECT_EQ(WidgetControls(), before) << c.name << ": undo removes it";
            EXPECT_FALSE(Undo().CanUndo()) << c.name << ": one step";
            Undo().Redo();
            EXPECT_EQ(WidgetControls(), before + 1) << c.name << ": redo brings it back";
            const auto back = NewestControl();
            ASSERT_NE(back, nullptr) << c.name;
            EXPECT_EQ(back->Uid(), made->Uid()) << c.name;
            EXPECT_EQ(back->Position().Value(), dropped) << c.name << ": where it was dropped";
            Undo().Undo();
        }
        // Back to the presets state for the next case.
        Frames(4);
    }
}

INSTANTIATE_TEST_SUITE_P(Bars, PresetsPullTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "WithTheToolBar" : "WithoutBars"; });

// Under Hidden the list shows the widget's hidden controls; a tap shows one again at once, not as
// an undoable edit, and the list is built again without it.
TEST_F(PresetsPanelTest, TheHiddenTabListsHiddenControlsAndATapShowsOneAgain)
{
    Hide("h-lights");
    ASSERT_FALSE(Control("h-lights")->IsVisible().Value());
    OpenPresets();
    Command("select_presets_tab", "Hidden");
    LoadAll(40);
    std::vector<std::string> shown;
    for (const auto* item : Panel()->Items()) {
        ASSERT_NE(item->HiddenControl(), nullptr);
        EXPECT_NE(item->HiddenControl(), Control(item->HiddenControl()->Uid())) << "the preview is a copy";
        shown.push_back(item->HiddenControl()->Uid());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"h-lights", "h-secret"})) << "the widget's invisible controls, in tree order";
    const bool couldUndo = Undo().CanUndo();
    // The items stay between two entries of the state and then serve the new one.
    ReEnter();
    ASSERT_NE(Panel(), nullptr);
    ASSERT_EQ(Panel()->Items().size(), 2u);

    Tap(Centre(Panel()->Items().front()->Owner()));
    EXPECT_TRUE(Control("h-lights")->IsVisible().Value()) << "shown again";
    EXPECT_EQ(Undo().CanUndo(), couldUndo) << "no undo step";
    LoadAll(40);
    ASSERT_EQ(Panel()->Items().size(), 1u) << "the list is built again without it";
    EXPECT_EQ(Panel()->Items().front()->HiddenControl()->Uid(), "h-secret");
    EXPECT_EQ(Panel()->FilteredPresetGroup(), ControlGroup::Hidden);
}

// A finger's tap on an item's menu icon opens that item's menu and makes nothing: a preset's menu
// offers its edit, delete and information rows, a hidden control's its delete row. A tap beside
// the icon still makes the control.
TEST_F(PresetsPanelTest, ATapOnAnItemsMenuIconOpensItsMenuAndMakesNoControl)
{
    Receive(TwoGroups());
    Hide("h-lights");
    auto& rights = PVA::User::UserAccountData::Instance()->Privileges;
    for (const auto type : {PVA::User::UserPrivilegeType::ModifyWidget, PVA::User::UserPrivilegeType::DeleteWidget}) {
        rights.SetWidgetPrivilege(type, "w-p-ok");
    }
    auto& menus = container_->Resolve<PVA::GUI::DropdownMenuStateController>();
    const struct {
        const char* tab;
        PVA::GUI::DropdownMenuStateType menu;
        std::vector<std::string> rows;
    } cases[] = {
        {"None", PVA::GUI::DropdownMenuStateType::WidgetEditorPresetContext, {"Edit preset", "Delete preset", "Information"}},
        {"Hidden", PVA::GUI::DropdownMenuStateType::WidgetEditorHiddenControlContext, {"Delete"}},
    };
    CloseToasts();
    for (const auto& c : cases) {
        menus.SetState(PVA::GUI::DropdownMenuStateType::Default);
        Frames(30); // past the last case's menu fading out where the next item's icon may lie
        OpenPresets();
        Command("select_presets_tab", c.tab);
        LoadAll();
        ASSERT_FALSE(Panel()->Items().empty()) << c.tab;
        const auto* item = Panel()->Items().front();
        ASSERT_NE(item->_menu.Get(), nullptr) << c.tab;
        ASSERT_TRUE(item->_menu->Owner().ActiveInHierarchy()) << c.tab;
        const auto before = WidgetControls();
        const bool couldUndo = Undo().CanUndo();

        Tap(Centre(item->_menu->Owner()));
        EXPECT_EQ(menus.CurrentType(), c.menu) << c.tab << ": the menu opens";
        EXPECT_EQ(WidgetControls(), before) << c.tab << ": no control is made";
        EXPECT_EQ(Undo().CanUndo(), couldUndo) << c.tab;
        EXPECT_TRUE(Control("h-lights")->IsHidden()) << c.tab << ": the hidden control stays hidden";
        std::vector<std::string> shown;
        for (const auto* row : scene_.FindObject("WidgetContextDropdownMenu")->GetComponent<PVA::GUI::DropdownMenuPanelView>()->MenuItems()) {
            if (row->Owner().ActiveInHierarchy() && !row->Text().empty()) {
                shown.push_back(row->Text());
            }
        }
        EXPECT_EQ(shown, c.rows) << c.tab;
    }
    menus.SetState(PVA::GUI::DropdownMenuStateType::Default);
    Frames(2);
    OpenPresets();
    Command("select_presets_tab", "None");
    LoadAll();
    const auto before = WidgetControls();
    Tap(Centre(Panel()->Items().front()->Owner()));
    EXPECT_EQ(WidgetControls(), before + 1) << "a tap on the item's preview makes its control";
}

// The control context menu's "ControlInfo" on a preset opens the information of the preview that
// shows that very preset; a preset no item shows opens nothing.
TEST_F(PresetsPanelTest, ControlInfoOpensTheInformationOfTheShownPreset)
{
    Receive(TwoGroups());
    OpenPresets();
    Command("select_presets_tab", "None");
    LoadAll();
    ASSERT_EQ(Panel()->Items().size(), 4u);
    auto& menus = container_->Resolve<PVA::GUI::DropdownMenuStateController>();
    const auto shown = Panel()->Items()[1]->PresetModel();
    const struct {
        const char* name;
        std::shared_ptr<IControlModelPreset> cached;
        bool opens;
    } cases[] = {{"the shown preset", shown, true}, {"a copy of it", shown->Clone(), false}, {"no preset", nullptr, false}};
    for (const auto& c : cases) {
        menus.SetState(PVA::GUI::DropdownMenuStateType::Default);
        Frames(2);
        PVA::Core::Controllers::EditorCachedObjects::CacheSelectedPreset(c.cached);
        Command("editor_control_context", "ControlInfo");
        Frames(2);
        EXPECT_EQ(menus.CurrentType() == PVA::GUI::DropdownMenuStateType::LayoutEntityInfo, c.opens) << c.name;
    }
    menus.SetState(PVA::GUI::DropdownMenuStateType::Default);
    PVA::Core::Controllers::EditorCachedObjects::CacheSelectedPreset(nullptr);
}


// A swipe up opens the big panel over the overlay's whole content, but only in portrait, with the
// presets bar (or the widget editor's, under which the editor rests) showing and the grid at rest; turning the device brings the strip back, and the
// list is loaded again into whichever panel shows.
TEST_F(PresetsPanelTest, ASwipeUpOpensTheBigPanelOnlyInPortraitWithTheGridAtRest)
{
    using PVA::Core::States::ApplicationOrientation;
    using PVA::Core::States::GridStateType;
    Receive(TwoGroups());
    const struct {
        const char* name;
        ApplicationOrientation orientation;
        PVA::GUI::ActionBarStateType bar;
        GridStateType grid;
        bool opens;
    } cases[] = {
        {"portrait, at rest", ApplicationOrientation::P, PVA::GUI::ActionBarStateType::PresetsMenu, GridStateType::Default, true},
        {"under the widget editor's bar", ApplicationOrientation::P, PVA::GUI::ActionBarStateType::WidgetEditor, GridStateType::Default, true},
        {"landscape", ApplicationOrientation::L, PVA::GUI::ActionBarStateType::PresetsMenu, GridStateType::Default, false},
        {"the grid resizing", ApplicationOrientation::P, PVA::GUI::ActionBarStateType::PresetsMenu, GridStateType::Resize, false},
        {"another bar", ApplicationOrientation::P, PVA::GUI::ActionBarStateType::Search, GridStateType::Default, false},
    };
    auto& grid = container_->Resolve<PVA::Core::Controllers::GridStateController>();
    for (const auto& c : cases) {
        SetOrientation(c.orientation);
        OpenPresets();
        LoadAll();
        ASSERT_FALSE(Switcher().IsBigPanelOpen()) << c.name;
        const auto small = ShownUids();
        ASSERT_FALSE(small.empty()) << c.name;
        container_->Resolve<PVA::GUI::ActionBarStateController>().SetState(c.bar);
        grid.SetState(c.grid);
        SwipeUp();
        LoadAll();
        SettleBigPanel();
        EXPECT_EQ(Switcher().IsBigPanelOpen(), c.opens) << c.name;
        if (c.opens) {
            const auto overlay = Panel()->Owner().Parent()->Transform().GetRect();
            const auto big = Switcher()._bigPanel->Transform().GetRect();
            EXPECT_TRUE(Switcher()._bigPanel->ActiveInHierarchy()) << c.name;
            EXPECT_NEAR(big.width, overlay.width, 0.5f) << c.name << ": the big panel covers the overlay's content";
            EXPECT_NEAR(big.height, overlay.height, 0.5f) << c.name;
            EXPECT_EQ(ShownUids(), small) << c.name << ": the same group, loaded again";
            EXPECT_TRUE(ItemsUnder(Panel()->BigPanelContent())) << c.name;
            EXPECT_FALSE(Switcher()._smallPanel->ActiveSelf()) << c.name;

            SetOrientation(ApplicationOrientation::L);
            LoadAll();
            SettleBigPanel();
            EXPECT_FALSE(Switcher().IsBigPanelOpen()) << c.name << ": turning returns to the strip";
            EXPECT_FALSE(Switcher()._bigPanel->ActiveSelf()) << c.name;
            EXPECT_TRUE(ItemsUnder(Panel()->Content())) << c.name;
            EXPECT_EQ(ShownUids(), small) << c.name;
            EXPECT_FALSE(Switcher()._openBigPanelButton->ActiveSelf()) << c.name << ": no big panel in landscape";
        } else {
            EXPECT_TRUE(ItemsUnder(Panel()->Content())) << c.name;
        }
        grid.SetState(GridStateType::Default);
        PutPresetsPanelAway();
    }
}

// The strip's tab opens the big panel and its bar's arrow closes it again; a pull out of the big
// panel's list goes sideways, since pulling up scrolls it, and the strip comes back so the new
// control can follow the finger over the grid.
TEST_F(PresetsPanelTest, TheBigPanelOpensByItsTabAndAPullSidewaysDragsAControlOutOfIt)
{
    Receive(TwoGroups());
    SetOrientation(PVA::Core::States::ApplicationOrientation::P);
    OpenPresets();
    LoadAll();
    auto& tab = *Switcher()._openBigPanelButton.Get();
    ASSERT_TRUE(tab.ActiveInHierarchy()) << "the tab shows in portrait";
    Tap(Centre(tab));
    LoadAll();
    SettleBigPanel();
    ASSERT_TRUE(Switcher().IsBigPanelOpen());
    ASSERT_TRUE(ItemsUnder(Panel()->BigPanelContent()));
    const struct {
        const char* name;
        engine::Vector2 pull;
        bool makes;
    } cases[] = {{"151 up scrolls", {0, 151}, false}, {"151 sideways", {151, 0}, true}};
    for (const auto& c : cases) {
        const auto before = WidgetControls();
        const auto from = Centre(Panel()->Items().front()->Owner());
        PressAndPull(from, c.pull);
        scene_.PointerUp(0, from + c.pull);
        Frames(4);
        EXPECT_EQ(WidgetControls(), before + (c.makes ? 1 : 0)) << c.name;
        EXPECT_EQ(Switcher().IsBigPanelOpen(), !c.makes) << c.name;
    }
    Undo().Undo();
    LoadAll();
    Tap(Centre(tab));
    LoadAll();
    SettleBigPanel();
    ASSERT_TRUE(Switcher().IsBigPanelOpen());
    auto* close = Switcher()._bigPanel->Find("Bar/Close");
    ASSERT_NE(close, nullptr);
    Tap(Centre(*close));
    LoadAll();
    SettleBigPanel();
    EXPECT_FALSE(Switcher().IsBigPanelOpen()) << "the bar's arrow closes it";
    EXPECT_TRUE(ItemsUnder(Panel()->Content()));
    EXPECT_FALSE(Switcher()._bigPanel->ActiveSelf());
}

// A preview catches no touch once the touch-off delay has passed, so every press on it is the
// item's; just made, its drawing still takes touches.
TEST_F(PresetsPanelTest, PreviewsStopCatchingTouchesAfterTheDelay)
{
    Receive(TwoGroups());
    Hide("h-lights");
    const auto raycasting = [](const PresetMenuItemView& item) {
        int count = 0;
        for (const auto* graphic : item.FakeFacade()->GetRectTransform()->Owner().GetComponentsInChildren<engine::Graphic>()) {
            count += graphic->RaycastTarget() ? 1 : 0;
        }
        return count;
    };
    constexpr auto frame = std::chrono::milliseconds(16);
    const int delayFrames = static_cast<int>(PresetMenuItemView::TouchOffDelay / frame);
    for (const char* tab : {"None", "Hidden"}) {
        OpenPresets();
        Command("select_presets_tab", tab);
        for (int i = 0; i < 100 && Panel()->Items().empty(); ++i) {
            Frame();
        }
        ASSERT_FALSE(Panel()->Items().empty()) << tab;
        const auto& first = *Panel()->Items().front();
        EXPECT_GT(raycasting(first), 0) << tab << ": just made";
        Frames(delayFrames - 2);
        EXPECT_GT(raycasting(first), 0) << tab << ": still within the delay";
        Frames(3);
        EXPECT_EQ(raycasting(first), 0) << tab << ": once the delay passed";
        PutPresetsPanelAway();
    }
}

// A hidden radio group's preview shows its buttons at half their size, whatever form the size
// takes; the preview's copy changes, the widget's group and the undo history do not.
TEST_F(PresetsPanelTest, AHiddenRadioGroupsPreviewHalvesItsButtonSizeOnItsCopyOnly)
{
    const auto group = container_->Resolve<ControlModel::Factory>().Create(ControlType::RadioButtonGroup, Control("h-main")->GetParentWidget(),
                                                                           Control("h-main"), PVA::Control::Dynamic::ControlRole::None);
    group->SetUid("h-choice");
    group->Position().SetValue({1, 9});
    group->OuterSize().SetValue(GSize(6, 2));
    group->ResizeInner(GSize(6, 2));
    const struct {
        const char* name;
        DynamicValue size;
        DynamicValue half;
    } cases[] = {
        {"cells", DynamicValue(GSize(4, 2)), DynamicValue(GSize(2, 1))},
        {"whole points", DynamicValue(std::int32_t{16}), DynamicValue(std::int32_t{8})},
        {"points", DynamicValue(5.0f), DynamicValue(2.5f)},
    };
    Hide("h-choice");
    for (const auto& c : cases) {
        const auto size = Attribute("h-choice", PropertyType::Group, AttributeType::Size, c.size);
        const bool couldUndo = Undo().CanUndo();
        OpenPresets();
        Command("select_presets_tab", "Hidden");
        LoadAll(40);
        const auto& items = Panel()->Items();
        const auto item = std::find_if(items.begin(), items.end(), [](const PresetMenuItemView* each) { return each->HiddenControl()->Uid() == "h-choice"; });
        ASSERT_NE(item, items.end()) << c.name;
        const auto copy = (*item)->HiddenControl()->GetProperty(PropertyType::Group)->GetAttribute(AttributeType::Size);
        ASSERT_NE(copy, size) << c.name << ": the preview has its own copy";
        EXPECT_EQ(copy->GetValue()->Value, c.half) << c.name;
        EXPECT_EQ(size->GetValue()->Value, c.size) << c.name << ": the widget's group keeps its size";
        EXPECT_EQ(Undo().CanUndo(), couldUndo) << c.name << ": no undo step";
        PutPresetsPanelAway();
    }
}

#ifdef PVA_WITH_QT
// The panel as the resting editor shows it in portrait, the bar's first group (Button) listed
// under its lit tab; then the Label and, turned, the Button tab tapped.
TEST_F(PresetsPanelTest, PictureOfThePanelWithTwoGroups)
{
    // The presets are completed from the shipped catalogue, as the app reads it at start: without
    // it a label preset had no text and its card showed an empty preview.
    ASSERT_TRUE(ReadShippedMacrotypes());
    Receive(TwoGroups());
    SetOrientation(PVA::Core::States::ApplicationOrientation::P);
    ASSERT_TRUE(Reach({}, {}, [this] { return Panel() != nullptr; })) << "the resting editor shows its presets";
    LoadAll();
    EXPECT_EQ(ShownUids(), (std::vector<std::string>{"p-ok", "p-wide"})) << "the default group's presets";
    EXPECT_EQ(LitTabs(), "Button") << "under the default group's tab";
    // Past the editor's size captions, which show for two seconds after a change.
    Frames(160);
    EXPECT_TRUE(Picture("presets-panel-button"));
    const struct {
        const char* picture;
        PVA::Core::States::ApplicationOrientation orientation;
        const char* tab;
        ControlGroup group;
        std::size_t items;
    } cases[] = {
        {"presets-panel-label", PVA::Core::States::ApplicationOrientation::P, "Label", ControlGroup::Label, 2},
        {"presets-panel-landscape", PVA::Core::States::ApplicationOrientation::L, "Button", ControlGroup::Button, 2},
    };
    for (const auto& c : cases) {
        SetOrientation(c.orientation);
        ASSERT_TRUE(Reach({}, {c.tab}, [&] { return Panel() && Panel()->FilteredPresetGroup() == c.group; })) << c.picture;
        LoadAll();
        EXPECT_EQ(Panel()->Items().size(), c.items) << c.picture;
        EXPECT_EQ(LitTabs(), c.tab) << c.picture << ": the tapped tab is lit";
        for (const auto* item : Panel()->Items()) {
            std::string written;
            item->_presetContent->ForEachInHierarchy([&written](engine::SceneObject& object) {
                const auto* text = object.GetComponent<engine::Text>();
                written += text && object.ActiveInHierarchy() ? text->GetText() : "";
            });
            EXPECT_FALSE(written.empty()) << c.picture << ": the preview of " << item->PresetModel()->PresetUid() << " writes its text";
        }
        Frames(160);
        EXPECT_TRUE(Picture(c.picture));
    }
}

// The strip with its tab in portrait, then the big panel a swipe up opens over the editor.
TEST_F(PresetsPanelTest, PicturesOfTheSmallAndTheBigPanel)
{
    ASSERT_TRUE(ReadShippedMacrotypes());
    auto presets = TwoGroups();
    presets.push_back({"p-big", ControlType::Button, ControlGroup::Button, {3, 2}});
    presets.push_back({"p-tall", ControlType::Label, ControlGroup::Label, {1, 3}});
    presets.push_back({"p-row", ControlType::Button, ControlGroup::Button, {4, 1}});
    Receive(presets);
    SetOrientation(PVA::Core::States::ApplicationOrientation::P);
    OpenPresets();
    LoadAll();
    Frames(160);
    EXPECT_TRUE(Picture("presets-panel-small"));
    ShowPresetsBar();
    SwipeUp();
    LoadAll();
    SettleBigPanel();
    ASSERT_TRUE(Switcher().IsBigPanelOpen());
    // Past the previews' size captions.
    Frames(160);
    EXPECT_TRUE(Picture("presets-panel-big"));
}

// Four cards of one group in portrait: the strip at rest cuts the third at the screen's edge, and a
// finger dragging the strip sideways brings the last card whole into sight; at the end the strip
// stops with that card's edge inside the screen.
TEST_F(PresetsPanelTest, TheCardCutAtTheStripsEdgeIsScrolledToByADragUpToTheLastWholeCard)
{
    ASSERT_TRUE(ReadShippedMacrotypes());
    auto presets = TwoGroups();
    presets.push_back({"p-big", ControlType::Button, ControlGroup::Button, {3, 2}});
    presets.push_back({"p-row", ControlType::Button, ControlGroup::Button, {4, 1}});
    Receive(presets);
    SetOrientation(PVA::Core::States::ApplicationOrientation::P);
    ASSERT_TRUE(Reach({}, {"Button"}, [this] { return Panel() && Panel()->FilteredPresetGroup() == ControlGroup::Button; }));
    LoadAll();
    ASSERT_EQ(Panel()->Items().size(), 4u);
    const float screen = scene_.ScreenSize().x;
    const auto edges = [](const PresetMenuItemView& item) {
        const auto corners = item.Owner().Transform().GetWorldCorners();
        return std::pair{corners[0].x, corners[2].x};
    };
    const auto& items = Panel()->Items();
    const auto* last = items.back();
    for (const auto* item : items) {
        last = edges(*item).first > edges(*last).first ? item : last;
    }
    EXPECT_GT(edges(*last).second, screen) << "at rest the last card lies past the screen's edge";
    const auto strip = Panel()->Owner().Transform().GetWorldCorners();
    const engine::Vector2 from{screen * 0.8f, strip[0].y + (strip[2].y - strip[0].y) * 0.4f};
    for (int drag = 0; drag < 4 && edges(*last).second > screen + 0.5f; ++drag) {
        Drag(from, {-screen * 0.5f, 0});
        Frames(90);
    }
    const auto [left, right] = edges(*last);
    EXPECT_GE(left, 0) << "the last card whole";
    EXPECT_LE(right, screen + 0.5f) << "the last card whole";
    EXPECT_GT(right, screen * 0.6f) << "the strip stops at its end, not past it";
    EXPECT_EQ(Panel()->Items().size(), 4u) << "a sideways drag makes no control and drops no card";
    EXPECT_EQ(NewestControl(), nullptr) << "a sideways drag makes no control";
    Frames(160);
    EXPECT_TRUE(Picture("presets-panel-dragged-to-the-end"));
}

// The tab that opens the big panel lies in a band of the strip's own, above the cards: drawn, it
// changes no pixel of the grid above the strip (it hid the bottom row's controls and their size
// badges) and covers no card; an empty strip keeps the band too.
TEST_F(PresetsPanelTest, TheBigPanelsTabLiesInTheStripsTopBandOverNoCardAndNoControl)
{
    const auto box = [](const engine::SceneObject& object) {
        const auto corners = object.Transform().GetWorldCorners();
        return engine::Rect::MinMax(corners[0], corners[2]);
    };
    SetOrientation(PVA::Core::States::ApplicationOrientation::P);
    for (const bool listed : {false, true}) {
        const char* name = listed ? "cards listed" : "no presets";
        if (listed) {
            Receive(TwoGroups());
        }
        OpenPresets();
        LoadAll();
        Frames(160); // past the editor's size captions
        auto& tab = *Switcher()._openBigPanelButton.Get();
        ASSERT_TRUE(tab.ActiveInHierarchy()) << name;
        const engine::Rect strip = box(Panel()->Owner());
        const engine::Rect grip = box(tab);
        EXPECT_GE(grip.y, strip.y - 0.5f) << name;
        EXPECT_LE(grip.Max().y, strip.Max().y + 0.5f) << name << ": inside the strip, under its top edge";
        ASSERT_EQ(Panel()->Items().empty(), !listed) << name;
        EXPECT_NEAR(strip.height, PVA::GUI::PanelsUiSettings::Instance()->GetPresetsPanelMinHeight(), 1)
            << name << ": the band takes no more of the grid than the resting strip";
        for (const auto* item : Panel()->Items()) {
            EXPECT_LE(box(item->Owner()).Max().y, grip.y + 0.5f) << name << ": the cards start under the tab";
        }
        const QImage with = picture_->Render().copy();
        tab.SetActive(false);
        const QImage without = picture_->Render().copy();
        tab.SetActive(true);
        int above = 0;
        int inside = 0;
        for (int x = static_cast<int>(grip.x); x < static_cast<int>(grip.Max().x); ++x) {
            for (int up = 1; up <= static_cast<int>(grip.height); ++up) {
                const auto differs = [&](float y) {
                    const int row = with.height() - 1 - static_cast<int>(y);
                    return with.pixel(x, row) != without.pixel(x, row) ? 1 : 0;
                };
                above += differs(strip.Max().y + static_cast<float>(up));
                inside += differs(strip.Max().y - static_cast<float>(up));
            }
        }
        EXPECT_EQ(above, 0) << name << ": the grid above the strip is drawn as without the tab";
        EXPECT_GT(inside, 0) << name << ": the tab's arrow is drawn in the strip";
        PutPresetsPanelAway();
    }
    OpenPresets();
    LoadAll();
    Frames(160);
    EXPECT_TRUE(Picture("presets-panel-tab"));
}
#endif

} // namespace
} // namespace PresetsPanelTest
