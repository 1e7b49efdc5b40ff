/*
 * Hands out the transition component of a view object, ready to run. Each path adds or finds the
 * component, sets it up, and passes it a duration and its other data only while it has none. Fade
 * and alpha transitions take their values from the theme, while a slide can be given its duration
 * by the caller.
 */
#include "toolkit/gui/animation/TransitionAnimationFactory.h"

#include "engine/scene/SceneObject.h"
#include "foundation/utils/EnumUtils.h"
#include "toolkit/gui/animation/ColorAlphaTransitionAnimation.h"
#include "toolkit/gui/animation/FadeTransitionAnimation.h"
#include "toolkit/gui/animation/SlideTransitionAnimation.h"
#include "toolkit/theme/TransitionAnimationUiSettings.h"

#include <stdexcept>
#include <string>

namespace PVA::GUI {
namespace {

// A missing theme and a theme without this type end in the same exception. The reference points
// into the theme's own data, so callers read it at once and do not keep it.
const TransitionAnimationSettingsInstaller::TransitionAnimationSetting& SettingOf(TransitionAnimationType type)
{
    const auto* theme = TransitionAnimationUiSettings::Instance();
    const auto* setting = theme ? theme->GetTransitionAnimationSettings(type) : nullptr;
    if (!setting) {
        throw std::runtime_error("Settings for transition animation " +
                                 std::string(MerrowinLab::EnumUtils::GetName(type).value_or("?")) + " was not found!");
    }
    return *setting;
}

// SetUp() is called here as well as from Awake(), so the component is ready even if Awake() has
// not run yet. Whichever comes second does nothing.
template <class T>
T& SetUpOn(engine::SceneObject& applicant)
{
    T& component = applicant.GetOrAddComponent<T>();
    component.SetUp();
    return component;
}

} // namespace

ITransitionAnimation* TransitionAnimationFactory::Create(TransitionAnimationType type, engine::SceneObject& applicant,
                                                         engine::Graphic* targetGraphic) const
{
    if (type == TransitionAnimationType::Fade) {
        auto& fade = SetUpOn<FadeTransitionAnimation>(applicant);
        // Looked up even when the component already has its data, so a theme without this type
        // throws on repeated calls too.
        const auto& setting = SettingOf(type);
        if (!fade.TransitionDataSet()) {
            fade.SetTransitionData(targetGraphic, setting.Duration, setting.ScaleFactor);
        }
        return &fade;
    }
    if (type == TransitionAnimationType::ColorAlpha) {
        auto& alpha = SetUpOn<ColorAlphaTransitionAnimation>(applicant);
        const auto& setting = SettingOf(type);
        if (!alpha.TransitionDataSet()) {
            alpha.SetTransitionData(targetGraphic, setting.Duration, setting.TransitionEnterValue,
                                    setting.TransitionExitValue);
        }
        return &alpha;
    }
    return nullptr;
}

ITransitionAnimation* TransitionAnimationFactory::Create(TransitionAnimationType type, engine::SceneObject& applicant,
                                                         SlideTransitionOrigin origin) const
{
    // Tested before the theme is read, so a wrong type gives null and not an exception about
    // missing settings.
    if (type != TransitionAnimationType::Slide) {
        return nullptr;
    }
    return Create(type, applicant, origin, SettingOf(type).Duration);
}

ITransitionAnimation* TransitionAnimationFactory::Create(TransitionAnimationType type, engine::SceneObject& applicant,
                                                         SlideTransitionOrigin origin, float customDuration) const
{
    if (type != TransitionAnimationType::Slide) {
        return nullptr;
    }
    auto& slide = SetUpOn<SlideTransitionAnimation>(applicant);
    // The first call wins for both values: after a call with Left and 0.3, one with Top and 0.5
    // returns the same component, still sliding from the left in 0.3.
    if (!slide.TransitionDataSet()) {
        slide.SetTransitionData(customDuration, origin);
    }
    return &slide;
}

} // namespace PVA::GUI
