/*
 * Stands an image file in for the camera and searches it for a connection code. Setting a source
 * or hiding the view drops the ready flag, the next update loads the file, and later updates
 * decode the kept frame and pass a valid code to the subscriber. The frame stays the same, so a
 * valid code is handed over again on every such update.
 */
#include "menus/connection/QrScannerView.h"

#include "engine/media/TextureCodec.h"
#include "foundation/logging/AppLogger.h"

// Has to precede the ZXing header: with it text() returns a UTF-8 std::string, not a wide string.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace PVA::GUI {

bool QrScannerView::IsValidCode(const std::string& text)
{
    return text.size() == CodeLength && std::all_of(text.begin(), text.end(), IsCodeCharacter);
}

std::optional<std::string> QrScannerView::Decode(const std::vector<std::uint8_t>& rgba, int width, int height)
{
    // Widening before the multiplication keeps large sizes from overflowing int. A 640 x 480 frame
    // needs 1,228,800 bytes; a shorter buffer would be read past its end.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        return std::nullopt;
    }
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    const auto result = ZXing::ReadBarcode(ZXing::ImageView(rgba.data(), width, height, ZXing::ImageFormat::RGBX), hints);
    if (!result.isValid()) {
        return std::nullopt;
    }
    return result.text();
}

void QrScannerView::SetImageSource(std::filesystem::path path)
{
    source_ = std::move(path);
    ready_ = false;
}

void QrScannerView::StartCamera()
{
    if (source_.empty()) {
        return;
    }
    std::ifstream file(source_, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    auto decoded = engine::TextureCodec::Decode(bytes);
    if (!decoded.Ok()) {
        MerrowinLab::Utils::AppLogger::PrintError("QR scanner cannot read " + source_.string() + ": " + decoded.error);
        // Forgetting the path makes an unreadable file fail once instead of on every update.
        source_.clear();
        return;
    }
    frame_ = std::move(decoded.texture->rgba);
    width_ = decoded.texture->width;
    height_ = decoded.texture->height;
    ready_ = true;
}

void QrScannerView::Update()
{
    if (!ready_) {
        StartCamera();
        return;
    }
    try {
        const auto text = Decode(frame_, width_, height_);
        if (!text || !IsValidCode(*text)) {
            return;
        }
        MerrowinLab::Utils::AppLogger::Print("QR Code Scan Result: " + *text);
        if (received_) {
            received_(*text);
        }
    } catch (const std::exception& e) {
        MerrowinLab::Utils::AppLogger::PrintError(std::string("QR decoding failed: ") + e.what());
    }
}

void QrScannerView::OnDisable()
{
    // The source stays set, so the next update after showing the view loads the file again.
    ready_ = false;
    frame_.clear();
}

} // namespace PVA::GUI
