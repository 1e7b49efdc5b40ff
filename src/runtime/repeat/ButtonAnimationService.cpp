/*
 * Draws a repeat countdown by attaching an overlay object to the background of a control's view
 * and starting a ControlBackgroundAnimation on it. Starting and removing both go from the control
 * through its facade and view to the background, and both find the overlay by its fixed name. The
 * service keeps no state of its own, since the overlay in the scene is the only record that a
 * control has been animated.
 */
#include "runtime/repeat/ButtonAnimationService.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/logging/AppLogger.h"
#include "model/controls/ControlModel.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/views/ControlView.h"
#include "runtime/repeat/ActionRepeatData.h"
#include "runtime/repeat/ControlBackgroundAnimation.h"

#include <chrono>
#include <exception>

namespace PVA::Network::Services {

namespace {

constexpr std::chrono::milliseconds ShortestAnimated{200};

engine::SceneObject* BackgroundOf(const Core::Models::ControlModel& control)
{
    // Any missing link (no facade of this type, no view) ends in null, which both callers take as
    // nothing to do.
    const auto facade = std::dynamic_pointer_cast<GUI::ControlFacade>(control.Facade());
    GUI::ControlView* view = facade ? facade->GetControlView() : nullptr;
    return view ? view->GetTargetObject(Core::Models::PropertyType::Background, Core::Models::AttributeType::None) : nullptr;
}

} // namespace

void ButtonAnimationService::StartAnimationOnButton(const ActionRepeatData& record) const
{
    if (record.RepeatRate < ShortestAnimated || !record.Control) {
        return;
    }
    try {
        engine::SceneObject* background = BackgroundOf(*record.Control);
        if (!background) {
            return;
        }
        // Reusing the overlay by name keeps repeated starts from stacking several sweeps on one
        // background.
        engine::SceneObject* overlay = background->Find(AnimationObjectName);
        if (!overlay) {
            overlay = &background->GetScene().CreateObject(AnimationObjectName, background);
            overlay->Transform().StretchToFill();
        }
        // The animation counts in seconds, so a rate of 350 ms is passed as 0.35.
        overlay->GetOrAddComponent<ControlBackgroundAnimation>().StartAnimation(std::chrono::duration<float>(record.RepeatRate).count());
    } catch (const std::exception& e) {
        MerrowinLab::Utils::AppLogger::PrintError(e.what());
    }
}

void ButtonAnimationService::RemoveAnimationFromButton(const Core::Models::ControlModel& control) const
{
    if (engine::SceneObject* background = BackgroundOf(control)) {
        if (engine::SceneObject* overlay = background->Find(AnimationObjectName)) {
            background->GetScene().Destroy(*overlay);
        }
    }
}

} // namespace PVA::Network::Services
