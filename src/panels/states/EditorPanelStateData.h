#pragma once

#include "editor/states/EditorStateType.h"
#include "model/enums/AttributeEditType.h"

#include <memory>
#include <string>

namespace PVA::Core::Models {
class ControlModel;
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// What selects an attribute panel: the control, the attribute, how it is edited, and the editor
// state the request comes from.
struct EditorPanelStateData {
    std::shared_ptr<Core::Models::ControlModel> Control;
    std::shared_ptr<Core::Models::IAttribute> Attribute;
    Core::Models::AttributeEditType EditType = Core::Models::AttributeEditType::NotDefined;
    Core::States::EditorStateType EditorState = Core::States::EditorStateType::Default;

    // "Control: {0}, Attribute: {1}, EditType: {2}, EditorState: {3}".
    std::string ToString() const;
};

} // namespace PVA::GUI
