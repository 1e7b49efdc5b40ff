/*
 * Routes the link logger's output into two vectors, errors in one and other levels in the other,
 * so a test can check what was logged while the object is in scope.
 */
#pragma once

#include "link/logging/Logger.h"

#include <string>
#include <vector>

namespace linktest {

// Collects the link log while alive; restores the standard streams after.
class LinkLogCapture {
public:
    LinkLogCapture()
    {
        NetworkCore::Logger::SetLogging(true);
        // The sink holds this object's address, which is why the destructor clears it and copying
        // is deleted.
        NetworkCore::Logger::SetSink([this](NetworkCore::LinkLogLevel level, const std::string& line) {
            (level == NetworkCore::LinkLogLevel::Error ? errors : lines).push_back(line);
        });
    }
    ~LinkLogCapture()
    {
        NetworkCore::Logger::SetSink(nullptr);
        NetworkCore::Logger::SetLogging(true);
    }
    LinkLogCapture(const LinkLogCapture&) = delete;
    LinkLogCapture& operator=(const LinkLogCapture&) = delete;

    bool Has(const std::string& line) const
    {
        for (const auto& l : lines) {
            if (l == line) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> lines;
    std::vector<std::string> errors;
};

} // namespace linktest
