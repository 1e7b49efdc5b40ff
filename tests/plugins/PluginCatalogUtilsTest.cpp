// The catalog menu's levels and which catalog entries may be linked to an edited attribute.
#include "PluginCatalogTestKit.h"
#include "PluginsTestKit.h"

#include "model/controls/ControlModel.h"
#include "plugins/catalog/NetworkPluginEventModel.h"
#include "plugins/catalog/NetworkServiceModel.h"
#include "plugins/catalog/PluginCatalogUtils.h"

namespace {

using namespace PVA::Network;
using PVA::Core::Models::AttributeType;
using PVA::Core::Models::ControlType;
using Type = NetworkPluginEntityType;

// Holds a small catalog whose shape the tests depend on: captions sits in sub, which sits in top,
// while strings and ranges sit directly in flat. Each plugin has one type filter and no loaded
// parameters, so whether a plugin or category is enabled is judged here from the filters alone.
class PluginCatalogUtilsTest : public PluginsTest::ShippedControlsTest {
protected:
    PluginCatalogUtilsTest()
    {
        catalog = PluginCatalogTest::Read(R"({"Plugin": [
            {"PluginUID": "captions", "AvailableDirectionFlag": "O"}, {"PluginUID": "strings", "AvailableDirectionFlag": "O"},
            {"PluginUID": "ranges", "AvailableDirectionFlag": "I"}],
          "Category": [{"PluginCategoryUID": "top"}, {"PluginCategoryUID": "sub", "PluginCategoryParentUID": "top"},
                       {"PluginCategoryUID": "flat"}],
          "PluginCategory": [{"PluginUID": "captions", "PluginCategoryUID": "sub"}, {"PluginUID": "strings", "PluginCategoryUID": "flat"},
                             {"PluginUID": "ranges", "PluginCategoryUID": "flat"}],
          "PluginParamFilter": [{"PluginUID": "captions", "PluginParamValueType": "caption", "ValueTypeDirectionFlag": "O"},
                                {"PluginUID": "strings", "PluginParamValueType": "String", "ValueTypeDirectionFlag": "O"},
                                {"PluginUID": "ranges", "PluginParamValueType": "range_", "ValueTypeDirectionFlag": "I"}]})");
        // Initialize runs before any test body, because the tests look up plugins and categories
        // by uid straight away.
        EXPECT_TRUE(catalog->Initialize());
    }

    // Builds a fresh control for each call and overrides the accepted type names and the direction
    // of one attribute, so that a test states both itself and does not lean on the shipped values.
    std::shared_ptr<PVA::Core::Models::IAttribute> Edited(ControlType type, const std::string& name, std::set<std::string, std::less<>> names,
                                                          PluginParamDirection direction)
    {
        auto control = Build(type, "c" + std::to_string(built++));
        // Only the attribute is returned, so the fixture keeps the control alive until the test
        // ends.
        keep.push_back(control);
        auto attribute = Attribute(*control, name);
        attribute->SetValueTypeNames(std::make_shared<const PVA::Core::Models::ValueTypeNameSet>(std::move(names)));
        attribute->SetPluginParamDirection(direction);
        return attribute;
    }
    // Gives null for an unknown uid. The tests dereference the result directly, so the uid must be
    // one from the JSON above.
    std::shared_ptr<NetworkPluginCategoryModel> Category(const std::string& uid) const
    {
        for (const auto& each : *catalog->Category) {
            if (each->PluginCategoryUID == uid) {
                return each;
            }
        }
        return nullptr;
    }
    // The array flag comes last here to allow a default, whereas IsPluginEntityEnabled takes it
    // second.
    bool Enabled(const INetworkPluginEntity& entity, const PVA::Core::Models::IAttribute& attribute, bool isArray = false) const
    {
        return PluginCatalogUtils::IsPluginEntityEnabled(entity, isArray, attribute, &manager);
    }
    // The parameter is free-standing, with no parent plugin unless the test sets one.
    static std::shared_ptr<NetworkPluginParamsModel> Param(const std::string& type, const std::string& direction, const std::string& value)
    {
        auto param = std::make_shared<NetworkPluginParamsModel>();
        param->PluginParamValueType = type;
        param->PluginParamIODirection = direction;
        param->PluginParamValue = value;
        return param;
    }

    std::shared_ptr<NetworkPluginCatalogModel> catalog;
    std::vector<std::shared_ptr<PVA::Core::Models::ControlModel>> keep;
    // Numbers the controls so that their names differ within one test: c0, c1 and so on.
    int built = 0;
};

// Forward names the level a menu opens next, backward the level of the entry itself, except that a
// parameter gives Plugin. top has a child category and so leads to PluginSubCategory, while flat
// and sub have none and lead to Plugin. Null and a parameter have nothing below them and give
// None.
TEST_F(PluginCatalogUtilsTest, Levels)
{
    const auto top = Category("top");
    const auto sub = Category("sub");
    const auto flat = Category("flat");
    const auto plugin = catalog->FindPlugin("captions");
    auto param = Param("caption", "O", "");
    param->SetParent(plugin);
    EXPECT_EQ(PluginCatalogUtils::GetPluginEntityForwardHierarchyType(nullptr), Type::None);
    EXPECT_EQ(PluginCatalogUtils::GetPluginEntityForwardHierarchyType(top.get()), Type::PluginSubCategory);
    EXPECT_EQ(PluginCatalogUtils::GetPluginEntityForwardHierarchyType(flat.get()), Type::Plugin);
    EXPECT_EQ(PluginCatalogUtils::GetPluginEntityForwardHierarchyType(sub.get()), Type::Plugin);
    EXPECT_EQ(PluginCatalogUtils::GetPluginEntityForwardHierarchyType(plugin.get()), Type::PluginParams);
    EXPECT_EQ(PluginCatalogUtils::GetPluginEntityForwardHierarchyType(param.get()), Type::None);
    EXPECT_EQ(PluginCatalogUtils::GetPluginEntityBackwardHierarchyType(*top), Type::PluginCategory);
    EXPECT_EQ(PluginCatalogUtils::GetPluginEntityBackwardHierarchyType(*sub), Type::PluginSubCategory);
    EXPECT_EQ(PluginCatalogUtils::GetPluginEntityBackwardHierarchyType(*plugin), Type::Plugin);
    EXPECT_EQ(PluginCatalogUtils::GetPluginEntityBackwardHierarchyType(*param), Type::Plugin);
}

// Both attributes accept the same two type names in the same direction, so the control type alone
// makes the difference: the button refuses String although its own set contains it, and the label
// takes both.
TEST_F(PluginCatalogUtilsTest, CaptionsOfControlsOtherThanLabelsMatchOnlyCaptionTypes)
{
    const auto button = Edited(ControlType::Button, "Text.Text", {"caption", "String"}, PluginParamDirection::Output);
    const auto label = Edited(ControlType::Label, "Text.Text", {"caption", "String"}, PluginParamDirection::Output);
    const auto captions = catalog->FindPlugin("captions");
    const auto strings = catalog->FindPlugin("strings");
    EXPECT_TRUE(Enabled(*captions, *button));
    EXPECT_FALSE(Enabled(*strings, *button));
    EXPECT_TRUE(Enabled(*captions, *label));
    EXPECT_TRUE(Enabled(*strings, *label));
    EXPECT_TRUE(Enabled(*Category("top"), *button)) << "one fitting plugin in a direct sub-category enables the category";
    // flat holds strings, which the caption rule refuses for a button, and ranges, whose range_
    // type is not accepted and whose direction is input. For the label below, strings fits, and
    // that one plugin is enough to enable flat.
    EXPECT_FALSE(Enabled(*Category("flat"), *button)) << "every plugin filtered out";
    EXPECT_TRUE(Enabled(*Category("flat"), *label));
    // Events and services are refused even for the label, which accepted both output plugins
    // above.
    EXPECT_FALSE(Enabled(NetworkPluginEventModel(), *label));
    EXPECT_FALSE(Enabled(NetworkServiceModel(), *label));
}

// The two slider attributes have equal type names and directions, so only the attribute's path can
// decide which of them counts as a slide action.
TEST_F(PluginCatalogUtilsTest, SlideActionsMatchOnlyRangeTypes)
{
    const auto slide = Edited(ControlType::Slider, "Action.Slide", {"range_", "Int32"}, PluginParamDirection::Input);
    EXPECT_TRUE(PluginCatalogUtils::IsEditingSlideActionAttribute(*slide));
    EXPECT_TRUE(Enabled(*catalog->FindPlugin("ranges"), *slide));
    const auto value = Edited(ControlType::Slider, "Track.NumericValue", {"range_", "Int32"}, PluginParamDirection::Input);
    EXPECT_FALSE(PluginCatalogUtils::IsEditingSlideActionAttribute(*value));
}

// The first parameter fits in every respect. The refusals after it each break one condition, named
// in the message where the check fails.
TEST_F(PluginCatalogUtilsTest, ParametersNeedAFittingTypeADirectionAndAValue)
{
    const auto caption = Edited(ControlType::Label, "Text.Text", {"String"}, PluginParamDirection::Output);
    caption->SetValue(std::make_shared<PVA::Core::Models::AttributeValue>(PVA::Core::Models::DynamicValue(std::string("Hello"))), false);
    EXPECT_TRUE(Enabled(*Param("String", "O", "World"), *caption));
    EXPECT_FALSE(Enabled(*Param("Int32", "O", "3"), *caption)) << "type";
    EXPECT_FALSE(Enabled(*Param("String", "I", "World"), *caption)) << "direction";
    EXPECT_FALSE(Enabled(*Param("String[]", "O", ""), *caption)) << "array form";
    // The same parameter as in the line before, but with the array flag set: String[] now matches
    // the accepted name String, and the empty value does not stop it.
    EXPECT_TRUE(Enabled(*Param("String[]", "O", ""), *caption, true));
    EXPECT_FALSE(Enabled(*Param("String", "X", "World"), *caption)) << "no direction";

    const auto radio = Edited(ControlType::RadioButtonGroup, "Group.CloneableSelectedId", {"String"}, PluginParamDirection::Output);
    // The check below rests on this attribute being recognised as a selected id, so the test stops
    // here if it is not.
    ASSERT_TRUE(PluginCatalogUtils::IsSelectedCloneableIdAttribte(*radio));
    EXPECT_TRUE(Enabled(*Param("String", "B", ""), *radio)) << "the selected id allows no value";
}

TEST_F(PluginCatalogUtilsTest, ValueToCheckFollowsTheParameterDirection)
{
    const auto caption = Edited(ControlType::Label, "Text.Text", {"String"}, PluginParamDirection::Output);
    caption->SetValue(std::make_shared<PVA::Core::Models::AttributeValue>(PVA::Core::Models::DynamicValue(std::string("mine"))), false);
    // Each row is direction, parameter value, expected result, and the attribute's own value is
    // "mine". Input takes the attribute's value and output the parameter's. Both prefers the
    // parameter's and falls back to "mine" when that is empty. The unknown direction X gives an
    // empty string.
    const std::vector<std::tuple<std::string, std::string, std::string>> table{
        {"I", "theirs", "mine"}, {"O", "theirs", "theirs"}, {"B", "theirs", "theirs"}, {"B", "", "mine"}, {"X", "theirs", ""},
    };
    for (const auto& [direction, value, expected] : table) {
        EXPECT_EQ(PluginCatalogUtils::DefinePluginParamDirectionAndGetValue(*Param("String", direction, value), *caption), expected)
            << direction << " " << value;
    }
}

} // namespace
