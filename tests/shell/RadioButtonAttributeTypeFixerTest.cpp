// Which edit type the tool bar compares a tab with: a radio-button group's link kinds count as the
// plugin link; other controls, and a property without a control, keep theirs.
#include "shell/toolbar/RadioButtonAttributeTypeFixer.h"

#include "model/contracts/IAttribute.h"
#include "model/widgets/WidgetTestKit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using PVA::Core::Models::AttributeEditType;
using PVA::Core::Models::AttributeType;
using PVA::Core::Models::ControlType;
using PVA::Core::Models::DynamicValue;
using PVA::Core::Models::PropertyType;
using PVA::GUI::RadioButtonAttributeTypeFixer;

// Runs the fixer over a table of control and edit type pairs. The Tint and ContextMenu rows guard
// against turning every type of a radio group into the plugin link, and the Button rows against
// changing other controls.
TEST(RadioButtonAttributeTypeFixerTest, ARadioGroupsLinkKindsCountAsThePluginLink)
{
    struct Case {
        ControlType control;
        AttributeEditType type;
        AttributeEditType fixed;
    };
    const std::vector<Case> cases{
        {ControlType::RadioButtonGroup, AttributeEditType::FromHotkey, AttributeEditType::FromPlugin},
        {ControlType::RadioButtonGroup, AttributeEditType::FromKeystroke, AttributeEditType::FromPlugin},
        {ControlType::RadioButtonGroup, AttributeEditType::OpenApplication, AttributeEditType::FromPlugin},
        {ControlType::RadioButtonGroup, AttributeEditType::OpenUrl, AttributeEditType::FromPlugin},
        {ControlType::RadioButtonGroup, AttributeEditType::Tint, AttributeEditType::Tint},
        {ControlType::RadioButtonGroup, AttributeEditType::ContextMenu, AttributeEditType::ContextMenu},
        {ControlType::Button, AttributeEditType::FromHotkey, AttributeEditType::FromHotkey},
        {ControlType::Button, AttributeEditType::OpenUrl, AttributeEditType::OpenUrl},
    };
    for (const auto& c : cases) {
        // Packs both enum values into one number for the failure message. With control 3 and type
        // 12 it reads 312, which can be split again as long as the type stays below 100.
        SCOPED_TRACE(static_cast<int>(c.control) * 100 + static_cast<int>(c.type));
        const auto control = WidgetTest::NewTyped("c", c.control);
        // The fixer is given only a property, so the control must really own the attribute for its
        // type to be found from there.
        const auto attribute = WidgetTest::AddAttribute(control, PropertyType::Action, AttributeType::Text, DynamicValue(std::string()));
        // A copy is needed because the fixer changes its argument in place and the table is const.
        auto type = c.type;
        RadioButtonAttributeTypeFixer::FixIfNeeded(type, attribute->GetProperty());
        EXPECT_EQ(type, c.fixed);
    }
    auto type = AttributeEditType::FromHotkey;
    // A null property is valid input and leaves the type as it was.
    RadioButtonAttributeTypeFixer::FixIfNeeded(type, nullptr);
    EXPECT_EQ(type, AttributeEditType::FromHotkey) << "no property, no control";
}

} // namespace
