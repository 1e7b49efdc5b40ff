/*
 * Drives one tween that rotates the icon to the angle chosen by TargetRotation. A state change
 * replaces the running tween, completion releases it, and OnDestroy stops it.
 */
#include "shell/MenuItemViewExpandAnimation.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/tween/Tween.h"
#include "engine/scene/tween/TweenExtensions.h"
#include "toolkit/TweenHandlerStaticFactory.h"

namespace PVA::GUI {

void MenuItemViewExpandAnimation::RemapReferences(const engine::CloneMap& map) { ExpandIconTransform = map.Map(ExpandIconTransform.Get()); }

void MenuItemViewExpandAnimation::OnDestroy()
{
    // The completion callback captures this, so the tween must not outlive the component.
    if (turn_) {
        turn_->Kill(false);
        turn_.reset();
    }
}

float MenuItemViewExpandAnimation::TargetRotation(InteractableComponentStateType state) const
{
    const bool open = state == InteractableComponentStateType::Active || state == InteractableComponentStateType::Selected;
    return open ? SelectedRotation : DefaultRotation;
}

void MenuItemViewExpandAnimation::UpdateState(InteractableComponentStateType state)
{
    auto* icon = ExpandIconTransform.Get();
    if (!icon) {
        return;
    }
    // Two tweens left running would write the same rotation, so the old one ends first.
    if (turn_) {
        turn_->Kill(false);
    }
    turn_ = engine::TweenExtensions::LocalRotation(TweenHandlerStaticFactory::Manager(), icon->Transform(), TargetRotation(state), Duration,
                                                   engine::RotateMode::Fast);
    turn_->OnComplete([this] { turn_.reset(); });
}

} // namespace PVA::GUI
