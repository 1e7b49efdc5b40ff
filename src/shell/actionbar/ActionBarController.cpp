/*
 * Draws the action bar for a given state and keeps it in step with the widget, the selected
 * control and the undo stack. UpdateActionBar stores the state and its data, then RedrawLayout
 * runs through records, visibility, icons, colours, positions and labels, each step relying on the
 * ones before. Events between state changes repeat just the steps they affect. Icons arrive
 * through callbacks under one cancellation source, which is renewed at each LoadIcons, so results
 * of an earlier round are dropped. What the bar shows comes from the settings and from the
 * callbacks in the sources, many of which may be empty.
 */
#include "shell/actionbar/ActionBarController.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "editor/commands/SetWidgetNameCommand.h"
#include "editor/events/EditorEvents.h"
#include "model/controls/ControlModel.h"
#include "model/events/ExecuteCommandEvent.h"
#include "model/events/LayoutEvents.h"
#include "network/events/NetworkEvents.h"
#include "plugins/ControlMacrotypeDataDistributor.h"
#include "plugins/StringExtensions.h"
#include "shell/BarIconLoader.h"
#include "shell/FontPresetData.h"
#include "shell/FontSizeConstants.h"
#include "shell/actionbar/ActionBarComponentView.h"
#include "shell/actionbar/AppIconPalette.h"
#include "engine/scene/Image.h"
#include "toolkit/theme/ActionBarUiSettings.h"
#include "shell/actionbar/ActionBarView.h"
#include "toolkit/theme/ThemeRules.h"

#include <algorithm>
#include <cmath>

namespace PVA::GUI {
namespace {

using Type = ActionBarComponentType;
using UiState = InteractableComponentStateType;

bool IsInput(Type type) { return type == Type::TitleInput || type == Type::SearchInput; }

// The states whose title is whatever the bar showed when they were entered.
bool KeepsTitle(ActionBarStateType state)
{
    // ApplyLabels leaves the texts alone in these states, so the title set before stays on the
    // label.
    return state == ActionBarStateType::Search || state == ActionBarStateType::AppIconMenu
        || state == ActionBarStateType::ContextIconMenu || state == ActionBarStateType::AttributeIconMenu;
}

float Width(const ActionBarComponentView& view) { return view.Owner().Transform().SizeDelta().x; }
// The position is that of the pivot: after Place it is the left edge of a left-aligned component
// and the right edge of a right-aligned one, measured from the bar's middle.
float X(const ActionBarComponentView& view) { return view.Owner().Transform().AnchoredPosition().x; }

void SetX(ActionBarComponentView& view, float x) { view.Owner().Transform().SetAnchoredPosition({x, 0}); }

} // namespace

// Only listens; nothing is drawn before Initialize, which also gives the components the records
// that the event handlers read.
ActionBarController::ActionBarController(ActionBarUiSettings& settings, ActionBarView& view, Sources sources)
    : settings_(settings), view_(view), sources_(std::move(sources))
{
    subscriptions_.Add(Core::LayoutActiveWidgetChangedEvent::SubscribeToken(
        [this](const Core::LayoutActiveWidgetChangedEventData& data) { OnActiveWidgetChanged(data); }));
    if (sources_.StackUpdated) {
        subscriptions_.Add(sources_.StackUpdated->Subscribe([this] { OnStackUpdated(); }));
    }
    subscriptions_.Add(Core::WidgetNameChangedEvent::SubscribeToken([this](const Core::WidgetNameChangedEventData&) { OnWidgetNameChanged(); }));
    subscriptions_.Add(Core::Signals::EditorStateWorkingWithControlEnteringEvent::SubscribeToken(
        [this](const Core::Signals::EditorStateWorkingWithControlEnteringEventSignalData& data) {
            if (data.ControlModel) {
                // Remembered so that GetTitleText can name the control again when the bar is
                // redrawn while it stays selected. The reference is weak and does not keep the
                // control alive.
                workingControl_ = data.ControlModel;
                OnWorkingWithControl(*data.ControlModel);
            }
        }));
    subscriptions_.Add(Core::Signals::EditorStateWorkingWithControlExitingEvent::SubscribeToken(
        [this](const Core::Signals::EditorStateWorkingWithControlExitingEventSignalData& data) {
            // An exit counts only for the control now remembered: if B was entered before A's exit
            // arrives, B stays the working control.
            if (data.ControlModel && workingControl_.lock() == data.ControlModel) {
                // Has to come before GetTitleText below, which would otherwise still find the
                // control and return its kind.
                workingControl_.reset();
                // Mended: leaving the control's level (the back arrow, a second tap) left its kind
                // as the title over an editor with nothing selected.
                if (state_ == ActionBarStateType::WidgetEditor) {
                    SetTitleText(GetTitleText());
                }
            }
        }));
}

ActionBarController::~ActionBarController()
{
    // The load callbacks capture this controller, so they must be cancelled before it goes.
    if (iconLoads_) {
        iconLoads_->Cancel();
    }
}

void ActionBarController::Initialize() { UpdateActionBar(ActionBarStateType::WidgetView, nullptr); }

void ActionBarController::UpdateActionBar(ActionBarStateType state, const ActionBarStateData* data)
{
    // The preset editor draws its own bar in the widget editor's state and leaves the palette be.
    const bool presetEditor = state == ActionBarStateType::WidgetEditor && sources_.PresetEditorOn && sources_.PresetEditorOn();
    // State and data are set before the redraw because visibility, icons, labels and the title all
    // read them from the members. The data is copied, so the caller's pointer is not needed after
    // the call.
    state_ = presetEditor ? ActionBarStateType::PresetEditor : state;
    data_ = data ? std::optional(*data) : std::nullopt;
    RedrawLayout();
    // Runs at every state change, so the rename callback is bound on entering the name editing
    // state and taken off on entering another.
    BindRename();
    if (state_ == ActionBarStateType::EditWidgetName) {
        view_.SetTitleInputInFocus();
    }
    if (state_ == ActionBarStateType::Search && data_) {
        OpenSearch();
    }
    if (state_ == ActionBarStateType::WidgetEditor) {
        RefreshAppIconPalette();
    }
}

// Lays out the search bar by hand: the icon moves to the left edge and the input starts right
// after it. The caller must have checked that there is state data, as the placeholder depends on
// the state the search was opened from.
void ActionBarController::OpenSearch()
{
    auto* input = view_.GetComponent(Type::SearchInput);
    auto* icon = view_.GetComponent(Type::SearchIcon);
    if (!input || !icon) {
        return;
    }
    input->SetText({});
    input->SetInputFieldText({});
    input->SetPlaceholderText(settings_.GetCustomTitleSearchPlaceholder(data_->PreviousState).value_or(std::string()));
    input->SetActive(false);
    const float spacing = settings_.GetActionBarComponentSpacing();
    auto& iconRect = icon->Owner().Transform();
    iconRect.SetPivot({0, iconRect.Pivot().y});
    // With a bar 400 wide, a spacing of 10 and an icon 40 wide, the icon starts at -190 and the
    // input at -140.
    iconRect.SetAnchoredPosition({-view_.Size().x / 2 + spacing, iconRect.AnchoredPosition().y});
    SetX(*input, X(*icon) + Width(*icon) + spacing);
    // The input must be active again by the time the delayed focus comes due, since SetInputFocus
    // gives up on an inactive field.
    input->SetActive(true);
    input->ClearInput();
    input->SetInputFocus();
}

void ActionBarController::RefreshAppIconPalette()
{
    // Cleared first, so a missing component or image leaves an empty palette rather than the
    // colours of the icon before. The sprite used is the one the image holds at this moment.
    settings_.WidgetEditorAppIconColors.clear();
    const auto* app = view_.GetComponent(Type::AppIcon);
    const auto* image = app ? app->Image.Get() : nullptr;
    if (const auto& sprite = image ? image->GetSprite() : nullptr) {
        settings_.WidgetEditorAppIconColors = AppIconPalette::Compute(*sprite);
    }
}

void ActionBarController::UpdateWidgetIcon()
{
    LoadIcons();
    ApplyColours(view_.Views());
}

engine::Color ActionBarController::GetWidgetIconColor() const
{
    const auto colour = sources_.WidgetIconColor ? sources_.WidgetIconColor() : std::nullopt;
    const auto square = [](float v) { return v * v; };
    // A colour whose four components are all practically zero counts as not set and gives way to
    // the theme's. Opaque black (0, 0, 0, 1) has a sum of 1 and is kept.
    if (!colour || square(colour->r) + square(colour->g) + square(colour->b) + square(colour->a) < 9.9999994e-11f) {
        return ThemeRules::GlobalIconColor(UiState::Enabled);
    }
    return *colour;
}

void ActionBarController::ShowIcon(ActionBarComponentView& view, const Core::SpriteData& icon) const
{
    // The vector icon wins when both are there; with neither, the component keeps the picture it
    // has.
    if (icon.Icon) {
        view.SetIconSvg(icon.Icon);
    } else if (icon.Sprite) {
        view.SetIcon(icon.Sprite);
    }
}

// Needs iconLoads_ to exist, which LoadIcons sees to before calling it. Without a loader or a
// configured sprite the component is left as it is.
void ActionBarController::LoadDefaultIcon(ActionBarComponentView& view) const
{
    const auto* icon = settings_.FindIcon(view.Type);
    if (!sources_.Icons || !icon || !icon->Sprite.IsSet()) {
        return;
    }
    // The view may be gone when a load ends after the bar was torn down.
    sources_.Icons->Load(icon->Sprite.Key, iconLoads_->Token(), [view = engine::Handle<ActionBarComponentView>(&view)](const auto& loaded) {
        if (auto* alive = view.Get(); alive && loaded) {
            alive->SetIconSvg(loaded);
        }
    });
}

void ActionBarController::BindRename()
{
    ForEachOfType(Type::TitleInput, [this](ActionBarComponentView& input) {
        // Left bound, a later redraw's or name change's text could rename the widget and mark it changed.
        if (state_ != ActionBarStateType::EditWidgetName) {
            input.ClearInputTextChange();
            return;
        }
        // The view calls back after a pause in typing, so one run of keystrokes gives one rename
        // command rather than one for each letter.
        input.SubscribeToInputTextChange([this](const std::string& name) { Rename(name); });
    });
}

void ActionBarController::Rename(const std::string& name) const
{
    const auto widget = sources_.CurrentWidget ? sources_.CurrentWidget() : nullptr;
    if (!widget) {
        return;
    }
    // The command takes both the new name and the name the widget has now, which is read here
    // before the command can change it.
    Core::Signals::ExecuteCommandEvent::Invoke({std::make_shared<Core::Commands::SetWidgetNameCommand>(widget, name, widget->Name())});
    widget->SetDirty(true);
}

void ActionBarController::OnActiveWidgetChanged(const Core::LayoutActiveWidgetChangedEventData& data)
{
    // The bar stays as far as it got: a failure here must not stop the layout's own switch.
    try {
        if (!data.Widget) {
            return;
        }
        SetTitleText(data.Widget->Name());
        // Dropped before the new one is made, so the previous widget's pinning no longer redraws
        // the bar, even when the new widget has nothing to watch.
        pinnedWatcher_ = {};
        if (const auto& pinned = data.Widget->PinnedLayoutUid()) {
            // Pinning decides whether the app icon shows, and its neighbours are placed around it,
            // so the whole layout is redrawn.
            pinnedWatcher_ = pinned->Subscribe([this](const std::string&) { RedrawLayout(); });
        }
        ApplyVisibility();
        LoadIcons();
        ApplyColours(view_.Views());
    } catch (const std::exception&) {
    }
}

void ActionBarController::OnStackUpdated()
{
    LoadIcons();
    ApplyColours(view_.Views());
    // Must follow ApplyColours, which paints undo and redo in the enabled colour; this step then
    // dims the one that has nothing to do.
    ApplyUndoRedo(view_.Views());
}

// The main panel is named after the widget, another control after its macrotype. No value means
// the catalogue or the macrotype is missing, and callers then keep their title or fall back.
std::optional<std::string> ActionBarController::ControlTitle(const Core::Models::ControlModel& control) const
{
    if (control.GetControlType() == Core::Models::ControlType::MainPanel) {
        return sources_.WidgetName ? sources_.WidgetName() : std::string();
    }
    const auto* catalogue = Network::ControlMacrotypeDataDistributor::Instance();
    const auto macrotype = catalogue ? catalogue->GetControlMacrotypeHiestVersion(control.GetControlType()) : nullptr;
    if (!macrotype) {
        return std::nullopt;
    }
    return Network::StringExtensions::AddSpacesToCamelCase(macrotype->controlTypePva);
}

void ActionBarController::OnWorkingWithControl(const Core::Models::ControlModel& control)
{
    if (auto title = ControlTitle(control)) {
        SetTitleText(*title);
    }
}

// The order matters. Records come first because the later steps read them through Model().
// Visibility yields the sorted list the layout needs, Place sets the widths before ApplyLabels
// fits the title to them, and ApplyUndoRedo overrides colours set by ApplyColours.
void ActionBarController::RedrawLayout()
{
    view_.SetHeight(settings_.GetActionBarHeight());
    view_.SetBackgroundColor(settings_.GetActionBarColor());
    for (auto* component : view_.Views()) {
        // The view keeps a pointer to the record, so the settings' records must stay in place for
        // as long as the view uses them.
        component->SetModel(settings_.GetComponentSetting(component->Type));
    }
    const auto visible = ApplyVisibility();
    LoadIcons();
    ApplyColours(visible);
    Place(visible);
    ApplyLabels(visible);
    ApplyUndoRedo(visible);
    HookTaps();
}

void ActionBarController::HookTaps()
{
    for (auto* component : view_.Views()) {
        component->ClearSubscribers();
        // The view ignores this for types other than the app and widget icons, so it can be
        // offered to all. The state is checked at the tap, not here, so the icons do nothing
        // outside the widget editor.
        component->SubscribeToUserInputTapEvent([this](ActionBarComponentView& tapped) {
            if ((tapped.Type == Type::AppIcon || tapped.Type == Type::WidgetIcon) && state_ == ActionBarStateType::WidgetEditor) {
                using Parser = Network::ActionCommandParser;
                Core::Signals::ActionCommandEvent::Invoke(Core::Signals::ActionCommandEventSignalData(
                    Parser::CreateLocalCommandFromType(Parser::CommandType::EditWidgetIcon, ""), nullptr, ""));
            }
        });
    }
}

// Switches each component on or off and returns the ones shown in bar order. The models must be
// set already.
std::vector<ActionBarComponentView*> ActionBarController::ApplyVisibility() const
{
    std::vector<ActionBarComponentView*> visible;
    for (auto* component : view_.Views()) {
        bool show = settings_.CanShowComponentInState(component->Model()->Name, state_);
        // A pinned widget hides the app icon even in states whose settings would show it.
        if (component->Type == Type::AppIcon && sources_.WidgetPinned && sources_.WidgetPinned()) {
            show = false;
        }
        component->SetActive(show);
        if (show) {
            visible.push_back(component);
        }
    }
    // Components with the same order keep the sequence in which the view lists them, so the layout
    // does not change between redraws.
    std::stable_sort(visible.begin(), visible.end(), [](const auto* a, const auto* b) { return a->Model()->Order < b->Model()->Order; });
    return visible;
}

// Starts a fresh round of loads for all components, hidden ones too. The previous round is
// cancelled first, so a slow result for an earlier widget or state cannot replace a newer icon.
void ActionBarController::LoadIcons()
{
    if (iconLoads_) {
        iconLoads_->Cancel();
    }
    iconLoads_ = std::make_unique<engine::CancellationSource>();
    for (auto* component : view_.Views()) {
        const auto* icon = settings_.FindIcon(component->Type);
        if (!icon) {
            continue;
        }
        if (component->Type == Type::AppIcon && sources_.PassportHash) {
            const std::string hash = sources_.PassportHash();
            settings_.GetActionBarAppIcon(hash, iconLoads_->Token(), [view = engine::Handle<ActionBarComponentView>(component)](const auto& sprite) {
                if (auto* alive = view.Get(); alive && sprite) {
                    alive->SetIcon(sprite);
                }
            });
            // With no hash the default icon is loaded as well; with one, it could arrive later and
            // cover the layout's own image.
            if (!hash.empty()) {
                continue; // the layout's own image, not the default icon
            }
        }
        // The property-editing bars show the edited property's icon in the widget icon's vector
        // twin, which these bars use: its own record's icon is only the fallback.
        if (component->Type == Type::WidgetSvgIcon && data_ && data_->CustomIcon && data_->CustomIcon->Icon) {
            ShowIcon(*component, *data_->CustomIcon);
            continue;
        }
        if (component->Type == Type::WidgetIcon) {
            if (state_ == ActionBarStateType::EditControlProperty || state_ == ActionBarStateType::EditControlAttribute) {
                if (data_ && data_->CustomIcon) {
                    ShowIcon(*component, *data_->CustomIcon);
                }
                // The widget's own icon is not loaded in these states, as it would take the place
                // of the edited property's; without a custom icon the present picture stays.
                continue;
            }
            if (sources_.WidgetIcon) {
                const auto token = iconLoads_->Token();
                sources_.WidgetIcon(token, [this, token, view = engine::Handle<ActionBarComponentView>(component)](const Core::SpriteData& loaded) {
                    auto* alive = view.Get();
                    // Checked before anything of this controller is touched: the destructor
                    // cancels the token. It also keeps a late result from starting a default icon
                    // load under the newer round's token.
                    if (!alive || token.IsCancellationRequested()) {
                        return;
                    }
                    if (loaded.Icon || loaded.Sprite) {
                        ShowIcon(*alive, loaded);
                    } else {
                        LoadDefaultIcon(*alive);
                    }
                });
                continue;
            }
        }
        LoadDefaultIcon(*component);
    }
}

void ActionBarController::ApplyColours(const std::vector<ActionBarComponentView*>& views) const
{
    for (auto* component : views) {
        const auto& record = *component->Model();
        // A record's own colour comes first. Otherwise components with a label take the theme's
        // label colour, the widget icon its own colour and the rest the theme's icon colour.
        if (!record.ColorInheritFromGlobal) {
            component->SetColor(record.Color);
        } else if (settings_.FindLabel(component->Type)) {
            component->SetColor(ThemeRules::GlobalLabelColor(UiState::Enabled));
        } else if (component->Type == Type::WidgetIcon) {
            component->SetColor(GetWidgetIconColor());
        } else {
            component->SetColor(ThemeRules::GlobalIconColor(UiState::Enabled));
        }
    }
}

// Positions are measured from the bar's middle. Left-aligned components are laid out from the left
// edge, right-aligned ones from the right edge, and stretched ones then take up the room between
// their neighbours. The list must be in bar order.
void ActionBarController::Place(const std::vector<ActionBarComponentView*>& visible) const
{
    const float barWidth = view_.Size().x;
    const float spacing = settings_.GetActionBarComponentSpacing();
    std::vector<ActionBarComponentView*> ordered;  // in bar order, as `visible` comes
    for (auto* component : visible) {
        const auto& record = *component->Model();
        const auto size = settings_.GetActionBarComponentSize(record);
        component->SetSize({size.width, size.height});
        // Such a component gets its size but keeps its position and pivot, and the others are
        // placed as if it were not there.
        if (record.OrderDisable) {
            continue;
        }
        auto& rect = component->Owner().Transform();
        rect.SetPivot({record.Alignment == ActionBarComponentAlignment::Left ? 0.0f : 1.0f, rect.Pivot().y});
        ordered.push_back(component);
    }
    // Goes forwards because each position builds on the one before. With a bar 400 wide, a spacing
    // of 10 and components 40 wide, the first stands at -190 and the second at -140.
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        if (ordered[i]->Model()->Alignment == ActionBarComponentAlignment::Left) {
            SetX(*ordered[i], i == 0 ? -barWidth / 2 + spacing : X(*ordered[i - 1]) + Width(*ordered[i - 1]) + spacing);
        }
    }
    // Goes backwards, as each position builds on the one after. With the same numbers the last has
    // its right edge at 190 and the one before it at 140.
    for (std::size_t i = ordered.size(); i-- > 0;) {
        if (ordered[i]->Model()->Alignment == ActionBarComponentAlignment::Right) {
            SetX(*ordered[i], i + 1 == ordered.size() ? barWidth / 2 - spacing : X(*ordered[i + 1]) - Width(*ordered[i + 1]) - spacing);
        }
    }
    const float barHeight = view_.Size().y;
    for (std::size_t i = 0; i < visible.size(); ++i) {
        auto& component = *visible[i];
        const auto& record = *component.Model();
        auto& rect = component.Owner().Transform();
        if (record.HeightStretch) {
            rect.SetSizeDelta({rect.SizeDelta().x, barHeight});
        }
        if (record.WidthStretch) {
            // The distance from the bar's middle to the neighbour's near edge, or to the bar's end
            // without a neighbour. Neighbours at -190 and 190, each 40 wide, give 150 on both
            // sides; less the spacing of 10 that makes a width of 140 + 140 = 280. Neighbours are
            // taken from the full visible list, including those outside the order.
            const float left = i == 0 ? barWidth / 2 : std::abs(X(*visible[i - 1])) - Width(*visible[i - 1]);
            const float right = i + 1 == visible.size() ? barWidth / 2 : std::abs(X(*visible[i + 1])) - Width(*visible[i + 1]);
            rect.SetSizeDelta({std::abs(left - spacing) + std::abs(right - spacing), rect.SizeDelta().y});
        }
    }
}

void ActionBarController::ApplyLabels(const std::vector<ActionBarComponentView*>& visible) const
{
    const std::string title = KeepsTitle(state_) ? std::string() : GetTitleText();
    for (auto* component : visible) {
        const auto* label = settings_.FindLabel(component->Type);
        if (!label) {
            continue;
        }
        // Size and font go on before the text, so the title is fitted with the font it will be
        // shown in.
        component->SetFontSize(settings_.GetActionBarComponentFontSize(*label));
        // The title in the theme's title style (bold), the other texts in their record's font.
        const auto style = component->Type == Type::Title ? ToFontStyle(FontSizeConstants::GetPreset(FontPresetType::Title).FontStyle)
                                                          : engine::FontStyle::Normal;
        component->SetFont(settings_.GetActionBarComponentFont(*label).Key, style);
        if (IsInput(component->Type)) {
            component->SetPlaceholderText({});
        }
        if (component->Type == Type::Title || IsInput(component->Type)) {
            component->SetTextAlignment(state_ == ActionBarStateType::ConnectionScreen && component->Type == Type::Title ? engine::TextAnchor::MiddleCenter
                                                                                        : engine::TextAnchor::MiddleLeft);
            // Typed text stands on the bar's middle line, as the title does. A tap on the title renames
            // the widget or preset being edited; elsewhere it is a caption.
            if (component->Type == Type::Title) {
                component->SetInteractable(state_ == ActionBarStateType::WidgetEditor || state_ == ActionBarStateType::PresetEditor);
            }
        }
        // The inputs get the title's text too, so name editing opens with it in the field. The
        // field is set without notifying, so this does not count as typing.
        if (!KeepsTitle(state_)) {
            component->SetText(title);
            component->SetInputFieldText(title);
        }
    }
}

void ActionBarController::ApplyUndoRedo(const std::vector<ActionBarComponentView*>& views) const
{
    for (auto* component : views) {
        const auto& can = component->Type == Type::UndoIcon ? sources_.CanUndo : sources_.CanRedo;
        // Records with a colour of their own are passed over entirely, so neither their colour nor
        // whether they can be tapped changes here.
        if ((component->Type != Type::UndoIcon && component->Type != Type::RedoIcon) || !component->Model()->ColorInheritFromGlobal) {
            continue;
        }
        // A missing callback counts as nothing to undo or redo.
        const auto state = can && can() ? UiState::Enabled : UiState::Disabled;
        component->SetColor(ThemeRules::GlobalIconColor(state));
        component->SetInteractable(state != UiState::Disabled);
    }
}

// The first source with an answer wins: the state's custom text, the title from the settings, the
// selected control's kind (widget editor only), then the widget's name. An empty custom text
// counts as none, and without a name source the result is empty.
std::string ActionBarController::GetTitleText() const
{
    if (data_ && data_->CustomText && !data_->CustomText->empty()) {
        return *data_->CustomText;
    }
    if (auto authored = settings_.GetCustomTitleText(state_)) {
        return *authored;
    }
    // A menu or a dialog over the widget editor redraws the bar while a control stays selected:
    // the title keeps naming the control's kind.
    if (const auto control = workingControl_.lock(); control && state_ == ActionBarStateType::WidgetEditor) {
        if (auto title = ControlTitle(*control)) {
            return *title;
        }
    }
    return sources_.WidgetName ? sources_.WidgetName() : std::string();
}

void ActionBarController::ForEachOfType(ActionBarComponentType type, const std::function<void(ActionBarComponentView&)>& action) const
{
    // Acts on every component of the type and does nothing when there is none, so callers need no
    // check of their own.
    for (auto* component : view_.Views()) {
        if (component->Type == type) {
            action(*component);
        }
    }
}

void ActionBarController::SetTitleText(const std::string& text)
{
    ForEachOfType(Type::Title, [&](ActionBarComponentView& v) { v.SetText(text); });
}

void ActionBarController::UpdateInputFieldText(const std::string& text)
{
    // SetText changes the stored text and the label, not the input's value, and starts no edit
    // timer, so a rename shown here is not taken for another edit.
    ForEachOfType(Type::TitleInput, [&](ActionBarComponentView& v) { v.SetText(text); });
}

void ActionBarController::OnWidgetNameChanged()
{
    // The name is read from the source rather than from the event, so title and input get what the
    // widget is called now.
    const std::string name = sources_.WidgetName ? sources_.WidgetName() : std::string();
    SetTitleText(name);
    UpdateInputFieldText(name);
}

} // namespace PVA::GUI
