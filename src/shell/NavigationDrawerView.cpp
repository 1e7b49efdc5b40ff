/*
 * Applies theme values and layout to a drawer whose objects are reached through handles, so a
 * setter skips a target that is not there. Rows are listed as raw pointers that the view does not
 * own. SetPadding applies the sides at once, while the top and bottom padding take effect in
 * RecalculateContentSize, which therefore has to run after the padding or the row list changes.
 */
#include "shell/NavigationDrawerView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "shell/drawer/NavigationDrawerMenuItemView.h"
#include "toolkit/gui/Button.h"

namespace PVA::GUI {

void NavigationDrawerView::RemapReferences(const engine::CloneMap& map)
{
    MenuRect = map.Map(MenuRect.Get());
    ContentRect = map.Map(ContentRect.Get());
    ScrollRect = map.MapComponent(ScrollRect.Get());
    Background = map.MapComponent(Background.Get());
    ScreenBlocker = map.MapComponent(ScreenBlocker.Get());
    BlockerImage = map.MapComponent(BlockerImage.Get());
    // The copied list still points at the original's rows, so a copy starts with none.
    menuItems_.clear();
}

void NavigationDrawerView::SetMenuPanelColor(engine::Color colour)
{
    if (auto* background = Background.Get()) {
        background->SetColor(colour);
    }
}

void NavigationDrawerView::SetWidth(float width)
{
    if (auto* menu = MenuRect.Get()) {
        menu->Transform().SetSizeDelta({width, menu->Transform().SizeDelta().y});
    }
}

void NavigationDrawerView::SetMarginTop(float margin)
{
    for (engine::SceneObject* object : {MenuRect.Get(), ScreenBlocker ? &ScreenBlocker->Owner() : nullptr}) {
        if (object) {
            // Offsets grow upwards, so a margin of 56 becomes a top offset of -56; the x offset is
            // kept.
            object->Transform().SetOffsetMax({object->Transform().OffsetMax().x, -margin});
        }
    }
}

void NavigationDrawerView::SetMarginBottom(float margin)
{
    for (engine::SceneObject* object : {MenuRect.Get(), ScreenBlocker ? &ScreenBlocker->Owner() : nullptr}) {
        if (object) {
            object->Transform().SetOffsetMin({object->Transform().OffsetMin().x, -margin});
        }
    }
}

void NavigationDrawerView::SetPadding(const engine::RectOffset& padding)
{
    padding_ = padding;
    if (auto* content = ContentRect.Get()) {
        auto& rect = content->Transform();
        // Insets go inwards from both sides: with 16 left and 12 right the offsets are 16 and -12.
        rect.SetOffsetMin({static_cast<float>(padding.left), rect.OffsetMin().y});
        rect.SetOffsetMax({static_cast<float>(-padding.right), rect.OffsetMax().y});
    }
}

void NavigationDrawerView::ClearMenuItems()
{
    for (auto* row : menuItems_) {
        row->ClearAllSubscription();
    }
    menuItems_.clear();
}

void NavigationDrawerView::RecalculateContentSize()
{
    auto* content = ContentRect.Get();
    if (!MenuRect || !content || !ScrollRect) {
        return;
    }
    // The rows start below the top padding, so the content holds both paddings too.
    float height = padding_.top + padding_.bottom;
    // Paddings of 8 and 8 with three rows of 48 give a height of 160.
    for (const auto* row : menuItems_) {
        height += row->Owner().Transform().SizeDelta().y;
    }
    content->Transform().SetSizeDelta({content->Transform().SizeDelta().x, height});
}

void NavigationDrawerView::SetScrollMovementType(engine::ScrollRect::MovementType type)
{
    if (auto* scroll = ScrollRect.Get()) {
        scroll->SetMovementType(type);
    }
}

} // namespace PVA::GUI
