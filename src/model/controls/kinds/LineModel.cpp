/*
 * Keeps a line's orientation in step with its size: after a resize that took effect,
 * Track.Orientation is read, compared with the longer side and rewritten only when the two differ.
 */
#include "model/controls/kinds/LineModel.h"

#include "foundation/utils/EnumUtils.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/services/ApproximateFloat.h"

namespace PVA::Core::Models {

bool LineModel::ResizeOuter(GSize newSize)
{
    const bool resized = ControlModel::ResizeOuter(newSize);
    if (resized) {
        TryFlipLineOrientation(newSize);
    }
    return resized;
}

void LineModel::TryFlipLineOrientation(GSize newSize)
{
    const auto track = GetProperty(PropertyType::Track);
    const auto attribute = track ? track->GetAttribute(AttributeType::Orientation) : nullptr;
    if (!attribute) {
        return;
    }
    const std::string text = attribute->GetValue()->Value.ToString();
    // Empty text counts as no orientation, and the attribute is then left as it is.
    const auto current = text.empty() ? std::nullopt : MerrowinLab::EnumUtils::TryParse<Orientation>(text);
    const auto suitable = GetSutableOrientation(current, newSize);
    if (suitable && suitable != current) {
        attribute->SetValues(std::make_shared<AttributeValue>(*suitable));
    }
}

std::optional<Orientation> LineModel::GetSutableOrientation(std::optional<Orientation> current, GSize size)
{
    if (!current) {
        return std::nullopt;
    }
    // Sides that are about equal keep the current orientation, so a square does not flip.
    // Otherwise 100 by 20 gives Horizontal and 20 by 100 gives Vertical.
    if (ApproximateFloat::Equal(size.width, size.height)) {
        return current;
    }
    return size.width > size.height ? Orientation::Horizontal : Orientation::Vertical;
}

} // namespace PVA::Core::Models
