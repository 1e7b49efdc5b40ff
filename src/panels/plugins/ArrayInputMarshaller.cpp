/*
 * Lets a JSON array of texts be edited element by element in a single input field. A tap parses
 * the current value from getValue_ into stringValues_ and puts the chosen element in the field; a
 * submit writes it back and passes the array on as JSON. selectedIndex_ links the two steps, with
 * -1 meaning that no element is being edited. For one edit, OnSubmit has to run before OnEndEdit,
 * which clears that index.
 */
#include "panels/plugins/ArrayInputMarshaller.h"

#include "foundation/logging/AppLogger.h"
#include "engine/scene/SceneObject.h"
#include "panels/framework/RichTextClickPosition.h"
#include "panels/plugins/InputValidator.h"
#include "panels/plugins/PluginSelectorChoosePluginValueField.h"
#include "panels/plugins/TextFormatter.h"
#include "toolkit/gui/input/UiInputField.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace PVA::GUI {

using MerrowinLab::Utils::AppLogger;

ArrayInputMarshaller::ArrayInputMarshaller(PluginSelectorChoosePluginValueField& field, std::function<std::string()> getValue)
    : field_(field), getValue_(std::move(getValue))
{
    // Checked before anything is subscribed, so a throw leaves no callback behind.
    if (!getValue_) {
        throw std::invalid_argument("getValue");
    }
    clickPosition_ = &field_.Input().Owner().GetOrAddComponent<RichTextClickPosition>();
    click_ = clickPosition_->OnClickOnIndex.Subscribe([this](int index) { OnClickOnIndex(index); });
    field_.SubscribeToOnEndEdit([this](const std::string&) { OnEndEdit(); });
    field_.SubscribeToSubmit([this](const std::string& text) { OnSubmit(text); });
}

// Dispose calls into field_, which is held by reference and so must outlive this object.
ArrayInputMarshaller::~ArrayInputMarshaller() { Dispose(); }

std::optional<std::vector<std::string>> ArrayInputMarshaller::Parse(const std::string& json, std::string* error)
{
    // Malformed JSON, a non-array and an array holding a non-text all end in the catch below: {}
    // and [1] both give nullopt, while [] gives an empty vector.
    try {
        const auto parsed = nlohmann::json::parse(json);
        if (!parsed.is_array()) {
            throw std::invalid_argument("not an array of texts");
        }
        return parsed.get<std::vector<std::string>>();
    } catch (const std::exception& failure) {
        if (error) {
            *error = failure.what();
        }
        return std::nullopt;
    }
}

void ArrayInputMarshaller::SetLabelTextWithoutNotify(const std::string& validatedValue)
{
    // Changes only what is shown; stringValues_ is not touched. Text that is no array appears as
    // it is.
    if (const auto values = Parse(validatedValue)) {
        field_.SetLabelTextWithoutNotify(TextFormatter::FormatArrayWithColors(values, -1));
    } else {
        field_.SetLabelTextWithoutNotify(validatedValue);
    }
}

void ArrayInputMarshaller::SubscribeToResetButtonClick(Callback callback) { field_.SubscribeToResetClick(std::move(callback)); }

void ArrayInputMarshaller::ClearSubscribersResetButton() { field_.ClearSubscribersResetClick(); }

void ArrayInputMarshaller::SubscribeToPlayStopClick(Callback callback)
{
    // Clearing first makes a second call replace the callback instead of adding another.
    field_.ClearSubscribersPlayStopClick();
    field_.SubscribeToPlayStopClick(std::move(callback));
}

void ArrayInputMarshaller::SetLabelText(const std::string& text) { field_.SetLabelText(text); }

void ArrayInputMarshaller::FixInitialValue(const std::shared_ptr<Core::Models::ControlModel>&)
{
    // A value that is not an array used to end the panel with an exception; it now shows empty.
    std::string error;
    stringValues_ = Parse(getValue_(), &error);
    if (!stringValues_) {
        AppLogger::PrintError("Failed to deserialize JSON: " + error);
        stringValues_ = std::vector<std::string>();
        field_.SetLabelTextWithoutNotify(TextFormatter::FormatArrayWithColors(stringValues_, -1));
    }
}

void ArrayInputMarshaller::OnClickOnIndex(int index)
{
    // While an element is being edited, further taps are ignored, so they cannot swap the text
    // being typed for another element.
    if (selectedIndex_ != -1) {
        return;
    }
    std::string error;
    stringValues_ = Parse(getValue_(), &error);
    if (!stringValues_) {
        AppLogger::PrintError("Failed to deserialize JSON: " + error);
        field_.SetLabelTextWithoutNotify(getValue_());
        selectedIndex_ = -1;
        return;
    }
    if (stringValues_->empty()) {
        field_.SetLabelTextWithoutNotify(getValue_());
        selectedIndex_ = 0;
        return;
    }
    // Finds the element whose character span holds the tap. For "ab" and "cde" the spans are 2 to
    // 3 and, as 2 + 2 + 4 = 8, 8 to 10: a tap at 9 picks element 1.
    int hit = -1;
    int start = 2;
    for (std::size_t i = 0; i < stringValues_->size(); ++i) {
        const int length = static_cast<int>((*stringValues_)[i].size());
        if (start <= index && index < start + length) {
            hit = static_cast<int>(i);
            break;
        }
        start += length + 4;
    }
    // A tap between or beyond the spans leaves hit at -1, which the clamp turns into element 0.
    // The list is not empty here, so the upper bound is at least 0.
    selectedIndex_ = std::clamp(hit, 0, static_cast<int>(stringValues_->size()) - 1);
    field_.SetLabelTextWithoutNotify((*stringValues_)[static_cast<std::size_t>(selectedIndex_)]);
}

void ArrayInputMarshaller::OnSubmit(const std::string& text)
{
    if (selectedIndex_ < 0 || !stringValues_ || selectedIndex_ >= static_cast<int>(stringValues_->size())) {
        AppLogger::PrintWarning("Submit called with no selected element.");
        return;
    }
    (*stringValues_)[static_cast<std::size_t>(selectedIndex_)] = text;
    // A rejected text stays in stringValues_ with its index still selected, so another submit
    // overwrites the same slot. Nothing is passed on, and the next accepted tap parses getValue_
    // afresh.
    if (!InputValidator::IsValidArrayElement(text)) {
        field_.SetLabelTextWithoutNotify(TextFormatter::FormatArrayWithColors(stringValues_, selectedIndex_));
        return;
    }
    // With "a" and "b" stored and element 1 selected, submitting "c" passes on ["a","c"]. The
    // index is cleared first, so the callback already finds no edit in progress.
    selectedIndex_ = -1;
    const std::string json = nlohmann::json(*stringValues_).dump();
    field_.SetLabelTextWithoutNotify(TextFormatter::FormatArrayWithColors(stringValues_, -1));
    if (passFinalValue_) {
        passFinalValue_(json);
    }
}

void ArrayInputMarshaller::OnEndEdit()
{
    selectedIndex_ = -1;
    if (stringValues_) {
        field_.SetLabelTextWithoutNotify(TextFormatter::FormatArrayWithColors(stringValues_, -1));
    }
}

void ArrayInputMarshaller::Dispose()
{
    // Makes a second call harmless, as the destructor calls this again after an explicit Dispose.
    if (disposed_) {
        return;
    }
    disposed_ = true;
    click_.Dispose();
    field_.ClearSubscribersInputValueChanged();
    field_.ClearSubscribersSubmit();
    field_.ClearSubscribersResetClick();
    field_.ClearSubscribersPlayStopClick();
}

} // namespace PVA::GUI
