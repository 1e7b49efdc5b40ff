/*
 * Runs the tint palette for a control's picture. Entering finds the ImageColor attribute beside
 * the edited one, rents the panel and connects its events; leaving returns the panel. The tint's
 * reset and the picture's reset share one confirmation path and are told apart by tintReset_,
 * which the panel's reset click sets and either answer to the dialog clears.
 */
#include "panels/images/EditorAttributePanelImageTintState.h"

#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "model/values/AttributeValue.h"
#include "panels/images/ControlPicture.h"
#include "panels/images/ImageColorPaletteView.h"
#include "plugins/AttributeDefaultValueTools.h"
#include "toolkit/ControlPropertyUiSettings.h"

namespace PVA::GUI {

void EditorAttributePanelImageTintState::OnStateEnter(const std::any&)
{
    // Without a visible picture there is nothing to tint, so no panel is rented and rentedPanel_
    // stays null.
    const auto picture = Data().Control ? ControlPicture::Of(*Data().Control) : ControlPicture{};
    if (!picture || !Data().Attribute) {
        return;
    }
    const auto property = Data().Attribute->GetProperty();
    imageColorAttribute_ = property ? property->GetAttribute(Core::Models::AttributeType::ImageColor) : nullptr;
    rentedPanel_ = Rent<ImageColorPaletteView>(AttributeEditorPanelType::ImageTint);
    if (rentedPanel_ == nullptr) {
        return;
    }
    // A picture without a tint attribute: said so, rather than a panel that would write nowhere.
    if (!imageColorAttribute_) {
        rentedPanel_->EnableWithoutTint();
        return;
    }
    const auto& value = imageColorAttribute_->GetValue();
    // A missing value, or one that is not a colour, counts as white.
    const auto tint = value ? value->Value.As<engine::Color>().value_or(engine::Color::White()) : engine::Color::White();
    rentedPanel_->EnablePanel(tint, picture);
    // The attribute is passed explicitly so that the colour goes to the tint and not to the edited
    // image source.
    rentedPanel_->SubscribeToColorSelected(
        [this](engine::Color color) { ChangeAttributeValue(Core::Models::DynamicValue(color), imageColorAttribute_); });
    rentedPanel_->SubscribeToReset([this] { OnTintResetClick(); });
}

void EditorAttributePanelImageTintState::OnStateExit()
{
    ReturnPanel(rentedPanel_);
    // OnResetAccepted tests this pointer, so it must not go on naming a panel that was given back.
    rentedPanel_ = nullptr;
}

void EditorAttributePanelImageTintState::OnTintResetClick()
{
    // Set before the event, so that a title asked for while it is handled is already the tint's.
    tintReset_ = true;
    OnActionResetEvent();
}

std::string EditorAttributePanelImageTintState::ResetTitleName() const
{
    if (!tintReset_) {
        return UiName();
    }
    const auto* texts = ControlPropertyUiSettings::Instance();
    const auto* option = texts && Data().Attribute ? texts->GetAttributeEditOption(Data().Attribute->GetAttributeType(),
                                                                                   Data().Attribute->GetActionType(), Data().EditType)
                                                   : nullptr;
    return option ? option->UiText : std::string();
}

void EditorAttributePanelImageTintState::OnResetAccepted()
{
    if (!tintReset_) {
        // The tool bar's reset: the picture itself.
        EditorAttributePanelState::OnResetAccepted();
        return;
    }
    // Cleared before the early return below; otherwise the tool bar's next reset would be taken
    // for one of the tint.
    tintReset_ = false;
    if (!imageColorAttribute_) {
        return;
    }
    if (const auto* defaults = Services().DefaultValues) {
        // Each target is reset against its own parent control, so the default used is that
        // control's and not the edited one's.
        for (const auto& target : TargetsOf(imageColorAttribute_)) {
            defaults->ResetAttributeValueToDefault(target->GetParentControl(), target);
        }
    }
    if (rentedPanel_ != nullptr) {
        rentedPanel_->ResetColorPaletteState();
    }
}

} // namespace PVA::GUI
