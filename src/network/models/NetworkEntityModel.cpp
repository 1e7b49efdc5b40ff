/*
 * Looks up an entity record's properties by type and hands out its placement slot for an
 * orientation, creating the slot on first use, so asking for a placement can change the record.
 */
#include "network/models/NetworkEntityModel.h"

#include <stdexcept>

namespace PVA::Network {

const std::shared_ptr<PVA::Core::Models::ControlPositionData>& NetworkEntityModel::GetGridProps(
    PVA::Core::States::ApplicationOrientation orientation)
{
    using PVA::Core::States::ApplicationOrientation;
    // Checked before GridProps is touched, so a refused orientation leaves the record unchanged.
    if (orientation != ApplicationOrientation::L && orientation != ApplicationOrientation::P) {
        throw std::out_of_range("applicationOrientation");
    }
    if (!GridProps) {
        GridProps.emplace(2);
    }
    // A list with one entry keeps it as the landscape slot and gains an empty portrait slot.
    if (GridProps->size() < 2) {
        GridProps->resize(2);
    }
    auto& slot = (*GridProps)[orientation == ApplicationOrientation::P ? 1 : 0];
    if (!slot) {
        slot = std::make_shared<PVA::Core::Models::ControlPositionData>(ControlType);
    }
    // The reference points into the GridProps vector; copy the pointer if the list may be replaced
    // or resized.
    return slot;
}

NetworkEntityModelProperty* NetworkEntityModel::GetProperty(PVA::Core::Models::PropertyType type)
{
    if (!Properties) {
        return nullptr;
    }
    for (auto& property : *Properties) {
        if (property.PropertyType == type) {
            return &property;
        }
    }
    // Reached only when no top-level property matches, so a top-level match wins over a
    // sub-property listed earlier.
    for (auto& property : *Properties) {
        if (!property.SubProperties) {
            continue;
        }
        for (auto& sub : *property.SubProperties) {
            if (sub.PropertyType == type) {
                return &sub;
            }
        }
    }
    return nullptr;
}

} // namespace PVA::Network
