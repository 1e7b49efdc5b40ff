/*
 * Turns a system clock time point into log text. Split breaks the time into calendar fields plus
 * milliseconds, in local time or UTC, and TimeOfDay and Stamp print those fields. The public
 * methods differ in the zone they pass and in whether the date goes in front.
 */
#include "foundation/logging/LogTime.h"

#include <cstdio>
#include <ctime>

namespace PVA::Core::Services {
namespace {

struct Broken {
    std::tm tm{};
    int millis = 0;
};

Broken Split(std::chrono::system_clock::time_point time, bool local)
{
    using namespace std::chrono;
    const auto sinceEpoch = time.time_since_epoch();
    // duration_cast truncates toward zero, so -0.25 s gives secs 0 and ms -250; the borrow below
    // turns that into secs -1 and ms 750, which prints as 23:59:59.750 in UTC.
    auto secs = duration_cast<seconds>(sinceEpoch);
    auto ms = duration_cast<milliseconds>(sinceEpoch - secs).count();
    if (ms < 0) {  // before 1970: borrow a second so the millisecond part stays positive
        ms += 1000;
        secs -= seconds(1);
    }
    const std::time_t t = static_cast<std::time_t>(secs.count());
    Broken broken;
    broken.millis = static_cast<int>(ms);
    if (local) {
        // The _r forms fill the caller's tm instead of a shared static one, so threads that log at
        // once do not overwrite each other's fields.
        localtime_r(&t, &broken.tm);
    } else {
        gmtime_r(&t, &broken.tm);
    }
    return broken;
}

std::string TimeOfDay(const Broken& b)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d.%03d", b.tm.tm_hour, b.tm.tm_min, b.tm.tm_sec, b.millis);
    return buffer;
}

std::string Stamp(const Broken& b)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d ", b.tm.tm_year + 1900, b.tm.tm_mon + 1, b.tm.tm_mday);
    return buffer + TimeOfDay(b);
}

} // namespace

std::string LogTime::LocalTimeOfDay(std::chrono::system_clock::time_point time)
{
    return TimeOfDay(Split(time, true));
}

std::string LogTime::UtcTimeStamp(std::chrono::system_clock::time_point time)
{
    return Stamp(Split(time, false));
}

std::string LogTime::LocalTimeStamp(std::chrono::system_clock::time_point time)
{
    return Stamp(Split(time, true));
}

} // namespace PVA::Core::Services
