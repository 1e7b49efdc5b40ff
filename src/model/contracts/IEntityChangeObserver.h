#pragma once

#include "model/enums/EntityLifetimeState.h"

#include <memory>

namespace PVA::Core::Models {

// Change tracking of controls, widgets and properties: dirty marks count only while tracking.
class IEntityChangeObserver {
public:
    virtual ~IEntityChangeObserver() = default;
    virtual PVA::Core::Models::EntityLifetimeState EntityLifetimeState() const = 0;
    virtual void SetEntityLifetimeState(PVA::Core::Models::EntityLifetimeState state) = 0;
    virtual std::shared_ptr<IEntityChangeObserver> GetOriginalState() const = 0;
    virtual bool IsDirty() const = 0;
    virtual void SetDirty(bool dirty) = 0;
    virtual void TrackChanges() = 0;
    virtual void ResetChanges() = 0;
    virtual void RevertChanges() = 0;
};

} // namespace PVA::Core::Models
