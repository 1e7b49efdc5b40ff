/*
 * Declares a tile that pairs a picture with the cached storage result it stands for. The picker
 * stores the result through SetModel and reads it back through Model when the tile is selected.
 */
#pragma once

#include "engine/scene/Handle.h"
#include "network/LocalStorageService.h"
#include "panels/framework/PanelItemViewBase.h"

namespace engine {
class Image;
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

// One image of the clipboard history as a tile.
class ClipboardIconPickerItemView final : public PanelItemViewBase {
public:
    static ClipboardIconPickerItemView& Build(engine::Scene& scene, engine::SceneObject& parent);
    // Tiles are made by Build alone; a caller of Clone gets null.
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    void UpdateLayout();
    void SetModel(Network::LocalStorageService::CachedSpriteResult result);
    // A reference into the tile, good only while the tile lives.
    const Network::LocalStorageService::CachedSpriteResult& Model() const { return _model; }
    void UpdateState(InteractableComponentStateType state) override;

    engine::Handle<engine::Image> _selectedBackground;
    engine::Handle<engine::Image> _selectedForeground;
    engine::Handle<engine::Image> _image;

private:
    Network::LocalStorageService::CachedSpriteResult _model;
};

} // namespace PVA::GUI
