// The preset's context menu: "edit_preset" asks for edit access to the preset, hides the presets
// popup and closes the menu; the info row opens the info sheet of the preset's preview; opened on
// anything but a preset it answers nothing.
#include "MenuRecorder.h"
#include "ShellFixture.h"

#include "editor/commands/DeletePresetCommand.h"
#include "editor/controllers/EditorAccessController.h"
#include "editor/states/EditorStateController.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "link/info/LayoutInfo.h"
#include "model/presets/ControlPreset.h"
#include "model/presets/PresetTestKit.h"
#include "model/widgets/WidgetTestKit.h"
#include "model/events/ExecuteCommandEvent.h"
#include "network/events/NetworkEvents.h"
#include "shell/dropdowns/DropdownMenuWidgetEditorPresetContextData.h"
#include "shell/dropdowns/DropdownMenuWidgetEditorPresetContextState.h"

#include <gtest/gtest.h>

namespace ShellTest {
namespace {

using PVA::Core::States::EditorStateType;
using Message = Pavox::Network::Proto::TcpMessage;

// A dialog or menu state keeping what it was opened with.
template <class State, auto Type>
class Kept final : public State {
public:
    // The state keeps a reference to an any owned by the fixture, so the arguments can still be
    // read after the controller has left or destroyed the state.
    explicit Kept(std::any& kept) : State(Type), kept_(kept) {}
    void OnUpdate() override {}
    void OnStateEnter(const std::any& args) override { kept_ = args; }
    void OnStateExit() override {}
    void Dispose() override {}

private:
    std::any& kept_;
};
// The Simple dialog and the info sheet.
using KeptDialog = Kept<PVA::GUI::DialogMenuState, DialogMenuStateType::Simple>;
using KeptSheet = Kept<PVA::GUI::DropdownMenuState, DropdownMenuStateType::LayoutEntityInfo>;

// Puts the real preset menu state between recorded neighbours: the dialog and the info sheet only
// store their arguments, and the popup requests are collected in a list. A test opens the menu,
// sends a command as an event and reads what reached those neighbours.
class PresetContextMenuTest : public ShellFixture {
protected:
    PresetContextMenuTest()
    {
        // ShellFixture has already added a recording state for Simple. This later factory has to
        // take its place, otherwise lastDialogArgs would stay empty.
        dialogs.AddState(DialogMenuStateType::Simple, [this] { return std::make_unique<KeptDialog>(lastDialogArgs); });
        dropdowns.AddState(DropdownMenuStateType::WidgetEditorPresetContext,
                           [this] {
            return std::make_unique<PVA::GUI::DropdownMenuWidgetEditorPresetContextState>(
                PVA::GUI::MenuLayerViewParts{}, dropdowns,
                PVA::GUI::DropdownMenuWidgetEditorPresetContextState::Collaborators{&menus, editor, dialogs, [this](const auto& shown) {
                    // Evaluated when the menu asks, not when it is built, so a test can assign
                    // preview while the menu is already open. Until then even the right preset
                    // yields null.
                    return shown == preset ? preview : nullptr;
                }});
        });
        dropdowns.AddState(DropdownMenuStateType::LayoutEntityInfo, [this] { return std::make_unique<KeptSheet>(sheetArgs); });
        popups = PVA::Core::Signals::ShowPopupEvent::SubscribeToken([this](const auto& data) {
            // Pushes an entry for every popup event, true only for a hide of the presets menu.
            // Comparing the list with a single true therefore proves both that the right request
            // was sent and that no other was.
            hidden.push_back(!data.Show && data.Type == PVA::Core::Signals::PopupType::PresetsMenu);
        });
        auto record = PresetTest::Record("", PVA::Core::Models::ControlType::Button);
        // Made after the factories are registered. That works because they capture this and read
        // the member later, when a state is created or asks for its preview.
        preset = PVA::Core::Models::ControlPreset::Create(
            record, PresetTest::PresetWidget("pw", 0, "Lamp"),
            std::make_shared<NetworkCore::LayoutInfo>(1, "pp", "hash", "pl", "Presets", "", Message::LayoutApplication));
    }
    // Sends the command with an empty argument.
    static void Send(const std::string& name)
    {
        PVA::Core::Signals::ActionCommandEvent::Invoke(
            PVA::Core::Signals::ActionCommandEventSignalData(PVA::Network::ActionCommandParser::ActionCommand(name, ""), nullptr, ""));
    }
    static void EditPreset() { Send("edit_preset"); }

    // Uses the command name that the info test also passes to Send, but with the ControlInfo
    // argument. The pair shows that the argument, and not the name alone, selects the info row.
    static void Info()
    {
        PVA::Core::Signals::ActionCommandEvent::Invoke(PVA::Core::Signals::ActionCommandEventSignalData(
            PVA::Network::ActionCommandParser::ActionCommand("editor_control_context", "ControlInfo"), nullptr, ""));
    }

    std::any lastDialogArgs;
    std::any sheetArgs;
    // Null at the start of each test, which stands for a presets panel that shows no preview of
    // the preset.
    std::shared_ptr<PVA::Core::Models::IEntityModel> preview;
    MenuRecorder menus{log};
    PVA::Core::Controllers::EditorStateController editor;
    PVA::Core::Controllers::EditorAccessController access{nullptr};
    std::shared_ptr<PVA::Core::Models::ControlPreset> preset;
    std::vector<bool> hidden;
    // Declared after hidden, so it is destroyed first, while the vector that its callback appends
    // to still exists.
    engine::Subscription popups;
};

TEST_F(PresetContextMenuTest, EditPresetAsksForAccessHidesThePresetsAndCloses)
{
    dropdowns.SetState(DropdownMenuStateType::WidgetEditorPresetContext, PVA::GUI::DropdownMenuWidgetEditorPresetContextData{preset, {}});
    EditPreset();
    EXPECT_EQ(hidden, std::vector<bool>{true});
    EXPECT_EQ(dropdowns.CurrentType(), DropdownMenuStateType::Default);
    EXPECT_EQ(editor.CurrentState()->StateType(), EditorStateType::Default) << "without a link the access is refused at once";
    // Repeats the command after the menu has closed. The count staying at one shows that the menu
    // stops listening when it is left.
    EditPreset();
    EXPECT_EQ(hidden.size(), 1u) << "a closed menu answers nothing";
}

TEST_F(PresetContextMenuTest, DeletePresetAsksFirstAndItsAcceptDeletesThePreset)
{
    dropdowns.SetState(DropdownMenuStateType::WidgetEditorPresetContext, PVA::GUI::DropdownMenuWidgetEditorPresetContextData{preset, {}});
    EXPECT_EQ(log.back(), "preset menu");
    std::vector<std::shared_ptr<PVA::Core::Models::ICommand>> executed;
    // Collects the commands so that the test can tell when one is issued and of which class it is.
    auto commands = PVA::Core::Signals::ExecuteCommandEvent::SubscribeToken([&](const auto& data) { executed.push_back(data.Command); });
    Send("delete_preset");
    EXPECT_EQ(dropdowns.CurrentType(), DropdownMenuStateType::Default);
    EXPECT_TRUE(executed.empty()) << "nothing is deleted before the confirmation";
    // The dialog is entered only after a delay on the manual clock, so without this step neither
    // the current state nor its arguments could be checked.
    Settle();
    auto* simple = dialogs.CurrentState();
    ASSERT_NE(simple, nullptr);
    EXPECT_EQ(simple->StateType(), DialogMenuStateType::Simple);
    // The reference form of any_cast throws when the stored type differs, so a dialog opened with
    // other data fails the test here.
    const auto& data = std::any_cast<const PVA::Core::States::BinaryDialogData&>(lastDialogArgs);
    EXPECT_EQ(data.Type, PVA::Core::States::SimpleDialogType::DeletePreset);
    // Stands in for the user's press on the accept button. Only this call may issue the delete
    // command, as the list was still empty before it.
    data.OnAcceptClick();
    ASSERT_EQ(executed.size(), 1u);
    EXPECT_NE(dynamic_cast<PVA::Core::Commands::DeletePresetCommand*>(executed[0].get()), nullptr);
}

TEST_F(PresetContextMenuTest, TheInfoRowOpensThePreviewsSheetOnlyWhileThePresetsPanelShowsIt)
{
    // Opens the menu for the preset while preview is still null. The three commands that follow
    // are all sent to this one open menu.
    const auto open = [this] {
        dropdowns.SetState(DropdownMenuStateType::WidgetEditorPresetContext, PVA::GUI::DropdownMenuWidgetEditorPresetContextData{preset, {}});
    };
    open();
    Info();
    EXPECT_EQ(dropdowns.CurrentType(), DropdownMenuStateType::WidgetEditorPresetContext) << "no preview shown: the menu stays";
    preview = WidgetTest::NewTyped("preview", PVA::Core::Models::ControlType::Button);
    Send("editor_control_context");
    EXPECT_EQ(dropdowns.CurrentType(), DropdownMenuStateType::WidgetEditorPresetContext) << "another role of the command changes nothing";
    Info();
    ASSERT_EQ(dropdowns.CurrentType(), DropdownMenuStateType::LayoutEntityInfo);
    // The pointer form returns null on a type mismatch instead of throwing, hence the ASSERT
    // below. The type must match exactly: a shared_ptr to a derived model class would not be
    // found.
    const auto* shown = std::any_cast<std::shared_ptr<PVA::Core::Models::IEntityModel>>(&sheetArgs);
    ASSERT_NE(shown, nullptr);
    // Compares the pointers, so the sheet must have received the very preview object and not an
    // equal copy.
    EXPECT_EQ(*shown, preview);
}

TEST_F(PresetContextMenuTest, OpenedOnAnythingButAPresetItAnswersNothing)
{
    // The any holds a string where the menu expects its context data. The menu still opens, but it
    // has no preset to act on, so the edit command must neither hide the popup nor close the menu.
    dropdowns.SetState(DropdownMenuStateType::WidgetEditorPresetContext, std::string("not a preset"));
    EditPreset();
    EXPECT_TRUE(hidden.empty());
    EXPECT_EQ(dropdowns.CurrentType(), DropdownMenuStateType::WidgetEditorPresetContext);
}

} // namespace
} // namespace ShellTest
