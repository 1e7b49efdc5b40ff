#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class InputField;
} // namespace engine

namespace PVA::GUI {

class Button;
class DropdownInputList;

// The form that creates a control preset: its name, description, category and submit button.
class CreatePresetPanelView final : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<CreatePresetPanelView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    // Both inputs empty, no category left, and the submit button answers no one: the next
    // opening binds its own handler.
    void Clear();

    engine::Handle<engine::InputField> NameInput;
    engine::Handle<engine::InputField> DescriptionInput;
    engine::Handle<DropdownInputList> CategoryDropdown;
    engine::Handle<Button> SubmitButton;
};

} // namespace PVA::GUI
