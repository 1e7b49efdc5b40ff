#pragma once
// The composed app on its manual clock against the stand-in desktop on free loopback ports, with
// the app's shipped files pointed at it and the host cached, so that the app connects there by
// itself. Composed in SetUp on the stub's default layout, or by Start with one of its samples.
#include "StubServer.h"
#include "StubbedAppFiles.h"
#include "app/installers/ComposedAppTest.h"
#include "support/TempPath.h"

#include "editor/controllers/EditorAccessController.h"
#include "engine/device/FakeDevice.h"
#include "foundation/account/UserAccountData.h"
#include "foundation/account/UserPrivilegeService.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/view/IPVAController.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "foundation/android/AndroidBridge.h"
#include "foundation/android/AndroidMetrics.h"
#include "link/manager/NetworkManager.h"
#include "network/NetworkConnectionUtils.h"
#include "presentation/images/AssetDataFileManager.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pva_test {

class StubbedAppTest : public ComposedAppTest {
public:
    // The stub's sample names, in order.
    static std::vector<std::string> Samples()
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(std::string(PVW_STUB_DATA_DIR) + "/samples")) {
            names.push_back(entry.path().stem().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    static constexpr float PhoneDensity = 2.625F;

protected:
    using Message = Pavox::Network::Proto::TcpMessage;
    enum class Composed { InSetUp, ByStart };

    // `requestLog`: the stub's request log file; `assetsFolder`: the folder of the app's files;
    // `composed`: in SetUp, or when the test calls Start (after it set the display, say).
    explicit StubbedAppTest(std::string requestLog, std::string assetsFolder = "pva-stubbed-app-assets",
                            Composed composed = Composed::InSetUp)
        : requestLog_(std::move(requestLog)), assetsFolder_(std::move(assetsFolder)), composed_(composed)
    {
    }
    void SetUp() override
    {
        ComposedAppTest::SetUp();
        NetworkCore::NetworkManager::ResetSessionTokens();
        PVA::Network::NetworkConnectionUtils::Reset();
        if (composed_ == Composed::InSetUp) {
            Start({}, requestLog_);
        }
    }
    // Connected, the desktop's layout shown, edit access and the plugin catalogue granted and the
    // first widget's editor entered.
    void EnterFirstWidgetsEditor()
    {
        const PVA::User::UserPrivilegeService privileges;
        ASSERT_TRUE(RunUntil([] {
            const auto* pva = PVA::Core::Controllers::IPVAController::Instance();
            return pva && pva->GetActiveLayoutModel() && !pva->GetActiveLayoutModel()->Children().empty();
        }));
        auto& rights = PVA::User::UserAccountData::Instance()->Privileges;
        rights.SetGlobalPrivilege(privileges.GetPrivilegeUid(PVA::User::UserPrivilegeType::ModifyWidget));
        rights.SetGlobalPrivilege(privileges.GetPrivilegeUid(PVA::User::UserPrivilegeType::GetPluginCatalog));
        editedWidget_ = PVA::Core::Controllers::IPVAController::Instance()->GetActiveLayoutModel()->Children()[0];
        PVA::Core::Controllers::EditorAccessController::Instance()->TryEnterWidgetEditor(editedWidget_, {});
        ASSERT_TRUE(stub_->WaitForRequest(Message::ClientToServer_EventSet, 1));
        Message answer;
        answer.set_request(Message::ServerToClient_EventSet);
        auto* event = answer.mutable_event();
        event->set_type(Message::LayoutEvent);
        event->set_action(Message::WidgetEditAccess);
        event->set_layouttype(Message::LayoutApplication);
        event->set_layoutuid("stub-layout");
        event->set_widgetuid(editedWidget_->Uid());
        event->set_info("");
        event->set_result(true);
        stub_->Push(answer);
        ASSERT_TRUE(RunUntil([] {
            return PVA::Core::Controllers::AppModeStateController::Instance()->CurrentState()->GetAppModeType() == PVA::Core::States::AppModeType::Editor;
        }));
    }
    // Starts the stub, with the sample when one is named (from `stubData`, the stub's data folder),
    // and composes the app on the device's display metrics.
    void Start(const std::string& sample, const std::string& requestLog, const std::filesystem::path& stubData = PVW_STUB_DATA_DIR)
    {
        engine::Scheduler::SetCurrent(&scheduler_);
        PVA::Core::AndroidBridge::SetDevice(&device_);
        // The metrics are read once and kept: a fixture that sets its own must be read anew.
        PVA::Core::AndroidMetrics::Reset();
        auto stubSettings = StubOnFreePorts(requestLog);
        stubSettings.Sample = sample;
        stubSettings.DataDir = stubData;
        stub_ = std::make_unique<pvwstub::StubServer>(stubSettings);
        assets_ = UniqueTempPath(assetsFolder_);
        data_ = UniqueTempPath("pva-stubbed-app-data");
        settings_ = ShippedAssetsForStub(assets_, *stub_, stubSettings);
        CacheLoopbackHost(*preferences_);
        Compose(noPowerSaving_, settings_);
        container_->Resolve<PVA::GUI::AssetDataFileManager>().SetDataFolder(data_);
    }
    void TearDown() override
    {
        ComposedAppTest::TearDown();
        stub_.reset();
        std::filesystem::remove_all(assets_);
        std::filesystem::remove_all(data_);
        PVA::Core::AndroidBridge::SetDevice(nullptr);
        PVA::Core::AndroidMetrics::Reset();
        engine::Scheduler::SetCurrent(nullptr);
        PVA::Network::NetworkConnectionUtils::Reset();
    }

    // A phone's screen: 1080 x 1920 pixels at 420 dpi, density 2.625. Before Start.
    void UsePhoneDisplay()
    {
        device_.metrics.density = PhoneDensity;
        device_.metrics.scaledDensity = PhoneDensity;
        device_.metrics.densityDpi = 420;
        device_.metrics.xdpi = device_.metrics.ydpi = 420;
        device_.metrics.widthPixels = 1080;
        device_.metrics.heightPixels = 1920;
    }
    // Where the pictures at the phone's density go.
    static std::filesystem::path PhonePictures()
    {
        const auto folder = std::filesystem::path(PVA_SOURCE_DIR) / "build" / "screenshots" / "density-2.625";
        std::filesystem::create_directories(folder);
        return folder;
    }

    std::vector<std::string> DrawEnds() const { return StubEvents(*stub_, Message::LayoutDrawEnd); }
    std::vector<std::string> WidgetGets() const { return StubEvents(*stub_, Message::WidgetGet); }
    // The app told the desktop that it drew the layout.
    bool Drawn(const std::string& layoutUid) const
    {
        for (const auto& request : stub_->Requests()) {
            if (request.Request == Message::ClientToServer_EventSet && request.Json.find("\"Action\":2") != std::string::npos &&
                request.Json.find("\"LayoutUId\":\"" + layoutUid + "\"") != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    bool RunUntil(const std::function<bool()>& condition)
    {
        return FramesUntil([this] { Frame(); }, condition);
    }

    engine::FakeDevice device_;
    std::unique_ptr<pvwstub::StubServer> stub_;
    std::filesystem::path assets_;
    std::filesystem::path data_;
    std::filesystem::path settings_;

    std::shared_ptr<PVA::Core::Models::IWidget> editedWidget_; // the widget EnterFirstWidgetsEditor entered

private:
    const std::string requestLog_;
    const std::string assetsFolder_;
    const Composed composed_;
};

} // namespace pva_test
