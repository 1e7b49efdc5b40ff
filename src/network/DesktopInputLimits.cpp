/*
 * Checks what the desktop sends against size limits and, for a decoded layout, against the rules
 * of the control grid. Each check yields a refusal text or nothing, and the first refusal ends the
 * work, so a caller learns of one problem at a time. The record checks measure ids and texts and
 * share the pushed-parameter check; the model check walks each widget's control tree, testing uids
 * and both orientations. Nothing is corrected or cut to size.
 */
#include "network/DesktopInputLimits.h"

#include "link/info/EventInfo.h"
#include "link/info/LayoutInfo.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/controls/ControlModelOrientationProperties.h"
#include "model/controls/ControlPositionData.h"

#include <cmath>
#include <set>

namespace PVA::Network {

namespace {

// Names the field and its length but leaves its content out. The optional return type lets callers
// put it opposite nullopt in one conditional expression.
std::optional<std::string> TooLong(std::string_view what, std::size_t length, std::size_t max)
{
    return std::string(what) + " is " + std::to_string(length) + " bytes long, more than " + std::to_string(max);
}

// The checks in the list have all been run by the time this is entered; it only picks the first
// refusal in list order, so the order decides which one is reported.
std::optional<std::string> CheckAll(std::initializer_list<std::optional<std::string>> checks)
{
    for (const auto& check : checks) {
        if (check) {
            return check;
        }
    }
    return std::nullopt;
}

// Finiteness is tested so that NaN and infinity are refused. Both ends are inclusive: with a
// minimum of 1, the values 1 and 100000 pass and 0.5 does not.
bool InCells(float value, float min) { return std::isfinite(value) && value >= min && value <= DesktopInputLimits::MaxGridCells; }

// A slot all at zero holds no placement for its orientation: the control is hidden there.
bool Placed(const Core::Models::ControlPositionData& slot)
{
    const auto position = slot.Position();
    return position.x != 0 || position.y != 0 || slot.OuterSize.width != 0 || slot.OuterSize.height != 0;
}

// In one orientation's slot: sizes above 0, positions from the first cell, and the control inside
// its parent's grid.
std::optional<std::string> CheckSlot(const std::string& uid, const Core::Models::ControlPositionData& slot,
                                     const Core::Models::ControlPositionData* parentSlot)
{
    if (!Placed(slot)) {
        return std::nullopt;
    }
    const auto size = slot.OuterSize;
    // InCells with a minimum of 0 lets 0 itself through, so the separate tests against 0 are what
    // refuse an empty width or height. A slot with a position but no size ends up here, because
    // its position makes it count as placed.
    if (!InCells(size.width, 0) || !InCells(size.height, 0) || size.width <= 0 || size.height <= 0) {
        return "control \"" + uid + "\" has a grid size that is not above 0 and within "
               + std::to_string(static_cast<int>(DesktopInputLimits::MaxGridCells)) + " cells";
    }
    // With no parent slot, or one that is itself unplaced, there is no grid to compare with, so
    // the size test is all that applies.
    if (!parentSlot || !Placed(*parentSlot)) {
        return std::nullopt;
    }
    const auto position = slot.Position();
    const auto inner = parentSlot->InnerSize;
    // Cells count from 1 and the first cell belongs to the control, hence the minus 1. In a parent
    // 10 cells wide, a control of width 3 at x 8 ends at 8 + 3 - 1 = 10 and fits; at x 9 it ends
    // at 11 and is refused.
    if (!InCells(position.x, 1) || !InCells(position.y, 1) || position.x + size.width - 1 > inner.width
        || position.y + size.height - 1 > inner.height) {
        return "control \"" + uid + "\" lies outside its parent's grid";
    }
    return std::nullopt;
}

// Both orientations; the children of a compound control are placed by it, not by a grid.
std::optional<std::string> CheckGrid(const Core::Models::ControlModel& control, const Core::Models::ControlModel* parent)
{
    const auto& own = control.OrientationProperties();
    if (!own) {
        return std::nullopt;
    }
    // Leaving this null switches off the containment test for top-level controls and for children
    // of a parent that disables inner size constraints; their own sizes are still checked.
    const auto* parentSlots = parent && !parent->DisableInnerSizeConstraints() ? parent->OrientationProperties().get() : nullptr;
    // A control may have a slot for one orientation only; the absent one is skipped, and a refusal
    // in either refuses the control.
    for (const bool landscape : {true, false}) {
        const auto& slot = landscape ? own->L() : own->P();
        const auto* parentSlot = parentSlots ? (landscape ? parentSlots->L() : parentSlots->P()).get() : nullptr;
        if (slot) {
            if (auto refusal = CheckSlot(control.Uid(), *slot, parentSlot)) {
                return refusal;
            }
        }
    }
    return std::nullopt;
}

// The control and everything under it; `uids` collects the widget's control uids.
std::optional<std::string> CheckControls(const std::shared_ptr<Core::Models::ControlModel>& control, const Core::Models::ControlModel* parent,
                                         std::set<std::string>& uids, const std::string& widgetUid)
{
    // A null entry in the tree is passed over, not refused.
    if (!control) {
        return std::nullopt;
    }
    if (auto refusal = DesktopInputLimits::CheckId("a control uid", control->Uid())) {
        return refusal;
    }
    // The insert does the lookup as well: its second member is false when the uid was already in
    // the set. Controls without a uid are left out, so several of them may share a widget.
    if (!control->Uid().empty() && !uids.insert(control->Uid()).second) {
        return "the control uid \"" + control->Uid() + "\" is there twice in widget \"" + widgetUid + "\"";
    }
    if (auto refusal = CheckGrid(*control, parent)) {
        return refusal;
    }
    // Depth first, with this control as the parent of the next level. The same set goes down the
    // whole tree, so a duplicate is found even between distant branches.
    for (const auto& child : control->Children()) {
        if (auto refusal = CheckControls(child, control.get(), uids, widgetUid)) {
            return refusal;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> DesktopInputLimits::CheckId(std::string_view what, const NetworkCore::InfoText& id)
{
    // A missing id passes, and the limit itself is allowed: 64 bytes pass, 65 are refused. The
    // size is in bytes, so non-ASCII text in UTF-8 reaches the limit with fewer characters.
    return id && id->size() > MaxIdLength ? TooLong(what, id->size(), MaxIdLength) : std::nullopt;
}

std::optional<std::string> DesktopInputLimits::CheckText(std::string_view what, const NetworkCore::InfoText& text)
{
    return text && text->size() > MaxTextLength ? TooLong(what, text->size(), MaxTextLength) : std::nullopt;
}

std::optional<std::string> DesktopInputLimits::CheckPushedParam(const NetworkCore::ControlParamItem& item)
{
    // The value has its own, much larger limit than the other texts, so it is measured apart from
    // them and before them.
    if (const auto& value = item.ControlParamValue(); value && value->size() > MaxPushedValueBytes) {
        return TooLong("a control parameter's value", value->size(), MaxPushedValueBytes);
    }
    return CheckAll({CheckId("a control parameter's layout uid", item.LayoutUId()), CheckId("a control parameter's widget uid", item.WidgetUId()),
        CheckId("a control parameter's control uid", item.ControlUId()), CheckId("a control parameter's uid", item.ControlParamUId()),
        CheckId("a control parameter's control type", item.ControlType()), CheckText("a control parameter's name", item.ControlParamName()),
        CheckText("a control parameter's type", item.ControlParamType())});
}

std::optional<std::string> DesktopInputLimits::CheckStorageItem(const std::string& id, const std::string& base64Value)
{
    // The limit applies to the encoded text. Base64 spends 4 characters on 3 bytes, so 16 MiB of
    // text stands for at most 12 MiB of data.
    if (base64Value.size() > MaxStorageItemBytes) {
        return TooLong("a storage item", base64Value.size(), MaxStorageItemBytes);
    }
    return CheckId("a storage item's id", id);
}

std::optional<std::string> DesktopInputLimits::CheckEvent(const NetworkCore::EventInfo& event)
{
    if (auto refusal = CheckAll({CheckId("an event's layout uid", event.LayoutUId), CheckId("an event's widget uid", event.WidgetUId),
            CheckText("an event's info", event.Info)})) {
        return refusal;
    }
    // An event may carry a parameter item; it must meet the same limits as one pushed on its own.
    return event.ControlParam ? CheckPushedParam(*event.ControlParam) : std::nullopt;
}

std::optional<std::string> DesktopInputLimits::CheckLayoutRecord(const NetworkCore::LayoutInfo& layout)
{
    if (auto refusal = CheckAll({CheckId("the layout uid", layout.UId()), CheckId("the passport uid", layout.PassportUId()),
            CheckId("the passport hash", layout.PassportHash()), CheckId("the asset item id", layout.AssetItemId()),
            CheckText("the layout name", layout.Name()), CheckText("the layout description", layout.Description())})) {
        return refusal;
    }
    for (const auto& asset : layout.GetAssets()) {
        if (auto refusal = CheckAll({CheckId("an asset uid", asset.uid()), CheckId("an asset hash", asset.hash()), CheckText("an asset name", asset.name())})) {
            return refusal;
        }
    }
    for (const auto& widget : layout.GetWidgets()) {
        if (auto refusal = CheckAll({CheckId("a widget uid", widget.UId()), CheckId("a widget's asset hash", widget.AssetHash()),
                CheckId("a widget's pinned layout uid", widget.PinnedLayoutUId()), CheckText("a widget name", widget.Name()),
                CheckText("a widget description", widget.Description()), CheckText("a widget version", widget.Version()),
                CheckText("a widget's update version", widget.VersionUpdated())})) {
            return refusal;
        }
        for (const auto& metadata : widget.Metadata()) {
            if (auto refusal = CheckAll({CheckId("a widget metadata uid", metadata.UId()), CheckId("a widget metadata hash", metadata.Hash())})) {
                return refusal;
            }
        }
        // Parameters stored in the layout record go through the same check as live pushes, so a
        // change to those limits affects both.
        for (const auto& item : widget.ControlParams()) {
            if (auto refusal = CheckPushedParam(item)) {
                return refusal;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> DesktopInputLimits::CheckLayoutModel(const Core::Models::ILayout& layout)
{
    for (const auto& widget : layout.Children()) {
        // A fresh set for each widget: the same control uid may occur in two widgets, but not
        // twice in one.
        std::set<std::string> uids;
        for (const auto& control : widget->Children()) {
            if (auto refusal = CheckControls(control, nullptr, uids, widget->Uid())) {
                return refusal;
            }
        }
    }
    return std::nullopt;
}

} // namespace PVA::Network
