/*
 * Drives the analytics tracker, the support message and the attachment upload against an HTTP
 * server on the loopback address, and checks the forms that arrive, the toasts raised and the log.
 * The client side moves when a test runs scheduler frames, while the server answers on its own
 * thread, so tests poll through RunUntil before they look at results. Timeouts are driven by a
 * manual clock that the test advances. Where a test claims that nothing more is sent, it calls
 * Settle first, because an unwanted request would show up after further frames.
 */
#include "LoopbackHttpServer.h"

#include "engine/log/LogCapture.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "link/transport/LinkTestSupport.h"
#include "network/NetworkConnectionUtils.h"
#include "network/analytics/RemoteAnalyticsTracker.h"
#include "network/analytics/RemoteServer.h"
#include "network/analytics/RemoteServerAssetUploader.h"
#include "network/analytics/RequestPostData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

using analyticstest::LoopbackHttpServer;
using analyticstest::ReceivedRequest;
using PVA::Installers::ToastContextType;
using PVA::Network::AnalyticsData;
using PVA::Network::AttachmentInfo;
using PVA::Network::NetworkConnectionStatus;
using PVA::Network::NetworkConnectionUtils;
using PVA::Network::RemoteAnalyticsTracker;
using PVA::Network::RemoteServer;
using PVA::Network::RemoteServerAssetUploader;
using PVA::Network::RemoteServerSettings;
using PVA::Network::RequestPostData;
using PVA::Network::SupportMessage;
using NetworkCore::NetworkConnectionType;

// Expected names of the device fields in the order they are posted; the comparisons are
// order-sensitive. The support form test edits a copy by position, so a name added or moved near
// the front shifts the indexes used there.
const std::vector<std::string> kDescription = {"AccountPVALogin", "AccountPVADeviceName", "SessionPVAIPLocal", "SessionPVALocalDateTime",
    "SessionPVADttmOffset", "InstancePVAVersion", "InstancePVAInstalledDttmLocal", "HWPVADeviceID", "HWPVADeviceModel", "HWPVADeviceName",
    "HWPVADeviceType", "HWPVAGraphicsDeviceID", "HWPVAGraphicsDeviceName", "HWPVAGraphicsDeviceType", "HWPVAGraphicsDeviceVendor",
    "HWPVAGraphicsDeviceVersion", "HWPVAGraphicsMemorySize", "HWPVAGraphicsUVStartsAtTop", "HWPVAScreenResolutionHorizontal",
    "HWPVAScreenResolutionVertical", "HWPVAScreenDensity", "HWPVAScreenSizeHorizontal", "HWPVAScreenSizeVertical", "HWPVAProcessorCount",
    "HWPVAProcessorFrequency", "HWPVAProcessorType", "HWPVASupportsAudio", "HWPVASupportsGyroscope", "HWPVASupportsLocationService",
    "HWPVASupportsVibration", "HWPVASystemMemorySize", "SWPVAOperatingSystem", "SWPVAOperatingSystemFamily"};

// Takes the first list by value and appends to that copy, so shared lists such as kDescription
// stay unchanged.
std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Fixed device whose values exercise the conversions: a name longer than the 70-character cut, a
// model with spaces and a non-ASCII letter, and an offset that is not a whole number of hours.
AnalyticsData::Device TestDevice()
{
    AnalyticsData::Device device;
    device.Facts.deviceName = std::string(75, 'n') + " Pixel";  // 81 characters
    device.Facts.deviceModel = "Pixel 8 Pro ü";
    device.Facts.deviceUniqueId = "dev-1";
    device.Facts.dateTime = "2024-03-05 12:20:30.45600";
    device.Facts.utcOffsetMinutes = 330;
    device.Facts.screenDpi = 420.5f;
    device.LocalIp = "127.0.0.5";
    device.AppVersion = "10020003";
    device.OperatingSystem = "Linux 6.1";
    device.OperatingSystemFamily = "Android";
    return device;
}

// The connection status is reached through static calls and outlives a single test, so it is reset
// on both sides of each one; a Connected left behind would end the next tracker's funnel early.
class AnalyticsTest : public ::testing::Test {
protected:
    AnalyticsTest()
    {
        NetworkConnectionUtils::Reset();
        toasts_ = PVA::Core::Signals::CreateToastEvent::SubscribeToken(
            [this](const PVA::Core::Signals::CreateToastEventSignalData& data) { toasts_seen.emplace_back(data.ContextType, data.Message); });
    }
    ~AnalyticsTest() override { NetworkConnectionUtils::Reset(); }

    // Builds the URLs from the port of the server alive at the time of the call. Settings taken
    // before the server is replaced point at the old port, so tests that replace it build or patch
    // them afterwards.
    RemoteServerSettings Settings() const
    {
        RemoteServerSettings settings;
        settings.WebApiUrl = server.Url("/api/index.php");
        settings.UploadUrl = server.Url("/upload/api/index.php");
        settings.AnalyticsLogin = "0123456789abcdef0123456789abcdef";
        settings.AnalyticsApiKey = "fedcba9876543210fedcba9876543210";
        return settings;
    }
    // The device is passed as a callback, which keeps the test machine's own facts out of the
    // forms. Trackers take the result by reference, so it has to be declared before them.
    std::unique_ptr<RemoteServer> MakeServer(RemoteServerSettings settings)
    {
        return std::make_unique<RemoteServer>(scheduler, std::move(settings), [] { return TestDevice(); });
    }
    // Runs a frame before each look at the condition, so finished network work can reach its
    // callbacks first. Without the frames the client would make no progress, however long the
    // wait.
    bool RunUntil(const std::function<bool()>& condition)
    {
        return chaintest::WaitUntil([&] {
            scheduler.RunFrame();
            return condition();
        });
    }
    // Runs frames for a while so that anything that would be sent has been.
    void Settle()
    {
        // The clock is not advanced here, so settling does not bring a pending request closer to
        // its timeout. The yield gives the server thread a chance to record what has arrived.
        for (int i = 0; i < 20; ++i) {
            scheduler.RunFrame();
            std::this_thread::yield();
        }
    }
    // A request without an event code becomes "?", so it shows up as a mismatch in the compared
    // list instead of a null dereference.
    static std::vector<std::string> Codes(const std::vector<ReceivedRequest>& requests)
    {
        std::vector<std::string> codes;
        for (const auto& request : requests) {
            codes.push_back(request.Find("EventPVAUID") ? request.Find("EventPVAUID")->value : "?");
        }
        return codes;
    }

    // Declared first: it outlives every client, so a held request ends when its client goes.
    std::optional<LoopbackHttpServer> serverHolder;
    // Starts the default server and names the storage inside serverHolder. After a reset and
    // emplace the same reference denotes the new server, which is how Settings() finds the new
    // port; between the two calls it must not be used.
    LoopbackHttpServer& server = serverHolder.emplace();
    // Declared before the scheduler, which is constructed from it.
    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    std::vector<std::pair<ToastContextType, std::string>> toasts_seen;
    // Declared last, so it is destroyed before the vector that its handler appends to.
    engine::Subscription toasts_;
};

// The four calls up to the first connection each produce one event. After that the funnel is
// finished for this tracker, and neither another connection type nor a second Init starts it
// again.
TEST_F(AnalyticsTest, TheFunnelIsSentOncePerRunInItsOrder)
{
    auto remote = MakeServer(Settings());
    RemoteAnalyticsTracker tracker(*remote);
    tracker.Init();
    tracker.OnSelectConnectionType(NetworkConnectionType::WiFi);
    tracker.OnAttemptConnect(NetworkConnectionType::WiFi);
    tracker.OnSuccessfulConnect(NetworkConnectionType::WiFi);
    ASSERT_TRUE(RunUntil([&] { return server.Count() == 4; }));
    // A later disconnect, reconnect and connection in the same run send nothing.
    tracker.OnSelectConnectionType(NetworkConnectionType::Bluetooth);
    tracker.OnAttemptConnect(NetworkConnectionType::Bluetooth);
    NetworkConnectionUtils::SetStatus(NetworkConnectionStatus::Connected);
    tracker.Init();
    Settle();
    const auto requests = server.Requests();
    // In call order: Init gives 00000001, the selection 00000002, the attempt 00000005 and the
    // successful connection 00000008.
    EXPECT_EQ(Codes(requests), (std::vector<std::string>{"00000001", "00000002", "00000005", "00000008"}));
    const auto& first = requests.front();
    EXPECT_EQ(first.path, "/api/index.php");
    EXPECT_EQ(first.Names(), Concat({"login", "auth_key", "act", "Request_id", "EventPVAUID", "EventPVAInfo"}, kDescription));
    EXPECT_EQ(first.Find("login")->value, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(first.Find("auth_key")->value, "fedcba9876543210fedcba9876543210");
    EXPECT_EQ(first.Find("act")->value, "RequestDevice");
    EXPECT_EQ(first.Find("Request_id")->value, "1000");
    EXPECT_EQ(first.Find("EventPVAInfo")->value, "");
}

// The Connected status alone closes the funnel, without OnSuccessfulConnect being called. The
// later selection is dropped, and no 00000008 is sent for the connection either.
TEST_F(AnalyticsTest, AConnectionHeardFromTheNetworkClientEndsTheFunnel)
{
    auto remote = MakeServer(Settings());
    RemoteAnalyticsTracker tracker(*remote);
    tracker.Init();
    NetworkConnectionUtils::SetStatus(NetworkConnectionStatus::Connected);
    tracker.OnSelectConnectionType(NetworkConnectionType::Internet);
    Settle();
    ASSERT_TRUE(RunUntil([&] { return server.Count() == 1; }));
    // Events go out one after another, so a wrongly queued second one could appear only once the
    // first has been answered; hence another round of frames after the first arrival.
    Settle();
    EXPECT_EQ(Codes(server.Requests()), std::vector<std::string>{"00000001"});
}

// Calls the form builder directly, with no request made, so the values are seen exactly as they
// are placed in the form.
TEST_F(AnalyticsTest, TheDeviceDescriptionIsEscapedAndTheNameCutTo70)
{
    const auto form = RequestPostData::CreateContentAnalytics("00000001", Settings(), TestDevice());
    const auto value = [&form](const std::string& name) {
        const auto it = std::find_if(form.begin(), form.end(), [&](const auto& part) { return part.name == name; });
        return it == form.end() ? std::string("<none>") : it->value;
    };
    // The account field keeps all 81 characters, with the space escaped. The hardware field is cut
    // to 70, which ends inside the run of 75 letters, so neither the space nor "Pixel" remains.
    EXPECT_EQ(value("AccountPVADeviceName"), std::string(75, 'n') + "%20Pixel");
    EXPECT_EQ(value("HWPVADeviceName"), std::string(70, 'n'));
    // The ü is two bytes in UTF-8, C3 BC, and each is escaped separately. In the date below, the
    // space is escaped while the colons, dashes and dot stay as they are.
    EXPECT_EQ(value("HWPVADeviceModel"), "Pixel%208%20Pro%20%C3%BC");
    EXPECT_EQ(value("SessionPVALocalDateTime"), "2024-03-05%2012:20:30.45600");
    // The offset is sent in hours: 330 minutes / 60 = 5.5.
    EXPECT_EQ(value("SessionPVADttmOffset"), "5.5");
    EXPECT_EQ(value("HWPVAScreenDensity"), "420.5");
    EXPECT_EQ(value("SessionPVAToken"), "<none>") << "analytics carry no session fields";
}

// Events wait for the one before them, so a request that is never answered would block the rest
// without the timeout. The second event's arrival shows that the queue moves on after the
// cancellation.
TEST_F(AnalyticsTest, AnAnalyticsPostTimesOutOnTheClockAndTheNextEventIsStillSent)
{
    serverHolder.reset();
    // The script has one held answer. The server handles one connection at a time, so it reaches
    // the second request only after the client has closed the first; that one then gets the
    // default 200 OK.
    LoopbackHttpServer& held = serverHolder.emplace(std::vector<LoopbackHttpServer::Answer>{{"200 OK", "", true}});
    auto settings = Settings();
    settings.WebApiUrl = held.Url("/api/index.php");
    auto remote = MakeServer(settings);
    RemoteAnalyticsTracker tracker(*remote);
    engine::LogCapture log;
    tracker.Init();
    tracker.OnSelectConnectionType(NetworkConnectionType::WiFi);
    ASSERT_TRUE(RunUntil([&] { return held.Count() == 1; }));
    // 29 seconds is just under the 30-second limit, so nothing may change yet; the single second
    // added below reaches it.
    clock.Advance(std::chrono::seconds(29));
    Settle();
    EXPECT_EQ(held.Count(), 1u) << "still waiting for the first answer";
    clock.Advance(std::chrono::seconds(1));
    ASSERT_TRUE(RunUntil([&] { return held.Count() == 2; }));
    EXPECT_EQ(Codes(held.Requests()), (std::vector<std::string>{"00000001", "00000002"}));
    const auto texts = log.Texts();
    // Searches the captured lines instead of taking the first or last, since other messages may be
    // logged around the cancellation. The address checked in its details is the LocalIp of
    // TestDevice.
    const auto cancelled = std::find_if(texts.begin(), texts.end(), [](const std::string& t) { return t.find("[FATAL ERROR] Request was canceled.") != std::string::npos; });
    ASSERT_NE(cancelled, texts.end());
    EXPECT_NE(cancelled->find("Details: user local ip 127.0.0.5 , Language "), std::string::npos);
    EXPECT_NE(cancelled->find("DIAGNOSIS: This is likely a timeout issue because the request took longer than the 30-second limit."), std::string::npos);
}

// With no URLs or credentials nothing reaches the network, yet both operations still call back. A
// caller waiting for the end of a message or an upload is therefore not left hanging.
TEST_F(AnalyticsTest, EmptySettingsSendNothing)
{
    auto remote = MakeServer(RemoteServerSettings{});
    RemoteAnalyticsTracker tracker(*remote);
    RemoteServerAssetUploader uploader(scheduler, RemoteServerSettings{});
    tracker.Init();
    tracker.OnSelectConnectionType(NetworkConnectionType::WiFi);
    int ended = 0;
    remote->SendSupportMessage({"help", "a@example.org"}, {{1, 2, 3}, "Attachments"}, [&](bool) { ++ended; });
    std::optional<RemoteServerAssetUploader::Result> uploaded;
    uploader.LoadAttachmentAsync({{1, 2, 3}, "Attachments"}, [&](const auto& result) { uploaded = result; });
    // Waits for both callbacks before the request count is checked; a zero read earlier would
    // prove nothing.
    ASSERT_TRUE(RunUntil([&] { return ended == 1 && uploaded; }));
    Settle();
    EXPECT_EQ(server.Count(), 0u);
    EXPECT_FALSE(uploaded->uid);
    EXPECT_EQ(toasts_seen.back().first, ToastContextType::GeneralError);
}

// Adds a ready RemoteServer to the fixture. As a member of the derived class it is created after
// the scheduler and the HTTP server and destroyed before them.
class SupportTest : public AnalyticsTest {
protected:
    // The callback keeps a reference to the counter, so the counter must live until the message
    // has ended.
    void Send(const SupportMessage& message, const AttachmentInfo& attachment, int& ended)
    {
        remote->SendSupportMessage(message, attachment, [&ended](bool) { ++ended; });
    }
    std::unique_ptr<RemoteServer> remote = MakeServer(Settings());
};

TEST_F(SupportTest, TheFormCarriesTheMessageAsTypedTheHashedFileAndNoSecrets)
{
    // Includes a zero byte and 0xFF, so an attachment handled as a C string or as text would not
    // come back equal.
    const std::vector<std::uint8_t> zip = {'P', 'K', 3, 4, 0, 0xFF};
    int ended = 0;
    Send({"Hello ü world", "a b@example.org"}, {zip, "Attachments"}, ended);
    // No frame runs between the two calls, so the first message is still under way. The second is
    // dropped without a toast, a request or a callback, which is why the counter stays at 1.
    Send({"second", "x@example.org"}, {zip, "Attachments"}, ended);
    ASSERT_TRUE(RunUntil([&] { return ended == 1; }));
    Settle();
    EXPECT_EQ(ended, 1) << "the second message was ignored";
    EXPECT_EQ(toasts_seen, (std::vector<std::pair<ToastContextType, std::string>>{{ToastContextType::GeneralSuccess, "Sending message to support"}}));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    auto description = kDescription;
    // The two session names go in at index 2, which moves SessionPVALocalDateTime from index 3 to
    // 5. The next line replaces it there, as the support form has SessionPVADttmLocal in that
    // place.
    description.insert(description.begin() + 2, {"SessionPVAToken", "SessionPVAPVWGUID"});
    description[5] = "SessionPVADttmLocal";
    const auto& form = requests[0];
    EXPECT_EQ(form.Names(), Concat({"act", "file_id", "Request_id", "file", "SupportRequestSubject", "SupportRequestBody",
                                       "SupportRequestCustomerName", "SupportRequestCustomerEmail"},
                                description));
    EXPECT_EQ(form.Find("Request_id")->value, "1001");
    // The typed text arrives unescaped, with its spaces and ü, unlike the device fields, which are
    // percent-escaped.
    EXPECT_EQ(form.Find("SupportRequestBody")->value, "Hello ü world");
    EXPECT_EQ(form.Find("SupportRequestCustomerEmail")->value, "a b@example.org");
    // The token field is part of the form, but its value is empty.
    EXPECT_EQ(form.Find("SessionPVAToken")->value, "");
    EXPECT_EQ(form.Find("file")->value, std::string(zip.begin(), zip.end()));
    EXPECT_EQ(form.Find("file")->fileName, RequestPostData::AttachmentFileName(zip));
    EXPECT_EQ(form.Find("file")->fileName->size(), 36u);
}

TEST_F(SupportTest, AMessageWithoutPicturesIsPostedWithoutAFileAndAFailureStatusShowsTheErrorToast)
{
    struct Case {
        const char* name;
        std::string status;
        std::vector<std::uint8_t> attachment;
        bool sent;
    };
    const std::vector<Case> cases = {
        {"a failure status", "500 Internal Server Error", {1}, false}, {"no attachment bytes", "200 OK", {}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        serverHolder.reset();
        // Each case gets a new server with one scripted answer, and so a new port; the client is
        // rebuilt below to use it.
        serverHolder.emplace(std::vector<LoopbackHttpServer::Answer>{{c.status, "{}", false}});
        auto settings = Settings();
        settings.WebApiUrl = serverHolder->Url("/api/index.php");
        remote = MakeServer(settings);
        // The subscription lasts for the whole test, so toasts of the previous case would
        // otherwise be counted in this one.
        toasts_seen.clear();
        // Keeps each reported outcome, so a callback that ran twice would not pass for one.
        std::vector<bool> ended;
        remote->SendSupportMessage({"m", "e"}, {c.attachment, "Attachments"}, [&ended](bool sent) { ended.push_back(sent); });
        ASSERT_TRUE(RunUntil([&] { return ended.size() == 1; }));
        EXPECT_EQ(ended.front(), c.sent);
        ASSERT_EQ(serverHolder->Count(), 1u) << "posted once";
        const auto form = serverHolder->Requests().front();
        EXPECT_EQ(form.Find("file") != nullptr, !c.attachment.empty());
        EXPECT_EQ(form.Find("SupportRequestBody")->value, "m");
        // The "Sending" toast is raised whatever the outcome; a failure adds the error toast as
        // the second. The assert also guards the access to index 1.
        ASSERT_EQ(toasts_seen.size(), c.sent ? 1u : 2u);
        if (!c.sent) {
            EXPECT_EQ(toasts_seen[1], std::make_pair(ToastContextType::GeneralError, std::string("Error sending message to support\nplease send message on email")));
        }
    }
}

// A 200 status is not enough for success: the reply must also hold a non-empty uid. A reply that
// does not is quoted whole in the error, while a failure status is reported by its reason phrase,
// "Service Unavailable" for 503.
TEST_F(AnalyticsTest, AnUploadGivesTheStoredUidOrItsFailure)
{
    struct Case {
        const char* name;
        LoopbackHttpServer::Answer answer;
        std::vector<std::uint8_t> bytes;
        std::optional<std::string> uid;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"accepted", {"200 OK", R"({"result":1,"response":{"uid":"att-42","result":"ok"}})", false}, {9, 8, 7}, "att-42", ""},
        {"accepted without a uid", {"200 OK", R"({"result":1,"response":{"uid":"","result":"ok"}})", false}, {9}, std::nullopt,
            R"(UploadAssetTempFile: Failed to parse response: {"result":1,"response":{"uid":"","result":"ok"}})"},
        {"refused", {"200 OK", R"({"result":0})", false}, {9}, std::nullopt, R"(UploadAssetTempFile: Failed to parse response: {"result":0})"},
        {"a failure status", {"503 Service Unavailable", "down", false}, {9}, std::nullopt, "UploadAssetTempFile: HttpRequest failed: Service Unavailable"},
        {"no bytes", {}, {}, std::nullopt, "SetAsset: Empty asset content!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        serverHolder.reset();
        serverHolder.emplace(std::vector<LoopbackHttpServer::Answer>{c.answer});
        RemoteServerAssetUploader uploader(scheduler, Settings());
        std::optional<RemoteServerAssetUploader::Result> result;
        uploader.LoadAttachmentAsync({c.bytes, "Attachments"}, [&](const auto& r) { result = r; });
        ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
        EXPECT_EQ(result->uid, c.uid);
        EXPECT_EQ(result->error, c.error);
        // Empty content is refused before any request is made, so the scripted answer stays unused
        // and there is no form to inspect.
        if (c.bytes.empty()) {
            EXPECT_EQ(serverHolder->Count(), 0u);
            continue;
        }
        const auto requests = serverHolder->Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].path, "/upload/api/index.php");
        EXPECT_EQ(requests[0].Names(), (std::vector<std::string>{"act", "file_id", "file"}));
        EXPECT_EQ(requests[0].Find("act")->value, "uploadSupportRequestAttachmentFile");
        EXPECT_EQ(requests[0].Find("file")->fileName, RequestPostData::AttachmentFileName(c.bytes));
    }
}

} // namespace
