#pragma once

#include "engine/reactive/Disposable.h"
#include "panels/clipboard/ClipboardTextPickerItemView.h"
#include "panels/framework/PanelStrip.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class PanelItemGroup;
class UiLabel;

// The strip of clipboard-history texts the text pickers, the colour picker and the keystroke and
// open-on-PC panels show: one tile a text, in the history's order, a placeholder when there is
// none, rebuilt the frame after each change of the history while it is shown. Tiles are recycled.
class ClipboardTextStrip {
public:
    using Texts = std::function<std::vector<std::string>()>;
    using Filter = std::function<bool(const std::string&)>;

    void Build(engine::Scene& scene, engine::SceneObject& parent, const std::string& emptyText);
    // A text is shown when the filter (if any) passes it.
    void Enable(Texts texts, Filter filter, std::function<void(const std::string&)> onSelected);
    // Clears the tiles and stops following the history.
    void Disable();
    void Generate();
    void ClearAllItems();
    void SetLook(const ClipboardTextPickerItemView::Look& look);

    PanelStrip& Strip() { return strip_; }
    const std::vector<ClipboardTextPickerItemView*>& Items() const { return items_; }
    engine::SceneObject& EmptyPlug() const { return *emptyPlug_; }
    bool IsFollowingClipboard() const { return !cacheUpdated_.IsDisposed(); }

private:
    PanelStrip strip_;
    PanelItemGroup* group_ = nullptr;
    engine::SceneObject* emptyPlug_ = nullptr;
    std::vector<ClipboardTextPickerItemView*> items_;
    std::vector<ClipboardTextPickerItemView*> spare_;
    ClipboardTextPickerItemView::Look look_;
    Texts texts_;
    Filter filter_;
    std::function<void(const std::string&)> onSelected_;
    engine::Subscription cacheUpdated_;
    engine::Subscription rebuild_;
};

} // namespace PVA::GUI
