#include "network/NoticeRateLimit.h"

namespace PVA::Network {

NoticeRateLimit::Verdict NoticeRateLimit::Take(engine::Duration now)
{
    if (!started_ || now - windowStart_ >= Window || now < windowStart_) {
        started_ = true;
        windowStart_ = now;
        taken_ = 0;
    }
    if (++taken_ <= PerWindow) {
        return {};
    }
    if (taken_ == PerWindow + 1) {
        return {false, "The desktop sends notices faster than " + std::to_string(PerWindow) + " a second; the rest of this second's are not shown"};
    }
    return {false, std::nullopt};
}

} // namespace PVA::Network
