// The dispatcher of topic 42 and its types 1-3 on the graph of the
// exponential function, with their figures.

#include "topics/naturligalogaritmer/naturligalogaritmer.h"
#include "topics/tiologaritmer/tiologaritmer_intern.h"

#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "figures/utgeometri.h"
#include "figures/utkoordinatsystem.h"

#include <cmath>

namespace zok {

frmNaturligaLogaritmer::frmNaturligaLogaritmer() {
    // Types 4-8 have no figure: a figure request for them generates the
    // exercise again, as any request without a figure route does.
    using T = frmNaturligaLogaritmer;
    // A row holds the number, the text method, the exercise figure and the answer figure. Type 1
    // leaves the third place empty with {} so that Nr1s lands in the fourth; without it the curve
    // would be registered as the exercise figure. These places should agree with harFigur and
    // harSvarsfigur in the headers below.
    m_rutter = Ruttabell({
        {1, Metod(this, &T::Nr1), {}, Figur(this, &T::Nr1s)},
        {2, Metod(this, &T::Nr2), Figur(this, &T::Nr2f)},
        {3, Metod(this, &T::Nr3), Figur(this, &T::Nr3f)},
        {4, Metod(this, &T::Nr4)},
        {5, Metod(this, &T::Nr5)},
        {6, Metod(this, &T::Nr6)},
        {7, Metod(this, &T::Nr7)},
        {8, Metod(this, &T::Nr8)},
    });
    // Here type 2 has the same text method as above but no exercise figure, and Nr2s as its answer
    // figure. Which figure belongs to Nr2 thus depends on the table used.
    m_utanNummer = Ruttabell({
        {2, Metod(this, &T::Nr2), {}, Figur(this, &T::Nr2s)},
    });
}

namespace {

constexpr const char* kNivå = "E3tsSTYN";

constexpr Uppgiftshuvud kNr1 = {
    .version = 60,
    .rubrik = "Skissa en exponentialkurva ",
    .sökmärken = Sök(kNivå, 6, "C"),
    .miniräknare = true,
    .beskrivning = "Skissa, med hjälp av miniräknare, grafen till en funktion med x som exponent. ",
    .harFigur = false,
    .harSvarsfigur = true,
};
constexpr Uppgiftshuvud kNr2 = {
    .version = 60,
    .rubrik = "Uppskatta lutningar på y=e^x ",
    .sökmärken = Sök(kNivå, 4, "BCT"),
    .miniräknare = false,
    .beskrivning = "Med grafisk derivering upptäcks att lutningen på 2,718^x» är ungefär lika stor som "
                   "y-koordinaten i 2 punkter. Talet e definieras. ",
    .harFigur = true,
    .harSvarsfigur = false,
    .listform = {Listform::Slag::Inramad, "Uppskatta lutningar på y=e^x» "},
};
constexpr Uppgiftshuvud kNr3 = {
    .version = 60,
    .rubrik = "Lutning på y=e^x i punkten...",
    .sökmärken = Sök(kNivå, 6, "BCT"),
    .miniräknare = false,
    .beskrivning = "Kurvan  #y = e^x»#  är ritad. Lutningen i en markerad punkt skall anges (=punktens "
                   "y-koordinat). ",
    .harFigur = true,
    .harSvarsfigur = false,
    .listform = {Listform::Slag::Inramad, "Lutning på y=e^x» i punkten..."},
};

}  // namespace

void frmNaturligaLogaritmer::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    // The base runs from 1.2 to 1.9. It stays above 1, so the curve always rises.
    const float a = static_cast<float>(SlumpaHeltal(12, 19, 0)) / 10.0f;
    QString par;
    for (int i = 1; i <= 13; ++i) {
        // Maps i = 1..13 to x = -6..6, the range named in the question. With a = 1.5 the pairs go
        // from about 0.09 at x = -6 to about 11.4 at x = 6.
        const int x = i - 7;
        const float y = static_cast<float>(std::pow(static_cast<double>(a), x));
        if (i > 1) par += QStringLiteral(", ");
        par += Talpar(x, y, 1, true);
    }
    // The base is stored as the answer figure's parameter, which Nr1s reads back as field 1.
    // Punkttext is used for values a figure will parse, Taltext for numbers shown in the text.
    Plats(Nr).FigurParameterSvar = Punkttext(a);
    SkrivUppgift(Nr,
                 Txt("Skissa, med hjälp av miniräknare, grafen till", NyRad(), "#y = ", Taltext(a), "^x» #",
                     NyRad(), "för x-värden från -6 till 6. "),
                 Txt("Exempel på talpar ", par, NyRad(),
                     "(En funktion med x som exponent kallas ÓexponentialfunktionÒ.) "),
                 Txt("Exempel på talpar ", par, NyRad()), 0, 18);
}

void frmNaturligaLogaritmer::Nr2(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr2)) return;
    float y1 = 0;
    int y2 = 0;
    do {
        const int u = SlumpaHeltal(-1, 1, 3);
        y1 = u == 0 ? 0.5f : (u < 0 ? 0.25f : 1.0f);
        y2 = SlumpaHeltal(4, 6, 0);
    } while (y1 + 2 >= static_cast<float>(y2));
    // The loop above requires y2 to exceed y1 by more than 2, which keeps the tangent points
    // apart. With y1 at most 1 and y2 at least 4 the first draw already passes; the test starts to
    // matter if either range is changed.
    const QString Y1 = Taltext(y1);
    // Nr2f reads the two fields by position, so y1 must come before the £ and y2 after it.
    Plats(Nr).FigurParameter = Txt(Punkttext(y1), "£", Punkttext(y2));
    const QString S = Txt("ÓSvar:Ò Där y-koordinaten är ", Y1, " är också lutningen Óungefär ", Y1, ". ", NyRad(),
                          "Ò Där y-koordinaten är ", y2, " är också lutningen ", "#Óungefär ", y2, ".Ò# ",
                          NyRad());
    SkrivUppgift(Nr,
                 Txt("Här visas grafen till ", NyRad(), "#y = 2,718^x»# ", NyRad(),
                     "Dessutom har två tangenter ritats till grafen i punkter där #y = ", Y1, "# och där #y = ", y2,
                     ".# Uppskatta med trappmetoden dessa tangenters lutning. "),
                 Txt(S, "[ÓDet finns ett talÒ #(kallas ÓeÒ)# sådant att grafen #y = e^x»#",
                     "har ÓEXAKTÒ samma lutning, som y-koordinaten i varje punkt. ",
                     "Talet e kan inte skrivas exakt med siffror. #e Ã 2,71828.]# "),
                 S, 0, 96);
}

void frmNaturligaLogaritmer::Nr3(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr3)) return;
    // Nr3f places P at x = ln y0, so 1 to 5 gives x from 0 to about 1.61, well inside the drawn
    // system.
    const int y0 = SlumpaHeltal(1, 5, 6);
    Plats(Nr).FigurParameter = Punkttext(y0);
    const QString S = Txt("ÓSvar:Ò #Lutningen, Ók Ã ", y0, "Ò# ", NyRad());
    SkrivUppgift(Nr, "Detta är grafen till #y = e^x».# Ange kurvans lutning (k) i den markerade punkten P. ",
                 Txt("Markerade punkten P har y-koordinaten #Ã ", y0, ".# ",
                     "För #y = e^x»# gäller för alla punkter att lutningen (k) i punkten P är lika med "
                     "y-koordinaten. ",
                     NyRad(), S),
                 S, 0, 11);
}

// The figures draw on the default coordinate system, x and y from -6 to 6.

void frmNaturligaLogaritmer::Nr1s(Byte, const QString& Parameter, float Bredd) {
    const double a = Figurdata(Parameter).Tal(1);
    // The object needs a name: an unnamed temporary would be destroyed at the end of this line,
    // before anything is drawn.
    const SparatLäge läge;   // position, pen and font as the caller left them
    auto& k = UtKoordinatsystem();
    k.Koordinatsystem(Bredd);
    k.FunktionsKurva(QStringLiteral("E"), Bredd, 1, a, 1, 0);
}

void frmNaturligaLogaritmer::Nr2f(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    const double y1 = d.Tal(1);
    const double y2 = d.Tal(2);
    // The tangents touch at (ln y; y): without two positive values there
    // is nothing to draw.
    if (!(y1 > 0) || !(y2 > 0)) return;
    const SparatLäge läge;   // position, pen and font as the caller left them
    auto& k = UtKoordinatsystem();
    k.Koordinatsystem(Bredd);
    // Uses 2.718, the base printed in the question, while the tangents are computed with the
    // natural logarithm. The difference cannot be seen: at x = ln 4 this curve reaches about
    // 3.9994 instead of 4.
    k.FunktionsKurva(QStringLiteral("E"), Bredd, 1, 2.718, 1, 0);
    // On y = e^x the slope equals the y-coordinate, so the tangent through (ln y; y) has slope y
    // and intercept y - y·ln y. For y = 4 that is 4x - 1.545, which gives 4 at x = 1.386.
    for (const double y : {y1, y2}) k.FunktionsKurva(QStringLiteral("L"), Bredd, y, y - y * std::log(y));
}

void frmNaturligaLogaritmer::Nr3f(Byte, const QString& Parameter, float Bredd) {
    const double y0 = Figurdata(Parameter).Tal(1);
    // Written as a negated comparison so that NaN is turned away too; y0 <= 0 would let it through
    // to the logarithm.
    if (!(y0 > 0)) return;
    const SparatLäge läge;   // position, pen and font as the caller left them
    auto& k = UtKoordinatsystem();
    k.Koordinatsystem(Bredd);
    k.FunktionsKurva(QStringLiteral("e"), Bredd, 1, 1, 0);
    // Taking x as ln y0 puts the point exactly on the curve: y0 = 3 gives x of about 1.099.
    k.PunktK(Bredd, std::log(y0), y0, QStringLiteral("P"), 0, 0);
    k.PunktK(Bredd, std::log(y0), y0, QString(), 0, 0);
}

// Ignores its parameter and takes the side texts from Hjälp(), so the same call can give other
// labels once those shared values have changed. The side texts vary in this way, while the 30°
// label is fixed.
void frmNaturligaLogaritmer::Nr2s(Byte, const QString&, float Bredd) {
    // The side texts are the shared scratch numbers as they stand.
    const Hjälpvärden& h = Hjälp();
    const SparatLäge läge;   // position, pen and font as the caller left them
    UTGeometri().Triangel(Bredd, 8, 7, 6, 10, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                          QStringLiteral("v1"), QString::fromUtf8("30°"), QStringLiteral(" "), Taltext(h.Hjälptal1),
                          Taltext(h.Hjälptal3), Taltext(h.Hjälptal5), true, true, true, true, true, true,
                          QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F"), QString::fromUtf8("Höjd"),
                          QStringLiteral("53"), QStringLiteral("Fis"), QString(), QString(), QString());
}

}  // namespace zok
