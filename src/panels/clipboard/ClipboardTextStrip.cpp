/*
 * Keeps a strip of text tiles in step with the clipboard history. Generate reads the texts,
 * filters them and gives each a spare tile or a new one; a change of the text cache clears the
 * strip at once and schedules Generate for the next frame. Build must come first, because the
 * later steps use the group and the placeholder it makes. A pick travels from the group through
 * the stored callback as the tile's text.
 */
#include "panels/clipboard/ClipboardTextStrip.h"

#include "engine/loop/Scheduler.h"
#include "engine/scene/SceneObject.h"
#include "panels/framework/PanelItemGroup.h"
#include "panels/framework/PanelViewParts.h"
#include "runtime/events/ClipboardEvents.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {

void ClipboardTextStrip::Build(engine::Scene& scene, engine::SceneObject& parent, const std::string& emptyText)
{
    strip_.Build(scene, parent);
    group_ = &strip_.Content().AddComponent<PanelItemGroup>();
    group_->Awake();
    // Captures this, so the strip must keep its address once built.
    group_->OnItemSelected = [this](PanelItemViewBase& item, bool selected) {
        if (selected && onSelected_) {
            onSelected_(static_cast<ClipboardTextPickerItemView&>(item).Model());
        }
    };
    emptyPlug_ = &PanelViewParts::Stretch(scene, "EmptyPlug", parent);
    auto& label = PanelViewParts::Label(*emptyPlug_, emptyText, engine::TextAnchor::MiddleCenter);
    label.SetColor(ThemeRules::GlobalLabelColor(InteractableComponentStateType::Disabled));
    emptyPlug_->SetActive(false);
}

void ClipboardTextStrip::SetLook(const ClipboardTextPickerItemView::Look& look)
{
    look_ = look;
    if (auto* label = emptyPlug_->GetComponent<UiLabel>()) {
        label->SetFontSize(look.FontSize);
    }
    // Tiles on show change at once; spares get the look when Generate reuses them.
    for (auto* item : items_) {
        item->SetLook(look_);
    }
}

void ClipboardTextStrip::Enable(Texts texts, Filter filter, std::function<void(const std::string&)> onSelected)
{
    texts_ = std::move(texts);
    filter_ = std::move(filter);
    onSelected_ = std::move(onSelected);
    Generate();
    // Replaced, so enabling twice follows the history once.
    cacheUpdated_ = Core::Signals::UpdateClipboardCacheEvent::SubscribeToken([this](Core::Signals::ClipboardValueType type) {
        if (type != Core::Signals::ClipboardValueType::Text) {
            return;
        }
        ClearAllItems();
        if (auto* scheduler = engine::Scheduler::Current()) {
            rebuild_ = scheduler->NextFrame([this] { Generate(); });
        }
    });
}

void ClipboardTextStrip::Disable()
{
    // Both subscriptions go first, so nothing scheduled refills the strip afterwards; texts_ and
    // filter_ stay set.
    cacheUpdated_.Dispose();
    rebuild_.Dispose();
    ClearAllItems();
    onSelected_ = nullptr;
}

void ClipboardTextStrip::Generate()
{
    ClearAllItems();
    const auto texts = texts_ ? texts_() : std::vector<std::string>{};
    for (const auto& text : texts) {
        if (filter_ && !filter_(text)) {
            continue;
        }
        ClipboardTextPickerItemView* item = nullptr;
        if (spare_.empty()) {
            item = &ClipboardTextPickerItemView::Build(strip_.Content().GetScene(), strip_.Content());
        } else {
            // Taken from the back: after clearing A, B, C the tile of C serves the first text,
            // which is why its sibling index is set anew below.
            item = spare_.back();
            spare_.pop_back();
        }
        item->Owner().SetActive(true);
        // Last among the strip's tiles, so the tiles keep the history's order.
        item->Owner().SetSiblingIndex(static_cast<int>(items_.size()));
        item->SetModel(text);
        item->SetLook(look_);
        item->UpdateState(InteractableComponentStateType::Enabled);
        group_->AddItem(*item);
        items_.push_back(item);
    }
    emptyPlug_->SetActive(items_.empty());
    strip_.ResetScroll();
}

void ClipboardTextStrip::ClearAllItems()
{
    // The group lets go of the tiles before they are hidden and set aside.
    group_->ClearItems();
    for (auto* item : items_) {
        item->Owner().SetActive(false);
        spare_.push_back(item);
    }
    items_.clear();
}

} // namespace PVA::GUI
