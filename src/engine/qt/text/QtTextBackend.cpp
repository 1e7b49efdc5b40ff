/*
 * Sets up one font library and shares it between the process-wide text measurer and the painters
 * given to renderers, so measuring and drawing use the same files.
 */
#include "engine/qt/text/QtTextBackend.h"

#include "engine/qt/SceneRenderer.h"
#include "engine/qt/text/QtFontLibrary.h"
#include "engine/qt/text/QtTextMeasurer.h"
#include "engine/qt/text/QtTextPainter.h"
#include "engine/scene/text/TextMeasurers.h"

#include <stdexcept>

namespace engine::qt {

QtTextBackend::QtTextBackend(std::string fontDir) : fonts_(std::make_shared<QtFontLibrary>(std::move(fontDir)))
{
    // Checked before the measurer is installed: a constructor that throws gets no destructor call,
    // so nothing would reset it.
    if (!fonts_->HasDefaultFont()) {
        throw std::runtime_error("cannot read the font " + std::string(FontFace::DefaultFamily) + ".ttf in " +
                                 fonts_->FontDir());
    }
    TextMeasurers::Install(std::make_shared<QtTextMeasurer>(fonts_));
}

QtTextBackend::~QtTextBackend()
{
    TextMeasurers::Reset();
}

void QtTextBackend::AttachTo(SceneRenderer& renderer)
{
    auto painter = std::make_shared<QtTextPainter>(fonts_);
    // The callback owns the painter, and the painter shares the fonts, so both live as long as the
    // callback does.
    renderer.AddGraphicPainter([painter](QPainter& p, const GraphicEntry& entry, const QRectF& rect) {
        return painter->Paint(p, entry, rect);
    });
}

} // namespace engine::qt
