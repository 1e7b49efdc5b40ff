#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/RectOffset.h"
#include "engine/scene/Vector2.h"
#include "foundation/utils/EnumUtils.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace PVA::Installers {

// Reads the fields of one authored settings file. Every field is required; a missing field or a
// value of the wrong kind fails with a SettingsLoadError naming the file and the field's path
// ("AppSettings.screenSize.width", "Toasts[3].ContextType").
class SettingsReader {
public:
    // The root object of the file.
    static SettingsReader Open(const std::filesystem::path& file);

    SettingsReader Field(const char* name) const;
    bool IsNull() const { return node_->is_null(); }
    // The elements of an array.
    std::vector<SettingsReader> Items() const;

    float Float() const;
    std::int32_t Int() const;
    bool Bool() const;
    std::string Text() const;
    // "#RRGGBB" or "#RRGGBBAA".
    engine::Color Color() const;
    // {"x": x, "y": y}
    engine::Vector2 Vector2() const;
    // {"left": l, "right": r, "top": t, "bottom": b}
    engine::RectOffset RectOffset() const;
    // A member name, case-sensitive.
    template <MerrowinLab::ReflectedEnum E>
    E Enum() const
    {
        const std::string name = Text();
        if (const auto value = MerrowinLab::EnumUtils::TryParse<E>(name)) {
            return *value;
        }
        Fail("has the unknown value \"" + name + "\"");
    }

    [[noreturn]] void Fail(const std::string& problem) const;

private:
    SettingsReader(std::shared_ptr<const nlohmann::json> document, const nlohmann::json* node, std::string file,
                   std::string path);
    double Number() const;

    std::shared_ptr<const nlohmann::json> document_;
    const nlohmann::json* node_;
    std::string file_;
    std::string path_;
};

} // namespace PVA::Installers
