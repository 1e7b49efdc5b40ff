/*
 * Sizes and places a clipboard panel for the current orientation. One height setting serves as the
 * column's width in landscape and as the row's height in portrait.
 */
#include "panels/clipboard/ClipboardItemOrientation.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "foundation/app/OrientationTools.h"
#include "panels/framework/DynamicUiPanel.h"
#include "toolkit/theme/PanelsUiSettings.h"

namespace PVA::GUI {

void ClipboardItemOrientation::SetPanelPosition(DynamicUiPanel& panel)
{
    const auto& t = *PanelsUiSettings::Instance();
    auto& rect = panel.Transform();
    if (OrientationTools::SelectOnOrientation(true, false)) {
        const auto* parent = panel.Owner().Parent();
        // The column takes its parent's full height; with no parent it keeps the height it has.
        rect.SetSizeDelta({t.GetClipboardImagePanelHeight(), parent ? parent->Transform().GetRect().height : rect.SizeDelta().y});
    } else {
        rect.SetSizeDelta({rect.SizeDelta().x, t.GetClipboardImagePanelHeight()});
        panel.SetMaxWidth(t.GetPanelMaxWidth(AttributeEditorPanelType::ClipboardImage));
    }
    const auto position = OrientationTools::GetPanelPosition();
    panel.SetPosition(position.x, position.y);
}

} // namespace PVA::GUI
