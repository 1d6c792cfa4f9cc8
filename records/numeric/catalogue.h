/// The text catalogues: files whose line n is text number n, in the user's language.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mvx::records {

/// The bytes that a catalogue keeps of each line.
inline constexpr std::size_t catalogue_width = 70;

/// Text `number` of `file`, cut to `width` and without trailing blanks. A file is read once, when
/// it is first asked for. A missing file or line gives a text that says so. An eleventh file, or
/// more than 1000 lines in all, is a fatal report.
[[nodiscard]] std::string chtext(std::string_view file, int number,
                                 std::size_t width = catalogue_width);

/// From ?TXT/textg.$MVXLANG, whose numbers records/numeric/text_numbers.h names.
[[nodiscard]] std::string chtxtg(int number, std::size_t width = catalogue_width);
/// From ?TXT/texte.$MVXLANG.
[[nodiscard]] std::string chtxte(int number, std::size_t width = catalogue_width);

/// Empties the catalogue, so that every file is read again when it is next asked for. For tests
/// and fuzz targets, which load many catalogues in one process.
void forget_catalogue();

/// Besides these, any `OpenError` by its number.
enum class LoadStatus : int { too_many_lines = -1, ok = 0, not_found = 1 };

struct LoadedLines {
    LoadStatus status = LoadStatus::not_found;
    std::vector<std::string> lines;  ///< without trailing blanks
    std::size_t count = 0;           ///< one more than were kept, when there are too many
};

/// Loads at most `max_lines` lines of a text file, each cut to `width` and to 128 characters.
[[nodiscard]] LoadedLines littxt(std::string_view file, std::size_t width, std::size_t max_lines);

/// `littxt` on "CFG?" followed by `file`.
[[nodiscard]] LoadedLines litcfg(std::string_view file, std::size_t width, std::size_t max_lines);

}  // namespace mvx::records
