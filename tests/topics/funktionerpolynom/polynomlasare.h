#pragma once
// Polynomials of topic 23's texts read back exactly: the value of a
// polynomial text at a rational x (decimal commas, ² ³ and power markup)
// and its coefficients by exact interpolation.

#include "funktioner_fixtur.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace zok::test::funktioner {

inline Bråktal B(long long t, long long n = 1) { return Förkorta({t, n}); }
inline Bråktal Minus(Bråktal a, Bråktal b) { return a + (-b); }
inline bool ÄrNoll(Bråktal a) { return a.t == 0; }

// The text of a polynomial as the reader takes it: "^²»" and "^³»" (the
// term writer's powers) as ² and ³, square brackets as round ones, "(+" as "(".
inline QString Läsbar(QString s) {
    s.replace(QStringLiteral("^³»"), QStringLiteral("³")).replace(QStringLiteral("^²»"), QStringLiteral("²"));
    s.replace(u'[', u'(').replace(u']', u')').replace(QStringLiteral("(+"), QStringLiteral("("));
    return s;
}

inline std::optional<Bråktal> PVärde(const QString& text, QChar v, Bråktal x) {
    return VärderaUttryck(Läsbar(text), {{v, x}});
}

// The coefficients c0..c_grad of a polynomial text, exactly, by its values
// at 0..grad (Gaussian elimination on the Vandermonde system).
inline std::vector<Bråktal> Koefficienter(const QString& text, QChar v, int grad) {
    const int n = grad + 1;
    std::vector<std::vector<Bråktal>> M(static_cast<std::size_t>(n), std::vector<Bråktal>(static_cast<std::size_t>(n + 1)));
    for (int i = 0; i < n; ++i) {
        Bråktal p = B(1);
        for (int j = 0; j < n; ++j) {
            M[i][j] = p;
            p = p * B(i);
        }
        const auto y = PVärde(text, v, B(i));
        EXPECT_TRUE(y) << "oläsbart: " << text.toStdString();
        if (!y) return {};
        M[i][n] = *y;
    }
    for (int k = 0; k < n; ++k) {
        int piv = k;
        while (ÄrNoll(M[piv][k])) ++piv;
        std::swap(M[k], M[piv]);
        for (int i = 0; i < n; ++i) {
            if (i == k || ÄrNoll(M[i][k])) continue;
            const Bråktal f = M[i][k] / M[k][k];
            for (int j = k; j <= n; ++j) M[i][j] = Minus(M[i][j], f * M[k][j]);
        }
    }
    std::vector<Bråktal> c(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) c[k] = M[k][n] / M[k][k];
    while (c.size() > 1 && ÄrNoll(c.back())) c.pop_back();
    return c;
}

}  // namespace zok::test::funktioner
