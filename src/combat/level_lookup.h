#pragma once

#include <vector>

// The lookup the level tables share: the first row whose key equals key; when none does, the last
// row for a key above the last row's key (a level past the table keeps the strongest row), else the
// first row (a key below the table or in a gap). nullptr only for an empty table.
template <typename Row, typename KeyOf>
const Row* FindRowOrNearest(const std::vector<Row>& rows, int key, KeyOf keyOf) {
  if (rows.empty()) return nullptr;
  for (const Row& row : rows) {
    if (keyOf(row) == key) return &row;
  }
  return key > keyOf(rows.back()) ? &rows.back() : &rows.front();
}

// True when key lies beyond the last row's key (no row and no fallback belongs to it).
template <typename Row, typename KeyOf>
bool IsPastLastRow(const std::vector<Row>& rows, int key, KeyOf keyOf) {
  return rows.empty() || key > keyOf(rows.back());
}
