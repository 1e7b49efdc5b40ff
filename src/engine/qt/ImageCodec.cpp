/*
 * Reads images through Qt into textures, and writes images as PNG or JPEG to memory or to a file.
 * Decode and Load differ only in where the reader gets its bytes and share Read, which ends in
 * FromImage; the encoding and saving methods share Encode and Save in the same way. Reading and
 * writing failures are logged with Qt's reason and reach the caller as nullopt, an empty vector or
 * false.
 */
#include "engine/qt/ImageCodec.h"

#include "engine/log/PlatformLog.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QImageWriter>

#include <cstring>

namespace engine::qt {

namespace {

void LogFailure(const std::string& what, const QString& reason)
{
    PlatformLog::Write(LogLevel::Warning, what + ": " + reason.toStdString());
}

std::optional<Texture> Read(QImageReader& reader, const std::string& what)
{
    reader.setAutoTransform(true); // honour the EXIF orientation of photos
    const QImage image = reader.read();
    if (image.isNull()) {
        LogFailure(what, reader.errorString());
        return std::nullopt;
    }
    return ImageCodec::FromImage(image);
}

QImage Opaque(const QImage& image)
{
    // JPEG has no alpha channel: it is dropped and the colours are kept as they are.
    return image.convertToFormat(QImage::Format_RGB888);
}

std::vector<std::uint8_t> Encode(const QImage& image, const char* format, int quality)
{
    // The buffer writes into this array, so the array is declared first and outlives it.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image)) {
        LogFailure(std::string("Encoding ") + format + " failed", writer.errorString());
        return {};
    }
    return {bytes.begin(), bytes.end()};
}

bool Save(const QImage& image, const std::string& path, const char* format, int quality)
{
    QImageWriter writer(QString::fromStdString(path), format);
    writer.setQuality(quality);
    if (!writer.write(image)) {
        LogFailure("Cannot write " + path, writer.errorString());
        return false;
    }
    return true;
}

} // namespace

std::optional<Texture> ImageCodec::Decode(const std::vector<std::uint8_t>& bytes)
{
    // fromRawData wraps the caller's bytes without copying them, so the vector must stay unchanged
    // until Read has returned.
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return Read(reader, "Cannot decode image");
}

std::optional<Texture> ImageCodec::Load(const std::string& path)
{
    QImageReader reader(QString::fromStdString(path));
    return Read(reader, "Cannot read image " + path);
}

std::vector<std::uint8_t> ImageCodec::EncodePng(const QImage& image)
{
    // A quality of -1 selects Qt's default. PNG is lossless, so the pixels do not depend on it.
    return Encode(image, "png", -1);
}

std::vector<std::uint8_t> ImageCodec::EncodeJpeg(const QImage& image, int quality)
{
    return Encode(Opaque(image), "jpeg", quality);
}

bool ImageCodec::SavePng(const QImage& image, const std::string& path)
{
    return Save(image, path, "png", -1);
}

bool ImageCodec::SaveJpeg(const QImage& image, const std::string& path, int quality)
{
    return Save(Opaque(image), path, "jpeg", quality);
}

QImage ImageCodec::ToImage(const Texture& texture)
{
    const auto expected = static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4;
    // The sign tests come first because a negative side makes the expected size meaningless. Too
    // few bytes give a null image instead of a read past the end, without a log entry; surplus
    // bytes are ignored.
    if (texture.width <= 0 || texture.height <= 0 || texture.rgba.size() < expected) {
        return {};
    }
    QImage image(texture.width, texture.height, QImage::Format_RGBA8888);
    const auto rowBytes = static_cast<std::size_t>(texture.width) * 4;
    // Copied line by line through scanLine, so the image's own line stride need not match the
    // tightly packed texture rows. At width 3 a row is 12 bytes and row 2 starts at byte 24.
    for (int y = 0; y < texture.height; ++y) {
        std::memcpy(image.scanLine(y), texture.rgba.data() + rowBytes * static_cast<std::size_t>(y), rowBytes);
    }
    return image;
}

Texture ImageCodec::FromImage(const QImage& image)
{
    // Any source format becomes R, G, B, A bytes with straight alpha, so premultiplied images are
    // converted back here. A null image ends as a 0 x 0 texture without bytes.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    Texture texture;
    texture.width = rgba.width();
    texture.height = rgba.height();
    const auto rowBytes = static_cast<std::size_t>(texture.width) * 4;
    texture.rgba.resize(rowBytes * static_cast<std::size_t>(texture.height));
    for (int y = 0; y < texture.height; ++y) {
        std::memcpy(texture.rgba.data() + rowBytes * static_cast<std::size_t>(y), rgba.constScanLine(y), rowBytes);
    }
    return texture;
}

} // namespace engine::qt
