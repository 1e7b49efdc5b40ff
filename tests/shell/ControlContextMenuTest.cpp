// A control's context menu in the editor, over a table of its options: what each publishes or
// opens, which close the menu, and that the menu answers only while it is current.
#include "editor/commands/AddToFavouriteCommand.h"
#include "editor/commands/CloneControlByPasteCommand.h"
#include "editor/commands/DeleteControlCommand.h"
#include "editor/commands/IControlTransferService.h"
#include "editor/commands/SetAttributeValueCommand.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "model/controls/ControlModel.h"
#include "model/events/ExecuteCommandEvent.h"
#include "model/widgets/WidgetTestKit.h"
#include "network/events/NetworkEvents.h"
#include "shell/IDialogMenuStateController.h"
#include "shell/dialogs/AddToFavouriteDialogData.h"
#include "shell/dropdowns/DropdownMenuWidgetEditorControlContextState.h"
#include "shell/dropdowns/IWidgetContextMenuController.h"
#include "shell/states/DropdownMenuStateController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ControlContextMenuTest {
namespace {

using PVA::GUI::DropdownMenuStateType;
using ControlPtr = std::shared_ptr<PVA::Core::Models::ControlModel>;
using Log = std::vector<std::string>;

// Plays three of the menu's collaborators at once and writes to a single log, which the fixture's
// callbacks and event handlers share. A comparison with that log therefore checks the order of
// calls across all of them, not just that each one happened.
class Recorder final : public PVA::GUI::IWidgetContextMenuController,
                       public PVA::GUI::IDialogMenuStateController,
                       public PVA::Core::Services::IControlTransferService {
public:
    void UpdateEditorContextDropdownMenu(const ControlPtr& control) override { log.push_back("menu " + control->Uid()); }
    // The overloads left empty write nothing, so a menu built through the wrong one would leave
    // the log without its "menu target" line.
    void UpdateEditorContextDropdownMenu(const PVA::GUI::DropdownMenuWidgetEditorPresetContextData&) override {}
    void UpdateEditorContextDropdownMenu(const PVA::GUI::DropdownMenuWidgetEditorHiddenControlContextData&) override {}
    void UpdateViewContextDropdownMenu(const ControlPtr&) override {}
    void SetState(PVA::GUI::DialogMenuStateType type, const std::any& data) override
    {
        // The dialog type is logged as its number, so the favourites dialog appears in the table
        // as "dialog 2".
        log.push_back("dialog " + std::to_string(static_cast<int>(type)));
        // The pointer form of any_cast gives null for another type, so only favourites data
        // replaces the stored copy. The copy keeps the dialog's callbacks usable after this call
        // has returned.
        if (const auto* favourite = std::any_cast<PVA::GUI::AddToFavouriteDialogData>(&data)) {
            favourite_ = *favourite;
        }
    }
    // An empty result is enough here, since the tests look at which commands are published and do
    // not run them.
    PasteResult PasteControl(const ControlPtr&) override { return {}; }
    void UnPasteControl(const ControlPtr&) override {}
    void RestorePastedControl(const ControlPtr&, const ControlPtr&) override {}

    Log log;
    PVA::GUI::AddToFavouriteDialogData favourite_;
};

// The info sheet, shown as nothing.
class InfoSheet final : public PVA::GUI::DropdownMenuState {
public:
    // Registered under the type that the ControlInfo option switches to, so the controller has a
    // state to enter there.
    InfoSheet() : DropdownMenuState(DropdownMenuStateType::LayoutEntityInfo) {}
    void OnUpdate() override {}
    void OnStateEnter(const std::any&) override {}
    void OnStateExit() override {}
    void Dispose() override {}
};

class ControlContextMenuTest : public ::testing::Test {
protected:
    // Puts three controls under one panel, registers the menu under test and the info sheet, then
    // listens to the global command and toast events.
    ControlContextMenuTest()
    {
        ModelTest::Attach(panel_, target_);
        ModelTest::Attach(panel_, other_);
        ModelTest::Attach(panel_, third_);
        dropdowns_.AddState(DropdownMenuStateType::WidgetEditorControlContext, [this] {
            return std::make_unique<PVA::GUI::DropdownMenuWidgetEditorControlContextState>(
                PVA::GUI::MenuLayerViewParts{}, dropdowns_,
                PVA::GUI::DropdownMenuWidgetEditorControlContextState::Collaborators{
                    recorder_, recorder_,
                    [this](const std::vector<ControlPtr>& copied) { recorder_.log.push_back("copy " + std::to_string(copied.size())); },
                    recorder_, scheduler_, [this] { return selected_; }, [this] { recorder_.log.push_back("editor defaults"); }});
        });
        dropdowns_.AddState(DropdownMenuStateType::LayoutEntityInfo, [] { return std::make_unique<InfoSheet>(); });
        // The handler only names the command and does not run it. That is why the tests can expect
        // the controls to be unchanged after an option is chosen.
        subscriptions_.push_back(PVA::Core::Signals::ExecuteCommandEvent::SubscribeToken([this](const auto& data) {
            const auto* command = data.Command.get();
            // The command's concrete class decides the name. Anything outside the four known
            // classes becomes "other", so an unexpected command still shows up and fails the
            // comparison.
            std::string name = dynamic_cast<const PVA::Core::Commands::CloneControlByPasteCommand*>(command)  ? "paste"
                               : dynamic_cast<const PVA::Core::Commands::DeleteControlCommand*>(command)    ? "delete"
                               : dynamic_cast<const PVA::Core::Commands::SetAttributeValueCommand*>(command) ? "hide"
                               : dynamic_cast<const PVA::Core::Commands::AddToFavouriteCommand*>(command)   ? "favourite"
                                                                                                            : "other";
            recorder_.log.push_back("execute " + name);
        }));
        subscriptions_.push_back(PVA::Core::Signals::CreateToastEvent::SubscribeToken([this](const auto& data) {
            // The message is added only when there is one: a bare context type gives "toast 5",
            // one with text gives "toast 25 Panel locked..." and so on.
            recorder_.log.push_back("toast " + std::to_string(static_cast<int>(data.ContextType)) + (data.Message.empty() ? "" : " " + data.Message));
        }));
    }

    // Passed as exactly a ControlPtr, because a std::any gives its value back only for the exact
    // type that was stored.
    void Open() { dropdowns_.SetState(DropdownMenuStateType::WidgetEditorControlContext, ControlPtr(target_)); }
    // Sends the option through the global event and not to the state itself. Whether it is
    // answered then depends on the menu listening at that moment, which the last test relies on.
    void Choose(const std::string& option)
    {
        using Parser = PVA::Network::ActionCommandParser;
        PVA::Core::Signals::ActionCommandEvent::Invoke(PVA::Core::Signals::ActionCommandEventSignalData(
            Parser::ActionCommand("editor_control_context", option, Parser::CommandType::EditorControlContext), nullptr, ""));
    }

    // The scheduler is built from the clock, so the clock has to be declared before it.
    engine::ManualClock clock_;
    engine::Scheduler scheduler_{clock_};
    Recorder recorder_;
    PVA::GUI::DropdownMenuStateController dropdowns_;
    ControlPtr panel_ = WidgetTest::NewTyped("panel", PVA::Core::Models::ControlType::Panel);
    ControlPtr target_ = WidgetTest::NewTyped("target", PVA::Core::Models::ControlType::Button);
    ControlPtr other_ = WidgetTest::NewTyped("other", PVA::Core::Models::ControlType::Button);
    ControlPtr third_ = WidgetTest::NewTyped("third", PVA::Core::Models::ControlType::Label);
    std::vector<ControlPtr> selected_;
    // Declared last and so destroyed first: the handlers, which capture the fixture, go before the
    // recorder they write to.
    std::vector<engine::Subscription> subscriptions_;
};

TEST_F(ControlContextMenuTest, EachOptionDoesItsPartAndClosesTheMenuOrLeavesItOpen)
{
    // One row: the option sent, how many controls are selected (1 or 3), the whole log expected,
    // and the dropdown state afterwards.
    struct Case {
        std::string option;
        int selected;
        Log heard;
        DropdownMenuStateType after;
    };
    const auto closed = DropdownMenuStateType::Default;
    const auto open = DropdownMenuStateType::WidgetEditorControlContext;
    // Copy hands over the selection in one call and shows a toast. Cut makes the same single copy,
    // then publishes one delete per control and returns to the editor defaults, with no toast. An
    // option the menu does not handle logs nothing and leaves it open, and ControlInfo logs
    // nothing because it only moves to another dropdown state.
    const std::vector<Case> cases{
        {"Copy", 3, {"copy 3", "toast 5"}, closed},
        {"Copy", 1, {"copy 1", "toast 5"}, closed},
        {"Cut", 3, {"copy 3", "execute delete", "execute delete", "execute delete", "editor defaults"}, closed},
        {"CustomMenuItem", 1, {}, open},
        {"NoSuchOption", 1, {}, open},
        {"Paste", 1, {"execute paste"}, closed},
        {"AddToFavourite", 1, {"dialog 2"}, closed},
        {"ControlInfo", 1, {}, DropdownMenuStateType::LayoutEntityInfo},
        {"Delete", 1, {"execute delete", "editor defaults"}, closed},
        {"Delete", 3, {"execute delete", "execute delete", "execute delete", "editor defaults"}, closed},
    };
    for (const Case& c : cases) {
        selected_ = c.selected == 3 ? std::vector<ControlPtr>{target_, other_, third_} : std::vector<ControlPtr>{target_};
        Open();
        // Stops the test on a mismatch, since the option's own log can be judged only if opening
        // wrote exactly this line.
        ASSERT_EQ(recorder_.log, Log{"menu target"}) << "the items are built for the target";
        recorder_.log.clear();
        Choose(c.option);
        EXPECT_EQ(recorder_.log, c.heard) << c.option << " x" << c.selected;
        EXPECT_EQ(dropdowns_.CurrentType(), c.after) << c.option;
        // Cleared before the menu is closed, not after, so anything that closing writes would turn
        // up in the next row's check on opening.
        recorder_.log.clear();
        // The options that leave a menu or sheet open need this, so that each row starts from a
        // closed layer.
        dropdowns_.SetState(closed);
    }
}

TEST_F(ControlContextMenuTest, AddingToFavouritesIsOneUndoableStepRunByTheDialogsAccept)
{
    Open();
    Choose("AddToFavourite");
    ASSERT_EQ(recorder_.favourite_.Target, target_);
    recorder_.log.clear();
    // Called as the dialog would call it, after the option has already closed the menu. The
    // callback therefore has to work without the menu being current.
    recorder_.favourite_.OnAcceptClick("Fav", "Mine");
    EXPECT_EQ(recorder_.log, Log{"execute favourite"});
    EXPECT_TRUE(target_->Name.empty()) << "the control changes only when the command runs, inside undo";
}

TEST_F(ControlContextMenuTest, ALockedControlIsNotDeletedAndTheMenuAnswersOnlyWhileCurrent)
{
    // The lock is put on the parent panel and not on the target, so the delete has to look above
    // the control itself.
    WidgetTest::AddAttribute(panel_, PVA::Core::Models::PropertyType::General, PVA::Core::Models::AttributeType::Locked,
                             PVA::Core::Models::DynamicValue(true));
    selected_ = {target_};
    Open();
    recorder_.log.clear();
    Choose("Delete");
    // The refusal toast takes the place of "execute delete", while the return to the editor
    // defaults still follows. The extra parentheses keep the macro from splitting the list at its
    // comma.
    EXPECT_EQ(recorder_.log, (Log{"toast 25 Panel locked. Unlock panel to remove controls.", "editor defaults"}));

    recorder_.log.clear();
    // A string is not a ControlPtr, so the menu becomes current without building any items. The
    // first Paste below finds it current with no control, the second finds it closed, and the one
    // check at the end covers both.
    dropdowns_.SetState(DropdownMenuStateType::WidgetEditorControlContext, std::string("not a control"));
    EXPECT_EQ(dropdowns_.CurrentType(), DropdownMenuStateType::WidgetEditorControlContext) << "current, showing nothing";
    Choose("Paste");
    dropdowns_.SetState(DropdownMenuStateType::Default);
    Choose("Paste");
    EXPECT_TRUE(recorder_.log.empty()) << "no command is answered by a menu that is not shown";
}

} // namespace
} // namespace ControlContextMenuTest
