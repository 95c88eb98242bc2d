// Types 23-25: numerical derivation. The slope of the line through the
// point at x0 and the point at x0 + 0,1 of a second-degree (23, 24) or
// third-degree (25) polynomial. Every value is worked out in whole
// thousandths (x0 + 0,1 as whole tenths), so the value table, the slope
// row and the answer agree to the last digit.

#include "topics/derivata/derivata.h"
#include "topics/derivata/derivata_intern.h"

#include "core/markup.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <cmath>
#include <cstdlib>

namespace zok {

using namespace derivata;

namespace {

constexpr Långt kVersion = 70;

// x³·t + r·x² + p·x + q (t = 0 for the second-degree functions, then r = 1).
struct Polynom {
    long t = 0, r = 1, p = 0, q = 0;
    long Värde(long x) const { return t * x * x * x + r * x * x + p * x + q; }
    // 1000·f(x/10) for x in whole tenths: an integer, since every term has
    // at most three factors of a tenth.
    long Tusendelar(long x) const { return t * x * x * x + 10 * r * x * x + 100 * p * x + 1000 * q; }
};

QString Tusendel(long v) { return TalTillSträng(double(v) / 1000.0, 4, false); }

// The solution block of the three types; A is the answer row.
QString Lösningsblock(const QString& F, long x0, const Polynom& f, const QString& A) {
    const long x1 = 10 * x0 + 1;            // tenths
    const long yP = f.Värde(x0);
    const long y1 = f.Tusendelar(x1);       // thousandths
    const long dy = y1 - 1000 * yP;         // thousandths
    const QString X0 = Txt(x0), X1 = TalTillSträng(double(x1) / 10.0, 1, false);
    const QString Y1 = Tusendel(y1);
    const QString S = "----------------------------";
    QString rad = Txt(" #k = ß", Y1, " - ", Parentes(yP), "÷", X1, " - ", Parentes(x0), "¶# ");
    if (yP < 0 || x0 < 0) rad += Txt(" = #ß", Y1, Utan(yP), "÷", X1, Utan(x0), "¶# ");
    // k = dy / 0,1: dy in thousandths is k in hundredths.
    rad += Txt("= #ß", Tusendel(dy), "÷", "0,1", "¶ = ", TalTillSträng(double(dy) / 100.0, 4, false), "# ");
    return Txt("Värdetabell: ", NyRad(), S, NyRad(), "#x            ", X0, "         ", X1, "# ", NyRad(), "#", F,
               "(x)       ", yP, "       ", Y1, "# ", NyRad(), S, NyRad(), "k-formeln ger ", NyRad(), rad, NyRad(), A,
               NyRad());
}

// The slope rounded to a whole number: dy in thousandths over 0,1.
QString Heltalslutning(long x0, const Polynom& f) {
    const long dy = f.Tusendelar(10 * x0 + 1) - 1000 * f.Värde(x0);
    return TalTillSträng(double(dy) / 100.0, 0, false);
}

// p, q and x0 of types 23 and 24: x0 is never the whole number nearest the
// vertex -p/2.
void DraAndragrad(Polynom& f, long& x0) {
    f.p = SH(-5, 5, 0);
    f.q = SH(-5, 5, 0, f.p, -f.p);
    const long topp = std::lrint(-double(f.p) / 2.0);
    do x0 = SH(-5, 5, 0, 1, -1);
    while (x0 == topp);
}

QString Funktionstext(const Polynom& f) {
    const QString tom, x = QStringLiteral("x");
    if (f.t == 0) return Ekvation(1.f, x, QStringLiteral("²"), float(f.p), x, tom, float(f.q), tom, tom);
    return Ekvation(1.f, x, QStringLiteral("³"), float(f.r), x, QStringLiteral("²"), float(f.p), x, tom, float(f.q),
                    tom, tom);
}

QString KortFråga(const QString& F, const Polynom& f, long x0) {
    return Txt("Givet funktionen ", NyRad(), "#", F, "(x) = ", Funktionstext(f), "# ", NyRad(),
               "Uppskatta, med numerisk derivering, lutningen på grafen till denna funktion i punkten med "
               "x-koordinaten ",
               x0, " ", NyRad());
}

const char* kInledning = "(Numerisk derivering är att beräkna lutningen för en linje genom den givna punkten och en "
                         "punkt nära den. ";
const char* kInledning2 = " Här väljs som exempel en punkt med x-värdet en tiondel ifrån den givna punktens "
                          "x-värde.) ";

}  // namespace

constexpr Uppgiftshuvud kNr23 = {
    .version = kVersion,
    .rubrik = "´´Lotsad´´ numerisk derivering ",
    .sökmärken = Sök("EN", 4, "C"),
    .miniräknare = true,
    .beskrivning = "Stegvisa instruktioner. Beräkna ungefärliga lutningen på en 2:agradskurva i en punkt. K-formeln "
                   "mellan punkten och en punkt 0,1 längdenhet ´´till höger´´.  ",
};

void frmDerivata::Nr23(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr23)) return;
    Polynom f;
    long x0 = 0;
    DraAndragrad(f, x0);
    const QString F = Funktionsbokstav();
    const QString X1 = TalTillSträng(double(10 * x0 + 1) / 10.0, 1, false);
    const QString S = "----------------------------";
    const QString fråga =
        Txt("Givet funktionen ", NyRad(), "#", F, "(x) = ", Funktionstext(f), "# ", NyRad(),
            "A/ Beräkna funktionsvärdena för de två x-värdena i denna värdetabell. ", NyRad(), S, NyRad(),
            "#x            ", x0, "         ", X1, "# ", NyRad(), "#", F, "(x)    # ", NyRad(), S, NyRad(),
            "B/ Beräkna k för en linje genom dessa två punkter på funktionens graf. ", NyRad(),
            "C/ Hur stor är ungefär grafens lutning i punkten på grafen med x-koordinaten ", x0, "? ", NyRad(),
            "D/ Hur skulle man kunna få ett noggrannare värde på grafens lutning i punkten med x-koordinaten ", x0,
            "? ", NyRad());
    const QString A = Txt("ÓSvar: C/Ò Grafens lutning, #Ók Ã ", Heltalslutning(x0, f), "Ò# ");
    const QString svar = Txt(Lösningsblock(F, x0, f, A),
                             "ÓD/Ò Man kan beräkna lutningen mellan punkten och Ót.ex punkten med x-koordinaten ",
                             TalTillSträng(x0 + 0.01, 4, false), " eller ännu noggrannare ",
                             TalTillSträng(x0 + 0.001, 4, false), "Ò osv   ", NyRad());
    const QString lösning =
        Txt(svar, "(Detta sätt att uppskatta lutningen på en kurva i en punkt kallas Ónumerisk deriveringÒ.) ",
            NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 55);
}

constexpr Uppgiftshuvud kNr24 = {
    .version = kVersion,
    .rubrik = "Derivera numeriskt (2:a grad)  ",
    .sökmärken = Sök("EN", 5, "BCT"),
    .miniräknare = true,
    .beskrivning = "Givet en andragradsfunktion. Uppgift att uppskatta lutningen på grafen i en given punkt med "
                   "numerisk derivering. Inget givet intervall.  ",
};

void frmDerivata::Nr24(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr24)) return;
    Polynom f;
    long x0 = 0;
    DraAndragrad(f, x0);
    const QString F = Funktionsbokstav();
    const QString A = Txt("ÓSvar:Ò Grafens lutning, #Ók Ã ", Heltalslutning(x0, f), "Ò# ");
    const QString lösning = Txt(kInledning, kInledning2, NyRad(), Lösningsblock(F, x0, f, A));
    SkrivUppgift(Nr, KortFråga(F, f, x0), lösning, Txt(A, NyRad()), 4, 15);
}

constexpr Uppgiftshuvud kNr25 = {
    .version = kVersion,
    .rubrik = "Derivera numeriskt (3:e grad)  ",
    .sökmärken = Sök("EN", 6, "C"),
    .miniräknare = true,
    .beskrivning = "Givet en tredjegradsfunktion. Uppgift att uppskatta lutningen på grafen i en given punkt med "
                   "numerisk derivering. Inget givet intervall.  ",
};

void frmDerivata::Nr25(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr25)) return;
    Polynom f;
    f.t = 1;
    f.r = SH(-5, 5, 0);
    f.p = SH(-5, 5, 0, f.r, -f.r);
    do f.q = SH(-5, 5, 0, f.r, -f.r);
    while (f.q == f.p || f.q == -f.p);
    const long x0 = SH(-5, 5, 0, 1, -1);
    const QString F = Funktionsbokstav();
    const QString A = Txt("ÓSvar:Ò Grafens lutning, #Ók Ã ", Heltalslutning(x0, f), "Ò# ");
    const QString lösning = Txt(kInledning, kInledning2, NyRad(), Lösningsblock(F, x0, f, A));
    SkrivUppgift(Nr, KortFråga(F, f, x0), lösning, Txt(A, NyRad()), 4, 15);
}

}  // namespace zok
