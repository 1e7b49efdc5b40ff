#include "shell/dialogs/DialogMenuSaveWidgetState.h"

#include "editor/systems/SaveWidgetDialogData.h"

namespace PVA::GUI {

DialogMenuSaveWidgetState::DialogMenuSaveWidgetState(const MenuLayerViewParts& view, IDialogMenuStateController& dialogs,
                                                     ISaveWidgetDialogView& dialogView, AppIconRequest appIcons)
    : DialogMenuViewState(DialogMenuStateType::SaveWidget, view, dialogs), dialogView_(dialogView), appIcons_(std::move(appIcons))
{
}

std::function<void()> DialogMenuSaveWidgetState::ClosingFirst(std::function<void()> answer)
{
    return [this, answer = std::move(answer)] {
        // A copy: closing may drop the subscription that holds this call.
        const auto run = answer;
        Close();
        if (run) {
            run();
        }
    };
}

void DialogMenuSaveWidgetState::EnterDialog(const std::any& args)
{
    const auto* data = std::any_cast<Core::States::SaveWidgetDialogData>(&args);
    if (!data) {
        throw ArgumentError("SaveWidgetDialogData");
    }
    iconRequest_ = std::make_unique<engine::CancellationSource>();
    if (appIcons_) {
        // The view outlives the state; an icon after the exit still lands on the hidden view.
        appIcons_(data->LayoutHash, iconRequest_->Token(), [view = &dialogView_](std::shared_ptr<const engine::Sprite> icon) { view->UpdateModel(std::move(icon)); });
    }
    // Each answer closes the dialog first: the save's outcome is shown over the editor, not under it.
    dialogView_.SubscribeToAccept(ClosingFirst(data->OnAcceptClick));
    dialogView_.SubscribeToCancel(ClosingFirst(data->OnCancelClick));
}

} // namespace PVA::GUI
