#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Quillmarsh::inline Engine {

/// Why something could not be done, in words fit for the log.
struct Failure {
    std::string reason;
};

/// A value, or the reason why there is none.
template <class T = void>
class [[nodiscard]] Result {
public:
    Result(T value) : _value(std::move(value)) {}
    Result(Failure failure) : _reason(std::move(failure.reason)) {}

    explicit operator bool() const { return _value.has_value(); }
    const std::string& Reason() const { return _reason; }

    T& operator*() { return *_value; }
    const T& operator*() const { return *_value; }
    T* operator->() { return &*_value; }
    const T* operator->() const { return &*_value; }

private:
    std::optional<T> _value;
    std::string _reason;
};

/// Success (`return {};`), or the reason for failure.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : _failed(true), _reason(std::move(failure.reason)) {}

    explicit operator bool() const { return !_failed; }
    const std::string& Reason() const { return _reason; }

private:
    bool _failed = false;
    std::string _reason;
};

}  // namespace Quillmarsh::inline Engine
