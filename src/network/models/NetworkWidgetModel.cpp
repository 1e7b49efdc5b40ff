/*
 * Walks a widget's controls, leaving the deeper levels to each child.
 */
#include "network/models/NetworkWidgetModel.h"

namespace PVA::Network {

void NetworkWidgetModel::IterateChildrenRecursive(const std::function<void(NetworkEntityModel&)>& action)
{
    for (auto& child : Children) {
        // The action must not resize this Children list while the loop runs.
        action(child);
        child.IterateChildrenRecursive(action);
    }
}

} // namespace PVA::Network
