#pragma once

#include "editor/controllers/ControlsController.h"
#include "editor/conversion/IRecordControlMaker.h"
#include "editor/session/IPresetControlMaker.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace PVA::GUI {
class ControlFacadeFactory;
class ControlModelNetworkFactory;
class EntityFacade;
class GridHelper;
} // namespace PVA::GUI

namespace PVA::Network {
class ControlMacrotypeDataDistributor;
class NetworkEntityModel;
} // namespace PVA::Network

namespace PVA::Control::Dynamic {
class IClipboardControlsSorter;
} // namespace PVA::Control::Dynamic

namespace PVA::Core::Controllers {

class GridController;
class PropertyController;

// The editor's controls controller: makes controls from presets, decides whether a control fits
// a parent (with the refusal's toast), moves controls between parents and lines up children.
// A container singleton that publishes itself as the preset control maker; the layout converter
// makes each control of a desktop record through it. Main thread only.
class EditorControlsController final : public ControlsController, public IPresetControlMaker, public IRecordControlMaker {
public:
    using ControlPtr = std::shared_ptr<Models::ControlModel>;
    enum class ControlInsertStatus { Ok = 0, NotEnoughSpace = 1, ControlTooLarge = 2, InvalidParentControlType = 3 };

    // The distributor, the facade factory and the sorter are optional: without the first no
    // macrotype is recorded, without the second no facade is made, without the third a moved
    // dynamic list is not laid out again in item order.
    EditorControlsController(GridController& grid, PropertyController& properties, GUI::ControlModelNetworkFactory& models,
                             Network::ControlMacrotypeDataDistributor* macrotypes, GUI::ControlFacadeFactory* facades,
                             Control::Dynamic::IClipboardControlsSorter* clipboard = nullptr);

    int GetControlInsertStatus(const Models::IControlModelPreset& preset, const ControlPtr& parent) override;
    // `sizeForMe` is the control to be placed: the free-place rules of tabs and toggle bars use it.
    ControlInsertStatus GetControlInsertStatus(Models::GSize outerSize, const ControlPtr& model, const ControlPtr& sizeForMe = nullptr);
    ControlPtr CreateModel(const std::shared_ptr<Models::IControlModelPreset>& preset, const ControlPtr& parent, bool deep,
                           bool manualInsert) override;
    // `parentModel` when it has room, else its first descendant (shallowest first, at most three
    // levels deep) that can hold children and has room; none otherwise. Can grow a scroll panel.
    ControlPtr GetPresetParent(Models::GSize size, const ControlPtr& parentModel) const;
    void SetControlMacrotypeSource(const ControlPtr& control, const Models::IControlModelPreset& preset) const;

    void ChangeControlParent(const ControlPtr& control, const ControlPtr& parent, std::optional<engine::Vector2> newPos) override;
    void RestoreHiddenControl(const std::shared_ptr<Models::IWidget>& widget, const ControlPtr& realControl) override;
    // Reading order along the parent's scroll axis (vertical when it does not scroll); `orderBy`
    // sorts first, ascending when the parent asks for it.
    static void AlignChildren(const ControlPtr& controlParent, const std::function<bool(const ControlPtr&)>& filter = {},
                              const std::function<int(const ControlPtr&)>& orderBy = {});

    ControlPtr CreateModel(Network::NetworkEntityModel& netModel, const std::shared_ptr<Models::IEntityModel>& parent,
                           const std::shared_ptr<Models::IWidget>& widget) override;
    // The widget's main panel of a desktop record, its cells set.
    ControlPtr CreateWidgetMainPanel(Network::NetworkEntityModel& netModel, const std::shared_ptr<Models::IWidget>& widget);
    // A new empty main panel under the widget sized by the grid controller.
    ControlPtr CreateWidgetMainPanel(const std::shared_ptr<Models::IWidget>& widget);
    // As above; the inner grid is widened to `innerSize` when it is narrower or shorter.
    ControlPtr CreateWidgetMainPanel(const std::shared_ptr<Models::IWidget>& widget, Models::GSize innerSize);

    // Preview copies for the preset and hidden-control popups. Each is marked as a preset; its
    // children are made the same way with `deep` set, which skips the fitting into the box.
    // A preset's control, 100 units a cell, shrunk evenly to fit `controlSize` (width first,
    // then height); its cell size is the fitted width over the preset's inner width.
    ControlPtr CreateFakeModel(const std::shared_ptr<Models::IControlModelPreset>& preset, engine::Vector2 controlSize, const ControlPtr& parent,
                               bool deep);
    // A copy of `control` without parent (not marked as a preset), its cells fitted the same way.
    static ControlPtr CreateFakeModel(const ControlPtr& control, engine::Vector2 parentSize);
    // The preset spawner's preview: the preset's uid, `controlSize` on screen with its cells
    // fitted inside the grid padding; a scrolling one shows only what fits without scrolling.
    ControlPtr CreateFakePresetModel(const std::shared_ptr<Models::IControlModelPreset>& preset, engine::Vector2 controlSize,
                                     const ControlPtr& parent, bool deep);
    // Turns a copy of a hidden control into a parentless preview of `controlSize`.
    void PrepareModelForHiddenMenu(const ControlPtr& model, engine::Vector2 controlSize, bool deep) const;
    // The static facade tree of a preview under `parent` (none for a root): drawn once with
    // toggles switched on and no grids, then no longer following the model nor taking input.
    // None without a facade factory.
    std::shared_ptr<GUI::EntityFacade> CreateFacadeForPopup(const ControlPtr& control, const std::shared_ptr<GUI::EntityFacade>& parent);

private:
    engine::Vector2 FreePlace(Models::GSize size, const ControlPtr& parent, const ControlPtr& sizeForMe = nullptr) const;
    void MoveFacade(const ControlPtr& control, const ControlPtr& parent, std::optional<engine::Vector2> newPos);
    // What both preset previews share: the control with the preset's properties and grid.
    ControlPtr MakePreview(const Models::IControlModelPreset& preset, const ControlPtr& parent, std::string uid, bool deep);
    // `controlSize` on screen, the cells fitted inside the grid padding.
    void FitPresetOuterSize(const ControlPtr& model, engine::Vector2 controlSize) const;

    GridController& grid_;
    GUI::GridHelper& helper_;
    PropertyController& properties_;
    GUI::ControlModelNetworkFactory& models_;
    Network::ControlMacrotypeDataDistributor* macrotypes_;
    GUI::ControlFacadeFactory* facades_;
    Control::Dynamic::IClipboardControlsSorter* clipboard_;
};

} // namespace PVA::Core::Controllers
