/*
 * Builds and drives one scrolling panel of menu rows over an invisible blocker that takes taps
 * beside it. Build makes the scene parts once, with panel and blocker inactive; Rows then grows a
 * pool of row views and records the active ones in shown_, which the whole-row logic reads.
 * SetSize measures the room under the panel's current upper edge, so SetPosition comes before it,
 * and it keeps the uncapped height in wanted_ for PlaceAt and EndCappedPanelOnWholeRow to compare
 * against. Update derives the scroll bar from the panel's and the content's current geometry and
 * changes neither.
 */
#include "menus/dropdowns/DropdownMenuPanelView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectMask2D.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "menus/dropdowns/DropdownMenuFadeBlockScreenView.h"
#include "menus/dropdowns/DropdownMenuItemView.h"
#include "menus/MenuViewParts.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/Button.h"

#include <algorithm>

namespace PVA::GUI {
namespace {

// A thin bar at the panel's right edge while its rows scroll.
constexpr float ScrollBarWidthDp = 3;
constexpr float ScrollBarInsetDp = 2;
// Kept free at each end of the bar's track; Update uses less on a very short panel.
constexpr float ScrollBarEndsDp = 8;
constexpr engine::Color ScrollBarColor{1, 1, 1, 0.38f};

} // namespace

DropdownMenuPanelView& DropdownMenuPanelView::Build(engine::Scene& scene, engine::SceneObject& guiLayer, const char* name)
{
    auto& root = GuiRect::Create(scene, name, guiLayer, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& view = root.AddComponent<DropdownMenuPanelView>();
    view.scene_ = &scene;
    // Created before the panel, so as the earlier sibling it lies beneath it and gets only the
    // taps that miss the panel.
    auto& blocker = GuiRect::Create(scene, "ScreenBlocker", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& blockerImage = blocker.AddComponent<engine::Image>();
    blockerImage.SetColor({0, 0, 0, 0}); // invisible, it takes the taps beside the panel
    auto& blockerButton = blocker.AddComponent<Button>();
    blockerButton.TargetGraphic = &blockerImage;
    // The blocker's own fades tell it, not this view, which shows and hides the blocker with the panel.
    blocker.AddComponent<DropdownMenuFadeBlockScreenView>();
    blocker.SetActive(false);
    view.blocker_ = blockerButton;
    view.blockerImage_ = blockerImage;

    auto& panel = GuiRect::Create(scene, "Menu", root, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {0, 0});
    view.ground_ = RoundedPanelGround::Build(scene, panel, {1, 1, 1, 1});
    view.panel_ = engine::ObjectHandle(&panel);
    // Rows past the panel's bottom are clipped and reached by a vertical drag; the clip is the
    // viewport's, so the shadow beside the panel stays drawn.
    auto& viewport = GuiRect::Create(scene, "Viewport", panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& content = GuiRect::Create(scene, "Content", viewport, {0, 0}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    view.content_ = engine::ObjectHandle(&content);
    viewport.AddComponent<engine::RectMask2D>();
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll.SetViewport(&viewport);
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
    auto& bar = GuiRect::Create(scene, "ScrollBar", panel, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {MenuViewParts::Px(ScrollBarWidthDp), 0});
    // Not a raycast target, so a drag that starts on the bar still reaches the rows.
    MenuViewParts::Fill(bar, ScrollBarColor).SetRaycastTarget(false);
    bar.SetActive(false);
    view.scrollBar_ = engine::ObjectHandle(&bar);
    panel.SetActive(false);
    return view;
}

MenuLayerViewParts DropdownMenuPanelView::Parts() const { return {panel_, ground_.BackgroundHandle(), blocker_, blockerImage_}; }

// Rows are pooled: the pool grows to `count` and never shrinks, and the surplus is only
// deactivated. Reused rows keep their earlier content and listeners, so the caller sets them up
// again. A row whose handle no longer resolves is skipped, so the result can be shorter than
// `count`.
std::vector<DropdownMenuItemView*> DropdownMenuPanelView::Rows(std::size_t count)
{
    shown_.clear();
    auto* content = content_.Get();
    if (!content || !scene_) {
        return shown_;
    }
    while (rows_.size() < count) {
        rows_.emplace_back(&DropdownMenuItemView::Build(*scene_, *content));
    }
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (auto* row = rows_[i].Get()) {
            row->Owner().SetActive(i < count);
            if (i < count) {
                // Sibling order follows the pool index, even if a menu has added its own parts to
                // the content.
                row->Owner().SetSiblingIndex(static_cast<int>(i));
                row->Owner().SetName("Item " + std::to_string(i));
                shown_.push_back(row);
            }
        }
    }
    return shown_;
}

// Reaches only the rows in shown_, so it has to run before Rows replaces that list; rows already
// put away are not touched.
void DropdownMenuPanelView::ClearItems()
{
    for (auto* row : shown_) {
        row->ClearAllSubscription();
    }
}

void DropdownMenuPanelView::SetColor(engine::Color color)
{
    if (auto* background = ground_.Background()) {
        background->SetColor(color);
    }
}

// The blocker is stretched over the root, so moving its upper offset shortens it from the top and
// leaves its foot in place; 0 covers the whole root again.
void DropdownMenuPanelView::SetBlockerTop(float top)
{
    if (auto* blocker = blocker_.Get()) {
        blocker->Owner().Transform().SetOffsetMax({0, -top});
    }
}

// Anchors and pivot are set again each time because PlaceAt leaves them at the bottom left.
void DropdownMenuPanelView::SetPosition(const engine::RectOffset& offset)
{
    if (auto* panel = panel_.Get()) {
        auto& rect = panel->Transform();
        rect.SetAnchorMin({1, 1});
        rect.SetAnchorMax({1, 1});
        rect.SetPivot({1, 1});
        rect.SetAnchoredPosition({-static_cast<float>(offset.right), -static_cast<float>(offset.top)});
    }
}

void DropdownMenuPanelView::PlaceAt(engine::Vector2 point, float margin, float top, float bottom)
{
    auto* panel = panel_.Get();
    if (!panel) {
        return;
    }
    auto& rect = panel->Transform();
    const auto screen = Owner().Transform().GetRect();
    // Taller than the room between the bars: the panel takes that room and its rows scroll.
    auto size = rect.SizeDelta();
    // Starts from wanted_, not from the current height, so a panel that SetSize capped at its
    // former place can grow back here.
    size.y = std::min(wanted_, std::max(0.0f, screen.height - top - bottom));
    if (size.y < wanted_) {
        size.y = EndOnWholeRow(size.y);
    }
    rect.SetSizeDelta(size);
    // The inner max keeps the clamp's bounds in order when the panel is wider than the screen; it
    // then starts at `margin`.
    const float x = std::clamp(point.x, margin, std::max(margin, screen.width - margin - size.x));
    // The panel's upper edge: at most under the top bar, at least its height over the bottom bar.
    const float y = std::clamp(point.y, std::min(bottom + size.y, screen.height - top), screen.height - top);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 1});
    rect.SetAnchoredPosition({x, y});
}

float DropdownMenuPanelView::EndOnWholeRow(float room) const
{
    std::vector<RowSpan> rows;
    for (const auto* row : shown_) {
        if (row->Type() != UiMenuItemType::Delimiter) {
            const auto& rect = row->Owner().Transform();
            // Rows hang down from the content's top with negative positions, so the sign is turned
            // to get a distance downwards. This reads the live rects, so the rows must already be
            // placed.
            rows.push_back({-rect.AnchoredPosition().y, rect.SizeDelta().y});
        }
    }
    return EndOnWholeRow(rows, room);
}

float DropdownMenuPanelView::EndOnWholeRow(const std::vector<RowSpan>& rows, float room)
{
    float end = 0;
    for (const auto& row : rows) {
        // Half a pixel of tolerance keeps rounding from dropping a row that fits; the min below
        // still holds the result within `room`. Rows ending at 48, 96 and 144 in a room of 120
        // give 96.
        if (row.top + row.height <= room + 0.5f) {
            end = std::max(end, std::min(room, row.top + row.height));
        }
    }
    return end > 0 ? end : room;
}

void DropdownMenuPanelView::EndCappedPanelOnWholeRow()
{
    auto* panel = panel_.Get();
    if (!panel) {
        return;
    }
    auto size = panel->Transform().SizeDelta();
    // Only a panel clearly shorter than the height asked for was capped; one at full height keeps
    // its bottom padding.
    if (size.y < wanted_ - 0.5f) {
        size.y = EndOnWholeRow(size.y);
        panel->Transform().SetSizeDelta(size);
    }
}

void DropdownMenuPanelView::Update()
{
    auto* bar = scrollBar_.Get();
    const auto* content = content_.Get();
    const auto* panel = panel_.Get();
    if (!bar || !content || !panel || !panel->ActiveInHierarchy()) {
        return;
    }
    const float shown = panel->Transform().SizeDelta().y;
    const float whole = content->Transform().SizeDelta().y;
    // The half pixel hides the bar for rounding differences and also keeps the divisor `whole -
    // shown` below above zero.
    const bool scrolls = shown > 0 && whole > shown + 0.5f;
    bar->SetActive(scrolls);
    if (!scrolls) {
        return;
    }
    // The track keeps clear of the panel's rounded corners.
    const float margin = std::min(MenuViewParts::Px(ScrollBarEndsDp), shown / 4);
    const float track = shown - 2 * margin;
    // The bar is to its track as the panel is to the rows. With 400 shown of 800 and a margin of
    // 8, the track is 384 and the bar 192; scrolled by 200, `down` is 0.5 and the bar's top sits
    // 104 under the panel's.
    const float length = track * shown / whole;
    // How far down the rows have moved, as a share of how far they can.
    const float down = std::clamp(content->Transform().AnchoredPosition().y / (whole - shown), 0.0f, 1.0f);
    bar->Transform().SetSizeDelta({MenuViewParts::Px(ScrollBarWidthDp), length});
    bar->Transform().SetAnchoredPosition({-MenuViewParts::Px(ScrollBarInsetDp), -margin - down * (track - length)});
}

void DropdownMenuPanelView::SetSize(float width, float height, float bottomMargin)
{
    auto* panel = panel_.Get();
    if (!panel) {
        return;
    }
    const auto& rect = panel->Transform();
    const float screen = Owner().Transform().GetRect().height;
    // The room under the panel's upper edge, wherever the last placement anchored it.
    const float anchor = rect.AnchorMin().y * screen;
    // Anchor, offset and pivot together give the upper edge above the screen's foot, whichever
    // placement came last: hung 60 under the top of a 1000 high screen, it is 940.
    const float upper = anchor + rect.AnchoredPosition().y + (1 - rect.Pivot().y) * rect.SizeDelta().y;
    const float room = std::clamp(upper - bottomMargin, 0.0f, screen);
    wanted_ = height;
    panel->Transform().SetSizeDelta({width, std::min(height, room)});
    // Gives the content the uncapped height, so what the panel cannot show can be scrolled to.
    SetContentHeight(height);
}

void DropdownMenuPanelView::SetContentHeight(float height)
{
    auto* content = content_.Get();
    auto* panel = panel_.Get();
    if (!content || !panel) {
        return;
    }
    auto& rect = content->Transform();
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({0, 0});
    // Never shorter than the panel, so the content fills it even with few rows. The panel's height
    // must be final by now.
    rect.SetSizeDelta({0, std::max(height, panel->Transform().SizeDelta().y)});
}

float DropdownMenuPanelView::ContentOffset() const
{
    const auto* content = content_.Get();
    return content ? content->Transform().AnchoredPosition().y : 0.0f;
}

// For example, a panel 300 tall at offset 0 that must show 350 to 400 scrolls to 100. The `top`
// test comes second so that it wins when the span is taller than the panel.
void DropdownMenuPanelView::ScrollToShow(float top, float bottom, float height, float offset)
{
    auto* content = content_.Get();
    if (!content) {
        return;
    }
    float to = offset;
    if (bottom > to + height) {
        to = bottom - height;
    }
    if (top < to) {
        to = top;
    }
    to = std::clamp(to, 0.0f, std::max(0.0f, content->Transform().SizeDelta().y - height));
    // The scroll component sits on the viewport, the content's parent; movement left over from a
    // drag would otherwise carry the rows away from the new position.
    if (auto* scroll = content->Parent() ? content->Parent()->GetComponent<engine::ScrollRect>() : nullptr) {
        scroll->StopMovement();
    }
    content->Transform().SetAnchoredPosition({0, to});
}

// Switches the blocker alone; the panel's own active flag is not changed here or in
// OnTransitionExit.
void DropdownMenuPanelView::OnTransitionEnter()
{
    if (auto* blocker = blocker_.Get()) {
        blocker->Owner().SetActive(true);
    }
}

void DropdownMenuPanelView::OnTransitionExit()
{
    if (auto* blocker = blocker_.Get()) {
        blocker->Owner().SetActive(false);
    }
}

} // namespace PVA::GUI
