// The function concept: a line as a function (1), a value table that is no
// function (2), and what f(a) means (3).

#include "topics/funktionerpolynom/funktionerpolynom.h"
#include "topics/funktionerpolynom/funktionerpolynom_intern.h"

#include "core/markup.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>

namespace zok {

using namespace funktionerpolynom;

namespace {

// "y = kx + m" as the equation writer writes it.
QString Linjen(Heltal k, Heltal m) {
    // The arguments come in threes, a number, a text and a third part that is kTomt here: y, the
    // equals sign, kx and m. The equals sign takes a term of its own with the number 0.
    return Ekvation(1.f, QStringLiteral("y"), kTomt, 0.f, QStringLiteral("="), kTomt, static_cast<float>(k),
                    QStringLiteral("x"), kTomt, static_cast<float>(m), kTomt, kTomt);
}

constexpr Uppgiftshuvud kNr1 = Huvudet(
    70, "Vad är funktion? ", 2, "BD", false,
    "Givet en linjes ekvation på k-form. Förklara varför den kan kallas en funktion. ");
constexpr Uppgiftshuvud kNr2 = Huvudet(
    70, "5 talpar i värdetabell. Funktion? ", 2, "B", false,
    "Givet 5 talpar i en värdtabell. Två talpar med samma x-värde. Uppgift att svara på varför sambandet inte är "
    "en funktion. ");
constexpr Uppgiftshuvud kNr3 = Huvudet(
    70, "y skrivs f(x) - Vad betyder f(3)?", 2, "B", false,
    "Givet en funktion #f(x) = ...# Vad betyder uttrycket ´´f(5)´´? ");

}  // namespace

// k and m only vary the example. The answer is the same for every line drawn, which is why one
// text serves as both the full and the short solution.
void frmFunktionerPolynom::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    const Heltal k = SH(1, 9);
    const Heltal m = SH(-9, 9, 0);
    const QString fråga = Txt("Ekvationen #", Linjen(k, m),
                              "# (för en linje) är ett exempel på en funktion i matematiken. ",
                              "Förklara vad det innebär. ", NyRad());
    const QString svar = Txt("ÓSvar:Ò ", "Det innebär att Óvarje x-värdeÒ alltid bara ger ÓETT bestämt y-värde.Ò ",
                             "Ò ", NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

void frmFunktionerPolynom::Nr2(Byte& Nr, bool Kort) {
    // This type clears its figure flags before its header, so a header-only
    // pass leaves them false too.
    Plats(Nr).HarFigur = false;
    Plats(Nr).HarSvarsfigur = false;
    if (!Huvud(Nr, Kort, kNr2)) return;
    // Place 0 is left unused so that the digits 1 to 5 in ordning can index the pairs directly.
    std::array<Heltal, 6> x{}, y{};
    x[1] = SH(1, 9);
    x[2] = SH(1, 9, x[1]);
    x[3] = SH(1, 9, x[1], x[2]);
    x[4] = SH(1, 9, x[1], x[2], x[3]);
    // x[4] isn't among the values passed to this draw, so the loop takes care of a clash with it;
    // y[5] is handled the same way against y[4].
    do x[5] = SH(1, 9, x[1], x[2], x[3]);
    while (x[5] == x[4]);
    y[1] = SH(-9, 9);
    y[2] = SH(-9, 9, y[1]);
    y[3] = SH(-9, 9, y[1], y[2]);
    y[4] = SH(-9, 9, y[1], y[2], y[3]);
    do y[5] = SH(-1, 9, y[1], y[2], y[3]);
    while (y[5] == y[4]);
    // Makes the table break the rule for a function: pairs 1 and 2 now share their x but keep
    // different y-values. Done after all the draws, it leaves exactly one repeated x, so 4, 7, 2,
    // 9, 5 becomes 4, 4, 2, 9, 5.
    x[2] = x[1];
    // Shuffles the columns so the repeated x-values don't always come first. With the order 31524,
    // pair 1 lands in column 2 and pair 2 in column 4.
    const QString ordning = SlumpaSiffror(5, false);
    QString xrad = QStringLiteral("#x:"), yrad = QStringLiteral("#y:");
    for (int c = 1; c <= 5; ++c) {
        const auto p = static_cast<std::size_t>(TeckenPå(ordning, c).toInt());
        // The y-value is added first because the x row is then padded to match the width the y row
        // has reached.
        yrad += Txt("   ", Punkttext(y.at(p)));
        xrad += QLatin1Char(' ');
        const QString xp = Punkttext(x.at(p));
        // A blank more while the x-value would end left of the y-value of
        // its column; a surface that measures every text as 0 wide stops
        // the loop at once.
        double förra = -1;
        // The width is measured with the x-value attached, but only blanks are added inside the
        // loop; the value itself follows once its right edge has reached that of the y-value.
        for (double b = Radbredd(xrad + xp); b < Radbredd(yrad) && b > förra; b = Radbredd(xrad + xp)) {
            förra = b;
            xrad += QLatin1Char(' ');
        }
        xrad += xp;
    }
    const QString fråga = Txt("Här ser du talpar från ett samband mellan x och y. Hur kan man se på talparen att det ",
                              "INTE är en funktion? ", NyRad(), xrad, " #", NyRad(), NyRad(), yrad, " #", NyRad(),
                              NyRad());
    const QString svar = Txt("ÓSvar:", "Samma x- värdeÒ #(x = ", x[1],
                             ")# Ó ger två olika y-värden.Ò Då kallas inte sambandet en funktion. ", " ", NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

void frmFunktionerPolynom::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr3)) return;
    const Heltal k = SH(2, 5);
    // m is drawn with k, and a with both, passed along after the range, so that the three numbers
    // can be told apart in f(a) = k·a + m. For k = 3, m = 5 and a = 2 the solution shows 3·2 + 5
    // and the value 11.
    const Heltal m = SH(2, 5, k);
    const Heltal a = SH(2, 5, k, m);
    // The right-hand side alone, built from the last two terms that Linjen uses, so that it can
    // follow f(x) = in the text.
    const QString R = Ekvation(static_cast<float>(k), QStringLiteral("x"), kTomt, static_cast<float>(m), kTomt, kTomt);
    const QString fråga =
        Txt("Funktioner kan ges ´´namn´´ som tex f, g, h, A, I, ... beroende på vad uppgiften handlar om. ", NyRad(),
            "Ekvationen för linjen #", Linjen(k, m), "# kan skrivas #f(x) = ", R, "#", " ",
            "Vad betyder i så fall uttrycket f(", a, ")?  ", NyRad());
    const QString betyder = Txt("Uttrycket f(", a, ") betyder ´´ÓVärdet av funktionen f om #x = ", a, "´´#Ò ", NyRad());
    // The fixed plus sign is correct because m is at least 2. The worked value appears only in the
    // full solution; the short one stops at what the expression means.
    const QString lösning = Txt("ÓSvar:?Ò ", betyder, "[I detta fall är värdet ", k * a + m, ". ", NyRad(), "#f(", a,
                                ") = ", k, "·", a, " + ", m, "]# ");
    SkrivUppgift(Nr, fråga, lösning, betyder, 0, 11);
}

}  // namespace zok
