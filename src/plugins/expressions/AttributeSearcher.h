#pragma once

#include "engine/container/Inject.h"
#include "plugins/expressions/AttributeReference.h"

#include <memory>

namespace PVA::Core::Models {
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::Network {

class ControlMacrotypeManager;

// Finds the attribute a reference names near its root: the root and its ancestors first, then
// the children of each of those.
class AttributeSearcher {
public:
    using Inject = engine::Inject<ControlMacrotypeManager&>;

    explicit AttributeSearcher(const ControlMacrotypeManager& manager) : manager_(manager) {}

    // Null, after an error line, when no candidate has the attribute.
    std::shared_ptr<PVA::Core::Models::IAttribute> Search(const AttributeReference& reference) const;

private:
    const ControlMacrotypeManager& manager_;
};

} // namespace PVA::Network
