// Simplifying expressions of four to six terms: two groups of like terms,
// the second of a second letter (19, 21) or of known terms (18, 20), with
// positive coefficients (18, 19) or negative ones too (20, 21).

#include "topics/algebrautanexponenter/algebrautanexponenter.h"
#include "topics/algebrautanexponenter/algebrautanexponenter_intern.h"

#include "core/falt.h"
#include "core/taltext.h"
#include "core/txt.h"

#include <cstdlib>
#include <vector>

namespace zok {

using algebrautanexponenter::Bokstav;
using algebrautanexponenter::Huvudet;
using algebrautanexponenter::Uttrycksterm;
using algebrautanexponenter::TvåBokstäver;
using algebrautanexponenter::Uttryck;

namespace {

// One drawn exercise of the family.
struct Grupper {
    QString L1, L2;   // L2 empty for known terms
    int S1 = 0, S2 = 0;
    QString uttryck;  // the question's expression

    // The two group terms in either order (a term with sum 0 left out).
    QString E12() const { return Uttryck({{S1, L1}, {S2, L2}}); }
    QString E21() const { return Uttryck({{S2, L2}, {S1, L1}}); }
};

// Letters, the number of terms and the group sizes, the coefficients (with
// negative ones: from -2 to 5, drawn again all together until one is
// negative and the sums are not both 0), and the order of the terms, drawn
// again until the first two belong to different groups.
Grupper Dra(bool andraBokstav, bool negativa) {
    Grupper g;
    if (andraBokstav)
        std::tie(g.L1, g.L2) = TvåBokstäver();
    else
        g.L1 = Bokstav();
    const int N = SlumpaHeltal(4, 6, 0);
    const int m = N == 4 ? 2 : N == 5 ? SlumpaHeltal(2, 3, 0) : 3;
    Fält<int, 1, 6> k;
    for (;;) {
        g.S1 = g.S2 = 0;
        bool negativ = false;
        for (int i = 1; i <= N; ++i) {
            k[i] = negativa ? SlumpaHeltal(-2, 5, 0) : SlumpaHeltal(2, 6, 0);
            (i <= m ? g.S1 : g.S2) += k[i];
            negativ = negativ || k[i] < 0;
        }
        if (!negativa || (negativ && (g.S1 != 0 || g.S2 != 0))) break;
    }
    QString ordning;
    do ordning = SlumpaSiffror(N, false);
    while (std::abs(TeckenNummer(1, ordning).toInt() - TeckenNummer(2, ordning).toInt()) <= 2);
    std::vector<Uttrycksterm> termer;
    for (int i = 1; i <= N; ++i) {
        const int plats = TeckenNummer(i, ordning).toInt();
        termer.push_back({k[plats], plats <= m ? g.L1 : g.L2});
    }
    g.uttryck = Uttryck(termer);
    return g;
}

QString Frågan(const Grupper& g) { return Txt("Förenkla ", NyRad(), "#", g.uttryck, "#"); }

}  // namespace

constexpr Uppgiftshuvud kNr18 = Huvudet(
    60, "Förenkla 3a+2+2a+1+5a", 3, "CD",
    "Förenkla uttryck med 4-6 termer. Kända termer och termer med en variabel. Enbart positiva termer.  ");

void frmAlgebraUtanExponenter::Nr18(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr18)) return;
    const Grupper g = Dra(false, false);
    const QString svar = Txt("ÓSvar:Ò #Ó", g.E12(), "#Ò eller #Ó", g.E21(), "Ò# ", NyRad());
    SkrivUppgift(Nr, Frågan(g),
                 Txt(svar, "(", g.L1, "-termerna räknas ihop för sig och de ´´kända´´ termerna för sig.) "), svar, 1,
                 11);
}

constexpr Uppgiftshuvud kNr19 = Huvudet(60, "Förenkla 3a+2b+2a+b+5a", 3, "DC",
                                        "Förenkla uttryck med 4-6 termer. Två olika variabler. Enbart positiva "
                                        "koefficienter.  ");

void frmAlgebraUtanExponenter::Nr19(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr19)) return;
    const Grupper g = Dra(true, false);
    const QString svar = Txt("#Ó", "ÓSvar:Ò Ó", g.E12(), "Ò# eller #Ó", g.E21(), "Ò# ");
    SkrivUppgift(Nr, Frågan(g),
                 Txt(svar, NyRad(), "(", g.L1, "-termerna räknas ihop för sig och ", g.L2, "-termerna för sig.) "),
                 svar, 2, 11);
}

constexpr Uppgiftshuvud kNr20 = Huvudet(60, "Förenkla 3-2b+2+b-5", 3, "CD",
                                        "Förenkla uttryck med 4-6 termer. En variabel och ´´kända termer´´. Även "
                                        "negativa koefficienter.  ");

void frmAlgebraUtanExponenter::Nr20(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr20)) return;
    const Grupper g = Dra(false, true);
    QString svar;
    if (g.S1 != 0) {
        svar = Txt("ÓSvar:Ò #Ó", g.E12(), "Ò#");
        if (g.S2 != 0) svar += Txt(" eller #Ó", g.E21(), "Ò# ");
    } else {
        svar = Txt("ÓSvar:Ò #Ó", Uttryck({{g.S2, QString()}}), "Ò#");
    }
    svar += NyRad();
    SkrivUppgift(Nr, Frågan(g),
                 Txt(svar, "(", g.L1, "-termerna räknas ihop för sig och kända termerna för sig.) "), svar, 1, 11);
}

// The description says 4-5 terms; the draw gives 4 to 6, as in 18-20.
constexpr Uppgiftshuvud kNr21 = Huvudet(60, "Förenkla 3a-2b+2a+b-5a", 4, "CD",
                                        "Förenkla uttryck med 4-5 termer. Två olika variabler. Även negativa "
                                        "koefficienter.  ");

void frmAlgebraUtanExponenter::Nr21(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr21)) return;
    const Grupper g = Dra(true, true);
    QString svar = QStringLiteral("ÓSvar:Ò ");
    if (g.S1 != 0 && g.S2 != 0)
        svar += Txt("#Ó", g.E12(), "Ò#", " eller #Ó", g.E21(), "Ò# ");
    else if (g.S1 == 0)
        svar += Txt("Ó#", Uttryck({{g.S2, g.L2}}), "Ò#");
    else
        svar += Txt("Ó#", Uttryck({{g.S1, g.L1}}), "Ò#");
    svar += NyRad();
    SkrivUppgift(Nr, Frågan(g),
                 Txt(svar, "(", g.L1, "-termerna räknas ihop för sig och ", g.L2, "-termerna för sig.) "), svar, 2,
                 11);
}

}  // namespace zok
