// Moving powers between numerator and denominator by changing the sign of
// the exponent: a fraction written without a fraction bar, and a fraction
// written with positive exponents only.

#include "topics/algebranegexp/algebranegexp.h"
#include "topics/algebranegexp/algebranegexp_intern.h"

#include "core/delbarhet.h"
#include "core/falt.h"
#include "core/taltext.h"

#include <array>
#include <vector>

namespace zok {

using algebranegexp::Huvudet;
using algebranegexp::Svarsrad;

namespace {

// Three letters and three different exponents from 2 to 9, each exponent
// belonging to its letter; the powers are named by the letter's number 1-3.
struct Tripp {
    Fält<QString, 1, 3> L;
    Fält<int, 1, 3> e;

    // L^e, L^-e
    QString P(int i) const { return Upphöjt(L[i], e[i]); }
    QString N(int i) const { return Upphöjt(L[i], Txt("-", e[i])); }
    // L^0
    QString Z(int i) const { return Upphöjt(L[i], 0); }
};

// The letter triple ("xyz" when only the usual letters are wanted, the draw
// made all the same) and the three exponents.
Tripp DraTripp() {
    static constexpr std::array<const char*, 6> kTripplar{"abc", "xyz", "deg", "hkm", "pqr", "stu"};
    int t = SH(1, 6);
    if (Flaggor().VanligaBeteckningar) t = 2;
    const QString bokstäver = QString::fromUtf8(kTripplar.at(static_cast<std::size_t>(t - 1)));
    Tripp x;
    for (int i = 1; i <= 3; ++i) x.L[i] = TeckenPå(bokstäver, i);
    x.e[1] = SH(2, 9);
    x.e[2] = SH(2, 9, x.e[1]);
    x.e[3] = SH(2, 9, x.e[1], x.e[2]);
    return x;
}

// The powers of the letters numbered, written side by side.
template <class F>
QString SidaVidSida(const std::vector<int>& nummer, F potens) {
    QString s;
    for (int i : nummer) s += potens(i);
    return s;
}

}  // namespace

constexpr Uppgiftshuvud kNr11 = Huvudet("´´Flytta´´ potens från nämnaren till täljaren ", 6, "C",
                                        "Flytta en potens med positiv exponent från nämnaren till täljaren genom att "
                                        "förlänga med basen upphöjd i motsvarande negativa exponent. ");

void frmAlgebraNegExp::Nr11(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr11)) return;
    const Tripp x = DraTripp();
    const int k = SH(2, 9, x.e[1], x.e[2], x.e[3]);
    const int v = SH(1, 6);

    // The letters in the denominator, and those that stay in the numerator.
    static constexpr std::array<std::array<int, 2>, 6> kNämnare{{{3, 0}, {2, 0}, {1, 0}, {2, 3}, {1, 3}, {1, 2}}};
    const auto& nämnare = kNämnare.at(static_cast<std::size_t>(v - 1));
    const auto iNämnaren = [&nämnare](int i) { return nämnare[0] == i || nämnare[1] == i; };
    std::vector<int> uppe, nere;
    for (int i = 1; i <= 3; ++i) (iNämnaren(i) ? nere : uppe).push_back(i);
    const auto P = [&x](int i) { return x.P(i); };
    const auto N = [&x](int i) { return x.N(i); };
    const auto S = [&x](int i) { return Upphöjt(x.L[i], Txt(x.e[i], "+(-", x.e[i], ")")); };
    const auto Z = [&x](int i) { return x.Z(i); };

    const QString Q = Bråk(Txt(k, SidaVidSida(uppe, P)), SidaVidSida(nere, P));
    const QString M = SidaVidSida(nere, N);
    QString svar = Txt(k);
    for (int i = 1; i <= 3; ++i) svar += iNämnaren(i) ? N(i) : P(i);

    QString utvidgadTäljare, utvidgadNämnare, D1, D2;
    if (nere.size() == 1) {
        // The multiplier stands at its letter's place among the numerator's powers.
        const int d = nere[0];
        utvidgadTäljare = Txt(k);
        for (int i = 1; i <= 3; ++i) utvidgadTäljare += i == d ? Txt(" · ", N(i), i < 3 ? " · " : "") : P(i);
        utvidgadNämnare = Txt(P(d), " · ", N(d));
        D1 = Txt(P(d), " · ", N(d), " = ", S(d), " = ", Z(d), " = 1");
    } else {
        const int a = nere[0], b = nere[1];
        const char* gånger = v == 5 ? "·" : " · ";
        utvidgadTäljare = Txt(k, P(uppe[0]), gånger, M);
        utvidgadNämnare = Txt(P(a), P(b), gånger, M);
        D1 = Txt(P(a), P(b), "·", N(a), N(b), " = ", P(a), "·", N(a), "·", P(b), "·", N(b), " = ");
        D2 = Txt(S(a), "·", S(b), " = ", Z(a), "·", Z(b), " = 1 · 1");
    }
    const QString X = Bråk(utvidgadTäljare, utvidgadNämnare);
    const QString A = Svarsrad(svar);
    const QString lösning =
        Txt("(Bråket förlängs med #", M, " # ", NyRad(),  //
            "#", Q, " = ", X, "# ", NyRad(),              //
            "Nämnaren: ", NyRad(),                        //
            "#", D1, "##", D2, ")# ", NyRad(),            //
            A,                                            //
            "(En potens kan flyttas mellan nämnaren och täljaren, om man byter tecken på exponenten. Det innebär "
            "förlängning med samma potens men med ombytt tecken på exponenten.) ",
            NyRad(), NyRad());
    SkrivUppgift(Nr, Txt("Skriv följande uttryck utan att använda bråkstreck. ", NyRad(), "#", Q, "# ", NyRad()),
                 lösning, A, 3, 17);
}

constexpr Uppgiftshuvud kNr12 = Huvudet("´´Flytta´´ potenser mellan täljare/nämnare ", 6, "C",
                                        "Givet bråk med potenser. En i täljaren och en i nämnaren har negativ "
                                        "exponent. Skriv uttrycket med enbart positiva exponenter. ");

namespace {

// One variant of 12: the powers of the question's numerator and
// denominator (a negative number is the letter with a negative exponent),
// those of the answer, and the power that stands alone on its side.
struct Flyttvariant {
    std::array<int, 2> täljare, nämnare, svarsTäljare, svarsNämnare;
    int ensam;
};
// 0 ends a list of one power.
constexpr std::array<Flyttvariant, 12> kFlyttvarianter{{
    {{1, -2}, {-3, 0}, {1, 3}, {2, 0}, 3},
    {{-1, 2}, {-3, 0}, {2, 3}, {1, 0}, 3},
    {{1, -3}, {-2, 0}, {1, 2}, {3, 0}, 2},
    {{-1, 3}, {-2, 0}, {2, 3}, {1, 0}, 2},
    {{2, -3}, {-1, 0}, {1, 2}, {3, 0}, 1},
    {{-2, 3}, {-1, 0}, {1, 3}, {2, 0}, 1},
    {{-3, 0}, {1, -2}, {2, 0}, {1, 3}, 3},
    {{-3, 0}, {-1, 2}, {1, 0}, {2, 3}, 3},
    {{-2, 0}, {1, -3}, {3, 0}, {1, 2}, 2},
    {{-2, 0}, {-1, 3}, {1, 0}, {2, 3}, 2},
    {{-1, 0}, {2, -3}, {3, 0}, {1, 2}, 1},
    {{-1, 0}, {-2, 3}, {2, 0}, {1, 3}, 1},
}};

}  // namespace

void frmAlgebraNegExp::Nr12(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr12)) return;
    const Tripp x = DraTripp();
    int k1 = 0, k2 = 0;
    do {
        k1 = SH(2, 9);
        k2 = SH(2, 9);
    } while (SGF(k1, k2) != 1);
    const int v = SH(1, 12);
    const Flyttvariant& f = kFlyttvarianter.at(static_cast<std::size_t>(v - 1));

    const auto potenser = [&x](const std::array<int, 2>& lista) {
        QString s;
        for (int i : lista)
            if (i != 0) s += i > 0 ? x.P(i) : x.N(-i);
        return s;
    };
    // The multipliers: the two powers with negative exponents, written
    // positive, the lower letter number first.
    std::vector<int> negativa;
    for (int i : {f.täljare[0], f.täljare[1], f.nämnare[0], f.nämnare[1]})
        if (i < 0) negativa.push_back(-i);
    if (negativa.size() != 2) throw IndexFel();
    if (negativa[0] > negativa[1]) std::swap(negativa[0], negativa[1]);

    const QString Q = Bråk(Txt(k1, potenser(f.täljare)), Txt(k2, potenser(f.nämnare)));
    const QString R = Bråk(Txt(k1, potenser(f.svarsTäljare)), Txt(k2, potenser(f.svarsNämnare)));
    const int e = f.ensam;
    const bool uppåt = v <= 6;  // the lone power leaves the denominator
    const QString A = Svarsrad(R);
    const QString lösning =
        Txt("[Bråket förlängs (täljaren och nämnaren multipliceras) med #", x.P(negativa[0]), " och med ",
            x.P(negativa[1]), "# ] ", NyRad(),  //
            A,                                  //
            "(T.ex potensen i ", uppåt ? "nämnaren " : "täljaren ", "´´försvinner´´ till ",
            uppåt ? "täljaren " : "nämnaren ", " och exponenten byter tecken genom att #", x.N(e), " · ", x.P(e), " = ",
            Upphöjt(x.L[e], Txt("-", x.e[e], "+", x.e[e])), " = ", x.Z(e), " = 1", " )#", NyRad(), NyRad());
    SkrivUppgift(Nr, Txt("Skriv detta bråk utan att använda negativa exponenter ", NyRad(), "#", Q, "# ", NyRad()),
                 lösning, A, 4, 18);
}

}  // namespace zok
