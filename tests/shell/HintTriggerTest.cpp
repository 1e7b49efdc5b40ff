// An element's hint: a finger held for the trigger's hold time raises the hint file's text for
// its key, pointing at the element, and the release is then no click; a shorter press is an
// ordinary click and raises nothing.
#include "engine/loop/Scheduler.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "plugins/hints/HintDataDistributor.h"
#include "plugins/hints/HintParser.h"
#include "plugins/hints/HintTextSource.h"
#include "shell/GuiRect.h"
#include "shell/events/CreateHintEvent.h"
#include "shell/hints/HintTrigger.h"
#include "toolkit/gui/Button.h"

#include <gtest/gtest.h>

namespace HintTriggerTest {
namespace {

class HintTriggerTest : public ::testing::Test {
protected:
    HintTriggerTest()
    {
        engine::Scheduler::SetCurrent(&harness_.GetScheduler());
        hintData_.SetHints({{"undo", "Undo the last change."}});
        element_ = &PVA::GUI::GuiRect::Create(harness_.GetScene(), "Undo", harness_.RootCanvas(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
        element_->AddComponent<engine::Image>();
        element_->AddComponent<PVA::GUI::HintTrigger>().HitKey = "undo";
        clicks_ = element_->AddComponent<PVA::GUI::Button>().OnClick.Subscribe([this] { ++clicked_; });
        hints_ = PVA::Core::Signals::CreateHintEvent::SubscribeToken([this](const auto& data) {
            heard_.push_back(data.Text.Value);
            target_ = data.Target.Get();
        });
    }
    ~HintTriggerTest() override { engine::Scheduler::SetCurrent(nullptr); }

    // A press in the element's middle held for that many frames of 1/60 s, then released.
    void Hold(int frames)
    {
        const engine::Vector2 centre{540, 960};
        harness_.PointerDown(centre);
        harness_.Step(frames);
        harness_.PointerUp(centre);
        harness_.Step();
    }

    engine::SceneHarness harness_;
    PVA::Core::Services::HintParser parser_{{}};
    PVA::Core::Services::HintDataDistributor hintData_;
    PVA::Core::Services::HintTextSource texts_{parser_, hintData_};
    engine::SceneObject* element_ = nullptr;
    int clicked_ = 0;
    std::vector<std::string> heard_;
    engine::SceneObject* target_ = nullptr;
    engine::Subscription clicks_;
    engine::Subscription hints_;
};

TEST_F(HintTriggerTest, AHoldShowsTheHintAndIsNoClickWhileAShortPressIsAClick)
{
    Hold(54); // 0.9 s
    EXPECT_TRUE(heard_.empty());
    EXPECT_EQ(clicked_, 1) << "a short press is a click";

    Hold(63); // 1.05 s
    EXPECT_EQ(heard_, std::vector<std::string>{"Undo the last change."});
    EXPECT_EQ(target_, element_) << "the hint points at the held element";
    EXPECT_EQ(clicked_, 1) << "the release after a hint is no click";

    element_->GetComponent<PVA::GUI::HintTrigger>()->HitKey = "nothing";
    Hold(63);
    EXPECT_EQ(heard_.back(), "unknown ui element");
}

} // namespace
} // namespace HintTriggerTest
