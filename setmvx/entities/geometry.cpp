/*
 * Works on matrices stored by column: a row takes one coordinate from each column, and a product
 * applies a to each column of b, so b acts first on a vector.
 */
#include "setmvx/entities/geometry.h"

namespace mvx::setmvx {

Vector Matrix::row(std::size_t index) const {
    const core::Axis axis = core::axes.at(index);
    return {columns[0].*axis, columns[1].*axis, columns[2].*axis};
}

Matrix mxmul(const Matrix& a, const Matrix& b) {
    return {{mxvec(a, b.columns[0]), mxvec(a, b.columns[1]), mxvec(a, b.columns[2])}};
}

}  // namespace mvx::setmvx
