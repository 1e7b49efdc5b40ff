#include "network/RefusedPushLog.h"

namespace PVA::Network {

namespace {

// A clock set back counts as a window gone by.
bool WindowPassed(engine::Duration lastLine, engine::Duration now)
{
    return now - lastLine >= RefusedPushLog::Window || now < lastLine;
}

} // namespace

std::optional<std::string> RefusedPushLog::Take(const std::string& refusal, engine::Duration now)
{
    if (!started_ || (untold_ == 0 && WindowPassed(lastLine_, now))) {
        started_ = true;
        lastLine_ = now;
        return FirstLine + refusal;
    }
    ++untold_;
    lastRefusal_ = refusal;
    return Flush(now);
}

std::optional<std::string> RefusedPushLog::Flush(engine::Duration now)
{
    if (untold_ == 0 || !WindowPassed(lastLine_, now)) {
        return std::nullopt;
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now < lastLine_ ? Window : now - lastLine_).count();
    std::string line = std::to_string(untold_) + " more control parameter push(es) were refused in the last " + std::to_string(seconds)
                     + " s; the last: " + lastRefusal_;
    untold_ = 0;
    lastLine_ = now;
    return line;
}

} // namespace PVA::Network
