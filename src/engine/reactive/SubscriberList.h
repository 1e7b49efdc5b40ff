#pragma once

#include "engine/reactive/Disposable.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// An ordered list of callbacks, each held by the Subscription that Add() returns. Notifying walks
// the callbacks present when it starts, in the order added: callbacks added meanwhile wait for the
// next notification, and a callback removed meanwhile is not called, even later in the same pass.
// Notifications may nest. Main thread only; no allocation per notification.
template <class... Args>
class SubscriberList {
public:
    using Callback = std::function<void(Args...)>;

    SubscriberList() : state_(std::make_shared<State>()) {}
    SubscriberList(const SubscriberList&) = delete;
    SubscriberList& operator=(const SubscriberList&) = delete;

    Subscription Add(Callback callback)
    {
        const std::uint64_t id = state_->nextId++;
        state_->entries.push_back(std::make_unique<Entry>(Entry{std::move(callback), id, true}));
        return Subscription([weak = std::weak_ptr<State>(state_), id] {
            if (auto state = weak.lock()) {
                state->Remove(id);
            }
        });
    }

    // Calls call(callback) for each live callback; an exception from one stops the pass and
    // propagates, leaving the list consistent.
    template <class Call>
    void ForEach(Call&& call) const
    {
        // Keeps the list alive if a callback destroys its owner.
        const std::shared_ptr<State> state = state_;
        const std::size_t count = state->entries.size();
        ++state->depth;
        const DepthGuard guard{*state};
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = *state->entries[i];
            if (entry.active) {
                call(entry.callback);
            }
        }
    }

    void Notify(Args... args) const
    {
        ForEach([&](const Callback& callback) { callback(args...); });
    }

    void Clear()
    {
        for (auto& entry : state_->entries) {
            entry->active = false;
        }
        state_->Compact();
    }

    std::size_t Count() const
    {
        return static_cast<std::size_t>(std::count_if(state_->entries.begin(), state_->entries.end(),
                                                      [](const auto& entry) { return entry->active; }));
    }
    bool Empty() const { return Count() == 0; }

private:
    struct Entry {
        Callback callback;
        std::uint64_t id;
        bool active;
    };

    struct State {
        std::vector<std::unique_ptr<Entry>> entries;
        std::uint64_t nextId = 0;
        int depth = 0;
        bool dirty = false;

        void Remove(std::uint64_t id)
        {
            for (auto& entry : entries) {
                if (entry->id == id) {
                    entry->active = false;
                    dirty = true;
                    break;
                }
            }
            Compact();
        }
        // Entries are only erased outside notifications, so a running callback stays alive.
        void Compact()
        {
            if (depth > 0) {
                dirty = true;
                return;
            }
            std::erase_if(entries, [](const auto& entry) { return !entry->active; });
            dirty = false;
        }
    };

    struct DepthGuard {
        State& state;
        ~DepthGuard()
        {
            if (--state.depth == 0 && state.dirty) {
                state.Compact();
            }
        }
    };

    std::shared_ptr<State> state_;
};

} // namespace engine
