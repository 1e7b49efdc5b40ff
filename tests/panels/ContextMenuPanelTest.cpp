// The context-menu editor in the composed editor, opened from the tool bar's "Menu" option of a
// button's tap action and worked by taps: rows are added, deleted, moved by their grips,
// captioned, given icons and linked to a desktop plugin parameter through the plugin selector;
// every edit is one undo step, and undo and redo keep the gateway store in step with the rows.
#include "PanelsFixture.h"

#include "model/values/ActionAttributeValue.h"
#include "network/NetworkDependencyManager.h"
#include "panels/contextmenu/ContextMenuPanelItemView.h"
#include "panels/contextmenu/ContextMenuPanelView.h"
#include "panels/framework/ContextMenuItemDragHandle.h"
#include "panels/plugins/PluginCatalogMenuController.h"
#include "panels/plugins/PluginCatalogMenuItemView.h"
#include "panels/plugins/PluginCatalogMenuView.h"
#include "panels/plugins/PluginSelectorChoosePluginFieldView.h"
#include "panels/plugins/PluginSelectorChoosePluginValueField.h"
#include "panels/plugins/PluginSelectorPanelView.h"
#include "shell/states/DialogMenuStateController.h"
#include "toolkit/gui/Button.h"
#include "plugins/ControlMacrotype.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/NetworkPluginCatalogService.h"
#include "shell/iconpicker/AppIconPickerMenuIconView.h"
#include "shell/iconpicker/AppIconPickerMenuView.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/input/UiInputField.h"
#include "toolkit/theme/PanelsUiSettings.h"

#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <functional>
#include <ostream>

namespace ContextMenuPanelTest {
namespace {

using namespace PVA::Core::Models;
using PVA::GUI::ContextMenuPanelItemView;
using PVA::GUI::ContextMenuPanelView;

class ContextMenuPanelTest : public pva_test::PanelsFixture {
public:
    void SetUp() override
    {
        PanelsFixture::SetUp();
        // The movie button in its panel, its tap action as the catalogue describes it.
        tap_ = CatalogueTapAction("h-movie");
        ASSERT_NE(tap_, nullptr);
    }
    void TearDown() override
    {
        PVA::Network::NetworkDependencyManager::Reset();
        PanelsFixture::TearDown();
    }

    // The tap action opened on the tool bar's "Menu" option.
    ContextMenuPanelView& OpenEditor()
    {
        // Reached as a user reaches it: a tap on the button, then its Action, Tap and Menu tabs.
        EXPECT_TRUE(Reach({"h-movie"}, {"Action", "Tap", "Menu"}, [this] { return Shown<ContextMenuPanelView>() != nullptr; }));
        EXPECT_EQ(LitTabs(), "Menu") << "the open editor's tab is lit";
        auto* view = Shown<ContextMenuPanelView>();
        EXPECT_NE(view, nullptr) << "the context-menu editor shows";
        scene_.ForceUpdateCanvases();
        return *view;
    }
    ContextMenuPanelItemView& RowAt(ContextMenuPanelView& view, std::size_t index) { return *view.MenuItems().at(index); }
    // A real tap on the object's centre, once the toasts of earlier edits have gone from over the
    // panel (ten seconds of frames at most).
    void TapOn(const engine::SceneObject& object)
    {
        WaitForToasts();
        SettleHeight();
        Tap(Centre(object));
    }
    // The panel's height tween ended, so the rows stay where the finger goes (two seconds at most).
    void SettleHeight()
    {
        const auto* view = Shown<ContextMenuPanelView>();
        for (int frame = 0; view && frame < 120 && std::abs(view->Transform().GetRect().height - view->PanelHeight()) > 0.5f; ++frame) {
            Frame();
        }
        scene_.ForceUpdateCanvases();
    }
    // The toasts of earlier edits gone from over the panel (ten seconds of frames at most).
    void WaitForToasts()
    {
        for (int frame = 0; frame < 600; ++frame) {
            const auto* toast = scene_.FindObject("Toast(Clone)");
            if (!toast || !toast->ActiveInHierarchy()) {
                break;
            }
            Frame();
        }
        scene_.ForceUpdateCanvases();
    }
    // "caption@slot index:slot uid" per row, as the rows show them.
    static std::vector<std::string> Rows(const ContextMenuPanelView& view)
    {
        std::vector<std::string> rows;
        for (const auto* row : view.MenuItems()) {
            rows.push_back(row->Label().GetText() + "@" + std::to_string(row->Model().Index()) + ":" + row->Model().Uid());
        }
        return rows;
    }
    // "kind value:control-param uid" of every stored gateway of the widget, sorted.
    static std::vector<std::string> Store()
    {
        std::vector<std::string> out;
        const auto& all = PVA::Network::GatewayParamItemWrapperCollection::GatewayParams();
        if (const auto found = all.find("w-home"); found != all.end()) {
            for (const auto& gateway : found->second) {
                const char* kind = gateway->IsCaptionContextMenu() ? "caption " : gateway->IsIconContextMenu() ? "icon " : "action ";
                out.push_back(kind + gateway->Value() + ":" + gateway->ControlParamUid());
            }
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    // Taps the catalog's row of that text; false when none shows.
    bool TapCatalogRowIfShown(const std::string& text)
    {
        auto& menu = container_->Resolve<PVA::GUI::PluginCatalogMenuController>();
        for (auto* row : menu.View().MenuItems()) {
            if (row->Label().GetText() == text) {
                Click(row->RowButton());
                Frames(1);
                return true;
            }
        }
        return false;
    }
    void TapCatalogRow(const std::string& text)
    {
        if (TapCatalogRowIfShown(text)) {
            return;
        }
        auto& menu = container_->Resolve<PVA::GUI::PluginCatalogMenuController>();
        std::string shown;
        for (const auto* row : menu.View().MenuItems()) {
            shown += row->Label().GetText() + "; ";
        }
        ADD_FAILURE() << "no catalog row " << text << " among " << shown;
    }
    // The row opened, linked to the player's volume level through the selector, and folded again.
    void LinkToVolume(ContextMenuPanelView& view, std::size_t index)
    {
        TapOn(RowAt(view, index).ExpandButton().Owner());
        Click(view.PluginSelector().PluginField().FieldButton());
        Frames(1);
        // The catalog opens where it was left: it is walked from there.
        for (const char* level : {"Media", "Players"}) {
            TapCatalogRowIfShown(level);
        }
        TapCatalogRow("Now playing (B)");
        container_->Resolve<PVA::Network::NetworkPluginCatalogService>().SetPluginParamInfo(ReadStubPluginFile("params.json").at("c0ffee05").dump());
        Frames(1);
        TapCatalogRow("Volume level");
        Frames(3);
        if (RowAt(view, index).IsExpanded()) {
            TapOn(RowAt(view, index).ExpandButton().Owner());
        }
    }
    // The caption typed into the row's field after a tap on its caption.
    void Type(ContextMenuPanelView& view, std::size_t index, const std::string& text)
    {
        TapOn(RowAt(view, index).LabelButton().Owner());
        auto& field = RowAt(view, index).CaptionField();
        EXPECT_TRUE(field.Owner().ActiveInHierarchy()) << "a tap on the caption shows its field";
        field.SetTextWithNotify(text);
        field.DeactivateInputField();
        Frames(1);
    }
    // Three rows captioned A, B and C, each linked to the volume level in its own slot.
    void ThreeLinked(ContextMenuPanelView& view)
    {
        for (std::size_t i = 0; i < 3; ++i) {
            if (view.MenuItems().size() <= i) {
                // Toasts of earlier edits may lie over the add button for a while.
                Click(view.AddButton());
                Frames(1);
            }
            LinkToVolume(view, i);
            Type(view, i, std::string(1, static_cast<char>('A' + i)));
        }
    }
    // The row's icon tapped and that icon tapped in the icon picker.
    void PickIcon(ContextMenuPanelView& view, std::size_t index, const std::string& name)
    {
        TapOn(RowAt(view, index).IconButton().Owner());
        auto& picker = container_->Resolve<PVA::GUI::AppIconPickerMenuView>();
        const auto icon = std::find_if(picker.MenuItems.begin(), picker.MenuItems.end(),
                                       [&name](auto* item) { return item->Model() && item->Model()->IconName == name; });
        ASSERT_NE(icon, picker.MenuItems.end()) << "the picker shows " << name;
        Click(*(*icon)->Click.Get());
        Frames(1);
    }
    // A drag on the row's grip, down by `rows` row heights, in steps of a third of a row.
    void DragGrip(ContextMenuPanelView& view, std::size_t index, float rows)
    {
        WaitForToasts();
        SettleHeight();
        const float height = PVA::GUI::PanelsUiSettings::Instance()->GetContextMenuEditorPanelItemHeight();
        const auto from = Centre(RowAt(view, index).DragHandle().Owner());
        scene_.PointerDown(0, from);
        Frame();
        const int steps = static_cast<int>(std::abs(rows) * 3) + 1;
        engine::Vector2 at = from;
        for (int step = 1; step <= steps; ++step) {
            at = from + engine::Vector2{0, -rows * height * static_cast<float>(step) / static_cast<float>(steps)};
            scene_.PointerMove(0, at);
            Frames(1);
        }
        scene_.PointerUp(0, at);
        Frames(3);
    }

    AttributePtr tap_;
};

TEST_F(ContextMenuPanelTest, AnEntryIsLinkedThroughTheSelectorInsideItsOpenRowAsOneUndoStep)
{
    auto& view = OpenEditor();
    ASSERT_EQ(Rows(view), (std::vector<std::string>{"Item 1@0:cm040001"})) << "one placeholder row, nothing stored";
    EXPECT_TRUE(Store().empty());
    const float folded = RowAt(view, 0).Height();

    TapOn(RowAt(view, 0).ExpandButton().Owner());
    auto& selector = view.PluginSelector();
    EXPECT_TRUE(RowAt(view, 0).IsExpanded());
    EXPECT_EQ(selector.Owner().Parent(), &RowAt(view, 0).PluginSelectorArea()) << "the selector lives in the open row";
    EXPECT_TRUE(selector.Owner().ActiveInHierarchy());
    EXPECT_FALSE(selector.ValueField().PlayStopShown()) << "a menu entry has no play/stop";
    EXPECT_FLOAT_EQ(RowAt(view, 0).Height(), folded + PVA::GUI::PanelsUiSettings::Instance()->GetContextMenuEditorPanelPluginSelectorCustomHeight());

    LinkToVolume(view, 0);
    const std::vector<std::string> linked{"action 2:cm040001_ac", "caption Item 1:cm040001_ca", "icon :cm040001_ic"};
    EXPECT_EQ(Store(), linked);
    EXPECT_TRUE(RowAt(view, 0).Model().HasActionGateway());
    EXPECT_FALSE(RowAt(view, 0).IsExpanded());
    EXPECT_FALSE(selector.Owner().ActiveSelf()) << "folded, the selector is hidden under the panel";
    EXPECT_EQ(selector.Owner().Parent(), &view.Owner());

    TapOn(RowAt(view, 0).ExpandButton().Owner());
    EXPECT_EQ(selector.PluginField().LabelText(), "Now playing (B)") << "the open row shows its link";
    EXPECT_EQ(selector.ParameterField().LabelText(), "Volume level");

    Undo().Undo();
    Frames(1);
    EXPECT_TRUE(Store().empty());
    EXPECT_FALSE(RowAt(view, 0).Model().HasActionGateway());
    Undo().Redo();
    Frames(1);
    EXPECT_EQ(Store(), linked);
    EXPECT_TRUE(RowAt(view, 0).Model().HasActionGateway());
}

TEST_F(ContextMenuPanelTest, DeletingTheSecondOfThreeByItsIconLeavesAAtZeroAndCAtOneAndUndoRedoFollowTheStore)
{
    auto& view = OpenEditor();
    ThreeLinked(view);
    const auto three = Rows(view);
    ASSERT_EQ(three, (std::vector<std::string>{"A@0:cm040001", "B@1:cm040002", "C@2:cm040003"}));
    const auto stored = Store();
    ASSERT_EQ(stored.size(), 9u);

    TapOn(RowAt(view, 1).DeleteButton().Owner());
    const std::vector<std::string> two{"A@0:cm040001", "C@1:cm040002"};
    EXPECT_EQ(Rows(view), two);
    const std::vector<std::string> left{"action 2:cm040001_ac", "action 2:cm040002_ac", "caption A:cm040001_ca", "caption C:cm040002_ca",
                                        "icon :cm040001_ic", "icon :cm040002_ic"};
    EXPECT_EQ(Store(), left) << "C moved up into slot 1, B left the store";
    EXPECT_TRUE(view.AddButton().Interactable);

    Undo().Undo();
    Frames(1);
    EXPECT_EQ(Rows(view), three);
    EXPECT_EQ(Store(), stored);
    Undo().Redo();
    Frames(1);
    EXPECT_EQ(Rows(view), two);
    EXPECT_EQ(Store(), left);
}

// One edit, tapped on three linked rows A, B and C: the rows and the store after it, and the base
// store it changes, each entry replaced by its new form.
struct EditCase {
    const char* name;
    void (*edit)(ContextMenuPanelTest&, ContextMenuPanelView&);
    std::vector<std::string> rows;
    std::vector<std::pair<std::string, std::string>> changes;
};

void PrintTo(const EditCase& edit, std::ostream* out) { *out << edit.name; }

const std::vector<std::string> ThreeStored{"action 2:cm040001_ac", "action 2:cm040002_ac", "action 2:cm040003_ac", "caption A:cm040001_ca",
                                           "caption B:cm040002_ca", "caption C:cm040003_ca", "icon :cm040001_ic", "icon :cm040002_ic",
                                           "icon :cm040003_ic"};

const EditCase EditCases[] = {
    {"TypedCaption", [](auto& t, auto& v) { t.Type(v, 1, "Loud"); }, {"A@0:cm040001", "Loud@1:cm040002", "C@2:cm040003"},
     {{"caption B:cm040002_ca", "caption Loud:cm040002_ca"}}},
    {"ClearedCaption",
     [](auto& t, auto& v) {
         t.TapOn(t.RowAt(v, 2).ClearButton().Owner());
     },
     {"A@0:cm040001", "B@1:cm040002", "@2:cm040003"}, {{"caption C:cm040003_ca", "caption :cm040003_ca"}}},
    {"PickedIcon", [](auto& t, auto& v) { t.PickIcon(v, 2, "action_home.svg"); }, {"A@0:cm040001", "B@1:cm040002", "C@2:cm040003"},
     {{"icon :cm040003_ic", "icon action_home.svg:cm040003_ic"}}},
    {"DraggedDownOneRow", [](auto& t, auto& v) { t.DragGrip(v, 1, 1.2f); }, {"A@0:cm040001", "C@1:cm040002", "B@2:cm040003"},
     {{"caption B:cm040002_ca", "caption C:cm040002_ca"}, {"caption C:cm040003_ca", "caption B:cm040003_ca"}}},
};

class ContextMenuEditTest : public ContextMenuPanelTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(ContextMenuEditTest, IsOneUndoStepAndRedoRepeatsIt)
{
    const auto& c = GetParam();
    auto store = ThreeStored;
    for (const auto& [from, to] : c.changes) {
        std::replace(store.begin(), store.end(), from, to);
    }
    std::sort(store.begin(), store.end());
    auto& view = OpenEditor();
    ThreeLinked(view);
    const auto rows = Rows(view);
    ASSERT_EQ(Store(), ThreeStored);
    c.edit(*this, view);
    EXPECT_EQ(Rows(view), c.rows);
    EXPECT_EQ(Store(), store);
    Undo().Undo();
    Frames(1);
    EXPECT_EQ(Rows(view), rows);
    EXPECT_EQ(Store(), ThreeStored);
    Undo().Redo();
    Frames(1);
    EXPECT_EQ(Rows(view), c.rows);
    EXPECT_EQ(Store(), store);
}

INSTANTIATE_TEST_SUITE_P(Edits, ContextMenuEditTest, ::testing::ValuesIn(EditCases), [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContextMenuPanelTest, AddingFoldsTheOpenRowAndTheListStopsAtMaxRows)
{
    auto& view = OpenEditor();
    TapOn(RowAt(view, 0).ExpandButton().Owner());
    ASSERT_TRUE(RowAt(view, 0).IsExpanded());
    Click(view.AddButton());
    Frames(1);
    ASSERT_EQ(view.MenuItems().size(), 2u);
    EXPECT_FALSE(RowAt(view, 0).IsExpanded()) << "adding folds the open row";
    EXPECT_FALSE(RowAt(view, 1).IsExpanded()) << "and opens none";
    // Rows stop at max or at the last slot of the button's menu, whichever comes first.
    const int max = PVA::GUI::PanelsUiSettings::Instance()->GetContextMenuEditorPanelMaxItemsCount();
    for (int i = 2; i < max + 2; ++i) {
        Click(view.AddButton());
    }
    const auto menuSlots = container_->Resolve<PVA::Network::ControlMacrotypeManager>().GetControlContextMenuListItems(ControlType::Button).size();
    const int count = std::min(max, static_cast<int>(menuSlots));
    ASSERT_GT(count, 2);
    EXPECT_EQ(static_cast<int>(view.MenuItems().size()), count);
    EXPECT_EQ(view.AddButton().Interactable, count < max);
    EXPECT_TRUE(Store().empty()) << "unlinked rows store nothing";
    EXPECT_FALSE(Undo().CanUndo()) << "adding is no edit";
    const auto* overlay = view.Owner().Parent();
    ASSERT_NE(overlay, nullptr);
    EXPECT_LE(view.Transform().GetRect().height, overlay->Transform().GetRect().height + 0.5f) << "never taller than the overlay";
}


// The reset of an entry from the selector inside its open row: the dialog names the entry, a
// cancel changes nothing, an accept unlinks it and gives back its placeholder caption as one
// undo step. Resetting the last linked entry puts the whole attribute back and cuts the list to
// min rows; undo brings every link back.
TEST_F(ContextMenuPanelTest, ResettingEntriesFromTheSelectorAsksFirstAndUndoBringsTheirLinksBack)
{
    auto& view = OpenEditor();
    ThreeLinked(view);
    const auto three = Rows(view);
    ASSERT_EQ(Store(), ThreeStored);
    auto& dialogs = container_->Resolve<PVA::GUI::DialogMenuStateController>();
    const auto placeholder = [](int number) { return PVA::GUI::PanelsUiSettings::Instance()->GetContextMenuEditorPanelItemNameDefaultText(number); };
    // The row opened, the selector's reset tapped, the dialog answered.
    const auto reset = [&](std::size_t index, const char* answer) {
        TapOn(RowAt(view, index).ExpandButton().Owner());
        EXPECT_TRUE(RowAt(view, index).IsExpanded());
        Click(view.PluginSelector().ValueField().ResetButton());
        WaitForDialog();
        EXPECT_EQ(dialogs.CurrentType(), PVA::GUI::DialogMenuStateType::Simple);
        auto* dialog = scene_.FindObject("SimpleDialogMenu");
        EXPECT_EQ(dialog->Find("Menu/Title")->GetComponent<PVA::GUI::UiLabel>()->GetText(), "Reset " + RowAt(view, index).Model().Caption() + "?");
        Click(*dialog->Find(std::string("Menu/") + answer)->GetComponent<PVA::GUI::Button>());
        WaitForDialog();
        Frames(1);
        if (index < view.MenuItems().size() && RowAt(view, index).IsExpanded()) {
            TapOn(RowAt(view, index).ExpandButton().Owner());
        }
    };

    reset(1, "Cancel");
    EXPECT_EQ(Rows(view), three) << "a cancel changes nothing";
    EXPECT_EQ(Store(), ThreeStored);

    reset(1, "Accept");
    const std::vector<std::string> bReset{"A@0:cm040001", placeholder(2) + "@1:cm040002", "C@2:cm040003"};
    EXPECT_EQ(Rows(view), bReset);
    const std::vector<std::string> withoutB{"action 2:cm040001_ac", "action 2:cm040003_ac", "caption A:cm040001_ca", "caption C:cm040003_ca",
                                            "icon :cm040001_ic", "icon :cm040003_ic"};
    EXPECT_EQ(Store(), withoutB) << "B's links leave the store";
    EXPECT_FALSE(RowAt(view, 1).Model().HasActionGateway());
    Undo().Undo();
    Frames(1);
    EXPECT_EQ(Rows(view), three) << "one undo step brings B back";
    EXPECT_EQ(Store(), ThreeStored);
    Undo().Redo();
    Frames(1);
    EXPECT_EQ(Rows(view), bReset);
    EXPECT_EQ(Store(), withoutB);

    reset(0, "Accept");
    const std::vector<std::string> onlyC{placeholder(1) + "@0:cm040001", placeholder(2) + "@1:cm040002", "C@2:cm040003"};
    ASSERT_EQ(Rows(view), onlyC);
    const std::vector<std::string> storedC{"action 2:cm040003_ac", "caption C:cm040003_ca", "icon :cm040003_ic"};
    ASSERT_EQ(Store(), storedC);
    reset(2, "Accept");
    const int min = PVA::GUI::PanelsUiSettings::Instance()->GetContextMenuEditorPanelMinItemsCount();
    EXPECT_EQ(static_cast<int>(view.MenuItems().size()), min) << "no linked entry left: the list is cut back to min rows";
    EXPECT_TRUE(Store().empty());
    for (const auto* row : view.MenuItems()) {
        EXPECT_FALSE(row->Model().HasActionGateway());
    }
    Undo().Undo();
    Frames(1);
    EXPECT_EQ(Rows(view), onlyC) << "undo of the last reset brings back the rows it cut";
    EXPECT_EQ(Store(), storedC);
    Undo().Redo();
    Frames(1);
    EXPECT_EQ(static_cast<int>(view.MenuItems().size()), min);
    EXPECT_TRUE(Store().empty());
}

// The panel's height follows its rows over a fifth of a second, not in one step; the rows are in
// place at once.
TEST_F(ContextMenuPanelTest, ThePanelHeightTweensToItsRows)
{
    auto& view = OpenEditor();
    for (int i = 0; i < 120 && std::abs(view.Transform().GetRect().height - view.PanelHeight()) > 0.5f; ++i) {
        Frame();
    }
    const float before = view.Transform().GetRect().height;
    TapOn(RowAt(view, 0).ExpandButton().Owner());
    ASSERT_TRUE(RowAt(view, 0).IsExpanded());
    const float target = view.PanelHeight();
    ASSERT_GT(target, before + 1) << "the open row makes the panel taller";
    std::vector<float> heights;
    for (int i = 0; i < 120 && std::abs(view.Transform().GetRect().height - target) > 0.5f; ++i) {
        heights.push_back(view.Transform().GetRect().height);
        Frame();
    }
    EXPECT_NEAR(view.Transform().GetRect().height, target, 0.5f) << "it gets there";
    EXPECT_TRUE(std::any_of(heights.begin(), heights.end(), [&](float h) { return h > before + 0.5f && h < target - 0.5f; }))
        << "through heights between";
    EXPECT_TRUE(std::is_sorted(heights.begin(), heights.end())) << "growing only";
}

// Opening a row turns its one arrow half round over time, and closing turns it back.
TEST_F(ContextMenuPanelTest, TheArrowTurnsWithTheRow)
{
    auto& view = OpenEditor();
    auto& row = RowAt(view, 0);
    auto& arrow = row.ExpandButton().Owner().Children().front()->Transform();
    const auto turnTo = [&](float degrees) {
        std::vector<float> angles;
        for (int i = 0; i < 60 && std::abs(std::remainder(arrow.LocalRotation() - degrees, 360.0f)) > 0.5f; ++i) {
            angles.push_back(arrow.LocalRotation());
            Frame();
        }
        EXPECT_NEAR(std::remainder(arrow.LocalRotation() - degrees, 360.0f), 0, 0.5f) << "turned to " << degrees;
        return angles;
    };
    EXPECT_NEAR(arrow.LocalRotation(), 0, 0.5f) << "closed";
    TapOn(row.ExpandButton().Owner());
    ASSERT_TRUE(row.IsExpanded());
    const auto opening = turnTo(180);
    EXPECT_TRUE(std::any_of(opening.begin(), opening.end(), [](float a) { return std::abs(a) > 1 && std::abs(a) < 179; }))
        << "through the angles between";
    TapOn(row.ExpandButton().Owner());
    turnTo(0);
}

#ifdef PVA_WITH_QT
TEST_F(ContextMenuPanelTest, PicturesOfTheEditorWithThreeEntries)
{
    auto& view = OpenEditor();
    ThreeLinked(view);
    SettleHeight();
    Frames(20); // past the rows' fade-in, which a picture at once caught at a quarter of its way
    EXPECT_TRUE(Picture("context-menu-editor"));
    TapOn(RowAt(view, 1).ExpandButton().Owner());
    SettleHeight();
    Frames(2);
    EXPECT_TRUE(Picture("context-menu-editor-open"));
}
#endif

} // namespace
} // namespace ContextMenuPanelTest
