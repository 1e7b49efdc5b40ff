/*
 * Prepares the add-to-favourite dialog for an opening and resizes its card while it is used.
 * UpdateDialogUi stores the record, copies sizes, texts and colours from the theme into the view,
 * limits how far the lists may open, and then subscribes the buttons and the field group. From
 * then on the group's state changes drive the card's height, and accept reads both texts back from
 * the fields. The height limits and the later growth use the same theme values, so they have to be
 * changed together.
 */
#include "menus/dialogs/AddToFavouriteDialogMenuController.h"

#include "menus/dialogs/AddToFavouriteDialogMenuView.h"
#include "menus/dialogs/AddToFavouriteDropdownInput.h"
#include "menus/dialogs/AddToFavouriteDropdownInputGroup.h"
#include "model/controls/ControlModel.h"
#include "model/presets/ControlPresetsProvider.h"
#include "toolkit/theme/AddToFavouriteDialogMenuUiSettings.h"
#include "toolkit/theme/GlobalUiSettings.h"
#include "toolkit/theme/ThemeEnums.h"
#include "toolkit/theme/ThemeRules.h"
#include "toolkit/theme/TransitionAnimationUiSettings.h"

#include <algorithm>

namespace PVA::GUI {

using State = InteractableComponentStateType;

AddToFavouriteDialogMenuController::AddToFavouriteDialogMenuController(AddToFavouriteDialogMenuView& view, TextsProvider clipboardTexts)
    : view_(view), clipboardTexts_(std::move(clipboardTexts))
{
}

void AddToFavouriteDialogMenuController::UpdateDialogUi(const AddToFavouriteDialogData& data, std::function<void()> close)
{
    data_ = data;
    const auto* theme = AddToFavouriteDialogMenuUiSettings::Instance();
    auto* name = view_.NameDropdown();
    auto* description = view_.DescriptionDropdown();
    if (!theme || !name || !description) {
        return;
    }
    const auto panel = theme->GetDialogPanelSize();
    view_.SetSize(panel.width, panel.height);
    const auto* presets = Core::Services::ControlPresetsProvider::Instance();
    // Without a presets provider or a target the name starts empty. Clearing both fields also
    // removes what was typed at an earlier opening.
    name->ClearInput(presets && data_.Target ? presets->GetNextPresetDefaultName(*data_.Target) : std::string());
    description->ClearInput("");
    const auto padding = theme->GetDialogPanelPadding();
    view_.SetPadding(padding.left, padding.right, padding.top, padding.bottom);
    view_.SetTopMargin(theme->GetDialogPanelMarginTop());
    view_.SetColor(theme->GetDialogPanelColor());
    const auto* global = GlobalUiSettings::Instance();
    if (global) {
        view_.SetShadow(global->GetShadowOverlap(), global->GetShadowColor());
    }
    view_.SetCornerRounding(theme->GetDialogPanelCornerRadius());

    view_.SetTitle(theme->GetDialogTitleText(), theme->GetDialogTitleHeight(), theme->GetDialogTitleMarginTop(), theme->GetDialogTitleFontSize(),
                   theme->GetDialogTitleLetterSpacing(), theme->GetDialogTitleColor(State::Enabled));
    view_.SetFieldTops(theme->GetDropdownNameInputMarginTop(), theme->GetDropdownDescriptionInputMarginTop());
    const auto button = theme->GetDialogButtonSize();
    view_.SetButtons(button.width, button.height, theme->GetDialogButtonSpacing(), theme->GetDialogButtonMarginTop(), theme->GetDialogAcceptButtonText(),
                     theme->GetDialogCancelButtonText());

    name->SetEnabledInputPlaceholderText(theme->GetNameDropdownInputEnabledPlaceholderText());
    description->SetEnabledInputPlaceholderText(theme->GetDescriptionDropdownInputEnabledPlaceholderText());
    for (auto* field : {name, description}) {
        field->SetActiveInputPlaceholderText(theme->GetDropdownInputActivePlaceholderText());
        field->SetDataProvider(clipboardTexts_);
    }
    // An open list grows the card no further than a margin over the screen's foot (a turned
    // screen is short); the list scrolls past that.
    if (global) {
        // With a screen 640 high, a top margin of 56 and a bottom gap of 16, room is 568; a card
        // of 320 may then grow by 248. On a screen 360 high room is 288, less than the card, so
        // growth is 0 and a list gets just the space already under its field.
        const float room = view_.Owner().Transform().GetRect().height - theme->GetDialogPanelMarginTop() - ThemeRules::Px(BottomMarginDp);
        const float growth = std::max(0.0f, room - panel.height);
        // With an input of 48, a space of 72 under it and a growth of 248, the field may open to
        // 368.
        name->SetExpandedHeightLimit(global->GetDropdownInputHeight() + theme->GetDialogNameDropdownBottomExpandSpace() + growth);
        description->SetExpandedHeightLimit(global->GetDropdownInputHeight() + theme->GetDialogDescriptionDropdownBottomExpandSpace() + growth);
    }
    // Each opening starts collapsed.
    for (auto* field : {name, description}) {
        field->SetState(State::Enabled, true);
    }

    // Close is registered ahead of the answer's own action. It is copied here because cancel needs
    // it too.
    view_.SubscribeToAccept({close, [this] { OnAccept(); }});
    // OnCancelClick may be empty; the view leaves out empty callbacks.
    view_.SubscribeToCancel({close, data_.OnCancelClick});
    if (auto* group = view_.DropdownInputGroup()) {
        group->SubscribeToDropdownInputStateChange(
            [this](AddToFavouriteDropdownInput& field, State state) { OnDropdownInputStateChanged(field, state); });
    }
}

// Uses the fields without a null check because it is subscribed only after UpdateDialogUi has
// found both of them.
void AddToFavouriteDialogMenuController::OnAccept() const
{
    if (data_.OnAcceptClick) {
        data_.OnAcceptClick(view_.NameDropdown()->GetInputText(), view_.DescriptionDropdown()->GetInputText());
    }
}

// Handles Active and Enabled; other states leave the card's size as it is. Both targets are
// computed from the theme's panel size, not the current one, so going from one field to the other
// adds up no growth.
void AddToFavouriteDialogMenuController::OnDropdownInputStateChanged(AddToFavouriteDropdownInput& field, State state)
{
    const auto* theme = AddToFavouriteDialogMenuUiSettings::Instance();
    const auto* global = GlobalUiSettings::Instance();
    if (!theme || !global) {
        return;
    }
    const auto panel = theme->GetDialogPanelSize();
    if (state == State::Active) {
        const float space =
            &field == view_.NameDropdown() ? theme->GetDialogNameDropdownBottomExpandSpace() : theme->GetDialogDescriptionDropdownBottomExpandSpace();
        // What the open list needs beyond the space under its field. A field opened to 368, with
        // an input of 48 and a space of 72, gives 248; a short list gives a negative value, which
        // the max below turns into no growth.
        const float extra = field.GetExpandedHeight() - global->GetDropdownInputHeight() - space;
        view_.TweenSize(panel.width, panel.height + std::max(0.0f, extra), 0.2);
    } else if (state == State::Enabled) {
        const auto* transitions = TransitionAnimationUiSettings::Instance();
        // Closing takes the theme's slide duration, and 0.2 s when the theme has none.
        const auto* slide = transitions ? transitions->GetTransitionAnimationSettings(TransitionAnimationType::Slide) : nullptr;
        view_.TweenSize(panel.width, panel.height, slide ? slide->Duration : 0.2);
    }
}

} // namespace PVA::GUI
