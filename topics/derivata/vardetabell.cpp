// Types 48 and 55: a value table of x, f(x) and f '(x) for x² and x³ to fill
// in, one function value and the point(s) with a given slope. 48 lines its
// answer table up with fixed runs of blanks, 55 by measured text width. No
// figure; every number is a whole number.

#include "topics/derivata/derivata.h"
#include "topics/derivata/derivata_intern.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <cmath>

namespace zok {

using namespace derivata;

namespace derivata {

// Advance widths (twips) of the window's default font, a sans serif of 8
// points: fixed here, so the table of 55 lines up the same on every machine.
double Fönstertextbredd(const QString& text) {
    double b = 0;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u' ': b += 45; break;
        case u'-': b += 60; break;
        case u'(': case u')': b += 60; break;
        case u'\'': b += 30; break;
        case u'f': b += 45; break;
        case u'x': b += 75; break;
        case u'g': case u'h': b += 90; break;
        default: b += 90; break;   // digits and the other letters
        }
    }
    return b;
}

}  // namespace derivata

namespace {

constexpr Långt kVersion = 70;
const char* const kStreck = "---------------------------";

struct Tabellsort {
    int grad;             // 2: x², 3: x³
    long P, N;            // p from 1 to P, n from -N to -2
    const char* T;
    const char* U;
    bool fettA;           // the A/ row with the names as units
    bool mätt;            // the value rows aligned by measured width
};

constexpr Tabellsort kX2{2, 9, 9, "(x) = x²# med derivatan #", "'(x) = 2x# ", false, false};
constexpr Tabellsort kX3{3, 5, 6, "(x) = x³# med derivatan #", "'(x) = 3x²# ", true, true};

long Fv(const Tabellsort& t, long v) { return t.grad == 2 ? v * v : v * v * v; }
long Sv(const Tabellsort& t, long v) { return t.grad == 2 ? 2 * v : 3 * v * v; }

QString Blanka(int n) { return QString(n, QChar(u' ')); }

// 48: fixed runs of blanks after the x-value and the square.
QString FastRad(long v, long F, long S) {
    int efterX = 0, efterF = 0;
    if (v > 0) {
        efterX = 9;
        efterF = v >= 4 ? 12 : 15;
    } else {
        efterX = 8;
        efterF = v <= -4 ? 11 : 14;
    }
    return Txt("#", v, Blanka(efterX), F, Blanka(efterF), S, "# ");
}

// 55: blanks until the next number ends past the measured end of its
// column heading, at least one each time.
QString MättRad(const QString& L, long v, long F, long S) {
    const double W1 = std::round(Fönstertextbredd(Txt("x        ", L, "(x)")));
    const double W2 = std::round(Fönstertextbredd(Txt("x        ", L, "(x)         ", L, "'(x)")));
    QString rad = Txt(v);
    const QString f = Txt(F), s = Txt(S);
    do rad += QChar(u' ');
    while (!(Fönstertextbredd(rad + f) > W1));
    rad += f;
    do rad += QChar(u' ');
    while (!(Fönstertextbredd(rad + s) > W2));
    rad += s;
    return Txt("#", rad, "# ");
}

void Värdetabell(Byte Nr, const Tabellsort& t) {
    const QString L = FunktionsbokstavAv(SlumpaBokstav(QStringLiteral("f"), QStringLiteral("h"), true));
    const QString P = MedPrim(L);
    const long p = SH(1, static_cast<double>(t.P), 0);
    const long n = SH(static_cast<double>(-t.N), -2, static_cast<double>(-p));
    const long c = SH(1, 2);
    const long q = c == 1 ? p : n;
    const long r = c == 1 ? n : p;

    const QString D = Txt(kStreck, NyRad());
    const QString rubrik = Txt("#x        ", L, "(x)         ", P, "'(x)# ", NyRad());
    const QString A = t.fettA ? Txt("A/ Beräkna och fyll i #", L, "(x)# och #", P, "'(x)# för x-värdena i tabellen. ")
                              : Txt("A/ Beräkna och fyll i ", L, "(x) och ", P, "'(x) för x-värdena i tabellen. ");
    const QString fråga = Txt("Givet funktionen #", L, t.T, P, t.U, NyRad(), A, NyRad(), D, rubrik, p, " ", NyRad(),
                              n, " ", NyRad(), D, "B/ Ange ", L, "(", q, ")", NyRad(),
                              "C/ Var på funktionens graf är lutningen ", Sv(t, r), "? ", NyRad());

    const auto rad = [&](long v) {
        return Txt(t.mätt ? MättRad(L, v, Fv(t, v), Sv(t, v)) : FastRad(v, Fv(t, v), Sv(t, v)), NyRad());
    };
    const QString tabell = t.grad == 2 ? Txt(rubrik, D, rad(p), rad(n), D) : Txt(D, rubrik, rad(p), rad(n), D);
    // The slope 3r² of x³ is found at x = r and at x = -r: both points are
    // named. The slope 2r of x² belongs to one point only.
    const QString punkter = t.grad == 2 ? Txt(" i punkten ", Talpar(r, Fv(t, r)))
                                        : Txt(" i punkterna ", Talpar(r, Fv(t, r)), " och ", Talpar(-r, Fv(t, -r)));
    const QString svar = Txt("ÓSvar:  A/Ò ", NyRad(), tabell, "#ÓB/ ", L, "(", q, ") = ", Fv(t, q), "Ò# ", NyRad(),
                             "ÓC/ Lutningen är ", Sv(t, r), punkter, "Ò ", NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 79);
}

}  // namespace

constexpr Uppgiftshuvud kNr48 = {
    .version = kVersion,
    .rubrik = "Värdetab. f(x)=x² även med derivata ",
    .sökmärken = Sök("EN", 4, "C"),
    .miniräknare = false,
    .beskrivning = "Givet en funktion #f(x) = x²# och att dess derivata är #f '(x) = 2x.# Värdetabell med x, f(x) och f '(x) skall kompletteras. Därefter förståndsfrågor på tabellen. ",
};

void frmDerivata::Nr48(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr48)) return;
    Värdetabell(Nr, kX2);
}

constexpr Uppgiftshuvud kNr55 = {
    .version = kVersion,
    .rubrik = "Värdetab. f(x)=x³ även med derivata ",
    .sökmärken = Sök("EN", 5, "C"),
    .miniräknare = false,
    .beskrivning = "Givet en funktion #f(x) = x³# och att dess derivata är #f '(x) = 3x².# Värdetabell med x, f(x) och f '(x) skall kompletteras. Därefter förståndsfrågor på tabellen. ",
};

void frmDerivata::Nr55(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr55)) return;
    Värdetabell(Nr, kX3);
}

}  // namespace zok
