/*
 * Holds the identity, sprite and state of one stored image, and prints them for logs. An enum
 * value that has no registered name is printed as its number.
 */
#include "presentation/images/AssetFileData.h"

#include "foundation/utils/EnumUtils.h"

#include <utility>

namespace PVA::GUI {

namespace {

template <class E>
std::string NameOf(E value)
{
    const auto name = MerrowinLab::EnumUtils::GetName(value);
    return name ? std::string(*name) : std::to_string(static_cast<int>(value));
}

} // namespace

AssetFileData::AssetFileData(std::string path, std::string fileName, std::string hash,
                             Core::Models::FileExtensionType extension, std::shared_ptr<engine::Sprite> rawData)
    : _path(std::move(path)),
      _fileName(std::move(fileName)),
      _hash(std::move(hash)),
      _extension(extension),
      _rawData(std::move(rawData))
{
}

// _state is not in this list, so its default initializer makes the copy Dirty even when the source
// is Deleted. A field added to the class must be listed here too, or copies lose it.
AssetFileData::AssetFileData(const AssetFileData& other)
    : _path(other._path),
      _fileName(other._fileName),
      _hash(other._hash),
      _extension(other._extension),
      _rawData(other._rawData),
      _fileBytes(other._fileBytes)
{
}

std::string AssetFileData::ToString() const
{
    return "Path - " + _path + "; FileName: " + _fileName + "; Hash: " + _hash +
           "; Extension: " + NameOf(_extension) + "; State: " + NameOf(_state);
}

} // namespace PVA::GUI
