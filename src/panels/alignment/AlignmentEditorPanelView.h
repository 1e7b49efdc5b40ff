#pragma once

#include "panels/framework/DynamicUiPanel.h"
#include "panels/framework/PanelTileItemView.h"
#include "toolkit/theme/PanelsThemeEnums.h"

#include <array>
#include <functional>
#include <string>

namespace PVA::GUI {

class PanelItemGroup;

using AlignmentEditorPanelItemView = PanelModelTileItemView<AlignmentEditorItemModel>;

// The nine text positions as two rows of three buttons: centre, left, right and upper, middle,
// lower; one button of each row is lit. A tap replaces only its own half of the position.
class AlignmentEditorPanelView final : public DynamicUiPanel {
public:
    static constexpr const char* TemplateKey = "DynamicUiPanel.TextAlignment";
    static DynamicUiPanel& Build(engine::Scene& scene, engine::SceneObject& parent);
    // The nine names; an empty or unknown one reads as the first.
    static const std::array<std::string, 9>& Names();
    static std::string Normalized(const std::string& name);
    // The position after a tap on the button.
    static std::string Apply(const std::string& current, AlignmentEditorItemModel tapped);

    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
    void Awake() override;

    void EnablePanel(const std::string& alignment);
    void SetAlignment(const std::string& alignment);
    void SubscribeToAlignmentChange(std::function<void(const std::string&)> callback) { onAlignmentChanged_ = std::move(callback); }
    void DisablePanel() override;
    void RedrawOnOrientationChanged() override { UpdateLayout(); }

    const std::string& Alignment() const { return alignment_; }
    AlignmentEditorPanelItemView* Item(AlignmentEditorItemModel model) const;

    engine::SceneObject* _content = nullptr;
    std::array<AlignmentEditorPanelItemView*, 6> _items{}; // centre, left, right, upper, middle, lower
    PanelItemGroup* _horizontalGroup = nullptr;
    PanelItemGroup* _verticalGroup = nullptr;

private:
    void Wake();
    void UpdateLayout();
    void SetViewItemsState();
    void OnAlignmentValueChanged(AlignmentEditorItemModel model);

    std::string alignment_ = "UpperLeft";
    std::function<void(const std::string&)> onAlignmentChanged_;
    bool isAwaked_ = false;
};

} // namespace PVA::GUI
