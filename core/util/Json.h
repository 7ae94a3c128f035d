// rapidjson for the whole tree: include this, not <rapidjson/document.h>.
//
// rapidjson's memory pool rounds every block to RAPIDJSON_ALIGN, which is 4 bytes on 32-bit
// targets. A value holds a double or a 64-bit integer, so on 32-bit ARM it needs 8-byte alignment,
// and 4-byte aligned values are misaligned there (undefined behaviour; faults on loads the compiler
// emits with an alignment hint). Rounding to 8 bytes everywhere fixes that at no cost on 64-bit.
#pragma once

#include <cstddef>

#ifndef RAPIDJSON_ALIGN
#define RAPIDJSON_ALIGN(x) (((x) + static_cast<std::size_t>(7u)) & ~static_cast<std::size_t>(7u))
#endif

#include <rapidjson/document.h>

static_assert(RAPIDJSON_ALIGN(1) == 8, "rapidjson was included before core/util/Json.h");
