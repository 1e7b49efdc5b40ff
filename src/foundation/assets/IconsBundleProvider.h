#pragma once

#include "engine/scene/SvgIcon.h"
#include "foundation/assets/SvgIconBundle.h"
#include "foundation/controllers/Singleton.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace PVA::Core::Utils {

// The app's vector icons, the "svgicons" bundle: the .svg files of the "icons" folder of the
// shipped files. Lists icon names for the icon picker and finds icons by name. Main thread only.
class IconsBundleProvider : public PVA::Core::Controllers::Singleton<IconsBundleProvider> {
public:
    using Sprite = std::shared_ptr<const engine::SvgIcon>;

    static constexpr const char* BundleFolder = "icons";

    // Loads the bundle from the shipped files (StreamingAssets).
    IconsBundleProvider();
    explicit IconsBundleProvider(SvgIconBundle bundle);

    // The asset names cut to the text after their last '/', in bundle order.
    const std::vector<std::string>& GetAllIconNames();
    // An empty filter passes every name; otherwise a name passes when it contains the filter,
    // ignoring case.
    int GetAllIconNamesCountWithFilter(std::string_view filter);
    std::vector<std::string> GetAllIconNamesWithFilter(int skip, int take, std::string_view filter);
    // None for an empty name or a name the bundle does not hold; every answer is remembered.
    // The icon is painted white where it names no fill, so the tint it is drawn with shows.
    Sprite GetIconSprite(const std::string& iconName);
    // Loads every icon in the background and hands them to the callback on the main thread.
    // These icons do not enter the cache.
    void GetAllIconSprites(std::function<void(const std::vector<Sprite>&)> callback);
    // Position of the first icon name equal to it; 0 when there is none.
    int GetIconIndex(std::string_view iconName);
    // Whether the icon is one of the cached ones.
    bool IsAssetSprite(const Sprite& sprite) const;

private:
    const std::vector<std::string>& AssetNames();
    static bool PassesFilter(std::string_view name, std::string_view lowerFilter);

    SvgIconBundle _assetBundle;
    std::map<std::string, Sprite, std::less<>> _assetSpriteCache;
    std::optional<std::vector<std::string>> _assetNames;
    std::optional<std::vector<std::string>> _iconNames;
};

} // namespace PVA::Core::Utils
