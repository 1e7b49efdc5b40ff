#pragma once

#include "model/contracts/ILayout.h"
#include "foundation/app/ApplicationOrientation.h"

#include <memory>
#include <string>
#include <vector>

namespace PVA::Core::Models {

// The widgets the desktop sends together, in display order, one of them active. The active
// widget is kept as a position among the visible widgets, which are computed on every request.
class LayoutModel : public ILayout {
public:
    LayoutModel();

    // IEntityModel
    const std::string& Uid() const override { return uid_; }
    void SetUid(std::string uid) override { uid_ = std::move(uid); }
    bool IsDisposed() const override { return isDisposed_; }
    const std::shared_ptr<EntityDisposedCommand>& OnDisposed() const override { return onDisposed_; }
    void SetOnDisposed(std::shared_ptr<EntityDisposedCommand> command) override { onDisposed_ = std::move(command); }
    void SetParent(const std::shared_ptr<IEntityModel>& parent) override { parent_ = parent; }
    // The child must be a widget (anything else throws std::bad_cast).
    void AddChild(const std::shared_ptr<IEntityModel>& child) override;
    void RemoveChild(const std::shared_ptr<IEntityModel>& child) override;
    int GetChildrenCount() const override { return static_cast<int>(children_.size()); }
    std::shared_ptr<IEntityModel> FindChildByUID(const std::string& uid) override;
    std::shared_ptr<IEntityModel> GetParent() const override { return parent_.lock(); }
    std::vector<std::shared_ptr<IEntityModel>> GetChildren() const override;
    EntityType GetEntityType() const override { return EntityType::Layout; }
    // Disposes the widgets; OnDisposed is disposed without being raised.
    void Dispose() override;

    // ILayout
    bool CanEdit() const override { return true; }
    const std::vector<std::shared_ptr<IWidget>>& Children() const override { return children_; }
    int ActiveWidgetVisibleIndex() const override { return activeWidgetVisibleIndex_; }
    const std::shared_ptr<NetworkCore::LayoutInfo>& LegacyData() const override { return legacyData_; }
    void SetLegacyData(std::shared_ptr<NetworkCore::LayoutInfo> info) override { legacyData_ = std::move(info); }
    std::shared_ptr<IWidget> GetActiveWidget() const override;
    std::shared_ptr<IWidget> GetWidget(int widgetIndex) const override;
    // A position outside the list is ignored.
    void RemoveWidget(int index) override;
    void RemoveWidget(const std::shared_ptr<IWidget>& widget) override;
    void InsertWidget(int index, const std::shared_ptr<IWidget>& widget) override;
    // Stores the index unchecked; announces LayoutActiveWidgetChangedEvent whenever it lands on a widget.
    void SetActiveWidget(int index) override;
    // Its visible position, or 0 when it is not visible.
    void SetActiveWidget(const std::shared_ptr<IWidget>& widget) override;
    void ReplaceWidget(const std::shared_ptr<IWidget>& oldWidget, const std::shared_ptr<IWidget>& newWidget) override;
    std::vector<std::shared_ptr<IWidget>> GetVisibleWidgets() const override;
    int GetVisibleWidgetsCount() const override;
    void ChildControls_Iterate(const std::function<void(const std::shared_ptr<ControlModel>&)>& action) const override;
    void VisibleWidgets_Iterate(const std::function<void(const std::shared_ptr<IWidget>&)>& action) const override;
    int GetWidgetIndex(const std::shared_ptr<IWidget>& widget, bool includeHidden) const override;
    int GetWidgetIndex(const std::string& widgetUid) const override;
    // Unpinned widgets from the highest sorting order down, a pinned "DUMMYWIT", then the pinned
    // ones from the lowest up. The active widget stays the same widget.
    void SortWidgets() override;
    // Shares the widget list's widgets.
    std::shared_ptr<ILayout> Clone() const override;

    const std::vector<std::shared_ptr<IWidget>>& GetChildrenList() const { return children_; }
    // The widgets the user authored whose General Focused attribute reads true.
    std::vector<std::shared_ptr<IWidget>> GetIsFocusedAlwaysEnabledTrueWidgets(States::ApplicationOrientation orientation) const;
    std::string ToString() const;

private:
    std::string uid_;
    std::shared_ptr<EntityDisposedCommand> onDisposed_;
    int activeWidgetVisibleIndex_ = -1;
    std::shared_ptr<NetworkCore::LayoutInfo> legacyData_;
    std::vector<std::shared_ptr<IWidget>> children_;
    bool isDisposed_ = false;
    std::weak_ptr<IEntityModel> parent_;
};

} // namespace PVA::Core::Models
