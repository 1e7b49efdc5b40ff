#pragma once

#include "foundation/controllers/Singleton.h"

#include <memory>

namespace PVA::Core::Models {

class ILayout;

// The layout the view layer shows, for the model and the network. The view-layer controller
// publishes itself as the instance.
class IActiveLayoutProvider : public Controllers::Singleton<IActiveLayoutProvider> {
public:
    virtual ~IActiveLayoutProvider() = default;

    // The rendered layout, or none.
    virtual std::shared_ptr<ILayout> GetActiveLayoutModel() const = 0;

    // The instance's rendered layout; none without an instance.
    static std::shared_ptr<ILayout> GetActiveLayout()
    {
        const auto* provider = Instance();
        return provider ? provider->GetActiveLayoutModel() : nullptr;
    }
};

} // namespace PVA::Core::Models
