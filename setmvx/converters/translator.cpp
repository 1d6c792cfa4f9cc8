/*
 * Tags the records of surfaces and curves with the type and number of their block before the
 * converters write them, and turns a refusal into a log entry and the false that a converter
 * passes on.
 */
#include "setmvx/converters/translator.h"

#include "platform/text.h"
#include "platform/units/dialogue.h"
#include "platform/units/free_form.h"

namespace mvx::setmvx {
namespace {

using platform::concat;

std::string block_tag(const EntitySource& source, int block) {
    return concat('@', number(source.type_of(block)), ',', block);
}

}  // namespace

void Translator::tagsrf(int block) {
    output.begin_entity(block, concat(block_tag(source, block), '$', surface_number));
}

void Translator::tagcrb(int block) {
    // Outside a face the count goes back to 0 and the tag stops at the block, as in "@21,45". On a
    // face the count rises before it is written.
    curve_number = in_face ? curve_number + 1 : 0;
    const std::string place = in_face ? concat(" %", surface_number, '.', curve_number) : "";
    output.begin_entity(block, block_tag(source, block) + place);
}

bool Translator::refuse(int block, std::string_view reason) {
    log.errent(block, reason);
    return false;
}

bool Translator::refuse_without(int block, SubBlockType missing) {
    return refuse(block, concat("Sous-bloc #", number(missing), " absent ou incomplet"));
}

void Translator::trace_curve(std::string_view label, int block) const {
    if (options.extended) {
        platform::print_line(platform::free_form(label, block));
    }
}

}  // namespace mvx::setmvx
