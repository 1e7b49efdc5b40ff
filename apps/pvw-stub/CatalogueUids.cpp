/*
 * Collects the uids found in a catalogue file and reports uids in data files that are missing from
 * it. Load and UnknownIn share one recursive walk over parsed JSON, and each filters its string
 * members by key. Load fills the set once; UnknownIn then only reads it, through Knows().
 */
#include "CatalogueUids.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

namespace pvwstub {

namespace {

using json = nlohmann::json;

// Never throws on bad JSON: a missing, empty or malformed file gives a discarded value, which is
// neither array nor object. Load turns that into its exception, while ForEachText finds nothing to
// visit in it.
json ReadJson(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str(), nullptr, false);
}

// Calls visit(key, text) for every string member of every object in the tree.
void ForEachText(const json& node, const std::function<void(const std::string&, const std::string&)>& visit)
{
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            if (value.is_string()) {
                visit(key, value.get<std::string>());
            }
            ForEachText(value, visit);
        }
    } else if (node.is_array()) {
        for (const auto& each : node) {
            ForEachText(each, visit);
        }
    }
}

} // namespace

CatalogueUids CatalogueUids::Load(const std::filesystem::path& file)
{
    const auto document = ReadJson(file);
    if (!document.is_array()) {
        throw std::invalid_argument("cannot read the macrotype catalogue " + file.string());
    }
    CatalogueUids result;
    // Both kinds of uid go into one set, so Knows() tells that a uid occurs in the catalogue, not
    // which kind it is.
    ForEachText(document, [&](const std::string& key, const std::string& value) {
        if (key == "Uid" || key == "ControlParamUID") {
            result.uids_.insert(value);
        }
    });
    return result;
}

std::vector<std::string> CatalogueUids::UnknownIn(const std::filesystem::path& dataDir) const
{
    std::vector<std::string> unknown;
    // Checked first because the recursive iterator throws on a folder that does not exist; here
    // that means no unknown uids.
    if (!std::filesystem::is_directory(dataDir)) {
        return unknown;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        ForEachText(ReadJson(entry.path()), [&](const std::string& key, const std::string& value) {
            const bool named = key == "MacrotypeUId" || key == "IControlParamUId" || key == "OControlParamUId" || key == "ControlParamUId";
            // An empty uid names nothing and is not reported.
            if (named && !value.empty() && !Knows(value)) {
                unknown.push_back(entry.path().filename().string() + ": " + key + " " + value);
            }
        });
    }
    return unknown;
}

} // namespace pvwstub
