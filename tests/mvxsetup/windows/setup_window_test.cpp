/*
 * Drives the setup window as a user would, by clicks, typing and keys, then checks the page on
 * show, the messages raised and the site file left behind. `open` writes that file, starts the
 * program's state again and builds a new window, so a test may call it several times. Answers to
 * message boxes are queued before the action that raises them. Saved results are judged from the
 * raw file or through `reloaded`, which reads the variables afresh. The language suite at the end
 * runs the same fixture once for each string file.
 */
#include <memory>
#include <string>

#include "core/environ.h"
#include "mvxsetup/kit/button.h"
#include "mvxsetup/kit/controls.h"
#include "mvxsetup/windows/setup_window.h"
#include "platform/file.h"
#include "platform/filesystem.h"
#include "platform/text.h"
#include "tests/mvxsetup/windows/setup_fixture.h"

namespace mvx::mvxsetup {
namespace {

using test::KeyName;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view site_file = "client/instsite/environ.cfg";

// Object numbers within the window. The three groups stand for pages: `page` tells which one is on
// show by which of these numbers can be found.
enum : int {
    install_group = 2,
    description = 9,
    next = 11,
    previous = 12,
    exit_button = 13,
    data_group = 44,
    home_field = 46,
    bin_field = 50,
    host_prompt = 51,
    host_field = 53,
    ppdir_field = 59,
    preferences_group = 61,
    datain_field = 79,
    dataout_field = 80,
    server_field = 107,
    limit_field = 108,
    batch_box = 109,
};

class SetupDialog : public SetupFixture {
protected:
    /// Opens the window on its first page, with `settings` as the site's variables.
    void open(const std::string& settings = "") {
        // The old window must go before its replacement is built, since the assignment below would
        // otherwise construct the new one while the old one still exists. On the first call there
        // is nothing to reset.
        window.reset();
        home.write(site_file, "[var]\n" + settings);
        // Startup has to read the file just written; a store filled by an earlier `open` would
        // hide it.
        core::free_environment_store();
        setup_startup(state);
        window = std::make_unique<SetupWindow>(state);
        kit::window_manager().add(*window);
        // The first page appears in answer to this event, so the window is added before it is put,
        // and the driver settles before a test touches an object.
        kit::event_manager().put({.type = setup_events::show_install_paths});
        driver.settle();
    }

    // Throws for an object that is not in the window, so that a test reaching for a control of
    // another page fails there instead of using a null pointer.
    kit::Object& object(int number) {
        kit::Object* const found = window->find(number);
        return found != nullptr ? *found : throw std::runtime_error("not in the window");
    }

    /// The number of the group on show; 0 for none.
    int page() const {
        for (const int group : {install_group, data_group, preferences_group}) {
            if (window->find(group) != nullptr) {
                return group;
            }
        }
        return 0;
    }

    /// A variable as the next program would see it.
    static std::string reloaded(std::string_view name) {
        // Dropping the store makes the variable come from the files again, so the result shows
        // what was saved and not what the window holds. A variable without a value reads as an
        // empty string.
        core::free_environment_store();
        return core::get_variable(name).value_or("");
    }

    void choose_inches() {
        driver.click("Preferences");
        driver.click("Inches");
    }

    // As a member of the derived class it is destroyed before the fixture's driver and state,
    // which its objects use.
    std::unique_ptr<SetupWindow> window;
};

TEST_F(SetupDialog, AFreshInstallationPassesEveryPageUntouched) {
    open();
    EXPECT_EQ(driver.shown_text(*window), "MOLVEX Setup");
    EXPECT_EQ(window->find(host_prompt), nullptr);
    EXPECT_EQ(window->find(host_field), nullptr);

    std::vector<int> pages;
    // Both ends hold: `previous` on the first page stays there, and the fourth `next` stays on the
    // last page, which has none of the three groups and counts as 0. One `previous` from there is
    // therefore enough to return to the preferences.
    for (const int arrow : {previous, next, next, next, next, previous, previous, previous}) {
        driver.click(object(arrow));
        pages.push_back(page());
    }
    EXPECT_THAT(pages, ElementsAre(install_group, data_group, preferences_group, 0, 0,
                                   preferences_group, data_group, install_group));
    driver.click("Finish");
    EXPECT_THAT(driver.shown_text(object(description)), HasSubstr("Press Save"));
    driver.click("Save");
    driver.click("Exit");
    EXPECT_FALSE(window->on_screen());
    // A save without changes adds no defaults: the file is still its bare section header.
    EXPECT_EQ(home.read(site_file), "[var]\n");
}

TEST_F(SetupDialog, ShowsTheSettingsOfTheSite) {
    open("MVXHOST=mill\nMVXUNITS=INCH\nMVXUSERAD=diameter\nMVXUSEBATCH=on\nMVX_BATCH_LIMIT=4\n");
    EXPECT_EQ(driver.shown_text(object(host_field)), "mill");
    driver.click("Data directories");
    EXPECT_EQ(driver.shown_text(object(ppdir_field)), home.normalised("pp") + "\\");
    driver.click("Preferences");
    EXPECT_TRUE(driver.showing("Inches").selected());
    EXPECT_FALSE(driver.showing("Millimetres").selected());
    EXPECT_TRUE(driver.showing("Diameter").selected());
    EXPECT_TRUE(object(batch_box).selected());
    // The settings name no MVX_BATCH_SERVER, so the field shows the value of MVXHOST.
    EXPECT_EQ(driver.shown_text(object(server_field)), "mill");
    EXPECT_EQ(driver.shown_text(object(limit_field)), "4");
}

TEST_F(SetupDialog, SaveWritesWhatWasChosenAndKeepsTheOtherKeys) {
    open("SHOP=north\n");
    choose_inches();
    driver.click("Diameter");
    driver.click("Deutsch (all)");
    // Batch use is off at this point, so the field takes no text; after the click on the box below
    // it does.
    driver.type(object(server_field), "ignored while batch use is off");
    EXPECT_EQ(object(server_field).text(), "");
    driver.click(object(batch_box));
    driver.type(object(server_field), "c++host");
    driver.type(object(limit_field), "10");
    driver.click("Save");
    driver.click("Exit");

    EXPECT_FALSE(window->on_screen());
    // SHOP was not touched in the window and must survive the rewriting of the file beside the new
    // values.
    for (const auto& [name, value] : {std::pair{"MVXUNITS", "inch"},
                                      {"MVXUSERAD", "diameter"},
                                      {"MVXLANG", "all"},
                                      {"MVXUSEBATCH", "on"},
                                      {"MVX_BATCH_SERVER", "c++host"},
                                      {"MVX_BATCH_LIMIT", "10"},
                                      {"SHOP", "north"}}) {
        EXPECT_EQ(reloaded(name), value) << name;
    }
}

// "Yes" saves and leaves, "No" leaves without saving, and "Cancel" does neither. The file holds no
// units in any of the rounds before the answer, so "mm" is what an unset MVXUNITS reads as.
TEST_F(SetupDialog, ExitAsksAboutChanges) {
    struct Case {
        const char* answer;
        bool stays;
        const char* units;
    };
    for (const Case& c :
         {Case{"Yes", false, "inch"}, {"No", false, "mm"}, {"Cancel", true, "mm"}}) {
        SCOPED_TRACE(c.answer);
        open();
        choose_inches();
        driver.will_answer(c.answer);
        driver.click("Exit");
        EXPECT_EQ(window->on_screen(), c.stays);
        EXPECT_EQ(reloaded("MVXUNITS"), c.units);
    }
}

TEST_F(SetupDialog, ClosingTheFrameIsExitAndEscapeCancelsTheQuestion) {
    open();
    choose_inches();
    // The question waits for its answer while the frame is being closed, so the key press is
    // arranged beforehand. Escape acts as Cancel here, while Enter in the second half takes Yes
    // and saves.
    driver.when_waiting([&](kit::Window&) { driver.press(KeyName::escape); });
    driver.close(*window);
    EXPECT_TRUE(window->on_screen());

    driver.when_waiting([&](kit::Window&) { driver.press(KeyName::enter); });
    driver.close(*window);
    EXPECT_FALSE(window->on_screen());
    EXPECT_EQ(reloaded("MVXUNITS"), "inch");
}

TEST_F(SetupDialog, ClosingTheQuestionFromItsFrameMeansNo) {
    open();
    choose_inches();
    // Unlike Escape, which keeps the window, closing the question's own frame lets the window go
    // and drops the changes.
    driver.when_waiting([&](kit::Window& question) { driver.close(question); });
    driver.click("Exit");
    EXPECT_FALSE(window->on_screen());
    EXPECT_EQ(reloaded("MVXUNITS"), "mm");
}

TEST_F(SetupDialog, EditedInstallPathsAreNeverSavedSoExitStillAsks) {
    open();
    // The string files lie in `txt`, so the directory exists and the edit passes the path check.
    // MVXBIN still reads back as "bin" after both the Save and the answered question.
    driver.type(object(bin_field), "txt");
    driver.click("Save");
    driver.will_answer("Yes");
    driver.click("Exit");
    EXPECT_EQ(reloaded("MVXBIN"), "bin");
}

TEST_F(SetupDialog, AFailedSaveSaysSoAndKeepsTheWindowAndTheChanges) {
    open();
    choose_inches();
    // From here every write is made to fail, until the empty function below lifts the fault.
    platform::set_write_fault([] { return true; });
    driver.will_answer("OK");
    driver.click("Save");
    // Exit first asks whether to save; the save behind the Yes then fails and raises a message of
    // its own, hence two answers.
    driver.will_answer("Yes");
    driver.will_answer("OK");
    driver.click("Exit");
    platform::set_write_fault({});
    EXPECT_THAT(driver.messages, ElementsAre(HasSubstr("environ.cfg' cannot be written"),
                                             HasSubstr("Save the settings"),
                                             HasSubstr("environ.cfg' cannot be written")));
    EXPECT_TRUE(window->on_screen());
    EXPECT_EQ(home.read(site_file), "[var]\n");

    // The units are not chosen again: the refused changes are still in the window, and this save
    // carries them to the file.
    driver.click("Save");
    EXPECT_EQ(reloaded("MVXUNITS"), "inch");
}

TEST_F(SetupDialog, ASettingTooLongToLoadBackFailsTheSave) {
    open("MVXUSEBATCH=on\n");
    driver.click("Preferences");
    // The value is refused before anything is written, so the file keeps its old content,
    // including the setting it was opened with.
    driver.type(object(server_field), std::string(300, 's'));
    driver.will_answer("OK");
    driver.click("Save");
    EXPECT_THAT(driver.messages, ElementsAre(HasSubstr("too long")));
    EXPECT_EQ(home.read(site_file), "[var]\nMVXUSEBATCH=on\n");
}

TEST_F(SetupDialog, BadInstallPathsAreAllReportedAndKeepTheUserOnThePage) {
    open();
    // The messages must carry both values whole: 600 characters without being cut, and "100%s"
    // without its percent sign being taken for a conversion.
    const std::string long_name(600, 'n');
    driver.type(object(home_field), "100%s");
    driver.type(object(bin_field), long_name);
    driver.click("Installation");  // already on show: not even checked
    for (const char* const button : {"Preferences", "Save", "Exit"}) {
        EXPECT_TRUE(window->on_screen());
        driver.messages.clear();
        // One answer for each bad path, since both are reported in the same attempt and not only
        // the first.
        driver.will_answer("OK");
        driver.will_answer("OK");
        driver.click(button);
        EXPECT_THAT(driver.messages,
                    ElementsAre("The installation directory '100%s' does not exist.",
                                HasSubstr(long_name)));
        EXPECT_EQ(page(), install_group);
    }
    // Exit reports the same two paths but then closes the window, and it puts no question about
    // saving. Preferences and Save leave the user on the page.
    EXPECT_FALSE(window->on_screen());
}

// `refused` gets the bad value and `entered` is the field typed in last, from which Enter is
// pressed. Where they differ, as with `bin_field` and `home_field`, the keyboard has to move from
// the second to the first.
TEST_F(SetupDialog, AfterARefusedPageTheKeyboardIsInTheRefusedField) {
    struct Case {
        const char* page;
        int refused;
        std::string bad_value;
        int entered;
        std::vector<std::string> answers;
    };
    for (const Case& c : {Case{"Installation", bin_field, "nowhere", bin_field, {"OK"}},
                          {"Installation", bin_field, "nowhere", home_field, {"OK"}},
                          {"Data directories", ppdir_field, "nowhere", ppdir_field, {"OK"}},
                          {"Preferences", limit_field, "1 0", server_field, {"OK"}}}) {
        SCOPED_TRACE(c.refused);
        open("MVXUSEBATCH=on\n");
        driver.click(c.page);
        const int shown = page();
        driver.type(object(c.refused), c.bad_value);
        // Typing the text already shown moves the keyboard to this field without changing its
        // value. Where both fields are the same, it types the bad value once more.
        driver.type(object(c.entered), driver.shown_text(object(c.entered)));
        for (const std::string& answer : c.answers) {
            driver.will_answer(answer);
        }
        driver.press(KeyName::enter);
        EXPECT_EQ(page(), shown);
        EXPECT_TRUE(driver.has_focus(object(c.refused)));
    }
}

TEST_F(SetupDialog, AMissingDataDirectoryIsCreatedOnlyAfterAYes) {
    struct Case {
        std::string directory;
        std::vector<std::string> answers;
        bool accepted;
        bool created;
    };
    // Only the last level of a path is created: "two/levels" fails after the Yes because "two" is
    // missing, and a further message needs its OK. A path starting with "./" is never created
    // here. It passes unasked if its parent exists, and otherwise a Yes accepts it as it stands.
    for (const Case& c : {Case{"refused", {"No"}, false, false},
                          {"wanted", {"Yes"}, true, true},
                          {"two/levels", {"Yes", "OK"}, false, false},
                          {"./creatable", {}, true, false},
                          {"./two/levels", {"No"}, false, false},
                          {"./two/levels", {"Yes"}, true, false}}) {
        SCOPED_TRACE(c.directory);
        open();
        driver.click("Data directories");
        // A click on this field opens the directory browser, so the text is set by a request
        // instead of by typing.
        object(dataout_field).information(kit::requests::set_text, c.directory);
        for (const std::string& answer : c.answers) {
            driver.will_answer(answer);
        }
        driver.click(object(next));
        EXPECT_EQ(page(), c.accepted ? preferences_group : data_group);
        EXPECT_EQ(home.exists(c.directory), c.created);
    }
}

TEST_F(SetupDialog, EachDirectoryHasItsOwnMessage) {
    // The data page checks the post-processor and output directories and stops the first Save
    // there, before the missing input and plan directories are reported. The second window leaves
    // the first two unset, so that the preferences page can be reached and checked.
    open("MVXDATAIN=/no/in\nMVXDATAGAM=/no/plans\nMVXDATAOUT=/no/out\n[path]\nPP=/no/pp\n");
    driver.click("Data directories");
    driver.will_answer("OK");
    driver.will_answer("No");
    driver.click("Save");
    open("MVXDATAIN=/no/in\nMVXDATAGAM=C:/no/plans\n");
    driver.click("Preferences");
    driver.will_answer("No");
    driver.will_answer("No");
    driver.click("Save");
    // The list gathers the messages of both windows. Paths are shown with backslashes, one at the
    // end and no drive, even for the one given as "C:/no/plans".
    EXPECT_THAT(driver.messages, ElementsAre(HasSubstr("post-processor directory '\\no\\pp\\'"),
                                             HasSubstr("output directory '\\no\\out\\'"),
                                             HasSubstr("input directory '\\no\\in\\'"),
                                             HasSubstr("plan directory '\\no\\plans\\'")));
}

TEST_F(SetupDialog, TheBatchLimitMustBeDigitsEvenWithBatchUseOff) {
    for (const char* const limit : {"1 0", "", "-1"}) {
        open("MVXUSEBATCH=on\n");
        driver.click("Preferences");
        driver.type(object(limit_field), limit);
        // The value is typed while batch use is on; switching it off afterwards does not spare the
        // limit from the check, so Finish stays on this page.
        driver.click(object(batch_box));
        driver.will_answer("OK");
        driver.click("Finish");
        EXPECT_EQ(page(), preferences_group) << limit;
    }
}

TEST_F(SetupDialog, AnUnknownLanguageIsReportedAndSavedAsEnglish) {
    // The message comes up during `open`, so its answer must be queued before. Its button reads
    // "Ok", not "OK" as in the window's own messages.
    driver.will_answer("Ok");
    open("MVXLANG=xyz\n");
    EXPECT_THAT(driver.messages, ElementsAre("No string file for language: 'xyz'. Using default."));
    driver.click("Preferences");
    driver.click("Save");
    EXPECT_EQ(reloaded("MVXLANG"), "ang");
}

TEST_F(SetupDialog, ADirectoryPickedInTheBrowserIsSaved) {
    constexpr kit::EventCode browser_ok = 6001;
    home.make_directory("data/C++");
    open();
    driver.click("Data directories");
    driver.click(object(dataout_field));
    ASSERT_NE(&driver.front(), window.get());
    driver.click("C++");
    // The button is recognised by the event code it carries, not by its text or number.
    driver.click(*driver.front().find_if([](const kit::Object& candidate) {
        const auto* const button = dynamic_cast<const kit::Button*>(&candidate);
        return button != nullptr && button->value == browser_ok;
    }));
    ASSERT_EQ(&driver.front(), window.get());
    // Walking through directories in the browser must not leave the program in another current
    // directory.
    EXPECT_TRUE(platform::same_file(".", home.path()));

    const std::string picked = home.normalised("data/C++") + "\\";
    EXPECT_EQ(driver.shown_text(object(dataout_field)), picked);
    driver.click("Save");
    // The field shows the picked path without a drive, but the saved variable gets "c:" in front.
    EXPECT_EQ(reloaded("MVXDATAOUT"), "c:" + picked);
}

TEST_F(SetupDialog, ShowsEveryDirectoryInOneForm) {
    home.make_directory("in");
    open("MVXBIN=c:" + home.path("bin") + "\nMVXDATAIN=C:" + home.path("in") + "\n");
    // The home and bin fields show no backslash at the end, while the data directories do; hence
    // one is added to this side only.
    EXPECT_EQ(driver.shown_text(object(home_field)) + "\\", home.normalised(""));
    EXPECT_EQ(driver.shown_text(object(bin_field)), home.normalised("bin"));
    driver.click("Preferences");
    EXPECT_EQ(driver.shown_text(object(datain_field)), home.normalised("in") + "\\");
    driver.click("Save");
    driver.click("Exit");
    EXPECT_FALSE(window->on_screen());
}

TEST_F(SetupDialog, SavesADirectoryAsItWasLoaded) {
    home.make_directory("in");
    open("MVXDATAIN=C:" + home.path("in") + "\n");
    choose_inches();
    driver.click("Save");
    EXPECT_EQ(reloaded("MVXUNITS"), "inch");
    // The drive letter stays a capital as it was loaded, in contrast to the "c:" given to a path
    // picked in the browser. Separators are still turned into backslashes and one is added at the
    // end.
    EXPECT_EQ(reloaded("MVXDATAIN"), "C:" + home.normalised("in") + "\\");
}

TEST_F(SetupDialog, TheKeyboardAloneChangesAndSavesASetting) {
    open();
    // The bound of 20 presses ends the loop if the control never gets the keyboard; the key
    // pressed next then goes astray and a later expectation fails.
    const auto tab_to = [&](std::string_view text) {
        for (int presses = 0; presses < 20 && !driver.has_focus(driver.showing(text)); ++presses) {
            driver.press(KeyName::tab);
        }
    };
    tab_to("bin");
    // Enter in a text field moves on to the next page.
    driver.press(KeyName::enter);
    EXPECT_EQ(page(), data_group);
    for (const char* const button : {"Preferences", "Inches", "Save"}) {
        tab_to(button);
        driver.press(KeyName::space);
    }
    // Everything is saved by now, so Escape closes the window without a question.
    driver.press(KeyName::escape);
    EXPECT_FALSE(window->on_screen());
    EXPECT_EQ(reloaded("MVXUNITS"), "inch");
}

class SetupLanguage : public SetupDialog, public testing::WithParamInterface<std::string> {
protected:
    /// The sections and keys of a string file, each with the conversions of its text.
    std::vector<std::string> outline(const std::string& language) const {
        std::vector<std::string> keys;
        const std::string file = home.read("txt/setupstr." + language);
        for (const std::string_view line : platform::split(file, "\n")) {
            if (!line.starts_with('#')) {
                // The key is followed by the number of percent signs on its line, so `KEY=%s of
                // %s` gives "KEY2". A section line has no equals sign and is kept whole.
                keys.push_back(platform::concat(line.substr(0, line.find('=')),
                                                std::ranges::count(line, '%')));
            }
        }
        return keys;
    }
};

TEST_P(SetupLanguage, HasEveryTextAndRoomForIt) {
    // The lists are compared in order, so a string file must have its keys in the same sequence as
    // "ang", not just the same set.
    EXPECT_EQ(outline(GetParam()), outline("ang"));
    open("MVXHOST=mill\nMVXLANG=" + GetParam() + "\n");
    // Four rounds cover the three numbered pages and the last one; the final click on `next`
    // changes nothing.
    for (int i = 0; i < 4; ++i) {
        EXPECT_THAT(driver.clipped_texts(), IsEmpty());
        // Looks for a named object with no text, or for a text that looks like a key, such as
        // "BTN_CANCEL". Either would mean that the string file did not supply it.
        EXPECT_EQ(window->find_if([](const kit::Object& shown) {
            const bool is_label = !shown.name.empty();
            return (is_label && shown.text().empty()) ||
                   testing::Matches(testing::MatchesRegex("[A-Z]+_[A-Z_]+"))(shown.text());
        }),
                  nullptr);
        driver.click(object(next));
    }
    window->first_run = true;
    // The button is answered by its text in the language under test, so the question raised by
    // Exit must use that same string.
    driver.will_answer(state.strings.text(generic_section, "BTN_CANCEL"));
    driver.click(object(exit_button));
}

INSTANTIATE_TEST_SUITE_P(, SetupLanguage,
                         testing::Values("ang", "jpn", "fra", "all", "esp", "por", "ita"),
                         [](const auto& language) { return language.param; });

}  // namespace
}  // namespace mvx::mvxsetup
