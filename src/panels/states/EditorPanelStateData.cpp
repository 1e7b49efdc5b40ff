/*
 * Turns a panel request into one line of text with names for the enum values; a missing control or
 * attribute, or a value without a name, leaves its place in the text empty.
 */
#include "panels/states/EditorPanelStateData.h"

#include "foundation/utils/EnumUtils.h"
#include "model/contracts/IAttribute.h"
#include "model/controls/ControlModel.h"

namespace PVA::GUI {

std::string EditorPanelStateData::ToString() const
{
    const auto name = [](auto value) { return std::string(MerrowinLab::EnumUtils::GetName(value).value_or("")); };
    const std::string attribute = Attribute ? name(Attribute->GetAttributeType()) : std::string();
    return "Control: " + (Control ? Control->Uid() : std::string()) + ", Attribute: " + attribute +
           ", EditType: " + name(EditType) +
           ", EditorState: " + name(EditorState);
}

} // namespace PVA::GUI
