/// The subfiles that wait to be handled. Those still on the list are removed with it.
#pragma once

#include <algorithm>
#include <list>
#include <optional>
#include <utility>

#include "stl2mvx/subfiles/subfile.h"

namespace mvx::stl2mvx {

class SubfileList {
public:
    void insert(Subfile subfile) {
        const auto place =
            std::find_if(waiting_.begin(), waiting_.end(),
                         [&](const Subfile& other) { return other.count >= subfile.count; });
        waiting_.insert(place, std::move(subfile));
    }

    /// Takes the subfile with the fewest triangles; among equals, the one inserted last.
    [[nodiscard]] std::optional<Subfile> pop() {
        if (waiting_.empty()) {
            return std::nullopt;
        }
        Subfile first = std::move(waiting_.front());
        waiting_.pop_front();
        return first;
    }

private:
    std::list<Subfile> waiting_;
};

}  // namespace mvx::stl2mvx
