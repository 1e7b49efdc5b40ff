/*
 * ExitPresetEditorSystem runs against fakes that record what it drives: the editor's views, the
 * preset sender, the dialogs and the dropdowns. The system is constructed without arguments and
 * finds these through the shared instances of their interfaces. A clean or absent preset closes at
 * once, whereas a dirty one first opens a dialog whose accept and cancel callbacks carry the rest
 * of the exit. The tests call those callbacks themselves and compare the recorded order.
 */
#include "app/commands/NeighbourFakes.h"

#include "editor/systems/ExitPresetEditorSystem.h"
#include "editor/systems/IPresetEditorExitViews.h"
#include "editor/systems/IPresetUpdateSender.h"
#include "foundation/commands/BinaryDialogData.h"
#include "model/widgets/WidgetTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using PVA::Core::Controllers::ExitPresetEditorSystem;
using PVA::Core::States::BinaryDialogData;

// Records every call in order, so a test can check what was driven and in which order.
class FakeViews final : public PVA::Core::Controllers::IPresetEditorExitViews {
public:
    // Being asked for the control is not recorded, so the expected lists hold only calls that
    // change something.
    std::shared_ptr<PVA::Core::Models::ControlModel> CurrentPresetControl() const override { return control; }
    void DisablePresetEditor() override { calls.push_back("DisablePresetEditor"); }
    void ResetEditorToDefaultStateInAppMode() override { calls.push_back("ResetEditor"); }
    void ResetActionBarToDefault() override { calls.push_back("ResetActionBar"); }
    void ResetToolBarToDefault() override { calls.push_back("ResetToolBar"); }
    void UpdateToolBarToEditorDefault() override { calls.push_back("ToolBarEditorDefault"); }

    // Null stands for no preset being open, which is also the state a test starts in.
    std::shared_ptr<PVA::Core::Models::ControlModel> control;
    std::vector<std::string> calls;
};

// Keeps the pointers it was given, so a test can check that the very control being edited was sent
// and not a copy of it.
class FakeSender final : public PVA::Core::Controllers::IPresetUpdateSender {
public:
    void UpdatePreset(const std::shared_ptr<PVA::Core::Models::ControlModel>& control) override { sent.push_back(control); }
    std::vector<std::shared_ptr<PVA::Core::Models::ControlModel>> sent;
};

// The fakes are declared before the system, so they exist when it is constructed and are still
// there when it is destroyed.
class ExitPresetEditorSystemTest : public ::testing::Test {
protected:
    // Puts an edited preset in place, which makes the exit ask first. A failed ASSERT leaves only
    // this helper, not the calling test; the control is assigned last, so views.control then stays
    // null.
    void MakeDirtyPreset()
    {
        auto control = WidgetTest::NewTyped("preset", WidgetTest::ControlType::Button);
        control->SetAsPreset(true);
        control->BeginEdit();
        control->SetDirty(true);
        ASSERT_TRUE(control->IsDirty());
        views.control = control;
    }
    // Returns the dialog data by value, so the callbacks can be called later without going back to
    // the fake. The checks are EXPECTs because gtest's ASSERT macros need a function returning
    // void.
    BinaryDialogData ShownDialog()
    {
        EXPECT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown.back().type, PVA::GUI::DialogMenuStateType::Simple);
        return dialogs.Last<BinaryDialogData>();
    }

    FakeViews views;
    FakeSender sender;
    NeighbourFakes::FakeDialogs dialogs;
    NeighbourFakes::FakeDropdowns dropdowns;
    ExitPresetEditorSystem system;
};

// With no edits to lose, neither a dialog nor a sender is involved. The editor machine is reset
// before the preset editor is disabled, and the action bar and toolbar get no call.
TEST_F(ExitPresetEditorSystemTest, UnchangedOrMissingPresetClosesAtOnce)
{
    for (const bool withControl : {false, true}) {
        views.calls.clear();
        // A control that was never marked dirty counts as unchanged, and takes the same path as
        // null.
        views.control = withControl ? WidgetTest::NewTyped("clean", WidgetTest::ControlType::Button) : nullptr;
        system.ExitPresetEditor();
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_EQ(views.calls, (std::vector<std::string>{"ResetEditor", "DisablePresetEditor"}));
        EXPECT_TRUE(sender.sent.empty());
    }
}

// Opening the dialog must have no side effect; the work sits in the accept callback. It sends the
// preset, puts the dropdown back to Default and then closes the views.
TEST_F(ExitPresetEditorSystemTest, ChangedPresetAsksFirstAndAcceptSendsIt)
{
    MakeDirtyPreset();
    system.ExitPresetEditor();
    EXPECT_TRUE(views.calls.empty()) << "nothing closes before the answer";
    const auto dialog = ShownDialog();
    EXPECT_EQ(dialog.Type, PVA::Core::States::SimpleDialogType::PresetEditorExit);
    // Stops the test here if no callback was set, before the call below would run into an empty
    // one.
    ASSERT_TRUE(dialog.OnAcceptClick);

    dialog.OnAcceptClick();
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(sender.sent.front(), views.control);
    ASSERT_EQ(dropdowns.shown.size(), 1u);
    EXPECT_EQ(dropdowns.shown.front().type, PVA::GUI::DropdownMenuStateType::Default);
    EXPECT_EQ(views.calls, (std::vector<std::string>{"DisablePresetEditor", "ResetActionBar", "ResetToolBar"}))
        << "the editor machine is not reset on the save path";
}

// Discarding takes the longer path: unlike accept, it resets the editor first, and it sets the
// toolbar to its editor default before resetting it.
TEST_F(ExitPresetEditorSystemTest, CancelDropsTheEditsWithoutSending)
{
    MakeDirtyPreset();
    system.ExitPresetEditor();
    const auto dialog = ShownDialog();
    ASSERT_TRUE(dialog.OnCancelClick);

    dialog.OnCancelClick();
    EXPECT_TRUE(sender.sent.empty());
    ASSERT_EQ(dropdowns.shown.size(), 1u);
    EXPECT_EQ(dropdowns.shown.front().type, PVA::GUI::DropdownMenuStateType::Default);
    EXPECT_EQ(views.calls, (std::vector<std::string>{"ResetEditor", "DisablePresetEditor", "ResetActionBar",
                                                     "ToolBarEditorDefault", "ResetToolBar"}));
}

// A dirty preset can only be left through an answer. With no dialog controller published there is
// nobody to ask, so the exit gives up with nothing closed or sent.
TEST_F(ExitPresetEditorSystemTest, ChangedPresetWithoutADialogStaysOpen)
{
    MakeDirtyPreset();
    PVA::GUI::IDialogMenuStateController::ResetInstance();
    system.ExitPresetEditor();
    EXPECT_TRUE(views.calls.empty()) << "closing without asking would lose the edits";
    EXPECT_TRUE(sender.sent.empty());
}

TEST_F(ExitPresetEditorSystemTest, AcceptWithoutASenderKeepsThePresetEditorOpen)
{
    MakeDirtyPreset();
    system.ExitPresetEditor();
    const auto dialog = ShownDialog();
    // The sender disappears between the question and the answer. The callback therefore has to
    // look it up when it runs, and must do so before touching the views or the dropdown: once they
    // are closed, edits that could not be sent would be lost.
    PVA::Core::Controllers::IPresetUpdateSender::ResetInstance();
    dialog.OnAcceptClick();
    EXPECT_TRUE(views.calls.empty());
    EXPECT_TRUE(dropdowns.shown.empty());
}

} // namespace
