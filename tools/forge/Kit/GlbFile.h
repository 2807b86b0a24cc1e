#pragma once

#include "Engine/Core/Files.h"
#include "Engine/Core/Json.h"

namespace Quillmarsh::Forge {

/// A binary glTF file in the making: its document, and the one buffer that the document's views point into.
class GlbFile {
public:
    enum class Use { Other = 0, Vertices = 34962, Indices = 34963 };

    Json document = {{"asset", {{"version", "2.0"}, {"generator", "Quillmarsh forge"}}}};

    /// Appends to one of the document's lists, and gives the entry's number.
    int Add(const char* list, Json entry);
    int AddView(std::span<const std::byte> bytes, Use use = Use::Other);

    /// `type` is glTF's word for one element ("VEC3"), which is made of `Component`s.
    template <class Component, class Element>
    int AddAccessor(const std::vector<Element>& elements, const char* type, Use use = Use::Other)
    {
        return Add("accessors", {{"bufferView", AddView(std::as_bytes(std::span(elements)), use)},
                                 {"componentType", ComponentType<Component>},
                                 {"count", elements.size()},
                                 {"type", type}});
    }

    void SetRange(int accessor, Json least, Json most);
    Bytes Finish();

private:
    template <class T>
    static constexpr int ComponentType = std::same_as<T, float> ? 5126
                                         : sizeof(T) == 4       ? 5125
                                         : sizeof(T) == 2       ? 5123
                                                                : 5121;

    Bytes _buffer;
};

}  // namespace Quillmarsh::Forge
