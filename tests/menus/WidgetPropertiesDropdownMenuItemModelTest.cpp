// A row of the widget properties menu read against its attribute: which option it shows chosen,
// which option is the macrotype default, and what choosing an option makes of the edit type.
#include "menus/dropdowns/WidgetPropertiesDropdownMenuItemModel.h"
#include "model/enums/AttributeEditTypeLegacy.h"
#include "model/widgets/WidgetTestKit.h"

#include <gtest/gtest.h>

#include <optional>

namespace WidgetPropertiesDropdownMenuItemModelTest {
namespace {

using namespace PVA::Core::Models;
using Model = PVA::GUI::WidgetPropertiesDropdownMenuItemModel;
using Option = PVA::GUI::WidgetPropertyAttributeSetOption;

struct Row {
    Row()
    {
        // The requested type is ignored: whatever is held comes back, and null until Hold has run.
        lookups.Attribute = [this](AttributeType) -> Model::AttributePtr { return attribute; };
        lookups.HasExternalGateway = [this](const IAttribute&) { return external; };
        lookups.MacrotypeDefault = [this](const IAttribute&) { return fallback; };
    }
    Model Make() const
    {
        return Model("Hidden", PVA::GUI::UiMenuItemType::ItemForward, AttributeType::Hidden, PVA::GUI::PropertyAttributeOptionType::Boolean,
                     PVA::GUI::InteractableComponentStateType::Enabled, lookups);
    }
    // Puts a fresh attribute in place each time, so an edit type set on the previous one is lost;
    // set it after this call.
    void Hold(DynamicValue value)
    {
        attribute = std::make_shared<WidgetTest::TypedAttribute>(AttributeType::Hidden);
        attribute->SetValue(std::make_shared<AttributeValue>(std::move(value)), false);
    }

    Model::Lookups lookups;
    Model::AttributePtr attribute;
    bool external = false;
    // Empty stands for a widget without macrotype data.
    std::optional<DynamicValue> fallback;
};

TEST(WidgetPropertiesDropdownMenuItemModelTest, TheChosenOptionFollowsThePluginLinkThenTheValue)
{
    struct Case {
        const char* name;
        std::optional<DynamicValue> value;
        AttributeEditTypeLegacy editType;
        bool external;
        Option chosen;
    };
    // Either plugin sign outranks the value: the attribute marked FromPlugin holds true yet shows
    // FromPlugin, not Enable, and the external link does the same to a Manually edited false.
    const Case cases[] = {
        {"no attribute", std::nullopt, AttributeEditTypeLegacy::NotDefined, false, Option::None},
        {"true", DynamicValue(true), AttributeEditTypeLegacy::Manually, false, Option::Enable},
        {"false", DynamicValue(false), AttributeEditTypeLegacy::Manually, false, Option::Disable},
        {"marked plugin-driven", DynamicValue(true), AttributeEditTypeLegacy::FromPlugin, false, Option::FromPlugin},
        {"linked on the desktop", DynamicValue(false), AttributeEditTypeLegacy::Manually, true, Option::FromPlugin},
    };
    for (const auto& c : cases) {
        Row row;
        // Without a value the attribute stays null, so the first case's edit type is never
        // applied.
        if (c.value) {
            row.Hold(*c.value);
            row.attribute->SetAttributeEditType(c.editType);
        }
        row.external = c.external;
        EXPECT_EQ(row.Make().GetAttributeOption(), c.chosen) << c.name;
    }
}

TEST(WidgetPropertiesDropdownMenuItemModelTest, OnlyTheSwitchOptionEqualToABooleanDefaultIsTheDefault)
{
    struct Case {
        const char* name;
        DynamicValue value;
        std::optional<DynamicValue> fallback;
        bool enableIsDefault;
        bool disableIsDefault;
    };
    // The default is matched against the option, not against the value held: with true held and
    // false as default, Disable is the default. The text "1" counts as on, while a held 2.5 leaves
    // neither option marked although a default exists.
    const Case cases[] = {
        {"default off", DynamicValue(true), DynamicValue(false), false, true},
        {"default on, as text", DynamicValue(false), DynamicValue(std::string("1")), true, false},
        {"no macrotype data", DynamicValue(true), std::nullopt, false, false},
        {"value not a switch", DynamicValue(2.5f), DynamicValue(false), false, false},
    };
    for (const auto& c : cases) {
        Row row;
        row.Hold(c.value);
        row.fallback = c.fallback;
        const auto model = row.Make();
        EXPECT_EQ(model.AttributeValueIsDefault(Option::Enable), c.enableIsDefault) << c.name;
        EXPECT_EQ(model.AttributeValueIsDefault(Option::Disable), c.disableIsDefault) << c.name;
        EXPECT_FALSE(model.AttributeValueIsDefault(Option::FromPlugin)) << c.name;
    }
}

TEST(WidgetPropertiesDropdownMenuItemModelTest, ChoosingAnOptionSetsTheEditType)
{
    Row row;
    row.Hold(DynamicValue(true));
    const auto model = row.Make();
    // All steps share one attribute, so each starts from the edit type the step before left: None
    // is checked straight after FromPlugin, and Disable last has to turn it back to Manually.
    for (const auto& [option, editType] : {std::pair{Option::FromPlugin, AttributeEditTypeLegacy::FromPlugin},
                                           std::pair{Option::None, AttributeEditTypeLegacy::FromPlugin},
                                           std::pair{Option::Disable, AttributeEditTypeLegacy::Manually}}) {
        // The model is const, but the edit type lands on the attribute it looks up, which is why
        // the result is read from the row.
        model.SetAssignmentType(option);
        EXPECT_EQ(row.attribute->AttributeEditType(), editType) << static_cast<int>(option);
    }
}

} // namespace
} // namespace WidgetPropertiesDropdownMenuItemModelTest
