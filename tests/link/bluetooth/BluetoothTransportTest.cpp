#include "link/bluetooth/BluetoothTransportWithHeaders.h"

#include "FakeBluetoothSerialPort.h"
#include "engine/storage/PreferenceStore.h"
#include "link/bluetooth/BluetoothSessionPrefs.h"
#include "link/support/LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using NetworkCore::BluetoothSessionPrefs;
using NetworkCore::BluetoothTransportWithHeaders;
using NetworkCore::Bytes;
using NetworkCore::ETransportStatus;
using linktest::FakeBluetoothSerialPort;
using linktest::FakeBluetoothState;

constexpr std::int32_t kMaxFrame = 1024;
const std::string kUuid = "00001101-0000-1000-8000-00805F9B34FB";
const auto kFrame = std::chrono::nanoseconds(16'666'667);

class BluetoothTransportTest : public ::testing::Test {
protected:
    BluetoothTransportTest()
    {
        BluetoothTransportWithHeaders::ResetRemembered();
        std::filesystem::remove(prefsFile_);
    }
    ~BluetoothTransportTest() override
    {
        transport_.reset();
        BluetoothTransportWithHeaders::ResetRemembered();
        std::filesystem::remove(prefsFile_);
    }

    BluetoothTransportWithHeaders& Make()
    {
        transport_.reset();
        transport_ = std::make_unique<BluetoothTransportWithHeaders>(clock_, std::make_unique<FakeBluetoothSerialPort>(port_), prefs_, kMaxFrame);
        transport_->SubscribeToConnectionFailed([this](const auto& data) {
            failures_.push_back(clock_.Now());
            EXPECT_EQ(data.Type, NetworkCore::Utils::ConnectionStatusType::FailedToConnect);
        });
        transport_->SubscribeToReconnectionTimeout([this] { timeouts_.push_back(clock_.Now()); });
        transport_->serverCallback.Add([this](const Bytes& message) { messages_.push_back(message); });
        port_->calls.clear();
        return *transport_;
    }
    // Frames at 60 per second up to the given time from the start.
    void RunUntil(double seconds)
    {
        const auto end = std::chrono::duration_cast<engine::Duration>(std::chrono::duration<double>(seconds));
        while (clock_.Now() + kFrame <= end) {
            clock_.Advance(kFrame);
            transport_->Tick();
        }
    }
    double Seconds(engine::Duration d) const { return std::chrono::duration<double>(d).count(); }

    const std::filesystem::path prefsFile_ = std::filesystem::path(testing::TempDir()) / "bluetooth-prefs.json";
    engine::ManualClock clock_;
    engine::PreferenceStore prefs_{prefsFile_};
    std::shared_ptr<FakeBluetoothState> port_ = std::make_shared<FakeBluetoothState>();
    std::unique_ptr<BluetoothTransportWithHeaders> transport_;
    std::vector<engine::Duration> failures_;
    std::vector<engine::Duration> timeouts_;
    std::vector<Bytes> messages_;
};

// A script: what the test does and what the platform reports at given times, then what must hold.
struct Step {
    double at;
    std::function<void(BluetoothTransportWithHeaders&, FakeBluetoothState&)> act;
};
struct Script {
    const char* name;
    bool adapterOn;
    int apiLevel;
    std::optional<BluetoothTransportWithHeaders::RememberedDevice> remembered;  // from an earlier connect
    std::vector<Step> steps;
    double runUntil;
    std::vector<std::string> calls;
    std::vector<double> failuresAfter;  // each failure falls within a second after these times
    ETransportStatus status;
    std::string host;
    std::string rememberedAddress;
    std::vector<double> timeoutsAfter;
};

void ConnectCall(BluetoothTransportWithHeaders& t, FakeBluetoothState&) { t.Connect(""); }
void ReconnectCall(BluetoothTransportWithHeaders& t, FakeBluetoothState&) { t.Reconnect(""); }
std::function<void(BluetoothTransportWithHeaders&, FakeBluetoothState&)> Pick(std::string text)
{
    return [text](BluetoothTransportWithHeaders&, FakeBluetoothState& p) { p.events.DeviceSelected(text); };
}
void Connected(BluetoothTransportWithHeaders&, FakeBluetoothState& p) { p.events.DeviceConnected(); }
void Disconnected(BluetoothTransportWithHeaders&, FakeBluetoothState& p) { p.events.DeviceDisconnected(); }
void ConnectFailed(BluetoothTransportWithHeaders&, FakeBluetoothState& p) { p.events.ConnectFailed(); }
void AdapterCameOn(BluetoothTransportWithHeaders&, FakeBluetoothState& p)
{
    p.adapterOn = true;
    p.events.AdapterEnabled();
}

TEST_F(BluetoothTransportTest, ScriptsOnTheFrameClock)
{
    const std::string picker = "Picker " + kUuid;
    const std::string toDesk = "Connect " + kUuid + " AA:BB";
    const BluetoothTransportWithHeaders::RememberedDevice desk{"Desk", "AA:BB"};
    using S = ETransportStatus;
    const std::vector<Script> scripts = {
        {"first connect shows the picker and remembers the pick", true, 30, std::nullopt,
            {{0, ConnectCall}, {0.5, Pick("Desk,AA:BB")}, {0.8, Connected}}, 40, {"Disconnect", picker, toDesk}, {},
            S::ETransportStatus_Connected, "Desk", "AA:BB", {}},
        {"the picker has the whole connect time", true, 30, std::nullopt, {{0, ConnectCall}}, 40, {"Disconnect", picker}, {30},
            S::ETransportStatus_NotConnected, "", "", {}},
        {"a pick late in the connect time still connects", true, 30, std::nullopt,
            {{0, ConnectCall}, {20, Pick("Desk,AA:BB")}, {21, Connected}}, 40, {"Disconnect", picker, toDesk}, {},
            S::ETransportStatus_Connected, "Desk", "AA:BB", {}},
        {"a later connect goes to the remembered device under its name", true, 30, desk, {{0, ConnectCall}, {3, Connected}}, 40,
            {"Disconnect", toDesk}, {}, S::ETransportStatus_Connected, "Desk", "AA:BB", {}},
        {"a device that never answers fails after 30 s, status unchanged", true, 30, desk, {{0, ConnectCall}}, 40,
            {"Disconnect", toDesk}, {30}, S::ETransportStatus_None, "Desk", "AA:BB", {}},
        {"a failed connect forgets the device", true, 30, desk, {{0, ConnectCall}, {2, ConnectFailed}}, 2.5,
            {"Disconnect", toDesk, "Disconnect"}, {1.9}, S::ETransportStatus_None, "Desk", "", {}},
        {"the user refuses to switch Bluetooth on", false, 30, std::nullopt, {{0, ConnectCall}}, 1, {"EnableAdapter"}, {0},
            S::ETransportStatus_NotConnected, "", "", {}},
        {"the adapter comes on: the picker, not the remembered device", false, 30, desk,
            {{0, ConnectCall}, {0, AdapterCameOn}, {1, Pick("Desk,AA:BB")}, {2, Connected}}, 10,
            {"EnableAdapter", "Disconnect", picker, toDesk}, {}, S::ETransportStatus_Connected, "Desk", "AA:BB", {}},
        {"a lost device below API 31 is reported and forgotten", true, 30, desk, {{0, ConnectCall}, {1, Connected}, {5, Disconnected}},
            10, {"Disconnect", toDesk}, {}, S::ETransportStatus_NotConnected, "", "", {}},
        {"a lost device from API 31 is left to the ping time-out", true, 31, desk,
            {{0, ConnectCall}, {1, Connected}, {5, Disconnected}}, 10, {"Disconnect", toDesk}, {}, S::ETransportStatus_Connected, "",
            "AA:BB", {}},
        {"a reconnect out of reach times out after about 60 s", true, 30, desk, {{0, ReconnectCall}}, 70, {"Disconnect", toDesk}, {30},
            S::ETransportStatus_NotConnected, "Desk", "AA:BB", {60}},
        {"a reconnect that links in time ends its timer", true, 30, desk, {{0, ReconnectCall}, {10, Connected}}, 70,
            {"Disconnect", toDesk}, {}, S::ETransportStatus_Connected, "Desk", "AA:BB", {}},
    };
    for (const auto& script : scripts) {
        SCOPED_TRACE(script.name);
        BluetoothTransportWithHeaders::ResetRemembered();
        BluetoothSessionPrefs::SetBTEnabledByUser(prefs_, false);
        if (script.remembered) {
            // An earlier link in this process that reached the device.
            port_->adapterOn = true;
            auto& earlier = Make();
            earlier.Connect("");
            port_->events.DeviceSelected(script.remembered->name + "," + script.remembered->address);
            port_->events.DeviceConnected();
        }
        clock_ = engine::ManualClock();
        port_ = std::make_shared<FakeBluetoothState>();
        port_->adapterOn = script.adapterOn;
        port_->apiLevel = script.apiLevel;
        failures_.clear();
        timeouts_.clear();
        auto& transport = Make();
        for (const auto& step : script.steps) {
            RunUntil(step.at);
            step.act(transport, *port_);
        }
        RunUntil(script.runUntil);
        EXPECT_EQ(port_->calls, script.calls);
        ASSERT_EQ(failures_.size(), script.failuresAfter.size());
        for (std::size_t i = 0; i < failures_.size(); ++i) {
            EXPECT_GE(Seconds(failures_[i]), script.failuresAfter[i]) << i;
            EXPECT_LT(Seconds(failures_[i]), script.failuresAfter[i] + 1) << i;
        }
        ASSERT_EQ(timeouts_.size(), script.timeoutsAfter.size());
        for (std::size_t i = 0; i < timeouts_.size(); ++i) {
            EXPECT_GE(Seconds(timeouts_[i]), script.timeoutsAfter[i]) << i;
            EXPECT_LT(Seconds(timeouts_[i]), script.timeoutsAfter[i] + 2) << i;
        }
        EXPECT_EQ(transport.GetTransportStatus(), script.status);
        EXPECT_EQ(transport.GetServerHost(), script.host);
        EXPECT_EQ(BluetoothTransportWithHeaders::Remembered().address, script.rememberedAddress);
    }
}

TEST_F(BluetoothTransportTest, FramesAreCutFromAnyChunking)
{
    struct Case {
        const char* name;
        std::vector<Bytes> chunks;
        std::vector<Bytes> messages;
    };
    const std::vector<Case> cases = {
        {"two whole frames in one chunk", {{2, 0, 0, 0, 'a', 'b', 1, 0, 0, 0, 'c'}}, {{'a', 'b'}, {'c'}}},
        {"one frame over three chunks", {{3, 0}, {0, 0, 'x'}, {'y', 'z'}}, {{'x', 'y', 'z'}}},
        {"an empty frame", {{0, 0, 0, 0}}, {{}}},
        {"an incomplete frame waits", {{5, 0, 0, 0, 'a'}}, {}},
        {"a frame at the length cap", {{0, 4, 0, 0}, Bytes(1024, 'q')}, {Bytes(1024, 'q')}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages_.clear();
        Make();
        port_->events.DeviceConnected();
        for (const auto& chunk : c.chunks) {
            port_->events.BytesReceived(chunk);
        }
        EXPECT_EQ(messages_, c.messages);
        EXPECT_EQ(transport_->GetTransportStatus(), ETransportStatus::ETransportStatus_Connected);
    }
}

TEST_F(BluetoothTransportTest, ABadLengthDropsTheLinkInsteadOfGrowingTheBuffer)
{
    const std::vector<Bytes> headers = {{0xFF, 0xFF, 0xFF, 0xFF}, {0x01, 0x04, 0x00, 0x00}, {0xFF, 0xFF, 0xFF, 0x7F}};
    for (const auto& header : headers) {
        linktest::LinkLogCapture log;
        messages_.clear();
        Make();
        port_->events.DeviceConnected();
        port_->events.BytesReceived({1, 0, 0, 0, 'k'});
        Bytes chunk = header;
        chunk.insert(chunk.end(), 2000, 'z');
        port_->events.BytesReceived(chunk);
        EXPECT_EQ(messages_, std::vector<Bytes>{{'k'}});
        EXPECT_EQ(port_->calls, std::vector<std::string>{"Disconnect"});
        EXPECT_EQ(transport_->GetTransportStatus(), ETransportStatus::ETransportStatus_NotConnected);
        EXPECT_EQ(log.errors.size(), 1u);
        // The next connection starts a clean stream.
        port_->events.DeviceConnected();
        port_->events.BytesReceived({1, 0, 0, 0, 'n'});
        EXPECT_EQ(messages_.back(), Bytes{'n'});
    }
}

TEST_F(BluetoothTransportTest, SendWritesOneFrameAndReportsAWriteError)
{
    auto& transport = Make();
    EXPECT_EQ(transport.Send({'h', 'i'}), 0);
    EXPECT_EQ(port_->written, (std::vector<Bytes>{{2, 0, 0, 0, 'h', 'i'}}));
    linktest::LinkLogCapture log;
    port_->writeError = "socket closed";
    EXPECT_EQ(transport.Send({'h'}), 1);
    EXPECT_EQ(log.errors, std::vector<std::string>{"Send Bluetooth Error socket closed "});
}

TEST_F(BluetoothTransportTest, TeardownSwitchesOffOnlyBluetoothTheAppSwitchedOn)
{
    struct Case {
        const char* name;
        bool appSwitchedOn;
        bool disabled;
    };
    for (const Case c : {Case{"the app switched it on", true, true}, Case{"the user had it on", false, false}}) {
        SCOPED_TRACE(c.name);
        port_ = std::make_shared<FakeBluetoothState>();
        BluetoothSessionPrefs::SetBTEnabledByUser(prefs_, false);
        port_->adapterOn = !c.appSwitchedOn;
        Make().Connect("");
        if (c.appSwitchedOn) {
            port_->adapterOn = true;
            port_->events.AdapterEnabled();
        }
        EXPECT_EQ(BluetoothSessionPrefs::IsBluetoothEnabledByUsrSession(prefs_), c.appSwitchedOn);
        transport_.reset();
        EXPECT_EQ(port_->adapterOn, !c.disabled);
        EXPECT_FALSE(port_->events.DeviceConnected) << "the handlers are dropped";
    }
}

} // namespace
