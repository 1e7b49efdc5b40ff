/*
 * Translates a row's model, the theme settings and the current authorization into the visibility,
 * size, text and colour of the row's parts. Setting a model redraws nothing: the update methods
 * have to be called afterwards, and those that need the model return early without one. The
 * sign-in row is the special case, as its state, text and switch follow
 * NetworkController::IsAuthorized() at the moment of the call instead of the model. Taps and
 * switch changes leave through one subscription each, which hand the row itself to the callback.
 */
#include "shell/drawer/NavigationDrawerMenuItemView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "network/NetworkController.h"
#include "shell/drawer/NavigationDrawerMenuItemViewModel.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/selection/UiSwitch.h"
#include "toolkit/theme/NavigationDrawerUiSettings.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {

namespace {

constexpr const char* SignedInText = "Authorized access";
constexpr const char* SignedOutText = "Sign in / Register";

} // namespace

// click_ and switchChange_ are left out on purpose: their callbacks capture the source row's this,
// so sharing them would report the wrong row. The model is shared by pointer, and the handles
// still name the source's parts until RemapReferences has run.
NavigationDrawerMenuItemView::NavigationDrawerMenuItemView(const NavigationDrawerMenuItemView& other)
    : engine::Component(other), Settings(other.Settings), RowButton(other.RowButton), Background(other.Background),
      Overlay(other.Overlay), LeftIcon(other.LeftIcon), Label(other.Label), Switch(other.Switch),
      ForwardIcon(other.ForwardIcon), Delimiter(other.Delimiter), model_(other.model_)
{
}

// A part handle added to the class needs a line here as well as in the copy constructor; otherwise
// the clone would go on driving the source row's part.
void NavigationDrawerMenuItemView::RemapReferences(const engine::CloneMap& map)
{
    RowButton = map.MapComponent(RowButton.Get());
    Background = map.MapComponent(Background.Get());
    Overlay = map.MapComponent(Overlay.Get());
    LeftIcon = map.MapComponent(LeftIcon.Get());
    Label = map.MapComponent(Label.Get());
    Switch = map.MapComponent(Switch.Get());
    ForwardIcon = map.MapComponent(ForwardIcon.Get());
    Delimiter = map.MapComponent(Delimiter.Get());
}

// False without a model, so it may be asked before one is set.
bool NavigationDrawerMenuItemView::IsSignIn() const { return model_ && model_->ContextType == NavMenuItemContextType::SignIn; }

void NavigationDrawerMenuItemView::SetPosition(float y)
{
    // Anchored y grows upwards, hence the sign: a row 96 below the top gets -96.
    auto& rect = Owner().Transform();
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, -y});
}

void NavigationDrawerMenuItemView::SetHeight(float height)
{
    // The size delta equals the height only because the builder anchors both vertical edges of the
    // row at the top. Its x is relative to the parent's width and has to be kept.
    auto& rect = Owner().Transform();
    rect.SetSizeDelta({rect.SizeDelta().x, height});
}

void NavigationDrawerMenuItemView::SetBackgroundMargin(float left, float right)
{
    // With left and right both 8 the offsets become -8 and 8, so a part anchored to both sides of
    // the row ends up 16 wider than it. The y offsets are kept, which preserves the separator's
    // thickness.
    for (engine::Component* part : {static_cast<engine::Component*>(Background.Get()), static_cast<engine::Component*>(Delimiter.Get())}) {
        if (part) {
            auto& rect = part->Owner().Transform();
            rect.SetOffsetMin({-left, rect.OffsetMin().y});
            rect.SetOffsetMax({right, rect.OffsetMax().y});
        }
    }
}

void NavigationDrawerMenuItemView::ShowPart(engine::Component* part, bool shown)
{
    if (part) {
        part->Owner().SetActive(shown);
    }
}

// The background is not in the list and keeps its visibility, so the row is made unresponsive
// through its button instead.
void NavigationDrawerMenuItemView::ForceVisisbilityOff()
{
    for (engine::Component* part : std::initializer_list<engine::Component*>{Overlay.Get(), LeftIcon.Get(), Label.Get(), Switch.Get(), ForwardIcon.Get(), Delimiter.Get()}) {
        ShowPart(part, false);
    }
    if (auto* button = RowButton.Get()) {
        button->Interactable = false;
    }
}

// Switches parts off as well as on, so a reused row loses what its former type showed.
// ItemForward, for example, gets overlay, icon, label and arrow, while switch and separator are
// hidden.
void NavigationDrawerMenuItemView::ForceDefaultVisibility()
{
    if (!model_) {
        return;
    }
    const auto type = model_->MenuItemType;
    const bool hasRow = type == UiMenuItemType::ItemDefault || type == UiMenuItemType::ItemSwitch || type == UiMenuItemType::ItemForward;
    for (engine::Component* part : std::initializer_list<engine::Component*>{Overlay.Get(), LeftIcon.Get(), Label.Get()}) {
        ShowPart(part, hasRow);
    }
    ShowPart(Switch.Get(), type == UiMenuItemType::ItemSwitch);
    ShowPart(ForwardIcon.Get(), type == UiMenuItemType::ItemForward);
    ShowPart(Delimiter.Get(), type == UiMenuItemType::Delimiter);
    // An authorized sign-in row of type ItemDefault gets false here; the same row signed out, or a
    // sign-in row of type ItemSwitch, gets true.
    if (auto* button = RowButton.Get()) {
        // A signed-in sign-in row is only a notice.
        button->Interactable = hasRow && !(type == UiMenuItemType::ItemDefault && IsSignIn() && Network::NetworkController::IsAuthorized());
    }
    if (type == UiMenuItemType::ItemSwitch) {
        SpecialSignInSwitchEnableCase();
    }
}

// Handles ordinary switches too: they get their raycasts back, which the same row may have lost
// while it showed the sign-in item. A sign-in switch takes no raycasts and only mirrors the
// authorization.
void NavigationDrawerMenuItemView::SpecialSignInSwitchEnableCase()
{
    auto* toggle = Switch.Get();
    if (!toggle) {
        return;
    }
    toggle->EnsureInitialized();
    if (!IsSignIn()) {
        toggle->SetRaycastState(true);
        return;
    }
    toggle->SetRaycastState(false);
    if (Network::NetworkController::IsAuthorized()) {
        toggle->SetActiveStatePositionButEnableStateColor();
        // Being authorized makes GetState return Disabled, so label and icons are recoloured along
        // with the switch. UpdateState does not call back into this method.
        UpdateState();
    } else {
        toggle->SetState(State::Enabled, true); // manual: no change notification
    }
}

NavigationDrawerMenuItemView::State NavigationDrawerMenuItemView::GetState() const
{
    if (!model_) {
        return State::Enabled;
    }
    if (IsSignIn()) {
        return Network::NetworkController::IsAuthorized() ? State::Disabled : State::Enabled;
    }
    const auto* toggle = Switch.Get();
    // The live switch outranks the model's state, except for Disabled: an Enabled model with its
    // switch on gives Active, a Disabled one stays Disabled whatever the switch says.
    if (model_->MenuItemType == UiMenuItemType::ItemSwitch && toggle && toggle->IsOn() && model_->State() != State::Disabled) {
        return State::Active;
    }
    return model_->State();
}

void NavigationDrawerMenuItemView::UpdateState()
{
    if (!model_ || !Settings) {
        return;
    }
    const State shown = GetState();
    // The signed-in notice is plain white, although its state is Disabled; other disabled labels
    // take the theme's disabled colour.
    if (auto* label = Label.Get()) {
        label->SetColor(IsSignIn() && shown == State::Disabled ? engine::Color{1, 1, 1, 1} : Settings->GetNavMenuViewItemFontColor(shown));
    }
    if (auto* icon = LeftIcon.Get()) {
        icon->SetColor(Settings->GetNavMenuViewItemIconColor(model_->ContextType, shown));
    }
    if (auto* icon = ForwardIcon.Get()) {
        icon->SetColor(ThemeRules::GlobalIconColor(shown));
    }
    if (auto* line = Delimiter.Get()) {
        line->SetColor(Settings->GetNavMenuViewItemDelimiterColor());
    }
}

void NavigationDrawerMenuItemView::UpdateContentSize()
{
    if (!model_ || !Settings) {
        return;
    }
    // A separator row shows none of the other parts, so only its line's thickness is set.
    if (model_->MenuItemType == UiMenuItemType::Delimiter) {
        if (auto* line = Delimiter.Get()) {
            auto& rect = line->Owner().Transform();
            rect.SetSizeDelta({rect.SizeDelta().x, Settings->GetNavMenuViewItemDelimiterHeight()});
        }
        return;
    }
    const float iconWidth = Settings->GetNavMenuViewItemIconWidth();
    for (engine::Component* icon : {static_cast<engine::Component*>(LeftIcon.Get()), static_cast<engine::Component*>(ForwardIcon.Get())}) {
        if (icon) {
            icon->Owner().Transform().SetSizeDelta({iconWidth, iconWidth});
        }
    }
    // Margins are insets from the row's sides: a left margin of 56 and a right one of 16 give
    // offsets of 56 and -16.
    if (auto* label = Label.Get()) {
        auto& rect = label->Owner().Transform();
        rect.SetOffsetMin({Settings->GetNavMenuViewItemLabelMarginLeft(), rect.OffsetMin().y});
        rect.SetOffsetMax({-Settings->GetNavMenuViewItemLabelMarginRight(), rect.OffsetMax().y});
    }
}

void NavigationDrawerMenuItemView::UpdateIcons(std::shared_ptr<const engine::SvgIcon> icon)
{
    if (auto* left = LeftIcon.Get()) {
        left->SetIcon(std::move(icon));
    }
}

void NavigationDrawerMenuItemView::UpdateLabels()
{
    auto* label = Label.Get();
    if (!model_ || !label) {
        return;
    }
    if (Settings) {
        label->SetFontSize(Settings->GetNavMenuViewItemFontSize());
        // Without a font key in the theme the label keeps the font it has.
        if (Settings->GetNavMenuViewItemFont().IsSet()) {
            label->SetFont(Settings->GetNavMenuViewItemFont().Key);
        }
        label->SetLetterSpacing(Settings->GetNavMenuViewItemLetterSpacing());
    }
    if (IsSignIn()) {
        label->SetText(Network::NetworkController::IsAuthorized() ? SignedInText : SignedOutText);
    } else {
        label->SetText(model_->Text);
    }
}

// The requested state is ignored for the sign-in row, where authorization decides. Row colours are
// not touched, so UpdateState has to follow, as GetState reads the switch.
void NavigationDrawerMenuItemView::SetSwitchState(State state)
{
    if (IsSignIn()) {
        SpecialSignInSwitchEnableCase();
    } else if (auto* toggle = Switch.Get()) {
        toggle->SetState(state, true);
    }
}

// Assigning click_ replaces the earlier subscription, so a row has at most one click listener.
void NavigationDrawerMenuItemView::SubscribeToClick(std::function<void(NavigationDrawerMenuItemView&)> callback)
{
    if (auto* button = RowButton.Get()) {
        click_ = button->OnClick.Subscribe([this, callback = std::move(callback)] { callback(*this); });
    }
}

void NavigationDrawerMenuItemView::SubscribeToSwitchStateChange(std::function<void(NavigationDrawerMenuItemView&, State)> callback)
{
    if (auto* toggle = Switch.Get()) {
        switchChange_ = toggle->SubscribeToStateChanged([this, callback = std::move(callback)](State state) { callback(*this, state); });
    }
}

void NavigationDrawerMenuItemView::ClearAllSubscription()
{
    click_ = {};
    switchChange_ = {};
}

// Bypasses the model, so the next UpdateLabels overwrites this text.
void NavigationDrawerMenuItemView::SetText(const std::string& text)
{
    if (auto* label = Label.Get()) {
        label->SetText(text);
    }
}

} // namespace PVA::GUI
