/*
 * Builds and runs the panel that chooses between one control and many copies, and the way the
 * copies scroll. Build only creates the objects; the first Wake fills the two groups and hooks up
 * their callbacks, so a tap reaches the host only after it. InitializeState turns the cloneable
 * flag into the stored states of the two radios, and UpdateState pushes those states to the views,
 * so they are called in that order. A tap does not change the stored states: it is reported to the
 * host, which writes the value and then calls both methods again.
 */
#include "panels/cloneable/CloneablePanelView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "foundation/app/OrientationTools.h"
#include "model/controls/ControlHelper.h"
#include "model/controls/ControlModel.h"
#include "panels/choice/ChoicePanelView.h"
#include "panels/framework/PanelItemGroup.h"
#include "panels/framework/PanelViewParts.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/theme/PanelsUiSettings.h"
#include "toolkit/theme/ThemeRules.h"

#include <algorithm>

namespace PVA::GUI {
namespace {

using State = InteractableComponentStateType;
using Core::Models::Orientation;

// The value text is not read back here; the callback set in Wake tells the two radios apart by
// their address.
ChoicePanelItemView& Radio(engine::Scene& scene, engine::SceneObject& parent, const char* value, const char* caption)
{
    auto& item = ChoicePanelView::NewItem(scene, parent, value, caption, "CloneableRadio");
    item.Radio = true;
    return item;
}

} // namespace

DynamicUiPanel& CloneablePanelView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& view = PanelViewParts::NewPanel<CloneablePanelView>(scene, parent, "CloneablePanel");
    view.content_ = &PanelViewParts::Stretch(scene, "Content", view.Owner());
    auto& radios = PanelViewParts::Stretch(scene, "Radios", *view.content_);
    view.radioGroup_ = &radios.AddComponent<PanelItemGroup>();
    view.multiple_ = &Radio(scene, radios, "True", "Cloneable");
    view.single_ = &Radio(scene, radios, "False", "Single");
    auto& directions = PanelViewParts::Stretch(scene, "ScrollDirection", *view.content_);
    view.scrollDirectionGroup_ = &directions.AddComponent<PanelItemGroup>();
    for (const auto direction : {Orientation::Vertical, Orientation::Horizontal}) {
        auto& tile = PanelViewParts::Box(scene, "Direction", directions);
        auto& item = tile.AddComponent<CloneablePanelItemView>();
        // The tile carries its direction as its model, which UpdateState compares with the current
        // direction and the group callback hands to the host.
        item._model = direction;
        PanelViewParts::DressTile(scene, tile, item);
        (direction == Orientation::Vertical ? view.vertical_ : view.horizontal_) = &item;
    }
    view.info_ = &PanelViewParts::Box(scene, "Info", *view.content_);
    // The icon starts without a sprite and with no size; Wake gives it the sprite and UpdateLayout
    // the size and colour.
    PanelViewParts::Icon(scene, *view.info_, {}).Owner().Transform().SetSizeDelta({0, 0});
    // A clear fill takes the tap the icon itself lets through.
    PanelViewParts::Fill(*view.info_, {0, 0, 0, 0});
    view.infoButton_ = &view.info_->AddComponent<Button>();
    return view;
}

// A value other than Horizontal gives the vertical tile. Both pointers are set in Build, so this
// must not be called on a view made another way.
CloneablePanelItemView& CloneablePanelView::Direction(Orientation direction) const
{
    return direction == Orientation::Horizontal ? *horizontal_ : *vertical_;
}

void CloneablePanelView::Wake()
{
    // Both Awake and EnablePanel lead here, and either may come first; the flag keeps the groups
    // and callbacks from being set up twice. It is not cleared when the panel is disabled, so a
    // reused panel keeps its wiring.
    if (isAwaked_) {
        return;
    }
    isAwaked_ = true;
    const auto& t = *PanelsUiSettings::Instance();
    for (auto* group : {radioGroup_, scrollDirectionGroup_}) {
        group->Awake();
        group->ClearItems();
    }
    radioGroup_->AddItem(*multiple_);
    radioGroup_->AddItem(*single_);
    scrollDirectionGroup_->AddItem(*vertical_);
    scrollDirectionGroup_->AddItem(*horizontal_);
    // Only a radio that was not lit reports; the lit one writes nothing again.
    radioGroup_->OnItemSelected = [this](PanelItemViewBase& item, bool selected) {
        const bool multiple = &item == multiple_;
        // This is the state stored by the last InitializeState, not what the tap has just done to
        // the view. With single stored as Selected, a tap on it is dropped, while a tap on
        // multiple (stored as Enabled) calls the host with true.
        const auto before = multiple ? multipleState_ : singleState_;
        if (selected && before != State::Selected && onCloneableChanged_) {
            onCloneableChanged_(multiple);
        }
    };
    scrollDirectionGroup_->OnItemSelected = [this](PanelItemViewBase& item, bool selected) {
        if (selected && onOrientationChanged_) {
            // The cast holds because the two direction tiles are the only items added to this
            // group.
            onOrientationChanged_(static_cast<CloneablePanelItemView&>(item).GetModel());
        }
    };
    vertical_->SetIconSprite(t.GetCloneableEditorPanelGroupVerticalItemIcon());
    horizontal_->SetIconSprite(t.GetCloneableEditorPanelGroupHorizontalItemIcon());
    PanelViewParts::SetSprite(*info_->GetComponentInChildren<engine::SvgImage>(true), {"action_info_outline"});
    UpdateLayout();
    WakeBase();
}

void CloneablePanelView::UpdateLayout()
{
    const auto& t = *PanelsUiSettings::Instance();
    auto& rect = Transform();
    const bool landscape = OrientationTools::SelectOnOrientation(true, false);
    // Without a parent the height counts as 0, which in landscape also becomes the panel's height.
    const float overlayHeight = Owner().Parent() ? Owner().Parent()->Transform().GetRect().height : 0;
    if (landscape) {
        // In landscape the panel is a column at full overlay height, so the setting that is its
        // height in portrait serves as its width here.
        rect.SetSizeDelta({t.GetCloneableEditorPanelHeight(), overlayHeight});
        SetMaxHeight(overlayHeight);
    } else {
        rect.SetSizeDelta({t.GetPanelMaxWidth(AttributeEditorPanelType::CloneableEditor), t.GetCloneableEditorPanelHeight()});
        SetMaxWidth(t.GetPanelMaxWidth(AttributeEditorPanelType::CloneableEditor));
    }
    // Read after the size is set, because the side margin is a share of the panel's width: 400
    // wide at 0.05 leaves 20 on each side.
    const auto width = rect.GetRect().width;
    auto margin = t.GetCloneableEditorPanelContentMargin();
    const float side = width * t.GetCloneableEditorPaneContentHorizontalMarginPercent();
    content_->Transform().SetOffsetMin({side, margin.bottom});
    content_->Transform().SetOffsetMax({-side, -margin.top});
    _background->SetColor(t.GetCloneableEditorPanelColor());
    const auto radioSize = t.GetCloneableEditorPanelRadioGroupSize();
    const engine::Vector2 radio{radioSize.width, radioSize.height};
    const auto item = t.GetCloneableEditorPanelGroupItemSize();
    const float spacing = t.GetCloneableEditorPanelGroupItemSpacing();
    const engine::Vector2 iconSize{ThemeRules::Px(24), ThemeRules::Px(24)};
    // These functions are kept by the items after this method returns. They refer to the settings
    // instance itself, not to a local copy, so they work as long as that instance lives.
    const auto labelColor = [&t](State state) { return t.GetCloneableEditorPanelRadioLabelColor(state); };
    const auto background = t.GetCloneableEditorPanelColor();
    // Taken once the offsets above are in place, since the positions below are measured from the
    // middle of the content, with its top edge at height / 2.
    const auto content = content_->Transform().GetRect();
    // Portrait: the radios side by side above the two direction buttons (and the info icon);
    // landscape: everything in one column.
    const float radioY = landscape ? content.height / 2 - radio.y / 2 : content.height / 2 - radio.y / 2;
    std::array<ChoicePanelItemView*, 2> radios{multiple_, single_};
    for (std::size_t i = 0; i < radios.size(); ++i) {
        auto* each = radios[i];
        // In portrait the factors -0.5 and 0.5 centre the pair: radios 100 wide with a spacing of
        // 10 sit at -55 and 55, which leaves 10 between them. In landscape the second radio goes
        // one radio height plus the spacing lower.
        const engine::Vector2 at = landscape ? engine::Vector2{0, radioY - static_cast<float>(i) * (radio.y + spacing)}
                                             : engine::Vector2{(static_cast<float>(i) - 0.5f) * (radio.x + spacing), radioY};
        PanelViewParts::Place(each->Owner(), {0.5f, 0.5f}, at, radio);
        each->LabelColor = labelColor;
        // Layout comes first, and the lines after it then set the icon and the label to their
        // places in the row. The radio's background matches the panel and its third colour is
        // clear, so only the icon and the label stand out.
        each->Layout(radio, iconSize, {labelColor, [background](State) { return background; }, [](State) { return engine::Color{0, 0, 0, 0}; }});
        each->_label->SetFontSize(t.GetCloneableEditorPanelRadioLabelFontSize());
        each->_label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
        const float pad = ThemeRules::Px(12);
        // Counted from the radio's middle: at 160 wide, with a pad of 12 and an icon of 24, the
        // icon's centre is at -56 and its left edge 12 inside the radio. The label starts after
        // pad, icon and its own margin.
        each->_icon->Owner().Transform().SetAnchoredPosition({-radio.x / 2 + pad + iconSize.x / 2, 0});
        each->_label->Owner().Transform().SetOffsetMin({pad + iconSize.x + t.GetCloneableEditorPanelRadioLabelMarginLeft(), 0});
        each->_label->Owner().Transform().SetOffsetMax({0, 0});
    }
    // In landscape the tiles take the third slot of the column, lowered by half the height they
    // have over a radio so that the spacing stays the same. With content 400, radios 40, tiles 60
    // and spacing 10, the radios are at 180 and 130 and the tiles at 70: the second radio ends at
    // 110 and the tiles begin at 100. In portrait they rest on the content's bottom edge.
    const float rowY = landscape ? radioY - 2 * (radio.y + spacing) - (item.y - radio.y) / 2 : -content.height / 2 + item.y / 2;
    std::array<CloneablePanelItemView*, 2> directions{vertical_, horizontal_};
    for (std::size_t i = 0; i < directions.size(); ++i) {
        const engine::Vector2 at{(static_cast<float>(i) - 0.5f) * (item.x + spacing), rowY};
        PanelViewParts::Place(directions[i]->Owner(), {0.5f, 0.5f}, at, item);
        directions[i]->Layout(item, t.GetCloneableEditorPanelGroupItemIconSize(),
                              {[&t](State state) { return t.GetCloneableEditorPanelGroupItemIconColor(state); },
                               [&t](State state) { return t.GetCloneableEditorPanelGroupItemIconBackgroundColor(state); },
                               [&t](State state) { return t.GetCloneableEditorPanelGroupItemIconSelectedBackgroundColor(state); }});
    }
    const auto info = t.GetCloneableEditorPanelInfoIconSize();
    info_->SetActive(!landscape);
    // Right of the horizontal tile, in the same row. With tiles 80 wide, spacing 10 and an icon of
    // 24, that tile ends at 85 and the icon, centred on 114, begins at 102.
    PanelViewParts::Place(*info_, {0.5f, 0.5f}, {item.x + spacing + info.width, rowY}, {info.width, info.height});
    if (auto* icon = info_->GetComponentInChildren<engine::SvgImage>(true)) {
        icon->Owner().Transform().SetSizeDelta({info.width, info.height});
        icon->SetColor(labelColor(State::Enabled));
    }
    const auto position = OrientationTools::GetPanelPosition();
    SetPosition(position.x, position.y);
}

void CloneablePanelView::EnablePanel(bool isCloneable, Orientation direction, std::shared_ptr<Core::Models::ControlModel> control)
{
    // The control is stored before anything else because InitializeState asks it whether it can be
    // cloneable.
    controlModel_ = std::move(control);
    scrollDirection_ = direction;
    Wake();
    ShowPanel();
    // Needed although Wake also lays the panel out: Wake returns early on a reused panel, and the
    // device may have been turned since. It also sets the position after ShowPanel.
    UpdateLayout();
    InitializeState(isCloneable);
    UpdateState(direction);
}

// Only stores the states; nothing is redrawn until UpdateState. Once the control is cloneable,
// single is always on offer. Otherwise multiple is Disabled when there is no control or
// ControlHelper refuses it.
void CloneablePanelView::InitializeState(bool isCloneable)
{
    if (isCloneable) {
        multipleState_ = State::Selected;
        singleState_ = State::Enabled;
        return;
    }
    singleState_ = State::Selected;
    multipleState_ = controlModel_ && ControlHelper::CanBeCloneable(controlModel_) ? State::Enabled : State::Disabled;
}

void CloneablePanelView::UpdateState(Orientation direction)
{
    scrollDirection_ = direction;
    multiple_->UpdateState(multipleState_);
    single_->UpdateState(singleState_);
    for (auto* item : {vertical_, horizontal_}) {
        // Judged by the stored radio state, so InitializeState must have run for the current
        // value. With single Selected both tiles are Disabled; with multiple Selected and a
        // vertical direction, vertical is Selected and horizontal Enabled.
        if (singleState_ == State::Selected) {
            item->UpdateState(State::Disabled);
        } else {
            item->UpdateState(item->GetModel() == direction ? State::Selected : State::Enabled);
        }
    }
}

void CloneablePanelView::UpdateCloneableRadioValue()
{
    // A missing control or attribute counts as not cloneable. The direction is not read again; the
    // tiles are drawn for the last one passed to the panel.
    InitializeState(controlModel_ && controlModel_->GetAttributeValueBool(Core::Models::PropertyType::General,
                                                                           Core::Models::AttributeType::Cloneable, false));
    UpdateState(scrollDirection_);
}

void CloneablePanelView::SubscribeToInfoClick(std::function<void()> action) { infoClick_ = infoButton_->OnClick.Subscribe(std::move(action)); }

void CloneablePanelView::DisablePanel()
{
    // The host's callbacks go, so it has to subscribe again after each EnablePanel. The group
    // callbacks from Wake stay, as they point only to this view.
    infoClick_.Dispose();
    onCloneableChanged_ = nullptr;
    onOrientationChanged_ = nullptr;
    DynamicUiPanel::DisablePanel();
}

} // namespace PVA::GUI
