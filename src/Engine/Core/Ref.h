#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Quillmarsh::inline Engine {

/// Names one life of one `Referable`: a slot, and which of the slot's tenants is meant. Never used twice.
struct Identity {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  ///< 0 names nothing.

    bool Alive() const { return generation != 0 && s_generations[index] == generation; }
    friend auto operator<=>(const Identity&, const Identity&) = default;

private:
    friend class Referable;
    static inline constinit std::vector<std::uint32_t> s_generations;
};

/// Base of whatever a `Ref` can point to. Main thread only.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    Identity Id() const { return _id; }

protected:
    Referable();
    ~Referable() { Expire(); }

    /// Makes every reference to this test false, ahead of the destructor.
    void Expire();

private:
    Identity _id;
};

/// A weak reference to a scene object or a component, which tests false once its target is destroyed.
///
/// The scene owns objects and objects own components; everyone else keeps a `Ref`. A plain pointer or reference
/// is good until the end of the frame.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U* target) : _target(target), _id(target ? target->Id() : Identity{})
    {}

    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target)
    {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _id(other.Id())
    {}

    explicit operator bool() const { return _id.Alive(); }
    /// The target, or null when there is none any more.
    T* Get() const { return _id.Alive() ? _target : nullptr; }
    Identity Id() const { return _id; }

    T* operator->() const
    {
        assert(_id.Alive());
        return Get();
    }

    T& operator*() const { return *operator->(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* _target = nullptr;
    Identity _id;
};

}  // namespace Quillmarsh::inline Engine
