// The graphs of f, f ' and f '' together: a quadratic's three graphs drawn
// and read (88), and a cubic's three graphs identified (89).

#include "topics/funktionerpolynom/funktionerpolynom.h"
#include "topics/funktionerpolynom/funktionerpolynom_intern.h"

#include "core/polynom.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "figures/utkoordinatsystem.h"

namespace zok {

using namespace funktionerpolynom;

namespace {

// Builds and draws two exercises that show a function with its first and second derivatives in one
// coordinate system. Nr88 and Nr89 choose the numbers and store them in the exercise's slot as a
// string of fields separated by £. The drawing methods take such a string, split it with
// Fältdelning and fetch the fields by number, so the field order must be changed in writer and
// reader together. They draw through the object from UtKoordinatsystem, the axes first, then the
// curves and last the names.
constexpr Uppgiftshuvud kNr88 =
    Huvudet(71, "Rita f(x) (2-grad), f '(x) och f ''(x) i koords. ", 7, "C", true,
            "Rita grafen till en given andragradsfunktion f(x) och i samma koordinatsystem graferna till dess derivata "
            "och andraderivata. Slutsatser om f(x) från graferna till f '(x) och f ''(x)? ",
            false, true);
constexpr Uppgiftshuvud kNr89 =
    Huvudet(71, "Tre grafer - Vilken är f(x)?,  f '(x)?,  f ''(x)?", 7, "R", false,
            "Graferna till en tredjegradsfunktion och dess första- och andraderivator visas i samma koordinatsystem. "
            "Uppgift: Vilken graf är vad? Motivera. ",
            true, true);

// The names of the derivatives: "f '" and "f ''" for the letter f (or the
// text "f "), L' and L'' otherwise.
QString Derivatanamn(const QString& L, const char* primtecken) {
    return Txt(L == u"f" ? QStringLiteral("f ") : L, primtecken);
}

// The y-axis label of both exercises' figures.
QString Axelnamn(const QString& L, const QString& D1, const QString& D2) {
    return Txt(L, "(x), ", D1, "(x), ", D2, "(x)");
}

// 89's three graphs from the figure string (with the names on them when
// namn is set).
void TreGrafer(const QString& Parameter, float Bredd, bool namn) {
    // Fields 1-4 are the cubic's coefficients, 5-7 the first derivative's, 8-9 the second's, 10-12
    // the x-values where the names go and 13-15 the names, in the order Nr89 writes them.
    const Fältdelning f(KommaTillpunkt(Parameter), 15);
    // Nr89 may store the letter as "f " with a blank; left(1) keeps the letter alone.
    const QString L = f.Text(13).left(1), D1 = f.Text(14), D2 = f.Text(15);
    const auto v = [&](int i) { return static_cast<float>(f.Tal(i)); };
    const float x0 = v(10), x1 = v(11), x2 = v(12);
    // The heights of the three curves at x0, x1 and x2, by Horner's scheme. The PunktK calls below
    // repeat the same expressions, so a change to one must be made in the other. Without names the
    // list is empty.
    const std::vector<Etikettpunkt> namnen =
        namn ? std::vector<Etikettpunkt>{{x0, ((v(1) * x0 + v(2)) * x0 + v(3)) * x0 + v(4)},
                                         {x1, (v(5) * x1 + v(6)) * x1 + v(7)},
                                         {x2, v(8) * x2 + v(9)}}
             : std::vector<Etikettpunkt>{};
    KoordinatsystemMedAxeltext(Bredd, Axelnamn(L, D1, D2),
                               {{f.Tal(1), f.Tal(2), f.Tal(3), f.Tal(4)}, {0, f.Tal(5), f.Tal(6), f.Tal(7)},
                                {0, 0, f.Tal(8), f.Tal(9)}},
                               namnen);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    k.FunktionsKurva(QStringLiteral("T"), Bredd, f.Tal(1), f.Tal(2), f.Tal(3), f.Tal(4));
    k.FunktionsKurva(QStringLiteral("a"), Bredd, f.Tal(5), f.Tal(6), f.Tal(7));
    k.FunktionsKurva(QStringLiteral("L"), Bredd, f.Tal(8), f.Tal(9));
    // The question's figure ends here; the names would give the answer away.
    if (!namn) return;
    k.PunktK(Bredd, x0, ((v(1) * x0 + v(2)) * x0 + v(3)) * x0 + v(4), Txt(L, "(x) "), 0, 0, 12, -6, 6, -6, 6, true,
             false);
    k.PunktK(Bredd, x1, (v(5) * x1 + v(6)) * x1 + v(7), Txt(D1, "(x) "), 0, 0, 12, -6, 6, -6, 6, true, false);
    k.PunktK(Bredd, x2, v(8) * x2 + v(9), Txt(D2, "(x) "), 0, 0, 12, -6, 6, -6, 6, true, false);
}

}  // namespace

void frmFunktionerPolynom::Nr88(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr88)) return;
    const Heltal c = SH(3, 5);
    const bool max = SH(0, 1) == 1;
    const QString L = Funktionsbokstav(true);
    const QString D1 = Derivatanamn(L, "'"), D2 = Derivatanamn(L, "''");
    const QString x = QStringLiteral("x"), kv = QStringLiteral("²");
    const QString uttryck = max ? Ekv({Del(c), Del(-1, x, kv)}) : Ekv({Del(1, x, kv), Del(-c)});
    const float xf = -2.9f;
    // The function's name is placed at x = -2.9 on its curve: with c = 4 and a maximum, y = 4 -
    // 8.41 = -4.41.
    const float yf = max ? static_cast<float>(c) - xf * xf : xf * xf - static_cast<float>(c);
    // Fields 5-6 are a point on the derivative at x = -2: the maximum's -2x gives 4 there, the
    // minimum's 2x gives -4.
    Plats(Nr).FigurParameterSvar = Txt(c, "£", max ? 1 : 0, "£", Taltext(xf), "£", Taltext(yf), "£", -2, "£",
                                       max ? 4 : -4, "£", -2, "£", 2, "£", L, "£", D1, "£", D2);
    const QString fråga =
        Txt("Rita i miniräknaren grafen till funktionen ", NyRad(), "#", L, "(x) = ", uttryck, "# ", NyRad(),
            "Beräkna funktionens derivata och rita dess graf i samma koordinatsystem. ",
            "Beräkna funktionens andraderivata och rita dess graf i samma koordinatsystem. ", NyRad(),
            "A/ Vad ´´berättar´´ derivatans graf om funktionen?  ", NyRad(),
            "B/ Vad ´´berättar´´ andraderivatans graf om funktionen? ", NyRad());
    const QString lösning =
        max ? Txt("ÓA/Ò #", D1, "(x) > 0# för #x < 0# (positiv lutning till vänster om origo) ", " och #", D1,
                  "(x) < 0# för #x > 0# (negativ lutning till höger om origo) ",
                  " innebär Ómaxpunkt för funktionen när #x = 0.#Ò ", NyRad(), "ÓB/Ò  #", D2,
                  "(x) < 0# för alla x innebär överallt avtagande förstaderivata (minskande lutning). ",
                  "f(x) är Óöverallt konvex sedd uppifrånÒ (´´ledsen mun´´). ", NyRad())
            : Txt("ÓA/Ò #", D1, "(x) < 0# för #x < 0# (negativ lutning till vänster om origo) ", " och #", D1,
                  "(x) > 0# för #x > 0# (positiv lutning till höger om origo) ",
                  " innebär Óminpunkt för funktionen när #x = 0.#Ò ", NyRad(), "ÓB/Ò  #", D2,
                  "(x) > 0# för alla x innebär överallt växande förstaderivata (ökande lutning). ",
                  "f(x) är Óöverallt konkav sedd uppifrånÒ (´´glad mun´´). ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, lösning, 0, 68);
}

void frmFunktionerPolynom::Nr88s(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    const Fältdelning f(KommaTillpunkt(Parameter), 11);
    const double c = f.Heltal16(1);
    const bool max = f.Heltal16(2) != 0;
    const QString L = f.Text(9).left(1), D1 = f.Text(10), D2 = f.Text(11);
    // s folds both cases into one: the function is sx² - sc, its derivative 2sx and its second
    // derivative 2s. For s = -1 that is c - x², -2x and -2.
    const int s = max ? -1 : 1;
    KoordinatsystemMedAxeltext(Bredd, Axelnamn(L, D1, D2), {{0, 1.0 * s, 0, -s * c}, {0, 0, 2.0 * s, 0}, {0, 0, 0, 2.0 * s}},
                               {{f.Tal(3), f.Tal(4)}, {f.Tal(5), f.Tal(6)}, {-5, 2.0 * s}});
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    k.FunktionsKurva(QStringLiteral("a"), Bredd, s, 0, -s * c);
    k.FunktionsKurva(QStringLiteral("L"), Bredd, 2 * s, 0);
    // Slope 0 makes this straight line the constant second derivative.
    k.FunktionsKurva(QStringLiteral("L"), Bredd, 0, 2 * s);
    k.PunktK(Bredd, f.Tal(3), f.Tal(4), Txt(L, "(x) "), 0, 0, 12, -6, 6, -6, 6, true, false);
    k.PunktK(Bredd, f.Tal(5), f.Tal(6), Txt(D1, "(x)"), 0, 0, 12, -6, 6, -6, 6, true, false);
    k.PunktK(Bredd, -5, 2 * s, Txt(D2, "(x)"), 0, 0, 12, -6, 6, -6, 6, true, false);
}

void frmFunktionerPolynom::Nr89(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr89)) return;
    const QString dragen = SlumpaBokstav(QStringLiteral("f"), QStringLiteral("h"), true);
    // The letter is drawn even when the flag replaces it, so the flag does not change whether the
    // draw is made. The blank in "f " is trimmed before the derivatives are named, because
    // Derivatanamn compares with "f" alone.
    const QString L = Flaggor().VanligaBeteckningar ? QStringLiteral("f ") : dragen;
    const QString D1 = Derivatanamn(L.trimmed(), "'"), D2 = Derivatanamn(L.trimmed(), "''");
    const Heltal x1 = SH(-4, -2);
    const Heltal x2 = SH(2, 4);
    Heltal y1 = 0, y2 = 0;
    // Redraws until the extreme values differ by at least 6: 2 and -3 are rejected, 2 and -4
    // accepted.
    do {
        y1 = SH(2, 5);
        y2 = SH(-5, -2);
    } while (y1 - y2 <= 5);
    const bool maxFörst = SH(1, 2) == 1;
    // Negating both values makes x1 the minimum and x2 the maximum and leaves their distance
    // unchanged.
    if (!maxFörst) {
        y1 = static_cast<Heltal>(-y1);
        y2 = static_cast<Heltal>(-y2);
    }
    const Fältdelning k(KommaTillpunkt(KoeffTredjeGradExtrem(x1, y1, x2, y2)), 4);
    const auto a = static_cast<float>(k.Tal(1)), b = static_cast<float>(k.Tal(2)), c = static_cast<float>(k.Tal(3)),
               d = static_cast<float>(k.Tal(4));
    const float a3 = 3 * a, b2 = 2 * b, a6 = 2 * a3;
    // The zero of the second derivative 6ax + 2b, which for a cubic lies midway between the
    // extreme points: x1 = -2 and x2 = 4 give 1. The solution text uses it as the place where the
    // line changes sign and the curve its bend.
    const float xi = -b2 / a6;
    // Fields 10-12 put the function's name one step right of the first extreme point, the
    // derivative's at the vertex of its parabola, midway between the roots, and the second
    // derivative's at 1.5.
    const QString data = Txt(Taltext(a), "£", Taltext(b), "£", Taltext(c), "£", Taltext(d), "£", Taltext(a3), "£",
                             Taltext(b2), "£", Taltext(c), "£", Taltext(a6), "£", Taltext(b2), "£",
                             Taltext(static_cast<float>(x1 + 1)), "£", Taltext(static_cast<float>(x1 + x2) / 2), "£",
                             Taltext(1.5f), "£", L, "£", D1, "£", D2);
    // Both figures get the same string; Nr89f and Nr89s differ only in the flag they pass to
    // TreGrafer, which decides whether the names are drawn.
    Plats(Nr).FigurParameter = data;
    Plats(Nr).FigurParameterSvar = data;
    const QString fråga = Txt("Här visas graferna till en funktion ", L, "(x) och dess första- och andraderivator. ",
                              "Vilken graf hör till respektive ", L, "(x), ", D1, "(x) och ", D2, "(x)?  ",
                              "Ditt svar skall motiveras. ");
    const QString Xi = TalTillSträng(xi, 1, false);
    // A maximum before a minimum means a positive leading coefficient, so the line is negative to
    // the left of xi and the curve bends downwards there; the other order reverses each statement.
    const QString lösning =
        Txt("Räta linjen är grafen till #", D2, maxFörst ? "(x).# Den är negativ för #x < " : "(x).# Den är positiv för #x < ",
            Xi, ".#", "För #x < ", Xi, "# är alltså grafen till ", L,
            maxFörst ? "(x) konvex uppifrån (´´ledsen mun´´). Tvärtom för x > "
                     : "(x) konkav uppifrån (´´glad mun´´). Tvärtom för x > ",
            Xi, ". ", NyRad(), "Parabeln är grafen till ", D1, "(x). Lutningen på #", L, "(x)# är noll när  #x = ",
            TalTillSträng(x1, 0, false), "#och när #x = ", TalTillSträng(x2, 0, false), "#  ",
            "Tillsammans ger det att #", L,
            maxFörst ? "(x)# har (lokalt) max  då #x = " : "(x)# har (lokalt) min  då #x = ",
            Taltext(static_cast<float>(x1)), maxFörst ? "# samt (lokalt) min då #x = " : "# samt (lokalt) max då #x = ",
            Taltext(static_cast<float>(x2)), ".# ", NyRad());
    SkrivUppgift(Nr, fråga, Txt(lösning, "Alla avläsningar approximativa. "), lösning, 0, 18);
}

void frmFunktionerPolynom::Nr89f(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    TreGrafer(Parameter, Bredd, false);
}

void frmFunktionerPolynom::Nr89s(Byte, const QString& Parameter, float Bredd) {
    SparatLäge sparat;
    TreGrafer(Parameter, Bredd, true);
}

}  // namespace zok
