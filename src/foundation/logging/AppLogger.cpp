#include "foundation/logging/AppLogger.h"

#include "engine/log/LogTextCut.h"
#include "engine/log/PlatformLog.h"
#include "foundation/logging/ExceptionInfo.h"
#include "foundation/logging/LogTime.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

namespace MerrowinLab::Utils {

using engine::LogLevel;
using engine::PlatformLog;
using PVA::Core::Services::ExceptionInfo;
using PVA::Core::Services::LogTime;

namespace {

std::atomic<const engine::IClock*> gClock{nullptr};

std::chrono::system_clock::time_point Now()
{
    static const engine::SteadyClock systemClock;
    const engine::IClock* clock = gClock.load();
    return (clock != nullptr ? *clock : static_cast<const engine::IClock&>(systemClock)).WallNow();
}

// "[HH:mm:ss.fff][caller] message"; a null message gives an empty text.
std::string Line(const AppLogger::LogMessage& message, const AppLogger::Caller& caller)
{
    return "[" + LogTime::LocalTimeOfDay(Now()) + "][" + AppLogger::MemberName(caller.function_name()) + "] "
        + engine::CutLogText(message.Text().value_or(""));
}

// Removes every "<lambda...>" scope so a lambda reports the function it is written in.
std::string WithoutLambdas(std::string_view name)
{
    std::string out;
    std::size_t i = 0;
    while (i < name.size()) {
        const auto start = name.find("::<lambda", i);
        if (start == std::string_view::npos) {
            out.append(name.substr(i));
            break;
        }
        out.append(name.substr(i, start - i));
        int depth = 0;
        std::size_t j = start + 2;
        for (; j < name.size(); ++j) {
            if (name[j] == '<' || name[j] == '(') {
                ++depth;
            } else if ((name[j] == '>' || name[j] == ')') && --depth == 0) {
                ++j;
                break;
            }
        }
        i = j;
    }
    return out;
}

} // namespace

std::string AppLogger::MemberName(std::string_view functionName)
{
    std::string name = WithoutLambdas(functionName.substr(0, functionName.find(" [with ")));
    // The parameter list is the last balanced (...) group.
    std::size_t end = name.size();
    const auto close = name.rfind(')');
    if (close != std::string::npos) {
        int depth = 0;
        for (std::size_t i = close + 1; i-- > 0;) {
            if (name[i] == ')') {
                ++depth;
            } else if (name[i] == '(' && --depth == 0) {
                end = i;
                break;
            }
        }
    }
    // Drop template arguments of the function itself, then take the last scope part.
    if (end > 0 && name[end - 1] == '>') {
        int depth = 0;
        for (std::size_t i = end; i-- > 0;) {
            if (name[i] == '>') {
                ++depth;
            } else if (name[i] == '<' && --depth == 0) {
                end = i;
                break;
            }
        }
    }
    std::size_t begin = end;
    while (begin > 0 && name[begin - 1] != ':' && name[begin - 1] != ' ' && name[begin - 1] != '*'
        && name[begin - 1] != '&') {
        --begin;
    }
    return name.substr(begin, end - begin);
}

std::string AppLogger::HexRgb(float r, float g, float b)
{
    const auto byte = [](float component) {
        if (std::isnan(component)) {
            return 0u;
        }
        // Half-way values round to even, as the platform does.
        return static_cast<unsigned>(std::clamp(std::nearbyint(component * 255.0f), 0.0f, 255.0f));
    };
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", byte(r), byte(g), byte(b));
    return buffer;
}

void AppLogger::SetClock(const engine::IClock* clock)
{
    gClock.store(clock);
}

void AppLogger::Print(const LogMessage& message, Caller caller)
{
    PlatformLog::Write(LogLevel::Log, Line(message, caller));
}

void AppLogger::PrintWarning(const LogMessage& message, Caller caller)
{
    PlatformLog::Write(LogLevel::Warning, Line(message, caller));
}

void AppLogger::PrintError(const LogMessage& message, Caller caller)
{
    PlatformLog::Write(LogLevel::Error, Line(message, caller));
}

void AppLogger::PrintException(const std::exception& exception, Caller)
{
    PlatformLog::WriteException(ExceptionInfo::FullTypeName(exception), engine::CutLogText(exception.what()), ExceptionInfo::StackTrace(exception));
}

void AppLogger::Debug(const LogMessage& message, Caller caller)
{
    PlatformLog::Write(LogLevel::Log, "<color=\"yellow\">" + Line(message, caller) + "</color>");
}

void AppLogger::DebugHex(const LogMessage& message, const std::string& hex, Caller caller)
{
    PlatformLog::Write(LogLevel::Log, "<color=\"#" + hex + "\">" + Line(message, caller) + "</color>");
}

void AppLogger::DebugNetwork(const LogMessage& message, Caller caller)
{
    PlatformLog::Write(LogLevel::Log, "[NL]<color=\"green\">" + Line(message, caller) + "</color>");
}

} // namespace MerrowinLab::Utils
