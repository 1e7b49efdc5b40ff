#pragma once

#include "engine/scene/Handle.h"
#include "shell/dropdowns/DropdownMenuSheetState.h"

namespace PVA::GUI {

class IDropdownMenuUi;

// The widget properties menu: rebuilt on entry with the item to select again (or none); its scroll
// bar shows once the sheet is in and hides after it has gone.
class DropdownMenuWidgetPropertiesState final : public DropdownMenuSheetState {
public:
    DropdownMenuWidgetPropertiesState(const MenuLayerViewParts& view, IDropdownMenuStateController& dropdowns, IDropdownMenuUi& menu,
                                      engine::ObjectHandle scrollBar)
        : DropdownMenuSheetState(DropdownMenuStateType::WidgetProperties, view, dropdowns, true), menu_(menu), scrollBar_(scrollBar)
    {
    }

private:
    bool Fill(const std::any& args) override;
    void AfterTransitions() override { ShowScrollBar(true); }
    void AfterExit() override { ShowScrollBar(false); }
    void ShowScrollBar(bool on) const;

    IDropdownMenuUi& menu_;
    engine::ObjectHandle scrollBar_;
};

} // namespace PVA::GUI
