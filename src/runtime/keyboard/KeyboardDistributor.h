#pragma once

#include "runtime/keyboard/IKeyboard.h"

#include <memory>
#include <string>

namespace engine {
class SoftKeyboard;
} // namespace engine

namespace PVA::Scripts::Core::KeyboardWrapper {

// Opens the keyboard the emulator types through: the platform's soft keyboard, which on a desktop
// window also takes the window's own keys. None while the platform has no keyboard.
class KeyboardDistributor {
public:
    // The platform's current soft keyboard, looked up at each opening.
    KeyboardDistributor() = default;
    explicit KeyboardDistributor(engine::SoftKeyboard& keyboard) : keyboard_(&keyboard) {}

    std::unique_ptr<IKeyboard> GetKeyboard(const std::string& initialText) const { return GetAndroidKeyboard(initialText); }
    std::unique_ptr<IKeyboard> GetAndroidKeyboard(const std::string& initialText) const;

private:
    engine::SoftKeyboard* keyboard_ = nullptr;
};

} // namespace PVA::Scripts::Core::KeyboardWrapper
