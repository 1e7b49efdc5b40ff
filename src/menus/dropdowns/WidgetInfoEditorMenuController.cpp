/*
 * Connects the description sheet to a widget: the text is loaded on opening, edits go out as
 * commands, and the panel's height is worked out again after each change. The view calls back into
 * OnInfoTextChanged and OnAcceptClick through lambdas that hold this object, so it must live as
 * long as the view can call them.
 */
#include "menus/dropdowns/WidgetInfoEditorMenuController.h"

#include "editor/commands/SetWidgetDescriptionCommand.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "menus/dropdowns/WidgetInfoEditorMenuView.h"
#include "model/contracts/IWidget.h"
#include "model/events/ExecuteCommandEvent.h"
#include "runtime/clipboard/IClipboardTextService.h"
#include "shell/IDropdownMenuStateController.h"
#include "toolkit/theme/WidgetInfoEditorMenuUiSettings.h"

#include <algorithm>

namespace PVA::GUI {

WidgetInfoEditorMenuController::WidgetInfoEditorMenuController(WidgetInfoEditorMenuView& view, const WidgetInfoEditorMenuUiSettings& settings,
                                                               const Clipboard::IClipboardTextService& clipboardTextService,
                                                               IDropdownMenuStateController& dropdowns, float actionBarHeight,
                                                               float toolBarHeight)
    : _menuView(view), _settings(settings), _clipboardTextService(clipboardTextService), dropdowns_(dropdowns), actionBarHeight_(actionBarHeight),
      toolBarHeight_(toolBarHeight)
{
}

void WidgetInfoEditorMenuController::UpdateDropdownUi(const std::any& model)
{
    // The pointer form of any_cast gives null on a mismatch instead of throwing. The held type has
    // to be exactly this shared_ptr; anything else opens the sheet with empty text and no widget
    // to edit.
    const auto* widget = std::any_cast<std::shared_ptr<Core::Models::IWidget>>(&model);
    _model = widget ? *widget : nullptr;
    _menuView.UpdateLayout();
    _menuView.SetModel(_model ? _model->Description() : std::string(),
                       [this](const std::string& text, const std::string& previous) { OnInfoTextChanged(text, previous); },
                       [this] { OnAcceptClick(); }, _clipboardTextService.GetClipboardTextsDistinct());
    // Follows SetModel, because the height depends on the text just loaded.
    UpdatePanelHeight();
}

void WidgetInfoEditorMenuController::CloseMenu() { _menuView.Close(); }

void WidgetInfoEditorMenuController::OnInfoTextChanged(const std::string& text, const std::string& previous)
{
    if (_model) {
        // The previous text travels with the new one so that the command can restore it.
        Core::Signals::ExecuteCommandEvent::Invoke({std::make_shared<Core::Commands::SetWidgetDescriptionCommand>(_model, text, previous)});
        _model->SetDirty(true);
    }
    UpdatePanelHeight();
}

// Nothing is left to save here, as earlier changes were already sent as commands.
void WidgetInfoEditorMenuController::OnAcceptClick() { dropdowns_.SetState(DropdownMenuStateType::Default); }

void WidgetInfoEditorMenuController::UpdatePanelHeight()
{
    const float least = _settings.GetPanelMinHeight();
    // The room from the sheet's top to the tool bar: the top margin may lie lower than the action bar.
    const float top = std::max(static_cast<float>(_settings.GetPanelMargin().top), actionBarHeight_);
    // With a least height of 200, a top of 80, a tool bar of 60 and a screen of 800, the limit is
    // 660: 100 of extra text gives 300, 600 gives 660. On a screen of 300 only 160 remain, so the
    // outer max lifts the limit to 200; std::clamp requires that its upper bound is not below the
    // lower.
    const float most = std::max(least, _menuView.Owner().GetScene().ScreenSize().y - top - toolBarHeight_);
    _menuView.SetHeight(std::clamp(least + _menuView.CalculateAdditionalPanelHeight(), least, most), true);
}

} // namespace PVA::GUI
