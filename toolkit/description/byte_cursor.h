// Reading a window description's bytes in order: numbers, texts and spans,
// each length checked against the bytes that are there. A failure says at
// which offset, and what was expected there.
#pragma once

#include "description_reader.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

namespace toolkit::format {

// "0x2A", as messages name a byte.
std::string hex(unsigned v);

// Reads forward from pos over a fixed span; every read checks the bytes left first and throws
// DescriptionError at the current offset when they are short.
class ByteCursor {
  public:
    explicit ByteCursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    // Public so readers can note where an item began and report a failure there; the reads here
    // only move it forward.
    size_t pos = 0;

    [[noreturn]] void fail(const std::string& what) const { throw DescriptionError(pos, what); }
    [[noreturn]] void failAt(size_t at, const std::string& what) const {
        throw DescriptionError(at, what);
    }

    void need(size_t n, const char* what) const {
        // Compared with what is left rather than with pos + n, so a huge n cannot wrap around and
        // pass the check.
        if (n > bytes_.size() - pos)
            fail(std::string("truncated: expected ") + what + " (" + std::to_string(n) +
                 " bytes), " + std::to_string(bytes_.size() - pos) + " left");
    }
    size_t left() const { return bytes_.size() - pos; }
    uint8_t u8(const char* what) {
        need(1, what);
        return bytes_[pos++];
    }
    uint16_t u16(const char* what) {
        need(2, what);
        // Little-endian: the bytes 34 12 give 0x1234.
        const uint16_t v = uint16_t(bytes_[pos] | bytes_[pos + 1] << 8);
        pos += 2;
        return v;
    }
    uint32_t u32(const char* what) {
        need(4, what);
        uint32_t v = 0;
        // Builds from the last byte down, so the bytes 78 56 34 12 give 0x12345678.
        for (int i = 3; i >= 0; --i)
            v = v << 8 | bytes_[pos + size_t(i)];
        pos += 4;
        return v;
    }
    std::span<const uint8_t> take(size_t n, const char* what) {
        need(n, what);
        auto s = bytes_.subspan(pos, n);
        pos += n;
        return s;
    }
    void expect(std::span<const uint8_t> want, const char* what) {
        // A mismatch is reported at the offset where the expected bytes began, not after them.
        const size_t at = pos;
        auto got = take(want.size(), what);
        if (!std::equal(got.begin(), got.end(), want.begin()))
            failAt(at, std::string("expected ") + what);
    }
    std::string text(const char* what) {
        // A text is a two-byte length, its bytes, then a 0 byte: "abc" takes 6 bytes.
        const uint16_t n = u16(what);
        auto s = take(n, what);
        const size_t at = pos;
        if (u8(what) != 0) failAt(at, std::string("expected the 0 byte that ends ") + what);
        return {s.begin(), s.end()};
    }

  protected:
    std::span<const uint8_t> bytes_;
};

} // namespace toolkit::format
