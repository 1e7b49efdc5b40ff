/*
 * Does the preset work for a UiLabel. Awake loads the preset and registers with FontSizeManager,
 * whose pass then calls CustomUpdate. For Custom, a subscription to the label's silent size
 * changes loads the preset again with the new size.
 */
#include "shell/FontSizeFixerLegacy.h"

#include "engine/scene/SceneObject.h"
#include "shell/FontSizeFixer.h"
#include "shell/FontSizeManager.h"
#include "toolkit/gui/UiLabel.h"

namespace PVA::GUI {

void FontSizeFixerLegacy::Awake()
{
    enabled_ = true;
    label_ = Owner().GetComponent<UiLabel>();
    if (!label_) {
        return;
    }
    if (Type == FontPresetType::Custom) {
        // The size arrives in points and is written back to the label in pixels.
        silentChange_ = label_->SubscribeToFontSizeSilentChange([this](std::int32_t points) { LoadPresetData(static_cast<float>(points)); });
        LoadPresetData(static_cast<float>(label_->FontSize()));
    } else {
        LoadPresetData(std::nullopt);
    }
    // DisableUpdate is read here for the registration: a label that starts with it set gets no
    // passes, even if the flag is cleared later.
    if (auto* manager = FontSizeManager::Instance(); manager && !DisableUpdate) {
        manager->RegisterLegacyFixer(*this);
        registered_ = true;
    }
}

void FontSizeFixerLegacy::LoadPresetData(std::optional<float> customSize)
{
    auto* manager = FontSizeManager::Instance();
    if (Type == FontPresetType::None || !manager || !label_) {
        return;
    }
    fontData_ = manager->GetPresetData(Type, customSize);
    label_->SetFontSize(fontData_.FontSize);
    label_->SetLetterSpacing(fontData_.LetterSpacing);
    label_->SetFontStyle(fontData_.FontStyles == 1 ? engine::FontStyle::Bold : engine::FontStyle::Normal);
}

void FontSizeFixerLegacy::OnDestroy()
{
    // The callback holds this object's pointer, so it must go before the object does.
    silentChange_.Dispose();
    if (auto* manager = FontSizeManager::Instance(); manager && registered_) {
        manager->UnRegisterLegacyFixer(*this);
    }
}

void FontSizeFixerLegacy::CustomUpdate()
{
    if (!enabled_ || DisableUpdate || !label_) {
        return;
    }
    const std::int32_t size = label_->FontSize();
    if (fontData_.Modifier == FontPresetModifier::Uppercase && !label_->GetText().empty()) {
        // Repeated each pass, so text set later is capitalised too.
        label_->SetTextSilent(FontSizeFixer::UpperCase(label_->GetText()));
    }
    // An overflowing label of 12 goes to 11, then 10, where the test against 11 stops it.
    const std::int32_t next = ScaleToFit && size >= MinShrinkSize && FontSizeFixer::Overflows(*label_) ? size - 1 : size;
    if (next != size) {
        label_->SetFontSize(next);
    }
}

} // namespace PVA::GUI
