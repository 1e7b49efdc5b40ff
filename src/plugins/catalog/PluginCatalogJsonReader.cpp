/*
 * Turns catalog and parameter JSON into model objects, driven by tables that pair each JSON key
 * with a string member. ReadCatalog and ReadParams parse the text, wrap the root object in Members
 * for lookup, and let ReadList build each capped list through a per-object reader. A list of the
 * wrong kind is thrown as an exception inside and turned into `problem` at the two public methods.
 * The lists are read flat: nothing here links a plugin to its service, categories or type filters.
 */
#include "plugins/catalog/PluginCatalogJsonReader.h"

#include "engine/storage/JsonReader.h"
#include "plugins/catalog/NetworkPluginCatalogModel.h"
#include "plugins/catalog/NetworkPluginCategoryModel.h"
#include "plugins/catalog/NetworkPluginEventModel.h"
#include "plugins/catalog/NetworkPluginModel.h"
#include "plugins/catalog/NetworkPluginParamFilterModel.h"
#include "plugins/catalog/NetworkServiceModel.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace PVA::Network {

namespace {

using Json = nlohmann::json;

template <class T>
using TextFields = std::vector<std::pair<const char*, std::string T::*>>;

// The member's name is also the JSON key, so renaming a model member changes which key is read. A
// member left out of its table keeps its default.
#define PVA_TEXT_FIELD(Type, Name) {#Name, &Type::Name}

// The tables are built at run time during static initialization, so the readers must not be called
// from another file's static initializers.
const TextFields<NetworkPluginModel> PluginFields{
    PVA_TEXT_FIELD(NetworkPluginModel, PluginUID), PVA_TEXT_FIELD(NetworkPluginModel, ServiceUID),
    PVA_TEXT_FIELD(NetworkPluginModel, PluginName), PVA_TEXT_FIELD(NetworkPluginModel, PluginNameInternal),
    PVA_TEXT_FIELD(NetworkPluginModel, PluginDescription), PVA_TEXT_FIELD(NetworkPluginModel, PluginNameWithIO),
    PVA_TEXT_FIELD(NetworkPluginModel, PluginStateCode), PVA_TEXT_FIELD(NetworkPluginModel, PluginTechnologyName),
    PVA_TEXT_FIELD(NetworkPluginModel, PluginEffectiveFromUTC), PVA_TEXT_FIELD(NetworkPluginModel, AvailableDirectionFlag),
};
const TextFields<NetworkServiceModel> ServiceFields{
    PVA_TEXT_FIELD(NetworkServiceModel, ServiceUID), PVA_TEXT_FIELD(NetworkServiceModel, ServiceName),
    PVA_TEXT_FIELD(NetworkServiceModel, ServiceCode), PVA_TEXT_FIELD(NetworkServiceModel, ServiceUIDescription),
};
const TextFields<NetworkPluginEventModel> EventFields{
    PVA_TEXT_FIELD(NetworkPluginEventModel, GatewayDirection), PVA_TEXT_FIELD(NetworkPluginEventModel, GatewayEventCode),
    PVA_TEXT_FIELD(NetworkPluginEventModel, GatewayEventDescription), PVA_TEXT_FIELD(NetworkPluginEventModel, GatewayEventName),
};
const TextFields<NetworkPluginCategoryModel> CategoryFields{
    PVA_TEXT_FIELD(NetworkPluginCategoryModel, PluginCategoryUID), PVA_TEXT_FIELD(NetworkPluginCategoryModel, PluginCategoryName),
    PVA_TEXT_FIELD(NetworkPluginCategoryModel, PluginCategoryParentUID),
    PVA_TEXT_FIELD(NetworkPluginCategoryModel, PluginCategoryUIDescription),
};
const TextFields<NetworkPluginsInCategoryModel> MembershipFields{
    PVA_TEXT_FIELD(NetworkPluginsInCategoryModel, PluginUID), PVA_TEXT_FIELD(NetworkPluginsInCategoryModel, PluginCategoryUID),
};
const TextFields<NetworkPluginParamFilterModel> FilterFields{
    PVA_TEXT_FIELD(NetworkPluginParamFilterModel, PluginUID), PVA_TEXT_FIELD(NetworkPluginParamFilterModel, PluginParamValueType),
    PVA_TEXT_FIELD(NetworkPluginParamFilterModel, ValueTypeDirectionFlag),
};
// Only the plain texts; the nested Plugin object is read by ReadParam, and Event is not read from
// the text at all.
const TextFields<NetworkPluginParamsModel> ParamFields{
    PVA_TEXT_FIELD(NetworkPluginParamsModel, PluginUID), PVA_TEXT_FIELD(NetworkPluginParamsModel, PluginParamUID),
    PVA_TEXT_FIELD(NetworkPluginParamsModel, PluginParamName), PVA_TEXT_FIELD(NetworkPluginParamsModel, PluginParamVariableName),
    PVA_TEXT_FIELD(NetworkPluginParamsModel, PluginParamValue), PVA_TEXT_FIELD(NetworkPluginParamsModel, PluginParamIOFlag),
    PVA_TEXT_FIELD(NetworkPluginParamsModel, PluginParamIODirection), PVA_TEXT_FIELD(NetworkPluginParamsModel, PluginParamDescription),
    PVA_TEXT_FIELD(NetworkPluginParamsModel, PluginParamOrdinalPosition),
    PVA_TEXT_FIELD(NetworkPluginParamsModel, PluginParamValueDefault),
    PVA_TEXT_FIELD(NetworkPluginParamsModel, PluginParamValueFormatting),
    PVA_TEXT_FIELD(NetworkPluginParamsModel, PluginParamValueIsNullable),
    PVA_TEXT_FIELD(NetworkPluginParamsModel, PluginParamValueRange), PVA_TEXT_FIELD(NetworkPluginParamsModel, PluginParamValueType),
    PVA_TEXT_FIELD(NetworkPluginParamsModel, CustomGatewayEventCode),
};

#undef PVA_TEXT_FIELD

// Keys are ASCII; the locale plays no part.
constexpr char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameKey(std::string_view a, std::string_view b)
{
    // Sizes are compared first because std::equal takes its length from the first range and would
    // otherwise read past a shorter second one.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

// An object's members looked up without regard to letter case; the first of keys differing only
// in case wins. Compared in place: a catalog holds thousands of small objects.
class Members {
public:
    // Keeps a reference only, so the JSON object must outlive this wrapper.
    explicit Members(const Json& object) : object_(object) {}
    const Json* Find(const char* key) const
    {
        // nlohmann::json iterates an object in key order, not text order: with both "PLUGIN" and
        // "Plugin" present, "PLUGIN" is found, since capitals sort first.
        for (auto each = object_.begin(); each != object_.end(); ++each) {
            if (SameKey(each.key(), key)) {
                // A null value counts as a missing key, and the search ends here even if another
                // spelling of the key follows with a value.
                return each->is_null() ? nullptr : &*each;
            }
        }
        return nullptr;
    }

private:
    const Json& object_;
};

template <class T>
void ReadTexts(const Members& members, const TextFields<T>& fields, T& model)
{
    for (const auto& [key, member] : fields) {
        const Json* value = members.Find(key);
        if (!value) {
            continue;
        }
        // Strings are taken with get because dump would return them with quotes and escapes.
        if (value->is_string()) {
            model.*member = value->template get<std::string>();
        } else if (value->is_primitive()) {
            // Numbers and booleans become their JSON text, so 5 is stored as "5" and true as
            // "true". Objects and arrays are passed over and the member keeps its default.
            model.*member = value->dump();
        }
    }
}

template <class T>
T ReadObject(const Json& object, const TextFields<T>& fields)
{
    // Anything but an object yields a model with its defaults, not an error.
    T model;
    if (object.is_object()) {
        ReadTexts(Members(object), fields, model);
    }
    return model;
}

std::shared_ptr<NetworkPluginParamsModel> ReadParam(const Json& object)
{
    auto param = std::make_shared<NetworkPluginParamsModel>(ReadObject(object, ParamFields));
    if (object.is_object()) {
        // A "Plugin" that is missing, null or not an object leaves the pointer empty, which does
        // not spoil the parameter itself.
        if (const Json* plugin = Members(object).Find("Plugin"); plugin && plugin->is_object()) {
            param->Plugin = std::make_shared<NetworkPluginModel>(ReadObject(*plugin, PluginFields));
        }
    }
    return param;
}

// What a capped list left out, one clause per list, for one log line.
class Cuts {
public:
    // The string may be null, and then nothing is recorded. It is appended to and not cleared, so
    // the caller should hand in an empty one.
    explicit Cuts(std::string* out) : out_(out) {}
    void Add(const char* key, std::size_t kept, std::size_t given)
    {
        // For 10001 parameters and a cap of 10000 the clause reads: the first 10000 of 10001
        // "PluginParam" entries were kept. A comma goes before every clause but the first.
        if (out_) {
            *out_ += (out_->empty() ? "" : ", ") + std::string("the first ") + std::to_string(kept) + " of " + std::to_string(given) + " \"" +
                     key + "\" entries were kept";
        }
    }

private:
    std::string* out_;
};

// The list under the key, each object read by `read` up to `cap` of them; none when the key is
// missing or null.
template <class Item, class Read>
std::optional<std::vector<Item>> ReadList(const Members& members, const char* key, Read read, std::size_t cap, Cuts& cuts)
{
    const Json* list = members.Find(key);
    // A missing list is told apart from an empty one, which gives an empty vector; the callers
    // decide whether the difference matters.
    if (!list) {
        return std::nullopt;
    }
    if (!list->is_array()) {
        // Caught in ReadCatalog and ReadParams, where the message becomes `problem`.
        throw std::invalid_argument(std::string("\"") + key + "\" is not a list");
    }
    std::vector<Item> items;
    for (const auto& each : *list) {
        // Tested before an entry is added, so a list of exactly `cap` objects ends without a cut
        // being reported.
        if (items.size() == cap) {
            cuts.Add(key, cap, list->size());
            break;
        }
        // Entries that are not objects are skipped and do not use up the cap, though the size
        // given to Cuts counts them.
        if (each.is_object()) {
            items.push_back(read(each));
        }
    }
    return items;
}

template <class T>
auto Shared(const TextFields<T>& fields)
{
    // The table is captured by reference, which holds because the field tables live as long as the
    // program. Each call makes a new model, so the result has no null pointers.
    return [&fields](const Json& object) { return std::make_shared<T>(ReadObject(object, fields)); };
}

} // namespace

std::shared_ptr<NetworkPluginCatalogModel> PluginCatalogJsonReader::ReadCatalog(std::string_view text, std::string& problem, std::string* cut)
{
    const Json document = engine::JsonReader::Parse(text, &problem);
    if (document.is_discarded()) {
        return nullptr;
    }
    // Unlike in ReadParams, the JSON null is an error here.
    if (!document.is_object()) {
        problem = "the catalog is not a JSON object";
        return nullptr;
    }
    try {
        const Members members(document);
        Cuts cuts(cut);
        auto catalog = std::make_shared<NetworkPluginCatalogModel>();
        // Plugin and Category are passed on without value_or, so a missing list stays distinct
        // from an empty one; the lists below fall back to empty.
        catalog->Plugin = ReadList<std::shared_ptr<NetworkPluginModel>>(members, "Plugin", Shared(PluginFields), MaxPlugins, cuts);
        catalog->Category = ReadList<std::shared_ptr<NetworkPluginCategoryModel>>(members, "Category", Shared(CategoryFields), MaxCategories, cuts);
        catalog->Service = ReadList<std::shared_ptr<NetworkServiceModel>>(members, "Service", Shared(ServiceFields), MaxOtherEntries, cuts).value_or(
            std::vector<std::shared_ptr<NetworkServiceModel>>{});
        catalog->Event = ReadList<std::shared_ptr<NetworkPluginEventModel>>(members, "Event", Shared(EventFields), MaxOtherEntries, cuts)
                             .value_or(std::vector<std::shared_ptr<NetworkPluginEventModel>>{});
        // Memberships are small pairs of ids and are stored by value, hence a reader of their own
        // in place of Shared.
        catalog->PluginCategory = ReadList<NetworkPluginsInCategoryModel>(members, "PluginCategory", [](const Json& object) {
                                      return ReadObject(object, MembershipFields);
                                  }, MaxOtherEntries, cuts).value_or(std::vector<NetworkPluginsInCategoryModel>{});
        catalog->PluginParamFilter = ReadList<std::shared_ptr<NetworkPluginParamFilterModel>>(members, "PluginParamFilter", Shared(FilterFields), MaxOtherEntries, cuts)
                                         .value_or(std::vector<std::shared_ptr<NetworkPluginParamFilterModel>>{});
        return catalog;
    } catch (const std::exception& error) {
        // One bad list drops the whole catalog, including the lists already read; `cut` may by
        // then hold clauses from those.
        problem = error.what();
        return nullptr;
    }
}

std::optional<NetworkPluginParamsModelWrapper> PluginCatalogJsonReader::ReadParams(std::string_view text, std::string& problem, std::string* cut)
{
    const Json document = engine::JsonReader::Parse(text, &problem);
    if (document.is_discarded()) {
        return std::nullopt;
    }
    NetworkPluginParamsModelWrapper wrapper;
    // Has to come before the object test, which null would fail; the wrapper is returned with its
    // empty list.
    if (document.is_null()) {
        return wrapper;
    }
    if (!document.is_object()) {
        problem = "the parameter answer is not a JSON object";
        return std::nullopt;
    }
    try {
        Cuts cuts(cut);
        // A missing or null "PluginParam" gives an empty list, so an object without parameters is
        // still an answer and not a failure.
        wrapper.PluginParam = ReadList<std::shared_ptr<NetworkPluginParamsModel>>(Members(document), "PluginParam", ReadParam, MaxParamsPerAnswer, cuts)
                                  .value_or(NetworkPluginParamsModelWrapper{}.PluginParam);
        return wrapper;
    } catch (const std::exception& error) {
        problem = error.what();
        return std::nullopt;
    }
}

} // namespace PVA::Network
