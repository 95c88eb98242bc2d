/*
 * Builds exercises on right triangles and draws the figures that go with some of them. In
 * exercises 3 to 7 lengths are whole tenths and squares whole hundredths, converted only when
 * written or passed on. Exercises 1, 2 and 5 store their triangle as a string in the slot's
 * FigurParameter, and the figure methods read everything they draw from that string. Field order
 * must therefore agree between Triangelsträng and RitaRätvinklig. Exercises 4 to 6 scale a
 * whole-number triple, so the sought sides come out exact to one decimal; exercise 7 rounds its
 * result.
 */
#include "topics/pythagoras/pythagoras.h"

#include "core/figurdata.h"
#include "core/markup.h"
#include "core/namn.h"
#include "core/omvandla.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utgeometri.h"

#include <cmath>
#include <utility>

namespace zok {

namespace pythagoras {

// Multiplying a whole-number triple by k keeps it a right triangle without any rounding. Form 2
// with k = 11 gives 55, 132 and 143, that is 5.5, 13.2 and 14.3, and 30.25 + 174.24 = 204.49 =
// 14.3 squared.
Triangel DraTriangel() {
    const int t = SH(1, 2);
    const int k = SH(11, 29, 20);
    return t == 1 ? Triangel{3 * k, 4 * k, 5 * k} : Triangel{5 * k, 12 * k, 13 * k};
}

// The leading blank belongs to the unit, because callers paste it straight after a number or a
// letter.
QString DraEnhet() {
    switch (SH(1, 3)) {
    case 1: return QStringLiteral(" cm");
    case 2: return QStringLiteral(" dm");
    default: return QStringLiteral(" m");
    }
}

QString DraBokstav() {
    // The letter is drawn before the flag is looked at, so both settings make the same draws and
    // the numbers that follow do not depend on the flag.
    const QString L = SlumpaBokstav(QStringLiteral("x"), QStringLiteral("z"), false);
    return Flaggor().VanligaBeteckningar ? QStringLiteral("x") : L;
}

int DraVridning() { return SH(-180, 180, 0); }

}  // namespace pythagoras

namespace {

using namespace pythagoras;

constexpr const char* kNivåer = "s3ytSYTEN";

// Lengths in tenths and their squares in hundredths: whole numbers, so the
// squares, sums and differences are exact before they are written.
QString Längd(long long tiondelar) { return TalTillSträng(tiondelar / 10.0, 1); }
// Two decimals are enough, since the square of a length in tenths is a whole number of hundredths:
// 33 squared is 1089, written 10.89.
QString Kvadrat(long long hundradelar) { return TalTillSträng(hundradelar / 100.0, 2); }
// Sums and differences should be formed on the whole numbers before this call, as in Kv(D * D - B
// * B). Subtracting two converted floats could leave a rounding error in the printed equation.
float Kv(long long hundradelar) { return static_cast<float>(hundradelar / 100.0); }
float Tiondel(long long tiondelar) { return static_cast<float>(tiondelar / 10.0); }
const QString kIngen;

// The figure string of a triangle: the three lengths as plain numerals of
// singles, and the turn.
QString Triangelsträng(float a, float b, float c, int vridning) {
    // The order is base, left side, hypotenuse, turn. RitaRätvinklig reads the fields by position,
    // so a change here must be made there too.
    return Txt(Taltext(a), "£", Taltext(b), "£", Taltext(c), "£", vridning);
}

// The triangle of a figure string, its right angle between base and left
// side, with the three side texts.
void RitaRätvinklig(const QString& Parameter, float Bredd, const QString& bas, const QString& vänster,
                    const QString& höger) {
    const Figurdata d(Parameter);
    // Fields count from 1. The first two lengths are the legs that enclose the right angle and the
    // third is the hypotenuse, so the texts must come in the same order: base, left, right.
    UTGeometri().Triangel(Bredd, CSng(d.Tal(1)), CSng(d.Tal(2)), CSng(d.Tal(3)), d.TalSomHeltal(4), {}, {}, {}, {},
                          {}, {}, bas, vänster, höger, false, false, false, true);
}

// The two flags at the end go with the figure entries in the route table: both are set for types 1
// and 2, which have two figures, and only the first for type 5, which has one.
constexpr Uppgiftshuvud kNr1{60, "Sidnamnen kateter och hypotenusa ", Sök(kNivåer, 3, "BT"), false,
                             "Fråga på vad sidorna i en rätvinklig triangel kallas. ", true, true};
constexpr Uppgiftshuvud kNr2{60, "Vad innebär Pythagoras` sats? ", Sök(kNivåer, 6, "B"), false,
                             "Fråga på vad Pythagoras´ sats innebär. ", true, true};
constexpr Uppgiftshuvud kNr3{60, "Är denna triangel rätvinklig?", Sök(kNivåer, 6, "C"), true,
                             "Längden given på en triangels tre sidor. Är triangeln rätvinklig? "};
constexpr Uppgiftshuvud kNr4{60, "Kateterna givna - Beräkna hypotenusan", Sök(kNivåer, 6, "C"), true,
                             "Längderna på en rätvinklig triangels kateter är givna. Hypotenusan skall beräknas. "
                             "Svaret blir rationellt. Ej figur"};
constexpr Uppgiftshuvud kNr5{60, "Katet och hypotenusa givna - Beräkna katet", Sök(kNivåer, 7, "C"), true,
                             "I en rätvinklig triangel visas längderna på en katet och hypotenusan. Andra kateten "
                             "skall beräknas. Svaret blir rationellt. ",
                             true, false};
constexpr Uppgiftshuvud kNr6{60, "Hyp. 3 cm längre än katet. Beräkna sidorna. ", Sök(kNivåer, 8, "PC"), true,
                             "En katets längd är given. Hypotenusan är x cm/dm/m  längre än andra kateten. Beräkna "
                             "hypotenusan och okända kateten. Ger förstagradsekvation. "};
constexpr Uppgiftshuvud kNr7{60, "Beräkna diagonal i en rektangel. ", Sök(kNivåer, 6, "C"), true,
                             "Givet uppmätta mått på längd och bredd på ett rektangelformat rum. Beräkna "
                             "diagonalen. Lämplig avrundning? "};

// Exercises 1 and 2: a right triangle of random proportions and turn.
void SkrivSidtriangel(Byte Nr) {
    // The lengths serve only as proportions. They are not printed in exercises 1 and 2, so the
    // hypotenuse may be any square root and need not come out even.
    const int a = SH(50, 90);
    const int b = SH(50, 90);
    const float c = std::sqrt(static_cast<float>(a * a + b * b));
    const int r = DraVridning();
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = Triangelsträng(static_cast<float>(a), static_cast<float>(b), c, r);
    // Question and answer get the same string, so both sheets show the same triangle with the same
    // turn; only the side texts can differ.
    p.FigurParameterSvar = p.FigurParameter;
}

}  // namespace

frmPythagoras::frmPythagoras() {
    // A type without figures ignores a figure request.
    m_figurBaraMedFigurmetod = true;
    using P = frmPythagoras;
    // Each entry carries its own exercise number. A first Figur is the drawing on the question
    // sheet and a second the one on the answer sheet; type 5 has only the first, since its
    // solution is text alone.
    m_rutter = Ruttabell({
        {6, Metod(this, &P::Nr6)},
        {5, Metod(this, &P::Nr5), Figur(this, &P::Nr5F)},
        {4, Metod(this, &P::Nr4)},
        {3, Metod(this, &P::Nr3)},
        {2, Metod(this, &P::Nr2), Figur(this, &P::Nr2f), Figur(this, &P::Nr2s)},
        {1, Metod(this, &P::Nr1), Figur(this, &P::Nr1F), Figur(this, &P::Nr1s)},
        {7, Metod(this, &P::Nr7)},
    });
}


void frmPythagoras::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    SkrivSidtriangel(Nr);
    const QString svar = Txt("ÓSvar:Ò Sidorna, som bildar rät vinkel, kallas ÓkateterÒ. ", NyRad(),
                             "Längsta sidan kallas ÓhypotenusaÒ. ");
    SkrivUppgift(Nr, Txt("Vad kallas sidorna i en rätvinklig triangel? ", NyRad()), svar, svar, 0, 11);
}

// The sides stay without names here, because the names are what the exercise asks for; Nr1s writes
// them on the answer sheet.
void frmPythagoras::Nr1F(Byte, const QString& Parameter, float Bredd) {
    RitaRätvinklig(Parameter, Bredd, kIngen, kIngen, kIngen);
}

void frmPythagoras::Nr1s(Byte, const QString& Parameter, float Bredd) {
    RitaRätvinklig(Parameter, Bredd, QStringLiteral("katet"), QStringLiteral("katet"), QStringLiteral("hypotenusa"));
}

void frmPythagoras::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr2)) return;
    SkrivSidtriangel(Nr);
    const QString svar =
        Txt("ÓSvar:Ò I en rätvinklig triangel gäller alltid att om man adderar kateternas kvadrater, ",
            " blir summan lika mycket som hypotenusans längd i kvadrat. ", NyRad(), "Kan skrivas som en formel: ",
            NyRad(), "#Ó a^2» + b^2» = c^2» Ò#", NyRad(), "Formeln kallas Pythagoras´ sats. ");
    SkrivUppgift(Nr, QStringLiteral("Vad innebär Pythagoras´ sats? "), svar, svar, 0, 18);
}

// The letters suit the formula in the answer: a and b stand on the legs and c on the hypotenuse.
// They give nothing away, so Nr2s reuses this drawing for the answer.
void frmPythagoras::Nr2f(Byte, const QString& Parameter, float Bredd) {
    RitaRätvinklig(Parameter, Bredd, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
}

void frmPythagoras::Nr2s(Byte Nr, const QString& Parameter, float Bredd) { Nr2f(Nr, Parameter, Bredd); }

// Starts from an exact right triangle and, when d is 1, spoils it by changing one side by a tenth.
// The solution compares the square of the longest side with the sum of the other two squares.
void frmPythagoras::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr3)) return;
    const int t = SH(1, 2);
    const int d = SH(1, 2);
    const int k = SH(11, 29, 20);
    int s[3] = {t == 1 ? 3 * k : 5 * k, t == 1 ? 4 * k : 12 * k, t == 1 ? 5 * k : 13 * k};
    if (d == 1) {
        const int l = SH(1, 3);
        // The shift is -1 or 1, never 0, and only one side moves, so equality is certain to break:
        // 33, 44, 55 with the last side made 54 gives 30.25 against 29.16. The hypotenuse exceeds
        // the longer leg by at least 11 tenths, so it stays the longest side.
        const int m = SH(-1, 1, 0);
        s[l - 1] += m;
    }
    const long long A = s[0], B = s[1], C = s[2];
    const int n = SH(1, 3);
    const QString summa = Txt(Längd(A), "^2» + ", Längd(B), "^2» = ", Kvadrat(A * A + B * B), NyRad());
    // Three orders for showing the sides, with the longest last, first or in the middle, so its
    // place gives no hint. The calculation still uses A, B and C, where C is the longest.
    const long long visas[3][3] = {{B, A, C}, {C, B, A}, {A, C, B}};
    const auto& v = visas[n - 1];
    Uppgiftsplats& p = Plats(Nr);
    p.HarFigur = false;
    p.HarSvarsfigur = false;
    p.Uppgiftsbeskrivning = Txt("Längden given på en triangels tre sidor. ", NyRad(), "Är triangeln rätvinklig? ");
    const QString fråga = Txt("I en triangel är sidlängderna #", Längd(v[0]), " cm,# # ", Längd(v[1]), " cm# och #",
                              Längd(v[2]), " cm.# Är triangeln rätvinklig? ");
    const QString svar = Txt("ÓSvar:Ò Triangeln är Ó", d == 1 ? "inte " : "", "rätvinkligÒ. ", NyRad());
    const QString lösning =
        Txt("Längsta sidan i kvadrat: ", NyRad(), Längd(C), "^2» = ", Kvadrat(C * C), NyRad(),
            "Summan av kortaste sidornas kvadrater: ", NyRad(), summa, NyRad(),
            d == 2 ? "Lika resultat betyder enligt Pythagoras´ sats att triangeln är rätvinklig. "
                   : "Olika resultat betyder enligt Pythagoras´ sats att triangeln inte är rätvinklig. ",
            NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 5, 18);
}

void frmPythagoras::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    const Triangel tr = DraTriangel();
    const QString u = DraEnhet();
    const QString L = DraBokstav();
    const long long A = tr.a, B = tr.b, C = tr.c, S = A * A + B * B;
    const QString L2 = Txt(L, "^2»");
    // The unknown square starts on the right-hand side, is moved to the left with a minus sign,
    // and then all signs are turned. The root gives two values; the negative one is shown and
    // rejected because a length is sought.
    const QString rader = Txt(
        "Antag att hypotenusan är #", L, u, ".# ", NyRad(), "Pythagoras sats ger: ", NyRad(), "#", Längd(A), "^2»",
        " + ", Längd(B), "^2» = ", L2, "#", NyRad(), "#-", L2, " = ", Längd(-A), "^2» - ", Längd(B), "^2»# ", NyRad(),
        "#", Ekvation(-1, L, "^2»", 0.0f, "=", {}, -Kv(A * A), {}, {}, -Kv(B * B)), "#", NyRad(), "#",
        Ekvation(1, L, "^2»", 0.0f, "=", {}, Kv(A * A), {}, {}, Kv(B * B)), "#", NyRad(), "#",
        Ekvation(1, L, "^2»", 0.0f, "=", {}, Kv(S)), "#", NyRad(), "#", L, " = ±® ", Kvadrat(S), "¤# ", NyRad(), "#",
        L, " = ±", Längd(C), "#", NyRad(),
        "(Även ett negativt tal är lösning till ekvationen. Det kan inte accepteras eftersom vi söker längd på en "
        "sträcka. Visas så här) ",
        NyRad(), "#(", Ekvation(1, L, {}, 0.0f, "=", {}, -Tiondel(C)), " sträcka)# ", NyRad());
    const QString svar = Txt("ÓSvar:Ò Hypotenusan är #Ó", Längd(C), u, "Ò.# ", NyRad());
    SkrivUppgift(Nr,
                 Txt("I en rätvinklig triangel är kateterna #", Längd(A), u, "# och #", Längd(B), u, ".#", NyRad(),
                     "Hur lång är triangelns hypotenusa? "),
                 rader + svar, svar, 6, 16);
}

// Gives one leg and the hypotenuse and asks for the other leg. A is the sought side throughout,
// and S, the difference of the squares, equals A squared exactly.
void frmPythagoras::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    const Triangel tr = DraTriangel();
    const QString u = DraEnhet();
    const QString L = DraBokstav();
    const int r = DraVridning();
    long long A = tr.a, B = tr.b;
    const long long C = tr.c;
    // The swap lets either leg of the triple be the sought one. It must come before S, the
    // solution and the figure string, which all take B as the known leg.
    if (SH(1, 2) == 1) std::swap(A, B);
    const long long S = C * C - B * B;
    const QString L2 = Txt(L, "^2»");
    const QString rader =
        Txt("Antag att tredje sidan är #", L, u, ".# ", NyRad(), "Triangeln är rätvinklig. Då ger Pythagoras sats: ",
            NyRad(), "#", L2, " + ", Längd(B), "^2» = ", Längd(C), "^2»#", NyRad(), "#", L2, " = ", Längd(C),
            "^2» - ", Längd(B), "^2»# ", NyRad(), "#",
            Ekvation(1, L, "^2»", 0.0f, "=", {}, Kv(C * C), {}, {}, -Kv(B * B)), "#", NyRad(), "#",
            Ekvation(1, L, "^2»", 0.0f, "=", {}, Kv(S)), "#", NyRad(), "#", L, " = ±® ", Kvadrat(S), "¤# ", NyRad(),
            "#", L, " = ±", Längd(A), "#", NyRad(), "#(", Ekvation(1, L, {}, 0.0f, "=", {}, -Tiondel(A)),
            " sträcka)# ", NyRad());
    // The sought leg goes first and so becomes the base, the side that Nr5F leaves without a text.
    // Putting B first would print the answer in the figure.
    Plats(Nr).FigurParameter = Triangelsträng(Tiondel(A), Tiondel(B), Tiondel(C), r);
    const QString svar = Txt("ÓSvar:Ò Tredje sidan är #Ó", Längd(A), u, "Ò.# ", NyRad());
    SkrivUppgift(Nr, Txt("Beräkna tredje sidans längd i den här triangeln. Måtten har enheten ", u, ". "),
                 rader + svar, svar, 0, 17);
}

void frmPythagoras::Nr5F(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    // Only fields 2 and 3, the known leg and the hypotenuse, get numbers. The figure carries no
    // unit, which is why the question text names it.
    RitaRätvinklig(Parameter, Bredd, kIngen, TalTillSträng(CSng(d.Tal(2)), 1), TalTillSträng(CSng(d.Tal(3)), 1));
}

void frmPythagoras::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    const Triangel tr = DraTriangel();
    long long A = tr.a, B = tr.b;
    if (SH(1, 2) == 1) std::swap(A, B);
    // D must be formed after the swap, as it depends on which leg is sought. It is positive
    // because the hypotenuse is the longest side, so the division by 2D in the last step is
    // possible.
    const long long C = tr.c, D = C - A;
    const QString u = DraEnhet();
    const QString L = DraBokstav();
    // Both wordings state the same difference, once seen from the hypotenuse and once from the
    // leg; the solution is the same for both.
    const int v = SH(1, 2);
    const QString L2 = Txt(L, "^2»");
    const QString fråga =
        Txt("I en rätvinklig triangel är en katet #", Längd(B), u, ".# ",
            v == 1 ? Txt("Hypotenusan är #", Längd(D), u, "# längre än andra kateten. ")
                   : Txt("Andra kateten är #", Längd(D), u, "# kortare än hypotenusan. "),
            "Beräkna triangelns okända sidor. ");
    // D2x is the coefficient 2D of the x term. It is a length in tenths, so it goes through
    // Tiondel, while the squares go through Kv.
    const float B2 = Kv(B * B), D2 = Kv(D * D), D2x = Tiondel(2 * D);
    const QString rader = Txt(
        "Antag att andra kateten är #", L, u, ".# ", "I så fall är hypotenusan #(", L, " + ", Längd(D), ")", u, ".# ",
        NyRad(), "Pythagoras´ sats ger: ", NyRad(), "#", Längd(B), "^2» + ", L2, " = (", L, " + ", Längd(D),
        ")^2»# ", NyRad(), "#", Ekvation(B2, {}, {}, 1.0f, L, "^2»", 0.0f, "=", {}, 1.0f, L, "^2»", D2x, L, {}, D2),
        "#", NyRad(), "#", Ekvation(1, L, "^2»", -1.0f, L, "^2»", -D2x, L, {}, 0.0f, "=", {}, D2, {}, {}, -B2), "#",
        NyRad(), "#", Ekvation(-D2x, L, {}, 0.0f, "=", {}, Kv(D * D - B * B)), "#", NyRad(), "#",
        Ekvation(1, L, {}, 0.0f, "=", {}, Tiondel(A)), "#", NyRad());
    const QString svar = Txt("ÓSvar:Ò Andra kateten är #Ó", Längd(A), u, "Ò.# ", NyRad(), "Hypotenusan är #Ó",
                             Längd(C), u, "Ò.# ", NyRad());
    SkrivUppgift(Nr, fråga, rader + svar, svar, 7, 17);
}

// The one exercise whose answer is rounded, as the sides are measured values and not a scaled
// triple.
void frmPythagoras::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    const long long l = SH(26, 45);
    // The width is kept between about half and four fifths of the length, so the room has ordinary
    // proportions and the length is the longer side.
    const long long w = SH(CInt(l * 0.5), CInt(l * 0.8));
    const long long summa = l * l + w * w;   // hundredths of a square metre
    // The root of hundredths is tenths, hence the division by 10: 40 and 30 give 2500, then 50,
    // then 5.0 m. The kept zero matters, since the answer promises two significant digits.
    // Diagonals here lie between about 2.9 and 5.8 m, so one decimal gives just that.
    const QString diagonal = TalTillSträng(std::sqrt(static_cast<double>(summa)) / 10, 1, true);
    const int n = SH(1, 21);
    const int g = SH(0, 1);
    const QString namn = Namn(n, g == 1);
    const QString c = DraBokstav();
    // The squares are exact and written with an equals sign; only the last line, where the root is
    // rounded, uses Ã instead.
    const QString rader =
        Txt("Diagonalen är hypotenusa i en rätvinklig triangel. Pythagoras´ sats ger, om hypotenusan är #", c,
            " m:# ", NyRad(), "#", Längd(l), "^2» + ", Längd(w), "^2» = ", c, "^2»#", NyRad(), "#",
            Ekvation(-1, c, "^2»", 0.0f, "=", {}, -Kv(w * w), {}, {}, -Kv(l * l)), "#", NyRad(), "#",
            Ekvation(1, c, "^2»", 0.0f, "=", {}, Kv(summa)), "#", NyRad(), "#", c, " = ±® ", Kvadrat(summa), "¤# ",
            NyRad(), "Negativa värdet slopas (sträcka)", NyRad(), "#", c, " Ã ", diagonal, "#", NyRad());
    const QString svar = Txt("ÓSvar:Ò Diagonalen är #ÓÃ ", diagonal, " mÒ.# ", NyRad(),
                             "(Tvåsiffrig noggrannhet eftersom mätvärdena har det. ) ");
    SkrivUppgift(Nr,
                 Txt(namn, " mätte längd och bredd på ett rektangelformat rum. Längden var cirka #",
                     TalTillSträng(l / 10.0, 1, true), " m.# ", "Bredden var cirka # ",
                     TalTillSträng(w / 10.0, 1, true), " m.# ", "Hur lång är ungefär en diagonal på rummets golv? "),
                 rader + svar, svar, 7, 16);
}

// ---- templates for new types ------------------------------------------------

namespace {
// Empties the title in both forms and the remaining texts and figure flags only in the full form.
// It does not touch the answer text, the line count or the screen factor, which Nr8 sets itself.
void TomMall(Byte Nr, bool Kort) {
    Uppgiftsplats& p = Plats(Nr);
    p.Uppgiftsrubrik = QString();
    if (Kort) return;
    p.HarFigur = false;
    p.HarSvarsfigur = false;
    p.Uppgiftsbeskrivning = QString();
    p.Uppgiftstext = QString();
    p.Lösningstext = QString();
}
}  // namespace

void frmPythagoras::Nr8(Byte& Nr, bool Kort) {
    // The version is written before the short form returns, so it is set in both forms.
    Plats(Nr).UppgiftVersion = 60;
    TomMall(Nr, Kort);
    if (Kort) return;
    Uppgiftsplats& p = Plats(Nr);
    p.Svarstext = QString();
    p.Skrivrader = 0;
    p.SkärmFaktor = 11;
}
void frmPythagoras::Nr9(Byte& Nr, bool Kort) { TomMall(Nr, Kort); }
void frmPythagoras::Nr10(Byte& Nr, bool Kort) { TomMall(Nr, Kort); }
void frmPythagoras::Nr11(Byte& Nr, bool Kort) { TomMall(Nr, Kort); }

// Reads the string into a Figurdata and discards it; nothing is drawn.
void frmPythagoras::TomFigur(Byte, const QString& Parameter, float) { (void)Figurdata(Parameter); }

}  // namespace zok
