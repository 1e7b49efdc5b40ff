#pragma once

#include "foundation/controllers/Singleton.h"

namespace PVA::Core::Controllers {

// Closes the open dropdown menu for the editor. The shell's dropdown machine publishes itself as
// the instance.
class IDropdownMenuCloser : public Singleton<IDropdownMenuCloser> {
public:
    virtual ~IDropdownMenuCloser() = default;

    virtual void CloseDropdownMenu() = 0;
};

} // namespace PVA::Core::Controllers
