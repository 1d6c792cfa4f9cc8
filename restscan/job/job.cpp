/*
 * Turns a job's text files and flag files into a `Job`. `read_job` reads the sampling values
 * first, because the thickness found there, with any extra thickness added, goes into the tool's
 * corner radius. The value checks sit between the reads, so the first bad value ends the run
 * before later files are opened.
 */
#include "restscan/job/job.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "records/numeric/sequential.h"
#include "restscan/job/files.h"
#include "restscan/job/text_input.h"

namespace mvx::restscan {
namespace {

using records::exific;

constexpr float default_spacing = 0.01F;

/// More halvings than lie between the largest real and the smallest.
constexpr float most_halvings = 280;

void read_window(Job& job) {
    TextInput input(files::window);
    // A braced list is evaluated from left to right, so each low end is read before its high end,
    // and x before y.
    job.window_x = {input.real(), input.real()};
    job.window_y = {input.real(), input.real()};
}

}  // namespace

int bisection_count(float step, float tolerance) {
    if (tolerance == 0) {
        return 0;
    }
    // A step of 0.5 and a tolerance of 0.01 give log2(50) = 5.64, cut to 5, plus 1: 6 halvings,
    // which leave 0.0078. The lower clamp makes the result 0 when the tolerance is twice the step
    // or more; the upper one keeps an infinite quotient out of the cast.
    const float halvings = std::log(step / tolerance) / std::numbers::ln2_v<float>;
    return static_cast<int>(std::clamp(halvings, -1.0F, most_halvings)) + 1;
}

Job read_job(const Capacities& capacities) {
    Job job{.gestrest = exific(files::gestrest_flag),
            .debug = {exific(files::debug_flag)},
            .capacities = capacities};

    auto [step, thickness, tolerance] = TextInput(files::sampling).reals<3>();
    if (step <= 0) {
        fail_on_file(Error::bad_job, "the step must be above 0 in file", files::sampling.name);
    }
    if (tolerance < 0) {
        fail_on_file(Error::bad_job, "the tolerance is negative in file", files::sampling.name);
    }
    if (job.gestrest && exific(files::extra_thickness.name)) {
        thickness += TextInput(files::extra_thickness).real();
    }
    job.step = step;
    job.bisections = bisection_count(step, tolerance);

    const auto [a, b] = TextInput(files::tool).reals<2>();
    if (exific(files::window.name)) {
        read_window(job);
    }
    job.tool = make_tool(a, b + thickness, exific(files::complementary_flag), capacities.angles);
    return job;
}

float read_section_spacing() {
    return exific(files::spacing.name) ? TextInput(files::spacing).real() : default_spacing;
}

}  // namespace mvx::restscan
