/*
 * Checks how a pool of views hands out copies of a template and takes them back. Rent gives the
 * item that was returned first, or a new copy when none is idle; Return deactivates the item and
 * queues it under the parent it already has. Switching the base and disposing act on idle items
 * and leave rented ones alone. The fixture supplies the scene, a base object for the copies and
 * the template under an inactive parent.
 */
#include "foundation/pool/ViewObjectPool.h"

#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

namespace {

using Merrowin::Utils::ViewObjectPool;

class ItemView : public engine::Component {
public:
    // The copy has to be an ItemView and not a plain Component, since the pool hands it out as an
    // ItemView reference.
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ItemView>(*this); }
};

class ViewObjectPoolTest : public ::testing::Test {
protected:
    ViewObjectPoolTest()
    {
        templateView = &scene.CreateObject("Item", &scene.CreateObject("Templates")).AddComponent<ItemView>();
        // Only the parent is switched off. The template's own flag stays on, which is why new
        // copies report themselves active.
        templateView->Owner().Parent()->SetActive(false);
    }

    void Frame()
    {
        clock.Advance(std::chrono::milliseconds(16));
        scheduler.RunFrame();
    }

    // The order of these members matters: the scheduler is built on the clock, the scene on the
    // scheduler, and the base object in the scene.
    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    engine::Scene scene{scheduler};
    engine::SceneObject& base = scene.CreateObject("Base");
    ItemView* templateView = nullptr;
};

TEST_F(ViewObjectPoolTest, CapacityZeroCreatesOnFirstRentAndReusesTheReturnedItem)
{
    // Nothing is made in advance with capacity 0. The first Rent adds one child to the base, and
    // after the Return the next Rent gives the same object, so the count stays at 1.
    ViewObjectPool<ItemView> pool(&base, *templateView, 0);
    EXPECT_EQ(pool.IdleCount(), 0u);
    EXPECT_EQ(base.ChildCount(), 0);

    ItemView& first = pool.Rent();
    EXPECT_EQ(base.ChildCount(), 1);
    EXPECT_EQ(first.Owner().Parent(), &base);
    pool.Return(first);
    EXPECT_EQ(&pool.Rent(), &first);
    EXPECT_EQ(base.ChildCount(), 1);
}

TEST_F(ViewObjectPoolTest, CapacityThreeServesThreeRentsThenCreatesTheFourth)
{
    // The three items are children of the base as soon as the pool exists, so three rents leave
    // the count at 3 and the fourth raises it to 4.
    ViewObjectPool<ItemView> pool(&base, *templateView, 3);
    EXPECT_EQ(base.ChildCount(), 3);
    for (int i = 0; i < 3; ++i) {
        pool.Rent();
    }
    EXPECT_EQ(base.ChildCount(), 3);
    pool.Rent();
    EXPECT_EQ(base.ChildCount(), 4);
}

TEST_F(ViewObjectPoolTest, ReturnedItemComesBackInactiveAndOldestReturnedFirst)
{
    ViewObjectPool<ItemView> pool(&base, *templateView, 0);
    ItemView& a = pool.Rent();
    ItemView& b = pool.Rent();
    EXPECT_TRUE(a.Owner().ActiveSelf()) << "a copy is active as its template is";
    // The items go back in the opposite order to their renting, so the checks show that the order
    // of return decides: b was returned first and comes out first.
    pool.Return(b);
    pool.Return(a);

    ItemView& again = pool.Rent();
    EXPECT_EQ(&again, &b);
    EXPECT_FALSE(again.Owner().ActiveSelf()) << "Rent does not activate";
    EXPECT_EQ(&pool.Rent(), &a);
}

TEST_F(ViewObjectPoolTest, NewItemsTakeTheTemplatesActiveState)
{
    templateView->Owner().SetActive(false);
    // With capacity 1 the first Rent gives the item made in advance and the second one made on
    // demand; both must have taken over the inactive flag.
    ViewObjectPool<ItemView> pool(&base, *templateView, 1);
    EXPECT_FALSE(pool.Rent().Owner().ActiveSelf());
    EXPECT_FALSE(pool.Rent().Owner().ActiveSelf());
}

TEST_F(ViewObjectPoolTest, SwitchObjectBaseMovesOnlyIdleItemsKeepingScreenPosition)
{
    engine::SceneObject& other = scene.CreateObject("Other");
    // The offset makes the two parents differ in position, so an item that kept its local
    // coordinates would jump on screen when moved.
    other.Transform().SetAnchoredPosition({200, 50});
    ViewObjectPool<ItemView> pool(&base, *templateView, 2);
    ItemView& rented = pool.Rent();
    ItemView& idle = pool.Rent();
    pool.Return(idle);
    const engine::Vector2 idleWorld = idle.Transform().Position();

    pool.SwitchObjectBase(&other);
    EXPECT_EQ(idle.Owner().Parent(), &other);
    EXPECT_EQ(idle.Transform().Position(), idleWorld);
    EXPECT_EQ(rented.Owner().Parent(), &base);

    // The rented item was not moved and stays under the old base when returned. The queue then
    // holds the moved item first and this one second, so two rents give one from each parent. A
    // newly created copy goes under the new base.
    pool.Return(rented);
    EXPECT_EQ(rented.Owner().Parent(), &base) << "a returned item is not re-parented";
    EXPECT_EQ(pool.Rent().Owner().Parent(), &other);
    ItemView& next = pool.Rent();
    EXPECT_EQ(&next, &rented);
    EXPECT_EQ(next.Owner().Parent(), &base);
    EXPECT_EQ(pool.CreateNew().Owner().Parent(), &other);
}

TEST_F(ViewObjectPoolTest, DisposeDestroysOnlyIdleItems)
{
    ViewObjectPool<ItemView> pool(&base, *templateView, 3);
    // Handles are used instead of references because Alive can still be asked once the item is
    // gone.
    engine::Handle<ItemView> rented1(&pool.Rent());
    engine::Handle<ItemView> rented2(&pool.Rent());
    engine::Handle<ItemView> idle(&pool.Rent());
    pool.Return(*idle.Get());

    pool.Dispose();
    // A frame runs before the check, so the destruction need not be immediate.
    Frame();
    EXPECT_FALSE(idle.Alive());
    EXPECT_TRUE(rented1.Alive());
    EXPECT_TRUE(rented2.Alive());
    EXPECT_EQ(pool.IdleCount(), 0u);
}

TEST_F(ViewObjectPoolTest, ForeignItemsArePooledAndADoubleReturnIsIgnored)
{
    ViewObjectPool<ItemView> pool(&base, *templateView, 0);
    ItemView& foreign = scene.CreateObject("Foreign").AddComponent<ItemView>();
    // The pool did not make this item, yet it deactivates and queues it. A second entry for it
    // would let two renters share one object, which the last check rules out.
    pool.Return(foreign);
    pool.Return(foreign);
    EXPECT_FALSE(foreign.Owner().ActiveSelf());
    EXPECT_EQ(pool.IdleCount(), 1u);
    EXPECT_EQ(&pool.Rent(), &foreign);
    EXPECT_NE(&pool.Rent(), &foreign);
}

TEST_F(ViewObjectPoolTest, ItemsDestroyedWhileIdleAreSkipped)
{
    ViewObjectPool<ItemView> pool(&base, *templateView, 2);
    ItemView& first = pool.Rent();
    ItemView& second = pool.Rent();
    pool.Return(first);
    pool.Return(second);
    // The destroyed item is at the head of the queue, so Rent has to pass over it to reach the
    // second. No frame runs in between.
    scene.Destroy(first.Owner());
    EXPECT_EQ(&pool.Rent(), &second);
}

TEST_F(ViewObjectPoolTest, ADestroyedTemplateFailsClearlyWhenANewItemIsNeeded)
{
    // Capacity 0 leaves no idle item to hand out, so Rent has to turn to the missing template.
    ViewObjectPool<ItemView> pool(&base, *templateView, 0);
    scene.DestroyImmediate(templateView->Owner());
    EXPECT_THROW(pool.Rent(), std::logic_error);
}

TEST_F(ViewObjectPoolTest, ItemsAreCopiesOfTheTemplateWithItsChildren)
{
    // The child is added before the pool is built, because with capacity 1 the copy is already
    // made in the constructor.
    scene.CreateObject("Label", &templateView->Owner());
    ViewObjectPool<ItemView> pool(&base, *templateView, 1);
    ItemView& item = pool.Rent();
    EXPECT_NE(&item, templateView);
    EXPECT_NE(item.Owner().Find("Label"), nullptr);
}

} // namespace
