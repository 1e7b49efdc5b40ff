/*
 * Runs one cell of the hidden controls grid. A clone of the template receives its preview through
 * Initialize, passes its button's click on through OnControlSelected, and is removed through
 * Dispose. The cell only holds the preview's facade; disposing that facade is left to the popup.
 */
#include "menus/popups/HiddenControlView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/views/ControlView.h"
#include "toolkit/gui/Button.h"

namespace PVA::GUI {

std::unique_ptr<engine::Component> HiddenControlView::Clone() const
{
    auto copy = std::make_unique<HiddenControlView>();
    // Until RemapReferences swaps them, these handles still point at the source cell's own button
    // and holder.
    copy->ShowButton = ShowButton;
    copy->ControlBase = ControlBase;
    return copy;
}

void HiddenControlView::RemapReferences(const engine::CloneMap& map)
{
    ShowButton = map.MapComponent(ShowButton.Get());
    ControlBase = map.Map(ControlBase.Get());
}

void HiddenControlView::Initialize(std::shared_ptr<EntityFacade> facade)
{
    facade_ = std::move(facade);
    // GUI:: is needed because plain ControlFacade names this class's own method here.
    if (auto* control = dynamic_cast<GUI::ControlFacade*>(facade_.get())) {
        if (auto* view = control->GetControlView()) {
            view->IsTriggersEnabled = false;
        }
    }
    if (auto* button = ShowButton.Get()) {
        disposable_ = button->OnClick.Subscribe([this] {
            // Tested at click time, so the popup can set the callback after Initialize.
            if (OnControlSelected) {
                OnControlSelected(*this);
            }
        });
    }
    Owner().Transform().SetLocalScale({1, 1, 1});
}

void HiddenControlView::Dispose()
{
    disposable_ = {};
    Owner().GetScene().Destroy(Owner());
}

} // namespace PVA::GUI
