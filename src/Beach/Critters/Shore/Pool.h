#pragma once

#include <deque>
#include <utility>
#include <vector>

namespace Quillmarsh::Beach {

/// Puppets that are made on first need and then lent again and again. A T has `SetActive(bool)`, and never moves.
template <class T>
class Pool {
public:
    /// A spare one, or else a new one from these arguments; active either way.
    T* Take(auto&&... arguments)
    {
        if (_spare.empty()) {
            _made.emplace_back(std::forward<decltype(arguments)>(arguments)...);
            _spare.reserve(2 * _made.size());  // so that giving back never allocates
            _spare.push_back(&_made.back());
        }
        T* taken = _spare.back();
        _spare.pop_back();
        taken->SetActive(true);
        return taken;
    }

    /// Switches off what `loan` points to, if anything, and clears the pointer.
    void GiveBack(T*& loan)
    {
        if (!loan) return;
        loan->SetActive(false);
        _spare.push_back(std::exchange(loan, nullptr));
    }

    int Lent() const { return static_cast<int>(_made.size() - _spare.size()); }

private:
    std::deque<T> _made;
    std::vector<T*> _spare;
};

}  // namespace Quillmarsh::Beach
