#include "app/power/DimmerScreen.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace PVA::Core::Services {

void DimmerScreen::SetBrightness(float brightnessNormalized)
{
    brightness_ = brightnessNormalized;
    if (!fadeImage_) {
        return;
    }
    engine::Color color = fadeImage_->GetColor();
    color.a = 1.0f - brightnessNormalized;
    fadeImage_->SetColor(color);
}

float DimmerScreen::GetBrightness() const { return brightness_; }

void DimmerScreen::OnEnable()
{
    Transform().StretchToFill();
    Owner().SetAsLastSibling();
}

void DimmerScreen::RemapReferences(const engine::CloneMap& map) { fadeImage_ = map.MapComponent(fadeImage_); }

} // namespace PVA::Core::Services
