/*
 * Turns the characters of a SET file into typed records in one pass. lexset gathers characters
 * until a separator outside a string shows that the token is complete; wrtrec then gets its type
 * from valtyp, converts the text and appends the records. A block is also entered in the block
 * index, with the position its record is about to take, so index and store must be filled
 * together. For example, "@100,5#2,1.5" gives a block, an integer, a sub-block and a real. lirrel
 * stands apart from this path and reads a single real from a text.
 */
#include "setmvx/reading/tokenizer.h"

#include <algorithm>
#include <string>

#include "platform/text.h"
#include "platform/units/fields.h"
#include "records/numeric/fatal.h"

namespace mvx::setmvx {
namespace {

constexpr char quote = '\'';
constexpr char pair_joint = '_';

constexpr bool begins_token(char c) { return c == ',' || c == '#' || c == '@'; }

/// True for a character that only ever extends the token, in a string or outside.
constexpr bool is_plain(char c) {
    // Digits and letters, the bulk of a file, are told apart by the first comparison.
    return static_cast<unsigned char>(c) > ',' && c != '@';
}

// A joint decides at once, even after a point, so "1.5_2" is a pair; a point only marks the text
// as a real while the search goes on.
RecordType number_type(std::string_view text) {
    RecordType type = RecordType::integer;
    for (const char c : text) {
        if (c == pair_joint) {
            return RecordType::pair;
        }
        if (c == '.') {
            type = RecordType::real;
        }
    }
    return type;
}

std::int32_t integer_of(std::string_view text, RecordType type) {
    const std::optional<std::int32_t> value = platform::read_i_field(text);
    if (!value) {
        records::errfat("wrtrec", platform::concat("Bad integer (", to_char(type), ") in \"", text,
                                                   "\" iostat=",
                                                   platform::code(platform::IoStatus::bad_number)));
    }
    return *value;
}

float real_of(std::string_view text) {
    const std::optional<double> value = platform::read_f_field<double>(text);
    if (!value) {
        records::errfat("wrtrec", platform::concat("Bad real in \"", text, '"'));
    }
    return static_cast<float>(*value);
}

void put_pair(std::string_view text, RecordStore& store) {
    const std::size_t joint = text.find(pair_joint);
    // Both halves are read before either is stored, so a bad second half never leaves a pair with
    // one record.
    const std::optional<float> first = platform::read_f_field<float>(text.substr(0, joint));
    const std::optional<float> second = platform::read_f_field<float>(text.substr(joint + 1));
    if (!first || !second) {
        platform::run_time_error(set_unit, platform::IoStatus::bad_number);
    }
    store.putrer(RecordType::pair, *first);
    store.putrer(RecordType::pair_second, *second);
}

void put_block(std::string_view text, SetModel& model) {
    const std::int32_t set_type = integer_of(text, RecordType::block);
    // Registered before the record is appended, because count() + 1 is then the position it will
    // take: 1 for a block that opens the store.
    model.blocks.add(model.store.count() + 1, set_type, "wrtrec");
    model.store.putrei(RecordType::block, set_type);
}

}  // namespace

void lexset(SetInput& input, SetModel& model, const std::function<void(int)>& on_block) {
    std::string token;
    bool in_string = false;
    bool separator_seen = false;
    const auto end_token = [&] {
        // Whatever precedes the first separator stays in front of it, for `valtyp` to refuse.
        if (separator_seen) {
            // on_block comes after wrtrec, since last_block() gives the new block only once it is
            // registered.
            if (wrtrec(token, model) == RecordType::block) {
                on_block(model.blocks.last_block());
            }
            token.clear();
        }
        separator_seen = true;
    };

    for (char c = input.getchr(in_string); c != SetInput::end_of_input;
         c = input.getchr(in_string)) {
        // A doubled quote inside a string leaves the string and enters it again at once, so no
        // separator can come in between and the token goes on.
        if (c == quote) {
            in_string = !in_string;
        } else if (!in_string && begins_token(c)) {
            end_token();
        }
        token += c;
        // Taken in bulk without regard to in_string: is_plain stops at blanks, quotes and
        // separators, for which that state matters.
        token += input.take_while(is_plain);
    }
    if (in_string) {
        records::errfat("lexset", "Fin de fichier dans une chaine du bloc %, at record %",
                        {model.blocks.last_block(), model.store.count() + 1});
    }
    // The last token has no separator behind it to end it.
    end_token();
    model.store.finish();
}

RecordType valtyp(std::string_view token) {
    const char first = token.empty() ? ' ' : token.front();
    if (!begins_token(first)) {
        records::errfat("valtyp",
                        platform::concat("Premier caractere \"", first, "\" (ASCII ",
                                         int{static_cast<unsigned char>(first)}, ") inconnu"));
    }
    if (first != ',') {
        return static_cast<RecordType>(first);
    }
    const std::string_view value = token.substr(1);
    switch (value.empty() ? ' ' : value.front()) {
    case ' ':
        return RecordType::empty;
    case '!':
        return RecordType::reference;
    case ':':
        return RecordType::dictionary_item;
    case quote:
        // Two quotes are an empty string unless a third follows, for then the second and third are
        // a doubled quote in the text: "'''a'" is a string.
        return value.starts_with("''") && !value.starts_with("'''") ? RecordType::empty_string
                                                                    : RecordType::string;
    default:
        return number_type(value);
    }
}

RecordType wrtrec(std::string_view token, SetModel& model) {
    const RecordType type = valtyp(token);
    // An empty token never gets here, as valtyp stops the run on it.
    const std::string_view value = token.substr(1);
    RecordStore& store = model.store;
    switch (type) {
    case RecordType::block:
        put_block(value, model);
        break;
    case RecordType::sub_block:
    case RecordType::integer:
        store.putrei(type, integer_of(value, type));
        break;
    case RecordType::reference:
    case RecordType::dictionary_item:
        // The leading mark is dropped as well: ",!12" is stored as 12.
        store.putrei(type, integer_of(value.substr(1), type));
        break;
    case RecordType::real:
        store.putrer(type, real_of(value));
        break;
    case RecordType::pair:
        put_pair(value, store);
        break;
    case RecordType::string:
        // Drops the outer quotes, so "'abc'" gives the 3 characters between them; a doubled quote
        // inside stays doubled. The max keeps the length of a lone quote from wrapping below zero.
        store.putstr(type, value.substr(1, std::max<std::size_t>(value.size(), 2) - 2));
        break;
    case RecordType::empty:
    case RecordType::empty_string:
        // The 0 only fills the record, so that an omitted value still takes its place among the
        // others.
        store.putrei(type, 0);
        break;
    default:
        records::errfat("scpass1.f wrtrec", platform::concat("Bad type \"", to_char(type), '"'));
    }
    return type;
}

std::optional<float> lirrel(std::string_view text) {
    constexpr std::size_t max_decimals = 10;
    constexpr std::size_t field_width = 40;
    if (text.size() == 1) {
        return 0.0F;
    }
    std::string field(text);
    const std::size_t point = field.find('.');
    // Without a point the search starts at npos and finds nothing, so the text stays whole. In
    // "1.123456789012E3" 12 characters lie between point and exponent, and the last 2 of them go,
    // which leaves "1.1234567890E3".
    const std::size_t exponent = field.find_first_of("eEdD", point);
    if (exponent != std::string::npos && exponent - point - 1 > max_decimals) {
        field.erase(point + 1 + max_decimals, exponent - point - 1 - max_decimals);
    }
    // Cut to the width only now, so that surplus decimals erased above cannot push the exponent
    // out of the field.
    return platform::read_f_field<float>(field.substr(0, field_width));
}

}  // namespace mvx::setmvx
