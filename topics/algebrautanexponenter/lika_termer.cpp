// Like terms of one letter: three to five terms added into one, all with a
// written coefficient (10), one with the invisible one (12), or with plus
// and minus signs (13).

#include "topics/algebrautanexponenter/algebrautanexponenter.h"
#include "topics/algebrautanexponenter/algebrautanexponenter_intern.h"

#include "core/txt.h"

#include <array>

namespace zok {

using algebrautanexponenter::Bokstav;
using algebrautanexponenter::Huvudet;
using algebrautanexponenter::Uttrycksterm;
using algebrautanexponenter::Uttryck;

namespace {

using Koefficienter = std::array<int, 5>;   // k1..k5; those after n stay 0

// The five terms k1·L .. k5·L.
QString Summan(const Koefficienter& k, const QString& L) {
    return Uttryck({{k[0], L}, {k[1], L}, {k[2], L}, {k[3], L}, {k[4], L}});
}

QString Frågan(const Koefficienter& k, const QString& L) { return Txt("Förenkla ", NyRad(), "#", Summan(k, L), "#"); }

// n coefficients from 2 to 6 and their sum.
int DraPositiva(Koefficienter& k, int n) {
    int S = 0;
    for (int i = 0; i < n; ++i) S += k[static_cast<std::size_t>(i)] = SlumpaHeltal(2, 6, 0);
    return S;
}

}  // namespace

constexpr Uppgiftshuvud kNr10 = Huvudet(60, "Förenkla 3g + 2g + 5g", 2, "DC",
                                        "Addition av  3 - 5 termer av samma slag. Alla med koefficient. ");

void frmAlgebraUtanExponenter::Nr10(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr10)) return;
    const QString L = Bokstav();
    const int n = SlumpaHeltal(3, 5, 0);
    Koefficienter k{};
    const int S = DraPositiva(k, n);
    const QString svar = Txt("ÓSvar:Ò Ó", S, L, "Ò ");
    SkrivUppgift(Nr, Frågan(k, L), svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr12 = Huvudet(60, "Förenkla 3g + g + 2g", 3, "DC",
                                        "Addition av  3 - 5 termer av samma slag. En utan koefficient. ");

void frmAlgebraUtanExponenter::Nr12(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr12)) return;
    const QString L = Bokstav();
    const int n = SlumpaHeltal(3, 5, 0);
    Koefficienter k{};
    int S = DraPositiva(k, n);
    // One term loses its coefficient: the bare letter.
    const auto j = static_cast<std::size_t>(SlumpaHeltal(1, n, 0) - 1);
    S = S - k[j] + 1;
    k[j] = 1;
    const QString svar = Txt("ÓSvar:Ò Ó", S, L, "Ò ", NyRad());
    SkrivUppgift(Nr, Frågan(k, L),
                 Txt(svar, "(En variabel utan koefficient har en ´´osynlig etta´´ framför sig. ", NyRad(), L,
                     " betyder alltså ´´ett ", L, "´´.)"),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr13 =
    Huvudet(60, "Förenkla 3g + g - 2g", 3, "CD", "Addition och subtraktion av  3 - 5 termer av samma slag. ");

void frmAlgebraUtanExponenter::Nr13(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr13)) return;
    const QString L = Bokstav();
    const int n = SlumpaHeltal(3, 5, 0);
    Koefficienter k{};
    int S = 0, P = 0, M = 0;
    // All n coefficients are drawn again together until the sum is not 0
    // and both signs occur.
    for (;;) {
        S = P = M = 0;
        bool negativ = false, positiv = false;
        for (int i = 0; i < n; ++i) {
            const int c = k[static_cast<std::size_t>(i)] = SlumpaHeltal(-6, 6, 0);
            S += c;
            if (c < 0) {
                M += c;
                negativ = true;
            } else {
                P += c;
                positiv = true;
            }
        }
        if (S != 0 && negativ && positiv) break;
    }
    const QString svar = Txt("ÓSvar:Ò Ó", Uttryck({{S, L}}), "Ò", NyRad());
    SkrivUppgift(Nr, Frågan(k, L),
                 Txt(svar,
                     "(Ett sätt är att räkna ihop termer med plus framför för sig och de med minus framför för sig så "
                     "det först blir ",
                     NyRad(), Uttryck({{P, L}, {M, L}}), ".) ", NyRad()),
                 svar, 0, 11);
}

}  // namespace zok
