#pragma once

#include "engine/reactive/Disposable.h"

#include <cstddef>
#include <functional>
#include <utility>

namespace engine {

// An ordered list of callbacks, each held by the Subscription that Add() returns. Notifying walks
// the callbacks present when it starts, in the order added: callbacks added meanwhile wait for the
// next notification, and a callback removed meanwhile is not called, even later in the same pass.
// Notifications may nest, and a callback may destroy the list's owner: the running pass still
// reaches the remaining callbacks. Main thread only.
//
// Most reactive members never get a subscriber and most others get one, so the list itself is
// three pointers and allocates one node per subscriber, nothing else; notifying allocates nothing.
// Not movable: the nodes point back at their list.
template <class... Args>
class SubscriberList {
public:
    using Callback = std::function<void(Args...)>;

    SubscriberList() = default;
    SubscriberList(const SubscriberList&) = delete;
    SubscriberList& operator=(const SubscriberList&) = delete;
    ~SubscriberList()
    {
        Entry* chain = std::exchange(head_, nullptr);
        tail_ = nullptr;
        if (pass_ == nullptr) {
            ReleaseChain(chain);
            return;
        }
        // Destroyed by one of its own callbacks: the outermost running pass releases the nodes.
        Pass* outermost = pass_;
        for (Pass* pass = pass_; pass != nullptr; pass = pass->outer) {
            pass->list = nullptr;
            outermost = pass;
        }
        for (Entry* entry = chain; entry != nullptr; entry = entry->next) {
            entry->owner = nullptr;
        }
        outermost->orphans = chain;
    }

    Subscription Add(Callback callback)
    {
        Entry* entry = new Entry{std::move(callback), this};
        if (tail_ != nullptr) {
            tail_->next = entry;
        } else {
            head_ = entry;
        }
        tail_ = entry;
        // A capture of one pointer is stored inside the std::function, so this allocates nothing.
        return Subscription([entry] { Unsubscribe(entry); });
    }

    // Calls call(callback) for each live callback; an exception from one stops the pass and
    // propagates, leaving the list consistent.
    template <class Call>
    void ForEach(Call&& call) const
    {
        Entry* entry = head_;
        Entry* const last = tail_;
        if (entry == nullptr) {
            return;
        }
        Pass pass{this, pass_};
        // The guard takes the frame back off the list before returning, unless the list is gone.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
        pass_ = &pass;
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
        const PassGuard guard{pass};
        // Nodes stay linked until the outermost pass ends, so the walk survives any change.
        for (;; entry = entry->next) {
            if (entry->active) {
                call(entry->callback);
            }
            if (entry == last) {
                break;
            }
        }
    }

    void Notify(Args... args) const
    {
        ForEach([&](const Callback& callback) { callback(args...); });
    }

    void Clear()
    {
        for (Entry* entry = head_; entry != nullptr; entry = entry->next) {
            entry->active = false;
        }
        OnRemoved();
    }

    std::size_t Count() const
    {
        std::size_t count = 0;
        for (const Entry* entry = head_; entry != nullptr; entry = entry->next) {
            count += entry->active ? 1 : 0;
        }
        return count;
    }
    bool Empty() const { return Count() == 0; }

private:
    // Owned jointly by the list (while linked) and by its Subscription (until disposed); freed
    // when neither holds it.
    struct Entry {
        Callback callback;
        const SubscriberList* owner; // null once the list is gone
        Entry* next = nullptr;
        bool active = true;
        bool linked = true;
        bool subscribed = true;
    };

    // One running notification, on the stack of ForEach.
    struct Pass {
        const SubscriberList* list; // null once the list is destroyed
        Pass* outer;
        Entry* orphans = nullptr; // the nodes of a destroyed list, for the outermost pass to release
        bool removed = false;     // some node went inactive: compact when the outermost pass ends
    };

    struct PassGuard {
        Pass& pass;
        ~PassGuard()
        {
            if (const SubscriberList* list = pass.list) {
                list->pass_ = pass.outer;
                if (pass.outer != nullptr) {
                    pass.outer->removed = pass.outer->removed || pass.removed;
                } else if (pass.removed) {
                    list->Compact();
                }
            } else {
                ReleaseChain(pass.orphans);
            }
        }
    };

    static void Unsubscribe(Entry* entry)
    {
        entry->subscribed = false;
        entry->active = false;
        if (!entry->linked) {
            delete entry;
        } else if (entry->owner != nullptr) {
            entry->owner->OnRemoved();
        }
    }

    // Frees the nodes nobody holds and detaches the others from the list.
    static void ReleaseChain(Entry* chain)
    {
        for (Entry* entry = chain; entry != nullptr; entry = entry->next) {
            entry->owner = nullptr;
        }
        while (chain != nullptr) {
            Entry* entry = chain;
            chain = chain->next;
            entry->linked = false;
            entry->next = nullptr;
            if (!entry->subscribed) {
                delete entry; // may dispose subscriptions of later nodes: they only get marked
            }
        }
    }

    void OnRemoved() const
    {
        if (pass_ != nullptr) {
            pass_->removed = true;
        } else {
            Compact();
        }
    }

    // Unlinks the inactive nodes, only outside notifications so a running callback stays alive.
    // The list is consistent before any callback is destroyed, as a destructor may unsubscribe.
    void Compact() const
    {
        Entry* dead = nullptr;
        Entry* previous = nullptr;
        Entry** link = &head_;
        while (Entry* entry = *link) {
            if (entry->active) {
                previous = entry;
                link = &entry->next;
                continue;
            }
            *link = entry->next;
            entry->owner = nullptr;
            entry->linked = false;
            entry->next = nullptr;
            if (!entry->subscribed) {
                entry->next = dead;
                dead = entry;
            }
        }
        tail_ = previous;
        while (dead != nullptr) {
            Entry* entry = dead;
            dead = dead->next;
            delete entry;
        }
    }

    // Passes and the compaction after them run on a const list: a notification is not a change.
    mutable Entry* head_ = nullptr;
    mutable Entry* tail_ = nullptr;
    mutable Pass* pass_ = nullptr; // the innermost running notification
};

} // namespace engine
