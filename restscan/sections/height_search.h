/// Finding on which side of the envelope a point of a section lies.
#pragma once

#include <memory>

#include "restscan/envelope/traces.h"
#include "restscan/job/job.h"

namespace mvx::restscan {

class HeightSearch {
public:
    virtual ~HeightSearch() = default;

    /// True when the search gains from a band that `arrange` has ordered.
    [[nodiscard]] virtual bool wants_arranged_band() const = 0;

    /// Starts on a section's traces, whose segments `orseg` has turned. They stay unchanged until
    /// the next start.
    virtual void start(const Traces& traces) = 0;

    /// A height that compares with `z` as the envelope's height at `u` does.
    [[nodiscard]] virtual float height(float u, float z) = 0;
};

/// Makes a search for a job, which outlives it.
using SearchMaker = std::unique_ptr<HeightSearch> (*)(const Job&);

/// The search that the program uses. It sees every trace that covers a place, in whatever order the
/// places come. Too many traces near one place end the run.
[[nodiscard]] std::unique_ptr<HeightSearch> make_indexed_search(const Job& job);

}  // namespace mvx::restscan
