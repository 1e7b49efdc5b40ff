#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Thrown where a cancelled task awaits; a task that ends with it counts as cancelled, not failed.
class TaskCancelled : public std::runtime_error {
public:
    explicit TaskCancelled(const std::string& reason)
        : std::runtime_error(reason.empty() ? "Task cancelled" : "Task cancelled: " + reason), reason_(reason)
    {
    }
    const std::string& Reason() const { return reason_; }

private:
    std::string reason_;
};

} // namespace engine
