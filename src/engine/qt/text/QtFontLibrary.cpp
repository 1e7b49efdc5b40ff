/*
 * Finds font files by family and style and loads them at requested pixel sizes. A request goes
 * from Font to FileData, which picks a file, and on to ReadFile, which reads it. Each step keeps
 * its result in a map, failures included, so the disk is asked once per file stem. The maps are
 * never trimmed, and std::map does not move its entries, so returned references last as long as
 * the library.
 */
#include "engine/qt/text/QtFontLibrary.h"

#include <QFile>

#include <cstdlib>
#include <vector>

namespace engine::qt {

namespace {

constexpr const char* DebianFontDir = "/usr/share/fonts/truetype/dejavu";

// Lists the suffixes to try in order of preference. The normal style yields one empty suffix, so
// the caller's loop still runs once and tries the bare family name.
std::vector<const char*> StyleSuffixes(FontStyle style)
{
    switch (style) {
    case FontStyle::Bold:
        return {"-Bold"};
    case FontStyle::Italic:
        return {"-Oblique", "-Italic"};
    case FontStyle::BoldAndItalic:
        return {"-BoldOblique", "-BoldItalic"};
    case FontStyle::Normal:
        break;
    }
    return {""};
}

// The themes name fonts by file ("DejaVuSans-Bold.ttf"); the family is the file's stem.
std::string FamilyOf(const std::string& name)
{
    for (const std::string extension : {".ttf", ".otf"}) {
        // Requiring a longer name keeps the stem from being empty: "A.ttf" becomes "A", but ".ttf"
        // stays as it is.
        if (name.size() > extension.size() && name.compare(name.size() - extension.size(), extension.size(), extension) == 0) {
            return name.substr(0, name.size() - extension.size());
        }
    }
    return name;
}

} // namespace

QtFontLibrary::QtFontLibrary(std::string fontDir) : fontDir_(std::move(fontDir))
{
    if (fontDir_.empty()) {
        const char* fromEnvironment = std::getenv("PVA_FONT_DIR");
        // A variable that is set but empty counts as not set.
        fontDir_ = fromEnvironment && *fromEnvironment ? fromEnvironment : DebianFontDir;
    }
}

const QByteArray& QtFontLibrary::ReadFile(const QString& stem)
{
    auto it = files_.find(stem);
    if (it == files_.end()) {
        QFile file(QString::fromStdString(fontDir_) + "/" + stem + ".ttf");
        QByteArray data;
        if (file.open(QIODevice::ReadOnly)) {
            data = file.readAll();
        }
        // A file that cannot be opened is stored as empty data, so a font added to the folder
        // later is not noticed by this library.
        it = files_.emplace(stem, std::move(data)).first;
    }
    return it->second;
}

// Tries the styled files of the requested family, then its regular file, and only then the same
// for the default family. Family "DejaVuSans-Bold.ttf" in bold style tries "DejaVuSans-Bold-Bold"
// first and then settles on "DejaVuSans-Bold".
const QByteArray& QtFontLibrary::FileData(const FontFace& face)
{
    const auto key = std::make_pair(face.family, static_cast<int>(face.style));
    if (auto it = faceFiles_.find(key); it != faceFiles_.end()) {
        return *it->second;
    }
    const QByteArray* found = nullptr;
    const std::vector<std::string> families = {FamilyOf(face.family), FontFace::DefaultFamily};
    for (const std::string& family : families) {
        for (const char* suffix : StyleSuffixes(face.style)) {
            if (const QByteArray& data = ReadFile(QString::fromStdString(family) + suffix); !data.isEmpty()) {
                found = &data;
                break;
            }
        }
        if (!found) {
            if (const QByteArray& regular = ReadFile(QString::fromStdString(family)); !regular.isEmpty()) {
                found = &regular;
            }
        }
        if (found) {
            break;
        }
    }
    if (!found) {
        // Nothing was readable, so this returns the empty entry already stored for the default
        // family, which gives the caller a valid reference to empty data.
        found = &ReadFile(QString::fromStdString(FontFace::DefaultFamily));
    }
    faceFiles_.emplace(key, found);
    return *found;
}

const QRawFont& QtFontLibrary::Font(const FontFace& face, float pixelSize)
{
    const auto key = std::make_tuple(face.family, static_cast<int>(face.style), pixelSize);
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        const QByteArray& data = FileData(face);
        QRawFont font;
        // Without data or with a size of zero or less, the font stays default-constructed, hence
        // invalid, and is cached that way. Callers must check isValid().
        if (!data.isEmpty() && pixelSize > 0) {
            font.loadFromData(data, pixelSize, QFont::PreferNoHinting);
        }
        it = fonts_.emplace(key, std::move(font)).first;
    }
    return it->second;
}

bool QtFontLibrary::HasDefaultFont()
{
    return Font(FontFace{}, 12).isValid();
}

} // namespace engine::qt
