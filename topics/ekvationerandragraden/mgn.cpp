// A rational equation of three fractions whose denominators factor by the
// square rule, by a number factored out and by the conjugate rule; the
// least common denominator turns it into a quadratic with a whole root.

#include "topics/ekvationerandragraden/ekvationerandragraden.h"
#include "topics/ekvationerandragraden/ekvationerandragraden_intern.h"

#include "core/delbarhet.h"
#include "core/markup.h"
#include "core/taltext.h"
#include "core/txt.h"

#include <cmath>
#include <cstdlib>

namespace zok {

using ekvationerandragraden::Bokstav;
using ekvationerandragraden::Huvudet;

namespace {

const char* Tecken(long v) { return v > 0 ? " + " : " - "; }
const char* Anti(long v) { return v > 0 ? " - " : " + "; }
// A coefficient left out when it is 1.
QString Koeff(long v) { return v == 1 ? QString() : QString::number(v); }
QString Bråk(long t, long n) { return TillBråk(0, static_cast<double>(t), static_cast<double>(n), false, true, false, false); }

}  // namespace

constexpr Uppgiftshuvud kNr41 =
    Huvudet("Kvad-, Konjregler och utbrytning till MGN ", 9, "C", false,
            "Ekvation, som är en andragradare med minst en heltalsrot. MGN fås efter faktorisering av tre nämnare "
            "med resp. konjugat-, en kvadrerings-regel och utbrytning. ");

void frmEkvationerAndraGraden::Nr41(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr41)) return;
    const QString z = Bokstav();
    long a, b, c, d, e, O, q, K, N, P, n1, n2;
    int k = 0;
    bool nytt = true;
    for (;;) {
        if (nytt) ++k;
        a = SH(1, 3);
        b = k % 5 == 0 ? SH(1, 5) : SH(2, 5);
        c = SH(-5, 5, 0, b, -b);
        d = SH(-5, 5, 0);
        e = SH(-5, 5, 0);
        O = TillHeltal(b * b * e * e - c * c);
        q = TillHeltal(a * c - a * b * e - b * d * e - c * d);
        if (O < 0) {
            O = -O;
            q = -q;
        }
        if (!(SGF(O, q) == 1 && O >= 2 && O <= 19 && q != 0)) {
            nytt = false;
            continue;
        }
        K = b * b * q;
        N = b * O * (a + d);
        P = c * O * (d - a) - c * c * q;
        if (K < 0) {
            K = -K;
            N = -N;
            P = -P;
        }
        const long D = TillLångt(N * N - 4 * K * P);
        const float s = std::sqrt(static_cast<float>(D));
        n1 = CLng(s - static_cast<float>(N));
        n2 = CLng(static_cast<float>(-N) - s);
        nytt = true;
        if (K == 1 || 2 * K >= 20 ||
            std::fabs(std::fabs(static_cast<double>(n1) / (2.0 * K)) - std::fabs(static_cast<double>(n2) / (2.0 * K))) <=
                0.0001)
            continue;
        break;
    }
    const long ac = std::labs(c);
    const QString bz = Txt(Koeff(b), z), b2 = Koeff(b * b);
    const QString plus = Txt("(", bz, Tecken(c), ac, ")"), minus = Txt("(", bz, Anti(c), ac, ")");

    const QString fråga =
        Txt("Lös ekvationen ", NyRad(), "#ß", a, "÷", b2, z, "^2»", Tecken(c), std::labs(2 * b * c), z, " + ", c * c,
            "¶", Tecken(q), "ß", std::labs(q), "÷", O * b, z, Tecken(c), std::labs(O * c), "¶", Tecken(d), "ß",
            std::labs(d), "÷", b2, z, "^2»", " - ", c * c, "¶", " = 0 #");
    QString lösning = Txt("Faktorisera nämnarna ", NyRad(), "#ß", a, "÷", plus, "^2»", "¶", Tecken(q), "ß",
                          std::labs(q), "÷", O, plus, "¶", Tecken(d), "ß", std::labs(d), "÷", plus, minus, "¶",
                          " = 0 #", NyRad(), "MGN = #", O, "·", plus, "^2»·", minus, "# ", NyRad(),
                          "(Multiplicera alla termer med MGN och förkorta) ", NyRad());
    lösning += Txt("#", a > 1 ? Txt(a, "·") : QString(), O, "·", minus, Tecken(q),
                   std::labs(q) > 1 ? Txt(std::labs(q), "·") : QString(), plus, minus, Tecken(d),
                   std::labs(d) > 1 ? Txt(std::labs(d), "·") : QString(), O, "·", plus, " = 0# ", NyRad());
    lösning += Txt("#", O * a * b, z, Anti(c), std::labs(O * a * c), Tecken(q), Koeff(std::labs(q * b * b)), z, "^2»",
                   Anti(q), std::labs(q * c * c), Tecken(d), Koeff(std::labs(O * d * b)), z, Tecken(d * c),
                   std::labs(O * d * c), " = 0 #", NyRad());
    lösning += Txt("#", K, z, "^2»", Tecken(N), std::labs(N), z, Tecken(P), std::labs(P), " = 0 # ", NyRad());
    lösning += Txt("#", z, "^2»", Tecken(N), Bråk(std::labs(N), K), z, Tecken(P), Bråk(std::labs(P), K), " = 0 # ",
                   NyRad(), "pq-formeln ger ", NyRad());

    const long g1 = SGF(N, K), N1 = N / g1, K1 = K / g1;
    const long g2 = SGF(P, K), P2 = P / g2, K2 = K / g2;
    const double p = static_cast<double>(N1) / K1, kvot = static_cast<double>(P2) / K2;
    const QString halvp = Bråk(std::labs(N1), 2 * K1);
    if (K1 == 1 || K1 == 2 || K1 == 4 || K1 == 5 || K1 == 10) {
        const double h = static_cast<double>(N1) / (2.0 * K1), h2 = static_cast<double>(N1 * N1) / (4.0 * K1 * K1);
        lösning += Txt(" #", z, " = -", "ß", TalTillSträng(p, 4, false), "÷2¶", " ± ", "® (ß",
                       TalTillSträng(p, 4, false), "÷2¶)^2» - ", P2 < 0 ? "(" : "", TalTillSträng(kvot, 4, false),
                       P2 < 0 ? ")" : "", "¤# ", NyRad());
        lösning += Txt(" #", z, " = ", p > 0 ? "-" : "", TalTillSträng(std::fabs(h), 4, false), " ± ", "® ",
                       TalTillSträng(h2, 4, false), Anti(P2), TalTillSträng(std::fabs(kvot), 4, false), "¤# ",
                       NyRad());
        lösning += Txt(" #", z, " = ", p > 0 ? "-" : "", TalTillSträng(std::fabs(h), 4, false), " ± ",
                       TalTillSträng(std::sqrt(h2 - kvot), 4, false), "#", NyRad());
    } else {
        const long m = CLng(4.0 * K1 * K1 / static_cast<double>(K2));
        lösning += Txt(" #", z, " = ", p > 0 ? " - " : "", halvp, " ± ", "® (ß", N1, "÷", 2 * K1, "¶)^2» ",
                       P2 >= 0 ? " - " : " + ", K2 == 1 ? QString::number(std::labs(P2)) : Txt("ß", std::labs(P2), "÷", K2, "¶"),
                       "¤# ", NyRad());
        lösning += Txt(" #", z, " = ", p > 0 ? "-" : "", halvp, " ± ", "® ß", N1 * N1, Anti(P2), std::labs(m * P2), "÷",
                       4 * K1 * K1, "¶ ", "¤# ", NyRad());
        const long R = CLng(std::sqrt(static_cast<double>(N1 * N1 - m * P2)));
        lösning += Txt(" #", z, " = ", p > 0 ? "-" : "", halvp, " ± ", "ß", R, "÷", 2 * K1, "¶#", NyRad());
    }
    const bool decimal = (2 * K) % 3 != 0 && (2 * K) % 7 != 0;
    const auto rot = [&](long n) {
        return decimal ? TalTillSträng(static_cast<double>(n) / (2.0 * K), 5, false)
                       : TillBråk(0, static_cast<double>(n), static_cast<double>(2 * K), true, true, false, false);
    };
    const QString svar = Txt("ÓSvar:Ò #Ó", z, "¿1« = ", rot(n1), "Ò#", NyRad(), "#Ó", z, "¿2« = ", rot(n2), "Ò#");
    SkrivUppgift(Nr, fråga, lösning + svar, svar, 14, 85);
}

}  // namespace zok
