#include "engine/scene/ChildList.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace engine {

ChildList::~ChildList()
{
    clear();
}

void ChildList::push_back(std::unique_ptr<SceneObject> item)
{
    item->listedAt_ = items_.size();
    items_.push_back(item.get());
    item.release();
}

void ChildList::insert(std::size_t index, std::unique_ptr<SceneObject> item)
{
    item->listedAt_ = index;
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), item.get());
    item.release();
}

std::unique_ptr<SceneObject> ChildList::take(std::size_t index)
{
    std::unique_ptr<SceneObject> item(items_[index]);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    return item;
}

std::size_t ChildList::find(const SceneObject& item) const
{
    // Only objects put in or taken out before it have moved it since it was put in: a pool puts
    // in and takes out near the back, and a list emptied in order loses its front. So it is
    // looked for outward from where it was put and from the front at once.
    const std::size_t count = items_.size();
    std::size_t above = std::min(item.listedAt_, count);
    std::size_t below = above;
    std::size_t front = 0;
    while (front < below || above < count) {
        if (above < count) {
            if (items_[above] == &item) {
                return above;
            }
            ++above;
        }
        if (front < below && items_[--below] == &item) {
            return below;
        }
        if (front < below) {
            if (items_[front] == &item) {
                return front;
            }
            ++front;
        }
    }
    return count;
}

void ChildList::clear()
{
    for (std::size_t i = 0; i < items_.size(); ++i) {
        delete items_[i];
        items_[i] = nullptr;
    }
    items_.clear();
}

} // namespace engine
