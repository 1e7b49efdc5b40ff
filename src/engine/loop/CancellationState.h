#pragma once

#include "engine/reactive/SubscriberList.h"

#include <string>

namespace engine::detail {

// Shared by a CancellationSource and its tokens.
struct CancellationState {
    bool cancelled = false;
    std::string reason;
    SubscriberList<const std::string&> callbacks;

    void Cancel(std::string why);
};

} // namespace engine::detail
