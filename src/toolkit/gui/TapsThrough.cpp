/*
 * Switches raycast blocking on the panel's canvas group, adding a group when there is none yet.
 */
#include "toolkit/gui/TapsThrough.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/SceneObject.h"

namespace PVA::GUI {

void SetTakesTaps(engine::SceneObject& panel, bool takes)
{
    auto* group = panel.GetComponent<engine::CanvasGroup>();
    (group ? *group : panel.AddComponent<engine::CanvasGroup>()).SetBlocksRaycasts(takes);
}

} // namespace PVA::GUI
