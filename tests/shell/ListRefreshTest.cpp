// Pulling the plugin catalog down and the presets list to the left: a pull starts only at the
// list's end, a pull past the destination asks for the data once, the preloader runs while the
// catalog is asked for, and the spinner ends half a second after the answer (or after the wait
// times out) with the open catalog menu redrawn.
#include "engine/loop/Clock.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/tween/TweenManager.h"
#include "shell/GuiRect.h"
#include "shell/events/PluginCatalogBeginDragEvent.h"
#include "shell/refresh/PluginCatalogRefreshService.h"
#include "shell/refresh/PresetRefreshService.h"
#include "toolkit/TweenHandlerStaticFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ListRefreshTest {
namespace {

using PVA::GUI::PullRefreshSpinner;
using Log = std::vector<std::string>;

// Pulls on a scrollable list to refresh the plugin catalog or the presets, and records the
// services' callbacks in one log, so that their order can be checked as well as their number. The
// base fixture supplies the spinner, the list and the finger; each derived fixture builds its
// service and keeps a function with which the test delivers the answer. A test first places the
// list, because its position when the drag begins decides whether a pull starts at all.
class ListRefreshTest : public ::testing::Test {
protected:
    ListRefreshTest()
    {
        auto& scene = harness_.GetScene();
        // The anchor is the middle of the canvas's right edge and the pivot is the spinner's left
        // edge, so at rest it lies just outside and a pull to the left brings it in.
        base_ = &PVA::GUI::GuiRect::Create(scene, "Spinner", harness_.RootCanvas(), {1, 0.5f}, {1, 0.5f}, {0, 0.5f}, {0, 0}, {40, 40});
        auto& icon = PVA::GUI::GuiRect::Create(scene, "Icon", *base_, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        parts_ = {base_, &icon, &icon.AddComponent<engine::Image>()};
        auto& view = PVA::GUI::GuiRect::Create(scene, "List", harness_.RootCanvas(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
        view.AddComponent<engine::Image>();
        scroll_ = &view.AddComponent<engine::ScrollRect>();
        // Content of 1000 by 1000 in a view of 400 by 400 leaves 600 pixels to scroll on both
        // axes, so a normalized position between 0 and 1 is a real place in the list.
        auto& content = PVA::GUI::GuiRect::Create(scene, "Content", view, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {1000, 1000});
        scroll_->SetContent(&content);
        // Clamped movement without inertia keeps the content within its ends and stops it from
        // drifting on after the finger lifts.
        scroll_->SetMovementType(engine::ScrollRect::MovementType::Clamped);
        scroll_->SetInertia(false);
    }
    ~ListRefreshTest() override { PVA::GUI::TweenHandlerStaticFactory::SetTweenManager(nullptr); }

    // A finger put down, moved `by` pixels in steps, and lifted; `begin` reports the drag's start.
    void Pull(engine::Vector2 by, const std::function<void()>& begin)
    {
        const engine::Vector2 start{540, 960};
        harness_.PointerDown(start);
        // The drag is reported after the press but before the first move, while the list is still
        // where the test placed it.
        begin();
        for (int i = 1; i <= 10; ++i) {
            harness_.PointerMove(start + by * (i / 10.0f));
            harness_.Step();
        }
        harness_.PointerUp(start + by);
        harness_.Step();
    }
    void Wait(engine::Duration time) { harness_.Step(static_cast<int>(time / engine::SceneHarness::kFrame) + 2); }

    engine::SceneHarness harness_;
    engine::TweenManager tweens_{harness_.GetScheduler()};
    bool tweensRegistered_ = (PVA::GUI::TweenHandlerStaticFactory::SetTweenManager(&tweens_), true);
    engine::SceneObject* base_ = nullptr;
    PullRefreshSpinner::Parts parts_;
    engine::ScrollRect* scroll_ = nullptr;
    // The log belongs to the base fixture, so it outlives the services of the derived ones, whose
    // callbacks and ending subscription may still write to it.
    Log log_;
};

// Replaces the preloader, the catalog request and the menu reload with log entries, so a test
// needs no network and no menu.
class CatalogRefreshTest : public ListRefreshTest {
protected:
    CatalogRefreshTest()
    {
        service_ = std::make_unique<PVA::GUI::PluginCatalogRefreshService>(
            harness_.GetScene(), harness_.GetScheduler(), parts_, PullRefreshSpinner::Offsets{0, 120, 64},
            PVA::GUI::PluginCatalogRefreshService::Services{[this] { log_.push_back("preloader on"); }, [this] { log_.push_back("preloader off"); },
                                                            [this](std::function<void()> done) {
                                                                log_.push_back("catalog asked");
                                                                // The completion callback is kept instead of being
                                                                // called, which lets the test decide when the answer
                                                                // comes, or leave it out.
                                                                answer_ = std::move(done);
                                                            },
                                                            [this] { log_.push_back("menu reloaded"); }});
    }
    void PullDown(float by)
    {
        // The event names the list by the handle of its scene object, not by a pointer to the
        // scroll rect.
        Pull({0, -by}, [this] { PVA::GUI::PluginCatalogBeginDragEvent::Invoke({scroll_->Owner().GetHandle()}); });
    }

    std::unique_ptr<PVA::GUI::PluginCatalogRefreshService> service_;
    std::function<void()> answer_;
};

TEST_F(CatalogRefreshTest, APullAtTheTopAsksForTheCatalogWithThePreloaderAndRedrawsTheMenuAfterTheAnswer)
{
    // A vertical position of 1 is the top of the list, the only end at which pulling down may
    // start a refresh.
    scroll_->SetVerticalNormalizedPosition(1);
    // Even at the finger's full speed 40 pixels stay short of the destination of 64.
    PullDown(40);
    EXPECT_EQ(log_, Log{"preloader off"}) << "short of the destination: back to rest, nothing asked";
    // The spinner gets time to return to rest, and the log is cleared afterwards, so the second
    // pull is judged on its own entries.
    Wait(std::chrono::milliseconds(300));
    log_.clear();
    PullDown(200);
    EXPECT_EQ(log_, (Log{"preloader on", "catalog asked"}));
    EXPECT_TRUE(service_->IsRefreshing());
    log_.clear();
    answer_();
    Wait(std::chrono::milliseconds(400));
    EXPECT_TRUE(log_.empty()) << "the spinner waits half a second first";
    // Together with the 400 ms before, this passes the half-second hold and leaves about 300 ms
    // for the spinner to go away.
    Wait(std::chrono::milliseconds(400));
    EXPECT_EQ(log_, (Log{"menu reloaded", "preloader off"}));
    EXPECT_FALSE(service_->IsRefreshing());
    EXPECT_NEAR(service_->Spinner().Offset(), 0, 0.5f);
}

TEST_F(CatalogRefreshTest, APullInTheMiddleOfTheListStartsNothing)
{
    scroll_->SetVerticalNormalizedPosition(0.5f);
    PullDown(200);
    EXPECT_TRUE(log_.empty());
    EXPECT_FALSE(service_->IsRefreshing());
}

TEST_F(CatalogRefreshTest, ADesktopThatNeverAnswersEndsTheSpinnerAndPreloaderAndALateAnswerIsIgnored)
{
    scroll_->SetVerticalNormalizedPosition(1);
    PullDown(200);
    log_.clear();
    Wait(PVA::GUI::PluginCatalogRefreshService::RefreshTimeout + std::chrono::milliseconds(300));
    EXPECT_EQ(log_, Log{"preloader off"}) << "timed out: nothing to redraw";
    EXPECT_FALSE(service_->IsRefreshing());
    log_.clear();
    // The kept callback can still be called after the timeout, but it must neither redraw the menu
    // nor switch the preloader again.
    answer_();
    Wait(std::chrono::seconds(1));
    EXPECT_TRUE(log_.empty());
}

// Here the answer does not come through a completion callback: the service subscribes to catalog
// updates, asks, and is told through OnPresetCatalogUpdated.
class PresetsRefreshTest : public ListRefreshTest {
protected:
    PresetsRefreshTest()
    {
        service_ = std::make_unique<PVA::GUI::PresetRefreshService>(
            harness_.GetScene(), harness_.GetScheduler(), parts_, PullRefreshSpinner::Offsets{0, 120, 64},
            PVA::GUI::PresetRefreshService::Services{[this](PVA::GUI::PresetRefreshService& service) {
                                                         // The service is captured by reference, so received_
                                                         // may be called only while service_ is alive.
                                                         received_ = [&service] { service.OnPresetCatalogUpdated(); };
                                                         log_.push_back("listening");
                                                         // The subscription writes to the log when it ends,
                                                         // which shows the moment at which the service stops
                                                         // listening.
                                                         return engine::Subscription([this] { log_.push_back("stopped listening"); });
                                                     },
                                                     [this] { log_.push_back("presets asked"); },
                                                     [](const engine::RectTransform&) { return 123.0f; }});
    }
    void PullLeft(float by)
    {
        // The presets service is told of the drag by a direct call with the scroll rect, where the
        // catalog service gets an event.
        Pull({-by, 0}, [this] { service_->OnPresetPanelBeginDrag(*scroll_); });
    }

    std::unique_ptr<PVA::GUI::PresetRefreshService> service_;
    std::function<void()> received_;
};

TEST_F(PresetsRefreshTest, APullLeftAtTheRightEndAsksForThePresetsOnceAndEndsAfterTheyArrive)
{
    scroll_->SetHorizontalNormalizedPosition(0.3f);
    PullLeft(200);
    EXPECT_TRUE(log_.empty()) << "not at the right end";

    scroll_->SetHorizontalNormalizedPosition(1);
    PullLeft(200);
    // Listening has to come before asking, or an answer that arrived at once would be missed.
    EXPECT_EQ(log_, (Log{"listening", "presets asked"}));
    // The value 123 comes from the function passed to the service, so this shows that the spinner
    // takes its height from there.
    EXPECT_FLOAT_EQ(base_->Transform().AnchoredPosition().y, 123) << "level with the list";
    Wait(std::chrono::milliseconds(250));
    // The x is negated because the spinner moves left from the right edge, so an offset of 64 is
    // an anchored x of -64.
    EXPECT_NEAR(-base_->Transform().AnchoredPosition().x, 64, 0.5f) << "it spins at the destination, left of its anchor";
    log_.clear();
    received_();
    // The subscription ends as soon as the presets arrive, before the half-second hold, so a
    // further update cannot start a second ending.
    EXPECT_EQ(log_, Log{"stopped listening"});
    Wait(std::chrono::milliseconds(800));
    EXPECT_FALSE(service_->IsRefreshing());
    EXPECT_NEAR(-base_->Transform().AnchoredPosition().x, 0, 0.5f);
}

TEST_F(PresetsRefreshTest, WithoutAnAnswerTheWaitTimesOut)
{
    scroll_->SetHorizontalNormalizedPosition(1);
    PullLeft(200);
    Wait(PVA::GUI::PresetRefreshService::RefreshTimeout + std::chrono::milliseconds(300));
    EXPECT_FALSE(service_->IsRefreshing());
    // The timeout has to end the subscription too, not just the spinner.
    EXPECT_EQ(log_.back(), "stopped listening");
}

} // namespace
} // namespace ListRefreshTest
