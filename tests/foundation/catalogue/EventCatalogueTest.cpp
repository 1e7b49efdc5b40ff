/*
 * Checks the app's catalogue of event types: that they can be used together in one program, what
 * their payloads hold by default, and how payloads reach handlers and print as text. A list with
 * one function pointer per event lets a single loop touch the whole catalogue. Subscriptions are
 * static per event type and outlive a test, so the test that subscribes also unsubscribes before
 * it ends. Its handlers are plain functions that report through globals, which the test reads
 * after raising the event.
 */
#include "foundation/events/catalogue/AppEvents.h"
#include "runtime/events/ClipboardEvents.h"
#include "model/events/ControlEvents.h"
#include "editor/events/EditorEvents.h"
#include "model/events/ExecuteCommandEvent.h"
#include "model/events/LayoutEvents.h"
#include "presentation/events/LayoutFacadeEvents.h"
#include "network/events/NetworkEvents.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "shell/events/CreateHintEvent.h"
#include "model/controls/ControlVisibilityChangedEvent.h"
#include "network/events/NetworkActiveLayoutBeginToChangeEvent.h"
#include "network/events/NetworkConnectedEvent.h"
#include "network/events/NetworkConnectionChangedEvent.h"
#include "network/events/NetworkHostAvailableEvent.h"
#include "network/events/NetworkStateChangedEvent.h"
#include "panels/events/PresetPanelBeginDragEvent.h"
#include "plugins/events/PluginCatalogBeginDragEvent.h"
#include "runtime/dynamic/ControlBeginTrackChanges.h"
#include "runtime/dynamic/ControlCopiedFromAnotherControl.h"
#include "runtime/dynamic/UpdateDynamicControlEvent.h"
#include "shell/events/ShowHintEvent.h"
#include "model/controls/DefaultControlModel.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>

using namespace PVA::Core::Signals;

namespace {

// Gives every event type a function with the same signature, so that unrelated types fit in one
// array. Naming it for a type instantiates the event manager's code for that type, and calling it
// makes the manager look the event up without subscribing or raising anything.
template <class E>
std::size_t Touch()
{
    return MerrowinLab::Events::EventManager::HandlerCount<E>();
}

// Every event class of the app, so the registry test sees them all.
constexpr std::array kEveryEvent{
    &Touch<PVA::Control::ControlVisibilityChangedEvent>,
    &Touch<PVA::Control::Dynamic::ControlBeginTrackChanges>,
    &Touch<PVA::Control::Dynamic::ControlCopiedFromAnotherControl>,
    &Touch<PVA::Control::Dynamic::UpdateDynamicControlEvent>,
    &Touch<PVA::Core::ChangeNativeAndroidUiEvent>,
    &Touch<PVA::Core::LatestAppVersionReceivedEvent>,
    &Touch<PVA::Core::LayoutActiveWidgetChangedEvent>,
    &Touch<PVA::Core::NativeDeviceIpAddressReceivedEvent>,
    &Touch<PVA::Core::Signals::ActionCommandEvent>,
    &Touch<PVA::Core::Signals::AppOrientationStateChangedEvent>,
    &Touch<PVA::Core::Signals::AppStateChangedEvent>,
    &Touch<PVA::Core::Signals::CloneableAttributeChangedEvent>,
    &Touch<PVA::Core::Signals::ControlActionEvent>,
    &Touch<PVA::Core::Signals::ControlBeginDragEvent>,
    &Touch<PVA::Core::Signals::ControlEditorClickEvent>,
    &Touch<PVA::Core::Signals::ControlGridPropertyChangedEvent>,
    &Touch<PVA::Core::Signals::ControlParentChangedEvent>,
    &Touch<PVA::Core::Signals::ControlSelectedEvent>,
    &Touch<PVA::Core::Signals::ControlSettingsPopupEvent>,
    &Touch<PVA::Core::Signals::CreateHintEvent>,
    &Touch<PVA::Core::Signals::CreateListHintEvent>,
    &Touch<PVA::Core::Signals::CreateToastEvent>,
    &Touch<PVA::Core::Signals::DeleteLayoutEvent>,
    &Touch<PVA::Core::Signals::DeviceBackButtonClickEvent>,
    &Touch<PVA::Core::Signals::DynamicControlHighlightEvent>,
    &Touch<PVA::Core::Signals::EditorCheckWidgetDeletionEvent>,
    &Touch<PVA::Core::Signals::EditorCreateLayoutEvent>,
    &Touch<PVA::Core::Signals::EditorLayoutLoadedEvent>,
    &Touch<PVA::Core::Signals::EditorScaleEvent>,
    &Touch<PVA::Core::Signals::EditorStateChangeEvent>,
    &Touch<PVA::Core::Signals::EditorStateWorkingWithControlEnteringEvent>,
    &Touch<PVA::Core::Signals::EditorStateWorkingWithControlExitingEvent>,
    &Touch<PVA::Core::Signals::EditorWidgetChangedEvent>,
    &Touch<PVA::Core::Signals::EnabledAttributeChangeEvent>,
    &Touch<PVA::Core::Signals::ExecuteCommandEvent>,
    &Touch<PVA::Core::Signals::GUIControllerEvent>,
    &Touch<PVA::Core::Signals::GatewayMenuItemActonEvent>,
    &Touch<PVA::Core::Signals::GlobalInputEvent>,
    &Touch<PVA::Core::Signals::LayoutActiveEvent>,
    &Touch<PVA::Core::Signals::LayoutRefreshEvent>,
    &Touch<PVA::Core::Signals::LogMessageToFtpEvent>,
    &Touch<PVA::Core::Signals::MultipleControlSelectionSelectInDropDownPanelEvent>,
    &Touch<PVA::Core::Signals::MultipleControlSelectionStateExitEvent>,
    &Touch<PVA::Core::Signals::NetworkDisconnectedEvent>,
    &Touch<PVA::Core::Signals::NetworkEvent>,
    &Touch<PVA::Core::Signals::NetworkLayoutReceivedEvent>,
    &Touch<PVA::Core::Signals::NetworkUserAuthorizationResponseEvent>,
    &Touch<PVA::Core::Signals::OnGatewayAddedToControl>,
    &Touch<PVA::Core::Signals::OnGatewayAddedToWidget>,
    &Touch<PVA::Core::Signals::OnGatewayRemovedFromControl>,
    &Touch<PVA::Core::Signals::OnGatewayRemovedFromWidget>,
    &Touch<PVA::Core::Signals::PreloaderEndedEvent>,
    &Touch<PVA::Core::Signals::PreloaderStartedEvent>,
    &Touch<PVA::Core::Signals::ReceiveClearClipboardEvent>,
    &Touch<PVA::Core::Signals::ReceiveClipboardEvent>,
    &Touch<PVA::Core::Signals::RefreshLayoutPaginatorEvent>,
    &Touch<PVA::Core::Signals::SaveLayoutEvent>,
    &Touch<PVA::Core::Signals::SelectControlInMultipleSelectionStateEvent>,
    &Touch<PVA::Core::Signals::SetControlFilterEvent>,
    &Touch<PVA::Core::Signals::ShowDialogPopupEvent>,
    &Touch<PVA::Core::Signals::ShowInfoTextEvent>,
    &Touch<PVA::Core::Signals::ShowPopupEvent>,
    &Touch<PVA::Core::Signals::TouchpadEmulatorTapDownEvent>,
    &Touch<PVA::Core::Signals::TouchpadEmulatorTapUpEvent>,
    &Touch<PVA::Core::Signals::UpdateClipboardCacheEvent>,
    &Touch<PVA::Core::Signals::UpdatePopupEvent>,
    &Touch<PVA::Core::Signals::WidgetCreatedEvent>,
    &Touch<PVA::Core::Signals::WidgetDeleteEvent>,
    &Touch<PVA::Core::Signals::WidgetHiddenChangeEvent>,
    &Touch<PVA::Core::Signals::WidgetLoadEvent>,
    &Touch<PVA::Core::Signals::WidgetSelectedEvent>,
    &Touch<PVA::Core::Signals::WidgetUidChangedEvent>,
    &Touch<PVA::Core::VirtualKeyboardVisibilityChangedEvent>,
    &Touch<PVA::Core::WidgetNameChangedEvent>,
    &Touch<PVA::GUI::Events::PluginCatalogBeginDragEvent>,
    &Touch<PVA::GUI::Events::PresetPanelBeginDragEvent>,
    &Touch<PVA::GUI::ShowHintEvent>,
    &Touch<PVA::Network::NetworkActiveLayoutBeginToChangeEvent>,
    &Touch<PVA::Network::NetworkConnectedEvent>,
    &Touch<PVA::Network::NetworkConnectionChangedEvent>,
    &Touch<PVA::Network::NetworkHostAvailableEvent>,
    &Touch<PVA::Network::NetworkStateChangedEvent>,
};

} // namespace

TEST(EventCatalogueTest, EveryEventRegistersUnderItsOwnKey)
{
    // The array takes its length from its entries, so adding or removing an event there means
    // changing this number too. The check does not notice an event class that was never put on the
    // list.
    EXPECT_EQ(kEveryEvent.size(), 82u);
    for (const auto touch : kEveryEvent) {
        // The returned handler count is ignored; what matters is that asking for it does not
        // throw. The loop continues after a failure, so one run can report several events.
        EXPECT_NO_THROW(touch());
    }
}

TEST(EventCatalogueTest, RaisingWithoutHandlersDoesNothing)
{
    EXPECT_NO_THROW(PVA::Core::NativeDeviceIpAddressReceivedEvent::Invoke("127.0.2.2"));
    // Null pointers are fine in this payload because no handler is there to follow them.
    EXPECT_NO_THROW(WidgetHiddenChangeEvent::Invoke({nullptr, nullptr, true}));
    // This event is raised without a payload, unlike the two above.
    EXPECT_NO_THROW(EditorLayoutLoadedEvent::Invoke());
}

TEST(EventCatalogueTest, ControlActionFromUserDefaultsToTrue)
{
    const auto control = PVA::Core::Models::ControlModel::Make<PVA::Core::Models::DefaultControlModel>();
    // Leaving out the fourth argument marks the action as coming from the user, so code that
    // raises actions itself must pass false.
    const ControlActionEvent::SignalData three(control, PVA::Core::Models::ActionType::Tap, std::string("v"));
    EXPECT_TRUE(three.FromUser);
    const ControlActionEvent::SignalData four(control, PVA::Core::Models::ActionType::Tap, 1.5f, false);
    EXPECT_FALSE(four.FromUser);
    // A payload built without arguments has the opposite default from the three-argument form, so
    // the two are not interchangeable.
    EXPECT_FALSE(ControlActionEvent::SignalData().FromUser);
}

TEST(EventCatalogueTest, ToastConstructorsSetEveryField)
{
    using PVA::Installers::ToastContextType;
    const CreateToastEvent::SignalData plain(ToastContextType::Connected);
    EXPECT_EQ(plain.Message, "");
    // No action means an empty function object. Calling an empty std::function throws, so a
    // handler has to test it first.
    EXPECT_FALSE(plain.Action);
    EXPECT_FALSE(plain.ShowSingle);
    const CreateToastEvent::SignalData single(ToastContextType::GeneralError, "boom", true);
    EXPECT_EQ(single.Message, "boom");
    EXPECT_TRUE(single.ShowSingle);
    int ran = 0;
    // The action goes before the message in this form, whereas the form above has the message
    // second and the flag third. The lambda refers to the local counter, which must therefore
    // outlive the payload.
    const CreateToastEvent::SignalData withAction(ToastContextType::GeneralWarning, [&] { ++ran; }, "msg");
    EXPECT_EQ(withAction.Message, "msg");
    withAction.Action();
    // Exactly one run shows that constructing the payload did not already invoke the action.
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(withAction.ShowSingle);
}

namespace {

// Starts as None, a value that is never raised here, so seeing TapUp later also proves that the
// reading handler ran.
GlobalInputEvent::GestureType g_seen = GlobalInputEvent::GestureType::None;
// Holds an address for comparison only. The payload it points to is gone once the raise is over,
// so it must never be dereferenced.
const void* g_firstPayload = nullptr;
// Starts false, so the second toast handler has to run and find a match before the test can pass.
bool g_samePayload = false;

// Takes its own copy and changes it.
void ChangeInput(GlobalInputEvent::SignalData data)
{
    // The parameter is taken by value, so this write must stay invisible to other handlers.
    data.Type = GlobalInputEvent::GestureType::Drag;
}
void ReadInput(const GlobalInputEvent::SignalData& data)
{
    g_seen = data.Type;
}
void FirstToast(const CreateToastEvent::SignalData& data)
{
    // Has to run before the other toast handler, which compares its own payload address with this
    // one.
    g_firstPayload = &data;
}
void SecondToast(const CreateToastEvent::SignalData& data)
{
    g_samePayload = g_firstPayload == &data;
}

} // namespace

TEST(EventCatalogueTest, InputPayloadIsCopiedOtherPayloadsAreShared)
{
    // The changing handler is subscribed first, so that it runs before the reading one. In the
    // other order, the reader would see TapUp even if the change leaked through.
    GlobalInputEvent::Subscribe(&ChangeInput);
    GlobalInputEvent::Subscribe(&ReadInput);
    GlobalInputEvent::Invoke({GlobalInputEvent::GestureType::TapUp, nullptr});
    // Unsubscribing passes the same function address as subscribing. It happens before the check
    // so that the handlers are gone whatever the outcome.
    GlobalInputEvent::Unsubscribe(&ChangeInput);
    GlobalInputEvent::Unsubscribe(&ReadInput);
    // A leaked change would show up here as Drag.
    EXPECT_EQ(g_seen, GlobalInputEvent::GestureType::TapUp);

    CreateToastEvent::Subscribe(&FirstToast);
    CreateToastEvent::Subscribe(&SecondToast);
    // Both handlers take the payload by reference, so equal addresses mean that one object was
    // passed along and not a copy for each handler. Handlers of such events must not keep the
    // reference, since this payload is a temporary.
    CreateToastEvent::Invoke(CreateToastEvent::SignalData(PVA::Installers::ToastContextType::Connected));
    CreateToastEvent::Unsubscribe(&FirstToast);
    CreateToastEvent::Unsubscribe(&SecondToast);
    EXPECT_TRUE(g_samePayload);
}

TEST(EventCatalogueTest, TextForms)
{
    const auto control = PVA::Core::Models::ControlModel::Make<PVA::Core::Models::DefaultControlModel>();
    control->Name = "Play";
    // The action type prints as its name, and the value prints as its bare content, without quotes
    // or a type.
    EXPECT_EQ(ControlActionEvent::SignalData(control, PVA::Core::Models::ActionType::LongTap, std::string("x")).ToString(),
              "Control: Play, ActionType: LongTap, Value: x");
    // A null control is valid here and leaves the name blank, but the label and the comma stay.
    // The float prints as 2.5, without padding zeros.
    EXPECT_EQ(ControlActionEvent::SignalData(nullptr, PVA::Core::Models::ActionType::Tap, 2.5f).ToString(),
              "Control: , ActionType: Tap, Value: 2.5");
    // The space after the type belongs to the expected text, so trimming it would fail the
    // comparison.
    EXPECT_EQ(NetworkEvent::SignalData(std::string("uid"), NetworkEvent::SignalType::DeletePreset).ToString(),
              "Data: uid | Type: DeletePreset ");
    // The uid is set before the payload is built, so the text can show it whether it is read at
    // construction or when printing.
    control->SetUid("c1");
    const PVA::Network::ActionCommandParser::ActionCommand command{"ExitApp", "1", {}};
    // Coordinates print with two decimals, so zero appears as 0.00, unlike the float value above.
    // The command's own text comes first and the control uid is appended after it.
    EXPECT_EQ(ActionCommandEvent::SignalData(command, control, "c1").ToString(),
              "CommandObject cmd:name=ExitApp;value=1, Target Id:[c1], Type:[None], Pos:[(0.00, 0.00)], ControlUid c1");
}
