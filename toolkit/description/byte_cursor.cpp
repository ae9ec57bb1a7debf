/*
 * Builds the error that carries a description offset, and formats a byte as hex digits for
 * messages.
 */
#include "byte_cursor.h"

#include <cstdio>

namespace toolkit {

DescriptionError::DescriptionError(size_t offset, const std::string& what)
    : std::runtime_error("window description, offset " + std::to_string(offset) + ": " + what),
      offset_(offset) {}

} // namespace toolkit

namespace toolkit::format {

std::string hex(unsigned v) {
    char b[8];
    std::snprintf(b, sizeof b, "0x%02X", v);
    return b;
}

} // namespace toolkit::format
