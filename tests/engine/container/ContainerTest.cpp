/*
 * Exercises engine::Container through small sample services: binding scopes, keys, conditional
 * bindings, factories, lifecycle hooks, installers, child containers and error messages. A typical
 * test binds types, calls FinishComposition to close the binding phase, then resolves objects and
 * compares their addresses or the text they produce. Sample types declare their dependencies in a
 * nested Inject alias, which the container reads to fill the constructor. Many of them also log to
 * one shared journal, so the order of entries shows when something was built, initialised, ticked,
 * disposed or deleted. Because that journal outlives a single test, the fixture empties it before
 * each one.
 */
#include "engine/container/Container.h"
#include "engine/reactive/UnhandledErrors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Container;
using engine::Inject;
using engine::Keyed;
using engine::ResolveError;
using ::testing::ContainsRegex;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Every test service writes what happens to it here, so orders can be checked.
std::vector<std::string>& Journal()
{
    // A function-local static is constructed on first use, so the journal exists by the time a
    // service first writes to it.
    static std::vector<std::string> journal;
    return journal;
}

class ContainerTest : public ::testing::Test {
protected:
    // Clearing at the start matters because containers in a test body are destroyed at its end and
    // can still log "dispose" and "delete" entries after the last check.
    void SetUp() override { Journal().clear(); }
};

class IService {
public:
    virtual ~IService() = default;
    virtual std::string Name() const = 0;
};

// Has no methods to call, but the virtual destructor makes it polymorphic, which
// dynamic_cast<void*> needs to find the whole object behind an IOther reference.
class IOther {
public:
    virtual ~IOther() = default;
};

// Constructions, initialise, ticks and disposals of a named service end up in the journal.
template <char Tag>
class Tracked : public IService, public IOther, public engine::IInitializable, public engine::ITickable,
                public engine::IDisposable {
public:
    // The std::string must come first: adding a char to a bare literal would be pointer
    // arithmetic, not concatenation.
    Tracked() { Journal().push_back(std::string("new ") + Tag); }
    ~Tracked() override { Journal().push_back(std::string("delete ") + Tag); }
    std::string Name() const override { return std::string(1, Tag); }
    void Initialize() override { Journal().push_back(std::string("init ") + Tag); }
    void Tick() override { Journal().push_back(std::string("tick ") + Tag); }
    void Dispose() override { Journal().push_back(std::string("dispose ") + Tag); }
};
using A = Tracked<'A'>;
using B = Tracked<'B'>;
using C = Tracked<'C'>;

struct Plain {
    Plain() { Journal().push_back("new Plain"); }
};

// The Inject list matches the constructor parameters in order. Plain is taken by reference, the
// service by pointer.
struct NeedsPlain {
    using Inject = engine::Inject<Plain&, IService*>;
    NeedsPlain(Plain& plain, IService* service) : plain(plain), service(service) {}
    Plain& plain;
    IService* service;
};

TEST_F(ContainerTest, SingleIsSharedTransientIsNewCachedIsPerBinding)
{
    Container container;
    container.Bind<Plain>().AsSingle();
    container.Bind<NeedsPlain>().AsTransient();
    // Two cached bindings to the same concrete type should each hold their own A, unlike AsSingle,
    // where bindings to one type share it.
    container.Bind<IService>().To<A>().AsCached();
    container.Bind<IOther>().To<A>().AsCached();
    container.FinishComposition();

    EXPECT_EQ(&container.Resolve<Plain>(), &container.Resolve<Plain>());
    NeedsPlain& first = container.Resolve<NeedsPlain>();
    NeedsPlain& second = container.Resolve<NeedsPlain>();
    EXPECT_NE(&first, &second);
    // The two transient consumers differ, yet both must hold the one single Plain.
    EXPECT_EQ(&first.plain, &second.plain);
    EXPECT_EQ(first.service, &container.Resolve<IService>());
    // Inside one A the IService and IOther parts sit at different addresses, so comparing those
    // would prove nothing. dynamic_cast<void*> gives the start of the complete object, which
    // differs only if there really are two.
    EXPECT_NE(dynamic_cast<void*>(&container.Resolve<IService>()), dynamic_cast<void*>(&container.Resolve<IOther>()));
}

TEST_F(ContainerTest, InterfacesOfOneSingleResolveToTheSameObject)
{
    Container container;
    container.BindInterfacesAndSelfTo<A, IService, IOther>().AsSingle();
    container.Bind<engine::ITickable>().To<A>().AsSingle(); // a second binding to the same type shares it
    container.FinishComposition();

    A& self = container.Resolve<A>();
    // A has several base classes, so the upcast may shift the pointer. Casting self the same way
    // makes the addresses comparable.
    EXPECT_EQ(&container.Resolve<IService>(), static_cast<IService*>(&self));
    EXPECT_EQ(&container.Resolve<IOther>(), static_cast<IOther*>(&self));
    EXPECT_EQ(&container.Resolve<engine::ITickable>(), static_cast<engine::ITickable*>(&self));
    // Equal addresses show sharing; the count also shows that no extra A was built and thrown away
    // on the way.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "new A"), 1);
}

struct LazyOne {
    LazyOne() { Journal().push_back("new Lazy"); }
};
struct EagerOne {
    EagerOne() { Journal().push_back("new Eager1"); }
};
// Needs LazyOne in its constructor, so building this eager type pulls the lazy one in first.
struct EagerTwo {
    using Inject = engine::Inject<LazyOne&>;
    explicit EagerTwo(LazyOne&) { Journal().push_back("new Eager2"); }
};

TEST_F(ContainerTest, EagerSinglesAreBuiltAtFinishInBindingOrderLazyOnesOnDemand)
{
    Container container;
    container.Bind<EagerOne>().AsSingle().NonLazy();
    container.Bind<LazyOne>().AsSingle();
    container.Bind<EagerTwo>().AsSingle().NonLazy();
    container.Bind<Plain>().AsSingle();
    // Binding alone must construct nothing, not even the NonLazy types.
    EXPECT_TRUE(Journal().empty());

    container.FinishComposition();
    // EagerOne comes first by binding order. EagerTwo is next, but its LazyOne argument has to
    // exist before its constructor runs, hence "new Lazy" in between. Plain is absent because
    // nothing asked for it.
    EXPECT_THAT(Journal(), ElementsAre("new Eager1", "new Lazy", "new Eager2"));

    container.Resolve<Plain>();
    EXPECT_EQ(Journal().back(), "new Plain");
}

TEST_F(ContainerTest, ResolvingWhileComposingBuildsEarlyAndOnlyOnce)
{
    Container container;
    container.Bind<EagerOne>().AsSingle().NonLazy();
    // Resolved before FinishComposition, which would otherwise be the moment this NonLazy single
    // is built. Finishing must reuse the object instead of building a second one.
    EagerOne& early = container.Resolve<EagerOne>();
    container.FinishComposition();
    EXPECT_EQ(&early, &container.Resolve<EagerOne>());
    EXPECT_THAT(Journal(), ElementsAre("new Eager1"));
}

enum class LoggerType { Default = 0, Network = 1 };
// Shares both name and value with LoggerType::Network, so only the enum's type can tell the two
// keys apart.
enum class OtherKey { Network = 1 };

// Mixes an unkeyed reference, a keyed reference and a keyed pointer. No test binds IOther under
// that key, so the pointer shows how an absent optional dependency arrives.
struct UsesKeyed {
    using Inject = engine::Inject<IService&, Keyed<IService&, LoggerType::Network>, Keyed<IOther*, LoggerType::Network>>;
    UsesKeyed(IService& plain, IService& network, IOther* missing) : plain(plain), network(network), missing(missing) {}
    IService& plain;
    IService& network;
    IOther* missing;
};

TEST_F(ContainerTest, IdsSelectBindingsAndEnumTypesDoNotMix)
{
    Container container;
    container.Bind<IService>().To<A>().AsSingle();
    container.Bind<IService>().WithId(LoggerType::Network).To<B>().AsSingle();
    container.Bind<UsesKeyed>().AsSingle();
    container.FinishComposition();

    EXPECT_EQ(container.Resolve<IService>().Name(), "A");
    EXPECT_EQ(container.Resolve<IService>(LoggerType::Network).Name(), "B");
    // An id whose value is 0 is still an id: it must not fall back to the binding made without
    // one.
    EXPECT_EQ(container.TryResolve<IService>(LoggerType::Default), nullptr);
    EXPECT_EQ(container.TryResolve<IService>(OtherKey::Network), nullptr);
    UsesKeyed& user = container.Resolve<UsesKeyed>();
    EXPECT_EQ(user.plain.Name(), "A");
    EXPECT_EQ(user.network.Name(), "B");
    // A pointer dependency without a binding becomes null, while a missing reference dependency is
    // an error, as the "missing dependency" case further down checks.
    EXPECT_EQ(user.missing, nullptr);
}

struct View {
    virtual ~View() = default;
    virtual std::string Kind() const = 0;
};
struct LayoutView : View {
    std::string Kind() const override { return "layout"; }
};
struct DefaultView : View {
    std::string Kind() const override { return "default"; }
};
// LayoutFacade and OtherFacade ask for the same View&, so the consumer's type is the only thing
// that can select a different binding.
struct LayoutFacade {
    using Inject = engine::Inject<View&>;
    explicit LayoutFacade(View& view) : view(view) {}
    View& view;
};
struct OtherFacade {
    using Inject = engine::Inject<View&>;
    explicit OtherFacade(View& view) : view(view) {}
    View& view;
};

TEST_F(ContainerTest, WhenInjectedIntoServesOnlyThatConsumer)
{
    Container container;
    container.Bind<View>().To<LayoutView>().AsTransient().WhenInjectedInto<LayoutFacade>();
    container.Bind<View>().To<DefaultView>().AsTransient();
    container.Bind<OtherFacade>().AsTransient();
    container.FinishComposition();

    // LayoutFacade itself is not bound; Instantiate builds it directly and still counts it as the
    // consumer when its View is chosen.
    EXPECT_EQ(container.Instantiate<LayoutFacade>()->view.Kind(), "layout");
    EXPECT_EQ(container.Resolve<OtherFacade>().view.Kind(), "default");
    // A direct request has no consumer, so the conditional binding does not match and the plain
    // one answers without ambiguity.
    EXPECT_EQ(container.Resolve<View>().Kind(), "default");
}

TEST_F(ContainerTest, FromInstanceAndFromMethod)
{
    // Declared before the container, so it is destroyed after it and the bound reference stays
    // valid for the container's whole life.
    A outside;
    Journal().clear();
    Container container;
    container.BindInterfacesTo<A, IService>().FromInstance(outside);
    // The explicit B names what the method makes. AsSingle applies to the method's result too: two
    // resolves must give the same object rather than call it twice.
    container.Bind<IOther>().FromMethod<B>([](Container&) { return std::make_shared<B>(); }).AsSingle();
    container.FinishComposition();

    EXPECT_EQ(&container.Resolve<IService>(), static_cast<IService*>(&outside));
    EXPECT_EQ(&container.Resolve<IOther>(), &container.Resolve<IOther>());
}

// --- factories ---

struct Widget {
    using Inject = engine::Inject<Plain&>;
    // Injected parameters come first, then the caller's arguments. Inject lists only Plain&, so
    // width and name have to be supplied through Create or Instantiate.
    Widget(Plain& plain, int width, std::string name) : plain(plain), width(width), name(std::move(name)) {}
    Plain& plain;
    int width;
    std::string name;

    // The last type argument is the product, the ones before it are the parameters of Create.
    class Factory : public engine::Factory<int, std::string, Widget> {};

    // Takes the container as a dependency so that Create can still have Plain injected while it
    // changes the arguments.
    class CustomFactory : public engine::IFactory<int, std::string, Widget> {
    public:
        using Inject = engine::Inject<Container&>;
        explicit CustomFactory(Container& container) : container_(container) {}
        std::unique_ptr<Widget> Create(int width, std::string name) override
        {
            // Changes both arguments visibly: Create(3, "w") yields width 6 and the name "custom
            // w", so a test can tell this path from the default one.
            return container_.Instantiate<Widget>(width * 2, "custom " + name);
        }

    private:
        Container& container_;
    };
};

struct UsesFactory {
    using Inject = engine::Inject<Widget::Factory&>;
    explicit UsesFactory(Widget::Factory& factory) : factory(factory) {}
    Widget::Factory& factory;
};

TEST_F(ContainerTest, FactoryInjectsDependenciesAndPassesArguments)
{
    Container container;
    container.Bind<Plain>().AsSingle();
    container.BindFactory<Widget::Factory>();
    container.Bind<UsesFactory>().AsSingle();
    container.FinishComposition();

    auto widget = container.Resolve<UsesFactory>().factory.Create(3, "w");
    EXPECT_EQ(widget->width, 3);
    EXPECT_EQ(widget->name, "w");
    EXPECT_EQ(&widget->plain, &container.Resolve<Plain>());
    // The first widget is still alive while the second is made, so different addresses really mean
    // different objects and not reused memory.
    EXPECT_NE(widget.get(), container.Resolve<Widget::Factory>().Create(3, "w").get());
}

TEST_F(ContainerTest, CustomFactoryOverridesCreate)
{
    Container container;
    container.Bind<Plain>().AsSingle();
    // Callers keep resolving Widget::Factory; only the work behind its Create is handed to
    // CustomFactory.
    container.BindFactory<Widget::Factory>().FromFactory<Widget::CustomFactory>();
    container.FinishComposition();

    auto widget = container.Resolve<Widget::Factory>().Create(3, "w");
    EXPECT_EQ(widget->width, 6);
    EXPECT_EQ(widget->name, "custom w");
}

TEST_F(ContainerTest, UnboundFactoryFailsClearly)
{
    // Constructed by hand, so no container stands behind it, and Create has to throw instead of
    // building a widget without its Plain.
    Widget::Factory loose;
    EXPECT_THROW(loose.Create(1, "x"), ResolveError);
}

// --- hooks ---

TEST_F(ContainerTest, HooksRunInBindingOrderAndDisposeInReverseConstruction)
{
    {
        // The inner block destroys the container before the final check, which is what triggers
        // the dispose and delete entries.
        Container container;
        container.BindInterfacesAndSelfTo<A>().AsSingle();           // lazy, but has hooks
        container.BindInterfacesAndSelfTo<B>().AsSingle().NonLazy();  // built first
        container.BindInterfacesAndSelfTo<C>().AsSingle().NonLazy();
        container.FinishComposition();
        // Construction and initialisation follow different orders. The NonLazy B and C are built
        // first, then A for the sake of its hooks, but Initialize runs in binding order A, B, C
        // once all three exist.
        EXPECT_THAT(Journal(), ElementsAre("new B", "new C", "new A", "init A", "init B", "init C"));

        Journal().clear();
        container.Tick();
        container.Tick();
        EXPECT_THAT(Journal(), ElementsAre("tick A", "tick B", "tick C", "tick A", "tick B", "tick C"));
        Journal().clear();
    }
    // Built as B, C, A, so both passes run A, C, B. Every Dispose comes before the first deletion,
    // so an object being disposed can still reach the others.
    EXPECT_THAT(Journal(), ElementsAre("dispose A", "dispose C", "dispose B", "delete A", "delete C", "delete B"));
}

// Has no constructor or destructor entry, so only its two hooks show up in the journal.
struct LateTracked : engine::IInitializable, engine::IDisposable {
    void Initialize() override { Journal().push_back("init late"); }
    void Dispose() override { Journal().push_back("dispose late"); }
};

TEST_F(ContainerTest, ObjectBuiltAfterCompositionIsInitializedAtOnceAndDisposed)
{
    {
        Container container;
        container.Bind<LateTracked>().AsTransient();
        container.FinishComposition();
        EXPECT_TRUE(Journal().empty()); // transients are not built for their hooks
        // Composition is over, so no later pass would initialise this object; the container must
        // do so during the resolve.
        container.Resolve<LateTracked>();
        EXPECT_THAT(Journal(), ElementsAre("init late"));
    }
    // Although transient, the object is tracked by the container and disposed along with it.
    EXPECT_THAT(Journal(), ElementsAre("init late", "dispose late"));
}

TEST_F(ContainerTest, BoundInstanceGetsInitializeAndTickButIsNotDisposed)
{
    A outside;
    {
        Container container;
        container.BindInterfacesAndSelfTo<A>().FromInstance(outside);
        container.FinishComposition();
        container.Tick();
    }
    // Neither "dispose A" nor "delete A" may appear: the instance belongs to the test, and it is
    // still alive here because it was declared outside the block.
    EXPECT_THAT(Journal(), ElementsAre("new A", "init A", "tick A"));
}

struct ThrowingTick : engine::ITickable {
    void Tick() override { throw std::runtime_error("tick failed"); }
};

TEST_F(ContainerTest, FailingTickIsReportedAndOthersStillTick)
{
    std::vector<std::string> reported;
    // The handler captures the local vector by reference and is set through a static call, so it
    // has to be replaced before this test returns.
    engine::UnhandledErrors::SetHandler([&](std::exception_ptr error, std::string_view where) {
        reported.push_back(std::string(where) + ": " + engine::UnhandledErrors::Describe(error));
    });
    {
        Container container;
        // Bound only under its own type and not as ITickable, yet it is still expected to be
        // ticked.
        container.Bind<ThrowingTick>().AsSingle();
        container.BindInterfacesAndSelfTo<A>().AsSingle();
        container.FinishComposition();
        Journal().clear();
        container.Tick();
        // ThrowingTick is bound first, so A's entry shows that the exception did not end the tick
        // pass.
        EXPECT_THAT(Journal(), ElementsAre("tick A"));
    }
    engine::UnhandledErrors::SetHandler({});
    // One Tick call gives one report. The ASSERT stops the test here if the list is empty, before
    // reported[0] is read.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_THAT(reported[0], HasSubstr("ThrowingTick"));
    EXPECT_THAT(reported[0], HasSubstr("tick failed"));
}

// --- installers ---

struct Settings {
    int value = 7;
};

// The installer gets its own dependencies by injection, then adds bindings to the container passed
// to it.
class ServicesInstaller : public engine::IInstaller {
public:
    using Inject = engine::Inject<Settings&>;
    explicit ServicesInstaller(Settings& settings) : settings_(settings) {}
    void InstallBindings(Container& container) override
    {
        Journal().push_back("install with " + std::to_string(settings_.value));
        container.Bind<Plain>().AsSingle();
    }

private:
    Settings& settings_;
};

TEST_F(ContainerTest, InstallersAreBuiltByTheContainerAndRun)
{
    Settings settings;
    Container container;
    // Must come before Install, which constructs the installer during the call and needs Settings
    // for it.
    container.Bind<Settings>().FromInstance(settings);
    container.Install<ServicesInstaller>();
    container.FinishComposition();
    // The installer ran and bound Plain, but "new Plain" is not logged yet, as the single is built
    // only by the TryResolve that follows.
    EXPECT_THAT(Journal(), ElementsAre("install with 7"));
    EXPECT_NE(container.TryResolve<Plain>(), nullptr);
}

TEST_F(ContainerTest, ChildResolvesFromParentAndShadowsIt)
{
    Container parent;
    parent.Bind<Plain>().AsSingle();
    parent.Bind<IService>().To<A>().AsSingle();
    parent.FinishComposition();

    // The child refers to its parent, so the parent is declared first and outlives it.
    Container child(parent);
    child.Bind<IService>().To<B>().AsSingle();
    child.Bind<NeedsPlain>().AsSingle();
    child.FinishComposition();
    EXPECT_EQ(child.Resolve<IService>().Name(), "B");
    // NeedsPlain is bound in the child and Plain only in the parent. The lookup moves up and
    // returns the parent's single rather than a copy.
    EXPECT_EQ(&child.Resolve<NeedsPlain>().plain, &parent.Resolve<Plain>());
    EXPECT_EQ(&child.Resolve<Container>(), &child);
}

// --- errors ---

struct CycleB;
// CycleA needs CycleB, CycleB needs CycleC and CycleC needs CycleA. The forward declarations are
// enough because the constructors take references only.
struct CycleA {
    using Inject = engine::Inject<CycleB&>;
    explicit CycleA(CycleB&) {}
};
struct CycleC;
struct CycleB {
    using Inject = engine::Inject<CycleC&>;
    explicit CycleB(CycleC&) {}
};
struct CycleC {
    using Inject = engine::Inject<CycleA&>;
    explicit CycleC(CycleA&) {}
};

TEST_F(ContainerTest, ResolveErrorsNameTheType)
{
    // One row of the table: bind prepares a fresh container, resolve must throw, and the error
    // text must match message.
    struct Case {
        const char* what;
        std::function<void(Container&)> bind;
        std::function<void(Container&)> resolve;
        const char* message; // a regular expression
    };
    // These cases resolve without finishing composition. In the cycle case the request starts at
    // CycleB, so the path reads CycleB -> CycleC -> CycleA -> CycleB, and the closing $ requires
    // the message to end with the repeated type. CycleC is transient there, so detection cannot
    // depend on singles alone.
    const std::vector<Case> cases = {
        {"nothing bound", [](Container&) {}, [](Container& c) { c.Resolve<IService>(); }, "IService"},
        {"missing id", [](Container& c) { c.Bind<IService>().To<A>().AsSingle(); },
         [](Container& c) { c.Resolve<IService>(LoggerType::Network); }, "LoggerType\\(1\\)"},
        {"missing dependency", [](Container& c) { c.Bind<UsesKeyed>().AsSingle(); },
         [](Container& c) { c.Resolve<UsesKeyed>(); }, "needed by"},
        {"ambiguous", [](Container& c) { c.Bind<IService>().To<A>(); c.Bind<IService>().To<B>(); },
         [](Container& c) { c.Resolve<IService>(); }, "2 bindings match"},
        {"cycle", [](Container& c) { c.Bind<CycleA>().AsSingle(); c.Bind<CycleB>().AsSingle(); c.Bind<CycleC>().AsTransient(); },
         [](Container& c) { c.Resolve<CycleB>(); }, "Cyclic dependency: .*CycleB -> .*CycleC -> .*CycleA -> .*CycleB$"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Container container;
        test.bind(container);
        try {
            test.resolve(container);
            // Reached only when resolve returned normally. An exception of another type is not
            // caught here and fails the test by itself.
            ADD_FAILURE() << "no ResolveError";
        } catch (const ResolveError& error) {
            EXPECT_THAT(error.what(), ContainsRegex(test.message));
        }
    }
}

TEST_F(ContainerTest, BindingWithoutConcreteTypeFailsComposition)
{
    Container container;
    // IService is abstract and no To names a class to build, so the binding is rejected at
    // composition even though nobody resolves it.
    container.Bind<IService>().AsSingle();
    EXPECT_THROW(container.FinishComposition(), ResolveError);
}

TEST_F(ContainerTest, CycleThroughEagerSinglesIsReportedAtComposition)
{
    Container container;
    // A single eager member is enough: building CycleA at composition walks through the two lazy
    // types and back to itself.
    container.Bind<CycleA>().AsSingle().NonLazy();
    container.Bind<CycleB>().AsSingle();
    container.Bind<CycleC>().AsSingle();
    EXPECT_THROW(container.FinishComposition(), ResolveError);
}

TEST_F(ContainerTest, NoBindingsAfterComposition)
{
    Container container;
    container.FinishComposition();
    // The check is for std::logic_error, as late binding is a wrong order of calls and not a
    // failed lookup.
    EXPECT_THROW(container.Bind<Plain>(), std::logic_error);
}

// Read back as bound: what each binding builds, for how long, whether at start, under which key
// and for whom; an instance stays an instance whatever scope it was given.
TEST_F(ContainerTest, BindingsReadBackWhatWasBound)
{
    using Lifetime = engine::BindingDescription::Lifetime;
    Container container;
    Plain plain;
    container.BindInterfacesAndSelfTo<A, IService>().AsSingle().NonLazy();
    container.Bind<IService>().WithId(LoggerType::Network).To<B>().AsCached();
    // No scope is given, so this reads back below as PerRequest.
    container.Bind<View>().To<LayoutView>().WhenInjectedInto<LayoutFacade>();
    container.Bind<Plain>().FromInstance(plain).AsSingle();

    // Index 1 is the first binding made here, since index 0 is the container's own. Even a NonLazy
    // single is not built before composition finishes.
    EXPECT_FALSE(container.Bindings()[1].built);
    container.FinishComposition();
    // Makes the container build a LayoutView, so the later check that this binding holds no built
    // object means something.
    container.Instantiate<LayoutFacade>();

    const auto bindings = container.Bindings();
    ASSERT_EQ(bindings.size(), 5u);
    EXPECT_THAT(bindings[0].contracts, ElementsAre("engine::Container"));
    EXPECT_EQ(bindings[0].lifetime, Lifetime::Instance);

    const auto& a = bindings[1];
    // The contracts keep their order: the type itself first, then the listed interface.
    EXPECT_THAT(a.contracts, ElementsAre(HasSubstr("Tracked<"), HasSubstr("IService")));
    EXPECT_THAT(a.concrete, HasSubstr("Tracked<"));
    EXPECT_EQ(a.lifetime, Lifetime::Single);
    EXPECT_TRUE(a.builtAtStart);
    EXPECT_TRUE(a.built);
    EXPECT_TRUE(a.initialises && a.ticks && a.disposes);
    EXPECT_FALSE(a.key.has_value());

    EXPECT_EQ(bindings[2].lifetime, Lifetime::Cached);
    // The key reads back as the enum's number, 1 for LoggerType::Network.
    EXPECT_EQ(bindings[2].key, 1);
    EXPECT_FALSE(bindings[2].builtAtStart);

    EXPECT_EQ(bindings[3].lifetime, Lifetime::PerRequest);
    EXPECT_THAT(bindings[3].concrete, HasSubstr("LayoutView"));
    ASSERT_TRUE(bindings[3].onlyFor.has_value());
    EXPECT_THAT(*bindings[3].onlyFor, HasSubstr("LayoutFacade"));
    EXPECT_FALSE(bindings[3].initialises || bindings[3].ticks || bindings[3].disposes);
    EXPECT_FALSE(bindings[3].built) << "a new object for each request is not held";

    EXPECT_EQ(bindings[4].lifetime, Lifetime::Instance);
    EXPECT_THAT(bindings[4].concrete, HasSubstr("Plain"));
}

} // namespace
