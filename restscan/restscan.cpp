/*
 * Runs the job from start to end. `run` starts the trace, loads the tool frame if its flag is
 * there, reads the job, and makes one pass for each section file that opens. A pass goes section
 * by section: it loads a band of tool paths when the section leaves the one in memory, cuts that
 * band, and writes the rest points found. Both passes share one search and one `Findings`, from
 * which `run` decides between an error, a collision flag and a plain end.
 */
#include "restscan/restscan.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/program.h"
#include "records/numeric/catalogue.h"
#include "records/numeric/error_trace.h"
#include "records/numeric/progress.h"
#include "records/numeric/sequential.h"
#include "records/numeric/text_numbers.h"
#include "restscan/envelope/section_cut.h"
#include "restscan/job/tool_frame.h"
#include "restscan/sections/rest_detection.h"

namespace mvx::restscan {
namespace {

constexpr std::string_view version_marker = "@(#)restscan 1.24 10/22/99 MOLVEX VERSION";
constexpr std::size_t no_rest_text_width = 30;

/// The progress bar of one pass, in whole units of the abscissa.
class Progress {
public:
    explicit Progress(Range window) : start_(window.low), total_(units_to(window.high)) {
        records::prgbar(total_, 0);
    }

    // Redraws only when the whole unit changes, so closely spaced sections do not each cost a
    // call. With a window from 0, sections at 12.1 and 12.7 both count as 12.
    void reach(float s) {
        if (const int current = units_to(s); current != shown_) {
            records::prgbar(total_, current);
            shown_ = current;
        }
    }

    void finish() const { records::prgbar(total_, total_); }

private:
    [[nodiscard]] int units_to(float s) const {
        constexpr float most = 1e7F;
        // Clamped before the cast, because converting a float beyond the range of int is
        // undefined. Sections may lie outside the window, which the job file sets freely.
        return static_cast<int>(std::clamp(s - start_, -most, most));
    }

    // Must stay declared before `total_`: members are initialised in this order, and `total_` is
    // computed with `start_`.
    float start_;
    int total_;
    int shown_ = 0;
};

/// The abscissae that a band serves when it is loaded for the section at `s`.
Range band_from(float s, float section_spacing) {
    constexpr float dense_spacing = 0.02F;
    constexpr float wide = 40;
    constexpr float narrow = 20;
    constexpr float margin = 0.1F;
    const float low = s - margin;
    // For a section at 100 this is 99.9 to 140.1, or to 120.1 when the spacing is 0.02 or less.
    // The margin keeps `s` itself strictly inside, as the test in `run_pass` needs.
    return {low, low + (section_spacing > dense_spacing ? wide : narrow) + 2 * margin};
}

void run_pass(const Job& job, SectionReader& sections, Range window, HeightSearch& search,
              Findings& findings) {
    const Direction direction = sections.direction();
    open_scratch_files();
    PointWriter output(
        direction == Direction::constant_x ? files::rest_at_constant_x : files::rest_at_constant_y,
        sections.header());
    Progress progress(window);

    Band band(job.capacities);
    // Starts with its ends swapped, so that the first section fails the test below and loads a
    // band.
    Range served{far_away, -far_away};
    Traces traces(job.capacities);
    while (const Section* section = sections.readsect()) {
        const float s = section->plane.s;
        progress.reach(s);
        // Both ends are tested, so a section that lies before the band reloads it just as one
        // beyond it does.
        if (s >= served.high || s <= served.low) {
            served = band_from(s, sections.spacing());
            load_band(job, served, direction, band);
            if (search.wants_arranged_band()) {
                // Widened by the envelope's full radius, since a path that far from a section can
                // still touch it.
                arrange(band, served.widened(job.tool.reach), direction);
            }
        }
        cut_section(job, band, section->plane, traces);
        const std::vector<Point> records = sectrest(job, *section, traces, search, findings);
        // A boundary halves the sum of two points, which can overflow where they lie far out.
        if (!std::ranges::all_of(records, [](const Point& p) { return is_finite(p); })) {
            // Checked before the write, so no such point gets into the rest file.
            sections.fail_as_damaged(too_far_out);
        }
        output.write(records);
    }

    progress.finish();
    // Keeps the rest file: without a successful close, the writer's destructor removes it.
    output.close();
    close_scratch_files();
}

Findings run_passes(const Job& job, HeightSearch& search) {
    Findings findings;
    SectionReader sections(job);
    Range window = job.window_x;
    for (const files::JobFile& file : files::sections) {
        // A section file that does not open is passed over. If none does, the findings stay as
        // they began.
        if (sections.opensect(file)) {
            if (sections.direction() == Direction::constant_y) {
                window = job.window_y;
            }
            run_pass(job, sections, window, search, findings);
        }
    }
    return findings;
}

// The file's existence is the signal, so it is opened and closed without a line written.
void raise_collision_flag() {
    const auto [unit, name] = files::collision_flag;
    static_cast<void>(records::ouvfic(unit, name, records::FileMode::replace_or_stop));
    platform::require(unit, platform::close_unit(unit));
}

}  // namespace

int run(const Capacities& capacities, SearchMaker make_search) {
    records::trtide(records::TraceStart::check_previous, version_marker);
    if (records::exific(files::frame_flag)) {
        load_tool_frame();
    }
    const Job job = read_job(capacities);

    // The search is a temporary that lives until this statement ends, which covers both passes.
    // Nothing may keep a reference to it afterwards.
    const Findings findings = run_passes(job, *make_search(job));
    // Tested before the collision flag, so a run that fails for want of rest raises none.
    if (!findings.rest && !job.gestrest) {
        fail(Error::no_rest, records::chtxtg(records::text::no_rest_material, no_rest_text_width));
    }
    if (findings.collision) {
        raise_collision_flag();
    }
    records::trtfin();
    return platform::exit_success;
}

}  // namespace mvx::restscan
