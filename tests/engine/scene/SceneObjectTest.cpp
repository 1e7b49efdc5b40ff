/*
 * Checks the life of scene objects: the order of component hooks, deferred and immediate
 * destruction, parenting and sibling order, component lookup, and copying from objects or
 * templates. Most tests build a small tree, attach components that write to the fixture's shared
 * log or run a callback, then step the harness and compare the log or the tree with what is
 * expected. Several components change the tree from inside a hook, to check that a walk in
 * progress neither skips nor repeats the rest. Steps matter, since Start, Update and pending
 * destruction happen only as a frame runs or, for destruction, when drawing.
 */
#include "SceneTestSupport.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Image.h"
#include "engine/scene/ContentSizeFitter.h"
#include "engine/scene/ICanvasRaycastFilter.h"
#include "engine/scene/IClipper.h"
#include "engine/scene/ILayoutController.h"
#include "engine/scene/ILayoutElement.h"
#include "engine/scene/RectMask2D.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/ScrollRect.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <deque>
#include <vector>
#include <utility>
#include <map>
#include <functional>

namespace {

using namespace scene_test;
using engine::ObjectHandle;
using engine::SceneObject;
using ::testing::ElementsAre;

class SceneObjectTest : public ::testing::Test {
protected:
    engine::SceneHarness harness;
    engine::Scene& scene = harness.GetScene();
    // Shared by the test and the components it is handed to. The fixture is built anew for each
    // test, so the log starts empty.
    Log log = NewLog();
};

// Runs a hook when it is enabled: a component that changes the tree in the middle of a walk.
class OnEnableHook : public engine::Component {
public:
    explicit OnEnableHook(std::function<void(engine::Component&)> hook) : hook_(std::move(hook)) {}
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<OnEnableHook>(*this); }
    void OnEnable() override
    {
        // The hook is taken out before it runs, so enabling again, even from within the hook, does
        // not repeat it. Held in a local, the callable also outlives this component should the
        // hook destroy it.
        if (auto hook = std::exchange(hook_, nullptr)) {
            hook(*this);
        }
    }

private:
    std::function<void(engine::Component&)> hook_;
};

TEST_F(SceneObjectTest, AnActivationThatChangesTheTreeMidwayStillEnablesEachRemainingPartOnce)
{
    SceneObject& parent = scene.CreateObject("P");
    parent.SetActive(false);
    SceneObject& a = scene.CreateObject("A", &parent);
    SceneObject& b = scene.CreateObject("B", &parent);
    SceneObject& c = scene.CreateObject("C", &parent);
    SceneObject& elsewhere = scene.CreateObject("Elsewhere");
    elsewhere.SetActive(false);
    SceneObject& d = scene.CreateObject("D", &parent);
    // The recorders write entries that start with their object's name, which is how the counts
    // below tell the objects apart. Elsewhere gets none.
    for (SceneObject* each : {&parent, &a, &b, &c, &d}) {
        each->AddComponent<LifecycleRecorder>(log);
    }
    // A's own first component: B is destroyed at once, D leaves, E arrives, and P gets one more part.
    a.AddComponent<OnEnableHook>([&](engine::Component&) {
        scene.DestroyImmediate(b);
        d.SetParent(&elsewhere, false);
        scene.CreateObject("E", &parent).AddComponent<LifecycleRecorder>(log);
        parent.AddComponent<LifecycleRecorder>(log);
    });

    // The parent was inactive while the parts were added, so this single call enables the whole
    // tree, and A's hook fires in the middle of it.
    parent.SetActive(true);
    std::map<std::string, int> enabled;
    for (const std::string& entry : *log) {
        // Only counts per object matter here: the name before the colon is the key, and the order
        // of entries is left open.
        if (entry.ends_with(":OnEnable")) {
            ++enabled[entry.substr(0, entry.find(':'))];
        }
    }
    // P has 2 because it owns two recorders by then, the first one and the one added from the
    // hook. That is one OnEnable for each.
    EXPECT_EQ(enabled, (std::map<std::string, int>{{"A", 1}, {"C", 1}, {"E", 1}, {"P", 2}}))
        << "B went before its turn and D left: neither is enabled; nothing is enabled twice";
    EXPECT_TRUE(c.ActiveInHierarchy());
    EXPECT_FALSE(d.ActiveInHierarchy());
}

// Records the hooks a frame calls on it, "<kind>:<hook>".
class OnlyStart : public engine::Component {
public:
    explicit OnlyStart(Log log) : log_(std::move(log)) {}
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<OnlyStart>(*this); }
    void Start() override { log_->push_back("OnlyStart:Start"); }

private:
    Log log_;
};

class OnlyUpdate : public engine::Component {
public:
    // The kind is a parameter so that a derived class can log under its own name while using this
    // Update unchanged.
    explicit OnlyUpdate(Log log, std::string kind = "OnlyUpdate") : log_(std::move(log)), kind_(std::move(kind)) {}
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<OnlyUpdate>(*this); }
    void Update() override { log_->push_back(kind_ + ":Update"); }

private:
    Log log_;
    std::string kind_;
};

// Its Update is its base's.
class InheritsUpdate : public OnlyUpdate {
public:
    // Does not override Update. A scene that looked for the hook only in a component's most
    // derived class would miss it.
    explicit InheritsUpdate(Log log) : OnlyUpdate(std::move(log), "InheritsUpdate") {}
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<InheritsUpdate>(*this); }
};

TEST_F(SceneObjectTest, EveryComponentWithAStartOrUpdateOfItsOwnOrInheritedIsSteppedCopiesToo)
{
    for (const bool copied : {false, true}) {
        SCOPED_TRACE(copied ? "copied" : "added");
        log->clear();
        SceneObject& original = scene.CreateObject("O");
        // In the copied round the original stays inactive, so whatever is logged can only come
        // from the copy's components.
        original.SetActive(!copied);
        original.AddComponent<OnlyStart>(log);
        original.AddComponent<OnlyUpdate>(log);
        original.AddComponent<InheritsUpdate>(log);
        if (copied) {
            scene.Instantiate(original, nullptr).SetActive(true);
        }
        // Two frames: Start once, before the first Update, then the two updating components in the
        // order they were added, twice.
        harness.Step(2);
        EXPECT_THAT(*log, ElementsAre("OnlyStart:Start", "OnlyUpdate:Update", "InheritsUpdate:Update", "OnlyUpdate:Update",
                                      "InheritsUpdate:Update"));
        // Without this the first round's components would go on writing to the log during the
        // second round.
        scene.DestroyImmediate(original);
    }
}

// Destroys a component of its object when the object's children change.
class ChildrenChangedHook : public engine::Component {
public:
    ChildrenChangedHook(Log log, std::string name, std::function<void()> hook = {})
        : log_(std::move(log)), name_(std::move(name)), hook_(std::move(hook))
    {
    }
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ChildrenChangedHook>(*this); }
    void OnTransformChildrenChanged() override
    {
        // Logged before the hook runs, so the entry is there whatever the hook does to the object.
        log_->push_back(name_);
        // Emptied first, so a hook that changes the children again does not call itself without
        // end.
        if (auto hook = std::exchange(hook_, nullptr)) {
            hook();
        }
    }

private:
    Log log_;
    std::string name_;
    std::function<void()> hook_;
};

TEST_F(SceneObjectTest, AChildrenChangedHookThatDestroysALaterComponentSkipsItAndStillTellsTheRest)
{
    SceneObject& parent = scene.CreateObject("P");
    // Captured by reference and filled in only after the hook exists. That is in time, as the hook
    // first runs when the child is created below.
    ChildrenChangedHook* doomed = nullptr;
    parent.AddComponent<ChildrenChangedHook>(log, "first", [&] { scene.DestroyImmediate(*doomed); });
    doomed = &parent.AddComponent<ChildrenChangedHook>(log, "doomed");
    parent.AddComponent<ChildrenChangedHook>(log, "last");

    // Gaining a child triggers the three components in turn. "first" destroys "doomed" before its
    // turn, and "last" must still be told.
    scene.CreateObject("C", &parent);
    EXPECT_THAT(*log, ElementsAre("first", "last"));
    EXPECT_EQ(parent.ComponentCount(), 2);
}

TEST_F(SceneObjectTest, EachComponentAnswersForTheInterfacesItHasOnEveryObject)
{
    // The second object's components are worked out from what the first ones' types gave.
    for (const char* name : {"First", "Second"}) {
        SCOPED_TRACE(name);
        SceneObject& o = scene.CreateObject(name);
        auto& image = o.AddComponent<engine::Image>();
        auto& mask = o.AddComponent<engine::RectMask2D>();
        auto& fitter = o.AddComponent<engine::ContentSizeFitter>();
        auto& scroll = o.AddComponent<engine::ScrollRect>();
        // The element type is spelled out because the four pointers have different types, from
        // which no common list type could be deduced.
        for (engine::Component* c : std::initializer_list<engine::Component*>{&image, &mask, &fitter, &scroll}) {
            // dynamic_cast serves as the reference: the accessors must give the same pointer for
            // an interface the component has, and null for one it lacks.
            EXPECT_EQ(c->AsLayoutElement(), dynamic_cast<engine::ILayoutElement*>(c));
            EXPECT_EQ(c->AsLayoutController(), dynamic_cast<engine::ILayoutController*>(c));
            EXPECT_EQ(c->AsLayoutIgnorer(), dynamic_cast<engine::ILayoutIgnorer*>(c));
            EXPECT_EQ(c->AsRaycastFilter(), dynamic_cast<engine::ICanvasRaycastFilter*>(c));
            EXPECT_EQ(c->AsClipper(), dynamic_cast<engine::IClipper*>(c));
        }
        // Compared as a whole mask, so a role too many fails just as a missing one does.
        EXPECT_EQ(image.Roles(), engine::RoleGraphic | engine::RoleLayoutElement);
        EXPECT_EQ(mask.Roles(), engine::RoleClipper | engine::RoleRaycastFilter);
        EXPECT_EQ(fitter.Roles(), engine::RoleLayoutController | engine::RoleLayoutSelfController);
    }
}

TEST_F(SceneObjectTest, LifecycleRunsAwakeEnableStartUpdateDisableDestroyInOrder)
{
    SceneObject& o = scene.CreateObject("A");
    o.AddComponent<LifecycleRecorder>(log);
    // Awake and OnEnable run within AddComponent when the object is active. Start waits for the
    // first frame.
    EXPECT_THAT(*log, ElementsAre("A:Awake", "A:OnEnable"));
    harness.Step(2);
    o.SetActive(false);
    harness.Step();
    o.SetActive(true);
    // Only marks the object. The next frame still updates it and then runs OnDisable and
    // OnDestroy, which is why one more Update stands before them in the log. Start is not repeated
    // after the object was switched off and on.
    scene.Destroy(o);
    harness.Step();
    EXPECT_THAT(*log, ElementsAre("A:Awake", "A:OnEnable", "A:Start", "A:Update", "A:Update", "A:OnDisable", "A:OnEnable",
                                  "A:Update", "A:OnDisable", "A:OnDestroy"));
}

TEST_F(SceneObjectTest, ComponentOnInactiveObjectWakesOnFirstActivation)
{
    SceneObject& parent = scene.CreateObject("P");
    parent.SetActive(false);
    SceneObject& child = scene.CreateObject("C", &parent);
    auto& rec = child.AddComponent<LifecycleRecorder>(log);
    // Disabled while its parent is inactive, so activation and enabling can be told apart: the
    // first brings Awake, the second OnEnable.
    rec.SetEnabled(false);
    EXPECT_TRUE(log->empty());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());

    parent.SetActive(true);
    EXPECT_THAT(*log, ElementsAre("C:Awake")) << "awake even while disabled, enable only when enabled";
    rec.SetEnabled(true);
    harness.Step();
    EXPECT_THAT(*log, ElementsAre("C:Awake", "C:OnEnable", "C:Start", "C:Update"));
}

TEST_F(SceneObjectTest, NeverActiveObjectsGetNoDestroyHook)
{
    SceneObject& o = scene.CreateObject("A");
    o.SetActive(false);
    o.AddComponent<LifecycleRecorder>(log);
    // The recorder never woke, as its object was inactive when it was added, so there is nothing
    // for OnDestroy to pair with.
    scene.DestroyImmediate(o);
    EXPECT_TRUE(log->empty());
}

TEST_F(SceneObjectTest, DestroyIsDeferredToTheEndOfTheFrameAndTakesChildren)
{
    SceneObject& parent = scene.CreateObject("P");
    SceneObject& child = scene.CreateObject("C", &parent);
    child.AddComponent<LifecycleRecorder>(log);
    // Handles are taken before the destruction because the references dangle afterwards. From then
    // on only the handles may be asked.
    ObjectHandle parentHandle = parent.GetHandle();
    ObjectHandle childHandle = child.GetHandle();
    engine::Handle<LifecycleRecorder> componentHandle(child.GetComponent<LifecycleRecorder>());

    scene.Destroy(parent);
    EXPECT_TRUE(parentHandle.Alive()) << "still usable until the frame's update ends";
    EXPECT_TRUE(parent.IsDestroyPending());
    harness.Step();
    EXPECT_FALSE(parentHandle.Alive());
    EXPECT_FALSE(childHandle.Alive());
    EXPECT_FALSE(componentHandle.Alive());
    // A handle to a destroyed object yields null, so callers can test it and never reach freed
    // memory through it.
    EXPECT_EQ(childHandle.Get(), nullptr);
    EXPECT_EQ(scene.FindObject("C"), nullptr);
    // Only the parent was asked to go, yet the child's component gets its last hook too.
    EXPECT_EQ(log->back(), "C:OnDestroy");
}

TEST_F(SceneObjectTest, DestroyRequestedByLaterFrameCallbacksEndsWithThatFrame)
{
    SceneObject& o = scene.CreateObject("A");
    ObjectHandle handle = o.GetHandle();
    bool requested = false;
    engine::Subscription tick = harness.GetScheduler().OnUpdate([&] {
        // Asks only once: after that frame o refers to a destroyed object and must not be used
        // again.
        if (!requested) {
            requested = true;
            scene.Destroy(o);
        }
    });
    harness.Step();
    EXPECT_FALSE(handle.Alive());

    SceneObject& b = scene.CreateObject("B");
    ObjectHandle bHandle = b.GetHandle();
    scene.Destroy(b);
    EXPECT_TRUE(bHandle.Alive());
    // No frame is stepped here. Building the draw list alone is enough to carry out the pending
    // destruction.
    scene.BuildDrawList();
    EXPECT_FALSE(bHandle.Alive()) << "drawing flushes what is pending";
}

TEST_F(SceneObjectTest, DestroyedComponentLeavesItsObject)
{
    SceneObject& o = scene.CreateObject("A");
    auto& rec = o.AddComponent<LifecycleRecorder>(log);
    engine::Handle<LifecycleRecorder> handle(&rec);
    scene.Destroy(rec);
    // The component still exists at this point and is removed in the next step, but lookups
    // already pass over it.
    EXPECT_EQ(o.GetComponent<LifecycleRecorder>(), nullptr) << "a component pending destruction is not found";
    harness.Step();
    EXPECT_FALSE(handle.Alive());
    EXPECT_EQ(o.ComponentCount(), 0);
    EXPECT_EQ(log->back(), "A:OnDestroy");
}

TEST_F(SceneObjectTest, DestroyCallbacksAndBoundLifetimesRunOnce)
{
    SceneObject& o = scene.CreateObject("A");
    int destroyed = 0;
    int disposed = 0;
    engine::Subscription keep = o.SubscribeDestroyed([&] { ++destroyed; });
    // Adds 100 so that a wrong call shows in the total: 101 would mean this callback ran, 2 that
    // the kept one ran twice.
    engine::Subscription dropped = o.SubscribeDestroyed([&] { destroyed += 100; });
    dropped.Dispose();
    // Handed over to the object, which disposes of it when it is destroyed. The test keeps no
    // handle to it.
    o.BindLifetime(engine::Subscription([&] { ++disposed; }));
    scene.DestroyImmediate(o);
    // Disposing after the callback has already run must be harmless and must not run it again, so
    // the count stays at 1.
    keep.Dispose();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(disposed, 1);
}

TEST_F(SceneObjectTest, SetParentKeepsWorldPositionOrLocalValues)
{
    SceneObject& a = MakeBox(scene, "A", &harness.RootCanvas(), {200, 200}, {100, 0});
    SceneObject& b = MakeBox(scene, "B", &harness.RootCanvas(), {200, 200}, {-50, 30});
    b.Transform().SetLocalScale({2, 2, 1});
    SceneObject& item = MakeBox(scene, "Item", &a, {10, 10}, {5, 5});
    const engine::Vector2 world = item.Transform().Position();

    // Item's world position is (645, 965) and B's is (490, 990). The difference (155, -25) divided
    // by B's scale of 2 gives (77.5, -12.5), and Item's own scale becomes 0.5 to keep its size on
    // the screen.
    item.SetParent(&b, true);
    EXPECT_EQ(item.Transform().Position(), world);
    EXPECT_EQ(item.Transform().AnchoredPosition(), engine::Vector2(77.5f, -12.5f));
    EXPECT_EQ(item.Transform().LocalScale().x, 0.5f);

    // With false the local values stay and the world position changes instead.
    item.SetParent(&a, false);
    EXPECT_EQ(item.Transform().AnchoredPosition(), engine::Vector2(77.5f, -12.5f)) << "local values kept";
    EXPECT_EQ(item.Parent(), &a);
    EXPECT_EQ(b.ChildCount(), 0);
}

TEST_F(SceneObjectTest, SetParentRefusesCycles)
{
    SceneObject& a = scene.CreateObject("A");
    SceneObject& b = scene.CreateObject("B", &a);
    // b is already under a, so this would close a loop. An object as its own parent is the
    // shortest such loop.
    EXPECT_THROW(a.SetParent(&b), std::invalid_argument);
    EXPECT_THROW(a.SetParent(&a), std::invalid_argument);
}

TEST_F(SceneObjectTest, ReparentingUnderAnInactiveParentDisables)
{
    SceneObject& hidden = scene.CreateObject("Hidden");
    hidden.SetActive(false);
    SceneObject& o = scene.CreateObject("A");
    o.AddComponent<LifecycleRecorder>(log);
    o.SetParent(&hidden);
    EXPECT_FALSE(o.ActiveInHierarchy());
    EXPECT_EQ(log->back(), "A:OnDisable");
    // A null parent makes the object a root again. Its own active flag was never cleared, so it is
    // enabled at once.
    o.SetParent(nullptr);
    EXPECT_TRUE(o.ActiveInHierarchy());
    EXPECT_EQ(log->back(), "A:OnEnable");
}

TEST_F(SceneObjectTest, SiblingIndexAndFind)
{
    SceneObject& p = scene.CreateObject("P");
    SceneObject& a = scene.CreateObject("a", &p);
    SceneObject& b = scene.CreateObject("b", &p);
    SceneObject& c = scene.CreateObject("c", &p);
    scene.CreateObject("deep", &b);
    // The order becomes c, a, b, so a moves up to index 1 without being touched itself.
    c.SetSiblingIndex(0);
    EXPECT_EQ(&p.GetChild(0), &c);
    EXPECT_EQ(a.SiblingIndex(), 1);
    c.SetAsLastSibling();
    EXPECT_EQ(c.SiblingIndex(), 2);
    // An index past the end is limited to the last place: among three children 99 becomes 2.
    a.SetSiblingIndex(99);
    EXPECT_EQ(a.SiblingIndex(), 2);
    EXPECT_EQ(p.Find("b/deep")->Name(), "deep");
    EXPECT_EQ(p.Find("b/none"), nullptr);
    // Holds for any depth: deep is a grandchild of p.
    EXPECT_TRUE(p.Find("b/deep")->IsChildOf(p));
}

TEST_F(SceneObjectTest, ALongChildListKeepsItsOrderWhileObjectsComeAndGoAnywhereInIt)
{
    SceneObject& base = scene.CreateObject("Base");
    SceneObject& out = scene.CreateObject("Out");
    // A plain model of Base's children. Each operation on the scene is repeated here, and the two
    // are compared after each step.
    std::vector<SceneObject*> expected;
    int destroyed = 0;
    for (int i = 0; i < 40; ++i) {
        expected.push_back(&scene.CreateObject("v" + std::to_string(i), &base));
    }
    // Objects leave from the front, the middle and the back, come back at the end, move among
    // their siblings and are destroyed, so most remembered places go stale.
    for (unsigned step = 0; step < 300; ++step) {
        // Scattered but repeatable choices from 0 to 100: steps 1, 2 and 3 give 41, 82 and 22. A
        // failure at a given step therefore comes back on the next run.
        const unsigned pick = step * 7919u % 101u;
        // A turn of five steps takes two children out, brings two back and moves one, so apart
        // from the destroyed ones Base is full again after each turn.
        switch (step % 5) {
        case 0:
        case 1:
            if (!expected.empty()) {
                const std::size_t at = pick % expected.size();
                expected[at]->SetParent(&out, false);
                expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
            }
            break;
        case 2:
        case 3:
            if (out.ChildCount() > 0) {
                SceneObject& back = out.GetChild(static_cast<int>(pick % static_cast<unsigned>(out.ChildCount())));
                back.SetParent(&base, false);
                expected.push_back(&back);
            }
            break;
        default:
            if (!expected.empty()) {
                const std::size_t from = pick % expected.size();
                const std::size_t to = (pick / 3) % expected.size();
                SceneObject* moved = expected[from];
                // The target index counts places after the object has left its old one. The model
                // does the same by erasing first and inserting second, and to can then be at most
                // the end of the list.
                moved->SetSiblingIndex(static_cast<int>(to));
                expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(from));
                expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(to), moved);
            }
            // True for steps 4, 24, 44 and so on, 15 times in 300, so 25 of the 40 objects are
            // left at the end.
            if (step % 20 == 4 && !expected.empty()) {
                scene.DestroyImmediate(*expected[pick % expected.size()]);
                // The pointer is dead after the line above, so it leaves the model at once. The
                // size has not changed in between, hence the same index.
                expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(pick % expected.size()));
                ++destroyed;
            }
            break;
        }
        ASSERT_EQ(base.ChildCount(), static_cast<int>(expected.size())) << "step " << step;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // Checked in both directions, from place to child and from child to place, as a wrong
            // index can hide behind a correct list.
            ASSERT_EQ(&base.GetChild(static_cast<int>(i)), expected[i]) << "step " << step << ", place " << i;
            ASSERT_EQ(expected[i]->SiblingIndex(), static_cast<int>(i)) << "step " << step;
        }
    }
    EXPECT_EQ(base.ChildCount() + out.ChildCount() + destroyed, 40) << "none lost, none twice";
}

// Objects leave from the front, as a panel's views do when its controls go one after another, and
// come back at the end, some put back first (the first of a turn among them): the order holds.
TEST_F(SceneObjectTest, AChildListServedFromTheFrontKeepsItsOrderRoundAfterRound)
{
    SceneObject& base = scene.CreateObject("Base");
    SceneObject& out = scene.CreateObject("Out");
    std::deque<SceneObject*> expected;
    for (int i = 0; i < 30; ++i) {
        expected.push_back(&scene.CreateObject("v" + std::to_string(i), &base));
    }
    for (int round = 0; round < 4; ++round) {
        // 25 of 30 go, one by one from the front, so five stay behind and the returning ones line
        // up after them.
        for (int i = 0; i < 25; ++i) {
            expected.front()->SetParent(&out, false);
            expected.pop_front();
        }
        while (out.ChildCount() > 0) {
            SceneObject& back = out.GetChild(0);
            back.SetParent(&base, false);
            // The count is taken after the object has left Out, so the first to return sees 24. In
            // odd rounds those seeing 24, 21, 14, 7 and 0 go to the front, five in all, each ahead
            // of the one before.
            if (round % 2 == 1 && (out.ChildCount() == 24 || out.ChildCount() % 7 == 0)) {
                back.SetAsFirstSibling();
                expected.push_front(&back);
            } else {
                expected.push_back(&back);
            }
        }
        ASSERT_EQ(base.ChildCount(), 30) << "round " << round;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ASSERT_EQ(&base.GetChild(static_cast<int>(i)), expected[i]) << "round " << round << ", place " << i;
            ASSERT_EQ(expected[i]->SiblingIndex(), static_cast<int>(i)) << "round " << round;
        }
    }
}

// Not derived from Component, so finding a component by this type needs a cast across the class
// hierarchy and not just down it.
class IMarker {
public:
    virtual ~IMarker() = default;
};

class Marked : public engine::Component, public IMarker {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Marked>(*this); }
};

TEST_F(SceneObjectTest, ComponentQueriesBySelfParentsChildrenAndInterfaces)
{
    SceneObject& root = scene.CreateObject("Root");
    SceneObject& mid = scene.CreateObject("Mid", &root);
    SceneObject& leaf = scene.CreateObject("Leaf", &mid);
    auto& rootMark = root.AddComponent<Marked>();
    auto& leafMark = leaf.AddComponent<Marked>();
    // Switches off mid and with it leaf, whose own flag stays set. Only root still counts as
    // active for the queries below.
    mid.SetActive(false);

    EXPECT_EQ(leaf.GetComponent<IMarker>(), &leafMark);
    // The search starts with the object itself, so root's own component comes before the one on
    // leaf.
    EXPECT_EQ(root.GetComponentInChildren<Marked>(), &rootMark);
    EXPECT_EQ(mid.GetComponentInChildren<Marked>(), nullptr);
    // The argument true includes inactive objects. Without it mid, being inactive itself, finds
    // nothing.
    EXPECT_EQ(mid.GetComponentInChildren<Marked>(true), &leafMark);
    EXPECT_EQ(root.GetComponentsInChildren<IMarker>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<IMarker>(true).size(), 2u);
    EXPECT_EQ(leaf.GetComponentInParent<Marked>(), &rootMark) << "the inactive leaf and parent are skipped";
    EXPECT_EQ(leaf.GetComponentInParent<Marked>(true), &leafMark);
    EXPECT_EQ(leaf.GetComponentsInParent<Marked>(true).size(), 2u);
    Marked& added = mid.GetOrAddComponent<Marked>();
    // The second call must return the component that the first one added, so the count stays at
    // one.
    EXPECT_EQ(&mid.GetOrAddComponent<Marked>(), &added);
    EXPECT_EQ(mid.ComponentCount(), 1);
}

// Kinds enough to run past what a lookup remembers per component.
template <int N>
class Kind : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Kind>(*this); }
};

// A copy of another type than its original's, copied from the original's component part.
class MarkedCopy : public engine::Component, public IMarker {
public:
    // Copies only the Component part. A CopiedAsMarked passed in is sliced down to its base, and
    // the result is a different type.
    explicit MarkedCopy(const engine::Component& from) : engine::Component(from) {}
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<MarkedCopy>(*this); }
};

class CopiedAsMarked : public engine::Component {
public:
    // Returns another type than its own, so the copy has an interface that the original lacks.
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<MarkedCopy>(*this); }
};

TEST_F(SceneObjectTest, ALookupThatMissedAComponentStillFindsEveryKindOnEveryObject)
{
    SceneObject& object = scene.CreateObject("Kinds");
    constexpr int Kinds = 70;
    const auto kinds = std::make_integer_sequence<int, Kinds>();
    // The fold adds Kind<0> to Kind<69> in ascending order. The lambda is there only to turn the
    // sequence into a parameter pack.
    [&]<int... N>(std::integer_sequence<int, N...>) { (object.AddComponent<Kind<N>>(), ...); }(kinds);
    // Every kind asked of every component twice: misses first, then again after they are remembered.
    for (int round = 0; round < 2; ++round) {
        std::vector<bool> found;
        // A lookup for a late kind passes over the components before it, so Kind<69> asks up to 69
        // others that do not match.
        [&]<int... N>(std::integer_sequence<int, N...>) { (found.push_back(object.GetComponent<Kind<N>>() != nullptr), ...); }(kinds);
        EXPECT_EQ(std::count(found.begin(), found.end(), true), Kinds) << "round " << round;
        // An interface that none of them has must stay unfound, in the second round as in the
        // first.
        EXPECT_EQ(object.GetComponents<IMarker>().size(), 0u);
    }
    // Added after lookups for IMarker have already failed on this object, which must not keep it
    // from being found.
    auto& marked = object.AddComponent<Marked>();
    EXPECT_EQ(object.GetComponent<IMarker>(), &marked) << "a later component of an asked-for kind";

    SceneObject& original = scene.CreateObject("Original");
    original.AddComponent<CopiedAsMarked>();
    // Asked before the copy is made, so that a negative answer exists which the copy could wrongly
    // take over.
    EXPECT_EQ(original.GetComponent<IMarker>(), nullptr);
    SceneObject& copy = scene.Instantiate(original, nullptr);
    EXPECT_NE(copy.GetComponent<IMarker>(), nullptr) << "the copy is asked afresh";
}

// A component that points at another object of its view.
class Pointer : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Pointer>(*this); }
    // Called on a copy to redirect its references. As the test below shows, an object inside the
    // copied tree maps to its counterpart, and one outside maps to itself.
    void RemapReferences(const engine::CloneMap& map) override { target = ObjectHandle(map.Map(target.Get())); }
    ObjectHandle target;
};

TEST_F(SceneObjectTest, InstantiatedCopyHasItsOwnComponentsAndInnerReferences)
{
    SceneObject& original = MakeBox(scene, "View", nullptr, {30, 40}, {1, 2});
    original.SetTag("GUI");
    SceneObject& label = scene.CreateObject("Label", &original);
    SceneObject& outside = scene.CreateObject("Outside");
    auto& inner = original.AddComponent<Pointer>();
    // One target inside the copied tree and one outside it: the first must be redirected in the
    // copy, the second kept.
    inner.target = label.GetHandle();
    auto& outer = label.AddComponent<Pointer>();
    outer.target = outside.GetHandle();
    original.AddComponent<LifecycleRecorder>(log);
    // Drops the original's own Awake and OnEnable, so that only the copy's hooks are compared.
    log->clear();

    SceneObject& parent = scene.CreateObject("Parent");
    SceneObject& copy = scene.Instantiate(original, &parent);
    EXPECT_EQ(copy.Name(), "View(Clone)");
    EXPECT_EQ(copy.Tag(), "GUI");
    EXPECT_EQ(copy.Parent(), &parent);
    EXPECT_EQ(copy.Transform().SizeDelta(), engine::Vector2(30, 40));
    SceneObject* copiedLabel = copy.Find("Label");
    ASSERT_NE(copiedLabel, nullptr);
    EXPECT_EQ(copy.GetComponent<Pointer>()->target.Get(), copiedLabel);
    EXPECT_EQ(copiedLabel->GetComponent<Pointer>()->target.Get(), &outside);
    // The hooks already report the new name, so the copy is named before its components wake.
    EXPECT_THAT(*log, ElementsAre("View(Clone):Awake", "View(Clone):OnEnable"));

    // Given a component, Instantiate copies its whole object and returns the matching component of
    // the copy, which is why Label can be found from its owner.
    Pointer& typed = scene.Instantiate(inner, nullptr);
    EXPECT_NE(&typed, &inner);
    EXPECT_EQ(typed.target.Get(), typed.Owner().Find("Label"));
}

TEST_F(SceneObjectTest, TemplateIsBuiltWhileInactiveThenActivated)
{
    engine::ViewTemplate view{"Row", [this](SceneObject& root) {
        root.AddComponent<LifecycleRecorder>(log);
        // Written after the recorder was added, yet it comes first in the log, because the root is
        // inactive during the build and its components do not wake.
        log->push_back("built");
        scene.CreateObject("Child", &root).AddComponent<LifecycleRecorder>(log);
    }};
    SceneObject& row = scene.Instantiate(view, &harness.RootCanvas());
    EXPECT_TRUE(row.ActiveSelf());
    // Activation goes from the top down: the row is awake and enabled before its child is touched.
    EXPECT_THAT(*log, ElementsAre("built", "Row:Awake", "Row:OnEnable", "Child:Awake", "Child:OnEnable"));

    // The flag decides whether the finished view is switched on. When it is false the build still
    // runs, but no hook follows.
    view.active = false;
    log->clear();
    SceneObject& hidden = scene.Instantiate(view, nullptr);
    EXPECT_FALSE(hidden.ActiveSelf());
    EXPECT_THAT(*log, ElementsAre("built"));
}

class Throwing : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Throwing>(*this); }
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(SceneObjectTest, AHookThatThrowsIsReportedAndOthersStillRun)
{
    std::vector<std::string> errors;
    scene.SetErrorHandler([&](const std::string& e) { errors.push_back(e); });
    // Created before Good, so the failing Update comes up ahead of the one that must still run.
    scene.CreateObject("Bad").AddComponent<Throwing>();
    scene.CreateObject("Good").AddComponent<LifecycleRecorder>(log);
    harness.Step();
    // One frame gives one report. The handler receives the text of the exception and step itself
    // does not throw.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    EXPECT_EQ(log->back(), "Good:Update");
}

TEST_F(SceneObjectTest, DumpJsonListsNamesRectsAndActiveFlags)
{
    SceneObject& box = MakeBox(scene, "Box", &harness.RootCanvas(), {100, 50});
    // An inactive object must still appear in the dump, with its flag set to false.
    box.SetActive(false);
    const auto json = nlohmann::json::parse(harness.DumpJson());
    // The top level is an array of root objects, and the harness has one here, the canvas.
    // Children are nested within their parent.
    ASSERT_EQ(json.size(), 1u);
    EXPECT_EQ(json[0]["name"], "Canvas");
    EXPECT_EQ(json[0]["rect"]["width"], 1080);
    const auto& child = json[0]["children"][0];
    EXPECT_EQ(child["name"], "Box");
    EXPECT_EQ(child["active"], false);
    EXPECT_EQ(child["rect"]["height"], 50);
    // The position is in screen coordinates: a box centred on a canvas 1080 wide lies at 540,
    // where its local x would be 0.
    EXPECT_EQ(child["position"][0], 540);
}

} // namespace
