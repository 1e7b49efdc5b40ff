#pragma once

#include "model/enums/InteractableComponentStateType.h"
#include "shell/dialogs/AddToFavouriteDialogData.h"
#include "shell/dialogs/IDialogUiController.h"

#include <functional>
#include <string>
#include <vector>

namespace PVA::GUI {

class AddToFavouriteDialogMenuView;
class AddToFavouriteDropdownInput;

// Fills the add-to-favourite dialog from its record and the theme: the proposed name, an empty
// description, the clipboard's texts behind both fields; accept hands the two texts to the
// opener. The panel grows while a field's list needs more room than the space under it.
class AddToFavouriteDialogMenuController final : public IDialogUiController<AddToFavouriteDialogData> {
public:
    using TextsProvider = std::function<std::vector<std::string>()>;

    // `clipboardTexts` lists the clipboard history; none lists nothing.
    AddToFavouriteDialogMenuController(AddToFavouriteDialogMenuView& view, TextsProvider clipboardTexts);

    void UpdateDialogUi(const AddToFavouriteDialogData& data, std::function<void()> close) override;
    void OnDropdownInputStateChanged(AddToFavouriteDropdownInput& field, InteractableComponentStateType state);
    AddToFavouriteDialogMenuView& View() const { return view_; }

private:
    // The gap kept under the card when an open list would take it to the screen's foot.
    static constexpr float BottomMarginDp = 16;
    void OnAccept() const;

    AddToFavouriteDialogMenuView& view_;
    TextsProvider clipboardTexts_;
    AddToFavouriteDialogData data_;
};

} // namespace PVA::GUI
