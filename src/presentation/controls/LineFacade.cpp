/*
 * Shows a line by sizing the background object of its LineView. Draw reads thickness, padding and
 * orientation from the model, and DrawLine turns them into a size based on the holder's rectangle
 * and the screen density, then centres the bar. The size is computed anew on each Draw that gets
 * past the checks.
 */
#include "presentation/controls/LineFacade.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "foundation/android/AndroidMetrics.h"
#include "foundation/utils/EnumText.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "model/controls/kinds/TrackReader.h"
#include "model/values/GSize.h"
#include "presentation/controlviews/LineView.h"

#include <stdexcept>

namespace PVA::GUI {

using Core::Models::AttributeType;
using Core::Models::Orientation;
using Core::Models::PropertyType;

void LineFacade::OnBeforeBaseConstructor()
{
    Control()->SetCanBeParent(false);
}

void LineFacade::Draw(Core::Models::GridPropType prop)
{
    ControlFacade::Draw(prop);
    auto* lineView = dynamic_cast<LineView*>(GetControlView());
    if (!lineView) {
        LogError("LineFacade.Draw() - View is not LineView for " + Core::Models::EnumText(Control()->GetControlType()) + "Model");
        return;
    }
    if (Control()->Properties().size() < 2) {
        return;
    }
    // A missing track or thickness attribute counts as 0, which leaves a bar without thickness
    // instead of failing.
    const auto track = Control()->GetProperty(PropertyType::Track);
    const auto thickness = track ? track->GetAttribute(AttributeType::Thickness) : nullptr;
    const auto padding = Control()->GetAttributeValue<Core::Models::GSize>(PropertyType::Padding, AttributeType::Size);
    DrawLine(*lineView, thickness ? thickness->ParseInt() : 0, static_cast<int>(padding.width),
             Core::Models::TrackReader::GetOrientation(*Control()));
}

void LineFacade::DrawLine(LineView& lineView, int thickness, int padding, Orientation orientation)
{
    engine::SceneObject* bar = lineView.BackgroundProp.Get();
    engine::SceneObject* holder = bar ? bar->Parent() : nullptr;
    if (!holder) {
        return;
    }
    // Thickness and padding are scaled by the density, the holder's size is not. With density 2, a
    // holder 300 wide, padding 10 and thickness 3, a horizontal bar is 280 by 6, which leaves 10
    // free at each end.
    const float density = Core::AndroidMetrics::Density();
    const engine::Rect parent = holder->Transform().GetRect();
    engine::Vector2 size;
    switch (orientation) {
    case Orientation::Horizontal:
        size = {parent.width - density * static_cast<float>(padding), density * static_cast<float>(thickness)};
        break;
    case Orientation::Vertical:
        size = {density * static_cast<float>(thickness), parent.height - density * static_cast<float>(padding)};
        break;
    default:
        throw std::out_of_range("orientation");
    }
    engine::RectTransform& rect = bar->Transform();
    // Both anchors meet in the holder's centre, so the size delta set below is the bar's full size
    // and not a difference from the holder's.
    rect.SetAnchorMin({0.5F, 0.5F});
    rect.SetAnchorMax({0.5F, 0.5F});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta(size);
}

} // namespace PVA::GUI
