#include "Engine/Core/Ref.h"

namespace Quillmarsh::inline Engine {
namespace {

constinit std::vector<std::uint32_t> s_freeSlots;

}  // namespace

Referable::Referable()
{
    auto& generations = Identity::s_generations;
    if (s_freeSlots.empty()) {
        s_freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(1);
    }
    _id = {s_freeSlots.back(), generations[s_freeSlots.back()]};
    s_freeSlots.pop_back();
}

void Referable::Expire()
{
    if (!_id.Alive()) return;
    // A slot that has run through all its generations is retired.
    if (++Identity::s_generations[_id.index] != 0) s_freeSlots.push_back(_id.index);
}

}  // namespace Quillmarsh::inline Engine
