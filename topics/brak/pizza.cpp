// The pizza picture: whole pizzas and what is left of one more, cut into
// equal slices, to be written as a mixed number. The figure draws circles,
// one arc and straight lines on the surface itself.

#include "topics/brak/brak.h"
#include "topics/brak/brak_intern.h"

#include "core/figurdata.h"
#include "core/figurskala.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "core/yta.h"

#include <array>
#include <cmath>

namespace zok {

using brak::BråkHuvud;
using brak::kNivåer;
using brak::kUtanVersion;

constexpr Uppgiftshuvud kNr29{
    .version = kUtanVersion,
    .rubrik = "Hur mycket pizza ser du på bilden? ",
    .sökmärken = Sök(kNivåer, 2, "B"),
    .beskrivning = "Hela pizzor och bitar från ytterligare en visas. Beskriv med bråk i blandad form hur mycket "
                   "det är. ",
    .harFigur = true,
};

void frmBråk::Nr29(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr29)) return;
    const int a = SH(2, 5);
    const int n = SH(2, 8);
    // The slices missing from the extra pizza.
    int t = 1;
    switch (n) {
    case 4: t = SH(1, 3, 2); break;
    case 6: t = SH(1, 2); break;
    case 8: t = SH(1, 3); break;
    default: break;
    }
    Plats(Nr).FigurParameter = Txt(a, "£", n, "£", t);
    // The fraction as seen, not reduced (4/6 and 6/8 stay).
    const QString svar = Txt("ÓSvar:Ò Man ser #Ó", a, "ß", n - t, "÷", n, "¶ pizza.Ò# ");
    SkrivUppgift(Nr,
                 QString::fromUtf8("Tänk dig att detta är pizzor och pizzabitar som ligger på ett bord. Beskriv utan "
                                   "att använda bokstäver hur mycket pizza man ser. "),
                 svar, svar, 0, 11);
}

void frmBråk::Nr29f(Byte, const QString& Parameter, float BreddIn) {
    constexpr double kTvåPi = 6.28318530717958;
    constexpr double kPi = 3.14159265358979;
    const Figurdata d(Parameter);
    const Byte a = d.TalSomByte(1), n = d.TalSomByte(2), t = d.TalSomByte(3);
    // Layouts exist for 1 to 5 whole pizzas, and some of the extra one must
    // be left: anything else draws nothing.
    if (a < 1 || a > 5 || t >= n) return;

    Yta& ut = Ut();
    // Every size is rounded after its whole expression, halves to even.
    const double W = CInt(BreddIn);
    const Heltal X0 = CInt(ut.CurrentX());
    const Heltal Y0 = CInt(ut.CurrentY());
    const auto X = [X0](double v) { return CInt(X0 + v); };
    const auto Y = [Y0](double v) { return CInt(Y0 + v); };

    Heltal R = 0;
    std::array<Heltal, 6> x{}, y{};
    switch (a) {
    case 1:
        R = CInt(W / 4.5);
        x[0] = X(W / 4);
        x[1] = CInt(x[0] + W / 2);
        y[0] = y[1] = Y(W / 2);
        break;
    case 2:
        R = CInt(W / 6.5);
        x = {X(W / 6), X(3 * W / 6), X(5.0 / 6 * W)};
        y[0] = y[1] = y[2] = Y(W / 2);
        break;
    case 3:
        R = CInt(W / 5);
        x = {X(W / 4), X(3 * W / 4), X(W / 4), X(3 * W / 4)};
        y = {Y(W / 4), Y(W / 4), Y(3 * W / 4), Y(3 * W / 4)};
        break;
    default:   // 4 and 5: three on top, two or three below
        R = CInt(W / 6.5);
        x = {X(W / 6), X(3 * W / 6), X(5.0 / 6 * W), X(W / 6), X(3 * W / 6), X(5.0 / 6 * W)};
        if (a == 4) {
            x[3] = X(W / 3.2);
            x[4] = X(W * 2.1 / 3);
        }
        y = {Y(W / 4), Y(W / 4), Y(W / 4), Y(3 * W / 4), Y(3 * W / 4), Y(3 * W / 4)};
        break;
    }

    ut.SetDrawWidth(Linjebredd(W, 2));
    for (int i = 0; i < a; ++i) ut.Circle(x[i], y[i], R);
    // The extra pizza: the arc over the slices left and the lines that cut them.
    const double Xc = x[a], Yc = y[a];
    ut.Circle(Xc, Yc, R, std::nullopt, 0.0, kTvåPi - kTvåPi * t / n);
    for (int j = 0; j <= n - t; ++j) {
        const double v = kTvåPi * j / n + kPi / 2;
        ut.Line(Xc, Yc, Xc + R * std::sin(v), Yc + R * std::cos(v));
    }
    ut.SetCurrentX(X0);
    ut.SetCurrentY(Y0);
    ut.SetDrawWidth(Linjebredd(W, 1));
}

}  // namespace zok
