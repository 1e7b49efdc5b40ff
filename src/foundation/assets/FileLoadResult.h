#pragma once

#include "engine/scene/Texture.h"
#include "foundation/assets/FileExtensionType.h"

#include <any>
#include <cstddef>
#include <memory>
#include <string>

namespace PVA::Core::Models {

// A file the user picked.
struct FileLoadResult {
    std::string Path;
    std::string NewFileName;
    FileExtensionType Extension = FileExtensionType::None;
    std::any FileContent;
    std::shared_ptr<engine::Texture> OriginalTexture;

    FileLoadResult() = default;
    // Copies everything but the original texture.
    FileLoadResult(const FileLoadResult& other)
        : Path(other.Path), NewFileName(other.NewFileName), Extension(other.Extension), FileContent(other.FileContent)
    {
    }
    FileLoadResult& operator=(const FileLoadResult& other)
    {
        if (this != &other) {
            *this = FileLoadResult(other);
        }
        return *this;
    }
    FileLoadResult(FileLoadResult&&) = default;
    FileLoadResult& operator=(FileLoadResult&&) = default;

    // "Path - {0}; NewFileName: {1}; Extension: {2}".
    std::string ToString() const;

    // Results as keys: hashed by their new file name, equal only to themselves.
    struct Hash {
        std::size_t operator()(const FileLoadResult& result) const;
    };
    struct Equal {
        bool operator()(const FileLoadResult& a, const FileLoadResult& b) const { return &a == &b; }
    };
};

} // namespace PVA::Core::Models
