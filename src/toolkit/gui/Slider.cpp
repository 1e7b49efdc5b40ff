/*
 * Turns pointer positions into a value and the value into anchors. Presses, drags and range
 * changes all go through SetValue, which clamps, redraws and then announces a change.
 */
#include "toolkit/gui/Slider.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/PointerEventData.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace PVA::GUI {

// OnValueChanged is left out, so a clone starts without the source's listeners.
Slider::Slider(const Slider& other)
    : engine::Component(other), FillRect(other.FillRect), HandleRect(other.HandleRect), maxValue_(other.maxValue_), value_(other.value_)
{
}

void Slider::RemapReferences(const engine::CloneMap& map)
{
    FillRect = map.Map(FillRect.Get());
    HandleRect = map.Map(HandleRect.Get());
}

void Slider::OnPointerDown(engine::PointerEventData& data) { SetFromScreen(data); }

void Slider::OnInitializePotentialDrag(engine::PointerEventData& data) { data.useDragThreshold = false; }

void Slider::OnDrag(engine::PointerEventData& data) { SetFromScreen(data); }

void Slider::SetMaxValue(float maxValue)
{
    maxValue_ = std::max(maxValue, 0.0f);
    // Clamps the old value again: with value 8, lowering the maximum from 10 to 4 gives 4 and
    // announces it.
    SetValue(value_);
}

void Slider::SetValue(float value)
{
    // A NaN would stick: every later comparison with it fails.
    const float kept = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, maxValue_);
    const bool changed = kept != value_;
    value_ = kept;
    // Redrawn even when the value is unchanged, because a new maximum alone moves the share; done
    // before the signal so listeners find the slider up to date.
    Show();
    if (changed) {
        OnValueChanged.Invoke(value_);
    }
}

void Slider::SetFromScreen(engine::PointerEventData& data)
{
    const auto local = Transform().ScreenPointToLocal(data.position);
    const auto rect = Transform().GetRect();
    if (!local || rect.width <= 0) {
        return;
    }
    // With a left edge of -100, a width of 200 and a maximum of 10, local x 50 gives 150 / 200 *
    // 10 = 7.5. Points beyond the edges are clamped by SetValue.
    SetValue((local->x - rect.x) / rect.width * maxValue_);
}

void Slider::Show()
{
    const float share = maxValue_ > 0 ? value_ / maxValue_ : 0.0f;
    if (auto* fill = FillRect.Get()) {
        fill->Transform().SetAnchorMin({0, 0});
        fill->Transform().SetAnchorMax({share, 1});
    }
    if (auto* handle = HandleRect.Get()) {
        handle->Transform().SetAnchorMin({share, 0.5f});
        handle->Transform().SetAnchorMax({share, 0.5f});
    }
}

} // namespace PVA::GUI
