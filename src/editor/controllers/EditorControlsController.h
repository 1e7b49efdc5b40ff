#pragma once

#include "editor/controllers/ControlsController.h"
#include "editor/session/IPresetControlMaker.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace PVA::GUI {
class ControlFacadeFactory;
class GridHelper;
} // namespace PVA::GUI

namespace PVA::Network {
class ControlMacrotypeDataDistributor;
} // namespace PVA::Network

namespace PVA::Core::Controllers {

class GridController;
class PropertyController;

// The editor's controls controller: makes controls from presets, decides whether a control fits
// a parent (with the refusal's toast), moves controls between parents and lines up children.
// A container singleton that publishes itself as the preset control maker. Main thread only.
class EditorControlsController final : public ControlsController, public IPresetControlMaker {
public:
    using ControlPtr = std::shared_ptr<Models::ControlModel>;
    enum class ControlInsertStatus { Ok = 0, NotEnoughSpace = 1, ControlTooLarge = 2, InvalidParentControlType = 3 };

    // The distributor and the facade factory are optional: without the first no macrotype is
    // recorded, without the second no facade is made.
    EditorControlsController(GridController& grid, PropertyController& properties, Models::ControlModel::Factory& factory,
                             Network::ControlMacrotypeDataDistributor* macrotypes, GUI::ControlFacadeFactory* facades);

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

    // A new empty main panel under the widget sized by the grid controller.
    ControlPtr CreateWidgetMainPanel(const std::shared_ptr<Models::IWidget>& widget);
    // As above; the inner grid is widened to `innerSize` when it is narrower or shorter.
    ControlPtr CreateWidgetMainPanel(const std::shared_ptr<Models::IWidget>& widget, Models::GSize innerSize);


private:
    engine::Vector2 FreePlace(Models::GSize size, const ControlPtr& parent, const ControlPtr& sizeForMe = nullptr) const;
    void MoveFacade(const ControlPtr& control, const ControlPtr& parent, std::optional<engine::Vector2> newPos);

    GridController& grid_;
    GUI::GridHelper& helper_;
    PropertyController& properties_;
    Models::ControlModel::Factory& factory_;
    Network::ControlMacrotypeDataDistributor* macrotypes_;
    GUI::ControlFacadeFactory* facades_;
};

} // namespace PVA::Core::Controllers
