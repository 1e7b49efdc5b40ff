#pragma once
// The composed app on its manual clock against the stand-in desktop on free loopback ports, with
// the app's shipped files pointed at it and the host cached, so that the app connects there by
// itself; composed in SetUp.
#include "StubServer.h"
#include "StubbedAppFiles.h"
#include "app/installers/ComposedAppTest.h"

#include "engine/device/FakeDevice.h"
#include "foundation/android/AndroidBridge.h"
#include "link/manager/NetworkManager.h"
#include "network/NetworkConnectionUtils.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pva_test {

class StubbedAppTest : public ComposedAppTest {
protected:
    // `requestLog`: the stub's request log file; `assetsFolder`: the folder of the app's files.
    explicit StubbedAppTest(std::string requestLog, std::string assetsFolder = "pva-stubbed-app-assets")
        : requestLog_(std::move(requestLog)), assetsFolder_(std::move(assetsFolder))
    {
    }
    void SetUp() override
    {
        ComposedAppTest::SetUp();
        NetworkCore::NetworkManager::ResetSessionTokens();
        PVA::Network::NetworkConnectionUtils::Reset();
        engine::Scheduler::SetCurrent(&scheduler_);
        PVA::Core::AndroidBridge::SetDevice(&device_);
        const auto stubSettings = StubOnFreePorts(requestLog_);
        stub_ = std::make_unique<pvwstub::StubServer>(stubSettings);
        assets_ = UniqueTempPath(assetsFolder_);
        settings_ = ShippedAssetsForStub(assets_, *stub_, stubSettings);
        CacheLoopbackHost(*preferences_);
        Compose(noPowerSaving_, settings_);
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
    std::vector<std::string> WidgetGets() const { return StubEvents(*stub_, Pavox::Network::Proto::TcpMessage::WidgetGet); }
    bool RunUntil(const std::function<bool()>& condition)
    {
        return FramesUntil([this] { Frame(); }, condition);
    }

    engine::FakeDevice device_;
    std::unique_ptr<pvwstub::StubServer> stub_;
    std::filesystem::path assets_;
    std::filesystem::path settings_;

private:
    const std::string requestLog_;
    const std::string assetsFolder_;
};

} // namespace pva_test
