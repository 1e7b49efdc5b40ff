/*
 * Commands are published through the static ExecuteCommandEvent, and the undo service of the
 * fixture, which listens from its construction on, runs and stacks them. Each JournalCommand
 * writes a line into one shared journal, so comparing that vector shows both what ran and in which
 * order. CanUndo, CanRedo and a counter on OnStackUpdated show where the commands ended up. Events
 * run synchronously: the journal is read right after the publishing call returns.
 */
#include "editor/commands/EditorUndoRedoStackService.h"
#include "engine/container/Container.h"
#include "model/contracts/ICommand.h"
#include "model/contracts/ICustomEditableObject.h"
#include "model/events/ExecuteCommandEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using PVA::Core::Models::ICommand;
using PVA::Core::Models::ICustomEditableObject;
using PVA::Core::Services::EditorUndoRedoStackService;
using PVA::Core::Signals::ExecuteCommandEvent;

// An edit context reduced to a flag. A published command that has a context is stacked only while
// that context is in edit mode, so the constructor argument picks the outcome without a BeginEdit
// call.
class Editable final : public ICustomEditableObject {
public:
    explicit Editable(bool editing) : editing_(editing) {}
    void BeginEdit() override { editing_ = true; }
    void EndEdit() override { editing_ = false; }
    void CancelEdit() override { editing_ = false; }
    bool InEditMode() const override { return editing_; }

private:
    bool editing_;
};

// Writes "do name" / "undo name" into the shared journal; can be told to throw.
class JournalCommand final : public ICommand {
public:
    // The journal is taken by reference and must outlive the command, including the time the
    // command spends on a stack of the service.
    JournalCommand(std::vector<std::string>& journal, std::string name, std::shared_ptr<ICustomEditableObject> context,
                   bool global = false)
        : journal_(journal), name_(std::move(name)), context_(std::move(context)), global_(global)
    {
    }
    std::shared_ptr<ICustomEditableObject> Context() const override { return context_; }
    bool AffectedByGlobalUndo() const override { return global_; }
    void Do() override
    {
        // Throwing comes before the journal line, so a failed Do leaves no trace in the journal
        // and an empty journal proves that nothing completed.
        if (throwOnDo) {
            throw std::runtime_error("do failed");
        }
        journal_.push_back("do " + name_);
        if (onDo) {
            onDo();
        }
    }
    void Undo() override
    {
        // Fails before writing, as in Do; the flag may be set after the command has been stacked,
        // since the test and the service share the object.
        if (throwOnUndo) {
            throw std::runtime_error("undo failed");
        }
        journal_.push_back("undo " + name_);
        if (onUndo) {
            onUndo();
        }
    }
    // Run after the journal line, as a re-parent publishes the old parent's refit.
    std::function<void()> onDo;
    std::function<void()> onUndo;
    bool throwOnDo = false;
    bool throwOnUndo = false;

private:
    std::vector<std::string>& journal_;
    std::string name_;
    std::shared_ptr<ICustomEditableObject> context_;
    bool global_;
};

class EditorUndoRedoStackServiceTest : public ::testing::Test {
protected:
    // Publishes a new command and hands it back, so that a test can still change its flags once
    // the service holds it. The service runs Do inside Invoke, before this returns.
    std::shared_ptr<JournalCommand> Publish(const std::string& name, std::shared_ptr<ICustomEditableObject> context,
                                            bool global = false)
    {
        auto command = std::make_shared<JournalCommand>(journal, name, std::move(context), global);
        ExecuteCommandEvent::Invoke({command});
        return command;
    }

    // Declared before the service on purpose: members are destroyed in reverse order, so stacked
    // commands go before the vector they refer to.
    std::vector<std::string> journal;
    std::shared_ptr<Editable> editing = std::make_shared<Editable>(true);
    engine::Container container;
    EditorUndoRedoStackService service{container};
    int updates = 0;
    // Comes after both the service it subscribes to and the counter it increments, so it is
    // dropped first and cannot fire into destroyed members.
    engine::Subscription counting = service.OnStackUpdated().Subscribe([this] { ++updates; });
};

// A command is stacked when its context is in edit mode or when it has none. With a context that
// is not being edited it still runs, but cannot be undone.
TEST_F(EditorUndoRedoStackServiceTest, PublishingRunsAndStacksByContext)
{
    struct Case {
        const char* name;
        std::shared_ptr<ICustomEditableObject> context;
        bool stacked;
    };
    const std::vector<Case> cases = {
        {"editing", std::make_shared<Editable>(true), true},
        {"not editing", std::make_shared<Editable>(false), false},
        {"no context", nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The service is shared by the cases, so what the previous one stacked has to go;
        // otherwise "not editing" would find CanUndo true because of its predecessor.
        service.Reset();
        Publish("kept", editing);
        // After this the undo stack is empty and the redo stack holds "kept". CanUndo can then
        // only come from the case's own command, and CanRedo shows whether "kept" survived it.
        service.Undo(); // leaves one command to redo
        journal.clear();
        updates = 0;

        Publish(c.name, c.context);
        EXPECT_EQ(journal, std::vector<std::string>{std::string("do ") + c.name});
        EXPECT_EQ(service.CanUndo(), c.stacked);
        // A dropped command leaves the redo stack alone; a stacked one empties it.
        EXPECT_EQ(service.CanRedo(), !c.stacked);
        EXPECT_EQ(updates, c.stacked ? 1 : 0);
    }
}

// Undo takes b and then a, so Redo brings back a, the one undone last. That leaves a to undo and b
// to redo. Two publications, two undos and one redo make the five updates.
TEST_F(EditorUndoRedoStackServiceTest, UndoAndRedoMoveTheNewestAndRunDoAgain)
{
    Publish("a", editing);
    Publish("b", editing);
    service.Undo();
    service.Undo();
    service.Redo();
    EXPECT_EQ(journal, (std::vector<std::string>{"do a", "do b", "undo b", "undo a", "do a"}));
    EXPECT_TRUE(service.CanUndo());
    EXPECT_TRUE(service.CanRedo());
    EXPECT_EQ(updates, 5);

    // A new step makes b unreachable: it was undone from a state that no longer exists.
    Publish("c", editing);
    EXPECT_FALSE(service.CanRedo());
}

// With nothing to move, the three calls neither throw nor raise OnStackUpdated, so a listener is
// not told of a change that did not happen.
TEST_F(EditorUndoRedoStackServiceTest, EmptyStacksAreSilentNoOps)
{
    service.Undo();
    service.Redo();
    service.EditorUndoAll();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(updates, 0);
}

// A command changes stacks only after its work succeeded. When Do throws, the exception reaches
// the publisher and nothing is pushed; when Undo throws, the command stays on the undo stack and
// is not offered for redo.
TEST_F(EditorUndoRedoStackServiceTest, FailingCommandsAreNeverStackedNorLost)
{
    auto failing = std::make_shared<JournalCommand>(journal, "bad", editing);
    failing->throwOnDo = true;
    EXPECT_THROW(ExecuteCommandEvent::Invoke({failing}), std::runtime_error);
    EXPECT_FALSE(service.CanUndo());

    auto undoFails = Publish("u", editing);
    undoFails->throwOnUndo = true;
    EXPECT_THROW(service.Undo(), std::runtime_error);
    EXPECT_TRUE(service.CanUndo());
    EXPECT_FALSE(service.CanRedo());
}

// Commands not marked global are discarded without their Undo being run, which is why model1 and
// model2 are missing from the journal. Both stacks end empty, yet OnStackUpdated is not raised,
// unlike for a single undo.
TEST_F(EditorUndoRedoStackServiceTest, UndoAllUndoesOnlyGlobalCommandsNewestFirstThenEmpties)
{
    Publish("model1", editing);
    Publish("gateway1", editing, true);
    Publish("model2", editing);
    Publish("gateway2", editing, true);
    journal.clear();
    updates = 0;

    service.EditorUndoAll();
    EXPECT_EQ(journal, (std::vector<std::string>{"undo gateway2", "undo gateway1"}));
    EXPECT_FALSE(service.CanUndo());
    EXPECT_FALSE(service.CanRedo());
    EXPECT_EQ(updates, 0);
}

// With an empty undo stack the call returns before touching redo, so "a" can still be redone.
// Unlike Undo, EditorUndoAll does not let the command's exception out: it stops there and leaves
// the stacks filled.
TEST_F(EditorUndoRedoStackServiceTest, UndoAllKeepsRedoWhenNothingToUndoAndKeepsStacksOnFailure)
{
    Publish("a", editing, true);
    service.Undo();
    service.EditorUndoAll();
    EXPECT_TRUE(service.CanRedo());

    // Puts "a" back under the failing "b". As "a" would undo without error, a journal without
    // "undo a" proves that the walk ended at "b".
    service.Redo();
    auto failing = Publish("b", editing, true);
    failing->throwOnUndo = true;
    journal.clear();
    service.EditorUndoAll();
    EXPECT_TRUE(journal.empty()); // stops at the newest, the failing one
    EXPECT_TRUE(service.CanUndo());
}

// A command published while another runs its Do becomes part of that outer step. One published
// during an undo is run but not recorded, since stacking it would add a step the user never took
// and would empty the redo stack.
TEST_F(EditorUndoRedoStackServiceTest, ACommandPublishedFromInsideAnotherIsKeptWithItAndAnUndoNeverStacks)
{
    auto move = std::make_shared<JournalCommand>(journal, "move", editing);
    // Each call publishes a new "fit" command, so a replayed old one and a newly published one
    // would both show up in the journal.
    const auto refit = [this] { Publish("fit", editing); };
    move->onDo = refit;
    move->onUndo = refit;
    ExecuteCommandEvent::Invoke({move});
    EXPECT_EQ(journal, (std::vector<std::string>{"do move", "do fit"}));
    EXPECT_EQ(updates, 1) << "the refit is not a step of its own";

    journal.clear();
    // The kept "fit" is undone before "move", the reverse of how they ran. The closing "do fit"
    // comes from onUndo, called at the end of the undo of "move".
    service.Undo();
    EXPECT_EQ(journal, (std::vector<std::string>{"undo fit", "undo move", "do fit"}));
    EXPECT_FALSE(service.CanUndo()) << "the refit published by the undo is not stacked";
    ASSERT_TRUE(service.CanRedo()) << "nor does it clear the redo stack";

    journal.clear();
    // Here "do fit" comes from onDo publishing again. If the service also replayed the "fit" kept
    // from the first run, the line would appear twice.
    service.Redo();
    EXPECT_EQ(journal, (std::vector<std::string>{"do move", "do fit"}));
    journal.clear();
    service.Undo();
    EXPECT_EQ(journal, (std::vector<std::string>{"undo fit", "undo move", "do fit"})) << "the redo's refit is kept once, not twice";
    // One publication, two undos and one redo; the nested commands add no update of their own.
    EXPECT_EQ(updates, 4);
}

// The service already listens after construction, so this is a second registration. It must not
// add another handler, or "do once" would be journalled twice.
TEST_F(EditorUndoRedoStackServiceTest, ListeningTwiceRunsACommandOnce)
{
    service.ListenToSignal();
    Publish("once", editing);
    EXPECT_EQ(journal, std::vector<std::string>{"do once"});
}

} // namespace
