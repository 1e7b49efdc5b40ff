#pragma once

#include "foundation/states/TypedState.h"
#include "shell/iconpicker/AppIconPickerStateType.h"

#include <any>

namespace PVA::GUI {

// A tab of the icon picker; Args is what a reload re-enters it with.
class AppIconPickerState : public Core::States::TypedState<AppIconPickerStateType> {
public:
    Core::States::StateEntityType StateEntityType() const final { return Core::States::StateEntityType::Gui; }
    const std::any& Args() const { return args_; }
    // A reload drops the state without its exit: the sheet stays in and is filled again.
    void SkipExit() { skipExit_ = true; }
    void OnUpdate() override {}
    void Dispose() override {}

protected:
    explicit AppIconPickerState(AppIconPickerStateType type) : TypedState(type) {}
    void SetArgs(std::any args) { args_ = std::move(args); }
    bool ExitSkipped() const { return skipExit_; }

private:
    std::any args_;
    bool skipExit_ = false;
};

// The closed sheet.
class AppIconPickerDefaultState final : public AppIconPickerState {
public:
    AppIconPickerDefaultState() : AppIconPickerState(AppIconPickerStateType::Default) {}
    void OnStateEnter(const std::any& args) override { SetArgs(args); }
    void OnStateExit() override {}
};

} // namespace PVA::GUI
