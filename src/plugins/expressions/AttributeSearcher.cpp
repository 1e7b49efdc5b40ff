/*
 * Resolves a pair of catalogue uids to a live attribute by walking the control tree outward from
 * the reference's root. Candidates fixes the visiting order; Search then matches each control's
 * macrotype uid first and its attributes' parameter uids second. The first match wins, so the
 * order decides which of several equal controls is used. A null root yields no candidates and ends
 * in the error line.
 */
#include "plugins/expressions/AttributeSearcher.h"

#include "engine/scene/Color.h"
#include "foundation/logging/AppLogger.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "foundation/utils/EnumText.h"
#include "plugins/AttributeGatewayConverter.h"
#include "plugins/ControlMacrotypeManager.h"

#include <vector>

namespace PVA::Network {

using PVA::Core::Models::ControlModel;

namespace {

const engine::Color kYellow{1.0f, 0.92f, 0.016f, 1.0f};

// With root C, parent B and grandparent A, the order is C, B, A, then the children of C, of B and
// of A. A distant ancestor therefore wins over a sibling, and C turns up again if B lists it as a
// child.
std::vector<std::shared_ptr<ControlModel>> Candidates(const std::shared_ptr<ControlModel>& root)
{
    std::vector<std::shared_ptr<ControlModel>> line;
    for (auto control = root; control; control = control->ParentControl()) {
        line.push_back(control);
    }
    // The children go into a copy because inserting into the vector being looped over would
    // invalidate its iterators.
    auto candidates = line;
    for (const auto& control : line) {
        candidates.insert(candidates.end(), control->Children().begin(), control->Children().end());
    }
    return candidates;
}

} // namespace

std::shared_ptr<PVA::Core::Models::IAttribute> AttributeSearcher::Search(const AttributeReference& reference) const
{
    for (const auto& candidate : Candidates(reference.Root)) {
        if (!candidate) {
            continue;
        }
        MerrowinLab::Utils::AppLogger::DebugColor(PVA::Core::Models::EnumText(candidate->GetControlType()) + " " + candidate->Uid(), kYellow);
        auto uid = manager_.GetControlMacrotypeUid(*candidate);
        if (uid != reference.ControlMacrotypeUid) {
            // A control whose own uid differs may still match through its compound children, but
            // the properties searched below are the candidate's own.
            uid = AttributeGatewayConverter::FindControlMacrotypeUidInCompoundChildren(manager_, candidate).value_or("");
        }
        if (uid != reference.ControlMacrotypeUid) {
            continue;
        }
        for (const auto& property : candidate->Properties()) {
            for (const auto& attribute : property->GetAttributes()) {
                // A null attribute or one without catalogue data is passed over. A control of the
                // right macrotype that lacks the property does not end the search; the next
                // candidate is tried.
                const auto entry = attribute ? manager_.GetPropertyData(*attribute) : std::nullopt;
                if (entry && entry->ControlParamUID == reference.PropertyMacrotypeUid) {
                    return attribute;
                }
            }
        }
    }
    MerrowinLab::Utils::AppLogger::PrintError("SetAttributeValueCommandWorker: target attribute not found " + reference.ToString());
    return nullptr;
}

} // namespace PVA::Network
