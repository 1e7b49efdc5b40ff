#pragma once

#include "engine/scene/input/ISoftKeyboardClient.h"

#include <string>

namespace PVA::Scripts::Core::KeyboardWrapper {

// The keyboard the user types into for the keyboard emulator; open while its status is Visible.
class IKeyboard {
public:
    virtual ~IKeyboard() = default;
    virtual std::string GetTextLine() const = 0;
    virtual void SetTextLine(const std::string& text) = 0;
    virtual engine::SoftKeyboardStatus GetStatus() const = 0;
    virtual void Hide() = 0;
};

} // namespace PVA::Scripts::Core::KeyboardWrapper
