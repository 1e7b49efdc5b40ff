/*
 * Moves the presets list between the small strip and the big panel. Either way the running tweens
 * are stopped, a new size tween starts, the loaded presets are cleared and the same group is shown
 * again in the other content rectangle, 1 for big and 0 for small. Setup is put off until the
 * panel is first enabled, and a change of orientation folds an open big panel back into the strip.
 */
#include "panels/presets/PresetsMenuPanelSwitcher.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "foundation/app/OrientationTools.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "panels/presets/PresetsMenuPanelView.h"
#include "toolkit/ITweenRemoteControl.h"
#include "toolkit/TweenHandlerStaticFactory.h"
#include "toolkit/theme/TransitionAnimationUiSettings.h"

namespace PVA::GUI {

using Core::States::ApplicationOrientation;

// The orientation handler and the tween's completion both capture this, so neither may be left
// behind.
void PresetsMenuPanelSwitcher::OnDestroy()
{
    orientation_.Dispose();
    StopTweens();
}

void PresetsMenuPanelSwitcher::WakeUp()
{
    woken_ = true;
    // Found before the first drawing, which would otherwise have no view to fill.
    _presetsMenuPanelView = Owner().GetComponent<PresetsMenuPanelView>();
    if (auto* big = _bigPanel.Get()) {
        big->SetActive(false);
    }
    DrawInSmallPanel();
    orientation_ = Core::Signals::AppOrientationStateChangedEvent::SubscribeToken(
        [this](const Core::Signals::AppOrientationStateChangedEvent::SignalData& data) { OnOrientationChanged(data.Orientation); });
}

void PresetsMenuPanelSwitcher::OnPanelEnabled()
{
    // Runs the setup once, so enabling the panel again does not subscribe a second time.
    if (!woken_) {
        WakeUp();
    }
    OnOrientationChanged(OrientationTools::Current());
}

void PresetsMenuPanelSwitcher::OnOrientationChanged(ApplicationOrientation orientation)
{
    // Skipped when the strip is already shown, which spares a needless reload. As OnPanelEnabled
    // comes through here too, a panel enabled again with the big one open returns to the strip.
    if (isBigPanelOpen_) {
        DrawInSmallPanel();
    }
    if (auto* button = _openBigPanelButton.Get()) {
        button->SetActive(orientation == ApplicationOrientation::P);
    }
}

void PresetsMenuPanelSwitcher::StopTweens()
{
    // Both, so an open that follows a shut at once is not pulled back by the shut.
    for (auto* tween : {&_hideTween, &_openTween}) {
        if (*tween) {
            (*tween)->Kill(false);
            tween->reset();
        }
    }
}

// Null means that nothing is left to wait for: either there is no big panel or, with no tween
// manager, the size was set at once. Missing slide settings give a duration of 0.
std::shared_ptr<ITweenRemoteControl> PresetsMenuPanelSwitcher::TweenBigPanel(float width, float height)
{
    auto* big = _bigPanel.Get();
    if (!big) {
        return nullptr;
    }
    const auto* transitions = TransitionAnimationUiSettings::Instance();
    const auto* slide = transitions ? transitions->GetTransitionAnimationSettings(TransitionAnimationType::Slide) : nullptr;
    const float duration = slide ? slide->Duration : 0.0f;
    if (!TweenHandlerStaticFactory::HasTweenManager()) {
        big->Transform().SetSizeDelta({width, height});
        return nullptr;
    }
    return TweenHandlerStaticFactory::TweenSizeDelta2D(big->Transform(), {width, height}, duration, TweenerPlayStyle::Once);
}

void PresetsMenuPanelSwitcher::DrawInBigPanel()
{
    StopTweens();
    const auto* area = Owner().Parent();
    const auto size = area ? area->Transform().GetRect() : Owner().Transform().GetRect();
    _openTween = TweenBigPanel(size.width, size.height);
    if (auto* panel = _presetsMenuPanelView.Get()) {
        // The order matters: the old items are cleared first, and the content rectangle is
        // switched before ShowPresets fills the list.
        panel->ClearLoadedPresets();
        panel->SwitchContentRect(1);
        panel->ShowPresets(panel->FilteredPresetGroup());
    }
    OnOpenBigPanel.Invoke();
    isBigPanelOpen_ = true;
}

void PresetsMenuPanelSwitcher::DrawInSmallPanel()
{
    StopTweens();
    const auto* big = _bigPanel.Get();
    // Keeps the present width and shrinks only the height, so the panel folds vertically.
    _hideTween = TweenBigPanel(big ? big->Transform().SizeDelta().x : 0.0f, 0.0f);
    if (auto* panel = _presetsMenuPanelView.Get()) {
        panel->ClearLoadedPresets();
        panel->SwitchContentRect(0);
        panel->ShowPresets(panel->FilteredPresetGroup());
    }
    OnOpenSmallPanel.Invoke();
    // Has to be cleared before putAway can run, because putAway leaves the panel active while this
    // is true.
    isBigPanelOpen_ = false;
    // Shut, the big panel goes: left active, its parts would lie over the bars below the strip.
    const auto putAway = [this] {
        // Checked again when the tween ends, as the big panel may have been opened in the
        // meantime.
        if (auto* shut = _bigPanel.Get(); shut && !isBigPanelOpen_) {
            shut->SetActive(false);
        }
    };
    if (_hideTween) {
        _hideTween->OnComplete(putAway);
    } else {
        // No tween was started, so no completion will come and the panel is put away now.
        putAway();
    }
}

} // namespace PVA::GUI
