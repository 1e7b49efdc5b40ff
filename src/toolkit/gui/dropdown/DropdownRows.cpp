/*
 * Does the list work for a dropdown: it rents rows from a pool, sizes the scroll view to them and
 * links its visibility to a trigger. EnsurePool has to come before Build, and ReturnAll before
 * each rebuild, because Build adds to the rows already active.
 */
#include "toolkit/gui/dropdown/DropdownRows.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/gui/ToggleSwitchImages.h"
#include "toolkit/gui/dropdown/DropdownInputListItem.h"

namespace PVA::GUI {

namespace {
constexpr int kPrepared = 5;
} // namespace

void DropdownRows::EnsurePool(engine::ScrollRect& scrollView, DropdownInputListItem& rowTemplate)
{
    if (_itemPool) {
        return;
    }
    _activeItems.reserve(kPrepared);
    _itemPool = std::make_unique<Merrowin::Utils::ViewObjectPool<DropdownInputListItem>>(scrollView.Content(), rowTemplate, kPrepared);
}

void DropdownRows::Build(engine::ScrollRect& scrollView, const std::vector<std::string>& data, const Pick& pick)
{
    for (const auto& text : data) {
        DropdownInputListItem& row = _itemPool->Rent();
        row.Initialize(text, pick);
        // Shown only after its text and callback are set.
        row.Owner().SetActive(true);
        _activeItems.emplace_back(&row);
    }
    scrollView.SetVerticalNormalizedPosition(1);
    auto& rect = scrollView.Transform();
    rect.SetSizeDelta({rect.SizeDelta().x, HeightFor(_activeItems.size())});
}

void DropdownRows::ReturnAll()
{
    for (const auto& handle : _activeItems) {
        if (auto* row = handle.Get(); row && _itemPool) {
            _itemPool->Return(*row);
        }
    }
    _activeItems.clear();
}

void DropdownRows::DisposePool()
{
    if (_itemPool) {
        _itemPool->Dispose();
    }
}

void DropdownRows::Disable(const std::string& key)
{
    for (const auto& handle : _activeItems) {
        if (auto* row = handle.Get(); row && row->Text() == key) {
            // Only the first match is disabled: a duplicate further down stays enabled, and a
            // rebuild enables its rows again.
            row->Enable(false);
            return;
        }
    }
}

void DropdownRows::BindTrigger(ToggleSwitchImages& trigger, engine::ScrollRect& scrollView, std::function<void()> onShow)
{
    // Captured as a handle because the trigger may outlive the list; the callback then finds null
    // and does nothing.
    engine::Handle<engine::ScrollRect> view(&scrollView);
    trigger.Subscribe([view, onShow = std::move(onShow)](bool on) {
        auto* list = view.Get();
        if (!list) {
            return;
        }
        if (on) {
            // Runs before the list appears, so a subscriber can refresh the rows unseen. The
            // function must not be empty.
            onShow();
            list->Owner().SetActive(true);
        } else {
            list->Owner().SetActive(false);
        }
    });
}

void DropdownRows::Close(engine::ScrollRect* scrollView)
{
    if (scrollView) {
        scrollView->Owner().SetActive(false);
    }
}

void DropdownRows::Collapse(engine::ScrollRect* scrollView, ToggleSwitchImages* trigger)
{
    Close(scrollView);
    if (trigger) {
        trigger->SilentToggle(false);
    }
}

void DropdownRows::Unbind(engine::ScrollRect* scrollView, ToggleSwitchImages* trigger)
{
    if (trigger) {
        // Cleared first, so the toggle in Collapse cannot reach the old callback.
        trigger->ClearSubscriptions();
    }
    Collapse(scrollView, trigger);
}

float DropdownRows::HeightFor(std::size_t rows)
{
    // No row or one gives 110 and two give 190; from three on the height stays at 280 however many
    // follow.
    return rows >= 3 ? 280.f : rows == 2 ? 190.f : 110.f;
}

} // namespace PVA::GUI
