/*
 * Delivers message texts by file name and line number. chtext looks the file up among those
 * already loaded and, if it is new, has load_file read it whole through littxt; the texts then
 * stay in memory until forget_catalogue. A text that is not there gives a message saying so in its
 * place. littxt and litcfg can also be called directly, and then nothing is kept here.
 */
#include "records/numeric/catalogue.h"

#include <algorithm>
#include <utility>

#include "core/forfile.h"
#include "platform/text.h"
#include "platform/units/units.h"
#include "records/numeric/fatal.h"
#include "records/numeric/number_texts.h"
#include "records/numeric/sequential.h"
#include "records/numeric/texts.h"

namespace mvx::records {
namespace {

using platform::concat;

constexpr std::size_t max_files = 10;
constexpr std::size_t max_texts = 1000;
constexpr std::size_t max_line_width = 128;
constexpr std::string_view reporting_routine = "chtext (chtexg.f)";

struct CatalogueFile {
    std::string name;
    std::vector<std::string> texts;
};

struct Catalogue {
    std::vector<CatalogueFile> files;
    std::size_t text_count = 0;
};

Catalogue& catalogue() {
    static Catalogue instance;
    return instance;
}

/// Adds a file to the catalogue; one that cannot be read has no texts, and gives false.
bool load_file(std::string_view name) {
    if (catalogue().files.size() == max_files) {
        errfat(reporting_routine,
               concat("Cannot load \"", name, "\" - maximum of ", max_files, " files only."));
    }
    // Each file gets the room that the earlier ones left: after 940 texts, 60.
    LoadedLines loaded = littxt(name, catalogue_width, max_texts - catalogue().text_count);
    if (loaded.status == LoadStatus::too_many_lines) {
        errfa1(reporting_routine,
               concat("Internal array \"texte\" too small (%) to load file \"", name, "\"."),
               max_texts);
    }
    catalogue().text_count += loaded.count;
    // A file that failed is entered as well, without texts. It takes one of the ten places and is
    // not tried again, so only the first message about it says that it was not found.
    catalogue().files.push_back({std::string(name), std::move(loaded.lines)});
    return loaded.status == LoadStatus::ok;
}

/// A long name loses its start, so that the whole message fits a text.
std::string missing_text(std::string_view name, int number, bool load_failed) {
    constexpr std::string_view head = "No text in file \"";
    constexpr std::string_view dots = "...";
    const std::string tail =
        concat("\" at line ", trimmed(intstr(number)), load_failed ? " (file not found)" : "");
    // If 40 characters are left for the name, one of 50 keeps its last 37 behind the three dots.
    const std::size_t room = catalogue_width - head.size() - tail.size();
    if (name.size() <= room) {
        return concat(head, name, tail);
    }
    return concat(head, dots, name.substr(name.size() - (room - dots.size())), tail);
}

}  // namespace

std::string chtext(std::string_view file, int number, std::size_t width) {
    const std::string_view name = trimmed(file);
    const std::vector<CatalogueFile>& files = catalogue().files;
    // An index, since load_file may move the elements when it appends. An unknown file gets index
    // `size()`, which is just where load_file puts it.
    const std::size_t index = std::ranges::find(files, name, &CatalogueFile::name) - files.begin();
    const bool load_failed = index == files.size() && !load_file(name);

    const std::vector<std::string>& texts = files[index].texts;
    if (number < 1 || number > std::ssize(texts)) {
        return std::string(trimmed(missing_text(name, number, load_failed), width));
    }
    return std::string(trimmed(texts[number - 1], width));
}

std::string chtxtg(int number, std::size_t width) {
    // Resolved once, at the first call; forget_catalogue does not make it look at $MVXLANG again.
    static const std::string file = resolved_name("?TXT/textg.$MVXLANG");
    return chtext(file, number, width);
}

std::string chtxte(int number, std::size_t width) {
    static const std::string file = resolved_name("?TXT/texte.$MVXLANG");
    return chtext(file, number, width);
}

void forget_catalogue() { catalogue() = {}; }

LoadedLines littxt(std::string_view file, std::size_t width, std::size_t max_lines) {
    if (core::resolved_file(file, file_name_width).status == core::Status::not_found) {
        return {.status = LoadStatus::not_found};
    }
    const platform::Unit unit = unilib();
    // The cast needs the values of OpenError to mean the same in LoadStatus. If opening failed,
    // the loop is not entered.
    LoadedLines loaded{.status = static_cast<LoadStatus>(opensq(unit, file, FileMode::read))};
    while (loaded.status == LoadStatus::ok) {
        const platform::ReadResult line = platform::read_line(unit);
        if (!line.ok()) {
            break;
        }
        if (++loaded.count > max_lines) {
            loaded.status = LoadStatus::too_many_lines;
        } else {
            loaded.lines.emplace_back(trimmed(line.bytes, std::min(width, max_line_width)));
        }
    }
    platform::require(unit, platform::close_unit(unit));
    return loaded;
}

LoadedLines litcfg(std::string_view file, std::size_t width, std::size_t max_lines) {
    return littxt(concat("CFG?", trimmed(file)), width, max_lines);
}

}  // namespace mvx::records
