#pragma once

namespace PVA::Control::Dynamic {

class DynamicControlCluster;

class DynamicControlClusterExtensions {
public:
    // Writes every control's item values into the attributes they aim at.
    static void ApplyDynamicDataToAttributes(const DynamicControlCluster& cluster);
};

} // namespace PVA::Control::Dynamic
