#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "model/enums/InteractableComponentStateType.h"

#include <functional>
#include <string>

namespace engine {
class Image;
} // namespace engine

namespace PVA::GUI {

class Button;
class UiLabel;

// One row of a favourite field's list: a clipboard text to pick, over a delimiter line.
class AddToFavouriteDropdownInputListItem final : public engine::Component {
public:
    AddToFavouriteDropdownInputListItem() = default;
    AddToFavouriteDropdownInputListItem(const AddToFavouriteDropdownInputListItem& other)
        : engine::Component(other), _background(other._background), _delimiter(other._delimiter), _label(other._label), _button(other._button)
    {
    }
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<AddToFavouriteDropdownInputListItem>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    // Shows the text; a tap runs `onTap`, the row's only listener.
    void Show(const std::string& text, std::function<void()> onTap);
    // Height, delimiter and label from the global dropdown-input theme for the state.
    void ApplyStyle(InteractableComponentStateType state);
    std::string Text() const;
    Button* GetButton() const { return _button.Get(); }

    engine::Handle<engine::Image> _background;
    engine::Handle<engine::Image> _delimiter;
    engine::Handle<UiLabel> _label;
    engine::Handle<Button> _button;

private:
    engine::Subscription tap_;
};

} // namespace PVA::GUI
