// Values of two-letter expressions: the value of C1·L1 + C2·L2 (15), and the
// values of the same two terms in three arrangements, two of them equal and
// one the opposite (16).

#include "topics/algebrautanexponenter/algebrautanexponenter.h"
#include "topics/algebrautanexponenter/algebrautanexponenter_intern.h"

#include "core/falt.h"
#include "core/taltext.h"
#include "core/txt.h"

#include <cstdlib>

namespace zok {

using algebrautanexponenter::Huvudet;
using algebrautanexponenter::Ordning;
using algebrautanexponenter::TvåBokstäver;
using algebrautanexponenter::Uttryck;

namespace {

// The draws both types start with: the letters, their values and C1.
struct Grund {
    QString L1, L2;
    int V1 = 0, V2 = 0, C1 = 0;
};

Grund DraGrund() {
    Grund g;
    std::tie(g.L1, g.L2) = TvåBokstäver();
    g.V1 = SlumpaHeltal(2, 7, 0);
    g.V2 = SlumpaHeltal(2, 7, g.V1);
    g.C1 = SlumpaHeltal(2, 7, g.V1, g.V2);
    return g;
}

}  // namespace

constexpr Uppgiftshuvud kNr15 =
    Huvudet(60, "Värdet av 2a-3b ", 2, "CH", "Beräkna värdet av två termer med två olika variabler. ");

void frmAlgebraUtanExponenter::Nr15(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr15)) return;
    const auto [L1, L2, V1, V2, C1] = DraGrund();
    const int C2 = SlumpaHeltal(-5, 7, 1, -1, 0);
    const QString E = Uttryck({{C1, L1}, {C2, L2}});
    const char* G = C2 < 0 ? " - " : " + ";
    const int T = C1 * V1 + C2 * V2;
    const QString svar = Txt("ÓSvar:Ò Ó", T, "Ò", NyRad());
    SkrivUppgift(Nr,
                 Txt("Beräkna värdet av uttrycket ", NyRad(), E, NyRad(), "om #", L1, " = ", V1, "# och #", L2, " = ",
                     V2, "# "),
                 Txt("#", C1, "·", V1, G, std::abs(C2), "·", V2, " = ", C1 * V1, G, std::abs(C2 * V2), "# ", NyRad(),
                     svar),
                 svar, 2, 11);
}

constexpr Uppgiftshuvud kNr16 = Huvudet(60, "Jfr 2a-3b, 3b-2a och -3b+2a ", 4, "C",
                                        "Upptäck att termer kan byta plats i ett polynom, om tecknen ´´följer med´´. ");

void frmAlgebraUtanExponenter::Nr16(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr16)) return;
    const auto [L1, L2, V1, V2, C1] = DraGrund();
    // Only C2 is drawn again while the first expression's value would be 0.
    int C2 = 0;
    do C2 = SlumpaHeltal(2, 7, V1, V2, C1);
    while (C2 * V2 == C1 * V1);

    // The expression, the terms swapped with both signs changed, and the
    // terms swapped with their signs; each with its solution row.
    struct Uttrycket {
        QString text, rad;
    };
    Fält<Uttrycket, 1, 3> E;
    E[1] = {Uttryck({{C1, L1}, {-C2, L2}}), Txt(C1, "·", V1, " - ", C2, "·", V2, " =# # ", C1 * V1, " - ", C2 * V2,
                                                 " = Ó", C1 * V1 - C2 * V2, "Ò#")};
    E[2] = {Uttryck({{C2, L2}, {-C1, L1}}), Txt(C2, "·", V2, " - ", C1, "·", V1, " =# # ", C2 * V2, " - ", C1 * V1,
                                                 " = Ó", C2 * V2 - C1 * V1, "Ò#")};
    E[3] = {Uttryck({{-C2, L2}, {C1, L1}}), Txt(-C2, "·", V2, " + ", C1, "·", V1, " =# # ", -C2 * V2, " + ", C1 * V1,
                                                 " = Ó", C1 * V1 - C2 * V2, "Ò#")};
    // Which expression stands under A, B and C.
    const int p = SlumpaHeltal(1, 6, 0);
    const QString ordning = Ordning(p);
    const auto vid = [&](int plats) -> const Uttrycket& { return E[TeckenNummer(plats, ordning).toInt()]; };

    const QString R = Txt("ÓSvar:Ò ", NyRad(), "#ÓA/Ò ", vid(1).rad, NyRad(), "#ÓB/Ò ", vid(2).rad, NyRad(),
                          "#ÓC/Ò ", vid(3).rad);
    SkrivUppgift(Nr,
                 Txt("Beräkna följande uttrycks värden om #", L1, " = ", V1, "# och #", L2, " = ", V2, ".# ",
                     NyRad(), NyRad(), "#A/ ", vid(1).text, "#", NyRad(), "#B/ ", vid(2).text, "#", NyRad(), "#C/ ",
                     vid(3).text, "#", NyRad()),
                 Txt(R, NyRad(), "(Tydligen gäller att ", NyRad(), " #", E[1].text, " = ", E[3].text, "# ", NyRad(),
                     "Termer kan byta plats om tecknen framför ´´följer med´´.) "),
                 Txt(R, NyRad()), 4, 18);
}

}  // namespace zok
