#pragma once

#include "engine/scene/Color.h"

#include <QColor>

#include <algorithm>

namespace engine::qt {

// A scene colour as a Qt colour; `Rgb` leaves the alpha opaque for callers that apply it as opacity.
inline QColor ToQColor(Color c)
{
    return QColor::fromRgbF(std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
                            std::clamp(c.a, 0.0f, 1.0f));
}

inline QColor ToQColorRgb(Color c)
{
    return ToQColor(Color{c.r, c.g, c.b, 1});
}

} // namespace engine::qt
