/*
 * Tests a widget as the root of a small control tree: lookup, renaming, change tracking, editing
 * sessions, cloning, disposal and creation by the factory. Changes to attributes rise from a
 * control or property to the widget, which passes them on as events and marks itself dirty while
 * an edit is running. BeginEdit takes a snapshot, EndEdit throws it away, and CancelEdit moves the
 * snapshot's parts into the live widget. Most tests start from the same Page, so names, order and
 * counts there feed many expectations.
 */
#include "model/widgets/WidgetTestKit.h"

#include "engine/container/Container.h"
#include "model/events/LayoutEvents.h"
#include "model/controls/ControlFilter.h"
#include "model/layouts/LayoutModel.h"
#include "model/widgets/IEntityWithPropertiesExtensions.h"
#include "model/widgets/WidgetModelCustomFactory.h"

#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

using namespace ModelTest;
using namespace WidgetTest;
using PVA::Control::Dynamic::ControlRole;
using PVA::Network::IEntityWithPropertiesExtensions;

namespace {

// widget "w" -> main -> (panel -> button), with a General property on the widget.
struct Page {
    // Members are built in this order, and main needs the widget to exist. The 4 is the sorting
    // order that cancelling an edit must bring back, and the empty text means that the widget is
    // not pinned to a layout.
    std::shared_ptr<WidgetModel> widget = NewWidget("w", 4, "");
    std::shared_ptr<DefaultControlModel> main = AddMainPanel(widget, "main");
    std::shared_ptr<DefaultControlModel> panel = NewControl("panel");
    std::shared_ptr<DefaultControlModel> button = NewControl("button");
    std::shared_ptr<IAttribute> hidden;
    std::shared_ptr<IAttribute> text;
    Page()
    {
        Attach(main, panel);
        Attach(panel, button);
        // Creates the widget's only property, so Properties()[0] in the tests is the General one.
        hidden = AddAttribute(widget, PropertyType::General, AttributeType::Hidden, false);
        // Sits on the button, two levels below main, so that changes to it have to travel up the
        // tree.
        text = AddAttribute(button, PropertyType::Text, AttributeType::Text, "before");
        // Set before any edit begins, so these are the values a snapshot holds.
        widget->SetName("name");
        widget->SetDescription("description");
    }
};

std::vector<std::string> Uids(const std::vector<std::shared_ptr<ControlModel>>& controls)
{
    std::vector<std::string> uids;
    for (const auto& control : controls) {
        uids.push_back(control->Uid());
    }
    return uids;
}

} // namespace

TEST(WidgetModelTest, FindsItselfAndItsControls)
{
    Page page;
    // The search includes the widget itself, not only its controls.
    EXPECT_EQ(page.widget->FindChildByUID("w"), page.widget);
    EXPECT_TRUE(page.widget->HasControl("w"));
    EXPECT_EQ(page.widget->FindChildByUID("button"), page.button);
    EXPECT_TRUE(page.widget->HasControl(std::shared_ptr<ControlModel>(page.panel)));
    EXPECT_FALSE(page.widget->HasControl("nothing"));
    EXPECT_EQ(page.widget->GetMainPanel(), page.main);
    EXPECT_EQ(page.widget->GetEntityType(), EntityType::Widget);
    EXPECT_EQ(page.widget->UiVersion(), "0.0.1");
    EXPECT_EQ(page.widget->ToString(), "WidgetUid: w, WidgetName name, IsPinned: False , IsHidden: False");
    // A widget accepts only certain kinds of children; a property passed as a child fails with a
    // cast exception instead of being ignored.
    EXPECT_THROW(page.widget->AddChild(std::make_shared<Property>(PropertyType::Text)), std::bad_cast);
    page.widget->RemoveChild(page.main);
    // Removing the main panel leaves the widget without one, so callers have to expect null here.
    EXPECT_EQ(page.widget->GetMainPanel(), nullptr);
}

TEST(WidgetModelTest, RenamingAnnouncesAndReachesThePresetControl)
{
    std::vector<PVA::Core::WidgetNameChangedEvent::Data> heard;
    auto token = PVA::Core::WidgetNameChangedEvent::SubscribeToken(
        [&](const PVA::Core::WidgetNameChangedEvent::Data& data) { heard.push_back(data); });
    auto carrier = NewWidget("carrier");
    // Marked as preset before the first rename, while there is no control yet: the rename is still
    // announced and simply has no control to reach.
    carrier->SetIsPreset(true);
    carrier->SetName("first");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].Widget, carrier);
    EXPECT_EQ(heard[0].OldName, "");

    auto main = AddMainPanel(carrier, "main");
    auto presetControl = NewControl("preset");
    Attach(main, presetControl);
    carrier->SetName("second");
    carrier->SetDescription("about");
    EXPECT_EQ(heard.back().OldName, "first");
    // Name and description are handed to the control inside the main panel. The panel itself is
    // passed over and keeps its empty name.
    EXPECT_EQ(presetControl->Name, "second");
    EXPECT_EQ(presetControl->Description, "about");
    EXPECT_EQ(main->Name, "");
}

TEST(WidgetModelTest, DirtyMarksCountOnlyWhileTracking)
{
    Page page;
    // Outside an edit the mark is dropped, not stored for later.
    page.widget->SetDirty(true);
    EXPECT_FALSE(page.widget->IsDirty());

    page.widget->BeginEdit();
    EXPECT_TRUE(page.widget->InEditMode());
    page.text->SetValue(Holder("after"), true);
    EXPECT_TRUE(page.widget->IsDirty()); // the button reports it
    // Clearing goes downwards as well: the button that reported the change loses its mark too.
    page.widget->SetDirty(false);
    EXPECT_FALSE(page.button->IsDirty());
    // This attribute belongs to the widget's own property, a second route to the dirty mark beside
    // the controls.
    page.hidden->SetValue(Holder(true), true);
    EXPECT_TRUE(page.widget->IsDirty());

    // Accepting without clearing keeps the widget's own mark until the next session starts.
    page.widget->EndEdit();
    // After EndEdit the two questions part: IsEdited is false at once while IsDirty stays true, so
    // use the one that fits.
    EXPECT_FALSE(page.widget->IsEdited());
    EXPECT_TRUE(page.widget->IsDirty());
    page.widget->BeginEdit();
    EXPECT_FALSE(page.widget->IsDirty());

    // The pinned layout is neither a property nor a control, yet changing it marks the widget as
    // well.
    page.widget->PinnedLayoutUid()->SetValue("layout");
    EXPECT_TRUE(page.widget->IsDirty());
}

TEST(WidgetModelTest, PropertyChangesAreRelayedAndDisposedPropertiesRefused)
{
    engine::LogCapture log;
    Page page;
    std::vector<PropertyChangedEventData> heard;
    // The subscription lasts as long as the token, so it is kept in a variable although it is not
    // read.
    auto token = page.widget->OnPropertyChanged()->Subscribe([&](const PropertyChangedEventData& data) { heard.push_back(data); });
    page.hidden->SetValue(Holder(true), false);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], (PropertyChangedEventData{PropertyType::General, AttributeType::Hidden}));

    auto gone = std::make_shared<Property>(PropertyType::Icon);
    // A disposed property can no longer be listened to. Adding it logs a message and skips the
    // subscription, but the property still ends up in the list.
    gone->Dispose();
    page.widget->AddProperty(gone);
    EXPECT_TRUE(Logged(log, "Subscribe on disposed property attempt"));
    EXPECT_EQ(page.widget->Properties().back(), gone);

    auto sub = std::make_shared<Property>(PropertyType::Text);
    // Even with a parent property given, the new one is appended to the widget's flat list.
    page.widget->AddProperty(sub, page.widget->Properties()[0]);
    EXPECT_EQ(page.widget->Properties().back(), sub);
    EXPECT_TRUE(IEntityWithPropertiesExtensions::GetAttributeValue<bool>(*page.widget, PropertyType::General, AttributeType::Hidden));
    // The widget has no Border property; a missing one reads as false instead of throwing.
    EXPECT_FALSE(IEntityWithPropertiesExtensions::GetAttributeValue<bool>(*page.widget, PropertyType::Border, AttributeType::Hidden));
    EXPECT_FALSE(IEntityWithPropertiesExtensions::GetFocusedAttributeValue(*page.widget));
    // Stored as the text "1" and read as true, so the focus flag does not have to be a boolean.
    AddAttribute(page.widget, PropertyType::General, AttributeType::Focused, "1");
    EXPECT_TRUE(IEntityWithPropertiesExtensions::GetFocusedAttributeValue(*page.widget));
    int count = 0;
    for ([[maybe_unused]] const auto& attribute : IEntityWithPropertiesExtensions::GetAttributes(*page.widget)) {
        ++count;
    }
    // Hidden and Focused, both on the widget. The button's Text attribute is not counted, because
    // controls are left out.
    EXPECT_EQ(count, 2);
}

TEST(WidgetModelTest, CancelWithoutTrackingOnlyStopsTracking)
{
    Page page;
    // No edit was begun, so there is no snapshot to go back to and the tree has to stay as it is.
    page.widget->CancelEdit();
    EXPECT_FALSE(page.widget->InEditMode());
    EXPECT_EQ(page.widget->GetMainPanel(), page.main);
    EXPECT_EQ(page.widget->GetOriginalState(), nullptr);
}

// Ending the edit accepts the changes and drops the snapshot, which would otherwise hold the
// widget's facade (and through it the widget) after the edit.
TEST(WidgetModelTest, EndEditKeepsTheChangesAndDropsTheSnapshot)
{
    Page page;
    page.widget->BeginEdit();
    // Holds its own reference to the snapshot; without it the object could not be asked later
    // whether it was disposed.
    const auto original = std::dynamic_pointer_cast<WidgetModel>(page.widget->GetOriginalState());
    ASSERT_NE(original, nullptr);
    page.widget->SetName("edited");
    page.widget->EndEdit();
    EXPECT_FALSE(page.widget->InEditMode());
    EXPECT_EQ(page.widget->GetOriginalState(), nullptr);
    // Dropping the snapshot includes disposing it, not just forgetting the pointer.
    EXPECT_TRUE(original->IsDisposed());
    EXPECT_EQ(page.widget->Name(), "edited");
    EXPECT_FALSE(page.main->IsDisposed()) << "the widget's own controls stay";
    // A cancel that comes after the end of the edit must not bring the old name back.
    page.widget->CancelEdit();
    EXPECT_EQ(page.widget->Name(), "edited") << "nothing is left to revert to";
}

TEST(WidgetModelTest, CancelPutsTheWidgetBackFromTheSessionClone)
{
    Page page;
    auto layout = std::make_shared<LayoutModel>();
    page.widget->SetParent(layout);
    page.widget->BeginEdit();
    const auto original = std::dynamic_pointer_cast<WidgetModel>(page.widget->GetOriginalState());
    ASSERT_NE(original, nullptr);
    // Taken before the cancel, because the revert does not copy: these same objects become the
    // widget's own afterwards.
    const auto savedMain = original->GetMainPanel();
    const auto savedProperty = original->Properties()[0];

    page.widget->SetName("edited");
    page.widget->SetDescription("edited description");
    page.widget->PinnedLayoutUid()->SetValue("layout");
    page.widget->SetSortingOrder(9);
    page.text->SetValue(Holder("after"), true);
    auto slave = NewControl("slave");
    slave->SetRole(ControlRole::Slave);
    // Attached to the snapshot's panel, not the live one, so it would come back with the revert if
    // slaves were not removed.
    Attach(savedMain, slave); // a slave copy the runtime made meanwhile
    std::vector<PropertyChangedEventData> heard;
    auto token = page.widget->OnPropertyChanged()->Subscribe([&](const PropertyChangedEventData& data) { heard.push_back(data); });

    page.widget->CancelEdit();

    EXPECT_EQ(page.widget->Uid(), "w");
    EXPECT_EQ(page.widget->GetLayout(), layout);
    EXPECT_EQ(page.widget->Name(), "name");
    // The description is not among the values that a cancel puts back, unlike name, pinned layout
    // and sorting order.
    EXPECT_EQ(page.widget->Description(), "edited description");
    EXPECT_EQ(page.widget->PinnedLayoutUid()->Value(), "");
    EXPECT_EQ(page.widget->SortingOrder(), 4);
    // The live controls are disposed and the snapshot's take their place, so pointers to controls
    // obtained before a cancel are stale afterwards.
    EXPECT_TRUE(page.main->IsDisposed());
    EXPECT_EQ(page.widget->GetMainPanel(), savedMain);
    EXPECT_TRUE(slave->IsDisposed());
    EXPECT_EQ(savedMain->FindChildByUID("slave"), nullptr);
    // Looked up again for that reason: page.text still belongs to the disposed tree.
    const auto restoredText = std::dynamic_pointer_cast<ControlModel>(page.widget->FindChildByUID("button"))
                                  ->GetProperty(PropertyType::Text)
                                  ->GetAttribute(AttributeType::Text);
    EXPECT_EQ(restoredText->GetValue<std::string>(), "before");
    ASSERT_EQ(page.widget->Properties().size(), 1u);
    EXPECT_EQ(page.widget->Properties()[0], savedProperty);
    // The property came from the snapshot, so its parent has to be changed to the live widget.
    EXPECT_EQ(savedProperty->GetParent(), page.widget);
    // The restored properties are subscribed again.
    savedProperty->GetAttribute(AttributeType::Hidden)->SetValue(Holder(true), false);
    // The listener was added before the cancel and still hears the change, so the widget keeps its
    // event object through a revert. A count of exactly one also shows that the revert itself
    // raised nothing.
    EXPECT_EQ(heard.size(), 1u);

    // The session's clone is used up: a second revert changes nothing.
    page.widget->CancelEdit();
    EXPECT_EQ(page.widget->GetMainPanel(), savedMain);
    // A second revert from the same snapshot would dispose the very panel that is now in use.
    EXPECT_FALSE(savedMain->IsDisposed());
}

TEST(WidgetModelTest, CloneIsDeepUnsubscribedAndRetargetsFilters)
{
    Page page;
    // Points the filter at two controls of the source tree; a plain copy of these pointers would
    // tie the clone to the source.
    page.button->Filter()->SetFilter(PVA::Network::ControlFilterMode::FilterControl, ControlFilterType::None, "",
                                     page.panel, page.button);
    // Gives the source a snapshot, so that the check for none on the clone means something.
    page.widget->BeginEdit();
    const auto clone = std::static_pointer_cast<WidgetModel>(page.widget->Clone());

    EXPECT_EQ(clone->Uid(), "w");
    EXPECT_EQ(clone->GetOriginalState(), nullptr);
    // The observable value and the event are separate objects; shared ones would carry changes and
    // disposal over to the source.
    EXPECT_NE(clone->PinnedLayoutUid(), page.widget->PinnedLayoutUid());
    EXPECT_NE(clone->OnDisposed(), page.widget->OnDisposed());
    const auto clonedButton = std::dynamic_pointer_cast<ControlModel>(clone->FindChildByUID("button"));
    ASSERT_NE(clonedButton, nullptr);
    EXPECT_NE(clonedButton, page.button);
    EXPECT_EQ(clonedButton->Filter()->ControlModel(), clonedButton);
    // The copied filter refers to the copied panel, while the source's filter further down still
    // refers to its own.
    EXPECT_EQ(clonedButton->Filter()->TargetPanel(), clone->FindChildByUID("panel"));
    EXPECT_EQ(clonedButton->Filter()->TargetControl(), clonedButton);
    EXPECT_EQ(page.button->Filter()->TargetPanel(), page.panel);

    int heard = 0;
    auto token = clone->OnPropertyChanged()->Subscribe([&](const PropertyChangedEventData&) { ++heard; });
    clone->Properties()[0]->GetAttribute(AttributeType::Hidden)->SetValue(Holder(true), true);
    // The clone has copies of the properties but does not listen to them, so a change neither
    // raises its event nor marks it dirty.
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(clone->IsDirty());

    int sourceDisposed = 0;
    // Listens on the source while the clone is disposed, to show that disposal stays within the
    // copy.
    auto sourceToken = page.widget->OnDisposed()->Subscribe([&](const std::shared_ptr<IEntityModel>&) { ++sourceDisposed; });
    clone->Dispose();
    EXPECT_EQ(sourceDisposed, 0);
    EXPECT_FALSE(page.button->IsDisposed());
}

TEST(WidgetModelTest, AllControlsLeaveOutCloneableSubtreesAndEndWithTheTopLevel)
{
    Page page;
    auto dynamicPanel = NewControl("dynamic");
    Attach(page.main, dynamicPanel);
    Attach(dynamicPanel, NewControl("dynamic-child"));
    // Marking the panel cloneable removes it and everything below it from the list. What remains
    // comes with the descendants first and the top-level control last: panel, button, main.
    dynamicPanel->SetCloneable(true);
    EXPECT_EQ(Uids(page.widget->GetAllControls()), (std::vector<std::string>{"panel", "button", "main"}));
}

TEST(WidgetModelTest, DisposesChildrenFirstAndOnce)
{
    Page page;
    std::vector<std::string> order;
    auto token = page.widget->OnDisposed()->Subscribe([&](const std::shared_ptr<IEntityModel>& node) {
        order.push_back(node->Uid());
        // Checked inside the callback, because at this moment the children must already be
        // disposed; afterwards the order could no longer be seen.
        EXPECT_TRUE(page.main->IsDisposed());
    });
    auto mainToken = page.main->OnDisposed()->Subscribe([&](const std::shared_ptr<IEntityModel>& node) { order.push_back(node->Uid()); });
    EXPECT_TRUE(page.widget->DisableGatewaysOnUnload());
    page.widget->Dispose();
    // The repeated call must raise no second event, so the list below holds each name once.
    page.widget->Dispose();
    EXPECT_EQ(order, (std::vector<std::string>{"main", "w"}));
    EXPECT_TRUE(page.widget->IsDisposed());
    EXPECT_TRUE(page.widget->Properties().empty());
    EXPECT_EQ(page.widget->GetChildrenCount(), 0);
    // The answer was true before disposal and is false after it. A widget pinned to a layout gives
    // false even while alive.
    EXPECT_FALSE(page.widget->DisableGatewaysOnUnload());
    EXPECT_FALSE(NewWidget("pinned", 0, "layout")->DisableGatewaysOnUnload());
}

TEST(WidgetModelTest, FactoryAnnouncesEveryWidgetItMakes)
{
    engine::Container container;
    WidgetModel::CustomFactory factory(container);
    std::vector<std::shared_ptr<IWidget>> heard;
    auto token = PVA::Core::Signals::WidgetCreatedEvent::SubscribeToken(
        [&](const std::shared_ptr<IWidget>& widget) { heard.push_back(widget); });
    // Validation may not announce a widget, since listeners would take it for a real one.
    factory.Validate();
    EXPECT_TRUE(heard.empty());
    const auto widget = factory.Create({4, 4});
    // The event has been raised by the time Create returns, and it carries the same object that
    // the caller gets.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], widget);
    EXPECT_TRUE(widget->IsEditable());
    // The factory does not mark its widgets as New; code that looks for new widgets finds them
    // only after that state is set.
    EXPECT_EQ(widget->EntityLifetimeState(), EntityLifetimeState::Default);
}
