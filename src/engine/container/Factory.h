#pragma once

#include "engine/container/ResolveError.h"
#include "engine/container/TypeName.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>

namespace engine {

template <class FactoryType>
class FactoryBuilder;

namespace detail {

template <class Product, class ArgsTuple>
class FactoryInterface;

template <class Product, class... Args>
class FactoryInterface<Product, std::tuple<Args...>> {
public:
    using ProductType = Product;
    using ArgsTuple = std::tuple<Args...>;

    virtual ~FactoryInterface() = default;
    virtual std::unique_ptr<Product> Create(Args... args) = 0;
};

template <class Product, class ArgsTuple>
class PlaceholderFactory;

template <class Product, class... Args>
class PlaceholderFactory<Product, std::tuple<Args...>> : public FactoryInterface<Product, std::tuple<Args...>> {
public:
    std::unique_ptr<Product> Create(Args... args) override
    {
        if (!create_) {
            throw ResolveError("Factory of " + TypeName<Product>() + " is not bound in a container");
        }
        return create_(std::forward<Args>(args)...);
    }

private:
    template <class FactoryType>
    friend class engine::FactoryBuilder;
    std::function<std::unique_ptr<Product>(Args...)> create_;
};

template <class... Ts>
struct FactorySignature {
    static_assert(sizeof...(Ts) > 0, "a factory names at least its product type");
    using Product = std::tuple_element_t<sizeof...(Ts) - 1, std::tuple<Ts...>>;

    template <std::size_t... I>
    static auto Leading(std::index_sequence<I...>) -> std::tuple<std::tuple_element_t<I, std::tuple<Ts...>>...>;
    using Args = decltype(Leading(std::make_index_sequence<sizeof...(Ts) - 1>{}));
};

} // namespace detail

// IFactory<Args..., T>: makes a T from the arguments. A `CustomFactory` implements it.
template <class... Ts>
using IFactory =
    detail::FactoryInterface<typename detail::FactorySignature<Ts...>::Product,
                             typename detail::FactorySignature<Ts...>::Args>;

// Factory<Args..., T>: the factory a class exposes as its nested `Factory` and the container binds
// (Container::BindFactory). Create builds a T with its dependencies injected and the arguments
// after them, or hands the call to the CustomFactory bound with FromFactory.
template <class... Ts>
using Factory =
    detail::PlaceholderFactory<typename detail::FactorySignature<Ts...>::Product,
                               typename detail::FactorySignature<Ts...>::Args>;

} // namespace engine
