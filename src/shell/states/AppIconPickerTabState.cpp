/*
 * Fills the icon picker sheet for one tab and slides it in, then undoes that on exit. The entry
 * arguments are stored first, since both a reload and the exit read them back. For the icon list
 * their type picks one of three modes, each with its own tool bar and action bar; the other tabs
 * update just the menu.
 */
#include "shell/states/AppIconPickerTabState.h"

#include "engine/scene/SceneObject.h"
#include "shell/iconpicker/AppIconPickerMenuController.h"
#include "shell/states/ActionBarStateController.h"
#include "shell/states/ToolBarStateController.h"
#include "toolkit/gui/animation/TransitionAnimationFactory.h"

namespace PVA::GUI {

using Tab = ToolBarAppIconPickerTabActionType;
using ToolBar = Core::States::ToolBarStateType;

// slide_ stays null when there is no factory or the sheet's object is gone; the tab then works
// without animation.
AppIconPickerTabState::AppIconPickerTabState(AppIconPickerStateType type, engine::ObjectHandle sheet, Collaborators services)
    : AppIconPickerState(type), services_(services)
{
    if (const auto* factory = TransitionAnimationFactory::Instance()) {
        if (auto* object = sheet.Get()) {
            slide_ = factory->Create(TransitionAnimationType::Slide, *object, SlideTransitionOrigin::Right);
        }
    }
}

void AppIconPickerTabState::EnterIcons(const std::any& args)
{
    // Either bar controller may be absent, in which case its bar is left alone.
    auto bars = [this](ToolBar tools, ActionBarStateType bar) {
        if (services_.ToolBar) {
            services_.ToolBar->SetState(tools);
        }
        // Search keeps its bar: the list is reopened under the search text.
        if (services_.ActionBar && services_.ActionBar->CurrentType() != ActionBarStateType::Search) {
            services_.ActionBar->SetState(bar);
        }
    };
    // The cast matches the exact shared_ptr type, and a null pointer inside counts as no model.
    // Empty arguments, or a null context model, therefore end in the last branch and edit the
    // widget's icon.
    if (const auto* context = std::any_cast<std::shared_ptr<ContextMenuIconPickerModel>>(&args); context && *context) {
        services_.Menu.UpdateMenu(*context, Tab::Icons);
        bars(ToolBar::EditorContextMenuIconPicker, ActionBarStateType::ContextIconMenu);
    } else if (const auto* control = std::any_cast<std::shared_ptr<ControlAttributeIconPickerModel>>(&args); control && *control) {
        services_.Menu.UpdateMenu(*control, Tab::Icons);
        bars(ToolBar::EditorAttributePanelIconPicker, ActionBarStateType::AttributeIconMenu);
    } else {
        services_.Menu.UpdateMenu(Tab::Icons);
        bars(ToolBar::EditorAppIconPicker, ActionBarStateType::AppIconMenu);
    }
}

void AppIconPickerTabState::OnStateEnter(const std::any& args)
{
    SetArgs(args);
    switch (StateType()) {
    case AppIconPickerStateType::Icons: EnterIcons(args); break;
    case AppIconPickerStateType::Clipboard: services_.Menu.UpdateMenu(Tab::Clipboard); break;
    case AppIconPickerStateType::BrowseNative: services_.Menu.UpdateMenu(Tab::Browse); break;
    case AppIconPickerStateType::Color: services_.Menu.UpdateMenu(Tab::Color); break;
    default: break;
    }
    // The slide starts once the menu has been filled for this tab.
    if (slide_) {
        slide_->Enter(nullptr);
    }
}

void AppIconPickerTabState::OnStateExit()
{
    // A skipped exit leaves out everything below: the clipboard stays, the control's OnMenuClosed
    // is not called and the sheet does not slide out.
    if (ExitSkipped()) {
        return;
    }
    if (StateType() == AppIconPickerStateType::Clipboard) {
        services_.Menu.PutClipboardAway();
    }
    if (StateType() == AppIconPickerStateType::Icons) {
        // Reads the arguments kept on entry. Just the attribute mode has a model with this
        // callback to tell; for the other two modes the cast gives null.
        if (const auto* control = std::any_cast<std::shared_ptr<ControlAttributeIconPickerModel>>(&Args()); control && *control && (*control)->OnMenuClosed) {
            (*control)->OnMenuClosed();
        }
    }
    if (slide_) {
        slide_->Exit(nullptr);
    }
}

} // namespace PVA::GUI
