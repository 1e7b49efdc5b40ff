#pragma once

#include "foundation/controllers/Singleton.h"
#include "model/values/GSize.h"

namespace PVA::Core::Models {

// The screen facts the model asks for. The view layer publishes its screen service once it has
// started.
class IScreenHelper : public Controllers::Singleton<IScreenHelper> {
public:
    virtual ~IScreenHelper() = default;

    // The screen area a widget's main panel covers.
    virtual GSize GetVirtualScreenSize() const = 0;
};

} // namespace PVA::Core::Models
