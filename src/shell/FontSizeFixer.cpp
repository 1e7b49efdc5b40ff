/*
 * Puts a preset on a text once in Start, then lets FontSizeManager call CustomUpdate at the end of
 * each frame to apply the modifier and shrink the text. The static helpers also serve
 * FontSizeFixerLegacy.
 */
#include "shell/FontSizeFixer.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/text/Text.h"
#include "shell/FontSizeManager.h"

#include <algorithm>
#include <cctype>

namespace PVA::GUI {

std::string FontSizeFixer::UpperCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](char c) {
        // Bytes from 0x80 up belong to multi-byte UTF-8 characters and must stay as they are. The
        // unsigned cast keeps toupper within its valid range.
        return static_cast<unsigned char>(c) < 0x80 ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    });
    return text;
}

bool FontSizeFixer::Overflows(const engine::Text& text)
{
    return text.PreferredHeight() > text.Owner().Transform().GetRect().height;
}

void FontSizeFixer::Start()
{
    text_ = Owner().GetComponent<engine::Text>();
    auto* manager = FontSizeManager::Instance();
    if (!text_ || !manager) {
        return;
    }
    // With None the text keeps its own look but is still registered, so ScaleToFit works on it.
    if (Type != FontPresetType::None) {
        fontData_ = manager->GetPresetData(Type);
        text_->SetFontSize(static_cast<float>(fontData_.FontSize));
        text_->SetLetterSpacing(fontData_.LetterSpacing);
        text_->SetFontStyle(ToFontStyle(fontData_.FontStyles));
    }
    manager->RegisterFixer(*this);
    registered_ = true;
}

void FontSizeFixer::OnDestroy()
{
    if (auto* manager = FontSizeManager::Instance(); manager && registered_) {
        manager->UnRegisterFixer(*this);
    }
}

void FontSizeFixer::CustomUpdate()
{
    if (!text_) {
        return;
    }
    float size = text_->FontSize();
    if (fontData_.Modifier == FontPresetModifier::Uppercase && !text_->GetText().empty()) {
        text_->SetText(UpperCase(text_->GetText()));
    }
    // One step per pass: an overflowing text of size 12 goes to 11, then 10, and stays there.
    if (ScaleToFit && size > MinShrinkSize && Overflows(*text_)) {
        size -= 1;
    }
    text_->SetFontSize(size);
}

} // namespace PVA::GUI
