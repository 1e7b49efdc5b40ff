#pragma once

#include "foundation/commands/SimpleDialogType.h"

#include <functional>
#include <string>

namespace PVA::Core::States {

// The argument of the Simple dialog: a confirmation with accept and cancel actions, either of
// which may be empty.
struct BinaryDialogData {
    SimpleDialogType Type{};
    std::function<void()> OnAcceptClick;
    std::function<void()> OnCancelClick;
    std::string CustomTitle;
    std::string CustomText;
};

} // namespace PVA::Core::States
