/*
 * Loads message files into a store, changes the store and writes it back, and checks texts,
 * origins and files on the way. A store can hold several files loaded in order; a later value for
 * a key hides the earlier one but can take it in with a plus. Storing under a file's name must
 * write the lines that belong to that file, in a form that loads back to the same values. If that
 * cannot be done, or a write fails, the old file has to survive and no temporary file may remain.
 */
#include <gmock/gmock.h>

#include "core/message_file.h"
#include "core/messages.h"
#include "platform/environment.h"
#include "platform/file.h"
#include "platform/hex.h"
#include "tests/support/child.h"
#include "tests/support/reports.h"

namespace mvx::core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Messages : public testing::Test {
protected:
    // The text is merged into whatever the store already holds, so calling this twice without
    // freeing the store layers the second file over the first.
    Status load_file(const std::string& name, std::string_view text) {
        home.write("work/" + name, text);
        return load_messages(store, name);
    }

    void load(const std::string& name, std::string_view text) {
        ASSERT_EQ(load_file(name, text), Status::ok);
    }

    // Starts from an empty store, so that what is found afterwards must come from the files, in
    // the given order.
    void reload(const std::vector<std::string>& names) {
        free_message_store(store);
        for (const std::string& name : names) {
            ASSERT_EQ(load_messages(store, name), Status::ok);
        }
    }

    std::optional<std::string> value(std::string_view key) const {
        return std::optional<std::string>(get_message_value(store.get(), 0, key));
    }

    std::vector<std::string> texts(int section = 0) const {
        std::vector<std::string> all;
        while (const auto text = message_text(store.get(), section, static_cast<int>(all.size()))) {
            all.emplace_back(*text);
        }
        return all;
    }

    test::Installation home;
    test::CapturedReports reports;
    MessageStorePtr store;
};

TEST_F(Messages, AFileLoadsLineByLineWithItsDuplicates) {
    load("f", "before = ignored\r\n[a] rest\r\n  key = a##b # note\r\n# comment\n\n// kept\n" +
                  std::string(254, 'x') + "\r\n" + std::string(255, 'y') +
                  "\nlast = 1\n[a]\nk = 2\n[" + std::string(40, 's'));

    EXPECT_THAT(texts(), ElementsAre("  key = a#b ", "// kept", std::string(254, 'x'),
                                     std::string(254, 'y'), "y", "last = 1"));
    // A repeated section is kept apart at index 1, while a search by name finds the first, at
    // index 0.
    EXPECT_THAT(texts(1), ElementsAre("k = 2"));
    EXPECT_EQ(section_index(store.get(), "a"), 0);
    EXPECT_EQ(section_name(store.get(), 2), std::string(31, 's'));
    EXPECT_EQ(message_origin(*store, get_message_value(store.get(), 0, "last")->data()),
              "from 'f' line 10");
    EXPECT_EQ(load_messages(store, "missing"), Status::not_found);
    EXPECT_THAT(reports.fatals, IsEmpty());
}

TEST_F(Messages, ConditionsChooseTheBlocks) {
    platform::set_environment("A", "two words");
    load("f", R"([s]
/if A
1
/endif
/if (A == two words )
2
/else
no
/endif
/if {A != two words}
  /if A
  no
  /else
  /nonsense
  /endif
/else
3
/endif
/if NOWHERE
no
/endif
/if NOWHERE != 1
no
/endif
)");
    // Inside a skipped block the nested conditions are just paired up, so /nonsense raises no
    // error there.
    EXPECT_THAT(texts(), ElementsAre("1", "2", "3"));
    EXPECT_THAT(reports.errors, ElementsAre("load_messages: file 'f' line 22, unknown variable : "
                                            "/if NOWHERE != 1\n"));
}

TEST_F(Messages, WrongSyntaxIsFatal) {
    // Seven nested conditions are accepted and the eighth is fatal. A block of this kind left open
    // is reported with -1 at the end of the file, but a skipped one with the line reached, 3 in
    // the case of NOWHERE.
    const std::string open = "/if PC\n";
    const std::pair<std::string, std::string> cases[] = {
        {"\n/include x", "2 : Unknown keyword : '/include x'"},
        {"/else", "1 : '/else' without '/if'"},
        {"/endif", "1 : '/endif' without '/if'"},
        {"/if PC > 1", "1 : invalid condition: /if PC > 1"},
        {"/if", "1 : invalid condition: /if"},
        {"/if NOWHERE\nx\n", "3 : '/if' without '/endif'"},
        {open, "-1 : '/if' without '/endif' at end of file."},
        {open + open + open + open + open + open + open + open,
         "8 : too many nested conditions: /if PC"},
    };
    for (const auto& [text, report] : cases) {
        reports.fatals.clear();
        EXPECT_EQ(load_file("f", text), Status::failed);
        EXPECT_THAT(reports.fatals, ElementsAre("load_messages: file 'f', line " + report));
    }
}

TEST_F(Messages, OnlyParametersCanBeMergedOrSet) {
    load("base", "[s]\nk = 1");
    EXPECT_EQ(set_parameter(*store, 0, " novalue"), Status::failed);
    // The section [s] exists already, so this is a merge, where a line without = is refused
    // although a first load takes it.
    EXPECT_EQ(load_file("more", "[s]\nword"), Status::failed);
    EXPECT_THAT(
        reports.errors,
        ElementsAre(
            "set_parameter : The program is trying to modify a non-parameter message: [s] "
            "novalue\n",
            "load_messages: file 'more', trying to modify a non-parameter message: [s] word\n"));
    EXPECT_THAT(reports.fatals,
                ElementsAre("load_messages: file 'more', line 0 : Error loading file."));
}

TEST_F(Messages, APlusStandsForTheEarlierValue) {
    load("base", "[s]\nPATH = a++\nLONE = 1+2\nK+ = old");
    load("more", "[s]\nPATH = +;b\nK+ = new");
    EXPECT_EQ(set_parameter(*store, 0, "PATH = +;c++;+"), Status::ok);

    // A single + takes in the earlier value and ++ is a plain plus: a++ gives a+, the next file
    // makes it a+;b, and +;c++;+ puts that at both ends of ;c+;.
    EXPECT_EQ(value("PATH"), "a+;b;c+;a+;b");
    EXPECT_EQ(value("LONE"), "1+2");
    EXPECT_EQ(value("K+"), "new");
    EXPECT_EQ(value("path"), std::nullopt);
    EXPECT_EQ(message_origin(*store, get_message_value(store.get(), 0, "PATH")->data()),
              "set by program");
}

TEST_F(Messages, AReferenceToNowhereOrToItselfIsInvalid) {
    // The pool holds the path "f" in four bytes, then the first header in twelve.
    load("f", "[s]\nSELF = a+(" + platform::upper_hex_word(16) + ")b\nWILD = +(7FFFFFFF)");
    // Offset 16, 4 bytes of path plus 12 of header, is the text of SELF itself, so following the
    // reference would never end.
    EXPECT_EQ(value("SELF"), "a$(MVXNULL)b");
    EXPECT_EQ(value("WILD"), "$(MVXNULL)");
}

TEST_F(Messages, SlotsAreSetDeletedAndRevived) {
    load("f", "[s]\nk = 1");
    // Slots 1 and 2 do not exist yet and are filled with a placeholder, so the indexes up to 3
    // have no gap.
    EXPECT_EQ(set_message(*store, 0, 3, "a\\nb\\t"), Status::ok);
    EXPECT_EQ(delete_parameter(*store, 0, " k = whatever"), Status::ok);
    EXPECT_EQ(delete_parameter(*store, 0, "other"), Status::no_such_key);
    EXPECT_EQ(delete_parameter(*store, 1, "k"), Status::failed);
    expand_store_newlines(*store);

    EXPECT_THAT(texts(), ElementsAre("", "undefined message", "undefined message", "a\nb\\t"));
    EXPECT_EQ(value("k"), std::nullopt);
    // The new value goes into the emptied slot 0 and not to the end, so the other indexes stay the
    // same.
    EXPECT_EQ(set_parameter(*store, 0, "k = 2"), Status::ok);
    EXPECT_EQ(texts()[0], "k = 2");
}

TEST_F(Messages, EachFileIsStoredWithItsOwnLines) {
    load("base", "[s]\nA = base\nB = base\nGONE = 1\n[other]\nC = base");
    load("site", "[s]\nB = site\nGONE = 2");
    // The mark keeps GONE out of the single files, but storing everything still writes it.
    EXPECT_EQ(mark_deleted(*store, 0, "GONE"), Status::ok);
    EXPECT_EQ(set_parameter(*store, 0, "NEW = 1"), Status::ok);
    // A parameter set in this mode is left out of site and appears just in the full store. The
    // switch takes no store as argument, so it is set back at once.
    set_parameter_mode(false);
    EXPECT_EQ(set_parameter(*store, 0, "WINDOWS = 1"), Status::ok);
    set_parameter_mode(true);

    ASSERT_EQ(store_messages(store.get(), ".\\SITE"), Status::ok);
    EXPECT_EQ(home.read("work/site"), "[s]\nB = site\nNEW = 1\n");
    ASSERT_EQ(store_messages(store.get(), "base"), Status::ok);
    EXPECT_EQ(home.read("work/base"), "[s]\nA = base\nB = base\n[other]\nC = base\n");
    ASSERT_EQ(store_all_messages(store.get(), "all"), Status::ok);
    EXPECT_EQ(home.read("work/all"),
              "[s]\nA = base\nB = site\nGONE = 2\nNEW = 1\nWINDOWS = 1\n[other]\nC = base\n");
    EXPECT_THAT(home.list("work"), ElementsAre("all", "base", "site"));
}

TEST_F(Messages, WhatWasStoredLoadsBackUnchanged) {
    load("base", "[s]\nLIST = a\nTAIL = a");
    load("site", "[s]\nLIST = +;b\nOWN = 1+1");
    for (const char* text : {"LIST = +;c", "TAIL = +;z", "OWN = +;c++", "HASH = no. #1 ##2",
                             "TWICE = x", "TWICE = +y"}) {
        EXPECT_EQ(set_parameter(*store, 0, text), Status::ok);
    }

    for (int round = 0; round < 3; ++round) {
        // The second round stores the same memory again, to show that storing changes nothing in
        // it, and then reloads; the third stores what was reloaded.
        ASSERT_EQ(store_messages(store.get(), "site"), Status::ok);
        // LIST starts with + because its a belongs to base, while OWN and TWICE have nothing below
        // site and are written out. Plain + and # signs are doubled so that loading gives them
        // back single.
        EXPECT_EQ(home.read("work/site"),
                  "[s]\nLIST = +;b;c\nTAIL = +;z\nOWN = 1++1;c++\nHASH = no. ##1 ####2\n"
                  "TWICE = xy\n");
        if (round > 0) {
            reload({"base", "site"});
        }
        EXPECT_EQ(value("LIST"), "a;b;c");
        EXPECT_EQ(value("OWN"), "1+1;c+");
        EXPECT_EQ(value("HASH"), "no. #1 ##2");
    }
    ASSERT_EQ(store_all_messages(store.get(), "all"), Status::ok);
    reload({"all"});
    EXPECT_EQ(value("LIST"), "a;b;c");
}

TEST_F(Messages, APlusThatLeadsThroughALaterFileKeepsTheValueOfTheStoredOne) {
    load("base", "[s]\nLIST = a");
    load("site", "[s]\nLIST = +;b");
    load("user", "[s]\nLIST = +;u");
    EXPECT_EQ(set_parameter(*store, 0, "LIST = +;c"), Status::ok);

    ASSERT_EQ(store_messages(store.get(), "site"), Status::ok);
    reload({"base", "site"});
    // The file user is not loaded again, so its ;u must have gone into site along with the
    // program's ;c.
    EXPECT_EQ(value("LIST"), "a;b;u;c");
}

TEST_F(Messages, ATextThatWouldNotLoadBackFailsTheStore) {
    // The whole line must fit 254 characters as written: 4 plus 251 is 255, and 126 # signs are
    // doubled to 252, which makes 256. The others would be read back as two lines, a section and a
    // directive.
    const std::string texts[] = {"k = " + std::string(251, 'x'), "k = " + std::string(126, '#'),
                                 "k = a\nb = c", "[k = 1", "/k = 1"};
    for (const std::string& text : texts) {
        free_message_store(store);
        load("f", "[s]\nk = old\n");
        EXPECT_EQ(set_parameter(*store, 0, text), Status::ok);
        EXPECT_EQ(store_messages(store.get(), "f"), Status::failed) << text;
        EXPECT_EQ(home.read("work/f"), "[s]\nk = old\n");
    }
    EXPECT_THAT(home.list("work"), ElementsAre("f"));
}

TEST_F(Messages, AValueThatDoublesAtEveryVersionFailsTheStoreAtOnce) {
    load("f", "[s]\nk = old\n");
    // Each version refers twice to the one before, so the line would hold 4 * 2^64 - 1 characters.
    for (int version = 0; version < 64; ++version) {
        // The three characters of old become 7, then 15, so the length has to be judged without
        // building the text.
        ASSERT_EQ(set_parameter(*store, 0, "k = + +"), Status::ok);
    }
    EXPECT_EQ(store_messages(store.get(), "f"), Status::failed);
    EXPECT_EQ(home.read("work/f"), "[s]\nk = old\n");
    // Merged from the file that is stored, as the versions of a site's file are.
    free_message_store(store);
    load("f", "[s]\nk = old\n");
    std::string doubling = "[s]\n";
    for (int version = 0; version < 64; ++version) {
        doubling += "k = + +\n";
    }
    load("f", doubling);
    EXPECT_EQ(store_messages(store.get(), "f"), Status::failed);
    EXPECT_EQ(home.read("work/f"), doubling);
}

TEST_F(Messages, StoresIntoOneDirectoryAtOnceKeepToTheirOwnFiles) {
    load("f", "[s]\nk = f\n");
    MessageStorePtr other;
    home.write("work/g", "[s]\nk = g\n");
    ASSERT_EQ(load_messages(other, "g"), Status::ok);
    EXPECT_EQ(set_parameter(*store, 0, "k = new f"), Status::ok);
    EXPECT_EQ(set_parameter(*other, 0, "k = new g"), Status::ok);
    home.write("work/messages.tmp", "another store's\n");

    // The second store runs while the first is writing.
    std::optional<Status> second;
    platform::set_write_fault([&] {
        if (!second) {
            // Set before the call because the inner store writes too and comes through this hook
            // again; without it the hook would start one store after another without end.
            second = Status::failed;
            second = store_messages(other.get(), "g");
        }
        return false;
    });
    const Status first = store_messages(store.get(), "f");
    platform::set_write_fault({});

    EXPECT_EQ(first, Status::ok);
    EXPECT_EQ(second, Status::ok);
    EXPECT_EQ(home.read("work/f"), "[s]\nk = new f\n");
    EXPECT_EQ(home.read("work/g"), "[s]\nk = new g\n");
    EXPECT_EQ(home.read("work/messages.tmp"), "another store's\n");
    EXPECT_THAT(home.list("work"), ElementsAre("f", "g", "messages.tmp"));
}

TEST_F(Messages, AFailingDiskLeavesTheOldFile) {
    load("f", "[s]\nk = old\n");
    EXPECT_EQ(set_parameter(*store, 0, "k = new"), Status::ok);
    // Nothing has to be prepared between the rounds, since a failed store must leave the directory
    // as it was.
    const int writes = test::fail_each_write({
        .prepare = [] {},
        .body = [&] { return code(store_messages(store.get(), "f")); },
        .check =
            [&](const test::Outcome& outcome) {
                EXPECT_EQ(outcome.status, 255);
                EXPECT_EQ(home.read("work/f"), "[s]\nk = old\n");
                EXPECT_THAT(home.list("work"), ElementsAre("f"));
            },
    });
    EXPECT_GT(writes, 1);

    // The failed writes above left their reports in child processes, so the fatal report of this
    // call is the only one seen here.
    EXPECT_EQ(store_messages(store.get(), "nowhere\\f"), Status::failed);
    EXPECT_THAT(reports.fatals,
                ElementsAre("Store messages : error opening file 'nowhere\\messages.tmp'"));
}

}  // namespace
}  // namespace mvx::core
