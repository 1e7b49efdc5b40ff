#pragma once

#include "editor/saving/IAssetArchiveSource.h"

namespace PVA::GUI {
class AssetRemoteService;
} // namespace PVA::GUI

namespace PVA::Core::Services {

// Gives the editor's savers the archive exchange of the presentation, which the editor may not
// include by itself.
class AssetArchiveSource final : public Controllers::IAssetArchiveSource {
public:
    explicit AssetArchiveSource(GUI::AssetRemoteService& remote) : remote_(remote) {}

    std::optional<AssetInfo> GetAsset(const Models::IWidget& widget) override;
    // A new preset's archive is built from the images its control shows in its widget, an
    // updated one's from the preset's own images; other actions carry none.
    std::optional<AssetInfo> GetAsset(const Models::ControlModel& preset, Controllers::PresetEncodeAction action) override;
    void TryLoadAsset(const NetworkCore::WidgetInfo& widget, const AssetInfo& asset) override;

private:
    GUI::AssetRemoteService& remote_;
};

} // namespace PVA::Core::Services
