/*
 * Exercises the helpers that answer questions about a widget from its controls and attributes:
 * walking the tree, reading flags with defaults, detecting an unused orientation and picking the
 * first suitable widget from a list or layout. Small widgets are built by hand and grown step by
 * step, so the answer is checked before and after the change that matters. The last test covers
 * GridManager, which keeps its container and resolved helper in static state and therefore has to
 * be reset around use.
 */
#include "model/widgets/WidgetTestKit.h"

#include "engine/container/Container.h"
#include "engine/container/ResolveError.h"
#include "app/widgets/GridManager.h"
#include "model/widgets/LayoutExtensions.h"
#include "model/widgets/WidgetExtensions.h"
#include "model/controls/ControlModelOrientationProperties.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "presentation/grid/GridHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace WidgetExtensionsTest {
namespace {

using PVA::Core::LayoutExtensions;
using PVA::Core::WidgetExtensions;
using PVA::Core::States::ApplicationOrientation;
using namespace WidgetTest;

// The walk goes down a branch before moving sideways. Level by level, b would come before a1.
TEST(WidgetExtensionsTest, IteratingVisitsParentsBeforeChildrenAndNothingWithoutControls)
{
    auto widget = NewWidget("w");
    std::vector<std::string> visited;
    // The list is only ever added to; the first walk must leave it empty for the second comparison
    // to hold.
    const auto record = [&](const std::shared_ptr<ControlModel>& control) { visited.push_back(control->Uid()); };
    WidgetExtensions::IterateAllControls(*widget, record);
    EXPECT_TRUE(visited.empty());

    auto panel = AddMainPanel(widget, "panel");
    auto a = ModelTest::NewControl("a");
    auto a1 = ModelTest::NewControl("a1");
    auto b = ModelTest::NewControl("b");
    ModelTest::Attach(panel, a);
    ModelTest::Attach(a, a1);
    ModelTest::Attach(panel, b);
    WidgetExtensions::IterateAllControls(*widget, record);
    EXPECT_EQ(visited, (std::vector<std::string>{"panel", "a", "a1", "b"}));
}

// The expected list follows GetAllControls, whose order differs from IterateAllControls above:
// there the main panel comes first, while GetAllControls puts it last.
TEST(WidgetExtensionsTest, AllControlAttributesComeInControlOrderAndEachWalkStartsAgain)
{
    auto widget = NewWidget("w");
    auto panel = AddMainPanel(widget, "panel");
    auto child = ModelTest::NewControl("child");
    ModelTest::Attach(panel, child);
    AddAttribute(panel, PropertyType::General, AttributeType::Hidden, false);
    AddAttribute(panel, PropertyType::Text, AttributeType::Text, std::string("x"));
    AddAttribute(child, PropertyType::General, AttributeType::Enabled, true);
    std::vector<std::shared_ptr<IAttribute>> expected;
    for (const auto& control : widget->GetAllControls()) {
        for (const auto& property : control->Properties()) {
            for (const auto& attribute : property->GetAttributes()) {
                expected.push_back(attribute);
            }
        }
    }
    // Guards against two empty lists comparing equal.
    ASSERT_EQ(expected.size(), 3u);

    // A second round shows that no position is carried over from one call to the next.
    for (int walk = 0; walk < 2; ++walk) {
        std::vector<std::shared_ptr<IAttribute>> seen;
        for (const auto& attribute : WidgetExtensions::GetAllControlAttribute(*widget)) {
            seen.push_back(attribute);
        }
        EXPECT_EQ(seen, expected);
    }
}

// A widget counts as empty only if it has a main panel with at least one child and all those
// children still hold default data. With no panel or no children the answer is false, not true.
TEST(WidgetExtensionsTest, OrientationIsEmptyOnlyWhenEveryChildHasDefaultData)
{
    auto widget = NewWidget("w");
    EXPECT_FALSE(WidgetExtensions::IsOrientationEmpty(*widget, ApplicationOrientation::P)) << "no main panel";
    auto panel = AddMainPanel(widget, "panel");
    EXPECT_FALSE(WidgetExtensions::IsOrientationEmpty(*widget, ApplicationOrientation::P)) << "empty main panel";

    auto a = ModelTest::NewControl("a");
    auto b = ModelTest::NewControl("b");
    ModelTest::Attach(panel, a);
    ModelTest::Attach(panel, b);
    // Confirms that NewControl supplies orientation data, which is dereferenced for b further
    // down.
    ASSERT_TRUE(a->OrientationProperties());
    EXPECT_TRUE(WidgetExtensions::IsOrientationEmpty(*widget, ApplicationOrientation::P));

    // One changed child is enough to make the orientation count as used. Only P is written, so L
    // stays empty.
    b->OrientationProperties()->SetInnerSize({2, 2}, ApplicationOrientation::P);
    EXPECT_FALSE(WidgetExtensions::IsOrientationEmpty(*widget, ApplicationOrientation::P));
    EXPECT_TRUE(WidgetExtensions::IsOrientationEmpty(*widget, ApplicationOrientation::L));
    EXPECT_TRUE(WidgetExtensions::IsOrientationEmpty(*widget, ApplicationOrientation::None)) << "anything but P reads L";
}

TEST(WidgetExtensionsTest, HiddenAndEnabledDefaultsWhenMissing)
{
    // A missing attribute and a null widget give the same answers: visible and enabled.
    auto bare = NewWidget("bare");
    EXPECT_FALSE(WidgetExtensions::IsHidden(bare));
    EXPECT_TRUE(WidgetExtensions::IsEnabled(bare));
    EXPECT_FALSE(WidgetExtensions::IsHidden(nullptr));
    EXPECT_TRUE(WidgetExtensions::IsEnabled(nullptr));

    // Both flags are set against their defaults, so a helper that ignored the attributes would
    // fail here.
    auto flagged = NewWidget("flagged");
    AddAttribute(flagged, PropertyType::General, AttributeType::Hidden, true);
    AddAttribute(flagged, PropertyType::General, AttributeType::Enabled, false);
    EXPECT_TRUE(WidgetExtensions::IsHidden(flagged));
    EXPECT_FALSE(WidgetExtensions::IsEnabled(flagged));
}

TEST(WidgetExtensionsTest, TheFirstNewWidgetIsFound)
{
    auto a = NewWidget("a");
    auto b = NewWidget("b");
    auto c = NewWidget("c");
    EXPECT_EQ(WidgetExtensions::HasNewWidget({a, b, c}), nullptr);
    // Two widgets are marked so that the result depends on list order: b stands before c.
    b->SetEntityLifetimeState(EntityLifetimeState::New);
    c->SetEntityLifetimeState(EntityLifetimeState::New);
    EXPECT_EQ(WidgetExtensions::HasNewWidget({a, b, c}), b);
}

TEST(LayoutExtensionsTest, ExistingWidgetIsTheFirstWithControlsHiddenOnesIncluded)
{
    auto layout = std::make_shared<ApplicationLayoutModel>();
    // Links both directions, parent on the widget and child on the layout.
    const auto add = [&](const std::string& uid) {
        auto widget = NewWidget(uid);
        widget->SetParent(layout);
        layout->AddChild(widget);
        return widget;
    };
    add("empty");
    auto hidden = add("hidden");
    AddAttribute(hidden, PropertyType::General, AttributeType::Hidden, true);
    // Neither widget has controls yet, so the answer is an empty string.
    EXPECT_EQ(LayoutExtensions::GetExistingWidgetUid(*layout), "");

    // The widget with the Hidden flag now has a control and stands before "later", so it wins:
    // visibility plays no part, only order and content.
    AddMainPanel(hidden, "panel");
    AddMainPanel(add("later"), "panel2");
    EXPECT_EQ(LayoutExtensions::GetExistingWidgetUid(*layout), "hidden");
}

// Overrides the method with an empty body just to be constructible, as the test compares addresses
// and never calls it.
class CountingGridHelper final : public PVA::GUI::GridHelper {
public:
    void ChangePanelScrollDirection(const std::shared_ptr<ControlModel>&, Orientation) override {}
};

TEST(GridManagerTest, ResolvesOnceAfterTheContainerIsPublished)
{
    // Clears what other tests may have left in the static state. With no container published,
    // asking for the helper throws instead of returning null.
    PVA::Core::GridManager::SetContainer(nullptr);
    EXPECT_THROW(PVA::Core::GridManager::GridHelper(), engine::ResolveError);

    // Both helpers are declared outside the block so that they outlive the containers that hand
    // them out.
    CountingGridHelper first;
    CountingGridHelper second;
    {
        // This container is gone after the block while its address is still published, so the
        // later request must be answered from the cached helper without touching the container.
        engine::Container container;
        container.Bind<PVA::GUI::GridHelper>().FromInstance(first);
        PVA::Core::GridManager::SetContainer(&container);
        EXPECT_EQ(&PVA::Core::GridManager::GridHelper(), &first);
    }
    // The cached helper is kept while the published container stays.
    EXPECT_EQ(&PVA::Core::GridManager::GridHelper(), &first);

    engine::Container other;
    other.Bind<PVA::GUI::GridHelper>().FromInstance(second);
    // Publishing another container drops the cached helper, so the next request resolves again.
    PVA::Core::GridManager::SetContainer(&other);
    EXPECT_EQ(&PVA::Core::GridManager::GridHelper(), &second);
    // Leaves no pointer to the local container behind for later tests.
    PVA::Core::GridManager::SetContainer(nullptr);
}

} // namespace
} // namespace WidgetExtensionsTest
