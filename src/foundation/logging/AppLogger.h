#pragma once

#include "engine/loop/Clock.h"
#include "foundation/logging/LogMessage.h"

#include <concepts>
#include <exception>
#include <source_location>
#include <string>
#include <string_view>

namespace MerrowinLab::Utils {

// A colour with red, green and blue components from 0 to 1.
template <class C>
concept RgbColor = requires(const C& c) {
    { c.r } -> std::convertible_to<float>;
    { c.g } -> std::convertible_to<float>;
    { c.b } -> std::convertible_to<float>;
};

// Static logging for any code: one platform-log line per call, with the local time and the
// caller's function name (its source file and line are not written).
class AppLogger {
public:
    using LogMessage = PVA::Core::Services::LogMessage;
    using Caller = std::source_location;

    static void Print(const LogMessage& message, Caller caller = Caller::current());
    static void PrintWarning(const LogMessage& message, Caller caller = Caller::current());
    static void PrintError(const LogMessage& message, Caller caller = Caller::current());
    static void PrintException(const std::exception& exception, Caller caller = Caller::current());
    static void Debug(const LogMessage& message, Caller caller = Caller::current());
    template <RgbColor C>
    static void DebugColor(const LogMessage& message, const C& color, Caller caller = Caller::current())
    {
        DebugHex(message, HexRgb(color.r, color.g, color.b), caller);
    }
    static void DebugNetwork(const LogMessage& message, Caller caller = Caller::current());

    // The clock the time comes from; null means the system clock.
    static void SetClock(const engine::IClock* clock);

    // Six upper-case hexadecimal digits RRGGBB, each component rounded to 0..255.
    static std::string HexRgb(float r, float g, float b);
    // The bare function name of a caller: "Tick" for "void PVA::Foo::Tick() const".
    static std::string MemberName(std::string_view functionName);

private:
    static void DebugHex(const LogMessage& message, const std::string& hex, Caller caller);
};

} // namespace MerrowinLab::Utils
