/*
 * Drives the editor session from the outside: a test switches the application to the Editor mode,
 * edits one widget of a hand-built layout, and raises save, revert or exit as signals. The
 * desktop's part is played by handing an EventInfo to the network controller, whose hook passes it
 * on to the session. Subscriptions made in the fixture collect toasts, saved widgets and uid
 * changes, and the assertions read those lists. Time comes from a manual clock, so a save times
 * out when a test advances that clock and then runs a frame.
 */
#include "editor/EditorTestKit.h"
#include "editor/commands/EditorUndoRedoStackService.h"
#include "editor/commands/SetWidgetNameCommand.h"
#include "editor/events/EditorEvents.h"
#include "editor/session/EditorSession.h"
#include "editor/session/IPresetControlMaker.h"
#include "foundation/account/UserAccountData.h"
#include "foundation/account/UserPrivilegeService.h"
#include "link/session/IProtocol.h"
#include "model/presets/ControlPreset.h"
#include "presentation/images/AssetDataFileHelper.h"
#include "presentation/images/AssetDataFileManager.h"
#include "presentation/images/AssetFileData.h"
#include "support/TempPath.h"
#include "network/models/NetworkEntityModel.h"
#include "editor/states/AppModeStateCustomFactory.h"
#include "editor/states/EditorStateController.h"
#include "editor/systems/ExitEditorSystem.h"
#include "editor/systems/ISaveWidgetDialogPresenter.h"
#include "editor/systems/ISimpleDialogPresenter.h"
#include "engine/container/Container.h"
#include "engine/loop/Application.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/Scene.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/app/AppOrientationState.h"
#include "foundation/app/AppOrientationStateController.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/states/StateManager.h"
#include "foundation/view/IPVAController.h"
#include "link/info/EventInfo.h"
#include "link/info/LayoutInfo.h"
#include "model/enums/EntityLifetimeState.h"
#include "model/events/ExecuteCommandEvent.h"
#include "model/events/LayoutEvents.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "model/widgets/WidgetTestKit.h"
#include "network/NetworkConnectionUtils.h"
#include "network/NetworkController.h"
#include "network/events/NetworkEvents.h"
#include "network/INetworkAttributeParser.h"
#include "network/models/LegacyNetworkControlPropertyModel.h"
#include "model/values/AttributeValue.h"
#include "model/contracts/IAttribute.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using PVA::Core::Controllers::AppModeStateController;
using PVA::Core::Controllers::EditorSession;
using PVA::Core::States::AppModeType;
using Message = Pavox::Network::Proto::TcpMessage;
using Status = PVA::Network::NetworkConnectionStatus;
using GuiType = PVA::Core::Signals::GUIControllerEventSignalType;

// The save-widget dialog: the test answers it.
class SaveDialog final : public PVA::Core::Controllers::ISaveWidgetDialogPresenter {
public:
    // Keeps a copy of the request, callbacks included, and returns without answering. The test
    // later plays the user by calling OnAcceptClick or OnCancelClick on that copy.
    void ShowSaveWidgetDialog(const PVA::Core::States::SaveWidgetDialogData& dialog) override { shown = dialog; }
    // Empty means that no question was asked. A test that leaves the editor twice has to reset it
    // in between, or the first dialog would pass for the second.
    std::optional<PVA::Core::States::SaveWidgetDialogData> shown;
};

// Reads a pushed record's value as the text it carries.
class TextParser final : public PVA::Network::INetworkAttributeParser {
public:
    std::shared_ptr<PVA::Core::Models::AttributeValue> ParseNetworkAttribute(const std::shared_ptr<PVA::Network::NetworkEntityModelAttribute>&) const override
    {
        // The argument is ignored and the result is the same for every record. The text differs
        // from the label's "initial", so a test can tell an applied push from an ignored one.
        return std::make_shared<PVA::Core::Models::AttributeValue>(PVA::Core::Models::DynamicValue(std::string("pushed")));
    }
};

// A widget of the active layout edited by the real session, the mode machine and the undo stack;
// the network client is there without a link, as after a loss.
class EditorSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The current scheduler is set before anything else is composed and cleared last in
        // TearDown, so the mode machines, the stack and the session live entirely within its time.
        engine::Scheduler::SetCurrent(&scheduler);
        EditorTest::ComposeModeMachines(container, application, scene);
        stack.emplace(container);
        stack->ListenToSignal();
        session.emplace(*stack, nullptr, nullptr, &parser);
        // This closes the loop of a save: ReceivePvwRequestConfirmation on the network controller
        // ends up in the session's OnWidgetSaved. The lambda dereferences the optional session, so
        // no answer may be delivered once TearDown has reset it.
        network.SetEditorHooks({}, [this](const NetworkCore::EventInfo& info) { session->OnWidgetSaved(info); });
        // Several tests lean on these values: "L" has to match the layout uid that Answer fills
        // in, "Living room" appears in the toast of a successful save, and "hash-1" is read back
        // from the save dialog.
        record = std::make_shared<NetworkCore::LayoutInfo>(1, "pp", "hash-1", "L", "Living room", "", Message::LayoutApplication);
        layout->SetUid("L");
        layout->SetLegacyData(record);
        // Parent and child are linked by two separate calls, here and wherever a test adds a
        // control: SetParent for the way up, AddChild for the way down.
        widget->SetParent(layout);
        layout->AddChild(widget);
        pva.layout = layout;
        // The status is set through a static function and not held by the fixture, so a test that
        // stopped midway could leave it at NotConnected. Every test therefore starts by setting
        // it.
        PVA::Network::NetworkConnectionUtils::SetStatus(Status::Connected);
        toasts = PVA::Core::Signals::CreateToastEvent::SubscribeToken([this](const auto& data) { toastTexts.push_back(data.Message); });
        saves = PVA::Core::Signals::SaveLayoutEvent::SubscribeToken([this](const auto& data) { saved.push_back(data.Widget); });
        uids = PVA::Core::Signals::WidgetUidChangedEvent::SubscribeToken([this](const auto& data) { uidChanges.push_back(data.OldUid + ">" + data.NewUid); });
        // Stands in for whoever confirms a deletion: the callback, if there is one, runs at once,
        // so the code that raised the check goes on within the same call.
        deletions = PVA::Core::Signals::EditorCheckWidgetDeletionEvent::SubscribeToken([](const auto& data) {
            if (data.Callback) {
                data.Callback();
            }
        });
        // Runs one frame before the test body, so that work queued during set-up does not fall
        // into the frames a test runs itself.
        scheduler.RunFrame();
    }
    void TearDown() override
    {
        // The session goes first, while the stack, the parser and the container it works with
        // still exist. The two static pointers are cleared after it, because the container and the
        // scheduler are members of this fixture and are destroyed with it.
        session.reset();
        PVA::Core::StateManager::SetContainer(nullptr);
        engine::Scheduler::SetCurrent(nullptr);
    }

    AppModeType Mode() { return container.Resolve<AppModeStateController>().CurrentState()->GetAppModeType(); }
    // The uid selects the widget to edit in the active layout. After a save that changed the uid,
    // EnterEditor would still ask for "w1", so such tests call this with the new uid instead.
    void EnterEditorOn(const std::string& uid) { container.Resolve<AppModeStateController>().SetAppModeState(AppModeType::Editor, uid); }
    void EnterEditor() { EnterEditorOn("w1"); }
    // Sends the rename as a command through the signal rather than setting the name directly, so
    // that the undo stack gets to see it. The current name goes along as the value to return to.
    // Tests that depend on the dirty flag set it themselves afterwards.
    void Rename(const std::string& name)
    {
        PVA::Core::Signals::ExecuteCommandEvent::Invoke({std::make_shared<PVA::Core::Commands::SetWidgetNameCommand>(widget, name, widget->Name())});
    }
    static void Gui(GuiType type, std::function<void()> callback = {})
    {
        PVA::Core::Signals::GUIControllerEventSignalData data;
        data.Type = type;
        data.Callback = std::move(callback);
        PVA::Core::Signals::GUIControllerEvent::Invoke(data);
    }
    // Builds the desktop's reply to a save of layout "L". The new uid is assigned afterwards
    // because it is not among the constructor arguments used; info carries the reason of a
    // refusal, for example "locked by another user", which then turns up in the toast.
    static NetworkCore::EventInfo Answer(bool result, const std::string& newUid, const std::string& info = {})
    {
        NetworkCore::EventInfo answer(Message::LayoutEvent, Message::LayoutSave, Message::LayoutApplication, "L", info, result, std::nullopt);
        answer.WidgetUId = newUid;
        return answer;
    }

    // Members are built in the order of declaration and destroyed in reverse. The scheduler refers
    // to the clock, and the application and the scene to the scheduler, so these four have to stay
    // in this order.
    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    engine::Application application{scheduler, nullptr, "1.2.3"};
    engine::Scene scene{scheduler};
    engine::Container container;
    PVA::Network::NetworkController network;
    EditorTest::ActiveLayout pva;
    // Optional, like the session below, because both need set-up steps that run in SetUp and not
    // in the member initialisers. The session is declared after the stack and the parser, so it
    // never outlives what it was given.
    std::optional<PVA::Core::Services::EditorUndoRedoStackService> stack;
    TextParser parser;
    std::optional<EditorSession> session;
    std::shared_ptr<NetworkCore::LayoutInfo> record;
    std::shared_ptr<PVA::Core::Models::ApplicationLayoutModel> layout = std::make_shared<PVA::Core::Models::ApplicationLayoutModel>();
    std::shared_ptr<WidgetTest::WidgetModel> widget = WidgetTest::NewWidget("w1");
    std::shared_ptr<PVA::Core::Models::ControlModel> mainPanel = WidgetTest::AddMainPanel(widget, "main");
    std::vector<std::string> toastTexts, uidChanges;
    std::vector<std::shared_ptr<PVA::Core::Models::IWidget>> saved;
    // Declared last and so destroyed first: the lambdas behind these tokens write into the vectors
    // above, which are still alive when the tokens go.
    engine::Subscription toasts, saves, uids, deletions;
};

TEST_F(EditorSessionTest, EnteringLoadsTheWidgetOnceAndLeavingUnloadsIt)
{
    // Nothing calls the session here. Changing the mode is enough to make it load the widget with
    // this uid, and the change to View below makes it unload again.
    EnterEditor();
    EXPECT_EQ(session->CurrentLayoutModel(), layout);
    EXPECT_EQ(session->CurrentWidgetModel(), widget);
    Rename("Kitchen");
    EXPECT_TRUE(stack->CanUndo()) << "the widget is being edited, so the command is stacked";
    session->LoadWidget(WidgetTest::NewWidget("other"));
    EXPECT_EQ(session->CurrentWidgetModel(), widget) << "a second load while one is loaded is ignored";

    // Leaving empties the undo stack without undoing what was on it, so "Kitchen" stays although
    // it can no longer be taken back.
    container.Resolve<AppModeStateController>().SetAppModeState(AppModeType::View);
    EXPECT_EQ(session->CurrentLayoutModel(), nullptr);
    EXPECT_FALSE(stack->CanUndo());
    EXPECT_EQ(widget->Name(), "Kitchen") << "unloading keeps the changes";
}

TEST_F(EditorSessionTest, AConfirmedSaveTakesTheDesktopUidAndReturnsToView)
{
    EnterEditor();
    auto control = WidgetTest::NewTyped("c1", PVA::Core::Models::ControlType::Button);
    control->SetParentWidget(widget);
    control->SetParent(mainPanel);
    mainPanel->AddChild(control);
    // Marked New so that the confirmation has something to change: the check for Default further
    // down would otherwise hold without any work by the session.
    control->SetEntityLifetimeState(PVA::Core::Models::EntityLifetimeState::New);
    Gui(GuiType::SaveLayout);
    // Has to be an ASSERT, since the next line reads saved[0], which does not exist if nothing was
    // saved.
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0], widget);
    EXPECT_TRUE(session->PendingForSave());
    EXPECT_EQ(Mode(), AppModeType::Editor) << "the editor waits for the desktop";

    // One answer sets off the whole ending: the widget takes the new uid, the change is announced
    // as "w1>w-saved", the New control becomes Default, the toast names the layout and the mode
    // returns to View.
    network.ReceivePvwRequestConfirmation(Answer(true, "w-saved"));
    EXPECT_EQ(widget->Uid(), "w-saved");
    EXPECT_EQ(uidChanges, std::vector<std::string>{"w1>w-saved"});
    EXPECT_EQ(control->EntityLifetimeState(), PVA::Core::Models::EntityLifetimeState::Default);
    EXPECT_NE(std::find(toastTexts.begin(), toastTexts.end(), "Widget linked to Living room and saved"), toastTexts.end());
    EXPECT_EQ(Mode(), AppModeType::View);

    // The second round covers an empty uid in the answer. The widget keeps "w-saved", and
    // uidChanges still holds the one entry of the first round, so no change is announced when
    // nothing changed.
    EnterEditorOn("w-saved");
    Gui(GuiType::SaveLayout);
    network.ReceivePvwRequestConfirmation(Answer(true, ""));
    EXPECT_EQ(widget->Uid(), "w-saved") << "a confirmation without a uid keeps the widget's own";
    EXPECT_EQ(uidChanges.size(), 1u);
    EXPECT_EQ(Mode(), AppModeType::View);
}

// A refusal, a save while the link is down, a link lost while the answer is awaited, a desktop
// that never answers and a confirmation that names another widget's uid: the edits stay and the
// editor stays open, with the reason and the kept edit toasted.
TEST_F(EditorSessionTest, AFailedSaveKeepsTheEditsAndTheEditor)
{
    // fail makes the save go wrong in its own way, and toast is the reason expected right after
    // "Not saved: ". The rest of the loop is the same for every case.
    struct Case {
        const char* name;
        std::function<void()> fail;
        const char* toast;
    };
    // The loop picks out the second entry by its index, so "down at save" has to stay in that
    // place. In the over-long case 65 bytes are one more than the limit of 64, the shortest uid
    // that is refused for its length.
    const std::vector<Case> cases{
        {"refused", [this] { network.ReceivePvwRequestConfirmation(Answer(false, "", "locked by another user")); }, "locked by another user"},
        {"down at save", [] { PVA::Network::NetworkConnectionUtils::SetStatus(Status::NotConnected); }, EditorSession::DisconnectedInfo},
        {"lost while waiting", [] { PVA::Network::NetworkConnectionUtils::SetStatus(Status::NotConnected); }, EditorSession::DisconnectedInfo},
        {"another widget's uid", [this] { network.ReceivePvwRequestConfirmation(Answer(true, "w-other")); }, "the desktop named another widget's uid"},
        {"an over-long uid", [this] { network.ReceivePvwRequestConfirmation(Answer(true, std::string(65, 'u'))); }, "the saved widget's uid is 65 bytes long, more than 64"},
        // Last: the desktop still owes this answer, and would give it before any later one.
        {"no answer",
         [this] {
             // Checks both sides of the limit: one second before the time-out the save is still
             // pending, and the one second added below reaches it exactly, which already counts as
             // expired. Advancing the clock alone is not enough; the session notices in the next
             // frame.
             clock.Advance(EditorSession::SaveAnswerTimeout - std::chrono::seconds(1));
             scheduler.RunFrame();
             // A failed ASSERT returns from this lambda only, so the checks in the loop still run
             // after it.
             ASSERT_TRUE(session->PendingForSave()) << "still waiting before the time-out";
             clock.Advance(std::chrono::seconds(1));
             scheduler.RunFrame();
         },
         EditorSession::NoAnswerInfo},
    };
    // This widget has to be in the same layout for "w-other" to be a uid that is already taken. A
    // uid that no widget of the layout holds, such as "w-saved" in other tests, is accepted.
    const auto other = WidgetTest::NewWidget("w-other");
    other->SetParent(layout);
    layout->AddChild(other);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // Brings the link back after the cases that took it down. The toasts are cleared after
        // that, so what is counted below belongs to this round.
        PVA::Network::NetworkConnectionUtils::SetStatus(Status::Connected);
        toastTexts.clear();
        EnterEditor();
        // The index gives every round a new name, "Edited 0", "Edited 1" and so on. The widget
        // keeps its name from round to round, so a fixed text would not show that this round's
        // edit survived.
        Rename("Edited " + std::to_string(i));
        // Here the link is lost before the save is asked for; in every other case the save is
        // already waiting when things go wrong.
        if (i == 1) {
            cases[i].fail();
            Gui(GuiType::SaveLayout);
        } else {
            Gui(GuiType::SaveLayout);
            cases[i].fail();
        }
        EXPECT_FALSE(session->PendingForSave());
        EXPECT_EQ(Mode(), AppModeType::Editor);
        EXPECT_EQ(widget->Uid(), "w1");
        EXPECT_EQ(widget->Name(), "Edited " + std::to_string(i));
        EXPECT_TRUE(stack->CanUndo()) << "the edits can still be undone or saved again";
        std::vector<std::string> told;
        // Collects both wordings, so a separate toast about the lost connection would be counted
        // next to the one about the save. The size of one then shows that the user is told once
        // and not twice.
        std::copy_if(toastTexts.begin(), toastTexts.end(), std::back_inserter(told),
                     [](const auto& text) { return text.find("Not saved") != std::string::npos || text.find("disconnected") != std::string::npos; });
        ASSERT_EQ(told.size(), 1u) << "one toast says it: " << testing::PrintToString(toastTexts);
        EXPECT_NE(told[0].find(std::string("Not saved: ") + cases[i].toast), std::string::npos) << told[0];
        EXPECT_NE(told[0].find("Your changes are kept."), std::string::npos) << told[0];
        // The list is not cleared between rounds, so this covers all the failures so far: none of
        // them announced a new uid.
        EXPECT_TRUE(uidChanges.empty());
        // Unloads the widget so that the next round enters afresh with an empty undo stack.
        container.Resolve<AppModeStateController>().SetAppModeState(AppModeType::View);
    }
}

// The desktop answers a save after the editor stopped waiting and told the user it was not saved:
// the user now reads that it went through. An editor holding nothing newer is left without a
// question; one edited since keeps those edits to save; on the page the toast still comes.
TEST_F(EditorSessionTest, AnAnswerAfterTheWaitIsToldAndKeepsWhatCameSince)
{
    // meanwhile is what the user does between the time-out and the late answer. The last three
    // fields describe the state after that answer; dirty is compared only when the editor is still
    // open.
    struct Case {
        const char* name;
        std::function<void()> meanwhile;
        std::string toast;
        AppModeType mode;
        bool dirty;
        const char* name_after;
    };
    const std::string saved = "Widget linked to Living room and saved";
    const std::vector<Case> cases{
        {"nothing since", [] {}, saved, AppModeType::Editor, false, "Edited"},
        {"edited since",
         [this] {
             Rename("Later");
             widget->SetDirty(true);
         },
         saved + "; your later changes are not saved yet", AppModeType::Editor, true, "Later"},
        {"left the editor", [this] { container.Resolve<AppModeStateController>().SetAppModeState(AppModeType::View); }, saved, AppModeType::View, false,
         "Edited"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EnterEditor();
        Rename("Edited");
        // Set before the save, so a widget found unchanged at the end was cleared on the way and
        // did not simply start out that way.
        widget->SetDirty(true);
        Gui(GuiType::SaveLayout);
        // Advances by the full time-out at once, which ends the wait in the next frame. The toast
        // about the missing answer comes now and is cleared below, so the comparison sees just
        // what the late answer adds.
        clock.Advance(EditorSession::SaveAnswerTimeout);
        scheduler.RunFrame();
        ASSERT_FALSE(session->PendingForSave());
        c.meanwhile();
        toastTexts.clear();
        // The answer names the widget's own uid, so the next round can still enter on "w1". Unlike
        // an answer in time, it does not close the editor: the first two cases are still in Editor
        // mode afterwards.
        network.ReceivePvwRequestConfirmation(Answer(true, "w1"));
        EXPECT_EQ(toastTexts, std::vector<std::string>{c.toast});
        EXPECT_EQ(Mode(), c.mode);
        EXPECT_EQ(widget->Name(), c.name_after);
        if (c.mode == AppModeType::Editor) {
            EXPECT_EQ(widget->IsDirty(), c.dirty) << "leaving asks to save only what came since";
            // The third case is already in View; the other two leave here so that each round
            // begins outside the editor.
            container.Resolve<AppModeStateController>().SetAppModeState(AppModeType::View);
        }
    }
}

// Only the answer to the record sent ends a save: one for another layout, or one when no save is
// awaited, changes nothing, and the right one still ends the editor.
TEST_F(EditorSessionTest, AnAnswerForAnotherRecordIsIgnored)
{
    // Sent before any widget is loaded. Had this answer or the one below been taken, the widget
    // would no longer be "w1" when its uid is checked further down.
    network.ReceivePvwRequestConfirmation(Answer(true, "w-early"));
    EnterEditor();
    Rename("Kitchen");
    network.ReceivePvwRequestConfirmation(Answer(true, "w-early"));
    EXPECT_EQ(Mode(), AppModeType::Editor) << "no save is awaited";
    Gui(GuiType::SaveLayout);
    auto foreign = Answer(true, "w-foreign");
    // Replaces the "L" that Answer filled in. The reply is otherwise a successful one for the same
    // kind of record, so the layout uid is what makes the session pass over it and keep waiting.
    foreign.LayoutUId = "another-layout";
    network.ReceivePvwRequestConfirmation(foreign);
    EXPECT_TRUE(session->PendingForSave());
    EXPECT_EQ(Mode(), AppModeType::Editor);
    EXPECT_EQ(widget->Uid(), "w1");
    network.ReceivePvwRequestConfirmation(Answer(true, "w-saved"));
    EXPECT_EQ(Mode(), AppModeType::View);
    EXPECT_EQ(widget->Uid(), "w-saved");
}

TEST_F(EditorSessionTest, RevertUndoesEveryEditAndAlwaysCallsBack)
{
    int called = 0;
    // The caller's next step hangs on this callback, so it has to run even when there is nothing
    // to revert.
    Gui(GuiType::RevertLayout, [&] { ++called; });
    EXPECT_EQ(called, 1) << "without a session the caller still goes on";
    Gui(GuiType::SaveLayout);
    EXPECT_TRUE(saved.empty()) << "no session: nothing is saved";

    const std::string before = widget->Name();
    EnterEditor();
    Rename("A");
    // Two edits are needed to show that the whole stack is undone: with "A" and then "B", a single
    // undo would stop at "A" and not at the first name.
    Rename("B");
    Gui(GuiType::RevertLayout, [&] { ++called; });
    EXPECT_EQ(called, 2);
    EXPECT_EQ(widget->Name(), before);
    EXPECT_FALSE(stack->CanUndo());
}

TEST_F(EditorSessionTest, DeletingASlaveDoesNotTellTheDesktop)
{
    EnterEditor();
    std::vector<std::string> told;
    const auto subscription = PVA::Core::Signals::NetworkEvent::SubscribeToken([&](const PVA::Core::Signals::NetworkEventSignalData& data) {
        if (data.Type == PVA::Core::Signals::NetworkEventSignalType::DeleteControl) {
            // Data holds a shared pointer to the control and Get returns a pointer to that, hence
            // the two dereferences.
            told.push_back((*data.Data.Get<std::shared_ptr<PVA::Core::Models::ControlModel>>())->Uid());
        }
    });
    // Both controls are set up alike except for the role, and both disappear from the widget. Only
    // the master's deletion is raised as a DeleteControl event for the network.
    for (const auto& [uid, role] : {std::pair{"master", PVA::Control::Dynamic::ControlRole::Master}, std::pair{"slave", PVA::Control::Dynamic::ControlRole::Slave}}) {
        auto control = WidgetTest::NewTyped(uid, PVA::Core::Models::ControlType::Button);
        control->SetParentWidget(widget);
        control->SetParent(mainPanel);
        mainPanel->AddChild(control);
        control->SetRole(role);
        session->DeleteControl(control);
        EXPECT_FALSE(widget->HasControl(uid)) << uid;
    }
    EXPECT_EQ(told, std::vector<std::string>{"master"});
}

// A value the desktop pushes while the widget is edited lands on the edited control, without
// marking it changed; pushes for another widget, or outside the editor, do not.
TEST_F(EditorSessionTest, PushedValuesReachOnlyTheEditedWidget)
{
    auto label = WidgetTest::NewTyped("lbl", PVA::Core::Models::ControlType::Label);
    label->SetParentWidget(widget);
    label->SetParent(mainPanel);
    mainPanel->AddChild(label);
    const auto text = WidgetTest::AddAttribute(label, PVA::Core::Models::PropertyType::Text, PVA::Core::Models::AttributeType::Text,
                                               PVA::Core::Models::DynamicValue(std::string("initial")));
    // The widget uid is the one thing that varies between pushes. The control uid "lbl" stays the
    // same, so a push for "other" that were matched by control alone would wrongly reach this
    // label.
    const auto push = [](const std::string& widgetUid) {
        auto data = std::make_shared<PVA::Network::LegacyNetworkControlPropertyModel>();
        data->ControlUID = "lbl";
        data->PropertyType = PVA::Core::Models::PropertyType::Text;
        data->AttributeType = PVA::Core::Models::AttributeType::Text;
        data->LegacyParamItem = NetworkCore::ControlParamItem("L", widgetUid, "lbl", "Label", "p", "Text.Text", "pushed", "");
        PVA::Core::Signals::NetworkEvent::Invoke(
            PVA::Core::Signals::NetworkEventSignalData(PVA::Core::Signals::AnyObject(data), PVA::Core::Signals::NetworkEventSignalType::ReceivePropertyData));
    };
    push("w1");
    EXPECT_EQ(text->GetValue<std::string>(), "initial") << "outside the editor the view layer applies it";
    EnterEditor();
    // Starts from an unchanged widget, so that the last check can show that the pushed value did
    // not mark it.
    widget->SetDirty(false);
    push("other");
    EXPECT_EQ(text->GetValue<std::string>(), "initial");
    push("w1");
    EXPECT_EQ(text->GetValue<std::string>(), "pushed");
    EXPECT_FALSE(widget->IsDirty()) << "the desktop's value is no edit of the user's";
}

// Leaving: an unchanged widget goes straight back to View; a changed one asks first, and
// choosing save keeps the editor until the desktop answers.
TEST_F(EditorSessionTest, ExitEditorAsksOnlyForAChangedWidget)
{
    SaveDialog dialog;
    PVA::Core::Controllers::ExitPresetEditorSystem presetExit;
    // Takes the preset system by reference and is declared after it, so it is destroyed first.
    // Initialize has to come before the first exit command, and Dispose ends the test.
    PVA::Core::Controllers::ExitEditorSystem exit(presetExit);
    exit.Initialize();
    const auto command = [] {
        PVA::Core::Signals::ActionCommandEvent::Invoke(PVA::Core::Signals::ActionCommandEventSignalData(
            PVA::Network::ActionCommandParser::ActionCommand("exit_editor", ""), nullptr, ""));
    };

    EnterEditor();
    widget->SetDirty(false);
    command();
    EXPECT_FALSE(dialog.shown);
    EXPECT_EQ(Mode(), AppModeType::View);

    EnterEditor();
    Rename("Changed");
    widget->SetDirty(true);
    command();
    ASSERT_TRUE(dialog.shown);
    EXPECT_EQ(dialog.shown->LayoutHash, "hash-1");
    EXPECT_EQ(Mode(), AppModeType::Editor);
    // Accepting raises the save and goes no further: one widget is in saved, and the mode changes
    // to View once the answer below has arrived.
    dialog.shown->OnAcceptClick();
    EXPECT_EQ(saved.size(), 1u);
    EXPECT_EQ(Mode(), AppModeType::Editor);
    network.ReceivePvwRequestConfirmation(Answer(true, "w-saved"));
    EXPECT_EQ(Mode(), AppModeType::View);

    pva.layout = layout;
    container.Resolve<AppModeStateController>().SetAppModeState(AppModeType::Editor, std::string("w-saved"));
    Rename("Dropped");
    widget->SetDirty(true);
    // Removes the dialog of the first exit, so that the ASSERT below proves a second question was
    // asked.
    dialog.shown.reset();
    command();
    ASSERT_TRUE(dialog.shown);
    // The undo history began anew on entering, so reverting takes back "Dropped" and stops at
    // "Changed", the name that was saved in the session before.
    dialog.shown->OnCancelClick();
    EXPECT_EQ(widget->Name(), "Changed") << "discarding reverts the edits";
    EXPECT_EQ(Mode(), AppModeType::View);
    exit.Dispose();
}

// Discarding a widget made in this run deletes it instead of reverting it.
TEST_F(EditorSessionTest, DiscardingANewWidgetDeletesIt)
{
    SaveDialog dialog;
    PVA::Core::Controllers::ExitPresetEditorSystem presetExit;
    PVA::Core::Controllers::ExitEditorSystem exit(presetExit);
    exit.Initialize();
    std::vector<std::shared_ptr<PVA::Core::Models::IWidget>> deleted;
    // This local token hides the fixture's member of the same name; the fixture's own subscription
    // stays in place.
    const auto deletions = PVA::Core::Signals::WidgetDeleteEvent::SubscribeToken([&](const auto& data) { deleted.push_back(data.Widget); });
    // The lifetime state decides what cancelling does: for a New widget it raises
    // WidgetDeleteEvent, while the widget of the test above had its edits reverted.
    widget->SetEntityLifetimeState(PVA::Core::Models::EntityLifetimeState::New);
    EnterEditor();
    widget->SetDirty(true);
    exit.ExitEditor();
    ASSERT_TRUE(dialog.shown);
    dialog.shown->OnCancelClick();
    EXPECT_EQ(deleted, std::vector<std::shared_ptr<PVA::Core::Models::IWidget>>{widget});
    EXPECT_EQ(Mode(), AppModeType::View);
    exit.Dispose();
}

// The controls controller's side of inserting a preset: a fixed insert status, and a plain
// control under the parent.
class FakeMaker final : public PVA::Core::Controllers::IPresetControlMaker {
public:
    // Notes the parent before it answers, so a test can see where the control would have gone even
    // when the insert is refused. A status of 0 lets the insert go on; the test uses 2 for a
    // refusal.
    int GetControlInsertStatus(const PVA::Core::Models::IControlModelPreset&, const std::shared_ptr<PVA::Core::Models::ControlModel>& parent) override
    {
        askedParent = parent;
        return status;
    }
    std::shared_ptr<PVA::Core::Models::ControlModel> CreateModel(const std::shared_ptr<PVA::Core::Models::IControlModelPreset>&,
                                                                 const std::shared_ptr<PVA::Core::Models::ControlModel>& parent, bool deep,
                                                                 bool manualInsert) override
    {
        made = ModelTest::NewControl("made");
        // The control is given a preset record on purpose, so that the test can see the session
        // remove it from the finished control.
        made->PresetLegacyWidgetData = std::make_shared<NetworkCore::WidgetInfo>(1, std::string("preset1"), std::string(), std::string(), std::string(),
            std::string(), std::string(), 0.0f, std::string(), std::vector<std::string>{}, std::string());
        made->SetParent(parent);
        parent->AddChild(made);
        madeDeep = deep;
        madeManually = manualInsert;
        return made;
    }
    int status = 0;
    std::shared_ptr<PVA::Core::Models::ControlModel> askedParent, made;
    // Both start as the opposite of what the test expects, false for deep and true for manual, so
    // a call that never came cannot pass for a correct one.
    bool madeDeep = true, madeManually = false;
};

// A click on a preset inserts a new control as an undoable command; a refused insert makes none.
TEST_F(EditorSessionTest, AClickedPresetBecomesANewControlOfTheWidget)
{
    EnterEditor();
    FakeMaker maker;
    PVA::Network::NetworkEntityModel record;
    record.ControlType = PVA::Core::Models::ControlType::Button;
    // Spelled out as a pointer to the interface, so that AnyObject is given this type whatever
    // type Create returns.
    const std::shared_ptr<PVA::Core::Models::IControlModelPreset> preset = PVA::Core::Models::ControlPreset::Create(record, nullptr, nullptr);
    const auto click = [&] {
        PVA::Core::Signals::GUIControllerEventSignalData data;
        data.Type = GuiType::CreateControlFromPresetByClick;
        data.Data = PVA::Core::Signals::AnyObject(preset);
        PVA::Core::Signals::GUIControllerEvent::Invoke(data);
    };

    // The refusal comes first, while the stack is still empty. A null made shows that CreateModel
    // was not reached, and the undo entry found later can come only from the second click.
    maker.status = 2;
    click();
    EXPECT_EQ(maker.askedParent, mainPanel) << "nothing selected: the main panel receives it";
    EXPECT_EQ(maker.made, nullptr);
    EXPECT_FALSE(stack->CanUndo());

    maker.status = 0;
    click();
    ASSERT_NE(maker.made, nullptr);
    EXPECT_FALSE(maker.madeDeep);
    EXPECT_TRUE(maker.madeManually) << "a click places it in the first free cell";
    EXPECT_EQ(maker.made->EntityLifetimeState(), PVA::Core::Models::EntityLifetimeState::New);
    EXPECT_TRUE(maker.made->IsDirty());
    EXPECT_EQ(maker.made->PresetLegacyWidgetData, nullptr) << "the control is the widget's, not the preset's";
    EXPECT_TRUE(stack->CanUndo()) << "the insert is undoable";
}

// The new control's widget takes the preset's images; one that cannot be copied is told, and the
// control is still made.
TEST_F(EditorSessionTest, AnInsertedPresetsImagesJoinTheWidgetAndAFailedCopyIsTold)
{
    EnterEditor();
    FakeMaker maker;
    PVA::GUI::AssetDataFileManager files;
    const auto folder = pva_test::UniqueTempPath("preset-images");
    files.SetDataFolder(folder);
    const std::string image = "0123456789abcdef0123456789abcdef";
    const std::string missing = "fedcba9876543210fedcba9876543210";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the preset is inserted. No file is written for the other hash.
    std::ofstream(files.GetFilePathDirectory() / (image + ".png")) << "png";
    const auto record = std::make_shared<NetworkCore::WidgetInfo>(1, std::string("preset1"), std::string(), std::string("3"), std::string(),
        std::string(), std::string(), 0.0f, std::string(), std::vector<std::string>{}, std::string());
    // Both images are registered under "preset1_3", which joins the "preset1" and the "3" of the
    // record above. One of them has no file behind it, so the copy succeeds for the first and
    // fails for the second.
    for (const auto& hash : {image, missing}) {
        files.GetAssetDataProvider().AddAsset("preset1_3", std::make_shared<PVA::GUI::AssetFileData>((files.GetFilePathDirectory() / (hash + ".png")).string(),
            hash + ".png", hash, PVA::Core::Models::FileExtensionType::Texture, nullptr));
    }
    PVA::Network::NetworkEntityModel entity;
    entity.ControlType = PVA::Core::Models::ControlType::Button;
    const std::shared_ptr<PVA::Core::Models::IControlModelPreset> preset = PVA::Core::Models::ControlPreset::Create(entity, record, nullptr);
    PVA::Core::Signals::GUIControllerEventSignalData data;
    data.Type = GuiType::CreateControlFromPresetByClick;
    data.Data = PVA::Core::Signals::AnyObject(preset);
    PVA::Core::Signals::GUIControllerEvent::Invoke(data);

    ASSERT_NE(maker.made, nullptr);
    // The copies are looked up under the widget's own archive name and not the preset's, which
    // shows that the image now belongs to the widget.
    const auto key = PVA::GUI::AssetDataFileHelper::GetArchiveName(*widget);
    EXPECT_TRUE(files.IsFileLoaded(key, image));
    EXPECT_FALSE(files.IsFileLoaded(key, missing)) << "its file is gone";
    EXPECT_EQ(std::count(toastTexts.begin(), toastTexts.end(), "Some images of the preset could not be copied"), 1);
    EXPECT_TRUE(stack->CanUndo()) << "the control is made all the same";
    std::filesystem::remove_all(folder);
}

// The presets are asked for on entering a widget of another UI version, not again for the same.
TEST_F(EditorSessionTest, EnteringAWidgetOfANewUiVersionAsksForThePresets)
{
    class CountingProtocol final : public NetworkCore::IProtocol {
    public:
        int SendControlPresetRequest() override
        {
            ++requests;
            return 0;
        }
        int requests = 0;
    } protocol;
    network.SetProtocol(&protocol);
    PVA::User::UserAccountData account(nullptr, {});
    const PVA::User::UserPrivilegeService privileges;
    account.Privileges.SetGlobalPrivilege(privileges.GetPrivilegeUid(PVA::User::UserPrivilegeType::ModifyWidget));
    // Gives "w1" a desktop record, which the second widget goes without; that difference is what
    // the two halves of the test compare.
    widget->SetLegacyData(std::make_shared<NetworkCore::WidgetInfo>(7, std::string("w1"), std::string(), std::string(), std::string(), std::string(),
        std::string(), 0.0f, std::string(), std::vector<std::string>{}, std::string()));

    // Activate is called directly, without the mode machine. The count goes 1, 1 for the widget
    // with a record and then 2, 3 for "w2", as a missing record leaves nothing to compare.
    session->Activate(widget, true);
    session->Activate(widget, true);
    EXPECT_EQ(protocol.requests, 1) << "the same UI version asks once";
    const auto fresh = WidgetTest::NewWidget("w2");
    session->Activate(fresh, true);
    session->Activate(fresh, true);
    EXPECT_EQ(protocol.requests, 3) << "a widget without a desktop record always asks";
    session->Activate(widget, false);
    EXPECT_EQ(protocol.requests, 3) << "hiding the editor asks nothing";
    // The protocol is a local object and the network controller a member that outlives it, so the
    // pointer is taken back before the test returns.
    network.SetProtocol(nullptr);
}

} // namespace
