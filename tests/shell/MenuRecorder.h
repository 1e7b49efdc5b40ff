/*
 * Implements four menu interfaces in one object and turns each call into a short line of text,
 * appended to a log the caller owns. Because all four write to the same log, a test can compare
 * the order of calls across the interfaces as one list of strings. Nothing is laid out or shown,
 * and no state is kept apart from the log.
 */
#pragma once

// The menus of the dropdown layer, recording each call in a shared log.
#include "model/controls/ControlModel.h"
#include "shell/dropdowns/DropdownMenuWidgetEditorHiddenControlContextData.h"
#include "shell/dropdowns/DropdownMenuWidgetEditorPresetContextData.h"
#include "shell/dropdowns/IAboutSheetView.h"
#include "shell/dropdowns/IDropdownMenuUi.h"
#include "shell/dropdowns/IUserSettingsMenu.h"
#include "shell/dropdowns/IWidgetContextMenuController.h"

#include <string>
#include <vector>

namespace ShellTest {

class MenuRecorder final : public PVA::GUI::IDropdownMenuUi,
                           public PVA::GUI::IWidgetContextMenuController,
                           public PVA::GUI::IAboutSheetView,
                           public PVA::GUI::IUserSettingsMenu {
public:
    // The log is held by reference, so the vector must outlive the recorder; entries written to it
    // by others interleave with these in call order.
    explicit MenuRecorder(std::vector<std::string>& log) : log_(log) {}

    // Only the presence of a model is recorded, not its type or content.
    void UpdateDropdownUi(const std::any& model) override { log_.push_back(model.has_value() ? "update with model" : "update"); }
    void CloseMenu() override { log_.push_back("close input"); }
    void UpdateEditorContextDropdownMenu(const std::shared_ptr<PVA::Core::Models::ControlModel>& control) override
    {
        // The control is dereferenced for its id, so callers must pass a non-null pointer; the
        // hidden and view menus rely on the same.
        log_.push_back("control menu " + control->Uid());
    }
    void UpdateEditorContextDropdownMenu(const PVA::GUI::DropdownMenuWidgetEditorPresetContextData&) override { log_.push_back("preset menu"); }
    void UpdateEditorContextDropdownMenu(const PVA::GUI::DropdownMenuWidgetEditorHiddenControlContextData& data) override
    {
        log_.push_back("hidden menu " + data.Model->Uid());
    }
    void UpdateViewContextDropdownMenu(const std::shared_ptr<PVA::Core::Models::ControlModel>& control) override
    {
        log_.push_back("view menu " + control->Uid());
    }
    void UpdateLayout() override { log_.push_back("layout"); }
    void Init() override { log_.push_back("init"); }
    void UnInit() override { log_.push_back("uninit"); }
    // The cast drops the fraction, so 48.9 is logged as "height 48"; margins are cut the same way.
    void SetHeight(float height) override { log_.push_back("height " + std::to_string(static_cast<int>(height))); }
    void SetMargin(float top) override { log_.push_back("margin " + std::to_string(static_cast<int>(top))); }

private:
    std::vector<std::string>& log_;
};

} // namespace ShellTest
