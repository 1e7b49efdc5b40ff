/*
 * Listens to pointer events on a grid background and asks the editor to drag its control, unless
 * that is the main panel. Construct supplies the model and editor and fills the title; Start wires
 * the trigger's entries to the handlers. They share triggerClick_, which a press raises and a drag
 * lowers.
 */
#include "presentation/facades/GridBackgroundFacade.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/EventTrigger.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/text/Text.h"
#include "foundation/utils/EnumUtils.h"
#include "model/controls/ControlModel.h"
#include "presentation/facades/IControlEditorInput.h"

#include <string>

namespace PVA::GUI {

// Points the links of a cloned background at the cloned components, so that it writes its own
// title and hears its own trigger.
void GridBackgroundFacade::RemapReferences(const engine::CloneMap& map)
{
    Title = map.MapComponent(Title.Get());
    EventTrigger = map.MapComponent(EventTrigger.Get());
}

void GridBackgroundFacade::Construct(std::shared_ptr<Core::Models::ControlModel> model, IControlEditorInput* editor)
{
    model_ = std::move(model);
    editor_ = editor;
    engine::Text* title = Title.Get();
    if (title && model_) {
        title->SetText(std::string(MerrowinLab::EnumUtils::GetName(model_->GetControlType()).value_or("")));
    }
}

void GridBackgroundFacade::Start()
{
    using Type = engine::EventTrigger::Type;
    if (engine::EventTrigger* trigger = EventTrigger.Get()) {
        // The lambdas hold a bare this, so these subscriptions must end no later than the
        // component does.
        entries_ = {trigger->Entry(Type::PointerDown).Subscribe([this](engine::PointerEventData&) { OnPointerDown(); }),
                    trigger->Entry(Type::PointerUp).Subscribe([this](engine::PointerEventData&) { OnPointerUp(); }),
                    trigger->Entry(Type::BeginDrag).Subscribe([this](engine::PointerEventData&) { OnPointerBeginDrag(); })};
    }
    engine::Text* title = Title.Get();
    auto* titleCanvas = title ? title->Owner().GetComponent<engine::Canvas>() : nullptr;
    const auto* ownCanvas = Owner().GetComponentInParent<engine::Canvas>(true);
    // Lifts only a title that has a canvas of its own: with the enclosing canvas at order 10 the
    // title gets 19. Were both the same canvas, the addition would shift the whole background.
    if (titleCanvas && ownCanvas && titleCanvas != ownCanvas) {
        titleCanvas->SetSortingOrder(ownCanvas->SortingOrder() + 9);
    }
}

bool GridBackgroundFacade::IsMainPanel() const
{
    return model_ && model_->GetControlType() == Core::Models::ControlType::MainPanel;
}

void GridBackgroundFacade::OnPointerUp()
{
    // For the main panel the flag outlives the release, so TriggerClick still reports the press
    // until a drag clears it.
    if (!IsMainPanel()) {
        triggerClick_ = false;
    }
}

void GridBackgroundFacade::OnPointerBeginDrag()
{
    triggerClick_ = false;
    if (!IsMainPanel() && editor_ && model_) {
        editor_->StartDragging(model_);
    }
}

} // namespace PVA::GUI
