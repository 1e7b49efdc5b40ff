// An element's hint in the one bubble over the dimming blocker: shown only with in-app
// notifications on, closed by a tap on the bubble or the blocker or by a change of the connection
// status; a blocker that was up before the hint (a dialog open) stays up after it.
#include "engine/loop/Scheduler.h"
#include "engine/scene/Image.h"
#include "engine/scene/PointerEventData.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/text/Text.h"
#include "network/NetworkConnectionUtils.h"
#include "presentation/views/HintView.h"
#include "shell/GuiRect.h"
#include "shell/events/CreateHintEvent.h"
#include "shell/hints/HintManager.h"
#include "toolkit/gui/Button.h"

#include <gtest/gtest.h>

#include <memory>

namespace HintManagerTest {
namespace {

using PVA::Core::Signals::CreateHintEvent;
using PVA::Core::Signals::CreateHintEventSignalData;
using PVA::GUI::HintManager;
using PVA::GUI::HintView;
using PVA::Network::NetworkConnectionStatus;
using PVA::Network::NetworkConnectionUtils;

class HintManagerTest : public ::testing::Test {
protected:
    HintManagerTest()
    {
        NetworkConnectionUtils::Reset();
        engine::Scheduler::SetCurrent(&harness_.GetScheduler());
        auto& scene = harness_.GetScene();
        auto& layer = harness_.RootCanvas();
        blocker_ = &PVA::GUI::GuiRect::Create(scene, "ScreenBlocker", layer, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        blocker_->AddComponent<engine::Image>();
        blocker_->AddComponent<PVA::GUI::Button>();
        blocker_->SetActive(false);
        HintManager::Services services;
        services.makeBubble = [this, &scene, &layer]() -> HintView* {
            ++bubblesMade_;
            auto& bubble = PVA::GUI::GuiRect::Create(scene, "Hint", layer, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 40});
            auto& view = bubble.AddComponent<HintView>();
            view.TextLabel = &scene.CreateObject("Text", &bubble).AddComponent<engine::Text>();
            bubble.SetActive(false);
            return &view;
        };
        services.inAppNotifications = [this] { return notifications_; };
        services.screenBlocker = [this] { return blocker_; };
        manager_ = std::make_unique<HintManager>(std::move(services));
    }
    ~HintManagerTest() override
    {
        manager_.reset();
        NetworkConnectionUtils::Reset();
        engine::Scheduler::SetCurrent(nullptr);
    }

    static void Raise(const std::string& text) { CreateHintEvent::Invoke(CreateHintEventSignalData(PVA::GUI::HintModel::HintText{text}, {})); }
    bool BubbleShown() const { return manager_->CurrentHint() && manager_->CurrentHint()->Owner().ActiveSelf(); }
    std::string BubbleText() const { return manager_->CurrentHint()->TextLabel->GetText(); }
    void ClickBlocker() const { blocker_->GetComponent<PVA::GUI::Button>()->OnClick.Invoke(); }

    engine::SceneHarness harness_;
    engine::SceneObject* blocker_ = nullptr;
    bool notifications_ = true;
    int bubblesMade_ = 0;
    std::unique_ptr<HintManager> manager_;
};

// Every way to close: the bubble's own tap, a tap on the blocker, any change of the connection
// status. Each lowers the blocker the hint raised, and the one bubble is reused.
TEST_F(HintManagerTest, AHintShowsOverTheBlockerAndEachCloseLowersIt)
{
    const std::vector<std::pair<const char*, std::function<void()>>> closes{
        {"bubble tap",
         [this] {
             engine::PointerEventData press;
             manager_->CurrentHint()->OnPointerDown(press);
         }},
        {"blocker tap", [this] { ClickBlocker(); }},
        {"status change", [] { NetworkConnectionUtils::SetStatus(NetworkConnectionStatus::Connecting); }},
    };
    for (const auto& [name, close] : closes) {
        SCOPED_TRACE(name);
        Raise("Undo the last change.");
        ASSERT_TRUE(BubbleShown());
        EXPECT_EQ(BubbleText(), "Undo the last change.");
        EXPECT_TRUE(blocker_->ActiveSelf()) << "the screen dims behind the bubble";
        close();
        EXPECT_FALSE(BubbleShown());
        EXPECT_FALSE(blocker_->ActiveSelf());
    }
    EXPECT_EQ(bubblesMade_, 1);
}

TEST_F(HintManagerTest, ABlockerUpBeforeTheHintStaysUpAfterIt)
{
    blocker_->SetActive(true); // an info dialog is open
    Raise("A");
    ASSERT_TRUE(BubbleShown());
    manager_->HideHint();
    EXPECT_FALSE(BubbleShown());
    EXPECT_TRUE(blocker_->ActiveSelf());
}

// A second hint while the first is shown must not take the blocker this manager raised for the
// dialog's: closing it still lowers the blocker.
TEST_F(HintManagerTest, ASecondHintOverTheFirstStillLowersTheBlockerOnClose)
{
    Raise("A");
    Raise("B");
    EXPECT_EQ(BubbleText(), "B");
    manager_->HideHint();
    EXPECT_FALSE(blocker_->ActiveSelf());
}

TEST_F(HintManagerTest, WithInAppNotificationsOffNothingShowsOrDims)
{
    notifications_ = false;
    Raise("A");
    EXPECT_FALSE(BubbleShown());
    EXPECT_FALSE(blocker_->ActiveSelf());
    // Closing events with no hint up touch nothing.
    blocker_->SetActive(true);
    ClickBlocker();
    NetworkConnectionUtils::SetStatus(NetworkConnectionStatus::Connected);
    EXPECT_TRUE(blocker_->ActiveSelf());
}

TEST_F(HintManagerTest, AfterDisposeNoHintIsShown)
{
    manager_->Dispose();
    Raise("A");
    EXPECT_EQ(bubblesMade_, 0);
}

} // namespace
} // namespace HintManagerTest
