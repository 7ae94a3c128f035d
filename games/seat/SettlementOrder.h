// The order of a seat table's settlement list, shared by every seat game: the own entry first,
// then the others by amount, largest first. The lists are parallel (entry i of each belongs to
// one player) and move together.
//
// The others are ordered by an exchange sort from position 1: entry j changes places with entry i
// (i < j) whenever its amount is larger. Equal amounts therefore keep no fixed order: own, then 5,
// 5, 9 ends as own, 9, the second 5, the first 5; the tables show exactly that order.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace seatsettlement {

template <class T>
void swapEntries(std::vector<T>& list, size_t i, size_t j) {
    using std::swap;
    swap(list[i], list[j]);
}
inline void swapEntries(std::vector<bool>& list, size_t i, size_t j) { list.swap(list[i], list[j]); }

template <class T, class V>
void insertFront(std::vector<T>& list, V&& value) {
    list.insert(list.begin(), std::forward<V>(value));
}

}  // namespace seatsettlement

// Orders the entries from position 1 on by amount, largest first (position 0, the own entry when
// there is one, stays). Every list in `parallel` must be as long as `amounts`.
template <class... Lists>
void orderSettlement(std::vector<float>& amounts, Lists&... parallel) {
    for (size_t i = 1; i < amounts.size(); ++i) {
        for (size_t j = i + 1; j < amounts.size(); ++j) {
            if (amounts[j] > amounts[i]) {
                seatsettlement::swapEntries(amounts, i, j);
                (seatsettlement::swapEntries(parallel, i, j), ...);
            }
        }
    }
}
