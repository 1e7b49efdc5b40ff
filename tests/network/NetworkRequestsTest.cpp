/*
 * Checks what the network controller asks the desktop for when app events reach it. A protocol
 * that only records keeps each outgoing call in vectors and returns 0, so the tests can read the
 * calls back without a connection. The fixture hands that recorder to a fresh controller; the
 * tests then raise signals, call the controller directly or feed it through a constructor's
 * callback list, and compare what was recorded.
 */
#include "network/NetworkController.h"

#include "model/events/LayoutEvents.h"
#include "model/widgets/WidgetModel.h"
#include "engine/reactive/SubscriberList.h"

#include <gtest/gtest.h>

namespace {

using Message = Pavox::Network::Proto::TcpMessage;

// Records what the controller asks the desktop for.
class RecordingProtocol final : public NetworkCore::IProtocol {
public:
    int SendWidgetEvent(EventInfoAction action, const std::string& layoutUid, const std::string& widgetUid, const std::string& email,
        const std::string& orientation) override
    {
        widgetEvents.push_back({action, layoutUid, widgetUid, email, orientation});
        return 0;
    }
    int SendEvent(const NetworkCore::EventInfo& event) override
    {
        events.push_back(event);
        return 0;
    }
    int SendStorageItemRequest(const StorageItems& items) override
    {
        storageRequests.push_back(items);
        return 0;
    }
    struct WidgetEvent {
        EventInfoAction action;
        std::string layoutUid, widgetUid, email, orientation;
    };
    std::vector<WidgetEvent> widgetEvents;
    std::vector<NetworkCore::EventInfo> events;
    std::vector<StorageItems> storageRequests;
};

class NetworkRequestsTest : public ::testing::Test {
protected:
    NetworkRequestsTest() { controller.SetProtocol(&protocol); }

    // Declared before the controller, so it is built first and destroyed last; the pointer handed
    // over in the constructor stays valid for the controller's whole life.
    RecordingProtocol protocol;
    PVA::Network::NetworkController controller;
};

TEST_F(NetworkRequestsTest, OnlyAWidgetThatExistsForTheDesktopIsDeletedThere)
{
    auto widget = std::make_shared<PVA::Core::Models::WidgetModel>();
    widget->SetUid("W1");
    // Two delete signals for one widget, but a single record is expected: a widget still in the
    // New state adds nothing, the Default one does.
    for (const auto state : {PVA::Core::Models::EntityLifetimeState::New, PVA::Core::Models::EntityLifetimeState::Default}) {
        widget->SetEntityLifetimeState(state);
        // The signal names no controller; the fixture's controller hears it through a subscription
        // of its own.
        PVA::Core::Signals::WidgetDeleteEvent::Invoke(PVA::Core::Signals::WidgetDeleteEventSignalData{widget});
    }
    ASSERT_EQ(protocol.widgetEvents.size(), 1u);
    EXPECT_EQ(protocol.widgetEvents[0].action, Message::WidgetDeleted);
    EXPECT_EQ(protocol.widgetEvents[0].widgetUid, "W1");
    EXPECT_EQ(protocol.widgetEvents[0].orientation, "None");
    // The widget is in the Default state by now, so the temporary flag alone holds this direct
    // call back and the count stays at 1.
    widget->SetIsTemporary(true);
    controller.DeleteWidget(nullptr, widget);
    EXPECT_EQ(protocol.widgetEvents.size(), 1u);
}

TEST_F(NetworkRequestsTest, ActionEventsNeedAValueAndRefreshAndStorageAsksGoOut)
{
    const NetworkCore::ControlParamItem withValue("L", "W", "C", "", "P", "N", "1", "Int");
    const NetworkCore::ControlParamItem withoutValue("L", "W", "C", "", "P", "N", std::nullopt, "Int");
    // The two items differ only in their value, "1" against none, so the one recorded event comes
    // down to that.
    for (const auto& item : {withValue, withoutValue}) {
        controller.OnEventInfoConstructed(NetworkCore::EventInfo(
            Message::ControlEvent, Message::ControlTapSingle, Message::LayoutApplication, std::string("L"), std::string(), true, item));
    }
    EXPECT_EQ(protocol.events.size(), 1u);
    PVA::Core::Signals::LayoutRefreshEvent::Invoke();
    // An ASSERT, because the lines after it index the second event and would read past the end if
    // it were not there.
    ASSERT_EQ(protocol.events.size(), 2u);
    EXPECT_EQ(protocol.events[1].Action, Message::LayoutRefresh);
    // No layout on screen: an empty uid, as the wire carries one; a missing uid stopped the send.
    EXPECT_EQ(protocol.events[1].LayoutUId, std::optional<std::string>(""));
    controller.GetPvwStorageItem("img");
    ASSERT_EQ(protocol.storageRequests.size(), 1u);
    EXPECT_EQ(protocol.storageRequests[0][0].encodingtype(), Message::Base64);
}

} // namespace

namespace {

// A constructor that hands on the records it is given.
class RelayConstructor final : public PVA::Network::INetworkControlActionInfoConstructor {
public:
    // Keeps the callback in a public list, so the test decides when an event is handed on.
    engine::Subscription AddOnEventInfoConstructed(Callback callback) override { return callbacks.Add(std::move(callback)); }
    void Dispose() override {}
    engine::SubscriberList<const NetworkCore::EventInfo&> callbacks;
};

TEST_F(NetworkRequestsTest, EveryConstructedControlActionIsSentAsItIs)
{
    RelayConstructor constructor;
    // Must come before the ForEach below: until the controller has registered its callback the
    // list is empty and the event would reach no one.
    controller.ListenToControlActions(constructor);
    // The event carries a control value, "go", so it is no case for the rule that holds back
    // events without one.
    const NetworkCore::EventInfo tap(Message::LayoutEvent, Message::ControlTapSingle, Message::LayoutApplication, std::string("L1"),
        std::string("W1"), std::string(), true,
        NetworkCore::ControlParamItem(std::string("L1"), std::string("W1"), std::string("B"), std::string("Button"), std::string("cp"),
            std::string("Action.Tap"), std::string("go"), std::string("text")));
    constructor.callbacks.ForEach([&](const auto& callback) { callback(tap); });
    ASSERT_EQ(protocol.events.size(), 1u);
    EXPECT_EQ(protocol.events[0].Action, Message::ControlTapSingle);
    ASSERT_TRUE(protocol.events[0].ControlParam);
    EXPECT_EQ(protocol.events[0].ControlParam->ControlParamValue(), "go");
}

} // namespace
