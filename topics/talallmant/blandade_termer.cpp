// The exact sum of four mixed terms at six levels: decimals, fractions,
// roots, powers with whole, fractional, zero and negative exponents,
// logarithms, an absolute value, the square of an imaginary number and a
// power of a number in powers-of-ten form. Every term's value is a short
// decimal, held here in whole ten-thousandths so that the sum is exact.

#include "topics/talallmant/talallmant.h"
#include "topics/talallmant/talallmant_intern.h"

#include "core/delbarhet.h"
#include "core/markup.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>
#include <cmath>

namespace zok {

using talallmant::kNivåer312;

namespace {

// Fine enough for the smallest value, 0,2^4 = 0,0016 in Nr29, which is 16 units. A value such as
// 1/3 has no whole count here and must not be drawn.
constexpr Långt kEtt = 10000;   // one, in ten-thousandths

// text and värde must tell the same number; SkrivNivå changes both together when it flips a sign.
struct Term {
    QString text;
    Långt värde = 0;   // ten-thousandths
};
using Termer = std::array<Term, 4>;

// A value in ten-thousandths as a number text, trailing zeros dropped.
QString Värdetext(Långt v) { return TalTillSträng(static_cast<double>(v) / kEtt, 4); }

// A decimal number of a whole count of tenths, hundredths or thousandths.
QString Decimal(Långt täljare, Långt nämnare, int decimaler) {
    // Both sides are cast before dividing, since whole-number division would turn 49/100 into 0.
    return TalTillSträng(static_cast<double>(täljare) / static_cast<double>(nämnare), decimaler);
}

// A proper fraction in lowest terms with the denominator 2, 4 or 5.
struct Egentligt {
    int t = 1, n = 2;
};
Egentligt DraBråk() {
    Egentligt b;
    // 2, 4 and 5 all divide 10000, so t * kEtt / n comes out whole, 7500 for 3/4. A third would be
    // cut off to 3333.
    b.n = SH(2, 5, 3);
    // Redraws t until the fraction is below one and in lowest terms, so 5/4 can't come up and 2/4
    // is rejected. t = 1 fits all three denominators, so the loop can always end.
    do b.t = SH(1, 4);
    while (b.t >= b.n || SGF(b.t, b.n) != 1);
    return b;
}

// b to the power e as a whole number (the power is exact for these sizes).
Långt Pot(int b, int e) { return CLng(std::pow(b, e)); }

QString Blanka(int n) { return QString(n, u' '); }

// The levels fill this by position in a braced list, so a moved field changes what the numbers in
// Nr24 to Nr28 mean.
struct Nivå {
    bool lång;           // the long instruction
    bool tomRad;         // an empty row before the terms
    int frågeglipa;      // blanks between the terms of the question
    int lösningsglipa;   // ... of the worked solution
    int värdeglipa;      // ... of the values
    bool nyRadSist;      // a row break after the answer of the solution
};

// The signs, the display order and the texts of levels A to E.
void SkrivNivå(Byte Nr, Termer t, const Nivå& n) {
    for (Term& term : t)
        if (SH(1, 2) == 1) {
            // The value and the text turn together. The minus stands before the whole term, so
            // -lg0,1 counts as +1.
            term.värde = -term.värde;
            term.text = QStringLiteral("-") + term.text;
        }
    // Holds the digits 1-4 in drawn order: with "3142" the first term shown is t[2]. Question,
    // solution and values are built in the same pass, so their columns keep the same order.
    const QString ordning = SlumpaSiffror(4, false);
    QString termer, lösningstermer, värden;
    Långt summa = 0;
    for (int k = 1; k <= 4; ++k) {
        const Term& term = t[static_cast<std::size_t>(TeckenNummer(k, ordning).toInt() - 1)];
        const bool sist = k == 4;
        termer += term.text + (sist ? QString() : Blanka(n.frågeglipa));
        lösningstermer += term.text + (sist ? QString() : Blanka(n.lösningsglipa));
        värden += Värdetext(term.värde) + (sist ? QString() : Blanka(n.värdeglipa));
        summa += term.värde;
    }
    // Two decimals are enough, since the terms of levels A to E are whole hundredths. A new term
    // such as 1/8 = 0,125 would be rounded in the answer.
    const QString svar = Txt("ÓSvar:Ò Summan är Ó", TalTillSträng(static_cast<double>(summa) / kEtt, 2), "Ò#");
    const QString instruktion =
        QString::fromUtf8(n.lång ? "Addera exakt talen från dessa fyra tal eller uttryck utan hjälp av räknare. "
                                 : "Addera exakt dessa fyra tal utan hjälp av räknare. ");
    SkrivUppgift(Nr,
                 Txt(instruktion, NyRad(), n.tomRad ? Txt("# #", NyRad()) : QString(), "#", termer, "# ", NyRad()),
                 Txt("#", lösningstermer, "# ", NyRad(), "Alla kan skrivas med decimalkomma. ", NyRad(), "#", värden,
                     "# ", NyRad(), svar, n.nyRadSist ? NyRad() : QString()),
                 svar, 4, 18);
}

constexpr const char* kKort = "Fyra termer. Beräkna exakta värdet utan miniräknare. Alla går att omvandla till "
                              "decimalform. ";
constexpr const char* kLång = "Fyra termer/uttryck. Beräkna exakta värdet utan miniräknare. Alla går att "
                              "omvandla till decimalform. ";

}  // namespace

constexpr Uppgiftshuvud kNr24{
    .version = 181113,
    .rubrik = "Dec, Bråk, Rot, Pot, Neg i samma uppg  A ",
    .sökmärken = Sök(kNivåer312, 4, "BCH"),
    .beskrivning = kKort,
};

void frmTalAllmant::Nr24(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr24)) return;
    Termer t;
    // The root of x²/100 is x/10: x = 7 shows the root of 0,49 and is worth 7000 units.
    const int x = SH(1, 9);
    t[0] = {Txt("® ", Decimal(x * x, 100, 2), "¤"), x * 1000};
    // Multiplying by kEtt before dividing matters, as b.t / b.n alone would be 0 for a proper
    // fraction.
    const Egentligt b = DraBråk();
    t[1] = {BlandadForm(0, b.t, b.n), b.t * kEtt / b.n};
    const int d = SH(1, 9);
    t[2] = {Decimal(d, 10, 1), d * 1000};
    // m is the exponent without its minus sign: 0, 1 and 2 give 1, 0,1 and 0,01, or 10000, 1000
    // and 100 units.
    const int m = SH(0, 2);
    t[3] = {Txt("10^", m == 0 ? "0" : m == 1 ? "-1" : "-2", "» "), m == 0 ? kEtt : m == 1 ? 1000 : 100};
    SkrivNivå(Nr, t, {false, false, 5, 6, 8, false});
}

constexpr Uppgiftshuvud kNr25{
    .version = 181113,
    .rubrik = "Dec, Bråk, Rot, Pot, Neg i samma uppg  B ",
    .sökmärken = Sök(kNivåer312, 4, "BCH"),
    .beskrivning = kKort,
};

void frmTalAllmant::Nr25(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr25)) return;
    Termer t;
    const int x = SH(2, 5);
    t[0] = {Txt("®3", Decimal(x * x * x, 1, 2), "¤"), x * kEtt};
    const Egentligt b = DraBråk();
    // Squaring both parts keeps them without a common factor, so 3/4 appears as the root of 9/16
    // and is worth 7500.
    t[1] = {Txt("® ", BlandadForm(0, b.t * b.t, b.n * b.n), "¤"), b.t * kEtt / b.n};
    // Kept different from x, so the cube root and the power 1/3 do not ask for the same number
    // twice.
    const int c = SH(2, 5, x);
    t[2] = {Txt(c * c * c, "^1/3»"), c * kEtt};
    const int e = SH(2, 9);
    t[3] = {Txt(e, "^0»"), kEtt};
    SkrivNivå(Nr, t, {false, false, 5, 6, 10, false});
}

constexpr Uppgiftshuvud kNr26{
    .version = 181113,
    .rubrik = "Dec, Bråk, Rot, Pot, Neg i samma uppg  C ",
    .sökmärken = Sök(kNivåer312, 5, "BCH"),
    .beskrivning = kKort,
};

void frmTalAllmant::Nr26(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr26)) return;
    Termer t;
    const int f = SH(2, 9);
    t[0] = {Txt(f * f, "^1/2»"), f * kEtt};
    // g³/1000 needs three decimals: g = 3 shows the cube root of 0,027, which is 0,3 or 3000
    // units.
    const int g = SH(2, 4);
    t[1] = {Txt("®3", Decimal(g * g * g, 1000, 3), "¤ "), g * 1000};
    const int o = SH(2, 5);
    t[2] = {Txt(o * o * o, "^1/3»"), o * kEtt};
    const int n = SH(2, 5, 3);
    t[3] = {Txt(n, "^-1»"), kEtt / n};
    SkrivNivå(Nr, t, {false, true, 3, 4, 10, false});
}

constexpr Uppgiftshuvud kNr27{
    .version = 181113,
    .rubrik = "Rot, Pot, Neg, lg i samma uppg  D ",
    .sökmärken = Sök(kNivåer312, 5, "BCH"),
    .beskrivning = kLång,
};

void frmTalAllmant::Nr27(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr27)) return;
    Termer t;
    const int g = SH(2, 9);
    t[0] = {Txt(g * g, "^0,5»"), g * kEtt};
    const int l = SH(0, 3);
    t[1] = {Txt("lg", Pot(10, l), " "), l * kEtt};
    // Kept different from l, so the logarithm and the fourth root differ in value. For u = 3 the
    // term is 81^0,25.
    const int u = SH(2, 5, l);
    t[2] = {Txt(Pot(u, 4), "^0,25»"), u * kEtt};
    // (c²)^-0,5 is 1/c, so c must divide 10000: 16^-0,5 is 1/4 or 2500 units.
    const int c = SH(2, 5, 3);
    t[3] = {Txt(c * c, "^-0,5»"), kEtt / c};
    SkrivNivå(Nr, t, {false, true, 3, 3, 10, false});
}

constexpr Uppgiftshuvud kNr28{
    .version = 181114,
    .rubrik = "Rot, Pot, Neg, lg, ABS i samma uppg  E ",
    .sökmärken = Sök(kNivåer312, 7, "BCH"),
    .beskrivning = kLång,
};

void frmTalAllmant::Nr28(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr28)) return;
    struct Rotbråk {
        const char* täljare;
        const char* nämnare;
        Långt värde;
    };
    // The roots join into one whose value is a short decimal: 10 · 2 / 5 = 4 has the root 2.
    // Entries stand in pairs, a fraction and then its inverse, so 2 is followed by 1/2 and 10 by
    // 1/10.
    static constexpr std::array<Rotbråk, 8> kRotbråk{{
        {"® 10¤ · ® 2¤", "® 5¤", 2 * kEtt},
        {"® 5¤", "® 2¤ · ® 10¤", kEtt / 2},
        {"® 6¤ · ® 5¤", "® 0,3¤", 10 * kEtt},
        {"® 0,3¤", "® 5¤ · ® 6¤", kEtt / 10},
        {"® 2¤ · ® 16¤", "® 8¤", 2 * kEtt},
        {"® 8¤", "® 16¤ · ® 2¤", kEtt / 2},
        {"® 2¤ · ® 14¤", "® 7¤", 2 * kEtt},
        {"® 7¤", "® 14¤ · ® 2¤", kEtt / 2},
    }};
    Termer t;
    const int g = SH(1, 3);
    t[0] = {Txt("lg", Decimal(1, Pot(10, g), 3), " "), -g * kEtt};
    const Rotbråk& r = kRotbråk[static_cast<std::size_t>(SH(1, 8) - 1)];
    t[1] = {Txt("ß", r.täljare, "÷", r.nämnare, "¶"), r.värde};
    int v = 0;
    // Whole numbers are redrawn so that the term keeps a decimal. The minus stands inside the
    // bars, so |-3,7| counts as +3,7.
    do v = SH(11, 55);
    while (v % 10 == 0);
    t[2] = {Txt("|-", Decimal(v, 10, 1), "|"), v * 1000};
    // (e³)^2/3 is e²: 125^2/3 gives 25.
    const int e = SH(2, 5);
    t[3] = {Txt(e * e * e, "^2/3»"), e * e * kEtt};
    SkrivNivå(Nr, t, {true, true, 3, 3, 10, true});
}

constexpr Uppgiftshuvud kNr29{
    .version = 181117,
    .rubrik = "Rot, Pot, Neg, lg, komplex samma uppg  F ",
    .sökmärken = Sök(kNivåer312, 8, "BCH"),
    .beskrivning = kLång,
};

namespace {

// k·10^p written out in full: 0,0000002 rather than the exponent form a
// pupil cannot read.
QString Tiopotensargument(int k, int p) {
    // A negative p needs exactly -p decimals to show k: k = 2 and p = -7 give 2/10000000 with
    // seven decimals.
    return p >= 0 ? Txt(k * Pot(10, p)) : Decimal(k, Pot(10, -p), -p);
}

}  // namespace

void frmTalAllmant::Nr29(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr29)) return;
    std::array<QString, 4> text, rad;
    std::array<Långt, 4> värde{};

    // 0,2^5 or 0,3^5 in powers-of-ten form, to the power 2n/5.
    const int a = SH(1, 2);
    // n may not pass 4, since 4 - n is used as an exponent below and 0,2^n has n decimals. The
    // exponent shown is 2n/10, so n = 3 gives 0,6.
    const int n = SH(2, 4);
    const QString B = TillGrundPotensForm(a == 1 ? 0.00032f : 0.00243f, 2);
    const QString E = Decimal(2 * n, 10, 1);
    // 0,2^n in ten-thousandths is 2^n · 10^(4-n): n = 3 gives 8 · 10 = 80, which is 0,008.
    värde[0] = Pot(a + 1, n) * Pot(10, 4 - n);
    text[0] = Txt("#(", B, ")^", E, "» ");
    rad[0] = Txt("#(", B, ")^", E, "»    = ", Värdetext(värde[0]), "# ");

    const int k = SH(2, 9);
    const int p = SH(1, 8) - 5;
    // The shared k cancels, leaving p - q: lg20 - lg0,2 is 1 - (-1) = 2. q keeps within three
    // steps of p but never equals it, so the term is not zero.
    const int q = SH(p - 3, p + 3, p);
    const QString lg = Txt("#lg", Tiopotensargument(k, p), " - lg", Tiopotensargument(k, q));
    värde[1] = (p - q) * kEtt;
    text[1] = Txt(lg, "# ");
    rad[1] = Txt(lg, "     = ", p - q, "# ");

    const int d = SH(2, 5);
    // i² is -1, so (3i)² is -9. No signs are flipped in this type; minus comes from here and from
    // p - q.
    värde[2] = -d * d * kEtt;
    text[2] = Txt("#(", d, "i)^2»# ");
    rad[2] = Txt("#(", d, "i)^2»     = ", Värdetext(värde[2]), "# ");

    // c is 2 or 5, so 1/c² is a short decimal: 8^-2/3 is 0,25 and 125^-2/3 is 0,04.
    const int c = SH(2, 5, 3, 4);
    värde[3] = kEtt / (c * c);
    text[3] = Txt("#", c * c * c, "^-2/3»# ");
    rad[3] = Txt("#", c * c * c, "^-2/3»     = ", Värdetext(värde[3]), "# ");

    const QString ordning = SlumpaSiffror(4, false);
    QString fråga = Txt("Addera exakt talen från dessa fyra tal eller uttryck utan hjälp av räknare. ", NyRad(),
                        "# #", NyRad());
    QString lösning = Txt("Alla kan skrivas med decimalkomma. ", NyRad(), "# #", NyRad());
    Långt summa = 0;
    for (int plats = 1; plats <= 4; ++plats) {
        const std::size_t i = static_cast<std::size_t>(TeckenNummer(plats, ordning).toInt() - 1);
        fråga += Txt(text[i], NyRad(), "# #", NyRad());
        lösning += Txt(rad[i], NyRad(), "# #", NyRad());
        summa += värde[i];
    }
    // Written with up to four decimals, unlike levels A to E, because a term such as 0,3^4 =
    // 0,0081 needs them.
    const QString svar = Txt("ÓSvar:Ò Summan är Ó", Värdetext(summa), "Ò#");
    SkrivUppgift(Nr, fråga, Txt(lösning, svar, NyRad()), svar, 4, 18);
}

}  // namespace zok
