#pragma once

#include "engine/scene/Handle.h"
#include "foundation/pool/ViewObjectPool.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class ScrollRect;
} // namespace engine

namespace PVA::GUI {

class DropdownInputListItem;
class ToggleSwitchImages;

// The list part both dropdowns share: pooled rows under the scroll view's content, the list's
// height by row count, and opening and closing through the trigger. Main thread only.
class DropdownRows {
public:
    using Pick = std::function<void(const std::string&)>;

    // The pool (5 rows in advance) is made on the first call.
    void EnsurePool(engine::ScrollRect& scrollView, DropdownInputListItem& rowTemplate);
    // One row per text, in order, each picking through `pick`; scrolls to the top and sizes the list.
    void Build(engine::ScrollRect& scrollView, const std::vector<std::string>& data, const Pick& pick);
    void ReturnAll();
    // Destroys the idle row views; the pool makes new ones when rented again.
    void DisposePool();
    // The first row with exactly this text is disabled.
    void Disable(const std::string& key);
    // Opens on the trigger turning on (raising onShow first), closes on it turning off.
    static void BindTrigger(ToggleSwitchImages& trigger, engine::ScrollRect& scrollView, std::function<void()> onShow);
    static void Close(engine::ScrollRect* scrollView);
    // Closes the list and switches the trigger off without its notification.
    static void Collapse(engine::ScrollRect* scrollView, ToggleSwitchImages* trigger);
    // Collapses and forgets the trigger's callback.
    static void Unbind(engine::ScrollRect* scrollView, ToggleSwitchImages* trigger);
    static float HeightFor(std::size_t rows);

    const std::vector<engine::Handle<DropdownInputListItem>>& Active() const { return _activeItems; }

private:
    std::vector<engine::Handle<DropdownInputListItem>> _activeItems;
    std::unique_ptr<Merrowin::Utils::ViewObjectPool<DropdownInputListItem>> _itemPool;
};

} // namespace PVA::GUI
