#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace engine {

// The EXIF orientation tag (1 to 8) of an image: JPEG (APP1 "Exif"), PNG (eXIf chunk) or TIFF.
class ExifOrientation {
public:
    // Absent when the file cannot be read or carries no orientation.
    static std::optional<int> Read(const std::filesystem::path& file);
    static std::optional<int> FromBytes(std::span<const std::uint8_t> bytes);
    // A TIFF structure (the payload of an EXIF block).
    static std::optional<int> FromTiff(std::span<const std::uint8_t> tiff);
};

} // namespace engine
