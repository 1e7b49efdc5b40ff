/*
 * Turns an entity into the list of rows its information dropdown shows. GetMenuItemSettings picks
 * the authored list by entity type and copies it. LinkWidgetRows then attaches attributes to rows
 * already in a widget's copy, while AddControlRows appends new rows to a control's copy. The theme
 * records stay as they were loaded, so one call leaves nothing behind for the next.
 */
#include "toolkit/theme/LayoutEntityInfoDropdownMenuUiSettings.h"

#include "foundation/utils/EnumText.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/properties/PropertyKinds.h"
#include "toolkit/ControlPropertyUiSettings.h"

namespace PVA::GUI {
namespace {

using namespace Core::Models;
using Role = LayoutEntityInfoDropdownContextType;
using Row = LayoutEntityInfoDropdownMenuUiSettings::Row;

// Builds a row that has no theme entry behind it. Its model links stay null until the caller sets
// them.
Row Generated(UiMenuItemType type, Role role, std::string text)
{
    Row row;
    row.Type = type;
    row.ContextType = role;
    row.DefaultState = InteractableComponentStateType::Enabled;
    row.Text = std::move(text);
    return row;
}

// The delimiter goes in front of the row, which parts the generated rows from the authored ones
// above and leaves no delimiter at the end of the list. It is added even when the list is still
// empty.
void AddAfterDelimiter(std::vector<Row>& rows, Row row)
{
    rows.push_back(Generated(UiMenuItemType::Delimiter, Role::None, ""));
    rows.push_back(std::move(row));
}

// A widget's Focus, State and Visibility rows point at its General attributes.
void LinkWidgetRows(std::vector<Row>& rows, const IWidget& widget)
{
    std::shared_ptr<IProperty> general;
    for (const auto& property : widget.Properties()) {
        if (property && property->GetPropertyType() == PropertyType::General) {
            general = property;
            break;
        }
    }
    // Without a General property the rows keep their null links, but they stay in the list.
    if (!general) {
        return;
    }
    for (auto& row : rows) {
        // The Visibility row gets the Hidden attribute, whose sense is the reverse of the row's
        // name. Roles outside these three map to None and are left untouched.
        const auto attribute = row.ContextType == Role::Focus   ? AttributeType::Focused
                             : row.ContextType == Role::State   ? AttributeType::Enabled
                             : row.ContextType == Role::Visibility ? AttributeType::Hidden
                                                                : AttributeType::None;
        if (attribute != AttributeType::None) {
            row.ControlProperty = general;
            row.ControlAttrbiute = general->GetAttribute(attribute);
        }
    }
}

// Two editable properties and one shown child add 2 * 2 + 2 + 2 = 8 rows, half of them delimiters.
// A control with neither still gets the inner-size row and its delimiter.
void AddControlRows(std::vector<Row>& rows, const ControlModel& control)
{
    // The catalogue may be null; the rows are then built with empty texts instead of being
    // dropped.
    const auto* catalogue = ControlPropertyUiSettings::Instance();
    for (const auto& property : control.GetPropertiesEditableRecurcive()) {
        // A null property yields an empty list here, and the test below checks for null before it
        // asks for the type.
        const auto editable = property ? property->GetAttributesEditable() : std::vector<std::shared_ptr<IAttribute>>{};
        if (!property || property->GetPropertyType() == PropertyType::Scroll || editable.empty()) {
            continue;
        }
        const auto name = catalogue ? catalogue->GetPropertyTabViewModelForActionBar(*property) : std::nullopt;
        // One editable attribute makes a default row linked straight to it. With three, the row is
        // an expandable one and its attribute link stays null, so the menu has to go through the
        // property.
        auto row = Generated(editable.size() == 1 ? UiMenuItemType::ItemDefault : UiMenuItemType::ItemExpand, Role::ControlProperty,
                             name ? name->CustomText : std::string());
        row.ControlProperty = property;
        row.ControlAttrbiute = editable.size() == 1 ? editable.front() : nullptr;
        AddAfterDelimiter(rows, std::move(row));
    }
    auto innerSize = Generated(UiMenuItemType::ItemDefault, Role::ControlProperty,
                               catalogue ? catalogue->GetPropertyUiText(PropertyType::CellDensity) : std::string());
    // The row refers to a property object made for this call, not to one taken from the control's
    // list, and has no attribute link.
    innerSize.ControlProperty = std::make_shared<CellDensityProperty>();
    AddAfterDelimiter(rows, std::move(innerSize));
    for (const auto& child : control.GetChildrenRecursive()) {
        if (!child || child->IsHidden()) {
            continue;
        }
        // A compound child gets a default row, another child a forward one; both carry the child
        // in ChildControl.
        auto row = Generated(child->IsCompoundChild() ? UiMenuItemType::ItemDefault : UiMenuItemType::ItemForward, Role::ChildControl,
                             "Child " + EnumText(child->GetControlType()) + " (" + child->Uid() + ") info");
        row.ChildControl = child;
        AddAfterDelimiter(rows, std::move(row));
    }
}

} // namespace

std::vector<Row> LayoutEntityInfoDropdownMenuUiSettings::GetMenuItemSettings(const std::shared_ptr<IEntityModel>& entity) const
{
    if (!entity) {
        return {};
    }
    switch (entity->GetEntityType()) {
    case EntityType::Application: return _appItems.Items;
    case EntityType::Widget: {
        // The copy is needed because linking writes to the rows, while _widgetItems refers to the
        // theme record itself.
        auto rows = _widgetItems.Items;
        if (const auto widget = std::dynamic_pointer_cast<IWidget>(entity)) {
            LinkWidgetRows(rows, *widget);
        }
        return rows;
    }
    case EntityType::Control: {
        auto rows = _controlItems.Items;
        // If the cast fails, the authored rows are returned without the generated ones.
        if (const auto control = std::dynamic_pointer_cast<ControlModel>(entity)) {
            AddControlRows(rows, *control);
        }
        return rows;
    }
    default: return {};
    }
}

} // namespace PVA::GUI
