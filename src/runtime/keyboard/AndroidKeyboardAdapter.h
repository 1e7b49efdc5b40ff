#pragma once

#include "runtime/keyboard/IKeyboard.h"

namespace engine {
class SoftKeyboard;
} // namespace engine

namespace PVA::Scripts::Core::KeyboardWrapper {

// The platform's keyboard (the touch keyboard, or on a desktop the window's keys through its
// stand-in), opened on its own with the initial text: multi-line, auto-correction on, not secure.
class AndroidKeyboardAdapter final : public IKeyboard {
public:
    AndroidKeyboardAdapter(engine::SoftKeyboard& keyboard, const std::string& initialText);

    std::string GetTextLine() const override;
    void SetTextLine(const std::string& text) override;
    engine::SoftKeyboardStatus GetStatus() const override;
    void Hide() override;

private:
    engine::SoftKeyboard& keyboard_;
};

} // namespace PVA::Scripts::Core::KeyboardWrapper
