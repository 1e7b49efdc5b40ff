#pragma once

#include "shell/dropdowns/DropdownMenuSheetState.h"

namespace PVA::GUI {

class IDropdownMenuUi;

// The widget description editor, filled from the widget it is opened on (none: empty); its input
// is closed before it slides out.
class DropdownMenuWidgetInfoEditorState final : public DropdownMenuSheetState {
public:
    DropdownMenuWidgetInfoEditorState(const MenuLayerViewParts& view, IDropdownMenuStateController& dropdowns, IDropdownMenuUi& editor)
        : DropdownMenuSheetState(DropdownMenuStateType::WidgetInfoEditor, view, dropdowns, true), editor_(editor)
    {
    }

private:
    bool Fill(const std::any& args) override;
    void BeforeExit() override;

    IDropdownMenuUi& editor_;
};

} // namespace PVA::GUI
