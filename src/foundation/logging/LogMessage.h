#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace PVA::Core::Services {

// The message object of a log call: its text form and the full name of its type, or null.
// Texts are "System.String", the type name the desktop has always received for text messages.
class LogMessage {
public:
    LogMessage(std::nullptr_t) {}
    LogMessage(const char* text)
    {
        if (text != nullptr) {
            text_ = text;
            typeName_ = kTextTypeName;
        }
    }
    LogMessage(std::string text) : text_(std::move(text)), typeName_(kTextTypeName) {}
    LogMessage(std::string_view text) : text_(std::string(text)), typeName_(kTextTypeName) {}
    LogMessage(std::optional<std::string> text)
        : text_(std::move(text)), typeName_(text_ ? std::optional<std::string>(kTextTypeName) : std::nullopt)
    {
    }
    // An object of another type, given by its text form and full type name.
    LogMessage(std::string text, std::string typeName) : text_(std::move(text)), typeName_(std::move(typeName)) {}

    bool IsNull() const { return !text_.has_value(); }
    const std::optional<std::string>& Text() const { return text_; }
    const std::optional<std::string>& TypeName() const { return typeName_; }

private:
    static constexpr const char* kTextTypeName = "System.String";
    std::optional<std::string> text_;
    std::optional<std::string> typeName_;
};

} // namespace PVA::Core::Services
