#pragma once

#include "engine/scene/text/FontFace.h"

#include <QByteArray>
#include <QRawFont>
#include <QString>

#include <map>
#include <string>
#include <tuple>

namespace engine::qt {

// The font files, loaded by path so that metrics are the same on every machine: a family is the
// stem of its regular file in the font folder ("DejaVuSans" is DejaVuSans.ttf), its styles the
// "-Bold", "-Oblique" / "-Italic" and "-BoldOblique" / "-BoldItalic" files beside it. A missing
// style falls back to the family's regular file, a missing family to DejaVuSans. Unhinted, so
// advances scale with the size. Needs the QGuiApplication; main thread only.
class QtFontLibrary {
public:
    // `fontDir` empty: the PVA_FONT_DIR environment variable, else the Debian DejaVu folder.
    explicit QtFontLibrary(std::string fontDir = {});

    const std::string& FontDir() const { return fontDir_; }
    // The face at a pixel size; an invalid font when no file could be read.
    const QRawFont& Font(const FontFace& face, float pixelSize);
    // Whether the default family's regular file loads.
    bool HasDefaultFont();

private:
    const QByteArray& FileData(const FontFace& face);
    const QByteArray& ReadFile(const QString& stem);

    std::string fontDir_;
    std::map<QString, QByteArray> files_;                       // by file stem; empty: unreadable
    std::map<std::pair<std::string, int>, const QByteArray*> faceFiles_; // (family, style)
    std::map<std::tuple<std::string, int, float>, QRawFont> fonts_;
};

} // namespace engine::qt
