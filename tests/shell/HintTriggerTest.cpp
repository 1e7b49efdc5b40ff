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

// Counts the releases the element hears, as its pressed look (a ripple) does.
class ReleaseCounter final : public engine::Component, public engine::IPointerUpHandler {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ReleaseCounter>(*this); }
    void OnPointerUp(engine::PointerEventData&) override { ++released; }
    int released = 0;
};

class HintTriggerTest : public ::testing::Test {
protected:
    HintTriggerTest()
    {
        engine::Scheduler::SetCurrent(&harness_.GetScheduler());
        hintData_.SetHints({{"undo", "Undo the last change."}});
        element_ = &PVA::GUI::GuiRect::Create(harness_.GetScene(), "Undo", harness_.RootCanvas(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
        element_->AddComponent<engine::Image>();
        element_->AddComponent<PVA::GUI::HintTrigger>().HitKey = "undo";
        releases_ = &element_->AddComponent<ReleaseCounter>();
        clicks_ = element_->AddComponent<PVA::GUI::Button>().OnClick.Subscribe([this] { ++clicked_; });
        hints_ = PVA::Core::Signals::CreateHintEvent::SubscribeToken([this](const auto& data) {
            heard_.push_back(data.Text.Value);
            target_ = data.Target;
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
    engine::Rect ElementRect() const
    {
        const auto corners = element_->Transform().GetWorldCorners();
        return engine::Rect::MinMax(corners[0], corners[2]);
    }

    engine::SceneHarness harness_;
    PVA::Core::Services::HintParser parser_{{}};
    PVA::Core::Services::HintDataDistributor hintData_;
    PVA::Core::Services::HintTextSource texts_{parser_, hintData_};
    engine::SceneObject* element_ = nullptr;
    int clicked_ = 0;
    std::vector<std::string> heard_;
    engine::Rect target_;
    ReleaseCounter* releases_ = nullptr;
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
    EXPECT_EQ(target_, ElementRect()) << "the hint points at the held element";
    EXPECT_EQ(clicked_, 1) << "the release after a hint is no click";
    EXPECT_EQ(releases_->released, 2) << "but the element's press ended, so its pressed look goes";

    element_->GetComponent<PVA::GUI::HintTrigger>()->HitKey = "nothing";
    Hold(63);
    EXPECT_EQ(heard_.back(), "unknown ui element");
}

} // namespace
} // namespace HintTriggerTest
