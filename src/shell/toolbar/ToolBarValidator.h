/*
 * Sorts tabs into roles by command type, command value or caption, with no state of its own. A
 * null model has no role, so each test returns false for it.
 */
#pragma once

#include "shell/toolbar/ToolBarViewModelBase.h"

namespace PVA::GUI {

// Which role a tab plays in the attribute-edit tab rules. The texts are the authored ones the
// rules depend on.
class ToolBarValidator {
public:
    // Captions are compared exactly, case included: "back" is not a match for "Back". Changing or
    // translating a tab's text therefore changes its role.
    static constexpr const char* BackText = "Back";
    static constexpr const char* RepeatText = "Repeat";
    static constexpr const char* EditValuesText = "Edit values";
    static constexpr const char* FromPluginValue = "FromPlugin";

    static bool IsResetTab(const ToolBarViewModelBase* model)
    {
        return model && model->ActionCommand().CommandType == Network::ActionCommandParser::CommandType::UiResetValue;
    }
    // A navigate-back command is enough by itself; a property edit counts just when its caption is
    // also "Back".
    static bool IsBackTab(const ToolBarViewModelBase* model)
    {
        if (!model) {
            return false;
        }
        const auto type = model->ActionCommand().CommandType;
        return type == Network::ActionCommandParser::CommandType::UiNavigateBack ||
               (type == Network::ActionCommandParser::CommandType::EditControlProperty && model->TabText == BackText);
    }
    static bool IsFromPluginTab(const ToolBarViewModelBase* model) { return model && model->ActionCommand().Value == FromPluginValue; }
    static bool IsRepeatTab(const ToolBarViewModelBase* model) { return model && model->TabText == RepeatText; }
    static bool IsEditValuesTab(const ToolBarViewModelBase* model) { return model && model->TabText == EditValuesText; }
};

} // namespace PVA::GUI
