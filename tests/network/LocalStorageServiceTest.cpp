/*
 * Drives LocalStorageService with a recording request sink and a manual clock, so no test waits in
 * real time. A miss puts an id into requests, the test plays the answering side by pushing Base64
 * text into the service, and a frame then lets the waiters finish. The scheduler is installed
 * through a static setter, so the fixture must clear it again.
 */
#include "network/LocalStorageService.h"

#include "engine/log/LogCapture.h"
#include "engine/loop/CancellationSource.h"
#include "engine/loop/Scheduler.h"
#include "network/IStorageItemRequests.h"
#include "network/NetworkTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using PVA::Network::LocalStorageService;
using namespace std::chrono_literals;

class RecordingRequests final : public PVA::Network::IStorageItemRequests {
public:
    void GetPvwStorageItem(const std::string& id) override { ids.push_back(id); }
    std::vector<std::string> ids;
};

class LocalStorageServiceTest : public ::testing::Test {
protected:
    LocalStorageServiceTest()
    {
        engine::Scheduler::SetCurrent(&scheduler);
        service.SetRequests(&requests);
        service.SetRequestTimeout(10s);
    }
    // This body runs before the members are destroyed, so the static pointer is cleared while the
    // scheduler still exists.
    ~LocalStorageServiceTest() override { engine::Scheduler::SetCurrent(nullptr); }

    // Time moves before the frame, so deadlines are judged against the new time. The default 16 ms
    // is far below the 10 s timeout, so a plain Run() delivers results without expiring requests.
    void Run(engine::Duration time = 16ms)
    {
        clock.Advance(time);
        scheduler.RunFrame();
    }

    // Declaration order matters: the scheduler is built on the clock, and the service, declared
    // last, is destroyed before the sink whose address it was given.
    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    engine::LogCapture log;
    RecordingRequests requests;
    LocalStorageService service;
};

TEST_F(LocalStorageServiceTest, WaitersOfOneMissingIdShareOneRequest)
{
    auto first = service.GetStorageItem("icon-1");
    // The text and sprite getters wait on the same id, so this second call must add nothing to
    // requests.ids.
    auto second = service.GetStorageItemAsSprite("icon-1");
    Run();
    EXPECT_EQ(requests.ids, std::vector<std::string>{"icon-1"});
    EXPECT_FALSE(first.IsDone());

    service.AddBase64StorageItem("icon-1", "aGVsbG8=");
    Run();
    ASSERT_TRUE(first.IsDone() && second.IsDone());
    EXPECT_EQ(first.Result(), "aGVsbG8=");
    const auto sprite = second.Result();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Hash, "icon-1");
    EXPECT_NE(sprite->Sprite, nullptr);
    LocalStorageService::ReturnStorageTexture(*sprite);
}

TEST_F(LocalStorageServiceTest, AnAnswerIsServedAtOnceAfterwardsAndAnAnswerNobodyAskedForIsDropped)
{
    auto asked = service.GetStorageItem("clip");
    // ReceiveStorageItem accepts only ids that somebody is waiting for. AddBase64StorageItem, used
    // by the other tests, also stores items nobody requested.
    service.ReceiveStorageItem("clip", "Y2xpcA==");
    service.ReceiveStorageItem("unasked", "eA==");
    Run();
    ASSERT_TRUE(asked.IsDone());
    // No frame runs between this call and the check, so a cached item has to come back already
    // finished.
    auto item = service.GetStorageItem("clip");
    ASSERT_TRUE(item.IsDone());
    EXPECT_EQ(item.Result(), "Y2xpcA==");
    EXPECT_TRUE(service.GetStorageItemFromCacheAsSprite("clip"));
    EXPECT_FALSE(service.GetStorageItemFromCacheAsSprite("unasked"));
    EXPECT_EQ(requests.ids, std::vector<std::string>{"clip"});
    EXPECT_TRUE(NetworkTestKit::Logged(log, "Storage item unasked was not asked for; dropped"));
}

TEST_F(LocalStorageServiceTest, TheCacheKeepsTheNewestItemsWithinItsCapacity)
{
    // Each text counts as its 4 Base64 characters, not as decoded bytes. The third item would
    // bring the total to 12, over the limit of 10, so "a" is evicted and 8 remain.
    service.SetCacheCapacity(10);
    for (const char* id : {"a", "b", "c"}) {
        service.AddBase64StorageItem(id, "1234");
    }
    EXPECT_EQ(service.CachedBytes(), 8u);
    EXPECT_FALSE(service.GetStorageItemFromCacheAsSprite("a"));
    EXPECT_TRUE(service.GetStorageItemFromCacheAsSprite("b"));
    EXPECT_TRUE(service.GetStorageItemFromCacheAsSprite("c"));
}

// Later callers join the first one's wait: one deadline, one request, one log line per id.
TEST_F(LocalStorageServiceTest, WaitersShareOneDeadlineAndATimeOutIsLoggedOncePerId)
{
    auto first = service.GetStorageItem("passport");
    Run(5s);
    // Joins halfway through the 10 s wait, so it ends after only 5 s of its own, together with the
    // first.
    auto second = service.GetStorageItem("passport");
    Run(5s);
    ASSERT_TRUE(first.IsDone() && second.IsDone());
    // The earlier wait is over, so this call sends a second request. Its time-out adds no log
    // line, which keeps the count at 1.
    auto third = service.GetStorageItem("passport");
    Run(10s);
    ASSERT_TRUE(third.IsDone());
    EXPECT_EQ(requests.ids, (std::vector<std::string>{"passport", "passport"}));
    const auto lines = log.Entries();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const auto& e) { return e.message.find("did not arrive") != std::string::npos; }), 1);

    engine::CancellationSource source;
    auto cancelled = service.GetStorageItem("other", source.Token());
    source.Cancel("the layout changed");
    // Only 16 ms pass here, so the wait ends through the token and not through the deadline.
    Run();
    ASSERT_TRUE(cancelled.IsDone());
    EXPECT_FALSE(cancelled.Result());
}

TEST_F(LocalStorageServiceTest, AnUnansweredRequestTimesOutAndALaterCallAsksAgain)
{
    auto item = service.GetStorageItem("lost");
    Run(9s);
    EXPECT_FALSE(item.IsDone());
    // 9 s + 1 s lands exactly on the 10 s limit: a wait expires on reaching it, not only after
    // passing it.
    Run(1s);
    ASSERT_TRUE(item.IsDone());
    EXPECT_FALSE(item.Result());
    EXPECT_TRUE(NetworkTestKit::Logged(log, "Storage item lost did not arrive within 10000 milliseconds"));

    auto again = service.GetStorageItem("lost");
    // Checked before any frame: the request goes out inside the call, and the earlier time-out was
    // not remembered as an answer.
    EXPECT_EQ(requests.ids, (std::vector<std::string>{"lost", "lost"}));
    service.AddBase64StorageItem("lost", "eA==");
    Run();
    EXPECT_EQ(again.Result(), "eA==");
}

TEST_F(LocalStorageServiceTest, WithoutADesktopLinkAMissingItemIsNoneAtOnce)
{
    service.SetRequests(nullptr);
    auto item = service.GetStorageItem("icon");
    ASSERT_TRUE(item.IsDone());
    EXPECT_FALSE(item.Result());
    EXPECT_TRUE(NetworkTestKit::Logged(log, "no desktop link"));
}

TEST_F(LocalStorageServiceTest, ApplicationIconsSkipTheCallbackForAnEmptyHashOrACancelledToken)
{
    int calls = 0;
    auto onIcon = [&](std::shared_ptr<engine::Sprite>) { ++calls; };
    auto empty = service.GetApplicationIcon({}, "", onIcon);
    ASSERT_TRUE(empty.IsDone());
    EXPECT_EQ(empty.Result(), nullptr);
    EXPECT_TRUE(requests.ids.empty());

    engine::CancellationSource source;
    // Both calls wait for the same id. Cancelling one must leave the shared wait alive for the
    // other, so the callback runs once and the item still reaches the cache.
    auto cancelled = service.GetApplicationIcon(source.Token(), "app", onIcon);
    auto kept = service.GetApplicationIcon({}, "app", onIcon);
    source.Cancel("view closed");
    service.AddBase64StorageItem("app", "YXBw");
    Run();
    EXPECT_EQ(cancelled.Result(), nullptr);
    EXPECT_NE(kept.Result(), nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(service.GetStorageItemFromCacheAsSprite("app"));
}

TEST_F(LocalStorageServiceTest, AWaiterOutlivingTheServiceFinishesWithNone)
{
    auto service2 = std::make_unique<LocalStorageService>();
    service2->SetRequests(&requests);
    auto item = service2->GetStorageItem("late");
    // The service goes while its waiter is pending; the fixture's scheduler lives on, and its next
    // frame finishes the wait with no value.
    service2.reset();
    Run();
    ASSERT_TRUE(item.IsDone());
    EXPECT_FALSE(item.Result());
}

} // namespace
