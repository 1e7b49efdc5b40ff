/*
 * Builds objects on request from registered bindings, owns them and runs their hooks. Bindings are
 * collected until FinishComposition, which checks them, builds what must exist from the start and
 * calls Initialize. A request goes from ResolveRaw through Find and Provide to Build, whose
 * factory may call back for dependencies; stack_ holds the builds in progress and serves cycle
 * detection, consumer-specific bindings and error texts. Each object built here gets an entry in
 * records_, and disposal and destruction walk that list backwards.
 */
#include "engine/container/Container.h"

#include "engine/reactive/UnhandledErrors.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Container::Container()
{
    // Lets a class take the container as a dependency. A child container binds itself too, so its
    // objects get the child and not the parent.
    Bind<Container>().FromInstance(*this);
}

Container::Container(Container& parent) : Container()
{
    parent_ = &parent;
}

Container::~Container()
{
    // A dependency finishes building, and so is recorded, before the object that asked for it;
    // going backwards disposes users before what they use. Destruction waits for a second pass, so
    // objects still exist while others are disposed.
    for (auto it = records_.rbegin(); it != records_.rend(); ++it) {
        if (it->disposable) {
            try {
                it->disposable->Dispose();
            } catch (...) {
                UnhandledErrors::Report(std::current_exception(), "Dispose of " + it->provider->name);
            }
        }
    }
    ticks_.clear();
    // Popped one by one because clear() does not promise newest-first destruction.
    while (!records_.empty()) {
        records_.pop_back();
    }
}

void Container::Install(IInstaller& installer) { installer.InstallBindings(*this); }

void Container::CheckOpen() const
{
    if (composed_) {
        throw std::logic_error("Container: no bindings can be added once composition has finished");
    }
}

detail::Binding& Container::AddBinding(std::vector<detail::Contract> contracts, std::string names)
{
    CheckOpen();
    // byContract_ keeps the address of each binding, so adding one must not move those already in
    // bindings_.
    detail::Binding& binding = bindings_.emplace_back();
    binding.index = bindings_.size() - 1;
    binding.contracts = std::move(contracts);
    binding.contractNames = std::move(names);
    for (const auto& contract : binding.contracts) {
        byContract_[contract.type].push_back(&binding);
    }
    return binding;
}

void Container::SetProvider(detail::Binding& binding, std::shared_ptr<detail::Provider> provider, bool fromNew)
{
    binding.provider = std::move(provider);
    binding.fromNew = fromNew;
    // Scope and provider can be set in either order, so both setters try to share; ShareSingle
    // returns early until the provider is there.
    if (binding.scope == detail::Scope::Single) {
        ShareSingle(binding);
    }
}

void Container::SetScope(detail::Binding& binding, detail::Scope scope)
{
    binding.scope = scope;
    if (scope == detail::Scope::Single) {
        ShareSingle(binding);
    }
}

void Container::ShareSingle(detail::Binding& binding)
{
    if (!binding.provider || !binding.fromNew) {
        return;
    }
    // The first provider for a concrete type wins. If two contracts are bound separately to the
    // same type as singles, the second binding drops its own provider and both yield one object.
    auto [it, added] = singles_.try_emplace(binding.provider->type, binding.provider);
    if (!added) {
        binding.provider = it->second;
    }
}

void Container::RecordInstance(detail::Binding& binding)
{
    detail::Provider& provider = *binding.provider;
    // Not owned, so not disposed here: its owner does that.
    AddRecord(std::shared_ptr<void>(provider.instance, [](void*) {}), provider, false);
}

std::vector<BindingDescription> Container::Bindings() const
{
    std::vector<BindingDescription> descriptions;
    descriptions.reserve(bindings_.size());
    for (const detail::Binding& binding : bindings_) {
        BindingDescription& description = descriptions.emplace_back();
        for (const detail::Contract& contract : binding.contracts) {
            description.contracts.push_back(detail::Demangle(contract.type.name()));
        }
        if (binding.provider) {
            const detail::Provider& provider = *binding.provider;
            description.concrete = provider.name;
            description.initialises = provider.hooks.initializable != nullptr;
            description.ticks = provider.hooks.tickable != nullptr;
            description.disposes = provider.hooks.disposable != nullptr;
            // Without a factory the object was supplied from outside, and that outranks the scope:
            // the switch below is skipped.
            if (!provider.make) {
                description.lifetime = BindingDescription::Lifetime::Instance;
            }
            description.built = provider.instance != nullptr && binding.scope != detail::Scope::Transient;
        }
        if (description.lifetime != BindingDescription::Lifetime::Instance) {
            switch (binding.scope) {
            case detail::Scope::Transient: description.lifetime = BindingDescription::Lifetime::PerRequest; break;
            case detail::Scope::Single: description.lifetime = BindingDescription::Lifetime::Single; break;
            case detail::Scope::Cached: description.lifetime = BindingDescription::Lifetime::Cached; break;
            }
        }
        description.builtAtStart = binding.nonLazy;
        if (binding.id) {
            description.key = binding.id->value;
        }
        if (binding.onlyFor) {
            description.onlyFor = detail::Demangle(binding.onlyFor->name());
        }
    }
    return descriptions;
}

std::string Container::Describe(const std::type_info& type, const detail::BindingId* id) const
{
    std::string text = detail::TypeName(type);
    if (id) {
        text += " with id " + detail::TypeName(*id->type) + "(" + std::to_string(id->value) + ")";
    }
    if (!stack_.empty()) {
        text += " (needed by " + detail::Demangle(stack_.back().type.name()) + ")";
    }
    return text;
}

detail::Binding* Container::Find(const std::type_info& type, const detail::BindingId* id)
{
    const auto it = byContract_.find(std::type_index(type));
    if (it == byContract_.end()) {
        return nullptr;
    }
    // The consumer is the object now being built; outside a build there is none, and bindings with
    // onlyFor cannot match.
    const std::optional<std::type_index> injectee =
        stack_.empty() ? std::nullopt : std::optional<std::type_index>(stack_.back().type);
    detail::Binding* conditional = nullptr;
    detail::Binding* general = nullptr;
    int conditionalCount = 0;
    int generalCount = 0;
    for (detail::Binding* binding : it->second) {
        const bool idMatches = id ? (binding->id && *binding->id == *id) : !binding->id;
        if (!idMatches) {
            continue;
        }
        if (binding->onlyFor) {
            if (injectee && *binding->onlyFor == *injectee) {
                conditional = binding;
                ++conditionalCount;
            }
        } else {
            general = binding;
            ++generalCount;
        }
    }
    // Consumer-specific bindings outrank general ones: one of them beside two general ones gives a
    // count of 1 and resolves, while two of them throw. Ambiguity throws for optional requests as
    // well.
    const int count = conditional ? conditionalCount : generalCount;
    if (count > 1) {
        throw ResolveError("Cannot resolve " + Describe(type, id) + ": " + std::to_string(count) +
                           " bindings match");
    }
    return conditional ? conditional : general;
}

void* Container::ResolveRaw(const std::type_info& type, const detail::BindingId* id, bool optional)
{
    detail::Binding* binding = Find(type, id);
    if (!binding) {
        if (parent_) {
            // The parent searches with its own stack_, and what it builds is recorded there, so
            // the object lives as long as the parent.
            return parent_->ResolveRaw(type, id, optional);
        }
        if (optional) {
            return nullptr;
        }
        throw ResolveError("Cannot resolve " + Describe(type, id) + ": nothing is bound");
    }
    void* object = Provide(*binding);
    for (const auto& contract : binding->contracts) {
        if (contract.type == std::type_index(type)) {
            // Provide returns the address of the concrete object; the cast turns it into the
            // contract's, which can differ under multiple inheritance.
            return contract.cast(object);
        }
    }
    throw ResolveError("Cannot resolve " + Describe(type, id) + ": the binding has no cast for it");
}

void* Container::Provide(detail::Binding& binding)
{
    if (!binding.provider || !binding.contracts.front().cast) {
        throw ResolveError("Cannot resolve " + binding.contractNames +
                           ": the binding names no concrete type (use To, FromInstance or FromMethod)");
    }
    detail::Provider& provider = *binding.provider;
    if (provider.instance && binding.scope != detail::Scope::Transient) {
        return provider.instance;
    }
    if (!provider.make) {
        return provider.instance;
    }
    return Build(binding);
}

std::string Container::CycleText(const detail::Provider& again) const
{
    std::string text;
    bool inCycle = false;
    for (const Frame& frame : stack_) {
        // With A, B and C being built and B needed again, the text is "B -> C -> B"; A is outside
        // the loop and left out.
        inCycle = inCycle || frame.provider == &again;
        if (inCycle) {
            text += detail::Demangle(frame.type.name()) + " -> ";
        }
    }
    return text + again.name;
}

void* Container::Build(detail::Binding& binding)
{
    detail::Provider& provider = *binding.provider;
    // Compared by provider, so two bindings sharing a single count as one, and a transient that
    // needs itself is caught before it recurses without end.
    if (std::any_of(stack_.begin(), stack_.end(), [&](const Frame& frame) { return frame.provider == &provider; })) {
        throw ResolveError("Cyclic dependency: " + CycleText(provider));
    }
    stack_.push_back(Frame{provider.type, &provider});
    std::shared_ptr<void> object;
    {
        // Pops the frame even when the factory throws; otherwise later requests would see a false
        // cycle or the wrong consumer.
        struct Pop {
            std::vector<Frame>& stack;
            ~Pop() { stack.pop_back(); }
        } pop{stack_};
        object = provider.make(*this);
    }
    void* raw = object.get();
    if (binding.scope != detail::Scope::Transient) {
        // Stored before AddRecord, which may run Initialize: a request for the same binding from
        // there gets this object instead of a second one.
        provider.instance = raw;
    }
    // Transient objects are kept here too, so the returned raw pointer stays valid until the
    // container goes.
    AddRecord(std::move(object), provider, true);
    return raw;
}

void Container::AddRecord(std::shared_ptr<void> owner, const detail::Provider& provider, bool owned)
{
    void* object = owner.get();
    const detail::HookCasts& hooks = provider.hooks;
    Record record{std::move(owner),
                  &provider,
                  nextSeq_++,
                  hooks.initializable ? hooks.initializable(object) : nullptr,
                  hooks.tickable ? hooks.tickable(object) : nullptr,
                  owned && hooks.disposable ? hooks.disposable(object) : nullptr,
                  false};
    if (record.tickable) {
        const TickEntry entry{provider.order, record.seq, record.tickable, &provider.name};
        // Keeps ticks_ sorted by binding order, then age: with orders 1, 3, 3 a new entry of order
        // 3 goes last and one of order 2 goes second.
        const auto at = std::upper_bound(ticks_.begin(), ticks_.end(), entry, [](const TickEntry& a, const TickEntry& b) {
            return a.order != b.order ? a.order < b.order : a.seq < b.seq;
        });
        ticks_.insert(at, entry);
    }
    IInitializable* initializable = record.initializable;
    record.initialized = composed_;
    // Added before Initialize runs, since that may build more objects and grow records_; hence the
    // pointer copied out above.
    records_.push_back(std::move(record));
    if (composed_ && initializable) {
        initializable->Initialize();
    }
}

void Container::FinishComposition()
{
    CheckOpen();
    // Every binding is checked before this method builds anything, so an incomplete one is
    // reported even if nobody would request it.
    for (const detail::Binding& binding : bindings_) {
        if (!binding.provider || !binding.contracts.front().cast) {
            throw ResolveError("Binding of " + binding.contractNames +
                               " names no concrete type (use To, FromInstance or FromMethod)");
        }
    }
    for (detail::Binding& binding : bindings_) {
        if (binding.nonLazy) {
            Provide(binding);
        }
    }
    // The container calls these hooks, so their objects exist from now on.
    for (detail::Binding& binding : bindings_) {
        if (binding.scope != detail::Scope::Transient && binding.provider->hooks.InitializesOrTicks()) {
            Provide(binding);
        }
    }
    // Set before InitializeAll, so objects built from within an Initialize are initialised at once
    // and new bindings are refused.
    composed_ = true;
    InitializeAll();
}

void Container::InitializeAll()
{
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (records_[i].initializable && !records_[i].initialized) {
            order.push_back(i);
        }
    }
    // Sorts indices by binding order and keeps build order for ties: records with orders 5, 2, 5
    // run as indices 1, 0, 2.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return records_[a].provider->order < records_[b].provider->order;
    });
    for (std::size_t i : order) {
        // Initialize may build further objects, which grows records_: index afresh.
        records_[i].initialized = true;
        records_[i].initializable->Initialize();
    }
}

void Container::Tick()
{
    if (!composed_) {
        return;
    }
    // The copy lets a Tick build objects that insert into ticks_; those first tick on the next
    // call.
    const std::vector<TickEntry> snapshot = ticks_;
    for (const TickEntry& entry : snapshot) {
        try {
            entry.tickable->Tick();
        } catch (...) {
            UnhandledErrors::Report(std::current_exception(), "Tick of " + *entry.name);
        }
    }
}

} // namespace engine
