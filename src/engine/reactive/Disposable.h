#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Anything that releases what it holds when disposed. Dispose() may be called more than once.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

// Owning handle of one subscription, timer or scheduled action: disposing it (or destroying the
// handle) ends what it stands for. Move-only; an empty handle disposes nothing.
class [[nodiscard]] Subscription final : public IDisposable {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> onDispose) : onDispose_(std::move(onDispose)) {}
    Subscription(Subscription&& other) noexcept : onDispose_(std::exchange(other.onDispose_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            Dispose();
            onDispose_ = std::exchange(other.onDispose_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() override { Dispose(); }

    void Dispose() override
    {
        if (auto fn = std::exchange(onDispose_, nullptr)) {
            fn();
        }
    }
    bool IsDisposed() const { return !onDispose_; }

private:
    std::function<void()> onDispose_;
};

// Disposes everything added to it, in the order added; items added after Dispose() are disposed at once.
class CompositeDisposable final : public IDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() override { Dispose(); }

    void Add(Subscription subscription)
    {
        if (disposed_) {
            subscription.Dispose();
            return;
        }
        items_.push_back(std::move(subscription));
    }
    void Dispose() override
    {
        disposed_ = true;
        auto items = std::move(items_);
        items_.clear();
        for (auto& item : items) {
            item.Dispose();
        }
    }
    // Disposes the current items but keeps accepting new ones.
    void Clear()
    {
        auto items = std::move(items_);
        items_.clear();
        for (auto& item : items) {
            item.Dispose();
        }
    }
    bool IsDisposed() const { return disposed_; }
    std::size_t Count() const { return items_.size(); }
    // Room for `count` items, for an owner that knows how many it adds.
    void Reserve(std::size_t count) { items_.reserve(count); }

private:
    std::vector<Subscription> items_;
    bool disposed_ = false;
};

} // namespace engine
