/*
 * Supplies fakes and builders for tests of control kinds. The fakes take the place of controllers,
 * facades and the logger; most calls are recorded in public members, and some also apply a simple
 * form of the effect to the model so that a test can go on from there. The builders make a
 * control, set its uid and hang attributes on it, and MakeRadio combines them into a radio button
 * with a switch and dynamic data.
 */
#pragma once

#include "model/ModelTestKit.h"
#include "model/contracts/IControlsCloneController.h"
#include "editor/controllers/ControlsController.h"
#include "editor/controllers/EditorController.h"
#include "editor/controllers/GridController.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "foundation/logging/ILogger.h"
#include "model/controls/ControlModelOrientationProperties.h"
#include "model/controls/DynamicControlData.h"
#include "model/controls/kinds/ControlKinds.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/grid/GridHelper.h"

#include <string>
#include <utility>
#include <vector>

namespace KindsTest {

using namespace PVA::Core::Models;
using ModelTest::Attach;
using ModelTest::Holder;

// A scheduler made current for the test; RunFrame advances one frame.
class FrameFixture {
public:
    // The scheduler is registered by address, so the fixture must outlive all use of it and can't
    // be copied.
    FrameFixture() { engine::Scheduler::SetCurrent(&scheduler_); }
    // Leaves no scheduler current instead of bringing back an earlier one, so two fixtures must
    // not overlap.
    ~FrameFixture() { engine::Scheduler::SetCurrent(nullptr); }
    FrameFixture(const FrameFixture&) = delete;
    FrameFixture& operator=(const FrameFixture&) = delete;

    void RunFrame()
    {
        // Time moves first, so that the frame already sees the clock 16 ms further on.
        clock_.Advance(std::chrono::milliseconds(16));
        scheduler_.RunFrame();
    }

private:
    engine::ManualClock clock_;
    // Built from clock_, which must therefore stay declared first.
    engine::Scheduler scheduler_{clock_};
};

class CountingLogger final : public PVA::Core::Services::ILogger {
public:
    void Log(const PVA::Core::Services::LogMessage&) override {}
    // Exceptions are not counted, so errors staying at 0 says nothing about them.
    void LogException(const std::exception&) override {}
    void LogError(const PVA::Core::Services::LogMessage&) override { ++errors; }
    void LogWarning(const PVA::Core::Services::LogMessage&) override { ++warnings; }
    int errors = 0;
    int warnings = 0;
};

class FakeGridHelper final : public PVA::GUI::GridHelper {
public:
    void ChangePanelScrollDirection(const std::shared_ptr<ControlModel>&, Orientation direction) override
    {
        directions.push_back(direction);
    }
    std::vector<Orientation> directions;
};

// Holds the fake helper before the grid controller that refers to it is built.
struct FakeGridHelperHolder {
    FakeGridHelper helper;
};

// Records what the model asks of the grid controller.
class FakeGridController final : private FakeGridHelperHolder, public PVA::Core::Controllers::GridController {
public:
    // Bases are built in the order they are listed, so the holder must come before GridController;
    // a plain member would not exist yet at this point.
    FakeGridController() : GridController(FakeGridHelperHolder::helper) {}
    using FakeGridHelperHolder::helper;

    void AnchorControlInsideParent(const ControlPtr& control, ControlAnchorOption anchor) override
    {
        anchored.emplace_back(control, anchor);
    }
    void ExtendControlToParentFreeSpace(const ControlPtr& control, ControlExtendOption extend) override
    {
        extended.emplace_back(control, extend);
    }
    void RecalculateChildrenGridForInnerSizeParent(const ControlPtr& grid) override { recalculated.push_back(grid); }
    // Applied straight to the model and not recorded; the last two arguments are ignored.
    void TryChangeGridInnerSize(const ControlPtr& grid, GSize size, GSizeProp, bool) override { grid->ResizeInner(size); }
    // Grows or shrinks the columns only, so the model's rows show when something else picked them.
    void TryChangeGridInnerSizeIncrementally(const ControlPtr& control, int value, bool) override
    {
        // A value of -1 turns 4 by 6 into 3 by 6.
        const auto size = control->InnerSize().Value();
        control->ResizeInner(GSize(size.width + static_cast<float>(value), size.height));
    }
    bool TryChangeGridOuterSize(const ControlPtr& grid, GSize newSize, const std::shared_ptr<IProperty>&, bool) override
    {
        return grid->ResizeOuter(newSize);
    }
    void TryChangeGridVisibility(const ControlPtr& control, bool visible) override
    {
        // Recorded before it is applied, so listeners to the visibility change already find the
        // entry.
        visibility.emplace_back(control, visible);
        control->SetVisibility(visible);
    }

    std::vector<std::pair<ControlPtr, ControlAnchorOption>> anchored;
    std::vector<std::pair<ControlPtr, ControlExtendOption>> extended;
    std::vector<ControlPtr> recalculated;
    std::vector<std::pair<ControlPtr, bool>> visibility;
};

class FakeControlsController final : public PVA::Core::Controllers::ControlsController {
public:
    void RestoreHiddenControl(const std::shared_ptr<IWidget>&, const std::shared_ptr<ControlModel>& control) override
    {
        restored.push_back(control);
        control->SetVisibility(true);
    }
    // Moves the model only, to the given place or to (1, 1).
    void ChangeControlParent(const std::shared_ptr<ControlModel>& control, const std::shared_ptr<ControlModel>& parent,
                             std::optional<engine::Vector2> newPos) override
    {
        // Leaves the old parent first, so the control is not a child of both. A control with no
        // parent skips this step.
        if (const auto old = control->ParentControl()) {
            old->RemoveChildModel(control);
        }
        Attach(parent, control);
        // A given (0, 0) counts as a position; only an absent one falls back to (1, 1).
        control->Move(newPos.value_or(engine::Vector2{1, 1}));
        moves.push_back(control->Uid() + " to " + parent->Uid());
    }
    std::vector<std::shared_ptr<ControlModel>> restored;
    std::vector<std::string> moves;
};

// Clones at once: a copy of the control under its parent.
class FakeCloneController final : public PVA::Core::Models::IControlsCloneController {
public:
    // Completes inside the call, before it returns, and never cancels. A count of 0 still reports,
    // with an empty list.
    void CloneControl(const ControlPtr& control, int count, CompleteCallback onComplete, CancelCallback) override
    {
        std::vector<ControlPtr> clones;
        for (int i = 0; i < count; ++i) {
            auto clone = control->Clone();
            // The number runs on across calls and controls: two clones of b1 and then one of b2
            // are b1-clone1, b1-clone2 and b2-clone3.
            clone->SetUid(control->Uid() + "-clone" + std::to_string(++made));
            Attach(control->ParentControl(), clone);
            clones.push_back(clone);
        }
        onComplete(clones);
    }
    int made = 0;
};

// Poses as a live, visible view with a scroll area, so that checks on the view pass and the calls
// get recorded.
class FakeFacade final : public PVA::GUI::ControlFacade {
public:
    bool IsDisposed() const override { return false; }
    bool HasView() const override { return true; }
    bool IsViewVisible() const override { return true; }
    void EnableBorder(bool enable) override { borders.push_back(enable); }
    bool HasScrollArea() const override { return true; }
    void SetScrollDirection(Orientation direction) override { scrollDirections.push_back(direction); }
    std::vector<bool> borders;
    std::vector<Orientation> scrollDirections;
};

class FakePanelFacade final : public PVA::GUI::ControlFacade {
public:
    explicit FakePanelFacade(engine::Vector2 content) : content_(content) {}
    bool IsDisposed() const override { return false; }
    bool HasView() const override { return true; }
    bool IsViewVisible() const override { return true; }
    std::optional<engine::Vector2> PanelContentSize() const override { return content_; }

private:
    engine::Vector2 content_;
};

// Gives the control a property of the type (made when missing) with an attribute of the kind.
template <class Kind = TextAttribute, class... Args>
std::shared_ptr<IAttribute> AddAttribute(const std::shared_ptr<ControlModel>& control, PropertyType type,
                                         DynamicValue value = {}, Args&&... args)
{
    // A property already there is reused, so an orientation and a size added for Track on one
    // slider end up side by side in the same property.
    auto property = control->GetProperty(type);
    if (!property) {
        auto made = std::make_shared<Property>(type);
        made->SetParent(control);
        control->AddProperty(made);
        property = made;
    }
    auto attribute = std::make_shared<Kind>(std::forward<Args>(args)...);
    property->AddChild(attribute);
    attribute->SetParent(property);
    // An empty value leaves the attribute without a default, which is how tests get one that
    // exists but holds nothing. Constructor arguments for the kind can only follow a value, even
    // an empty one.
    if (value.HasValue()) {
        attribute->SetDefaultValue(Holder(std::move(value)));
    }
    return attribute;
}

template <class Kind, class... Args>
std::shared_ptr<Kind> Make(const std::string& uid, Args&&... args)
{
    auto control = ControlModel::Make<Kind>(std::forward<Args>(args)...);
    control->SetUid(uid);
    return control;
}

// A radio button with a switch holding State.Selected, and the dynamic id.
inline std::shared_ptr<RadiobuttonModel> MakeRadio(const std::string& uid, const std::string& dynamicId)
{
    auto radio = Make<RadiobuttonModel>(uid);
    // The selected state sits on this child switch, not on the radio button itself.
    auto toggle = Make<SwitchModel>(uid + "-switch");
    Attach(radio, toggle);
    AddAttribute<SelectedAttribute>(toggle, PropertyType::State, false);
    // An empty id gives a radio button with no dynamic data from here. For id 2 the caption is
    // "caption 2" and the hash is "hash2".
    if (!dynamicId.empty()) {
        radio->SetDynamicData(std::make_shared<DynamicControlData>(dynamicId, "caption " + dynamicId, "hash" + dynamicId, false));
    }
    return radio;
}

} // namespace KindsTest
