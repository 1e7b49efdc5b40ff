#include "foundation/preload/PreloaderView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace PVA::Core::Services {

void PreloaderView::StartAnimation()
{
    if (Owner().ActiveInHierarchy()) {
        running_ = true;
    }
}

void PreloaderView::EndAnimation()
{
    running_ = false;
    if (Spinner) {
        Spinner->SetLocalRotation(0);
    }
}

void PreloaderView::SetSliderValue(float value)
{
    sliderValue_ = value;
    if (Slider) {
        Slider->SetFillAmount(value);
    }
}

void PreloaderView::RemapReferences(const engine::CloneMap& map)
{
    Background = map.MapComponent(Background);
    Slider = map.MapComponent(Slider);
    if (Spinner) {
        engine::SceneObject* copy = map.Map(&Spinner->Owner());
        Spinner = copy ? &copy->Transform() : nullptr;
    }
}

void PreloaderView::Update()
{
    if (running_ && Spinner) {
        const float turned = Spinner->LocalRotation() - SpinnerSpeed * static_cast<float>(GetScene().UnscaledDeltaSeconds());
        Spinner->SetLocalRotation(std::fmod(turned, 360.0f));
    }
}

} // namespace PVA::Core::Services
