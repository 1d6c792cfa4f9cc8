/// A scratch installation with a small SET file, for whole runs of setmvx.
#pragma once

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "setmvx/dialogue/texts.h"
#include "setmvx/driver.h"
#include "tests/support/child.h"

namespace mvx::setmvx {

/// A line, a polyline, a plane, a face on that plane, and a solid of that face.
inline constexpr std::string_view part =
    "@9900#9900,'a','b','c','d','e','f','g','h'@9901,1,'part'#9905,0,1.,0,1.,0\n"
    "@2,2#2,0.,0.,0.,1.,2.,-30.\n"
    "@3,3#3,3,1,0.,0.,0.,1.,0.,0.\n"
    "@31,4#31,0.,0.,0.,1.,0.,0.,0.,1.,0.\n"
    "@103,5,:1,!4,:2,1#120,1,!3,1\n"
    "@101,6#123,!5,1,\n"
    "@31,7#31,0.,0.,5.,1.,0.,0.,0.,1.,0.\n";

class Setmvx : public testing::Test {
protected:
    Setmvx() { home.write("work/part.set", part); }

    static test::Outcome run(const std::string& answers,
                             Position capacity = RecordStore::default_capacity) {
        return test::run_in_child([=] { return setmvx::run(capacity); }, answers);
    }

    /// The output of a run that must succeed, and that takes the default name.
    std::string output_of(const std::string& answers,
                          Position capacity = RecordStore::default_capacity) const {
        const test::Outcome outcome = run(answers, capacity);
        EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
        return home.read("work/part.mvx");
    }

    /// The entities of a surface file, each as "@type,block".
    static std::vector<std::string> entities(const std::string& output) {
        static const std::regex tag("@[0-9]+,[0-9]+");
        return {std::sregex_token_iterator(output.begin(), output.end(), tag), {}};
    }

    /// A line of the English catalogue.
    std::string text(Text number) const {
        std::istringstream catalogue(home.read("txt/textg.ang"));
        std::string line;
        for (int i = 0; i < static_cast<int>(number); ++i) {
            std::getline(catalogue, line);
        }
        return line.substr(0, line.find_last_not_of(" \r") + 1);
    }

    /// Expects the run to ring the bell `count` times, each time for `refusal`.
    void expect_refusals(const test::Outcome& outcome, Text refusal, int count) const {
        EXPECT_EQ(std::count(outcome.out.begin(), outcome.out.end(), '\a'), count) << outcome.out;
        EXPECT_THAT(outcome.out, testing::HasSubstr(text(refusal) + "\a\n"));
    }

    const test::Installation home;
};

}  // namespace mvx::setmvx
