#include "model/widgets/WidgetTestKit.h"

#include "app/editing/ToggleAttributeService.h"
#include "model/values/AttributeValue.h"

#include <gtest/gtest.h>

namespace ToggleTest {
namespace {

using PVA::Core::Services::ToggleAttributeService;
using namespace WidgetTest;

struct Radio {
    std::shared_ptr<DefaultControlModel> control;
    std::shared_ptr<IAttribute> tag;
    std::shared_ptr<IAttribute> value;
    std::shared_ptr<IAttribute> groupEnabled;

    bool Selected() const { return value->GetValue<bool>(); }
    void MoveTo(const std::string& group) const { tag->SetValues(std::make_shared<AttributeValue>(DynamicValue(group))); }
};

Radio MakeRadio(const std::string& uid, const std::string& group, bool selected)
{
    Radio radio;
    radio.control = ModelTest::NewControl(uid);
    radio.tag = AddAttribute(radio.control, PropertyType::Group, AttributeType::Tag, group);
    radio.value = AddAttribute(radio.control, PropertyType::Value, AttributeType::BooleanValue, selected);
    radio.groupEnabled = AddAttribute(radio.control, PropertyType::Group, AttributeType::Enabled, true);
    return radio;
}

class ToggleAttributeServiceTest : public ::testing::Test {
protected:
    ToggleAttributeService service;
};

TEST_F(ToggleAttributeServiceTest, MovingTheSelectedRadioSelectsTheFirstRadioLeftInItsGroup)
{
    const auto first = MakeRadio("r1", "A", false);
    const auto moved = MakeRadio("r2", "A", true);
    const auto other = MakeRadio("r3", "B", false);
    for (const auto* radio : {&first, &moved, &other}) {
        service.RegisterRadio(radio->control);
    }
    ASSERT_EQ(service.RegisteredRadioCount(), 3u);

    moved.MoveTo("B");
    EXPECT_FALSE(moved.Selected());
    EXPECT_TRUE(first.Selected());
    EXPECT_FALSE(other.Selected());
}

TEST_F(ToggleAttributeServiceTest, WhenTheMovedRadioIsFirstInItsOldGroupItIsSelectedAgain)
{
    const auto moved = MakeRadio("r1", "A", true);
    const auto second = MakeRadio("r2", "A", false);
    service.RegisterRadio(moved.control);
    service.RegisterRadio(second.control);
    moved.MoveTo("B");
    EXPECT_TRUE(moved.Selected());
    EXPECT_FALSE(second.Selected());
}

TEST_F(ToggleAttributeServiceTest, AnUnselectedRadioChangesNoSelection)
{
    const auto selected = MakeRadio("r1", "A", true);
    const auto moved = MakeRadio("r2", "A", false);
    service.RegisterRadio(selected.control);
    service.RegisterRadio(moved.control);
    moved.MoveTo("B");
    EXPECT_TRUE(selected.Selected());
    EXPECT_FALSE(moved.Selected());
}

TEST_F(ToggleAttributeServiceTest, EmptyTagOrNoGroupRegistersNothingAndIsNotWatched)
{
    const auto untagged = MakeRadio("r1", "", true);
    const auto stayer = MakeRadio("r2", "", false);
    auto bare = ModelTest::NewControl("bare");
    service.RegisterRadio(untagged.control);
    service.RegisterRadio(bare);
    service.RegisterRadio(nullptr);
    EXPECT_EQ(service.RegisteredRadioCount(), 0u);
    untagged.MoveTo("B");
    EXPECT_TRUE(untagged.Selected());
}

TEST_F(ToggleAttributeServiceTest, UnregisteringStopsTheWatchAndForgetsTheRadio)
{
    const auto first = MakeRadio("r1", "A", false);
    const auto moved = MakeRadio("r2", "A", true);
    service.RegisterRadio(first.control);
    service.RegisterRadio(moved.control);
    service.UnregisterRadio(moved.control);
    service.UnregisterRadio(ModelTest::NewControl("unknown"));
    EXPECT_EQ(service.RegisteredRadioCount(), 1u);
    moved.MoveTo("B");
    EXPECT_TRUE(moved.Selected());
    EXPECT_FALSE(first.Selected());
}

TEST_F(ToggleAttributeServiceTest, ADisabledGroupPropertyIsNotWatched)
{
    const auto first = MakeRadio("r1", "A", false);
    const auto moved = MakeRadio("r2", "A", true);
    moved.groupEnabled->SetDefaultValue(ModelTest::Holder(false));
    service.RegisterRadio(first.control);
    service.RegisterRadio(moved.control);
    moved.MoveTo("B");
    EXPECT_TRUE(moved.Selected());
    EXPECT_FALSE(first.Selected());
}

TEST_F(ToggleAttributeServiceTest, OtherGroupAttributesAreIgnored)
{
    const auto first = MakeRadio("r1", "A", false);
    const auto radio = MakeRadio("r2", "A", true);
    const auto other = AddAttribute(radio.control, PropertyType::Group, AttributeType::Text, std::string("x"));
    service.RegisterRadio(first.control);
    service.RegisterRadio(radio.control);
    other->SetValues(std::make_shared<AttributeValue>(DynamicValue(std::string("y"))));
    EXPECT_TRUE(radio.Selected());
    EXPECT_FALSE(first.Selected());
}

} // namespace
} // namespace ToggleTest
