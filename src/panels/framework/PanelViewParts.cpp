#include "panels/framework/PanelViewParts.h"

#include "menus/MenuViewParts.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "foundation/assets/IconsBundleProvider.h"
#include "foundation/assets/SvgIconBundle.h"

#include <map>
#include "panels/framework/PanelTileItemView.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"

#include <algorithm>

namespace PVA::GUI {

engine::SceneObject& PanelViewParts::Panel(engine::Scene& scene, const char* name, engine::SceneObject& parent, engine::Image*& background)
{
    auto& panel = GuiRect::Create(scene, name, parent, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {100, 100});
    panel.SetActive(false);
    background = &Fill(panel, {0, 0, 0, 1});
    return panel;
}

engine::SceneObject& PanelViewParts::Stretch(engine::Scene& scene, const char* name, engine::SceneObject& parent)
{
    return GuiRect::Create(scene, name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

engine::SceneObject& PanelViewParts::Box(engine::Scene& scene, const char* name, engine::SceneObject& parent)
{
    return GuiRect::Create(scene, name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
}

engine::Image& PanelViewParts::Fill(engine::SceneObject& object, engine::Color color)
{
    auto& image = object.AddComponent<engine::Image>();
    image.SetColor(color);
    return image;
}

void PanelViewParts::SetSprite(engine::SvgImage& image, const ThemeSprite& sprite)
{
    // Kept, so a tile that changes its icon with its state reuses the same drawn icon.
    static std::map<std::string, std::shared_ptr<const engine::SvgIcon>, std::less<>> whitened;
    auto* icons = Core::Utils::IconsBundleProvider::Instance();
    if (!icons || !sprite.IsSet()) {
        return;
    }
    auto& icon = whitened[sprite.Key];
    if (!icon) {
        icon = icons->GetIconSprite(sprite.Key);
    }
    image.SetIcon(icon);
}

engine::SvgImage& PanelViewParts::Icon(engine::Scene& scene, engine::SceneObject& parent, const ThemeSprite& sprite)
{
    auto& object = Box(scene, "Icon", parent);
    auto& icon = object.AddComponent<engine::SvgImage>();
    icon.SetRaycastTarget(false);
    SetSprite(icon, sprite);
    return icon;
}

UiLabel& PanelViewParts::Label(engine::SceneObject& object, const std::string& text, engine::TextAnchor alignment)
{
    auto& label = object.AddComponent<UiLabel>();
    label.SetAlignment(alignment);
    label.SetRaycastTarget(false);
    label.SetText(text);
    return label;
}

void PanelViewParts::DressTile(engine::Scene& scene, engine::SceneObject& tile, PanelTileItemView& view)
{
    auto& background = Fill(tile, {0, 0, 0, 1});
    auto& selected = Stretch(scene, "Selected", tile);
    auto& selectedImage = Fill(selected, {0, 0, 0, 0});
    selectedImage.SetRaycastTarget(false);
    view._background = background;
    view._backgroundSelected = selectedImage;
    view._icon = Icon(scene, tile, {});
    view._button = tile.AddComponent<Button>();
}

Button& PanelViewParts::IconButton(engine::Scene& scene, engine::SceneObject& object, engine::Image*& background, engine::SvgImage*& icon)
{
    background = &Fill(object, {0, 0, 0, 1});
    icon = &Icon(scene, object, {});
    return object.AddComponent<Button>();
}

Button& PanelViewParts::BareIconButton(engine::Scene& scene, engine::SceneObject& object, engine::SvgImage*& icon)
{
    engine::Image* background = nullptr;
    auto& button = IconButton(scene, object, background, icon);
    background->SetColor({0, 0, 0, 0});
    return button;
}

void PanelViewParts::PlaceTopRow(engine::SceneObject& row, float height, float y)
{
    auto& rect = row.Transform();
    rect.SetSizeDelta({rect.SizeDelta().x, height});
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, -y});
}

void PanelViewParts::RoundField(engine::Image& image, float cornerMultiplier)
{
    MenuViewParts::ThemeCorners(image, std::clamp(4 - cornerMultiplier, 1.0f, 3.0f));
}

void PanelViewParts::Inset(engine::SceneObject& object, const engine::RectOffset& margin)
{
    object.Transform().SetOffsetMin({margin.left, margin.bottom});
    object.Transform().SetOffsetMax({-margin.right, -margin.top});
}

void PanelViewParts::Place(engine::SceneObject& object, engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size)
{
    auto& rect = object.Transform();
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
}

} // namespace PVA::GUI
