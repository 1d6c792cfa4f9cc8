/// Record files spelled out byte by byte, without the code under test.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <string>
#include <vector>

namespace mvx::test {

static_assert(std::endian::native == std::endian::little, "the tests take little to be native");

struct HandMade {
    std::endian order = std::endian::little;

    /// Bytes given with the least significant first, in this file's order.
    [[nodiscard]] std::string ordered(std::string bytes) const {
        if (order == std::endian::big) {
            std::reverse(bytes.begin(), bytes.end());
        }
        return bytes;
    }

    [[nodiscard]] std::string number(std::size_t value, int size = 4) const {
        std::string bytes;
        for (int i = 0; i < size; ++i) {
            bytes += static_cast<char>(value >> (8 * i));
        }
        return ordered(bytes);
    }

    [[nodiscard]] std::string file(const std::vector<std::string>& bodies) const {
        std::string records;
        std::size_t last = 160;
        std::size_t previous_length = 0;
        for (const std::string& body : bodies) {
            last = 160 + records.size();
            records += number(body.size(), 2) + number(previous_length, 2) + body;
            previous_length = body.size();
        }
        return ordered("MLVX") + "\xff\xff\xff\xff" + number(last) + number(160) +
               number(bodies.size()) + number(0) + std::string(128, '\0') + "\1\1\1\1" +
               std::string(4, '\0') + records;
    }
};

inline std::string body(const std::string& types, const std::string& data) {
    return types + '\0' + data;
}

/// A store's record of a short text. `tag` is its status and its code.
inline std::string text_body(const std::string& tag, const std::string& text) {
    return body("001C 002C 001S ",
                tag + static_cast<char>(text.size()) + text + std::string(80 - text.size(), '\1'));
}

}  // namespace mvx::test
