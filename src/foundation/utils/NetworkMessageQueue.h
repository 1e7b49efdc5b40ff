#pragma once

#include "foundation/utils/MessageQueItem.h"

#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Merrowin::Utils {

// A fixed number of reusable slots: a freed slot below the used length is filled before the
// length grows. Enumerating yields the data of the set slots in slot order.
template <class T>
class NetworkMessageQueue {
public:
    explicit NetworkMessageQueue(int capacity) : _array(static_cast<std::size_t>(capacity)) {}

    // More items than the capacity fail with std::out_of_range.
    void Enqueue(T item)
    {
        int index = GetFreeComponentIndex();
        if (index < 0) {
            if (_length >= static_cast<int>(_array.size())) {
                throw std::out_of_range("NetworkMessageQueue is full (" + std::to_string(_array.size()) +
                                        " slots)");
            }
            index = _length++;
        }
        _array[static_cast<std::size_t>(index)].Recycle(std::move(item));
    }

    // The first slot below the used length that is not set, or -1.
    int GetFreeComponentIndex() const
    {
        for (int i = 0; i < _length; ++i) {
            if (!_array[static_cast<std::size_t>(i)].IsSet) {
                return i;
            }
        }
        return -1;
    }

    MessageQueItem<T>& Slot(int index) { return _array.at(static_cast<std::size_t>(index)); }
    int Length() const { return _length; }

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        Iterator() = default;
        Iterator(const NetworkMessageQueue* queue, int index) : queue_(queue), index_(index) { SkipFree(); }
        reference operator*() const { return queue_->_array[static_cast<std::size_t>(index_)].Data; }
        pointer operator->() const { return &**this; }
        Iterator& operator++()
        {
            ++index_;
            SkipFree();
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

    private:
        void SkipFree()
        {
            while (index_ < queue_->_length && !queue_->_array[static_cast<std::size_t>(index_)].IsSet) {
                ++index_;
            }
        }
        const NetworkMessageQueue* queue_ = nullptr;
        int index_ = 0;
    };

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, _length); }

private:
    int _length = 0;
    std::vector<MessageQueItem<T>> _array;
};

} // namespace Merrowin::Utils
