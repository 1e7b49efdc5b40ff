#pragma once

// The desktop's preset catalogue as the network client hands it to the app: one top preset per
// spec, told apart by its own preset widget record.
#include "link/info/WidgetInfo.h"
#include "model/presets/ControlPreset.h"
#include "network/events/NetworkEvents.h"
#include "network/models/NetworkEntityModel.h"
#include "model/values/AttributeValue.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pva_test {

struct PresetSpec {
    std::string uid;
    PVA::Core::Models::ControlType type;
    PVA::Core::Models::ControlGroup group;
    PVA::Core::Models::GSize outer;
    // Empty: "Preset <uid>".
    std::string name = {};
    // A text the preset comes with, the one its preview writes; empty: none.
    std::string text = {};
    // Unset: the user's rights over the preset widget decide.
    std::optional<bool> editable = {};
};

inline std::shared_ptr<PVA::Core::Models::IControlModelPreset> MakePreset(const PresetSpec& spec)
{
    using namespace PVA::Core::Models;
    PVA::Network::NetworkEntityModel record;
    record.ControlType = spec.type;
    record.ControlUid = spec.uid;
    record.OuterSize = spec.outer;
    record.InnerSize = spec.outer;
    record.PresetUidVersion = 1;
    if (!spec.text.empty()) {
        PVA::Network::NetworkEntityModelProperty text;
        text.PropertyType = PropertyType::Text;
        text.Attributes.push_back({});
        text.Attributes.back().AttributeType = AttributeType::Text;
        text.Attributes.back().AttributeValue = std::make_shared<AttributeValue>(spec.text);
        record.Properties = std::vector{text};
    }
    auto widget = std::make_shared<NetworkCore::WidgetInfo>(0, "w-" + spec.uid, spec.uid, "3", "", "", "", 1.0F, "", std::vector<std::string>{}, "");
    auto preset = ControlPreset::Create(record, widget, nullptr);
    preset->SetOuterSize(spec.outer);
    preset->SetInnerSize(spec.outer);
    preset->SetName(spec.name.empty() ? "Preset " + spec.uid : spec.name);
    preset->SetPresetUid(spec.uid);
    preset->SetControlGroup(spec.group);
    if (spec.editable) {
        preset->SetIsEditable(*spec.editable);
    }
    return preset;
}

inline void ReceivePresetCatalogue(const std::vector<PresetSpec>& specs)
{
    std::vector<std::shared_ptr<PVA::Core::Models::IControlModelPreset>> presets;
    for (const auto& spec : specs) {
        presets.push_back(MakePreset(spec));
    }
    PVA::Core::Signals::NetworkEvent::Invoke({presets, PVA::Core::Signals::NetworkEventSignalType::ReceiveControlPresetData});
}

// A desktop's short answer: a button preset and a label preset, each with its text.
inline void ReceiveAButtonAndALabelPreset()
{
    using PVA::Core::Models::ControlGroup;
    using PVA::Core::Models::ControlType;
    ReceivePresetCatalogue({{"p-button", ControlType::Button, ControlGroup::Button, {2, 1}, "Button", "Lamp"},
                            {"p-label", ControlType::Label, ControlGroup::Label, {2, 1}, "Label", "Note"}});
}

} // namespace pva_test
