/*
 * Runs attributes that act on controls when their value or their surroundings change: anchoring,
 * extending, hiding, enabling, selecting, cloning, focus and scrolling. The tests build a small
 * tree, set an attribute's value or resize a panel, and read what the fake controllers, the facade
 * or the logger recorded. Anchoring waits for the next frame, so those tests have to run a frame
 * before they look, while the other effects are checked straight after the change. Changes travel
 * partly through a static event bus, so handlers left behind would outlive a test's own objects.
 */
#include "foundation/events/EventManager.h"
#include "model/events/ControlEvents.h"
#include "model/kinds/KindsTestKit.h"

#include <gtest/gtest.h>

namespace {

using namespace KindsTest;
using PVA::Core::Signals::CloneableAttributeChangedEvent;
using PVA::Core::Signals::EnabledAttributeChangeEvent;

// The framework builds a new fixture for each test, so the recorded calls and logger counts start
// empty. The fakes exist before a test body creates its first attribute, and many tests rely on
// that: they pass no controller, yet the calls still arrive here.
class BehaviourTest : public ::testing::Test {
protected:
    FrameFixture frames;
    FakeGridController grid;
    FakeControlsController controls;
    CountingLogger logger;
};

// A panel holding a checkbox (compound) whose label has Text.Alignment.
struct AnchoredCheckbox {
    std::shared_ptr<PanelModel> panel = Make<PanelModel>("panel");
    std::shared_ptr<CheckboxModel> checkbox = Make<CheckboxModel>("checkbox");
    std::shared_ptr<LabelModel> label = Make<LabelModel>("label");
    std::shared_ptr<IAttribute> alignment;
    std::shared_ptr<IAttribute> anchor;

    // The alignment starts at the centre, so both left and right are visible changes. The anchor
    // starts without a value, leaving it to the test when the first move is asked for.
    AnchoredCheckbox()
    {
        Attach(panel, checkbox);
        Attach(checkbox, label);
        alignment = AddAttribute<AlignmentAttribute>(label, PropertyType::Text, "MiddleCenter");
        anchor = AddAttribute<AnchorAttribute>(checkbox, PropertyType::General);
    }
};

TEST_F(BehaviourTest, AnchorMovesOnTheNextFrameAndAlignsTheLabel)
{
    const std::pair<ControlAnchorOption, std::string> cases[] = {{ControlAnchorOption::Left, "MiddleLeft"},
                                                                  {ControlAnchorOption::Right, "MiddleRight"}};
    for (const auto& [anchor, alignment] : cases) {
        AnchoredCheckbox tree;
        // The grid is shared by the rounds of this loop while the tree is new in each, so the
        // earlier move has to be cleared away.
        grid.anchored.clear();
        tree.anchor->SetValue(Holder(anchor), true);
        // Setting the value only schedules the move. Nothing may reach the grid until the frame
        // has run.
        EXPECT_TRUE(grid.anchored.empty());
        frames.RunFrame();
        ASSERT_EQ(grid.anchored.size(), 1u);
        EXPECT_EQ(grid.anchored[0].first, tree.checkbox);
        EXPECT_EQ(grid.anchored[0].second, anchor);
        // The checkbox is compound, so its anchor also turns the text of the label inside it to
        // the same side.
        EXPECT_EQ(tree.alignment->GetValue()->Value.ToString(), alignment);
    }
}

TEST_F(BehaviourTest, AnchorFollowsOnlyTheParentsInnerSize)
{
    AnchoredCheckbox tree;
    auto other = Make<PanelModel>("other");
    Attach(other, Make<LabelModel>("stranger"));
    // Setting the default value does not ask for a move itself: the list is still empty after the
    // first frame below.
    tree.anchor->SetDefaultValue(Holder(ControlAnchorOption::Left));
    // Three resizes that must not count: the parent's outer size, the control's own inner size,
    // and the inner size of a panel that is not the parent.
    tree.panel->ResizeOuter({7, 7});
    tree.checkbox->ResizeInner({2, 2});
    other->ResizeInner({3, 3});
    frames.RunFrame();
    EXPECT_TRUE(grid.anchored.empty());

    tree.panel->ResizeInner({4, 4});
    frames.RunFrame();
    ASSERT_EQ(grid.anchored.size(), 1u);
    EXPECT_EQ(grid.anchored[0].first, tree.checkbox);
}

TEST_F(BehaviourTest, ExtendGrowsSidewaysOnly)
{
    const std::pair<ControlExtendOption, bool> cases[] = {{ControlExtendOption::Vertically, false},
                                                          {ControlExtendOption::Horizontally, true},
                                                          {ControlExtendOption::BothDirections, true},
                                                          {ControlExtendOption::None, false}};
    for (const auto& [option, grows] : cases) {
        auto panel = Make<PanelModel>("panel");
        auto label = Make<LabelModel>("label");
        Attach(panel, label);
        AddAttribute<ExtendAttribute>(label, PropertyType::General, option);
        grid.extended.clear();
        // No frame is run here, because extending happens at once, unlike anchoring. The vertical
        // option alone does nothing; both directions count because they include the horizontal
        // one.
        panel->ResizeInner({5, 5});
        EXPECT_EQ(grid.extended.size(), grows ? 1u : 0u) << EnumText(option);
    }
}

// Only the attributes built as such follow the parent: a copy made by Clone does not, nor one
// that was disposed.
TEST_F(BehaviourTest, ClonedAndDisposedGridAttributesStayStill)
{
    auto panel = Make<PanelModel>("panel");
    auto original = Make<LabelModel>("original");
    auto copied = Make<LabelModel>("copied");
    auto disposed = Make<LabelModel>("disposed");
    for (const auto& label : {original, copied, disposed}) {
        Attach(panel, label);
    }
    const auto extend = AddAttribute<ExtendAttribute>(original, PropertyType::General, ControlExtendOption::Horizontally);
    const auto anchor = AddAttribute<AnchorAttribute>(original, PropertyType::General, ControlAnchorOption::Right);
    for (const auto& source : {extend, anchor}) {
        // The text attribute serves only to give the copied label a General property. The clones
        // are then linked from both ends, so a missing parent cannot be the reason why they stay
        // still.
        const auto property = AddAttribute<TextAttribute>(copied, PropertyType::General)->GetProperty();
        const auto copy = source->Clone();
        property->AddChild(copy);
        copy->SetParent(property);
    }
    // The attribute is built in the normal way and disposed at once, so its handler has to be gone
    // before the panel is resized.
    AddAttribute<ExtendAttribute>(disposed, PropertyType::General, ControlExtendOption::Horizontally)->Dispose();
    AddAttribute<AnchorAttribute>(disposed, PropertyType::General, ControlAnchorOption::Right)->Dispose();

    panel->ResizeInner({6, 6});
    frames.RunFrame();
    // Three labels share the panel, but only the original may have been extended and anchored, so
    // a single call of each kind is expected.
    ASSERT_EQ(grid.extended.size(), 1u);
    EXPECT_EQ(grid.extended[0].first, original);
    ASSERT_EQ(grid.anchored.size(), 1u);
    EXPECT_EQ(grid.anchored[0].first, original);
}

TEST_F(BehaviourTest, HiddenHidesRestoresAndIgnoresWhatAlreadyAgrees)
{
    auto panel = Make<PanelModel>("panel");
    auto label = Make<LabelModel>("label");
    Attach(panel, label);
    auto hidden = AddAttribute<HiddenAttribute>(label, PropertyType::General, false, logger, &grid, &controls);

    // The label is hidden already, so the attribute agrees with it and must not ask the grid to
    // hide it again.
    label->SetVisibility(false);
    hidden->SetValue(Holder(true), true);
    EXPECT_TRUE(grid.visibility.empty());

    label->SetVisibility(true);
    // Fills the landscape slot from the label. Hiding has to reset it, which the check for default
    // data below confirms.
    label->OrientationProperties()->CopyFrom(*label, PVA::Core::States::ApplicationOrientation::L);
    // The attribute already holds true from the earlier call. Setting the same value still acts,
    // because the label has become visible in between.
    hidden->SetValue(Holder(true), true);
    ASSERT_EQ(grid.visibility.size(), 1u);
    EXPECT_FALSE(grid.visibility[0].second);
    EXPECT_TRUE(label->OrientationProperties()->IsDataDefault(PVA::Core::States::ApplicationOrientation::L));

    // Showing goes through the controls controller, which restores the label, and not through the
    // grid's visibility call.
    hidden->SetValue(Holder(false), true);
    ASSERT_EQ(controls.restored.size(), 1u);
    EXPECT_EQ(controls.restored[0], label);

    // Made without a controls controller (as the decoder and the catalogue make them), it asks the
    // live one: a tab page shown again is put back, not logged as unrestorable.
    auto page = Make<LabelModel>("page");
    Attach(panel, page);
    auto made = AddAttribute<HiddenAttribute>(page, PropertyType::General, false, logger, &grid, nullptr);
    page->SetVisibility(false);
    made->SetValue(Holder(false), true);
    // The list still holds the label restored earlier, so the page is the second entry.
    ASSERT_EQ(controls.restored.size(), 2u);
    EXPECT_EQ(controls.restored[1], page);
    EXPECT_EQ(logger.errors, 0);
}

TEST_F(BehaviourTest, EnabledUnderGeneralDisablesAndAnnouncesUnderBorderSwitchesTheBorder)
{
    auto label = Make<LabelModel>("label");
    auto facade = std::make_shared<FakeFacade>();
    label->SetFacade(facade);
    auto general = AddAttribute<EnabledAttribute>(label, PropertyType::General, true);
    auto border = AddAttribute<EnabledAttribute>(label, PropertyType::Border, true);
    std::vector<bool> heard;
    auto token = EnabledAttributeChangeEvent::SubscribeToken(
        [&](const EnabledAttributeChangeEvent::SignalData& data) {
            EXPECT_EQ(data.Control, label);
            heard.push_back(data.IsEnabled);
        });

    // The same attribute kind acts by the property it sits under. Under General it disables the
    // control and sends the event, and leaves the border alone.
    general->SetValue(Holder(false), true);
    EXPECT_FALSE(label->IsEnabled().Value());
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_TRUE(facade->borders.empty());

    border->SetValue(Holder(false), true);
    EXPECT_EQ(facade->borders, std::vector<bool>{false});
    // Still the one event from the General change: switching the border is not announced and does
    // not enable the control again.
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_FALSE(label->IsEnabled().Value());
}

TEST_F(BehaviourTest, SelectedIdSelectsExactlyTheMatchingRadioButton)
{
    auto group = Make<RadioButtonGroupModel>("group");
    auto first = MakeRadio("r1", "1");
    auto second = MakeRadio("r2", "2");
    Attach(group, first);
    Attach(group, second);
    // The first button starts selected, so the change to "2" has to clear it as well as select the
    // second.
    first->SetSelected(true);
    auto id = AddAttribute<CloneableSelectedIdAttribute>(group, PropertyType::Group);

    id->SetValue(Holder("2"), true);
    EXPECT_FALSE(first->IsSelected());
    EXPECT_TRUE(second->IsSelected());

    // An empty id matches no button and leaves the selection as it is, rather than clearing it.
    id->SetValue(Holder(""), true);
    EXPECT_TRUE(second->IsSelected());
}

TEST_F(BehaviourTest, CloneableRegistersOnceAndLeavesNoHandlerAfterDispose)
{
    using MerrowinLab::Events::EventManager;
    // The handler count belongs to the event type as a whole, not to this test, so the checks
    // compare with the count taken before.
    const auto before = EventManager::HandlerCount<CloneableAttributeChangedEvent>();
    auto panel = Make<PanelModel>("panel");
    auto label = Make<LabelModel>("label");
    Attach(panel, label);
    auto cloneable = AddAttribute<CloneableAttribute>(label, PropertyType::General, true, logger);
    cloneable->Initialize();
    EXPECT_TRUE(label->IsCloneable());
    // Initialising again must not register a second handler, or a single change would be handled
    // twice.
    cloneable->Initialize();
    EXPECT_EQ(EventManager::HandlerCount<CloneableAttributeChangedEvent>(), before + 1);

    // The link also works from the control to the attribute: changing the control's flag updates
    // the attribute's value.
    label->SetCloneable(false);
    EXPECT_FALSE(cloneable->GetValue<bool>());

    cloneable->Dispose();
    EXPECT_EQ(EventManager::HandlerCount<CloneableAttributeChangedEvent>(), before);
}

TEST_F(BehaviourTest, FocusedOnAControlWarnsTwice)
{
    auto label = Make<LabelModel>("label");
    auto focused = AddAttribute<FocusedAttribute>(label, PropertyType::General, false, logger);
    focused->SetValue(Holder(true), true);
    // The logger has counted since the fixture was built, so the two warnings cover creating the
    // attribute and setting it once.
    EXPECT_EQ(logger.warnings, 2);
}

TEST_F(BehaviourTest, ScrollOrientationTurnsTheControlsScrolling)
{
    auto panel = Make<PanelModel>("panel");
    auto facade = std::make_shared<FakeFacade>();
    panel->SetFacade(facade);
    // Scrolling is switched on before the attribute exists, so the facade may already have
    // recorded a direction. That is why the check below looks at the last entry.
    panel->IsScrollable().SetValueAndForceNotify(true);
    auto orientation = AddAttribute<OrientationAttribute>(panel, PropertyType::Scroll, Orientation::Vertical);

    orientation->SetValue(Holder(Orientation::Horizontal), true);
    EXPECT_EQ(panel->ScrollOrientation(), Orientation::Horizontal);
    ASSERT_FALSE(facade->scrollDirections.empty());
    EXPECT_EQ(facade->scrollDirections.back(), Orientation::Horizontal);
    // The helper's list is compared as a whole: the change has to reach it exactly once, in
    // addition to the model and the facade.
    EXPECT_EQ(grid.helper.directions, std::vector<Orientation>{Orientation::Horizontal});
}

} // namespace
