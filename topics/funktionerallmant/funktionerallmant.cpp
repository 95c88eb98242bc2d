// The dispatcher of topic 20 and its five types with their figures.

#include "topics/funktionerallmant/funktionerallmant.h"

#include "core/markup.h"
#include "core/namn.h"
#include "core/omvandla.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "figures/utkoordinatsystem.h"

#include <QStringList>

namespace zok {

// Produces exercises about what a function is and how relations look as graphs. A request comes in
// through KörFrånFormuläret and goes by type number through m_rutter, either to a generator or to
// a figure method. Each generator asks Huvud first and stops if it says no; otherwise it draws its
// numbers, builds question and solution as marked-up text and passes them on to SkrivUppgift for
// slot Nr. The graph letters in the solution of type 4 are tied to the labels its figure draws, so
// the two must be changed together.
frmFunktionerAllmant::frmFunktionerAllmant() {
    // Types 1-3 have no figure: a figure request for them generates the
    // exercise again, as any request without a figure route does. Type 5's
    // answer figure is never asked for (the type has none).
    using T = frmFunktionerAllmant;
    m_rutter = Ruttabell({
        {1, Metod(this, &T::Nr1)},
        {2, Metod(this, &T::Nr2)},
        {3, Metod(this, &T::Nr3)},
        {4, Metod(this, &T::Nr4), Figur(this, &T::Nr4F), Figur(this, &T::Nr4s)},
        {5, Metod(this, &T::Nr5), Figur(this, &T::Nr5F), Figur(this, &T::Nr5s)},
    });
}

// The figure letter is matched exactly against four accepted values. Any other text, such as "x",
// is replaced by an empty string before the route table sees it, and that is what makes the table
// run the generator.
void frmFunktionerAllmant::KörFrånFormuläret(int UppgiftIMomentetIn, int UtskriftsNummerIn, bool KortIn,
                                             const QString& BildIn, const QString& ParameterF,
                                             const QString& ParameterS, float Bredd) {
    static const QStringList figurer = {QStringLiteral("f"), QStringLiteral("F"), QStringLiteral("s"),
                                        QStringLiteral("S")};
    m_rutter.Kör(UppgiftIMomentetIn, UtskriftsNummerIn, KortIn, figurer.contains(BildIn) ? BildIn : QString(),
                 ParameterF, ParameterS, Bredd);
}

namespace {

constexpr const char* kNivå = "S23tsyYETN";
constexpr const char* kNivå45 = "s123yEtSYTN";
constexpr const char* kSambandBeskrivning = "Förstå linjära, kvadratiska och exponentiell samband.  ";

constexpr Uppgiftshuvud kNr1 = {
    .version = 70,
    .rubrik = "Vad är funktion? ",
    .sökmärken = Sök(kNivå, 3, "B"),
    .beskrivning = "Givet en linjes ekvation på k-form. Förklara varför den kan kallas en funktion. ",
};
constexpr Uppgiftshuvud kNr2 = {
    .version = 70,
    .rubrik = "5 talpar i värdetabell. Funktion? ",
    .sökmärken = Sök(kNivå, 3, "B"),
    .beskrivning = "Givet 5 talpar i en värdtabell. Två talpar med samma x-värde. Uppgift att svara på varför "
                   "sambandet inte är en funktion. ",
};
constexpr Uppgiftshuvud kNr3 = {
    .version = 70,
    .rubrik = "y skrivs f(x) - Vad betyder f(3)?",
    .sökmärken = Sök(kNivå, 3, "B"),
    .beskrivning = "Givet en funktion #f(x) = ...# Vad betyder uttrycket ´´f(5)´´? ",
};
constexpr Uppgiftshuvud kNr4 = {
    .version = 170501,
    .rubrik = "Linjära / exponentiella samband  ",
    .sökmärken = Sök(kNivå45, 3, "BT"),
    .beskrivning = kSambandBeskrivning,
    .harFigur = true,
    .harSvarsfigur = true,
};
constexpr Uppgiftshuvud kNr5 = {
    .version = 170501,
    .rubrik = "Linjära / exponentiella samband  ",
    .sökmärken = Sök(kNivå45, 3, "BT"),
    .beskrivning = kSambandBeskrivning,
    .harFigur = true,
    .harSvarsfigur = false,
};

// y = kx + m, the coefficient 1 left out.
QString Linje(int k, int m) {
    // The arguments run in groups of three: coefficient, letter, exponent. The equals sign travels
    // in a letter position with coefficient 0, and m is a coefficient without a letter. With k = 3
    // and m = -4 the line is y = 3x - 4.
    return Ekvation(1, QStringLiteral("y"), QString(), 0.0f, QStringLiteral("="), QString(), static_cast<float>(k),
                    QStringLiteral("x"), QString(), static_cast<float>(m), QString(), QString());
}

// Types 4 and 5 have no answer row of their own: the worked solution
// stands for it, with no writing rows, on the usual display size.
void SkrivUtanSvar(Byte Nr, const QString& fråga, const QString& lösning) {
    SkrivUppgift(Nr, fråga, lösning, lösning, 0, 11);
}

}  // namespace

void frmFunktionerAllmant::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    const int k = SH(1, 9);
    // The values after the two bounds are ones the draw must avoid. Here that keeps m from being
    // 0, so the equation shown has both an x term and a constant. The answer holds for whatever k
    // and m come out, since it only states what a function is.
    const int m = SH(-9, 9, 0);
    const QString svar = Txt("ÓSvar:Ò ", "Det innebär att Óvarje x-värdeÒ alltid bara ger ÓETT bestämt y-värde.Ò ",
                             "Ò ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Ekvationen #", Linje(k, m), "# (för en linje) är ett exempel på en funktion i matematiken. ",
                     "Förklara vad det innebär. ", NyRad()),
                 svar, svar, 0, 11);
}

void frmFunktionerAllmant::Nr2(Byte& Nr, bool Kort) {
    // The figure flags are cleared even in a header-only call.
    Plats(Nr).HarFigur = false;
    Plats(Nr).HarSvarsfigur = false;
    if (!Huvud(Nr, Kort, kNr2)) return;
    // Index 0 is left unused so that the digits 1 to 5 in P can serve directly as indexes. Five
    // different x and five different y are drawn first, and only afterwards is one x duplicated.
    int x[6] = {};
    int y[6] = {};
    x[1] = SH(1, 9);
    x[2] = SH(1, 9, x[1]);
    x[3] = SH(1, 9, x[1], x[2]);
    x[4] = SH(1, 9, x[1], x[2], x[3]);
    // Three earlier values are handed to SH as values to avoid; the fourth, x[4], is tested by the
    // loop instead. The draw of y[5] below works the same way.
    do x[5] = SH(1, 9, x[1], x[2], x[3]);
    while (x[5] == x[4]);
    y[1] = SH(-9, 9);
    y[2] = SH(-9, 9, y[1]);
    y[3] = SH(-9, 9, y[1], y[2]);
    y[4] = SH(-9, 9, y[1], y[2], y[3]);
    do y[5] = SH(-1, 9, y[1], y[2], y[3]);
    while (y[5] == y[4]);
    // This makes pairs 1 and 2 share their x while y[1] and y[2] still differ, which is what stops
    // the table from being a function. It must come after the draws, and no other pair may take
    // the same x, because the answer names x[1] alone.
    x[2] = x[1];
    // The pairs are listed in a random order so that the two with equal x do not stand in a fixed
    // place.
    const QString P = SlumpaSiffror(5, false);
    QString X = QStringLiteral("#x:");
    QString Y = QStringLiteral("#y:");
    // Each round adds one column. Y gets three blanks and its value, then X gets blanks until its
    // own value would end where Y ends, which right-aligns the two. For y = -4 and x = 5 in the
    // first column, Y is 8 characters long, X starts at 3, and four blanks plus the digit bring it
    // to 8. The blank is added before the test, so neighbouring x values cannot run together.
    for (int c = 1; c <= 5; ++c) {
        const int i = TeckenPå(P, c).toInt();
        Y += QStringLiteral("   ") + Punkttext(y[i]);
        // Widths are character counts, the same on every surface; each
        // blank adds one, and the loop is bounded besides.
        const QString xs = Punkttext(x[i]);
        int n = 0;
        do {
            X += QLatin1Char(' ');
            ++n;
        } while ((X + xs).size() < Y.size() && n < 100);
        X += xs;
    }
    X += Txt(" #", NyRad());
    Y += Txt(" #", NyRad());
    const QString svar = Txt("ÓSvar:", "Samma x- värdeÒ #(x = ", x[1],
                             ")# Ó ger två olika y-värden.Ò Då kallas inte sambandet en funktion. ", " ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Här ser du talpar från ett samband mellan x och y. Hur kan man se på talparen att det ",
                     "INTE är en funktion? ", NyRad(), X, NyRad(), Y, NyRad()),
                 svar, svar, 0, 11);
}

void frmFunktionerAllmant::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr3)) return;
    // k, m and a are kept different from each other so that a reader can tell which number plays
    // which part in the text. With k = 3, m = 5 and a = 2 the solution shows f(2) = 3·2 + 5 and
    // the value 11.
    const int k = SH(2, 5);
    const int m = SH(2, 5, k);
    const int a = SH(2, 5, k, m);
    const QString E2 = Ekvation(static_cast<float>(k), QStringLiteral("x"), QString(), static_cast<float>(m));
    const QString S = Txt("Uttrycket f(", a, ") betyder ÓVärdet av funktionen f om #x = ", a, "#Ò ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Funktioner kan ges ´´namn´´ som tex f, g, h, A, I, ... beroende på vad uppgiften handlar om. ",
                     NyRad(), "Ekvationen för linjen #", Linje(k, m), "# kan skrivas #f(x) = ", E2, "#",
                     "Vad betyder i så fall uttrycket ´´f(", a, ")´´?  ", NyRad()),
                 Txt("ÓSvar:Ò ", S, "[I detta fall är värdet ", k * a + m, ". ", NyRad(), "#f(", a, ") = ", k, "·",
                     a, " + ", m, "]# "),
                 S, 0, 91);
}

void frmFunktionerAllmant::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    const int g = SH(1, 2);
    const int n = SH(1, 21);
    const QString namn = Namn(n, g != 1);
    const QString P = SlumpaSiffror(4, false);
    // F and A are parallel tables: entry r of A explains the relation in entry r of F. Entry 0 is
    // empty because the digits in P start at 1.
    const QString F[5] = {
        QString(),
        Txt("Sambandet mellan r och O på en cirkel (O = 2þr) ", NyRad()),
        Txt("Sambandet mellan r och A på en cirkel (A = þr²) ", NyRad()),
        Txt(namn, " tar ut #3000 kr# varje månad från #50 000 kr.# ", NyRad()),
        Txt("Temperaturen sjunker exponentiellt i en vattenkastrull. ", NyRad()),
    };
    // Each entry opens with the letter of its graph, B, A, D and C in that order. These letters
    // are fixed, since the figure does not change; only the order of the questions does. If P
    // begins with 3, question 1 is about the withdrawals and its solution reads 1/ D/.
    const QString A[5] = {
        QString(),
        Txt("B/Ò Omkretsen är direkt proportionell mot radien. T.ex. ger dubbelt så stor radie dubbelt så stor "
            "omkrets. Grafen blir en linje genom origo (axlarnas skärningpunkt). ",
            NyRad()),
        Txt("A/Ò Arean är proportionell mot radien i kvadrat. T.ex. ger dubbelt så stor radie fyra gånger så stor "
            "area. ",
            NyRad()),
        Txt("D/Ò Vinsten på kontot minskar (linjärt) med lika stort belopp varje månad. Grafen blir en linje ",
            NyRad()),
        Txt("C/Ò Temperaturen minskar med samma procent av senaste värde som minskar. ", NyRad()),
    };
    QString fråga = Txt("Graferna visar: ", NyRad());
    QString lösning;
    for (int i = 1; i <= 4; ++i) {
        const int r = TeckenPå(P, i).toInt();
        fråga += Txt("Ó", i, "/Ò ", F[r]);
        lösning += Txt("Ó", i, "/ ", A[r]);
    }
    fråga += Txt("Vilken graf är vilken? ", NyRad());
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = P;
    p.FigurParameterSvar = P;
    SkrivUtanSvar(Nr, fråga, lösning);
}

void frmFunktionerAllmant::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    const QString P = SlumpaSiffror(4, false);
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = P;
    p.FigurParameterSvar = P;
    SkrivUtanSvar(Nr,
                  Txt("Pia springer hem från gymmet som ligger fem kilometer hemifrån. ",
                      "Hennes bror Alf startar samtidigt hemifrån en promenad till gymmet. ", NyRad(),
                      "ÓA/Ò Hur lång tid tar det innan de möts? ", "ÓB/Ò Hur långt från hemmet möts de? ",
                      "ÓC/Ò Beräkna Pias genomsnittliga hastighet när hon springer hem. "),
                  QStringLiteral("Här ger jag inte svaret försök ändå"));
}

// The figures are fixed: their data string is not read.

void frmFunktionerAllmant::Nr4F(Byte, const QString&, float BreddIn) {
    const double B = HalvaTillJämn(BreddIn);
    const SparatLäge läge;   // position, pen and font as the caller left them
    auto& k = UtKoordinatsystem();
    // The range 0 to 10 across and 0 to 100 upwards is passed again to every curve and label
    // below. The numbers have to agree in all the calls, or the curves would no longer fit the
    // axes.
    k.Koordinatsystem(B, 10, 0, 10, 0, 100, QStringLiteral(" "));
    // The four curves are 3.14x², 80·0.85^x + 20, 6.28x and 50 - 3x. The last one counts in
    // thousands of kronor, matching 3000 kr a month from 50 000 kr in the question. Each label
    // lies near its curve: at x = 9.1 the exponential is about 38 and C is placed at 40.
    k.FunktionsKurva(QStringLiteral("a"), B, 3.14, 0, 0, 0, 0, 0, 10, 0, 10, 0, 100);
    k.FunktionsKurva(QStringLiteral("E"), B, 80, 0.85, 1, 20, 0, 0, 10, 0, 10, 0, 100);
    k.FunktionsKurva(QStringLiteral("L"), B, 6.28, 0, 0, 0, 0, 0, 10, 0, 10, 0, 100);
    k.FunktionsKurva(QStringLiteral("L"), B, -3, 50, 0, 0, 0, 0, 10, 0, 10, 0, 100);
    const struct {
        double x, y;
        const char* text;
    } etiketter[] = {{5, 90, "A"}, {9.1, 62, "B"}, {9.1, 40, "C"}, {9.1, 25, "D"}};
    for (const auto& e : etiketter) k.PunktK(B, e.x, e.y, QString::fromUtf8(e.text), 0, 0, 10, 0, 10, 0, 100);
}

// The answer figure is the question figure drawn again; which graph belongs to which relation is
// told in the solution text.
void frmFunktionerAllmant::Nr4s(Byte Nr, const QString& Parameter, float BreddIn) { Nr4F(Nr, Parameter, BreddIn); }

void frmFunktionerAllmant::Nr5F(Byte, const QString&, float BreddIn) {
    const double B = HalvaTillJämn(BreddIn);
    const SparatLäge läge;   // position, pen and font as the caller left them
    auto& k = UtKoordinatsystem();
    k.Koordinatsystem(B, 10, 0, 60, 0, 5, QStringLiteral("km"));
    // Alf's line rises from home at 0.1 per step and Pia's falls from 5 km at 0.1666, reaching
    // home at about 30. They cross where 0.1x = 5 - 0.1666x, at x about 18.8 and 1.9 km from home.
    k.FunktionsKurva(QStringLiteral("L"), B, 0.1, 0, 0, 0, 0, 0, 10, 0, 60, 0, 5);
    k.FunktionsKurva(QStringLiteral("L"), B, -0.1666, 5, 0, 0, 0, 0, 10, 0, 60, 0, 5);
    k.PunktK(B, 5, 1, QStringLiteral("Alf"), 0, 0, 10, 0, 60, 0, 5);
    k.PunktK(B, 5, 4, QStringLiteral("Pia"), 0, 0, 10, 0, 60, 0, 5);
}

void frmFunktionerAllmant::Nr5s(Byte, const QString&, float BreddIn) {
    const double B = HalvaTillJämn(BreddIn);
    const SparatLäge läge;   // position, pen and font as the caller left them
    auto& k = UtKoordinatsystem();
    k.Koordinatsystem(B, 10, 0, 60, 0, 6, QStringLiteral("km"));
    k.FunktionsKurva(QStringLiteral("L"), B, 6.28, 0, 0, 0, 0, 0, 10, 0, 60, 0, 6);
    k.FunktionsKurva(QStringLiteral("L"), B, -3, 50, 0, 0, 0, 0, 10, 0, 60, 0, 6);
}

}  // namespace zok
