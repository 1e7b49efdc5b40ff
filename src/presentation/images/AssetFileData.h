#pragma once

#include "engine/scene/Sprite.h"
#include "foundation/assets/FileExtensionType.h"
#include "presentation/images/AssetFileDataState.h"

#include <cstdint>
#include <memory>
#include <string>

namespace PVA::GUI {

// One image of a widget or a preset; its hash is its identity and also its file name.
class AssetFileData {
public:
    AssetFileData(std::string path, std::string fileName, std::string hash, Core::Models::FileExtensionType extension,
                  std::shared_ptr<engine::Sprite> rawData);
    // A new Dirty entry sharing the other's file and sprite.
    AssetFileData(const AssetFileData& other);
    AssetFileData& operator=(const AssetFileData&) = delete;

    const std::string& Path() const { return _path; }
    const std::string& FileName() const { return _fileName; }
    const std::string& Hash() const { return _hash; }
    Core::Models::FileExtensionType Extension() const { return _extension; }
    const std::shared_ptr<engine::Sprite>& RawData() const { return _rawData; }
    AssetFileDataState State() const { return _state; }

    void SetState(AssetFileDataState state) { _state = state; }
    void ResetState() { _state = AssetFileDataState::Default; }
    // The length of the file when it was stored whole; 0 when not known.
    std::uintmax_t FileBytes() const { return _fileBytes; }
    void SetFileBytes(std::uintmax_t bytes) { _fileBytes = bytes; }

    // Same hash, ordinal.
    bool operator==(const AssetFileData& other) const { return this == &other || _hash == other._hash; }
    // "Path - {0}; FileName: {1}; Hash: {2}; Extension: {3}; State: {4}".
    std::string ToString() const;

private:
    std::string _path;
    std::string _fileName;
    std::string _hash;
    Core::Models::FileExtensionType _extension;
    std::shared_ptr<engine::Sprite> _rawData;
    AssetFileDataState _state = AssetFileDataState::Dirty;
    std::uintmax_t _fileBytes = 0;
};

} // namespace PVA::GUI
