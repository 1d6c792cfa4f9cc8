/// The one mechanism behind zone.inf and the tool files: typed records in a shared file, served
/// from the file or from a table in memory. zone.h tells what the operations mean.
///
/// `tool` chooses among the files of a family. One table is loaded at a time, and an operation on
/// another tool's file first exchanges it.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "records/zone/store/access.h"
#include "records/zone/store/kinds.h"
#include "records/zone/store/table.h"

namespace mvx::records {

/// All that sets one store apart from another.
struct Schema {
    std::span<const Kind> kinds;
    FileFamily files;
    std::size_t spare_bytes = 0;  ///< what a buffer needs beyond a number read from the file by id
    bool serves_numbered_id = false;  ///< the numbered kind's own id gets, puts and deletes
    bool put_sets_numbered_code = false;
    bool prints_long_texts = false;  ///< a text of the table that overflows a buffer is reported
};

/// What a store record starts with.
struct RecordTag {
    char mark = live_mark;
    int kind = 0;  ///< the index of its code
};

class Store {
public:
    explicit Store(const Schema& schema)
        : schema_(schema), kinds_(schema.kinds), access_(schema.files) {}

    [[nodiscard]] Access& access() { return access_; }
    [[nodiscard]] const Kinds& kinds() const { return kinds_; }

    // By the index of a kind, which must have the `shape` asked for.

    [[nodiscard]] Found<std::string> get_kind(int tool, int after, int kind, Shape shape,
                                              std::size_t size);
    [[nodiscard]] RecordResult put_kind(int tool, int record, int kind, Shape shape,
                                        std::string_view bytes);
    [[nodiscard]] RecordResult delete_kind(int tool, int record, int kind);

    template <typename Value>
    [[nodiscard]] Found<Value> get_number(int tool, int after, int kind, Shape shape) {
        const Found<std::string> found =
            get_kind(tool, after, kind, shape, sizeof(Value) + schema_.spare_bytes);
        return {found.status, found.record, found.ok() ? value_of<Value>(found.value) : Value{}};
    }

    // By id.

    [[nodiscard]] Found<std::string> get_id(int tool, int after, int id, std::size_t size);
    [[nodiscard]] RecordResult put_id(int tool, int record, int id, std::string_view bytes);
    [[nodiscard]] RecordResult delete_id(int tool, int record, int id);
    [[nodiscard]] RecordResult next_id(int tool, int after, int id);

    // Whatever the kind.

    [[nodiscard]] Result<int> room(int tool, int record);
    [[nodiscard]] Found<int> find_free(int tool, const FreeSearch& search);
    [[nodiscard]] RecordResult delete_after(int tool, int after);

    // On the unit of an access that is under way.

    [[nodiscard]] RecordResult next_kind(int unit, int after, int kind) const;
    [[nodiscard]] Result<RecordTag> read_tag(int unit, int record, int kind) const;

    // Memory mode. With a table loaded it answers the questions; in memory mode it also takes the
    // changes.

    [[nodiscard]] Status enter_memory_mode(int tool);
    [[nodiscard]] Status leave_memory_mode();
    [[nodiscard]] Status load_table(int tool);
    /// Writes the changes under the lock, and releases the file. It is removed, and the table
    /// emptied, when no live record is left in it.
    [[nodiscard]] Status save_table();
    [[nodiscard]] Status free_table();
    void dump_table() const;

    // By id on the table, also outside memory mode. A change loads a table that is missing.

    [[nodiscard]] Found<std::string> table_get(int after, int id, std::size_t size) const;
    [[nodiscard]] RecordResult table_put(int tool, int record, int id, std::string_view bytes);
    [[nodiscard]] RecordResult table_delete(int tool, int record, int id);

private:
    [[nodiscard]] bool uses_table() const { return memory_mode_ || table_; }
    [[nodiscard]] Status check_id(int id) const;
    [[nodiscard]] Key key_for_put(int id);
    [[nodiscard]] Found<std::string> get(int tool, int after, const Key& key, std::size_t size);
    [[nodiscard]] RecordResult put(int tool, int record, const Key& key, std::string_view bytes);
    [[nodiscard]] RecordResult erase(int tool, int record, const Key& key);
    [[nodiscard]] RecordResult put_in_table(int tool, int record, const Key& key,
                                            std::string_view bytes);
    [[nodiscard]] Result<Table*> table_of(int tool);
    [[nodiscard]] Status write_table(Table& table);

    Schema schema_;
    Kinds kinds_;
    Access access_;
    std::optional<Table> table_;
    int table_tool_ = 0;
    bool memory_mode_ = false;
};

/// Hands a value over in a blank-padded buffer, which a failure leaves all blank.
[[nodiscard]] RecordResult into_buffer(const Found<std::string>& found, std::span<char> buffer);

}  // namespace mvx::records
