/// Gives a variable another value for the length of a scope, however that scope is left.
#pragma once

#include <utility>

namespace mvx::core {

template <typename Value>
class ScopedValue {
public:
    ScopedValue(Value& variable, Value value)
        : variable_(variable), previous_(std::exchange(variable, std::move(value))) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { variable_ = std::move(previous_); }

private:
    Value& variable_;
    Value previous_;
};

}  // namespace mvx::core
