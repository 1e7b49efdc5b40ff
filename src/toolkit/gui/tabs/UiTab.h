#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace PVA::GUI {

class Toggle;
class UiLabel;
class UiRippleVfx;
struct TabData;

// One tab of a tab strip: a toggle with a background, an optional icon and labels, and a press
// ripple that is on while the tab is in use.
class UiTab : public engine::Component {
public:
    UiTab() = default;
    UiTab(const UiTab& other) : engine::Component(other) {}
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<UiTab>(*this); }

    // Shows the data (which must outlive the tab's use) with the toggle off, silently.
    void Initialize(const TabData& data);
    // Switches the ripple off and drops every listener of the toggle.
    void Dispose();

    engine::Image* Icon() const { return _icon.Get(); }
    const TabData* Data() const { return _data; }
    Toggle* GetToggle() const { return _toggle.Get(); }
    engine::Image* Background() const { return _background.Get(); }
    UiLabel* Label() const { return _label.Get(); }
    engine::Text* LabelLegacy() const { return _labelLegacy.Get(); }
    UiRippleVfx* Vfx() const { return _vfx.Get(); }
    engine::RectTransform& RectTransform() const;

private:
    void EnsureInitialized();

    engine::Handle<engine::Image> _icon;
    const TabData* _data = nullptr;
    engine::Handle<Toggle> _toggle;
    engine::Handle<engine::Image> _background;
    engine::Handle<UiLabel> _label;
    engine::Handle<engine::Text> _labelLegacy;
    engine::Handle<UiRippleVfx> _vfx;
    bool _initialized = false;
};

} // namespace PVA::GUI
