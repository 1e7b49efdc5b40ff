#pragma once

#include "engine/scene/input/InputField.h"

namespace PVA::GUI {

// The engine's field under a type of its own, so views can tell it apart.
class CustomLegacyInputField : public engine::InputField {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<CustomLegacyInputField>(*this); }
};

} // namespace PVA::GUI
