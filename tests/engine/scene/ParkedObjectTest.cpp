/*
 * Parks and unparks parts of a scene and checks what stops meanwhile and what is made up for
 * afterwards: drawing, hit tests, updates, layout passes, activation hooks and transform
 * notifications. Recorder components write to a log that the fixture also reads, or count passes,
 * so a test makes a change, steps the harness where a frame is needed, and compares. Where set-up
 * leaves entries of its own, the log is cleared before the part that matters.
 */
#include "SceneTestSupport.h"

#include "engine/scene/EventSystem.h"
#include "engine/scene/ILayoutController.h"
#include "engine/scene/LayoutElement.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/VerticalLayoutGroup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace scene_test;
using engine::SceneObject;
using engine::Vector2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Records the transform notifications it gets as "<object>:<hook>".
class TransformRecorder : public engine::Component {
public:
    explicit TransformRecorder(Log log) : log_(std::move(log)) {}
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<TransformRecorder>(*this); }
    void OnTransformParentChanged() override { log_->push_back(Owner().Name() + ":parent"); }
    void OnTransformChildrenChanged() override { log_->push_back(Owner().Name() + ":children"); }

private:
    // Copies of a Log share one list, so entries pushed here show up in the fixture's log, and a
    // clone writes there too.
    Log log_;
};

// Counts the layout passes that reach it.
class PassCounter : public engine::Component, public engine::ILayoutSelfController {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<PassCounter>(*this); }
    // Only the horizontal half counts, so a pass that sets both axes adds one, not two.
    void SetLayoutHorizontal() override { ++passes; }
    void SetLayoutVertical() override {}
    int passes = 0;
};

class ParkedObjectTest : public ::testing::Test {
protected:
    // Fetches the draw list anew on each call and matches owners by address, so the answer is for
    // the scene as it stands now and does not depend on names.
    bool Drawn(const SceneObject& object)
    {
        const auto& items = scene.BuildDrawList().items;
        return std::any_of(items.begin(), items.end(), [&](const engine::GraphicEntry& e) { return &e.graphic->Owner() == &object; });
    }
    std::vector<std::string> HitNames(Vector2 at) { return scene_test::HitNames(scene, at); }

    engine::SceneHarness harness;
    // Bound from the harness in its initializer, so it has to stay declared after it.
    engine::Scene& scene = harness.GetScene();
    Log log = NewLog();
};

TEST_F(ParkedObjectTest, AParkedSubtreeIsNotDrawnHitSteppedOrLaidOutAndComesBackWhenUnparked)
{
    SceneObject& group = MakeBox(scene, "group", &harness.RootCanvas(), {400, 300});
    // Keeps free height from being shared out among the rows. Three rows of 100 fill the group's
    // 300; with one parked, the last row should move up instead of the others growing.
    group.AddComponent<engine::VerticalLayoutGroup>().SetChildForceExpandHeight(false);
    SceneObject& first = MakeBox(scene, "first", &group, {400, 100});
    first.AddComponent<engine::LayoutElement>().SetPreferredHeight(100);
    SceneObject& parked = MakeBox(scene, "parked", &group, {400, 100});
    parked.AddComponent<engine::LayoutElement>().SetPreferredHeight(100);
    engine::Image& picture = MakeImage(scene, "picture", &parked, {400, 100});
    SceneObject& stepped = scene.CreateObject("stepped", &parked);
    stepped.AddComponent<LifecycleRecorder>(log);
    SceneObject& last = MakeBox(scene, "last", &group, {400, 100});
    last.AddComponent<engine::LayoutElement>().SetPreferredHeight(100);
    harness.Step();
    // Read after a step, once the group has placed its rows; both later checks compare with this
    // value.
    const float lastY = last.Transform().AnchoredPosition().y;
    ASSERT_TRUE(Drawn(picture.Owner()));
    // Drops what creation and the first step logged, so the emptiness check below speaks of the
    // parked frames alone.
    log->clear();

    parked.SetParked(true);
    harness.Step(2);
    EXPECT_TRUE(stepped.IsParkedInHierarchy());
    EXPECT_FALSE(Drawn(picture.Owner()));
    EXPECT_THAT(HitNames(picture.Owner().Transform().Position()), IsEmpty());
    EXPECT_THAT(*log, IsEmpty()) << "no Update, no OnDisable";
    EXPECT_GT(last.Transform().AnchoredPosition().y, lastY) << "the group closes the gap";
    // Parking is a state apart from activity: the object still counts as active, which fits the
    // missing OnDisable above.
    EXPECT_TRUE(parked.ActiveInHierarchy());

    parked.SetParked(false);
    harness.Step();
    EXPECT_TRUE(Drawn(picture.Owner()));
    EXPECT_THAT(HitNames(picture.Owner().Transform().Position()), ElementsAre("picture"));
    // One step gives one Update, with no OnEnable before it, since the object was never disabled.
    EXPECT_THAT(*log, ElementsAre("stepped:Update"));
    EXPECT_EQ(last.Transform().AnchoredPosition().y, lastY);
}

TEST_F(ParkedObjectTest, ActivationAboveAParkedObjectPassesItByUnparkingCatchesUpAndADestroyStillEndsIt)
{
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& parked = scene.CreateObject("parked", &parent);
    parked.AddComponent<LifecycleRecorder>(log);
    SceneObject& sibling = scene.CreateObject("sibling", &parent);
    sibling.AddComponent<LifecycleRecorder>(log);
    log->clear();

    parked.SetParked(true);
    parent.SetActive(false);
    parent.SetActive(true);
    parent.SetActive(false);
    EXPECT_THAT(*log, ElementsAre("sibling:OnDisable", "sibling:OnEnable", "sibling:OnDisable"));
    log->clear();
    // The parked object last knew itself active and now lies under an inactive parent. It gets one
    // OnDisable for the difference, not a replay of the three toggles.
    parked.SetParked(false);
    EXPECT_FALSE(parked.ActiveInHierarchy());
    EXPECT_THAT(*log, ElementsAre("parked:OnDisable")) << "unparked under an inactive parent";

    parent.SetActive(true);
    harness.Step();
    parked.SetParked(true);
    log->clear();
    // The destroy is carried out during stepping: the sibling still gets one Update first, then
    // both objects are disabled before either is destroyed. The second step would reveal any
    // Update that came too late.
    scene.Destroy(parent);
    harness.Step(2);
    EXPECT_THAT(*log, ElementsAre("sibling:Update", "parked:OnDisable", "sibling:OnDisable", "parked:OnDestroy", "sibling:OnDestroy"))
        << "a parked object under a destroyed one ends with it and is stepped no more";
}

TEST_F(ParkedObjectTest, TransformNotificationsOfAParkedObjectWaitForItsUnparkingAndComeOnce)
{
    SceneObject& from = scene.CreateObject("from");
    SceneObject& to = scene.CreateObject("to");
    SceneObject& parked = scene.CreateObject("parked", &from);
    parked.AddComponent<TransformRecorder>(log);
    parked.SetParked(true);

    // Two moves and two new children make four changes, yet each hook fires once on unparking. The
    // parent hook fires even though the object ends up under the parent it started with, so a
    // round trip is not cancelled out.
    parked.SetParent(&to, false);
    scene.CreateObject("child", &parked);
    scene.CreateObject("other", &parked);
    parked.SetParent(&from, false);
    EXPECT_THAT(*log, IsEmpty());
    parked.SetParked(false);
    EXPECT_THAT(*log, ElementsAre("parked:children", "parked:parent"));
    // A second round without changes shows that unparking used up what was held back.
    parked.SetParked(true);
    parked.SetParked(false);
    EXPECT_THAT(*log, ElementsAre("parked:children", "parked:parent")) << "nothing held back the second time";
}

TEST_F(ParkedObjectTest, UnparkingLaysOutAgainOnlyWhatAPassLeftOutWhileItWasParked)
{
    SceneObject& parked = MakeBox(scene, "parked", &harness.RootCanvas(), {100, 100});
    SceneObject& inner = MakeBox(scene, "inner", &parked, {50, 50});
    auto& counter = inner.AddComponent<PassCounter>();
    harness.Step();
    // Set-up causes passes of its own, so the checks count from this baseline.
    const int settled = counter.passes;

    parked.SetParked(true);
    harness.Step();
    parked.SetParked(false);
    harness.Step();
    EXPECT_EQ(counter.passes, settled) << "nothing changed while parked";

    parked.SetParked(true);
    // A size change inside the parked subtree calls for a layout that the next step leaves out;
    // unparking then owes exactly one pass.
    inner.Transform().SetSizeDelta({60, 60});
    harness.Step();
    EXPECT_EQ(counter.passes, settled) << "the pass leaves a parked subtree out";
    parked.SetParked(false);
    harness.Step();
    EXPECT_EQ(counter.passes, settled + 1);

    parked.SetParked(true);
    // Here nothing inside the subtree is touched. The new screen size alone calls for the pass,
    // which brings the total to two above the baseline.
    scene.SetScreenSize({720, 1280});
    harness.Step();
    parked.SetParked(false);
    harness.Step();
    EXPECT_EQ(counter.passes, settled + 2) << "a pass over the whole scene left it out too";
}

} // namespace
