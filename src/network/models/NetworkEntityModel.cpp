#include "network/models/NetworkEntityModel.h"

#include "foundation/states/StateManager.h"

#include <stdexcept>

namespace PVA::Network {

using PVA::Core::States::ApplicationOrientation;

namespace {

ApplicationOrientation CurrentOrientation()
{
    if (Core::StateManager::Container() == nullptr) {
        return ApplicationOrientation::L;
    }
    return Core::StateManager::GetAppOrientation().value_or(ApplicationOrientation::L);
}

void AppendDescendants(const NetworkEntityModel& model, std::vector<const NetworkEntityModel*>& out)
{
    if (!model.Children) {
        return;
    }
    for (const auto& child : *model.Children) {
        out.push_back(&child);
    }
    for (const auto& child : *model.Children) {
        AppendDescendants(child, out);
    }
}

} // namespace

std::vector<const NetworkEntityModel*> NetworkEntityModel::GetAllChildren() const
{
    std::vector<const NetworkEntityModel*> result;
    AppendDescendants(*this, result);
    return result;
}

void NetworkEntityModel::IterateChildrenRecursive(const std::function<void(NetworkEntityModel&)>& action)
{
    if (!Children) {
        return;
    }
    for (auto& child : *Children) {
        action(child);
        child.IterateChildrenRecursive(action);
    }
}

const NetworkEntityModelProperty* NetworkEntityModel::GetProperty(PVA::Core::Models::PropertyType type) const
{
    if (!Properties) {
        return nullptr;
    }
    for (const auto& property : *Properties) {
        if (property.PropertyType == type) {
            return &property;
        }
        for (const auto& sub : property.SubProperties) {
            if (sub.PropertyType == type) {
                return &sub;
            }
        }
    }
    return nullptr;
}

const std::shared_ptr<PVA::Core::Models::ControlPositionData>& NetworkEntityModel::GetGridProps(ApplicationOrientation orientation)
{
    if (orientation == ApplicationOrientation::None) {
        orientation = CurrentOrientation();
    }
    if (orientation != ApplicationOrientation::L && orientation != ApplicationOrientation::P) {
        throw std::out_of_range("applicationOrientation");
    }
    if (!GridProps) {
        GridProps.emplace(2);
    }
    // A shorter list read from the desktop: the missing slot counts as absent.
    if (GridProps->size() < 2) {
        GridProps->resize(2);
    }
    auto& slot = (*GridProps)[orientation == ApplicationOrientation::P ? 1 : 0];
    if (!slot) {
        slot = std::make_shared<PVA::Core::Models::ControlPositionData>(ControlType);
    }
    return slot;
}

std::shared_ptr<PVA::Core::Models::ControlPositionData> NetworkEntityModel::GetNonDefaultGridProps() const
{
    if (!GridProps) {
        return nullptr;
    }
    for (std::size_t i = 0; i < 2 && i < GridProps->size(); ++i) {
        const auto& entry = (*GridProps)[i];
        if (entry && !entry->IsDefault()) {
            return entry;
        }
    }
    return nullptr;
}

} // namespace PVA::Network
