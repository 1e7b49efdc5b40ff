/*
 * Exercises the layout's widget list: its sort order, the active widget, visible positions, edits,
 * disposal and the factory. Tests add widgets through the fixture's Add and read the result back
 * as uids through Order. The active widget is followed in two ways, by asking the layout and by
 * collecting the change events in ActiveEvents. Visibility depends on a widget's Hidden attribute
 * and on a static switch in HiddenWidgetController, which the fixture turns off after a test.
 */
#include "model/widgets/WidgetTestKit.h"

#include "engine/container/Container.h"
#include "app/controllers/HiddenWidgetController.h"
#include "model/events/LayoutEvents.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "model/layouts/LayoutFactory.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace ModelTest;
using namespace WidgetTest;
using PVA::Core::LayoutActiveWidgetChangedEvent;
using PVA::Core::Controllers::HiddenWidgetController;

namespace {

// Records active widget events. The handler captures this, so an instance must stay where it was
// created; token comes after heard so that it is built later and destroyed first.
struct ActiveEvents {
    std::vector<LayoutActiveWidgetChangedEvent::Data> heard;
    engine::Subscription token = LayoutActiveWidgetChangedEvent::SubscribeToken(
        [this](const LayoutActiveWidgetChangedEvent::Data& data) { heard.push_back(data); });
};

class LayoutModelTest : public ::testing::Test {
protected:
    // The switch is static and would otherwise carry over into the next test in the same process.
    void TearDown() override { HiddenWidgetController::SetDisplayHiddenWidgets(false); }

    std::shared_ptr<WidgetModel> Add(const std::string& uid, float order = 0, const std::string& pinned = "")
    {
        auto widget = NewWidget(uid, order, pinned);
        widget->SetParent(layout);
        layout->AddChild(widget);
        return widget;
    }

    static std::shared_ptr<IAttribute> Hide(const std::shared_ptr<WidgetModel>& widget)
    {
        return AddAttribute(widget, PropertyType::General, AttributeType::Hidden, true);
    }

    std::vector<std::string> Order() const
    {
        std::vector<std::string> uids;
        for (const auto& widget : layout->Children()) {
            uids.push_back(widget->Uid());
        }
        return uids;
    }

    std::shared_ptr<LayoutModel> layout = std::make_shared<ApplicationLayoutModel>();
};

} // namespace

TEST_F(LayoutModelTest, ANewLayoutHasNoActiveWidget)
{
    layout->SetUid("L");
    EXPECT_EQ(layout->ActiveWidgetVisibleIndex(), -1);
    EXPECT_EQ(layout->GetActiveWidget(), nullptr);
    // With no active widget the uid is empty, which leaves two spaces at the end of the text.
    EXPECT_EQ(layout->ToString(), "LayoutUid: L, SelectedWidget:  ");
    EXPECT_TRUE(layout->CanEdit());
    EXPECT_EQ(layout->GetEntityType(), EntityType::Layout);
    EXPECT_EQ(layout->FindChildByUID("L"), layout);
}

struct SortCase {
    std::vector<std::tuple<std::string, float, std::string>> widgets; // uid, sorting order, pinned uid
    std::vector<std::string> expected;
};

class LayoutSortTest : public LayoutModelTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(LayoutSortTest, UnpinnedDownThenPinnedUp)
{
    for (const auto& [uid, order, pinned] : GetParam().widgets) {
        Add(uid, order, pinned);
    }
    const auto before = layout->Children();
    layout->SortWidgets();
    EXPECT_EQ(Order(), GetParam().expected);
    EXPECT_EQ(before.size(), layout->Children().size());
}

// Unpinned widgets go first from high to low order: 12, 11, 10 gives b, c, a. Equal orders come
// out reversed, so x, y becomes y, x. Pinned widgets follow from low to high, except that a pinned
// DUMMYWIT leads them even with order 9. An unpinned DUMMYWIT is sorted like the others: order 1
// puts it after u with 2. The layout has no uid here, so the pin L counts without matching it.
INSTANTIATE_TEST_SUITE_P(
    Orders, LayoutSortTest,
    ::testing::Values(SortCase{{{"a", 10, ""}, {"b", 12, ""}, {"c", 11, ""}}, {"b", "c", "a"}},
                      SortCase{{{"x", 1, ""}, {"y", 1, ""}}, {"y", "x"}},
                      SortCase{{{"u5", 5, ""}, {"p3", 3, "L"}, {"u7", 7, ""}, {"p1", 1, "L"}}, {"u7", "u5", "p1", "p3"}},
                      SortCase{{{"p2", 2, "L"}, {"DUMMYWIT", 9, "L"}, {"p1", 1, "L"}, {"u", 0, ""}}, {"u", "DUMMYWIT", "p1", "p2"}},
                      SortCase{{{"DUMMYWIT", 1, ""}, {"u", 2, ""}, {"p", 0, "L"}}, {"u", "DUMMYWIT", "p"}}));

TEST_F(LayoutModelTest, APinnedDummyIsFocused)
{
    const auto dummy = Add("DUMMYWIT", 0, "L");
    const auto focused = AddAttribute(dummy, PropertyType::General, AttributeType::Focused, false);
    const auto unpinnedDummy = NewWidget("DUMMYWIT");
    const auto untouched = AddAttribute(unpinnedDummy, PropertyType::General, AttributeType::Focused, false);
    // Sorting is what sets Focused, so both attributes start as false and are read again through
    // the same objects.
    layout->SortWidgets();
    EXPECT_TRUE(focused->GetValue<bool>());

    auto other = std::make_shared<LayoutModel>();
    other->AddChild(unpinnedDummy);
    other->SortWidgets();
    EXPECT_FALSE(untouched->GetValue<bool>());
}

TEST_F(LayoutModelTest, SortingKeepsTheSameActiveWidget)
{
    Add("low", 1);
    const auto high = Add("high", 5);
    Add("mid", 3);
    ActiveEvents events;
    layout->SetActiveWidget(high);
    // Widgets were added in the order low, high, mid, so high stands at index 1 until sorting
    // moves it to 0.
    EXPECT_EQ(layout->ActiveWidgetVisibleIndex(), 1);
    layout->SortWidgets();
    EXPECT_EQ(Order(), (std::vector<std::string>{"high", "mid", "low"}));
    EXPECT_EQ(layout->GetActiveWidget(), high);
    EXPECT_EQ(layout->ActiveWidgetVisibleIndex(), 0);
    EXPECT_EQ(events.heard.size(), 1u); // the active widget did not change
}

TEST_F(LayoutModelTest, SettingTheActiveWidgetAnnouncesEveryLanding)
{
    const auto a = Add("a");
    const auto b = Add("b");
    Add("c");
    ActiveEvents events;

    // An index past the end is stored as it is, but finds no widget and raises no event.
    layout->SetActiveWidget(5);
    EXPECT_TRUE(events.heard.empty());
    EXPECT_EQ(layout->GetActiveWidget(), nullptr);
    EXPECT_EQ(layout->ActiveWidgetVisibleIndex(), 5);

    layout->SetActiveWidget(1);
    // Repeating the same index raises a second event, in which the previous and the active uid are
    // both b.
    layout->SetActiveWidget(1);
    ASSERT_EQ(events.heard.size(), 2u);
    EXPECT_EQ(events.heard[0].ActiveWidgetUid, "b");
    EXPECT_EQ(events.heard[0].PreviousWidgetUid, "");
    EXPECT_EQ(events.heard[0].Layout, layout);
    EXPECT_EQ(events.heard[0].Widget, b);
    EXPECT_EQ(events.heard[1].ActiveWidgetUid, "b");
    EXPECT_EQ(events.heard[1].PreviousWidgetUid, "b");
    EXPECT_TRUE(b->IsActive());
    EXPECT_FALSE(a->IsActive());
    EXPECT_EQ(layout->ToString(), "LayoutUid: , SelectedWidget: b ");
}

TEST_F(LayoutModelTest, HiddenWidgetsShiftTheVisiblePositions)
{
    const auto a = Add("a");
    const auto b = Add("b");
    const auto c = Add("c");
    Hide(a);
    EXPECT_EQ(layout->GetVisibleWidgetsCount(), 2);
    EXPECT_EQ(layout->GetWidget(0), b);
    EXPECT_EQ(layout->GetWidget(2), nullptr);
    // With a hidden, c is at 1 among the visible widgets and at 2 in the full list. The uid
    // overload below counts the full list too.
    EXPECT_EQ(layout->GetWidgetIndex(c, false), 1);
    EXPECT_EQ(layout->GetWidgetIndex(c, true), 2);
    EXPECT_EQ(layout->GetWidgetIndex(a, false), -1);
    EXPECT_EQ(layout->GetWidgetIndex("c"), 2);
    EXPECT_EQ(layout->GetWidgetIndex("zzz"), -1);

    // A hidden widget activates the first visible one.
    layout->SetActiveWidget(a);
    EXPECT_EQ(layout->GetActiveWidget(), b);

    // Hiding the active widget moves the next one into its place; hiding the last leaves none.
    Hide(b);
    EXPECT_EQ(layout->GetActiveWidget(), c);
    layout->SetActiveWidget(c);
    Hide(c);
    EXPECT_EQ(layout->GetActiveWidget(), nullptr);

    // With the switch on, the three hidden widgets count as visible again.
    HiddenWidgetController::SetDisplayHiddenWidgets(true);
    EXPECT_EQ(layout->GetVisibleWidgetsCount(), 3);
    std::vector<std::string> visited;
    layout->VisibleWidgets_Iterate([&](const auto& widget) { visited.push_back(widget->Uid()); });
    EXPECT_EQ(visited, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(LayoutModelTest, ListEditsAndTheirMisses)
{
    engine::LogCapture log;
    const auto a = Add("a");
    const auto b = Add("b");
    layout->RemoveWidget(10);
    layout->RemoveWidget(-1);
    EXPECT_EQ(layout->GetChildrenCount(), 2);

    const auto c = NewWidget("c");
    layout->InsertWidget(1, c);
    EXPECT_EQ(Order(), (std::vector<std::string>{"a", "c", "b"}));
    layout->ReplaceWidget(c, NewWidget("d"));
    EXPECT_EQ(Order(), (std::vector<std::string>{"a", "d", "b"}));
    // c left the list when d took its place, so there is nothing to replace and the list stays as
    // it was.
    layout->ReplaceWidget(c, NewWidget("e"));
    EXPECT_EQ(Order(), (std::vector<std::string>{"a", "d", "b"}));
    layout->RemoveWidget(0);
    layout->RemoveChild(b);
    EXPECT_EQ(Order(), std::vector<std::string>{"d"});
    EXPECT_THROW(layout->AddChild(NewControl("control")), std::bad_cast);

    auto control = AddMainPanel(a, "main");
    // a was removed above, so it is added again to bring its main panel into the layout. The uid
    // search and the iteration reach controls inside widgets, and d contributes none.
    layout->AddChild(a);
    EXPECT_EQ(layout->FindChildByUID("main"), control);
    std::vector<std::string> controls;
    layout->ChildControls_Iterate([&](const auto& each) { controls.push_back(each->Uid()); });
    EXPECT_EQ(controls, std::vector<std::string>{"main"});
}

TEST_F(LayoutModelTest, DisposingDisposesTheWidgetsWithoutAnnouncing)
{
    const auto a = Add("a");
    const auto main = AddMainPanel(a, "main");
    int heard = 0;
    auto token = layout->OnDisposed()->Subscribe([&](const std::shared_ptr<IEntityModel>&) { ++heard; });
    const auto copy = layout->Clone();
    EXPECT_EQ(copy->Children().size(), 1u);

    // Dispose is called twice to show that repeating it is accepted, and neither call reaches the
    // subscriber.
    layout->Dispose();
    layout->Dispose();
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(layout->IsDisposed());
    EXPECT_TRUE(a->IsDisposed());
    EXPECT_TRUE(main->IsDisposed());
    EXPECT_EQ(layout->GetChildrenCount(), 0);
}

TEST_F(LayoutModelTest, FactoryMakesAFreshApplicationLayoutEachTime)
{
    engine::Container container;
    LayoutFactory factory(container);
    const auto first = factory.Create();
    const auto second = factory.Create();
    EXPECT_NE(first, second);
    EXPECT_NE(std::dynamic_pointer_cast<ApplicationLayoutModel>(first), nullptr);
    EXPECT_EQ(first->ActiveWidgetVisibleIndex(), -1);
}
