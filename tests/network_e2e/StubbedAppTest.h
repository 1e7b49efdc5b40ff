#pragma once
// The composed app on its manual clock against the stand-in desktop on free loopback ports, with
// the host cached so that the app connects there by itself.
#include "StubServer.h"
#include "StubbedAppFiles.h"
#include "app/installers/ComposedAppTest.h"

#include "engine/device/FakeDevice.h"
#include "foundation/android/AndroidBridge.h"
#include "link/manager/NetworkManager.h"
#include "network/NetworkConnectionUtils.h"

#include <filesystem>
#include <memory>
#include <string>

namespace pva_test {

class StubbedAppTest : public ComposedAppTest {
protected:
    explicit StubbedAppTest(std::string requestLog) : requestLog_(std::move(requestLog)) {}

    void SetUp() override
    {
        ComposedAppTest::SetUp();
        NetworkCore::NetworkManager::ResetSessionTokens();
        PVA::Network::NetworkConnectionUtils::Reset();
        engine::Scheduler::SetCurrent(&scheduler_);
        PVA::Core::AndroidBridge::SetDevice(&device_);
        const auto stubSettings = StubOnFreePorts(requestLog_);
        stub_ = std::make_unique<pvwstub::StubServer>(stubSettings);
        assets_ = UniqueTempPath("pva-stubbed-app-assets");
        const auto settings = ShippedAssetsForStub(assets_, *stub_, stubSettings);
        CacheLoopbackHost(*preferences_);
        Compose(noPowerSaving_, settings);
    }
    void TearDown() override
    {
        ComposedAppTest::TearDown();
        stub_.reset();
        std::filesystem::remove_all(assets_);
        PVA::Core::AndroidBridge::SetDevice(nullptr);
        engine::Scheduler::SetCurrent(nullptr);
        PVA::Network::NetworkConnectionUtils::Reset();
    }

    std::vector<std::string> DrawEnds() const { return StubEvents(*stub_, Pavox::Network::Proto::TcpMessage::LayoutDrawEnd); }

    engine::FakeDevice device_;
    std::unique_ptr<pvwstub::StubServer> stub_;
    std::filesystem::path assets_;

private:
    std::string requestLog_;
};

} // namespace pva_test
