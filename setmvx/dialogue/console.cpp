/*
 * Prints the lines of the dialogue. affich adds the leading blank, and the other functions build
 * their text and pass it there, except affqst, which leaves its line open for the answer. The
 * functions that take a text number fetch the text from the catalogue first.
 */
#include "setmvx/dialogue/console.h"

#include <algorithm>

#include "platform/text.h"
#include "platform/units/dialogue.h"
#include "platform/units/fields.h"
#include "platform/utf8.h"

namespace mvx::setmvx {
namespace {

constexpr std::size_t integer_columns = 6;
constexpr std::size_t max_question_length = 80;
constexpr std::size_t max_underline_length = 52;
constexpr std::size_t max_error_length = 70;

}  // namespace

void affich(std::string_view text) { platform::print_line(platform::concat(' ', text)); }

void affint(std::string_view text, int value) {
    affich(platform::concat(text, platform::i_field(value, integer_columns)));
}

void affval(std::string_view label, std::string_view value) {
    // A value of nothing but blanks counts as none.
    value = platform::trim_right(value);
    affich(platform::concat(label, value.empty() ? "<non-specifie>" : value));
}

void affhdr(const HeaderTexts& header) {
    affich();
    affval("Version de SET   :", header[0]);
    affval("Interface SET    :", header[1]);
    affval("Systeme emetteur :", header[2]);
    affval("         Version :", header[3]);
    affval("Societe          :", header[4]);
    affval("Etablissement    :", header[5]);
    affval("Emetteur         :", header[7]);
    affich();
}

void affqst(std::string_view text) {
    // The cut comes before the trim, so blanks left at its end go too.
    platform::print_text(
        platform::concat(' ', platform::trim_right(text.substr(0, max_question_length)), " : "));
}

void qsttxt(Text number) { affqst(catalogue_text(number)); }

void titre(std::string_view text) {
    // The length counts columns, not bytes, so an accented letter gets one dash. A text of 60
    // columns gets 52 dashes and 8 blanks.
    const std::size_t length = platform::columns_of(platform::trim_right(text));
    std::string underline(std::min(length, max_underline_length), '-');
    underline.resize(length, ' ');
    affich(text);
    affich(underline);
}

void tittxt(Text number) { titre(catalogue_text(number)); }

void bipmsg(std::string_view text) {
    // The bell is added after the cut, so a long text cannot lose it.
    affich(platform::concat(text.substr(0, max_error_length), '\a'));
}

void msgtxt(Text number, Bell bell) {
    if (bell == Bell::ring) {
        bipmsg(catalogue_text(number));
    } else {
        affich(catalogue_text(number));
    }
}

}  // namespace mvx::setmvx
