// Widget and main-panel models completed from the catalogue's macrotypes.
#include "PluginsTestKit.h"

#include "foundation/logging/ILogger.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/kinds/ControlKinds.h"
#include "model/values/ActionAttributeValue.h"
#include "model/widgets/WidgetModel.h"

#include <string>
#include <vector>

namespace {

using PVA::Core::Models::ActionType;
using PVA::Core::Models::AttributeType;
using PVA::Core::Models::PropertyType;

// Drops every message, so the attribute factory gets the logger it needs and the tests judge only
// the models that come out.
struct QuietLogger final : PVA::Core::Services::ILogger {
    void Log(const PVA::Core::Services::LogMessage&) override {}
    void LogException(const std::exception&) override {}
    void LogError(const PVA::Core::Services::LogMessage&) override {}
    void LogWarning(const PVA::Core::Services::LogMessage&) override {}
};

class MacrotypeModelInitTest : public PluginsTest::CatalogueTest {
protected:
    std::string Text(const PVA::Core::Models::IEntityWithProperties& owner, PropertyType p, AttributeType a) const
    {
        for (const auto& property : owner.Properties()) {
            if (property->GetPropertyType() == p) {
                const auto attribute = property->GetAttribute(a);
                return attribute && attribute->GetValue() ? attribute->GetValue()->ToString() : "<none>";
            }
        }
        return "<no property>";
    }
    // Keeps the owner's order and any duplicates, so comparing the result with a list checks the
    // order and that no type occurs twice.
    std::vector<PropertyType> Types(const PVA::Core::Models::IEntityWithProperties& owner) const
    {
        std::vector<PropertyType> types;
        for (const auto& property : owner.Properties()) {
            types.push_back(property->GetPropertyType());
        }
        return types;
    }

    // Members are initialised in declaration order: logger must stay above attributes, and both
    // factories above the pair that bundles them.
    QuietLogger logger;
    PVA::Core::Models::Property::CustomFactory properties;
    PVA::Core::Models::Attribute::CustomFactory attributes{logger};
    PVA::Network::ControlMacrotypeManager::ModelFactories factories{properties, attributes};
};

TEST_F(MacrotypeModelInitTest, WidgetGetsMacrotypePropertiesDefaultsAndSortingOrder)
{
    // The catalogue has to be loaded before the widget is initialised; with no macrotypes stored
    // the call adds nothing.
    Load("widget-main-panel.json");
    auto widget = std::make_shared<PVA::Core::Models::WidgetModel>();
    manager.InitializeWidgetPropsFromMacrotype(widget, factories);

    EXPECT_EQ(Types(*widget), (std::vector{PropertyType::General, PropertyType::Icon})) << "one property per type, first-met order";
    struct Case { PropertyType property; AttributeType attribute; std::string value; };
    // Three of the four rows read General, so entries of one type end up as attributes of a single
    // property. Values are compared in their text form: booleans as "True" or "False", colour
    // channels as fractions with three decimals.
    for (const auto& c : std::vector<Case>{{PropertyType::General, AttributeType::Enabled, "True"},
                                           {PropertyType::General, AttributeType::Hidden, "False"},
                                           {PropertyType::Icon, AttributeType::Color, "RGBA(1.000, 0.000, 0.000, 1.000)"},
                                           {PropertyType::General, AttributeType::SortingOrder, "0"}}) {
        EXPECT_EQ(Text(*widget, c.property, c.attribute), c.value) << static_cast<int>(c.attribute);
    }
    // The front property is General, as the order check above expects.
    const auto enabled = widget->Properties().front()->GetAttribute(AttributeType::Enabled);
    EXPECT_TRUE(enabled->IsEditable()) << "widget attributes are editable whatever the entry says";
    EXPECT_TRUE(enabled->IsExternal());
    EXPECT_EQ(enabled->Uid().size(), 8u);
}

TEST_F(MacrotypeModelInitTest, MainPanelGetsItsMacrotypeOnlyForMainPanels)
{
    Load("widget-main-panel.json");
    auto panel = PVA::Core::Models::ControlModel::Make<PVA::Core::Models::MainPanelModel>();
    manager.InitializeMainPanelPropsFromMacrotype(panel, factories);

    EXPECT_EQ(Types(*panel), (std::vector{PropertyType::Background, PropertyType::Action}));
    EXPECT_EQ(Text(*panel, PropertyType::Background, AttributeType::Color), "RGBA(0.063, 0.063, 0.063, 1.000)");
    // Unlike the widget's Enabled attribute, this one is editable but not external, and it carries
    // the uid of the macrotype entry it was made from.
    const auto bg = panel->Properties().front()->GetAttribute(AttributeType::Color);
    EXPECT_TRUE(bg->IsEditable());
    EXPECT_FALSE(bg->IsExternal());
    EXPECT_EQ(bg->ControlParamUID(), "mpBg");
    // The cast gives null for any other kind of value, so the assertion below has to stand before
    // tap is dereferenced.
    const auto tap = std::dynamic_pointer_cast<PVA::Core::Models::ActionAttributeValue>(
        panel->Properties().back()->GetAttributes().front()->GetValue());
    ASSERT_NE(tap, nullptr) << "action entries hold an action value";
    EXPECT_EQ(tap->ActionType, ActionType::Tap);

    // The catalogue that just filled the panel is still loaded, so an empty button shows that the
    // control's type decides, not a lack of data.
    auto button = PVA::Core::Models::ControlModel::Make<PVA::Core::Models::ButtonModel>();
    manager.InitializeMainPanelPropsFromMacrotype(button, factories);
    EXPECT_TRUE(button->Properties().empty()) << "only main panels take the main-panel macrotype";
}

TEST_F(MacrotypeModelInitTest, WithoutMacrotypesNothingChanges)
{
    // This catalogue does hold macrotypes, yet none that gives a main panel properties. The widget
    // half below goes further and clears the stored macrotypes first.
    Load("catalogue.json");
    auto panel = PVA::Core::Models::ControlModel::Make<PVA::Core::Models::MainPanelModel>();
    manager.InitializeMainPanelPropsFromMacrotype(panel, factories);
    EXPECT_TRUE(panel->Properties().empty());
    // The reset is a static call on shared storage, so it takes effect for the manager without
    // passing it anything.
    PVA::Network::ControlMacrotypeDataDistributor::ResetMacrotypes();
    auto widget = std::make_shared<PVA::Core::Models::WidgetModel>();
    manager.InitializeWidgetPropsFromMacrotype(widget, factories);
    EXPECT_TRUE(widget->Properties().empty());
}

} // namespace
