#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Parses JSON text from files and peers. Deeply nested values load fine but overflow the stack
// when written back or walked, so text nested deeper than MaxDepth is refused before parsing.
class JsonReader {
public:
    static constexpr std::size_t MaxDepth = 128;

    // The deepest nesting of arrays and objects in the text; brackets inside strings do not count.
    static std::size_t NestingDepth(std::string_view text);

    // The value; a discarded value when the text is not one JSON value (text after it included)
    // or is nested too deeply (which is logged). `problem`, when given, says why.
    template <class Json = nlohmann::json>
    static Json Parse(std::string_view text, std::string* problem = nullptr)
    {
        if (RefuseDepth(text)) {
            return Refuse<Json>(problem, "nested deeper than " + std::to_string(MaxDepth) + " levels");
        }
        try {
            return Json::parse(text);
        } catch (const nlohmann::json::exception& error) {
            return Refuse<Json>(problem, std::string("not valid JSON: ") + error.what());
        }
    }

private:
    // True, with a log line, when the text is nested deeper than MaxDepth.
    static bool RefuseDepth(std::string_view text);

    template <class Json>
    static Json Refuse(std::string* problem, std::string why)
    {
        if (problem) {
            *problem = std::move(why);
        }
        return Json(nlohmann::json::value_t::discarded);
    }
};

} // namespace engine
