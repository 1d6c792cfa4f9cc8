#include <string>
#include <vector>

#include "mvxsetup/kit/controls.h"
#include "mvxsetup/windows/errsys.h"
#include "mvxsetup/windows/setup_message_box.h"
#include "platform/environment.h"
#include "tests/mvxsetup/windows/setup_fixture.h"
#include "tests/support/child.h"

namespace mvx::mvxsetup {
namespace {

using testing::ElementsAre;

TEST(FormatReport, NoFormatCanDoHarm) {
    struct Case {
        const char* format;
        const char* text;
    };
    for (const Case& c : {Case{"'%s' - %s", "'a%s' - 2"},
                          {"%d and %-20.3ls", "a%s and 2"},
                          {"%s %s %s %n", "a%s 2 %s %n"},
                          {"%999999999s%*s", "a%s2"},
                          {"100%% 5% off %", "100% 5% off %"},
                          {"none", "none"}}) {
        EXPECT_EQ(format_report(c.format, {"a%s", "2"}), c.text);
    }
}

TEST(FormatReport, CutsALongTextBetweenCharacters) {
    EXPECT_EQ(format_report("%s", {std::string(2000, 'x')}).size(), 1023U);
    EXPECT_EQ(format_report("%sé", {std::string(1022, 'x')}), std::string(1022, 'x'));
}

TEST(ErrorSystem, SendsAReportWhereItsFlagsSay) {
    struct Case {
        ReportFlags flags;
        const char* debug;
        bool printed;
        bool logged;
        int status;
    };
    for (const Case& c : {Case{Report::error, "", true, false, 0},
                          {Report::error | Report::logged, "", true, true, 0},
                          {Report::logged | Report::no_dialog, "", false, true, 0},
                          {Report::critical, "", true, false, 1},
                          {Report::critical | Report::logged, "", true, true, 0},
                          {Report::debug, "", false, false, 0},
                          {Report::debug, "0", false, false, 0},
                          {Report::debug, "2", true, false, 0},
                          {Report::debug, "3", true, false, 0},
                          {Report::debug, "7", false, true, 0}}) {
        SCOPED_TRACE(testing::Message() << c.flags.bits() << " MVXDEBUG=" << c.debug);
        const test::ScratchDirectory scratch;
        scratch.write("setup.log", "from the last run");
        const test::Outcome outcome = test::run_steps([&] {
            platform::set_environment("MVXDEBUG", c.debug);
            const StringTable strings;
            SetupErrorSystem(strings, scratch.path("setup.log"))
                .ReportError(c.flags, Answer::ok, "T", "M%s", {"1"});
        });
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.err, c.printed ? "T\nM1\n\n" : "");
        EXPECT_EQ(scratch.read("setup.log"), c.logged ? "T - M1\n\n" : "");
    }
}

TEST(ErrorSystem, GoesOnWithoutALogThatCannotBeCreated) {
    ErrorSystem errors;
    EXPECT_TRUE(errors.open_log(""));
    EXPECT_FALSE(errors.open_log("/no/such/directory/setup.log"));
    EXPECT_EQ(errors.ReportError(Report::logged | Report::no_dialog, {}, "T", "M", {}),
              Answer::none);
}

using MessageBoxes = SetupFixture;

TEST_F(MessageBoxes, EachButtonGivesItsAnswerAndHelpGivesNone) {
    const Answers all = Answer::ok | Answer::cancel | Answer::help | Answer::yes | Answer::no |
                        Answer::ignore | Answer::abort | Answer::retry;
    const auto ask = [&] { return state.errors.ReportError(Report::error, all, "T", "M", {}); };
    int left = -1;
    for (const auto& [text, answer] : {std::pair{"Ok", Answer::ok},
                                       {"Yes", Answer::yes},
                                       {"No", Answer::no},
                                       {"Abort", Answer::abort},
                                       {"Retry", Answer::retry},
                                       {"Ignore", Answer::ignore},
                                       {"Cancel", Answer::cancel}}) {
        driver.will_answer("Help");
        driver.when_waiting([&, button = text](kit::Window&) {
            EXPECT_GT(driver.showing(button).region().left, left);
            left = driver.showing(button).region().left;
            driver.click(button);
        });
        EXPECT_EQ(ask(), answer) << text;
    }
    driver.when_waiting([&](kit::Window& box) { driver.close(box); });
    EXPECT_EQ(ask(), Answer::none);
}

TEST_F(MessageBoxes, TheSeverityChoosesTheIconOnceThereAreImages) {
    std::vector<std::string> icons;
    const auto report = [&](Report severity, Answers buttons) {
        driver.when_waiting([&](kit::Window& box) {
            const auto* const icon = dynamic_cast<kit::Icon*>(box.first());
            icons.push_back(icon != nullptr ? icon->text() : "none");
            driver.click("Ok");
        });
        state.errors.Display(severity, buttons, "T", "M");
    };
    report(Report::error, Answer::ok);
    kit::application().image_storage.emplace();
    report(Report::warning, Answer::ok);
    report(Report::error, Answer::ok);
    report(Report::critical, Answer::ok);
    report(Report::error, Answer::ok | Answer::question_icon);
    EXPECT_THAT(icons, ElementsAre("none", "ASTERISK", "EXCLAMATION", "HAND", "QUESTION"));
}

TEST_F(MessageBoxes, ThreeLinesTakeThreeRowsHoweverTheyEnd) {
    const auto height = [this](std::string_view text) {
        return SetupMessageBox(state.strings, "T", Answer::ok, text).region().height;
    };
    for (const char* const three_lines : {"a\nb\nc", "a\r\nb\r\nc", "a\rb\rc"}) {
        EXPECT_EQ(height(three_lines), height("a") + 2 * kit::display().metrics().cell_height);
    }
}

}  // namespace
}  // namespace mvx::mvxsetup
