/*
 * Checks how $ and ? references in a text are replaced, whether in place, in a blank-padded buffer
 * or as a returned path. The fixture sets the variables first, because the tables of cases rely on
 * their values and on those values referring to each other. A case compares the status and the
 * resulting text, and the captured reports then show which failures were also announced.
 */
#include <gmock/gmock.h>

#include "core/expand.h"
#include "platform/environment.h"
#include "tests/support/reports.h"
#include "tests/support/scratch.h"

namespace mvx::core {
namespace {

using testing::ElementsAre;

class Expansion : public testing::Test {
protected:
    Expansion() {
        // The values go in unexpanded: $B gives $A/b and then c:\inst/b, while SELF and the pair
        // PING and PONG lead back to themselves and so end in too_long.
        const std::pair<const char*, const char*> variables[] = {
            {"A", "c:\\inst"}, {"B", "$A/b"},      {"LPATH", "x;$A"}, {"SELF", "$SELF"},
            {"PING", "$PONG"}, {"PONG", "p$PING"}, {"DOLLAR", "$$"}};
        for (const auto& [name, value] : variables) {
            platform::set_environment(name, value);
        }
    }

    test::Installation home;
    test::CapturedReports reports;
};

TEST_F(Expansion, ReplacesEveryFormOfReference) {
    const struct {
        std::string text;
        Status status;
        std::string result;
    } cases[] = {
        {"$A/config", Status::ok, "c:\\inst/config"},
        {"$(A)x $A.x ${A)x", Status::ok, "c:\\instx c:\\inst.x c:\\instx"},
        {"?L,?(L),?{L}", Status::ok, "x;c:\\inst,x;c:\\inst,x;c:\\inst"},
        {"cost $$5?? $(DOLLAR)A", Status::ok, "cost $5? $A"},
        {"$MVXLANG$B", Status::ok, "angc:\\inst/b"},
        {"$Ax $B", Status::undefined, "Undefined_Ax c:\\inst/b"},
        {"${A}", Status::syntax_error, "${A}"},
        {"?{L)", Status::syntax_error, "?{L)"},
        {"$SELF", Status::too_long, "$SELF"},
        {"$PING", Status::too_long, "$PING"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(expand_string(text, 200), c.status) << c.text;
        // After a syntax error or an overflow the text comes back as it went in, whereas an
        // undefined name is replaced and the rest is still expanded.
        EXPECT_EQ(text, c.result);
    }
    EXPECT_THAT(reports.errors, ElementsAre("Undefined variable : '$Ax'"));
}

TEST_F(Expansion, MvxnullGivesTheReplacement) {
    // A $ in MVXNULL stands for the name that was not found, so $U gives none_U.
    platform::set_environment("MVXNULL", "none_$");
    EXPECT_EQ(expanded_path("$U ?V", 80).path, "none_U none_V");
    platform::set_environment("MVXNULL", "nil");
    EXPECT_EQ(expanded_path("$U", 80).path, "nil");
    EXPECT_EQ(reports.errors[1], "Undefined path : '?V'");
}

TEST_F(Expansion, OneBlankAlwaysRemains) {
    // Trailing blanks are the room to grow: 12$A in ten characters becomes nine and keeps one
    // blank, but 123$A would fill all ten and is refused.
    const struct {
        std::string buffer;
        Status status;
        std::string result;
    } cases[] = {
        {"123456789 ", Status::ok, "123456789 "},    {"1234567890", Status::too_long, "1234567890"},
        {"12$A      ", Status::ok, "12c:\\inst "},   {"123$A     ", Status::too_long, "123$A     "},
        {"$B         ", Status::ok, "c:\\inst/b  "}, {"$B        ", Status::too_long, "$B        "},
        {"?L  ", Status::too_long, "?L  "},          {"$A$$    ", Status::too_long, "$A$$    "},
    };
    for (const auto& c : cases) {
        std::string buffer = c.buffer;
        EXPECT_EQ(expchaine(buffer), c.status) << c.buffer;
        EXPECT_EQ(buffer, c.result);
    }
    EXPECT_THAT(reports.errors, ElementsAre(" expchaine(?L) : buffer too small !",
                                            " expchaine($A$$...) : buffer too small !"));

    // The limit has to exceed the length by two: 98 characters pass with 100 and fail with 99.
    std::string text(98, 'x');
    EXPECT_EQ(expand_path(text, 100), Status::ok);
    EXPECT_EQ(expand_path(text, 99), Status::name_too_long);
}

TEST_F(Expansion, ThePathFormNormalisesSeparators) {
    // A dot between separators vanishes, but a leading or final dot and the .. steps stay.
    const std::pair<const char*, const char*> cases[] = {
        {"a//b/./c\\\\d", "a\\b\\c\\d"},
        {"a\\.\\.\\b", "a\\b"},
        {"./a/../b/.", ".\\a\\..\\b\\."},
        {"$B/$U/", "c:\\inst\\b\\Undefined_U\\"},
    };
    for (const auto& [text, result] : cases) {
        EXPECT_EQ(expanded_path(text, 80).path, result);
    }
}

}  // namespace
}  // namespace mvx::core
