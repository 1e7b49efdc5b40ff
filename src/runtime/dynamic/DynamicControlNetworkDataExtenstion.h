#pragma once

namespace PVA::Control::Dynamic {

class DynamicControlNetworkData;

class DynamicControlNetworkDataExtenstion {
public:
    // Merges newer into older: a list of a uid both hold ends with exactly newer's ids (older's
    // surviving items first, merged, then newer's new items); a uid only newer holds is taken as
    // it is. Older keeps its push, its wait and its order. Throws std::invalid_argument for
    // records of two clusters, leaving older as it was.
    static void MergeWith(DynamicControlNetworkData& older, const DynamicControlNetworkData& newer);
};

} // namespace PVA::Control::Dynamic
