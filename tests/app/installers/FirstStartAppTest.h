#pragma once

// A first start of the composed app: no cached host, a fake device, run until the connection
// screen is up.
#include "app/installers/ComposedAppTest.h"

#include "engine/device/FakeDevice.h"
#include "foundation/android/AndroidBridge.h"
#include "menus/connection/NetworkConnectionWifiMenuView.h"
#include "network/NetworkConnectionUtils.h"

#include <chrono>
#include <functional>
#include <thread>

namespace pva_test {

class FirstStartAppTest : public ComposedAppTest {
protected:
    void SetUp() override
    {
        ComposedAppTest::SetUp();
        PVA::Network::NetworkConnectionUtils::Reset();
        PVA::GUI::NetworkConnectionWifiMenuView::ResetFirstConnect();
        engine::Scheduler::SetCurrent(&scheduler_);
        PVA::Core::AndroidBridge::SetDevice(&device_);
        Compose();
        Frames(30);
    }
    void TearDown() override
    {
        ComposedAppTest::TearDown();
        PVA::Core::AndroidBridge::SetDevice(nullptr);
        engine::Scheduler::SetCurrent(nullptr);
        PVA::Network::NetworkConnectionUtils::Reset();
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    // Frames until `done`, for a worker's result the main thread takes on a frame; bounded in time.
    bool FramesUntil(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frame();
            std::this_thread::yield();
        }
        return done();
    }

    engine::FakeDevice device_;
};

} // namespace pva_test
