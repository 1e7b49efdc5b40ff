/*
 * Tests that a text size or alignment set on one button of a toggle bar is copied to the bar's
 * other buttons. TrySync takes the attribute being changed and the new value, and writes to the
 * matching attribute of the siblings; the changed attribute itself is left to the caller.
 * SetAttributeValueCommand is such a caller, so the last test runs both together through Do and
 * Undo.
 */
#include "editor/commands/SetAttributeValueCommand.h"
#include "editor/commands/ToggleBarInnerButtonsPropertySyncer.h"
#include "model/values/AttributeValue.h"
#include "model/widgets/WidgetTestKit.h"

#include <gtest/gtest.h>

namespace {

using PVA::Core::Controllers::ToggleBarInnerButtonsPropertySyncer;
using namespace WidgetTest;

// A toggle bar with three buttons, each with a Text property holding size, alignment and colour.
class ToggleBarSyncTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const auto& uid : {"b1", "b2", "b3"}) {
            auto button = NewTyped(uid, ControlType::Button);
            ModelTest::Attach(bar, button);
            // The buttons start out equal, so a value that differs afterwards was written by the
            // code under test.
            AddAttribute(button, PropertyType::Text, AttributeType::Size, 10);
            AddAttribute(button, PropertyType::Text, AttributeType::Alignment, std::string("Left"));
            AddAttribute(button, PropertyType::Text, AttributeType::Color, std::string("FFFFFFFF"));
        }
    }
    // The index follows the order of attachment: 0 is b1, 2 is b3. Nothing is checked for null, so
    // the button must carry the attribute asked for.
    std::shared_ptr<IAttribute> Of(int index, AttributeType type) const
    {
        return bar->Children()[index]->GetProperty(PropertyType::Text)->GetAttribute(type);
    }
    static std::shared_ptr<AttributeValue> Value(DynamicValue value) { return std::make_shared<AttributeValue>(std::move(value)); }

    std::shared_ptr<TypedControl> bar = NewTyped("bar", ControlType::ToggleBar);
};

TEST_F(ToggleBarSyncTest, SizeAndAlignmentReachEveryOtherButtonWithItsOwnHolder)
{
    const auto size = Value(14);
    ToggleBarInnerButtonsPropertySyncer::TrySync(*Of(0, AttributeType::Size), size);
    EXPECT_EQ(Of(1, AttributeType::Size)->GetValue<int>(), 14);
    EXPECT_EQ(Of(2, AttributeType::Size)->GetValue<int>(), 14);
    // Compares holders, not numbers. If the buttons shared one holder, a later change through one
    // button would show in the others.
    EXPECT_NE(Of(1, AttributeType::Size)->GetValue(), size);
    EXPECT_EQ(Of(0, AttributeType::Size)->GetValue<int>(), 10) << "the caller sets its own attribute";

    // Starts from the last button, so the sync has to reach backwards as well; the source need not
    // be the first child.
    ToggleBarInnerButtonsPropertySyncer::TrySync(*Of(2, AttributeType::Alignment), Value(std::string("Right")));
    EXPECT_EQ(Of(0, AttributeType::Alignment)->GetValue<std::string>(), "Right");
    EXPECT_EQ(Of(1, AttributeType::Alignment)->GetValue<std::string>(), "Right");
}

TEST_F(ToggleBarSyncTest, OtherAttributesAndButtonsOffABarChangeNothing)
{
    // Colour stays a matter of the single button, although it sits in the same Text property as
    // size and alignment.
    ToggleBarInnerButtonsPropertySyncer::TrySync(*Of(0, AttributeType::Color), Value(std::string("000000FF")));
    EXPECT_EQ(Of(1, AttributeType::Color)->GetValue<std::string>(), "FFFFFFFF");

    // These two buttons are siblings with matching size attributes, but their parent is not
    // created as a toggle bar. The sibling keeping 10 shows that a common parent is not enough.
    auto panel = ModelTest::NewControl("panel");
    auto loose = NewTyped("loose", ControlType::Button);
    auto sibling = NewTyped("sibling", ControlType::Button);
    ModelTest::Attach(panel, loose);
    ModelTest::Attach(panel, sibling);
    const auto looseSize = AddAttribute(loose, PropertyType::Text, AttributeType::Size, 10);
    const auto siblingSize = AddAttribute(sibling, PropertyType::Text, AttributeType::Size, 10);
    ToggleBarInnerButtonsPropertySyncer::TrySync(*looseSize, Value(20));
    EXPECT_EQ(siblingSize->GetValue<int>(), 10);
}

TEST_F(ToggleBarSyncTest, TheAttributeCommandSyncsTheBarOnDoAndOnUndo)
{
    // Changes the middle button. The loops include index 1, so they check the command's own write
    // along with the synced ones: 18 everywhere after Do, 10 everywhere after Undo.
    PVA::Core::Commands::SetAttributeValueCommand command(Of(1, AttributeType::Size), Value(18), false);
    command.Do();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Of(i, AttributeType::Size)->GetValue<int>(), 18) << i;
    }
    command.Undo();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Of(i, AttributeType::Size)->GetValue<int>(), 10) << i;
    }
}

} // namespace
