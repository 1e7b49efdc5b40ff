#pragma once

#include "engine/reactive/Disposable.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A list of callbacks owned by a component (a value-changed event and the like). Subscribing
// returns the token that removes the callback. A callback added during Invoke first runs on the
// next Invoke; one removed during Invoke is not called again. Copying a component does not copy
// its listeners.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) : Signal() {}
    Signal& operator=(const Signal&) { return *this; }

    Subscription Subscribe(std::function<void(Args...)> callback)
    {
        const int id = ++state_->nextId;
        state_->entries.emplace_back(id, std::move(callback));
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, id] {
            if (auto state = weak.lock()) {
                std::erase_if(state->entries, [id](const auto& e) { return e.first == id; });
            }
        });
    }

    void Invoke(Args... args) const
    {
        const auto entries = state_->entries;
        for (const auto& e : entries) {
            if (IsSubscribed(e.first)) {
                e.second(args...);
            }
        }
    }

    void Clear() { state_->entries.clear(); }
    std::size_t Count() const { return state_->entries.size(); }

private:
    struct State {
        int nextId = 0;
        std::vector<std::pair<int, std::function<void(Args...)>>> entries;
    };

    bool IsSubscribed(int id) const
    {
        for (const auto& e : state_->entries) {
            if (e.first == id) {
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace engine
