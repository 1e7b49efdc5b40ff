/*
 * Wraps a soft keyboard in an adapter, preferring the one given at construction and asking for the
 * platform's current one otherwise; with neither, the result is null.
 */
#include "runtime/keyboard/KeyboardDistributor.h"

#include "engine/scene/input/SoftKeyboard.h"
#include "runtime/keyboard/AndroidKeyboardAdapter.h"

namespace PVA::Scripts::Core::KeyboardWrapper {

std::unique_ptr<IKeyboard> KeyboardDistributor::GetAndroidKeyboard(const std::string& initialText) const
{
    auto* keyboard = keyboard_ ? keyboard_ : engine::SoftKeyboard::Current();
    return keyboard ? std::make_unique<AndroidKeyboardAdapter>(*keyboard, initialText) : nullptr;
}

} // namespace PVA::Scripts::Core::KeyboardWrapper
