// A number as text, written through a string stream with its default settings: integers in plain
// decimal (1, 12, -3), floats in the shortest form of at most six significant digits without
// trailing zeros, exponent form for very large or small values (12.5, -30, 2.5e+06).
#pragma once

#include <sstream>
#include <string>

template <typename T>
std::string tostr(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
