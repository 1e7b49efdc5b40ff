#pragma once

#include "engine/scene/Component.h"

namespace PVA::GUI {

// Sits on a dropdown's object and lifts the dropdown's pop-up list, whenever it appears among
// the object's descendants, onto the "GUI" sorting layer so it draws above the other canvases.
class DropdownListUtil : public engine::Component {
public:
    DropdownListUtil() = default;
    DropdownListUtil(const DropdownListUtil&) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<DropdownListUtil>(*this); }
    void OnTransformChildrenChanged() override;

    static constexpr const char* kListName = "Dropdown List";
    static constexpr const char* kSortingLayer = "GUI";

    int sortinglayer = 0;
    int sortingOrder = 0;
};

} // namespace PVA::GUI
