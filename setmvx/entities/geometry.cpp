#include "setmvx/entities/geometry.h"

#include <cmath>

namespace mvx::setmvx {

Vector Matrix::row(std::size_t index) const {
    constexpr std::array coordinates{&Vector::x, &Vector::y, &Vector::z};
    const auto coordinate = coordinates.at(index);
    return {columns[0].*coordinate, columns[1].*coordinate, columns[2].*coordinate};
}

float length(const Vector& vector) { return std::sqrt(dot(vector, vector)); }

Matrix mxmul(const Matrix& a, const Matrix& b) {
    return {{mxvec(a, b.columns[0]), mxvec(a, b.columns[1]), mxvec(a, b.columns[2])}};
}

}  // namespace mvx::setmvx
