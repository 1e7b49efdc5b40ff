#pragma once

#include "foundation/controllers/Singleton.h"

namespace PVA::Core::Commands {

// The tool bar's refresh of its attribute-edit tabs, reached through Instance() by the commands
// that change an attribute's value or plugin link. The tool bar above the editor implements it.
class IAttributeEditTabRefresher : public Controllers::Singleton<IAttributeEditTabRefresher> {
public:
    virtual ~IAttributeEditTabRefresher() = default;
    virtual void TryUpdateAttributeEditTabState() = 0;

    // The live refresher's refresh; nothing without one.
    static void TryUpdate()
    {
        if (auto* refresher = Instance()) {
            refresher->TryUpdateAttributeEditTabState();
        }
    }
};

} // namespace PVA::Core::Commands
