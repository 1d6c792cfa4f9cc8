/*
 * Gives the work arrays their storage, and turns a failed allocation into an `OutOfMemory` whose
 * report depends on the element type and on the stage, first allocation or growth. `add` calls
 * `grow` before it appends to a full array.
 */
#include "stl2mvx/reduction/arrays.h"

#include <exception>
#include <string_view>

#include "platform/text.h"

namespace mvx::stl2mvx {
namespace {

/// The reports of a failed allocation, up to the number of elements.
template <typename Element>
struct Failure;

template <>
struct Failure<int> {
    static constexpr std::string_view first = "*** ERROR in IntArray::IntArray : new int";
    static constexpr std::string_view growth = "*** ERROR in IntArray::add : new int ";
};

template <>
struct Failure<Edge> {
    static constexpr std::string_view first = "*** ERROR in EdgeArray::EdgeArray : new Edge ";
    static constexpr std::string_view growth = "*** ERROR in EdgeArray::add : new Ege ";
};

template <typename Element>
void reserve(std::vector<Element>& elements, std::size_t capacity, std::string_view failure,
             bool on_standard_error) {
    try {
        // Throws `std::length_error` instead of `std::bad_alloc` for a capacity beyond the
        // vector's limit, hence the wide catch.
        elements.reserve(capacity);
    } catch (const std::exception&) {
        throw OutOfMemory{platform::concat('\a', failure, '[', capacity, "]\n"), on_standard_error};
    }
}

}  // namespace

template <typename Element>
WorkArray<Element>::WorkArray(std::size_t capacity) {
    reserve(elements_, capacity, Failure<Element>::first, true);
}

template <typename Element>
void WorkArray<Element>::grow() {
    // From 1000 this asks for 1333, then 1777. Below 3 the third rounds to 0, and nothing would
    // grow.
    reserve(elements_, elements_.capacity() + elements_.capacity() / 3, Failure<Element>::growth,
            false);
}

template class WorkArray<int>;
template class WorkArray<Edge>;

}  // namespace mvx::stl2mvx
