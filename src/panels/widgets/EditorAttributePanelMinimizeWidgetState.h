#pragma once

#include "panels/widgets/EditorAttributePanelWidgetChoiceState.h"

namespace PVA::GUI {

// The widget list of an action that minimizes a widget.
class EditorAttributePanelMinimizeWidgetState final : public EditorAttributePanelWidgetChoiceState {
public:
    EditorAttributePanelMinimizeWidgetState(EditorPanelStateData data, EditorPanelServices services);

protected:
    Param BuiltInParameter() const override;
    const char* StateName() const override { return "EditorAttributePanelMinimizeWidgetState"; }
};

} // namespace PVA::GUI
