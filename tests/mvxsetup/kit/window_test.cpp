/*
 * Drives real widgets through the `Kit` fixture and checks what the kit's objects make of the
 * input. Clicks and keys go in through the driver; the results are read from `seen`, which lists
 * the program's events that reached a window or group, and from `done`, which lists the user
 * functions that ran. A test that enters a modal loop must queue its steps first, because `run`
 * does not return until the loop has ended.
 */
#include <memory>
#include <string>
#include <vector>

#include <QClipboard>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <gmock/gmock.h>

#include "mvxsetup/kit/button.h"
#include "mvxsetup/kit/controls.h"
#include "mvxsetup/kit/message_box.h"
#include "mvxsetup/kit/qt/peer.h"
#include "platform/program.h"
#include "tests/mvxsetup/driver.h"

namespace mvx::kit {
namespace {

using test::KeyName;
using testing::ElementsAre;

// Event types from here on belong to the tests. Lower ones are passed on without being noted.
constexpr EventCode first_own_event = 5000;
constexpr ButtonFlags posting = ButtonFlag::momentary | ButtonFlag::posts_value;

/// Notes the program's events that reach it.
template <typename Base>
class Noting : public Base {
public:
    using Base::Base;

    // Noting comes before the base class handles the event and does not alter it, so the window or
    // group behaves as it would without this class.
    EventCode event(const Event& event) override {
        if (event.type >= first_own_event) {
            seen.push_back(event.type);
        }
        return Base::event(event);
    }

    std::vector<EventCode> seen;
};

class Kit : public testing::Test {
protected:
    Kit() { window_manager().add(window); }

    // With the default `kind`, pressing the button posts an event whose type is `posted`.
    Button& add_button(Container& parent, int row, EventCode posted, ButtonFlags kind = posting) {
        return parent.emplace<Button>(Region{0, row, 20}, "button", kind, ObjectFlags{}, posted);
    }

    /// Has `object` note what the user does to it.
    void watch(Object& object) {
        // The function returns the event's type after adding one entry, such as "select c shift"
        // for a click with the shift key held.
        object.user_function = [this](Object& source, const Event& event) {
            done.push_back((event.type == events::select ? "select " : "double ") + source.text() +
                           (event.keys.has(Key::shift) ? " shift" : ""));
            return event.type;
        };
    }

    // Members are built in this order and destroyed in reverse, so the application exists before
    // the window and outlasts it.
    test::Driver driver;
    Noting<Window> window{Region{0, 0, 60, 14}};
    std::vector<std::string> done;
};

TEST_F(Kit, APostedEventPassesTheWindowAndTheGroupOfItsButton) {
    auto& left = window.emplace<Noting<Group>>(Region{0, 0, 25, 4}, "left");
    auto& right = window.emplace<Noting<Group>>(Region{30, 0, 25, 4}, "right");
    Button& one = add_button(left, 1, 5001);
    Button& two = add_button(right, 1, 5002);
    Button& grey = add_button(right, 2, 5003);
    // A click on this button must post nothing, so 5003 appears in none of the lists below.
    grey.flags.set(ObjectFlag::non_selectable);

    driver.click(two);
    driver.click(grey);
    driver.click(one);
    // The window sees the events of both groups in the order of the clicks, while each group sees
    // just those of its own button.
    EXPECT_THAT(window.seen, ElementsAre(5002, 5001));
    EXPECT_THAT(left.seen, ElementsAre(5001));
    EXPECT_THAT(right.seen, ElementsAre(5002));
}

TEST_F(Kit, TheKeyboardWalksTheControlsAndPressesThem) {
    // The limit of 5 counts characters, not bytes: "größer" is cut to "größe", which takes 7 bytes
    // in UTF-8.
    auto& field = window.emplace<StringField>(Region{0, 0, 20}, "old", 5);
    Button& box = add_button(window, 1, 0, ButtonFlag::check_box);
    Button& plain = add_button(window, 2, 5001);
    add_button(window, 3, 5002, posting | ButtonFlag::default_button);
    add_button(window, 4, 5003, posting | ButtonFlag::cancel_button);

    EXPECT_TRUE(driver.has_focus(field));
    driver.type(field, "größer");
    EXPECT_EQ(field.text(), "größe");
    driver.press(KeyName::tab);
    driver.press(KeyName::space);
    EXPECT_TRUE(box.selected());
    driver.press(KeyName::tab);
    EXPECT_TRUE(driver.has_focus(plain));
    // Enter presses the focused button, 5001, although the window has a default button.
    driver.press(KeyName::enter);
    // With the focus back in the field, which is no button, Enter goes to the default button
    // (5002) and Escape to the cancel button (5003).
    field.make_current();
    driver.press(KeyName::enter);
    driver.press(KeyName::escape);
    EXPECT_THAT(window.seen, ElementsAre(5001, 5002, 5003));
}

TEST_F(Kit, ListsAndComboBoxesSelectTheirEntries) {
    auto& list = window.emplace<VerticalList>(Region{0, 0, 20, 6});
    // The entries are added as c, a, b but stand as a, b, c, so `last()` is c and `first()` is a.
    list.order = [](const Object& a, const Object& b) { return a.text() < b.text(); };
    for (const char* const text : {"c", "a", "b"}) {
        watch(list.emplace<Button>(Region{}, text, ButtonFlag::double_click));
    }
    auto& box = window.emplace<ComboBox>(Region{30, 0, 20, 6});
    watch(box.emplace<StringField>(Region{}, "x"));
    watch(box.emplace<StringField>(Region{}, "y"));

    driver.click(*list.last(), Key::shift);
    // Up moves from c to b. Together with Enter it leads to a single "select b".
    driver.press(KeyName::up);
    driver.press(KeyName::enter);
    // A double click reports the select of its first click and then the double click itself.
    driver.double_click(*list.first());
    driver.click(*box.last());
    EXPECT_THAT(done,
                ElementsAre("select c shift", "select b", "select a", "double a", "select y"));
    EXPECT_EQ(box.text(), "y");
    // A text set by the program must also reach the widget, not just the kit's object.
    box.set_text("x");
    EXPECT_EQ(driver.shown_text(box), "x");
}

TEST_F(Kit, ADoubleClickDoesNotReachWhatItsFirstClickPutInTheList) {
    auto& list = window.emplace<VerticalList>(Region{0, 0, 20, 6});
    list.emplace<Button>(Region{}, "old", ButtonFlag::double_click);
    // This runs on the first click and changes the list while the double click is still under way.
    // Just the new entry is watched, so anything in `done` would mean that the second click had
    // reached it.
    list.first()->user_function = [&](Object& old, const Event& event) {
        watch(
            list.insert(&old, std::make_unique<Button>(Region{}, "new", ButtonFlag::double_click)));
        return event.type;
    };
    driver.double_click(*list.first());
    EXPECT_THAT(done, ElementsAre());
}

TEST_F(Kit, AModalWindowKeepsInputFromTheWindowBehind) {
    Button& behind = add_button(window, 0, 5001);
    // Runs while the message box waits. Both events are aimed at the window behind it, one at its
    // button and one at the window itself.
    driver.when_waiting([&](Window&) {
        event_manager().put({.type = events::select, .data = &behind});
        event_manager().put({.type = events::close_request, .data = &window});
    });
    driver.will_answer("Two");
    // `run` returns the code given to the button that was clicked, here the second one.
    const EventCode two = events::first_answer + 1;
    EXPECT_EQ(MessageBox("Title", "Text", "", {{"One"}, {"Two", two}}).run(), two);
    // The button's 5001 never arrived, and the window is still registered, so the close request
    // had no effect either.
    EXPECT_THAT(window.seen, ElementsAre());
    EXPECT_THAT(window_manager().windows(), ElementsAre(&window));
}

TEST_F(Kit, AMessageBoxBreaksALongPathAtItsSeparators) {
    std::string path;
    // Thirty names of 12 characters each make a path of 360 characters without a blank, which
    // cannot fit on one line unless it is broken inside.
    for (int name = 10; name < 40; ++name) {
        path += "\\directory" + std::to_string(name);
    }
    const std::string text = "Not found: '" + path + "\\' - check it.";
    std::vector<std::string> lines;
    // The lines are collected inside the step, while the box and its widget still exist. The click
    // on OK at its end lets `run` return.
    driver.when_waiting([&](Window& box) {
        const Object* const shown = box.find_if([](const Object& object) {
            return dynamic_cast<const TextField*>(&object) != nullptr;
        });
        auto& edit = dynamic_cast<QTextEdit&>(*widget_of(*shown));
        const QTextBlock block = edit.document()->firstBlock();
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            // U+200B is a zero-width space, an invisible place where a line may break. It is
            // removed so that the joined lines can be compared with the original text.
            lines.push_back(block.text()
                                .mid(line.textStart(), line.textLength())
                                .remove(QChar(0x200b))
                                .toStdString());
        }
        EXPECT_THAT(driver.clipped_texts(), testing::IsEmpty());
        driver.click("OK");
    });
    MessageBox("Title", text, "", {{"OK"}}).run();
    // Without several lines the loop below would have little or nothing to check.
    ASSERT_GT(lines.size(), 2U);
    std::string joined;
    for (const std::string& line : lines) {
        joined += line;
    }
    EXPECT_EQ(joined, text);
    // The last line is left out because it ends where the text ends, not at a break.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_THAT(lines[i], testing::AnyOf(testing::EndsWith("\\"), testing::EndsWith(" ")))
            << lines[i];
    }
}

TEST_F(Kit, WhatIsCopiedFromAMessageBoxIsItsText) {
    // Holds both kinds of separator. The copied text must equal it exactly, with no invisible
    // break characters added.
    const std::string text = R"(Not found: 'c:\data\parts\' nor /usr/local/parts.)";
    std::string copied;
    driver.when_waiting([&](Window& box) {
        const Object* const shown = box.find_if([](const Object& object) {
            return dynamic_cast<const TextField*>(&object) != nullptr;
        });
        auto& edit = dynamic_cast<QTextEdit&>(*widget_of(*shown));
        edit.selectAll();
        edit.copy();
        copied = QGuiApplication::clipboard()->text().toStdString();
        driver.click("OK");
    });
    MessageBox("Title", text, "", {{"OK"}}).run();
    EXPECT_EQ(copied, text);
}

TEST_F(Kit, AHandlerCanEndTheProgramFromInsideAModalLoop) {
    ModalWindow modal({0, 0, 30, 3});
    // The body has no return statement, so the result type has to be written out; it would
    // otherwise be deduced as void.
    add_button(modal, 0, 0).user_function = [](Object&, const Event&) -> EventCode {
        platform::exit_program(3);
    };
    driver.will_answer("button");
    // The exception thrown in the button's handler has to come out of `run`, through the event
    // loop in between.
    EXPECT_THROW(modal.run(), platform::ProgramExit);
}

TEST_F(Kit, EventsGoWithTheObjectThatTheyCarry) {
    // The first event points to the button and the second to nothing. Clearing the window destroys
    // the button, so the first must be dropped with it or it would carry a dangling pointer.
    event_manager().put({.type = 5001, .data = &add_button(window, 0, 0)});
    event_manager().put({.type = 5002});
    window.clear();
    driver.settle();
    EXPECT_THAT(window.seen, ElementsAre(5002));
}

TEST_F(Kit, TheLoopEndsWhenTheLastWindowIsClosed) {
    // The manager owns this window, whereas `window` belongs to the fixture and can still be asked
    // for its state after the loop.
    window_manager().adopt(std::make_unique<Window>(Region{0, 0, 20, 3}));
    // The first step closes the front window from its frame, the second closes the remaining one
    // with Escape. Had the loop ended after the first, the second step would be left over and fail
    // the test.
    driver.when_waiting([&](Window& front) { driver.close(front); });
    driver.when_waiting([&](Window&) { driver.press(KeyName::escape); });
    window_manager().run();
    EXPECT_FALSE(window.on_screen());
}

}  // namespace
}  // namespace mvx::kit
