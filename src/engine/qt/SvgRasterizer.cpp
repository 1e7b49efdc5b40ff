/*
 * Turns an SVG, from a file or from memory, into an image. Both public entry points only build a
 * QSvgRenderer and share one helper, which does the checks, the logging and the drawing.
 */
#include "engine/qt/SvgRasterizer.h"

#include "engine/log/PlatformLog.h"

#include <QPainter>
#include <QSvgRenderer>

namespace engine::qt {

namespace {

QImage Render(QSvgRenderer& renderer, QSize size, const std::string& what)
{
    if (!renderer.isValid()) {
        PlatformLog::Write(LogLevel::Warning, "Cannot read SVG " + what);
        return {};
    }
    if (size.isEmpty()) {
        PlatformLog::Write(LogLevel::Warning, "Cannot rasterise SVG " + what + " at an empty size");
        return {};
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so without this fill, whatever the SVG leaves uncovered
    // would show garbage.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

} // namespace

QImage SvgRasterizer::RenderFile(const std::string& path, QSize size)
{
    QSvgRenderer renderer(QString::fromStdString(path));
    return Render(renderer, size, path);
}

QImage SvgRasterizer::RenderData(const std::string& svg, QSize size)
{
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    // The log names the source only as "data", since there is no path to report.
    return Render(renderer, size, "data");
}

} // namespace engine::qt
