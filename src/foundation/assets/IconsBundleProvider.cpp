/*
 * Serves icon names and icons from one SVG bundle. Names are read from the bundle on first use and
 * kept; the filter, paging and index methods all work on that kept list, so they agree on order.
 * Single icons go through a cache that also records misses. Loading all icons is a separate
 * asynchronous path that bypasses the cache.
 */
#include "foundation/assets/IconsBundleProvider.h"

#include "foundation/assets/StreamingAssets.h"

#include <algorithm>
#include <cctype>

namespace PVA::Core::Utils {
namespace {

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    // tolower is undefined for negative values, so the bytes go through unsigned char. Working
    // byte by byte, it does not fold multi-byte UTF-8 letters.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The callback is taken by value so that it lives in the coroutine across the wait. The bundle is
// only a reference, used here just to start the load.
engine::Task<> DeliverAll(const SvgIconBundle& bundle,
                          std::function<void(const std::vector<IconsBundleProvider::Sprite>&)> callback)
{
    const auto icons = co_await bundle.LoadAllAssetsAsync();
    if (callback) {
        callback(icons);
    }
}

} // namespace

IconsBundleProvider::IconsBundleProvider() : IconsBundleProvider(SvgIconBundle::Load(StreamingAssets::Path() / BundleFolder))
{
}

IconsBundleProvider::IconsBundleProvider(SvgIconBundle bundle) : _assetBundle(std::move(bundle)) {}

const std::vector<std::string>& IconsBundleProvider::AssetNames()
{
    // Filled once and not reset, so the returned reference stays valid as long as the provider.
    if (!_assetNames) {
        _assetNames = _assetBundle.GetAllAssetNames();
    }
    return *_assetNames;
}

const std::vector<std::string>& IconsBundleProvider::GetAllIconNames()
{
    if (!_iconNames) {
        std::vector<std::string> names;
        for (const auto& assetName : AssetNames()) {
            // "icons/home.svg" becomes "home.svg"; a name without a slash is kept whole. Names
            // from different folders can therefore coincide.
            const auto slash = assetName.rfind('/');
            names.push_back(slash == std::string::npos ? assetName : assetName.substr(slash + 1));
        }
        _iconNames = std::move(names);
    }
    return *_iconNames;
}

bool IconsBundleProvider::PassesFilter(std::string_view name, std::string_view lowerFilter)
{
    // Only the name is lowered here; the caller must pass a filter already in lower case, or its
    // capitals would match nothing.
    return lowerFilter.empty() || ToLower(name).find(lowerFilter) != std::string::npos;
}

int IconsBundleProvider::GetAllIconNamesCountWithFilter(std::string_view filter)
{
    const std::string lowerFilter = ToLower(filter);
    const auto& names = GetAllIconNames();
    return static_cast<int>(std::count_if(names.begin(), names.end(),
                                          [&](const std::string& name) { return PassesFilter(name, lowerFilter); }));
}

std::vector<std::string> IconsBundleProvider::GetAllIconNamesWithFilter(int skip, int take, std::string_view filter)
{
    const std::string lowerFilter = ToLower(filter);
    std::vector<std::string> page;
    int skipped = 0;
    for (const auto& name : GetAllIconNames()) {
        // Tested before a name is added, so a take of zero or less gives an empty page.
        if (static_cast<int>(page.size()) >= take) {
            break;
        }
        if (!PassesFilter(name, lowerFilter)) {
            continue;
        }
        // Only names that pass the filter count towards skip: with five matches, skip 2 and take 2
        // return the third and fourth.
        if (skipped < skip) {
            ++skipped;
            continue;
        }
        page.push_back(name);
    }
    return page;
}

IconsBundleProvider::Sprite IconsBundleProvider::GetIconSprite(const std::string& iconName)
{
    if (iconName.empty()) {
        return nullptr;
    }
    if (const auto cached = _assetSpriteCache.find(iconName); cached != _assetSpriteCache.end()) {
        return cached->second;
    }
    // An asset may yield several icons; the first one is used.
    const auto icons = _assetBundle.LoadAssetWithSubAssets(iconName);
    // Controls tint their icons: a black shape would stay black under any tint.
    Sprite sprite = icons.empty() ? nullptr : SvgIconBundle::Tintable(icons.front());
    // A null result is stored as well, so an unknown name asks the bundle only once.
    _assetSpriteCache.emplace(iconName, sprite);
    return sprite;
}

void IconsBundleProvider::GetAllIconSprites(std::function<void(const std::vector<Sprite>&)> callback)
{
    // The bundle hands its file list to the worker at once, so nothing here is touched later.
    DeliverAll(_assetBundle, std::move(callback));
}

int IconsBundleProvider::GetIconIndex(std::string_view iconName)
{
    const auto& names = GetAllIconNames();
    // An exact match, unlike the filters, which ignore case.
    const auto found = std::find(names.begin(), names.end(), iconName);
    return found == names.end() ? 0 : static_cast<int>(found - names.begin());
}

bool IconsBundleProvider::IsAssetSprite(const Sprite& sprite) const
{
    // Compares pointers, not content. The null test comes first because remembered misses are null
    // entries that a null sprite would match.
    return sprite && std::any_of(_assetSpriteCache.begin(), _assetSpriteCache.end(),
                                 [&](const auto& entry) { return entry.second == sprite; });
}

} // namespace PVA::Core::Utils
