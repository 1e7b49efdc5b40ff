#pragma once

#include "panels/widgets/EditorAttributePanelWidgetChoiceState.h"

namespace PVA::GUI {

// The widget list of an action that selects a widget.
class EditorAttributePanelSelectWidgetState final : public EditorAttributePanelWidgetChoiceState {
public:
    EditorAttributePanelSelectWidgetState(EditorPanelStateData data, EditorPanelServices services);

protected:
    Param BuiltInParameter() const override;
    const char* StateName() const override { return "EditorAttributePanelSelectWidgetState"; }
};

} // namespace PVA::GUI
