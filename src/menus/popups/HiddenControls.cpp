/*
 * Finds the hidden controls of the edited widget and switches them visible again. It keeps no
 * state: each lookup starts from the editor's current widget, so a result can differ once another
 * widget is being edited. The hidden controls popup lists with Of, and after a choice passes what
 * Find returns straight to ShowAgain, which accepts null.
 */
#include "menus/popups/HiddenControls.h"

#include "editor/controllers/EditorController.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"

namespace PVA::GUI {

using Core::Models::AttributeType;
using Core::Models::ControlModel;
using Core::Models::PropertyType;

std::vector<HiddenControls::ControlPtr> HiddenControls::Of(const Core::Controllers::EditorController* editor)
{
    const auto widget = editor ? editor->CurrentWidgetModel() : nullptr;
    const auto panel = widget ? widget->GetMainPanel() : nullptr;
    std::vector<ControlPtr> hidden;
    if (!panel) {
        return hidden;
    }
    for (const auto& control : panel->GetChildrenRecursive()) {
        if (control && control->IsHidden()) {
            // These are the widget's own models, not copies, so a caller that wants to alter one
            // for display must clone it first.
            hidden.push_back(control);
        }
    }
    return hidden;
}

HiddenControls::ControlPtr HiddenControls::Find(const Core::Controllers::EditorController* editor, const std::string& uid)
{
    const auto widget = editor ? editor->CurrentWidgetModel() : nullptr;
    // An empty uid is refused before the lookup, and a child that is not a ControlModel casts to
    // null.
    return widget && !uid.empty() ? std::dynamic_pointer_cast<ControlModel>(widget->FindChildByUID(uid)) : nullptr;
}

void HiddenControls::ShowAgain(const ControlPtr& control)
{
    const auto general = control ? control->GetProperty(PropertyType::General) : nullptr;
    if (const auto hidden = general ? general->GetAttribute(AttributeType::Hidden) : nullptr) {
        hidden->SetValue(std::make_shared<Core::Models::AttributeValue>(Core::Models::DynamicValue(false)), true);
    }
}

} // namespace PVA::GUI
