// The dispatcher of topic 24 and its five types.

#include "topics/funktionerexponential/funktionerexponential.h"
#include "topics/tiologaritmer/tiologaritmer_intern.h"

#include "core/slumptal.h"
#include "core/uppgiftsplatser.h"

#include <cmath>

namespace zok {

using namespace logaritmer;

// Produces exercises on e^x, the natural logarithm and exponential change. The route table leads a
// type number to its generator, which stops if the header check says no and otherwise draws
// numbers, computes the result in code and writes question, solution and answer to slot Nr. Types
// 4 and 5 share Befolkning and differ in the direction of change. Results are calculated with
// unrounded values and rounded only when turned into text, which is why the texts use the sign for
// approximately equal.
frmFunktionerExponential::frmFunktionerExponential() {
    // No type has a figure: a figure request does nothing.
    m_figurBaraMedFigurmetod = true;
    using T = frmFunktionerExponential;
    m_rutter = Ruttabell({
        {1, Metod(this, &T::Nr1)},
        {2, Metod(this, &T::Nr2)},
        {3, Metod(this, &T::Nr3)},
        {4, Metod(this, &T::Nr4)},
        {5, Metod(this, &T::Nr5)},
    });
}

namespace {

constexpr const char* kNivå = "E3stYSTN";
// The number e as these exercises raise it.
constexpr double kE = 2.718281828;

// Types 1 to 3 give a second title as the last argument, with the raised part closed by its mark,
// and are checked by HuvudMedListrubrik. Types 4 and 5 have a single title and go through Huvud.
constexpr Uppgiftshuvud kNr1 = LogHuvud(
    60, "Givet f(x)=e^x.  Beräkna f(2) ", kNivå, 2, "C", true,
    "Beräkna f(x) för funktionen #f(x) = e^x».# x är ett heltal mellan -6 och 6. ", "Givet f(x)=e^x».  Beräkna f(2) ");
constexpr Uppgiftshuvud kNr2 =
    LogHuvud(60, "f(x)=e^x   f(x)=4   Beräkna x. ", kNivå, 5, "C", true,
             "Givet #f(x) = e^x».# För vilket x-värde gäller #f(x) = 5?# Begreppet naturlig logaritm. ",
             "f(x)=e^x»   f(x)=4   Beräkna x. ");
constexpr Uppgiftshuvud kNr3 =
    LogHuvud(70, "Tolka: Temp(t) = 80 · 0,94^t + 20 ", kNivå, 7, "M", false,
             "Uppgift att tolka innebörden av talen 0,94 och  80 och 20 i ett uttryck av typen #Temp(t) = 80 · "
             "0,94^t» + 20.# I uppgiften anges att det handlar om temperaturen i en termos.  ",
             "Tolka Temp(t) = 80·0,94^t» + 18 ");
constexpr Uppgiftshuvud kNr4 =
    LogHuvud(60, "Ber. tillväxtkonst (pos) och sedan värde ", kNivå, 7, "PM", true,
             "Antalet innevånare givna vid två  tillfällen. Exponentiell tillväxt (här ökning). Antalet vid ett "
             "tredje tillfälle skall beräknas. ");
constexpr Uppgiftshuvud kNr5 =
    LogHuvud(60, "Ber. tillväxtkonst (neg) och sedan värde ", kNivå, 7, "PM", true,
             "Antalet innevånare givna vid två  tillfällen. Exponentiell ´´tillväxt´´ (här minskning). Antalet vid "
             "ett tredje tillfälle skall beräknas.  ");

// The function letter of types 1 and 2: f, g or h, f with the usual letters.
QString Funktionsbokstav() {
    // The letter is drawn even when the flag then replaces it with f, so the same number of draws
    // is made before x or a under either setting.
    QString L = SlumpaBokstav("f", "h", true);
    if (Flaggor().VanligaBeteckningar) L = QStringLiteral("f");
    return L;
}

// Types 4 and 5: the population P1 in year Y1 and P2 in year Y2 give the
// growth constant k, and with it the population in year Y3. Both draw the
// same numbers; ökning says which of the two hundreds counts comes first.
void Befolkning(Byte Nr, bool ökning, const char* svarsöppning) {
    // g and h count hundreds of people, and h is at least 20 larger than g. The two populations
    // therefore always differ, so the growth constant cannot be 0 and its sign follows from ökning
    // alone. With g = 600 and h = 660 the town grows from 60 000 to 66 000, or shrinks the other
    // way.
    const int g = SH(510, 810);
    const int h = SH(g + 20, g + 120);
    const int Y1 = SH(1980, 1990);
    const int d1 = SH(3, 11);
    const int d2 = SH(3, 19);
    const int Y2 = Y1 + d1;
    const int Y3 = Y2 + d2;
    const int P1 = 100 * (ökning ? g : h);
    const int P2 = 100 * (ökning ? h : g);
    // The cast is needed: whole-number division would give 1 for growth and 0 for decline, and the
    // logarithm below would be 0 or minus infinity.
    const double q = static_cast<double>(P2) / P1;
    // From P2 = P1·e^(k·(Y2 - Y1)) it follows that k is ln(q) divided by the years between the
    // counts. With 60 000 in 1985 and 66 000 in 1990, k is about 0.01906. For the year 2000 t3 is
    // 15, so N is 60 000·1.1³ = 79 860, given as 79 900 with three significant figures.
    const double k = std::log(q) / (Y2 - Y1);
    const int t3 = Y3 - Y1;
    const double N = P1 * std::pow(kE, t3 * k);
    // K is only for display. N is computed from the full k, so rounding the shown constant does
    // not change the answer.
    const QString K = TalTillSträng(k, 7, true);
    const QString svar = Txt(svarsöppning, TillGällande(N, 3), " invÒ.#", NyRad());
    SkrivUppgift(
        Nr,
        Txt("Innevånarantalet i en ort förändras exponentiellt från ca ", P1, " personer år ", Y1, " till ca ", P2,
            " personer år ", Y2, ". Hur många innevånare kan orten beräknas ha ungefär år ", Y3,
            " med samma exponentiella tillväxt? "),
        Txt("Grundformeln #A¿t«=A¿0«·e^k·t»# ger först konstanten k vid denna tillväxt. ", NyRad(),
            "Antag att t = 0 år ", Y1, ". Då är t = ", Y2 - Y1, " år ", Y2, " (", Y3, " är t=", t3, ")", NyRad(), "#",
            P2, " = ", P1, "·e^k·", Y2 - Y1, "» # ", NyRad(), "Dividera båda sidor med ", P1,
            " och ´´e-logga´´ sedan kvoten i vänsterledet ", NyRad(), "#e^", TalTillSträng(std::log(q), 7, true),
            "» Ã ", "e^k·", Y2 - Y1, "» # ", NyRad(), "#k Ã ", K, "#", NyRad(), "Formeln igen med #t = ", t3, "# ",
            NyRad(), "#A¿", t3, "« Ã ", P1, "·e^", K, "·", t3, "»# ", NyRad(), NyRad(), svar),
        svar, 6, 95);
}

}  // namespace

void frmFunktionerExponential::Nr1(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr1)) return;
    const QString L = Funktionsbokstav();
    // Leaving out 0 avoids the trivial answer 1. At the low end e^-5 is about 0.0067, which still
    // shows as 0.007 with three decimals.
    const int x = SlumpaHeltal(-5, 5, 0);
    const QString v = TalTillSträng(std::pow(kE, x), 3, true);
    const QString svar = Txt("#ÓSvar: ", L, "(", x, ") Ã ", v, "Ò# ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Givet funktionen #", L, "(x) = e^x»# ", NyRad(), "Beräkna ", L, "(", x,
                     ") med hjälp av miniräknare. "),
                 Txt("(Uppgiften innebär ´´Vad blir y om #x är ", x, "?´´)# ", NyRad(), svar,
                     "(Knappen e^x» på miniräknaren) "),
                 svar, 0, 11);
}

void frmFunktionerExponential::Nr2(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr2)) return;
    const QString L = Funktionsbokstav();
    // Starting at 2 keeps the logarithm positive; ln 1 would be 0. For a = 20 the answer is about
    // 2.996.
    const int a = SlumpaHeltal(2, 99, 0);
    const QString w = TalTillSträng(std::log(static_cast<double>(a)), 3, true);
    const QString svar =
        Txt("ÓSvar:Ò För Óx-värdet #Ã", w, "#Ò gäller att #", L, "(", w, ") Ã ", a, ".# ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Givet funktionen #", L, "(x) = e^x»# ", NyRad(),
                     "Beräkna, med hjälp av miniräknare, för vilket x-värde det gäller att #", L, "(x) = ", a, "?# "),
                 Txt("[Frågan innebär ´´Vad skall talet e upphöjas i för att svaret skall bli ", a, "?´´ ", NyRad(),
                     "På miniräknaren finns knappen ln (kallas NATURLIGA LOGARITMEN för talet). ",
                     " På samma sätt som 3 är (tio)logaritmen för talet 1000, är #Ã ", w, "#",
                     " naturliga logaritmen för talet ", a, ". ", NyRad(), "Detta skrivs #ln ", a, " Ã ", w,
                     "# respektive #lg 1000 = 3.]# ", svar),
                 svar, 0, 17);
}

void frmFunktionerExponential::Nr3(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr3)) return;
    const int R = SH(13, 23);
    const int d = SH(1, 10);
    const int p = SH(88, 96);
    // A is worked backwards so that the starting temperature A + R equals 100 - d, which lies
    // between 90 and 99 degrees. With R = 20 and d = 4, A is 76 and the drink starts at 96. The
    // factor p/100 stays below 1, as the solution's talk of cooling towards R requires.
    const int A = 100 - R - d;
    const float f = static_cast<float>(p) / 100.0f;
    const QString F = TalTillSträng(f, 2, true);
    const QString svar =
        Txt("ÒA/ Då drycken hälls i är tiden t = 0. ", NyRad(), "#T(0) = ", A, " · ", F, "^0» + ", R, "# ", NyRad(),
            "#T(0) = ", A, " · 1 + ", R, "# ", NyRad(), "#T(0) = ", A + R, "# ", NyRad(),
            "ÓStarttemperaturen är #", A + R, " (^o»C)Ò# ", NyRad(), "B/ ", R,
            " är Óomgivningens temperaturÒ som drycken närmar sig vartefter tiden (t) ökar så att ", F,
            "^t» går mot noll. ", NyRad(), "C/ ", F,
            " är en ÓförändringsfaktorÒ som,  eftersom den är mindre än ett, visar snabbheten på ett exponentiellt "
            "avtagande mot ",
            R, "°C. ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Temperaturen T (^o»C) på en dryck i en termos är en funktion av tiden t (timmar). ", "#T(t) = ",
                     A, " · ", F, "^t» + ", R, "# ", NyRad(), "A/ Beräkna temperaturen på drycken då den hälls i "
                     "termosen. ", NyRad(), "B/ Tolka talet ", R, " ", NyRad(), "C/ Tolka talet ", F, " ", NyRad()),
                 svar, svar, 2, 96);
}

void frmFunktionerExponential::Nr4(Byte& Nr, bool Kort) {
    // The opening words are passed in because the two types space them slightly differently; all
    // else is shared.
    if (Huvud(Nr, Kort, kNr4)) Befolkning(Nr, true, "ÓSvar:Ò Antalet är #Ó Ã ");
}

void frmFunktionerExponential::Nr5(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr5)) Befolkning(Nr, false, "ÓSvar:Ò Antalet är #ÓÃ ");
}

}  // namespace zok
