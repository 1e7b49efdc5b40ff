/*
 * Wires the container, the scheduler and the state controllers in one constructor, so a derived
 * test starts in View mode with its menu layers initialised. The controllers are given factories,
 * and the recording states made by them write to one shared log, which shows the order of enters
 * and exits across dialogs and dropdowns in a single list. Delayed work waits until a test calls
 * Advance, which moves the clock and then runs one frame.
 */
#pragma once

// The shell's machines over an app-mode machine on a manual clock, with menu states that record
// what they are asked to do.
#include "app/widgets/ModeFixture.h"

#include "engine/loop/Clock.h"
#include "foundation/utils/EnumText.h"
#include "engine/loop/Scheduler.h"
#include "shell/states/ActionBarStateController.h"
#include "shell/states/DialogMenuStateController.h"
#include "shell/states/DropdownMenuStateController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ShellTest {

using PVA::GUI::ActionBarStateType;
using PVA::GUI::DialogMenuStateType;
using PVA::GUI::DropdownMenuStateType;

// Appends "enter <name>" / "exit <name>" to the log it shares with its fixture.
template <class TBase, class TType>
class RecordingState final : public TBase {
public:
    RecordingState(TType type, std::string name, std::vector<std::string>& log) : TBase(type), name_(std::move(name)), log_(log) {}
    void OnUpdate() override {}
    void OnStateEnter(const std::any&) override { log_.push_back("enter " + name_); }
    void OnStateExit() override { log_.push_back("exit " + name_); }
    void Dispose() override {}

private:
    std::string name_;
    // Refers to the fixture's log, which must outlive the state.
    std::vector<std::string>& log_;
};

using RecordingDialog = RecordingState<PVA::GUI::DialogMenuState, DialogMenuStateType>;
using RecordingDropdown = RecordingState<PVA::GUI::DropdownMenuState, DropdownMenuStateType>;

class ShellFixture : public ::testing::Test {
public:
    ShellFixture()
    {
        // The bindings must be in place before FinishComposition, and Resolve comes after it.
        container.BindFactory<PVA::Core::States::AppModeState::Factory>().FromFactory<ModeTest::PlainModeFactory>();
        container.BindInterfacesAndSelfTo<PVA::Core::Controllers::AppModeStateController>().AsSingle();
        container.FinishComposition();
        appMode = &container.Resolve<PVA::Core::Controllers::AppModeStateController>();
        appMode->SetAppModeState(PVA::Core::States::AppModeType::View);
        actionBar.ResetToDefault();
        for (const auto type : {DialogMenuStateType::Default, DialogMenuStateType::Info, DialogMenuStateType::Simple}) {
            dialogs.AddState(type, [this, type] { return std::make_unique<RecordingDialog>(type, PVA::Core::Models::EnumText(type), log); });
        }
        // Covers the dropdown types by their numeric values 0 to 12. A type with a higher value
        // gets no recording state unless this bound is raised.
        for (int value = 0; value <= 12; ++value) {
            const auto type = static_cast<DropdownMenuStateType>(value);
            // type is captured by value because the factory may run long after the loop variable
            // is gone.
            dropdowns.AddState(type, [this, type] { return std::make_unique<RecordingDropdown>(type, PVA::Core::Models::EnumText(type), log); });
        }
        dialogs.Initialize();
        dropdowns.Initialize();
        scheduler.RunFrame(); // the clock's first frame is its time zero
    }
    // Disposes the controllers while the log and the scheduler are still alive, since the
    // destructor body runs before any member is destroyed.
    ~ShellFixture() override
    {
        dialogs.Dispose();
        dropdowns.Dispose();
    }

    // The whole step falls into a single frame: Advance(101 ms) gives one update and not a series
    // of small ones.
    void Advance(engine::Duration step)
    {
        clock.Advance(step);
        scheduler.RunFrame();
    }
    // Past the dialog layer's entry delay.
    void Settle() { Advance(std::chrono::milliseconds(101)); }

    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    engine::Container container;
    // Owned by the container and null until the constructor resolves it.
    PVA::Core::Controllers::AppModeStateController* appMode = nullptr;
    std::vector<std::string> log;
    PVA::GUI::DialogMenuStateController dialogs{scheduler};
    PVA::GUI::DropdownMenuStateController dropdowns;
    PVA::GUI::ActionBarStateController actionBar;
};

} // namespace ShellTest
