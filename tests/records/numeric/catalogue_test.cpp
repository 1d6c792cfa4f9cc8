#include <gmock/gmock.h>

#include "platform/environment.h"
#include "platform/text.h"
#include "records/numeric/catalogue.h"
#include "records/numeric/text_numbers.h"
#include "tests/support/expectations.h"

namespace mvx::records {
namespace {

using platform::concat;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Catalogue, GivesALineOrSaysThatItIsMissing) {
    const test::Installation home;
    home.write("work/texts", "one\r\ntwo words  \n" + std::string(100, 'x'));
    test::expect_in_child([&] {
        EXPECT_EQ(chtext("texts", 2), "two words");
        home.remove("work/texts");
        EXPECT_EQ(chtext("texts ", 2, 4), "two");
        EXPECT_EQ(chtext("texts", 3, 200), std::string(70, 'x'));
        EXPECT_EQ(chtext("texts", 4), "No text in file \"texts\" at line 4");
        EXPECT_EQ(chtext("texts", 0), "No text in file \"texts\" at line 0");
        EXPECT_EQ(chtext("gone", 1), "No text in file \"gone\" at line 1 (file not found)");
        EXPECT_EQ(chtext("gone", 1), "No text in file \"gone\" at line 1");
        EXPECT_THAT(chtext(std::string(90, 'd') + "/gone", 1),
                    testing::EndsWith("d/gone\" at line 1 (file not found)"));
    });
}

TEST(Catalogue, StopsAtItsLimits) {
    const test::Installation home;
    const auto report_of = [](int files) {
        const test::Outcome outcome = test::run_steps([&] {
            for (int file = 1; file <= files; ++file) {
                static_cast<void>(chtext(concat(file), 1));
            }
        });
        return outcome.out;
    };
    home.write("work/1", std::string(1000, '\n'));
    EXPECT_EQ(report_of(10), "");
    EXPECT_THAT(report_of(11), HasSubstr("Cannot load \"11\" - maximum of 10 files only."));
    home.write("work/2", "\n");
    EXPECT_THAT(report_of(2),
                HasSubstr("Internal array \"texte\" too small (1000) to load file \"2\"."));
}

TEST(Littxt, CountsOneLineBeyondItsMaximum) {
    const test::Installation home;
    EXPECT_EQ(littxt("?CFG/options", 2, 2).status, LoadStatus::not_found);
    home.write("cfg/options", "abc\nd\ne\n");
    EXPECT_EQ(littxt("?CFG/options", 2, 3).status, LoadStatus::ok);
    const LoadedLines loaded = littxt("?CFG/options", 2, 2);
    EXPECT_EQ(loaded.status, LoadStatus::too_many_lines);
    EXPECT_EQ(loaded.count, 3);
    EXPECT_THAT(loaded.lines, ElementsAre("ab", "d"));
}

class InstalledCatalogue : public testing::TestWithParam<std::string> {};

TEST_P(InstalledCatalogue, HasEveryTextWithinItsField) {
    constexpr std::size_t line = catalogue_width;
    constexpr std::size_t underline = 52;
    constexpr std::size_t before_default_name = 40;
    const std::pair<int, std::size_t> fields[] = {
        {text::output_not_opened, line},
        {text::input_not_found, line},
        {text::answer_not_accepted, line},
        {text::see_log, line},
        {text::title, line},
        {text::rule, line},
        {text::input_question, line},
        {text::kind_question, line},
        {text::output_question, before_default_name},
        {text::reading_heading, underline},
        {text::translating_heading, underline},
        {text::block_read, line},
        {text::report_heading, underline},
        {text::untranslated_heading, line},
        {text::block_errors_title, line},
        {text::block_errors_subtitle, line},
        {text::sub_block_errors_title, line},
        {text::sub_block_errors_subtitle, line},
        {text::log_entry, line},
        {text::untranslated_count, line},
        {text::curve_progress, line},
        {text::surface_progress, line},
        {text::no_rest_material, 30},
    };
    const test::Installation home;
    platform::set_environment("MVXLANG", GetParam());
    const LoadedLines uncut = littxt("?TXT/textg.$MVXLANG", 2 * line, 1000);
    for (const auto& [number, width] : fields) {
        EXPECT_THAT(uncut.lines.at(number - 1).size(),
                    testing::AllOf(testing::Gt(0), testing::Le(width)))
            << number;
    }
    test::expect_in_child([] {
        const std::string question = chtxtg(text::kind_question);
        ASSERT_THAT(question, testing::ContainsRegex("\\([A-Z]/[A-Z]\\)$"));
        EXPECT_NE(question[question.size() - 4], question[question.size() - 2]);
        EXPECT_THAT(chtxte(1), HasSubstr("MOLVEX"));
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, InstalledCatalogue,
                         testing::Values("ang", "jpn", "fra", "all", "esp", "por", "ita"),
                         [](const auto& language) { return language.param; });

}  // namespace
}  // namespace mvx::records
