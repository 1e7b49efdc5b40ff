/*
 * Fills a dropdown sheet with rows describing one layout entity and reacts to taps on them.
 * UpdateDropdownUi takes the entity, resets the state of the previous opening and gets row
 * settings, then GenerateMenuItemModels turns them into models_ and row views, at once or after
 * the plugin catalogue has arrived. A view and its model share an index, which the click handlers,
 * expanded_ and LayOut all rely on. LayOut alone places rows and sizes the sheet, and it runs
 * again after taps that change selection or expansion. The opening_ token ties a pending catalogue
 * answer to the opening that asked for it.
 */
#include "menus/dropdowns/LayoutEntityInfoDropdownMenuController.h"

#include "engine/scene/SceneObject.h"
#include "menus/dropdowns/DropdownMenuItemView.h"
#include "menus/dropdowns/DropdownMenuPanelView.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/events/ControlEvents.h"
#include "model/services/AttributeHelper.h"
#include "network/NetworkDependencyType.h"
#include "network/PluginCatalogRequests.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperDistributor.h"
#include "plugins/GatewayParamValidator.h"
#include "plugins/NetworkPluginCatalogService.h"
#include "plugins/catalog/NetworkPluginModel.h"
#include "shell/IDropdownMenuStateController.h"
#include "toolkit/theme/ThemeRules.h"
#include "toolkit/theme/GlobalUiSettings.h"
#include "toolkit/theme/LayoutEntityInfoDropdownMenuUiSettings.h"

#include <algorithm>
#include <cmath>

namespace PVA::GUI {

namespace {

using namespace Core::Models;
using Role = LayoutEntityInfoDropdownContextType;
using State = InteractableComponentStateType;

std::string Format(std::string text, const std::string& value)
{
    // The search resumes behind the inserted value, so a value that itself contains "{0}" is not
    // expanded again and the loop ends.
    for (auto at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size())) {
        text.replace(at, 3, value);
    }
    return text;
}

bool IsCellDensity(const std::shared_ptr<IProperty>& property) { return property && property->GetPropertyType() == PropertyType::CellDensity; }

std::string Number(float value)
{
    // std::to_string writes six decimals, so 12.500000 becomes 12.5, while 40.000000 is cut to
    // "40." and then loses the point. The point also stops the trimming, so the zeros of a whole
    // number such as 100 survive.
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

// The attribute's gateway when it is external or serves a context menu, else none.
std::shared_ptr<Network::GatewayParamItemWrapper> PluginGateway(const IAttribute& attribute)
{
    auto gateway = Network::GatewayParamItemWrapperDistributor::GetGatewayParam(&attribute);
    return gateway && gateway->GatewayItemPtr() && Network::GatewayParamValidator::IsRouteBearing(*gateway) ? gateway : nullptr;
}

} // namespace

LayoutEntityInfoDropdownMenuController::LayoutEntityInfoDropdownMenuController(DropdownMenuPanelView& view,
                                                                               const LayoutEntityInfoDropdownMenuUiSettings& settings,
                                                                               IDropdownMenuStateController& dropdowns, Services services)
    : _menuView(view), _settings(settings), dropdowns_(dropdowns), services_(std::move(services))
{
}

// These rows show their value through the attribute path; GetItemSettingText tests this before it
// falls back to the settings constructor.
bool LayoutEntityInfoDropdownMenuController::IsWidgetFlag(Role role) const
{
    return _entity && _entity->GetEntityType() == EntityType::Widget && (role == Role::Focus || role == Role::State || role == Role::Visibility);
}

std::string LayoutEntityInfoDropdownMenuController::GetItemSettingAttributeSourceValue(const Row& row) const
{
    // Cell density shows the control's inner size, such as "40 x 12.5", and so comes before any
    // look at the row's attribute.
    if (const auto control = std::dynamic_pointer_cast<ControlModel>(_entity); control && IsCellDensity(row.ControlProperty)) {
        const auto size = control->InnerSize().Value();
        return Number(size.width) + " x " + Number(size.height);
    }
    // A row without an attribute has no value to read, and its own text stands in.
    if (!row.ControlAttrbiute) {
        return row.Text;
    }
    const auto gateway = PluginGateway(*row.ControlAttrbiute);
    if (!gateway) {
        return Core::Services::AttributeHelper::GetUiAttributeValue(*row.ControlAttrbiute);
    }
    const auto plugin = services_.Catalog ? services_.Catalog->GetPluginById(gateway->PluginUid()) : nullptr;
    // A linked attribute gives five lines: value, direction with parameter name, plugin, and the
    // two identifiers. The plugin's name is the one part taken from the catalogue, which is why
    // UpdateDropdownUi may wait for it; without a match it reads "Unknown".
    return " " + gateway->Value() + "\n" + (gateway->IsInputDirection() ? "From" : "To") + ": " + gateway->PluginParamName() +
           "\nPlugin: " + (plugin ? plugin->PluginName : std::string("Unknown")) + "\nCPUID: " + row.ControlAttrbiute->ControlParamUID() +
           "\nPPUID: " + gateway->PluginParamUid();
}

// Needs the settings constructor that UpdateDropdownUi makes, as the last branch reads from it
// unchecked.
std::string LayoutEntityInfoDropdownMenuController::GetItemSettingText(const Row& row) const
{
    if (IsWidgetFlag(row.ContextType)) {
        return Format(row.Text, GetItemSettingAttributeSourceValue(row));
    }
    if (_entity && _entity->GetEntityType() == EntityType::Control && row.ContextType == Role::ControlProperty) {
        // Only a plain row carries its value beside the name, as "Name: value"; the other row
        // types show the name alone, and the values go into the description.
        return row.Type == UiMenuItemType::ItemDefault ? row.Text + ": " + GetItemSettingAttributeSourceValue(row) : row.Text;
    }
    return Format(row.Text, _dropDownSettingsItemConstructor->GetItemSettingDropdownRawText(row.ContextType));
}

// The result is also what a tap on such a row copies, so the text shown and the text copied agree,
// "not connected" included.
std::string LayoutEntityInfoDropdownMenuController::GetItemSettingSecondaryText(const Row& row) const
{
    if (row.Type != UiMenuItemType::ItemSecondaryLabel) {
        return "";
    }
    switch (row.ContextType) {
    case Role::PvwVersion: {
        const auto version = services_.PvwVersion ? services_.PvwVersion() : std::nullopt;
        return version ? *version : "not connected";
    }
    case Role::PvaVersion: return services_.PvaVersion;
    // A value row shows the value a tap copies.
    default: return row.ContextType == Role::None ? row.SecondaryText : _dropDownSettingsItemConstructor->GetItemSettingDropdownRawText(row.ContextType);
    }
}

// Takes the row by reference because it sets the row's attribute as it goes:
// GetItemSettingAttributeSourceValue reads its attribute from the row. Afterwards the row holds
// the last attribute that was not null.
std::string LayoutEntityInfoDropdownMenuController::GetItemSettingDescription(Row& row) const
{
    if (row.ContextType == Role::ControlProperty) {
        if (!row.ControlProperty || row.ControlProperty->GetAttributes().empty()) {
            return "Empty";
        }
        std::string text;
        for (const auto& attribute : row.ControlProperty->GetAttributes()) {
            if (!attribute) {
                continue;
            }
            row.ControlAttrbiute = attribute;
            const auto name = Core::Services::AttributeHelper::GetUiAttributeName(*attribute, AttributeEditType::Manual);
            // One "name: value" block per attribute with a blank line between blocks; an attribute
            // without a display name starts with the colon.
            text += (text.empty() ? "" : "\n\n") + name.value_or("") + ": " + GetItemSettingAttributeSourceValue(row);
        }
        return text;
    }
    if (row.ContextType == Role::Description) {
        auto widget = std::dynamic_pointer_cast<IWidget>(_entity);
        // A control has its parent widget's description shown; an entity that leads to no widget,
        // or a widget with no text, gives "Empty".
        if (const auto control = widget ? nullptr : std::dynamic_pointer_cast<ControlModel>(_entity)) {
            widget = control->GetParentWidget();
        }
        return widget && !widget->Description().empty() ? widget->Description() : "Empty";
    }
    return "";
}

// Replaces the held constructor with one made from the current entity, so a value copied on a tap
// does not depend on the constructor left from when the sheet was filled.
std::string LayoutEntityInfoDropdownMenuController::GetItemSettingDropdownRawText(Role role)
{
    _dropDownSettingsItemConstructor = std::make_unique<DropDownSettingsItemConstructor>(_entity, services_.Values);
    return _dropDownSettingsItemConstructor->GetItemSettingDropdownRawText(role);
}

// The wait is worth it only if a row has an editable attribute linked to a plugin, since no other
// text uses the catalogue. A missing catalogue service counts as not up to date and does not end
// the check.
bool LayoutEntityInfoDropdownMenuController::NeedsPluginCatalog(const std::vector<Row>& rows) const
{
    if (services_.Catalog && services_.Catalog->IsCatalogUpToDate()) {
        return false;
    }
    return std::any_of(rows.begin(), rows.end(), [](const Row& row) {
        if (!row.ControlProperty) {
            return false;
        }
        const auto& attributes = row.ControlProperty->GetAttributes();
        return std::any_of(attributes.begin(), attributes.end(),
                           [](const auto& attribute) { return attribute && attribute->IsEditable() && PluginGateway(*attribute); });
    });
}

// Dropping the token expires the weak pointer held by a pending catalogue callback, so an answer
// that comes after closing builds nothing.
void LayoutEntityInfoDropdownMenuController::CloseMenu() { opening_.reset(); }

void LayoutEntityInfoDropdownMenuController::UpdateDropdownUi(const std::any& model)
{
    // std::any_cast matches the exact type: the model must hold a shared_ptr to IEntityModel
    // itself, as a pointer to a derived class would leave _entity null.
    const auto* entity = std::any_cast<std::shared_ptr<IEntityModel>>(&model);
    _entity = entity ? *entity : nullptr;
    _dropDownSettingsItemConstructor = std::make_unique<DropDownSettingsItemConstructor>(_entity, services_.Values);
    // Old listeners go before the models they index are cleared. GenerateMenuItemModels appends to
    // models_, so the clearing here is what keeps rows from piling up over openings.
    _menuView.ClearItems();
    expanded_.reset();
    models_.clear();
    // The sheet lies across the layout under the action bar: its lower edge casts the shadow.
    const auto& global = *GlobalUiSettings::Instance();
    _menuView.SetSheetShadow(global.GetShadowOverlap().ShadowOverlapBottomPx, global.GetShadowColor(), std::ceil(ThemeRules::Px(1)));
    _menuView.SetBlockerTop(services_.TopBar);

    auto rows = _settings.GetMenuItemSettings(_entity);
    // A new token for each opening also expires the previous one, so a late answer for an earlier
    // entity cannot add its rows to this sheet.
    opening_ = std::make_shared<int>(0);
    if (!services_.Requests || !NeedsPluginCatalog(rows)) {
        GenerateMenuItemModels(std::move(rows));
        return;
    }
    // The empty sheet stands until the catalogue arrives; without the right to ask for it the
    // request builds at once.
    LayOut();
    services_.Requests->RequestPluginCatalog(
        [this, opening = std::weak_ptr<int>(opening_), rows = std::move(rows)]() mutable {
            if (!opening.expired()) {
                GenerateMenuItemModels(std::move(rows));
            }
        },
        Network::NetworkDependencyType::PluginData);
}

void LayoutEntityInfoDropdownMenuController::GenerateMenuItemModels(std::vector<Row> rows)
{
    for (auto& row : rows) {
        Model item;
        item.ContextType = row.ContextType;
        // The text is taken before the description, which changes the row's attribute; in the
        // other order a plain property row could show the value of a different attribute.
        item.Text = GetItemSettingText(row);
        item.SecondaryText = GetItemSettingSecondaryText(row);
        item.Description = GetItemSettingDescription(row);
        item.MenuItemType = row.Type;
        item.State = row.DefaultState;
        item.ControlProperty = row.ControlProperty;
        // Read after GetItemSettingDescription, so a property row passes on the last attribute
        // listed there, not necessarily the one it came with.
        item.ControlAttribute = row.ControlAttrbiute;
        item.ChildControl = row.ChildControl;
        models_.push_back(std::move(item));
    }

    // There are never more views than models, so the view's index is valid for models_ as well.
    // Each view may be a reused one, so type, texts and colours are all set again.
    const auto views = _menuView.Rows(models_.size());
    for (std::size_t i = 0; i < views.size(); ++i) {
        auto& row = *views[i];
        const auto& item = models_[i];
        row.SetType(item.MenuItemType);
        row.SetHeight(_settings.GetMenuItemHeight(item.MenuItemType));
        row.SetLayout(0, 0, _settings.GetMenuItemLabelLeftMargin(), _settings.GetMenuItemLabelRightMargin());
        row.SetLabel(item.Text, _settings.GetMenuItemFontSize(), _settings.GetMenuItemFont().Key, _settings.GetMenuItemLetterSpacing());
        const State shown = Shown(item);
        row.SetSecondaryLabel(item.SecondaryText, _settings.GetMenuItemSecondaryFontSize(), _settings.GetMenuItemSecondaryFont().Key,
                              _settings.GetMenuItemSecondaryLetterSpacing(), _settings.GetMenuItemSecondaryLabelColor(shown),
                              _settings.GetMenuItemSecondaryLabelRightMargin());
        row.SetDescription(item.Description, _settings.GetMenuItemDescriptionFontSize(item.ContextType),
                           _settings.GetMenuItemDescriptionFont(item.ContextType).Key, _settings.GetMenuItemDescriptionLetterSpacing(item.ContextType),
                           _settings.GetMenuItemLabelDescriptionColor(State::Enabled, item.ContextType), _settings.GetMenuItemDescriptionMargin());
        Paint(row, item);
        if (item.MenuItemType != UiMenuItemType::Delimiter) {
            // Captures the index, not the model, because models_ is cleared and refilled between
            // openings; OnMenuItemClick checks it against the current size. Delimiters get no
            // listener.
            row.SubscribeToClick([this, i](DropdownMenuItemView&) { OnMenuItemClick(i); });
        }
    }
    LayOut();
}

// The state used for colours, not the stored one: disabled wins, a switch otherwise looks enabled
// whatever its state, and other rows keep theirs, so an expanded row shows as selected.
State LayoutEntityInfoDropdownMenuController::Shown(const Model& item)
{
    return item.State == State::Disabled ? State::Disabled : item.MenuItemType == UiMenuItemType::ItemSwitch ? State::Enabled : item.State;
}

void LayoutEntityInfoDropdownMenuController::Paint(DropdownMenuItemView& row, const Model& item) const
{
    const State shown = Shown(item);
    row.SetColors(_settings.GetMenuItemLabelColor(shown), GlobalUiSettings::Instance()->GetIconStateColor(shown), {1, 1, 1, 0},
                  _settings.GetMenuItemDelimiterColor());
}

// Takes the rows' target spans from LayOut instead of reading the views, whose rects may be back
// at their starting values for an animation.
float LayoutEntityInfoDropdownMenuController::SheetHeight(float content, const std::vector<DropdownMenuPanelView::RowSpan>& rows) const
{
    // Under the action bar down to the screen's foot, over the dimmed tool bar: a turned sheet
    // that stopped over the tool bar left a third of the screen unused under it.
    const float room = std::max(0.0f, _menuView.Owner().Transform().GetRect().height - services_.TopBar);
    // The application's sheet takes the whole room however few rows it has.
    if (_entity && _entity->GetEntityType() == EntityType::Application) {
        return room;
    }
    // Taller than the room, it ends under the last row that fits whole and its scroll bar shows.
    return content > room ? DropdownMenuPanelView::EndOnWholeRow(rows, room) : content;
}

// Puts each row at its final size and place, reads those back as targets and, when animated,
// restores the former values so that the tween starts from them. The sheet itself is treated the
// same way below.
void LayoutEntityInfoDropdownMenuController::LayOut(bool animated)
{
    const auto padding = _settings.GetDropdownPadding();
    const auto margin = _settings.GetDropdownPanelMargin();
    float y = static_cast<float>(padding.top);
    const auto& rows = _menuView.MenuItems();
    std::vector<DropdownMenuPanelView::RowSpan> spans;
    // Bounded by both lists: while the catalogue is awaited models_ is empty, and no row is laid
    // out.
    for (std::size_t i = 0; i < rows.size() && i < models_.size(); ++i) {
        auto& row = *rows[i];
        auto& rect = row.Owner().Transform();
        const auto from = rect.SizeDelta();
        const auto at = rect.AnchoredPosition();
        float height = _settings.GetMenuItemHeight(models_[i].MenuItemType);
        // An empty expanded_ equals no index, so then every row is collapsed.
        const bool expanded = expanded_ == i;
        row.SetExpanded(false);
        row.SetHeight(height);
        if (expanded) {
            const auto description = _settings.GetMenuItemDescriptionMargin();
            row.SetExpanded(true);
            // The lines are counted after the row is expanded. A 48 high row with three lines of
            // 20 and margins of 4 and 8 grows to 120.
            height += _settings.GetMenuItemDescriptionLinePerHeight() * static_cast<float>(row.DescriptionLineCount()) +
                      static_cast<float>(description.top + description.bottom);
            row.SetHeight(height);
        }
        row.SetPosition(y);
        // The row grows or shrinks and moves to its place over 0.2 s, from where it was.
        const auto size = rect.SizeDelta();
        const auto place = rect.AnchoredPosition();
        if (animated) {
            rect.SetSizeDelta(from);
            rect.SetAnchoredPosition(at);
        }
        tweens_.MoveTo(rect, size, true, animated);
        tweens_.MoveTo(rect, place, false, animated);
        Paint(row, models_[i]);
        if (models_[i].MenuItemType != UiMenuItemType::Delimiter) {
            spans.push_back({y, height});
        }
        // Adds the final height, not the animated one, so the rows below head straight for their
        // end positions.
        y += height;
    }
    _menuView.SetColor(_settings.GetDropdownPanelColor());
    engine::RectOffset place;
    place.right = margin.right;
    // The sheet hangs under the top bar, and the position is set before SetSize because that
    // measures the room from the panel's upper edge.
    place.top = static_cast<std::int32_t>(services_.TopBar) + margin.top;
    _menuView.SetPosition(place);
    auto* panel = _menuView.Panel();
    const auto from = panel ? panel->Transform().SizeDelta() : engine::Vector2{};
    _menuView.SetSize(_menuView.Owner().Transform().GetRect().width - static_cast<float>(margin.left + margin.right),
                      SheetHeight(y + static_cast<float>(padding.bottom), spans));
    // SetSize was given the height already cut by SheetHeight, so the content gets its full height
    // here or the cut rows could not be reached. It also returns the rows to the top on each
    // layout, and it must run before the panel's old size is put back, since it reads that size.
    _menuView.SetContentHeight(y + static_cast<float>(padding.bottom));
    if (panel) {
        const auto to = panel->Transform().SizeDelta();
        if (animated) {
            panel->Transform().SetSizeDelta(from);
        }
        tweens_.MoveTo(panel->Transform(), to, true, animated);
    }
}

// Lays out with animation only if a row was open and has to shrink; otherwise the layout just
// repaints the rows in their new state.
void LayoutEntityInfoDropdownMenuController::DeselectAllItems()
{
    for (auto& model : models_) {
        if (model.State == State::Selected) {
            model.State = State::Enabled;
        }
    }
    if (expanded_) {
        expanded_.reset();
        LayOut(true);
    } else {
        LayOut();
    }
}

void LayoutEntityInfoDropdownMenuController::OnItemForwardClick(const Model& model)
{
    switch (model.ContextType) {
    case Role::AboutApp: dropdowns_.SetState(DropdownMenuStateType::AboutApplication); break;
    case Role::VisitWebsite:
        if (services_.VisitWebsite) {
            services_.VisitWebsite();
        }
        break;
    case Role::ChildControl:
        if (model.ChildControl) {
            // The event goes out before the state changes. A row without a child control does
            // nothing.
            Core::Signals::ControlEditorClickEvent::Invoke(Core::Signals::ControlEditorClickEventSignalData(model.ChildControl));
            // Converted to the base pointer because that is the one type UpdateDropdownUi accepts
            // from its std::any.
            dropdowns_.SetState(DropdownMenuStateType::LayoutEntityInfo, std::shared_ptr<IEntityModel>(model.ChildControl));
        }
        break;
    default: break;
    }
}

void LayoutEntityInfoDropdownMenuController::OnMenuItemClick(std::size_t index)
{
    if (index >= models_.size()) {
        return;
    }
    // A copy: a forward row may rebuild the rows.
    const Model model = models_[index];
    switch (model.MenuItemType) {
    case UiMenuItemType::ItemDefault:
        if (services_.CopyToClipboard) {
            // Copies the raw value for the row's role, not the label shown, which may have other
            // text around it.
            services_.CopyToClipboard(GetItemSettingDropdownRawText(model.ContextType));
        }
        DeselectAllItems();
        break;
    case UiMenuItemType::ItemForward: OnItemForwardClick(model); break;
    case UiMenuItemType::ItemExpand:
        // At most one row stays open. With row 2 open, a tap on row 4 enables 2 again, selects 4,
        // and one layout shrinks the first while the second grows; a tap on the open row just
        // closes it.
        for (auto& other : models_) {
            if (other.State == State::Selected) {
                other.State = State::Enabled;
            }
        }
        if (expanded_ == index) {
            expanded_.reset();
        } else {
            expanded_ = index;
            // Written to models_, not to the local copy, because LayOut paints from models_.
            models_[index].State = State::Selected;
        }
        LayOut(true);
        break;
    case UiMenuItemType::ItemSecondaryLabel:
        if (services_.CopyToClipboard) {
            services_.CopyToClipboard(model.SecondaryText);
        }
        DeselectAllItems();
        break;
    default: break;
    }
}

} // namespace PVA::GUI
