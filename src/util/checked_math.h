// Arithmetic that stops a command instead of letting infinities or NaNs leak into results.
#pragma once

#include <cmath>

#include "util/errors.h"

namespace vertan {

// Throws ArithmeticError when x is not finite (an overflow or an invalid operation before it).
inline double Finite(double x) {
    if (!std::isfinite(x)) throw ArithmeticError("Переполнение при вычислении с плавающей точкой");
    return x;
}

inline double Div(double a, double b) {
    if (b == 0.0) {
        if (a == 0.0 || std::isnan(a))
            throw ArithmeticError("Недопустимая операция с плавающей точкой (0/0)");
        throw ArithmeticError("Деление на ноль");
    }
    return Finite(a / b);
}

// A divisor that can be zero for a reason the user can mend: the message names that reason
// instead of a bare division by zero.
inline double NonZero(double divisor, const char* whyZero) {
    if (divisor == 0.0) throw ArithmeticError(whyZero);
    return divisor;
}

inline double Sqrt(double x) {
    if (!(x >= 0.0))
        throw ArithmeticError("Недопустимая операция: квадратный корень из отрицательного числа");
    return Finite(std::sqrt(x));
}

// Single-precision quantities of the design (lengths, radii of inertia, the drawing scale).
inline float ToSingle(double x) {
    float f = static_cast<float>(Finite(x));
    if (!std::isfinite(f)) throw ArithmeticError("Переполнение при вычислении с плавающей точкой");
    return f;
}

}  // namespace vertan
