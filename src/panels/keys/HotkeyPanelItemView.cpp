#include "panels/keys/HotkeyPanelItemView.h"

#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "panels/framework/PanelViewParts.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {

HotkeyPanelItemView& HotkeyPanelItemView::Build(engine::Scene& scene, engine::SceneObject& parent, const std::string& keyCode)
{
    auto& tile = PanelViewParts::Box(scene, "Key", parent);
    auto& item = tile.AddComponent<HotkeyPanelItemView>();
    item._keyCode = keyCode;
    item._background = PanelViewParts::Fill(tile, {0.16f, 0.18f, 0.21f, 1});
    auto& label = PanelViewParts::Stretch(scene, "Label", tile);
    item._label = &PanelViewParts::Label(label, keyCode, engine::TextAnchor::MiddleCenter);
    item._button = tile.AddComponent<Button>();
    return item;
}

void HotkeyPanelItemView::Layout(float fontSize)
{
    _label->SetFontSize(static_cast<std::int32_t>(fontSize));
    _label->SetColor(ThemeRules::GlobalLabelColor(InteractableComponentStateType::Enabled));
}

} // namespace PVA::GUI
