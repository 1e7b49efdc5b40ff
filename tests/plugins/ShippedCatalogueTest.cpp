// The shipped macrotype catalogue is the contract with the desktop: a lint over its uids, names,
// types and defaults, run against the file and against broken copies of it.
#include "PluginsTestKit.h"

#include "engine/container/Container.h"
#include "foundation/utils/EnumUtils.h"
#include "model/controls/factory/ControlModelCustomFactory.h"
#include "model/services/AttributeHelper.h"
#include "plugins/GatewayParamConstValues.h"
#include "plugins/UiVersionService.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <regex>
#include <set>

namespace {

using json = nlohmann::json;
using PVA::Core::Models::ActionType;
using PVA::Core::Models::AttributeType;
using PVA::Core::Models::ControlType;
using PVA::Core::Models::PropertyType;
using PVA::Network::ControlMacrotypeManager;

// A file that cannot be opened reads as an empty text, which the first shipped-file test rules out
// before anything else.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::filesystem::path Source(const std::string& relative)
{
    return std::filesystem::path(PVA_SOURCE_DIR) / relative;
}

// The length is compared first, because the subtraction would wrap round for a text shorter than
// the tail.
bool EndsWith(const std::string& text, std::string_view tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The first problem found in a catalogue text, empty when there is none.
class CatalogueLint {
public:
    // Kept as text because the catalogue stores its versions as strings, and the two are compared
    // as strings.
    explicit CatalogueLint(std::uint32_t appUiVersion) : appUiVersion_(std::to_string(appUiVersion)) {}

    std::string Check(const std::string& text)
    {
        problems_.clear();
        // Parsing without exceptions turns malformed text into a discarded value, which is no
        // array and so ends in the return below.
        const auto document = json::parse(text, nullptr, false);
        if (!document.is_array()) {
            return "not a JSON array";
        }
        // A first pass collects all the macrotypes, so that a slot may name one that stands later
        // in the file. The pointers lead into the document, which must stay unchanged while the
        // map is in use.
        std::map<std::string, const json*> macrotypes;
        for (const auto& macrotype : document) {
            const auto uid = macrotype.value("Uid", "");
            Uid(uid, "macrotype");
            macrotypes[uid] = &macrotype;
        }
        std::set<ControlType> types;
        for (const auto& macrotype : document) {
            const auto type = Type(macrotype.value("controlTypePva", ""));
            // Only top-level macrotypes count here; a type that appears just in a slot is still
            // missing a macrotype in the check at the end.
            types.insert(type);
            const auto version = macrotype.value("UIVersionPVA", "");
            // Widget macrotypes are held to version 9 whatever version the app has; the others
            // must match the app.
            const auto wanted = type == ControlType::Widget ? std::string("9") : appUiVersion_;
            Expect(version == wanted, macrotype.value("Uid", "") + " has UI version " + version + ", not " + wanted);
            Expect(macrotype.contains("properties") && macrotype["properties"].is_array(), "no properties list");
            // An absent list is read as an empty one here, since the line above has already
            // recorded it.
            for (const auto& entry : macrotype.value("properties", json::array())) {
                Entry(entry);
            }
            Slots(macrotype.value("children", json::array()), macrotypes);
            if (macrotype.contains("contextMenu")) {
                for (const auto& item : macrotype["contextMenu"].value("listItems", json::array())) {
                    MenuItem(item.get<std::string>());
                }
            }
        }
        // Works from the app's side: each type the control factory can build needs a macrotype, or
        // it could not be set up from the catalogue.
        for (const auto& member : MerrowinLab::EnumTraits<ControlType>::Members) {
            Expect(!BuiltByApp(member.Value) || types.count(member.Value), "no macrotype for " + std::string(member.Name));
        }
        // Problems are kept in the order found, so a bad macrotype uid from the first pass comes
        // before anything found inside the macrotypes.
        return problems_.empty() ? std::string() : problems_.front();
    }

    // Uids a desktop record may carry; every one must be in the last checked catalogue. A menu
    // item's gateways name the item with their role's postfix.
    bool Knows(const std::string& uid) const
    {
        // Control-param uids and the others are kept in two sets, and a record may carry either
        // kind.
        if (uids_.count(uid) || controlParamUids_.count(uid)) {
            return true;
        }
        using PVA::Network::GatewayParamConstValues;
        // For an item "cm000001" the record carries that uid plus a postfix, so the postfix is cut
        // off and the rest looked up. Control-param uids are left out of this lookup, as they take
        // no postfix.
        for (const auto postfix : {GatewayParamConstValues::ACTION_POSTFIX, GatewayParamConstValues::CAPTION_POSTFIX, GatewayParamConstValues::ICON_POSTFIX}) {
            if (uid.ends_with(postfix) && uids_.count(uid.substr(0, uid.size() - postfix.size()))) {
                return true;
            }
        }
        return false;
    }

private:
    // Records the problem and lets the lint go on, so callers must still cope with the bad value
    // afterwards.
    void Expect(bool holds, const std::string& problem)
    {
        if (!holds) {
            problems_.push_back(problem);
        }
    }

    // The rules shared by all uids. A uid that ended in a menu postfix could be mistaken in Knows
    // for a gateway of a menu item; "p0000_ca" has the right length of 8 and is refused for its
    // ending alone.
    void Grammar(const std::string& uid, const std::string& what)
    {
        Expect(uid.size() == 8, what + " uid '" + uid + "' is not 8 characters");
        for (const auto tail : {PVA::Network::GatewayParamConstValues::ACTION_POSTFIX, PVA::Network::GatewayParamConstValues::CAPTION_POSTFIX,
                                PVA::Network::GatewayParamConstValues::ICON_POSTFIX}) {
            Expect(!EndsWith(uid, tail), what + " uid '" + uid + "' ends with a menu suffix");
        }
    }

    // For uids other than menu items, which alone may begin with the menu prefix. That keeps the
    // two kinds apart by their first characters.
    void Uid(const std::string& uid, const std::string& what)
    {
        Grammar(uid, what);
        // Searching backwards from position 0 can match only at the start, so this is a plain
        // prefix test.
        Expect(uid.rfind(PVA::Network::GatewayParamConstValues::PREFIX, 0) != 0, what + " uid '" + uid + "' starts with cm");
        // The insert both registers the uid and tells whether it was new. Control-param uids live
        // in the other set and need a look of their own.
        Expect(uids_.insert(uid).second && !controlParamUids_.count(uid), "duplicate uid '" + uid + "'");
    }

    // The counterpart of Uid, with the prefix required instead of forbidden.
    void MenuItem(const std::string& uid)
    {
        Grammar(uid, "menu item");
        Expect(uid.rfind(PVA::Network::GatewayParamConstValues::PREFIX, 0) == 0, "menu item uid '" + uid + "' does not start with cm");
        // Looking in one set is enough: a control-param uid equal to this one would have the menu
        // prefix and be reported by Uid, or lack it and be reported just above.
        Expect(uids_.insert(uid).second, "duplicate uid '" + uid + "'");
    }

    // An unknown name gives None, so the scan can continue after the problem is recorded. The name
    // of None itself is refused too.
    ControlType Type(const std::string& name)
    {
        const auto type = MerrowinLab::EnumUtils::TryParse<ControlType>(name);
        Expect(type && *type != ControlType::None, "unknown control type '" + name + "'");
        return type.value_or(ControlType::None);
    }

    // Checks one attribute entry, whether it belongs to a macrotype or is added by a slot.
    void Entry(const json& entry)
    {
        const auto uid = entry.value("ControlParamUID", "");
        // Uid puts the value in the general set, and the next two lines move it to the
        // control-param set. Adding it there first would make Uid report it as its own duplicate.
        Uid(uid, "control-param");
        uids_.erase(uid);
        controlParamUids_.insert(uid);
        const auto name = entry.value("ControlParamName", "");
        const auto property = ControlMacrotypeManager::ParsePropertyType(name);
        const auto attribute = ControlMacrotypeManager::ParseAttributeType(name);
        const bool sub = entry.value("isSubProperty", false);
        // A sub-property entry must parse under both readings of its name; for other entries the
        // second reading is just the first again.
        const auto named = sub ? ControlMacrotypeManager::ParseSubPropertyType(name) : property;
        Expect(property != PropertyType::None && named != PropertyType::None && attribute != AttributeType::None,
               "unknown attribute name '" + name + "'");
        // A group's Action attribute holds the values of its items, not an action of its own.
        Expect(attribute != AttributeType::Action || property == PropertyType::Group || ControlMacrotypeManager::ParseActionType(name) != ActionType::None,
               "unknown action name '" + name + "'");
        // A default is optional, but one that is given must suit the attribute type parsed from
        // the name.
        Expect(!entry.contains("defaultValue") || Converts(attribute, entry["defaultValue"]),
               "default of '" + name + "' (" + uid + ") does not convert");
    }

    // Walks the child slots of a macrotype and, by recursion, the slots within them. Slot uids
    // share the set of macrotype uids, so the two may not collide.
    void Slots(const json& slots, const std::map<std::string, const json*>& macrotypes)
    {
        for (const auto& slot : slots) {
            Uid(slot.value("Uid", ""), "slot");
            // Called for its check only; the returned type is not needed.
            Type(slot.value("controlTypePva", ""));
            const auto base = macrotypes.find(slot.value("macrotypeUid", ""));
            // A slot must repeat the control type of the macrotype it names. The end test comes
            // first, so a missing macrotype is never dereferenced.
            Expect(base != macrotypes.end() && base->second->value("controlTypePva", "") == slot.value("controlTypePva", ""),
                   "slot " + slot.value("Uid", "") + " names no macrotype of its type");
            // An override repeats the uid of an entry already registered, so it is matched against
            // the macrotype's own entries; passing it to Entry would report a duplicate.
            for (const auto& override : slot.value("overrideProperties", json::array())) {
                const auto uid = override.value("ControlParamUID", "");
                bool found = false;
                if (base != macrotypes.end()) {
                    for (const auto& entry : base->second->value("properties", json::array())) {
                        found = found || entry.value("ControlParamUID", "") == uid;
                    }
                }
                Expect(found, "override " + uid + " matches no entry of the slot's macrotype");
            }
            // These entries are new to the slot and bring uids of their own, so they get the full
            // check.
            for (const auto& entry : slot.value("additionalProperties", json::array())) {
                Entry(entry);
            }
            Slots(slot.value("children", json::array()), macrotypes);
        }
    }

    // Tells whether a JSON default has the form its attribute type needs.
    static bool Converts(AttributeType type, const json& value)
    {
        // Six hex digits after "#", or eight. The whole text must match, so "blue" and a colour
        // with anything after it are refused.
        static const std::regex colour("#[0-9A-Fa-f]{6}([0-9A-Fa-f]{2})?");
        // Number lists are stored as a string that holds a JSON array. The string "[0, 100]"
        // passes with a least of 2 and "[5]" does not; a bare JSON array is refused because it is
        // no string.
        const auto numbers = [&](std::size_t least) {
            const auto array = value.is_string() ? json::parse(value.get<std::string>(), nullptr, false) : json();
            if (!array.is_array() || array.size() < least) {
                return false;
            }
            return std::all_of(array.begin(), array.end(), [](const auto& each) { return each.is_number(); });
        };
        switch (type) {
        case AttributeType::Enabled: case AttributeType::Hidden: case AttributeType::Locked: case AttributeType::Focused:
        case AttributeType::Cloneable: case AttributeType::Selected: case AttributeType::BooleanValue:
            return value.is_boolean();
        case AttributeType::CharacterLimit: case AttributeType::Sign: case AttributeType::Step: case AttributeType::Thickness:
        case AttributeType::RepeatTimeSpan: case AttributeType::DisableTimeSpan: case AttributeType::DisableCycles:
            // A number written with a fraction is refused here, even 2.0, because JSON keeps it as
            // a floating-point value.
            return value.is_number_integer();
        case AttributeType::Size: case AttributeType::NumericValue:
            return value.is_number();
        case AttributeType::Color: case AttributeType::ImageColor:
            return value.is_string() && std::regex_match(value.get<std::string>(), colour);
        case AttributeType::RangeValue:
            return numbers(2);
        case AttributeType::NumericValueArray:
            // A least of 0 lets the string "[]" through, as a test over no elements holds.
            return numbers(0);
        case AttributeType::Text: case AttributeType::Action: case AttributeType::ImageSource: case AttributeType::Tag:
        case AttributeType::Placeholder: case AttributeType::CloneableMacrotype: case AttributeType::CloneableSelectedId:
            return value.is_string();
        case AttributeType::Alignment: case AttributeType::Orientation: case AttributeType::ContentType: case AttributeType::Shape:
        case AttributeType::Wrapping: case AttributeType::Extend: case AttributeType::Anchor:
            // The names allowed here are not listed again: the client's own conversion is asked,
            // and a result without a value means the name is unknown to it.
            return value.is_string() &&
                   PVA::Core::Services::AttributeHelper::ConvertNetworkAttributeValueToClient(type, value.get<std::string>()).HasValue();
        // A type with no case above refuses any default, so a new attribute type needs a line here
        // before the catalogue can give it one.
        default:
            return false;
        }
    }

    // The types the control factory builds, asked once.
    static bool BuiltByApp(ControlType type)
    {
        // Built at the first call and kept, because finding out means creating a control of each
        // type.
        static const std::set<ControlType> built = [] {
            engine::Container container;
            PVA::Core::Models::ControlModel::CustomFactory factory(container, nullptr);
            // Widget is put in by hand, so it needs a macrotype whatever the factory returns for
            // it.
            std::set<ControlType> types{ControlType::Widget};
            for (const auto& member : MerrowinLab::EnumTraits<ControlType>::Members) {
                if (member.Value != ControlType::None &&
                    factory.Create(member.Value, nullptr, nullptr, PVA::Control::Dynamic::ControlRole{})->GetControlType() == member.Value) {
                    types.insert(member.Value);
                }
            }
            return types;
        }();
        return built.count(type) != 0;
    }

    std::string appUiVersion_;
    std::vector<std::string> problems_;
    // Uids of macrotypes, slots and menu items.
    std::set<std::string> uids_;
    // Kept apart from the others because Knows accepts a postfix only on uids of the first set.
    std::set<std::string> controlParamUids_;
};

// Setting the version is a side effect the whole process sees; it has to come before UiVersion()
// is read.
std::uint32_t AppUiVersion()
{
    PVA::Network::UiVersionService::SetAppVersion(PVA_APP_VERSION);
    return PVA::Network::UiVersionService::UiVersion();
}

class ShippedCatalogueTest : public PluginsTest::CatalogueTest {
protected:
    std::string shipped = ReadFile(Source("assets/macrotypes.json"));
    // Building the lint also sets the app version, so it is in place before a test body runs.
    CatalogueLint lint{AppUiVersion()};
};

TEST_F(ShippedCatalogueTest, ShippedFilePassesTheLintAndParses)
{
    // Stops here when the file is missing or empty, which would otherwise show up as a confusing
    // lint or parse failure.
    ASSERT_FALSE(shipped.empty());
    // Compared with an empty text, so that a failure prints the problem found.
    EXPECT_EQ(lint.Check(shipped), "");
    ASSERT_NO_THROW(manager.Parser().ParseAndStore(shipped));
    EXPECT_NE(manager.GetWidgetMacrotype(), nullptr);
    EXPECT_FALSE(manager.GetControlContextMenuListItems(ControlType::Button).empty());
}

TEST_F(ShippedCatalogueTest, LintRefusesBrokenCopies)
{
    struct Case {
        const char* why;
        std::function<void(json&)> breakIt;
    };
    // The return type is spelled out because a deduced one would be a copy, and the edits would
    // then miss the document.
    const auto firstEntry = [](json& d) -> json& { return d[1]["properties"][0]; };
    // Each case makes one edit. "mt00001" is one character short, while "cm000001" and "p0000_ca"
    // have the right length and break only the prefix or suffix rule. "general.enabled" differs
    // from a name by its case alone.
    const std::vector<Case> cases{
        {"a seven-character uid", [](json& d) { d[0]["Uid"] = "mt00001"; }},
        {"a macrotype uid starting with cm", [](json& d) { d[0]["Uid"] = "cm000001"; }},
        {"a control-param uid ending _ca", [&](json& d) { firstEntry(d)["ControlParamUID"] = "p0000_ca"; }},
        {"a duplicate control-param uid", [&](json& d) { d[2]["properties"][0]["ControlParamUID"] = firstEntry(d)["ControlParamUID"]; }},
        {"a menu item without cm", [](json& d) {
             // Edits the first menu found and returns; the new uid keeps the length of 8 and
             // breaks only the prefix rule.
             for (auto& m : d) {
                 if (m.contains("contextMenu")) {
                     m["contextMenu"]["listItems"][0] = "xm000001";
                     return;
                 }
             }
         }},
        {"an unknown control type", [](json& d) { d[1]["controlTypePva"] = "Knob"; }},
        {"an unknown attribute name", [&](json& d) { firstEntry(d)["ControlParamName"] = "General.Colour"; }},
        {"a lower-case name", [&](json& d) { firstEntry(d)["ControlParamName"] = "general.enabled"; }},
        {"a colour that does not convert", [](json& d) {
             for (auto& m : d) {
                 for (auto& e : m["properties"]) {
                     if (e["ControlParamName"] == "Background.Color") {
                         e["defaultValue"] = "blue";
                         return;
                     }
                 }
             }
         }},
        {"an alignment that does not convert", [](json& d) {
             for (auto& m : d) {
                 for (auto& e : m["properties"]) {
                     if (e["ControlParamName"] == "Text.Alignment") {
                         e["defaultValue"] = "Middle";
                         return;
                     }
                 }
             }
         }},
        {"a missing control type", [](json& d) { d.erase(d.size() - 1); }},
        {"a control at another UI version", [](json& d) {
             // Widget is passed over because it is held to a fixed version and not to the app's.
             for (auto& m : d) {
                 if (m["controlTypePva"] != "Widget") {
                     m["UIVersionPVA"] = "19";
                     return;
                 }
             }
         }},
    };
    for (const auto& c : cases) {
        // Parsed afresh for each case, so that the edits do not pile up in one document.
        auto document = json::parse(shipped);
        c.breakIt(document);
        EXPECT_NE(lint.Check(document.dump()), "") << c.why;
    }
}

// Every macrotype and control-param uid the stand-in desktop sends is one the catalogue has.
TEST_F(ShippedCatalogueTest, StubSampleDataUsesCatalogueUids)
{
    // Must run first, as it fills the uid sets that Knows reads below.
    ASSERT_EQ(lint.Check(shipped), "");
    // Counts the uids looked at, so that a walk that met none cannot pass unnoticed.
    std::size_t checked = 0;
    // Held in a std::function captured by reference, so that the lambda can call itself on nested
    // values.
    const std::function<void(const json&)> walk = [&](const json& node) {
        if (node.is_object()) {
            for (const auto& [key, value] : node.items()) {
                // Only these four keys are looked up, at any depth; an empty uid names nothing and
                // is passed over.
                if ((key == "MacrotypeUId" || key == "IControlParamUId" || key == "OControlParamUId" || key == "ControlParamUId") &&
                    value.is_string() && !value.get<std::string>().empty()) {
                    ++checked;
                    EXPECT_TRUE(lint.Knows(value.get<std::string>())) << key << " " << value;
                }
                // Called for every value; a string or number is neither object nor array, and the
                // walk ends there.
                walk(value);
            }
        } else if (node.is_array()) {
            for (const auto& each : node) {
                walk(each);
            }
        }
    };
    for (const auto& file : std::filesystem::recursive_directory_iterator(Source("apps/pvw-stub/data"))) {
        if (file.path().extension() == ".json") {
            // A file that does not parse gives a discarded value, which the walk passes over
            // without counting anything.
            walk(json::parse(ReadFile(file.path()), nullptr, false));
        }
    }
    EXPECT_GT(checked, 0u) << "the sample layouts carry gateways";
}

} // namespace
