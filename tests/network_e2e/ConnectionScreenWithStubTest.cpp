// A first start without a cached host, against the stand-in desktop on loopback: the connection
// screen opens on its Wi-Fi panel, lists the desktop discovery finds, and a tap on its row and on
// Connect connects; the next start connects by itself.
#include "StubServer.h"
#include "StubbedAppFiles.h"
#include "app/installers/ComposedAppTest.h"
#include "link/transport/LinkTestSupport.h"

#include "engine/device/FakeDevice.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "foundation/android/AndroidBridge.h"
#include "link/manager/NetworkManager.h"
#include "menus/connection/NetworkConnectionHostView.h"
#include "menus/connection/NetworkConnectionInternetMenuView.h"
#include "menus/connection/QrScannerView.h"
#include "engine/media/TextureCodec.h"
#include "engine/scene/Texture.h"
#include "menus/connection/NetworkConnectionMenuController.h"
#include "menus/connection/NetworkConnectionMenuView.h"
#include "menus/connection/NetworkConnectionWifiConnectPanelView.h"
#include "menus/connection/NetworkConnectionWifiMenuView.h"
#include "toolkit/gui/selection/UiCheckbox.h"
#include "network/ActionCommandParser.h"
#include "network/NetworkConnectionController.h"
#include "network/NetworkConnectionUtils.h"
#include "shell/ToastView.h"
#include "shell/ToastrController.h"
#include "support/TempPath.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"

#include <nlohmann/json.hpp>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace ConnectionScreenWithStubTest {
namespace {

using namespace std::chrono_literals;
using MenuType = PVA::Network::NetworkConnectionMenuStateType;
using Status = PVA::Network::NetworkConnectionStatus;
using Message = Pavox::Network::Proto::TcpMessage;

// Reads the key file in the stub's data directory whole and parses it. SetUp hands the result to
// the stub through stubSettings_. A file that cannot be opened leaves the text empty, so the
// failure then shows in FromJson rather than here.
NetworkCore::ConnectionKeySettings StubKeys()
{
    std::ifstream file(std::string(PVW_STUB_DATA_DIR) + "/connection_keys.json");
    std::stringstream text;
    text << file.rdbuf();
    return NetworkCore::ConnectionKeySettings::FromJson(text.str());
}

// SetUp prepares a running stub and a private copy of the settings but does not compose the app.
// Each test calls Start itself, and may call Restart to play a later launch against the same stub
// and data directory.
class ConnectionScreenWithStubTest : public pva_test::ComposedAppTest {
protected:
    void SetUp() override
    {
        ComposedAppTest::SetUp();
        // Session tokens, the connection status and the Wi-Fi menu's first-connect flag are
        // reached through static calls and are not tied to one app instance. Without these resets,
        // state from an earlier test in the same process could reach this one.
        NetworkCore::NetworkManager::ResetSessionTokens();
        PVA::Network::NetworkConnectionUtils::Reset();
        PVA::GUI::NetworkConnectionWifiMenuView::ResetFirstConnect();
        // Port 0 leaves the choice of a free port to the system. The real numbers are read back
        // from stub_ further down, which is why the stub has to exist before the settings files
        // are rewritten.
        stubSettings_.TcpPort = 0;
        stubSettings_.DiscoveryPort = 0;
        stubSettings_.RelayPort = 0;
        // The answer port is picked up front because both sides need the same number: the stub
        // gets it here and the app gets it as AnswerPort in NetworkFactory.json.
        stubSettings_.AnswerPort = chaintest::FreeUdpPort();
        stubSettings_.ConnectionCode = Code;
        stubSettings_.Keys = StubKeys();
        stubSettings_.LogPath = pva_test::UniqueTempPath("pvw-stub-requests.jsonl");
        stub_ = std::make_unique<pvwstub::StubServer>(stubSettings_);
        // The shipped files with the link settings on the stub's ports; the settings read icons beside them.
        std::filesystem::create_directories(dataDir_);
        // Copies the folder that holds the settings directory, not just the settings, so the icons
        // keep their relative place. Later edits touch only this copy, never the shipped files.
        std::filesystem::copy(ShippedSettings().parent_path(), dataDir_ / "assets", std::filesystem::copy_options::recursive);
        settings_ = dataDir_ / "assets" / "settings";
        const auto factoryPath = settings_ / "NetworkFactory.json";
        // The temporary input stream closes at the end of this statement, so the same file can be
        // rewritten below. Text that is not valid JSON throws here and fails the test in its
        // setup.
        auto factory = nlohmann::json::parse(std::ifstream(factoryPath));
        factory["Discovery"]["RequestPort"] = stub_->DiscoveryPort();
        factory["Discovery"]["AnswerPort"] = stubSettings_.AnswerPort;
        factory["Discovery"]["ServerPort"] = stub_->TcpPort();
        // The braces make a JSON array with one entry. Discovery requests therefore go to loopback
        // only and find the stub instead of desktops on the local network.
        factory["Discovery"]["BroadcastAddresses"] = {"127.0.0.1"};
        std::ofstream(factoryPath) << factory.dump(2);
        // Connection codes go to the stub's relay.
        const auto appPath = settings_ / "AppSettingsInstaller.json";
        auto app = nlohmann::json::parse(std::ifstream(appPath));
        // Finds the relay port by its key, whatever section holds it. The contains check matters
        // because indexing a missing key would add it to that section.
        for (auto& [section, values] : app.items()) {
            if (values.is_object() && values.contains("RelayServerPort")) {
                values["RelayServerPort"] = stub_->RelayPort();
            }
        }
        std::ofstream(appPath) << app.dump(2);
        // The scheduler and the device are registered globally by pointer to fixture members. They
        // must be in place before Start composes the app, and TearDown clears them before the
        // members are destroyed.
        engine::Scheduler::SetCurrent(&scheduler_);
        PVA::Core::AndroidBridge::SetDevice(&device_);
    }
    void TearDown() override
    {
        // The base teardown comes first, while the stub, device and scheduler still exist for
        // whatever the app does on its way down. Only then does the stub go and are the global
        // pointers cleared.
        ComposedAppTest::TearDown();
        stub_.reset();
        PVA::Core::AndroidBridge::SetDevice(nullptr);
        engine::Scheduler::SetCurrent(nullptr);
        PVA::Network::NetworkConnectionUtils::Reset();
    }

    void Start()
    {
        Compose(noPowerSaving_, settings_);
        Frame();
    }
    // Plays a new process: the app is torn down and the static connection state is reset before
    // composing again. The data directory stays, so a host cached in the earlier run is found
    // again. Session tokens are not reset here.
    void Restart()
    {
        TearDownApp();
        PVA::Network::NetworkConnectionUtils::Reset();
        PVA::GUI::NetworkConnectionWifiMenuView::ResetFirstConnect();
        Start();
    }

    // Frames of 16 ms with a millisecond of real time each, so loopback answers keep up.
    bool RunUntil(const std::function<bool()>& condition)
    {
        return pva_test::FramesUntil([this] { Frame(); }, condition);
    }

    // Resolved afresh on each call, because Restart builds a new app. A reference taken before a
    // Restart must not be used after it.
    PVA::GUI::NetworkConnectionMenuController& Menu() { return container_->Resolve<PVA::GUI::NetworkConnectionMenuController>(); }
    PVA::GUI::NetworkConnectionWifiMenuView& Wifi() { return *Menu().View().FindView<PVA::GUI::NetworkConnectionWifiMenuView>(); }

    // A tap in the middle of the object, through the scene's pointer input.
    void Tap(const engine::SceneObject& object)
    {
        // The corners are read only after the canvases are updated, so the tap lands where the
        // object is now. Corners 0 and 2 are opposite: (100, 200) and (300, 260) give a centre of
        // (200, 230).
        scene_.ForceUpdateCanvases();
        const auto corners = object.Transform().GetWorldCorners();
        const engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        // Press and release fall in separate frames, as with a real finger, and the frame after
        // the release lets the click take effect before the caller checks anything.
        scene_.PointerDown(0, centre);
        Frame();
        scene_.PointerUp(0, centre);
        Frame();
    }

    PVA::GUI::NetworkConnectionInternetMenuView& Internet() { return *Menu().View().FindView<PVA::GUI::NetworkConnectionInternetMenuView>(); }
    // Opens the Internet panel with a tap on its row, once the screen is up.
    void OpenInternetPanel()
    {
        ASSERT_TRUE(RunUntil([&] { return Wifi().State() == PVA::GUI::InteractableComponentStateType::Active; }));
        // Twenty frames of 16 ms are 320 ms of app time. A tap during the tweens could miss, since
        // its position is computed once and the row would still be moving.
        for (int i = 0; i < 20; ++i) {
            Frame(); // the panels' tweens settle
        }
        Tap(Internet().RowButton.Get()->Owner());
        for (int i = 0; i < 20; ++i) {
            Frame();
        }
        ASSERT_EQ(Internet().State(), PVA::GUI::InteractableComponentStateType::Active);
        EXPECT_EQ(Wifi().State(), PVA::GUI::InteractableComponentStateType::Enabled) << "one panel open at a time";
    }
    // Being connected is not enough, as a Wi-Fi link to the same stub would also satisfy that. The
    // connection type is read only once the status is Connected; if the wait runs out, the result
    // is false.
    bool ConnectedThroughTheRelay()
    {
        return RunUntil([&] { return PVA::Network::NetworkConnectionUtils::CurrentStatus() == Status::Connected; })
            && PVA::Network::NetworkConnectionController::Instance()->ActiveConnectionType() == NetworkCore::NetworkConnectionType::Internet;
    }

    // One code serves both ends: the stub is configured with it, and the tests type it or encode
    // it as a QR image. The typing test relies on it having six digits.
    static constexpr const char* Code = "482913";
    pvwstub::StubSettings stubSettings_;
    std::unique_ptr<pvwstub::StubServer> stub_;
    std::filesystem::path settings_;
    engine::FakeDevice device_;
};

TEST_F(ConnectionScreenWithStubTest, AFirstStartListsTheStubAndATapOnItsRowAndConnectConnects)
{
    Start();
    ASSERT_TRUE(RunUntil([&] { return Menu().CurrentType() == MenuType::Connections; })) << "no cached host: the screen opens";
    EXPECT_TRUE(Menu().View().Shown());
    ASSERT_TRUE(RunUntil([&] { return Wifi().State() == PVA::GUI::InteractableComponentStateType::Active; }))
        << "the Wi-Fi panel opens by itself";

    ASSERT_TRUE(RunUntil([&] { return !Wifi().HostViews().empty(); })) << "discovery lists the stub";
    auto* host = Wifi().HostViews().front();
    ASSERT_TRUE(host->Model());
    EXPECT_EQ(host->Model()->address(), "127.0.0.1");
    const auto* name = host->Owner().Find(PVA::GUI::NetworkConnectionHostView::NameLabelName)->GetComponent<PVA::GUI::UiLabel>();
    EXPECT_EQ(name->GetText(), "PVW Stub") << "listed without its free mark";

    Tap(*host->Owner().Find(PVA::GUI::NetworkConnectionHostView::RowName));
    EXPECT_EQ(host->Radio(), PVA::GUI::InteractableComponentStateType::Selected);
    auto* panel = Wifi().ConnectPanel.Get();
    ASSERT_TRUE(panel->Owner().ActiveInHierarchy());
    EXPECT_EQ(panel->State(), PVA::GUI::InteractableComponentStateType::Enabled);
    // The box is ticked before Connect so that the cached host carries AutoConnect. The restart at
    // the end of the test depends on that flag.
    Tap(panel->Checkbox.Get()->Owner());
    EXPECT_TRUE(panel->AutoConnectTicked());
    Tap(panel->ConnectClick.Get()->Owner());

    // Checked straight after the tap without waiting, so the screen must close on the click itself
    // and not when the link comes up.
    EXPECT_EQ(Menu().CurrentType(), MenuType::Default) << "the screen closes on Connect";
    ASSERT_TRUE(RunUntil([&] { return PVA::Network::NetworkConnectionUtils::CurrentStatus() == Status::Connected; }));
    const auto cached = PVA::Network::NetworkConnectionController::Instance()->GetCachedConnectionHost();
    EXPECT_EQ(cached.Address, "127.0.0.1");
    EXPECT_TRUE(cached.AutoConnect);

    Restart();
    ASSERT_TRUE(RunUntil([&] { return PVA::Network::NetworkConnectionUtils::CurrentStatus() == Status::Connected; }))
        << "the next start connects by itself";
    EXPECT_EQ(Menu().CurrentType(), MenuType::Default);
}

TEST_F(ConnectionScreenWithStubTest, AStoppedStubLeavesTheListWithinSixSeconds)
{
    Start();
    ASSERT_TRUE(RunUntil([&] { return !Wifi().HostViews().empty(); }));
    EXPECT_FALSE(Wifi().Searching()) << "the spinner stops at the first answer";
    stub_.reset();
    // Time is taken from the app's scheduler, not the wall clock. At 16 ms a frame, six seconds
    // pass in 375 frames, which need far less real time.
    const auto stopped = scheduler_.UnscaledTime();
    ASSERT_TRUE(RunUntil([&] { return Wifi().HostViews().empty(); }));
    const auto gone = scheduler_.UnscaledTime() - stopped;
    // The lower bound keeps a row from vanishing as soon as answers stop. The 100 ms on the upper
    // bound allows for about six frames of 16 ms between the removal falling due and the check
    // seeing it.
    EXPECT_GE(gone, 3s);
    EXPECT_LE(gone, 6s + 100ms);
    EXPECT_TRUE(Wifi().Searching()) << "the spinner comes back";
}

// A desktop that cuts every new link before Ready, from the app's start, once connected, once the
// user asked for a reconnect ("pvw_reconnect"), or once connected with a reconnect asked for while
// the retries run: when the retries run out the connection screen
// opens, with the reason on a toast, instead of the app waiting for good.
TEST_F(ConnectionScreenWithStubTest, RetriesThatRunOutBeforeReadyOpenTheConnectionScreenWithTheReason)
{
    // The roads differ in when the handshake is cut and what ends the link. FromTheStart cuts
    // before the app starts; OnceConnected drops a live link; OnAReconnectCommand leaves the link
    // up and sends only the command; the last drops the link and sends the command amid the
    // retries.
    enum class Road { FromTheStart, OnceConnected, OnAReconnectCommand, OnAReconnectCommandWhileRetrying };
    Start();
    for (const auto road : {Road::FromTheStart, Road::OnceConnected, Road::OnAReconnectCommand, Road::OnAReconnectCommandWhileRetrying}) {
        SCOPED_TRACE(static_cast<int>(road));
        // This first restart of a pass runs without a cached host, so the open connection screen
        // proves a clean beginning. The host is cached after that, and the second restart connects
        // from it.
        Restart();
        ASSERT_TRUE(RunUntil([&] { return Menu().CurrentType() == MenuType::Connections; }));
        PVA::Network::NetworkConnectionController::Instance()->CacheConnectionHost(
            {"127.0.0.1", "PVW Stub", true, NetworkCore::NetworkConnectionType::WiFi});
        // Set before the restart, because connecting begins with the app's start. The other three
        // roads pass false here, as they need one good connection first.
        stub_->SetCutHandshake(road == Road::FromTheStart);
        Restart();
        if (road != Road::FromTheStart) {
            ASSERT_TRUE(RunUntil([&] { return PVA::Network::NetworkConnectionUtils::CurrentStatus() == Status::Connected; }));
            ASSERT_EQ(Menu().CurrentType(), MenuType::Default);
            stub_->SetCutHandshake(true);
            if (road != Road::OnAReconnectCommand) {
                stub_->DropLinks();
            }
            if (road == Road::OnAReconnectCommandWhileRetrying) {
                // Counted after the links are dropped, so two more authorizations mean two fresh
                // attempts. With 3 counted here, the command waits until the stub has seen 5.
                const auto handshakes = stub_->CountOf(Message::ClientToServer_Authorization);
                ASSERT_TRUE(RunUntil([&] { return stub_->CountOf(Message::ClientToServer_Authorization) >= handshakes + 2; }));
            }
            if (road != Road::OnceConnected) {
                PVA::Network::ActionCommandParser::ParseAndExecuteCommand(nullptr, "cmd:name=pvw_reconnect;value=");
            }
        }
        const auto cut = scheduler_.UnscaledTime();
        // Frames of 64 ms instead of 16 shorten the long wait: the 120 seconds allowed below take
        // 1875 frames rather than 7500.
        ASSERT_TRUE(
            pva_test::FramesUntil([this] { Frame(std::chrono::milliseconds(64)); }, [&] { return Menu().CurrentType() == MenuType::Connections; }))
            << "still waiting after " << std::chrono::duration_cast<std::chrono::seconds>(scheduler_.UnscaledTime() - cut).count() << " s";
        EXPECT_LE(scheduler_.UnscaledTime() - cut, engine::Duration(std::chrono::seconds(120))) << "within the retries' span";
        EXPECT_TRUE(Menu().View().Shown());
        EXPECT_NE(PVA::Network::NetworkConnectionUtils::CurrentStatus(), Status::Connected);
        const auto& cards = container_->Resolve<PVA::GUI::ToastrController>().ActiveToasts();
        // Searches all the active toasts, since others may be showing at the same moment and the
        // order is not part of the check.
        EXPECT_TRUE(std::any_of(cards.begin(), cards.end(), [](const auto* card) { return card->Model().Message == "Reconnection lost"; }))
            << "the reason is said";
        // All four passes share the stub and the data directory. Accepting handshakes again and
        // overwriting the cached host with an empty one lets the next pass open on the connection
        // screen.
        stub_->SetCutHandshake(false);
        PVA::Network::NetworkConnectionController::Instance()->CacheConnectionHost(PVA::Network::ConnectionHostData{});
    }
}

// A QR code of the text as a PNG file.
std::filesystem::path QrImage(const std::string& text, const std::string& name)
{
    // The margin of 4 modules is the quiet zone a QR reader needs around the code. The texture
    // takes its size from the matrix, not from the 240 requested.
    const auto matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode).setMargin(4).encode(text, 240, 240);
    engine::Texture texture;
    texture.width = matrix.width();
    texture.height = matrix.height();
    for (int y = 0; y < texture.height; ++y) {
        for (int x = 0; x < texture.width; ++x) {
            // A set bit is a dark module, so it becomes 0 (black) and the rest 255 (white). Each
            // pixel adds four bytes, so a 240 by 240 matrix gives 230,400.
            const std::uint8_t v = matrix.get(x, y) ? 0 : 255;
            texture.rgba.insert(texture.rgba.end(), {v, v, v, 255});
        }
    }
    const auto png = engine::TextureCodec::EncodeToPng(texture);
    const auto path = pva_test::UniqueTempPath(name);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.bytes.data()), static_cast<std::streamsize>(png.bytes.size()));
    return path;
}

TEST_F(ConnectionScreenWithStubTest, ATypedCodeConnectsThroughTheRelay)
{
    Start();
    OpenInternetPanel();
    auto& internet = Internet();
    // Types 48291, one digit per box, with a frame after each so the focus can move on. Stopping
    // at five shows that Connect stays off until the code is complete.
    for (std::size_t i = 0; i < 5; ++i) {
        internet.OnInputTyped(i, std::string(1, Code[i]));
        Frame();
    }
    EXPECT_FALSE(internet.ConnectClick.Get()->Interactable) << "five digits do not connect";
    EXPECT_EQ(internet.Focused(), std::optional<std::size_t>(5)) << "the cursor waits in the last box";
    // The last box receives "x3" in one go. Only the 3 may remain, which completes 482913.
    internet.OnInputTyped(5, std::string("x") + Code[5]);
    Frame();
    EXPECT_EQ(internet.GetInputCode(), Code) << "a letter is dropped";
    EXPECT_FALSE(internet.KeyboardOpen()) << "a full code closes the keyboard";
    ASSERT_TRUE(internet.ConnectClick.Get()->Interactable);
    Tap(internet.ConnectClick.Get()->Owner());
    EXPECT_EQ(Menu().CurrentType(), MenuType::Default);
    EXPECT_TRUE(ConnectedThroughTheRelay());
}

TEST_F(ConnectionScreenWithStubTest, AScannedQrCodeConnectsAndAnInvalidOneIsIgnored)
{
    Start();
    OpenInternetPanel();
    auto& internet = Internet();
    auto* scanner = internet.Scanner.Get();
    // The code has the right length but ends in a letter, so it tests the digit rule and not the
    // length. The image is set before the scan opens, so the scanner has it from the first frame.
    scanner->SetImageSource(QrImage("12345a", "qr-letters.png"));
    Tap(internet.ScanClick.Get()->Owner());
    ASSERT_TRUE(internet.ScannerPanel.Get()->ActiveSelf());
    // A rejected code changes nothing that could be waited for, so the scanner simply gets five
    // frames in which it could wrongly accept it.
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    EXPECT_TRUE(internet.ScannerPanel.Get()->ActiveSelf()) << "a code that typing could not give is ignored; scanning goes on";
    EXPECT_EQ(internet.GetInputCode(), "");

    // The image is swapped while the scanner is still open, which shows that the rejected code did
    // not end the scan. Connect is not tapped afterwards; the accepted code alone must start the
    // connection.
    scanner->SetImageSource(QrImage(Code, "qr-code.png"));
    ASSERT_TRUE(RunUntil([&] { return !internet.ScannerPanel.Get()->ActiveSelf(); })) << "the first accepted code hides the scanner";
    EXPECT_EQ(Menu().CurrentType(), MenuType::Default) << "and connects at once";
    EXPECT_TRUE(ConnectedThroughTheRelay()) << "the relay takes only the key of its own code";
}

} // namespace
} // namespace ConnectionScreenWithStubTest
