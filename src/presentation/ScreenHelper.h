#pragma once

#include "foundation/controllers/Singleton.h"
#include "model/values/GSize.h"

namespace PVA::GUI {

// The shared screen service: the screen facts the model asks for. The view layer publishes its
// implementation once it has started.
class ScreenHelper : public PVA::Core::Controllers::Singleton<ScreenHelper> {
public:
    virtual ~ScreenHelper() = default;

    // The screen area a widget's main panel covers.
    virtual PVA::Core::Models::GSize GetVirtualScreenSize() const = 0;
};

} // namespace PVA::GUI
