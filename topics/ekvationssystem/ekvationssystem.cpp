/*
 * Binds each exercise type number to the method that fills a slot and, where there is one, to the
 * figure routine that redraws it. The helpers below serve those methods: they draw a letter pair,
 * turn terms into equation text, and pick slopes with the multipliers that clear their fractions.
 * The two lines of a graphical exercise are finally packed into one string, from which the figure
 * routine draws them later.
 */
#include "topics/ekvationssystem/ekvationssystem.h"
#include "topics/ekvationssystem/ekvationssystem_intern.h"

#include "core/fel.h"
#include "core/markup.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>
#include <cmath>
#include <optional>

namespace zok {

frmEkvationssystem::frmEkvationssystem() {
    // Types 1-11, 16 and 17 have no figure: a figure request for them does
    // nothing (it would otherwise draw new numbers into a slot already on
    // the page). 12 and 13 draw their question figure, 14 and 15 their
    // answer figure; any other figure letter does nothing.
    m_figurBaraMedFigurmetod = true;
    using T = frmEkvationssystem;
    // The position of a Figur decides its role: third is the question figure, fourth the answer
    // figure. The empty braces for 14 and 15 keep their routines out of the question position.
    m_rutter = Ruttabell({
        {1, Metod(this, &T::Nr1)},
        {2, Metod(this, &T::Nr2)},
        {3, Metod(this, &T::Nr3)},
        {4, Metod(this, &T::Nr4)},
        {5, Metod(this, &T::Nr5)},
        {6, Metod(this, &T::Nr6)},
        {7, Metod(this, &T::Nr7)},
        {8, Metod(this, &T::Nr8)},
        {9, Metod(this, &T::Nr9)},
        {10, Metod(this, &T::Nr10)},
        {11, Metod(this, &T::Nr11)},
        {12, Metod(this, &T::Nr12), Figur(this, &T::Nr12F)},
        {13, Metod(this, &T::Nr13), Figur(this, &T::Nr13F)},
        {14, Metod(this, &T::Nr14), {}, Figur(this, &T::Nr14s)},
        {15, Metod(this, &T::Nr15), {}, Figur(this, &T::Nr15s)},
        {16, Metod(this, &T::Nr16)},
        {17, Metod(this, &T::Nr17)},
    });
}

namespace ekvationssystem {

std::pair<QString, QString> Bokstavspar() {
    // The last three arguments are values left out of the draw; 59, which would give u/v, is
    // rejected by the loop.
    Heltal v;
    do v = SH(49, 60, 53, 54, 56);
    while (v == 59);
    int w = 2 * v;
    // Character codes: 49 gives 98, lowered to 97, so a/b; 60 gives 120, kept as it is, so x/y.
    if (w < 120) --w;
    if (Flaggor().VanligaBeteckningar) return {QStringLiteral("x"), QStringLiteral("y")};
    return {QString(QChar(w)), QString(QChar(w + 1))};
}

QString Ekv(std::initializer_list<Term> termer) {
    std::array<std::optional<float>, 10> k{};
    std::array<QString, 10> b{};
    std::size_t i = 0;
    for (const Term& t : termer) {
        // Checked before the write, so an eleventh term throws instead of running past the arrays.
        if (i >= k.size()) throw OgiltigtArgument("Ekv: fler än tio termer");
        k[i] = t.k;
        b[i] = t.b;
        ++i;
    }
    const QString e;
    // The first coefficient is a plain number, so an empty list gives 0 there; later unused places
    // are passed as absent, not as 0.
    return Ekvation(k[0].value_or(0.f), b[0], e, k[1], b[1], e, k[2], b[2], e, k[3], b[3], e, k[4], b[4], e, k[5],
                    b[5], e, k[6], b[6], e, k[7], b[7], e, k[8], b[8], e, k[9], b[9], e);
}

QString Svarsrad(const QString& L1, int v1, const QString& L2, int v2) {
    return Txt("ÓSvar:Ò #Ó", L1, " = ", v1, "Ò# och #Ó", L2, " = ", v2, "Ò#");
}

Enkel Steglängd(double n) {
    static constexpr std::array<Enkel, 12> steg{4.f,   3.5f,       3.f,  2.5f,       2.f,  1.5f,
                                               1.f,   0.75f,      2.f / 3.f, 0.5f, 1.f / 3.f, 0.25f};
    // The range test uses the converted byte, which also keeps the table index within 0 to 11.
    const Byte i = CByte(n);
    return i >= 1 && i <= 12 ? steg[i - 1u] : 0.f;
}

Byte StegNämnare(double n) {
    // Must follow the table in Steglängd: index 2 is 3.5 = 7/2, so 2; index 9 is 2/3, so 3; index
    // 8 is 3/4, so 4.
    switch (CByte(n)) {
    case 2: case 4: case 6: case 10: return 2;
    case 9: case 11: return 3;
    case 8: case 12: return 4;
    default: return 1;
    }
}

Byte MinstaHeltalsFaktor(double p, double q) {
    const Enkel P = CSng(p), Q = CSng(q);
    for (int i = 1; i <= 255; ++i) {
        const Enkel a = P * static_cast<Enkel>(i), b = Q * static_cast<Enkel>(i);
        // Thirds are inexact in single precision, hence the tolerance. For 2/3 and 0.5 the first
        // hit is 6, giving 4 and 3.
        if (std::fabs(a - std::round(a)) < 0.0001f && std::fabs(b - std::round(b)) < 0.0001f)
            return static_cast<Byte>(i);
    }
    return 0;
}

QString Linjedata(Enkel k1, Enkel m1, Enkel k2, Enkel m2) {
    // RitaLinjerna reads these fields by position, 1 to 4, so the order must stay slope,
    // intercept, slope, intercept.
    return Txt(Taltext(k1), "£", Taltext(m1), "£", Taltext(k2), "£", Taltext(m2));
}

}  // namespace ekvationssystem

}  // namespace zok
