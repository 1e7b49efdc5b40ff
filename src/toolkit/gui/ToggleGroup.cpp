#include "toolkit/gui/ToggleGroup.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/gui/Toggle.h"

namespace PVA::GUI {

void ToggleGroup::NotifyToggleOn(const Toggle& toggle) const
{
    // Members may sit anywhere in the scene; they are found by the group they name.
    for (engine::SceneObject* root : GetScene().Roots()) {
        for (Toggle* other : root->GetComponentsInChildren<Toggle>(true)) {
            if (other != &toggle && other->Group() == this && other->IsOn()) {
                other->SetIsOn(false);
            }
        }
    }
}

} // namespace PVA::GUI
