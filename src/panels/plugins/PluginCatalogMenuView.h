#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace engine {
class Image;
class Scene;
class SceneObject;
class ScrollRect;
} // namespace engine

namespace PVA::GUI {

class PluginCatalogMenuItemView;

// The plugin catalog menu's panel: a scrolled list of rows under the action bar, over the editor.
class PluginCatalogMenuView final : public engine::Component {
public:
    // Hidden under parent, its top `topInset` below the parent's top.
    static PluginCatalogMenuView& Build(engine::Scene& scene, engine::SceneObject& parent, float topInset);
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    // Colours and margins from the theme; run once before the first list.
    void LayoutPanel();
    void Show(bool shown);
    bool Shown() const;

    void AddItem(PluginCatalogMenuItemView& item) { menuItems_.push_back(&item); }
    void ClearItems() { menuItems_.clear(); }
    const std::vector<PluginCatalogMenuItemView*>& MenuItems() const { return menuItems_; }
    engine::SceneObject& ContentRect() const { return *content_; }
    engine::ScrollRect& Scroll() const { return *scroll_; }
    engine::SceneObject& ScrollRect() const { return *scrollRect_; }

    void ResetContentAnchors();
    void SetContentHeight(float height);
    float ContentHeight() const;
    // Run when a drag begins on the list.
    void SetScrollBeginDragCallback(std::function<void()> callback) { beginDrag_ = std::move(callback); }
    void OnBeginDrag() const;

private:
    engine::SceneObject* dropdownRect_ = nullptr;
    engine::Image* background_ = nullptr;
    engine::SceneObject* scrollRect_ = nullptr;
    engine::ScrollRect* scroll_ = nullptr;
    engine::SceneObject* content_ = nullptr;
    std::vector<PluginCatalogMenuItemView*> menuItems_;
    std::function<void()> beginDrag_;
};

} // namespace PVA::GUI
