/*
 * Builds the unfolding options panel once, with both the radio lines and the sorting-order
 * stepper, and then refits it to whichever row is expanded. InitializeModel shows one of the two
 * sets and lays it out from the settings, Place moves the panel, and UpdateState fades it and
 * refreshes the radios. A tap on a line sets its radio, the radio group reports that, and
 * OnRadioSelected passes the matching option to the subscriber. Lines, radios and SwitchOptions
 * share one index, so their order must stay in step.
 */
#include "menus/dropdowns/WidgetPropertiesMenuItemOptionsPanelView.h"

#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SvgImage.h"
#include "foundation/assets/IconsBundleProvider.h"
#include "foundation/assets/TextureStaticFactory.h"
#include "menus/MenuViewParts.h"
#include "menus/dropdowns/WidgetPropertiesDropdownMenuItemModel.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/TapsThrough.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/animation/FadeTransitionAnimation.h"
#include "toolkit/gui/selection/UiRadioButton.h"
#include "toolkit/gui/selection/UiRadioButtonGroup.h"
#include "toolkit/theme/ThemeRules.h"
#include "toolkit/theme/WidgetPropertiesDropdownMenuUiSettings.h"

#include <algorithm>

namespace PVA::GUI {

namespace {

using P = MenuViewParts;
using OptionType = PropertyAttributeOptionType;
using State = InteractableComponentStateType;

// OptionText returns a reference, so its empty answer needs a string that outlives the call.
const std::string kNoText;

// An option outside SwitchOptions gives the array's size: None gives 3, which callers must test
// against lines_.size() before indexing.
std::size_t IndexOf(WidgetPropertyAttributeSetOption option)
{
    const auto& all = WidgetPropertiesMenuItemOptionsPanelView::SwitchOptions;
    return static_cast<std::size_t>(std::find(all.begin(), all.end(), option) - all.begin());
}

void Style(UiLabel& label, const std::string& text, std::int32_t size, const ThemeFont& font, float spacing, engine::Color color)
{
    label.SetFontSize(size);
    // Without a set font the label keeps the one it has.
    if (font.IsSet()) {
        label.SetFont(font.Key);
    }
    label.SetLetterSpacing(spacing);
    label.SetColor(color);
    label.SetText(text);
}

// Right-anchored within its parent, `right` in from the right edge, full height.
void RightColumn(engine::SceneObject& object, float right, float width)
{
    auto& rect = object.Transform();
    rect.SetAnchoredPosition({-right, 0});
    rect.SetSizeDelta({width, 0});
}

engine::SceneObject& RightPart(engine::Scene& scene, const char* name, engine::SceneObject& parent)
{
    // Anchors and pivot lie on the parent's right edge, which is what RightColumn counts on: right
    // 16 and width 96 make the part span from 112 to 16 units short of that edge.
    return GuiRect::Create(scene, name, parent, {1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {0, 0});
}

// One white disc for every part of the radios, tinted by each image.
const std::shared_ptr<const engine::Sprite>& Disc()
{
    // Created on first use and held by the static, so the texture is made once and stays alive
    // whatever happens to the images showing it.
    static const std::shared_ptr<const engine::Sprite> disc =
        engine::Sprite::Create(MerrowinLab::Utils::TextureStaticFactory::CreateCircleTexture(engine::Color::White(), 64, 64, 32, 32, 32));
    return disc;
}

engine::Image& DiscPart(engine::SceneObject& object, engine::Color color)
{
    auto& image = P::Fill(object, color);
    image.SetSprite(Disc());
    // The parts of a radio take no taps themselves, so a tap on them falls through to the line's
    // background and is handled by the line's button.
    image.SetRaycastTarget(false);
    return image;
}

engine::SvgImage& CentredIcon(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& object = GuiRect::Create(scene, "Icon", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {ThemeRules::Px(24), ThemeRules::Px(24)});
    auto& icon = object.AddComponent<engine::SvgImage>();
    icon.SetRaycastTarget(false);
    icon.SetPreserveAspect(true);
    icon.SetColor(P::TextColor);
    return icon;
}

} // namespace

// The radio is layered, not drawn as a ring: a disc of 20, a disc of 16 in the row colour over it,
// and a dot of 10 on top. The uncovered rim is (20 - 16) / 2 = 2 wide. Creation order matters, as
// later parts cover earlier ones.
WidgetPropertiesMenuItemOptionsPanelView::Line WidgetPropertiesMenuItemOptionsPanelView::BuildLine(engine::Scene& scene, engine::SceneObject& panel)
{
    Line line;
    auto& object = P::TopRow(scene, "Option", panel, 0, ThemeRules::Px(48));
    line.Object = object;
    auto& ground = P::Stretch(scene, "Background", object).AddComponent<engine::Image>();
    ground.SetColor({0, 0, 0, 0}); // transparent, it takes the line's taps
    auto& tap = object.AddComponent<Button>();
    tap.TargetGraphic = &ground;
    line.Tap = tap;
    const float side = ThemeRules::Px(20);
    auto& radio = GuiRect::Create(scene, "Radio", object, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {side, side});
    // Inactive until both circles are assigned, so the radio component does not go live with parts
    // still unset.
    radio.SetActive(false);
    auto& button = radio.AddComponent<UiRadioButton>();
    button._circleBack = DiscPart(radio, P::MutedText);
    auto& hole = GuiRect::Create(scene, "Hole", radio, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {ThemeRules::Px(16), ThemeRules::Px(16)});
    DiscPart(hole, P::RowColor);
    auto& dot = GuiRect::Create(scene, "Dot", radio, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {ThemeRules::Px(10), ThemeRules::Px(10)});
    auto& check = DiscPart(dot, P::Accent);
    // Zero scale hides the dot, so a new radio does not look chosen before its state is set.
    dot.Transform().SetLocalScale({0, 0, 1});
    button._circleCheck = check;
    radio.SetActive(true);
    line.Radio = button;
    auto& label = P::Label(P::Stretch(scene, "Label", object), "", ThemeRules::Px(16), P::TextColor);
    // The label stretches over the whole line, so it would take the taps meant for the background
    // if it were a raycast target.
    label.SetRaycastTarget(false);
    line.Label = label;
    return line;
}

// Creates the stepper's parts with provisional sizes and empty texts. InitializeModel gives them
// their columns, icons and caption, while the number comes from SetSortingOrderText.
void WidgetPropertiesMenuItemOptionsPanelView::BuildStepper(engine::Scene& scene)
{
    auto& stepper = P::TopRow(scene, "SortingOrder", Owner(), 0, ThemeRules::Px(48));
    stepper_ = stepper;
    auto& caption = P::Label(P::Stretch(scene, "Caption", stepper), "", ThemeRules::Px(16), P::TextColor);
    caption.SetRaycastTarget(false);
    caption_ = caption;
    auto& order = RightPart(scene, "OrderButtons", stepper);
    orderBackground_ = P::Fill(order, P::FieldColor);
    orderBackground_->SetRaycastTarget(false);
    const auto button = [&](const char* name, engine::Handle<Button>& target, engine::Handle<engine::SvgImage>& icon) {
        auto& object = RightPart(scene, name, order);
        // Transparent, but it gives the button its full area to tap; the icon itself ignores taps.
        auto& ground = P::Fill(object, {0, 0, 0, 0});
        auto& tap = object.AddComponent<Button>();
        tap.TargetGraphic = &ground;
        target = tap;
        icon = CentredIcon(scene, object);
    };
    button("Minus", minus_, minusIcon_);
    button("Plus", plus_, plusIcon_);
    auto& number = P::Label(RightPart(scene, "Number", order), "", ThemeRules::Px(16), P::TextColor, engine::TextAnchor::MiddleCenter);
    number.SetRaycastTarget(false);
    number_ = number;
}

WidgetPropertiesMenuItemOptionsPanelView& WidgetPropertiesMenuItemOptionsPanelView::Build(engine::Scene& scene, engine::SceneObject& content)
{
    auto& object = P::TopRow(scene, "OptionsPanel", content, 0, ThemeRules::Px(48));
    auto& view = object.AddComponent<WidgetPropertiesMenuItemOptionsPanelView>();
    view.background_ = P::Fill(object, P::RowColor);
    auto& group = object.AddComponent<UiRadioButtonGroup>();
    view.group_ = group;
    for (std::size_t i = 0; i < SwitchOptions.size(); ++i) {
        view.lines_[i] = BuildLine(scene, object);
        // A tap anywhere on the line chooses its radio, as a tap on the radio does.
        view.lineTaps_[i] = view.lines_[i].Tap->OnClick.Subscribe([radio = view.lines_[i].Radio] {
            // Only an Enabled radio reacts, so tapping the line already selected sends no second
            // report. The handle is checked because the radio may be gone by the time of the tap.
            // The false lets the change be reported, unlike the silent setting in
            // InitializeRadios.
            if (auto* r = radio.Get(); r && r->State() == State::Enabled) {
                r->SetState(State::Selected, false);
            }
        });
        group.AddTab(*view.lines_[i].Radio.Get());
    }
    view.BuildStepper(scene);
    // The group's report carries the radio, not the option; OnRadioSelected finds the option from
    // it. The lambda refers to the view, which keeps the subscription as its own member.
    view.radioReports_ = group.OnRadioSelected.Subscribe([&view](UiRadioButton* radio, bool chosen) { view.OnRadioSelected(radio, chosen); });
    view.animation_ = object.AddComponent<FadeTransitionAnimation>();
    // Comes last because the fade gathers the panel's graphics, so the lines and the stepper must
    // exist by now.
    view.InitializeAnimation();
    return view;
}

// Refits the one panel to a row. It may be called for rows of different types in turn, so it sets
// the visibility of both the lines and the stepper each time. It neither starts a fade nor changes
// which radio is selected.
void WidgetPropertiesMenuItemOptionsPanelView::InitializeModel(const WidgetPropertiesDropdownMenuItemModel& model,
                                                               const WidgetPropertiesDropdownMenuUiSettings& settings)
{
    const OptionType type = model.OptionType;
    const float height = settings.GetMenuItemOptionPanelHeight(type);
    auto& rect = Owner().Transform();
    rect.SetSizeDelta({rect.SizeDelta().x, height});
    background_->SetColor(settings.GetMenuItemOptionPanelColor());
    const float lineHeight = settings.GetMenuItemOptionHeight(type);
    const bool numeric = type == OptionType::Numeric;
    // The panel's padding is what its height holds beyond the lines.
    float lines = 0;
    for (const auto option : SwitchOptions) {
        // Takes the bottom of the lowest line, whatever order the settings place the options in.
        lines = std::max(lines, settings.GetMenuItemOptionPositionY(option, type) + lineHeight);
    }
    // Half the spare height goes above the lines. With a height of 160 and 48-high lines at 0, 48
    // and 96, the lines end at 144 and top is (160 - 144) / 2 = 8. The floor of zero keeps lines
    // taller than the panel from starting above it. The stepper is a single line and is simply
    // centred.
    const float top = numeric ? (height - lineHeight) / 2 : std::max(0.0f, (height - lines) / 2);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto option = SwitchOptions[i];
        auto& line = lines_[i];
        line.Object->SetActive(!numeric);
        auto& lineRect = line.Object->Transform();
        // Upward is positive, so a distance down from the panel's top is negated.
        lineRect.SetAnchoredPosition({0, -(top + settings.GetMenuItemOptionPositionY(option, type))});
        lineRect.SetSizeDelta({0, lineHeight});
        auto& radio = line.Radio->Owner().Transform();
        const float radioWidth = settings.GetMenuItemOptionRadioWidth();
        // The radio's pivot is its centre, hence the half width: a left margin of 16 and a width
        // of 20 put it at 26.
        radio.SetAnchoredPosition({settings.GetMenuItemOptionRadioMarginLeft() + radioWidth / 2, 0});
        line.Label->Owner().Transform().SetOffsetMin({settings.GetMenuItemOptionLabelMarginLeft(type), 0});
        // At most one line gets the default marker: a default of true marks Enable, false marks
        // Disable, and FromPlugin is never marked.
        Style(*line.Label.Get(), settings.GetMenuItemOptionText(option, model.AttributeValueIsDefault(option)), settings.GetMenuItemOptionFontSize(type),
              settings.GetMenuItemOptionFont(type), settings.GetMenuItemOptionLetterSpacing(type), settings.GetMenuItemOptionFontColor(State::Enabled, type));
    }
    stepper_->SetActive(numeric);
    // For switch rows the stepper is hidden, so its layout and caption stay as the last numeric
    // row left them.
    if (!numeric) {
        return;
    }
    auto& stepper = stepper_->Transform();
    stepper.SetAnchoredPosition({0, -top});
    stepper.SetSizeDelta({0, lineHeight});
    auto& caption = caption_->Owner().Transform();
    caption.SetOffsetMin({settings.GetMenuItemOptionLabelMarginLeft(type), 0});
    // The right offset is negative because it is measured inwards from the right edge, which keeps
    // the caption clear of the order buttons.
    caption.SetOffsetMax({-settings.GetMenuItemOptionLabelMarginRight(type), 0});
    // The stepper's caption never carries the default marker.
    Style(*caption_.Get(), settings.GetMenuItemOptionText(SetOption::None, false), settings.GetMenuItemOptionFontSize(type), settings.GetMenuItemOptionFont(type),
          settings.GetMenuItemOptionLetterSpacing(type), settings.GetMenuItemOptionFontColor(State::Enabled, type));
    RightColumn(orderBackground_->Owner(), settings.GetMenuItemOptionOrderPanelMarginRight(), settings.GetMenuItemOptionOrderPanelWidth());
    const float buttonWidth = settings.GetMenuItemOptionOrderButtonWidth();
    RightColumn(minus_->Owner(), settings.GetMenuItemOptionOrderLeftButtonRightMargin(), buttonWidth);
    RightColumn(plus_->Owner(), settings.GetMenuItemOptionOrderRightButtonRightMargin(), buttonWidth);
    RightColumn(number_->Owner(), settings.GetMenuItemOptionOrderNumLabelMarginRight(), settings.GetMenuItemOptionOrderNumLabelWidth());
    const float icon = settings.GetMenuItemOptionOrderButtonIconWidth();
    auto* icons = Core::Utils::IconsBundleProvider::Instance();
    for (auto [image, sprite] : {std::pair{minusIcon_.Get(), settings.GetMenuItemOptionOrderLeftButtonIcon()},
                                 std::pair{plusIcon_.Get(), settings.GetMenuItemOptionOrderRightButtonIcon()}}) {
        image->Owner().Transform().SetSizeDelta({icon, icon});
        // Without the icon bundle the buttons are still sized and usable; the images just keep the
        // icon they had.
        if (icons) {
            image->SetIcon(icons->GetIconSprite(sprite.Key));
        }
    }
    // The label's own text is passed back, so restyling does not lose the number already shown.
    Style(*number_.Get(), number_->GetText(), settings.GetMenuItemOptionSortingNumFontSize(), settings.GetMenuItemOptionSortingNumFont(),
          settings.GetMenuItemOptionSortingNumLetterSpacing(), settings.GetMenuItemOptionSortingNumFontColor(State::Enabled));
}

void WidgetPropertiesMenuItemOptionsPanelView::InitializeRadios(SetOption current)
{
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // The true makes the change silent; otherwise refreshing the panel would reach the
        // subscriber as if the user had chosen. An option not in SwitchOptions, such as None,
        // leaves all the radios unselected.
        lines_[i].Radio->SetState(SwitchOptions[i] == current ? State::Selected : State::Enabled, true);
    }
}

// Sets the position only; the height stays as InitializeModel left it.
void WidgetPropertiesMenuItemOptionsPanelView::Place(float top) { Owner().Transform().SetAnchoredPosition({0, -top}); }

void WidgetPropertiesMenuItemOptionsPanelView::InitializeAnimation()
{
    constexpr float Seconds = 0.2f;
    auto& fade = *animation_.Get();
    // A running fade has to stop before the alphas are restored, or it would go on changing them
    // while the graphics are gathered.
    fade.Stop();
    // Shown with the alphas of the last gathering, so a fade cut short is not taken for the
    // panel's own look, and so the panel's own graphic is gathered to become the base.
    fade.ResetToDefaultValues();
    fade.Initialize();
    fade.SetTransitionData(background_.Get(), Seconds, 1);
    // Puts the panel in its hidden state at once, without playing the 0.2 second fade.
    fade.SetToTargetValues();
}

void WidgetPropertiesMenuItemOptionsPanelView::UpdateState(InteractableComponentStateType state, SetOption current)
{
    auto& fade = *animation_.Get();
    // Asks the fade and not IsShown, because the object remains active until a fade-out ends. A
    // repeated call for a state already reached starts no new fade.
    const bool shown = fade.State() == TransitionAnimationState::Entered;
    if (state == State::Selected) {
        if (!shown) {
            fade.Enter({});
        }
    } else if (shown) {
        fade.Exit({});
    }
    // A panel that is fading out is still on screen, so its taps are switched off right away and
    // not at the end of the fade.
    SetTakesTaps(Owner(), state == State::Selected);
    // Runs even when no fade starts, so a changed option shows on a panel that is already open.
    InitializeRadios(current);
}

bool WidgetPropertiesMenuItemOptionsPanelView::IsShown() const { return Owner().ActiveSelf(); }

void WidgetPropertiesMenuItemOptionsPanelView::SubscribeToSortingOrderButtons(std::function<void()> minus, std::function<void()> plus)
{
    minusClick_ = minus_->OnClick.Subscribe(std::move(minus));
    plusClick_ = plus_->OnClick.Subscribe(std::move(plus));
}

void WidgetPropertiesMenuItemOptionsPanelView::SetSortingOrderText(const std::string& text) { number_->SetText(text); }

void WidgetPropertiesMenuItemOptionsPanelView::OnRadioSelected(UiRadioButton* radio, bool chosen) const
{
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // The position of the radio gives the option. Deselections are forwarded too, with chosen
        // false, so the subscriber must look at that flag. A radio that is not in the lines is
        // ignored.
        if (lines_[i].Radio.Get() == radio) {
            if (subscriber_) {
                subscriber_(SwitchOptions[i], chosen);
            }
            return;
        }
    }
}

// Null for an option that has no line, such as None.
Button* WidgetPropertiesMenuItemOptionsPanelView::OptionLine(SetOption option) const
{
    const auto i = IndexOf(option);
    return i < lines_.size() ? lines_[i].Tap.Get() : nullptr;
}

UiRadioButton* WidgetPropertiesMenuItemOptionsPanelView::Radio(SetOption option) const
{
    const auto i = IndexOf(option);
    return i < lines_.size() ? lines_[i].Radio.Get() : nullptr;
}

const std::string& WidgetPropertiesMenuItemOptionsPanelView::OptionText(SetOption option) const
{
    const auto i = IndexOf(option);
    return i < lines_.size() ? lines_[i].Label->GetText() : kNoText;
}

const std::string& WidgetPropertiesMenuItemOptionsPanelView::SortingOrderText() const { return number_->GetText(); }

// Empty until InitializeModel has run for a numeric row, as switch rows do not set it.
const std::string& WidgetPropertiesMenuItemOptionsPanelView::SortingOrderCaption() const { return caption_->GetText(); }

} // namespace PVA::GUI
