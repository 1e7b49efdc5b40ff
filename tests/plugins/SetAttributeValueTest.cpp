// "set_attribute_value" commands: targets and references found near the acting control, the
// expression evaluated by SQLite with bound values, and the limits put on outside text.
#include "PluginsTestKit.h"

#include "../model/ModelTestKit.h"

#include "engine/log/LogCapture.h"
#include "network/events/NetworkEvents.h"
#include "model/enums/ControlType.h"
#include "plugins/expressions/AttributeSearcher.h"
#include "plugins/expressions/AttributeValueInCommandInserter.h"
#include "plugins/expressions/Query.h"
#include "plugins/expressions/SetAttributeTargetCommandParser.h"
#include "plugins/expressions/SetAttributeValueCommandWorker.h"
#include "plugins/expressions/SetCommandAttributeValueSetter.h"

#include <optional>

namespace {

using PVA::Core::Models::ControlType;
using PVA::Core::Models::DynamicValue;
using PVA::Core::SQLlite::Query;
using PVA::Network::SetAttributeTargetCommandParser;

// The target's third part, "extra", is dropped, and blanks around both halves are trimmed. A text
// without ":=" is all target, with an empty value. A link loses its "@" and splits at the dot.
TEST(SetAttributeTargetCommandParserTest, SplitsTargetAndExpression)
{
    const auto info = SetAttributeTargetCommandParser::ParseSetterInfo("  mt050000.p0500007.extra :=  @mt150000.p1500005 * 2 ");
    EXPECT_EQ(info.ControlUid, "mt050000");
    EXPECT_EQ(info.PropertyUid, "p0500007");
    EXPECT_EQ(info.Value, "@mt150000.p1500005 * 2");
    const auto noSeparator = SetAttributeTargetCommandParser::ParseCommandSettingInfo("mt050000.p0500007");
    EXPECT_EQ(noSeparator.Target, "mt050000.p0500007");
    EXPECT_EQ(noSeparator.Value, "");
    EXPECT_EQ(SetAttributeTargetCommandParser::ParseAttributeLink("@mt150000.p1500005"), std::make_pair(std::string("mt150000"),
                                                                                                          std::string("p1500005")));
}

// Values and errors of expressions, and what outside text may not do.
TEST(QueryTest, EvaluatesReadingExpressionsAndRefusesTheRest)
{
    // One Query serves all the cases and the final check, so a refused or stopped expression must
    // leave it usable for the next.
    Query query;
    struct Case {
        const char* expression;
        std::vector<DynamicValue> parameters;
        bool ok;
        // Empty both for an SQL NULL and for a failure; the ok flag tells the two apart.
        std::optional<std::string> value;
    };
    // The number cases pin how values are bound. 21.0 must not reach SQLite as a REAL, or the
    // results would read "42.0" and "v=21.0", while 2.5 * 2 is a REAL and reads "5.0". The integer
    // 3 must be bound as a number, because SQLite sorts any text above any number and the CASE
    // would then answer "big". Two equal values still fill two markers, giving "aa". A blank
    // expression succeeds with no value, like NULL.
    const std::vector<Case> cases{
        {"? * 2", {DynamicValue(21.0f)}, true, "42"},
        {"? * 2", {DynamicValue(2.5f)}, true, "5.0"},
        {"'v=' || ?", {DynamicValue(21.0f)}, true, "v=21"},
        {"? || ?", {DynamicValue(std::string("a")), DynamicValue(std::string("a"))}, true, "aa"},
        {"CASE WHEN ? > 10 THEN 'big' ELSE 'small' END", {DynamicValue(std::int32_t{3})}, true, "small"},
        {"NULL", {}, true, std::nullopt},
        {"   ", {}, true, std::nullopt},
        {"no_such_function(1)", {}, false, std::nullopt},
        // One statement only.
        {"1; SELECT 2", {}, false, std::nullopt},
        {"1; DROP TABLE t", {}, false, std::nullopt},
        // Extensions are off and only reading is authorised.
        {"load_extension('/tmp/x.so')", {}, false, std::nullopt},
        {"(SELECT name FROM pragma_database_list)", {}, false, std::nullopt},
        // A huge blob and an endless recursion are stopped, not waited for.
        {"length(zeroblob(100000000))", {}, false, std::nullopt},
        {"(WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT max(x) FROM c)", {}, false, std::nullopt},
        // Markers beyond the references' are not filled from anywhere.
        {"? + ?", {DynamicValue(1.0f)}, false, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto result = query.GetResult(c.expression, c.parameters);
        EXPECT_EQ(result.Ok, c.ok) << c.expression << ": " << result.Error;
        EXPECT_EQ(result.Value, c.value) << c.expression;
        // The error text is present exactly when the run failed, so a caller may test either.
        EXPECT_EQ(result.Error.empty(), c.ok) << c.expression;
    }
    // The statement of a text is reused with new values, and a stopped run leaves no trace.
    EXPECT_EQ(query.GetResult("? * 2", {DynamicValue(4.0f)}).Value, "8");
}

// Two separate trees: panel1 holds slider1 and label1, panel2 holds label2. The worker listens to
// the command event, and the tests drive it by publishing commands rather than by calling it.
class SetAttributeValueTest : public PluginsTest::ShippedControlsTest {
protected:
    SetAttributeValueTest()
    {
        panel = Build(ControlType::Panel, "panel1");
        slider = Build(ControlType::Slider, "slider1", panel);
        label = Build(ControlType::Label, "label1", panel);
        other = Build(ControlType::Panel, "panel2");
        farLabel = Build(ControlType::Label, "label2", other);
        // The slider's 21 is the number behind the expected results: 42 for doubling and for
        // adding it to itself, "v=21" for joining.
        Attribute(*slider, "Track.NumericValue")->SetValue(ModelHolder(21.0f), false);
        // Starts the subscription, so it must come before the first Run; the controls are complete
        // by then.
        worker.Initialize();
    }

    static std::shared_ptr<PVA::Core::Models::AttributeValue> ModelHolder(DynamicValue value)
    {
        return std::make_shared<PVA::Core::Models::AttributeValue>(std::move(value));
    }

    // A reference is "@", the macrotype uid, a dot and the control-param uid. It names a type's
    // attribute and not one control, so which control is meant depends on where the acting control
    // stands.
    std::string Ref(ControlType type, const std::string& name) const { return "@" + MacrotypeUid(type) + "." + ControlParamUid(type, name); }
    // The same link without the leading "@", which is the form expected on the left of ":=".
    std::string Target(ControlType type, const std::string& name) const { return Ref(type, name).substr(1); }

    // Runs the command as the network client publishes it, from the acting control.
    void Run(const std::shared_ptr<PVA::Core::Models::ControlModel>& acting, const std::string& value)
    {
        PVA::Network::ActionCommandParser::ActionCommand command;
        command.Name = "set_attribute_value";
        command.Value = value;
        command.CommandType = PVA::Network::ActionCommandParser::CommandType::SetAttributeValue;
        // The tests read the label straight after this call, so they rely on the command having
        // been handled when Invoke returns.
        PVA::Core::Signals::ActionCommandEvent::Invoke({command, acting, acting->Uid()});
    }

    std::string LabelText(const std::shared_ptr<PVA::Core::Models::ControlModel>& control) const
    {
        const auto value = Attribute(*control, "Text.Text")->GetValue();
        return value && value->Value.HasValue() ? value->Value.ToString() : "<none>";
    }

    std::shared_ptr<PVA::Core::Models::ControlModel> panel, slider, label, other, farLabel;
    // The order of these members matters: the inserter takes the searcher, and the worker takes
    // all three, so it is built last and destroyed first.
    PVA::Network::AttributeSearcher searcher{manager};
    PVA::Network::SetCommandAttributeValueSetter setter;
    PVA::Network::AttributeValueInCommandInserter inserter{searcher};
    PVA::Network::SetAttributeValueCommandWorker worker{searcher, setter, inserter};
};

// The acting control may own the target itself, as the label does, or reach it in a sibling, as
// the slider does under the same panel.
TEST_F(SetAttributeValueTest, SetsTheTargetFromReferencedValues)
{
    const auto text = Target(ControlType::Label, "Text.Text");
    const auto value = Ref(ControlType::Slider, "Track.NumericValue");
    struct Case {
        std::shared_ptr<PVA::Core::Models::ControlModel> acting;
        std::string command;
        std::string expected;
    };
    // The commands run in turn on one label, and each expected text differs from the one before,
    // so a command that did nothing would show. An "@" inside an SQL string that is no full
    // reference stays plain text: '@short.x' || 1 gives "@short.x1". An empty expression clears
    // the value.
    for (const auto& c : std::vector<Case>{{label, text + " := 'own' || 'x'", "ownx"},
                                           {slider, text + " := " + value + " * 2", "42"},
                                           {slider, text + " := 'v=' || " + value, "v=21"},
                                           {label, text + " := " + value + " + " + value, "42"},
                                           {label, text + " := '@short.x' || 1", "@short.x1"},
                                           {label, text + " :=    ", "<none>"}}) {
        Run(c.acting, c.command);
        EXPECT_EQ(LabelText(label), c.expected) << c.command;
    }
    // "Label" is the default that Build gave label2 from the catalogue. It shares the type and
    // uids of label1, so only its place in the other tree keeps it out of reach.
    EXPECT_EQ(LabelText(farLabel), "Label") << "a control in another branch is not reached";
}

TEST_F(SetAttributeValueTest, AFailingExpressionLeavesTheAttributeAndLogs)
{
    const auto text = Target(ControlType::Label, "Text.Text");
    // Replaces the default first, so that a fall back to the default would also be noticed below.
    Run(label, text + " := 'kept'");
    ASSERT_EQ(LabelText(label), "kept");
    engine::LogCapture capture;
    // Three ways to fail: an unknown function, a second statement, and a blob over the size limit.
    for (const auto* expression : {"no_such_function(1)", "1; DELETE FROM t", "length(zeroblob(100000000))"}) {
        Run(label, text + " := " + expression);
        EXPECT_EQ(LabelText(label), "kept") << expression << ": the error text never becomes the value";
    }
    // Matches the message of the first expression only; the other two are checked through the
    // unchanged label.
    EXPECT_TRUE(ModelTest::Logged(capture, "no such function"));
}

TEST_F(SetAttributeValueTest, UnreachableTargetsAndReferencesAreLogged)
{
    engine::LogCapture capture;
    // panel2 has no slider, so the search from label2 ends without a target, and the log names the
    // macrotype uid it looked for.
    Run(farLabel, Target(ControlType::Slider, "Track.NumericValue") + " := 1");
    EXPECT_TRUE(ModelTest::Logged(capture, "SetAttributeValueCommandWorker: target attribute not found ControlMacrotypeUid: " +
                                               MacrotypeUid(ControlType::Slider)));
    // A reference nobody has reads as the empty text.
    Run(farLabel, Target(ControlType::Label, "Text.Text") + " := '[' || " + Ref(ControlType::Slider, "Track.NumericValue") + " || ']'");
    EXPECT_EQ(LabelText(farLabel), "[]");
    // Other commands are not this worker's.
    PVA::Network::ActionCommandParser::ActionCommand command;
    command.Value = Target(ControlType::Label, "Text.Text") + " := 'x'";
    // Name and command type are left unset. The target is the one the previous command could
    // reach, so only the kind of command keeps "[]" in place.
    PVA::Core::Signals::ActionCommandEvent::Invoke({command, farLabel, farLabel->Uid()});
    EXPECT_EQ(LabelText(farLabel), "[]");
}

// The fixture's constructor has already subscribed the worker, and the same command form works in
// the tests above, so the unchanged default shows that the event is no longer handled.
TEST_F(SetAttributeValueTest, DisposeEndsTheSubscription)
{
    worker.Dispose();
    Run(label, Target(ControlType::Label, "Text.Text") + " := 'late'");
    EXPECT_EQ(LabelText(label), "Label");
}

} // namespace
