#pragma once

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

struct DropdownMenuWidgetEditorHiddenControlContextData;
struct DropdownMenuWidgetEditorPresetContextData;

// The widget context menu's controller: builds the menu's items for a control in the editor, a
// preset, a hidden control, or a control in view mode.
class IWidgetContextMenuController {
public:
    virtual ~IWidgetContextMenuController() = default;
    virtual void UpdateEditorContextDropdownMenu(const std::shared_ptr<Core::Models::ControlModel>& control) = 0;
    virtual void UpdateEditorContextDropdownMenu(const DropdownMenuWidgetEditorPresetContextData& data) = 0;
    virtual void UpdateEditorContextDropdownMenu(const DropdownMenuWidgetEditorHiddenControlContextData& data) = 0;
    virtual void UpdateViewContextDropdownMenu(const std::shared_ptr<Core::Models::ControlModel>& control) = 0;
};

} // namespace PVA::GUI
