#pragma once

#include "presentation/images/AssetFileData.h"

#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

namespace PVA::GUI {

// The images of each widget and preset, by archive name. A key stays once an entry was added
// under it, even when its list becomes empty. Main thread only.
class AssetDataStore {
public:
    using Entry = std::shared_ptr<AssetFileData>;

    bool HasAssets(const std::string& key) const;
    bool HasAsset(const std::string& key, const std::string& hash) const;
    // Throws AssetDataException when the key does not hold the hash.
    const Entry& GetAsset(const std::string& key, const std::string& hash) const;
    // A new list of the key's entries (the same entry objects); empty for an absent key.
    std::vector<Entry> GetAssets(const std::string& key) const;
    // False, adding nothing, when an entry with the same hash is already listed.
    bool AddAsset(const std::string& key, Entry entry);
    bool RemoveAsset(const std::string& key, const std::string& hash);
    bool RemoveAll(const std::string& key);
    // The first key of any version of that uid's archive, "<uid>_<version>". The uid is matched as
    // a whole, not as any part of a key: "w1_0" is no key of "w". None when there is none.
    std::optional<std::string> FindKeyWhichContains(const std::string& uid) const;
    // Some entry under any key stands for the file.
    bool UsesPath(const std::string& path) const;

private:
    const Entry* Find(const std::string& key, const std::string& hash) const;

    std::map<std::string, std::vector<Entry>, std::less<>> _assets;
};

} // namespace PVA::GUI
