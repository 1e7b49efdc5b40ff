#pragma once

#include <exception>
#include <functional>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Where exceptions go that no caller can receive: those escaping scheduled actions, per-frame
// hooks, teardown and fire-and-forget tasks. The default handler prints them to stderr.
// Main thread only.
class UnhandledErrors {
public:
    using Handler = std::function<void(std::exception_ptr error, std::string_view where)>;

    // An empty handler restores the default.
    static void SetHandler(Handler handler) { HandlerSlot() = std::move(handler); }

    static void Report(std::exception_ptr error, std::string_view where) noexcept
    {
        try {
            if (auto& handler = HandlerSlot()) {
                handler(error, where);
            } else {
                PrintToStderr(error, where);
            }
        } catch (...) {
            PrintToStderr(std::current_exception(), "the unhandled-error handler");
        }
    }

    static std::string Describe(const std::exception_ptr& error)
    {
        if (!error) {
            return "no exception";
        }
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            return e.what();
        } catch (...) {
            return "unknown exception";
        }
    }

private:
    static Handler& HandlerSlot()
    {
        static Handler handler;
        return handler;
    }

    static void PrintToStderr(const std::exception_ptr& error, std::string_view where) noexcept
    {
        try {
            std::cerr << "Unhandled exception in " << where << ": " << Describe(error) << std::endl;
        } catch (...) {
        }
    }
};

} // namespace engine
