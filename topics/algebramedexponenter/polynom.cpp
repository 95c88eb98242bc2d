// Unlike powers that cannot be added, a polynomial of two kinds of like
// terms, products of two powers and the value of a product of powers
// (types 25-33).

#include "topics/algebramedexponenter/algebramedexponenter.h"
#include "topics/algebramedexponenter/algebramedexponenter_intern.h"

#include "core/markup.h"
#include "core/slumptal.h"
#include "core/uppgiftsplatser.h"

#include <array>
#include <cstdlib>

namespace zok {

using namespace algebramedexponenter;

constexpr Uppgiftshuvud kNr25{
    .version = 60,
    .rubrik = "Förenkla 5x² + 5x³",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .beskrivning = "Det går inte att förenkla termer av olika slag. ",
};

// The answer repeats the question, since the same string polynom is used in both. That is only
// correct because n excludes m: with equal exponents the two terms could be added.
void frmAlgebraMedExponenter::Nr25(Byte& Nr, bool Kort, const Valfria&) {
    if (!Huvud(Nr, Kort, kNr25)) return;
    const QString L = Bokstav();
    const int m = SlumpaHeltal(2, 9, 13);
    const int n = SlumpaHeltal(2, 9, m);
    const int a = SlumpaHeltal(7, 12, 13);
    // The lower limit 7 for a keeps this range from being empty, as b can then at least be 5 or 6.
    // Before the sign is drawn b is smaller than a, so the two coefficients differ.
    int b = SlumpaHeltal(5, a - 1, 13);
    if (SlumpaHeltal(0, 1, 2) == 1) b = -b;
    // The sign is written as a separate operator and the coefficient through std::abs, which
    // avoids a text like "+ -6". With a = 9, b = -6, m = 3 and n = 5 the polynomial reads 9x³ -
    // 6x⁵.
    const char* tecken = b >= 0 ? " + " : " - ";
    const QString polynom = Txt(a, Upph(L, m), tecken, std::abs(b), Upph(L, n));
    const QString svar = Txt("ÓSvar:Ò #Ó", polynom, "Ò# ", LF());
    SkrivUppgift(Nr, Txt("Förenkla ", NyRad(), "#", polynom, "# "),
                 Txt(svar, "[Det går inte att förenkla, när det är olika sorters termer (Här ", Upph(L, m),
                     "-termer och ", Upph(L, n), "-termer). ", LF(),
                     "Ett uttryck med flera termer med plus eller minus emellan kallas POLYNOM.] "),
                 svar, 0, 11);
}

namespace {

// One slot in a polynomial. A coefficient of 0 marks the slot as unused, and exponent holds text
// already formatted by Upph, not a number.
struct Polynomterm {
    float koeff = 0;
    QString bokstav;
    QString exponent;
};

// Up to six terms through the term writer; the terms not given count as 0
// and are left out.
QString Termer(const std::array<Polynomterm, 6>& t) {
    // Each slot goes in as coefficient, letter and exponent, in array order, so the position in
    // the array decides where the term stands in the text.
    return Ekvation(t[0].koeff, t[0].bokstav, t[0].exponent, t[1].koeff, t[1].bokstav, t[1].exponent, t[2].koeff,
                    t[2].bokstav, t[2].exponent, t[3].koeff, t[3].bokstav, t[3].exponent, t[4].koeff, t[4].bokstav,
                    t[4].exponent, t[5].koeff, t[5].bokstav, t[5].exponent);
}

}  // namespace

constexpr Uppgiftshuvud kNr26{
    .version = 60,
    .rubrik = "Förenkla 3x³-5y²+3y²-2x³",
    .sökmärken = Sök(kNivåer, 4, "CD"),
    .beskrivning = "Polynom med 4 - 5 termer. Termer av två slag. ",
};

// Works backwards: the two sums S1 and S2 are drawn first, each is split into parts, and the parts
// are mixed to form the question. The answer is thus known from the start and needs no adding up.
void frmAlgebraMedExponenter::Nr26(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr26)) return;
    // Codes 97 to 122 are a to z. The draw itself leaves out i, l and o, and the loop after it
    // rejects f and j.
    int kodP = SlumpaHeltal(97, 122, 105, 108, 111);
    while (kodP == 106 || kodP == 102) kodP = SlumpaHeltal(97, 122, 105, 108, 111);
    // The second letter may be j.
    int kodQ = SlumpaHeltal(97, 122, 105, 108, 111);
    while (kodQ == kodP || kodQ == 102) kodQ = SlumpaHeltal(97, 122, 105, 108, 111);
    QString P = Tecken(kodP), Q = Tecken(kodQ);
    if (Flaggor().VanligaBeteckningar) {
        // With the usual letters, one more draw decides which of x and y gets the first sum, so
        // this branch uses one random number more than the other.
        const bool xFörst = SH(1, 2) == 1;
        P = xFörst ? QStringLiteral("x") : QStringLiteral("y");
        Q = xFörst ? QStringLiteral("y") : QStringLiteral("x");
    }
    const int m = SlumpaHeltal(2, 7, 8);
    const int n = SlumpaHeltal(2, 7, m);
    const int k = SlumpaHeltal(2, 3, 4);
    const int S1 = SlumpaHeltal(1, 9, 0);
    // S1 is excluded before the sign is drawn, so the two sums differ in size as well: S1 = 3
    // rules out both 3 and -3 here.
    int S2 = SlumpaHeltal(1, 7, S1);
    if (SlumpaHeltal(0, 1, 2) == 0) S2 = -S2;
    // The exponents without a letter, since the term writer takes letter and exponent separately.
    const QString expP = Upph(QString(), m), expQ = Upph(QString(), n);

    // The answer first, split into the terms of the question.
    std::array<Polynomterm, 6> första{}, andra{}, fråga{};
    // The parts are fetched through Hjälp().TalDelar, counted from 1. Both splits are read from
    // there with the same indices, so the parts of S1 must be copied into första before S2 is
    // split.
    DelaUppTal(S1, k);
    for (int i = 1; i <= k; ++i) första[static_cast<std::size_t>(i - 1)] = {float(Hjälp().TalDelar(i)), P, expP};
    DelaUppTal(S2, 2);
    for (int j = 1; j <= 2; ++j) andra[static_cast<std::size_t>(j - 1)] = {float(Hjälp().TalDelar(j)), Q, expQ};
    // Alternates the two kinds so that like terms never stand next to each other: P, Q, P, Q, and
    // a last P when k is 3. With k = 2 the fifth slot keeps the coefficient 0 and drops out.
    fråga[0] = första[0];
    fråga[1] = andra[0];
    fråga[2] = första[1];
    fråga[3] = andra[1];
    if (k == 3) fråga[4] = första[2];

    const QString A = Ekvation(float(S1), P, expP, float(S2), Q, expQ);
    // The short answer leaves bold on; the worked solution turns it off.
    const QString svar = Txt("ÓSvar:Ò ", "#Ó", A, "# ", LF(), LF());
    // The closing # is carried in the exponent text so that it lands after the term. R2 does the
    // same and also closes the parenthesis opened before "Räkna ihop".
    const QString R1 = Ekvation(float(S1), P, Txt(expP, " # "));
    const QString R2 = Ekvation(float(S2), Q, Txt(expQ, ") # "));
    const QString lösning = Txt(svar, "Ò (Räkna ihop #", P, expP, "-termerna# för sig  #", Termer(första), " = ", R1,
                                LF(), "#", Q, expQ, "-termerna# för sig: #", Termer(andra), " = ", R2, LF());
    SkrivUppgift(Nr, Txt("Förenkla polynomet ", LF(), "#", Termer(fråga), "# "), lösning, svar, 3, 11);
}

constexpr Uppgiftshuvud kNr27{
    .version = 70,
    .rubrik = "Multiplicera 3x·5x",
    .sökmärken = Sök(kNivåer, 3, "CD"),
    .beskrivning =
        "Multiplikation mellan två faktorer bestående av samma variabel utan exponent men båda med koefficient.  ",
};

// Shows the regrouping before the answer: 3x · 5x becomes 3·5 · x·x, then 15 · x². The answer line
// comes last in the solution here.
void frmAlgebraMedExponenter::Nr27(Byte& Nr, bool Kort, const Valfria&) {
    if (!Huvud(Nr, Kort, kNr27)) return;
    const int a = SlumpaHeltal(2, 9, 10);
    const int b = SlumpaHeltal(2, 9, a);
    const QString L = Bokstav();
    const int c = a * b;
    const QString svar = Txt("ÓSvar:Ò #Ó ", c, Upph(L, 2), " Ò# ", LF());
    SkrivUppgift(Nr, Txt("Multiplicera ", NyRad(), "#", a, L, " · ", b, L, " # "),
                 Txt("#", a, "·", L, " · ", b, "·", L, " = ", a, "·", b, " · ", L, "·", L, " = ", c, " · ", L,
                     "^2»# ", NyRad(), svar),
                 svar, 0, 11);
}

namespace {

// Two coefficients and two exponents, four different numbers of 2-9.
void FyraOlika(int& a, int& b, int& m, int& n) {
    // The order matters, because each draw excludes the numbers already drawn. The range holds
    // eight values and n excludes three, so five remain. The 10 in the first draw lies outside the
    // range and excludes nothing.
    a = SlumpaHeltal(2, 9, 10);
    b = SlumpaHeltal(2, 9, a);
    m = SlumpaHeltal(2, 9, a, b);
    n = SlumpaHeltal(2, 9, a, b, m);
}

}  // namespace

constexpr Uppgiftshuvud kNr28{
    .version = 60,
    .rubrik = "Multiplicera 3x³·5x²",
    .sökmärken = Sök(kNivåer, 4, "CD"),
    .beskrivning = "Multiplikation mellan två potenser med samma bas. Båda har koefficienter. ",
};

void frmAlgebraMedExponenter::Nr28(Byte& Nr, bool Kort, const Valfria&) {
    if (!Huvud(Nr, Kort, kNr28)) return;
    int a = 0, b = 0, m = 0, n = 0;
    FyraOlika(a, b, m, n);
    const QString L = Bokstav();
    const int c = a * b;
    // Coefficients are multiplied but exponents added: 3x⁴ · 5x² gives 15x⁶. As m and n differ, m
    // + n never equals m · n, which it would for 2 and 2.
    const QString svar = Txt("ÓSvar:Ò #Ó ", c, Upph(L, m + n), " Ò# ", LF());
    SkrivUppgift(Nr, Txt("Multiplicera ", NyRad(), "#", a, Upph(L, m), " · ", b, Upph(L, n), " # "),
                 Txt("#", a, "·", Upph(L, m), " · ", b, "·", Upph(L, n), "# ", " = #", a, "·", b, " · ", L, "^", m,
                     "+", n, "»# ", NyRad(), svar),
                 svar, 1, 11);
}

constexpr Uppgiftshuvud kNr29{
    .version = 60,
    .rubrik = "Förenkla 3x³ + 5x²",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .beskrivning =
        "Addition mellan två potenser med koefficienter. Samma bas men olika exponenter. Går ej att förenkla. ",
};

// Uses the same four numbers as type 28, but joined by plus or minus, so the answer is a fixed
// sentence. It depends on FyraOlika giving different m and n; equal exponents would make the terms
// like terms.
void frmAlgebraMedExponenter::Nr29(Byte& Nr, bool Kort, const Valfria&) {
    if (!Huvud(Nr, Kort, kNr29)) return;
    int a = 0, b = 0, m = 0, n = 0;
    FyraOlika(a, b, m, n);
    const QString L = Bokstav();
    const char* tecken = SlumpaHeltal(0, 1, 2) == 0 ? " + " : " - ";
    const QString svar = Txt("ÓSvar:Ò ÓGår inte att förenkla.Ò ", LF());
    SkrivUppgift(Nr, Txt("Förenkla ", NyRad(), "#", a, Upph(L, m), tecken, b, Upph(L, n), " # "),
                 Txt(svar, "[Termer (plus eller minus emellan) av olika slag (här ", "#", Upph(L, m), "-# och #",
                     Upph(L, n), "-termer)# kan inte räknas ihop.] "),
                 svar, 1, 11);
}

constexpr Uppgiftshuvud kNr30{
    .version = 60,
    .rubrik = "Multiplicera g³·b²",
    .sökmärken = Sök(kNivåer, 3, "CD"),
    .beskrivning =
        "Multiplikation mellan två potenser med olika bas. Båda utan koefficienter. Variablerna inte i bokstavsordning. ",
};

void frmAlgebraMedExponenter::Nr30(Byte& Nr, bool Kort, const Valfria&) {
    if (!Huvud(Nr, Kort, kNr30)) return;
    // P is j or later, so b to h always lie below it and the redraw of Q can end. Q must come
    // before P in the alphabet, since the exercise is about restoring that order.
    const int kodP = SlumpaHeltal(106, 122, 105, 108, 111);
    int kodQ = SlumpaHeltal(98, 122, 105, 108, 111);
    while (kodQ >= kodP) kodQ = SlumpaHeltal(98, 122, 105, 108, 111);
    QString P = Tecken(kodP), Q = Tecken(kodQ);
    if (Flaggor().VanligaBeteckningar) {
        P = QStringLiteral("y");
        Q = QStringLiteral("x");
    }
    const int m = SlumpaHeltal(2, 9, 0);
    const int n = SlumpaHeltal(2, 9, m);
    // Each exponent follows its own letter when the factors change places: m belongs to P and n to
    // Q, so y³ · x² is answered x²y³.
    const QString svar = Txt("ÓSvar:Ò #Ó", Upph(Q, n), Upph(P, m), "Ò# ", LF());
    SkrivUppgift(Nr, Txt("Multiplicera ", NyRad(), "#", Upph(P, m), " · ", Upph(Q, n), "# "),
                 Txt(svar, "(Variablerna sätts i bokstavsordning. Normalt sätts inte multiplikationstecknet ut.) "),
                 svar, 0, 11);
}

namespace {

// The numbers of types 31 and 32 and the texts built from them.
struct TvåFaktorer {
    // The letters stand in the order of the question, not of the alphabet. The caller sets them
    // itself and must also call Dra before using the texts, since the numbers start at 0.
    QString L1, L2;
    int c1 = 0, c2 = 0, e1 = 0, e2 = 0;

    void Dra() {
        // The coefficients differ and so do the exponents, so at most one coefficient and at most
        // one exponent is 1. At least one factor therefore has a written coefficient, and c1 * c2
        // is at least 2.
        c1 = SH(1, 5);
        c2 = SH(1, 5, c1);
        e1 = SH(1, 4);
        e2 = SH(1, 4, e1);
    }
    // A coefficient 1 and an exponent 1 are not written.
    static QString Potens(const QString& L, int e) { return e > 1 ? Upph(L, e) : L; }
    static QString Koeff(int c) { return c > 1 ? Txt(c) : QString(); }
    // For written-out products, where the coefficient needs its own · before the letters; a
    // coefficient of 1 takes the sign away with it.
    static QString KoeffGånger(int c) { return c > 1 ? Txt(c, "·") : QString(); }
    QString F1() const { return Txt(Koeff(c1), Potens(L1, e1)); }
    QString F2() const { return Txt(Koeff(c2), Potens(L2, e2)); }
    QString G1() const { return Kedja(L1, e1); }
    QString G2() const { return Kedja(L2, e2); }
};

}  // namespace

constexpr Uppgiftshuvud kNr31{
    .version = 60,
    .rubrik = "Multiplicera 3x²·5y³",
    .sökmärken = Sök(kNivåer, 3, "CD"),
    .beskrivning = "En eller båda faktorerna har koefficient. De har olika bas, minst en med exponent. Variablerna i "
                   "bokstavsordning. ",
};

void frmAlgebraMedExponenter::Nr31(Byte& Nr, bool Kort, const Valfria&) {
    if (!Huvud(Nr, Kort, kNr31)) return;
    int kod1 = SlumpaHeltal(97, 100, 105, 108, 111);
    while (kod1 == 106 || kod1 == 102) kod1 = SlumpaHeltal(97, 100, 105, 108, 111);
    // The redraw continues until the second letter comes after the first, so question and answer
    // have the same letter order. If the first is d, the second is e or later.
    int kod2 = SlumpaHeltal(100, 122, 105, 108, 111);
    while (kod2 == 102 || kod2 == 106 || kod2 <= kod1) kod2 = SlumpaHeltal(100, 122, 105, 108, 111);
    TvåFaktorer f;
    f.L1 = Flaggor().VanligaBeteckningar ? QStringLiteral("x") : Tecken(kod1);
    f.L2 = Flaggor().VanligaBeteckningar ? QStringLiteral("y") : Tecken(kod2);
    f.Dra();
    const QString svar =
        Txt("ÓSvar:Ò #Ó", f.c1 * f.c2, TvåFaktorer::Potens(f.L1, f.e1), TvåFaktorer::Potens(f.L2, f.e2), "Ò#", NyRad());
    // Writes the factors out in the order of the question. 3x² · 5y³ gives 3·x·x·5·y·y·y, and the
    // next step moves the 5 forward to 3·5·x·x·y·y·y. Without a second coefficient the sign before
    // it is left out as well.
    QString lösning = Txt(svar, "#", TvåFaktorer::KoeffGånger(f.c1), f.G1(), f.c2 > 1 ? Txt("·", f.c2) : QString(),
                          "·", f.G2(), "# ");
    // The numbers already stand first when the second factor has none.
    if (f.c2 > 1)
        lösning += Txt(" = # ", TvåFaktorer::KoeffGånger(f.c1), f.c2, "·", f.G1(), "·", f.G2(), "# ", NyRad());
    lösning += NyRad();
    SkrivUppgift(Nr, Txt("Multiplicera ", NyRad(), "#", f.F1(), " · ", f.F2(), "# "), lösning, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr32{
    .version = 60,
    .rubrik = "Multiplicera 5y³·3x²",
    .sökmärken = Sök(kNivåer, 3, "CD"),
    .beskrivning = "En eller båda faktorerna har koefficient. De har olika bas, minst en med exponent. Variablerna i "
                   "omvänd bokstavsordning. ",
};

// The mirror of type 31: L1 is the later letter, so the answer takes L2 with e2 first. 5y³ · 3x²
// becomes 15x²y³.
void frmAlgebraMedExponenter::Nr32(Byte& Nr, bool Kort, const Valfria&) {
    if (!Huvud(Nr, Kort, kNr32)) return;
    const int kod1 = SlumpaHeltal(100, 122, 105, 108, 111);
    // The first letter is at least d, so b and c always remain as candidates and the redraw can
    // end.
    int kod2 = SlumpaHeltal(98, 106, 105, 108, 111);
    while (kod2 == 102 || kod2 == 106 || kod2 >= kod1) kod2 = SlumpaHeltal(98, 106, 105, 108, 111);
    TvåFaktorer f;
    f.L1 = Flaggor().VanligaBeteckningar ? QStringLiteral("y") : Tecken(kod1);
    f.L2 = Flaggor().VanligaBeteckningar ? QStringLiteral("x") : Tecken(kod2);
    f.Dra();
    const QString svar =
        Txt("ÓSvar:Ò #Ó", f.c1 * f.c2, TvåFaktorer::Potens(f.L2, f.e2), TvåFaktorer::Potens(f.L1, f.e1), "Ò#", NyRad());
    // The second step is always written, unlike in type 31, because the letters have to change
    // places even when the second factor has no coefficient.
    const QString lösning =
        Txt(svar, "#(", TvåFaktorer::KoeffGånger(f.c1), f.G1(), f.c2 > 1 ? Txt("·", f.c2) : QString(), "·", f.G2(),
            "# ", " = # ", TvåFaktorer::KoeffGånger(f.c1), TvåFaktorer::KoeffGånger(f.c2), f.G2(), "·", f.G1(), "# ",
            NyRad(), "Variablerna i bokstavsordning.) ");
    SkrivUppgift(Nr, Txt("Multiplicera ", NyRad(), f.F1(), " · ", f.F2(), f.e2 > 1 ? " " : ""), lösning, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr33{
    .version = 60,
    .rubrik = "Värdet av a³b² om a=... ",
    .sökmärken = Sök(kNivåer, 2, "CH"),
    .beskrivning = "Beräkna värdet av en produkt mellan två potenser. Ingen koefficient framför. ",
};

void frmAlgebraMedExponenter::Nr33(Byte& Nr, bool Kort, const Valfria&) {
    if (!Huvud(Nr, Kort, kNr33)) return;
    // Ends at h, as i is excluded, which leaves plenty of later letters for kod2. The product is
    // thus written in alphabetical order.
    int kod1 = SlumpaHeltal(98, 105, 105, 108, 111);
    while (kod1 == 106 || kod1 == 102) kod1 = SlumpaHeltal(98, 105, 105, 108, 111);
    int kod2 = SlumpaHeltal(98, 122, 105, 108, 111);
    while (kod2 == 102 || kod2 <= kod1 || kod2 == 106) kod2 = SlumpaHeltal(98, 122, 105, 108, 111);
    const QString L1 = Flaggor().VanligaBeteckningar ? QStringLiteral("x") : Tecken(kod1);
    const QString L2 = Flaggor().VanligaBeteckningar ? QStringLiteral("y") : Tecken(kod2);
    const int e1 = SlumpaHeltal(2, 4, 0);
    const int e2 = SlumpaHeltal(2, 4, e1);
    const int r = SlumpaHeltal(1, 3, 4);
    // The two values differ, so it matters which letter gets which number. The value 1 is allowed,
    // and its power stays 1 whatever the exponent.
    const int s = SlumpaHeltal(1, 3, r);
    // With r = 2, e1 = 3, s = 3 and e2 = 2 this is 8 · 9 = 72. The largest possible value is 3^4 ·
    // 2^3 = 648.
    const int V = Heltalspotens(r, e1) * Heltalspotens(s, e2);
    const QString svar = Txt("ÓSvar:Ò Ó", V, "Ò ", LF());
    SkrivUppgift(Nr,
                 Txt("Beräkna värdet av #", Upph(L1, e1), Upph(L2, e2), "# om ", L1, " har värdet ", r, " och ", L2,
                     " har värdet ", s, ". "),
                 Txt(svar, "(Beräkna  #", Upph(Txt(r), e1), " · ", Upph(Txt(s), e2), "# ", LF(), " dvs #",
                     Kedja(Txt(r), e1), "·", Kedja(Txt(s), e2), ")# "),
                 svar, 4, 11);
}

}  // namespace zok
