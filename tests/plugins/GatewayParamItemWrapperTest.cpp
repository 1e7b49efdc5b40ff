/*
 * Checks what a gateway wrapper derives from its record and how it reacts to writes. The in code
 * gives the direction, the direction picks the side that belongs to the control, and that side
 * supplies the value, the type and the dotted name that becomes property, attribute and action.
 * Uid patterns further sort records into widget property and context menu gateways. The tests keep
 * no state between them, but within one wrapper TrackChanges has to come before a change that
 * RevertChanges is to undo.
 */
#include "PluginsTestKit.h"

#include "engine/log/LogCapture.h"
#include "foundation/utils/NotImplementedException.h"
#include "plugins/GatewayParamConstValues.h"
#include "plugins/GatewayParamItemExtensions.h"
#include "plugins/GatewayParamItemWrapperExtensions.h"
#include "plugins/StringExtensions.h"

namespace {

using namespace PluginsTest;
using PVA::Core::Models::ActionType;
using PVA::Core::Models::AttributeType;
using PVA::Core::Models::PropertyType;
using PVA::Network::GatewayContextMenuType;
using PVA::Network::GatewayParamItemExtensions;
using PVA::Network::GatewayParamItemWrapperExtensions;
using PVA::Network::PluginParamDirection;

// Searches by substring, so a caller need not know what else a log line holds. Case counts, and an
// empty log gives false, which the check for silence in MalformedNamesKeepThePreviousAttribute
// relies on.
bool LoggedPart(const engine::LogCapture& log, const std::string& part)
{
    for (const auto& line : log.Texts()) {
        if (line.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(GatewayParamItemWrapperTest, DirectionPicksTheControlSide)
{
    struct Case {
        NetworkCore::InfoText inCode;
        PluginParamDirection direction;
        std::string value;
    };
    // Of these codes just the exact "PVA" makes an Output gateway; lower case, empty and absent
    // codes fall to Input. First row traced: "PVA" gives Output, the control owns the input side,
    // so Value is "input" and the type "itype".
    for (const auto& c : std::vector<Case>{{std::string("PVA"), PluginParamDirection::Output, "input"},
                                           {std::string("pva"), PluginParamDirection::Input, "output"},
                                           {std::string(""), PluginParamDirection::Input, "output"},
                                           {std::nullopt, PluginParamDirection::Input, "output"}}) {
        Record record("g");
        record.values.GatewayServiceInCode = c.inCode;
        record.values.IParamValue = "input";
        record.values.OParamValue = "output";
        record.values.IParamType = "itype";
        record.values.OParamType = "otype";
        const auto wrapper = record.Wrap();
        EXPECT_EQ(wrapper->Direction(), c.direction);
        EXPECT_EQ(wrapper->Value(), c.value);
        EXPECT_EQ(wrapper->PluginParamValueType(), c.value == "input" ? "itype" : "otype");
        EXPECT_EQ(GatewayParamItemExtensions::GetGatewayDefaultValue(wrapper->GatewayItem()), c.value);
    }
}

TEST(GatewayParamItemWrapperTest, ValueWritesMarkDirty)
{
    struct Case {
        PluginParamDirection direction;
        std::string input;
        std::string output;
    };
    // The argument picks the sides to write, not the record's own direction: the four rows use the
    // same record. A "-" marks a side left untouched.
    for (const auto& c : std::vector<Case>{{PluginParamDirection::Both, "v", "v"},
                                           {PluginParamDirection::Output, "v", "-"},
                                           {PluginParamDirection::Input, "-", "v"},
                                           {PluginParamDirection::None, "-", "-"}}) {
        Record record("g");
        record.values.IParamValue = "-";
        record.values.OParamValue = "-";
        const auto wrapper = record.Wrap();
        wrapper->UpdateGatewayItemsValue(c.direction, "v");
        EXPECT_EQ(wrapper->GatewayItem().IParamValue(), c.input);
        EXPECT_EQ(wrapper->GatewayItem().OParamValue(), c.output);
        // Holds for None as well: the wrapper turns dirty though neither side was written.
        EXPECT_TRUE(wrapper->IsDirty());
    }
}

TEST(GatewayParamItemWrapperTest, UpdateTargetInputValueWritesTheControlSideOnly)
{
    auto output = Record("g").Output("Text.Text").Wrap();
    GatewayParamItemExtensions::UpdateTargetInputValue(*output, "new");
    EXPECT_EQ(output->GatewayItem().IParamValue(), "new");
    EXPECT_FALSE(output->GatewayItem().OParamValue());
    // Unlike UpdateGatewayItemsValue, this helper leaves the dirty flag alone, so a caller can't
    // count on IsDirty to notice the change.
    EXPECT_FALSE(output->IsDirty());
    auto input = Record("g").Input("Text.Text").Wrap();
    GatewayParamItemExtensions::UpdateTargetInputValue(*input, "new");
    EXPECT_EQ(input->GatewayItem().OParamValue(), "new");
    EXPECT_FALSE(input->GatewayItem().IParamValue());
}

TEST(GatewayParamItemWrapperTest, EqualityIsByNonEmptyGatewayUid)
{
    // Same uid, different widgets: the widget plays no part in equality, and equal wrappers must
    // also share a hash code.
    const auto a = Record("same", "w1").Wrap();
    const auto b = Record("same", "w2").Wrap();
    EXPECT_TRUE(a->Equals(b.get()));
    EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
    EXPECT_FALSE(a->Equals(nullptr));
    EXPECT_FALSE(a->Equals(Record("other").Wrap().get()));
    // An empty uid equals nothing, not even the same object. Gateways that FixTmpGatewayBeforeSave
    // returns with an emptied uid therefore can't be found again through Equals.
    const auto empty1 = Record("").Wrap();
    const auto empty2 = Record("").Wrap();
    EXPECT_FALSE(empty1->Equals(empty2.get()));
    EXPECT_FALSE(empty1->Equals(empty1.get()));
}

TEST(GatewayParamItemWrapperTest, ControlSideNamesGiveTheAttribute)
{
    struct Case {
        std::string name;
        PropertyType property;
        AttributeType attribute;
        ActionType action;
    };
    // The part before the dot gives the property and the part after it the attribute, except under
    // Action, where it gives an ActionType and leaves the attribute at None. Case counts:
    // "text.text" yields nothing.
    for (const auto& c : std::vector<Case>{{"Value.NumericValue", PropertyType::Value, AttributeType::NumericValue, ActionType::None},
                                           {"General.Enabled", PropertyType::General, AttributeType::Enabled, ActionType::None},
                                           {"Text.Text", PropertyType::Text, AttributeType::Text, ActionType::None},
                                           {"Action.Tap", PropertyType::Action, AttributeType::None, ActionType::Tap},
                                           {"text.text", PropertyType::None, AttributeType::None, ActionType::None}}) {
        const auto wrapper = Record("g").Output(c.name).Wrap();
        EXPECT_EQ(wrapper->PropertyType, c.property) << c.name;
        EXPECT_EQ(wrapper->AttributeType, c.attribute) << c.name;
        EXPECT_EQ(wrapper->ActionType, c.action) << c.name;
        EXPECT_FALSE(wrapper->IsEnabled());
    }
}

TEST(GatewayParamItemWrapperTest, MalformedNamesKeepThePreviousAttribute)
{
    // One wrapper serves both malformed names, so the second round starts from the Text and Color
    // that the first one had to keep.
    const auto wrapper = Record("g").Output("Text.Color").Wrap();
    for (const auto* name : {"Value.Text.Color", "NoDot"}) {
        engine::LogCapture log;
        auto record = Record("g").Output(name);
        wrapper->SetGatewayParam(std::make_shared<NetworkCore::GatewayParamItem>(record.values));
        EXPECT_EQ(wrapper->PropertyType, PropertyType::Text);
        EXPECT_EQ(wrapper->AttributeType, AttributeType::Color);
        // The double space after "output" is where the other side's name would stand; it is empty
        // here.
        EXPECT_TRUE(LoggedPart(log, std::string("GatewayParamItemWrapper.TryLegacyPropertyParse: Invalid IParamName format: ") + name +
                                        " and output  and direction Output"));
    }
    // A record without a name is not treated as malformed: the property is None and no parse
    // message is logged.
    engine::LogCapture silent;
    const auto absent = Record("g").Wrap();
    EXPECT_EQ(absent->PropertyType, PropertyType::None);
    EXPECT_FALSE(LoggedPart(silent, "TryLegacyPropertyParse"));
}

TEST(GatewayParamItemWrapperTest, WidgetPropertyGateways)
{
    struct Case {
        std::string name;
        std::string controlUid;
        bool widget;
    };
    // With an empty control uid both General names count as widget properties. The pseudo uid
    // "a00e38ca" counts for "General.Enabled" but not for "General.Text", and the ordinary control
    // uid "c1" counts in neither of its rows.
    for (const auto& c : std::vector<Case>{{"General.Enabled", "a00e38ca", true},
                                           {"General.Enabled", "c1", false},
                                           {"General.Enabled", "", true},
                                           {"General.Text", "", true},
                                           {"General.Text", "a00e38ca", false},
                                           {"Text.Text", "c1", false}}) {
        const auto wrapper = Record("g", "w1", c.controlUid).Output(c.name).Wrap();
        EXPECT_EQ(GatewayParamItemWrapperExtensions::IsGatewayForWidgetProperties(*wrapper), c.widget) << c.name << " " << c.controlUid;
    }
}

TEST(GatewayParamItemWrapperTest, ContextMenuRecords)
{
    struct Case {
        std::string input;
        std::string output;
        bool menu;
    };
    // The input uid decides when it is not empty: "plain" with "cmItem" is no menu record, while
    // an empty input lets "cmItem" on the output side decide. The prefix "cm" and the suffixes
    // "_ca", "_ic" and "_ac" each mark a menu uid.
    for (const auto& c : std::vector<Case>{{"", "cmItem", true},
                                           {"x_ca", "plain", true},
                                           {"plain", "cmItem", false},
                                           {"", "", false},
                                           {"item_ic", "", true},
                                           {"item_ac", "", true}}) {
        Record record("g");
        record.values.IControlParamUId = c.input;
        record.values.OControlParamUId = c.output;
        EXPECT_EQ(GatewayParamItemWrapperExtensions::IsGatewayForContextMenu(record.Wrap().get()), c.menu) << c.input << "/" << c.output;
    }
    EXPECT_FALSE(GatewayParamItemWrapperExtensions::IsGatewayForContextMenu(nullptr));
    // The "cm" has to stand at the start of the uid.
    EXPECT_FALSE(PVA::Network::StringExtensions::IsMacrotypeContextMenuUid("xcm"));
}

TEST(GatewayParamItemWrapperTest, ContextMenuKinds)
{
    struct Case {
        NetworkCore::InfoText in;
        std::string out;
        GatewayContextMenuType type;
    };
    // An absent in code gives None even beside the out code "PVA". A "DMY" on either side makes
    // the menu Local, and Remote has "PVA" on both.
    for (const auto& c : std::vector<Case>{{std::nullopt, "PVA", GatewayContextMenuType::None},
                                           {std::string("PVA"), "DMY", GatewayContextMenuType::Local},
                                           {std::string("DMY"), "PVA", GatewayContextMenuType::Local},
                                           {std::string("PVA"), "PVA", GatewayContextMenuType::Remote}}) {
        Record record("g");
        record.values.GatewayServiceInCode = c.in;
        record.values.GatewayServiceOutCode = c.out;
        EXPECT_EQ(record.Wrap()->GetContextMenuType(), c.type);
    }
    Record caption("g");
    caption.values.IControlParamUId = "cmA_ca";
    caption.values.GatewayServiceOutCode = "DMY";
    caption.values.IParamType = "caption";
    EXPECT_TRUE(caption.Wrap()->IsCaptionContextMenu());
    EXPECT_FALSE(caption.Wrap()->IsIconContextMenu());
    EXPECT_FALSE(caption.Wrap()->IsActionContextMenu());
    // Changing the type alone turns the record into a dynamic data gateway; the next Wrap call
    // picks up the new value.
    caption.values.IParamType = "string[]";
    EXPECT_TRUE(caption.Wrap()->IsDynamicDataGateway());
}

TEST(GatewayParamItemWrapperTest, RevertBringsBackAReplacedRecord)
{
    const auto wrapper = Record("g").Output("Text.Text").Wrap();
    const auto original = wrapper->GatewayItemPtr();
    wrapper->TrackChanges();
    EXPECT_TRUE(wrapper->IsBeingTracked());
    wrapper->SetGatewayParam(std::make_shared<NetworkCore::GatewayParamItem>(Record("g").Output("Text.Color").values));
    EXPECT_EQ(wrapper->AttributeType, AttributeType::Color);
    EXPECT_TRUE(wrapper->IsDirty());
    // Reverting puts back the very same record object, brings its attribute back with it, clears
    // the dirty flag and ends tracking, so TrackChanges must be called anew for another round. The
    // second pair of calls below shows that tracking ends even when nothing changed.
    wrapper->RevertChanges();
    EXPECT_EQ(wrapper->GatewayItemPtr(), original);
    EXPECT_EQ(wrapper->AttributeType, AttributeType::Text);
    EXPECT_FALSE(wrapper->IsDirty());
    EXPECT_FALSE(wrapper->IsBeingTracked());

    wrapper->TrackChanges();
    wrapper->RevertChanges();
    EXPECT_EQ(wrapper->GatewayItemPtr(), original);
    EXPECT_FALSE(wrapper->IsBeingTracked());
    // These two calls throw, which leaves RevertChanges as the way back to the earlier record.
    EXPECT_THROW(wrapper->ResetChanges(), MerrowinLab::NotImplementedException);
    EXPECT_THROW(wrapper->GetOriginalState(), MerrowinLab::NotImplementedException);
}

TEST(GatewayParamItemWrapperTest, DebugTexts)
{
    Record record("g1", "w1", "c1");
    record.values.IParamValueIsNullable = true;
    record.values.IParamOrdinalPosition = 3;
    const auto dump = GatewayParamItemExtensions::ToDebugData(NetworkCore::GatewayParamItem(record.values));
    // rfind with position 0 gives 0 only when the dump starts with this text; it can't match
    // further on.
    EXPECT_EQ(dump.rfind("GatewayParamItem: { \n  GatewayUId: g1 \n", 0), 0u);
    EXPECT_NE(dump.find("  IParamValueIsNullable: True \n"), std::string::npos);
    // An absent value prints as nothing between the two spaces, so "IParamIOFlag:" is followed by
    // both of them.
    EXPECT_NE(dump.find("  IParamOrdinalPosition: 3 \n  IParamIOFlag:  \n"), std::string::npos);
    EXPECT_EQ(dump.substr(dump.size() - 1), "}");
    EXPECT_EQ(GatewayParamItemExtensions::ToShortDebugData(NetworkCore::GatewayParamItem(record.values)).rfind(
                  "GatewayParamItem: { GatewayUId: g1", 0),
              0u);
    const auto text = Record("g1").Output("Text.Text", "DMY").Wrap()->ToString();
    EXPECT_EQ(text.rfind("(Local)(ForBasis)", 0), 0u);
    EXPECT_NE(text.find("  AttributeType: Text\n"), std::string::npos);
}

TEST(GatewayParamConstValuesTest, PseudoControlUids)
{
    using PVA::Network::GatewayParamConstValues;
    EXPECT_EQ(GatewayParamConstValues::TryGetWidgetPropertyControlUid(AttributeType::Hidden), "a00e3802");
    EXPECT_FALSE(GatewayParamConstValues::TryGetWidgetPropertyControlUid(AttributeType::Text));
    // The two uids differ in their last digit alone, so the check has to compare the whole uid and
    // not a shared prefix.
    EXPECT_TRUE(GatewayParamConstValues::IsWidgetPropertyControlUid("a00e3744"));
    EXPECT_FALSE(GatewayParamConstValues::IsWidgetPropertyControlUid("a00e3745"));
}

} // namespace
