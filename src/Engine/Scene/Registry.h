#pragma once

#include "Engine/Core/PerRun.h"
#include "Engine/Scene/SceneObject.h"

#include <iterator>

namespace Quillmarsh::inline Engine {

/// The components of one type, kept up by the scene so that a lookup never walks it.
struct Registry {
    using Cast = void* (*)(Component*);

    struct Member {
        Component* component;
        void* asType;
    };

    Cast cast;
    std::vector<Member> members;

    void Offer(Component& component)
    {
        if (void* asType = cast(&component)) members.push_back({&component, asType});
    }
};

/// The members of a registry whose objects are active. Components may be added while it is walked; they are
/// left out.
template <class T>
class ComponentRange {
public:
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator(const Registry& registry, std::size_t end) : _registry(&registry), _end(end) { SkipInactive(); }

        T& operator*() const { return *static_cast<T*>(_registry->members[_index].asType); }
        bool operator==(std::default_sentinel_t) const { return _index == _end; }
        void operator++(int) { ++*this; }

        Iterator& operator++()
        {
            ++_index;
            SkipInactive();
            return *this;
        }

    private:
        void SkipInactive()
        {
            while (_index < _end && !_registry->members[_index].component->Object().Active())
                ++_index;
        }

        const Registry* _registry;
        std::size_t _index = 0;
        std::size_t _end;
    };

    explicit ComponentRange(const Registry& registry) : _registry(&registry), _end(registry.members.size()) {}

    Iterator begin() const { return {*_registry, _end}; }
    std::default_sentinel_t end() const { return {}; }

private:
    const Registry* _registry;
    std::size_t _end;
};

}  // namespace Quillmarsh::inline Engine
