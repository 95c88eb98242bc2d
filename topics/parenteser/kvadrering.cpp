// The squaring rules: discovered on (a + b)² and (a - b)² (25, 27), applied
// to two letters (26, 28), to a number and a letter (29) and to two terms
// with coefficients (30).

#include "topics/parenteser/parenteser.h"
#include "topics/parenteser/parenteser_intern.h"

#include "core/txt.h"

namespace zok {

using parenteser::Huvudet;

namespace {

// The rule named and read out, for a plus (s = 1) or minus binomial.
QString Regeltext(int s) {
    // The underscores and doubled accents belong to the read-out wording, as in the fixed texts of
    // 25 to 28. The callers pass 1 or -1; the test is s > 0, so whatever is not positive gets the
    // minus rule.
    return s > 0 ? Txt("(Första kvadreringsregeln ", NyRad(),
                       "´´Första i kvadrat _ plus två gånger första gånger andra _ plus andra i kvadrat´´) ")
                 : Txt("(Andra kvadreringsregeln ", NyRad(),
                       "´´Första i kvadrat _ minus två gånger första gånger andra _ plus andra i kvadrat´´) ");
}

// V1 from c to k and a later V2; x and y when only the usual letters are
// wanted.
std::pair<QString, QString> StigandeBokstäver() {
    // Stopping V1 at k leaves later letters for V2, so the loop below can end.
    const QString V1 = SlumpaBokstav("c", "k", true);
    QString V2;
    // Redraws on an equal letter as well as an earlier one, so the two letters differ and stand in
    // alphabetical order, in the binomial and in the product V1V2 of the middle term.
    do V2 = SlumpaBokstav("c", "z", true);
    while (V2 <= V1);
    // Tested after both draws, so the setting changes the letters shown but not how many random
    // draws are made.
    if (Flaggor().VanligaBeteckningar) return {QStringLiteral("x"), QStringLiteral("y")};
    return {V1, V2};
}

// Types 26 and 28: (V1 ± V2)² and its answer line.
std::pair<QString, QString> TvåBokstäverKvadrat(int s) {
    // V1 is the first term of the binomial and V2 the second; question and answer must be built
    // from this same pair.
    const auto [V1, V2] = StigandeBokstäver();
    const QString P = Parentesuttryck(1, V1, 1, {}, 0, {}, 0, static_cast<float>(s), V2, 1, {}, 0, {}, 0);
    // The middle coefficient 2 * s carries the sign, while the last square has coefficient 1
    // whatever s is, since s² = 1. With d, m and s = -1 this gives d² - 2dm + m².
    const QString A = Txt("ÓSvar:Ò #Ó", Term(true, 1, V1, "2"), Term(false, 2 * s, V1, "1", V2, "1"),
                          Term(false, 1, V2, "2"), "Ò#", NyRad());
    // Question first, answer second: the callers unpack by position, and both are QString, so a
    // swap would compile unnoticed.
    return {P, A};
}

}  // namespace

constexpr Uppgiftshuvud kNr25 = Huvudet(60, "Multiplicera (a + b)²", "S3tTSYEN", 4, "CD",
                                        "Kvadrering av binomet (a + b).  ´´Upptäck´´ första kvadreringsregeln. ");

// Nothing is drawn here: the exercise is a fixed text on a and b, with the full product written
// out before the middle terms are collected.
void frmParenteser::Nr25(Byte& Nr, bool Kort) {
    // When Huvud returns false the method ends before any exercise is written. The other types in
    // this topic start with the same test, ahead of their random draws.
    if (!Huvud(Nr, Kort, kNr25)) return;
    const QString lösning = Txt(
        "[Uppgiften innebär att multiplicera #(a + b)·(a + b)]#", NyRad(), " #a^2» + ab + ab + b^2»#", NyRad(),
        "ÓSvar:Ò #Óa^2» + 2ab + b^2»Ò.# ", NyRad(),
        "(Svaret blir ´´Första i kvadrat _ plus två gånger första gånger andra  _ plus andra i kvadrat´´. ", NyRad(),
        "Kallas FÖRSTA KVADRERINGSREGELN. ", NyRad(),
        "Den kan användas som regel vid multiplikation av ett binom med sig själv när det är plustecken i "
        "parenteserna.) ",
        NyRad());
    // The answer is written out again here apart from the copy inside the solution, so a change to
    // one must be made in the other.
    SkrivUppgift(Nr, "Multiplicera #(a + b)^2»# ", lösning, Txt("ÓSvar:Ò #Óa^2» + 2ab + b^2»Ò# ", NyRad()), 1, 17);
}

constexpr Uppgiftshuvud kNr26 = Huvudet(
    60, "Mult. (r + p)² med 1:a kvad.regeln", "S3tTSYEN", 4, "DCM",
    "Binom i kvadrat med andra variabler än a och b. Skall lösas med 1:a kvadreringsregeln. ");

// The title, the question and the rule quoted in the solution are fixed to the first squaring
// rule, so the sign passed to TvåBokstäverKvadrat must be 1.
void frmParenteser::Nr26(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr26)) return;
    const auto [P, A] = TvåBokstäverKvadrat(1);
    SkrivUppgift(Nr, Txt("Beräkna #", P, "^2»# ", " med hjälp av första kvadreringsregeln. "),
                 Txt(A, "´´(Första i kvadrat _ plus två gånger första gånger andra _ plus andra i kvadrat´´) "), A,
                 1, 11);
}

constexpr Uppgiftshuvud kNr27 = Huvudet(60, "Multiplicera (a - b)²", "S3tTSYEN", 4, "DC",
                                        "Kvadrering av binomet (a - b).  ´´Upptäck´´ andra kvadreringsregeln. ");

// The minus counterpart of 25, also without draws: two terms -ab collect to -2ab, and b² keeps its
// plus.
void frmParenteser::Nr27(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr27)) return;
    const QString lösning = Txt(
        "[Uppgiften innebär att multiplicera parenteserna #(a - b)·(a - b).]#", NyRad(), "#a^2» - ab - ab + b^2»#",
        NyRad(), "#ÓSvar:a^2» - 2ab + b^2»Ò.# ", NyRad(),
        "(Svaret blir ´´Första i kvadrat_ minus två gånger första gånger andra _ plus andra i kvadrat´´. ", NyRad(),
        "Kallas ANDRA KVADRERINGSREGELN. ", NyRad(),
        "Den kan användas som regel vid multiplikation av ett binom med sig själv när det är minustecken i "
        "parenteserna.) ",
        NyRad());
    SkrivUppgift(Nr, "Multiplicera #(a - b)^2»# ", lösning, Txt("#ÓSvar: a^2» - 2ab + b^2»Ò.# ", NyRad()), 1, 17);
}

constexpr Uppgiftshuvud kNr28 = Huvudet(
    60, "Mult. (r - p)² med 2:a kvad.regeln", "S3tTSYEN", 4, "DCM",
    "Binom i kvadrat med andra variabler än a och b. Skall lösas med 2:a kvadreringsregeln. ");

void frmParenteser::Nr28(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr28)) return;
    // The -1 must agree with the second rule named in the question and quoted in the solution
    // below.
    const auto [P, A] = TvåBokstäverKvadrat(-1);
    SkrivUppgift(Nr, Txt("Beräkna ", "#", P, "^2»# ", " med hjälp av andra kvadreringsregeln. "),
                 Txt(A, "(´´Första i kvadrat_ minus två gånger första gånger andra _ plus andra i kvadrat´´) "), A, 1,
                 11);
}

constexpr Uppgiftshuvud kNr29 = Huvudet(60, "Multiplicera (5 - p)² ", "S3tTSYEN", 4, "DCM",
                                        "Kvadrering av ett binom där tecknet i parentesen slumpas. Ena termen ett tal. "
                                        "Andra en variabel utan koefficient. ");

void frmParenteser::Nr29(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr29)) return;
    // o sets the order of the terms: 1 puts the number first, 2 the letter.
    const int o = SlumpaHeltal(1, 2, 0);
    // Zero is excluded, so s is either -1 or 1 and serves directly as a sign factor.
    const int s = SlumpaHeltal(-1, 1, 0);
    QString V = SlumpaBokstav("a", "z", true);
    if (Flaggor().VanligaBeteckningar) V = QStringLiteral("x");
    const int n = SlumpaHeltal(1, 9, 0);
    const QString kv = QStringLiteral("^2»");
    const float fn = static_cast<float>(n), fs = static_cast<float>(s);
    // The sign always goes to the second term: s multiplies the letter when the number leads, and
    // the number when the letter leads. For n = 5 and s = -1 this gives 5 - p or p - 5.
    const QString B = o == 1 ? Ekvation(fn, {}, {}, fs, V, {}) : Ekvation(1, V, {}, fs * fn, {}, {});
    // The answer keeps the order of the binomial. With n = 5 and s = -1 it is 25 - 10p + p² for o
    // = 1 and p² - 10p + 25 for o = 2; only the middle term depends on s.
    const QString E = o == 1 ? Ekvation(fn * fn, {}, {}, 2 * fs * fn, V, {}, 1.0f, V, kv)
                             : Ekvation(1, V, kv, 2 * fs * fn, V, {}, fn * fn, {}, {});
    const QString A = Txt("ÓSvar:Ò #Ó", E, "Ò#", NyRad());
    SkrivUppgift(Nr, Txt("Multiplicera ", "#", "(", B, ")^2»", "#"), Txt(A, Regeltext(s)), A, 1, 11);
}

constexpr Uppgiftshuvud kNr30 = Huvudet(60, "Multiplicera (5c + 3p)² alt (5c - 3p)²  ", "S3tTSYEN", 6, "CM",
                                        "Kvadrering av ett binom där tecknet i parentesen slumpas. Båda termerna en "
                                        "variabel med koefficient. ");

void frmParenteser::Nr30(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr30)) return;
    const int a = SlumpaHeltal(2, 9, 0);
    // Excluding a gives the two terms different coefficients. Both are at least 2, so the answer
    // below can join numbers and letters as plain text without having to hide a coefficient of 1.
    const int b = SlumpaHeltal(2, 9, a);
    const int s = SlumpaHeltal(-1, 1, 0);
    QString V1 = SlumpaBokstav("a", "z", true);
    // Must come before V2 is drawn: the loop then compares with the letter actually shown, and V2
    // cannot become a second x.
    if (Flaggor().VanligaBeteckningar) V1 = QStringLiteral("x");
    QString V2;
    do V2 = SlumpaBokstav("a", "z", true);
    while (V2 == V1);
    const QString B = Ekvation(static_cast<float>(a), V1, {}, static_cast<float>(s * b), V2, {});
    // The product of the letters is written alphabetically even when the binomial is not: V1 = p
    // and V2 = c give cp.
    const QString mitten = V1 < V2 ? V1 + V2 : V2 + V1;
    // With a = 5, b = 3, s = -1 and the letters p and c: 25p² - 30cp + 9c². The sign is written as
    // text, so the middle number 2 * a * b stays positive.
    const QString E = Txt(a * a, V1, "^2»", s > 0 ? " + " : " - ", 2 * a * b, mitten, " + ", b * b, V2, "^2»");
    const QString A = Txt("ÓSvar:Ò #Ó", E, "Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Multiplicera ", "#", "(", B, ")^2»", "# "), Txt(A, Regeltext(s)), A, 2, 11);
}

}  // namespace zok
