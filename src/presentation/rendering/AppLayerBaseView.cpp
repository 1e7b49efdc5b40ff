/*
 * Finds the controls under a screen point by casting into the layer and climbing from each graphic
 * hit to the object that holds the ControlView.
 */
#include "presentation/rendering/AppLayerBaseView.h"

#include "engine/scene/RaycastResult.h"
#include "presentation/views/ControlView.h"

namespace PVA::GUI {

std::vector<std::shared_ptr<ControlFacade>> AppLayerBaseView::GetControlsUnderScreenPos(float x, float y)
{
    std::vector<std::shared_ptr<ControlFacade>> facades;
    auto* raycaster = GuiReycaster();
    if (!raycaster) {
        return facades;
    }
    std::vector<engine::RaycastResult> hits;
    raycaster->Raycast({x, y}, hits);
    for (const auto& hit : hits) {
        // A control's graphics sit two levels below its view's root.
        const auto* parent = hit.gameObject ? hit.gameObject->Parent() : nullptr;
        const auto* root = parent ? parent->Parent() : nullptr;
        const auto* view = root ? root->GetComponent<ControlView>() : nullptr;
        // Hits with no view or no facade are dropped. Nothing removes duplicates, so a control hit
        // through two of its graphics is listed twice.
        if (auto facade = view ? view->FacadeReference() : nullptr) {
            facades.push_back(std::move(facade));
        }
    }
    return facades;
}

} // namespace PVA::GUI
