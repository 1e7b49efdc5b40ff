#include "presentation/controls/SwitchFacade.h"

#include "engine/scene/Graphic.h"
#include "engine/scene/SceneObject.h"
#include "presentation/controls/CheckboxFacade.h"
#include "presentation/views/ControlView.h"

namespace PVA::GUI {

void SwitchFacade::SetToggleParent(const std::shared_ptr<CheckboxFacade>& parent)
{
    if (linked_ || !parent) {
        return;
    }
    toggleParent_ = parent;
    linked_ = true;
    // The checkbox shows the state in its own box: the switch's own view would be a second mark,
    // a stray dot where the part has no cells of its own.
    if (ControlView* view = GetControlView()) {
        for (engine::Graphic* graphic : view->Owner().GetComponentsInChildren<engine::Graphic>(true)) {
            graphic->SetEnabled(false);
        }
    }
}

} // namespace PVA::GUI
