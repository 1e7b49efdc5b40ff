// Resetting an attribute to its catalogue default, with its clones and a tap's companions.
#include "PluginsTestKit.h"

#include "../model/ModelTestKit.h"
#include "model/values/ActionAttributeValue.h"
#include "plugins/AttributeDefaultValueTools.h"
#include "plugins/IAttributeValueCommands.h"

namespace {

using PVA::Core::Models::ActionType;
using PVA::Core::Models::AttributeType;
using PVA::Core::Models::ControlType;
using PVA::Core::Models::PropertyType;

// Records each set as "ControlParamUid=value" on the attribute's control.
class RecordingCommands final : public PVA::Network::IAttributeValueCommands {
public:
    // Only writes the call down and leaves the attribute's value as it was, so what a test sees is
    // what the tools asked for. The attribute must have a control, whose uid starts the entry, as
    // in "b1:" before the parameter's uid.
    void SetAttributeValue(const std::shared_ptr<PVA::Core::Models::IAttribute>& attribute, PVA::Core::Models::DynamicValue value) override
    {
        sets.push_back(attribute->Control()->Uid() + ":" + attribute->ControlParamUID() + "=" + value.ToString());
    }
    // Kept in the order of the calls; the tests compare whole lists, so the order of the sets is
    // checked as well as their contents.
    std::vector<std::string> sets;
};

class AttributeResetTest : public PluginsTest::ShippedControlsTest {
protected:
    // Builds an entry in the form RecordingCommands writes, with the parameter's uid looked up by
    // its readable name. The lookup is for buttons, so it does not suit a control of another type.
    std::string Set(const std::string& control, const std::string& name, const std::string& value) const
    {
        return control + ":" + ControlParamUid(ControlType::Button, name) + "=" + value;
    }

    PluginsTest::StoreGuard store;
    RecordingCommands commands;
    // Must stay below `commands`: members are built in the order they are declared, and the tools
    // are handed the recorder here.
    PVA::Network::AttributeDefaultValueTools tools{manager, commands};
};

TEST_F(AttributeResetTest, ATapResetAlsoResetsItsInfoAndRepeatSettings)
{
    const auto button = Build(ControlType::Button, "b1");
    // One reset gives five sets: the tap's own first, then its companions. The action and the info
    // text go back to an empty text, the three repeat settings to "0".
    tools.ResetAttributeValueToDefault(button, Attribute(*button, "Action.Tap"));
    EXPECT_EQ(commands.sets, (std::vector<std::string>{Set("b1", "Action.Tap", ""), Set("b1", "Info.Text", ""),
                                                       Set("b1", "Repeat.RepeatTimeSpan", "0"), Set("b1", "Repeat.DisableTimeSpan", "0"),
                                                       Set("b1", "Repeat.DisableCycles", "0")}));
}

TEST_F(AttributeResetTest, VisibleClonesOfACloneableControlFollow)
{
    const auto panel = Build(ControlType::Panel, "panel");
    const auto master = Build(ControlType::Button, "master", panel);
    // The tools are given only the master, so they must find the clone themselves: a button in the
    // same panel with the Slave role, beside a master marked as cloneable. The clone's set is
    // expected before the master's.
    master->SetCloneable(true);
    const auto clone = Build(ControlType::Button, "clone", panel);
    clone->SetRole(PVA::Control::Dynamic::ControlRole::Slave);
    tools.ResetAttributeValueToDefault(master, Attribute(*master, "Text.Text"));
    EXPECT_EQ(commands.sets, (std::vector<std::string>{Set("clone", "Text.Text", "Button"), Set("master", "Text.Text", "Button")}));
}

TEST_F(AttributeResetTest, WithoutACatalogueEntryNothingIsSet)
{
    const auto stray = ModelTest::ControlWithAttribute::Make<PVA::Core::Models::TextAttribute>(PropertyType::Grid);
    // The capture has to exist before the reset, or the message would be logged unseen. The call
    // is expected to log and return without a set, not to throw.
    engine::LogCapture capture;
    tools.ResetAttributeValueToDefault(stray.control, stray.attribute);
    EXPECT_TRUE(commands.sets.empty());
    EXPECT_TRUE(ModelTest::Logged(capture, "Macrotype data not found for control: "));
}

} // namespace
