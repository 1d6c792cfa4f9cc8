// Random puts, gets and deletes, held against a list that knows nothing of files.

#include <array>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/records/zone/fixture.h"

namespace mvx::records {
namespace {

// Three texts and two sizes of number, so that deleted records are offered both to ids of the same
// layout and to ids of another.
constexpr std::array ids{101, 104, 31, 105, 109};

/// 0 for a text. Here the size of a number also tells its layout.
int number_size(int id) { return id == 105 ? 4 : id == 109 ? 8 : 0; }

/// Answers with a record number or a negative status.
struct Model {
    struct Record {
        int id;
        // Bytes the record can hold. In file mode it outlives the value, so a short text in a long
        // record leaves room for a longer one later.
        int room;
        std::string value;
        bool live = true;
    };

    int get(int after, int id) const {
        for (int n = after + 1; n <= size(); ++n) {
            if (at(n).live && at(n).id == id) {
                return n;
            }
        }
        // Starting right at the last record is merely a search without a result, -23. Starting
        // beyond it is an error, -25, but in file mode only.
        return after > size() && !in_memory ? -25 : -23;
    }

    // In file mode, from is the record where the search starts, and the layout must match. In
    // memory mode it is a count: 2 takes the second deleted record with enough room, whatever its
    // layout. The count goes down only for such records, because the tests before it in the
    // condition come first. The answer 0 makes put append.
    int reusable(int from, int id, int room) const {
        for (int n = in_memory ? 1 : from; n <= size(); ++n) {
            if (!at(n).live && at(n).room >= room &&
                (in_memory ? --from == 0 : number_size(at(n).id) == number_size(id))) {
                return n;
            }
        }
        return 0;
    }

    int put(int n, int id, const std::string& value) {
        const int length = static_cast<int>(value.size());
        const int room = number_size(id) > 0 ? length : length / 80 * 80 + 81;
        n = n < 0 ? reusable(-n, id, room) : n;
        if (n == 0 || (n > size() && in_memory)) {
            records.push_back({id, room, value});
            return size();
        }
        if (n > size() || at(n).room < room) {
            return n > size() ? -25 : -32;
        }
        // Since live defaults to true, a put on a deleted number revives it. In memory mode the
        // room shrinks or stays with the new value; in file mode it stays as it was.
        records[n - 1] = {id, in_memory ? room : at(n).room, value};
        return n;
    }

    int erase(int n, int id) {
        if (n > size() || (records.empty() && !in_memory)) {
            return -25;
        }
        // The order of the checks decides the answer. In file mode, id 105 on a text gives -31
        // even if that text is deleted, while id 104 on a live 101 gives -33.
        if (n > 0 && !in_memory && number_size(at(n).id) != number_size(id)) {
            return -31;
        }
        if (n > 0 && !at(n).live) {
            return in_memory ? 0 : n;
        }
        if (n > 0 && at(n).id != id) {
            return -33;
        }
        for (int i = 1; i <= size(); ++i) {
            records[i - 1].live = at(i).live && !(at(i).id == id && (n == 0 || n == i));
        }
        return n;
    }

    int size() const { return static_cast<int>(records.size()); }
    const Record& at(int n) const { return records[n - 1]; }

    bool in_memory = false;
    std::vector<Record> records;
};

template <typename Answer>
int number(const Answer& answer) {
    return answer.ok() ? answer.record : code(answer.status);
}

void expect_same_get(const Model& model, int after, int id) {
    const Found<std::string> found = zone_get_by_id(after, id, 256);
    const int expected = model.get(after, id);
    ASSERT_EQ(number(found), expected);
    ASSERT_EQ(found.value, expected > 0 ? model.at(expected).value : "");
}

void take_random_steps(Model& model, std::mt19937& random) {
    const auto below = [&random](int limit) { return static_cast<int>(random() % limit); };
    for (int step = 0; step < 60; ++step) {
        const int id = ids[below(ids.size())];
        // Reaches from 0 to one past the last record, with 0 made more frequent, so that appends,
        // deletes of a whole kind and numbers beyond the end all occur.
        const int n = below(4) == 0 ? 0 : below(model.size() + 2);
        const int action = below(6);
        if (action < 3) {
            const int where = action == 0 ? -1 - below(3) : n;
            // Texts stay below 240 characters, the length at which a put is refused. The letter
            // changes with the step, which shows whose value a get returned.
            const std::string value(number_size(id) > 0 ? number_size(id) : below(240),
                                    static_cast<char>('A' + step));
            ASSERT_EQ(number(zputid(where, id, value)), model.put(where, id, value));
        } else if (action < 5) {
            ASSERT_EQ(number(zdelid(n, id)), model.erase(n, id));
        } else {
            expect_same_get(model, n, id);
        }
    }
}

using RandomSteps = test::ZoneTest;

TEST_F(RandomSteps, AgreeWithAModelInFileModeAndThenInMemoryMode) {
    for (unsigned seed = 0; seed < 30 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        Model model;
        ASSERT_TRUE(zdelid(0, whole_file_id).ok());
        take_random_steps(model, random);

        ASSERT_EQ(zmemon(), Status::ok);
        model.in_memory = true;
        take_random_steps(model, random);
        ASSERT_EQ(zmemof(), Status::ok);
        model.in_memory = false;

        // zmemof removes the file when no live record is left, and numbering then starts again.
        // Only deleted records are dropped here, so a file that vanished with live ones still
        // fails the gets below.
        if (!home.exists("job/zone/zone.inf")) {
            std::erase_if(model.records, [](const Model::Record& record) { return !record.live; });
        }
        for (const int id : ids) {
            for (int after = 0; after <= model.size(); ++after) {
                expect_same_get(model, after, id);
            }
        }
    }
}

}  // namespace
}  // namespace mvx::records
