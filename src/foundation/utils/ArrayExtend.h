#pragma once

#include "foundation/utils/ThreadSafeRandom.h"

#include <cstddef>
#include <queue>
#include <random>
#include <sstream>
#include <type_traits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace MerrowinLab {

// Collection and array helpers. Indices are ints, as the callers count.
class ArrayExtend {
public:
    template <class T>
    static bool InRange(const std::vector<T>& array, int index)
    {
        return index >= 0 && static_cast<std::size_t>(index) < array.size();
    }

    template <class T>
    static int IndexOf(const std::vector<T>& list, const T& element)
    {
        return IndexOfIf(list, [&](const T& item) { return item == element; });
    }

    template <class T, class Predicate>
        requires std::is_invocable_r_v<bool, Predicate, const T&>
    static int IndexOf(const std::vector<T>& list, Predicate predicate)
    {
        return IndexOfIf(list, predicate);
    }

    // A copy without the element at index; an index outside the array fails with std::out_of_range.
    template <class T>
    static std::vector<T> RemoveAt(const std::vector<T>& array, int index)
    {
        if (!InRange(array, index)) {
            throw std::out_of_range("ArrayExtend::RemoveAt: index " + std::to_string(index) +
                                    " outside an array of " + std::to_string(array.size()));
        }
        std::vector<T> result;
        result.reserve(array.size() - 1);
        result.insert(result.end(), array.begin(), array.begin() + index);
        result.insert(result.end(), array.begin() + index + 1, array.end());
        return result;
    }

    // Removes the element at position index, keeping the others in order; nothing for an index outside.
    template <class T>
    static void RemoveAt(std::queue<T>& queue, int index)
    {
        const std::size_t count = queue.size();
        for (std::size_t i = 0; i < count; ++i) {
            T item = std::move(queue.front());
            queue.pop();
            if (static_cast<int>(i) != index) {
                queue.push(std::move(item));
            }
        }
    }

    // Rotation towards the end: element i moves to (i + shift) mod length.
    template <class T>
    static std::vector<T> ShiftLeft(const std::vector<T>& array, int shift)
    {
        return Rotate(array, shift);
    }

    // Rotation towards the start: element i moves to (i - shift) mod length.
    template <class T>
    static std::vector<T> ShiftRight(const std::vector<T>& array, int shift)
    {
        return Rotate(array, -static_cast<long long>(shift));
    }

    // Fisher-Yates from the end with the calling thread's generator.
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& list)
    {
        auto& random = ThreadSafeRandom::ThisThreadsRandom();
        for (std::size_t n = list.size(); n >= 2; --n) {
            std::uniform_int_distribution<std::size_t> pick(0, n - 1);
            using std::swap;
            swap(list[pick(random)], list[n - 1]);
        }
        return list;
    }

    // The elements' text forms joined with ", \n"; a key-value pair reads "[key, value]".
    template <class T>
    static std::string ToPrettyString(const std::vector<T>& array)
    {
        std::ostringstream text;
        for (std::size_t i = 0; i < array.size(); ++i) {
            if (i > 0) {
                text << ", \n";
            }
            Write(text, array[i]);
        }
        return text.str();
    }

private:
    template <class T, class Predicate>
    static int IndexOfIf(const std::vector<T>& list, Predicate predicate)
    {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (predicate(list[i])) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    template <class T>
    static std::vector<T> Rotate(const std::vector<T>& array, long long shift)
    {
        const auto length = static_cast<long long>(array.size());
        if (length == 0) {
            return {};
        }
        const long long s = ((shift % length) + length) % length;
        std::vector<T> result(array.size());
        for (long long i = 0; i < length; ++i) {
            result[static_cast<std::size_t>((i + s) % length)] = array[static_cast<std::size_t>(i)];
        }
        return result;
    }

    template <class T>
    static void Write(std::ostringstream& text, const T& value)
    {
        text << value;
    }
    template <class K, class V>
    static void Write(std::ostringstream& text, const std::pair<K, V>& pair)
    {
        text << '[' << pair.first << ", " << pair.second << ']';
    }
};

} // namespace MerrowinLab
