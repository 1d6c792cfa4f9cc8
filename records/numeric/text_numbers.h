/// The numbers of the general catalogue's texts.
#pragma once

namespace mvx::records::text {

inline constexpr int cannot_open_output = 84;
inline constexpr int input_not_found = 85;
inline constexpr int answer_refused = 92;
inline constexpr int see_log = 97;  ///< followed by the log's name

inline constexpr int translator_title = 117;
inline constexpr int rule = 118;
inline constexpr int ask_input = 119;
inline constexpr int ask_entity_kind = 120;  ///< its last two capitals answer: surfaces, curves
inline constexpr int ask_output = 121;

inline constexpr int reading_heading = 122;
inline constexpr int translating_heading = 123;
inline constexpr int block_read = 125;

inline constexpr int report_heading = 129;
inline constexpr int untranslated_heading = 130;
inline constexpr int block_table_title = 131;      ///< and the next, for its second line
inline constexpr int sub_block_table_title = 133;  ///< likewise
inline constexpr int untranslated_entry = 137;
inline constexpr int untranslated_count = 138;
inline constexpr int curve_progress = 141;
inline constexpr int surface_progress = 142;

inline constexpr int no_rest_material = 198;  ///< at most 30 bytes

}  // namespace mvx::records::text
