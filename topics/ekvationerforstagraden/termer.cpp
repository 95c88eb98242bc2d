// One x-term and two constants (15-17) and two terms of each kind (18, 19):
// sort the terms, simplify, divide by the coefficient.

#include "topics/ekvationerforstagraden/ekvationerforstagraden.h"
#include "topics/ekvationerforstagraden/ekvationerforstagraden_intern.h"

#include "core/delbarhet.h"
#include "core/uppgiftsplatser.h"

#include <array>
#include <cstdlib>

namespace zok {

using namespace ekvationerforstagraden;

namespace {

// Exercises 15 and 16 after the draws: A·v - B = C in one of four layouts,
// the sorted row A·v = C + B, the simplified row and the division row.
void EnXterm(Byte Nr, const QString& v, int X, int A, int B, int C, int layout, bool förklarad, Byte skärmFaktor) {
    QString Q;
    switch (layout) {
    case 1: Q = Ekv({{K(A), v}, {K(-B)}, Lika(), {K(C)}}); break;
    case 2: Q = Ekv({{K(-B)}, {K(A), v}, Lika(), {K(C)}}); break;
    case 3: Q = Ekv({{K(-B)}, Lika(), {K(-A), v}, {K(C)}}); break;
    default: Q = Ekv({{K(-B)}, Lika(), {K(C)}, {K(-A), v}}); break;
    }
    const QString sorterad = Ekv({{K(A), v}, Lika(), {K(C)}, {K(B)}});
    const QString förenklad = Ekv({{K(A), v}, Lika(), {K(C + B)}});
    const QString division = Txt("#ß", A, v, "÷", A, "¶ = ß", C + B, "÷", A, "¶# ");
    const QString svar = Svarsrad(v, Txt(X));
    const QString lösning =
        förklarad ? Txt(Q, NyRad(), "(\"Sortera\" så att ", v, "-termen är i vänstra ledet och talen utan ", v,
                        " i högra. Byt tecken på termer som byter sida.) ",
                        NyRad(), sorterad, NyRad(), förenklad, NyRad(), "(Dividera båda leden med talet framför ", v,
                        ".) ", NyRad(), division, NyRad(), svar)
                  : Txt(Q, NyRad(), sorterad, NyRad(), förenklad, NyRad(), division, NyRad(), svar);
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), Q, NyRad()), lösning, svar, 4, skärmFaktor);
}

// Exercises 15 and 16 after the header: v, then X, A and B drawn again
// until C is not 0, then the layout. Exercise 15 keeps the answer and the
// coefficient positive and explains its rows.
void EnXtermDragen(Byte Nr, bool negativa) {
    const QString v = Bokstav();
    int X, A, B, C;
    do {
        X = negativa ? SH(-6, 6, 0) : SH(2, 6);
        A = negativa ? SH(-6, 6, 1, 0, -1) : SH(2, 6, X);
        B = SH(-6, 6, 1, 0, -1);
        C = A * X - B;
    } while (C == 0);
    EnXterm(Nr, v, X, A, B, C, SH(1, 4), !negativa, negativa ? 11 : 18);
}

}  // namespace

constexpr Uppgiftshuvud kNr15 = MedVersion(
    Huvudet("Lös -7 + 3x = 8 ", 4, "C", false,
            "Ekv med en x-term med koefficient och två konstanter. Positiva heltalssvar. x-termen blir här alltid "
            "positiv i VL. "),
    140513);

void frmEkvationerFörstaGraden::Nr15(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr15)) return;
    EnXtermDragen(Nr, false);
}

constexpr Uppgiftshuvud kNr16 = MedVersion(
    Huvudet("Lös -7 - 3x = 8 ", 5, "C", false,
            "Ekv med en x-term med koefficient och två konstanter. Även negativa heltalssvar. x-termen blir "
            "slumpvis positiv eller negativ i VL. "),
    140514);

void frmEkvationerFörstaGraden::Nr16(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr16)) return;
    EnXtermDragen(Nr, true);
}

constexpr Uppgiftshuvud kNr17 = MedVersion(
    Huvudet("Lös -0,8 = -1,7x + 21,2 ", 6, "C", true,
            "Ekv med en x-term med koefficient och två konstanter. Positiva och negativa decimalkommatal. x-termen "
            "blir slumpvis positiv eller negativ i VL. "),
    140605);

void frmEkvationerFörstaGraden::Nr17(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr17)) return;
    const QString v = Bokstav();
    // x, a and b in whole tenths; c = a·x + b and d = a·x in whole hundredths.
    int p, q, r;
    do {
        p = SH(-20, 20, 0);
        q = SH(-20, 20, 10, 0, -10);
        r = SH(-20, 20, 10, 0, -10);
    } while (q * p + 10 * r == 0);
    const int c = q * p + 10 * r;
    const int d = q * p;
    const auto T = [](int tal, double skala) { return TalTillSträng(tal / skala, 3, false); };
    const auto minus = [](int tal) { return tal < 0 ? QStringLiteral("-") : QString(); };
    const QString a = T(q, 10), aBelopp = T(std::abs(q), 10);
    const QString Q = Txt(minus(q), aBelopp, v, r >= 0 ? " + " : " - ", T(std::abs(r), 10), " = ", minus(c),
                          T(std::abs(c), 100));
    const std::array<QString, 5> rader{
        Q,
        Txt(minus(q), aBelopp, v, " = ", minus(c), T(std::abs(c), 100), r >= 0 ? " - " : " + ", T(std::abs(r), 10)),
        Txt(minus(q), aBelopp, v, " = ", minus(d), T(std::abs(d), 100)),
        Txt("ß", a, v, "÷", a, "¶ = ß", T(d, 100), "÷", a, "¶"),
        Txt(v, " = ", T(p, 10)),
    };
    const QString svar = Svarsrad(v, T(p, 10));
    QString lösning;
    for (const QString& rad : rader) lösning += Txt("#", rad, "# ", NyRad());
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), Q, NyRad()), Txt(lösning, svar), svar, 4, 11);
}

namespace ekvationerforstagraden {

Termlistor BlandaTermer(const QString& v, int a, int b, int nx, int nk, bool decimaler) {
    struct Post {
        int tal = 0;
        bool xterm = false, relation = false;
    };
    const int m = nx + nk + 1;
    std::array<Post, 7> sorterade{};
    DelaUppTal(a, nx);
    for (int i = 1; i <= nx; ++i) sorterade.at(static_cast<std::size_t>(i - 1)) = {Hjälp().TalDelar(i), true, false};
    sorterade.at(static_cast<std::size_t>(nx)) = {0, false, true};
    DelaUppTal(b, nk);
    for (int i = 1; i <= nk; ++i) sorterade.at(static_cast<std::size_t>(nx + i)) = {Hjälp().TalDelar(i), false, false};
    QString ordning;
    do ordning = SlumpaSiffror(m);
    while (ordning.left(3).toInt() < 332);

    // Places after the last term hold a known term 0, which writes nothing.
    const auto term = [&](const Post& p, bool negera) -> Ekvterm {
        if (p.relation) return Lika();
        const int tal = negera ? -p.tal : p.tal;
        if (p.xterm) return {decimaler ? Tiondel(tal) : K(tal), v};
        return {decimaler ? Hundradel(tal) : K(tal)};
    };
    std::array<Ekvterm, 7> sorterad, blandad;
    for (std::size_t i = 0; i < 7; ++i) sorterad.at(i) = blandad.at(i) = term(sorterade.at(i), false);
    // An x-term after the relation and a known term before it change sign.
    bool efterLika = false;
    for (int pos = 1; pos <= m; ++pos) {
        const Post& p = sorterade.at(static_cast<std::size_t>(TeckenNummer(pos, ordning).toInt() - 1));
        if (p.relation) efterLika = true;
        blandad.at(static_cast<std::size_t>(pos - 1)) = term(p, p.xterm == efterLika);
    }
    return {Ekv(sorterad), Ekv(blandad)};
}

}  // namespace ekvationerforstagraden

namespace {

// Exercises 18 and 19 after the header. The x-terms are held in whole
// units (18) or tenths (19), the constants in whole units or hundredths;
// K is the sum of the x-terms and the constants add up to K·s.
void TvåTermerAvVarjeSlag(Byte Nr, bool decimaler) {
    const QString v = Bokstav();
    int k, t;   // K and s in whole units, or K in tenths and s in tenths
    if (decimaler) {
        do k = SlumpaHeltal(2, 71, 0);
        while (k % 10 == 0);
        do t = SlumpaHeltal(-45, 45, 0);
        while (t % 10 == 0 || !Primtal(t));
    } else {
        k = SlumpaHeltal(2, 7, 0);
        do t = SlumpaHeltal(-15, 15, 0);
        while (!Primtal(t));
    }
    const int ks = k * t;   // K·s in whole units or hundredths
    const Termlistor listor = BlandaTermer(v, k, ks, 2, 2, decimaler);

    const QString LF = QStringLiteral("\n");
    const QString Kt = decimaler ? Tiondelar(k) : Txt(k);
    const QString KSt = decimaler ? Hundradelar(ks) : Txt(ks);
    const QString st = decimaler ? Tiondelar(t) : Txt(t);
    const QString svar = Txt("ÓSvar:Ò #Ó", v, " = ", st, "Ò# ", LF);
    SkrivUppgift(Nr, Txt("Lös ekvationen ", LF, " #", listor.blandad, "# "),
                 Txt(decimaler ? "(´´Sortera´´ termerna) " : "(´´Sortera´´ termerna till var sitt led) ", LF, " #",
                     listor.sorterad, "# ", LF, "(Förenkla leden) ", LF, " #", Kt, v, " = ", KSt, "# ", LF,
                     "(Dividera båda termerna med talet framför ", v, ") ", LF, " #ß", Kt, v, "÷", Kt, "¶  = ß", KSt,
                     "÷", Kt, "¶# ", NyRad(), "(Förkorta) ", NyRad(), svar),
                 svar, decimaler ? 8 : 6, decimaler ? 19 : 18);
}

}  // namespace

constexpr Uppgiftshuvud kNr18 =
    Huvudet("Lös 8+3x=18-2x ", 5, "C", false,
            "2 termer av varje slag. Sortera om termerna. Reducera. Dividera med positivt heltal. Heltalslösning ");

void frmEkvationerFörstaGraden::Nr18(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr18)) return;
    TvåTermerAvVarjeSlag(Nr, false);
}

constexpr Uppgiftshuvud kNr19 =
    Huvudet("Lös 0,1-0,3x=-0,15-0,8x ", 6, "C", true,
            "2 termer av varje slag. Sortera om termerna. Reducera. Dividera med positivt decimaltal. ");

void frmEkvationerFörstaGraden::Nr19(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr19)) return;
    TvåTermerAvVarjeSlag(Nr, true);
}

}  // namespace zok
