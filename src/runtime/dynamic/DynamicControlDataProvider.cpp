/*
 * Holds the shared cluster store as a function-local static, so callers all reach the same object.
 */
#include "runtime/dynamic/DynamicControlDataProvider.h"

#include "runtime/dynamic/DynamicControlDataStore.h"

namespace PVA::Control::Dynamic {

DynamicControlDataStore& DynamicControlDataProvider::Store()
{
    static DynamicControlDataStore store;
    return store;
}

} // namespace PVA::Control::Dynamic
