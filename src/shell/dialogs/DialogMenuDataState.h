#pragma once

#include "foundation/commands/BinaryDialogData.h"
#include "foundation/commands/InfoDialogData.h"
#include "shell/dialogs/AddToFavouriteDialogData.h"
#include "shell/dialogs/DialogMenuViewState.h"
#include "shell/dialogs/IDialogUiController.h"

namespace PVA::GUI {

// A dialog filled by its controller from an argument record: the record is checked (a missing or
// other argument is the argument error naming the record's class) unless the dialog takes it as
// it comes, and the controller's buttons close the dialog through the blocker's close.
template <class TData, DialogMenuStateType TType, bool Checked>
class DialogMenuDataState final : public DialogMenuViewState {
public:
    DialogMenuDataState(const MenuLayerViewParts& view, IDialogMenuStateController& dialogs, IDialogUiController<TData>& controller,
                        const char* dataClass)
        : DialogMenuViewState(TType, view, dialogs), controller_(controller), dataClass_(dataClass)
    {
    }

private:
    void EnterDialog(const std::any& args) override
    {
        const auto* data = std::any_cast<TData>(&args);
        if (!data && Checked) {
            throw ArgumentError(dataClass_);
        }
        controller_.UpdateDialogUi(data ? *data : TData{}, [this] { OnScreenBlockerClick(); });
    }

    IDialogUiController<TData>& controller_;
    const char* dataClass_;
};

using DialogMenuSimpleState = DialogMenuDataState<Core::States::BinaryDialogData, DialogMenuStateType::Simple, true>;
// Passed on unchecked: another argument arrives as an empty record.
using DialogMenuAddToFavouriteState = DialogMenuDataState<AddToFavouriteDialogData, DialogMenuStateType::AddToFavourite, false>;
using DialogMenuInfoState = DialogMenuDataState<Core::States::InfoDialogData, DialogMenuStateType::Info, true>;

} // namespace PVA::GUI
