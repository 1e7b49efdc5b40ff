/*
 * Feeds macrotype JSON through the manager's parser and checks the stored list and the lookups
 * built on it. Load or a direct ParseAndStore fills the distributor, and the tests then read
 * entries from its list or ask the manager for context menus. A successful parse replaces the
 * list, while highest versions and menus gathered earlier stay; a failed parse leaves the earlier
 * list in place. The app version is set through a static call outside the fixture, so a test that
 * needs it sets it before loading.
 */
#include "PluginsTestKit.h"

#include "plugins/MacrotypeParser.h"
#include "plugins/UiVersionService.h"

#include <stdexcept>

namespace {

using namespace PluginsTest;
using PVA::Core::Models::ActionType;
using PVA::Core::Models::AttributeType;
using PVA::Core::Models::ControlType;
using PVA::Core::Models::PropertyType;
using PVA::Core::Services::ControlPropertyMacrotypeData;
using PVA::Network::ControlMacrotypeManager;
using PVA::Network::MacrotypeParser;

class MacrotypeParserTest : public CatalogueTest {
protected:
    // Returns a reference into the stored list, which lets tests compare addresses; fetch it again
    // after another successful parse, since that replaces the list. An unknown uid throws, which
    // ends the test with a message instead of a null access.
    const PVA::Network::ControlMacrotype& ByUid(const std::string& uid) const
    {
        for (const auto& each : *distributor.Macrotypes()) {
            if (each->Uid == uid) {
                return *each;
            }
        }
        throw std::logic_error("no macrotype " + uid);
    }
};

TEST_F(MacrotypeParserTest, SortsByVersionAndKeepsHighestVersionAndItsMenu)
{
    // Set before Load, so it is already in force when the entries are parsed and sorted.
    PVA::Network::UiVersionService::SetAppVersion("10.1");
    Load();
    const auto& list = *distributor.Macrotypes();
    ASSERT_EQ(list.size(), 5u);
    // Versions compare as numbers: 12 comes before 9, whereas as text "9" would rank above "12".
    EXPECT_EQ(list.front()->Uid, "btn12");
    // Starts at 1 because each step looks back at its predecessor; equal versions may stand side
    // by side, in any order.
    for (std::size_t i = 1; i < list.size(); ++i) {
        EXPECT_GE(list[i - 1]->GetUiVersion(), list[i]->GetUiVersion());
    }
    EXPECT_EQ(distributor.GetControlHighestVersion(ControlType::Button), 12u);
    // The "12" entry has no menu; the "9" entry's menu is not used.
    EXPECT_TRUE(manager.GetControlContextMenuListItems(ControlType::Button).empty());
    EXPECT_EQ(manager.GetControlContextMenuListItems(ControlType::Panel), (std::vector<std::string>{"cmOne", "cmTwo"}));
    // Indexes count from 0, so the second item of the panel's menu is 1. An item that is not in
    // the menu gives -1 and no exception.
    EXPECT_EQ(manager.GetContextMenuIndex(ControlType::Panel, "cmTwo"), 1);
    EXPECT_EQ(manager.GetContextMenuIndex(ControlType::Button, "cmOld"), -1);
    EXPECT_EQ(manager.GetContextMenuByIndex(ControlType::Panel, 0), "cmOne");
    // A version that is no number counts as the default UI version.
    EXPECT_EQ(ByUid("lbl4").GetUiVersion(), 10u);
    EXPECT_EQ(distributor.GetControlHighestVersion(ControlType::Label), 10u);
    // The version would outlive this test, so 10.1 is replaced here before later tests in the same
    // process run.
    PVA::Network::UiVersionService::SetAppVersion("");
}

TEST_F(MacrotypeParserTest, ContextMenuIndexOutsideTheListThrows)
{
    Load();
    // The panel's menu has two items, so 2 is the first index past its end and -1 lies before its
    // start. The button's menu is empty, which makes even 0 invalid.
    for (const auto& [type, index] : std::vector<std::pair<ControlType, int>>{{ControlType::Panel, 2}, {ControlType::Panel, -1},
                                                                               {ControlType::Button, 0}}) {
        // Caught by hand because the message text is checked too, including the index it names.
        try {
            manager.GetContextMenuByIndex(type, index);
            ADD_FAILURE() << "no error for index " << index;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), "Can't find menu listItem for index - " + std::to_string(index));
        }
    }
}

TEST_F(MacrotypeParserTest, KeysMatchInAnyCaseAndRecordsKeepTheirDefaults)
{
    Load();
    const auto& button12 = ByUid("btn12");
    EXPECT_EQ(button12.UIVersionPVA, "12");
    EXPECT_EQ(button12.ControlType, ControlType::Button);
    EXPECT_TRUE(button12.canBeParent);
    // The first entry shows the values a record has by default, the second shows values taken from
    // the JSON: its range runs from -5 to 7.5 and its instruction is 1 instead of 4.
    const auto& caption = button12.properties[0];
    EXPECT_TRUE(caption.isNullable);
    EXPECT_EQ(caption.NumericPrecision, 10);
    EXPECT_EQ(caption.NumericScale, 4);
    EXPECT_EQ(caption.Length, 4096);
    EXPECT_EQ(caption.OutOfRangeInstruction, 4);
    EXPECT_EQ(caption.RangeLowest, MerrowinLab::Utils::Decimal::FromInt64(INT64_MIN));
    const auto& color = button12.properties[1];
    EXPECT_EQ(color.RangeLowest, MerrowinLab::Utils::Decimal::FromInt64(-5));
    EXPECT_EQ(color.RangeHighest.ToString(), "7.5");
    EXPECT_EQ(color.OutOfRangeInstruction, 1);
    EXPECT_EQ(color.defaultValue.ToString(), "#FFFFFF");
    // A default value keeps its kind: text for the colour above, a boolean here.
    EXPECT_EQ(ByUid("wdg9").properties[0].defaultValue.As<bool>(), true);
}

TEST_F(MacrotypeParserTest, NamesDeriveTheirTypes)
{
    struct Case {
        std::string name;
        bool isSubProperty;
        PropertyType property;
        PropertyType parent;
        PropertyType inner;
        AttributeType attribute;
        ActionType action;
    };
    // The first segment names the property and the last the attribute. With isSubProperty set, the
    // first becomes the parent and the second the property, so "Value.Text.Color" gives Text under
    // Value instead of plain Value; a fourth segment makes the third the inner property. Action
    // names have the attribute Action, and "Action.Tap.X" yields no action. Segment names are
    // case-sensitive, unlike the JSON keys: "text.color" gives None throughout.
    const std::vector<Case> cases{
        {"Action.KeyboardInput", false, PropertyType::Action, PropertyType::None, PropertyType::None, AttributeType::Action,
         ActionType::KeyboardInput},
        {"Action.Tap.X", false, PropertyType::Action, PropertyType::None, PropertyType::None, AttributeType::Action, ActionType::None},
        {"Text.Color", false, PropertyType::Text, PropertyType::None, PropertyType::None, AttributeType::Color, ActionType::None},
        {"Value.Text.Color", true, PropertyType::Text, PropertyType::Value, PropertyType::None, AttributeType::Color, ActionType::None},
        {"Value.Text.Color", false, PropertyType::Value, PropertyType::None, PropertyType::None, AttributeType::Color, ActionType::None},
        {"Value.Text.Image.Color", true, PropertyType::Text, PropertyType::Value, PropertyType::Image, AttributeType::Color,
         ActionType::None},
        {"text.color", false, PropertyType::None, PropertyType::None, PropertyType::None, AttributeType::None, ActionType::None},
        {"", false, PropertyType::None, PropertyType::None, PropertyType::None, AttributeType::None, ActionType::None},
    };
    for (const auto& c : cases) {
        const std::string text = "[{\"Uid\":\"u\",\"UIVersionPVA\":\"9\",\"controlTypePva\":\"Button\",\"properties\":[{\"ControlParamName\":\"" +
                                 c.name + "\",\"isSubProperty\":" + (c.isSubProperty ? "true" : "false") + "}]}]";
        // Each parse replaces the list with this one entry, so both front() calls below reach the
        // current case, and the reference must not be kept beyond its round.
        manager.Parser().ParseAndStore(text);
        const auto& entry = distributor.Macrotypes()->front()->properties.front();
        SCOPED_TRACE(c.name);
        EXPECT_EQ(entry.PropertyType, c.property);
        EXPECT_EQ(entry.ParentProperty, c.parent);
        EXPECT_EQ(entry.InnerProperty, c.inner);
        EXPECT_EQ(entry.AttributeType, c.attribute);
        EXPECT_EQ(entry.ActionType, c.action);
    }
}

TEST_F(MacrotypeParserTest, NameParsersOnTheirOwn)
{
    // A single segment is enough for a property or an attribute type. A sub-property needs a
    // second segment, an inner one a third, and an action type needs Action in front, so
    // "Text.Tap" gives None.
    EXPECT_EQ(ControlMacrotypeManager::ParsePropertyType("Text"), PropertyType::Text);
    EXPECT_EQ(ControlMacrotypeManager::ParseSubPropertyType("Text"), PropertyType::None);
    EXPECT_EQ(ControlMacrotypeManager::ParseAttributeType("Color"), AttributeType::Color);
    EXPECT_EQ(ControlMacrotypeManager::ParseActionType("Text.Tap"), ActionType::None);
    EXPECT_EQ(MacrotypeParser::ParseSubInnerPropertyType("A.B"), PropertyType::None);
}

TEST_F(MacrotypeParserTest, OverridesTakeEmptyFieldsFromTheirBaseEntry)
{
    Load();
    const auto& panel = ByUid("pnl9");
    ASSERT_EQ(panel.children.size(), 2u);
    // Taken by reference, since the checks on parent2 and parent compare addresses and a copy
    // would never match. A macrotype's direct child points to it through parent2, a nested child
    // to its enclosing child through parent.
    const auto& slotA = panel.children[0];
    EXPECT_EQ(slotA.ControlType, ControlType::Button);
    EXPECT_EQ(slotA.parent2, &panel);
    EXPECT_EQ(slotA.children[0].parent, &slotA);
    const auto& override = slotA.overrideProperties[0];
    EXPECT_EQ(override.name, "caption");
    EXPECT_TRUE(override.isEditable);
    EXPECT_EQ(override.ControlParamName, "Text.Text");
    EXPECT_EQ(override.PropertyType, PropertyType::Text);
    EXPECT_EQ(override.AttributeType, AttributeType::Text);
    EXPECT_EQ(override.defaultValue.ToString(), "Slot A");
    EXPECT_EQ(override.Length, 4096);
    // Only an explicit 0 counts as empty.
    EXPECT_EQ(panel.children[1].overrideProperties[0].Length, 20);
    // This override ends up without a name or types, yet the parse succeeds, so code that reads
    // overrides has to expect None.
    const auto& orphan = slotA.children[0].overrideProperties[0];
    EXPECT_EQ(orphan.name, "");
    EXPECT_EQ(orphan.PropertyType, PropertyType::None);
    EXPECT_EQ(orphan.AttributeType, AttributeType::None);
    EXPECT_EQ(slotA.additionalProperties[0].PropertyType, PropertyType::Value);
    EXPECT_EQ(slotA.additionalProperties[0].AttributeType, AttributeType::NumericValue);
}

TEST_F(MacrotypeParserTest, BadFilesFailWholeAndKeepThePreviousCatalogue)
{
    Load();
    const auto* before = distributor.Macrotypes();
    ASSERT_NE(before, nullptr);
    // Copied as a string, so the comparison does not depend on the old entry still being there.
    const auto firstUid = before->front()->Uid;
    for (const auto* fixture : {"missing-properties.json", "not-a-list.json", "truncated.json", "absent.json"}) {
        SCOPED_TRACE(fixture);
        // The fixture is read inside the checked expression, so a runtime_error from reading
        // counts as well as one from parsing.
        EXPECT_THROW(manager.Parser().ParseAndStore(FixtureText(fixture)), std::runtime_error);
        ASSERT_NE(distributor.Macrotypes(), nullptr);
        EXPECT_EQ(distributor.Macrotypes()->front()->Uid, firstUid);
        EXPECT_EQ(distributor.Macrotypes()->size(), 5u);
    }
    // Well-formed JSON fails too when a value has the wrong kind, here text for the numeric
    // Length.
    EXPECT_THROW(manager.Parser().ParseAndStore("[{\"Uid\":\"x\",\"properties\":[{\"Length\":\"long\"}]}]"), std::runtime_error);
}

TEST_F(MacrotypeParserTest, HighestVersionsAccumulateOverParses)
{
    Load();
    // Only a version 3 button remains in the list, yet the highest button version stays 12 and the
    // panel's two menu items are still found. Neither can be worked out from the current list
    // alone.
    manager.Parser().ParseAndStore("[{\"Uid\":\"b3\",\"UIVersionPVA\":\"3\",\"controlTypePva\":\"Button\",\"properties\":[]}]");
    EXPECT_EQ(distributor.Macrotypes()->size(), 1u);
    EXPECT_EQ(distributor.GetControlHighestVersion(ControlType::Button), 12u);
    EXPECT_EQ(manager.GetControlContextMenuListItems(ControlType::Panel).size(), 2u);
}

TEST(ControlPropertyMacrotypeDataTest, ToStringNamesTheEntry)
{
    ControlPropertyMacrotypeData entry;
    entry.name = "caption";
    entry.ControlParamName = "Text.Text";
    entry.AttributeType = AttributeType::Text;
    EXPECT_EQ(entry.ToString(), "name: caption; ControlParamName: Text.Text, AttributeType: Text");
    // A null base is accepted and copies nothing, so Length keeps its default.
    entry.CopyToEmptyValues(nullptr);
    EXPECT_EQ(entry.Length, 4096);
}

} // namespace
