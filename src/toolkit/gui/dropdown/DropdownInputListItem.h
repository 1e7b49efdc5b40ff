#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventHandlers.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Vector2.h"

#include <functional>
#include <string>

namespace engine {
class Text;
} // namespace engine

namespace PVA::GUI {

class UiLabel;

// One row of a dropdown's list. A press and a release close together pick it; a press that
// moved further was a scroll of the list and picks nothing.
class DropdownInputListItem : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    DropdownInputListItem() = default;
    DropdownInputListItem(const DropdownInputListItem& other)
        : engine::Component(other), _label(other._label), _labelLegacy(other._labelLegacy)
    {
    }
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<DropdownInputListItem>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    // Shows the text; onClick becomes the only click handler.
    void Initialize(std::string text, std::function<void(const std::string&)> onClick);
    void Enable(bool enable);
    bool Enabled() const { return _enable; }
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    // Picks the row whether it is enabled or not.
    void OnItemClick();
    void RefreshView();
    const std::string& Text() const { return _text; }

    static constexpr engine::Color kLabelDisabled{0.5f, 0.5f, 0.5f, 1};
    static constexpr engine::Color kLegacyDisabled{0.73f, 0.73f, 0.73f, 1};

    engine::Handle<UiLabel> _label;
    engine::Handle<engine::Text> _labelLegacy;

private:
    std::function<void(const std::string&)> OnClick;
    std::string _text;
    bool _enable = true;
    engine::Color _defaultColor = engine::Color::White();
    engine::Vector2 _cachedInputPos;
};

} // namespace PVA::GUI
