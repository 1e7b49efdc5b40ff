#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class SceneObject;

// The ordered objects a parent, or the scene for its roots, owns. They are held as plain pointers,
// so putting one in or taking one out moves the rest as raw memory, and each object remembers
// where it was put, so it is looked for there first rather than over the whole list: the base of
// an object pool holds thousands of idle views. Taking one out of the front half moves the objects
// before it, not those after, so a list emptied front to back moves nothing: a panel's content is,
// when its controls' views go back to the pool in order.
class ChildList {
public:
    ChildList() = default;
    ~ChildList();
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;

    std::size_t size() const { return items_.size() - head_; }
    bool empty() const { return size() == 0; }
    SceneObject* operator[](std::size_t index) const { return items_[head_ + index]; }
    SceneObject* at(std::size_t index) const { return items_.at(head_ + index); }
    SceneObject* back() const { return items_.back(); }
    SceneObject* const* begin() const { return items_.data() + head_; }
    SceneObject* const* end() const { return items_.data() + items_.size(); }

    void push_back(std::unique_ptr<SceneObject> item);
    void insert(std::size_t index, std::unique_ptr<SceneObject> item);
    std::unique_ptr<SceneObject> take(std::size_t index);
    // Where the object is listed; size() when it is not.
    std::size_t find(const SceneObject& item) const;
    // Destroys the objects front to back, each listed until it is gone.
    void clear();

private:
    // The listed objects are items_[head_] onwards; the room before them was freed at the front.
    std::vector<SceneObject*> items_;
    std::size_t head_ = 0;
};

} // namespace engine
