/*
 * Turns image files into upright, size-capped sprites and gives images and their archives the
 * names they are stored under. A picked file is read and decoded once the device has told its
 * orientation, then turned, scaled, cropped, encoded again and written under the MD5 of the
 * encoded bytes. That hash is then registered with the AssetDataFileManager and set as the
 * attribute's value, so the value alone leads back to the image. The class keeps no state of its
 * own; results pass through callbacks, and a failed load is logged and ends the chain without
 * calling them.
 */
#include "presentation/images/AssetDataFileHelper.h"

#include "link/info/WidgetInfo.h"
#include "model/contracts/IWidget.h"
#include "engine/media/SpriteUtils.h"
#include "engine/media/TextureCodec.h"
#include "engine/scene/Sprite.h"
#include "foundation/android/AndroidUtils.h"
#include "engine/scene/Texture.h"
#include "engine/storage/AtomicFile.h"
#include "foundation/assets/FileLoadResult.h"
#include "foundation/assets/TextureScaler.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/utils/EnumUtils.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IEditorCommandFactory.h"
#include "model/controls/ControlModel.h"
#include "model/events/ExecuteCommandEvent.h"
#include "model/values/AttributeValue.h"
#include "presentation/images/AssetDataFileManager.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace PVA::GUI {

// Uid "w1" with version "3" gives "w1_3". A missing and an empty version both give "w1_0", so they
// name the same archive.
std::string AssetDataFileHelper::GetArchiveName(const std::string& uid, const NetworkCore::InfoText& version)
{
    const bool hasVersion = version && !version->empty();
    return uid + ARCHIVE_NAME_VERSION_DELIMITER + (hasVersion ? *version : std::string("0"));
}

std::string AssetDataFileHelper::GetArchiveName(const Core::Models::IWidget& widget)
{
    const auto& record = widget.LegacyData();
    // A widget without a desktop record has no version and gets the name ending in "_0".
    return GetArchiveName(widget.Uid(), record ? record->Version() : std::nullopt);
}

std::string AssetDataFileHelper::GetPresetArchiveName(const Core::Models::ControlModel& presetControl)
{
    const auto& record = presetControl.PresetLegacyWidgetData;
    const NetworkCore::InfoText version = record ? record->Version() : std::nullopt;
    // The record's version is used even when its uid is empty and the uid comes from the preset
    // itself.
    if (record && record->UId() && !record->UId()->empty()) {
        return GetArchiveName(*record->UId(), version);
    }
    const std::string& uid = presetControl.PresetUid.empty() ? presetControl.Uid() : presetControl.PresetUid;
    // Without any uid there is no archive of its own: never the "_0" that every such preset would share.
    return uid.empty() ? std::string() : GetArchiveName(uid, version);
}

std::string AssetDataFileHelper::GetHash(std::span<const std::uint8_t> bytes)
{
    // The buffer has room for the longest digest OpenSSL makes. MD5 fills 16 bytes of it, and
    // length tells the loop to stop there, which gives 32 digits.
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr);
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // Two digits and the terminating zero that snprintf writes.
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

namespace {

// Where the pixel (column, row) of the upright image comes from, rows counted from the top.
struct SourcePixel {
    int column;
    int row;
};

// Works backwards from the upright pixel, so each target pixel is filled exactly once. Width and
// height are those of the stored image, not of the upright one. For orientation 6 and a stored
// image 4 wide and 3 high, the upright pixel (0, 0) comes from column 0, row 3 - 1 - 0 = 2, the
// stored bottom left corner.
SourcePixel SourceOf(int exif, int column, int row, int width, int height)
{
    switch (exif) {
    case 2: return {width - 1 - column, row};
    case 3: return {width - 1 - column, height - 1 - row};
    case 4: return {column, height - 1 - row};
    case 5: return {row, column};
    case 6: return {row, height - 1 - column};
    case 7: return {width - 1 - row, height - 1 - column};
    case 8: return {width - 1 - row, column};
    default: return {column, row};
    }
}

} // namespace

engine::Texture AssetDataFileHelper::Upright(const engine::Texture& texture, int exifOrientation)
{
    // Orientations 5 to 8 lay the picture on its side, so width and height change places: 4 by 3
    // becomes 3 by 4.
    const bool turned = exifOrientation >= 5 && exifOrientation <= 8;
    engine::Texture upright;
    upright.name = texture.name;
    upright.width = turned ? texture.height : texture.width;
    upright.height = turned ? texture.width : texture.height;
    // Pixels only change places, so the byte count stays the same for every orientation.
    upright.rgba.resize(texture.rgba.size());
    for (int row = 0; row < upright.height; ++row) {
        for (int column = 0; column < upright.width; ++column) {
            const SourcePixel from = SourceOf(exifOrientation, column, row, texture.width, texture.height);
            // Byte offset of a pixel of four bytes: column 0, row 2 at width 4 gives (2 * 4 + 0) *
            // 4 = 32. The row is widened before the multiplication so that a large image does not
            // overflow int. The target offset uses the upright width, which differs for a turned
            // image.
            const auto source = (static_cast<std::size_t>(from.row) * texture.width + from.column) * 4;
            const auto target = (static_cast<std::size_t>(row) * upright.width + column) * 4;
            std::copy_n(texture.rgba.begin() + static_cast<std::ptrdiff_t>(source), 4, upright.rgba.begin() + static_cast<std::ptrdiff_t>(target));
        }
    }
    return upright;
}

engine::Texture AssetDataFileHelper::RotateTexture(const engine::Texture& texture, bool clockwise)
{
    // EXIF 6 is turned upright by a clockwise quarter turn, 8 by an anticlockwise one.
    return Upright(texture, clockwise ? 6 : 8);
}

void AssetDataFileHelper::ResizeTexture(engine::Texture& texture)
{
    // The cap is on width plus height together. A 900 by 600 image gives f = 1500 / 600 = 2.5 and
    // becomes 360 by 240. At a sum of exactly 600, f is 1 and the texture is left alone, so small
    // images are not scaled up.
    const float f = static_cast<float>(texture.width + texture.height) / MAX_TEXTURE_SIZE;
    if (f > 1) {
        MerrowinLab::Utils::TextureScaler::Scale(texture, static_cast<int>(static_cast<float>(texture.width) / f),
                                                 static_cast<int>(static_cast<float>(texture.height) / f), MerrowinLab::Utils::FilterMode::Trilinear);
    }
}

bool AssetDataFileHelper::IsFileValidExtension(const std::filesystem::path& file)
{
    // The comparison is exact: the listed spellings pass, while a mixed one such as ".Png" does
    // not. The contents of the file are not looked at.
    const std::string extension = file.filename().extension().string();
    for (const char* valid : {".PNG", ".png", ".jpg", ".JPG", ".jpeg", ".JPEG"}) {
        if (extension == valid) {
            return true;
        }
    }
    return false;
}

std::optional<std::vector<std::uint8_t>> AssetDataFileHelper::ReadAllBytes(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    // Only a file that cannot be opened gives none; an empty file gives an empty vector, which
    // then has to be refused by the decoder.
    if (!stream) {
        return std::nullopt;
    }
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

std::optional<LoadTextureResult> AssetDataFileHelper::LoadTexture(const std::filesystem::path& file, int exifOrientation)
{
    const auto read = ReadAllBytes(file);
    if (!read) {
        MerrowinLab::Utils::AppLogger::PrintError("No Such file");
        return std::nullopt;
    }
    const std::vector<std::uint8_t>& bytes = *read;
    auto decoded = engine::TextureCodec::Decode(bytes);
    if (!decoded.Ok()) {
        MerrowinLab::Utils::AppLogger::PrintError("Cannot load the image " + file.filename().string() + ": " + decoded.error);
        return std::nullopt;
    }
    // Upright builds a new texture and copies the decoded one's name, so the file's name is set
    // afterwards.
    auto texture = std::make_shared<engine::Texture>(Upright(*decoded.texture, exifOrientation));
    texture->name = file.filename().string();
    // The size reported is that of the encoded file on disk, not of the decoded pixels.
    return LoadTextureResult{std::move(texture), static_cast<std::int32_t>(bytes.size())};
}

namespace {

// The EXIF tag's number in the device's answer; 0 for none or unreadable text.
int ExifNumber(const std::optional<std::string>& text)
{
    int value = 0;
    // from_chars reads the leading digits and ignores what follows them, so "6" and "6 x" both
    // give 6. Empty text or text without a leading number gives 0, which SourceOf treats as
    // already upright.
    if (text && std::from_chars(text->data(), text->data() + text->size(), value).ec != std::errc()) {
        value = 0;
    }
    return value;
}

} // namespace

void AssetDataFileHelper::LoadTexture(const std::filesystem::path& file, std::function<void(const LoadTextureResult&)> callback, float orientationTimeout)
{
    std::error_code error;
    // Checked before the device is asked, so a missing file costs no wait for the orientation. The
    // error_code form reports a failing lookup as false and does not throw.
    if (!std::filesystem::is_regular_file(file, error)) {
        MerrowinLab::Utils::AppLogger::PrintError("No Such file");
        return;
    }
    // Every orientation is turned upright, not only the quarter turn clockwise: a photo held
    // upside down or turned the other way would otherwise be shown so.
    MerrowinLab::Utils::AndroidUtils::TryReceiveImageOrientation(
        file.string(),
        [file, callback = std::move(callback)](const std::optional<std::string>& orientation) {
            // Runs after the outer call has returned, which is why the path and the callback are
            // held by value. The file is opened only now; if it has gone or cannot be decoded
            // meanwhile, the other LoadTexture logs it and the callback is not run.
            if (const auto loaded = LoadTexture(file, ExifNumber(orientation)); loaded && callback) {
                callback(*loaded);
            }
        },
        orientationTimeout);
}

void AssetDataFileHelper::LoadTextureAsync(const std::filesystem::path& file, float orientationTimeout,
                                           std::function<void(std::shared_ptr<engine::Sprite>, const std::string&)> callback)
{
    LoadTexture(
        file,
        [callback = std::move(callback)](const LoadTextureResult& result) {
            if (callback) {
                // Forwards the loaded texture as a sprite. The text argument is always empty here,
                // since load failures end in LoadTexture.
                callback(result.Texture ? engine::Sprite::Create(result.Texture) : nullptr, std::string());
            }
        },
        orientationTimeout);
}

void AssetDataFileHelper::GetSpriteFromFileCompressed(const std::filesystem::path& file, engine::Vector2 containerSize,
                                                      std::function<void(std::shared_ptr<engine::Sprite>)> callback)
{
    LoadTexture(
        file,
        [containerSize, callback = std::move(callback)](const LoadTextureResult& result) {
            if (!callback || !result.Texture) {
                return;
            }
            // The cap is applied to the whole picture before the crop, so the crop works on the
            // smaller pixels and the cropped result can be smaller than the cap allows. The
            // texture was made for this load, so changing it in place affects nobody else.
            ResizeTexture(*result.Texture);
            callback(engine::SpriteUtils::CreateCentreCropped(result.Texture, containerSize));
        },
        SpriteOrientationTimeout);
}

namespace {

void PublishSetValue(std::shared_ptr<Core::Models::IAttribute> attribute, const std::string& hash)
{
    // Without a command factory nothing is set; the value goes through a command and not straight
    // into the attribute, so that the edit can be undone.
    if (const auto* commands = Core::Models::IEditorCommandFactory::Instance()) {
        Core::Signals::ExecuteCommandEvent::Invoke(
            {commands->CreateSetAttributeValueCommand(std::move(attribute), std::make_shared<Core::Models::AttributeValue>(Core::Models::DynamicValue(hash)), false)});
    }
}

// The same attribute on the visible slaves beside a cloneable control: clones show what it shows.
void AssignToClones(const Core::Models::IAttribute& attribute, const std::string& hash)
{
    const auto control = attribute.GetParentControl();
    const auto property = attribute.GetProperty();
    // The attribute that makes a control cloneable is left out, so it is not passed on to the
    // slaves. An attribute of the widget itself has no control and therefore no clones.
    if (!control || !property || !control->IsCloneable() || attribute.GetAttributeType() == Core::Models::AttributeType::Cloneable) {
        return;
    }
    const auto parent = std::dynamic_pointer_cast<Core::Models::ControlModel>(control->GetParent());
    if (!parent) {
        return;
    }
    for (const auto& child : parent->GetVisibleChildren()) {
        if (child->ControlRole() != PVA::Control::Dynamic::ControlRole::Slave) {
            continue;
        }
        const auto childProperty = child->GetProperty(property->GetPropertyType());
        // A slave that lacks the property or the attribute is passed over; the others still get
        // the value.
        if (auto clone = childProperty ? childProperty->GetAttribute(attribute.GetAttributeType()) : nullptr) {
            PublishSetValue(std::move(clone), hash);
        }
    }
}

} // namespace

void AssetDataFileHelper::LoadAndAssignFileFromDevice(const std::shared_ptr<Core::Models::IAttribute>& attribute, const std::filesystem::path& file,
                                                      std::function<void()> assigned)
{
    std::error_code error;
    if (!attribute || file.empty() || !std::filesystem::is_regular_file(file, error)) {
        return;
    }
    const auto control = attribute->GetParentControl();
    // An attribute of the widget itself has no control. The size is then zero, and the picture is
    // kept whole instead of cropped.
    const auto outer = control ? control->GetGridOuterScreenSize() : Core::Models::GSize{};
    GetSpriteFromFileCompressed(file, {outer.width, outer.height}, [attribute, file, assigned = std::move(assigned)](std::shared_ptr<engine::Sprite> sprite) {
        if (!sprite) {
            return;
        }
        Core::Models::FileLoadResult result;
        result.Path = file.string();
        result.Extension = Core::Models::FileExtensionType::Texture;
        result.FileContent = sprite;
        // On success this rewrites result: Path becomes the stored file and NewFileName its hash,
        // which the registration and the commands below rely on. On failure the old image and
        // value stay as they were.
        if (!CopyAndMoveCompressedImageFile(result)) {
            return;
        }
        auto* manager = AssetDataFileManager::Instance();
        // Read before the command below replaces the value; afterwards the old hash could no
        // longer be found and its entry would not be dropped.
        const auto replaced = attribute->GetValue() ? attribute->GetValue()->Value.ToString() : std::string();
        if (const auto owner = attribute->GetParentControl()) {
            if (manager) {
                // The old image is marked deleted before the new one is registered. When the same
                // picture is picked again both have one hash, and the registration then takes the
                // mark back; in the other order the shown image would end up deleted.
                manager->TryDeleteAssetWithHash(*owner, replaced);
                manager->OnFileSelectedFromExplorer(result, {attribute}, *owner);
            }
        } else if (const auto widget = attribute->ParentWidget()) {
            if (manager) {
                manager->TryDeleteAssetWithHash(*widget, replaced);
                manager->OnFileSelectedFromExplorer(result, *attribute, widget.get());
            }
        }
        AssignToClones(*attribute, result.NewFileName);
        PublishSetValue(attribute, result.NewFileName);
        if (assigned) {
            assigned();
        }
    });
}

bool AssetDataFileHelper::CopyAndMoveCompressedImageFile(Core::Models::FileLoadResult& result)
{
    // The pointer form of any_cast gives null for content of another type and does not throw, so
    // an empty result is handled like one without a sprite.
    const auto* sprite = std::any_cast<std::shared_ptr<engine::Sprite>>(&result.FileContent);
    if (sprite == nullptr || !*sprite || !(*sprite)->texture) {
        MerrowinLab::Utils::AppLogger::PrintError("The picked image has no picture: " + result.Path);
        return false;
    }
    const auto dot = result.Path.rfind('.');
    const std::string extension = dot == std::string::npos ? std::string() : result.Path.substr(dot + 1);
    // The lower-case copy only chooses the encoder. The stored name keeps the extension as it was
    // written: "photo.PNG" is encoded as PNG and stored as its hash followed by ".PNG".
    std::string lower = extension;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto& texture = *(*sprite)->texture;
    const auto encoded = lower == "png" ? engine::TextureCodec::EncodeToPng(texture) : engine::TextureCodec::EncodeToJpg(texture);
    if (!encoded.Ok()) {
        MerrowinLab::Utils::AppLogger::PrintError("Cannot encode the picked image " + result.Path + ": " + encoded.error);
        return false;
    }
    // Hashed after the scaling, cropping and encoding, so one photo picked for controls of
    // different proportions can give different files.
    result.NewFileName = GetHash(encoded.bytes);
    const auto* manager = AssetDataFileManager::Instance();
    const auto folder = manager ? manager->GetFilePathDirectory() : std::filesystem::path(".");
    const auto target = folder / (result.NewFileName + "." + extension);
    result.Path = target.string();
    std::error_code error;
    // The name stands for the contents, so an existing file is taken as this image and not written
    // again.
    if (std::filesystem::exists(target, error)) {
        return true;
    }
    try {
        engine::AtomicFile::Write(target, std::string_view(reinterpret_cast<const char*>(encoded.bytes.data()), encoded.bytes.size()));
    } catch (const std::exception& e) {
        MerrowinLab::Utils::AppLogger::PrintError(std::string("Cannot store the picked image: ") + e.what());
        return false;
    }
    return true;
}

NativeImageOrientation AssetDataFileHelper::GetNativeImageOrientation(const std::string& orientation)
{
    // The mirrored quarter turns 5 and 7 fall to Default here, although Upright does turn them.
    switch (ExifNumber(orientation)) {
    case 2: return NativeImageOrientation::FlipHorizontal;
    case 3: return NativeImageOrientation::Rotate180;
    case 4: return NativeImageOrientation::FlipVertical;
    case 6: return NativeImageOrientation::Rotate90;
    case 8: return NativeImageOrientation::Rotate270;
    default: return NativeImageOrientation::Default;
    }
}

std::string AssetDataFileHelper::GetSpriteHash(const engine::Sprite* sprite)
{
    if (sprite == nullptr || !sprite->texture) {
        throw std::invalid_argument("obj: Object is not a sprite!");
    }
    // Covers the decoded pixels and not an encoded file, so it is not the hash that names the
    // stored image. Width and height are not part of it.
    return GetHash(sprite->texture->rgba);
}

void AssetDataFileHelper::RenameAssetFile(const std::filesystem::path& folder, const std::string& oldUid, const NetworkCore::InfoText& oldVersion,
                                          const std::string& newUid, const NetworkCore::InfoText& newVersion)
{
    const auto from = folder / (GetArchiveName(oldUid, oldVersion) + ".zip");
    std::error_code error;
    // No archive to move is an ordinary case and stays silent; only a failed rename is logged.
    // Neither reaches the caller.
    if (!std::filesystem::exists(from, error)) {
        return;
    }
    std::filesystem::rename(from, folder / (GetArchiveName(newUid, newVersion) + ".zip"), error);
    if (error) {
        MerrowinLab::Utils::AppLogger::PrintError("Cannot move the image archive of " + oldUid + ": " + error.message());
    }
}

std::string AssetDataFileHelper::SerializeAttributeInfoForFile(const Core::Models::IAttribute& attribute)
{
    // The attribute's direct parent must be the property, and the property must belong to a
    // control; a widget's own attribute is refused by the second check. The result looks like
    // "c1_Background_ImageSource".
    const auto property = std::dynamic_pointer_cast<Core::Models::IProperty>(attribute.GetParent());
    if (!property) {
        throw std::invalid_argument("attribute: Attribute property is null!");
    }
    const auto control = property->GetParentControl();
    if (!control) {
        throw std::invalid_argument("attribute: Attribute control is null!");
    }
    return control->Uid() + "_" + std::string(*MerrowinLab::EnumUtils::GetName(property->GetPropertyType())) + "_" +
           std::string(*MerrowinLab::EnumUtils::GetName(attribute.GetAttributeType()));
}

DeserializedAttributeInfo AssetDataFileHelper::DeserializeAttributeInfoForFile(const std::string& fileName)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // For "c1_Background_ImageSource" the first "_" is at 2, giving "c1" and start 3. The next is
    // at 13, giving "Background" and start 14. The last part has no "_" after it and is added
    // below the loop.
    for (std::size_t at = fileName.find('_'); at != std::string::npos; at = fileName.find('_', start)) {
        parts.push_back(fileName.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(fileName.substr(start));
    if (parts.size() < 3) {
        throw std::invalid_argument("filename: Failed to parse file name!");
    }
    // The type names are turned back into enum values, so a name with three parts still fails when
    // the second or third is not a known type.
    const auto property = MerrowinLab::EnumUtils::TryParse<Core::Models::PropertyType>(parts[1]);
    if (!property) {
        throw std::invalid_argument("filename: Failed to parse property type!");
    }
    const auto attribute = MerrowinLab::EnumUtils::TryParse<Core::Models::AttributeType>(parts[2]);
    if (!attribute) {
        throw std::invalid_argument("filename: Failed to parse attribute type!");
    }
    return {parts[0], *attribute, *property};
}

} // namespace PVA::GUI
