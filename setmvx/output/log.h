/// The log of untranslated entities, and the counts that the report gives of them.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "setmvx/dialogue/terminal.h"
#include "setmvx/entities/blocks.h"
#include "setmvx/reading/block_index.h"

namespace mvx::setmvx {

/// The number of log entries for each type number.
using ErrorCounts = std::map<int, int>;

/// The name of a type, padded to the 30 columns that it has in the log and the report.
[[nodiscard]] std::string type_column(SetType type);

/// Writes on `log_unit`, which stays empty until the first entry. A failed write is fatal.
class Log {
public:
    /// `blocks` and `terminal` must outlive it.
    Log(const BlockIndex& blocks, std::string_view input_name, const Terminal& terminal)
        : blocks_(blocks), input_name_(input_name), terminal_(terminal) {}

    /// Logs a block or a sub-block, and shows the new count on the console.
    void errent(int block, std::string_view reason);
    void errent(const SubBlock& sub_block, std::string_view reason);

    /// Makes sure that the file has all that was written.
    void flush() const;

    [[nodiscard]] bool empty() const { return entry_count_ == 0; }
    /// The lines that the count takes below the progress line: an empty one, and its own.
    [[nodiscard]] int console_lines() const { return empty() ? 0 : 2; }
    /// True when the block or one of its sub-blocks was logged.
    [[nodiscard]] bool holds(int block) const { return logged_blocks_.contains(block); }
    [[nodiscard]] const ErrorCounts& block_errors() const { return block_errors_; }
    [[nodiscard]] const ErrorCounts& sub_block_errors() const { return sub_block_errors_; }

private:
    void write_header() const;
    void show_count() const;
    void write_entry(char marker, int type, int address, std::string_view name,
                     std::string_view reason);

    const BlockIndex& blocks_;
    std::string input_name_;
    const Terminal& terminal_;
    int entry_count_ = 0;
    std::set<int> logged_blocks_;
    ErrorCounts block_errors_;
    ErrorCounts sub_block_errors_;
};

}  // namespace mvx::setmvx
