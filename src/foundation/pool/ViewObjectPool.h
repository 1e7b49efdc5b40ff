#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace Merrowin::Utils {

// Recycles copies of one view template so lists and menus do not build views each time they
// show. Idle items wait inactive under the object base, oldest returned first out. Rented items
// are not tracked; the pool never shrinks or caps itself. Main thread only.
template <class T>
class ViewObjectPool final : public engine::IDisposable {
public:
    ViewObjectPool(engine::SceneObject* objectBase, T& templateItem, int capacity)
        : objectBase_(objectBase), hasObjectBase_(objectBase != nullptr), template_(&templateItem),
          startingCapacity_(capacity)
    {
        ExpandPoolBy(capacity);
    }
    ~ViewObjectPool() override { Dispose(); }
    ViewObjectPool(const ViewObjectPool&) = delete;
    ViewObjectPool& operator=(const ViewObjectPool&) = delete;

    // The oldest idle item, or a new one when none is idle. Handed out as it is (an idle item
    // is inactive): the caller activates and fills it. Items destroyed while idle are skipped.
    T& Rent()
    {
        while (!pool_.empty()) {
            engine::Handle<T> item = pool_.front();
            pool_.pop_front();
            if (T* alive = item.Get(); alive && !alive->Owner().IsDestroyPending()) {
                return *alive;
            }
        }
        return CreateNew();
    }

    // Deactivates the item's view and queues it. An item that is already idle is left as it is,
    // so one view is never handed out twice.
    void Return(T& item)
    {
        item.Owner().SetActive(false);
        const bool idle = std::any_of(pool_.begin(), pool_.end(), [&](const engine::Handle<T>& h) { return h.Is(&item); });
        if (!idle) {
            pool_.emplace_back(&item);
        }
    }

    void ExpandPoolBy(int capacity)
    {
        for (int i = 0; i < capacity; ++i) {
            pool_.emplace_back(&CreateNew());
        }
    }

    // A new copy of the template under the object base, active as the template is.
    T& CreateNew()
    {
        T* original = template_.Get();
        if (!original) {
            throw std::logic_error("ViewObjectPool: the template view was destroyed");
        }
        engine::SceneObject* parent = objectBase_.Get();
        if (!parent && hasObjectBase_) {
            throw std::logic_error("ViewObjectPool: the object base was destroyed");
        }
        return original->GetScene().Instantiate(*original, parent);
    }

    // Moves the idle items under the new base, keeping them where they are on screen; rented
    // items stay where they are.
    void SwitchObjectBase(engine::SceneObject* newObjectBase)
    {
        objectBase_ = engine::ObjectHandle(newObjectBase);
        hasObjectBase_ = newObjectBase != nullptr;
        for (const engine::Handle<T>& h : pool_) {
            if (T* item = h.Get()) {
                item->Owner().SetParent(newObjectBase, true);
            }
        }
    }

    // Destroys the views of the idle items; rented items are not touched.
    void Dispose() override
    {
        // Moving an empty queue out still allocates a new one, and an idle-less pool is disposed
        // each time a slider's or a progress bar's view goes back to its own pool.
        if (pool_.empty()) {
            return;
        }
        auto idle = std::move(pool_);
        pool_.clear();
        for (const engine::Handle<T>& h : idle) {
            if (T* item = h.Get()) {
                item->GetScene().Destroy(item->Owner());
            }
        }
    }

    std::size_t IdleCount() const { return pool_.size(); }
    // The template the items are copied from; null once it is destroyed.
    T* Template() const { return template_.Get(); }
    int StartingCapacity() const { return startingCapacity_; }

private:
    std::deque<engine::Handle<T>> pool_;
    engine::ObjectHandle objectBase_;
    bool hasObjectBase_;
    engine::Handle<T> template_;
    int startingCapacity_;
};

} // namespace Merrowin::Utils
