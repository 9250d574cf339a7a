#pragma once
// Checked access to the rows of a position array: a row number that is not
// there is a caller's mistake reported as an error, never a stray read.

#include <string>

#include "engine/Errors.h"
#include "engine/Position.h"

namespace vortana::detail {

inline void RequireRow(const PositionArray& array, int row, const char* what) {
    if (row < 0 || row > LastRow(array)) {
        throw VortanaError(ErrorNumber::InvalidArgument, std::string(what) + ": row " + std::to_string(row) +
                                                             " is not in an array of " + std::to_string(array.size()) +
                                                             " rows");
    }
}

inline const Position& RowAt(const PositionArray& array, int row, const char* what) {
    RequireRow(array, row, what);
    return array[static_cast<std::size_t>(row)];
}

inline Position& RowAt(PositionArray& array, int row, const char* what) {
    RequireRow(array, row, what);
    return array[static_cast<std::size_t>(row)];
}

inline bool OnSquare(const PieceRecord& r) { return r.Square >= 0 && r.Square < SquareCount; }

}  // namespace vortana::detail
