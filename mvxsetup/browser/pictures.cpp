/*
 * Turns drawings made of text into bitmaps: a picture is an array of strings of one length, a
 * string for each row of the picture. `entry_picture` picks a drawing by the kind of the entry,
 * while the two button pictures are fixed. All of them go through `picture`, which hands the rows
 * to the kit. The drawings are constants that live as long as the program, so the views and spans
 * on them stay valid. No bitmap is kept here: a call builds a new one, and a caller that draws
 * often should hold on to the result.
 */
#include "mvxsetup/browser/pictures.h"

#include <array>
#include <span>
#include <string_view>

namespace mvx::mvxsetup {
namespace {

// clang-format off
constexpr std::array<std::string_view, 12> open_folder{
    ".ooooo..........",
    "oyyyyyo.........",
    "oyyyyyyooooooo..",
    "oyyyyyyyyyyyyo..",
    "oyyooooooooooooo",
    "oyyowwwwwwwwwwwo",
    "oyoyyyyyyyyyyyo.",
    "oyoyyyyyyyyyyyo.",
    "ooyyyyyyyyyyyo..",
    "ooyyyyyyyyyyyo..",
    "oyyyyyyyyyyyo...",
    "ooooooooooooo...",
};

// The same 16 by 12 drawing as `open_folder`, with k wherever that one has o. A change to the
// outline of one has to be made in the other too, or the two stop matching when they appear in one
// list.
constexpr std::array<std::string_view, 12> listed_folder{
    ".kkkkk..........",
    "kyyyyyk.........",
    "kyyyyyykkkkkkk..",
    "kyyyyyyyyyyyyk..",
    "kyykkkkkkkkkkkkk",
    "kyykwwwwwwwwwwwk",
    "kykyyyyyyyyyyyk.",
    "kykyyyyyyyyyyyk.",
    "kkyyyyyyyyyyyk..",
    "kkyyyyyyyyyyyk..",
    "kyyyyyyyyyyyk...",
    "kkkkkkkkkkkkk...",
};

// One column narrower than the two folders above, 15 against 16, but with the same 12 rows. Code
// that lines up entries cannot count on one width for all pictures.
constexpr std::array<std::string_view, 12> closed_folder{
    ".ooooo.........",
    "oyyyyyo........",
    "oyyyyyyooooooo.",
    "ooooooooooooooo",
    "owwwwwwwwwwwwwo",
    "oyyyyyyyyyyyyyo",
    "oyyyyyyyyyyyyyo",
    "oyyyyyyyyyyyyyo",
    "oyyyyyyyyyyyyyo",
    "oyyyyyyyyyyyyyo",
    "oyyyyyyyyyyyyyo",
    "ooooooooooooooo",
};

// The three drives share a size of 16 by 9, so they line up with one another, though they are
// three rows lower than the folders.
constexpr std::array<std::string_view, 9> fixed_drive{
    "..dddddddddddd..",
    ".dwwwwwwwwwwwwd.",
    "dwwwwwwwwwwwwwwd",
    "dddddddddddddddd",
    "dlllllllllllllld",
    "dlddddddllllggld",
    "dlllllllllllllld",
    "dlllllllllllllld",
    ".dddddddddddddd.",
};

// The case takes five of the nine rows here, which leaves four for the line in b below it. Making
// the case taller means taking rows from that line, or giving up the common height.
constexpr std::array<std::string_view, 9> network_drive{
    ".dddddddddddddd.",
    "dwwwwwwwwwwwwwwd",
    "dlddddddllllggld",
    "dlllllllllllllld",
    ".dddddddddddddd.",
    ".......bb.......",
    "......bbbb......",
    "bbbbbbbbbbbbbbbb",
    "......bbbb......",
};

constexpr std::array<std::string_view, 9> removable_drive{
    ".dddddddddddddd.",
    "dwwwwwwwwwwwwwwd",
    "dlllllllllllllld",
    "dlkkkkkkkkkkkkld",
    "dllllkkkkkklllld",
    "dlllllllllllllld",
    "dlgglllllllddlld",
    "dlllllllllllllld",
    ".dddddddddddddd.",
};

// At 13 rows this is the tallest of the entry pictures. The two blank columns on the left belong
// to the drawing: they set the sheet in from the edge and count towards its width of 15.
constexpr std::array<std::string_view, 13> sheet{
    "..dddddddd.....",
    "..dwwwwwwdd....",
    "..dwwwwwwdwd...",
    "..dwwwwwwdddd..",
    "..dwwwwwwwwwd..",
    "..dwllllllwwd..",
    "..dwwwwwwwwwd..",
    "..dwlllllllwd..",
    "..dwwwwwwwwwd..",
    "..dwlllllllwd..",
    "..dwwwwwwwwwd..",
    "..dwwwwwwwwwd..",
    "..ddddddddddd..",
};

// The array size is part of the type. A row too many does not compile, but a row too few does, and
// leaves an empty string at the end, so check the count after an edit. The drawing fills 18 of the
// 32 rows, with 7 blank ones above and 7 below.
constexpr std::array<std::string_view, 32> tick{
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "........................G.......",
    ".......................ggg......",
    "......................ggggG.....",
    ".....................ggggg......",
    "....................Ggggg.......",
    "...................GggggG.......",
    "..................GggggG........",
    ".................GggggG.........",
    "......GgG.......GggggG..........",
    ".....GgggG......ggggg...........",
    ".....GggggG....ggggg............",
    "......GggggG..ggggg.............",
    ".......GggggGggggg..............",
    "........Ggggggggg...............",
    ".........GggggggG...............",
    "..........GggggG................",
    "...........GggG.................",
    "............GG..................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};

// Has the canvas and the blank margins of `tick`, so that the two buttons come out equally large.
// It is symmetrical both ways: row 7 equals row 24, row 8 equals row 23 and so on, which is a
// quick test after an edit.
constexpr std::array<std::string_view, 32> cross{
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    ".........R............R.........",
    "........rrr..........rrr........",
    ".......Rrrrr........rrrrR.......",
    "........rrrrr......rrrrr........",
    ".........rrrrr....rrrrr.........",
    "..........rrrrr..rrrrr..........",
    "...........rrrrrrrrrr...........",
    "............rrrrrrrr............",
    ".............rrrrrr.............",
    ".............rrrrrr.............",
    "............rrrrrrrr............",
    "...........rrrrrrrrrr...........",
    "..........rrrrr..rrrrr..........",
    ".........rrrrr....rrrrr.........",
    "........rrrrr......rrrrr........",
    ".......Rrrrr........rrrrR.......",
    "........rrr..........rrr........",
    ".........R............R.........",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};
// clang-format on

kit::Bitmap picture(std::span<const std::string_view> rows) {
    // Rows that the kit cannot turn into a bitmap give an empty one instead of an error. A slip in
    // a drawing therefore shows up as a picture that is missing, not as a failure that a caller
    // could notice.
    return kit::bitmap_from_rows(rows).value_or(kit::Bitmap{});
}

}  // namespace

kit::Bitmap entry_picture(EntryKind kind) {
    switch (kind) {
    case EntryKind::directory_above:
        return picture(open_folder);
    case EntryKind::listed_directory:
        return picture(listed_folder);
    case EntryKind::sub_directory:
        return picture(closed_folder);
    case EntryKind::fixed_drive:
        return picture(fixed_drive);
    case EntryKind::network_drive:
        return picture(network_drive);
    case EntryKind::removable_drive:
        return picture(removable_drive);
    // Files end up here, and so does any kind without a case of its own. A kind added to the
    // enumeration later compiles without complaint and is shown as a sheet until it gets a case.
    default:
        return picture(sheet);
    }
}

kit::Bitmap ok_picture() { return picture(tick); }
kit::Bitmap cancel_picture() { return picture(cross); }

}  // namespace mvx::mvxsetup
