#include "restscan/sections/height_search.h"

#include <algorithm>
#include <limits>
#include <span>
#include <vector>

#include "restscan/sections/box_tree.h"
#include "restscan/sections/heights.h"

namespace mvx::restscan {
namespace {

/// A stretch of the section, taken at some place u: it serves the places from u - `behind` to
/// u + `served`, with the entries that cover anything from u - `behind` to u + `ahead`.
struct Stretch {
    float behind;
    float served;
    float ahead;

    [[nodiscard]] Range at(float u) const { return {u - behind, u + ahead}; }
};
constexpr Stretch pack{2, 50.02F, 52};
constexpr Stretch window{1.1F, 3.02F, 3.1F};

constexpr Range nowhere{far_away, -far_away};

/// The question for one point: does anything pass beyond `z` over `u`? `h` is the best so far.
struct Probe {
    const Tool& tool;
    float u;
    float z;
    float h;

    template <typename Entry>
    bool is_passed_by(std::span<const Entry> entries) {
        h = height_at(tool, entries, u, h);
        return tool.complementary ? h > z : h < z;
    }
};

/// The entries of one kind that are at hand, with their tree.
template <typename Entry>
struct Front {
    std::span<const Entry> entries;
    BoxTree tree;
    /// The leaf that passed beyond the last point that any did. It mostly settles the next one too.
    std::span<const Entry> witness;

    void assign(const Tool& tool, std::span<const Entry> table) {
        entries = table;
        tree.build(tool, table);
        witness = {};
    }

    bool witness_settles(Probe& probe) const {
        return !witness.empty() && probe.is_passed_by(witness);
    }

    bool search_settles(Probe& probe) {
        witness = {};
        return tree.search(probe.u, probe.z, [&](std::size_t first) {
            const std::span<const Entry> leaf = run_from(entries, first, BoxTree::fan);
            if (probe.is_passed_by(leaf)) {
                witness = leaf;
            }
            return !witness.empty();
        });
    }

    [[nodiscard]] bool has_more_than(std::size_t limit, const Tool& tool, Range range) const {
        const auto meets = [&](const Entry& entry) { return cover(tool, entry).meets(range); };
        return entries.size() > limit &&
               static_cast<std::size_t>(std::ranges::count_if(entries, meets)) > limit;
    }
};

class IndexedSearch : public HeightSearch {
public:
    explicit IndexedSearch(const Job& job) : tool_(job.tool), capacities_(job.capacities) {}

    [[nodiscard]] bool wants_arranged_band() const override { return true; }

    void start(const Traces& traces) override {
        traces_ = &traces;
        packseg();
        packed_ = nowhere;
        window_end_ = nowhere.high;
    }

    float height(float u, float z) override {
        if (!packed_.holds(u)) {
            packcir(u);
        }
        if (u > window_end_) {
            winseg(u);
            wincir(u);
            window_end_ = u + window.served;
        }
        // Where an envelope may be absent for lying too far out, only its true height tells.
        if (std::max(segments_.tree.largest_height(), circles_.tree.largest_height()) >
            height_limit) {
            return envelope_height(tool_, segments_.entries, circles_.entries, u);
        }
        Probe probe{tool_, u, z, tool_.empty_height()};
        if (!segments_.witness_settles(probe) && !circles_.witness_settles(probe) &&
            !segments_.search_settles(probe)) {
            circles_.search_settles(probe);
        }
        return probe.h;
    }

private:
    /// The segments are all in memory, so one pack serves the whole section.
    void packseg() { segments_.assign(tool_, traces_->segments); }

    /// So it is with the circles, unless some have spilled: then those around `u` are gathered.
    void packcir(float u) {
        if (!traces_->circles.has_spilled()) {
            circles_.assign(tool_, traces_->circles.in_memory());
            packed_ = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};
            return;
        }
        gathered_.clear();
        traces_->circles.for_each([&](const Circle& circle) {
            if (cover(tool_, circle).meets(pack.at(u))) {
                gathered_.push_back(circle);
                if (gathered_.size() == capacities_.ncerm) {
                    fail_table_full("nk", gathered_.size(), "too many points nk >ncerm");
                }
            }
        });
        circles_.assign(tool_, gathered_);
        packed_ = {u - window.behind, u + pack.served};
    }

    void winseg(float u) const {
        if (segments_.has_more_than(capacities_.lpodim, tool_, window.at(u))) {
            fail_table_full("nu", capacities_.lpodim + 1,
                            "too many points nu>lpodim ,try to reduce the radius");
        }
    }

    void wincir(float u) const {
        if (circles_.has_more_than(capacities_.icerdi, tool_, window.at(u))) {
            fail_table_full("nk", capacities_.icerdi + 1,
                            "too many points nk>icerdi ,try to reduce the radius");
        }
    }

    const Tool& tool_;
    const Capacities& capacities_;
    const Traces* traces_ = nullptr;
    Front<Segment> segments_;
    Front<Circle> circles_;
    std::vector<Circle> gathered_;
    Range packed_ = nowhere;  ///< the places that `circles_` serves
    float window_end_ = 0;    ///< up to here the limits of a window have been checked
};

}  // namespace

std::unique_ptr<HeightSearch> make_indexed_search(const Job& job) {
    return std::make_unique<IndexedSearch>(job);
}

}  // namespace mvx::restscan
