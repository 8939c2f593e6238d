// Vectors in wall coordinates [m], for the geometry of bent bars.
#pragma once

#include <cmath>

#include "detailing/model_arm.h"

namespace marvok {

struct TVek {
    double X = 0, Y = 0, Z = 0;
};

// The vector from a to b.
inline TVek Od(const TPt3& a, const TPt3& b) {
    return {b.X - a.X, b.Y - a.Y, b.Z - a.Z};
}
inline double Skalar(const TVek& a, const TVek& b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}
inline double Duljina(const TVek& a) {
    return std::sqrt(Skalar(a, a));
}
// The point p moved by t times v.
inline TPt3 Plus(const TPt3& p, const TVek& v, double t) {
    return {p.X + v.X * t, p.Y + v.Y * t, p.Z + v.Z * t};
}
inline TVek Jedinicni(const TVek& v) {
    const double l = Duljina(v);
    return {v.X / l, v.Y / l, v.Z / l};
}

} // namespace marvok
