/*
 * Passes label styling straight to the label that the rows share. The pointer starts null and
 * nothing here fills it, so a derived row must set it before any setter runs; an unset theme font
 * is skipped.
 */
#include "panels/plugins/PluginSelectorLabelRow.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/gui/UiLabel.h"

namespace PVA::GUI {

void PluginSelectorLabelRow::SetLabelMargin(float margin) { _label->Owner().Transform().SetOffsetMin({margin, 0}); }

void PluginSelectorLabelRow::SetLetterSpacing(float spacing) { _label->SetLetterSpacing(spacing); }

void PluginSelectorLabelRow::SetFontSize(std::int32_t size) { _label->SetFontSize(size); }

void PluginSelectorLabelRow::SetFont(const ThemeFont& font)
{
    if (font.IsSet()) {
        _label->SetFont(font.Key);
    }
}

void PluginSelectorLabelRow::SetFontColor(engine::Color color) { _label->SetColor(color); }

void PluginSelectorLabelRow::SetText(const std::string& text) { _label->SetText(text); }

} // namespace PVA::GUI
