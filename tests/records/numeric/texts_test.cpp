#include <gmock/gmock.h>

#include "records/numeric/number_texts.h"
#include "records/numeric/texts.h"

namespace mvx::records {
namespace {

using testing::ElementsAre;

TEST(PaddedTexts, KeepTheirLengthWhenEdited) {
    std::string text = "   a b  cd ";
    ladjst(text);
    EXPECT_EQ(text, "a b  cd    ");
    EXPECT_EQ(lentrm(text), 7);
    EXPECT_THAT(splitw(text, 2), ElementsAre("a", "b"));
    EXPECT_THAT(splitw(text, 9, 1), ElementsAre("a", "b", "c"));
    EXPECT_EQ(rmblnk(text), 4);
    upcase(text);
    delchr(text, 2, 2);
    EXPECT_EQ(text, "AD         ");
    delchr(text, 1, 99);
    EXPECT_EQ(lentrm(text), 0);
}

TEST(NumberTexts, AreToldFromOtherTexts) {
    for (const char* real : {"-1.5E+3", " 1e", "+.5d-2 ", "7"}) {
        EXPECT_TRUE(isnumr(real, NumberForm::real)) << real;
    }
    for (const char* other : {"", ".", "-", "E5", "1.2.3", "1E2.", "1E2E3", "1-2", "1 2"}) {
        EXPECT_FALSE(isnumr(other, NumberForm::real)) << other;
    }
    EXPECT_TRUE(isnumr("-15", NumberForm::integer));
    EXPECT_FALSE(isnumr("1.5", NumberForm::integer));
    EXPECT_FALSE(isnumr("1E5", NumberForm::integer));
}

TEST(NumberTexts, AreWrittenInTheirFields) {
    EXPECT_EQ(intstr(-42), "-42       ");
    EXPECT_EQ(intstr(16777217), "16777216  ");
    EXPECT_EQ(ndigch(-100), '4');
    EXPECT_EQ(realst(12, 0), "12." + std::string(27, ' '));
    EXPECT_EQ(hexint("1f "), 31);

    std::string text(7, 'x');
    EXPECT_EQ(fmtrel(3.14159F, 2, text), 3.14F);
    EXPECT_EQ(text, "  3.14 ");
    EXPECT_EQ(fmtrel(12345, 2, text), 12345);
    EXPECT_EQ(text, "****** ");
}

}  // namespace
}  // namespace mvx::records
