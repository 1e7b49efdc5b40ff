#pragma once

#include "engine/scene/Handle.h"
#include "shell/states/AppIconPickerState.h"

namespace PVA::GUI {

class ActionBarStateController;
class AppIconPickerMenuController;
class ITransitionAnimation;
class ToolBarStateController;

// An open tab of the sheet, which slides in from the right on entry and out on exit. The icon list
// opens in the mode of its argument (a context-menu item's or a control attribute's model, or the
// widget's icon) with the tool and action bars of that mode; the clipboard, gallery and colour
// tabs work on the widget's icon.
class AppIconPickerTabState final : public AppIconPickerState {
public:
    struct Collaborators {
        AppIconPickerMenuController& Menu;
        ToolBarStateController* ToolBar = nullptr;
        ActionBarStateController* ActionBar = nullptr;
    };

    AppIconPickerTabState(AppIconPickerStateType type, engine::ObjectHandle sheet, Collaborators services);

    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override;

private:
    void EnterIcons(const std::any& args);

    Collaborators services_;
    ITransitionAnimation* slide_ = nullptr;
};

} // namespace PVA::GUI
