#pragma once

#include "engine/scene/Component.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace PVA::GUI {

// Reads connection codes from QR codes, every frame while it is shown. On this platform the
// camera is an image file given to the scanner; hiding the scanner stops it.
class QrScannerView final : public engine::Component {
public:
    static constexpr std::size_t CodeLength = 6;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<QrScannerView>(); }
    void Update() override;
    void OnDisable() override;

    void SubscribeToQrScanReceived(std::function<void(const std::string&)> callback) { received_ = std::move(callback); }
    // The file the scanner reads instead of a camera frame; the next frame starts it again.
    void SetImageSource(std::filesystem::path path);
    bool CameraReady() const { return ready_; }

    // A character the code inputs keep.
    static bool IsCodeCharacter(char c) { return c >= '0' && c <= '9'; }
    // Exactly six code characters: typed and scanned codes pass the same rule.
    static bool IsValidCode(const std::string& text);
    // The QR code's text in an RGBA frame, or none.
    static std::optional<std::string> Decode(const std::vector<std::uint8_t>& rgba, int width, int height);

private:
    void StartCamera();

    std::filesystem::path source_;
    bool ready_ = false;
    std::vector<std::uint8_t> frame_;
    int width_ = 0;
    int height_ = 0;
    std::function<void(const std::string&)> received_;
};

} // namespace PVA::GUI
