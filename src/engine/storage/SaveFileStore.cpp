/*
 * Keeps values two levels deep, root and then key, in the JSON object held by JsonStoreFile. The
 * typed reads go through Find and then check the kind of value; the typed writes go through Write,
 * which changes the object in memory and saves the file. Write drops the result of Save, so a
 * failed write shows only in LastWarning or in a further call to Save.
 */
#include "engine/storage/SaveFileStore.h"

#include "engine/storage/DataFolder.h"

namespace engine {

SaveFileStore::SaveFileStore() : SaveFileStore(DataFolder::Path() / FileName) {}

SaveFileStore::SaveFileStore(std::filesystem::path file) : file_(std::move(file)) {}

bool SaveFileStore::HasRoot(const std::string& root) const { return file_.Data().contains(root); }

// A key stored as null counts as present here, though each TryRead method gives nullopt for it.
bool SaveFileStore::HasKey(const std::string& root, const std::string& key) const { return Find(root, key) != nullptr; }

// The pointer leads into the stored JSON, so use it before the next write. A root that is not an
// object is treated as having no keys, although HasRoot returns true for it.
const nlohmann::json* SaveFileStore::Find(const std::string& root, const std::string& key) const
{
    const auto rootIt = file_.Data().find(root);
    if (rootIt == file_.Data().end() || !rootIt->is_object()) {
        return nullptr;
    }
    const auto it = rootIt->find(key);
    return it == rootIt->end() ? nullptr : &*it;
}

std::optional<float> SaveFileStore::TryReadFloat(const std::string& root, const std::string& key) const
{
    const nlohmann::json* value = Find(root, key);
    // Integers are accepted too, unlike in PreferenceStore::GetFloat: a stored 3 reads as 3.0f.
    return value && value->is_number() ? std::optional<float>(value->get<float>()) : std::nullopt;
}

std::optional<int> SaveFileStore::TryReadInt(const std::string& root, const std::string& key) const
{
    const nlohmann::json* value = Find(root, key);
    return value ? JsonStoreFile::ToInt(*value) : std::nullopt;
}

std::optional<std::string> SaveFileStore::TryReadString(const std::string& root, const std::string& key) const
{
    const nlohmann::json* value = Find(root, key);
    return value && value->is_string() ? std::optional<std::string>(value->get<std::string>()) : std::nullopt;
}

void SaveFileStore::WriteFloat(const std::string& root, const std::string& key, float value)
{
    Write(root, key, static_cast<double>(value));
}

void SaveFileStore::WriteInt(const std::string& root, const std::string& key, int value) { Write(root, key, value); }

void SaveFileStore::WriteString(const std::string& root, const std::string& key, const std::string& value)
{
    Write(root, key, value);
}

void SaveFileStore::Write(const std::string& root, const std::string& key, nlohmann::json value)
{
    // operator[] adds a missing root as null, which the next check turns into an object. A root
    // holding another kind, such as a text, is replaced as well, because indexing it by key would
    // throw.
    nlohmann::json& node = file_.Data()[root];
    if (!node.is_object()) {
        node = nlohmann::json::object();
    }
    node[key] = std::move(value);
    Save();
}

bool SaveFileStore::Save() { return file_.Save(); }

} // namespace engine
