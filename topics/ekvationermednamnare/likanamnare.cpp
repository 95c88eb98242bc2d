// Two number fractions of the same prime denominator beside one term of
// the letter (x, kx, x/m or kx/m) in eight layouts.

#include "topics/ekvationermednamnare/ekvationermednamnare.h"
#include "topics/ekvationermednamnare/ekvationermednamnare_intern.h"

namespace zok {

using namespace ekvationermednamnare;

namespace {

// Sets up a/d ± U = b/d, where U is the term with the letter, and derives U = N/d and the answer
// from the drawn numbers. The four methods differ only in the Medlem they hand to LikaNämnare,
// which decides whether the letter has a factor k, a denominator m or both. LikaNämnare draws the
// numbers, picks a layout, and then adds solution rows in order: sort the terms, multiply by m,
// divide by k. Steps that the Medlem switches off are left out, and k or m is then 1, so one
// formula covers all four types.
struct Medlem {
    bool koefficient;   // k before the letter
    bool nämnare;       // the letter over m
    Byte skrivrader, skärmFaktor;
    // The array behind the list lives only as long as the Medlem written in the call, so med must
    // not be kept after LikaNämnare returns.
    std::initializer_list<long> decimalnämnare;   // reduced denominators that get the decimal aside
    bool baraFem;                                 // the aside only when d is 5
};

void LikaNämnare(Byte Nr, const Medlem& med) {
    const int kod = SH(1, 3);
    // kod is drawn even when the flag fixes the letter to x, so the flag does not change how many
    // draws are made. Otherwise the letter is x, y or z.
    const QString L = QString(QChar(u'x' + (Flaggor().VanligaBeteckningar ? 0 : kod - 1)));
    int d;
    do d = SH(3, 13);
    while (!Primtal(d));
    const long a = SH(1, d - 1);
    // a and b differ, so N is never 0 in the layouts that subtract.
    const long b = SH(1, d - 1, a);
    long k = 1, m = 1;
    if (med.koefficient && !med.nämnare) k = SH(2, 7);
    // m avoids d, so the number fractions never share the letter's denominator.
    if (med.nämnare && !med.koefficient) m = SH(2, 7, d);
    if (med.nämnare && med.koefficient) {
        m = SH(3, 7, d);
        // k below m and without a common factor keeps kx/m proper and reduced. The loop can end
        // for every m, since m - 1 always qualifies.
        do k = SH(2, m - 1);
        while (SGF(k, m) != 1);
    }
    const int layout = SH(1, 8);
    const QString F1 = Txt("ß", a, "÷", d, "¶"), F2 = Txt("ß", b, "÷", d, "¶");
    const QString V = med.koefficient ? Txt(k, L) : L;
    const QString U = med.nämnare ? Txt("ß", V, "÷", m, "¶") : V;
    QString E;
    long N;
    // N is the numerator of U over d once U stands alone with a plus sign. In layout 2, 2/7 - U =
    // 3/7 gives N = 2 - 3 = -1.
    switch (layout) {
        case 1: E = Txt(F1, " + ", U, " = ", F2), N = b - a; break;
        case 2: E = Txt(F1, " - ", U, " = ", F2), N = a - b; break;
        case 3: E = Txt(U, " + ", F1, " = ", F2), N = b - a; break;
        case 4: E = Txt(U, " - ", F1, " = ", F2), N = a + b; break;
        case 5: E = Txt(F1, " = ", U, " + ", F2), N = a - b; break;
        case 6: E = Txt(F1, " = ", U, " - ", F2), N = a + b; break;
        case 7: E = Txt(F1, " = ", F2, " + ", U), N = a - b; break;
        default: E = Txt(F1, " = ", F2, " - ", U), N = b - a; break;
    }
    // True where U ends up positive on the left. In layouts 2 and 8 U has a minus and changes
    // side, so 8 belongs here and 2 does not.
    const bool vänster = layout == 1 || layout == 3 || layout == 4 || layout == 8;
    const QString Nt = N < 0 ? Txt("(", N, ")") : QString::number(N);
    QString lösning = Txt("(Bara en ", L, "-term. ´´Sortera´´ termerna till var sitt led)", NyRad());
    // Layouts 4 and 6 add the two fractions, because one of them is subtracted beside U. The
    // others subtract them.
    switch (layout) {
        case 4: lösning += Txt("#", U, " = ", F2, " + ", F1, "#", NyRad(), "#", U, " = ß", b, " + ", a, "÷", d, "¶# "); break;
        case 6: lösning += Txt("#", F1, " + ", F2, " = ", U, "#", NyRad(), "#ß", a, " + ", b, "÷", d, "¶ = ", U, " # "); break;
        default:
            lösning += vänster ? Txt("#", U, " = ", F2, " - ", F1, "#", NyRad(), "#", U, " = ß", b, " - ", a, "÷", d, "¶# ")
                               : Txt("#", F1, " - ", F2, " = ", U, "#", NyRad(), "#ß", a, " - ", b, "÷", d, "¶ = ", U, " # ");
            break;
    }
    lösning += NyRad();
    if (med.nämnare) {
        const QString x = Txt("ßÓ", m, "Ò·", V, "÷", m, "¶"), n = Txt("ßÓ", m, "Ò·", Nt, "÷", d, "¶");
        lösning += Txt("(Multiplicera båda leden med nämnaren under ", L, ")", NyRad(),
                       vänster ? Txt("#", x, " = ", n, "# ") : Txt("#", n, " = ", x, " # "), NyRad());
    }
    if (med.koefficient) {
        const QString x = Txt("ß", k, L, "÷Ó", k, "Ò¶");
        // Only after m· does a negative N need its brackets; alone above the line it is written
        // bare.
        const QString n = med.nämnare ? Txt("ß", m, "·", Nt, "÷Ó", k, "Ò·", d, "¶") : Txt("ß", N, "÷Ó", k, "Ò·", d, "¶");
        lösning += Txt("(Dividera båda leden med talet framför ", L, ")", NyRad(),
                       vänster ? Txt("#", x, " = ", n, "# ") : Txt("#", n, " = ", x, " # "), NyRad());
    }
    // From kx/m = N/d follows x = mN/(kd). For 2/7 - 2x/3 = 3/7 that is P = -3 and Q = 14, so x =
    // -3/14.
    const long P = m * N, Q = k * d;
    QString svar = Txt("ÓSvar:Ò #Ó", L, " = ", Bråk(P, Q), "Ò#");
    // With baraFem k is 1, so Q is the prime d, and 5 is the only prime drawn here whose fractions
    // end as decimals. Otherwise the reduced denominator is looked up: 1/20 is in the list of
    // Nr14, 1/21 is not.
    const bool aside = med.baraFem ? d == 5 : Bland(Q / SGF(P, Q), med.decimalnämnare);
    if (aside) svar += Txt(" #(Ó", L, " = ", Decimalt(P, Q), "Ò)#");
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), "#", E, "#", NyRad()), lösning + svar, svar, med.skrivrader,
                 med.skärmFaktor);
}

}  // namespace

// Each heading here holds its example twice, in plain text and with fraction markup, and the two
// must be changed together.
constexpr Uppgiftshuvud kNr13 =
    MedListrubrik(Huvudet("Lös ekv.  2/7 - x = 3/7 ", 6, "C",
                          "Ekvation med x utan koefficient och två bråk med samma nämnare.  "),
                  "Lös ekv.  ß2÷7¶ - x = ß3÷7¶ ");
constexpr Uppgiftshuvud kNr14 =
    MedListrubrik(Huvudet("Lös ekv.  2/7 - 3x = 3/7 ", 6, "C",
                          "Ekvation med x med koefficient och två bråk med samma nämnare.  "),
                  "Lös ekv.  ß2÷7¶ - 3x = ß3÷7¶ ");
constexpr Uppgiftshuvud kNr15 =
    MedListrubrik(Huvudet("Lös ekv.  2/7 - x/3 = 3/7 ", 6, "C",
                          "Ekvation med x med nämnare och två bråk med annan nämnare.  "),
                  "Lös ekv.  ß2÷7¶ - ßx÷3¶ = ß3÷7¶ ");
constexpr Uppgiftshuvud kNr16 = MedListrubrik(
    Huvudet("Lös ekv.  2/7 - 2x/3 = 3/7 ", 6, "C",
            "Ekvation där x har både koefficient och nämnare. Dessutom två bråk med annan (men lika) nämnare.  "),
    "Lös ekv.  ß2÷7¶ - ß2x÷3¶ = ß3÷7¶ ");

void frmEkvationerMedNämnare::Nr13(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr13)) return;
    LikaNämnare(Nr, {false, false, 1, 11, {}, true});
}

void frmEkvationerMedNämnare::Nr14(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr14)) return;
    // The list lacks 2: a half comes without its decimal form.
    LikaNämnare(Nr, {true, false, 2, 17, {4, 5, 8, 10, 20, 25, 40, 50}, false});
}

void frmEkvationerMedNämnare::Nr15(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr15)) return;
    // Without a factor k the reduced denominator depends on d alone, so the test on 5 is enough
    // and the list is empty.
    LikaNämnare(Nr, {false, true, 3, 17, {}, true});
}

void frmEkvationerMedNämnare::Nr16(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr16)) return;
    LikaNämnare(Nr, {true, true, 3, 16, {2, 4, 5, 8, 10, 20, 25, 50}, false});
}

}  // namespace zok
