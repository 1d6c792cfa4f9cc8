/*
 * Drives the directory browser through its window as a user would: a test runs a request, clicks
 * or types, and reads back the selection line, the lists and the answer sent to the requesting
 * window. The service is made on the first run and kept, so a second run in a test reuses it
 * unless it was reset. The program's own directory has to be in force again once the browser is
 * closed. Mode, filter, hooks and quick choices of the request decide what a click or a confirmed
 * name does.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "core/environ.h"
#include "core/scoped_value.h"
#include "mvxsetup/browser/directory_service.h"
#include "platform/environment.h"
#include "platform/filesystem.h"
#include "tests/mvxsetup/controls/desk.h"

namespace mvx::mvxsetup {
namespace {

using test::KeyName;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Browser : public test::Desk {
protected:
    Browser() {
        for (const char* name : {"a.dat", "B.DAT", "c.stl", "Mill/x", "mill/y", "lathe 2/in/z"}) {
            home.write(std::string("shop/") + name, "");
        }
    }

    void run(ServiceMode mode, ServiceRequest request = {}) {
        if (!service) {
            service.emplace(state.directory_services);
        }
        request.requester = &window;
        request.reply_event = 71;
        request.mode = mode;
        request.name = request.name.empty() ? home.path("shop") : request.name;
        // Clears the last answer, so that reply() cannot return one from an earlier run.
        window.last_data = {};
        service->run(request);
    }

    void enter(std::string_view text) {
        driver.type(parts().selection, text);
        driver.press(KeyName::enter);
    }

    const BrowserParts& parts() { return service->window().parts(); }
    std::string selection() { return driver.shown_text(parts().selection); }
    std::string listed() { return parts().directory_list.current()->text(); }
    std::optional<std::string> reply() { return kit::text_of(window.last_data); }

    std::optional<DirectoryService> service;
};

TEST_F(Browser, ListsTheWayDownAndThenTheSubDirectories) {
    run(ServiceMode::directory_any);
    const std::vector<std::string> rows = texts_in(parts().directory_list);
    EXPECT_EQ(rows.front(), "c:\\");
    // The way down ends with the open directory, and its sub-directories follow, sorted here
    // without regard to case; the files further down come with capitals first.
    EXPECT_THAT(std::span(rows).last(4), ElementsAre("shop", "lathe 2", "Mill", "mill"));
    EXPECT_EQ(listed(), "shop");
    EXPECT_EQ(driver.shown_text(parts().drive_box), "c:");
    EXPECT_TRUE(driver.has_focus(parts().selection));

    EXPECT_THAT(texts_in(parts().file_list), IsEmpty());
    driver.click(parts().show_files);
    EXPECT_THAT(texts_in(parts().file_list), ElementsAre("B.DAT", "a.dat", "c.stl"));
    driver.click("c:\\");
    EXPECT_EQ(selection(), "c:\\");
}

TEST_F(Browser, OpensTheDirectoryOfAnEntryWhateverItsLabelOrCase) {
    platform::set_environment("ENHANCEDSO", "1");
    // The second line of this file goes into the label, but the selection must still show the real
    // directory name.
    home.write("shop/Mill/workzone.txt", "Series\nGears\n");
    run(ServiceMode::directory_old);
    driver.click("Mill [Gears...]");
    EXPECT_EQ(selection(), full("shop/Mill/"));
    driver.click("shop");
    driver.double_click(driver.showing("lathe 2"));
    driver.click("in");
    driver.click("OK");
    EXPECT_EQ(reply(), full("shop/lathe 2/in/"));
}

TEST_F(Browser, FollowsWhatIsTyped) {
    run(ServiceMode::directory_any);
    // The steps build on each other: .. leads back from mill to shop, and q: is no drive, so Mill
    // stays open. A name that does not exist opens the nearest directory that does; new is kept in
    // the line, while the missing gone/too is dropped.
    for (const auto& [typed, directory, line] : std::vector<std::array<std::string, 3>>{
             {"mill", "mill", full("shop/mill/")},
             {"..", "shop", ".."},
             {"Mill/new", "Mill", full("shop/Mill/new")},
             {"q:\\data", "Mill", "q:\\data"},
             {"C" + full("shop/gone/too/").substr(1), "shop", full("shop/")}}) {
        enter(typed);
        EXPECT_EQ(listed(), directory) << typed;
        EXPECT_EQ(selection(), line);
    }
    EXPECT_THAT(window.heard, IsEmpty());
}

TEST_F(Browser, FiltersFilesIgnoringCaseAndDeliversATypedName) {
    run(ServiceMode::file_old, {.filter = "*.stl|b*"});
    EXPECT_THAT(texts_in(parts().filter_box), ElementsAre("*.stl", "b*", ""));
    EXPECT_THAT(texts_in(parts().file_list), ElementsAre("c.stl"));
    driver.click("b*");
    EXPECT_THAT(texts_in(parts().file_list), ElementsAre("B.DAT"));
    // Text with a wildcard is taken as a new filter and not as a name, so the line goes back to
    // the directory.
    enter("*.dat");
    EXPECT_THAT(texts_in(parts().file_list), ElementsAre("B.DAT", "a.dat"));
    EXPECT_EQ(selection(), full("shop/"));

    enter("mill");
    EXPECT_THAT(window.heard, IsEmpty());
    enter("y");
    EXPECT_EQ(reply(), full("shop/mill/y"));
}

TEST_F(Browser, StaysOpenOnANameThatIsRefused) {
    run(ServiceMode::directory_any);
    driver.type(parts().selection, full("shop/a.dat"));
    // The answer has to be arranged first, because the message comes up during the click.
    driver.will_answer("OK");
    driver.click("OK");
    EXPECT_THAT(driver.messages,
                ElementsAre("'" + full("shop/a.dat") + "' - This is a file, not a directory."));
    EXPECT_EQ(selection(), full("shop/a.dat"));
    EXPECT_THAT(window.heard, IsEmpty());
}

TEST_F(Browser, JudgesARelativeNameFromTheProgramsOwnDirectory) {
    // There is no out below shop, the directory on show, so the name can be accepted only if it is
    // judged from work.
    home.make_directory("work/out");
    run(ServiceMode::directory_old);
    driver.type(parts().selection, ".\\out");
    driver.click("OK");
    EXPECT_EQ(reply(), ".\\out\\");
}

TEST_F(Browser, GivesTheProgramItsDirectoryBackHoweverItCloses) {
    // The last way out destroys the service while its window is open, and has to leave things as
    // the others do.
    for (const std::function<void()>& leave : std::vector<std::function<void()>>{
             [&] { driver.click("Cancel"); }, [&] { driver.press(KeyName::escape); },
             [&] { driver.close(service->window()); }, [&] { service.reset(); }}) {
        run(ServiceMode::directory_any);
        driver.click("Mill");
        leave();
        EXPECT_EQ(&driver.front(), &window);
        EXPECT_EQ(platform::current_directory(), full("work"));
    }
    EXPECT_THAT(window.heard, IsEmpty());
}

TEST_F(Browser, ListsSomethingWhenItsStartIsOnNoDrive) {
    run(ServiceMode::directory_any, {.name = "q:\\data"});
    EXPECT_EQ(selection(), full("work/"));
}

TEST_F(Browser, DeliversNamesAsLongAsAFieldHolds) {
    std::string deep = "shop/" + std::string(200, 'd') + '/' + std::string(200, 'e') + '/';
    // Fills the path up to exactly 609 characters, spread over several names since a single one
    // could not be that long.
    deep += std::string(609 - full(deep).size(), 'f');
    home.make_directory(deep + "/g");
    run(ServiceMode::directory_any, {.name = full(deep + "/g")});
    // The path with \g has 611 characters; confirming it brings a message, and the browser stays
    // open for the shorter one.
    driver.will_answer("OK");
    driver.click("OK");

    enter(full(deep));
    driver.click("OK");
    EXPECT_EQ(reply(), full(deep + '/'));
}

TEST_F(Browser, IgnoresClicksOnDirectoriesWhenBlocked) {
    platform::set_environment("BLOCKDSO", "1");
    run(ServiceMode::directory_any);
    driver.click("Mill");
    EXPECT_EQ(selection(), full("shop/"));
    // The block concerns clicks; a typed name still opens the directory.
    enter("Mill");
    EXPECT_EQ(selection(), full("shop/Mill/"));
}

TEST_F(Browser, LetsItsHooksConfirmADirectory) {
    const auto is_mill = [](std::string_view path) { return path.ends_with("\\mill\\"); };
    run(ServiceMode::directory_any, {.hooks = {.open = is_mill}});
    // The open hook says yes to this path, so one click confirms it without OK.
    driver.click("mill");
    EXPECT_EQ(reply(), full("shop/mill/"));

    run(ServiceMode::directory_any, {.hooks = {.repeat = [](std::string_view) { return true; }}});
    driver.click("Mill");
    EXPECT_EQ(reply(), std::nullopt);
    // The repeat hook comes into play when the directory already open is clicked again.
    driver.click("Mill");
    EXPECT_EQ(reply(), full("shop/Mill/"));
}

TEST_F(Browser, OffersTheLastFourDirectoriesAndConfirmsTheOnePicked) {
    // The second 2 is not moved to the front: after 1, 2, 3 the list stays 3, 2, 1, then 4 and 5
    // go before it and 1 drops out.
    for (const char* name : {"1", "2", "3", "2", "4", "5"}) {
        home.make_directory(name);
        run(ServiceMode::directory_any, {.name = full(name)});
        driver.click("OK");
    }
    home.remove("3");  // and is still what the user asks for, not the directory above it
    run(ServiceMode::directory_any, {.choices = QuickChoice::previous});
    // Set up before the click, since the list of choices waits for its answer during it.
    driver.when_waiting([&](kit::Window& list) {
        EXPECT_THAT(texts_in(dynamic_cast<kit::Container&>(*list.first())),
                    ElementsAre("(no choice)", full("5/"), full("4/"), full("3/"), full("2/")));
        driver.click(full("3/"));
    });
    driver.click("Previous");
    EXPECT_EQ(reply(), full("3/"));
}

TEST_F(Browser, KeepsItsQuickChoicesOnlyWhenAsked) {
    const core::ScopedValue list(state.directory_services.quick_choice_lists.block,
                                 full("shop/mill"));
    run(ServiceMode::directory_any, {.choices = QuickChoice::block});
    // With keep_buttons the Block of the run before stays beside the new Start-up; the run after
    // this one does not ask for it, and Block is gone.
    run(ServiceMode::directory_any,
        {.choices = QuickChoices(QuickChoice::keep_buttons) | QuickChoice::startup});
    EXPECT_THAT(texts_in(*driver.showing("Block").parent()), ElementsAre("Block", "Start-up"));
    driver.click("Block");  // a single choice is opened, and not confirmed
    EXPECT_EQ(selection(), full("shop/mill/"));

    run(ServiceMode::directory_any);
    EXPECT_ANY_THROW(static_cast<void>(driver.showing("Block")));
    driver.click("Cancel");
    // Three runs have followed each other without closing, and the directory to go back to is
    // still that of before the first.
    EXPECT_EQ(platform::current_directory(), full("work"));
}

TEST_F(Browser, HasEveryTextInEveryLanguageAndRoomForIt) {
    const auto keys_in = [this](const std::string& language) {
        std::vector<std::string> keys;
        std::istringstream file(home.read("txt/mvxdso." + language));
        for (std::string line; std::getline(file, line);) {
            if (const std::size_t equals = line.find(" = "); equals != std::string::npos) {
                keys.push_back(line.substr(0, equals));
            }
        }
        return keys;
    };
    for (const char* language : {"ang", "jpn", "fra", "all", "esp", "por", "ita"}) {
        // The service and the loaded texts must both go, or the next language could be shown with
        // the old ones.
        service.reset();
        core::free_text_store();
        platform::set_environment("MVXLANG", language);
        run(ServiceMode::file_any,
            {.choices = QuickChoices(QuickChoice::startup) | QuickChoice::previous |
                        QuickChoice::surface | QuickChoice::block});
        EXPECT_EQ(keys_in(language), keys_in("ang"));
        // Without a fallback a missing text cannot hide behind another one.
        EXPECT_TRUE(service_text(state.directory_services, "FILE_ANY", Fallback::none)) << language;
        EXPECT_THAT(driver.clipped_texts(), IsEmpty()) << language;
    }
}

}  // namespace
}  // namespace mvx::mvxsetup
