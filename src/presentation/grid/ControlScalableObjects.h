#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Vector3.h"

#include <vector>

namespace PVA::GUI {

// The sub-objects of a control view that the editor's scale animation resizes.
class ControlScalableObjects final : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ControlScalableObjects>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    std::vector<engine::ObjectHandle> ObjectsToScale;

    // Objects that are gone are skipped.
    void Scale(engine::Vector3 scale);
    void ResetToDefault() { Scale(engine::Vector3::One()); }
};

} // namespace PVA::GUI
