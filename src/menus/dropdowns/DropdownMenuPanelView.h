#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/RectOffset.h"
#include "engine/scene/Vector2.h"
#include "menus/RoundedPanelGround.h"
#include "shell/MenuLayerViewParts.h"
#include "toolkit/gui/animation/ITransitionAnimationEventReceiver.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class Button;
class DropdownMenuItemView;

// A widget menu's panel, hung from the top right of the screen over a screen blocker that its
// transition shows and hides. Rows are made on first use and kept for later openings.
class DropdownMenuPanelView final : public engine::Component, public ITransitionAnimationEventReceiver {
public:
    // `name` names the menu's root object; the panel starts closed.
    static DropdownMenuPanelView& Build(engine::Scene& scene, engine::SceneObject& guiLayer, const char* name);
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    MenuLayerViewParts Parts() const;
    // The first `count` rows active, in order, the rest put away.
    std::vector<DropdownMenuItemView*> Rows(std::size_t count);
    const std::vector<DropdownMenuItemView*>& MenuItems() const { return shown_; }
    // The rows' listeners dropped.
    void ClearItems();

    void SetColor(engine::Color color);
    void SetShadow(const ShadowOverlapSetting& overlap, engine::Color color) { ground_.SetShadow(overlap, color); }
    void SetCornerRounding(float corner) { ground_.SetCornerRounding(corner); }
    void SetSheetShadow(float bottom, engine::Color color, float rim) { ground_.SetSheetShadow(bottom, color, rim); }
    engine::Image* Rim() const { return ground_.Rim(); }
    // A sheet hung under the action bar leaves the bar undimmed and live: the blocker stops `top`
    // under the screen's top.
    void SetBlockerTop(float top);
    // The panel's corner at (-right, -top) from the screen's top right.
    void SetPosition(const engine::RectOffset& offset);
    // The panel's upper-left corner at `point` (pixels from the screen's bottom left), moved back
    // inside the screen `margin` in from its sides, under `top` and over `bottom`, no taller than
    // the room between them. After SetSize.
    void PlaceAt(engine::Vector2 point, float margin, float top, float bottom);
    // Never reaches below the screen's bottom; rows of `height` taller than the panel scroll.
    // `bottomMargin` is kept between a capped panel and the screen's foot.
    void SetSize(float width, float height, float bottomMargin = 0);
    // Rows taller than the panel scroll, from the top; after SetSize.
    void SetContentHeight(float height);
    // How far the rows are scrolled up in the panel.
    float ContentOffset() const;
    // Scrolls the rows, from `offset`, the least that brings `top` to `bottom` (under the rows'
    // top) into a panel `height` tall, the top first where both do not fit. After SetContentHeight.
    void ScrollToShow(float top, float bottom, float height, float offset);
    engine::SceneObject* Panel() const { return panel_.Get(); }
    // What the rows sit in; a menu may add its own parts under them.
    engine::SceneObject* Content() const { return content_.Get(); }
    engine::Image* Background() const { return ground_.Background(); }
    engine::Image* Shadow() const { return ground_.Shadow(); }

    void OnTransitionEnter() override;
    void OnTransitionExit() override;

    // A row's place under the rows' top: its top and its height.
    struct RowSpan {
        float top;
        float height;
    };
    // Rows taller than the room: the height is cut back to the foot of the last row that fits
    // whole (a row cut through at the foot read as broken); the scroll bar tells that more rows
    // follow. `rows` leaves the delimiters out; `room` when no row fits.
    static float EndOnWholeRow(const std::vector<RowSpan>& rows, float room);
    // After the rows are placed: a panel that SetSize capped ends on a whole row.
    void EndCappedPanelOnWholeRow();
    // The scroll bar follows the rows while the panel is shown.
    void Update() override;
    engine::SceneObject* ScrollBar() const { return scrollBar_.Get(); }

private:
    float EndOnWholeRow(float room) const;

    engine::Scene* scene_ = nullptr;
    engine::ObjectHandle panel_;
    engine::ObjectHandle content_;
    engine::ObjectHandle scrollBar_;
    // The height SetSize asked for, before any cap.
    float wanted_ = 0;
    RoundedPanelGround ground_;
    engine::Handle<Button> blocker_;
    engine::Handle<engine::Image> blockerImage_;
    std::vector<engine::Handle<DropdownMenuItemView>> rows_;
    std::vector<DropdownMenuItemView*> shown_;
};

} // namespace PVA::GUI
