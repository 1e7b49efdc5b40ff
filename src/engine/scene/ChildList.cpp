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
    if (head_ > 0 && items_.size() == items_.capacity()) {
        // Reuse the room freed at the front before growing.
        items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
    }
    item->listedAt_ = size();
    items_.push_back(item.get());
    item.release();
}

void ChildList::insert(std::size_t index, std::unique_ptr<SceneObject> item)
{
    item->listedAt_ = index;
    if (index == 0 && head_ > 0) {
        items_[--head_] = item.release();
        return;
    }
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(head_ + index), item.get());
    item.release();
}

std::unique_ptr<SceneObject> ChildList::take(std::size_t index)
{
    const auto at = items_.begin() + static_cast<std::ptrdiff_t>(head_ + index);
    std::unique_ptr<SceneObject> item(*at);
    if (index < size() / 2) {
        std::move_backward(items_.begin() + static_cast<std::ptrdiff_t>(head_), at, at + 1);
        items_[head_++] = nullptr;
    } else {
        items_.erase(at);
    }
    if (empty()) {
        items_.clear();
        head_ = 0;
    }
    return item;
}

std::size_t ChildList::find(const SceneObject& item) const
{
    // Only objects put in or taken out before it have moved it since it was put in: a pool puts
    // in and takes out near the back, and a list emptied in order loses its front. So it is
    // looked for outward from where it was put and from the front at once.
    const std::size_t count = size();
    std::size_t above = std::min(item.listedAt_, count);
    std::size_t below = above;
    std::size_t front = 0;
    while (front < below || above < count) {
        if (above < count) {
            if ((*this)[above] == &item) {
                return above;
            }
            ++above;
        }
        if (front < below && (*this)[--below] == &item) {
            return below;
        }
        if (front < below) {
            if ((*this)[front] == &item) {
                return front;
            }
            ++front;
        }
    }
    return count;
}

void ChildList::clear()
{
    for (std::size_t i = head_; i < items_.size(); ++i) {
        delete items_[i];
        items_[i] = nullptr;
    }
    items_.clear();
    head_ = 0;
}

} // namespace engine
