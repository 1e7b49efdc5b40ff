#pragma once

#include "toolkit/ITweenRemoteControl.h"

#include <functional>
#include <memory>
#include <vector>

namespace PVA::GUI {

class TweenHelper {
public:
    // Runs the callback once, when every listed tween has completed or been killed (a tween that
    // ended before the call counts as soon as the call is made). An empty list never calls back.
    static void WhenAll(const std::vector<std::shared_ptr<ITweenRemoteControl>>& tweeners, std::function<void()> callback);
};

} // namespace PVA::GUI
