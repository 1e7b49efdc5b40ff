#include "runtime/keyboard/AndroidKeyboardAdapter.h"

#include "engine/scene/input/SoftKeyboard.h"

namespace PVA::Scripts::Core::KeyboardWrapper {

AndroidKeyboardAdapter::AndroidKeyboardAdapter(engine::SoftKeyboard& keyboard, const std::string& initialText) : keyboard_(keyboard)
{
    engine::SoftKeyboard::Options options;
    options.multiline = true;
    options.autocorrection = true;
    keyboard_.Open(initialText, options);
}

std::string AndroidKeyboardAdapter::GetTextLine() const { return keyboard_.GetText(); }

void AndroidKeyboardAdapter::SetTextLine(const std::string& text) { keyboard_.SetText(text); }

engine::SoftKeyboardStatus AndroidKeyboardAdapter::GetStatus() const { return keyboard_.Status(); }

void AndroidKeyboardAdapter::Hide() { keyboard_.SetActive(false); }

} // namespace PVA::Scripts::Core::KeyboardWrapper
