#pragma once

#include "link/info/InfoText.h"
#include "model/enums/AttributeType.h"
#include "model/enums/PropertyType.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {
struct Texture;
} // namespace engine

namespace PVA::Core::Models {
class ControlModel;
class IAttribute;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// What a texture load gives: the pixels and the file's size.
struct LoadTextureResult {
    std::shared_ptr<engine::Texture> Texture;
    std::int32_t FileSize = 0;
    std::int32_t FileSizeInMb() const { return FileSize / 1048576; }
};

// Where an image file's name says it is drawn: control uid, property type, attribute type.
struct DeserializedAttributeInfo {
    std::string ControlUid;
    Core::Models::AttributeType AttributeType{};
    Core::Models::PropertyType PropertyType{};
};

// Names of the image archives, one per widget or preset: uid, "_", version ("0" without one);
// the archive name is also the key of the image asset store. Image files are named by the MD5
// of their bytes; loaded images are turned upright and capped in size.
class AssetDataFileHelper {
public:
    static constexpr char ARCHIVE_NAME_VERSION_DELIMITER = '_';
    // The largest width plus height of an image loaded for an attribute, pixels.
    static constexpr float MAX_TEXTURE_SIZE = 600.0F;

    // The widget's uid and the version of its desktop record.
    static std::string GetArchiveName(const Core::Models::IWidget& widget);
    static std::string GetArchiveName(const std::string& uid, const NetworkCore::InfoText& version);
    // The uid of the preset's desktop record when it has one, else its preset uid, else its own
    // uid; empty without any uid.
    static std::string GetPresetArchiveName(const Core::Models::ControlModel& presetControl);

    // 32 lower-case hexadecimal digits of the bytes' MD5.
    static std::string GetHash(std::span<const std::uint8_t> bytes);
    static std::string GetFileHash(std::span<const std::uint8_t> bytes) { return GetHash(bytes); }
    // Every byte of the file; none when it cannot be read.
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& file);
    // The PNG or JPEG file decoded and turned upright for its EXIF orientation (1 to 8), named
    // after the file; none, with a log line, for a missing or undecodable file.
    static std::optional<LoadTextureResult> LoadTexture(const std::filesystem::path& file, int exifOrientation);
    // The texture as it should be seen for an EXIF orientation; 1 and unknown values keep it.
    static engine::Texture Upright(const engine::Texture& texture, int exifOrientation);
    // A quarter turn.
    static engine::Texture RotateTexture(const engine::Texture& texture, bool clockwise);
    // Scales the texture down, keeping its proportions, until width plus height is at most 600.
    static void ResizeTexture(engine::Texture& texture);
    // Whether the file's own name (not a folder's) ends in a PNG or JPEG extension.
    static bool IsFileValidExtension(const std::filesystem::path& file);
    // The control uid, "_", the property type's name, "_", the attribute type's name.
    static std::string SerializeAttributeInfoForFile(const Core::Models::IAttribute& attribute);
    // Fails with std::invalid_argument for a name not of that form.
    static DeserializedAttributeInfo DeserializeAttributeInfoForFile(const std::string& fileName);
};

} // namespace PVA::GUI
