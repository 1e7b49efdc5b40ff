#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace PVA::GUI {

// Marks an area where a touch keeps an input focused.
class UiInputPreventDeselectFor : public engine::Component {
public:
    UiInputPreventDeselectFor() = default;
    UiInputPreventDeselectFor(const UiInputPreventDeselectFor&) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<UiInputPreventDeselectFor>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    // The current touch lies on this component's rectangle or on one of `_objects`.
    bool ShouldPreventDeselect() const;

    std::vector<engine::ObjectHandle> _objects;
};

} // namespace PVA::GUI
