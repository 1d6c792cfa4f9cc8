/*
 * Checks how the text of a set is cut into records, from single characters up to whole numbers and
 * strings. The set file is opened with `ouvset` and the store with `ouvsto`, then `lexset` moves
 * the text from one to the other, and the listing turns the records back into a line to compare.
 * The file can be read in two modes and the records can lie in memory or in a file, but the
 * listing must be the same each time.
 */
#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "setmvx/reading/tokenizer.h"
#include "tests/setmvx/loaded_set.h"
#include "tests/support/expectations.h"

namespace mvx::setmvx {
namespace {

/// The values of a store, each as its type character and its content.
std::string listing(RecordStore& store) {
    std::ostringstream out;
    out.precision(8);
    while (!store.at(RecordType::end)) {
        // This call looks at the record without passing it, so each branch below has to read the
        // value, or the loop would not end.
        const RecordType type = store.prchtp();
        out << to_char(type);
        if (type == RecordType::string) {
            out << '<' << store.prchs() << '>';
        } else if (holds_real(type)) {
            out << store.prchr();
        } else {
            out << store.prchi();
        }
        out << ' ';
    }
    return out.str();
}

std::string listing_of(std::string_view text, ReadMode mode, Position capacity) {
    const test::ScratchDirectory directory;
    directory.write("part.set", text);
    SetModel model(capacity);
    ouvset(directory.path("part.set"), mode);
    model.store.ouvsto(directory.path("part.sif"), Source::set_file);
    SetInput input(mode);
    lexset(input, model, [](int) {});
    return listing(model.store);
}

TEST(Tokenizer, GivesTheSameRecordsInBothModesAndFromTheStoreFile) {
    const std::string long_text(5001, 'x');
    // Outside strings, blanks, tabs and line ends vanish even within a number, so @ 1 and 2 on two
    // lines give @12. Within a string only the line end goes. A doubled quote stands for one, and
    // the empty string has a type of its own. An exponent may lack its letter: 5.-1 is 0.5.
    const std::pair<std::string, std::string> cases[] = {
        {"@9900,1,'AB',!12,:5,,2.5,#3", "@9900 I1 '<AB> !12 :5 N0 R2.5 N0 #3 "},
        {"", ""},
        {" @ 1\r\n2, - 3\t4,+5", "@12 I-34 I5 "},
        {"@1,'a, #b@  \r\n c'", "@1 '<a, #b@   c> "},
        {"@1,'','''','it''s','\xe9t\xe9'", "@1 \"0 '<''> '<it''s> '<\xe9t\xe9> "},
        {"@1,1.5E3,-.25,2.D-0,5.-1", "@1 R1500 R-0.25 R2 R0.5 "},
        {"@1,1.5_2.5,3_-4", "@1 C1.5 _2.5 C3 _-4 "},
        {"@1,1.250000000000000000000000000000000000E+02", "@1 R125 "},
        {"@1,'" + long_text + "'", "@1 '<" + long_text + "> "},
        {"@1" + std::string(88, ' ') + ",7" + std::string(100, ' ') + ",8\n\n,9", "@1 I7 I8 I9 "},
        {std::string("@1,2\0,3", 7), "@1 I2 I3 "},
    };
    for (const auto& [text, expected] : cases) {
        for (const ReadMode mode : {ReadMode::direct, ReadMode::sequential}) {
            // Capacity 0 sends every record through the file, and 3 splits most of the longer
            // cases between memory and file.
            for (const Position capacity : {0, 3, RecordStore::default_capacity}) {
                EXPECT_EQ(listing_of(text, mode, capacity), expected) << text;
            }
        }
    }
}

TEST(Tokenizer, RefusesWhatMakesNoSense) {
    // An E needs a decimal point before it, so 1E3 is a bad integer. The open string swallows @3,
    // and the report names block 1, which is @2 as blocks count from 0. For the same reason the
    // last of the 80002 blocks has the index 80001.
    const std::pair<std::string, std::string> cases[] = {
        {"SET@9900", "Premier caractere \"S\" (ASCII 83) inconnu"},
        {"%@9900", "Premier caractere \"%\" (ASCII 37) inconnu"},
        {"@1,1E3", "Bad integer (I) in \"1E3\" iostat="},
        {"@1,!x", "Bad integer (!) in \"x\" iostat="},
        {"@1,99999999999", "Bad integer (I) in \"99999999999\""},
        {"@1,1.2.3", "Bad real in \"1.2.3\""},
        {"@1,1._x", "part.set"},
        {"@1@2,'open@3,4", "Fin de fichier dans une chaine du bloc 1"},
        {std::string(80002, '@'), "Table blcidx overflow, index=80001 > max=80000"},
    };
    for (const auto& bad : cases) {
        // Loading happens in the constructor, so the declaration alone has to bring the report.
        test::expect_fatal([&] { const test::LoadedSet set(bad.first); }, bad.second);
    }
    test::expect_fatal([] { ouvset("/missing.set", ReadMode::direct); },
                       "Erreur d'ouverture en access direct");
    test::expect_fatal([] { ouvset("/missing.set", ReadMode::sequential); }, "iomode= 1, err= 3");
}

TEST(SetInput, HandsOutRawCharactersToo) {
    const test::ScratchDirectory directory;
    directory.write("part.set", "a\t\r\n b");
    // Direct reading hands out the line end as it stands, while sequential reading goes by lines
    // and drops it.
    for (const auto& [mode, expected] :
         {std::pair{ReadMode::direct, "a\t\r\n b"}, {ReadMode::sequential, "a\t b"}}) {
        ouvset(directory.path("part.set"), mode);
        SetInput input(mode);
        std::string text;
        // A zero character marks the end of the file.
        while (const char c = input.raw_character()) {
            text += c;
        }
        EXPECT_EQ(text, expected);
    }
}

TEST(Lirrel, KeepsTenCharactersOfTheFraction) {
    // The first ten digits are 0000000001, which makes 1E-10 * 1E10 = 1; with all digits it would
    // be 1.9999. A text without a point gives 0, and one that is no number gives no value.
    EXPECT_EQ(lirrel("0.00000000019999E10"), 1.0F);
    EXPECT_EQ(lirrel("-2.5"), -2.5F);
    EXPECT_EQ(lirrel("7"), 0.0F);
    EXPECT_EQ(lirrel("x.y"), std::nullopt);
}

}  // namespace
}  // namespace mvx::setmvx
