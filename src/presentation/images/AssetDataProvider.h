#pragma once

#include "presentation/images/AssetDataStore.h"

#include <string>
#include <vector>

namespace PVA::Core::Models {
class ControlModel;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// The image asset store seen through widgets and presets: each of them is keyed by its archive
// name. Main thread only.
class AssetDataProvider {
public:
    static std::string GetAssetKey(const Core::Models::IWidget& widget);
    static std::string GetPresetAssetKey(const Core::Models::ControlModel& presetControl);

    bool HasAssets(const std::string& key) const { return _store.HasAssets(key); }
    bool HasAsset(const std::string& key, const std::string& hash) const { return _store.HasAsset(key, hash); }
    // Throws AssetDataException when absent.
    const AssetDataStore::Entry& GetAsset(const std::string& key, const std::string& hash) const
    {
        return _store.GetAsset(key, hash);
    }
    std::vector<AssetDataStore::Entry> GetAssets(const std::string& key) const { return _store.GetAssets(key); }
    bool AddAsset(const std::string& key, AssetDataStore::Entry entry) { return _store.AddAsset(key, std::move(entry)); }
    bool RemoveAsset(const std::string& key, const std::string& hash) { return _store.RemoveAsset(key, hash); }
    bool RemoveAll(const std::string& key) { return _store.RemoveAll(key); }
    std::optional<std::string> FindKeyWhichContains(const std::string& uid) const { return _store.FindKeyWhichContains(uid); }
    bool UsesPath(const std::string& path) const { return _store.UsesPath(path); }

private:
    AssetDataStore _store;
};

} // namespace PVA::GUI
