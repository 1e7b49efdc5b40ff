/*
 * Checks the two dropdown lists, their rows and the canvas helper on parts wired by hand. The
 * fixture builds one trigger, one scroll view and one row template, and a helper for each kind of
 * list wires them into a new list. Tests then initialise the list, subscribe, and act through the
 * toggle, the rows or the input field. Events of different kinds go into a single text log, so
 * their order is checked along with their content. Subscribing has to follow initialising, because
 * the latter clears the callbacks.
 */
#include "KitScene.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/PointerEventData.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/input/InputField.h"
#include "engine/scene/text/Text.h"
#include "toolkit/gui/Toggle.h"
#include "toolkit/gui/ToggleSwitchImages.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/dropdown/DropdownInputList.h"
#include "toolkit/gui/dropdown/DropdownInputListItem.h"
#include "toolkit/gui/dropdown/DropdownListUtil.h"
#include "toolkit/gui/dropdown/MaterialDropdownList.h"

#include <string>
#include <vector>

namespace DropdownsTest {
namespace {

using PVA::GUI::DropdownInputListItem;

// A dropdown's authored parts: a trigger with two pictures, a scroll view whose content takes
// the rows, and a row template with a label; the input list also has an input field.
class Dropdowns : public ThemeTests::KitScene {
protected:
    Dropdowns()
    {
        auto& trigger = Object("Trigger");
        // Kept inactive while its components are added and its pictures assigned, so the trigger
        // first becomes active fully wired. Both list builders below do the same.
        trigger.SetActive(false);
        toggle_ = &trigger.AddComponent<PVA::GUI::Toggle>();
        trigger.AddComponent<engine::Image>();
        images_ = &trigger.AddComponent<PVA::GUI::ToggleSwitchImages>();
        images_->On = ImageOn("On", &trigger).Owner();
        images_->Off = ImageOn("Off", &trigger).Owner();
        trigger.SetActive(true);

        // The width of 400 has to survive initialising, while the height of 50 is a placeholder
        // that the list replaces according to its row count.
        auto& view = Object("List", nullptr, {400, 50});
        scroll_ = &view.AddComponent<engine::ScrollRect>();
        scroll_->SetContent(&Object("Content", &view, {400, 600}));
        auto& row = Object("RowTemplate", nullptr, {400, 80});
        row.SetActive(false);
        auto& label = Object("Label", &row).AddComponent<PVA::GUI::UiLabel>();
        // A colour of its own, so that a test can tell a row that kept the template's colour from
        // one that was greyed.
        label.SetColor(kRowColour);
        rowTemplate_ = &row.AddComponent<DropdownInputListItem>();
        rowTemplate_->_label = label;
        Frame();
    }

    // Builds a list around the fixture's shared trigger, scroll view and template, and sets
    // input_, which is null until then.
    PVA::GUI::DropdownInputList& InputList()
    {
        auto& object = Object("InputDropdown");
        object.SetActive(false);
        auto& field = Object("Field", &object, {400, 60});
        field.AddComponent<engine::Image>();
        input_ = &field.AddComponent<engine::InputField>();
        input_->SetTextComponent(&Object("Text", &field).AddComponent<engine::Text>());
        auto& list = object.AddComponent<PVA::GUI::DropdownInputList>();
        Wire(list);
        list._textInput = input_;
        object.SetActive(true);
        return list;
    }
    // Initialising clears the callbacks, so the test listens after it.
    void Listen(PVA::GUI::DropdownInputList& list)
    {
        Record(list);
        subs_.push_back(list.OnValueChanged.Subscribe([this](const std::string& t) { log_.push_back("changed " + t); }));
        subs_.push_back(list.OnSubmit.Subscribe([this](const std::string& t) { log_.push_back("submit " + t); }));
    }
    PVA::GUI::MaterialDropdownList& Material()
    {
        auto& object = Object("MaterialDropdown");
        object.SetActive(false);
        auto& list = object.AddComponent<PVA::GUI::MaterialDropdownList>();
        Wire(list);
        list._textLabel = Object("Shown", &object).AddComponent<PVA::GUI::UiLabel>();
        object.SetActive(true);
        return list;
    }
    // A template because the two list types are wired through fields of the same names.
    template <class List>
    void Wire(List& list)
    {
        list._trigger = images_;
        list._dropdownScrollView = scroll_;
        list._listItemTemplate = rowTemplate_;
    }
    // Logs the events that both kinds of list have. Opening and picking are logged, but closing
    // leaves no entry.
    template <class List>
    void Record(List& list)
    {
        subs_.push_back(list.OnShow.Subscribe([this] { log_.push_back("show"); }));
        subs_.push_back(list.OnSelected.Subscribe([this](const std::string& t) { log_.push_back("selected " + t); }));
    }
    template <class List>
    static std::vector<std::string> Rows(const List& list)
    {
        std::vector<std::string> out;
        for (const auto& row : list.ActiveItems()) {
            out.push_back(row->Text());
        }
        return out;
    }
    bool ListOpen() const { return scroll_->Owner().ActiveSelf(); }
    // The scroll view's height, which is what the list sets, not the height of the content inside
    // it.
    float ListHeight() const { return scroll_->Transform().SizeDelta().y; }
    // A finger goes down at `from` on the row and comes up at `to`.
    void PressRow(DropdownInputListItem& row, engine::Vector2 from, engine::Vector2 to)
    {
        // The event data stays at its defaults and carries no position. The press is placed by
        // pointer 5 of the harness, with a frame after each change so that the scene takes it in.
        // The row hears of the release while that finger is still down at `to`, so the order of
        // these calls matters.
        engine::PointerEventData data;
        harness_.PointerDown(from, 5);
        Frame();
        row.OnPointerDown(data);
        harness_.PointerMove(to, 5);
        Frame();
        row.OnPointerUp(data);
        harness_.PointerUp(to, 5);
        Frame();
    }

    static constexpr engine::Color kRowColour{0.1f, 0.2f, 0.3f, 1};
    PVA::GUI::Toggle* toggle_ = nullptr;
    PVA::GUI::ToggleSwitchImages* images_ = nullptr;
    engine::ScrollRect* scroll_ = nullptr;
    DropdownInputListItem* rowTemplate_ = nullptr;
    // Set by InputList() and null in tests that build the other list.
    engine::InputField* input_ = nullptr;
    std::vector<std::string> log_;
    // Declared after log_, so the subscriptions are destroyed before the log their lambdas write
    // to.
    std::vector<engine::Subscription> subs_;
};

TEST_F(Dropdowns, TheListIsSizedByItsRowCount)
{
    auto& list = Material();
    const struct {
        std::vector<std::string> data;
        float height;
    } cases[] = {{{}, 110}, {{"a"}, 110}, {{"a", "b"}, 190}, {{"a", "b", "c"}, 280}, {{"a", "b", "c", "d", "e", "f", "g"}, 280}};
    for (const auto& c : cases) {
        // The same list is initialised again for each case, so this also shows that rows from the
        // previous case do not pile up.
        list.Initialize(c.data, 0);
        EXPECT_EQ(ListHeight(), c.height) << c.data.size() << " rows";
        EXPECT_EQ(scroll_->Transform().SizeDelta().x, 400);
        EXPECT_EQ(Rows(list), c.data);
        EXPECT_FALSE(ListOpen());
    }
}

TEST_F(Dropdowns, TheTriggerOpensAndClosesTheListAndPickingAnEmptyFirstRowEmptiesTheInput)
{
    auto& list = InputList();
    // The last argument asks for an empty row ahead of the data, which makes three rows out of two
    // entries and gives the full height of 280.
    list.Initialize({"alpha", "beta"}, "typed", true);
    Listen(list);
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"", "alpha", "beta"}));
    EXPECT_EQ(list.InputValue(), "typed");
    EXPECT_TRUE(log_.empty()); // the default text arrives silently
    EXPECT_EQ(ListHeight(), 280);

    toggle_->SetIsOn(true);
    EXPECT_TRUE(ListOpen());
    toggle_->SetIsOn(false);
    EXPECT_FALSE(ListOpen());
    toggle_->SetIsOn(true);
    // Row 0 is the added empty row, so picking it replaces "typed" with an empty text. It also
    // closes the list and switches the trigger off.
    list.ActiveItems()[0]->OnItemClick();
    EXPECT_EQ(list.InputValue(), "");
    EXPECT_FALSE(ListOpen());
    EXPECT_FALSE(toggle_->IsOn());
    // Two shows for the two openings and nothing for the closing between them. The value change is
    // reported before the selection, both with an empty text.
    EXPECT_EQ(log_, (std::vector<std::string>{"show", "show", "changed ", "selected "}));
}

TEST_F(Dropdowns, PickingTheRowAlreadyInTheInputRaisesNoValueChange)
{
    auto& list = InputList();
    list.Initialize({"alpha"}, "alpha", false);
    Listen(list);
    // The input already holds "alpha", so its text does not change and only the selection is
    // reported.
    list.ActiveItems()[0]->OnItemClick();
    EXPECT_EQ(log_, (std::vector<std::string>{"selected alpha"}));
}

TEST_F(Dropdowns, RefreshDataPutsAnEmptyRowFirstAndKeepsTheListOpen)
{
    auto& list = InputList();
    list.Initialize({"a"}, "", false);
    toggle_->SetIsOn(true);
    // Initialize was told to add no empty row, yet refreshing puts one first regardless. The new
    // rows also resize the list while it is open.
    list.RefreshData({"x", "y"});
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"", "x", "y"}));
    EXPECT_EQ(ListHeight(), 280);
    EXPECT_TRUE(ListOpen());
}

TEST_F(Dropdowns, ARowPicksOnAPressReleasedWithinTenPixelsOnly)
{
    auto& list = InputList();
    list.Initialize({"a"}, "", false);
    Listen(list);
    auto& row = *list.ActiveItems()[0].Get();
    const engine::Vector2 at{50, 50};
    const struct {
        engine::Vector2 to;
        // The limit holds for each axis and is exclusive. A move of (9.9, 9.9) picks although it
        // is about 14 pixels long, while exactly 10 along x or y does not. (-9, -5) picks, so the
        // sign makes no difference.
        bool picks;
    } cases[] = {{{59.9f, 59.9f}, true}, {{60, 50}, false}, {{50, 40}, false}, {{41, 45}, true}};
    for (const auto& c : cases) {
        log_.clear();
        PressRow(row, at, c.to);
        // Tests for any entry instead of an exact log: the first pick puts "a" into the input, so
        // the last one reports a selection without a value change.
        EXPECT_EQ(!log_.empty(), c.picks) << c.to.x << "," << c.to.y;
    }
}

TEST_F(Dropdowns, ADisabledRowIgnoresPressesButStillPicksByItsButtonAndOnlyTheFirstMatchIsDisabled)
{
    auto& list = InputList();
    list.Initialize({"same", "same"}, "", false);
    Listen(list);
    // Rows are matched by text, and the search ends at the first hit, so the second "same" stays
    // enabled and keeps the template's colour.
    list.DisableItems("same");
    auto& first = *list.ActiveItems()[0].Get();
    auto& second = *list.ActiveItems()[1].Get();
    EXPECT_FALSE(first.Enabled());
    EXPECT_TRUE(second.Enabled());
    EXPECT_EQ(first._label->GetColor(), DropdownInputListItem::kLabelDisabled);
    EXPECT_EQ(second._label->GetColor(), kRowColour);
    PressRow(first, {50, 50}, {50, 50});
    EXPECT_TRUE(log_.empty());
    // Disabling blocks the press and release path only. A direct click still picks the row and
    // raises both events.
    first.OnItemClick();
    EXPECT_EQ(log_, (std::vector<std::string>{"changed same", "selected same"}));
}

TEST_F(Dropdowns, ARowOfALegacyLabelGreysToItsOwnShadeAndGetsItsColourBack)
{
    auto& object = Object("Legacy");
    auto& text = Object("Text", &object).AddComponent<engine::Text>();
    text.SetColor({0, 1, 0, 1});
    auto& row = object.AddComponent<DropdownInputListItem>();
    // This row has just the legacy label and no `_label`, so the text and the greying have to go
    // through the legacy one.
    row._labelLegacy = text;
    row.Initialize("x", nullptr);
    EXPECT_EQ(text.GetText(), "x");
    row.Enable(false);
    EXPECT_EQ(text.GetColor(), DropdownInputListItem::kLegacyDisabled);
    // The green set before Initialize comes back, so the row restores the label's own colour and
    // not a fixed one.
    row.Enable(true);
    EXPECT_EQ(text.GetColor(), (engine::Color{0, 1, 0, 1}));
}

TEST_F(Dropdowns, AfterDisposeNothingCallsBackAndInitialisingAgainBindsOnce)
{
    auto& list = InputList();
    list.Initialize({"a"}, "", false);
    Listen(list);
    list.Initialize({"a"}, "", false);
    Listen(list); // the second Initialize cleared the first set
    input_->SetText("q");
    // A single entry, though the list was initialised and listened to twice. A listener or an
    // input binding left over from the first round would log "changed q" again.
    EXPECT_EQ(log_, (std::vector<std::string>{"changed q"}));
    log_.clear();
    list.Dispose();
    // After Dispose neither the input nor the trigger reaches the list: nothing is logged, and
    // switching the toggle on no longer opens it.
    input_->SetText("r");
    toggle_->SetIsOn(true);
    EXPECT_TRUE(log_.empty());
    EXPECT_FALSE(ListOpen());
    list.Initialize({"b", "c"}, "", false); // the pool makes rows again after its disposal
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"b", "c"}));
}

TEST_F(Dropdowns, AMaterialListShowsTheChosenRowAndLeavesTheLabelForAnIndexOutside)
{
    auto& list = Material();
    list.Initialize({"one", "two"}, 1);
    EXPECT_EQ(list.LabelValue(), "two");
    // Index 4 is past the single row and -1 lies before it. Both are accepted, and the label keeps
    // "two" although that row is gone.
    list.Initialize({"three"}, 4);
    EXPECT_EQ(list.LabelValue(), "two");
    list.Initialize({"three"}, -1);
    EXPECT_EQ(list.LabelValue(), "two");
    // Listens after the last Initialize, so the log holds just the opening and the pick that
    // follow.
    Record(list);
    toggle_->SetIsOn(true);
    list.ActiveItems()[0]->OnItemClick();
    EXPECT_EQ(list.LabelValue(), "three");
    EXPECT_FALSE(ListOpen());
    EXPECT_FALSE(toggle_->IsOn());
    EXPECT_EQ(log_, (std::vector<std::string>{"show", "selected three"}));
}

TEST_F(Dropdowns, TheUtilLiftsTheDropdownListCanvasOntoTheGuiLayerWhenItAppears)
{
    auto& dropdown = Object("Dropdown");
    auto& util = dropdown.AddComponent<PVA::GUI::DropdownListUtil>();
    util.sortingOrder = 7;
    auto& other = Object("Other", &dropdown).AddComponent<engine::Canvas>();
    EXPECT_EQ(other.SortingLayerName(), "Default");
    auto& popup = harness_.GetScene().CreateObject("Dropdown List");
    auto& canvas = popup.AddComponent<engine::Canvas>();
    // The canvas is already on the object when it gets its parent, and the checks follow without a
    // frame in between, so the helper reacts to the parenting itself.
    popup.SetParent(&dropdown, false);
    EXPECT_EQ(canvas.SortingLayerName(), "GUI");
    EXPECT_EQ(canvas.SortingOrder(), 7);
    // The other child canvas stays on its layer, so the helper does not lift every canvas beneath
    // it.
    EXPECT_EQ(other.SortingLayerName(), "Default");
}

} // namespace
} // namespace DropdownsTest
