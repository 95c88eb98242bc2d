// Zeros of quadratics: x² - rx or x² - r² by factoring or a square root
// (45), and a scrambled ax² + apx + aq with decimal zeros by the pq-formula
// (46).

#include "topics/funktionerpolynom/funktionerpolynom.h"
#include "topics/funktionerpolynom/funktionerpolynom_intern.h"

#include "core/markup.h"
#include "core/polynom.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <cstdlib>
#include <vector>

namespace zok {

using namespace funktionerpolynom;

namespace {

// Builds two exercises that start from chosen zeros and work backwards to the function, so the
// answer is known before the question is written. Nr45 needs one whole number r for both its
// variants. Nr46 takes zeros from DraTiondelsnollor, adjusts them while they are still integers in
// tenths, gives them signs, and then derives p, q and the scaled terms. That order matters, since
// p and q must be read after the last change to the zeros.
constexpr Uppgiftshuvud kNr45 = Huvudet(
    70, "Ber. nollst. 2:a grad ´´Snäll ekv´´ ", 3, "C", false,
    "Beräkna nollställena till en andragradsfunktion, som antingen saknar x-term eller saknar term utan variabel. ");
constexpr Uppgiftshuvud kNr46 =
    Huvudet(70, "Ber. nollst. 2:a grad ´´Elak ekv´´ ", 5, "C", true,
            "Beräkna nollställena till en andragradsfunktion. Decimala lösningar. Måste ´´ordnas´´ innan pq-fomeln kan "
            "användas.  ");

// Ends without a line break, which both callers add.
QString Nollställesförklaring(const QString& f, const QString& x) {
    return Txt("[Nollställena fås om #", f, "(", x, ")# sätts lika med noll (´´y sätts lika med noll´´) och ekvationen "
               "löses.]");
}

}  // namespace

namespace funktionerpolynom {

// Redraws until the letter is none of f, g and h, the range Nr46 draws the function's name from. A
// variable can therefore never share its letter with the function.
QString Variabelbokstav() {
    QString X;
    do X = SlumpaBokstav(QStringLiteral("a"), QStringLiteral("z"), false);
    while (X == u"f" || X == u"g" || X == u"h");
    return X;
}

// The draws are whole numbers from 12 to 99, and the factor 10 turns them into tenths: 37 is
// stored as 370. The two always differ, so there is no double zero.
Nollor DraTiondelsnollor() {
    Nollor n;
    const Heltal r1 = SH(12, 99);
    const Heltal r2 = SH(12, 99, r1, -r1);
    n.r1 = r1 * 10;
    n.r2 = r2 * 10;
    return n;
}

}  // namespace funktionerpolynom

void frmFunktionerPolynom::Nr45(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr45)) return;
    const Heltal variant = SH(1, 2);
    QString x = QStringLiteral("x"), f = QStringLiteral("f");
    if (!Flaggor().VanligaBeteckningar) {
        x = SlumpaBokstav(QStringLiteral("x"), QStringLiteral("z"), false);
        f = SlumpaBokstav(QStringLiteral("f"), QStringLiteral("h"), true);
    }
    // r is never 0, which would remove the second term and make the two zeros equal.
    const Heltal r = SH(-9, 9, 0);
    int z1 = 0, z2 = r;
    QString P;
    std::vector<QString> rader;
    if (variant == 1) {
        // The zeros are 0 and r. With r = -4 the function is x² + 4x = x(x + 4), with zeros 0 and
        // -4.
        P = Ekv({Del(1, x, QStringLiteral("²")), Del(-r, x)});
        rader = {Txt("0 = ", P), Txt("0 = ", x, " · (", x, Term(false, -r), ")"), Txt(x, "¿1« = ", "0"),
                 Txt(x, "¿2« = ", r)};
    } else {
        z1 = r;
        z2 = -r;
        // -r * r is minus the square whatever sign r has, so r = -4 gives x² - 16.
        P = Ekv({Del(1, x, QStringLiteral("²")), Del(-r * r)});
        // The absolute value keeps a negative r from putting a second sign after ±.
        rader = {Txt("0 = ", P), Txt(r * r, " = ", x, "^2»"), Txt(x, " = ±", std::abs(r))};
    }
    const QString F = Txt(f, "(", x, ") = ", P);
    const QString fråga = Txt("Beräkna nollställena till funktionen ", NyRad(), " #", F, "# ", NyRad());
    const QString A = Txt("ÓSvar:Ò Nollställen Ó", Talpar(z1, 0, 0, false), "Ò och Ó", Talpar(z2, 0, 0, false), "Ò ",
                          NyRad());
    QString lösning = Txt(Nollställesförklaring(f, x), NyRad());
    for (const QString& rad : rader) lösning += Txt(" #", rad, "# ", NyRad());
    SkrivUppgift(Nr, fråga, lösning + A, A, 2, 19);
}

void frmFunktionerPolynom::Nr46(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr46)) return;
    QString x = QStringLiteral("x"), f = QStringLiteral("f");
    if (!Flaggor().VanligaBeteckningar) {
        x = Variabelbokstav();
        f = SlumpaBokstav(QStringLiteral("f"), QStringLiteral("h"), true);
    }
    // The zeros in tenths, so that p, q and every row of the pq-formula are
    // exact decimals.
    Nollor n = DraTiondelsnollor();
    // Tests the whole-number part, so 370 tenths counts as odd because 37 is.
    const auto udda = [](long long tiondelar) { return (tiondelar / 10) % 2 != 0; };
    // Makes one zero ten times larger or smaller, or leaves both. An odd whole number is first
    // lowered by 1 so that half the sum of the zeros keeps at most one decimal: 37 and 45 become
    // 3.6 and 45, with half sum 24.3, where 3.7 would have given 24.35.
    switch (SH(1, 5)) {
        case 1:
            n.r1 *= 10;
            if (udda(n.r2)) n.r2 -= 10;
            break;
        case 2:
            if (udda(n.r1)) n.r1 -= 10;
            // The division must come after the parity step, which expects a value in whole tens of
            // tenths.
            n.r1 /= 10;
            break;
        case 3:
            n.r2 *= 10;
            if (udda(n.r1)) n.r1 -= 10;
            break;
        case 4:
            if (udda(n.r2)) n.r2 -= 10;
            n.r2 /= 10;
            break;
        default:
            break;
    }
    n.Tecken(SH(1, 4));
    // a in tenths: 2-9 or 0,2-0,9, either sign.
    int a10 = SH(2, 9) * 10;
    // Dividing by 10 changes 20 to 90 tenths into 2 to 9 tenths without a remainder.
    if (SH(0, 1) == 1) a10 /= 10;
    if (SH(0, 1) == 1) a10 = -a10;
    const long long p10 = n.p10(), q100 = n.q100();
    const double a = a10 / 10.0, p = p10 / 10.0, q = q100 / 100.0;
    const Led tx2 = Del(a, x, QStringLiteral("²"));
    // Tenths times tenths are hundredths, and below tenths times hundredths are thousandths. The
    // product is formed in integers and divided once: -5 and 486 give -24.3.
    const Led tpx = Del(static_cast<double>(a10 * p10) / 100, x);
    const Led tq = Del(static_cast<double>(a10 * q100) / 1000);
    std::vector<Led> ordning;
    // Five of the six possible orders are used. The missing one is x² term, x term, constant, so
    // the function always has to be rearranged.
    switch (SH(1, 5)) {
        case 1: ordning = {tx2, tq, tpx}; break;
        case 2: ordning = {tq, tx2, tpx}; break;
        case 3: ordning = {tpx, tx2, tq}; break;
        case 4: ordning = {tpx, tq, tx2}; break;
        default: ordning = {tq, tpx, tx2}; break;
    }
    const QString S = Ekv({ordning[0], ordning[1], ordning[2]});
    const QString E = Ekv({Del(1, QStringLiteral("0")), Likhet(), ordning[0], ordning[1], ordning[2]});
    // The equation after division by a, with the terms in the order the pq-formula needs.
    const QString N =
        Ekv({Del(1, QStringLiteral("0")), Likhet(), Del(1, x, QStringLiteral("²")), Del(p, x), Del(q)});
    const QString fråga =
        Txt("Beräkna nollställena till funktionen ", f, "(", x, ") ", NyRad(), " #", f, "(", x, ") = ", S, "# ", NyRad(),
            NyRad());
    QString lösning = Txt(Nollställesförklaring(f, x), NyRad(), "#", E, "# ", NyRad(), "(Gör klart för pq-formeln) ",
                          NyRad(), "#", N, "# ", NyRad());
    // Appends rows 1 to 6 of the formula in turn. p10 is multiplied by 10 so that p and q are both
    // passed in hundredths.
    for (int k = 1; k <= 6; ++k) lösning += Txt("#", PqFormelnExakt(k, x, p10 * 10, q100), "# ", NyRad());
    const double r1 = n.r1 / 10.0, r2 = n.r2 / 10.0;
    const QString A = Txt("ÓSvar:Ò Nollställen Ó", Talpar(r1, 0, r1 < 10 ? 2 : 0, false), "Ò och Ó",
                          Talpar(r2, 0, r2 < 10 ? 2 : 0, false), "Ò ", NyRad());
    SkrivUppgift(Nr, fråga, lösning + A, A, 3, 16);
}

}  // namespace zok
