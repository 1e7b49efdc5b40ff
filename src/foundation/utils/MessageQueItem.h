#pragma once

#include <utility>

namespace Merrowin::Utils {

// One slot of a NetworkMessageQueue.
template <class T>
struct MessageQueItem {
    T Data{};
    bool IsSet = false;

    void Recycle(T item)
    {
        Data = std::move(item);
        IsSet = true;
    }
    void Free()
    {
        Data = T{};
        IsSet = false;
    }
};

} // namespace Merrowin::Utils
