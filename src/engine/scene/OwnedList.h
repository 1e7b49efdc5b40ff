#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// An ordered list that owns its elements. They are held as plain pointers, so putting one in or
// taking one out moves the rest as raw memory: a vector of unique_ptr moves them one at a time,
// which showed in the long child list of an object pool's base.
template <class T>
class OwnedList {
public:
    OwnedList() = default;
    ~OwnedList() { clear(); }
    OwnedList(const OwnedList&) = delete;
    OwnedList& operator=(const OwnedList&) = delete;

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    T* operator[](std::size_t index) const { return items_[index]; }
    T* at(std::size_t index) const { return items_.at(index); }
    T* back() const { return items_.back(); }
    T* const* begin() const { return items_.data(); }
    T* const* end() const { return items_.data() + items_.size(); }

    void push_back(std::unique_ptr<T> item)
    {
        items_.push_back(item.get());
        item.release();
    }
    void insert(std::size_t index, std::unique_ptr<T> item)
    {
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), item.get());
        item.release();
    }
    std::unique_ptr<T> take(std::size_t index)
    {
        std::unique_ptr<T> item(items_[index]);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        return item;
    }
    // Where `item` is listed, looked for from the back; size() when it is not.
    std::size_t find_last(const T* item) const
    {
        for (std::size_t i = items_.size(); i-- > 0;) {
            if (items_[i] == item) {
                return i;
            }
        }
        return items_.size();
    }
    // Destroys the elements front to back, each listed until it is gone, as a vector of
    // unique_ptr does.
    void clear()
    {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            delete items_[i];
            items_[i] = nullptr;
        }
        items_.clear();
    }

private:
    std::vector<T*> items_;
};

} // namespace engine
