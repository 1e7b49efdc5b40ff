/*
 * Keeps a layout's widgets in order and remembers which one is active. The active index counts
 * only visible widgets, and the visible list is filtered again from children_ at each lookup, so
 * hiding, inserting or removing a widget can make the same index name another one. SetActiveWidget
 * changes the index and announces the result, while SortWidgets reorders the list and moves the
 * index along with the active widget.
 */
#include "model/layouts/LayoutModel.h"

#include "model/events/LayoutEvents.h"
#include "foundation/logging/ApplicationLogger.h"
#include "model/widgets/WidgetExtensions.h"
#include "model/layouts/WidgetVisibility.h"
#include "link/info/WidgetInfo.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IWidget.h"
#include "model/widgets/IEntityWithPropertiesExtensions.h"

#include <algorithm>
#include <typeinfo>

namespace PVA::Core::Models {

namespace {

// SortWidgets puts the widget with this uid between the unpinned and the pinned ones.
const std::string DummyWidgetUid = "DUMMYWIT";

// A missing pin attribute and an empty pinned uid both count as unpinned.
bool IsUnpinned(const IWidget& widget)
{
    const auto& pinned = widget.PinnedLayoutUid();
    return !pinned || pinned->Value().empty();
}

// Ascending by sorting order, ties by uid.
void SortAscending(std::vector<std::shared_ptr<IWidget>>& widgets)
{
    std::stable_sort(widgets.begin(), widgets.end(), [](const auto& a, const auto& b) {
        if (a->SortingOrder() != b->SortingOrder()) {
            return a->SortingOrder() < b->SortingOrder();
        }
        return a->Uid() < b->Uid();
    });
}

// Does nothing when the widget has no General property or that property has no Focused attribute.
void MarkFocused(IWidget& widget)
{
    const auto general = PVA::Network::IEntityWithPropertiesExtensions::GetProperty(widget, PropertyType::General);
    const auto focused = general ? general->GetAttribute(AttributeType::Focused) : nullptr;
    if (focused) {
        focused->SetValue(std::make_shared<AttributeValue>(DynamicValue(true)), true);
    }
}

} // namespace

// Created here so that Dispose can use it without a null check; a clone gets its own as well.
LayoutModel::LayoutModel() : onDisposed_(std::make_shared<EntityDisposedCommand>()) {}

void LayoutModel::AddChild(const std::shared_ptr<IEntityModel>& child)
{
    auto widget = std::dynamic_pointer_cast<IWidget>(child);
    // A null child ends up here too, since casting null gives null.
    if (!widget) {
        throw std::bad_cast();
    }
    children_.push_back(std::move(widget));
}

// A child that is not a widget casts to null and is not reported, whereas AddChild throws.
void LayoutModel::RemoveChild(const std::shared_ptr<IEntityModel>& child)
{
    RemoveWidget(std::dynamic_pointer_cast<IWidget>(child));
}

// The layout's own uid is tested first, then the widgets are asked in list order and the first hit
// wins.
std::shared_ptr<IEntityModel> LayoutModel::FindChildByUID(const std::string& uid)
{
    if (uid == uid_) {
        return shared_from_this();
    }
    for (const auto& widget : children_) {
        if (auto found = widget->FindChildByUID(uid)) {
            return found;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<IEntityModel>> LayoutModel::GetChildren() const
{
    return {children_.begin(), children_.end()};
}

void LayoutModel::Dispose()
{
    // The list is moved out first, so a widget that calls back into this layout while being
    // disposed cannot disturb the loop.
    const auto widgets = std::move(children_);
    children_.clear();
    for (const auto& widget : widgets) {
        widget->Dispose();
    }
    // Runs after the widgets are disposed and while isDisposed_ is still false.
    onDisposed_->Dispose();
    isDisposed_ = true;
}

std::shared_ptr<IWidget> LayoutModel::GetActiveWidget() const
{
    return GetWidget(activeWidgetVisibleIndex_);
}

// The index counts visible widgets only: with A, a hidden B and C, index 1 gives C. Anything out
// of range gives null, so GetActiveWidget can return null too.
std::shared_ptr<IWidget> LayoutModel::GetWidget(int widgetIndex) const
{
    const auto visible = GetVisibleWidgets();
    if (widgetIndex < 0 || widgetIndex >= static_cast<int>(visible.size())) {
        return nullptr;
    }
    return visible[static_cast<std::size_t>(widgetIndex)];
}

// Unlike GetWidget, this index counts hidden widgets as well. An index out of range is ignored.
void LayoutModel::RemoveWidget(int index)
{
    if (index >= 0 && index < static_cast<int>(children_.size())) {
        children_.erase(children_.begin() + index);
    }
}

void LayoutModel::RemoveWidget(const std::shared_ptr<IWidget>& widget)
{
    const auto it = std::find(children_.begin(), children_.end(), widget);
    if (it != children_.end()) {
        children_.erase(it);
    }
}

void LayoutModel::InsertWidget(int index, const std::shared_ptr<IWidget>& widget)
{
    // Clamped, so with three widgets an index of 10 appends and -5 inserts at the front.
    const auto at = std::clamp(index, 0, static_cast<int>(children_.size()));
    children_.insert(children_.begin() + at, widget);
}

void LayoutModel::SetActiveWidget(int index)
{
    // Must be read before the index changes, or the event would report the new widget as the
    // previous one.
    const auto previous = GetActiveWidget();
    activeWidgetVisibleIndex_ = index;
    // An index with no visible widget is still stored, but no event is sent. Choosing the current
    // widget again does send one.
    if (const auto active = GetActiveWidget()) {
        PVA::Core::LayoutActiveWidgetChangedEvent::Invoke(
            {active->Uid(), previous ? previous->Uid() : std::string(),
             std::static_pointer_cast<ILayout>(shared_from_this()), active});
    }
}

// A hidden or unknown widget falls back to index 0, the first visible one.
void LayoutModel::SetActiveWidget(const std::shared_ptr<IWidget>& widget)
{
    const auto visible = GetVisibleWidgets();
    const auto it = std::find(visible.begin(), visible.end(), widget);
    SetActiveWidget(it == visible.end() ? 0 : static_cast<int>(it - visible.begin()));
}

// Matches by pointer, not by uid, and keeps the position. An unknown old widget changes nothing
// and is logged if a logger exists.
void LayoutModel::ReplaceWidget(const std::shared_ptr<IWidget>& oldWidget, const std::shared_ptr<IWidget>& newWidget)
{
    const auto it = std::find(children_.begin(), children_.end(), oldWidget);
    if (it == children_.end()) {
        if (auto* logger = PVA::Core::Services::ApplicationLogger::Instance()) {
            logger->LogError("[LayoutModel.ReplaceWidget] Widget index is out of bounds of layout children array - -1");
        }
        return;
    }
    *it = newWidget;
}

std::vector<std::shared_ptr<IWidget>> LayoutModel::GetVisibleWidgets() const
{
    std::vector<std::shared_ptr<IWidget>> visible;
    for (const auto& widget : children_) {
        if (WidgetVisibility::CanDisplayWidget(widget)) {
            visible.push_back(widget);
        }
    }
    return visible;
}

int LayoutModel::GetVisibleWidgetsCount() const
{
    return static_cast<int>(GetVisibleWidgets().size());
}

// Covers hidden widgets too. It walks children_ itself, so the action must not add or remove
// widgets of this layout.
void LayoutModel::ChildControls_Iterate(const std::function<void(const std::shared_ptr<ControlModel>&)>& action) const
{
    for (const auto& widget : children_) {
        PVA::Core::WidgetExtensions::IterateAllControls(*widget, action);
    }
}

void LayoutModel::VisibleWidgets_Iterate(const std::function<void(const std::shared_ptr<IWidget>&)>& action) const
{
    // Loops over a separate list, so the action may change children_ without breaking the loop.
    for (const auto& widget : GetVisibleWidgets()) {
        action(widget);
    }
}

// Compares uids, so another object with the same uid matches. Only an index found with
// includeHidden false fits SetActiveWidget(int); the other counts hidden widgets.
int LayoutModel::GetWidgetIndex(const std::shared_ptr<IWidget>& widget, bool includeHidden) const
{
    if (!widget) {
        return -1;
    }
    const auto list = includeHidden ? children_ : GetVisibleWidgets();
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& each) { return each->Uid() == widget->Uid(); });
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

int LayoutModel::GetWidgetIndex(const std::string& widgetUid) const
{
    const auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& each) { return each->Uid() == widgetUid; });
    return it == children_.end() ? -1 : static_cast<int>(it - children_.begin());
}

// Orders unpinned widgets descending, then the dummy, then pinned ones ascending. Unpinned orders
// 1, 2, 3 and pinned orders 5, 4 give 3, 2, 1, dummy, 4, 5.
void LayoutModel::SortWidgets()
{
    const auto active = GetActiveWidget();
    std::vector<std::shared_ptr<IWidget>> work = children_;
    std::vector<std::shared_ptr<IWidget>> result;
    result.reserve(work.size());

    std::vector<std::shared_ptr<IWidget>> unpinned;
    std::copy_if(work.begin(), work.end(), std::back_inserter(unpinned), [](const auto& w) { return IsUnpinned(*w); });
    std::erase_if(work, [](const auto& w) { return IsUnpinned(*w); });
    SortAscending(unpinned);
    // Inserted in reverse, which also turns the tie rule round: with equal sorting orders the
    // higher uid comes first.
    result.insert(result.end(), unpinned.rbegin(), unpinned.rend());

    // The unpinned widgets have already left work, so the dummy is found here only if it is
    // pinned.
    const auto dummy = std::find_if(work.begin(), work.end(), [](const auto& w) { return w->Uid() == DummyWidgetUid; });
    if (dummy != work.end()) {
        const auto widget = *dummy;
        work.erase(dummy);
        result.push_back(widget);
        MarkFocused(*widget);
    }
    SortAscending(work);
    result.insert(result.end(), work.begin(), work.end());
    children_ = std::move(result);

    // The index names a position; after the reorder it must name the same widget again.
    if (active) {
        const auto visible = GetVisibleWidgets();
        const auto it = std::find(visible.begin(), visible.end(), active);
        // Set directly instead of through SetActiveWidget, so no event is sent for a widget that
        // stays active.
        activeWidgetVisibleIndex_ = static_cast<int>(it - visible.begin());
    }
}

// A shallow copy: the clone has its own list but shares the widget objects, so disposing either
// layout disposes widgets the other still holds. The result is a plain LayoutModel, even when
// cloned from a derived class.
std::shared_ptr<ILayout> LayoutModel::Clone() const
{
    auto clone = std::make_shared<LayoutModel>();
    clone->uid_ = uid_;
    clone->activeWidgetVisibleIndex_ = activeWidgetVisibleIndex_;
    clone->legacyData_ = legacyData_;
    clone->children_ = children_;
    clone->isDisposed_ = isDisposed_;
    clone->parent_ = parent_;
    return clone;
}

// Widgets without legacy data are skipped, hidden ones are included, and the orientation has no
// effect.
std::vector<std::shared_ptr<IWidget>> LayoutModel::GetIsFocusedAlwaysEnabledTrueWidgets(
    States::ApplicationOrientation /*orientation*/) const
{
    std::vector<std::shared_ptr<IWidget>> result;
    for (const auto& widget : children_) {
        const auto& info = widget->LegacyData();
        if (info && info->IsAuthor() && PVA::Network::IEntityWithPropertiesExtensions::GetFocusedAttributeValue(*widget)) {
            result.push_back(widget);
        }
    }
    return result;
}

// The widget uid is left empty when the active index matches no visible widget.
std::string LayoutModel::ToString() const
{
    const auto active = GetActiveWidget();
    return "LayoutUid: " + uid_ + ", SelectedWidget: " + (active ? active->Uid() : std::string()) + " ";
}

} // namespace PVA::Core::Models
