#pragma once

#include "link/info/InfoText.h"
#include "model/enums/AttributeType.h"
#include "model/enums/PropertyType.h"
#include "presentation/images/NativeImageOrientation.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {
struct Sprite;
struct Texture;
struct Vector2;
} // namespace engine

namespace PVA::Core::Models {
struct FileLoadResult;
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
    // The file loaded once the device has said how the photo is turned (or `orientationTimeout`
    // seconds have passed), at the end of a frame and never before this returns. A missing file
    // logs "No Such file" and never calls back.
    static void LoadTexture(const std::filesystem::path& file, std::function<void(const LoadTextureResult&)> callback, float orientationTimeout);
    // The same, as a sprite over the whole texture (none for an undecodable file) and the empty text.
    static void LoadTextureAsync(const std::filesystem::path& file, float orientationTimeout,
                                 std::function<void(std::shared_ptr<engine::Sprite>, const std::string&)> callback);
    static constexpr float SpriteOrientationTimeout = 0.5F;
    static void GetSpriteFromFile(const std::filesystem::path& file, std::function<void(std::shared_ptr<engine::Sprite>, const std::string&)> callback)
    {
        LoadTextureAsync(file, SpriteOrientationTimeout, std::move(callback));
    }
    // Capped in size and cropped to the container's proportions (the whole texture for a
    // container without area).
    static void GetSpriteFromFileCompressed(const std::filesystem::path& file, engine::Vector2 containerSize,
                                            std::function<void(std::shared_ptr<engine::Sprite>)> callback);
    // The picked image, capped in size and cropped for the outer size of the attribute's control,
    // stored in the image folder and registered with the control's (or the widget's) images; then
    // its hash becomes the value of the attribute and of its clones (undoable commands). Once the
    // picture has loaded, at the end of a frame, and `assigned` runs; nothing for an empty path or
    // a missing file.
    static void LoadAndAssignFileFromDevice(const std::shared_ptr<Core::Models::IAttribute>& attribute, const std::filesystem::path& file,
                                            std::function<void()> assigned = {});
    // The picked sprite's texture encoded (PNG for a ".png" file, else JPEG), named by the hash of
    // those bytes and written to the image folder unless a file of that name is there. False, with
    // a log line, when it could not be encoded or written.
    static bool CopyAndMoveCompressedImageFile(Core::Models::FileLoadResult& result);
    // The device's orientation text (the EXIF tag's number) as an orientation; unreadable text is 0.
    static NativeImageOrientation GetNativeImageOrientation(const std::string& orientation);
    // The hash of the sprite texture's raw pixels; std::invalid_argument without a sprite.
    static std::string GetSpriteHash(const engine::Sprite* sprite);
    // Moves the old archive file, when there is one, to the new archive name in the folder.
    static void RenameAssetFile(const std::filesystem::path& folder, const std::string& oldUid, const NetworkCore::InfoText& oldVersion,
                                const std::string& newUid, const NetworkCore::InfoText& newVersion);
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
