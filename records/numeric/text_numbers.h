/// The numbers of the general catalogue's texts.
#pragma once

namespace mvx::records::text {

enum Number : int {
    // setmvx
    output_not_opened = 84,
    input_not_found = 85,
    answer_not_accepted = 92,
    see_log = 97,  ///< followed by the log's name
    title = 117,
    rule = 118,  ///< the line below the title, which also closes the dialogue
    input_question = 119,
    kind_question = 120,  ///< its last two capitals are the answers for surfaces and for curves
    output_question = 121,
    reading_heading = 122,
    translating_heading = 123,
    block_read = 125,  ///< the progress line of pass 1
    report_heading = 129,
    untranslated_heading = 130,
    block_errors_title = 131,
    block_errors_subtitle = 132,
    sub_block_errors_title = 133,
    sub_block_errors_subtitle = 134,
    log_entry = 137,           ///< begins each line of the log
    untranslated_count = 138,  ///< the count line of pass 3
    curve_progress = 141,
    surface_progress = 142,

    // restscan
    no_rest_material = 198,  ///< at most 30 bytes
};

}  // namespace mvx::records::text
