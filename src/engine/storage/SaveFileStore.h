#pragma once

#include "engine/storage/JsonStoreFile.h"

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The small save-file store: named roots, each holding key/value pairs, in one JSON file in the
// data folder. Every write is saved at once (atomic replace). Main thread only.
class SaveFileStore {
public:
    static constexpr const char* FileName = "savefile.json";

    // The file in DataFolder::Path().
    SaveFileStore();
    explicit SaveFileStore(std::filesystem::path file);

    bool HasRoot(const std::string& root) const;
    bool HasKey(const std::string& root, const std::string& key) const;

    // nullopt when the root or key is missing or the value is of another kind.
    std::optional<float> TryReadFloat(const std::string& root, const std::string& key) const;
    std::optional<int> TryReadInt(const std::string& root, const std::string& key) const;
    std::optional<std::string> TryReadString(const std::string& root, const std::string& key) const;

    void WriteFloat(const std::string& root, const std::string& key, float value);
    void WriteInt(const std::string& root, const std::string& key, int value);
    void WriteString(const std::string& root, const std::string& key, const std::string& value);

    // False when the file could not be written; LastWarning() says why.
    bool Save();
    const std::string& LastWarning() const { return file_.LastWarning(); }

private:
    const nlohmann::json* Find(const std::string& root, const std::string& key) const;
    void Write(const std::string& root, const std::string& key, nlohmann::json value);

    JsonStoreFile file_;
};

} // namespace engine
