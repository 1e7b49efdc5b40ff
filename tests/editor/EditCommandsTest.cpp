/*
 * Runs the editor's undoable commands through do, undo and redo and compares what can be seen from
 * outside after each step. A table holds the cases: a maker builds the command together with a
 * probe, and Check drives the command and reads the probe as text. Preset requests go to a
 * recorder whose journal keeps growing, while gateway commands change a static collection, so both
 * are emptied between cases. The tests after the table cover a logged warning, object identity, a
 * shrinking step and missing collaborators.
 */
#include "editor/commands/AddToFavouriteCommand.h"
#include "editor/commands/CreatePresetCommand.h"
#include "editor/commands/DeleteGatewayParamCommand.h"
#include "editor/commands/DeletePresetCommand.h"
#include "editor/commands/LinkPluginParamCommandFromPluginSelector.h"
#include "editor/commands/PresetRequests.h"
#include "editor/commands/SetAttributeValueCommand.h"
#include "editor/commands/AutoFitControlInnerSizeCommand.h"
#include "editor/commands/SetControlInnerSizeCommand.h"
#include "editor/commands/SetControlInnerSizeIncrementallyCommand.h"
#include "editor/commands/SetControlOuterSizeCommand.h"
#include "editor/commands/SetControlPositionCommand.h"
#include "editor/commands/SetWidgetDescriptionCommand.h"
#include "editor/commands/SetWidgetNameCommand.h"
#include "engine/log/LogCapture.h"
#include "model/kinds/KindsTestKit.h"
#include "model/presets/PresetTestKit.h"
#include "model/widgets/WidgetTestKit.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperCollection.h"
#include "plugins/LinkMenuItemParamFromEditor.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace PVA::Core::Commands;
using PVA::Core::Models::ICommand;
using PVA::Core::Models::ICustomEditableObject;
using PVA::Network::GatewayParamItemWrapper;
using PVA::Network::GatewayParamItemWrapperCollection;
using GatewayPtr = std::shared_ptr<GatewayParamItemWrapper>;

// Gives sizes the form 3x1, as the overload below gives positions the form (3,2), so that the
// table can hold its expected states as plain strings.
std::string Text(PVA::Core::Models::GSize size)
{
    std::ostringstream out;
    out << size.width << "x" << size.height;
    return out.str();
}

std::string Text(engine::Vector2 position)
{
    std::ostringstream out;
    out << "(" << position.x << "," << position.y << ")";
    return out.str();
}

// Turns each request into an entry such as "delete p1" and sends nothing. Commands are built
// without it and find it through the PresetRequests instance, as the last test shows by resetting
// that instance.
class RecordingPresets final : public PresetRequests {
public:
    void SendCreatePreset(const std::shared_ptr<PVA::Core::Models::ControlModel>& control) override
    {
        sent.push_back("create " + control->Uid());
    }
    void SendDeletePreset(const std::shared_ptr<PVA::Core::Models::IControlModelPreset>& preset) override
    {
        sent.push_back("delete " + preset->PresetUid());
    }
    void SendRestorePreset(const std::shared_ptr<PVA::Core::Models::IControlModelPreset>& preset) override
    {
        sent.push_back("restore " + preset->PresetUid());
    }
    std::string Journal() const
    {
        std::string all;
        for (const auto& each : sent) {
            all += (all.empty() ? "" : ";") + each;
        }
        return all;
    }
    std::vector<std::string> sent;
};

GatewayPtr NewGateway(const std::string& uid, const std::string& widgetUid = "w1")
{
    return std::make_shared<GatewayParamItemWrapper>(NetworkCore::GatewayParamItem(uid, widgetUid));
}

// The uids stored under the widget, in store order.
std::string Stored(const std::string& widgetUid = "w1")
{
    const auto& live = GatewayParamItemWrapperCollection::GatewayParams();
    const auto found = live.find(widgetUid);
    std::string all;
    if (found != live.end()) {
        for (const auto& gateway : found->second) {
            all += (all.empty() ? "" : ",") + gateway->GatewayItem().GatewayUId().value_or(std::string());
        }
    }
    // A widget with no entry and one with an empty list both read as a dash, so a probe does not
    // depend on which of the two a removal leaves behind.
    return all.empty() ? "-" : all;
}

class EditCommandsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The collection is static and outlives the fixture; without this, gateways of one test or
        // case would appear in the next.
        GatewayParamItemWrapperCollection::ClearGatewayParams();
        GatewayParamItemWrapperCollection::ClearGatewayParamsToRemove();
    }

    // A command and what its effect looks like from outside.
    struct Subject {
        // The probe's captures keep the tested objects alive for as long as the subject exists.
        // Context is the object the command must name as its own, or null where it has none.
        std::shared_ptr<ICommand> command;
        std::function<std::string()> probe;
        std::shared_ptr<ICustomEditableObject> context;
    };
    struct Case {
        const char* name;
        // A function and not a finished subject, because some makers add gateways to the static
        // store; running them while the table is filled would mix the cases.
        std::function<Subject()> make;
        // True for the gateway and preset commands in the table, false for edits of an attribute,
        // of a control's placement or size, or of a widget's texts.
        bool global;
        std::string before, afterDo, afterUndo;
        // What a redo leaves; the same as after Do when empty (journals keep growing instead).
        std::string afterRedo = {};
    };

    void Check(const Case& c)
    {
        SCOPED_TRACE(c.name);
        const auto subject = c.make();
        EXPECT_EQ(subject.command->Context(), subject.context);
        EXPECT_EQ(subject.command->AffectedByGlobalUndo(), c.global);
        // Reading the probe before Do also shows that merely constructing the command changes
        // nothing.
        EXPECT_EQ(subject.probe(), c.before);
        subject.command->Do();
        EXPECT_EQ(subject.probe(), c.afterDo);
        subject.command->Undo();
        EXPECT_EQ(subject.probe(), c.afterUndo);
        // A redo is a second Do on the same object and must give the same result.
        subject.command->Do();
        EXPECT_EQ(subject.probe(), c.afterRedo.empty() ? c.afterDo : c.afterRedo);
    }

    std::shared_ptr<KindsTest::ControlModel> NewControl(const std::string& uid)
    {
        auto control = ModelTest::NewControl(uid);
        // These numbers are the starting states in the table: inner 4x4, outer 2x2, position
        // (1,1).
        control->ResizeInner({4, 4});
        control->ResizeOuter({2, 2});
        control->Move({1, 1});
        return control;
    }

    KindsTest::FakeGridController grid;
    RecordingPresets presets;
    PresetTest::Catalogue catalogue;
};

TEST_F(EditCommandsTest, EachCommandDoesUndoesAndRedoes)
{
    const std::vector<Case> cases = {
        {"SetAttributeValueCommand",
         [] {
             auto made = ModelTest::ControlWithAttribute::Make<PVA::Core::Models::TextAttribute>();
             made.attribute->SetValue(ModelTest::Holder(std::string("old")), true);
             // Do drops the external mark together with the old value, so undo has two things to
             // restore and the probe prints both.
             made.attribute->SetIsExternal(true);
             auto attribute = made.attribute;
             auto command = std::make_shared<SetAttributeValueCommand>(attribute, ModelTest::Holder(std::string("new")), false);
             return Subject{command,
                            [attribute, made] {
                                return attribute->GetValue()->ToString() + (attribute->IsExternal() ? " external" : "");
                            },
                            attribute};
         },
         false, "old external", "new", "old external"},
        {"SetControlPositionCommand",
         [this] {
             auto control = NewControl("c");
             // The new value comes first and the old one second; the other setters in this table
             // that take both follow the same order.
             return Subject{std::make_shared<SetControlPositionCommand>(control, engine::Vector2{3, 2}, engine::Vector2{1, 1}),
                            [control] { return Text(control->Position().Value()); }, control};
         },
         false, "(1,1)", "(3,2)", "(1,1)"},
        {"SetControlOuterSizeCommand",
         [this] {
             auto control = NewControl("c");
             return Subject{std::make_shared<SetControlOuterSizeCommand>(control, PVA::Core::Models::GSize{3, 1},
                                                                         PVA::Core::Models::GSize{2, 2}),
                            [control] { return Text(control->OuterSize().Value()); }, control};
         },
         false, "2x2", "3x1", "2x2"},
        {"SetControlInnerSizeCommand",
         [this] {
             auto control = NewControl("c");
             return Subject{std::make_shared<SetControlInnerSizeCommand>(control, PVA::Core::Models::GSize{6, 3},
                                                                         PVA::Core::Models::GSize{4, 4}, true),
                            [control] { return Text(control->InnerSize().Value()); }, control};
         },
         false, "4x4", "6x3", "4x4"},
        {"SetControlInnerSizeIncrementallyCommand",
         [this] {
             auto control = NewControl("c");
             return Subject{std::make_shared<SetControlInnerSizeIncrementallyCommand>(control, 1),
                            [control] { return Text(control->InnerSize().Value()); }, control};
         },
         false, "4x4", "5x4", "4x4"},
        {"AutoFitControlInnerSizeCommand: rows follow the control's shape",
         [this] {
             auto control = NewControl("c");
             // Four columns on a shape of 4x2 stay four, and the rows become 4 * 2 / 4 = 2, which
             // keeps the cells square.
             control->ResizeOuter({4, 2});
             return Subject{std::make_shared<AutoFitControlInnerSizeCommand>(control), [control] { return Text(control->InnerSize().Value()); },
                            control};
         },
         false, "4x4", "4x2", "4x4"},
        {"AutoFitControlInnerSizeCommand: a control without a shape keeps its cells",
         [this] {
             auto control = NewControl("c");
             // A shape of 0x0 has no ratio to work out rows from, so the command leaves 4x4 as it
             // is and undo has nothing to change back.
             control->ResizeOuter({0, 0});
             return Subject{std::make_shared<AutoFitControlInnerSizeCommand>(control), [control] { return Text(control->InnerSize().Value()); },
                            control};
         },
         false, "4x4", "4x4", "4x4"},
        {"SetWidgetNameCommand",
         [] {
             auto widget = WidgetTest::NewWidget("w1");
             widget->SetName("Old");
             return Subject{std::make_shared<SetWidgetNameCommand>(widget, "New", "Old"), [widget] { return widget->Name(); },
                            widget};
         },
         false, "Old", "New", "Old"},
        {"SetWidgetDescriptionCommand",
         [] {
             auto widget = WidgetTest::NewWidget("w1");
             return Subject{std::make_shared<SetWidgetDescriptionCommand>(widget, "about", ""),
                            [widget] { return widget->Description(); }, widget};
         },
         false, "", "about", ""},
        {"DeleteGatewayParamCommand",
         [] {
             auto control = ModelTest::NewControl("c");
             // The two gateways belong to different widgets, so one command must take each out of
             // its own widget's list, and undo must put each back where it was.
             const auto g1 = NewGateway("g1");
             const auto g2 = NewGateway("g2", "w2");
             GatewayParamItemWrapperCollection::AddGatewayParam("w1", g1);
             GatewayParamItemWrapperCollection::AddGatewayParam("w2", g2);
             return Subject{std::make_shared<DeleteGatewayParamCommand>(control, PVA::Network::GatewayList{g1, g2}),
                            [] { return Stored("w1") + "|" + Stored("w2"); }, control};
         },
         true, "g1|g2", "-|-", "g1|g2"},
        {"LinkMenuItemParamFromEditor",
         [] {
             auto made = ModelTest::ControlWithAttribute::Make<PVA::Core::Models::TextAttribute>();
             // A gateway already in place shows that linking adds behind it, giving "other,menu",
             // and that undo removes just the new one.
             GatewayParamItemWrapperCollection::AddGatewayParam("w1", NewGateway("other"));
             auto attribute = made.attribute;
             return Subject{std::make_shared<LinkMenuItemParamFromEditor>(attribute, NewGateway("menu"), false),
                            [made] { return Stored(); }, attribute};
         },
         true, "other", "other,menu", "other"},
        {"LinkPluginParamCommandFromPluginSelector",
         [this] {
             auto made = ModelTest::ControlWithAttribute::Make<PVA::Core::Models::TextAttribute>();
             auto attribute = made.attribute;
             // The callbacks are passed as link, unlink and previous back, but undo runs the last
             // two the other way round: "previous back" comes before "unlink".
             auto command = std::make_shared<LinkPluginParamCommandFromPluginSelector>(
                 attribute, [this] { presets.sent.push_back("link"); }, [this] { presets.sent.push_back("unlink"); },
                 [this] { presets.sent.push_back("previous back"); });
             return Subject{command, [this, made] { return presets.Journal(); }, attribute};
         },
         true, "", "link", "link;previous back;unlink", "link;previous back;unlink;link"},
        {"CreatePresetCommand",
         [this] {
             auto control = ModelTest::NewControl("c");
             // Undo sends no request, so the journal still reads "create c" after it, and the redo
             // adds a second create.
             return Subject{std::make_shared<CreatePresetCommand>(control), [this] { return presets.Journal(); }, control};
         },
         true, "", "create c", "create c", "create c;create c"},
        {"AddToFavouriteCommand",
         [this] {
             auto control = ModelTest::NewControl("c");
             control->Name = "old";
             // Prints name, description, group and journal together. Undo restores the control's
             // three fields but sends nothing, so the create request stays in the journal:
             // "old||0|create c".
             const auto shown = [this, control] {
                 return control->Name + "|" + control->Description + "|" + std::to_string(static_cast<int>(control->GetControlGroup())) + "|"
                     + presets.Journal();
             };
             return Subject{std::make_shared<AddToFavouriteCommand>(control, "Fav", "Mine"), shown, control};
         },
         true, "old||0|", "Fav|Mine|9|create c", "old||0|create c", "Fav|Mine|9|create c;create c"},
        {"DeletePresetCommand",
         [this] {
             const std::shared_ptr<PVA::Core::Models::IControlModelPreset> preset =
                 PVA::Core::Models::ControlPreset::Create(PresetTest::Record("p1", PVA::Core::Models::ControlType::Label),
                                                          PresetTest::PresetWidget("p1"), nullptr);
             // The journal prints this uid, so it is set by hand to the text the table expects.
             preset->SetPresetUid("p1");
             return Subject{std::make_shared<DeletePresetCommand>(preset), [this] { return presets.Journal(); }, nullptr};
         },
         true, "", "delete p1", "delete p1;restore p1", "delete p1;restore p1;delete p1"},
    };
    for (const auto& c : cases) {
        // The recorder is shared by the cases, and its journal would carry over into the next
        // case's starting state. TearDown is called by hand for the static store: the menu case,
        // for one, ends on a redo and leaves "other,menu" behind.
        presets.sent.clear();
        Check(c);
        TearDown();
    }
}

TEST_F(EditCommandsTest, PresetCreationUndoWarnsAndLeavesThePreset)
{
    engine::LogCapture log;
    CreatePresetCommand command(ModelTest::NewControl("c"));
    command.Do();
    command.Undo();
    // The exact list, one create and nothing after it, proves that undo sent no request.
    EXPECT_EQ(presets.sent, std::vector<std::string>{"create c"});
    EXPECT_TRUE(ModelTest::Logged(log, CreatePresetCommand::UndoWarning));
}

TEST_F(EditCommandsTest, LinkingAMenuGatewayThatReplacesAnotherRestoresItOnUndo)
{
    auto made = ModelTest::ControlWithAttribute::Make<PVA::Core::Models::TextAttribute>();
    auto old = NewGateway("old");
    GatewayParamItemWrapperCollection::AddGatewayParam("w1", old);
    // Wraps the same gateway item, so both wrappers have the same uid and the text from Stored
    // could not tell them apart; the checks below compare pointers instead.
    auto replacement = std::make_shared<GatewayParamItemWrapper>(old->GatewayItem());
    LinkMenuItemParamFromEditor command(made.attribute, replacement, true);

    command.Do();
    const auto& stored = GatewayParamItemWrapperCollection::GatewayParams().at("w1");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front(), replacement);

    command.Undo();
    // Looked up afresh and not read through the earlier reference, since the undo changes the
    // static collection.
    const auto& restored = GatewayParamItemWrapperCollection::GatewayParams().at("w1");
    ASSERT_EQ(restored.size(), 1u);
    EXPECT_EQ(restored.front(), old);
}

TEST_F(EditCommandsTest, InnerSizeStepUndoRestoresTheExactSizeWhateverAxisTheStepPicked)
{
    // The step rule may grow either axis; undo must not step back along the other one.
    auto control = NewControl("c");
    SetControlInnerSizeIncrementallyCommand command(control, -1);
    command.Do();
    // The shrinking step takes the width, 4x4 to 3x4, and undo must return to exactly 4x4.
    EXPECT_EQ(Text(control->InnerSize().Value()), "3x4");
    command.Undo();
    EXPECT_EQ(Text(control->InnerSize().Value()), "4x4");
}

TEST_F(EditCommandsTest, MissingCollaboratorsFailLoudlyInsteadOfDroppingTheEdit)
{
    // The fixture's recorder and grid still exist, but the commands look for the shared instances,
    // and these are now cleared.
    PresetRequests::ResetInstance();
    PVA::Core::Controllers::GridController::ResetInstance();
    auto control = NewControl("c");
    EXPECT_THROW(CreatePresetCommand(control).Do(), std::logic_error);
    EXPECT_THROW(SetControlOuterSizeCommand(control, {3, 3}, {2, 2}).Do(), std::logic_error);
    // The failed command must leave nothing half applied: the control keeps the 2x2 it began with,
    // not the 3x3 asked for.
    EXPECT_EQ(Text(control->OuterSize().Value()), "2x2");
}

} // namespace
