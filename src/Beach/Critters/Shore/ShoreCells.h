#pragma once

#include "Engine/Core/Math.h"

#include <map>
#include <ranges>

namespace Quillmarsh::Beach {

/// The keys of a run of cells along the shore, both ends included. Cell k covers k to k + 1 cell lengths.
struct CellWindow {
    int first = 0;
    int last = 0;

    static int KeyAt(float s, float cellLength)
    {
        constexpr float FarthestKey = 1e9f;  // leaves room to count past either end
        return FloorToInt(Clamp(s / cellLength, -FarthestKey, FarthestKey));
    }

    static CellWindow Between(float s0, float s1, float cellLength)
    {
        return {KeyAt(s0, cellLength), KeyAt(s1, cellLength)};
    }

    static CellWindow Around(float s, float range, float cellLength)
    {
        return Between(s - range, s + range, cellLength);
    }
};

/// What lives along the shore near the viewer, in cells that are made as they come into range.
///
/// One more cell is kept, untouched, beyond each end of the window, so that pacing across a border rebuilds nothing.
///
///     _cells.DropOutside(window, [&](Group& group) { Release(group); });
///     for (int key = window.first; key <= window.last; ++key)
///         Simulate(_cells.Hold(key, [&] { return MakeGroup(key); }));
template <class T>
class ShoreCells {
public:
    /// The content of a cell, from make() when it is not held yet.
    T& Hold(int key, auto&& make)
    {
        const auto found = _cells.find(key);
        return found != _cells.end() ? found->second : _cells.emplace(key, make()).first->second;
    }

    /// Forgets the cells beyond the window and its margin, each after release(T&).
    void DropOutside(CellWindow window, auto&& release)
    {
        for (auto cell = _cells.begin(); cell != _cells.end();) {
            const bool kept = cell->first >= window.first - 1 && cell->first <= window.last + 1;
            if (!kept) release(cell->second);
            cell = kept ? std::next(cell) : _cells.erase(cell);
        }
    }

    void DropAll(auto&& release)
    {
        for (T& cell : Held())
            release(cell);
        _cells.clear();
    }

    /// In the order of their keys.
    auto Held() { return std::views::values(_cells); }
    auto Held() const { return std::views::values(_cells); }
    std::size_t Count() const { return _cells.size(); }

private:
    std::map<int, T> _cells;
};

}  // namespace Quillmarsh::Beach
