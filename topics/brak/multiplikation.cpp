// Multiplying and dividing fractions: the area proof of the product rule
// with its two figures, products and quotients of proper fractions that
// cannot be reduced, of mixed numbers, and the pie-chart word problem about
// the pupils of a class.

#include "topics/brak/brak.h"
#include "topics/brak/brak_intern.h"

#include "core/figurdata.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "figures/utdiagram.h"
#include "figures/utgeometri.h"

namespace zok {

using brak::BråkHuvud;
using brak::DraPrimtal;
using brak::F;
using brak::kNivåer;

namespace {

// Types 57 and 59: C / A and D / B with four different primes.
struct FyraPrimtal {
    // C < A and D < B, so both fractions are proper. As no prime occurs twice, neither C * D / (A
    // * B) nor C * B / (A * D) can be reduced.
    int A, B, C, D;
};
// The order of the draws matters, since C is bounded by A and D by B. Both bounds are at least 4,
// so 2 and 3 are within reach for C and D, and at least one of them is left when D is drawn.
FyraPrimtal DraFyraPrimtal() {
    const int A = DraPrimtal(5, 11);
    int B, C, D;
    do B = SH(5, 11, A);
    while (!Primtal(B));
    do C = SH(2, A - 1, B);
    while (!Primtal(C));
    do D = SH(2, B - 1, C, A);
    while (!Primtal(D));
    return {A, B, C, D};
}

// Types 58 and 60: two mixed numbers W T / N with different whole parts and
// denominators, one of them 3 or 6.
struct TvåBlandade {
    // T1 < N1 and T2 < N2, and neither fraction part can be reduced.
    int W1, T1, N1, W2, T2, N2;
};
TvåBlandade DraTvåBlandade() {
    const int W1 = SH(1, 3);
    const int W2 = SH(1, 3, W1);
    int N1, N2;
    // Both denominators are redrawn until the condition on 3 or 6 holds; N2 avoids N1, so they
    // differ as well.
    do {
        N1 = SH(2, 6);
        N2 = SH(2, 6, N1);
    } while (N1 != 3 && N1 != 6 && N2 != 3 && N2 != 6);
    const int T1 = brak::DraRelativtPrim(1, N1 - 1, N1);
    const int T2 = brak::DraRelativtPrim(1, N2 - 1, N2);
    return {W1, T1, N1, W2, T2, N2};
}

// U / V brought to mixed form and reduced, as the chains of 58 and 60 go on
// after the unreduced fraction: the texts after it (each preceded by " = ")
// and the final form. A remainder 0 ends in the whole number, a quotient
// below 1 is reduced as a plain fraction.
struct Slutform {
    QString fortsättning, E;
};
// Takes positive U and V. Its callers do not pass equal values: a product of two mixed numbers
// exceeds one, and two mixed numbers with different whole parts have a quotient other than one.
Slutform TillSlutform(int U, int V) {
    const int H = U / V, R = U - H * V;
    // A remainder of 0 sets G to 1, which skips the reducing step below; 60/12 thus ends at 5.
    // Reducing R instead of U is enough, as both have the same common factor with V.
    const int G = R == 0 ? 1 : SGF(R, V);
    // The unreduced fraction is the final form when neither step below applies, as for 9/14.
    Slutform s{QString(), F(U, V)};
    // The steps build on each other: 50/6 first gives 8 2/6, then with G = 2 the reduced 8 1/3.
    // Both are appended to the chain, and E keeps the last.
    if (V < U) {
        s.E = R == 0 ? Txt(H) : BlandadForm(H, R, V);
        s.fortsättning += Txt(" = ", s.E);
    }
    if (G >= 2) {
        // For a quotient below one H is 0 here: 24/39 has G = 3 and becomes 8/13.
        s.E = BlandadForm(H, R / G, V / G);
        s.fortsättning += Txt(" = ", s.E);
    }
    return s;
}

}  // namespace

// The two figure flags go with the methods Nr56f and Nr56s, which draw the question's figure and
// the answer's.
constexpr Uppgiftshuvud kNr56{
    .version = 130202,
    .rubrik = "Bevisa 1/3·2/5 = (1·2)/(3·5) mha figur  ",
    .sökmärken = Sök(kNivåer, 6, "RK"),
    .beskrivning = "Bevisa att mult. mellan två bråk i bråkform görs genom mult. mellan nämnarna för sig och täljarna "
                   "för sig. Till hjälp finns en kvadrat med sidorna delade efter resp. nämnare. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmBråk::Nr56(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr56)) return;
    int a, b, c, d;
    do {
        b = SH(3, 9);
        // Starting at 2 gives the shaded rectangle at least two parts along each side, since c is
        // drawn in the same way.
        a = SH(2, b - 1);
    } while (SGF(a, b) != 1);
    do {
        d = SH(3, 9, b);
        c = SH(2, d - 1);
    } while (SGF(c, d) != 1 || c == a || std::abs(b - d) <= 2);
    // P counts the shaded small parts and Q those of the whole square. For 2/3 and 4/7 they are 8
    // and 21, so the area 8/21 can be read off the figure.
    const int P = a * c, Q = b * d;
    const QString lösning =
        Txt("Den här skuggade rektangeln har sidorna #", F(a, b), " m och ", F(c, d), " m.# ",
            "Eftersom man får rektangelns area med formeln A = b·h fås arean här genom multiplikationen ", F(a, b),
            " · ", F(c, d), ". ", "I figuren ser vi att arean är ", P, " smårutor, där varje småruta är ", "ß1÷", Q,
            "¶", " av hela stora kvadraten. ", "Arean är alltså #ß", P, "÷", Q, "¶ m² d.v.s ß", a, "·", c, "÷", b,
            "·", d, "¶ m².#");
    Uppgiftsplats& p = Plats(Nr);
    // The order a, b, c, d is a contract with Nr56f and Nr56s, which read the values back by
    // position, counted from 1.
    p.FigurParameter = Txt(a, "£", b, "£", c, "£", d);
    p.FigurParameterSvar = p.FigurParameter;
    SkrivUppgift(Nr,
                 Txt("Detta är en kvadrat. Hur kan man använda den till att visa att multiplikationen mellan ",
                     "bråken #", F(a, b), " och ", F(c, d), "# ger rätt svar om man multiplicerar täljarna med varandra ",
                     "och nämnarna med varandra på detta sätt: ", NyRad(), "#", "ß", a, "·", c, "÷", b, "·", d, "¶ ",
                     " = ", F(P, Q), "#", NyRad()),
                 lösning, lösning, 0, 77);
}

void frmBråk::Nr56f(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    // Reads just the two denominators, so the question's figure gives the divisions of the square
    // and does not reveal the shaded part.
    const Byte b = d.TalSomByte(2), dd = d.TalSomByte(4);
    // Without a division along both sides there is no grid to draw, so a zero ends the method.
    if (b == 0 || dd == 0) return;
    // Dividing by 2.0 puts each label at the middle of its side even when the number of parts is
    // odd; whole number division would lose the half.
    UTGeometri().RutnätKvadrat(Bredd, b, dd, QStringLiteral("1 m"), b / 2.0, QStringLiteral("  1 m"), dd / 2.0);
}

void frmBråk::Nr56s(Byte, const QString& Parameter, float Bredd) {
    const Figurdata f(Parameter);
    const Byte a = f.TalSomByte(1), b = f.TalSomByte(2), c = f.TalSomByte(3), d = f.TalSomByte(4);
    if (b == 0 || d == 0) return;
    // Here the labels give the sides of the shaded rectangle and stand at a / 2.0 and c / 2.0, the
    // middle of its sides instead of the square's.
    UTGeometri().RutnätKvadrat(Bredd, b, d, Txt(a, "/", b, " m"), a / 2.0, QString(), 0, QString(), 0,
                               Txt(c, "/", d, " m"), c / 2.0, true, 1, 1, a, c, 4);
}

constexpr Uppgiftshuvud kNr57{
    .version = 61,
    .rubrik = "Multiplicera 2/3 · 3/5 ",
    .sökmärken = Sök(kNivåer, 4, "CD"),
    .beskrivning = "Multiplikation mellan två tal i bråkform. Svaret går inte att förkorta. ",
    .listform = {.egenText = "Multiplicera ß2÷3¶ · ß3÷5¶ "},
};

void frmBråk::Nr57(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr57)) return;
    const auto [A, B, C, D] = DraFyraPrimtal();
    // The product is stated as it comes, because the four different primes leave nothing to
    // reduce. 2/5 · 3/7 gives 6/35.
    const QString svar = Txt("ÓSvar: #ß", C * D, "÷", A * B, "¶Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Multiplicera ", NyRad(), "#ß", C, "÷", A, "¶# · #ß", D, "÷", B, "¶#", NyRad()),
                 Txt(" #ß", C, "÷", A, "¶# · #ß", D, "÷", B, "¶ = # ", "#ß", C, "·", D, "÷", A, "·", B, "¶ = # ", "#ß",
                     C * D, "÷", A * B, "¶# ", NyRad(), svar),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr58{
    .version = 72,
    .rubrik = "Multiplicera  2½ · 3¼  ",
    .sökmärken = Sök(kNivåer, 7, "C"),
    .beskrivning = "Multiplikation mellan två bråk. Båda i blandad form. Svaret kan ibland förkortas. ",
};

void frmBråk::Nr58(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr58)) return;
    const auto [W1, T1, N1, W2, T2, N2] = DraTvåBlandade();
    // Each mixed number becomes an improper fraction before multiplying: 2 1/2 is 5/2 and 3 1/3 is
    // 10/3, which gives 50/6 in the next line.
    const int P1 = W1 * N1 + T1, P2 = W2 * N2 + T2;
    const int PP = P1 * P2, Q = N1 * N2;
    const Slutform s = TillSlutform(PP, Q);
    // The short answer states the final form, as the worked solution does.
    const QString svar = Txt("ÓSvar: ", s.E, "Ò ", NyRad());
    SkrivUppgift(Nr,
                 Txt("#Multiplicera  ", BlandadForm(W1, T1, N1), " · ", BlandadForm(W2, T2, N2), "# ", NyRad()),
                 Txt("#", BlandadForm(W1, T1, N1), " · ", BlandadForm(W2, T2, N2), " = ", F(P1, N1), " · ",
                     F(P2, N2), " = # #", "ß", P1, " · ", P2, "÷", N1, " · ", N2, "¶", " = ", F(PP, Q),
                     s.fortsättning, "# ", NyRad(), svar),
                 svar, 2, 11);
}

constexpr Uppgiftshuvud kNr59{
    .version = 61,
    .rubrik = "Dividera 2/3 med 3/5 ",
    .sökmärken = Sök(kNivåer, 6, "CDH"),
    .beskrivning = "Ett tal med bråkstreck skall divideras med ett annat tal med bråkstreck. Svaret går inte att "
                   "förkorta. ",
    .listform = {.egenText = "Dividera ß2÷3¶ med ß3÷5¶ "},
};

void frmBråk::Nr59(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr59)) return;
    const auto [A, B, C, D] = DraFyraPrimtal();
    // Dividing by D / B is multiplying by B / D, so B moves up and D down. 3/5 divided by 2/7
    // gives U = 21 and V = 10.
    const int U = B * C, V = A * D;
    // H stays 0 for a quotient below one, and that is the sign for leaving out the mixed form. For
    // 21/10, H = 2 and R = 1. R is not 0 when H is set, as U and V have no common factor.
    const int H = V < U ? U / V : 0, R = U - H * V;
    // Has no line break at its end, unlike the answers of the neighbouring types, so that the
    // mixed form in brackets can follow on the same line of the solution.
    const QString svar = Txt("ÓSvar: #ß", U, "÷", V, "¶Ò # ");
    SkrivUppgift(Nr, Txt("Dividera ", NyRad(), "#ß", C, "÷", A, "¶# / #ß", D, "÷", B, "¶#", NyRad()),
                 Txt("#ß", C, "÷", A, "¶# / #ß", D, "÷", B, "¶ = # ", " #ß", C, "÷", A, "¶# · #ß", B, "÷", D,
                     "¶ = # ", " #ß", C, "·", B, "÷", A, "·", D, "¶# = ", "#ß", U, "÷", V, "¶# ", NyRad(), svar,
                     H != 0 ? Txt("# (Ó", H, "ß", R, "÷", V, "¶Ò)#") : QString()),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr60{
    .version = 72,
    .rubrik = "Dividera  2½  / 3¼ ",
    .sökmärken = Sök(kNivåer, 8, "C"),
    .beskrivning = "Division mellan två bråk. Båda i blandad form. Svaret kan ofta förkortas. ",
};

void frmBråk::Nr60(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr60)) return;
    const auto [W1, T1, N1, W2, T2, N2] = DraTvåBlandade();
    const int P1 = W1 * N1 + T1, P2 = W2 * N2 + T2;
    // The inverted second number puts N2 above and P2 below. For 3 1/2 divided by 1 1/6 this is 7
    // · 6 over 2 · 7, 42/14, which TillSlutform turns into 3.
    const int U = P1 * N2, V = N1 * P2;
    const Slutform s = TillSlutform(U, V);
    const QString svar = Txt("ÓSvar: ", s.E, "Ò ", NyRad());
    SkrivUppgift(Nr,
                 Txt("#Dividera  ", BlandadForm(W1, T1, N1), "  /  ", BlandadForm(W2, T2, N2), "# ", NyRad()),
                 Txt("# ", BlandadForm(W1, T1, N1), " / ", BlandadForm(W2, T2, N2), " = ", F(P1, N1), " / ",
                     F(P2, N2), " = ", F(P1, N1), " · ", F(N2, P2), " = # #", "ß", P1, " · ", N2, "÷", N1, " · ", P2,
                     "¶", " = ", F(U, V), s.fortsättning, "# ", NyRad(), svar),
                 svar, 3, 11);
}

namespace {

// The word in före carries its own trailing space and is put before the name in the question. The
// solution and the chart use the name alone.
struct Land {
    const char* namn;
    const char* före;
};
constexpr Land kLänder[] = {{"Sverige", ""}, {"Jugoslavien", "forna "}, {"Asien", "bortre "}, {"Afrika", ""}};

// By k from 2 to 6: the share of the other half, one part of the circle,
// the count word of the answer and the sector size.
struct Andel {
    const char* andel;
    const char* del;
    const char* antal;
    float sektor;
};
// Half the circle is split in k, so one part is 1/(2k) of it and the sector is 50 / k in percent.
// For k = 3 that is a sixth and 16.666, and two such parts remain for the answer. The four columns
// must be kept in step.
constexpr Andel kAndelar[] = {
    {"Hälften ", "fjärdedel", "En ", 25.0f},          {"En tredjedel ", "sjättedel", "Två ", 16.666f},
    {"En fjärdedel ", "åttondel", "Tre ", 12.5f},     {"En femtedel ", "tiondel", "Fyra ", 10.0f},
    {"En sjättedel ", "tolftedel", "Fem ", 8.333f},
};

// The table starts at k = 2 and there is no check here, so callers must keep k from 2 to 6. Nr61
// does it by its draw and Nr61s by a test.
const Andel& AndelFör(int k) { return kAndelar[k - 2]; }

}  // namespace

constexpr Uppgiftshuvud kNr61{
    .version = 130130,
    .rubrik = "Hälften A, 1/5 av resten B, Andel C?",
    .sökmärken = Sök(kNivåer, 5, "PKR"),
    .beskrivning = "Hälften av klassen från ett land. Slumpvis hälften / en tredjedel / .../ en sjättedel av andra "
                   "halvan från annat land. Hur stor del av klassen är något annat alternativ. ",
    .harSvarsfigur = true,
};

void frmBråk::Nr61(Byte& Nr, bool Kort) {
    if (!BråkHuvud(Nr, Kort, kNr61)) return;
    const int k = SH(2, 6);
    const QString ordning = SlumpaSiffror(4, false);
    // The digits serve as places counted from 1, so they must lie between 1 and 4. Taking the
    // first and the last gives two different countries as long as no digit is repeated.
    const Land& X = kLänder[ordning.front().digitValue() - 1];
    const Land& Y = kLänder[ordning.back().digitValue() - 1];
    const Andel& a = AndelFör(k);
    // The plural ending is added from k = 3 on, since k = 2 leaves a single part: one fourth, but
    // two sixths.
    const QString svar = Txt("ÓSvar: ", a.antal, a.del, k > 2 ? "ar " : "", "Ò av eleverna var födda någon annanstans. ",
                             NyRad());
    Uppgiftsplats& p = Plats(Nr);
    // Nr61s reads these back in the same order: first country, second country, k.
    p.FigurParameterSvar = Txt(X.namn, "£", Y.namn, "£", k);
    SkrivUppgift(Nr,
                 Txt("I en skolklass var hälften av eleverna födda i ", X.före, X.namn, ". ", a.andel,
                     "av eleverna i andra hälften var födda i ", Y.före, Y.namn, ". ",
                     "Hur stor andel av klassens elever var varken födda i ", X.före, X.namn, " eller ", Y.före,
                     Y.namn, "? ", NyRad()),
                 Txt("Halvan med elever, som inte var födda i ", X.namn, ", delas i ", TalTillText(k), " delar. ",
                     "Då blir varje del en ", a.del, " av hela cirkeln. ", NyRad(), svar),
                 svar, 0, 18);
}

void frmBråk::Nr61s(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    const int k = d.TalSomByte(3);
    // Only the shares the exercise writes have a chart.
    if (k < 2 || k > 6) return;
    const double s = AndelFör(k).sektor;
    // One half for the first country and one part for the second. The k - 1 parts added below
    // bring the total to 100, apart from the rounding in the table.
    std::vector<Sektordata> sektorer{{50, Txt(d.Text(1), "£0£££££1")}, {s, Txt(d.Text(2), "££££££1")}};
    // The remaining parts are added as separate sectors instead of one large one, so that the
    // answer can be counted in the chart.
    for (int i = 1; i < k; ++i) sektorer.push_back({s, QStringLiteral("Övriga ££££££1")});
    while (sektorer.size() < 12) sektorer.push_back({0, QString()});
    UtDiagram().CirkelDiagram(Bredd, QString(), 90, sektorer);
}

}  // namespace zok
