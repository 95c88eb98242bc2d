/*
 * Connects the topic's exercise numbers to their methods and writes products out factor by factor.
 * The constructor fills the route table with methods bound to this object; Faktorer is static and
 * uses no object state.
 */
#include "topics/algebranegexp/algebranegexp.h"

#include "core/txt.h"

#include <array>

namespace zok {

frmAlgebraNegExp::frmAlgebraNegExp() {
    // No type draws a figure.
    m_figurBaraMedFigurmetod = true;
    using A = frmAlgebraNegExp;
    // Each number must stand beside its own method, since the pairing here decides which exercise
    // a number gives.
    m_rutter = Ruttabell({
        {1, Metod(this, &A::Nr1)},
        {2, Metod(this, &A::Nr2)},
        {3, Metod(this, &A::Nr3)},
        {4, Metod(this, &A::Nr4)},
        {5, Metod(this, &A::Nr5)},
        {6, Metod(this, &A::Nr6)},
        {7, Metod(this, &A::Nr7)},
        {8, Metod(this, &A::Nr8)},
        {9, Metod(this, &A::Nr9)},
        {10, Metod(this, &A::Nr10)},
        {11, Metod(this, &A::Nr11)},
        {12, Metod(this, &A::Nr12)},
        {13, Metod(this, &A::Nr13)},
        {14, Metod(this, &A::Nr14)},
        {15, Metod(this, &A::Nr15)},
    });
}

QString frmAlgebraNegExp::Faktorer(const TextEllerTal& TeckenIn, double AntalIn, const TextEllerTal& Tecken2In,
                                   double Antal2In, const TextEllerTal& Tecken3In, double Antal3In,
                                   const TextEllerTal& Tecken4In, double Antal4In) {
    const auto första = [](const TextEllerTal& t) {
        return t.Text().isEmpty() ? QStringLiteral(" ") : t.Text().left(1);
    };
    const QString F = första(TeckenIn);
    // The first factor is already in place, so its loop starts at 2. Counts 2 for a and 3 for b
    // give a·a·b·b·b.
    QString s = F;
    for (int i = 2; i <= CByte(AntalIn); ++i) s += Txt("·", F);
    const std::array<std::pair<QString, Byte>, 3> fler{{{första(Tecken2In), CByte(Antal2In)},
                                                        {första(Tecken3In), CByte(Antal3In)},
                                                        {första(Tecken4In), CByte(Antal4In)}}};
    // The "·" comes before each added factor, so a zero count leaves no stray sign.
    for (const auto& [f, n] : fler)
        for (int i = 1; i <= n; ++i) s += Txt("·", f);
    return s;
}

}  // namespace zok
