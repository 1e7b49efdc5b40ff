#include "toolkit/TweenHelper.h"

#include <set>

namespace PVA::GUI {

void TweenHelper::WhenAll(const std::vector<std::shared_ptr<ITweenRemoteControl>>& tweeners,
                          std::function<void()> callback)
{
    struct Wait {
        std::set<long> pending;
        bool fired = false;
        std::function<void()> callback;
    };
    auto wait = std::make_shared<Wait>();
    wait->callback = std::move(callback);
    // Every id goes in before any check is attached: a tween that has already ended runs its
    // check at once and must not find the set empty early.
    for (const auto& tweener : tweeners) {
        wait->pending.insert(tweener->Id());
    }
    for (const auto& tweener : tweeners) {
        auto check = [wait, id = tweener->Id()] {
            if (wait->fired || wait->pending.erase(id) == 0 || !wait->pending.empty()) {
                return;
            }
            wait->fired = true;
            if (wait->callback) {
                wait->callback();
            }
        };
        tweener->OnComplete(check).OnKill(check);
    }
}

} // namespace PVA::GUI
