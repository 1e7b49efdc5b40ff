/*
 * Extends the tree node with an ordered list of widgets, addressed by position, by pointer or by
 * uid. One widget is active, and hidden widgets stay in the list, so a position among the visible
 * ones can differ from a position in the whole list.
 */
#pragma once

#include "model/contracts/IEntityModel.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace NetworkCore {
class LayoutInfo;
} // namespace NetworkCore

namespace PVA::Core::Models {

class ControlModel;
class IWidget;

// A layout: the ordered widgets the user swipes through, one of them active.
class ILayout : public IEntityModel {
public:
    virtual bool CanEdit() const = 0;
    // A reference, unlike GetVisibleWidgets, which returns a list of the caller's own; removing
    // widgets while looping over this one can invalidate the iterators.
    virtual const std::vector<std::shared_ptr<IWidget>>& Children() const = 0;
    virtual int ActiveWidgetVisibleIndex() const = 0;
    virtual const std::shared_ptr<NetworkCore::LayoutInfo>& LegacyData() const = 0;
    virtual void SetLegacyData(std::shared_ptr<NetworkCore::LayoutInfo> info) = 0;
    virtual std::shared_ptr<IWidget> GetActiveWidget() const = 0;
    virtual std::shared_ptr<IWidget> GetWidget(int widgetIndex) const = 0;
    virtual void RemoveWidget(int index) = 0;
    virtual void RemoveWidget(const std::shared_ptr<IWidget>& widget) = 0;
    virtual void InsertWidget(int index, const std::shared_ptr<IWidget>& widget) = 0;
    virtual void SetActiveWidget(int index) = 0;
    virtual void SetActiveWidget(const std::shared_ptr<IWidget>& widget) = 0;
    virtual void ReplaceWidget(const std::shared_ptr<IWidget>& oldWidget, const std::shared_ptr<IWidget>& newWidget) = 0;
    virtual std::vector<std::shared_ptr<IWidget>> GetVisibleWidgets() const = 0;
    virtual int GetVisibleWidgetsCount() const = 0;
    // Const covers the layout only: the action gets pointers to non-const controls and may change
    // them.
    virtual void ChildControls_Iterate(const std::function<void(const std::shared_ptr<ControlModel>&)>& action) const = 0;
    virtual void VisibleWidgets_Iterate(const std::function<void(const std::shared_ptr<IWidget>&)>& action) const = 0;
    // The flag picks the numbering: with A, hidden B and C, widget C stands one place later when
    // hidden widgets count.
    virtual int GetWidgetIndex(const std::shared_ptr<IWidget>& widget, bool includeHidden) const = 0;
    virtual int GetWidgetIndex(const std::string& widgetUid) const = 0;
    virtual void SortWidgets() = 0;
    virtual std::shared_ptr<ILayout> Clone() const = 0;
};

} // namespace PVA::Core::Models
