#pragma once

#include "engine/loop/Task.h"
#include "engine/reactive/Disposable.h"
#include "network/LocalStorageService.h"
#include "panels/framework/DynamicUiPanel.h"
#include "panels/framework/PanelStrip.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace PVA::GUI {

class ClipboardIconPickerItemView;
class PanelItemGroup;

// The desktop's clipboard images as a strip of tiles, one asked for each frame; each stands at
// its place in the history whenever its picture arrives.
class ClipboardIconPickerView final : public DynamicUiPanel {
public:
    using ImageHashes = std::function<std::vector<std::string>()>;
    using Result = Network::LocalStorageService::CachedSpriteResult;
    static constexpr const char* TemplateKey = "DynamicUiPanel.ClipboardImage";
    static DynamicUiPanel& Build(engine::Scene& scene, engine::SceneObject& parent);

    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    void EnablePanel(std::function<void(const Result&)> onValueSelected, ImageHashes imageHashes);
    void DisablePanel() override;
    void RedrawOnOrientationChanged() override { UpdateLayout(); }
    void GenerateClipboardItems();
    void ClearAllItems();

    // The tiles in their order on the strip.
    std::vector<ClipboardIconPickerItemView*> Items() const;
    engine::SceneObject& EmptyPlug() const { return *emptyPlug_; }

private:
    void UpdateLayout();
    void CreateNext(std::shared_ptr<std::vector<std::string>> hashes, std::size_t index);
    engine::Task<void> AddClipboardImage(std::string hash, std::size_t index, std::weak_ptr<int> generation);
    void Place(ClipboardIconPickerItemView& item, std::size_t index);

    PanelStrip strip_;
    PanelItemGroup* group_ = nullptr;
    engine::SceneObject* emptyPlug_ = nullptr;
    std::vector<ClipboardIconPickerItemView*> items_;
    std::vector<std::size_t> indexes_;
    std::vector<ClipboardIconPickerItemView*> spare_;
    ImageHashes imageHashes_;
    std::function<void(const Result&)> onImageSelected_;
    // Replaced by every clear: fetches that answer for an older build add nothing.
    std::shared_ptr<int> generation_ = std::make_shared<int>(0);
    engine::Subscription createJob_, cacheUpdated_, rebuild_;
};

} // namespace PVA::GUI
