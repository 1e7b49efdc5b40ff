#pragma once

#include "runtime/services/IControlContextMenus.h"

namespace PVA::Installers {

// The runtime's control context menus as the shell's dropdown menus, reached through the dropdown
// controller's static instance at each opening (the shell may be composed after the controls).
class DropdownControlContextMenus final : public GUI::Services::IControlContextMenus {
public:
    void OpenEditorControlContext(const std::shared_ptr<Core::Models::ControlModel>& control) override;
    void OpenViewControlContext(const std::shared_ptr<Core::Models::ControlModel>& control) override;
};

} // namespace PVA::Installers
