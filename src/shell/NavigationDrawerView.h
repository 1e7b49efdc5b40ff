#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/RectOffset.h"
#include "engine/scene/ScrollRect.h"

#include <vector>

namespace engine {
class Image;
} // namespace engine

namespace PVA::GUI {

class Button;
class NavigationDrawerMenuItemView;

// The drawer's panel that slides in from the left and the screen blocker behind it, whose image
// is the dimming layer and whose click is a tap beside the drawer. The rows live in the content
// rectangle, scrolled inside the scroll rectangle.
class NavigationDrawerView final : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<NavigationDrawerView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    const std::vector<NavigationDrawerMenuItemView*>& MenuItems() const { return menuItems_; }
    void AddMenuItem(NavigationDrawerMenuItemView& row) { menuItems_.push_back(&row); }
    void SetMenuPanelColor(engine::Color colour);
    void SetWidth(float width);
    // The panel and the blocker sit this far below the top of their parent.
    void SetMarginTop(float margin);
    // A positive margin puts the bottom edges of the panel and the blocker below the parent's.
    void SetMarginBottom(float margin);
    void SetPadding(const engine::RectOffset& padding);
    // Drops every listed row's click and switch subscribers, then the list.
    void ClearMenuItems();
    // The content is as tall as the listed rows and the top and bottom padding.
    void RecalculateContentSize();
    void SetScrollMovementType(engine::ScrollRect::MovementType type);

    engine::ObjectHandle MenuRect;
    engine::ObjectHandle ContentRect;
    engine::Handle<engine::ScrollRect> ScrollRect;
    engine::Handle<engine::Image> Background;
    engine::Handle<Button> ScreenBlocker;
    engine::Handle<engine::Image> BlockerImage;

private:
    std::vector<NavigationDrawerMenuItemView*> menuItems_;
    engine::RectOffset padding_;
};

} // namespace PVA::GUI
