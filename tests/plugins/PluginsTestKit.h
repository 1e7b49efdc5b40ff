/*
 * Gives the plugin tests a parsed macrotype catalogue, controls built from it, and gateway records
 * for the store. The catalogue and the gateway store are reached through static calls and so
 * outlast a single test, which is why the fixtures and the guard empty them both before and after
 * use. Catalogue text goes in through the manager's parser and comes back through lookups by
 * control type and UI version. Each attribute built from such a lookup carries the control-param
 * uid by which a test finds it again. The app version must be set and a catalogue parsed before a
 * control is built.
 */
#pragma once

#include "engine/container/Container.h"
#include "foundation/logging/ILogger.h"
#include "link/info/GatewayParamItem.h"
#include "model/attributes/AttributeFactory.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/factory/ControlModelCustomFactory.h"
#include "model/properties/PropertyFactory.h"
#include "model/services/AttributeHelper.h"
#include "model/values/ActionAttributeValue.h"
#include "model/values/AttributeValue.h"
#include "plugins/ControlMacrotypeDataDistributor.h"
#include "plugins/ControlMacrotypeDataFinder.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperCollection.h"
#include "plugins/UiVersionService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace PluginsTest {

// The stream state is not checked: a name with no file behind it gives an empty text, not an
// exception.
inline std::string FixtureText(const std::string& name)
{
    std::ifstream file(std::filesystem::path(PVA_SOURCE_DIR) / "tests" / "fixtures" / "macrotypes" / name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A real catalogue, parsed from a fixture; the shared list and the lookup caches start empty.
class CatalogueTest : public ::testing::Test {
protected:
    CatalogueTest()
    {
        Reset();
    }
    // Runs again at the end so that a later test that does not use this fixture finds nothing left
    // over.
    ~CatalogueTest() override
    {
        Reset();
    }

    // Both are cleared together, because a cached lookup could otherwise outlive the list it was
    // made from.
    static void Reset()
    {
        PVA::Network::ControlMacrotypeDataDistributor::ResetMacrotypes();
        PVA::Network::ControlMacrotypeDataFinder::ClearCaches();
    }

    void Load(const std::string& fixture = "catalogue.json") { manager.Parser().ParseAndStore(FixtureText(fixture)); }

    // Declared before the manager, which is constructed with it and destroyed first.
    PVA::Network::ControlMacrotypeDataDistributor distributor;
    PVA::Network::ControlMacrotypeManager manager{distributor, "/macrotypes.json"};
};

// Controls built from the shipped catalogue: each gets its type's macrotype, one property per
// type met and one attribute per entry, holding the entry's default.
class ShippedControlsTest : public CatalogueTest {
protected:
    // The base constructor has already emptied the shared list, so the parsed text is all it
    // holds. The version is set here because Build, ControlParamUid and MacrotypeUid pass
    // UiVersion() to each lookup.
    ShippedControlsTest()
    {
        PVA::Network::UiVersionService::SetAppVersion(PVA_APP_VERSION);
        std::ifstream file(std::filesystem::path(PVA_SOURCE_DIR) / "assets" / "macrotypes.json");
        std::ostringstream text;
        text << file.rdbuf();
        manager.Parser().ParseAndStore(text.str());
    }

    // The type needs a macrotype at the current UI version, since the lookup result is
    // dereferenced at once. Without a parent the control is the root of its own tree.
    std::shared_ptr<PVA::Core::Models::ControlModel> Build(PVA::Core::Models::ControlType type, const std::string& uid,
                                                           const std::shared_ptr<PVA::Core::Models::ControlModel>& parent = nullptr)
    {
        auto control = controls.Create(type, nullptr, parent, PVA::Control::Dynamic::ControlRole{});
        control->SetUid(uid);
        control->CreatedFromMacrotype = manager.FindMacrotype(type, PVA::Network::UiVersionService::UiVersion());
        for (const auto& entry : control->CreatedFromMacrotype->properties) {
            // Looked up first so that entries of one property type share a property. This relies
            // on Create attaching the new property to the control, as nothing here adds it.
            auto property = FindProperty(*control, entry.PropertyType);
            if (!property) {
                property = properties.Create(entry.PropertyType, control);
            }
            auto attribute = attributes.Create(entry.AttributeType, property, nullptr, nullptr);
            // This uid is the key that Attribute() compares, so an attribute without it could not
            // be found by name.
            attribute->SetControlParamUID(entry.ControlParamUID);
            auto value = PVA::Core::Services::AttributeHelper::ConvertNetworkAttributeValueToClient(entry.AttributeType, entry.defaultValue);
            // An entry with an action type needs the holder that carries the action beside the
            // value. Only the chosen branch of the conditional runs, so the value is moved once.
            attribute->SetDefaultValue(entry.ActionType != PVA::Core::Models::ActionType::None
                                           ? std::make_shared<PVA::Core::Models::ActionAttributeValue>(entry.ActionType, std::move(value))
                                           : std::make_shared<PVA::Core::Models::AttributeValue>(std::move(value)));
        }
        return control;
    }

    // Returns the first match, or null when the control has no property of the type yet, which
    // Build takes as the sign to create one.
    static std::shared_ptr<PVA::Core::Models::IProperty> FindProperty(const PVA::Core::Models::ControlModel& control,
                                                                      PVA::Core::Models::PropertyType type)
    {
        for (const auto& property : control.Properties()) {
            if (property->GetPropertyType() == type) {
                return property;
            }
        }
        return nullptr;
    }

    // The control's attribute of the entry whose control-param name is `name`.
    std::shared_ptr<PVA::Core::Models::IAttribute> Attribute(const PVA::Core::Models::ControlModel& control, const std::string& name) const
    {
        for (const auto& property : control.Properties()) {
            for (const auto& attribute : property->GetAttributes()) {
                // Attributes carry uids, not names, so the name is first translated through the
                // macrotype of the control's type.
                if (attribute->ControlParamUID() == ControlParamUid(control.GetControlType(), name)) {
                    return attribute;
                }
            }
        }
        return nullptr;
    }

    // Takes the first entry with the name; a name the macrotype lacks gives an empty uid.
    std::string ControlParamUid(PVA::Core::Models::ControlType type, const std::string& name) const
    {
        const auto macrotype = manager.FindMacrotype(type, PVA::Network::UiVersionService::UiVersion());
        for (const auto& entry : macrotype->properties) {
            if (entry.ControlParamName == name) {
                return entry.ControlParamUID;
            }
        }
        return {};
    }

    std::string MacrotypeUid(PVA::Core::Models::ControlType type) const
    {
        return manager.FindMacrotype(type, PVA::Network::UiVersionService::UiVersion())->Uid;
    }

    // Declared before the control factory, which is constructed with it.
    engine::Container container;
    PVA::Core::Models::ControlModel::CustomFactory controls{container, nullptr};
    PVA::Core::Models::Property::CustomFactory properties;
    // Discards what is logged. It is declared before the attribute factory that is given it.
    struct Silent final : PVA::Core::Services::ILogger {
        void Log(const PVA::Core::Services::LogMessage&) override {}
        void LogException(const std::exception&) override {}
        void LogError(const PVA::Core::Services::LogMessage&) override {}
        void LogWarning(const PVA::Core::Services::LogMessage&) override {}
    } logger;
    PVA::Core::Models::Attribute::CustomFactory attributes{logger};
};

// Empties the gateway store when made and when gone; a member of fixtures that fill it.
struct StoreGuard {
    StoreGuard() { Clear(); }
    ~StoreGuard() { Clear(); }
    // Not copyable, because the end of a copy would empty the store while the original is still in
    // use.
    StoreGuard(const StoreGuard&) = delete;
    StoreGuard& operator=(const StoreGuard&) = delete;
    static void Clear()
    {
        PVA::Network::GatewayParamItemWrapperCollection::ClearGatewayParams();
        PVA::Network::GatewayParamItemWrapperCollection::ClearGatewayParamsToRemove();
    }
};

// The gateway store starts and ends empty.
class StoreTest : public ::testing::Test {
protected:
    // Lets a test empty the store midway as well.
    static void Clear() { StoreGuard::Clear(); }
    StoreGuard store;
};

// A record for the control side "name" with the given codes. Output ("PVA" in code) puts the
// control on the input side.
struct Record {
    NetworkCore::GatewayParamItem::Values values;

    // Only the three uids are set; Output or Input then fills in the codes and one name.
    Record(std::string gatewayUid, std::string widgetUid = "w1", std::string controlUid = "")
    {
        values.GatewayUId = std::move(gatewayUid);
        values.WidgetUId = std::move(widgetUid);
        values.ControlUId = std::move(controlUid);
    }
    // Sets the in side: Output("x") gives in code PVA, out code AHK and IParamName "x". OParamName
    // is left as it was.
    Record& Output(std::string name, std::string outCode = "AHK")
    {
        values.GatewayServiceInCode = "PVA";
        values.GatewayServiceOutCode = std::move(outCode);
        values.IParamName = std::move(name);
        return *this;
    }
    // The mirror of Output. After Output("a").Input("b") the codes are AHK and PVA, and both names
    // remain set.
    Record& Input(std::string name, std::string outCode = "PVA")
    {
        values.GatewayServiceInCode = "AHK";
        values.GatewayServiceOutCode = std::move(outCode);
        values.OParamName = std::move(name);
        return *this;
    }
    // Makes a new item and wrapper at each call, so one record can supply several.
    std::shared_ptr<PVA::Network::GatewayParamItemWrapper> Wrap() const
    {
        return std::make_shared<PVA::Network::GatewayParamItemWrapper>(std::make_shared<NetworkCore::GatewayParamItem>(values));
    }
};

} // namespace PluginsTest
