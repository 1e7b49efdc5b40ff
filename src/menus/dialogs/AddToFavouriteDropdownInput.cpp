/*
 * Runs a text field that unfolds into a pick list. State changes go through SetState, which wakes
 * the component if needed, lets ApplyState rebuild rows, sizes, colours and text, and then tells
 * the listener. While the list is open the typed text sits in _cachedInputText; tapping a row
 * replaces it and collapses the field, which writes it back to the input. The list's texts are
 * fetched from the data provider at each ApplyState, and Update only keeps the scroll handle in
 * step.
 */
#include "menus/dialogs/AddToFavouriteDropdownInput.h"

#include "shell/MenuItemViewExpandAnimation.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GridLayoutGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/tween/Tween.h"
#include "engine/scene/tween/TweenExtensions.h"
#include "foundation/text/UiTextHelper.h"
#include "toolkit/TweenHandlerStaticFactory.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/input/UiInputField.h"
#include "toolkit/theme/GlobalUiSettings.h"

#include <algorithm>

namespace PVA::GUI {

namespace {

// Applied to text coming from the input or from a row, so a marker added for display does not end
// up in the committed text.
std::string Unmarked(std::string_view text) { return MerrowinLab::Utils::UiTextHelper::ClearSpecialString(text); }

} // namespace

// The handles still point at the source's parts until RemapReferences runs. Callbacks,
// placeholders, limit, pool and subscriptions start fresh, so the owner has to set up a clone
// itself; the subscriptions capture the source's this and must not be shared.
AddToFavouriteDropdownInput::AddToFavouriteDropdownInput(const AddToFavouriteDropdownInput& other)
    : engine::Component(other), _inputBackground(other._inputBackground), _input(other._input), _expandButton(other._expandButton),
      _expandIcon(other._expandIcon), _expandAnimation(other._expandAnimation), _dropdownListPanel(other._dropdownListPanel), _dropdownScrollbar(other._dropdownScrollbar),
      _dropdownScrollbarImage(other._dropdownScrollbarImage), _dropdownListPanelContent(other._dropdownListPanelContent),
      _dropdownListGridContent(other._dropdownListGridContent), _listItemTemplate(other._listItemTemplate)
{
}

void AddToFavouriteDropdownInput::RemapReferences(const engine::CloneMap& map)
{
    _inputBackground = map.MapComponent(_inputBackground.Get());
    _input = map.MapComponent(_input.Get());
    _expandButton = map.MapComponent(_expandButton.Get());
    _expandIcon = map.Map(_expandIcon.Get());
    _expandAnimation = map.MapComponent(_expandAnimation.Get());
    _dropdownListPanel = map.Map(_dropdownListPanel.Get());
    _dropdownScrollbar = map.Map(_dropdownScrollbar.Get());
    _dropdownScrollbarImage = map.MapComponent(_dropdownScrollbarImage.Get());
    _dropdownListPanelContent = map.Map(_dropdownListPanelContent.Get());
    _dropdownListGridContent = map.MapComponent(_dropdownListGridContent.Get());
    _listItemTemplate = map.MapComponent(_listItemTemplate.Get());
}

void AddToFavouriteDropdownInput::EnsureAwake()
{
    if (_isAwakened) {
        return;
    }
    _isAwakened = true;
    // Without a template there is no pool, and the field then opens with no rows.
    if (auto* row = _listItemTemplate.Get()) {
        _listItemPool = std::make_unique<Merrowin::Utils::ViewObjectPool<AddToFavouriteDropdownInputListItem>>(_dropdownListPanelContent.Get(), *row, 3);
    }
    if (auto* input = _input.Get()) {
        _textChanged = input->OnValueChanged().Subscribe([this](const std::string&, const std::string& text) { _cachedInputText = Unmarked(text); });
    }
    if (auto* expand = _expandButton.Get()) {
        _expandClick = expand->OnClick.Subscribe([this] { SetState(_currentState == State::Enabled ? State::Active : State::Enabled, true); });
    }
    _currentState = State::Enabled;
    ApplyState();
}

void AddToFavouriteDropdownInput::OnDestroy()
{
    if (_dropdownExpandTweener) {
        _dropdownExpandTweener->Kill(false);
    }
}

void AddToFavouriteDropdownInput::SetState(State state, bool notify)
{
    // A caller may set the state before Awake has run; the pool and subscriptions must exist
    // before the rows are built.
    EnsureAwake();
    _currentState = state;
    ApplyState();
    if (notify && _onStateChanged) {
        _onStateChanged(state);
    }
}

void AddToFavouriteDropdownInput::ClearInput(const std::string& text)
{
    _cachedInputText = text;
    if (auto* input = _input.Get()) {
        input->SetText(text);
    }
}

// Cleaned again on reading because ClearInput stores its text as given.
std::string AddToFavouriteDropdownInput::GetInputText() const { return Unmarked(_cachedInputText); }

// For example, input 40, three rows of 30 with delimiters of 2, and a bottom margin of 8 give 40 +
// 96 + 8 = 144. A list margin of 6, a top margin of 4, padding of 5 + 5 and two gaps of 2 add 24,
// making 168.
float AddToFavouriteDropdownInput::GetExpandedHeight() const
{
    const auto* theme = GlobalUiSettings::Instance();
    if (!theme) {
        return 0;
    }
    const float input = theme->GetDropdownInputHeight();
    const float rows = (theme->GetDropdownInputItemHeight() + theme->GetDropdownInputItemDelimiterHeight()) * static_cast<float>(_data.size());
    float height = input + rows + static_cast<float>(theme->GetDropdownInputContentMargin().bottom);
    // The check also keeps size() - 1 from wrapping round to a huge unsigned number on an empty
    // list.
    if (!_data.empty()) {
        const auto padding = theme->GetDropdownInputContentPadding();
        height += theme->GetDropdownInputListMarginTop() + static_cast<float>(theme->GetDropdownInputContentMargin().top + padding.top + padding.bottom) +
                  theme->GetDropdownInputContentSpacing() * static_cast<float>(_data.size() - 1);
    }
    // std::clamp needs its upper bound to be no less than the lower one. With input 40 and a limit
    // of 20, the inner max lifts the bound to 40 and the field just stays closed in height.
    return std::clamp(height, input, std::max(input, std::min(theme->GetDropdownInputMaxHeight(), _heightLimit)));
}

void AddToFavouriteDropdownInput::ApplyState()
{
    // Rows go back to the pool on every call, even when the list stays open, so the loop at the
    // end starts from none.
    for (auto& row : _listItems) {
        if (auto* item = row.Get(); item && _listItemPool) {
            _listItemPool->Return(*item);
        }
    }
    _listItems.clear();
    // Has to come before the tween below, since GetExpandedHeight counts _data. A later change in
    // the provider's texts shows only at the next state change.
    _data = _dataProvider ? _dataProvider() : std::vector<std::string>{};
    const bool active = _currentState == State::Active;
    if (auto* list = _dropdownListPanel.Get()) {
        list->SetActive(active);
    }
    const auto* theme = GlobalUiSettings::Instance();
    if (!theme) {
        return;
    }
    const float inputHeight = theme->GetDropdownInputHeight();
    auto& rect = Owner().Transform();
    // The running tween is stopped first, so that two of them do not pull the same size towards
    // different heights.
    if (_dropdownExpandTweener) {
        _dropdownExpandTweener->Kill(false);
    }
    _dropdownExpandTweener = engine::TweenExtensions::SizeDelta(TweenHandlerStaticFactory::Manager(), rect,
                                                                {rect.SizeDelta().x, active ? GetExpandedHeight() : inputHeight},
                                                                theme->GetDropdownInputExpandSpeed());
    if (auto* background = _inputBackground.Get()) {
        background->SetColor(theme->GetDropdownInputColor());
    }
    if (auto* input = _input.Get()) {
        auto& field = input->Owner().Transform();
        field.SetOffsetMin({theme->GetDropdownInputMarginLeft(), field.OffsetMin().y});
        // The expand button is a square of the input's height, so the text ends before it: height
        // 40 and right margin 8 give an offset of -48.
        field.SetOffsetMax({-theme->GetDropdownInputMarginRight() - inputHeight, field.OffsetMax().y});
        field.SetSizeDelta({field.SizeDelta().x, inputHeight});
        input->SetFontSize(theme->GetDropdownInputFontSize());
        input->SetLetterSpacing(theme->GetDropdownInputLetterSpacing());
        input->SetLabelFontColor(theme->GetDropdownInputFontColor(_currentState));
        input->SetPlaceholderFontColor(theme->GetDropdownInputPlaceholderFontColor(_currentState));
        // The text is cached before the input is blanked, or it would be lost. A Disabled field
        // takes neither branch and keeps its text, placeholder and interactability.
        if (active) {
            input->SetPlaceholderText(_activeInputPlaceholder);
            _cachedInputText = Unmarked(input->GetText());
            input->SetText("");
            input->SetInteractable(false);
        } else if (_currentState == State::Enabled) {
            input->SetPlaceholderText(_enabledInputPlaceholder);
            input->SetText(_cachedInputText);
            input->SetInteractable(true);
        }
    }
    if (auto* icon = _expandIcon.Get()) {
        const float size = theme->GetDropdownInputExpandIconSize();
        icon->Transform().SetSizeDelta({size, size});
    }
    if (auto* turn = _expandAnimation.Get()) {
        turn->UpdateState(_currentState);
    }
    if (auto* expand = _expandButton.Get()) {
        expand->Owner().Transform().SetSizeDelta({inputHeight, inputHeight});
    }
    if (auto* list = _dropdownListPanel.Get()) {
        const auto margin = theme->GetDropdownInputContentMargin();
        auto& area = list->Transform();
        area.SetOffsetMin({static_cast<float>(margin.left), static_cast<float>(margin.bottom)});
        // These insets match those in GetExpandedHeight: with its example numbers the list starts
        // 40 + 6 + 4 = 50 below the top and ends 8 above the bottom, leaving 110 of 168. Change
        // both together.
        area.SetOffsetMax({-static_cast<float>(margin.right), -(inputHeight + theme->GetDropdownInputListMarginTop() + static_cast<float>(margin.top))});
    }
    if (auto* grid = _dropdownListGridContent.Get()) {
        grid->SetPadding(theme->GetDropdownInputContentPadding());
        grid->SetSpacing({0, theme->GetDropdownInputContentSpacing()});
        grid->SetCellSize({rect.GetRect().width, theme->GetDropdownInputItemHeight()});
    }
    if (auto* bar = _dropdownScrollbarImage.Get()) {
        bar->SetColor(theme->GetDropdownInputScrollbarColor());
        auto& track = bar->Owner().Transform();
        track.SetSizeDelta({theme->GetDropdownInputScrollbarWidth(), track.SizeDelta().y});
    }
    if (!active || !_listItemPool) {
        return;
    }
    int order = 0;
    for (const auto& text : _data) {
        auto& row = _listItemPool->Rent();
        row.Show(text, [this, &row] { OnRowTap(row); });
        // The sibling index follows _data, whatever order the pool hands rows out in.
        row.Owner().SetSiblingIndex(order++);
        row.ApplyStyle(_currentState);
        _listItems.emplace_back(row);
    }
}

void AddToFavouriteDropdownInput::Update()
{
    auto* list = _dropdownListPanel.Get();
    auto* rows = _dropdownListPanelContent.Get();
    auto* bar = _dropdownScrollbar.Get();
    if (!list || !rows || !bar || !list->ActiveInHierarchy()) {
        return;
    }
    const float seen = list->Transform().GetRect().height;
    const float all = rows->Transform().GetRect().height;
    // The half unit of slack keeps the bar hidden over rounding differences, such as 100.3 against
    // 100. Requiring all > 0 protects the divisions below even if the visible height is negative.
    const bool scrolls = all > seen + 0.5f && all > 0;
    bar->SetActive(scrolls);
    if (!scrolls) {
        return;
    }
    // Dragging past either end must not push the handle off its track. With all = 400, seen = 100
    // and from = 150, the anchors become 0.375 and 0.625, a quarter of the track.
    const float from = std::clamp(rows->Transform().AnchoredPosition().y, 0.0f, all - seen);
    auto& handle = bar->Transform();
    handle.SetAnchorMin({1, 1 - (from + seen) / all});
    handle.SetAnchorMax({1, 1 - from / all});
    handle.SetOffsetMin({handle.OffsetMin().x, 0});
    handle.SetOffsetMax({handle.OffsetMax().x, 0});
}

void AddToFavouriteDropdownInput::OnRowTap(const AddToFavouriteDropdownInputListItem& row)
{
    // Copied first, because SetState returns the row to the pool. The cache must also be set
    // before SetState, which writes it into the input.
    const std::string text = Unmarked(row.Text());
    _cachedInputText = text;
    SetState(State::Enabled, true);
    if (_onMenuItemClick) {
        _onMenuItemClick(text);
    }
}

} // namespace PVA::GUI
