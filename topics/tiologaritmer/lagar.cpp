// Types 9, 10, 12, 13, 15 and 16 of topic 41: the laws of logarithms for a
// product, a quotient and a power, each shown from the definition of lg and
// drilled as a single logarithm.

#include "topics/tiologaritmer/tiologaritmer.h"
#include "topics/tiologaritmer/tiologaritmer_intern.h"

#include "core/slumptal.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using namespace logaritmer;

namespace {

// Sets six exercises on sums, differences and multiples of base-10 logarithms. Each method stops
// at once if Huvud returns false; otherwise it draws two small unequal whole numbers, computes the
// product or power from them and hands question, solution and answer texts to SkrivUppgift. The
// explaining types 9, 12 and 15 get their solution rows from Rader, which inserts one sentence
// common to all three. The drill types 10, 13 and 16 build the answer row first and reuse it at
// the head of the solution.
constexpr const char* kNivå = "E3tsSTYN";

constexpr Uppgiftshuvud kNr9 =
    LogHuvud(70, "Förklara varför lg5 + lg7 = lg35 ", kNivå, 6, "KR", false,
             "Att lg5 + lg7 = lg35 förklaras i facit med utgångspunkt ifrån att #5 · 7 = 35# och att talen sedan "
             "skrivs med 10 som bas. ");
constexpr Uppgiftshuvud kNr10 = LogHuvud(70, "Skriv lg3 + lg5 som en logaritm ", kNivå, 4, "CD", false,
                                         "Träning på  lga + lgb = lg(a·b)  ");
constexpr Uppgiftshuvud kNr12 =
    LogHuvud(70, "Förklara varför lg35 - lg7 = lg5 ", kNivå, 6, "KR", false,
             "Att lg35 - lg7 = lg5 förklaras i facit med utgångspunkt ifrån att #35 / 7 = 5# och att talen sedan "
             "skrivs med 10 som bas. ");
constexpr Uppgiftshuvud kNr13 = LogHuvud(70, "Skriv lg35 - lg5 som en logaritm ", kNivå, 4, "CD", false,
                                         "Träning på  lga - lgb = lgßa÷b¶  ");
constexpr Uppgiftshuvud kNr15 =
    LogHuvud(70, "Förklara varför 3lg4 = lg64 ", kNivå, 6, "KR", false,
             "Att 3lg4 = lg64 förklaras i facit med utgångspunkt ifrån att #4^3» = 64# och att talen sedan skrivs "
             "med 10 som bas. ");
constexpr Uppgiftshuvud kNr16 = LogHuvud(70, "Skriv 3·lg5 som en logaritm ", kNivå, 4, "CD", false,
                                         "Träning på  a·lgb = lg(b^a»)  ");

// Becomes the fifth row in Rader. It argues from the row just above, so r4 must be an equation
// between two single powers of 10; the row after it can then equate the exponents.
constexpr const char* kLikaExponenter =
    "Talen i båda leden är lika. Baserna är lika (10). Alltså måste exponenterna vara lika. ";

// The eight rows of an explain-why solution, each followed by a row break.
QString Rader(const QString& r1, const QString& r2, const QString& r3, const QString& r4, const QString& r6,
              int från, int till, const QString& r7, const QString& r8) {
    // The parameters skip r5 because the common sentence fills that place, so r6 lands at index 5
    // and r8 at index 7.
    const QString rad[8] = {r1, r2, r3, r4, QString::fromUtf8(kLikaExponenter), r6, r7, r8};
    QString s;
    // från and till count rows from 1 and both ends are included, hence i - 1. They must stay
    // within 1 to 8, the size of the array; från above till gives an empty text.
    for (int i = från; i <= till; ++i) s += rad[i - 1] + NyRad();
    return s;
}

}  // namespace

// Explains the product law on numbers. For a = 5 and b = 7 the rows go from 5 · 7 = 35 through
// 10^lg5 · 10^lg7 = 10^lg35 to lg5 + lg7 = lg35, and rows 7 and 8 state the general rule.
void frmTioLogaritmer::Nr9(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr9)) return;
    const int a = SH(2, 7);
    // a is excluded so that the two terms differ, which is why b has to be drawn after a.
    const int b = SH(2, 7, a);
    const int c = a * b;
    const auto rad = [&](int till) {
        return Rader(Txt("Multiplikationen #", a, " · ", b, " = ", c, "# kan skrivas "),
                     Txt("#", "10^lg", a, " » · 10^lg", b, "» = 10^lg", c, "»", "# "),
                     Txt("När två tal med samma bas multipliceras, adderas exponenterna. "),
                     Txt("#", "10^lg", a, " + lg", b, "» = 10^lg", c, "»", "# "),
                     Txt("#lg", a, " + lg", b, " = lg", c, "# "), 1, till, Txt("[Kan skrivas som en regel "),
                     Txt("#Ólga + lgb = lg(a·b)Ò]# "));
    };
    // Solution and answer are the same eight rows here, so the text is built once and passed
    // twice.
    const QString lösning = rad(8);
    SkrivUppgift(Nr, Txt("Visa att definitionen av tiologaritm innebär att #lg", a, " + lg", b, " = lg", c, "# ", NyRad()),
                 lösning, lösning, 5, 17);
}

void frmTioLogaritmer::Nr12(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr12)) return;
    const int a = SH(2, 7);
    const int b = SH(2, 7, a);
    // The dividend is built from divisor and quotient, so the division comes out even: a = 7 and b
    // = 5 give 35 / 7 = 5.
    const int c = a * b;
    const auto rad = [&](int till) {
        return Rader(Txt("Divisionen #", c, " / ", a, " = ", b, "# kan skrivas "),
                     Txt("#", "ß10^lg", c, " » ÷ 10^lg", a, "»¶ = 10^lg", b, "»", "# "),
                     Txt("När två tal med samma bas divideras, subtraheras exponenterna. "),
                     Txt("#", "10^lg", c, " - lg", a, "» = 10^lg", b, "»", "# "),
                     Txt("#lg", c, " - lg", a, " = lg", b, "# "), 1, till, Txt("(Kan skrivas som en regel "),
                     Txt("#Ólga - lgb = lg ßa÷b¶Ò# ) "));
    };
    // The solution runs to row 8 with the general rule; the answer text stops at row 6, where the
    // law has been shown for the drawn numbers.
    SkrivUppgift(Nr, Txt("Visa att definitionen av tiologaritm innebär att #lg", c, " - lg", a, " = lg", b, "# ", NyRad()),
                 rad(8), rad(6), 5, 15);
}

void frmTioLogaritmer::Nr15(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr15)) return;
    const int a = SH(2, 5);
    // n never equals a, so base and exponent can be told apart in the rows. That rules out 2^2,
    // 3^3 and 4^4, and the powers run from 2^3 = 8 to 5^4 = 625.
    const int n = SH(2, 4, a);
    const int p = HelPotens(a, n);
    const auto rad = [&](int till) {
        return Rader(Txt("Potensen #", a, "^", n, "» = ", p, " ", "# kan skrivas "),
                     Txt("#", "(10^lg", a, "»)^", n, "» = 10^lg", p, "» ", "# "),
                     Txt("Potenslagen #(a^m»)^n» = a^m·n»# ger"),
                     Txt("#", "10^", n, "·lg", a, "» = 10^lg", p, "» ", "# "),
                     Txt("#", n, "·lg", a, " = lg", p, "# "), 1, till, Txt("[Kan skrivas som en regel "),
                     Txt("#Óa·lgb = lg(b^a»)Ò ]# "));
    };
    SkrivUppgift(Nr, Txt("Visa att definitionen av tiologaritm innebär att #", n, "·lg", a, " = lg", p, "# ", NyRad()),
                 rad(8), rad(6), 5, 15);
}

void frmTioLogaritmer::Nr10(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr10)) return;
    const int a = SH(2, 9);
    const int b = SH(2, 9, a);
    // The sum becomes the logarithm of the product, so 3 and 5 ask for lg3 + lg5 and give lg15.
    const QString svar = Txt("#ÓSvar: lg", a * b, "Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Skriv #lg", a, " + lg", b, "# som en logaritm "),
                 Txt(svar,
                     "[Summan av logaritmerna för två tal är logaritmen för talens produkt dvs #lga + lgb = "
                     "lg(a·b)]# ",
                     NyRad()),
                 svar, 0, 11);
}

void frmTioLogaritmer::Nr13(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr13)) return;
    const int a = SH(2, 9);
    const int b = SH(2, 9, a);
    // The question takes lg a from lg(a·b), so the quotient is b itself and no division is needed:
    // a = 7 and b = 5 ask for lg35 - lg7 and give lg5.
    const QString svar = Txt("#ÓSvar: lg", b, "Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Skriv #lg", a * b, " - lg", a, "# som en logaritm "),
                 Txt(svar,
                     "(Differensen mellan logaritmerna för två tal är logaritmen för talens kvot dvs #lga - lgb = lg "
                     "ßa÷b¶ )# ",
                     NyRad()),
                 svar, 0, 11);
}

void frmTioLogaritmer::Nr16(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr16)) return;
    const int a = SH(2, 5);
    const int n = SH(2, 4, a);
    // The factor moves in as an exponent: n = 3 and a = 5 ask for 3·lg5 and give lg125. HelPotens
    // multiplies whole numbers, so no rounding enters.
    const QString svar = Txt("#ÓSvar: lg", HelPotens(a, n), "Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Skriv ", n, "·lg", a, " som en logaritm utan faktor framför.  "),
                 Txt(svar,
                     "[Multipliceras en logaritm för ett tal med en faktor, fås logaritmen för talet upphöjt i "
                     "faktorn dvs #a·lgb = lg(b^a»)]# ",
                     NyRad()),
                 svar, 0, 11);
}

}  // namespace zok
