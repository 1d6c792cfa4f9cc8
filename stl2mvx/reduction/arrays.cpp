#include "stl2mvx/reduction/arrays.h"

#include <exception>
#include <string_view>

#include "platform/console.h"
#include "platform/program.h"
#include "platform/text.h"

namespace mvx::stl2mvx {
namespace {

/// How the report of a failed allocation names it.
template <typename Element>
struct Allocation;

template <>
struct Allocation<int> {
    static constexpr std::string_view first = "IntArray::IntArray : new int";
    static constexpr std::string_view growth = "IntArray::add : new int ";
};

template <>
struct Allocation<Edge> {
    static constexpr std::string_view first = "EdgeArray::EdgeArray : new Edge ";
    static constexpr std::string_view growth = "EdgeArray::add : new Ege ";
};

template <typename Element>
void reserve(std::vector<Element>& elements, std::size_t capacity, std::string_view allocation,
             void (*report)(std::string_view)) {
    try {
        elements.reserve(capacity);
    } catch (const std::exception&) {
        report(platform::concat("\a*** ERROR in ", allocation, '[', capacity, "]\n"));
        platform::exit_program(platform::exit_fatal);
    }
}

}  // namespace

template <typename Element>
WorkArray<Element>::WorkArray(std::size_t capacity) {
    reserve(elements_, capacity, Allocation<Element>::first, platform::console_write_error);
}

template <typename Element>
void WorkArray<Element>::grow() {
    reserve(elements_, elements_.capacity() + elements_.capacity() / 3, Allocation<Element>::growth,
            platform::console_write);
}

template class WorkArray<int>;
template class WorkArray<Edge>;

}  // namespace mvx::stl2mvx
