/*
 * Builds small model trees, wraps them in facades by hand, and checks how the two trees stay in
 * step. Attaching a facade counts towards the parent's readiness, disposal runs from the leaves
 * upwards, and a search by uid or by model walks the facade tree. The later tests put such a tree
 * into the rendering service, which holds the active layout facade, and raise the active-widget
 * event that the widget cache listens to. Models and facades have separate lifetimes, so the tests
 * check disposal on both sides.
 */
#include "model/events/LayoutEvents.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "model/widgets/WidgetTestKit.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/facades/EntityFacade.h"
#include "presentation/facades/LayoutFacade.h"
#include "presentation/rendering/LayoutRenderingService.h"
#include "presentation/rendering/LayoutWidgetCacheService.h"
#include "presentation/facades/WidgetFacade.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace FacadeTreeTest {
namespace {

using PVA::GUI::EntityFacade;
using PVA::GUI::LayoutFacade;
using namespace PVA::Core::Models;

// Records the order in which facades were disposed.
using DisposeLog = std::vector<std::string>;

// Stands in for a concrete facade: it counts its redraws and, when given a log, notes the moment
// of its own disposal.
class TestFacade : public EntityFacade {
public:
    // The log is a borrowed pointer, so it must outlive the facade. Tests declare the log before
    // the facades, which makes it the last to be destroyed.
    TestFacade(std::shared_ptr<IEntityModel> model, const std::shared_ptr<EntityFacade>& parent, DisposeLog* log = nullptr)
        : EntityFacade(std::move(model), parent)
    {
        if (log) {
            // The uid is read from the facade handed to the callback, so the model must still be
            // reachable while the disposal event runs.
            token_ = OnFacadeDisposed().Subscribe([log](EntityFacade* f) { log->push_back(f->Model()->Uid()); });
        }
    }
    // Counts without calling the base class, so a redraw that arrives here goes no further down
    // the tree.
    void ReDraw() override { ++redraws; }
    int redraws = 0;

private:
    engine::Subscription token_;
};

// A control's facade as the presentation builds it: the model's facade contract and a tree node.
class TestControlFacade final : public PVA::GUI::ControlFacade {
public:
    using ControlFacade::ControlFacade;
};

// F must be constructible from a model, a parent and a log pointer, because all three are passed
// on even when the log is null.
template <class F = TestFacade>
std::shared_ptr<F> Child(const std::shared_ptr<EntityFacade>& parent, std::shared_ptr<IEntityModel> model, DisposeLog* log = nullptr)
{
    // The link has two halves: the constructor gives the child its parent, and AddChild gives the
    // parent its child. The model is moved, so it must not be used after this line.
    auto facade = std::make_shared<F>(std::move(model), parent, log);
    parent->AddChild(facade);
    return facade;
}

// A widget's facade as the widget controller makes it: registered with the widget, under the layout.
std::shared_ptr<PVA::GUI::WidgetFacade> WidgetChild(const std::shared_ptr<EntityFacade>& parent, const std::shared_ptr<WidgetModel>& widget)
{
    // The factory takes the widget alone, which is why the parent is set in a separate step before
    // the facade is added to it.
    auto facade = PVA::GUI::WidgetFacade::Factory().Create(widget);
    facade->SetParent(parent);
    parent->AddChild(facade);
    return facade;
}

// Links both directions, the widget to its layout and the layout to its widget, in the order of
// the list. An empty list gives a layout without widgets.
std::shared_ptr<ApplicationLayoutModel> NewLayout(const std::string& uid, const std::vector<std::shared_ptr<WidgetModel>>& widgets)
{
    auto layout = std::make_shared<ApplicationLayoutModel>();
    layout->SetUid(uid);
    for (const auto& widget : widgets) {
        widget->SetParent(layout);
        layout->AddChild(widget);
    }
    return layout;
}

// Readiness compares the number of child facades with the number of child models, here three.
TEST(EntityFacadeTest, ChildrenAttachedFiresWhenTheCountReachesTheModels)
{
    auto control = ModelTest::NewControl("c");
    for (const char* uid : {"a", "b", "x"}) {
        ModelTest::Attach(control, ModelTest::NewControl(uid));
    }
    // The model has its three children before the facade exists, so the facade starts out not
    // ready with none of three attached.
    auto facade = std::make_shared<TestFacade>(control, nullptr);
    int attached = 0;
    auto token = facade->OnChildrenAttached().Subscribe([&] { ++attached; });
    EXPECT_FALSE(facade->IsChildrenReady());
    for (int i = 0; i < 3; ++i) {
        // Checked with 0, 1 and 2 children attached, so an event fired too early fails at the
        // exact child that caused it.
        EXPECT_EQ(attached, 0) << "before child " << i + 1;
        Child(facade, control->Children()[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(attached, 1);
    EXPECT_TRUE(facade->IsChildrenReady());

    auto leaf = std::make_shared<TestFacade>(ModelTest::NewControl("leaf"), nullptr);
    EXPECT_TRUE(leaf->IsChildrenReady()) << "a model without children is ready from the start";
}

// The tree is same(first(dup, same), dup): both uids that are looked up occur twice, so the result
// shows the search order.
TEST(EntityFacadeTest, FindChildByUidPrefersTheFacadeItselfThenSearchesDepthFirst)
{
    auto root = std::make_shared<TestFacade>(ModelTest::NewControl("same"), nullptr);
    auto first = Child(root, ModelTest::NewControl("first"));
    auto deep = Child(first, ModelTest::NewControl("dup"));
    // This match sits directly under the root, nearer than the one inside "first". A search by
    // levels would return it, while a depth-first one returns the deeper facade.
    Child(root, ModelTest::NewControl("dup"));
    Child(first, ModelTest::NewControl("same"));

    EXPECT_EQ(root->FindChildByUid("same"), root);
    EXPECT_EQ(root->FindChildByUid("dup"), deep) << "the first child's subtree is searched first";
    EXPECT_EQ(root->FindChildByUid("none"), nullptr);
}

TEST(EntityFacadeTest, DisposeTakesTheSubtreeDownChildrenFirstAndLeavesTheParent)
{
    DisposeLog log;
    auto root = std::make_shared<TestFacade>(ModelTest::NewControl("root"), nullptr, &log);
    auto middle = Child(root, ModelTest::NewControl("middle"), &log);
    auto leafA = Child(middle, ModelTest::NewControl("a"), &log);
    auto leafB = Child(middle, ModelTest::NewControl("b"), &log);
    auto sibling = Child(root, ModelTest::NewControl("sibling"), &log);

    // The subtree goes in the order a, b, middle. The root and "sibling" share the same log, so
    // their absence from it shows that disposal went neither upwards nor sideways.
    middle->Dispose();
    EXPECT_EQ(log, (DisposeLog{"a", "b", "middle"}));
    EXPECT_TRUE(leafA->IsDisposed());
    EXPECT_TRUE(middle->Children().empty());
    EXPECT_EQ(root->Children(), (std::vector<std::shared_ptr<EntityFacade>>{sibling}));
    EXPECT_EQ(middle->Parent(), root) << "a facade keeps its parent reference";
    EXPECT_FALSE(middle->Model()->IsDisposed()) << "the model is not the facade's to dispose";

    root->DetachFromParent(); // a root has no parent: nothing happens
    EXPECT_EQ(root->Children().size(), 1u);
}

// The lookup is by model rather than uid, and it differs from FindChildByUid when several facades
// match.
TEST(LayoutFacadeTest, GetFacadeByModelSearchesLevelByLevelAndFallsBackToTheControlsOwnFacade)
{
    auto w1 = WidgetTest::NewWidget("w1");
    auto w2 = WidgetTest::NewWidget("w2");
    auto layout = NewLayout("L", {w1, w2});
    auto layoutFacade = std::make_shared<LayoutFacade>(layout);
    auto f1 = WidgetChild(layoutFacade, w1);
    auto f2 = WidgetChild(layoutFacade, w2);
    // One control gets a facade under both widgets, which puts two matches on the same level. The
    // one under w2 is met last and wins.
    auto shared = ModelTest::NewControl("shared");
    auto inFirst = Child(f1, shared);
    auto inSecond = Child(f2, shared);
    auto nested = ModelTest::NewControl("nested");
    auto nestedFacade = Child(inFirst, nested);

    // This control has no parent and no place in the layout's facades, so the facade set on the
    // control itself is the one thing the lookup can return.
    auto loose = ModelTest::NewControl("loose");
    auto ownFacade = std::make_shared<TestControlFacade>(loose, nullptr);
    loose->SetFacade(ownFacade);

    struct Case {
        const char* name;
        std::shared_ptr<IEntityModel> model;
        std::shared_ptr<EntityFacade> expected;
    };
    const std::vector<Case> cases{
        {"a widget is a direct child", w2, f2},
        {"a later child's match replaces an earlier one", shared, inSecond},
        {"found further down", nested, nestedFacade},
        {"a control outside the tree gives its own facade", loose, ownFacade},
        {"a control without facade", ModelTest::NewControl("none"), nullptr},
        {"a widget outside the tree", WidgetTest::NewWidget("w3"), nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(layoutFacade->GetFacadeByModel(c.model), c.expected) << c.name;
    }
    EXPECT_EQ(layoutFacade->Layout(), layout);
    // A control lets go of its facade, which holds it, when it is disposed.
    for (const auto& control : {loose, shared, nested}) {
        control->Dispose();
    }
    // Disposing the widgets ends the link between each widget and the facade registered with it.
    w1->Dispose();
    w2->Dispose();
}

TEST(LayoutFacadeTest, ReDrawReachesEveryWidgetFacade)
{
    auto w1 = WidgetTest::NewWidget("w1");
    auto w2 = WidgetTest::NewWidget("w2");
    auto layoutFacade = std::make_shared<LayoutFacade>(NewLayout("L", {w1, w2}));
    // The counting facade sits below a real widget facade, so a count of 1 means the call passed
    // from the layout through the widget facade to the panel, once.
    auto p1 = Child(WidgetChild(layoutFacade, w1), WidgetTest::AddMainPanel(w1, "p1"));
    auto p2 = Child(WidgetChild(layoutFacade, w2), WidgetTest::AddMainPanel(w2, "p2"));
    layoutFacade->ReDraw();
    EXPECT_EQ(p1->redraws, 1);
    EXPECT_EQ(p2->redraws, 1);
    w1->Dispose();
    w2->Dispose();
}

TEST(LayoutRenderingServiceTest, UnloadEmptiesTheFacadeButKeepsTheLayoutUntilTheNextOne)
{
    PVA::GUI::LayoutRenderingService service;
    EXPECT_EQ(service.GetLayoutModel(), nullptr);
    EXPECT_EQ(service.ActiveLayoutFacade(), nullptr);
    EXPECT_TRUE(service.HasActiveLayout()) << "answers true in every state";
    service.Unload(); // nothing on screen: nothing to do

    auto w1 = WidgetTest::NewWidget("w1");
    auto layout = NewLayout("L", {w1});
    auto facade = std::make_shared<LayoutFacade>(layout);
    auto widgetFacade = WidgetChild(facade, w1);
    service.ReplaceActiveLayoutFacade(facade);
    EXPECT_EQ(service.GetLayoutModel(), layout);
    EXPECT_EQ(service.ActiveLayout(), layout);

    // Unload disposes the widget facades but leaves the layout facade in place, emptied, so the
    // layout model can still be read from the service afterwards.
    service.Unload();
    EXPECT_TRUE(widgetFacade->IsDisposed());
    EXPECT_TRUE(facade->Children().empty());
    EXPECT_FALSE(w1->IsDisposed()) << "the widget models stay";
    EXPECT_EQ(service.GetLayoutModel(), layout);

    // The replacement has to cope with a facade whose children are already gone.
    auto w2 = WidgetTest::NewWidget("w2");
    auto next = std::make_shared<LayoutFacade>(NewLayout("M", {w2}));
    service.ReplaceActiveLayoutFacade(next);
    EXPECT_TRUE(facade->IsDisposed()) << "the emptied facade goes without error";
    EXPECT_EQ(service.ActiveLayoutFacade(), next);
}

TEST(LayoutRenderingServiceTest, ANewFacadeDisposesTheOldWidgetModelsAndTheSameOneChangesNothing)
{
    PVA::GUI::LayoutRenderingService service;
    auto w1 = WidgetTest::NewWidget("w1");
    auto facade = std::make_shared<LayoutFacade>(NewLayout("L", {w1}));
    auto widgetFacade = WidgetChild(facade, w1);
    service.ReplaceActiveLayoutFacade(facade);
    // Replacing disposes the outgoing facade and its widget models. Passing the active facade
    // again must therefore be recognised, or the layout on screen would be destroyed.
    service.ReplaceActiveLayoutFacade(facade);
    EXPECT_FALSE(facade->IsDisposed());
    EXPECT_FALSE(w1->IsDisposed());

    // Unlike Unload, replacing a layout that still has its widget facades takes the widget models
    // down as well.
    service.ReplaceActiveLayoutFacade(std::make_shared<LayoutFacade>(NewLayout("M", {})));
    EXPECT_TRUE(w1->IsDisposed());
    EXPECT_TRUE(widgetFacade->IsDisposed());
    EXPECT_TRUE(facade->IsDisposed());
}

TEST(LayoutWidgetCacheServiceTest, RemembersThePinnedWidgetOrCachesTheUnpinnedOnePerLayout)
{
    // No widget is passed to the cache directly. It learns of changes through the event, so it
    // must exist before the first Invoke.
    PVA::GUI::LayoutWidgetCacheService cache;
    // The widget made with the layout's uid as its third argument counts as pinned; the one made
    // from a uid alone does not.
    auto pinned = WidgetTest::NewWidget("p", 0, "L");
    auto plain = WidgetTest::NewWidget("u");
    auto layout = NewLayout("L", {pinned, plain});

    // The first uid is the widget now active and the second the one before it, as the three calls
    // show: "" to p, p to u, u to "".
    PVA::Core::LayoutActiveWidgetChangedEvent::Invoke({"p", "", layout, pinned});
    EXPECT_EQ(cache.GetLastSelectedPinnedWidget(), pinned);
    EXPECT_EQ(cache.GetCachedWidget("L"), "") << "a pinned widget changes nothing else";

    // An unpinned widget clears the remembered pinned one and is stored under its layout's uid.
    PVA::Core::LayoutActiveWidgetChangedEvent::Invoke({"u", "p", layout, plain});
    EXPECT_EQ(cache.GetLastSelectedPinnedWidget(), nullptr);
    EXPECT_EQ(cache.GetCachedWidget("L"), "u");

    PVA::Core::LayoutActiveWidgetChangedEvent::Invoke({"", "u", layout, nullptr});
    EXPECT_EQ(cache.GetCachedWidget("L"), "") << "no active widget is cached as the empty uid";
    // A layout that was not seen before gives the same empty uid as one whose entry was cleared,
    // so the two cannot be told apart by this call.
    EXPECT_EQ(cache.GetCachedWidget("other"), "");
}

} // namespace
} // namespace FacadeTreeTest
