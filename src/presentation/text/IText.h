#pragma once

#include "engine/scene/Color.h"

#include <string>

namespace PVA::GUI {

// One caption, whatever component shows it: the text, size and colour facades draw through it.
class IText {
public:
    virtual ~IText() = default;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual engine::Color Color() const = 0;
    virtual void SetColor(engine::Color color) = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual std::string GetText() const = 0;
    // Each kind decides whether the size is scaled by the display density.
    virtual void SetFontSize(float size) = 0;
};

} // namespace PVA::GUI
