#pragma once

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::GUI::Services {

// The control context menus a long tap opens. They belong to the shell, above the runtime, so the
// app binds this to the shell's dropdown menus. Main thread.
class IControlContextMenus {
public:
    virtual ~IControlContextMenus() = default;
    virtual void OpenEditorControlContext(const std::shared_ptr<Core::Models::ControlModel>& control) = 0;
    virtual void OpenViewControlContext(const std::shared_ptr<Core::Models::ControlModel>& control) = 0;
};

} // namespace PVA::GUI::Services
