// The editor's tool bar tells its sibling tabs apart by their icons: in the shipped catalogues no
// two tabs of one bar share an icon, for the property tabs of every control kind, the attribute
// tabs of each of its properties and the option tabs of every attribute.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ToolBarTabIconsTest {
namespace {

using json = nlohmann::json;

json Shipped(const std::string& relative)
{
    std::ifstream file(std::filesystem::path(PVA_SOURCE_DIR) / "assets" / relative);
    return json::parse(file);
}

// One bar: its tabs' texts by icon; a second text under one icon is a fault.
struct Bar {
    std::string name;
    std::map<std::string, std::vector<std::string>> tabsByIcon;

    void Add(const std::string& icon, const std::string& text) { tabsByIcon[icon].push_back(text); }
};

void ExpectApart(const Bar& bar)
{
    for (const auto& [icon, tabs] : bar.tabsByIcon) {
        std::string names;
        for (const auto& tab : tabs) {
            names += " \"" + tab + "\"";
        }
        EXPECT_EQ(tabs.size(), 1u) << bar.name << ": the tabs" << names << " share the icon " << icon;
    }
}

// The catalogue's property entry of that type, or none.
const json* PropertyEntry(const json& catalogue, const std::string& type)
{
    for (const auto& entry : catalogue.at("PropertiesSetting").at("Properties")) {
        if (entry.at("Type") == type) {
            return &entry;
        }
    }
    return nullptr;
}

// The icon a property's tab shows on a control of that kind: its kind's own, else its default.
std::string PropertyIcon(const json& entry, const std::string& kind)
{
    for (const auto& custom : entry.value("CustomDataWithControl", json::array())) {
        if (custom.value("ControlType", "") == kind) {
            return custom.value("Icon", "");
        }
    }
    return entry.value("DefaultIcon", "");
}

TEST(ToolBarTabIcons, EachControlKindsPropertyTabsShowIconsOfTheirOwn)
{
    const json catalogue = Shipped("settings/ControlPropertyUiSettingsInstaller.json");
    const json macrotypes = Shipped("macrotypes.json");
    // The kinds whose bar has no inner-size tab.
    const std::set<std::string> withoutInnerSize{"Label", "Slider", "ProgressBar", "ToggleSwitch", "RadioButtonGroup"};
    int bars = 0;
    for (const auto& macrotype : macrotypes) {
        const std::string kind = macrotype.at("controlTypePva");
        Bar bar{kind + "'s properties", {}};
        std::set<std::string> types;
        for (const auto& property : macrotype.at("properties")) {
            const std::string name = property.value("ControlParamName", "");
            types.insert(name.substr(0, name.find('.')));
        }
        if (!withoutInnerSize.contains(kind)) {
            types.insert("CellDensity");
        }
        for (const auto& type : types) {
            const json* entry = PropertyEntry(catalogue, type);
            if (!entry || entry->value("IsHidden", false)) {
                continue;
            }
            const std::string icon = PropertyIcon(*entry, kind);
            if (!icon.empty()) {
                bar.Add(icon, entry->value("UiText", type));
            }
        }
        ExpectApart(bar);
        ++bars;
    }
    EXPECT_GE(bars, 20) << "every kind of the catalogue is looked at";
}

// The catalogue's attribute entry a macrotype's "Property.Attribute" names: the attribute of
// that type, or for an action the entry of that action; none when the catalogue has neither.
const json* AttributeEntry(const json& catalogue, const std::string& name)
{
    const auto& entries = catalogue.at("AttributesSetting").at("Attributes");
    for (const auto& entry : entries) {
        if (entry.at("Type") == name && entry.value("ActionType", "None") == "None") {
            return &entry;
        }
    }
    for (const auto& entry : entries) {
        if (entry.at("Type") == "Action" && entry.value("ActionType", "") == name) {
            return &entry;
        }
    }
    return nullptr;
}

TEST(ToolBarTabIcons, EachPropertysAttributeTabsShowIconsOfTheirOwn)
{
    const json catalogue = Shipped("settings/ControlPropertyUiSettingsInstaller.json");
    int bars = 0;
    for (const auto& macrotype : Shipped("macrotypes.json")) {
        std::map<std::string, Bar> byProperty;
        for (const auto& property : macrotype.at("properties")) {
            const std::string name = property.value("ControlParamName", "");
            const auto dot = name.find('.');
            const json* entry = dot == std::string::npos ? nullptr : AttributeEntry(catalogue, name.substr(dot + 1));
            if (!entry || entry->value("IsHidden", false)) {
                continue;
            }
            auto& bar = byProperty[name.substr(0, dot)];
            bar.name = macrotype.at("controlTypePva").get<std::string>() + "'s " + name.substr(0, dot) + " attributes";
            bar.Add(entry->value("DefaultIcon", ""), entry->value("UiText", ""));
        }
        for (const auto& [property, bar] : byProperty) {
            ExpectApart(bar);
            ++bars;
        }
    }
    EXPECT_GE(bars, 40) << "the properties of every kind are looked at";
}

TEST(ToolBarTabIcons, EachAttributesOptionTabsShowIconsOfTheirOwn)
{
    const json catalogue = Shipped("settings/ControlPropertyUiSettingsInstaller.json");
    // A tap's options are joined by the Repeat and Info property tabs.
    const json* repeat = PropertyEntry(catalogue, "Repeat");
    const json* info = PropertyEntry(catalogue, "Info");
    ASSERT_TRUE(repeat && info);
    int bars = 0;
    for (const auto& attribute : catalogue.at("AttributesSetting").at("Attributes")) {
        const auto& options = attribute.value("EditOptions", json::object()).value("Options", json::array());
        if (options.empty()) {
            continue;
        }
        Bar bar{attribute.value("UiText", "") + " (" + attribute.value("Type", "") + " " + attribute.value("ActionType", "") + ")'s options", {}};
        for (const auto& option : options) {
            bar.Add(option.value("DefaultIcon", ""), option.value("UiText", ""));
        }
        if (attribute.value("ActionType", "") == "Tap") {
            for (const json* joined : {repeat, info}) {
                bar.Add(joined->value("DefaultIcon", ""), joined->value("UiText", ""));
            }
        }
        ExpectApart(bar);
        ++bars;
    }
    EXPECT_GE(bars, 10) << "the attributes with options are looked at";
}

} // namespace
} // namespace ToolBarTabIconsTest
