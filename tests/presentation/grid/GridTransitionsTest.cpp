// The animated moves and resizes of a control's view on the editor's grid: at once outside a
// drag or resize, one at a time per control, only the newest request waiting, and always ending
// on the exact value. Frames are stepped on the manual clock.
#include "model/widgets/WidgetTestKit.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "model/controls/ControlModel.h"
#include "presentation/grid/GridPositionTransitionService.h"
#include "presentation/grid/GridSizeTransitionService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace GridTransitionsTest {
namespace {

using namespace PVA::Core::Models;
using engine::Vector2;

class GridTransitions : public ::testing::Test {
protected:
    GridTransitions()
    {
        parent_->ResizeInner({2, 2});
        parent_->CellSize().SetValue(100);
        ModelTest::Attach(parent_, control_);
        control_->OuterSize().SetValue({1, 1});
        control_->Position().SetValue({2, 2});
        rect_ = &harness_.GetScene().CreateObject("View", &harness_.RootCanvas()).Transform();
        rect_->SetSizeDelta({100, 100});
        harness_.Step();
    }
    void Frames(int count, std::chrono::milliseconds frame = std::chrono::milliseconds(16)) { harness_.Step(count, frame); }
    // Size requests that log their completions by name.
    void Resize(Vector2 size, const std::string& name)
    {
        sizes_.StartTransition(control_, rect_, size, [this, name] { done_.push_back(name); });
    }
    Vector2 Position() const { return {rect_->LocalPosition().x, rect_->LocalPosition().y}; }

    engine::SceneHarness harness_;
    bool dragging_ = false;
    bool resizing_ = false;
    PVA::GUI::GridPositionTransitionService positions_{harness_.GetScheduler(), [this] { return dragging_ || resizing_; }};
    PVA::GUI::GridSizeTransitionService sizes_{harness_.GetScheduler(), [this] { return resizing_; }};
    std::shared_ptr<ControlModel> parent_ = WidgetTest::NewTyped("panel", ControlType::Panel);
    std::shared_ptr<ControlModel> control_ = WidgetTest::NewTyped("button", ControlType::Button);
    engine::RectTransform* rect_ = nullptr;
    std::vector<std::string> done_;
};

TEST_F(GridTransitions, OutsideADragOrResizeTheViewIsPlacedAndSizedAtOnce)
{
    rect_->SetLocalPosition({0, 0, 7});
    positions_.StartTransition(control_, rect_);
    EXPECT_EQ(rect_->LocalPosition(), (engine::Vector3{50, -50, 0}));
    dragging_ = true; // a drag does not animate sizes
    Resize({300, 200}, "size");
    EXPECT_EQ(rect_->SizeDelta(), (Vector2{300, 200}));
    EXPECT_EQ(done_, (std::vector<std::string>{"size"})) << "told at once";
    EXPECT_FALSE(sizes_.IsRunning("button"));
}

// While dragging the view eases towards its cell from the next frame on: the first step moves
// nothing, and after 0.05 s it stands exactly on the cell whatever the frame times were.
TEST_F(GridTransitions, ADraggedViewEasesToItsCellAndEndsExactlyThere)
{
    dragging_ = true;
    positions_.StartTransition(control_, rect_);
    EXPECT_EQ(Position(), (Vector2{0, 0}));
    Frames(1, std::chrono::milliseconds(7));
    EXPECT_EQ(Position(), (Vector2{0, 0})) << "the first step, in the next frame, has factor 0";
    Frames(1, std::chrono::milliseconds(7));
    EXPECT_GT(Position().x, 0);
    EXPECT_LT(Position().x, 50);
    Frames(3, std::chrono::milliseconds(23));
    EXPECT_EQ(Position(), (Vector2{50, -50}));
    EXPECT_FALSE(positions_.IsRunning("button"));
}

// A second request waits for the running one; a third completes the second at once and runs in
// its place when the first is done.
TEST_F(GridTransitions, OnlyTheNewestRequestWaitsAndAReplacedOneIsStillCompleted)
{
    resizing_ = true;
    Resize({200, 100}, "first");
    Resize({300, 100}, "second");
    EXPECT_TRUE(done_.empty());
    Resize({400, 100}, "third");
    EXPECT_EQ(done_, (std::vector<std::string>{"second"}));
    Frames(6);
    EXPECT_EQ(done_, (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(rect_->SizeDelta(), (Vector2{200, 100})) << "the first ends on its own size";
    ASSERT_TRUE(sizes_.IsRunning("button")) << "the third follows at once";
    Frames(6);
    EXPECT_EQ(done_, (std::vector<std::string>{"second", "first", "third"}));
    EXPECT_EQ(rect_->SizeDelta(), (Vector2{400, 100}));
    EXPECT_FALSE(sizes_.IsRunning("button"));

    Resize({100, 100}, "after");
    EXPECT_TRUE(sizes_.IsRunning("button")) << "with nothing running the next request starts rather than waits";
    Frames(6);
    EXPECT_EQ(done_.back(), "after");
    EXPECT_EQ(rect_->SizeDelta(), (Vector2{100, 100}));
}

// A completion that asks for another resize of the same control is queued behind the job that
// is finishing, and runs next.
TEST_F(GridTransitions, ARequestFromACompletionRunsNext)
{
    resizing_ = true;
    sizes_.StartTransition(control_, rect_, {200, 100}, [this] { Resize({250, 150}, "again"); });
    Frames(6);
    ASSERT_TRUE(sizes_.IsRunning("button"));
    Frames(6);
    EXPECT_EQ(done_, (std::vector<std::string>{"again"}));
    EXPECT_EQ(rect_->SizeDelta(), (Vector2{250, 150}));
}

// A view that goes during its transition is left alone; its requester is still told.
TEST_F(GridTransitions, AViewThatGoesMidwayStillCompletes)
{
    resizing_ = true;
    Resize({200, 100}, "gone");
    positions_.StartTransition(control_, rect_);
    Frames(2);
    harness_.GetScene().DestroyImmediate(rect_->Owner());
    Frames(6);
    EXPECT_EQ(done_, (std::vector<std::string>{"gone"}));
    EXPECT_FALSE(sizes_.IsRunning("button"));
    EXPECT_FALSE(positions_.IsRunning("button"));
}

} // namespace
} // namespace GridTransitionsTest
