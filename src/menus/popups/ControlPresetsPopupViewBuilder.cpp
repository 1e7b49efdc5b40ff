#include "menus/popups/ControlPresetsPopupViewBuilder.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectMask2D.h"
#include "engine/scene/SceneObject.h"
#include "menus/MenuViewParts.h"
#include "menus/popups/ControlPresetFacade.h"
#include "menus/popups/ControlPresetView.h"
#include "menus/popups/ControlPresetsPopupView.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"

namespace PVA::GUI {
namespace {

using P = MenuViewParts;

constexpr float CellWidth = 150;
constexpr float CellHeight = 200;
constexpr float Gap = 12;

ControlPresetFacade& ItemTemplate(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& item = GuiRect::Create(scene, "ControlPreset", parent, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {P::Px(CellWidth), P::Px(CellHeight)});
    item.SetActive(false);
    auto& facade = item.AddComponent<ControlPresetFacade>();
    facade.ClickButton = item.AddComponent<Button>();
    facade.PresetView = item.AddComponent<ControlPresetView>();
    P::Fill(item, P::FieldColor);
    // The preview square, as wide as the item less 10 and as high as it less 80.
    auto& holder = GuiRect::Create(scene, "ControlBase", item, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -P::Px(5)},
                                   {P::Px(CellWidth - 10), P::Px(CellHeight - 80)});
    facade.ControlBase = holder.GetHandle();
    // The preview only shows the preset: its touches belong to the item.
    holder.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
    auto& label = GuiRect::Create(scene, "Label", item, {0, 0}, {1, 0}, {0.5f, 0}, {0, P::Px(8)}, {-P::Px(12), P::Px(56)});
    facade.Label = P::Label(label, "", P::Px(15), P::TextColor, engine::TextAnchor::MiddleCenter);
    return facade;
}

} // namespace

ControlPresetsPopupView& ControlPresetsPopupViewBuilder::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& root = P::Stretch(scene, "ControlPresetsPopup", parent);
    auto& view = root.AddComponent<ControlPresetsPopupView>();
    view.Type = Core::Signals::PopupType::PresetsMenu;
    const float width = 2 * CellWidth + Gap + 32;
    auto& panel = GuiRect::Create(scene, "Window", root, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {P::Px(width), 0});
    P::DressWindow(scene, panel, "Presets");
    view.Window = panel.GetHandle();
    view.LeftPanel = panel.GetHandle();

    auto& list = GuiRect::Create(scene, "PresetsPanelContainer", panel, {0, 0}, {1, 1}, {0.5f, 1}, {0, -P::Px(56)},
                                 {-P::Px(32), -P::Px(56 + 80)});
    list.AddComponent<engine::RectMask2D>();
    P::Grid(list, {P::Px(CellWidth), P::Px(CellHeight)}, {P::Px(Gap), P::Px(Gap)}, 2);
    view.PresetsPanelContainer = list.GetHandle();
    view.PresetFacadeTemplate = ItemTemplate(scene, root);

    view.CloseButton = P::CloseButton(scene, panel);
    return view;
}

} // namespace PVA::GUI
