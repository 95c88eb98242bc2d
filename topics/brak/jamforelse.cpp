// Comparing and ordering fractions: two unit fractions, two fractions with
// one denominator, the fractions between a half and one, five fractions to
// sort, and two fractions compared on a square divided by both denominators.

#include "topics/brak/brak.h"
#include "topics/brak/brak_intern.h"
#include "topics/procent/procent_intern.h"

#include "core/falt.h"
#include "core/figurdata.h"
#include "core/markup.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "figures/utgeometri.h"

#include <algorithm>
#include <cstdlib>

namespace zok {

using brak::BråkHuvud;
using brak::kNivåer;
using brak::kUtanVersion;

// Writes five exercises on comparing and sorting fractions, and draws the divided square for the
// last. Every method begins with BråkHuvud and ends with SkrivUppgift. The sizes are settled while
// the numbers are drawn, by picking numerators on the right side of a half or of one, so the
// answer needs no sorting afterwards. Nr10 and Nr11 use a random digit string from SlumpaSiffror
// to mix the fractions. Nr12 stores its four numbers in the figure parameters, and Nr12F and Nr12S
// draw the plain and the hatched square from them.
constexpr Uppgiftshuvud kNr8{
    .version = 60,
    .rubrik = "Störst av 1/4 och 1/5 ? ",
    .sökmärken = Sök(kNivåer, 3, "BD"),
    .beskrivning = "Jämför storleken på bråk med täljaren ett och olika nämnare. ",
    .listform = {.egenText = "Störst av  ß1÷4¶  och  ß1÷5¶ ? "},
};

void frmBråk::Nr8(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr8)) return;
    const int a = SH(5, 11);
    // b lies at most 2 from a and is never a itself, so one fraction is always the larger. With a
    // = 5 and b = 7 the answer is that 1/5 is larger than 1/7.
    const int b = SlumpaHeltal(a - 2, a + 2, a);
    // The smaller denominator gives the larger parts.
    const QString svar = Txt("ÓSvar:Ò Bråket Ó", " #ß1÷", std::min(a, b), "¶# ", "Ò är större än ", " #ß1÷",
                             std::max(a, b), "¶# ", ". ", NyRad());
    // The pizza sentence always starts from a, so its word for larger or smaller depends on a < b
    // and not on which fraction is the answer.
    SkrivUppgift(Nr, Txt("Vilket av bråken #ß1÷", a, "¶# och #ß1÷", b, "¶# är störst? "),
                 Txt(svar, "(Delas en pizza i ", a, " bitar, blir bitarna ", a < b ? " större " : " mindre, ",
                     " än om den delas i ", b, " bitar.) "),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr9{
    .version = 60,
    .rubrik = "Störst av 5/9 och 6/9 ? ",
    .sökmärken = Sök(kNivåer, 3, "BD"),
    .beskrivning = "Jämför storleken på bråk med samma nämnare men olika täljare. ",
    .listform = {.egenText = "Störst av  ß5÷9¶  och  ß6÷9¶ ? "},
};

void frmBråk::Nr9(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr9)) return;
    const int n = SH(7, 18);
    // The limits leave room for the step to u = t - 1 or t + 1. u then lies between 2 and n - 1,
    // and both fractions stay below one. For n = 9 and t = 5 the other is 4/9 or 6/9.
    const int t = SH(3, n - 2);
    const int u = SlumpaHeltal(t - 1, t + 1, t);
    const QString svar = Txt("ÓSvar:Ò  Bråket Ó", " #ß", std::max(t, u), "÷", n, "¶# ", "Ò är större än ", " #ß",
                             std::min(t, u), "÷", n, "¶# ", ". ", NyRad());
    SkrivUppgift(Nr, Txt("Vilket av bråken #ß", t, "÷", n, "¶# och #ß", u, "÷", n, "¶# är störst? "),
                 Txt(svar, "(I bägge fallen är det ", n, "-delar, dvs lika stora delar men olika många.) "), svar, 0,
                 11);
}

constexpr Uppgiftshuvud kNr10{
    .version = 99,
    .rubrik = "Hitta bråk >halv och <hel ",
    .sökmärken = Sök(kNivåer, 4, "R"),
    .beskrivning =
        "5 bråk med olika nämnare. Leta rätt på de som är större än en halv men mindre än en hel.",
};

void frmBråk::Nr10(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr10)) return;
    // Places 1 to 5 have the denominators 3 to 7; the order P decides which
    // two lie between a half and one, which is below a half, which is one
    // whole and which is more than one.
    const QString P = SlumpaSiffror(5);
    Fält<int, 1, 5> T;
    // The denominator follows from the place alone, so it is computed where needed and not stored
    // beside T.
    const auto N = [](int k) { return k + 2; };
    // i is the role and k the place that gets it. The question later runs through the places in
    // order, which hides the roles from the pupil.
    for (int i = 1; i <= 5; ++i) {
        const int k = procent::RadNr(P, i);
        const int n = N(k);
        switch (i) {
        case 1:
        case 2:
            // The numerators allowed are exactly those above n / 2 and below n: 2 for thirds, 3
            // for quarters, 3 or 4 for fifths, 4 or 5 for sixths and 4 to 6 for sevenths.
            switch (n) {
            case 3: T[k] = 2; break;
            case 4: T[k] = 3; break;
            case 5: T[k] = SH(3, 4); break;
            case 6: T[k] = SH(4, 5); break;
            default: T[k] = SH(4, 6); break;
            }
            break;
        // One part is below a half for every denominator used, as the smallest is 3.
        case 3: T[k] = 1; break;
        case 4: T[k] = n; break;
        default: T[k] = SH(n + 1, n + 5); break;
        }
    }
    QString fråga = Txt("Här ser du fem bråk. Ange vilket eller vilka av dem, som är mindre än en hel men större än "
                        "en halv. Berätta hur du kan se det. ",
                        NyRad(), "#");
    for (int k = 1; k <= 5; ++k) fråga += Txt(BlandadForm(0, T[k], N(k)), k < 5 ? "     " : "");
    fråga += QStringLiteral(" #");
    // The places with roles 1 and 2 are looked up again through P. They come in role order, so the
    // answer may name them in another order than the question does.
    const int A = procent::RadNr(P, 1), B = procent::RadNr(P, 2);
    const QString svar =
        Txt("Bråken  #", BlandadForm(0, T[A], N(A)), " och ", BlandadForm(0, T[B], N(B)), "# ",
            " är båda större än en halv men mindre än en hel. Det beror på att täljaren i båda bråken är mindre än "
            "nämnaren men större än hälften av nämnaren. ",
            NyRad());
    SkrivUppgift(Nr, fråga,
                 Txt("ÓSvar:Ò ", svar,
                     "(När täljare och nämnare är lika stora blir bråket lika med ett (en hel). Om täljaren är större "
                     "än nämnare så är bråket större än en hel.) ",
                     NyRad()),
                 svar, 2, 18);
}

constexpr Uppgiftshuvud kNr11{
    .version = kUtanVersion,
    .rubrik = "Sortera 5 bråk efter storlek ",
    .sökmärken = Sök(kNivåer, 3, "C"),
    .beskrivning = "Fem bråk i bråkform skall sorteras ett<0,5, ett=0,5, ett 0,5<bråket<1, ett=1, ett>1 ",
};

void frmBråk::Nr11(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr11)) return;
    // The denominators 5 to 9, each once: below a half, a half, between a
    // half and one, one whole, more than one. Half a denominator is rounded
    // with halves to even (4.5 -> 4, 2.5 -> 2).
    Fält<int, 1, 5> T, N;
    N[1] = SH(5, 9);
    // The 1 taken off is needed because the rounding can go upwards. For N = 7 half is 3.5, which
    // becomes 4, and the highest numerator is 3, still below a half.
    T[1] = SH(2, CInt(N[1] / 2.0) - 1);
    // Only an even denominator can give exactly a half. 6 and 8 are both in the range and N[1] can
    // have taken just one of them, so the loop can end.
    do N[2] = SH(5, 9, N[1]);
    while (N[2] % 2 != 0);
    T[2] = N[2] / 2;
    N[3] = SH(5, 9, N[1], N[2]);
    // One above the rounded half is always more than a half, and N - 1 keeps the fraction below
    // one. For N = 9 half rounds to 4 and the numerator is 5 to 8.
    T[3] = SH(CInt(N[3] / 2.0) + 1, N[3] - 1);
    N[4] = SH(5, 9, N[1], N[2], N[3]);
    T[4] = N[4];
    // Three used denominators are excluded in the call and the fourth by the loop. Five values are
    // possible, so N[5] can only become the one that is left.
    do N[5] = SH(5, 9, N[1], N[2], N[3]);
    while (N[5] == N[4]);
    // At most 4 is added to a denominator of at least 5, so the largest fraction stays below two.
    T[5] = SH(N[5] + 1, N[5] + 4);
    const auto F = [&](int j) { return Txt("ß", T[j], "÷", N[j], "¶"); };

    const QString ordning = SlumpaSiffror(5);
    QString fråga = Txt("Sortera dessa bråk i storleksordning. Börja med det minsta. ", NyRad(), "#");
    // The digits are read from last to first, and each picks one fraction. With 24153 the question
    // shows fractions 3, 5, 1, 4 and 2.
    for (int i = 5; i >= 1; --i) {
        fråga += Txt(F(procent::RadNr(ordning, i)), "      ");
    }
    fråga += Txt("# ", NyRad());
    // Index order is already size order, so the answer lists F(1) to F(5) as they stand.
    QString svar = Txt("ÓSvar:Ò ", "Bråken i storleksrdning: ", NyRad(), "#");
    for (int j = 1; j <= 5; ++j) svar += Txt(F(j), "      ");
    SkrivUppgift(Nr, fråga, svar, svar, 2, 11);
}

constexpr Uppgiftshuvud kNr12{
    .version = kUtanVersion,
    .rubrik = "Störst av 3/7 och 6/11 mha figur?  ",
    .sökmärken = Sök(kNivåer, 7, "RK"),
    .beskrivning = "Visa vilket av två bråk som är störst. Till hjälp finns en kvadrat med sidorna delade efter "
                   "resp. nämnare. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmBråk::Nr12(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr12)) return;
    int N1, N2, T1, T2, c;
    // The whole set is drawn again until the last test accepts it. With 3/7 and the denominator
    // 11, the search stops at T2 = 5, since 5 * 7 = 35 is the first product above 3 * 11 = 33.
    // Coin 1 keeps 5/11 as the larger fraction, and coin 2 steps back to 4/11, which is smaller
    // than 3/7.
    for (;;) {
        N1 = SH(7, 15);
        do N2 = SH(7, 15);
        while (std::abs(N1 - N2) < 2);
        do T1 = SH(3, N1 - 2);
        while (SGF(T1, N1) != 1);
        // The smallest T2 with T2 / N2 > T1 / N1, compared in whole numbers.
        T2 = 2;
        while (T2 * N1 <= T1 * N2) ++T2;
        // Coin 2 takes one step back: the first fraction is then the larger.
        c = SH(1, 2);
        if (c == 2) --T2;
        // Reducing does not change the size, so the result of the comparison still holds, but N2
        // can end up below 7, as when 6/9 becomes 2/3.
        const int g = SGF(T2, N2);
        if (g > 1) {
            T2 /= g;
            N2 /= g;
        }
        // The step back can land on an equal fraction: 3/7 against fourteenths gives 6/14, which
        // reduces to 3/7. Equal numerators or equal denominators are refused, which removes that
        // case and also pairs that could be compared at a glance. A second fraction that reduces
        // to halves is refused too.
        if (T1 != T2 && N1 != N2 && N2 != 2) break;
    }
    const QString A = Txt("ß", T1, "÷", N1, "¶");
    const QString B = Txt("ß", T2, "÷", N2, "¶");
    Uppgiftsplats& p = Plats(Nr);
    // Both figures get the same string. Nr12F reads only the denominators in fields 2 and 4, while
    // Nr12S also needs the numerators in fields 1 and 3.
    p.FigurParameter = Txt(T1, "£", N1, "£", T2, "£", N2);
    p.FigurParameterSvar = p.FigurParameter;
    // The square has N1 columns and N2 rows, so both fractions are counted in the same small
    // squares. For 3/7 and 5/11 there are 77 squares; five rows of 7 make 35 and three columns of
    // 11 make 33, so 5/11 is larger.
    const QString svar =
        Txt("Den översta rektangeln i kvadraten är ", B, " av hela kvadraten. (", VersalFörst(TalTillText(T2)),
            " rader av ", TalTillText(N2), "). ", " Den upptar ", N1 * T2, " smårutor #(", T2, " · ", N1, ").# ",
            NyRad(), "Den vänstra rektangeln i kvadraten är ", A, " av hela kvadraten.(",
            VersalFörst(TalTillText(T1)), " kolumner av ", TalTillText(N1), "). ", " Den upptar ", N2 * T1,
            " smårutor #(", T1, " · ", N2, ").# ", NyRad(), "Bråket ", c == 1 ? B : A, " är störst. ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Detta är en kvadrat. Visa genom att använda kvadraten vilket av ", "bråken #", A, " och ", B,
                     "# som är störst. "),
                 svar, svar, 0, 17);
}

void frmBråk::Nr12F(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    const Byte N1 = d.TalSomByte(2), N2 = d.TalSomByte(4);
    // A square without columns or rows has nothing to draw.
    if (N1 == 0 || N2 == 0) return;
    // The fractions are not passed on here, so the question figure shows the divisions without
    // giving away the answer.
    UTGeometri().RutnätKvadrat(Bredd, N1, N2, QString(), N1 / 2.0, QString(), N2 / 2.0);
}

void frmBråk::Nr12S(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    const Byte T1 = d.TalSomByte(1), N1 = d.TalSomByte(2), T2 = d.TalSomByte(3), N2 = d.TalSomByte(4);
    if (N1 == 0 || N2 == 0) return;
    // The top T2 rows hatched one way, the left T1 columns the other.
    UTGeometri().RutnätKvadrat(Bredd, N1, N2, Txt(T1, "/", N1), T1 / 2.0, QString(), 0, QString(), 0,
                               Txt(T2, "/", N2), T2 / 2.0, true, 1, 1, N1, T2, 4, true, 1, 1, T1, N2, 5);
}

}  // namespace zok
