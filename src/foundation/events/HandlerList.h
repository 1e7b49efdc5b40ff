#pragma once

#include "engine/reactive/Disposable.h"
#include "foundation/events/EventHandler.h"
#include "foundation/events/HandlerListBase.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace MerrowinLab::Events {

// The ordered handlers of one event. A raise calls the handlers present when it starts, in order;
// handlers added during it wait for the next raise; handlers removed during it are not called after
// their removal. Removal during a raise only marks the entry, and the list is compacted when the
// outermost raise ends, so positions never shift under a running raise and nothing is allocated.
template <class... Args>
class HandlerList final : public HandlerListBase {
public:
    using Handler = EventHandler<Args...>;

    HandlerList() { entries_.reserve(5); }
    HandlerList(const HandlerList&) = delete;
    HandlerList& operator=(const HandlerList&) = delete;

    // No duplicate check: a handler added twice is called twice.
    void Add(const Handler& handler) { entries_.push_back(Entry{handler, nullptr, false}); }

    // Holds the callable; disposing the token removes it. The list must outlive the token.
    engine::Subscription AddOwned(std::function<void(Args...)> callable)
    {
        auto owned = std::make_unique<OwnedCallable>(OwnedCallable{std::move(callable)});
        OwnedCallable* const callee = owned.get();
        const Handler handler = Handler::FromMethod(callee, &OwnedCallable::Call);
        entries_.push_back(Entry{handler, std::move(owned), false});
        return engine::Subscription([this, callee] { RemoveOwned(*callee); });
    }

    // Removes the first registration equal to handler; nothing when there is none.
    void Remove(const Handler& handler)
    {
        const auto it = std::find_if(entries_.begin(), entries_.end(),
                                     [&](const Entry& e) { return !e.IsRemoved() && e.Bound == handler; });
        if (it == entries_.end()) {
            return;
        }
        if (dispatchDepth_ > 0) {
            it->Removed = true;
            hasRemoved_ = true;
        } else {
            entries_.erase(it);
        }
    }

    // An exception from a handler leaves at once; the handlers behind it are not called.
    void Dispatch(Args... args)
    {
        const std::size_t count = entries_.size();
        DispatchScope scope(*this);
        for (std::size_t i = 0; i < count; ++i) {
            if (entries_[i].IsRemoved()) {
                continue;
            }
            // A copy: a handler that subscribes may move the entries.
            const Handler handler = entries_[i].Bound;
            handler(args...);
        }
    }

    std::size_t Count() const
    {
        return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                      [](const Entry& e) { return !e.IsRemoved(); }));
    }

private:
    struct OwnedCallable {
        std::function<void(Args...)> Function;
        bool Removed = false;
        void Call(Args... args) const { Function(args...); }
    };
    struct Entry {
        EventHandler<Args...> Bound;
        // Set for callables the list holds; freed only on compaction, never under a running raise.
        std::unique_ptr<OwnedCallable> Owned;
        bool Removed;
        bool IsRemoved() const { return Removed || (Owned && Owned->Removed); }
    };

    // A token's removal only marks its callable, found without a search, and lets go of what the
    // callable holds unless a raise may be running it. The list drops the marked entries once
    // they are as many as the live ones, so the many owners of a class-wide list (a layout's
    // checkboxes) leave it in linear time whatever their order.
    void RemoveOwned(OwnedCallable& callee)
    {
        callee.Removed = true;
        ++ownedRemoved_;
        if (dispatchDepth_ > 0) {
            hasRemoved_ = true;
            return;
        }
        callee.Function = nullptr;
        if (ownedRemoved_ * 2 >= entries_.size()) {
            Compact();
        }
    }
    void Compact()
    {
        std::erase_if(entries_, [](const Entry& e) { return e.IsRemoved(); });
        ownedRemoved_ = 0;
    }
    class DispatchScope {
    public:
        explicit DispatchScope(HandlerList& list) : list_(list) { ++list_.dispatchDepth_; }
        ~DispatchScope()
        {
            if (--list_.dispatchDepth_ == 0 && list_.hasRemoved_) {
                list_.hasRemoved_ = false;
                list_.Compact();
            }
        }
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;

    private:
        HandlerList& list_;
    };

    std::vector<Entry> entries_;
    // Marked owned callables still in entries_.
    std::size_t ownedRemoved_ = 0;
    int dispatchDepth_ = 0;
    bool hasRemoved_ = false;
};

} // namespace MerrowinLab::Events
