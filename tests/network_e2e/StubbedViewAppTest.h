/*
 * Starts a stub desktop on loopback, composes the app against it and hands over to the test once
 * the first layout has been drawn. SetUpConnected starts the stub before the assets are copied,
 * because the stub's actual ports are written into that copy, and then runs frames until the stub
 * has recorded one draw-end event. From there the stub's request list is the evidence: EventsWith
 * filters it and RunUntil advances the app. TearDown clears the global device and scheduler again.
 */
#pragma once

// The composed app connected to the stand-in desktop on loopback, its sample layout drawn in View
// mode; with the desktop's record of the events it was sent.
#include "StubServer.h"
#include "StubbedAppFiles.h"
#include "app/installers/ComposedAppTest.h"
#include "link/transport/LinkTestSupport.h"

#include "engine/device/FakeDevice.h"
#include "foundation/android/AndroidBridge.h"
#include "presentation/rendering/LayoutRenderingService.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pva_test {

class StubbedViewAppTest : public ComposedAppTest {
protected:
    using Message = Pavox::Network::Proto::TcpMessage;

    // `requestLog` names the desktop's request log file.
    void SetUpConnected(const std::string& requestLog)
    {
        ComposedAppTest::SetUp();
        engine::Scheduler::SetCurrent(&scheduler_);
        PVA::Core::AndroidBridge::SetDevice(&device_);
        const auto stubSettings = StubOnFreePorts(requestLog);
        stub_ = std::make_unique<pvwstub::StubServer>(stubSettings);
        assets_ = UniqueTempPath("pva-stub-assets");
        settings_ = ShippedAssetsForStub(assets_, *stub_, stubSettings);
        CacheLoopbackHost(*preferences_);
        BeforeCompose();
        Compose(noPowerSaving_, settings_);
        renderer_ = &container_->Resolve<PVA::GUI::LayoutRenderingService>();
        ASSERT_TRUE(RunUntil([&] { return renderer_->GetLayoutModel() != nullptr && DrawEnds() == 1; }));
    }
    // Empty hook for derived fixtures. It runs after the assets are copied and the host is cached
    // but before Compose, so changes to preferences_ or the files under settings_ are in place
    // when the app is composed.
    virtual void BeforeCompose() {}
    void TearDown() override
    {
        // The base is torn down while the stub, the device and the scheduler are still set; they
        // go afterwards.
        ComposedAppTest::TearDown();
        stub_.reset();
        std::filesystem::remove_all(assets_);
        PVA::Core::AndroidBridge::SetDevice(nullptr);
        engine::Scheduler::SetCurrent(nullptr);
    }

    // The trailing comma matters: without it action 2 would also match 20 to 29, WidgetGet's 26
    // among them.
    std::size_t DrawEnds() const { return EventsWith("\"Action\":2,").size(); }
    // The WidgetGet events the stub has received, as JSON.
    std::vector<std::string> WidgetGets() const { return EventsWith("\"Action\":26"); }
    std::vector<std::string> EventsWith(const std::string& action) const
    {
        std::vector<std::string> out;
        for (const auto& request : stub_->Requests()) {
            if (request.Request == Message::ClientToServer_EventSet && request.Json.find(action) != std::string::npos) {
                out.push_back(request.Json);
            }
        }
        return out;
    }
    bool RunUntil(const std::function<bool()>& condition)
    {
        return FramesUntil([this] { Frame(); }, condition);
    }

    engine::FakeDevice device_;
    std::unique_ptr<pvwstub::StubServer> stub_;
    std::filesystem::path assets_;
    std::filesystem::path settings_;
    PVA::GUI::LayoutRenderingService* renderer_ = nullptr;
};

} // namespace pva_test
