#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/RectOffset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TextAnchor.h"
#include "engine/scene/Vector2.h"
#include "toolkit/theme/ThemeAssets.h"

#include <string>

namespace engine {
class Image;
class Scene;
class SceneObject;
class SvgImage;
} // namespace engine

namespace PVA::GUI {

class Button;
class PanelTileItemView;
class UiLabel;

// The pieces the panels' view templates are built from.
class PanelViewParts {
public:
    // A hidden panel anchored at the bottom centre of its parent, with its background.
    static engine::SceneObject& Panel(engine::Scene& scene, const char* name, engine::SceneObject& parent, engine::Image*& background);
    // Such a panel carrying its view.
    template <class View>
    static View& NewPanel(engine::Scene& scene, engine::SceneObject& parent, const char* name)
    {
        engine::Image* background = nullptr;
        auto& view = Panel(scene, name, parent, background).template AddComponent<View>();
        view._background = background;
        return view;
    }
    static engine::SceneObject& Stretch(engine::Scene& scene, const char* name, engine::SceneObject& parent);
    // A child rectangle placed by its centre.
    static engine::SceneObject& Box(engine::Scene& scene, const char* name, engine::SceneObject& parent);
    static engine::Image& Fill(engine::SceneObject& object, engine::Color color);
    static void SetSprite(engine::SvgImage& image, const ThemeSprite& sprite);
    static engine::SvgImage& Icon(engine::Scene& scene, engine::SceneObject& parent, const ThemeSprite& sprite);
    static UiLabel& Label(engine::SceneObject& object, const std::string& text, engine::TextAnchor alignment);
    // A tile (backgrounds, icon, button) on a new child; the view is the tile's own component.
    static void DressTile(engine::Scene& scene, engine::SceneObject& tile, PanelTileItemView& view);
    // A square button with an icon and a background.
    static Button& IconButton(engine::Scene& scene, engine::SceneObject& object, engine::Image*& background, engine::SvgImage*& icon);
    // Such a button over a see-through background.
    static Button& BareIconButton(engine::Scene& scene, engine::SceneObject& object, engine::SvgImage*& icon);
    // A row anchored to its parent's top: this high, its top y below the parent's top.
    static void PlaceTopRow(engine::SceneObject& row, float height, float y);
    // Stretched over its parent, inside the margin.
    static void Inset(engine::SceneObject& object, const engine::RectOffset& margin);
    // A field's image rounded for the corner multiplier m: its pixels-per-unit multiplier is
    // 4 - m, limited to 1 to 3.
    static void RoundField(engine::Image& image, float cornerMultiplier);
    // Places a rectangle by its centre inside its parent's rectangle.
    static void Place(engine::SceneObject& object, engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);
};

} // namespace PVA::GUI
