#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/nrbf/NrbfFormat.h"
#include "engine/nrbf/NrbfTypes.h"

namespace eng::nrbf {

// Reads a Dictionary<int, T> stream of our classes straight into a table, in one pass and
// without the general object graph, when it is laid out exactly as the runtime (and our writer)
// lays out such a dictionary: its ids, record order and member names. Keys must rise, as a
// sorted map writes them. Anything else, well-formed or not, answers nothing and leaves `out`
// to be refilled: the general reader then reads the stream and reports its faults. A stream this
// accepts gives the same table, and ends at the same offset, as the general reader.
std::optional<std::size_t> ReadDictionaryDirect(std::span<const std::uint8_t> data, std::size_t offset,
                                                ClassTable& out);

// The same for a boxed primitive of the named type ("System.Int32" and the like): the value's
// little-endian bits in `bits` and the end offset, or nothing.
std::optional<std::size_t> ReadBoxedDirect(std::span<const std::uint8_t> data, std::size_t offset,
                                           std::string_view typeName, PrimitiveType type, std::uint64_t& bits);

}  // namespace eng::nrbf
