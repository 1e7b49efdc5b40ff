#include "foundation/settings/SettingsReader.h"

#include "engine/storage/AtomicFile.h"
#include "engine/storage/JsonReader.h"
#include "foundation/settings/SettingsLoadError.h"

#include <cmath>
#include <optional>
#include <system_error>
#include <limits>
#include <utility>

namespace PVA::Installers {
namespace {

float Channel(const std::string& hex, std::size_t at) { return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255.0f; }

bool IsHex(const std::string& text)
{
    return text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

} // namespace

SettingsReader::SettingsReader(std::shared_ptr<const nlohmann::json> document, const nlohmann::json* node,
                               std::string file, std::string path)
    : document_(std::move(document)), node_(node), file_(std::move(file)), path_(std::move(path))
{
}

SettingsReader SettingsReader::Open(const std::filesystem::path& file)
{
    const std::string name = file.string();
    std::optional<std::string> text;
    try {
        text = engine::AtomicFile::Read(file);
    } catch (const std::system_error& error) {
        throw SettingsLoadError("Settings file \"" + name + "\" cannot be read: " + error.code().message());
    }
    if (!text) {
        throw SettingsLoadError("Settings file \"" + name + "\" cannot be read: it does not exist");
    }
    std::string problem;
    auto document = std::make_shared<nlohmann::json>(engine::JsonReader::Parse(*text, &problem));
    if (document->is_discarded()) {
        throw SettingsLoadError("Settings file \"" + name + "\" is " + problem);
    }
    if (!document->is_object()) {
        throw SettingsLoadError("Settings file \"" + name + "\" must hold a JSON object");
    }
    const nlohmann::json* root = document.get();
    return SettingsReader(std::move(document), root, name, "");
}

void SettingsReader::Fail(const std::string& problem) const
{
    throw SettingsLoadError("Settings file \"" + file_ + "\": field \"" + path_ + "\" " + problem);
}

SettingsReader SettingsReader::Field(const char* name) const
{
    const std::string path = path_.empty() ? std::string(name) : path_ + "." + name;
    if (!node_->is_object()) {
        Fail("must be an object");
    }
    const auto found = node_->find(name);
    if (found == node_->end()) {
        SettingsReader(document_, node_, file_, path).Fail("is missing");
    }
    return SettingsReader(document_, &*found, file_, path);
}

std::vector<SettingsReader> SettingsReader::Items() const
{
    if (!node_->is_array()) {
        Fail("must be an array");
    }
    std::vector<SettingsReader> items;
    items.reserve(node_->size());
    for (std::size_t i = 0; i < node_->size(); ++i) {
        items.push_back(SettingsReader(document_, &(*node_)[i], file_, path_ + "[" + std::to_string(i) + "]"));
    }
    return items;
}

double SettingsReader::Number() const
{
    if (!node_->is_number()) {
        Fail("must be a number");
    }
    return node_->get<double>();
}

float SettingsReader::Float() const
{
    const double value = Number();
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        Fail("is out of range");
    }
    return static_cast<float>(value);
}

std::int32_t SettingsReader::Int() const
{
    if (!node_->is_number_integer()) {
        Fail("must be a whole number");
    }
    const auto value = node_->get<std::int64_t>();
    if (node_->is_number_unsigned() && node_->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        Fail("is out of range");
    }
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        Fail("is out of range");
    }
    return static_cast<std::int32_t>(value);
}

bool SettingsReader::Bool() const
{
    if (!node_->is_boolean()) {
        Fail("must be true or false");
    }
    return node_->get<bool>();
}

std::string SettingsReader::Text() const
{
    if (!node_->is_string()) {
        Fail("must be a text");
    }
    return node_->get<std::string>();
}

engine::Color SettingsReader::Color() const
{
    const std::string text = Text();
    const std::string hex = text.empty() ? text : text.substr(1);
    if (text.empty() || text[0] != '#' || (hex.size() != 6 && hex.size() != 8) || !IsHex(hex)) {
        Fail("must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
    return engine::Color{Channel(hex, 0), Channel(hex, 2), Channel(hex, 4), hex.size() == 8 ? Channel(hex, 6) : 1.0f};
}

engine::Vector2 SettingsReader::Vector2() const { return {Field("x").Float(), Field("y").Float()}; }

engine::RectOffset SettingsReader::RectOffset() const
{
    return {Field("left").Float(), Field("right").Float(), Field("top").Float(), Field("bottom").Float()};
}

} // namespace PVA::Installers
