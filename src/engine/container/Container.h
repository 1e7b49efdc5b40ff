#pragma once

#include "engine/container/Binding.h"
#include "engine/container/BindingDescription.h"
#include "engine/container/Factory.h"
#include "engine/container/Hooks.h"
#include "engine/container/IInstaller.h"
#include "engine/container/Inject.h"
#include "engine/container/ResolveError.h"
#include "engine/container/TypeName.h"
#include "engine/reactive/Disposable.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <class... Contracts>
class BindingBuilder;
template <class FactoryType>
class FactoryBuilder;

namespace detail {

template <class T>
struct InjectListOf {
    using type = Inject<>;
};
template <class T>
    requires requires { typename T::Inject; }
struct InjectListOf<T> {
    using type = typename T::Inject;
};

template <class Dependency>
struct DependencyTraits; // defined below Container

template <class T, class List, class... Args>
struct BuildableWith : std::false_type {};
template <class T, class... Dependencies, class... Args>
struct BuildableWith<T, Inject<Dependencies...>, Args...>
    : std::bool_constant<!std::is_abstract_v<T> &&
                         std::is_constructible_v<T, typename DependencyTraits<Dependencies>::type..., Args...>> {};

template <class T, class... Args>
inline constexpr bool Buildable = BuildableWith<T, typename InjectListOf<T>::type, Args...>::value;

} // namespace detail

// The dependency-injection container. Bindings are made while composing (installers, Bind...);
// FinishComposition() then builds the eager singles (NonLazy) in binding order, builds the singles
// that have initialise or per-frame hooks, and calls Initialize on every object built so far in
// binding order. Objects built later get Initialize right after they are built. Tick() runs the
// per-frame hooks in binding order; the destructor calls Dispose on the objects the container
// built, in reverse order of construction, then destroys them in that order.
//
// Lifetimes: AsSingle (one object per concrete type, shared by every binding to that type),
// AsCached (one object per binding), AsTransient (a new object for every request; the default).
// Objects are owned by the container, bound instances by their owners. Main thread only.
class Container {
public:
    Container();
    // A child resolves what it does not bind itself from its parent.
    explicit Container(Container& parent);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // Bind<IFoo, IBar>(): one binding resolvable as each of the listed types.
    template <class... Contracts>
    BindingBuilder<Contracts...> Bind();
    // The concrete type and the listed interfaces (the hooks are always found from the type).
    template <class Impl, class... Interfaces>
    BindingBuilder<Impl, Interfaces...> BindInterfacesAndSelfTo();
    template <class Impl, class... Interfaces>
    BindingBuilder<Interfaces...> BindInterfacesTo();
    // Binds a class's nested Factory (engine::Factory<Args..., T>) as a single.
    template <class FactoryType>
    FactoryBuilder<FactoryType> BindFactory();

    // Builds the installer through the container and runs it.
    template <class Installer>
    void Install();
    void Install(IInstaller& installer);

    void FinishComposition();
    bool IsComposed() const { return composed_; }

    template <class T>
    T& Resolve();
    template <class T, class Id>
        requires std::is_enum_v<Id>
    T& Resolve(Id id);
    // nullptr when nothing is bound; a bound object that fails to build still throws.
    template <class T>
    T* TryResolve();
    template <class T, class Id>
        requires std::is_enum_v<Id>
    T* TryResolve(Id id);

    // A new T, owned by the caller, with its dependencies injected and `args` after them. It gets
    // no hooks. Factories build through this.
    template <class T, class... Args>
    std::unique_ptr<T> Instantiate(Args&&... args);

    // Runs the per-frame hooks; an exception from one is reported through UnhandledErrors and the
    // others still run.
    void Tick();

    // This container's own bindings, in binding order (the container's binding of itself first).
    std::vector<BindingDescription> Bindings() const;

private:
    template <class... Contracts>
    friend class BindingBuilder;
    template <class FactoryType>
    friend class FactoryBuilder;

    struct Frame {
        std::type_index type;
        const detail::Provider* provider;
    };
    struct Record {
        std::shared_ptr<void> owner;
        const detail::Provider* provider;
        std::uint64_t seq;
        IInitializable* initializable;
        ITickable* tickable;
        IDisposable* disposable;
        bool initialized;
    };
    struct TickEntry {
        std::size_t order;
        std::uint64_t seq;
        ITickable* tickable;
        const std::string* name;
    };

    template <class Id>
    static detail::BindingId MakeId(Id id)
    {
        return detail::BindingId{&typeid(Id), static_cast<std::int64_t>(id)};
    }

    template <class Impl>
    static detail::HookCasts HooksOf();
    template <class Impl>
    std::shared_ptr<detail::Provider> NewProvider(const detail::Binding& binding) const;

    detail::Binding& AddBinding(std::vector<detail::Contract> contracts, std::string names);
    void SetProvider(detail::Binding& binding, std::shared_ptr<detail::Provider> provider, bool fromNew);
    void SetScope(detail::Binding& binding, detail::Scope scope);
    void ShareSingle(detail::Binding& binding);
    void RecordInstance(detail::Binding& binding);

    void* ResolveRaw(const std::type_info& type, const detail::BindingId* id, bool optional);
    detail::Binding* Find(const std::type_info& type, const detail::BindingId* id);
    void* Provide(detail::Binding& binding);
    void* Build(detail::Binding& binding);
    void AddRecord(std::shared_ptr<void> owner, const detail::Provider& provider, bool owned);
    void InitializeAll();
    std::string Describe(const std::type_info& type, const detail::BindingId* id) const;
    std::string CycleText(const detail::Provider& again) const;
    void CheckOpen() const;

    template <class T, class... Args>
    std::unique_ptr<T> New(Args&&... args);
    template <class T, class... Dependencies, class... Args>
    std::unique_ptr<T> NewWith(Inject<Dependencies...>, Args&&... args);

    Container* parent_ = nullptr;
    std::deque<detail::Binding> bindings_;
    std::unordered_map<std::type_index, std::vector<detail::Binding*>> byContract_;
    std::unordered_map<std::type_index, std::shared_ptr<detail::Provider>> singles_;
    std::vector<Frame> stack_;
    std::vector<Record> records_;
    std::vector<TickEntry> ticks_;
    std::uint64_t nextSeq_ = 0;
    bool composed_ = false;
};

namespace detail {

template <class A>
struct DependencyTraits<A&> {
    using type = A&;
    static A& Get(Container& container) { return container.Resolve<A>(); }
};
template <class A>
struct DependencyTraits<A*> {
    using type = A*;
    static A* Get(Container& container) { return container.TryResolve<A>(); }
};
template <class A, auto Id>
struct DependencyTraits<Keyed<A&, Id>> {
    using type = A&;
    static A& Get(Container& container) { return container.Resolve<A>(Id); }
};
template <class A, auto Id>
struct DependencyTraits<Keyed<A*, Id>> {
    using type = A*;
    static A* Get(Container& container) { return container.TryResolve<A>(Id); }
};

} // namespace detail

// The fluent side of Container::Bind. Calls may come in any order; the last source given wins.
template <class... Contracts>
class BindingBuilder {
public:
    BindingBuilder(Container& container, detail::Binding& binding) : container_(container), binding_(binding) {}

    template <class Id>
        requires std::is_enum_v<Id>
    BindingBuilder& WithId(Id id)
    {
        binding_.id = Container::MakeId(id);
        return *this;
    }

    // Serves only while building an X (its constructor's dependencies).
    template <class X>
    BindingBuilder& WhenInjectedInto()
    {
        binding_.onlyFor = std::type_index(typeid(X));
        return *this;
    }

    // The container builds an Impl (see Inject).
    template <class Impl>
    BindingBuilder& To()
    {
        static_assert(detail::Buildable<Impl>,
                      "the container cannot build this type: give it a default constructor or an "
                      "`Inject` list matching a constructor");
        auto provider = SourceFor<Impl>();
        provider->make = [](Container& container) -> std::shared_ptr<void> {
            return std::shared_ptr<Impl>(container.New<Impl>());
        };
        container_.SetProvider(binding_, std::move(provider), true);
        return *this;
    }

    // An existing object, owned elsewhere; it must outlive the container.
    template <class Impl>
    BindingBuilder& FromInstance(Impl& instance)
    {
        auto provider = SourceFor<Impl>();
        provider->instance = &instance;
        container_.SetProvider(binding_, std::move(provider), false);
        if (binding_.scope == detail::Scope::Transient) {
            binding_.scope = detail::Scope::Cached;
        }
        container_.RecordInstance(binding_);
        return *this;
    }

    // Objects made by the method; the container keeps the returned pointer.
    template <class Impl>
    BindingBuilder& FromMethod(std::function<std::shared_ptr<Impl>(Container&)> method)
    {
        auto provider = SourceFor<Impl>();
        provider->make = [method = std::move(method)](Container& container) -> std::shared_ptr<void> {
            std::shared_ptr<Impl> made = method(container);
            if (!made) {
                throw ResolveError("FromMethod for " + detail::TypeName<Impl>() + " returned nothing");
            }
            return made;
        };
        container_.SetProvider(binding_, std::move(provider), false);
        return *this;
    }

    BindingBuilder& AsSingle()
    {
        container_.SetScope(binding_, detail::Scope::Single);
        return *this;
    }
    BindingBuilder& AsCached()
    {
        container_.SetScope(binding_, detail::Scope::Cached);
        return *this;
    }
    BindingBuilder& AsTransient()
    {
        container_.SetScope(binding_, detail::Scope::Transient);
        return *this;
    }
    // Built when composition finishes, in binding order.
    BindingBuilder& NonLazy()
    {
        binding_.nonLazy = true;
        return *this;
    }

private:
    template <class Impl>
    std::shared_ptr<detail::Provider> SourceFor()
    {
        static_assert(((std::is_base_of_v<Contracts, Impl> || std::is_same_v<Contracts, Impl>) && ...),
                      "the bound type does not implement every contract of the binding");
        binding_.contracts = {detail::Contract{std::type_index(typeid(Contracts)), [](void* object) -> void* {
                                                   return static_cast<Contracts*>(static_cast<Impl*>(object));
                                               }}...};
        return container_.NewProvider<Impl>(binding_);
    }

    Container& container_;
    detail::Binding& binding_;
};

// The fluent side of Container::BindFactory.
template <class FactoryType>
class FactoryBuilder {
public:
    using Product = typename FactoryType::ProductType;
    using Args = typename FactoryType::ArgsTuple;

    FactoryBuilder(Container& container, detail::Binding& binding) : container_(container), binding_(binding)
    {
        Use([](Container& container, FactoryType& factory) { Connect(container, factory, Args{}); });
    }

    // Create is handed to a Custom (an IFactory of the same signature) that the container builds.
    template <class Custom>
    FactoryBuilder& FromFactory()
    {
        static_assert(std::is_base_of_v<detail::FactoryInterface<Product, Args>, Custom>,
                      "a custom factory implements the IFactory of the same signature");
        Use([](Container& container, FactoryType& factory) {
            std::shared_ptr<Custom> custom = container.Instantiate<Custom>();
            SetTarget(factory, [custom](auto&&... args) { return custom->Create(std::forward<decltype(args)>(args)...); },
                      Args{});
        });
        return *this;
    }

private:
    template <class Wire>
    void Use(Wire wire)
    {
        BindingBuilder<FactoryType>(container_, binding_)
            .template FromMethod<FactoryType>([wire](Container& container) {
                std::shared_ptr<FactoryType> factory = container.New<FactoryType>();
                wire(container, *factory);
                return factory;
            })
            .AsCached();
    }

    template <class... A>
    static void Connect(Container& container, FactoryType& factory, std::tuple<A...>)
    {
        if constexpr (detail::Buildable<Product, A...>) {
            SetTarget(factory, [&container](A... args) { return container.Instantiate<Product>(std::forward<A>(args)...); },
                      Args{});
        } else {
            SetTarget(factory, [](A...) -> std::unique_ptr<Product> {
                throw ResolveError("Factory of " + detail::TypeName<Product>() +
                                   " has no custom factory and cannot build it from its arguments");
            }, Args{});
        }
    }

    template <class Target, class... A>
    static void SetTarget(FactoryType& factory, Target target, std::tuple<A...>)
    {
        detail::PlaceholderFactory<Product, Args>& placeholder = factory;
        placeholder.create_ = [target = std::move(target)](A... args) mutable {
            return target(std::forward<A>(args)...);
        };
    }

    Container& container_;
    detail::Binding& binding_;
};

template <class... Contracts>
BindingBuilder<Contracts...> Container::Bind()
{
    static_assert(sizeof...(Contracts) > 0, "Bind needs at least one type");
    std::string names;
    ((names += (names.empty() ? "" : ", ") + detail::TypeName<Contracts>()), ...);
    detail::Binding& binding =
        AddBinding({detail::Contract{std::type_index(typeid(Contracts)), nullptr}...}, std::move(names));
    BindingBuilder<Contracts...> builder(*this, binding);
    if constexpr (sizeof...(Contracts) == 1) {
        using Self = std::tuple_element_t<0, std::tuple<Contracts...>>;
        if constexpr (detail::Buildable<Self>) {
            builder.template To<Self>();
        }
    }
    return builder;
}

template <class Impl, class... Interfaces>
BindingBuilder<Impl, Interfaces...> Container::BindInterfacesAndSelfTo()
{
    auto builder = Bind<Impl, Interfaces...>();
    if constexpr (detail::Buildable<Impl>) {
        builder.template To<Impl>();
    }
    return builder;
}

template <class Impl, class... Interfaces>
BindingBuilder<Interfaces...> Container::BindInterfacesTo()
{
    static_assert(sizeof...(Interfaces) > 0, "BindInterfacesTo lists the interfaces to bind");
    auto builder = Bind<Interfaces...>();
    if constexpr (detail::Buildable<Impl>) {
        builder.template To<Impl>();
    }
    return builder;
}

template <class FactoryType>
FactoryBuilder<FactoryType> Container::BindFactory()
{
    CheckOpen();
    detail::Binding& binding = AddBinding({detail::Contract{std::type_index(typeid(FactoryType)), nullptr}},
                                          detail::TypeName<FactoryType>());
    return FactoryBuilder<FactoryType>(*this, binding);
}

template <class Installer>
void Container::Install()
{
    std::unique_ptr<Installer> installer = Instantiate<Installer>();
    installer->InstallBindings(*this);
}

template <class T>
T& Container::Resolve()
{
    return *static_cast<T*>(ResolveRaw(typeid(T), nullptr, false));
}

template <class T, class Id>
    requires std::is_enum_v<Id>
T& Container::Resolve(Id id)
{
    const detail::BindingId key = MakeId(id);
    return *static_cast<T*>(ResolveRaw(typeid(T), &key, false));
}

template <class T>
T* Container::TryResolve()
{
    return static_cast<T*>(ResolveRaw(typeid(T), nullptr, true));
}

template <class T, class Id>
    requires std::is_enum_v<Id>
T* Container::TryResolve(Id id)
{
    const detail::BindingId key = MakeId(id);
    return static_cast<T*>(ResolveRaw(typeid(T), &key, true));
}

template <class T, class... Args>
std::unique_ptr<T> Container::Instantiate(Args&&... args)
{
    static_assert(detail::Buildable<T, Args&&...>,
                  "the container cannot build this type from these arguments: check its `Inject` list "
                  "and constructor");
    stack_.push_back(Frame{std::type_index(typeid(T)), nullptr});
    struct Pop {
        std::vector<Frame>& stack;
        ~Pop() { stack.pop_back(); }
    } pop{stack_};
    return New<T>(std::forward<Args>(args)...);
}

template <class T, class... Args>
std::unique_ptr<T> Container::New(Args&&... args)
{
    return NewWith<T>(typename detail::InjectListOf<T>::type{}, std::forward<Args>(args)...);
}

template <class T, class... Dependencies, class... Args>
std::unique_ptr<T> Container::NewWith(Inject<Dependencies...>, Args&&... args)
{
    // Braced initialisation resolves the dependencies in the order listed.
    std::tuple<typename detail::DependencyTraits<Dependencies>::type...> resolved{
        detail::DependencyTraits<Dependencies>::Get(*this)...};
    return std::apply(
        [&](auto&&... dependencies) {
            return std::make_unique<T>(std::forward<decltype(dependencies)>(dependencies)...,
                                       std::forward<Args>(args)...);
        },
        std::move(resolved));
}

template <class Impl>
detail::HookCasts Container::HooksOf()
{
    detail::HookCasts hooks;
    if constexpr (std::is_base_of_v<IInitializable, Impl>) {
        hooks.initializable = [](void* object) -> IInitializable* { return static_cast<Impl*>(object); };
    }
    if constexpr (std::is_base_of_v<ITickable, Impl>) {
        hooks.tickable = [](void* object) -> ITickable* { return static_cast<Impl*>(object); };
    }
    if constexpr (std::is_base_of_v<IDisposable, Impl>) {
        hooks.disposable = [](void* object) -> IDisposable* { return static_cast<Impl*>(object); };
    }
    return hooks;
}

template <class Impl>
std::shared_ptr<detail::Provider> Container::NewProvider(const detail::Binding& binding) const
{
    auto provider = std::make_shared<detail::Provider>();
    provider->type = std::type_index(typeid(Impl));
    provider->name = detail::TypeName<Impl>();
    provider->hooks = HooksOf<Impl>();
    provider->order = binding.index;
    return provider;
}

} // namespace engine
