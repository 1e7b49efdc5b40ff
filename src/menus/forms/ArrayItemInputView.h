#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/input/InputContentRules.h"

#include <memory>

namespace engine {
class InputField;
} // namespace engine

namespace PVA::GUI {

// One item of an array editor: its caption's input field.
class ArrayItemInputView final : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ArrayItemInputView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    void Init(engine::InputContentType contentType);

    engine::Handle<engine::InputField> CaptionInput;
};

} // namespace PVA::GUI
