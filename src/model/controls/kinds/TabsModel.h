#pragma once

#include "model/controls/ControlModel.h"
#include "model/services/FrameActions.h"
#include "model/services/OwnedSubscriptions.h"

#include <memory>
#include <vector>

namespace PVA::Core::Models {

class IControlsCloneController;

class ButtonModel;
class TabModel;
class TabsAlignmentStrategy;

// Tab buttons and one page per button in one child list; the button at position i shows the
// page at position i. The selected page is the one whose General.Hidden is false, its button
// the one drawn opaque; the strip's side is Group.Anchor.
class TabsModel final : public ControlModelOf<TabsModel> {
public:
    static constexpr float DisableAlpha = 0.6f;

    explicit TabsModel(IControlsCloneController* controlsCloneController);
    TabsModel(const TabsModel&) = default;

    std::vector<std::shared_ptr<ButtonModel>> Buttons() const;
    std::vector<std::shared_ptr<TabModel>> Tabs() const;
    // The strip's thickness: 9% of the inner height to 2 decimals, at least one cell.
    float ButtonHeight() const;

    void ReAlign() { AlignButtons(); }
    void AlignButtons();
    // A new page realigns the tabs on the next frame.
    void AddChildModel(const std::shared_ptr<ControlModel>& child) override;
    // A button takes its page along (and a page its button) while they pair up; then the tabs
    // realign and select the first page.
    void RemoveChildModel(const std::shared_ptr<ControlModel>& child) override;
    // Clones the first page (emptied) and the first button.
    void AddNewTab();
    bool IsThisMyButton(const std::shared_ptr<ControlModel>& control) const;
    std::shared_ptr<TabModel> ChoosePanel(const std::shared_ptr<ControlModel>& button) const;
    void SelectPanelFromButton(const std::shared_ptr<ControlModel>& button);
    void FocusButtonsBorders();
    // On the next frame, shows the page of the first opaque button and hides the others.
    void OnParsingEnd() override;
    bool CanSpawnPresetsInside() const override { return false; }

private:
    std::unique_ptr<TabsAlignmentStrategy> AlignmentStrategy();
    void OnSizeChanged();
    void CreateTab();
    void CreateButton();
    void SelectTab(const std::shared_ptr<TabModel>& page);
    void SelectFirstTab();
    int IndexOfButton(const std::shared_ptr<ControlModel>& control) const;
    int IndexOfPanel(const std::shared_ptr<ControlModel>& control) const;
    static void SetHidden(const std::shared_ptr<ControlModel>& page, bool hidden, bool asCommand);
    static void SetAlpha(const std::shared_ptr<ControlModel>& button, float alpha, bool setDirty = true);
    static float GetBackgroundAlpha(const std::shared_ptr<ControlModel>& button);

    IControlsCloneController* controlsCloneController_;
    OwnedSubscriptions subscriptions_;
    FrameActions frames_;
};

} // namespace PVA::Core::Models
