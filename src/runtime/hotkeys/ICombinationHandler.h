#pragma once

#include <cstddef>

namespace PVA::Hotkeys {

// An editable key combination: items in order, and the combination as stored data.
template <class Item, class Data>
class ICombinationHandler {
public:
    virtual ~ICombinationHandler() = default;
    virtual std::size_t GetCapacity() const = 0;
    virtual std::size_t GetLength() const = 0;
    virtual bool ContainsCombination(const Item& item) const = 0;
    virtual Item CombinationAt(std::size_t index) const = 0;
    virtual void AddCombination(const Item& item) = 0;
    virtual void RemoveCombination(int index) = 0;
    virtual bool RemoveCombination(const Item& item) = 0;
    virtual void InsertCombination(const Item& item, std::size_t index) = 0;
    virtual void RemoveAll() = 0;
    virtual Data GetRawData() const = 0;
};

} // namespace PVA::Hotkeys
