#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "foundation/pool/ViewObjectPool.h"
#include "menus/dialogs/AddToFavouriteDropdownInputListItem.h"
#include "model/enums/InteractableComponentStateType.h"

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GridLayoutGroup;
class Image;
class RectTransform;
class Tween;
} // namespace engine

namespace PVA::GUI {

class MenuItemViewExpandAnimation;

class Button;
class UiInputField;

// One field of the add-to-favourite dialog: a text entry with an expand button that opens a list
// of the clipboard's texts to pick from. Enabled it edits; Active it shows the list (the typed
// text is kept aside and comes back on collapsing). Sizes and colours come from the global
// dropdown-input theme. Main thread only.
class AddToFavouriteDropdownInput final : public engine::Component {
public:
    using State = InteractableComponentStateType;

    AddToFavouriteDropdownInput() = default;
    // A copy of the authored parts only.
    AddToFavouriteDropdownInput(const AddToFavouriteDropdownInput& other);
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<AddToFavouriteDropdownInput>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;
    void Awake() override { EnsureAwake(); }
    // The scroll bar's handle follows the list: as tall as the share of the rows in sight, where
    // they are; hidden while every row is in sight.
    void Update() override;
    void OnDestroy() override;

    void EnsureAwake();
    void SetState(State state, bool notify);
    State GetState() const { return _currentState; }
    // The committed text and the shown text both become `text`.
    void ClearInput(const std::string& text);
    // The committed text, truncation marker removed.
    std::string GetInputText() const;
    // Input height plus a row (and its delimiter) per listed text plus the content margin's
    // bottom, kept between the input height and the theme's maximum height (and the limit). Rows
    // also count the list's top insets and the grid's padding, which the list area leaves out:
    // without them the last row was cut where all of them fit.
    float GetExpandedHeight() const;
    // The most the field may grow to, so the dialog stays on the screen; past it the list scrolls.
    void SetExpandedHeightLimit(float limit) { _heightLimit = limit; }
    const std::vector<std::string>& Data() const { return _data; }
    const std::vector<engine::Handle<AddToFavouriteDropdownInputListItem>>& Rows() const { return _listItems; }

    void SetMenuItemCallback(std::function<void(const std::string&)> callback) { _onMenuItemClick = std::move(callback); }
    void SetEnabledInputPlaceholderText(std::string text) { _enabledInputPlaceholder = std::move(text); }
    void SetActiveInputPlaceholderText(std::string text) { _activeInputPlaceholder = std::move(text); }
    void SetDataProvider(std::function<std::vector<std::string>()> provider) { _dataProvider = std::move(provider); }
    void SubscribeToStateChanged(std::function<void(State)> callback) { _onStateChanged = std::move(callback); }
    void RemoveAllListeners() { _onStateChanged = nullptr; }

    engine::Handle<engine::Image> _inputBackground;
    engine::Handle<UiInputField> _input;
    engine::Handle<Button> _expandButton;
    engine::ObjectHandle _expandIcon;
    // Turns the expand icon with the field's state.
    engine::Handle<MenuItemViewExpandAnimation> _expandAnimation;
    engine::ObjectHandle _dropdownListPanel;
    engine::ObjectHandle _dropdownScrollbar;
    engine::Handle<engine::Image> _dropdownScrollbarImage;
    engine::ObjectHandle _dropdownListPanelContent;
    engine::Handle<engine::GridLayoutGroup> _dropdownListGridContent;
    engine::Handle<AddToFavouriteDropdownInputListItem> _listItemTemplate;

private:
    void ApplyState();
    void OnRowTap(const AddToFavouriteDropdownInputListItem& row);

    std::unique_ptr<Merrowin::Utils::ViewObjectPool<AddToFavouriteDropdownInputListItem>> _listItemPool;
    std::vector<engine::Handle<AddToFavouriteDropdownInputListItem>> _listItems;
    State _currentState = State::Enabled;
    std::shared_ptr<engine::Tween> _dropdownExpandTweener;
    std::function<void(State)> _onStateChanged;
    std::function<void(const std::string&)> _onMenuItemClick;
    std::function<std::vector<std::string>()> _dataProvider;
    std::vector<std::string> _data;
    std::string _cachedInputText;
    std::string _enabledInputPlaceholder;
    std::string _activeInputPlaceholder;
    float _heightLimit = std::numeric_limits<float>::max();
    engine::Subscription _textChanged;
    engine::Subscription _expandClick;
    bool _isAwakened = false;
};

} // namespace PVA::GUI
