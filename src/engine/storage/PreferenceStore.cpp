/*
 * Serves typed preferences from the JSON object that JsonStoreFile loads at construction. Reads
 * touch only that object in memory; a change is made there first and then the whole file is
 * written. The setters and deleters drop the result of Save, so a caller who must know whether a
 * change reached the disk calls Save itself.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/storage/DataFolder.h"

namespace engine {

PreferenceStore::PreferenceStore() : PreferenceStore(DataFolder::Path() / FileName) {}

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const
{
    const auto it = file_.Data().find(key);
    // ToInt also turns down an integer outside the range of int, so a stored 3000000000 reads as
    // defaultValue.
    return it == file_.Data().end() ? defaultValue : JsonStoreFile::ToInt(*it).value_or(defaultValue);
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const
{
    const auto it = file_.Data().find(key);
    return it != file_.Data().end() && it->is_number_float() ? it->get<float>() : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const
{
    const auto it = file_.Data().find(key);
    return it != file_.Data().end() && it->is_string() ? it->get<std::string>() : defaultValue;
}

void PreferenceStore::SetInt(const std::string& key, int value)
{
    file_.Data()[key] = value;
    Save();
}

void PreferenceStore::SetFloat(const std::string& key, float value)
{
    // Stored as a float even when whole, so it reads back as one.
    file_.Data()[key] = static_cast<double>(value);
    Save();
}

void PreferenceStore::SetString(const std::string& key, const std::string& value)
{
    file_.Data()[key] = value;
    Save();
}

bool PreferenceStore::HasKey(const std::string& key) const { return file_.Data().contains(key); }

void PreferenceStore::DeleteKey(const std::string& key)
{
    // erase returns how many entries it removed, so deleting an absent key does not write the
    // file.
    if (file_.Data().erase(key) > 0) {
        Save();
    }
}

void PreferenceStore::DeleteAll()
{
    // This must be an empty object, not null: a saved null would be taken for a corrupt file at
    // the next load and moved aside.
    file_.Data() = nlohmann::json::object();
    Save();
}

bool PreferenceStore::Save() { return file_.Save(); }

} // namespace engine
