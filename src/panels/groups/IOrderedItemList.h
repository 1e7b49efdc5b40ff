#pragma once

namespace PVA::GUI {

// A list whose items a drag puts in another order, each move one undoable step.
class IOrderedItemList {
public:
    virtual ~IOrderedItemList() = default;
    virtual int Count() const = 0;
    // Moves the item at `from` to `to`; false when either is out of range or they are equal.
    virtual bool Move(int from, int to) = 0;
};

} // namespace PVA::GUI
