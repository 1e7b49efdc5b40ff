#include "runtime/services/ToggleValueInActionMarshaler.h"

#include "model/kinds/KindsTestKit.h"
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

// A group of three radio buttons whose items send "low", "mid" and "high"; the second is selected.
// Without item values (or with an empty one) a row sends its caption.
struct RadioGroup {
    explicit RadioGroup(std::optional<std::string> values = R"(["low","mid","high"])")
    {
        KindsTest::AddAttribute<TextAttribute>(group, PropertyType::Group, R"(["Low","Mid","High"])");
        if (values) {
            KindsTest::AddAttribute<ActionAttribute>(group, PropertyType::Group, *values);
        }
        for (int i = 0; i < 3; ++i) {
            radios.push_back(KindsTest::MakeRadio("r" + std::to_string(i), std::to_string(i + 1)));
            KindsTest::Attach(group, radios.back());
        }
        group->SelectOnlyViewRadiobutton(radios[1]);
    }
    std::vector<bool> Selected() const
    {
        std::vector<bool> selected;
        for (const auto& radio : radios) {
            selected.push_back(radio->IsSelected());
        }
        return selected;
    }
    std::shared_ptr<RadioButtonGroupModel> group = KindsTest::Make<RadioButtonGroupModel>("group");
    std::vector<std::shared_ptr<RadiobuttonModel>> radios;
};

TEST(ToggleValueInActionMarshalerTest, ARadioTapSelectsOnlyThatRadioAndTheGroupCarriesTheItemValue)
{
    // The radio carries the action, or its group does (the group's gateway was found first).
    for (const bool fromGroup : {false, true}) {
        RadioGroup g;
        std::shared_ptr<ControlModel> target = fromGroup ? std::shared_ptr<ControlModel>(g.group) : g.radios[2];
        EXPECT_EQ(ToggleValueInActionMarshaler::ResolveToggleControlClicked(target, g.radios[2], std::nullopt, false), "high") << fromGroup;
        EXPECT_EQ(target, g.group) << "the event names the group, its type RadioButtonGroup";
        EXPECT_EQ(g.Selected(), (std::vector<bool>{false, false, true}));
    }
    struct Case {
        std::optional<std::string> values;
        int row;
        const char* sent;
    };
    for (const Case& c : {Case{std::nullopt, 0, "Low"}, Case{std::nullopt, 2, "High"}, Case{R"(["low","","high"])", 1, "Mid"},
                          Case{R"(["low","","high"])", 2, "high"}}) {
        RadioGroup g(c.values);
        std::shared_ptr<ControlModel> target = g.radios[c.row];
        EXPECT_EQ(ToggleValueInActionMarshaler::ResolveToggleControlClicked(target, g.radios[c.row], std::nullopt, false), c.sent)
            << c.values.value_or("no values") << " row " << c.row;
    }
    // A radio outside a group is no toggle.
    auto lone = KindsTest::MakeRadio("lone", "1");
    std::shared_ptr<ControlModel> target = lone;
    EXPECT_EQ(Resolve(target), std::nullopt);
    EXPECT_EQ(target, lone);
}

// A toggle flips on each tap; an off-and-on pair sends the text of the new state, any other value
// of its own is left for the action to send.
TEST(ToggleValueInActionMarshalerTest, AToggleFlipsAndSendsThePairsTextOrKeepsItsOwnValue)
{
    struct Case {
        const char* name;
        std::string tapValue;
        std::optional<std::string> first, second;
    };
    const Case cases[] = {
        {"a value of its own", "lamp", std::nullopt, std::nullopt},
        {"an off-and-on pair", R"(["Off","On"])", "On", "Off"},
        {"a pair after spaces", R"( ["dark","lit"])", "lit", "dark"},
    };
    for (const auto& c : cases) {
        auto toggle = NewToggle(ControlType::Toggle, false, c.tapValue);
        const auto selected = toggle->GetProperty(PropertyType::State)->GetAttribute(AttributeType::Selected);
        EXPECT_EQ(Resolve(toggle), c.first) << c.name;
        EXPECT_TRUE(selected->GetValue()->Value.As<bool>().value_or(false)) << c.name;
        EXPECT_EQ(Resolve(toggle), c.second) << c.name;
        EXPECT_FALSE(selected->GetValue()->Value.As<bool>().value_or(true)) << c.name;
    }
}

TEST(ToggleValueInActionMarshalerTest, AButtonInAToggleBarSendsTheBarsValueForIt)
{
    auto bar = KindsTest::Make<ToggleBarModel>("bar", nullptr);
    KindsTest::AddAttribute<ActionAttribute>(bar, PropertyType::Group, R"(["a"])");
    std::vector<std::shared_ptr<ControlModel>> buttons;
    for (int i = 0; i < 2; ++i) {
        buttons.push_back(KindsTest::Make<ButtonModel>("b" + std::to_string(i)));
        KindsTest::Attach(bar, buttons.back());
    }
    // The button itself carries the action, or the bar does with the button as the clicked control.
    for (const auto& [target, clicked, expected] : {std::tuple{buttons[0], buttons[0], "a"}, std::tuple{buttons[1], buttons[1], "2"},
                                                    std::tuple{std::shared_ptr<ControlModel>(bar), buttons[1], "2"}}) {
        auto resolved = target;
        EXPECT_EQ(ToggleValueInActionMarshaler::ResolveToggleControlClicked(resolved, clicked, std::nullopt, false), expected);
        EXPECT_EQ(resolved, target);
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
