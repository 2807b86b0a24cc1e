#pragma once

#include "Engine/Core/Ref.h"

#include <functional>
#include <memory>

namespace Quillmarsh::inline Engine {

/// Keeps a listener attached to a signal. Dropping it, or `Disconnect`, detaches the listener.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<void> token) : _token(std::move(token)) {}
    Connection(Connection&&) = default;
    Connection& operator=(Connection&&) = default;

    explicit operator bool() const { return _token != nullptr; }
    void Disconnect() { _token.reset(); }

private:
    std::shared_ptr<void> _token;
};

/// An event with any number of listeners, called in the order in which they were added.
///
///     _baked = tiles->TileBaked.Connect([this](Int2 tile, int slot) { Restamp(tile, slot); });
///     finds->OnKept.Listen(*this, [this](int count) { ShowCount(count); });
///
/// Raising works on a copy of the list, so a listener may add and remove listeners or destroy the signal. One
/// added meanwhile is not called this time; one removed meanwhile is not called any more. Main thread only.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    /// Listens for as long as the returned connection is kept.
    [[nodiscard]] Connection Connect(Handler handler)
    {
        auto token = std::make_shared<char>();
        Add({std::move(handler), token, {}});
        return Connection(std::move(token));
    }

    /// Listens for as long as `owner` exists.
    void Listen(const Referable& owner, Handler handler) { Add({std::move(handler), {}, owner.Id()}); }

    void operator()(Args... args) const
    {
        if (const auto listeners = _listeners)
            for (const auto& listener : *listeners)
                if (listener->Attached()) listener->handler(args...);
    }

private:
    struct Listener {
        Handler handler;
        std::weak_ptr<void> token;
        Identity owner;

        bool Attached() const { return !token.expired() || owner.Alive(); }
    };
    using List = std::vector<std::shared_ptr<Listener>>;

    void Add(Listener listener)
    {
        List next = _listeners ? *_listeners : List();
        std::erase_if(next, [](const auto& old) { return !old->Attached(); });
        next.push_back(std::make_shared<Listener>(std::move(listener)));
        _listeners = std::make_shared<const List>(std::move(next));
    }

    /// Replaced, never changed, so that raising copies one pointer and allocates nothing.
    std::shared_ptr<const List> _listeners;
};

}  // namespace Quillmarsh::inline Engine
