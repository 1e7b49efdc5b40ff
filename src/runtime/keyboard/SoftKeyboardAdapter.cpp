/*
 * Presents the engine's soft keyboard as the emulator's keyboard: constructing the adapter opens
 * it, and later calls are passed straight on. The adapter keeps only a reference, so the soft
 * keyboard must outlive it.
 */
#include "runtime/keyboard/SoftKeyboardAdapter.h"

#include "engine/scene/input/SoftKeyboard.h"

namespace PVA::Scripts::Core::KeyboardWrapper {

SoftKeyboardAdapter::SoftKeyboardAdapter(engine::SoftKeyboard& keyboard, const std::string& initialText) : keyboard_(keyboard)
{
    engine::SoftKeyboard::Options options;
    // Lets line breaks into the text, where KeyboardStringToCommandDecoder turns them into Enter.
    options.multiline = true;
    // A correction can rewrite characters already sent; KeyboardNewInputFilter answers that by
    // erasing back to the first difference.
    options.autocorrection = true;
    keyboard_.Open(initialText, options);
}

std::string SoftKeyboardAdapter::GetTextLine() const { return keyboard_.GetText(); }

void SoftKeyboardAdapter::SetTextLine(const std::string& text) { keyboard_.SetText(text); }

engine::SoftKeyboardStatus SoftKeyboardAdapter::GetStatus() const { return keyboard_.Status(); }

void SoftKeyboardAdapter::Hide() { keyboard_.SetActive(false); }

} // namespace PVA::Scripts::Core::KeyboardWrapper
