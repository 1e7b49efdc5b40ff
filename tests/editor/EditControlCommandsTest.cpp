/*
 * Runs the undoable editor commands and compares the control tree they leave with text such as
 * "a,b". A command is either published as an event, which lets the undo/redo service inject,
 * execute and stack it, or called directly through its own methods. Fakes for the editor, the
 * highlight service and the clipboard hold journals or settings that a test reads or changes
 * between steps. The fixture starts with a panel holding a and b.
 */
#include "editor/commands/ChangeControlParentCommand.h"
#include "editor/commands/CloneControlByPasteCommand.h"
#include "editor/commands/CreateControlCommand.h"
#include "editor/commands/DeleteControlCommand.h"
#include "editor/commands/EditorCommandFactory.h"
#include "editor/commands/EditorUndoRedoStackService.h"
#include "editor/commands/IControlTransferService.h"
#include "editor/controllers/IDynamicControlHighlightedService.h"
#include "engine/container/Container.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/view/IApplicationController.h"
#include "model/events/ControlEvents.h"
#include "model/events/ExecuteCommandEvent.h"
#include "model/kinds/KindsTestKit.h"
#include "presentation/grid/ControlResizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace PVA::Core::Commands;
using KindsTest::ControlModel;
using ControlPtr = std::shared_ptr<ControlModel>;
using PVA::Control::Dynamic::ControlRole;

// Joins the uids in child order, so the text shows both who is in the parent and in which order: a
// then b gives "a,b", and a parent without children gives "-".
std::string ChildUids(const ControlPtr& parent)
{
    std::string all;
    for (const auto& child : parent->Children()) {
        all += (all.empty() ? "" : ",") + child->Uid();
    }
    return all.empty() ? "-" : all;
}

// The editor session's facade building and deletion, as seen by the commands.
class FakeEditor final : public PVA::Core::Controllers::EditorController, public PVA::Core::Controllers::IApplicationController {
public:
    // The uid is journaled first and the control leaves its parent before Delete() runs, so the
    // parent no longer lists it once it is deleted. A control with no parent skips the detaching.
    void DeleteControl(const ControlPtr& control) override
    {
        journal.push_back("delete " + control->Uid());
        if (const auto parent = control->ParentControl()) {
            parent->RemoveChildModel(control);
        }
        control->Delete();
    }
    void CreateControlFacade(const ControlPtr& control) override { journal.push_back("facade " + control->Uid()); }
    void Activate(const std::shared_ptr<PVA::Core::Models::IWidget>&, bool) override {}
    void LoadWidget(const std::shared_ptr<PVA::Core::Models::IWidget>&) override {}
    void UnloadDefaultLayout() override {}
    std::shared_ptr<PVA::Core::Models::ILayout> CurrentLayoutModel() const override { return nullptr; }
    std::shared_ptr<PVA::Core::Models::IWidget> CurrentWidgetModel() const override { return nullptr; }
    std::vector<std::string> journal;
};

// Highlighting is looked up by uid and not by object, so a restored copy with the same uid counts
// as highlighted too.
class FakeHighlight final : public PVA::Core::Controllers::IDynamicControlHighlightedService {
public:
    bool IsControlHighlighted(const ControlPtr& control) const override { return highlighted.contains(control->Uid()); }
    std::set<std::string> highlighted;
};

// A clipboard of named trees: each paste adds fresh copies "<name>-<n>" to the target.
class FakeTransfer final : public PVA::Core::Services::IControlTransferService {
public:
    // The limit is tested before a copy is made. With fitting = 2 and three names, the first two
    // copies are already attached to the target when the error is returned, and they are listed in
    // Pasted so that the caller can take them out again.
    PasteResult PasteControl(const ControlPtr& target) override
    {
        PasteResult result;
        for (const auto& name : clipboard) {
            if (static_cast<int>(result.Pasted.size()) == fitting) {
                result.Error = "Could not paste control!";
                return result;
            }
            // The counter runs on across names and pastes, so x and y become x-1 and y-2 and a
            // copy from a later paste would get 3.
            auto pasted = ModelTest::NewControl(name + "-" + std::to_string(++made));
            ModelTest::Attach(target, pasted);
            result.Pasted.push_back(pasted);
        }
        return result;
    }
    // Detaches without deleting, so RestorePastedControl can attach the same object again. The
    // control must still be attached when this is called.
    void UnPasteControl(const ControlPtr& pasted) override { pasted->ParentControl()->RemoveChildModel(pasted); }
    void RestorePastedControl(const ControlPtr& target, const ControlPtr& pasted) override { ModelTest::Attach(target, pasted); }

    std::vector<std::string> clipboard;
    int fitting = 100;
    int made = 0;
};

class EditControlCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Bound before the service is created on this container, because a published command gets
        // its dependencies injected.
        container.Bind<PVA::Core::Controllers::ControlsController>().FromInstance(controls);
        service.emplace(container);
        ModelTest::Attach(panel, a);
        ModelTest::Attach(panel, b);
        panel->BeginEdit();
    }

    // Hands the command to the service by event instead of calling Do(). An exception thrown while
    // it executes comes back out of this call, which the partial paste test relies on.
    void Publish(std::shared_ptr<PVA::Core::Models::ICommand> command)
    {
        PVA::Core::Signals::ExecuteCommandEvent::Invoke({std::move(command)});
    }

    engine::Container container;
    KindsTest::FakeControlsController controls;
    KindsTest::FakeGridController grid;
    FakeEditor editor;
    FakeHighlight highlight;
    // Optional because it is created in SetUp, after the binding. It is declared after the
    // container and the fakes, so it is destroyed before them.
    std::optional<PVA::Core::Services::EditorUndoRedoStackService> service;
    ControlPtr panel = ModelTest::NewControl("panel");
    ControlPtr other = ModelTest::NewControl("other");
    ControlPtr a = ModelTest::NewControl("a");
    ControlPtr b = ModelTest::NewControl("b");
};

TEST_F(EditControlCommandsTest, ChangeParentPlacesOnceThenRepeatsAndUndoesExactly)
{
    a->Move({3, 2});
    other->BeginEdit();
    Publish(std::make_shared<ChangeControlParentCommand>(a, other));
    EXPECT_TRUE(service->CanUndo()) << "injected and stacked";
    EXPECT_EQ(ChildUids(other), "a");
    EXPECT_EQ(a->Position().Value(), (engine::Vector2{1, 1})); // where the finger search put it

    service->Undo();
    // The undo attaches a again at the end, hence "b,a" and not "a,b"; what comes back exactly is
    // the parent and the position.
    EXPECT_EQ(ChildUids(panel), "b,a");
    EXPECT_EQ(a->Position().Value(), (engine::Vector2{3, 2}));

    service->Redo();
    EXPECT_EQ(ChildUids(other), "a");
    EXPECT_EQ(a->Position().Value(), (engine::Vector2{1, 1}));
    EXPECT_EQ(controls.moves, (std::vector<std::string>{"a to other", "a to panel", "a to other"}));
}

TEST_F(EditControlCommandsTest, ChangeParentWithoutInjectionFailsAndIsNotStacked)
{
    // Built and run by hand, so nothing has been injected. Do() has to throw before it changes the
    // tree, and a stays under panel.
    ChangeControlParentCommand command(a, other);
    EXPECT_THROW(command.Do(), std::logic_error);
    EXPECT_EQ(ChildUids(panel), "a,b");
}

TEST_F(EditControlCommandsTest, CreateUndoRedoLeavesTheControlInItsParentWithAFacade)
{
    auto made = ModelTest::NewControl("new");
    ModelTest::Attach(panel, made);
    made->BeginEdit();
    Publish(std::make_shared<CreateControlCommand>(made, made));
    service->Undo();
    EXPECT_EQ(ChildUids(panel), "a,b");
    service->Redo();
    EXPECT_EQ(ChildUids(panel), "a,b,new");
    EXPECT_EQ(editor.journal, (std::vector<std::string>{"facade new", "delete new", "facade new"}));
    // The redone control is a live copy, not the deleted object.
    EXPECT_FALSE(panel->Children().back()->IsDeleted());
}

TEST_F(EditControlCommandsTest, DeleteTakesTheClonesUnlessHighlighted)
{
    struct Case {
        const char* name;
        bool highlighted;
        std::string afterDo;
        std::vector<bool> highlights; // IsCloneable of each highlight request, in order
    };
    // In the first case the two clones of a leave with it. In the second they stay, and the
    // requests {false, true} are those collected over Do() and Undo() together.
    const std::vector<Case> cases = {
        {"clones go with it", false, "b,other-master", {}},
        {"highlighted: highlight off, clones stay", true, "b,a-clone1,a-clone2,other-master", {false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto parent = ModelTest::NewControl("parent");
        auto master = ModelTest::NewControl("a");
        master->SetCloneable(true);
        ModelTest::Attach(parent, master);
        ModelTest::Attach(parent, ModelTest::NewControl("b"));
        for (const auto& uid : {"a-clone1", "a-clone2"}) {
            auto clone = ModelTest::NewControl(uid);
            clone->SetRole(ControlRole::Slave);
            clone->SetMasterControl(master);
            ModelTest::Attach(parent, clone);
        }
        // Another master's clone in the same parent stays.
        auto foreign = ModelTest::NewControl("other-master");
        foreign->SetRole(ControlRole::Slave);
        foreign->SetMasterControl(ModelTest::NewControl("z"));
        ModelTest::Attach(parent, foreign);
        parent->BeginEdit();
        highlight.highlighted = c.highlighted ? std::set<std::string>{"a"} : std::set<std::string>{};
        std::vector<bool> requests;
        // Declared after requests, so it is destroyed before the vector its handler writes to.
        auto watch = PVA::Core::Signals::DynamicControlHighlightEvent::SubscribeToken(
            [&](const auto& data) { requests.push_back(data.IsCloneable); });

        DeleteControlCommand command(master);
        command.Do();
        EXPECT_EQ(ChildUids(parent), c.afterDo);
        command.Undo();
        std::vector<std::string> uids;
        for (const auto& child : parent->Children()) {
            uids.push_back(child->Uid());
        }
        // Restored controls may come back in another sibling order, so membership is compared and
        // not order.
        std::sort(uids.begin(), uids.end());
        EXPECT_EQ(uids, (std::vector<std::string>{"a", "a-clone1", "a-clone2", "b", "other-master"}));
        EXPECT_EQ(requests, c.highlights);

        // A redo deletes the restored control itself.
        command.Do();
        EXPECT_EQ(ChildUids(parent), c.afterDo);
        editor.journal.clear();
    }
}

TEST_F(EditControlCommandsTest, PasteUndoRedoPutsBackTheSameTrees)
{
    FakeTransfer transfer;
    transfer.clipboard = {"x", "y"};
    Publish(std::make_shared<CloneControlByPasteCommand>(panel, transfer));
    EXPECT_EQ(ChildUids(panel), "a,b,x-1,y-2");
    service->Undo();
    EXPECT_EQ(ChildUids(panel), "a,b");
    // A redo that pasted afresh would now add z-3. Getting x-1 and y-2 back shows that the redo
    // reattaches the trees of the first paste.
    transfer.clipboard = {"z"}; // a new copy meanwhile
    service->Redo();
    EXPECT_EQ(ChildUids(panel), "a,b,x-1,y-2");
}

TEST_F(EditControlCommandsTest, APartialPasteRollsBackWholeTellsTheUserAndIsNotStacked)
{
    FakeTransfer transfer;
    transfer.clipboard = {"x", "y", "w"};
    // x-1 and y-2 fit and w does not, so two attached copies have to be removed again when the
    // command fails.
    transfer.fitting = 2;
    std::vector<std::string> toasts;
    auto watch = PVA::Core::Signals::CreateToastEvent::SubscribeToken([&](const auto& data) { toasts.push_back(data.Message); });

    EXPECT_THROW(Publish(std::make_shared<CloneControlByPasteCommand>(panel, transfer)), CloneControlByPasteCommand::PasteFailed);
    EXPECT_EQ(ChildUids(panel), "a,b");
    EXPECT_EQ(toasts, std::vector<std::string>{"Could not paste control!"});
    EXPECT_FALSE(service->CanUndo());
}

TEST_F(EditControlCommandsTest, BestFitIsOneUndoableInnerSizeChange)
{
    const PVA::Core::Commands::EditorCommandFactory commands;
    panel->CellSize().SetValue(10);
    a->ResizeOuter({3, 2});
    a->ResizeInner({6, 6});
    a->CellSize().SetValue(12); // 30 x 20 units: 2.5 x 1.67 cells
    PVA::GUI::ControlResizer::SetBestFit(a);
    // 2.5 and 1.67 both become 2, whereas cutting off would give 2 x 1 and rounding up 3 x 2.
    EXPECT_EQ(a->InnerSize().Value(), (PVA::Core::Models::GSize{2, 2}));
    ASSERT_TRUE(service->CanUndo());
    service->Undo();
    EXPECT_EQ(a->InnerSize().Value(), (PVA::Core::Models::GSize{6, 6}));
    EXPECT_FALSE(service->CanUndo()) << "one command";
}

} // namespace
