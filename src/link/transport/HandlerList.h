#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace NetworkCore {

// Handlers called in the order added. Link threads call them while the main thread may replace
// them, so a call works on a snapshot taken under the lock and runs outside it.
template <class... Args>
class HandlerList {
public:
    using Handler = std::function<void(Args...)>;

    void Add(Handler handler)
    {
        std::lock_guard lock(mutex_);
        auto next = handlers_ ? std::make_shared<List>(*handlers_) : std::make_shared<List>();
        next->push_back(std::move(handler));
        handlers_ = std::move(next);
    }
    // Replaces every earlier handler.
    void Set(Handler handler)
    {
        auto next = std::make_shared<List>();
        next->push_back(std::move(handler));
        std::lock_guard lock(mutex_);
        handlers_ = std::move(next);
    }
    void Clear()
    {
        std::lock_guard lock(mutex_);
        handlers_.reset();
    }
    bool Empty() const
    {
        std::lock_guard lock(mutex_);
        return !handlers_ || handlers_->empty();
    }
    void Invoke(Args... args) const
    {
        std::shared_ptr<const List> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = handlers_;
        }
        if (!snapshot) {
            return;
        }
        for (const auto& handler : *snapshot) {
            handler(args...);
        }
    }

private:
    using List = std::vector<Handler>;
    mutable std::mutex mutex_;
    std::shared_ptr<const List> handlers_;
};

} // namespace NetworkCore
