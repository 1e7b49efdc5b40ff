#pragma once

#include "engine/qt/KeyInput.h"

class QKeyEvent;

namespace engine::qt {

// Turns Qt key events into KeyInput.
class KeyMapping {
public:
    static KeyInput FromEvent(const QKeyEvent& event);
};

} // namespace engine::qt
