/// The height search at its plainest: it keeps a window of candidates around the current place, and
/// works out the envelope from every one of them for every point. restscan's own search has to give
/// the same files, and its speed is measured against this one.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "restscan/sections/height_search.h"
#include "restscan/sections/heights.h"

namespace mvx::bench {

/// For sections whose points advance, and without the program's limits.
class PlainSearch : public restscan::HeightSearch {
public:
    explicit PlainSearch(const restscan::Job& job) : job_(job) {}

    /// That order would slow this search down, and so flatter the other.
    [[nodiscard]] bool wants_arranged_band() const override { return false; }

    void start(const restscan::Traces& traces) override {
        segments_.ahead = traces.segments;
        circles_.ahead.clear();
        traces.circles.for_each([this](const restscan::Circle& c) { circles_.ahead.push_back(c); });
        pack_end_ = window_end_ = -restscan::far_away;
    }

    float height(float u, float /*z*/) override {
        // A bisection looks back by up to a step.
        const float behind = u - job_.step - margin;
        if (u > pack_end_) {
            pack_end_ = u + pack_width;
            window_end_ = -restscan::far_away;
            select(segments_.ahead, {behind, pack_end_ + margin}, segments_.pack);
            select(circles_.ahead, {behind, pack_end_ + margin}, circles_.pack);
        }
        if (u > window_end_) {
            window_end_ = u + window_width;
            select(segments_.pack, {behind, window_end_ + margin}, segments_.window);
            select(circles_.pack, {behind, window_end_ + margin}, circles_.window);
        }
        return restscan::envelope_height(job_.tool, segments_.window, circles_.window, u);
    }

private:
    static constexpr float pack_width = 50;
    static constexpr float window_width = 3;
    static constexpr float margin = 0.1F;

    template <typename Entry>
    struct Table {
        std::vector<Entry> ahead;
        std::vector<Entry> pack;
        std::vector<Entry> window;
    };

    /// Drops the entries that lie behind `range`, and copies those that meet it.
    template <typename Entry>
    void select(std::vector<Entry>& entries, restscan::Range range, std::vector<Entry>& chosen) {
        chosen.clear();
        std::erase_if(entries, [&](const Entry& entry) {
            const restscan::Range covered = restscan::cover(job_.tool, entry);
            if (covered.meets(range)) {
                chosen.push_back(entry);
            }
            return covered.high < range.low;
        });
    }

    const restscan::Job& job_;
    Table<restscan::Segment> segments_;
    Table<restscan::Circle> circles_;
    float pack_end_ = 0;
    float window_end_ = 0;
};

inline std::unique_ptr<restscan::HeightSearch> make_plain_search(const restscan::Job& job) {
    return std::make_unique<PlainSearch>(job);
}

}  // namespace mvx::bench
