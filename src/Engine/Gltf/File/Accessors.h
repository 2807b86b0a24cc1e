#pragma once

#include "Engine/Gltf/File/Source.h"

namespace Quillmarsh::inline Engine::Gltf {

/// A list of elements of `width` finite numbers each. Floats hold indices too, as no limit reaches 2^24.
struct Numbers {
    int width = 1;
    std::vector<float> values;

    std::size_t Count() const { return values.size() / width; }

    /// Elements that are one number short get a 1 for it, as a colour without alpha wants.
    template <class Vector>
    std::vector<Vector> As() const
    {
        Require(values.empty() || width == Vector::length() || width + 1 == Vector::length(),
                "an accessor has elements of the wrong shape");
        std::vector<Vector> list(Count(), Vector(1));
        for (std::size_t i = 0; i < list.size(); ++i)
            for (int k = 0; k < width; ++k)
                list[i][k] = values[i * width + k];
        return list;
    }
};

/// Strided, sparse or plain, of any component type. Index -1 gives no elements.
Numbers ReadAccessor(Source& source, int index);

/// Turns an accessor's integers into the fractions that they stand for, if they do, and checks that all is finite.
void Normalize(Numbers& numbers, const Accessor& accessor);

}  // namespace Quillmarsh::inline Engine::Gltf
