#include "mvxsetup/kit/event.h"

namespace mvx::kit {
namespace {

template <typename Value>
std::optional<Value> held(const Data& data) {
    const Value* const value = std::get_if<Value>(&data);
    return value != nullptr ? std::optional(*value) : std::nullopt;
}

}  // namespace

Object* object_of(const Data& data) { return held<Object*>(data).value_or(nullptr); }
std::optional<std::string> text_of(const Data& data) { return held<std::string>(data); }
std::optional<int> number_of(const Data& data) { return held<int>(data); }

}  // namespace mvx::kit
