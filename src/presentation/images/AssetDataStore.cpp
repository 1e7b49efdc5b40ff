/*
 * Keeps a list of shared image entries per archive name and searches it linearly by hash. Lookups,
 * the duplicate check and removal rest on one private search, so a hash occurs at most once per
 * key. Entry states play no part here: an entry marked Deleted is still found until it is removed.
 */
#include "presentation/images/AssetDataStore.h"

#include "presentation/images/AssetDataException.h"

#include <algorithm>

namespace PVA::GUI {

const AssetDataStore::Entry* AssetDataStore::Find(const std::string& key, const std::string& hash) const
{
    const auto list = _assets.find(key);
    if (list == _assets.end()) {
        return nullptr;
    }
    const auto entry = std::find_if(list->second.begin(), list->second.end(),
                                    [&](const Entry& candidate) { return candidate->Hash() == hash; });
    // Points into the key's vector, so adding or removing entries under that key can invalidate
    // it, and GetAsset's reference too.
    return entry == list->second.end() ? nullptr : &*entry;
}

bool AssetDataStore::HasAssets(const std::string& key) const { return _assets.contains(key); }

bool AssetDataStore::HasAsset(const std::string& key, const std::string& hash) const { return Find(key, hash) != nullptr; }

const AssetDataStore::Entry& AssetDataStore::GetAsset(const std::string& key, const std::string& hash) const
{
    if (const auto* entry = Find(key, hash)) {
        return *entry;
    }
    throw AssetDataException("Cannot find asset for key - \"" + key + "\" with hash - \"" + hash + "\"");
}

std::vector<AssetDataStore::Entry> AssetDataStore::GetAssets(const std::string& key) const
{
    const auto list = _assets.find(key);
    return list == _assets.end() ? std::vector<Entry>{} : list->second;
}

bool AssetDataStore::AddAsset(const std::string& key, Entry entry)
{
    // Creates the key if absent; the entry must not be null, as its hash is read next.
    auto& list = _assets[key];
    if (Find(key, entry->Hash())) {
        return false;
    }
    list.push_back(std::move(entry));
    return true;
}

bool AssetDataStore::RemoveAsset(const std::string& key, const std::string& hash)
{
    if (!HasAsset(key, hash)) {
        return false;
    }
    // The check above guarantees that the key exists and the search below finds an entry, so erase
    // never gets end().
    auto& list = _assets[key];
    list.erase(std::find_if(list.begin(), list.end(), [&](const Entry& entry) { return entry->Hash() == hash; }));
    return true;
}

bool AssetDataStore::RemoveAll(const std::string& key) { return _assets.erase(key) > 0; }

std::optional<std::string> AssetDataStore::FindKeyWhichContains(const std::string& uid) const
{
    // For uid "w", "w_3" matches but "w_1_3" does not, since "1_3" holds another "_". Keys come in
    // text order, so "w_10" is returned before "w_9".
    const std::string prefix = uid + "_";
    for (const auto& [key, entries] : _assets) {
        // The version after the uid never holds a "_": "w1_0" is not a key of "w".
        if (key.starts_with(prefix) && key.find('_', prefix.size()) == std::string::npos) {
            return key;
        }
    }
    return std::nullopt;
}

bool AssetDataStore::UsesPath(const std::string& path) const
{
    for (const auto& [key, entries] : _assets) {
        if (std::any_of(entries.begin(), entries.end(), [&](const Entry& entry) { return entry->Path() == path; })) {
            return true;
        }
    }
    return false;
}

} // namespace PVA::GUI
