/*
 * These tests play the Java side of the app: a fake device sends named text messages, and the
 * receiver sorts them into orientations and dates. The second group covers the waiter built on
 * top, which asks the device for an image's orientation and is then polled frame by frame until an
 * answer or the time-out. Each path has to be registered before its answer is accepted, and each
 * waiter calls back exactly once, whichever way it ends.
 */
#include "AndroidFixture.h"

#include "engine/log/LogCapture.h"
#include "foundation/android/AndroidCallbackReceiver.h"
#include "foundation/android/AndroidUtils.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using PVA::Core::AndroidCallbackReceiver;
using MerrowinLab::Utils::AndroidUtils;

class AndroidCallbackReceiverTest : public AndroidFixture {};

TEST_F(AndroidCallbackReceiverTest, OrientationAnswersCountOnlyForRegisteredPaths)
{
    AndroidCallbackReceiver receiver(device_);
    // Registering only announces interest; the path counts as arrived once an answer for it has
    // come in.
    receiver.RegisterExifDataKey("/img/a.jpg");
    EXPECT_FALSE(receiver.IsExifDataArrived("/img/a.jpg"));

    struct Case {
        // The message has the form path|orientation. Empty text, a missing separator, an empty
        // path and an unregistered path are all dropped.
        const char* answer;
        bool arrived;
    };
    // Answers that must change nothing, then the one that counts.
    const std::vector<Case> cases{{"", false}, {"/img/a.jpg", false}, {"|6", false}, {"/img/other.jpg|6", false},
                                  {"/img/a.jpg|6", true}};
    for (const auto& c : cases) {
        device_.Answer("ReceiveImageOrientation", c.answer);
        EXPECT_EQ(receiver.IsExifDataArrived("/img/a.jpg"), c.arrived) << c.answer;
    }
    EXPECT_EQ(receiver.GetExifData("/img/a.jpg"), std::optional<std::string>("6"));
    EXPECT_FALSE(receiver.IsExifDataArrived("/img/other.jpg"));
    EXPECT_EQ(receiver.GetExifData("/img/other.jpg"), std::nullopt);

    // Registering again keeps the answer.
    receiver.RegisterExifDataKey("/img/a.jpg");
    EXPECT_EQ(receiver.GetExifData("/img/a.jpg"), std::optional<std::string>("6"));
}

TEST_F(AndroidCallbackReceiverTest, AsksForTheDateAndStoresTheAnswer)
{
    AndroidCallbackReceiver receiver(device_);
    EXPECT_EQ(AndroidCallbackReceiver::Instance(), &receiver);
    // The request goes out from the constructor; nothing else has been called yet. Until the
    // device replies the date is empty.
    EXPECT_EQ(device_.lastUpdateDateRequests, 1);
    EXPECT_EQ(receiver.InstallationDate(), std::nullopt);

    device_.Answer("ReceiveLastUpdateDate", "2024-03-01 10:00:00");
    EXPECT_EQ(receiver.InstallationDate(), std::optional<std::string>("2024-03-01 10:00:00"));
    // Two message names fill the same date, and the later message replaces the earlier one.
    device_.Answer("ReceiveInstallationDate", "2024-04-01 10:00:00");
    EXPECT_EQ(receiver.InstallationDate(), std::optional<std::string>("2024-04-01 10:00:00"));
}

TEST_F(AndroidCallbackReceiverTest, DiscoveryReportsAreIgnoredAndUnknownNamesLogged)
{
    AndroidCallbackReceiver receiver(device_);
    // Starts after the receiver is built, so it holds only what the answers below cause.
    engine::LogCapture log;
    device_.Answer("OnServiceFound", "service");
    device_.Answer("StartNetworkDiscovery", "");
    EXPECT_TRUE(log.Texts().empty());
    device_.Answer("ReceiveNothing", "x");
    // An assertion, not an expectation, because the next line indexes the first entry.
    ASSERT_EQ(log.Texts().size(), 1u);
    EXPECT_NE(log.Texts()[0].find("ReceiveNothing"), std::string::npos);
}

TEST_F(AndroidCallbackReceiverTest, ADestroyedReceiverNoLongerTakesAnswers)
{
    {
        AndroidCallbackReceiver receiver(device_);
    }
    EXPECT_EQ(AndroidCallbackReceiver::Instance(), nullptr);
    device_.Answer("ReceiveImageOrientation", "/a.jpg|6"); // must not reach a dead receiver
}

class ImageExifDataWaiterTest : public AndroidFixture {};

// The request reaches the device during the call itself, before a frame has run. The answer is
// then handed on by the next frame.
TEST_F(ImageExifDataWaiterTest, AnAnswerReachesTheCallbackOnce)
{
    AndroidCallbackReceiver receiver(device_);
    std::vector<std::optional<std::string>> calls;
    // The caller drops the waiter at once: it still answers.
    (void)AndroidUtils::TryReceiveImageOrientation("/img/b.jpg", [&calls](const auto& o) { calls.push_back(o); }, 2.0f);
    EXPECT_EQ(device_.exifRequests, std::vector<std::string>{"/img/b.jpg"});
    Frames(3);
    EXPECT_TRUE(calls.empty());
    device_.Answer("ReceiveImageOrientation", "/img/b.jpg|6");
    Frames(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], std::optional<std::string>("6"));
    // 200 frames are about 3.3 s, well past the 2 s limit, so a time-out following the answer
    // would show up as a second call.
    Frames(200);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ImageExifDataWaiterTest, WithoutAnAnswerTheCallbackGetsNothingAtTheTimeOut)
{
    AndroidCallbackReceiver receiver(device_);
    std::vector<std::optional<std::string>> calls;
    auto waiter = AndroidUtils::TryReceiveImageOrientation("/img/c.jpg", [&calls](const auto& o) { calls.push_back(o); }, 2.0f);
    Frames(115); // about 1.9 s
    EXPECT_TRUE(calls.empty());
    // Brings the total to 125 frames, about 2.08 s, just over the limit. The callback receives an
    // empty optional and the waiter disposes of itself.
    Frames(10);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], std::nullopt);
    EXPECT_TRUE(waiter->IsDisposed());
    Frames(200);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ImageExifDataWaiterTest, DisposingFirstGivesNothingOnceAndIdsCountUp)
{
    int nulls = 0;
    // Counts only empty results. Disposing before an answer delivers one at once or by the next
    // frames, but the second Dispose adds none.
    auto first = MerrowinLab::Utils::ImageExifDataWaiter::Start("/x", [&nulls](const auto& o) { nulls += o ? 0 : 1; }, 5.0f);
    auto second = MerrowinLab::Utils::ImageExifDataWaiter::Start("/y", [](const auto&) {}, 5.0f);
    EXPECT_EQ(second->Id(), first->Id() + 1);
    first->Dispose();
    first->Dispose();
    // About 6.7 s, longer than the 5 s limit, so the disposed waiter would also reveal a late
    // time-out call.
    Frames(400);
    EXPECT_EQ(nulls, 1);
}

TEST_F(ImageExifDataWaiterTest, AFailingDeviceStillEndsInATimeOut)
{
    // The named device call fails. The error is logged once and does not reach the caller, and the
    // waiter still runs out: 40 frames are about 0.67 s against a limit of 0.5 s. It needs no
    // receiver for that.
    device_.failing = {"RequestImageOrientationFromExif"};
    engine::LogCapture log;
    int calls = 0;
    auto waiter = AndroidUtils::TryReceiveImageOrientation("/img/d.jpg", [&calls](const auto&) { ++calls; }, 0.5f);
    EXPECT_EQ(log.Texts().size(), 1u);
    Frames(40);
    EXPECT_EQ(calls, 1);
}

} // namespace
