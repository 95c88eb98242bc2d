// The dispatcher of topic 13 and its types 1-4: 10^x and 10^kx equal to a
// power of ten, and lg x equal to a whole number.

#include "topics/ekvationerexponential/ekvationerexponential.h"
#include "topics/ekvationerexponential/ekvationerexponential_intern.h"

#include "core/dispatcher.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "topics/tiologaritmer/tiologaritmer.h"
#include "topics/tiologaritmer/tiologaritmer_intern.h"

#include <cstdlib>

namespace zok {

using namespace exponentialekv;
using logaritmer::LogHuvud;
using logaritmer::TiopotensGenom;

namespace exponentialekv {
// Draws a whole exponent n and derives both sides of the equation and the answer from it. The
// constructor's table leads a type number to a member function or, for 5 and 6, to the topic with
// the same types. Types 1 and 2 differ only in header and range and share TioUpphöjtX; type 3 adds
// a factor k in the exponent, and type 4 gives n and asks for the power. Variabel makes its draw
// before the setting can replace the letter, so the number of draws is the same in both settings.
QString Variabel() {
    QString L = SlumpaBokstav(QStringLiteral("x"), QStringLiteral("z"), false);
    if (Flaggor().VanligaBeteckningar) L = QStringLiteral("x");
    return L;
}
}  // namespace exponentialekv

frmEkvationerExponential::frmEkvationerExponential() {
    // No type has a figure: a figure request does nothing.
    m_figurBaraMedFigurmetod = true;
    using T = frmEkvationerExponential;
    // Types 5 and 6 have no member here, so their entries forward the same number reference and
    // flag to the other generator. A new type needs an entry in this table as well as its method.
    m_rutter = Ruttabell({
        {1, Metod(this, &T::Nr1)},
        {2, Metod(this, &T::Nr2)},
        {3, Metod(this, &T::Nr3)},
        {4, Metod(this, &T::Nr4)},
        {5, [](Byte& nr, bool kort) { Generator<frmTioLogaritmer>().Nr5(nr, kort); }},
        {6, [](Byte& nr, bool kort) { Generator<frmTioLogaritmer>().Nr6(nr, kort); }},
        {7, Metod(this, &T::Nr7)},
        {8, Metod(this, &T::Nr8)},
        {9, Metod(this, &T::Nr9)},
        {10, Metod(this, &T::Nr10)},
        {11, Metod(this, &T::Nr11)},
        {12, Metod(this, &T::Nr12)},
        {13, Metod(this, &T::Nr13)},
    });
}

namespace {

constexpr Uppgiftshuvud kNr1 = LogHuvud(60, "Lös ekv 10^x = 10000 ", kNivå, 2, "BD", false,
                                        "Här endast heltalsexponenter 1,2,3,...6 ", "Lös ekv 10^x» = 10000 ");
constexpr Uppgiftshuvud kNr2 = LogHuvud(60, "Lös ekv 10^x = 0,001 ", kNivå, 3, "BD", false,
                                        "Här endast heltalsexponenter -6, -5, -4, ... 0 ", "Lös ekv 10^x» = 0,001 ");
// This header carries its own level string instead of kNivå.
constexpr Uppgiftshuvud kNr3 =
    LogHuvud(60, "Lös ekv 10^4x = 0,001 ", "EstYSTN", 4, "C", false,
             "Först skrivs även högra ledet med 10 som bas. Ny ekvation när exponenterna sätts lika. ",
             "Lös ekv 10^4x» = 0,001 ");
// No second title with the » mark is given here, and Nr4 accordingly calls Huvud, while types 1 to
// 3 call HuvudMedListrubrik.
constexpr Uppgiftshuvud kNr4 = LogHuvud(60, "Lös ekv lg x = 3 ", kNivå, 5, "BD", false,
                                        "Träning på att förstå vad som menas med (tio)logaritm. ");

// 10^n in single precision and its text: no decimals above 1, six at most
// otherwise (10^0 = 1 too).
QString Tiopotenstext(int n) {
    // n = 3 gives 1000 and n = -3 gives 0,001. Six decimals are enough for the smallest power
    // drawn here, 10^-5 = 0,00001.
    const float v = TiopotensGenom<float>(n);
    return TalTillSträng(v, v > 1 ? 0 : 6, false);
}

// 10^x = 10^n, types 1 and 2.
void TioUpphöjtX(Byte Nr, int n) {
    // The same text v stands in the question and in the first worked row, so the two cannot
    // differ.
    const QString v = Tiopotenstext(n);
    const QString L = Variabel();
    const QString svar = Txt("ÓSvar:Ò #Ó", L, " = ", n, "Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), " #10^", L, "» = ", v, "# "),
                 Txt("#(10^", n, "» = ", v, ")# ", NyRad(), svar,
                     "(En ekvation där den sökta variabeln finns som exponent, kallas ÓexponentialekvationÒ.) ",
                     NyRad()),
                 svar, 0, 11);
}

}  // namespace

// The exponent is drawn inside the if, so nothing is drawn when the header call returns false.
void frmEkvationerExponential::Nr1(Byte& Nr, bool Kort) {
    if (HuvudMedListrubrik(Nr, Kort, kNr1)) TioUpphöjtX(Nr, SlumpaHeltal(1, 6, 7));
}
void frmEkvationerExponential::Nr2(Byte& Nr, bool Kort) {
    if (HuvudMedListrubrik(Nr, Kort, kNr2)) TioUpphöjtX(Nr, SlumpaHeltal(-5, 0, 7));
}

// Solves 10^(kL) = 10^n as L = n/k. With n = 3 and k = -2 the rows are -2x = 3 and 2x = -3, and
// the answer is -1,5.
void frmEkvationerExponential::Nr3(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr3)) return;
    int n = SlumpaHeltal(-5, 6, 7);
    const QString v = Tiopotenstext(n);
    const QString L = Variabel();
    // Redrawing 3 and -3 leaves ±2, ±4 and ±5 as divisors, so the quotient ends within two
    // decimals, as in 5/4 = 1,25.
    int k = SlumpaHeltal(-5, 5, -1, 0, 1);
    while (std::abs(k) == 3) k = SlumpaHeltal(-5, 5, -1, 0, 1);
    QString lösning = Txt("(Ekvationen kan skrivas) ", NyRad(), " #10^", k, L, "» = 10^", n, "»# ", NyRad(),
                          "(Baserna är nu 10 i båda leden. Eftersom leden är lika måste exponenterna vara lika.) ",
                          NyRad(), "#", k, L, " = ", n, "# ", NyRad());
    // The question must be built before the sign change below, because it shows the k and n that
    // were drawn.
    const QString fråga = Txt("Lös ekvationen ", NyRad(), " #10^", k, L, "» = ", v, "# ");
    // Turning both signs leaves the quotient unchanged and makes k positive for the division row.
    if (k < 0) {
        n = -n;
        k = -k;
        lösning += Txt("#", k, L, " = ", n, "# ", NyRad());
    }
    // 0 / 2 written as 0, never as a negative zero; n / k has at most two
    // decimals and is written with its shortest decimals (0,2, -1,5).
    double q = static_cast<double>(n) / k;
    if (q == 0) q = 0;
    const QString svar = Txt("ÓSvar:Ò #Ó", L, " = ", TalTillSträng(q, 2, false), "Ò# ", NyRad());
    lösning += Txt(" #ß", k, L, "÷", k, "¶ = ß", n, "÷", k, "¶# ", NyRad(), NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 18);
}

// The logarithm is given and the power is the answer: n = -2 asks for lg x = -2 and gives 0,01.
void frmEkvationerExponential::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    const int n = SlumpaHeltal(-5, 6, 7);
    const QString v = TillGällande(TiopotensGenom<double>(n), 1);
    const QString L = Variabel();
    const QString svar = Txt("ÓSvar:Ò #Ó", L, " = ", v, "Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), "#lg ", L, " = ", n, "#  "),
                 Txt("#(10^", n, "» = ", v, ")# ", NyRad(), svar), svar, 0, 11);
}

}  // namespace zok
