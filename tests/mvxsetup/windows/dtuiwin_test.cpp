#include <memory>

#include "mvxsetup/kit/controls.h"
#include "mvxsetup/windows/dtuidlg.h"
#include "mvxsetup/windows/zdgroup.h"
#include "mvxsetup/windows/zfns.h"
#include "tests/mvxsetup/windows/setup_fixture.h"

namespace mvx::mvxsetup {
namespace {

using testing::ElementsAre;

constexpr std::string_view windows = R"(
window DIALOG at=0,0,40,6 {
    button BTN_OK at=0,0,10,1
    button BTN_HELP at=0,1,10,1
    prompt number=65534
    prompt number=65532
}
window STRANGE {
    group {
        button kind=4000
    }
}
window GROUPS {
    group OWN {
        prompt SHARED
        prompt UNKNOWN text=stays
        prompt OWN text=kept style=keeps_text
    }
})";

class DesignedWindow : public SetupFixture {
protected:
    DesignedWindow() {
        home.write("txt/words",
                   "[MINE]\nOWN=own\nSHARED=mine\nEMPTY=\nFAULTY=%s %s %n\n"
                   "[GENERIC]\nSHARED=generic\nEMPTY=generic\nBTN_OK=Fine\n"
                   "[ERROR SYSTEM]\nLAST=errors\n");
        state.strings.load("words");
        home.write("windows.dat", windows);
        open_data_file(state.windows, home.path("windows.dat"), {});
    }
};

TEST_F(DesignedWindow, LooksTextsUpInThreeSections) {
    const DtuiWindow window(state, "DIALOG", "MINE", {});
    EXPECT_EQ(window.lookup_text("SHARED"), "mine");
    EXPECT_EQ(window.lookup_text("EMPTY"), "");
    EXPECT_EQ(window.lookup_text("BTN_OK"), "Fine");
    EXPECT_EQ(window.lookup_text("LAST"), "errors");
    EXPECT_EQ(window.lookup_text("NOWHERE"), "NOWHERE");
    EXPECT_EQ(DtuiWindow(state, kit::Region{}, "", {}).lookup_text("SHARED"), "generic");
}

TEST_F(DesignedWindow, AReportSurvivesAFaultyFormat) {
    const DtuiWindow window(state, "DIALOG", "MINE", {});
    driver.will_answer("Fine");
    EXPECT_EQ(window.report_warning("FAULTY", {"%s"}), Answer::ok);
    driver.will_answer("Fine");
    window.report_error(std::nullopt);
    EXPECT_THAT(driver.messages,
                ElementsAre("%s %s %n", "!! Internal error - null format given !!"));
}

TEST_F(DesignedWindow, ADialogWiresItsButtonsAndClosesOnOk) {
    auto dialog = std::make_unique<DtuiDialog>(state, "DIALOG", "", LoadFlags{});
    EXPECT_EQ(dialog->children().size(), 2U);
    dialog->help_context = 7;
    int context = 0;
    kit::application().help_system = [&](int asked) { context = asked; };
    ASSERT_TRUE(add_window(&kit::window_manager(), std::move(dialog)));
    driver.will_answer("BTN_HELP");
    driver.will_answer("Fine");
    kit::window_manager().run();
    EXPECT_EQ(context, 7);
}

TEST_F(DesignedWindow, OneThatCannotBeBuiltIsRefused) {
    for (const char* const name : {"MISSING", "STRANGE"}) {
        EXPECT_FALSE(add_window(&kit::window_manager(),
                                std::make_unique<DtuiWindow>(state, name, "", LoadFlags{})));
    }
}

TEST_F(DesignedWindow, AGroupTranslatesTheChildrenThatHaveAText) {
    const kit::DataFile file = kit::DataFile::parse(windows);
    ZdGroup group(file.find_window("GROUPS")->children.front(), state.strings);
    EXPECT_EQ(group.group_text("OWN"), "OWN");
    group.translate("MINE");
    EXPECT_EQ(group.text(), "own");
    EXPECT_EQ(group.find("SHARED")->text(), "mine");
    EXPECT_EQ(group.find("UNKNOWN")->text(), "stays");
    EXPECT_EQ(group.find("OWN")->text(), "kept");
}

TEST_F(DesignedWindow, OnlyASelectableFieldTakesTyping) {
    DtuiWindow window(state, kit::Region{0, 0, 30, 4}, "", {});
    auto& field = window.emplace<kit::StringField>(kit::Region{0, 0, 20});
    kit::window_manager().add(window);
    for (const ObjectState wanted : {ObjectState::view_only, ObjectState::selectable,
                                     ObjectState::non_selectable, ObjectState::unchanged}) {
        set_text_and_state(&field, "old", wanted);
        driver.type(field, "new");
        EXPECT_EQ(field.text(), wanted == ObjectState::selectable ? "new" : "old");
    }
}

TEST_F(DesignedWindow, ThePumpStopsAtAnExitOrWhenNothingComes) {
    struct Echo : kit::Object {
        kit::EventCode event(const kit::Event& event) override {
            return seen.emplace_back(event.type);
        }
        std::vector<kit::EventCode> seen;
    } echo;
    for (const kit::EventCode type : {5, kit::events::exit, 6}) {
        kit::event_manager().put({.type = type});
    }
    dispatch_pending(echo);
    EXPECT_THAT(echo.seen, ElementsAre(5, kit::events::exit));
    dispatch_pending(echo);
    EXPECT_THAT(echo.seen, ElementsAre(5, kit::events::exit, 6));
}

}  // namespace
}  // namespace mvx::mvxsetup
