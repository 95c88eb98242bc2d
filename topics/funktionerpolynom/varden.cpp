// What f(a) = b means (9), solving f(x) = b for a linear function (10),
// and a point on an axis written as f(a) = b (11).

#include "topics/funktionerpolynom/funktionerpolynom.h"
#include "topics/funktionerpolynom/funktionerpolynom_intern.h"

#include "core/markup.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using namespace funktionerpolynom;

namespace {

constexpr Uppgiftshuvud kNr9 = Huvudet(
    70, "f(3) = 4 innebär? ", 4, "B", false,
    "Förklara vad #f(3) = 4# innebär för funktionen, f, respektive dess graf. ");
constexpr Uppgiftshuvud kNr10 = Huvudet(
    70, "f(x) = 2x - 3 Beräkna x om f(x) = 10 ", 4, "C", false,
    "Givet en linjär funktion på formen #f(x) = kx + m,# där k och m är heltal.  ´´Beräkna x, som gör att #f(x) = "
    "10´´#  ");
constexpr Uppgiftshuvud kNr11 = Huvudet(
    70, "Beskriv skärn. med axel med f(a) = b ", 4, "B", false,
    "Beskriv på formen #f(a) = b# att funktionen f går genom tex (7,0) på x-axeln [alternativt (0,7) på y-axeln]. ");

}  // namespace

void frmFunktionerPolynom::Nr9(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr9)) return;
    // The letter is drawn before the setting VanligaBeteckningar is looked at, so the setting
    // decides which letter is shown but takes no draw away. With it on, f replaces the drawn
    // letter.
    const QString L0 = SlumpaBokstav(QStringLiteral("f"), QStringLiteral("h"), true);
    const Heltal a = SH(-9, 9, 0);
    // 0, a and -a are shut out, so the point (a, b) never lies on the x-axis and a pupil who swaps
    // the coordinates gets a different point. With a = 3 and b = -5 the answer reads f(3) = -5 and
    // the point (3,-5).
    const Heltal b = SH(-9, 9, 0, a, -a);
    const QString L = Flaggor().VanligaBeteckningar ? QStringLiteral("f") : L0;
    const QString fråga = Txt("För en funktion ", L, "(x) gäller att #", L, "(", a, ") = ", b, ".# ",
                              "Förklara vad det innebär för ", NyRad(), "A/ funktionen ", NyRad(),
                              "B/ funktionens graf", NyRad());
    const QString W = Txt("ÓA/Ò Det innebär att Óx-värdet ", a, " ger funktionen värdet ", b,
                          "Ò (´´y-värdet´´) . ", NyRad(), "ÓB/Ò Det innebär att Ógrafen går genom punkten (", a, ",",
                          b, ")Ò. ", NyRad());
    const QString lösning = Txt("ÓSvar:Ò", NyRad(), W);
    // One text serves as both full solution and short answer, since there are no steps to show.
    SkrivUppgift(Nr, fråga, lösning, lösning, 0, 11);
}

void frmFunktionerPolynom::Nr10(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr10)) return;
    const Heltal k = SH(2, 5);
    const Heltal m = SH(2, 5, k);
    // k, m and x0 are kept different, so a number in the solution can be traced to one source. Two
    // of the four values 2 to 5 remain for x0.
    const Heltal x0 = SH(2, 5, k, m);
    // The exercise is built backwards from its root, which makes the answer whole. k = 3, m = 2
    // and x0 = 5 give y0 = 17.
    const int y0 = k * x0 + m;
    const QString x = QStringLiteral("x"), lika = QStringLiteral("=");
    const auto f = [](int v) { return static_cast<float>(v); };
    const QString P = Ekvation(f(k), x, kTomt, f(m), kTomt, kTomt);
    const QString fråga = Txt("Givet funktionen  #f(x) = ", P, "#", NyRad(), "Beräkna det x-värde, som gör att #f(x) blir ",
                              y0, ".# ", NyRad());
    const QString svarsrad = Txt("#ÓSvar: x = ", x0, "Ò# gör att #f(", x0, ") = ", y0, "# ", NyRad());
    // The rows bring x to the left with a negative coefficient: 17 = 3x + 2, then -3x = 2 - 17,
    // -3x = -15 and x = -15/-3. The last division is exact because m - y0 equals -k·x0.
    const QString S = Txt(
        "f(x) i funktionen ersätts med ", y0, ". ", NyRad(),
        "#", Ekvation(f(y0), kTomt, kTomt, 0.f, lika, kTomt, f(k), x, kTomt, f(m), kTomt, kTomt), "# ", NyRad(),
        "#", Ekvation(f(-k), x, kTomt, 0.f, lika, kTomt, f(m), kTomt, kTomt, f(-y0), kTomt, kTomt), "# ", NyRad(),
        "#", Ekvation(f(-k), x, kTomt, 0.f, lika, kTomt, f(m - y0), kTomt, kTomt), "# ", NyRad(),
        "#ß", -k, "x÷", -k, "¶ = ß", m - y0, "÷", -k, "¶#", NyRad(), svarsrad);
    SkrivUppgift(Nr, fråga, S, svarsrad, 0, 19);
}

void frmFunktionerPolynom::Nr11(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr11)) return;
    const QString L = Funktionsbokstav(true);
    // Zero is shut out because the origin lies on both axes, and the question names one of them.
    const Heltal p = SH(-9, 9, 0);
    const bool xaxeln = SH(1, 2) == 1;
    const QString fråga =
        Txt("Beskriv med matematikens skrivsätt, ", L, "(a) = b, att grafen till funktionen ", L, " går genom ",
            xaxeln ? Txt("(", p, ",0) på x-axeln. ") : Txt("(0,", p, ") på y-axeln. "), NyRad());
    // Both variants carry the Ò that ends the bold begun before "Svar:" below. For p = 7 they read
    // f(7) = 0 and f(0) = 7.
    const QString A = xaxeln ? Txt(L, "(", p, ") = 0Ò innebär att grafen går genom (", p, ",0) på x-axeln.")
                             : Txt(L, "(0) = ", p, "Ò innebär att grafen går genom (0,", p, ") på y-axeln.");
    const QString lösning = Txt("ÓSvar: ", A, NyRad(), " ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, lösning, 0, 11);
}

}  // namespace zok
