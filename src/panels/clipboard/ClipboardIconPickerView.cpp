/*
 * Fills a strip with clipboard pictures fetched asynchronously from local storage. EnablePanel
 * starts a build that asks for one hash, then schedules the next for the following frame; each
 * answer is placed by its index in the history, not by its arrival. A change of the image cache
 * clears the strip at once and rebuilds it on the next frame. Every clear replaces the token that
 * pending fetches watch and moves the tiles to a spare list, which later builds use up before
 * making new ones.
 */
#include "panels/clipboard/ClipboardIconPickerView.h"

#include "engine/loop/Scheduler.h"
#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "foundation/app/OrientationTools.h"
#include "panels/clipboard/ClipboardIconPickerItemView.h"
#include "panels/clipboard/ClipboardItemOrientation.h"
#include "panels/framework/PanelItemGroup.h"
#include "panels/framework/PanelViewParts.h"
#include "runtime/events/ClipboardEvents.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/theme/PanelsUiSettings.h"
#include "toolkit/theme/ThemeRules.h"

#include <algorithm>

namespace PVA::GUI {

DynamicUiPanel& ClipboardIconPickerView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& view = PanelViewParts::NewPanel<ClipboardIconPickerView>(scene, parent, "ClipboardImagePicker");
    view.strip_.Build(scene, view.Owner());
    view.group_ = &view.strip_.Content().AddComponent<PanelItemGroup>();
    view.group_->Awake();
    // Captures the view by reference, so the group must not report a selection after the view is
    // gone. The cast holds because AddClipboardImage adds only this tile type.
    view.group_->OnItemSelected = [&view](PanelItemViewBase& item, bool selected) {
        if (selected && view.onImageSelected_) {
            view.onImageSelected_(static_cast<ClipboardIconPickerItemView&>(item).Model());
        }
    };
    view.emptyPlug_ = &PanelViewParts::Stretch(scene, "EmptyPlug", view.Owner());
    auto& label = PanelViewParts::Label(*view.emptyPlug_, "No images in the clipboard", engine::TextAnchor::MiddleCenter);
    label.SetColor(ThemeRules::GlobalLabelColor(InteractableComponentStateType::Disabled));
    label.SetFontSize(ThemeRules::Font(14));
    view.emptyPlug_->SetActive(false);
    return view;
}

void ClipboardIconPickerView::UpdateLayout()
{
    const auto& t = *PanelsUiSettings::Instance();
    ClipboardItemOrientation::SetPanelPosition(*this);
    strip_.Inset(t.GetClipboardImagePanelScrollMargin());
    const auto cell = t.GetClipboardImageItemSize();
    strip_.Layout(OrientationTools::SelectOnOrientation(true, false), 1, {cell.width, cell.height}, t.GetClipboardImageItemSpacing(), false);
    _background->SetColor(t.GetClipboardImagePanelColor());
}

void ClipboardIconPickerView::EnablePanel(std::function<void(const Result&)> onValueSelected, ImageHashes imageHashes)
{
    // Both callbacks are stored before the build, since GenerateClipboardItems calls imageHashes_
    // at once.
    imageHashes_ = std::move(imageHashes);
    onImageSelected_ = std::move(onValueSelected);
    ShowPanel();
    UpdateLayout();
    GenerateClipboardItems();
    cacheUpdated_ = Core::Signals::UpdateClipboardCacheEvent::SubscribeToken([this](Core::Signals::ClipboardValueType type) {
        if (type != Core::Signals::ClipboardValueType::Image) {
            return;
        }
        ClearAllItems();
        if (auto* scheduler = engine::Scheduler::Current()) {
            rebuild_ = scheduler->NextFrame([this] { GenerateClipboardItems(); });
        }
    });
}

// Clearing also stops a build in progress. With both subscriptions gone, neither a cache change
// nor a waiting rebuild can refill the hidden panel; imageHashes_ stays until the next
// EnablePanel.
void ClipboardIconPickerView::DisablePanel()
{
    DynamicUiPanel::DisablePanel();
    ClearAllItems();
    cacheUpdated_.Dispose();
    rebuild_.Dispose();
    onImageSelected_ = nullptr;
}

void ClipboardIconPickerView::ClearAllItems()
{
    createJob_.Dispose();
    // Dropping the only strong reference expires the weak one each running fetch holds; the number
    // inside is never read.
    generation_ = std::make_shared<int>(0);
    group_->ClearItems();
    for (auto* item : items_) {
        item->Owner().SetActive(false);
        spare_.push_back(item);
    }
    items_.clear();
    indexes_.clear();
}

void ClipboardIconPickerView::GenerateClipboardItems()
{
    ClearAllItems();
    // Shared by the whole chain of frames, so the history is read once per build and the indexes
    // stay fixed.
    auto hashes = std::make_shared<std::vector<std::string>>(imageHashes_ ? imageHashes_() : std::vector<std::string>{});
    CreateNext(std::move(hashes), 0);
}

void ClipboardIconPickerView::CreateNext(std::shared_ptr<std::vector<std::string>> hashes, std::size_t index)
{
    if (index >= hashes->size()) {
        // With 3 hashes, the call for index 3 ends here. Pictures may still be on the way, so the
        // placeholder can show now and be hidden by AddClipboardImage when a tile lands.
        emptyPlug_->SetActive(items_.empty());
        return;
    }
    emptyPlug_->SetActive(false);
    AddClipboardImage((*hashes)[index], index, generation_);
    // One asked for each frame.
    if (auto* scheduler = engine::Scheduler::Current()) {
        createJob_ = scheduler->NextFrame([this, hashes = std::move(hashes), index] { CreateNext(hashes, index + 1); });
    }
}

// Takes the hash and token by value, as the coroutine can go on after CreateNext has returned.
engine::Task<void> ClipboardIconPickerView::AddClipboardImage(std::string hash, std::size_t index, std::weak_ptr<int> generation)
{
    auto* storage = Network::LocalStorageService::Instance();
    if (storage == nullptr) {
        co_return;
    }
    auto fetch = storage->GetStorageItemAsSprite(hash);
    const auto result = co_await fetch;
    // A picture that arrives after its strip was cleared (or the panel went) is not added.
    if (!result || generation.expired()) {
        co_return;
    }
    ClipboardIconPickerItemView* item = nullptr;
    if (spare_.empty()) {
        item = &ClipboardIconPickerItemView::Build(Owner().GetScene(), strip_.Content());
    } else {
        item = spare_.back();
        spare_.pop_back();
    }
    item->Owner().SetActive(true);
    item->SetModel(*result);
    item->UpdateState(InteractableComponentStateType::Enabled);
    group_->AddItem(*item);
    Place(*item, index);
    emptyPlug_->SetActive(false);
}

void ClipboardIconPickerView::Place(ClipboardIconPickerItemView& item, std::size_t index)
{
    // Before the first tile of a later place in the history, so the strip keeps the history's order.
    const auto at = std::upper_bound(indexes_.begin(), indexes_.end(), index);
    // indexes_ is sorted and runs parallel to items_, so one position serves both. With indexes_
    // {0, 2, 5}, a picture for index 3 gets position 2, giving {0, 2, 3, 5}; a failed fetch just
    // leaves a gap.
    const auto position = static_cast<std::size_t>(at - indexes_.begin());
    indexes_.insert(at, index);
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(position), &item);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        items_[i]->Owner().SetSiblingIndex(static_cast<int>(i));
    }
}

std::vector<ClipboardIconPickerItemView*> ClipboardIconPickerView::Items() const { return items_; }

} // namespace PVA::GUI
