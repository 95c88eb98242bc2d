// Types 26-30: the values f(a+h) that precede the difference quotient.
// x² at a number, a letter and a sum with h (26), linear functions (27,
// 28) and quadratic functions of two terms (29, 30), expanded row by row.

#include "topics/derivata/derivata.h"
#include "topics/derivata/derivata_intern.h"

#include "core/markup.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <cstdlib>
#include <optional>

namespace zok {

using namespace derivata;

namespace {

// Puts a + h into x², linear and quadratic functions and works the value out row by row to its
// simplest form. The Nr methods first hand their header to Huvud and return at once if it gives
// false; otherwise they draw whole numbers, build the question, rows and answer from them and end
// in SkrivUppgift. The rows are computed separately from the same numbers, so a changed range or
// sign must suit all of them. Types 27 and 28 share SkrivLinjär, types 29 and 30 share Kvadraten
// and Gånger, and all four take their last row from IH.
constexpr Långt kVersion = 70;

// Fills the letter or exponent place of an Ekvation triple that has none, so a plain constant is
// passed as its number followed by kTom twice.
const QString kTom;
const QString kH = QStringLiteral("h");
const QString kX = QStringLiteral("x");
const QString kKvadrat = QStringLiteral("²");

// c + k1·h (+ k2·h²): a constant of 0 is left out, so the h-term then
// stands first without a joining sign ("2h", "-3h", "4h + 2h²").
QString IH(long c, long k1, std::optional<long> k2 = std::nullopt) {
    // The constant can cancel out: type 27 with k = 2, a = 3, m = -6 gives 6 - 6 = 0, and the
    // result is just 2h. k1 and k2 need no such test, since the callers build them from factors
    // that are never 0.
    if (c != 0) {
        if (k2) return Ekvation(float(c), kTom, kTom, float(k1), kH, kTom, float(*k2), kH, kKvadrat);
        return Ekvation(float(c), kTom, kTom, float(k1), kH, kTom);
    }
    if (k2) return Ekvation(float(k1), kH, kTom, float(*k2), kH, kKvadrat);
    return Ekvation(float(k1), kH, kTom);
}

// The letter f or g (code 102 or 103), "f" with the usual letters only.
QString FellerG() { return Funktionsbokstav(SlumpaHeltal(102, 103, 0)); }

}  // namespace

constexpr Uppgiftshuvud kNr26 = {
    .version = kVersion,
    .rubrik = "f(3+h) för f(x) = x²? ",
    .sökmärken = Sök("EN", 4, "C"),
    .miniräknare = false,
    .beskrivning = "För funktionen #f(x) = x²# skall funktionsvärdena anges i en värdetabell för tex #x=3,# #x=a,# "
                   "#x=3+h# och #x =a+h# ",
};

void frmDerivata::Nr26(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr26)) return;
    const QString F = FellerG();
    const long n = SH(2, 7, 0);
    // Both n and -n are barred, so the square in the second row differs from the one already given
    // in the first: after n = 4 the value -4 cannot come up and repeat 16.
    const long m = SH(-7, -1, 0, n, -n);
    const long l = SH(1, 3);
    const QString L = l == 1 ? QStringLiteral("a") : l == 2 ? QStringLiteral("b") : QStringLiteral("c");
    const long k = SH(2, 7);
    const QString K = Txt(k, " + h");
    // The square of k + h from its three coefficients k², 2k and 1: k = 3 gives 9, 6h and h².
    const QString EK = Ekvation(float(k * k), kTom, kTom, float(2 * k), kH, kTom, 1.f, kH, kKvadrat);
    const QString LH = Txt(L, " + h");
    // Written out by hand because L is a letter, so there is no number to square or double: a + h
    // gives a² + 2ah + h².
    const QString EL = Txt(L, "² + 2", L, "h", " + ", "h²");
    const QString fråga =
        Txt("Givet funktionen #", F, "(x) = x².# ", NyRad(),
            "Gör denna värdetabell komplett genom att i tur och ordning ersätta x i funktionen med de olika talen / "
            "uttrycken i tabellen. ",
            NyRad(), "Första talparet är klart. Om #x = ", n, "# blir #", F, "(", n, ") = ", n * n, " [", F, "(", n,
            ") =", n, "²]# ", NyRad(), NyRad(), "#    x                   ", F, "(x)# ", NyRad(),
            "--------------------------", NyRad(), "#    ", n, "                  ", n * n, "# ", NyRad(), "#    ", m,
            "# ", NyRad(), "#    ", L, "# ", NyRad(), "#    ", K, "# ", NyRad(), "#    ", LH, "# ", NyRad());
    const QString svar =
        Txt("ÓSvar:Ò ", NyRad(), "#    x                ", F, "(x)# ", NyRad(), "--------------------------", NyRad(),
            "#    ", n, "               ", n * n, "# ", NyRad(), "#    ", m, "              ", m * m, "# ", NyRad(),
            "#    ", L, "               ", L, "²", "# ", NyRad(), "#    ", K, "         ", EK, "# ", NyRad(), "#    ",
            LH, "         ", EL, "# ", NyRad());
    // The completed table is passed both as solution and as answer, since there are no rows of
    // working between them.
    SkrivUppgift(Nr, fråga, svar, svar, 0, 61);
}

namespace {

// Rows 2-5 of types 27 and 28 and the answer line, from S1, S2 and R.
void SkrivLinjär(Byte Nr, const QString& F, long a, const QString& E, const QString& första, const QString& S1,
                 const QString& S2, const QString& R) {
    const QString P = Txt(F, "(", a, "+h", ") = ");
    const QString fråga =
        Txt("Givet funktionen #", F, "(x) = ", E, "# ", NyRad(), "Skriv i enklaste form #", F, "(", a, " + h)# ",
            NyRad());
    const QString svar = Txt("#ÓSvar:Ò ", P, "Ó", R, "Ò# ");
    // The solution ends with the finished answer line, so svar must be built first. The rows go
    // from the inserted bracket (S1) through the multiplied-out form (S2) to the collected result
    // (R), each behind the same left-hand side P.
    const QString lösning = Txt(första, NyRad(), "#", P, S1, "# ", NyRad(), "#", P, S2, "# ", NyRad(), "#", P, R,
                                "# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 2, 11);
}

}  // namespace

constexpr Uppgiftshuvud kNr27 = {
    .version = kVersion,
    .rubrik = "f(x) = 2x - 3 om x = 3+h? ",
    .sökmärken = Sök("EN", 2, "C"),
    .miniräknare = false,
    .beskrivning = "Linjär funktion given. f(a+h) skall anges i förenklad form (a är ett slumpat tal 1..9). Inget "
                   "minus framför parentes. ",
};

void frmDerivata::Nr27(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr27)) return;
    const QString F = FellerG();
    const long a = SH(1, 9);
    const bool form1 = SH(1, 2) == 1;
    const long k = SH(2, 8);
    // In the second form m stands first and is followed by a fixed plus sign, and it is kept
    // positive. In the first form it may be negative, because its sign is chosen separately in S1;
    // 0 is barred so that the function keeps two terms.
    const long m = form1 ? SH(-7, 7, 0) : SH(1, 7, 0);
    QString E, S1, S2;
    if (form1) {
        E = Ekvation(float(k), kX, kTom, float(m), kTom, kTom);
        // The sign is written as text and the number without it, so m = -3 reads "2(3+h) - 3" and
        // not "+ -3".
        S1 = Txt(k, "(", a, "+h)", m < 0 ? " - " : " + ", std::labs(m), " ");
        S2 = Ekvation(float(k * a), kTom, kTom, float(k), kH, kTom, float(m), kTom, kTom);
    } else {
        E = Ekvation(float(m), kTom, kTom, float(k), kX, kTom);
        S1 = Txt(m, " + ", k, "(", a, " + h)");
        S2 = Ekvation(float(m), kTom, kTom, float(k * a), kTom, kTom, float(k), kH, kTom);
    }
    // One call serves both forms, as the order of the terms does not change the sum. With k = 2, a
    // = 3, m = -3 the rows go from 6 + 2h - 3 to 3 + 2h.
    const QString R = IH(k * a + m, k);
    SkrivLinjär(Nr, F, a, E, Txt("(I funktionen skall alla x bytas mot ", a, "+h)"), S1, S2, R);
}

constexpr Uppgiftshuvud kNr28 = {
    .version = kVersion,
    .rubrik = "f(x) = 3 - 2x om x = 3+h? ",
    .sökmärken = Sök("EN", 2, "C"),
    .miniräknare = true,
    .beskrivning = "Linjär funktion given på formen #f(x) = 4 - 3x.# #f(a+h)# skall anges i förenklad form (a är "
                   "ett slumpat tal 1..9). Alltid minus framför parentesen. ",
};

void frmDerivata::Nr28(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr28)) return;
    const QString F = FellerG();
    const long a = SH(1, 9);
    const long m = SH(1, 9);
    const long k = SH(2, 8);
    const QString E = Ekvation(float(m), kTom, kTom, float(-k), kX, kTom);
    // The minus is part of the text here, so k goes in positive; in E and S2 the sign is carried
    // by the coefficient -k instead.
    const QString S1 = Txt(m, " - ", k, "(", a, "+h)");
    // The minus in front of the bracket reaches both terms: 5 - 2(3+h) becomes 5 - 6 - 2h, and R
    // then collects it to -1 - 2h.
    const QString S2 = Ekvation(float(m), kTom, kTom, float(-k * a), kTom, kTom, float(-k), kH, kTom);
    const QString R = IH(m - k * a, -k);
    SkrivLinjär(Nr, F, a, E, Txt("(I funktionen skall alla x bytas mot #", a, "+h)#"), S1, S2, R);
}

namespace {

// (a + h)² written out, in brackets, and k times it.
QString Kvadraten(long a) {
    // The brackets belong to the text because the callers put a factor directly in front of it. A
    // negative a only turns the middle term: a = -3 gives 9 - 6h + h².
    return Txt("(", Ekvation(float(a * a), kTom, kTom, float(2 * a), kH, kTom, 1.f, kH, kKvadrat), ")");
}
// Multiplies each coefficient of the square by k and adds no brackets; a caller that subtracts the
// result has to supply them, as type 30 does.
QString Gånger(long a, long k) {
    return Ekvation(float(a * a * k), kTom, kTom, float(2 * a * k), kH, kTom, float(k), kH, kKvadrat);
}

}  // namespace

constexpr Uppgiftshuvud kNr29 = {
    .version = kVersion,
    .rubrik = "f(x) = 3 + 2x² om x = 3+h? ",
    .sökmärken = Sök("EN", 4, "C"),
    .miniräknare = true,
    .beskrivning = "Andragradsfunktion med x²-term med koefficient och term utan x. Skriv ett förenklat uttryck för "
                   "f(a+h) där a är slumpat tal 1..9. Inga ´´elaka´´ minustecken. ",
};

void frmDerivata::Nr29(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr29)) return;
    const QString F = FellerG();
    const long k = SH(2, 9);
    const long a = SH(1, 9);
    const bool form1 = SH(1, 2) == 1;
    const long m = form1 ? SH(-9, 9, 0) : SH(1, 9, 0);
    const QString Q = Txt(F, "(", a, "+h)");
    const QString B = Txt("(", a, " + h)");
    const QString S = Kvadraten(a), T = Gånger(a, k);
    // Only the constant takes up m: k = 2, a = 3, m = 4 gives 18 + 4 = 22, so 22 + 12h + 2h². With
    // a = 1, k = 5, m = -5 the constant is 0 and IH starts with 10h.
    const QString R = IH(a * a * k + m, 2 * a * k, k);
    QString E, r1, r2, r3;
    if (form1) {
        const QString sg = Txt(m < 0 ? " - " : " + ", std::labs(m));
        E = Ekvation(float(k), kX, kKvadrat, float(m), kTom, kTom);
        r1 = Txt(Q, " = ", k, B, "²", sg);
        r2 = Txt(Q, " = ", k, S, sg);
        r3 = Txt(Q, " = ", T, sg);
    } else {
        E = Ekvation(float(m), kTom, kTom, float(k), kX, kKvadrat);
        r1 = Txt(Q, " = ", m, " + ", k, B, "²");
        r2 = Txt(Q, " = ", m, " + ", k, S);
        r3 = Txt(Q, " = ", m, " + ", T);
    }
    const QString fråga = Txt("Givet funktionen ", NyRad(), "#", F, "(x) = ", E, "# ", NyRad(),
                              "Skriv ett förenklat uttryck för ", Q, " ", NyRad());
    const QString svar = Txt("ÓSvar:Ò #", Q, " = Ó", R, "Ò# ", NyRad());
    const QString lösning = Txt("#", r1, "# ", NyRad(), "#", r2, "# ", NyRad(), "#", r3, "# ", NyRad(), Q, " = ", R,
                                NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 1, 11);
}

constexpr Uppgiftshuvud kNr30 = {
    .version = kVersion,
    .rubrik = "f(x) = 3 - 2x² om x = -3+h? ",
    .sökmärken = Sök("EN", 5, "C"),
    .miniräknare = true,
    .beskrivning = "Andragradsfunktion med en term utan x och en x²-term med negativ koefficient. Skriv ett "
                   "förenklat uttryck för f(a+h) där a är ett slumpat negativt tal -7...-2.  ",
};

void frmDerivata::Nr30(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr30)) return;
    const QString F = FellerG();
    const long m = SH(1, 9);
    const long a = SH(-9, -1);
    // a is negative, so -a is its size; k is thereby kept different from the number inside the
    // bracket.
    const long k = SH(2, 7, -a);
    const QString B = Txt("(", a, " + h)");
    const QString Q = F + B;
    const QString S = Kvadraten(a);
    // The opening "m - k" without any letter. It is set directly before the bracket, so m = 5, k =
    // 2 reads 5 - 2(-3 + h)².
    const QString C = Ekvation(float(m), kTom, kTom, float(-k), kTom, kTom);
    const QString U = Txt("(", Gånger(a, k), ")");
    // All three signs flip when the bracket in U is removed. With a = -3, k = 2, m = 5, the row 5
    // - (18 - 12h + 2h²) becomes 5 - 18 + 12h - 2h².
    const QString V = Ekvation(float(m), kTom, kTom, float(-a * a * k), kTom, kTom, float(-2 * a * k), kH, kTom,
                               float(-k), kH, kKvadrat);
    // The same example ends in -13 + 12h - 2h². The constant can be 0 only when a = -1 and m
    // equals k, as larger sizes of a make a²k exceed 9.
    const QString R = IH(m - a * a * k, -2 * a * k, -k);
    const QString E = Ekvation(float(m), kTom, kTom, float(-k), kX, kKvadrat);
    const QString fråga = Txt("Givet funktionen ", NyRad(), "#", F, "(x) = ", E, "# ", NyRad(),
                              "Skriv ett förenklat uttryck för #", F, B, "# ", NyRad());
    const QString svar = Txt("ÓSvar:Ò #", Q, " = Ó", R, "Ò# ", NyRad());
    const QString lösning = Txt("#", Q, " = ", C, B, "²# ", NyRad(), "#", Q, " = ", C, S, "# ", NyRad(), "#", Q,
                                " = ", m, " - ", U, "# ", NyRad(), "#", Q, " = ", V, "# ", NyRad(), "#", Q, " = ", R,
                                "# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 1, 19);
}

}  // namespace zok
