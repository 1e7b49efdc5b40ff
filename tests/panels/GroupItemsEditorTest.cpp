// The item list of a radio-button group as the item editor edits it: a row's caption, value and
// default mark stay together through deletes and moves, the limits hold, and each edit is one
// undo step of the composed editor.
#include "PanelsFixture.h"

#include "model/controls/kinds/ButtonModel.h"
#include "model/controls/kinds/RadioButtonGroupModel.h"
#include "model/controls/kinds/ToggleBarModel.h"
#include "panels/framework/ContextMenuItemDragHandle.h"
#include "panels/groups/GroupItemsEditor.h"
#include "panels/groups/GroupPanelItemView.h"
#include "panels/groups/RadioButtonGroupPanelView.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/input/UiInputField.h"

#include <gtest/gtest.h>

namespace GroupItemsEditorTest {
namespace {

using namespace PVA::Core::Models;
using PVA::GUI::GroupItemsEditor;

// Edits item lists through GroupItemsEditor, directly or by way of the list panel, and compares
// the result with the text stored in the control's attributes. Fill puts a control with a Group
// property into the fixture's widget, OpenList brings up the panel on one of its attributes, and
// Stored and Captions turn the stored side and the editor's rows into plain strings. The tests
// lean on the fixture's container, scene and undo history, so a control has to be filled before an
// editor or panel is made for it. Row indexes count from 0, while the stored default item counts
// from 1.
std::string Option(int index) { return "Option " + std::to_string(index + 1); }

// Builders and readers shared by the tests. The expected strings are exact, so a change in how a
// list is written out, such as a space after a comma, fails them.
class GroupItemsEditorTest : public pva_test::PanelsFixture {
protected:
    // A group of the captions, values and default item, in the edited widget.
    std::shared_ptr<RadioButtonGroupModel> Group(const std::string& captions, const std::string& values, const std::string& selected)
    {
        // The three attributes are parallel: entry n of the captions belongs to entry n of the
        // values. The default is a one-based number kept as text, so "2" marks the second row and
        // "0" marks none.
        auto group = ControlModel::Make<RadioButtonGroupModel>();
        Fill(group, {{AttributeType::Text, captions}, {AttributeType::Action, values}, {AttributeType::CloneableSelectedId, selected}});
        return group;
    }
    // The control's Group property with these attributes, the control placed in the widget.
    void Fill(const std::shared_ptr<ControlModel>& control, const std::vector<std::pair<AttributeType, std::string>>& attributes)
    {
        // The counter is raised before use, giving "g-1", then "g-2", so two controls filled in
        // one test don't share a uid.
        control->SetUid("g-" + std::to_string(++groups_));
        auto property = std::make_shared<Property>(PropertyType::Group);
        property->SetParent(control);
        control->AddProperty(property);
        auto& factory = container_->Resolve<Attribute::CustomFactory>();
        // Attributes are made in the order given and hold the raw text, so a test can store lists
        // of unequal length or an empty string as they are.
        for (const auto& [type, value] : attributes) {
            auto attribute = factory.Create(type, property, nullptr, nullptr);
            attribute->SetIsEditable(true);
            attribute->BeginEdit();
            attribute->SetValue(std::make_shared<AttributeValue>(DynamicValue(value)), false);
        }
        // The control joins the widget last, with its attributes already in place. Child buttons
        // of a toggle bar are added by the test afterwards.
        Control("h-main")->AddChild(control);
    }
    // The attribute's editor, then its list. The captions are typed under the tool bar's "Type"
    // tab, tapped and lit while the list shows; this bare group's value list has no tab of its own
    // (its action has no type), so the values mode is set on the panels.
    PVA::GUI::RadioButtonGroupPanelView* OpenList(const AttributePtr& attribute, AttributeEditType mode)
    {
        // Both routes start from the opened attribute. Manual goes on through the tab bar, and any
        // other mode is set as panel state. The result may be null, so callers assert on it before
        // using the rows.
        Open(attribute);
        const auto list = [this] { return Shown<PVA::GUI::RadioButtonGroupPanelView>() != nullptr; };
        if (mode == AttributeEditType::Manual) {
            EXPECT_TRUE(TapTabs({"Type"}, list));
            EXPECT_EQ(LitTabs(), "Type") << "the open list's tab is lit";
            return Shown<PVA::GUI::RadioButtonGroupPanelView>();
        }
        // Control, attribute and mode are set together, the control being read from the attribute
        // so that the two can't disagree.
        PVA::GUI::EditorPanelStateData data;
        data.Control = attribute->GetParentControl();
        data.Attribute = attribute;
        data.EditType = mode;
        Panels().SetStateFromStateData(data);
        Frames(2);
        return Shown<PVA::GUI::RadioButtonGroupPanelView>();
    }
    // An attribute without a value reads as an empty string, the same as a stored empty text, so
    // this can't tell the two apart.
    static std::string Stored(const std::shared_ptr<RadioButtonGroupModel>& group, AttributeType type)
    {
        const auto attribute = group->GetProperty(PropertyType::Group)->GetAttribute(type);
        return attribute->GetValue() ? attribute->GetValue()->Value.ToString() : std::string();
    }
    // Writes a row as caption=value with a star on the selected one: caption B, value b, selected
    // gives "B=b*". A row with neither gives "=".
    static std::vector<std::string> Captions(const GroupItemsEditor& editor)
    {
        std::vector<std::string> captions;
        for (const auto& row : editor.Rows()) {
            captions.push_back(row.Caption + "=" + row.ItemValue + (row.State == PVA::GUI::InteractableComponentStateType::Selected ? "*" : ""));
        }
        return captions;
    }
    int groups_ = 0;
};

TEST_F(GroupItemsEditorTest, CaptionsValuesAndTheDefaultItemStayTogetherAndEachEditIsOneUndoStep)
{
    const auto group = Group(R"(["A","B","C"])", R"(["a","b","c"])", "2");
    GroupItemsEditor editor(group, GroupItemsEditor::Mode::RadioCaptions, 2, 4, Option);
    EXPECT_EQ(Captions(editor), (std::vector<std::string>{"A=a", "B=b*", "C=c"}));

    // Row 1 (B) goes to index 2 and C closes up. The default was item 2, which is B, so its number
    // has to become 3 to stay on the same row.
    ASSERT_TRUE(editor.Move(1, 2));
    EXPECT_EQ(Captions(editor), (std::vector<std::string>{"A=a", "C=c", "B=b*"}));
    EXPECT_EQ(Stored(group, AttributeType::Text), R"(["A","C","B"])");
    EXPECT_EQ(Stored(group, AttributeType::Action), R"(["a","c","b"])");
    EXPECT_EQ(Stored(group, AttributeType::CloneableSelectedId), "3") << "the default item follows its row";

    // With A gone, B drops from third to second and the default follows from "3" to "2". Two rows
    // are left, which is the minimum given to the editor, so the next delete is refused and must
    // change nothing.
    ASSERT_TRUE(editor.Delete(0));
    EXPECT_EQ(Stored(group, AttributeType::Text), R"(["C","B"])");
    EXPECT_EQ(Stored(group, AttributeType::Action), R"(["c","b"])") << "the value goes with its caption";
    EXPECT_EQ(Stored(group, AttributeType::CloneableSelectedId), "2");
    EXPECT_FALSE(editor.Delete(0)) << "min 2 rows";

    // The refused delete above adds no step: this first undo already brings A back, with its value
    // and the default number.
    Undo().Undo();
    EXPECT_EQ(Stored(group, AttributeType::Text), R"(["A","C","B"])") << "one undo step undoes the delete whole";
    EXPECT_EQ(Stored(group, AttributeType::Action), R"(["a","c","b"])");
    EXPECT_EQ(Stored(group, AttributeType::CloneableSelectedId), "3");
    Undo().Undo();
    EXPECT_EQ(Stored(group, AttributeType::Text), R"(["A","B","C"])");
    EXPECT_EQ(Stored(group, AttributeType::CloneableSelectedId), "2");
    // Undo changes the stored attributes. The rows are read again from them before they are
    // compared.
    editor.Load();
    EXPECT_EQ(Captions(editor), (std::vector<std::string>{"A=a", "B=b*", "C=c"}));

    editor.SetCaption(0, "A, again");
    EXPECT_EQ(editor.Rows()[0].Caption, "A. again") << "a comma would split the stored list";
    // Index 1 is B, the current default, so selecting it switches the mark off and stores "0"
    // instead of "2".
    editor.SelectDefault(1);
    EXPECT_EQ(Stored(group, AttributeType::CloneableSelectedId), "0") << "the default tapped again: none";
    // The fourth row has index 3 and no caption of its own, so the shown text comes from
    // Option(3), "Option 4". Four rows is the maximum, hence the refusal that follows.
    ASSERT_TRUE(editor.Add());
    EXPECT_EQ(editor.ShownCaption(3), "Option 4");
    EXPECT_FALSE(editor.Add()) << "max 4 rows";
    editor.SetValue(0, "x");
    EXPECT_EQ(editor.Rows()[0].ItemValue, "a") << "captions mode edits captions only";
}

TEST_F(GroupItemsEditorTest, StoredListsOfOtherLengthsAreKeptAndPadded)
{
    // Captions set the row count, raised to the minimum if short. Three captions with a maximum of
    // 2 all stay, but no more can be added. One caption with a minimum of 2 gives a second row
    // that picks up the stored value b, while c gets no row. Two empty lists with a minimum of 1
    // give one blank row.
    const struct {
        const char* captions;
        const char* values;
        int min;
        int max;
        std::vector<std::string> rows;
        bool canAdd;
    } cases[] = {
        {R"(["A","B","C"])", R"(["a"])", 1, 2, {"A=a", "B=", "C="}, false},
        {R"(["A"])", R"(["a","b","c"])", 2, 4, {"A=a", "=b"}, true},
        {R"([])", R"([])", 1, 3, {"="}, true},
    };
    for (const auto& c : cases) {
        // A default of "0" selects no row, so no star appears in the expected strings.
        const auto group = Group(c.captions, c.values, "0");
        GroupItemsEditor editor(group, GroupItemsEditor::Mode::RadioCaptions, c.min, c.max, Option);
        EXPECT_EQ(Captions(editor), c.rows) << c.captions << " " << c.values;
        EXPECT_EQ(editor.CanAdd(), c.canAdd) << c.captions;
    }
}

TEST_F(GroupItemsEditorTest, TheCaptionsPanelDeletesARowWholeAndTheValuesPanelEditsValuesOnly)
{
    const auto group = Group(R"(["Low","Mid","High"])", R"(["1","2","3"])", "1");
    auto* panel = OpenList(group->GetProperty(PropertyType::Group)->GetAttribute(AttributeType::Text), AttributeEditType::Manual);
    ASSERT_NE(panel, nullptr) << "a group's captions open the item list";
    ASSERT_EQ(panel->Rows().size(), 3U);
    EXPECT_TRUE(panel->AddButton().Owner().ActiveSelf());
    // Row 1 is Mid, so its value 2 has to leave the other list in the same click.
    Click(panel->Rows()[1]->DeleteButton());
    EXPECT_EQ(Stored(group, AttributeType::Text), R"(["Low","High"])");
    EXPECT_EQ(Stored(group, AttributeType::Action), R"(["1","3"])");
#ifdef PVA_WITH_QT
    EXPECT_TRUE(Picture("radio-group-captions"));
#endif
    // The same group is opened again, now with the two rows left by the delete.
    auto* values = OpenList(group->GetProperty(PropertyType::Group)->GetAttribute(AttributeType::Action), AttributeEditType::EditValues);
    ASSERT_NE(values, nullptr) << "a group's values open the item list";
    EXPECT_FALSE(values->AddButton().Owner().ActiveSelf()) << "values mode adds nothing";
    ASSERT_GE(values->Rows().size(), 2U);
    EXPECT_FALSE(values->Rows()[0]->CaptionField().Interactable());
    EXPECT_TRUE(values->Rows()[0]->ValueField().Interactable());
    // Its picture is taken on the user's road, by taps (ToggleBarValuesTest).
}

// The caption field has its clear button in the captions list, the value field in the values list;
// a clear stores the emptied list as one undo step, and the emptied caption shows its placeholder.
TEST_F(GroupItemsEditorTest, AnEditableFieldsClearButtonEmptiesItAsOneUndoStepAndAReadOnlyFieldHasNone)
{
    // One group serves both cases. The undo at the end of the first restores the lists that the
    // second starts from.
    const auto group = Group(R"(["Low","Mid","High"])", R"(["1","2","3"])", "1");
    const struct {
        const char* name;
        AttributeType opened;
        AttributeEditType mode;
        bool caption;
        const char* captions;
        const char* values;
    } cases[] = {
        {"caption", AttributeType::Text, AttributeEditType::Manual, true, R"(["Low","","High"])", R"(["1","2","3"])"},
        {"value", AttributeType::Action, AttributeEditType::EditValues, false, R"(["Low","Mid","High"])", R"(["1","","3"])"},
    };
    for (const auto& c : cases) {
        auto* panel = OpenList(group->GetProperty(PropertyType::Group)->GetAttribute(c.opened), c.mode);
        ASSERT_NE(panel, nullptr) << c.name;
        ASSERT_EQ(panel->Rows().size(), 3U) << c.name;
        auto* row = panel->Rows()[1];
        // The button of row 1 is held across the click and its state is checked again afterwards,
        // whereas the field is fetched from the panel anew.
        auto& clear = c.caption ? row->ClearCaptionButton() : row->ClearValueButton();
        EXPECT_TRUE(clear.Owner().ActiveSelf()) << c.name;
        EXPECT_TRUE(clear.Interactable) << c.name;
        EXPECT_FALSE((c.caption ? row->ClearValueButton() : row->ClearCaptionButton()).Owner().ActiveSelf()) << c.name << ": the read-only field has none";
        Click(clear);
        // A cleared entry stays in the list as an empty string. Were it dropped, High would slide
        // to index 1 and pair with the value 2.
        EXPECT_EQ(Stored(group, AttributeType::Text), c.captions) << c.name;
        EXPECT_EQ(Stored(group, AttributeType::Action), c.values) << c.name;
        auto& field = c.caption ? panel->Rows()[1]->CaptionField() : panel->Rows()[1]->ValueField();
        EXPECT_EQ(field.Text(), "") << c.name;
        EXPECT_FALSE(clear.Interactable) << c.name << ": nothing more to clear";
        if (c.caption) {
            ASSERT_NE(field.PlaceholderLabel(), nullptr);
            EXPECT_EQ(field.PlaceholderLabel()->GetText(), panel->Editor()->ShownCaption(1)) << "the emptied caption's placeholder";
            // Without this, the comparison above would also pass if both texts were empty.
            EXPECT_FALSE(field.PlaceholderLabel()->GetText().empty());
        }
#ifdef PVA_WITH_QT
        EXPECT_TRUE(Picture(std::string("radio-group-") + c.name + "-cleared"));
#endif
        Undo().Undo();
        EXPECT_EQ(Stored(group, AttributeType::Text), R"(["Low","Mid","High"])") << c.name << ": one undo step";
        EXPECT_EQ(Stored(group, AttributeType::Action), R"(["1","2","3"])") << c.name;
    }
}

TEST_F(GroupItemsEditorTest, ARowDraggedByItsGripOneRowDownTakesItsValueAlongAsOneUndoStep)
{
    const auto group = Group(R"(["Low","Mid","High"])", R"(["1","2","3"])", "1");
    auto* panel = OpenList(group->GetProperty(PropertyType::Group)->GetAttribute(AttributeType::Text), AttributeEditType::Manual);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->Rows().size(), 3U);
    // Layout must be up to date before the row height and the grip's centre are measured, since
    // the whole drag is worked out from them.
    scene_.ForceUpdateCanvases();
    auto& grip = panel->Rows()[0]->DragHandle();
    const float rowHeight = panel->Rows()[0]->Owner().Transform().GetRect().height;
    const auto from = Centre(grip.Owner());
    // Down by a row and a fifth in steps of a fifth; screen y grows upwards.
    scene_.PointerDown(0, from);
    Frame();
    engine::Vector2 at = from;
    // Six steps of 0.2 end 1.2 rows below the start: with rows 50 high, 60 down. That passes one
    // neighbour but not a second, so Low lands at index 1.
    for (int step = 1; step <= 6; ++step) {
        // Each position is worked out from the starting point, not the previous step. The last one
        // outlives the loop, and the pointer is released there.
        at = from + engine::Vector2{0, -rowHeight * 0.2f * static_cast<float>(step)};
        scene_.PointerMove(0, at);
        Frames(1);
    }
    scene_.PointerUp(0, at);
    Frames(3);
    EXPECT_EQ(Stored(group, AttributeType::Text), R"(["Mid","Low","High"])");
    EXPECT_EQ(Stored(group, AttributeType::Action), R"(["2","1","3"])") << "the value moves with its caption";
    EXPECT_EQ(panel->Rows()[1]->Caption(), "Low") << "the dragged row shows its own item in its new slot";
    Undo().Undo();
    EXPECT_EQ(Stored(group, AttributeType::Text), R"(["Low","Mid","High"])");
}

TEST_F(GroupItemsEditorTest, AToggleBarsValuesAreOnePerButtonAndAnEditIsOneCommand)
{
    // A button without a stored value gets its number before the list is made.
    const struct {
        // Missing values are filled with the button's one-based position: two stored values for
        // three buttons give on, off, 3, and an empty text or empty list gives 1, 2, 3.
        const char* stored;
        std::vector<std::string> listed;
    } cases[] = {{R"(["on","off"])", {"on", "off", "3"}}, {"", {"1", "2", "3"}}, {"[]", {"1", "2", "3"}}};
    std::shared_ptr<ToggleBarModel> bar;
    for (const auto& c : cases) {
        bar = ControlModel::Make<ToggleBarModel>(nullptr);
        Fill(bar, {{AttributeType::Action, c.stored}});
        // The buttons have to be in the bar before the editor is made, as they set the number of
        // rows.
        for (int i = 0; i < 3; ++i) {
            auto button = ControlModel::Make<ButtonModel>();
            button->SetUid("tb-" + std::to_string(i));
            bar->AddChild(button);
        }
        GroupItemsEditor listed(bar);
        ASSERT_EQ(listed.Count(), 3) << c.stored << ": one row per button";
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(listed.Rows()[static_cast<std::size_t>(i)].ItemValue, c.listed[static_cast<std::size_t>(i)]) << c.stored;
        }
    }
    bar = ControlModel::Make<ToggleBarModel>(nullptr);
    Fill(bar, {{AttributeType::Action, R"(["on","off"])"}});
    for (int i = 0; i < 3; ++i) {
        auto button = ControlModel::Make<ButtonModel>();
        button->SetUid("tb-" + std::to_string(i));
        bar->AddChild(button);
    }
    GroupItemsEditor editor(bar);
    EXPECT_EQ(editor.ShownCaption(0), "Button #1");
    EXPECT_FALSE(editor.Move(0, 1)) << "a toggle bar's buttons keep their order";
    editor.SetValue(2, "auto");
    EXPECT_EQ(bar->Actions(), (std::vector<std::string>{"on", "off", "auto"}));
    Undo().Undo();
    // The undo returns to the filled-in "3", not to the two values first stored: the filling is
    // not part of the step that SetValue made.
    EXPECT_EQ(bar->Actions(), (std::vector<std::string>{"on", "off", "3"})) << "one undo step";
    auto* panel = OpenList(bar->GetProperty(PropertyType::Group)->GetAttribute(AttributeType::Action), AttributeEditType::EditValues);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Rows().size(), 3U);
}

} // namespace
} // namespace GroupItemsEditorTest
