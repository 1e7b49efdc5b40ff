/*
 * Gives network tests a gtest base class that owns the client objects and everything they depend
 * on. A test first adjusts settings, factory, hooks or limits, then calls Compose and moves time
 * with Frame or Frames, each frame also ticking the controller. Toast texts and disconnect reasons
 * are collected from construction on. Connection status and the Android device are static state,
 * so the fixture sets them up and clears them around each test.
 */
#pragma once

// The network client composed as the app composes it, headless: a manual clock drives the main
// loop, the preferences live in a temporary file and the link talks to loopback only.

#include "support/TempPath.h"

#include "engine/device/FakeDevice.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/android/AndroidBridge.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "network/events/NetworkEvents.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/settings/NetworkInstallerSettings.h"
#include "network/INetworkConnectionMenu.h"
#include "network/NetworkConnectionController.h"
#include "network/NetworkConnectionUtils.h"
#include "network/NetworkController.h"
#include "network/SuccessConnectionInfoSaver.h"
#include "network/states/NetworkConnectionStateController.h"
#include "network/states/NetworkState.h"
#include "network/states/NetworkStateController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace networktest {

// Records what the connection screen is asked to show.
class RecordingMenu final : public PVA::Network::INetworkConnectionMenu {
public:
    void SetState(PVA::Network::NetworkConnectionMenuStateType state) override { states.push_back(state); }
    PVA::Network::NetworkConnectionMenuStateType CurrentType() const override
    {
        // Before the first SetState the list is empty and back() would be undefined, so Default
        // stands in.
        return states.empty() ? PVA::Network::NetworkConnectionMenuStateType::Default : states.back();
    }
    std::vector<PVA::Network::NetworkConnectionMenuStateType> states;
};

class NetworkClientFixture : public ::testing::Test {
protected:
    using Status = PVA::Network::NetworkConnectionStatus;
    using StateType = PVA::Network::NetworkStateType;
    using ConnectionType = NetworkCore::NetworkConnectionType;

    NetworkClientFixture()
    {
        // The status is static and would otherwise carry over from a test that ran earlier in the
        // same process.
        PVA::Network::NetworkConnectionUtils::Reset();
        PVA::Core::AndroidBridge::SetDevice(&device);
        settings.PingTimeout = 5;
        settings.BluetoothPingTimeout = 8;
        settings.PvwTimeoutSeconds = 10;
        factory.Template.Discovery.BroadcastAddresses = {"127.0.0.1"};
        factory.Template.Discovery.ListenAddress = "127.0.0.1";
        factory.Template.Discovery.RequestPort = 9;  // discard; nothing listens for it
        toasts = PVA::Core::Signals::CreateToastEvent::SubscribeToken(
            [this](const PVA::Core::Signals::CreateToastEventSignalData& toast) { this->toastTexts.push_back(toast.Message); });
        disconnects = PVA::Core::Signals::NetworkDisconnectedEvent::SubscribeToken(
            [this](const PVA::Core::Signals::NetworkDisconnectedEventSignalData& data) { disconnectReasons.push_back(data.Reason); });
    }

    ~NetworkClientFixture() override
    {
        // The client is taken apart while the device is still installed and the members it was
        // given still exist.
        Teardown();
        PVA::Core::AndroidBridge::SetDevice(nullptr);
        PVA::Network::NetworkConnectionUtils::Reset();
    }

    // Builds the client in the composition root's order.
    void Compose()
    {
        // Comes first because the connection controller and the saver are both handed a reference
        // to it.
        connectionState = std::make_unique<PVA::Network::NetworkConnectionStateController>();
        controller = std::make_unique<PVA::Network::NetworkController>(
            PVA::Network::NetworkController::Link{scheduler, preferences, settings, factory, "device-test", 3, preloader, hooks}, inbound);
        connection = std::make_unique<PVA::Network::NetworkConnectionController>(
            *controller, settings, *connectionState, preferences, scheduler);
        saver = std::make_unique<PVA::Network::SuccessConnectionInfoSaver>(*controller, *connectionState, preferences);
        network = std::make_unique<PVA::Network::NetworkStateController>();
        // Runs once the objects around the controller exist, so they are in place for whatever
        // initialization sets off.
        controller->Initialize();
        tick = scheduler.OnUpdate([this] { controller->Tick(); });
    }

    // Releases the objects in the reverse of Compose's order, so none outlives one it was given. A
    // test may call it early to watch a shutdown: the destructor's second call then finds null
    // pointers and has nothing left to release.
    void Teardown()
    {
        // The tick callback dereferences controller, so it must stop before that pointer is reset.
        tick.Dispose();
        if (network) {
            network->Dispose();
        }
        network.reset();
        saver.reset();
        connection.reset();
        controller.reset();
        connectionState.reset();
    }

    // With the default step of zero, queued work runs but no timeout comes closer.
    void Frame(engine::Duration step = engine::Duration::zero())
    {
        clock.Advance(step);
        scheduler.RunFrame();
    }

    // Time passing in frames short enough that none counts as a busy main thread.
    void Frames(engine::Duration total)
    {
        constexpr engine::Duration kStep = std::chrono::milliseconds(100);
        // The last step is cut to what remains: 250 ms runs as frames of 100, 100 and 50 ms. A
        // total of zero runs no frame.
        for (engine::Duration done{}; done < total; done += kStep) {
            Frame(std::min(kStep, total - done));
        }
    }

    // Only announces the change through the event; no application state machine runs behind it.
    void EnterApp()
    {
        using PVA::Core::States::ApplicationStateType;
        PVA::Core::Signals::AppStateChangedEvent::Invoke(
            PVA::Core::Signals::AppStateChangedEventSignalData(ApplicationStateType::EnterApp, ApplicationStateType::Launching));
    }

    // Stores a remembered WiFi host under the key that NetworkConnectionController itself defines.
    // The address fills both leading fields of the record.
    void CacheHost(const std::string& address, bool autoConnect = true)
    {
        preferences.SetString(PVA::Network::NetworkConnectionController::ConnectionHostKey,
            PVA::Network::ConnectionHostData{address, address, autoConnect, ConnectionType::WiFi}.ToJson());
    }

    // Dereferences network, so it is valid only between Compose and Teardown.
    StateType NetworkState() const { return network->CurrentState()->StateType(); }
    static Status CurrentStatus() { return PVA::Network::NetworkConnectionUtils::CurrentStatus(); }

    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    engine::FakeDevice device;
    // A path of its own keeps one test's stored preferences from showing up in another.
    engine::PreferenceStore preferences{pva_test::UniqueTempPath("prefs.json")};
    PVA::Installers::NetworkInstallerSettings settings;
    PVA::Network::NetworkFactorySettings factory;
    // What the client reaches above it; set before Compose.
    PVA::Network::NetworkController::AppHooks hooks;
    std::function<PVA::Core::Services::IPreloader*()> preloader;
    PVA::Network::ServerMessageQueue::Limits inbound;
    // Compose does not attach this menu; a test that wants the recorded states has to connect it
    // itself.
    RecordingMenu menu;
    std::unique_ptr<PVA::Network::NetworkConnectionStateController> connectionState;
    std::unique_ptr<PVA::Network::NetworkController> controller;
    std::unique_ptr<PVA::Network::NetworkConnectionController> connection;
    std::unique_ptr<PVA::Network::SuccessConnectionInfoSaver> saver;
    std::unique_ptr<PVA::Network::NetworkStateController> network;
    engine::Subscription tick;
    std::vector<std::string> toastTexts;
    std::vector<PVA::Core::Signals::NetworkDisconnectReason> disconnectReasons;
    // Declared after the vectors that their callbacks append to, so both subscriptions end before
    // those vectors are destroyed.
    engine::Subscription toasts;
    engine::Subscription disconnects;
};

} // namespace networktest
