#pragma once

#include <QImage>
#include <QSize>

#include <string>

namespace engine::qt {

// Rasterises SVG documents with QtSvg into premultiplied ARGB images. A failure returns a null
// image and writes the reason to the platform log.
class SvgRasterizer {
public:
    // The whole document scaled to exactly `size` pixels (the caller keeps the aspect if it wants to).
    static QImage RenderFile(const std::string& path, QSize size);
    static QImage RenderData(const std::string& svg, QSize size);
};

} // namespace engine::qt
