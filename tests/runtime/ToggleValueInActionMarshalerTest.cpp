#include "runtime/services/ToggleValueInActionMarshaler.h"

#include "model/values/ActionAttributeValue.h"
#include "model/widgets/WidgetTestKit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace PVA::Core::Models;
using PVA::GUI::Services::ToggleValueInActionMarshaler;

std::shared_ptr<ControlModel> NewToggle(ControlType type, bool selected, const std::string& tapValue)
{
    auto control = WidgetTest::NewTyped("T", type);
    WidgetTest::AddAttribute(control, PropertyType::State, AttributeType::Selected, DynamicValue(selected));
    const auto action = WidgetTest::AddAttribute(control, PropertyType::Action, AttributeType::Action, DynamicValue());
    action->SetValue(std::make_shared<ActionAttributeValue>(ActionType::Tap, DynamicValue(tapValue)), false);
    return control;
}

std::optional<std::string> Resolve(std::shared_ptr<ControlModel>& target, const std::optional<std::string>& gateway = std::nullopt,
                                   bool desktopOwnsState = false)
{
    return ToggleValueInActionMarshaler::ResolveToggleControlClicked(target, target, gateway, desktopOwnsState);
}

TEST(ToggleValueInActionMarshalerTest, ACheckboxSendsOneThenZeroAndStoresItInItsTapAction)
{
    auto box = NewToggle(ControlType::Checkbox, false, "");
    EXPECT_EQ(Resolve(box), "1");
    const auto action = box->GetProperty(PropertyType::Action)->GetAttribute(AttributeType::Action, ActionType::Tap);
    ASSERT_TRUE(action);
    EXPECT_EQ(action->GetValue()->Value.As<std::int32_t>(), 1);
    EXPECT_EQ(Resolve(box), "0");
    EXPECT_EQ(action->GetValue()->Value.As<std::int32_t>(), 0);
}

TEST(ToggleValueInActionMarshalerTest, AToggleSwitchSendsTheElementOfItsNewState)
{
    struct Case {
        const char* name;
        std::string array;
        std::optional<std::string> gateway;
        bool desktopOwnsState;
        std::string first, second;
    };
    const Case cases[] = {
        {"own array", R"(["A","B"])", std::nullopt, false, "B", "A"},
        {"gateway array wins", R"(["A","B"])", R"(["X","Y"])", false, "Y", "X"},
        {"desktop owns the state: not flipped", R"(["A","B"])", std::nullopt, true, "A", "A"},
        {"no element: 1 or 0", R"(["A"])", std::nullopt, false, "1", "A"},
        {"no array at all", "", std::nullopt, false, "1", "0"},
    };
    for (const auto& c : cases) {
        auto toggle = NewToggle(ControlType::ToggleSwitch, false, c.array);
        EXPECT_EQ(Resolve(toggle, c.gateway, c.desktopOwnsState), c.first) << c.name;
        EXPECT_EQ(Resolve(toggle, c.gateway, c.desktopOwnsState), c.second) << c.name;
    }
}

TEST(ToggleValueInActionMarshalerTest, OtherControlsAreNoToggle)
{
    auto button = NewToggle(ControlType::Button, false, "go");
    EXPECT_EQ(Resolve(button), std::nullopt);
    EXPECT_EQ(ToggleValueInActionMarshaler::GetStringArrayElement(R"(["a","b","c"])", 2), "c");
    EXPECT_EQ(ToggleValueInActionMarshaler::GetStringArrayElement(R"(["a)", 0), "a");
}

} // namespace
