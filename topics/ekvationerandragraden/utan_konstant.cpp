// Equations with only x² and x terms: one root 0, the other from the
// factor left after breaking out the unknown.

#include "topics/ekvationerandragraden/ekvationerandragraden.h"
#include "topics/ekvationerandragraden/ekvationerandragraden_intern.h"

#include "core/delbarhet.h"
#include "core/taltext.h"
#include "core/txt.h"

#include <cmath>
#include <cstdlib>

namespace zok {

using ekvationerandragraden::BlandatBråk;
using ekvationerandragraden::Bokstav;
using ekvationerandragraden::EkvationAv;
using ekvationerandragraden::Huvudet;
using ekvationerandragraden::HundradelarHalvaTillJämn;
using ekvationerandragraden::kLF;
using ekvationerandragraden::Termlista;

// Builds both exercises from coefficients drawn first, so the nonzero root is fixed before a text
// is written. Nr17 keeps one term on each side and gets a whole root; Nr18 splits both
// coefficients into parts, shuffles them across the equals sign and gets a fraction. Both return
// at once when Huvud gives false; otherwise they assemble question, worked rows and answer as
// strings for SkrivUppgift. The answer text also ends the worked rows.
constexpr Uppgiftshuvud kNr17 = Huvudet("Lös 7x = x²", 5, "C", false,
                                        "En ´´x²-term´´ och en ´´x-term´´  på varsin sida. \nHeltalslösningar. ");

// The coefficient P = a·b makes a the nonzero root: a = 6 and b = 5 give 5x² = 30x, and 5x = 30
// leads to 6.
void frmEkvationerAndraGraden::Nr17(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr17)) return;
    const QString L = Bokstav();
    const int a = SlumpaHeltal(2, 9, 0);
    int b;
    // Within 2 to 7 the prime test leaves 2, 3, 5 and 7, and a itself is kept out.
    do b = SlumpaHeltal(2, 7, a);
    while (!Primtal(b));
    const int s = SlumpaHeltal(1, 2, 0);
    Hjälp().Hjälptal1 = static_cast<Enkel>(a);
    Hjälp().Hjälptal3 = static_cast<Enkel>(b);
    Hjälp().Hjälptal5 = static_cast<Enkel>(s);
    const int P = a * b;
    const QString svar = Txt("ÓSvar:Ò #Ó", L, "¿1« = 0# ", kLF, "#", L, "¿2« = ", a, "Ò# ", kLF);
    const QString fråga = s == 1 ? Txt("#", b, L, "² = ", P, L, "# ") : Txt("#", P, L, " = ", b, L, "²# ");
    QString lösning = Txt("(Bara ", L, "²-term och ", L, "-term. Redan nu vet man att en lösning är noll.)  ", kLF);
    // The rows depend on which side holds the square. With s = 2 the factor is P - bL, so a row
    // with both signs negative is needed before the branches meet in the common row bL = P.
    if (s == 1)
        lösning += Txt("#", b, L, "² - ", P, L, " = 0# ", kLF, "(Bryt ut ", L, ") ", kLF, "#", L, "(", b, L, " - ", P,
                       ") = 0# ", kLF, "(Andra lösningen) ", kLF, "#", b, L, " - ", P, " = 0# ", kLF);
    else
        lösning += Txt("#", P, L, " - ", b, L, "² = 0# ", kLF, "(Bryt ut ", L, ") ", kLF, "#", L, "(", P, " - ", b, L,
                       ") = 0# ", kLF, "(Andra lösningen) ", kLF, "#", P, " - ", b, L, " = 0# ", kLF, "#-", b, L,
                       " = -", P, "# ", kLF);
    lösning += Txt("#", b, L, " = ", P, "# ", kLF, svar, " ");
    SkrivUppgift(Nr, Txt("Lös ekvationen ", kLF, fråga, kLF), lösning, svar, 0, 17);
}

constexpr Uppgiftshuvud kNr18 =
    Huvudet("Lös x² = 5x -4x² + x", 6, "C", false,
            "Endast ´´x²-termer´´ och ´´x-termer´´, totalt 4-5 st. \nRötterna är noll och ett rationellt tal. ");

// Works from pL² + qL = 0, whose nonzero root is -q/p; p = 4 and q = 7 give -7/4.
void frmEkvationerAndraGraden::Nr18(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr18)) return;
    const QString L = Bokstav();
    int m, n;
    // Dropping 3 + 3 keeps e below at 5 or 6, a single digit, as the reading of O one character at
    // a time requires.
    do {
        m = SlumpaHeltal(2, 3, 4);
        n = SlumpaHeltal(2, 3, 4);
    } while (m + n >= 6);
    int p, q;
    // Neither number may divide the other, so the root is neither whole nor one over a whole
    // number.
    do {
        p = SlumpaHeltal(2, 7, 0);
        q = SlumpaHeltal(2, 29, 0);
    } while (p % q == 0 || q % p == 0);
    if (SlumpaHeltal(0, 1, 2) == 0) p = -p;
    if (SlumpaHeltal(0, 1, 2) == 0) q = -q;
    Termlista sorterad{};
    // The parts of p must be copied out before q is split, since both are read through TalDelar.
    DelaUppTal(p, m);
    for (int i = 1; i <= m; ++i) sorterad[static_cast<std::size_t>(i - 1)] = {Hjälp().TalDelar(i), L, "²"};
    DelaUppTal(q, n);
    for (int i = 1; i <= n; ++i) sorterad[static_cast<std::size_t>(m + i - 1)] = {Hjälp().TalDelar(i), L, {}};
    const int e = m + n + 1;
    sorterad[static_cast<std::size_t>(e - 1)] = {0, "=", {}};
    const QString F = BlandatBråk(q, -p);

    // The order: the two terms first differ by 3 in the sorted list (one x²
    // and one x term), "=" neither first nor last; the 1000th try is taken
    // as it is.
    QString O;
    // With e = 5 the order 14523 is accepted: 1 and 4 differ by 3, and the equals sign, number 5,
    // stands third.
    for (int försök = 1;; ++försök) {
        O = SlumpaSiffror(e, false);
        std::vector<int> först;
        for (int i = 1; i <= e && först.size() < 2; ++i) {
            const int siffra = TeckenNummer(i, O).toInt();
            if (siffra != e) först.push_back(siffra);
        }
        const bool godtagen = std::abs(först.at(1) - först.at(0)) == 3 && O.left(3).toInt() > 135 &&
                              TeckenNummer(1, O).toInt() != e && TeckenNummer(e, O).toInt() != e;
        if (godtagen || försök >= 1000) break;
    }
    Termlista ny{};
    bool efterLikhet = false;
    for (int i = 1; i <= e; ++i) {
        auto t = sorterad[static_cast<std::size_t>(TeckenNummer(i, O).toInt() - 1)];
        if (t.bokstav == "=") efterLikhet = true;
        // The sorted list has all terms on the left, so a term placed after the equals sign
        // changes sign to keep the equation the same.
        if (efterLikhet && t.bokstav == L) t.koeff = -t.koeff;
        ny[static_cast<std::size_t>(i - 1)] = t;
    }

    const float r = HundradelarHalvaTillJämn(q, -p);
    // The decimal form is added only when two decimals give the root exactly: 7/4 = 1,75 passes,
    // 5/3 does not. The tolerance absorbs the single precision of r.
    const bool decimalt = std::fabs(static_cast<double>(r) - static_cast<double>(q) / -p) < 0.00001;
    const QString svar = Txt("ÓSvar:Ò #Ó", L, " ¿1« = 0# ", NyRad(), " #", L, " ¿2« = ", F,
                             decimalt ? Txt(" (= ", TalTillSträng(r, 2, false), ")Ò# ") : QStringLiteral("Ò#"));
    // The sign of q is written as an operator and its size separately, so a row reads 4x² - 7x and
    // not 4x² + -7x.
    const char* Y = q < 0 ? " - " : " + ";
    const QString absQ = TalTillSträng(std::abs(q), 0, false);
    QString lösning = Txt("[Bara ", L, "²- och ", L, "-termer (en lösning noll).]  ", " #", EkvationAv(sorterad), "# ",
                          kLF, " #", p, L, q < 0 ? "² - " : "² + ", absQ, L, " = 0# ", kLF, " #", L, "(", p, L, Y,
                          absQ, ") = 0# ", kLF, "Andra lösningen ", kLF, " #", p, L, Y, absQ, " = 0# ", kLF, " #", p,
                          L, " = ", -q, "# ", kLF);
    // A negative p gets one more row with both signs turned: -3x = -7 becomes 3x = 7.
    if (p < 0) lösning += Txt(" #[", -p, L, " = ", q, "]# ", kLF);
    SkrivUppgift(Nr, Txt("Lös ekvationen exakt ", kLF, " #", EkvationAv(ny), "# "), Txt(lösning, svar), svar, 4, 17);
}

}  // namespace zok
