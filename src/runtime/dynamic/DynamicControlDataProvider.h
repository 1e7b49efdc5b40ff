#pragma once

namespace PVA::Control::Dynamic {

class DynamicControlDataStore;

// The static way to the process's one cluster store, made on first use. Tests empty it with
// Store().RemoveAll().
class DynamicControlDataProvider {
public:
    static DynamicControlDataStore& Store();
};

} // namespace PVA::Control::Dynamic
