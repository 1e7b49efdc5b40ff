#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Vector2.h"
#include "toolkit/theme/ShellThemeEnums.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Image;
} // namespace engine

namespace PVA::GUI {

class ActionBarComponentView;

// The strip across the top of the screen: its background and its fixed component views, in the
// order every redraw pass walks them.
class ActionBarView final : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ActionBarView>(); }

    engine::Handle<engine::Image> Background;
    std::vector<engine::Handle<ActionBarComponentView>> Components;
    // The buttons' bindings to the GUI layer's click handlers; they end with the bar.
    engine::CompositeDisposable Clicks;

    engine::Vector2 Size() const;
    void SetHeight(float height);
    void SetBackgroundColor(engine::Color colour);
    ActionBarComponentView* GetComponent(ActionBarComponentType type) const;
    std::vector<ActionBarComponentView*> Views() const;
    // The first title input takes the keyboard focus (a few frames later); nothing without one.
    void SetTitleInputInFocus() const;
    // The search input's text; none without a search input.
    std::optional<std::string> GetSearchInputTextValue() const;
    // The callback gets the search input's text once typing pauses; it replaces the one before.
    void SubscribeToSearchInputTextChange(std::function<void(const std::string&)> callback) const;
};

} // namespace PVA::GUI
