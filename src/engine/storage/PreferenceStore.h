#pragma once

#include "engine/storage/JsonStoreFile.h"

#include <filesystem>
#include <string>

namespace engine {

// The app's key-value preferences: integers, floats and texts, one JSON file in the data folder.
// A value read as another type than it was stored with reads as the default. Every change is
// written at once (atomic replace), so nothing set is lost in a crash; Save() writes again, for
// example after a failed write. Main thread only.
class PreferenceStore {
public:
    static constexpr const char* FileName = "preferences.json";

    // The file in DataFolder::Path().
    PreferenceStore();
    explicit PreferenceStore(std::filesystem::path file);

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // False when the file could not be written; LastWarning() says why.
    bool Save();
    // The last problem: a corrupt file moved aside at load, or a failed write. Empty if none.
    const std::string& LastWarning() const { return file_.LastWarning(); }

private:
    JsonStoreFile file_;
};

} // namespace engine
