#include "editor/controllers/AttributeController.h"

#include "editor/commands/AutoFitControlInnerSizeCommand.h"
#include "model/contracts/ICommand.h"
#include "model/controls/kinds/PanelModel.h"
#include "model/events/ControlEvents.h"
#include "model/events/ExecuteCommandEvent.h"
#include "model/enums/Orientation.h"
#include "model/widgets/WidgetTestKit.h"

#include "model/values/ActionAttributeValue.h"
#include "network/models/NetworkEntityModelAttribute.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using PVA::Core::Models::ActionAttributeValue;
using PVA::Core::Models::ActionType;
using PVA::Core::Models::AttributeType;
using PVA::Core::Models::AttributeValue;
using PVA::Core::Models::DynamicValue;
using PVA::Network::NetworkEntityModelAttribute;

std::shared_ptr<NetworkEntityModelAttribute> Record(AttributeType type, std::shared_ptr<AttributeValue> value)
{
    auto record = std::make_shared<NetworkEntityModelAttribute>();
    record->AttributeType = type;
    record->AttributeValue = std::move(value);
    return record;
}

std::shared_ptr<AttributeValue> Plain(DynamicValue value) { return std::make_shared<AttributeValue>(std::move(value)); }

TEST(AttributeControllerTest, ParseNetworkAttributeGivesTheDeviceForm)
{
    struct Case {
        std::string name;
        std::shared_ptr<NetworkEntityModelAttribute> record;
        // The action type of the result; none for a plain value.
        std::optional<ActionType> action;
        DynamicValue value;
    };
    const Case cases[] = {
        {"action value keeps its type", Record(AttributeType::Action, std::make_shared<ActionAttributeValue>(ActionType::Hold, "H")),
         ActionType::Hold, std::string("H")},
        {"action record with a plain value taps", Record(AttributeType::Action, Plain(std::string("go"))), ActionType::Tap,
         std::string("go")},
        {"action value without a type stays without", Record(AttributeType::Action,
         std::make_shared<ActionAttributeValue>(ActionType::None, "n")), ActionType::None, std::string("n")},
        {"action record without a value", Record(AttributeType::Action, nullptr), std::nullopt, std::string()},
        {"text", Record(AttributeType::Text, Plain(std::string("hello"))), std::nullopt, std::string("hello")},
        {"boolean text", Record(AttributeType::Hidden, Plain(std::string("False"))), std::nullopt, false},
        {"number text", Record(AttributeType::Thickness, Plain(std::string("7"))), std::nullopt, std::int32_t{7}},
        {"text record without a value", Record(AttributeType::Text, nullptr), std::nullopt, DynamicValue()},
        {"offset that is no JSON", Record(AttributeType::Offset, Plain(std::string("{oops"))), std::nullopt, std::string()},
        {"no record", nullptr, std::nullopt, std::string()},
    };
    const PVA::Core::Controllers::AttributeController controller;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = controller.ParseNetworkAttribute(c.record);
        ASSERT_NE(parsed, nullptr);
        const auto* action = dynamic_cast<const ActionAttributeValue*>(parsed.get());
        EXPECT_EQ(action != nullptr, c.action.has_value());
        if (action != nullptr && c.action) {
            EXPECT_EQ(action->ActionType, *c.action);
        }
        EXPECT_EQ(parsed->Value, c.value);
    }
}

TEST(AttributeControllerTest, ParsedValueIsANewHolder)
{
    const auto held = Plain(std::string("same"));
    const auto record = Record(AttributeType::Text, held);
    const auto parsed = PVA::Core::Controllers::AttributeController().ParseNetworkAttribute(record);
    EXPECT_NE(parsed, held);
    parsed->Value = std::string("changed");
    EXPECT_EQ(held->Value, DynamicValue(std::string("same")));
}

TEST(AttributeControllerTest, AScrollOrientationTurnsAPanelsScrollingWhenTheAttributeIsMade)
{
    using PVA::Core::Models::ControlModel;
    using PVA::Core::Models::ControlType;
    using PVA::Core::Models::Orientation;
    using PVA::Core::Models::PanelModel;
    using PVA::Core::Models::PropertyType;
    struct Case {
        std::string name;
        bool panel;
        PropertyType property;
        AttributeType attribute;
        std::string text;
        Orientation expected;
    };
    const Case cases[] = {
        {"a scroll panel, by name", true, PropertyType::Scroll, AttributeType::Orientation, "Horizontal", Orientation::Horizontal},
        {"a scroll panel, by number", true, PropertyType::Scroll, AttributeType::Orientation, "1", Orientation::Horizontal},
        {"a text naming no direction", true, PropertyType::Scroll, AttributeType::Orientation, "sideways", Orientation::Vertical},
        {"another property", true, PropertyType::Group, AttributeType::Orientation, "Horizontal", Orientation::Vertical},
        {"another attribute", true, PropertyType::Scroll, AttributeType::Text, "Horizontal", Orientation::Vertical},
        {"a control that is no panel", false, PropertyType::Scroll, AttributeType::Orientation, "Horizontal", Orientation::Vertical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<ControlModel> control =
            c.panel ? std::static_pointer_cast<ControlModel>(ControlModel::Make<PanelModel>())
                    : WidgetTest::NewTyped("b", ControlType::Button);
        const auto attribute = WidgetTest::AddAttribute(control, c.property, c.attribute, DynamicValue(c.text));
        PVA::Core::Controllers::AttributeController::CheckAttributeOptions(*attribute);
        EXPECT_EQ(control->ScrollOrientation(), c.expected);
    }
}

TEST(AttributeControllerTest, OnlyAMasterThatChangesParentRefitsItsOldParent)
{
    using PVA::Control::Dynamic::ControlRole;
    using PVA::Core::Signals::ControlParentChangedEvent;
    using PVA::Core::Signals::ExecuteCommandEvent;
    const PVA::Core::Controllers::AttributeController controller;
    std::vector<std::shared_ptr<PVA::Core::Models::ICommand>> published;
    const auto listening = ExecuteCommandEvent::SubscribeToken([&](const ExecuteCommandEvent::SignalData& data) { published.push_back(data.Command); });
    const auto oldParent = WidgetTest::NewTyped("old", PVA::Core::Models::ControlType::Panel);
    const auto newParent = WidgetTest::NewTyped("new", PVA::Core::Models::ControlType::Panel);
    for (const ControlRole role : {ControlRole::None, ControlRole::Slave, ControlRole::Master}) {
        const auto control = WidgetTest::NewTyped("c", PVA::Core::Models::ControlType::Button);
        control->SetRole(role);
        ControlParentChangedEvent::Invoke({oldParent, newParent, control});
    }
    ASSERT_EQ(published.size(), 1U) << "only the master";
    EXPECT_NE(dynamic_cast<PVA::Core::Commands::AutoFitControlInnerSizeCommand*>(published[0].get()), nullptr);
    EXPECT_EQ(published[0]->Context(), oldParent);
}

} // namespace
