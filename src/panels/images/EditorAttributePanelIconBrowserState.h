#pragma once

#include "panels/states/EditorAttributePanelState.h"

#include <string>

namespace PVA::GUI {

// An image attribute set from the app's icon library: entering opens the icon picker on the
// attribute's icon, and each icon picked there is written as one undoable command. Leaving does
// not close the picker, but its later picks write nothing; a reload for another target keeps the
// picker open and sends its picks there.
class EditorAttributePanelIconBrowserState final : public EditorAttributePanelState {
public:
    using EditorAttributePanelState::EditorAttributePanelState;
    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override {}
    void RefreshState(const EditorPanelStateData& data) override { TakeTarget(data); }

private:
    void OnIconSelected(const std::string& iconName);
};

} // namespace PVA::GUI
