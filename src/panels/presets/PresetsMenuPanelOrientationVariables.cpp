/*
 * Lays out the presets list from one running offset, which is read as y in landscape and as x in
 * portrait. For each item the caller takes the position, places the item and then advances the
 * offset by the item's size. Orientation is asked anew at each call, while the offset keeps the
 * sign it was built with, so a change of orientation calls for a reset and a new layout. The
 * content and panel sizes are measured from the items' rectangles, so the items need their final
 * sizes first.
 */
#include "panels/presets/PresetsMenuPanelOrientationVariables.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/SceneObject.h"
#include "foundation/app/OrientationTools.h"
#include "toolkit/theme/PanelsUiSettings.h"

#include <algorithm>

namespace PVA::GUI {
namespace {

// Without a theme the items sit edge to edge.
float Spacing()
{
    const auto* theme = PanelsUiSettings::Instance();
    return theme ? theme->GetPresetPanelMenuItemSpacing() : 0.0f;
}

} // namespace

engine::Vector2 PresetsMenuPanelOrientationVariables::GetElementPosition() const
{
    return OrientationTools::SelectOnOrientation(engine::Vector2{0, _contentNextElementPosition}, engine::Vector2{_contentNextElementPosition, 0});
}

// Landscape runs downward, so the offset falls: items 100 high with a spacing of 10 start at 0,
// -110 and -220. Portrait runs to the right, so items 80 wide start at 0, 90 and 180.
void PresetsMenuPanelOrientationVariables::IncrementNextElementPosition(const engine::RectTransform& lastItem)
{
    const auto size = lastItem.GetRect();
    const float spacing = Spacing();
    OrientationTools::InvokeOnOrientation([&] { _contentNextElementPosition -= size.height + spacing; },
                                          [&] { _contentNextElementPosition += size.width + spacing; });
}

void PresetsMenuPanelOrientationVariables::SetScrollDirection(engine::ScrollRect& scroll) const
{
    OrientationTools::InvokeOnOrientation(
        [&] {
            scroll.SetHorizontal(false);
            scroll.SetVertical(true);
        },
        [&] {
            scroll.SetHorizontal(true);
            scroll.SetVertical(false);
        });
}

// Spacing is added after each active child, the last one included: heights of 100 and 80 with a
// spacing of 10 give 200. Inactive children take no room, and with no active child the size is 0
// by 0.
void PresetsMenuPanelOrientationVariables::SetContentSizeDelta(engine::RectTransform& content) const
{
    const float spacing = Spacing();
    engine::Vector2 size{0, 0};
    OrientationTools::InvokeOnOrientation(
        [&] {
            for (const auto* child : content.Owner().Children()) {
                if (child->ActiveSelf()) {
                    const auto rect = child->Transform().GetRect();
                    size.y += rect.height + spacing;
                    size.x = std::max(size.x, rect.width);
                }
            }
        },
        [&] {
            // The same sum with the axes swapped: widths add up and the highest child sets the
            // height.
            for (const auto* child : content.Owner().Children()) {
                if (child->ActiveSelf()) {
                    const auto rect = child->Transform().GetRect();
                    size.x += rect.width + spacing;
                    size.y = std::max(size.y, rect.height);
                }
            }
        });
    content.SetSizeDelta(size);
}

// Does nothing without a theme, so the panel keeps the size it had. The theme's minimums must not
// exceed the maximums they are paired with, as std::clamp requires.
void PresetsMenuPanelOrientationVariables::SetPanelSize(engine::RectTransform& panel, const std::vector<const engine::RectTransform*>& items, float topBand) const
{
    const auto* theme = PanelsUiSettings::Instance();
    if (!theme) {
        return;
    }
    const auto margin = theme->GetPresetsPanelContentMargin();
    const auto* parent = panel.Owner().Parent();
    // A panel without a parent falls back on its own rectangle for the side along the list.
    const auto area = parent ? parent->Transform().GetRect() : panel.GetRect();
    const float spacing = theme->GetPresetPanelMenuItemSpacing();
    const auto landscape = [&] {
        float widest = 0;
        for (const auto* item : items) {
            widest = std::max(widest, item->GetRect().width + margin.Horizontal());
        }
        // Items 200 and 240 wide with horizontal margins of 20 and a spacing of 10 give 260 + 10 =
        // 270, which a maximum of 260 cuts to 260. With no items only the spacing is left, and the
        // minimum width applies if that is larger.
        const float width = std::clamp(widest + spacing, theme->GetPresetsPanelMinWidth(), theme->GetPresetsPanelMaxWidth());
        return engine::Vector2{width, area.height};
    };
    const auto portrait = [&] {
        // Stands only for an empty list. Otherwise the search restarts from 0 and the items
        // decide: a height of 120 with margins of 16 and a top band of 30 asks for 166, before the
        // limits are applied.
        float highest = theme->GetPresetsPanelMinHeight();
        if (!items.empty()) {
            highest = 0;
            for (const auto* item : items) {
                highest = std::max(highest, item->GetRect().height + margin.Vertical() + topBand);
            }
        }
        const float height = std::clamp(highest, theme->GetPresetsPanelMinHeight(), theme->GetPresetsPanelHeight());
        return engine::Vector2{area.width, height};
    };
    panel.SetSizeDelta(OrientationTools::SelectOnOrientation<engine::Vector2>(landscape, portrait));
}

} // namespace PVA::GUI
