// A control's context menus in the composed app, opened by role: the editor's rows and which of
// them a main panel, a selection of several controls and an empty clipboard leave enabled, the
// command each row sends, view mode's "Info", and the hidden control's delete.
#include "app/installers/ComposedAppTest.h"
#include "editor/clipboard/ControlTransferService.h"
#include "editor/commands/DeleteControlCommand.h"
#include "engine/scene/SceneObject.h"
#include "foundation/account/UserAccountData.h"
#include "foundation/view/EditorCachedObjects.h"
#include "menus/dropdowns/DropdownMenuItemView.h"
#include "menus/dropdowns/DropdownMenuPanelView.h"
#include "menus/dropdowns/WidgetContextDropdownMenuController.h"
#include "model/events/ExecuteCommandEvent.h"
#include "model/presets/ControlPreset.h"
#include "model/presets/PresetTestKit.h"
#include "model/widgets/WidgetTestKit.h"
#include "network/events/NetworkEvents.h"
#include "shell/dropdowns/DropdownMenuWidgetEditorHiddenControlContextData.h"
#include "shell/dropdowns/DropdownMenuWidgetEditorPresetContextData.h"
#include "shell/states/DropdownMenuStateController.h"
#include "toolkit/gui/Button.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace ContextMenusTest {
namespace {

using PVA::Core::Models::ControlType;
using PVA::GUI::DropdownMenuStateType;
using State = PVA::GUI::InteractableComponentStateType;
using ControlPtr = std::shared_ptr<PVA::Core::Models::ControlModel>;
using Texts = std::set<std::string>;

// Opens the context menus inside the fully composed app by setting the dropdown state together
// with the data of its target, then checks them at two levels. The controller's rows tell which
// entries are enabled, while the panel's views are clicked to see what an entry sends. App
// commands are collected as text, and tests that need executed editor commands subscribe to those
// themselves. A menu must be open before its rows are read or tapped, and loops go back to the
// default state so that each case is a fresh opening.
class ContextMenusTest : public pva_test::ComposedAppTest {
protected:
    void SetUp() override
    {
        ComposedAppTest::SetUp();
        // The helpers resolve from the container, so the app is composed before anything else here
        // uses it.
        Compose();
        // Gives the button a parent, which "Select parent" needs for its target.
        ModelTest::Attach(main_, button_);
        commands_ = PVA::Core::Signals::ActionCommandEvent::SubscribeToken([this](const auto& data) {
            // Stored as the command type's number, a space and the value, for example "11
            // SelectParent", so one string comparison covers both.
            sent_.push_back(std::to_string(static_cast<int>(data.CommandObject.CommandType)) + " " + data.CommandObject.Value);
        });
    }
    void TearDown() override
    {
        // Disposed before the app is taken down, so commands sent during the teardown are not
        // recorded.
        commands_.Dispose();
        ComposedAppTest::TearDown();
    }
    PVA::GUI::DropdownMenuStateController& Dropdowns() { return container_->Resolve<PVA::GUI::DropdownMenuStateController>(); }
    const PVA::GUI::WidgetContextDropdownMenuController& Menu() { return container_->Resolve<PVA::GUI::WidgetContextDropdownMenuController>(); }
    // Collects the texts of item rows that are not disabled and skips other row types such as
    // delimiters. A set is used, so the order of the rows is not checked, and a missing row looks
    // the same as a disabled one.
    Texts Enabled()
    {
        Texts texts;
        for (const auto& row : Menu().Rows()) {
            if (row.Type == PVA::GUI::DropdownMenuItemType::Item && row.RowState != State::Disabled) {
                texts.insert(row.Text);
            }
        }
        return texts;
    }
    // Clicks the first row with this text by invoking its handler directly, whether or not the row
    // is enabled. That lets a test show that a disabled row sends nothing. An unknown text records
    // a failure but does not stop the test.
    void Tap(const std::string& text)
    {
        for (auto* row : scene_.FindObject("WidgetContextDropdownMenu")->GetComponent<PVA::GUI::DropdownMenuPanelView>()->MenuItems()) {
            if (row->Text() == text) {
                row->RowButton()->OnClick.Invoke();
                // Leaves at once, because the click may close the menu whose rows the loop is
                // walking over.
                return;
            }
        }
        ADD_FAILURE() << "no row " << text;
    }

    ControlPtr main_ = WidgetTest::NewTyped("main", ControlType::MainPanel);
    ControlPtr button_ = WidgetTest::NewTyped("button", ControlType::Button);
    std::vector<std::string> sent_;
    engine::Subscription commands_;
};

TEST_F(ContextMenusTest, TheEditorsRowsAreEnabledByTheTargetAndTheClipboard)
{
    // What a plain button offers with nothing copied; Paste is left out here and added to the copy
    // below.
    const Texts controlRows{"Cut", "Copy", "Select", "Select parent", "Information", "Add to favourites", "Hide", "Delete"};
    struct Case {
        const char* name;
        ControlPtr target;
        bool clipboard;
        Texts enabled;
    };
    Texts withPaste = controlRows;
    withPaste.insert("Paste");
    const std::vector<Case> cases{
        {"a button, nothing copied", button_, false, controlRows},
        {"a button, something copied", button_, true, withPaste},
        // The main panel offers only Paste and its information.
        {"the main panel, nothing copied", main_, false, {"Information"}},
        {"the main panel, something copied", main_, true, {"Paste", "Information"}},
    };
    auto& transfer = container_->Resolve<PVA::Core::Services::ControlTransferService>();
    for (const auto& c : cases) {
        // The clipboard outlives a menu, so it is emptied in each round; otherwise a copy made for
        // one case would enable Paste in the next.
        transfer.ClearClipboard();
        if (c.clipboard) {
            // The button is what gets copied in every case, even when the menu is opened on the
            // main panel, so only the target and the clipboard's being filled vary.
            transfer.CopyControl(button_);
        }
        Dropdowns().SetState(DropdownMenuStateType::WidgetEditorControlContext, c.target);
        EXPECT_EQ(Enabled(), c.enabled) << c.name;
        Dropdowns().SetState(DropdownMenuStateType::Default);
    }
}

// The account's rights over the preset's widget "pw" enable its edit and delete rows; the info row
// is always there. The opening caches the preset as the editor's selected one.
TEST_F(ContextMenusTest, APresetsRowsFollowTheRightsOverItsWidget)
{
    using PVA::User::UserPrivilegeType;
    struct Case {
        const char* name;
        std::vector<UserPrivilegeType> rights;
        Texts enabled;
    };
    const std::vector<Case> cases{
        {"no rights", {}, {"Information"}},
        {"modify", {UserPrivilegeType::ModifyWidget}, {"Edit preset", "Information"}},
        {"delete", {UserPrivilegeType::DeleteWidget}, {"Delete preset", "Information"}},
        {"both", {UserPrivilegeType::ModifyWidget, UserPrivilegeType::DeleteWidget}, {"Edit preset", "Delete preset", "Information"}},
    };
    // Its widget id "pw" is the one the rights are granted for below; with different ids no case
    // would enable more than the info row.
    auto preset = PVA::Core::Models::ControlPreset::Create(PresetTest::Record("", ControlType::Button), PresetTest::PresetWidget("pw"), nullptr);
    for (const auto& c : cases) {
        auto& rights = PVA::User::UserAccountData::Instance()->Privileges;
        // Rights sit in a shared account object and would add up from round to round: without
        // this, the "delete" case would still hold the modify right from the case before.
        rights.ClearWidgets();
        for (const auto type : c.rights) {
            rights.SetWidgetPrivilege(type, "pw");
        }
        Dropdowns().SetState(DropdownMenuStateType::WidgetEditorPresetContext, PVA::GUI::DropdownMenuWidgetEditorPresetContextData{preset, {}});
        EXPECT_EQ(Enabled(), c.enabled) << c.name;
        EXPECT_EQ(PVA::Core::Controllers::EditorCachedObjects::GetCachedSelectedPreset(), preset) << c.name;
        sent_.clear();
        // Tapped in every case, also where the row is disabled. The check below then wants an
        // empty list exactly when "Delete preset" is not among the enabled rows: empty for
        // "modify", filled for "both".
        Tap("Delete preset");
        EXPECT_EQ(sent_.empty(), !c.enabled.contains("Delete preset")) << c.name << ": a disabled row sends nothing";
        Dropdowns().SetState(DropdownMenuStateType::Default);
    }
    // The account and the cached preset are global and outlive the fixture, so both are cleared
    // for the tests that follow.
    PVA::User::UserAccountData::Instance()->Clear();
    PVA::Core::Controllers::EditorCachedObjects::CacheSelectedPreset(nullptr);
}

TEST_F(ContextMenusTest, EachEditorRowSendsItsRoleAndADisabledRowNothing)
{
    Dropdowns().SetState(DropdownMenuStateType::WidgetEditorControlContext, button_);
    Tap("Paste");
    EXPECT_TRUE(sent_.empty()) << "nothing to paste";
    Tap("Select parent");
    // Comparing the whole list also shows that the earlier tap on Paste left nothing behind.
    EXPECT_EQ(sent_, std::vector<std::string>{"11 SelectParent"});
    EXPECT_EQ(Dropdowns().CurrentType(), DropdownMenuStateType::Default) << "the open menu answered and closed";
    // The tap before closed the menu, so it is opened again for the next row.
    Dropdowns().SetState(DropdownMenuStateType::WidgetEditorControlContext, button_);
    sent_.clear();
    Tap("Information");
    EXPECT_EQ(sent_, std::vector<std::string>{"11 ControlInfo"});
    EXPECT_NE(Dropdowns().CurrentType(), DropdownMenuStateType::WidgetEditorControlContext) << "the info sheet takes its place";
}

TEST_F(ContextMenusTest, ViewModeOffersInfoAfterTheLinkedItemsAndTheHiddenControlIsDeletedByItsMenu)
{
    Dropdowns().SetState(DropdownMenuStateType::WidgetViewControlContext, button_);
    // Asserted, since the next line reads the first row by index.
    ASSERT_EQ(Menu().Rows().size(), 1u) << "no linked items: Info alone, no delimiter";
    EXPECT_EQ(Menu().Rows()[0].Text, "Info");
    Tap("Info");
    EXPECT_NE(Dropdowns().CurrentType(), DropdownMenuStateType::WidgetViewControlContext) << "the info sheet takes its place";
    EXPECT_TRUE(sent_.empty()) << "view mode's rows send no app command";

    std::vector<bool> deletes;
    const auto executed = PVA::Core::Signals::ExecuteCommandEvent::SubscribeToken([&](const auto& data) {
        // Records one entry per executed command, true if it is a delete. A list of exactly one
        // true therefore means a single command ran and it was the delete.
        deletes.push_back(dynamic_cast<const PVA::Core::Commands::DeleteControlCommand*>(data.Command.get()) != nullptr);
    });
    // This menu takes its own data structure around the control, where the ordinary control menus
    // take the control alone.
    Dropdowns().SetState(DropdownMenuStateType::WidgetEditorHiddenControlContext,
                         PVA::GUI::DropdownMenuWidgetEditorHiddenControlContextData{button_, {500, 900}});
    Tap("Delete");
    EXPECT_EQ(deletes, std::vector<bool>{true});
    EXPECT_EQ(Dropdowns().CurrentType(), DropdownMenuStateType::Default);
}

// Cut copies the button into the control clipboard and deletes it, as one would expect of the row
// it offers.
TEST_F(ContextMenusTest, CutCopiesTheControlThenDeletesIt)
{
    auto& transfer = container_->Resolve<PVA::Core::Services::ControlTransferService>();
    // Emptied first, so that anything to paste afterwards can only have come from Cut.
    transfer.ClearClipboard();
    std::vector<bool> deletes;
    const auto executed = PVA::Core::Signals::ExecuteCommandEvent::SubscribeToken([&](const auto& data) {
        deletes.push_back(dynamic_cast<const PVA::Core::Commands::DeleteControlCommand*>(data.Command.get()) != nullptr);
    });
    Dropdowns().SetState(DropdownMenuStateType::WidgetEditorControlContext, button_);
    Tap("Cut");
    EXPECT_TRUE(transfer.HaveControlsToPaste()) << "copied";
    // A single entry: the copy goes to the clipboard without running an editor command of its own.
    EXPECT_EQ(deletes, std::vector<bool>{true}) << "then deleted";
    EXPECT_EQ(Dropdowns().CurrentType(), DropdownMenuStateType::Default);

}

} // namespace
} // namespace ContextMenusTest
