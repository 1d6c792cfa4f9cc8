#include <gtest/gtest.h>

#include "mvxsetup/services/texts.h"

namespace mvx::mvxsetup {
namespace {

TEST(Substring, TakesItsBoundsInEitherOrderAndChecksThem) {
    EXPECT_EQ(substring("abcdef", 4, 1), "bcde");
    EXPECT_EQ(substring("abcdef", 2, text_end), "cdef");
    EXPECT_EQ(substring("abcdef", 6, 6), "");
    EXPECT_FALSE(substring("abcdef", 0, 7));
    EXPECT_FALSE(substring("abcdef", -2, 3));
    EXPECT_FALSE(substring("", 0, 0));
    EXPECT_FALSE(substring(std::string(1024, 'x'), 0, 1));
}

TEST(Occurrences, SplitATextAroundTheNthCharacter) {
    EXPECT_EQ(find_char("a/b/c", '/', 2), 3);
    EXPECT_EQ(find_char("a/b/c", '/', last_occurrence), 3);
    EXPECT_FALSE(find_char("a/b/c", '/', 3));
    EXPECT_EQ(text_upto("a/b/c", '/', 1), "a/");
    EXPECT_EQ(text_from("a/b/c", '/', 1), "/b/c");
    EXPECT_EQ(text_before("a/b/c", '/', 2), "a/b");
    EXPECT_EQ(text_after("a/b/", '/', 2), "");
    EXPECT_FALSE(text_before("/b", '/', 1));
    EXPECT_FALSE(text_after("abc", '/', 1));
}

TEST(Texts, AreEditedWithinTheirBounds) {
    EXPECT_EQ(replace_all("c++ +", "+", "++"), "c++++ ++");
    EXPECT_EQ(replace_all("abc", "", "x"), "abc");
    EXPECT_EQ(copy_bounded("abcdef", 4), "abc");
    EXPECT_EQ(copy_bounded(std::nullopt, 4), "");

    std::string text = "a";
    EXPECT_EQ(set_last_char(text, 'b'), 'b');
    EXPECT_EQ(last_char(text), 'b');
    set_last_char(text, '\0');
    EXPECT_EQ(set_last_char(text, 'c'), '\0');
    EXPECT_EQ(text, "");
}

TEST(Texts, AreComparedAndSearched) {
    EXPECT_FALSE(same_text("", std::nullopt));
    EXPECT_EQ(compare_nocase("Ok2", "oK2"), 0);
    EXPECT_LT(compare_nocase("a", "_"), 0);  // upper case sorts before '_', lower case after
    EXPECT_EQ(find_nocase("Tool Radius", "RAD"), "Radius");
    EXPECT_EQ(value_after_equals("a: b = \t c=d"), "c=d");
    EXPECT_EQ(value_after_equals("a: b"), ": b");
    EXPECT_FALSE(value_after_equals("ab"));
    EXPECT_TRUE(all_digits(""));
    EXPECT_FALSE(all_digits("1 0"));
    EXPECT_TRUE(has_blank("a\tb"));
    EXPECT_FALSE(has_blank("dépôt"));
}

}  // namespace
}  // namespace mvx::mvxsetup
