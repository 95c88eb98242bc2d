// The slope from two points (28, 29), the axis intercepts of a scrambled
// equation (30-32), k and m of y = kx + m (33-39, 33 with an answer figure)
// and the zero of y = kx + m (57, 58, reached only by a direct call).

#include "topics/funktionerlinjara/funktionerlinjara.h"
#include "topics/funktionerlinjara/funktionerlinjara_intern.h"

#include "core/delbarhet.h"
#include "core/markup.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utkoordinatsystem.h"

#include <cstdlib>

namespace zok {

using namespace funktionerlinjara;

namespace {

// Produces exercises about straight lines: slope from two points, where a line cuts the axes, and
// reading or writing k and m. Each Nr method stops if Huvud says no, then draws whole numbers
// under conditions that keep the arithmetic neat, and gives question, solution and answer to
// SkrivUppgift. Where an equation has to be solved, the answer is drawn first and the equation
// built from it, so the result is known without solving anything. DraSkärning, Bråkterm and
// Nollställe each serve a group of types, and Nr33 leaves k and m in its slot as text for Nr33s to
// draw.
const QString kLF = QStringLiteral("\n");
const QString kX = QStringLiteral("x");
const QString kY = QStringLiteral("y");

constexpr Uppgiftshuvud kHuvud28 =
    Huvudet("Beräkna k (positiva tal)", 3, "C",
            "Beräkna k med k-formeln. Endast positiva tal för koordinaterna. ");
constexpr Uppgiftshuvud kHuvud29 =
    Huvudet("Beräkna k (även negativa tal)", 4, "C",
            "Beräkna k med k-formeln. Koordinater så att alla problem med minustecken kommer med. ");
constexpr Uppgiftshuvud kHuvud30 = Huvudet(
    "Var skär 2x-3y=4   x-axeln?", 5, "C",
    "Hur man beräknar skärningen med x-axeln. Skärningen med x-axeln kallas nollställe. ");
constexpr Uppgiftshuvud kHuvud31 = Huvudet("Var har 2x=3y-6 nollställe ?", 5, "CT",
                                           "Samma uppgift som föregående, men med omformulerad fråga.  ");
constexpr Uppgiftshuvud kHuvud32 =
    Huvudet("Var skär 2x=3y-6  y-axeln? ", 5, "C", "Hur beräknar man en kurvas skärning med y-axeln?  ");
// The closing argument true is given for this type alone, the one that has an answer figure.
constexpr Uppgiftshuvud kHuvud33 = Huvudet(
    "Vad är 5 och -3 i y=5x-3? ", 6, "C",
    "Upptäck att talet framför x är lutningen. Upptäck att sista talet är skärningen med y-axeln. Ekvationen är "
    "skriven på k-form. ",
    true);
constexpr Uppgiftshuvud kHuvud34 = Huvudet(
    "k och m i y=3x-2? ", 4, "BDT",
    "Läs av lutning och skärning med y-axeln direkt ur en linjes ekvation skriven i k-form. ");
constexpr Uppgiftshuvud kHuvud35 = Huvudet(
    "k=2  m=3  Skriv ekv. ", 5, "BDT",
    "Lutningen och skärningen med y-axeln är givna. Ekvationen för linjen skall ges. ");
constexpr Uppgiftshuvud kHuvud36 = Version(
    Huvudet("k för y = 7 - x ? ", 4, "CD",
            "Ekvation skriven på k-form (x-termen slumpvis först eller sist i högerledet). x-termen har "
            "´´osynliga koefficienten´´ 1 eller -1. Frågan gäller k för linjen. "),
    70);
constexpr Uppgiftshuvud kHuvud37 = Version(
    Huvudet("k för y = 2x/3 - 8 ? ", 5, "CD",
            "Ekvation skriven på k-form (x-termen slumpvis först eller sist i högerledet). x-termen består av "
            "bråk där täljaren är x med koefficient. Frågan gäller k för linjen. "),
    70);
constexpr Uppgiftshuvud kHuvud38 = Version(
    Huvudet("k för y = x/3 - 7 ? ", 6, "CD",
            "Ekvation skriven på k-form (x-termen slumpvis först eller sist i högerledet). x-termen består av "
            "bråk där täljaren är bara x. Frågan gäller k för linjen. "),
    70);
constexpr Uppgiftshuvud kHuvud39 = Huvudet(
    "Lutningen på linjen 4x - 2y = 6 ? ", 6, "C",
    "Beräkna lutningen för en linje med given ekvation. Måste först skrivas på k-formeln (y lösas ut). ");

constexpr Uppgiftshuvud Nollställehuvud(const char* rubrik, const char* beskrivning) {
    // The header starts with every member at its default, and only the ones types 57 and 58 need
    // are set. Being constexpr, the function lets both headers be built at compile time.
    Uppgiftshuvud h{};
    h.version = 72;
    h.rubrik = rubrik;
    h.sökmärken = SökFast("AR7BR6");
    h.miniräknare = false;
    h.beskrivning = beskrivning;
    return h;
}
constexpr Uppgiftshuvud kHuvud57 = Nollställehuvud(
    "Var skär y = 2x - 5 x-axeln? ",
    "Givet linje i k-form. Beräkna var linjen skär x-axeln. I facit berättas att det kallas nollställe. ");
constexpr Uppgiftshuvud kHuvud58 = Nollställehuvud(
    "Var har y = 2x - 5 nollställe?  ",
    "Givet linje i k-form. Beräkna var linjen har sitt nollställe. (Samma uppgift som tidigare men med annan "
    "formulering.) ");

// A whole number in brackets when it is negative.
QString Parentes(int v) { return v < 0 ? Txt("(", v, ")") : Txt(v); }

// Types 28 and 29: "Beräkna lutningen ..." for P = (px, py), Q = (qx, qy).
QString KFråga(int px, int py, int qx, int qy) {
    return Txt("Beräkna lutningen för linjen genom punkterna (", px, ",", py, ") och (", qx, ",", qy,
               ") med hjälp av k-formeln. ");
}

// Types 30-32: the line a·s - a·v + b·t = 0 (s the axis asked about),
// shuffled by a random order of its terms and the "=" (digit 1).
struct Skärning {
    // E is the full shuffled equation. R is the same equation after the variable that is 0 on the
    // asked axis has been removed, and is what the solution shows after the substitution. fråga is
    // the finished question with E inside it.
    QString E, R, fråga;
    // The coordinate where the line cuts the asked axis, in other words the answer; it is drawn as
    // a number other than 0.
    int v = 0;
};
Skärning DraSkärning(bool yAxeln, const char* slut) {
    // Setting t = 0 in a·s - a·v + b·t = 0 leaves a·s = a·v, so s = v whatever a and b are. a
    // avoids 0, because the line must cut the axis, and also 1 and -1, so that a division remains
    // to be done. With a = 2, v = 3 and b = -4 on the x-axis, the line is 2x - 6 - 4y = 0.
    const int a = SlumpaHeltal(-6, 6, 1, -1, 0);
    const int v = SlumpaHeltal(-6, 6, 0);
    const int b = SlumpaHeltal(-6, 6, 0);
    // Terms 2 (the axis' variable), 3 (constant) and 4 (the other variable).
    int koeff[5] = {0, 0, a, -a * v, b};
    const QString bokstav[5] = {{}, {}, yAxeln ? kY : kX, {}, yAxeln ? kX : kY};
    const QString exponent[5] = {{}, {}, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1")};
    const QString ordning = SlumpaSiffror(4, false);
    // koeff is captured by reference on purpose: the signs changed in the loop below must be seen
    // here, both at once and when R is built.
    auto term = [&](int d, bool först) { return Term(först, koeff[d], bokstav[d], exponent[d]); };

    Skärning s;
    s.v = v;
    // högerled stays true once the equals sign has been passed. nySida is true only until the next
    // term is written, which tells Term that this term opens its side.
    bool högerled = false, nySida = false;
    for (int i = 1; i <= 4; ++i) {
        const int d = TeckenNummer(i, ordning).toInt();
        if (d == 1) {
            // A side without terms gets a 0, so an equals sign drawn first or last still makes a
            // complete equation.
            if (i == 1) s.E += QStringLiteral("0");
            s.E += QStringLiteral(" = ");
            if (i == 4) s.E += QStringLiteral(" 0");
            högerled = nySida = true;
        } else {
            const bool först = i == 1 || nySida;
            nySida = false;
            // A term that lands to the right of the equals sign changes sign, which keeps the
            // equation equivalent to the unshuffled one. In the example, the order 3214 gives -6 +
            // 2x = 4y. The new sign is stored, and the loop for R relies on it.
            if (högerled) koeff[d] = -koeff[d];
            s.E += term(d, först);
        }
    }
    // Dropping digit 4 removes the other variable and keeps the order of the rest, so R looks like
    // E with 0 put in. The order 3214 becomes 321, and R reads -6 + 2x = 0. The signs are already
    // right here and must not be turned a second time.
    QString kort = ordning;
    kort.remove(u'4');
    nySida = false;
    for (int i = 1; i <= 3; ++i) {
        const int d = TeckenNummer(i, kort).toInt();
        if (d == 1) {
            if (i == 1) s.R += QStringLiteral("0");
            s.R += QStringLiteral(" = ");
            if (i == 3) s.R += QStringLiteral(" 0");
            nySida = true;
        } else {
            s.R += term(d, i == 1 || nySida);
            nySida = false;
        }
    }
    s.fråga = Txt("Beräkna var linjen ", NyRad(), "#", s.E, "#", NyRad(), slut);
    return s;
}

// T(k) of types 33-35: k with at most one decimal.
QString T1(float k) { return TalTillSträng(k, 1, false); }

// Types 37 and 38: y = (t/n)x + m in one of four arrangements.
void Bråkterm(Byte Nr, bool baraX) {
    const int m = SH(-9, 9, 0);
    // c picks the arrangement: 1 and 2 give a positive slope, 3 and 4 a negative one, while 1 and
    // 3 put the x term first and 2 and 4 put m first.
    const int c = SH(1, 4);
    int n, t;
    if (baraX) {
        n = SH(3, 9);
        t = 1;
    } else {
        // Redraws until t/n is in lowest terms, so the slope in the answer needs no shortening.
        // Since n is at least 3, the range 2 to n - 1 is never empty, and t = n - 1 always fits,
        // so a valid pair exists for each n.
        do {
            n = SH(3, 9);
            t = SH(2, n - 1);
        } while (SGF(n, t) != 1);
    }
    // The mark that closes the fraction is part of s, because in cases 1 and 3 the sign of m
    // follows straight after the fraction. Cases 2 and 4 start with m, take its sign from minus
    // and close the fraction themselves. With t = 2, n = 5, m = -3 and c = 4 the line reads y = -3
    // - 2x/5.
    const QString s = m >= 0 ? QStringLiteral("¶ + ") : QStringLiteral("¶ - ");
    const QString minus = m < 0 ? QStringLiteral("- ") : QString();
    const int am = std::abs(m);
    const QString xt = baraX ? Txt("x÷", n) : Txt(t, "x÷", n);
    QString E;
    switch (c) {
        case 1: E = Txt("y = ß", xt, s, am); break;
        case 2: E = Txt("y = ", minus, am, " + ß", xt, "¶ "); break;
        case 3: E = Txt("y = - ß", xt, s, am); break;
        default: E = Txt("y = ", minus, am, " - ß", xt, "¶ "); break;
    }
    const QString bråk = Txt("ß", t, "÷", n, "¶ ");
    const QString K = c <= 2 ? bråk : (c == 3 ? Txt(" - ", bråk) : Txt("- ", bråk));
    const QString X = Txt("ß", xt, "¶ ");
    // The factoring is shown for the fraction without its sign; the sign of the slope appears only
    // in K.
    const QString R = Txt("#( ", X, "# kan faktoriseras till #", "ß", t, "÷", n, "¶ · ßx÷1¶ ", "# dvs #", "ß", t,
                          "÷", n, "¶ · x ", ")# ");
    const QString svar = Txt("#ÓSvar: k =  ", K, "Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Ange lutningen k för linjen ", NyRad(), "#", E, "# ", NyRad()), Txt(R, NyRad(), svar),
                 svar, 0, 11);
}

// Types 57 and 58: the zero of y = kx + g·k at x = -g.
void Nollställe(Byte Nr, bool skär) {
    const int k = SH(-6, 6, 0);
    // The equation is y = k(x + g) multiplied out, so the zero is the whole number -g. Keeping g
    // away from 0, k and -k means that the zero is never the origin and never equals the slope or
    // its opposite. With k = 2 and g = -3 the line is y = 2x - 6 and the zero is 3.
    const int g = SH(-6, 6, k, -k, 0);
    const int m = Gånger16(g, k);
    const QString e;
    const QString fråga = Txt("Beräkna var linjen till ekvationen ", "#",
                              Ekvation(1, kY, e, 0, QStringLiteral("="), e, k, kX, e, m, e, e), "# ", NyRad(),
                              skär ? "skär x-axeln. " : "har sitt nollställe. ", NyRad());
    QString l = skär ? Txt("[Punkten där linjen skär x-axeln har y-koordinaten 0 (noll). Vi söker den punkt "
                           "#(´´i värdetabellen´´),# ",
                           "som har y-koordinaten noll.] ", NyRad())
                     : Txt("[Med nollställe menas punkten där linjen skär x-axeln dvs där y-koordinaten noll.) ",
                           NyRad());
    l += Txt("Insättning av #y = 0# i ekvationen ger ", NyRad());
    l += Txt("#", Ekvation(0, QStringLiteral("="), e, k, kX, e, m, e, e), "# ", NyRad());
    l += Txt("#", Ekvation(-k, kX, e, 0, QStringLiteral("="), e, m, e, e), "# ", NyRad());
    // The division step is left out when k is 1 or -1, as there is nothing to divide by. For k =
    // -1 the row before already reads x = m, which equals -g, so the final row would only repeat
    // it. For k = 1 that row is -x = m, and x = -g is still needed.
    if (k != 1 && k != -1) l += Txt("# x = ß", m, "÷", -k, "¶#", NyRad());
    if (k != -1) l += Txt("#x = ", -g, "# ", NyRad());
    l += Txt(skär ? "ÓSvar:Ò Linjen skär x-axeln i punkten Ó" : "ÓSvar:Ò Linjen har nollställe i punkten Ó",
             Talpar(-g, 0, 0, false), "Ò ", NyRad());
    if (skär) l += Txt("(Punkter där grafer skär x-axeln kallas grafernas NOLLSTÄLLEN.) ", NyRad());
    // The answer text is passed empty for these two types; the answer stands only at the end of
    // the solution.
    SkrivUppgift(Nr, fråga, l, QString(), 0, 11);
}

}  // namespace

void frmFunktionerLinjara::Nr28(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud28)) return;
    const int qx = SlumpaHeltal(1, 5, 0);
    const int qy = SlumpaHeltal(1, 5, 0);
    int px, py, dx, dy;
    // P is always above and to the right of Q, so both differences are positive and at least 2.
    // The loop redraws until they share no factor, which gives a reduced fraction that is never a
    // whole number. For Q = (2, 3) and P = (9, 8) the slope is 5/7.
    do {
        px = SlumpaHeltal(7, 16, 0);
        py = SlumpaHeltal(7, 16, 0);
        dx = px - qx;
        dy = py - qy;
    } while (SGF(dy, dx) != 1);
    const QString svar = Txt("ÓSvar: k = #ß", dy, "÷", dx, "¶Ò# ", kLF);
    const QString lösning =
        Txt("k-formeln  #ßy¿2« - y¿1«÷x¿2« - x¿1«¶# ger #k = ß", py, " - ", qy, "÷", px, " - ", qx, "¶ ", "= ß",
            dy, "÷", dx, "¶# ", kLF, "(Eller med andra punkten först i formeln # k = ß", qy, " - ", py, "÷", qx,
            " - ", px, "¶ ", " = ß", -dy, "÷", -dx, "¶", " = ß", dy, "÷", dx, "¶)#", NyRad(), svar);
    SkrivUppgift(Nr, KFråga(px, py, qx, qy), lösning, svar, 0, 19);
}

void frmFunktionerLinjara::Nr29(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud29)) return;
    const int qx = SlumpaHeltal(-9, 9, 0);
    int qy, px, py;
    // The three loops give each point coordinates of opposite signs, place the points in opposite
    // quadrants and keep all four absolute values different, so a mixed-up coordinate is easy to
    // spot. The slope comes out negative and in lowest terms. For Q = (3, -5) and P = (-4, 6) the
    // differences are 11 and -7, and k is -11/7.
    do qy = SlumpaHeltal(-9, 9, 0, qx, -qx);
    while (qy * qx >= 0);
    do px = SlumpaHeltal(-9, 9, 0, qx, -qx);
    while (!(px * qx < 0 && std::abs(px) != std::abs(qy)));
    do py = SlumpaHeltal(-9, 9, 0, qx, -qx);
    // Absolute differences go into SGF, so the signs of dx and dy play no part in the test for a
    // common factor.
    while (!(SGF(std::abs(py - qy), std::abs(px - qx)) == 1 && px * py < 0 && std::abs(qy) != std::abs(py) &&
             std::abs(px) != std::abs(py)));
    const int dx = px - qx, dy = py - qy;
    // Writes the subtraction of v with the double minus resolved: subtracting -5 becomes + 5. The
    // solution shows the bracketed form first and this form next.
    auto minus = [](int v) { return v >= 0 ? Txt(" - ", v) : Txt(" + ", std::abs(v)); };
    const QString svar =
        Txt("ÓSvar: #k = ", dx * dy < 0 ? "-" : "", "ß", std::abs(dy), "÷", std::abs(dx), "¶Ò# ", kLF);
    const QString lösning = Txt("k-formeln  #ßy¿2« - y¿1«÷x¿2« - x¿1«¶# ger ", kLF, " #k = ß", py, " - ",
                                Parentes(qy), "÷", px, " - ", Parentes(qx), "¶ ", " = ß", py, minus(qy), "÷", px,
                                minus(qx), "¶ ", "= ß", dy, "÷", dx, "¶# ", NyRad(), svar);
    SkrivUppgift(Nr, KFråga(px, py, qx, qy), lösning, svar, 0, 11);
}

void frmFunktionerLinjara::Nr30(Byte& Nr, bool Kort) {
    // The description is stored before the header check, since the method may return right after
    // it.
    if (Kort) Plats(Nr).Uppgiftsbeskrivning = QString::fromUtf8(kHuvud30.beskrivning);
    if (!Huvud(Nr, Kort, kHuvud30)) return;
    // With false the asked axis is x, so s.v is an x-coordinate and s.R contains x but no y.
    const Skärning s = DraSkärning(false, " skär x-axeln. ");
    const QString svar = Txt("ÓSvar:Ò Linjen Óskär x-axeln i (", s.v, ",0)Ò. ", NyRad());
    const QString lösning =
        Txt("(Alla punkter på x-axeln har #y-koordinaten = 0.)# ", NyRad(), "Sätt #y = 0# i linjens ", "ekvation ",
            NyRad(), "#", s.R, "#", NyRad(), "(med lösningen) ", NyRad(), "#x = ", s.v, "# ", NyRad(), svar,
            NyRad(), "(En kurvas skärning med x-axeln kallas NOLLSTÄLLE.) ", NyRad());
    SkrivUppgift(Nr, s.fråga, lösning, svar, 2, 18);
}

void frmFunktionerLinjara::Nr31(Byte& Nr, bool Kort) {
    if (Kort) Plats(Nr).Uppgiftsbeskrivning = QString::fromUtf8(kHuvud31.beskrivning);
    if (!Huvud(Nr, Kort, kHuvud31)) return;
    // The same kind of line as in Nr30; what differs is the question's ending and the wording
    // around the answer.
    const Skärning s = DraSkärning(false, " har sitt nollställe. ");
    const QString svar = Txt("ÓSvar:Ò Linjen har Ónollstället i (", s.v, ",0)Ò. ", NyRad());
    const QString lösning = Txt("(Nollställe är linjens skärning med x-axeln.) ", NyRad(), "Sätt #y = 0# i linjens ",
                                "ekvation ", NyRad(), " #", s.R, "#", NyRad(), "(med lösningen) ", NyRad(), "#x = ",
                                s.v, "# ", NyRad(), svar);
    SkrivUppgift(Nr, s.fråga, lösning, svar, 3, 11);
}

void frmFunktionerLinjara::Nr32(Byte& Nr, bool Kort) {
    if (Kort) Plats(Nr).Uppgiftsbeskrivning = QString::fromUtf8(kHuvud32.beskrivning);
    if (!Huvud(Nr, Kort, kHuvud32)) return;
    // With true the letters trade places: y carries the term that is solved for and x is the one
    // set to 0. The value s.v is then the m of the line, as the closing remark in the solution
    // says.
    const Skärning s = DraSkärning(true, " skär y-axeln. ");
    const QString svar = Txt("ÓSvar:Ò Linjen Óskär y-axeln i (0,", s.v, ")Ò. ", NyRad());
    const QString lösning =
        Txt("(Alla punkter på y-axeln har x-koordinaten = 0.) ", NyRad(), "Sätt #x = 0# i linjens ", "ekvation ",
            NyRad(), "#", s.R, "#", NyRad(), "(med lösningen) ", NyRad(), "#y = ", s.v, "# ", NyRad(), svar,
            NyRad(),
            "(I matematiken brukar en linjes skärning med y-axeln betecknas med bokstaven m. Här är alltså #m = ",
            s.v, ".)# ");
    SkrivUppgift(Nr, s.fråga, lösning, svar, 0, 17);
}

void frmFunktionerLinjara::Nr33(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud33)) return;
    const int d = SlumpaHeltal(-2, 2, 0);
    // d gives the slopes -1.5, -0.5, 1.5 and 2.5. Halves are exact in a float and print fully with
    // one decimal, so the B answer is not a rounded value.
    const float k = static_cast<float>(2 * d + 1) / 2.f;
    const int m = SlumpaHeltal(-3, 3, 0);
    const QString e;
    const QString fråga =
        Txt("A/ Rita linjen ", NyRad(), "#y = ", Ekvation(k, kX, e, m, e, e), "# ", NyRad(),
            "B/ Uppskatta k med trappmetoden och läs av var linjen skär y-axeln (betecknas m). ", NyRad(),
            "C/ Jämför k och skärningen med y-axeln med koefficienterna i ekvationen. ");
    const QString A = Txt("ÓSvar: A/Ò Se figuren ", NyRad(), "ÓB/ k = ", T1(k), "Ò. Skärningen med y-axeln är ", m,
                          ". Dvs #Óm = ", m, "Ò# ", NyRad(),
                          "ÓC/Ò En linjes ekvation kan tydligen skrivas #Óy = kx + mÒ,# där Ók är linjens "
                          "lutningÒ och Óm skärningen med y-axelnÒ. ");
    SkrivUppgift(Nr, fråga, Txt(A, NyRad(), "(y = kx + m kallas linjens ekvation på k-form.) "), A, 0, 88);
    // The parameter is slope, separator, intercept, such as 1.5£-2. Nr33s depends on this order
    // when it takes the text apart.
    Plats(Nr).FigurParameterSvar = Txt(Punkttext(k), "£", Punkttext(m));
}

void frmFunktionerLinjara::Nr33s(Byte, const QString& Parameter, float Bredd) {
    // A parameter that cannot be read as a line draws nothing at all, not even the axes. Otherwise
    // first is the slope and second the intercept.
    const auto l = LäsLinje(Parameter);
    if (!l) return;
    frmUtKoordinatsystem& ks = UtKoordinatsystem();
    ks.Koordinatsystem(Bredd);
    ks.FunktionsKurva(QStringLiteral("L"), Bredd, l->first, l->second);
}

void frmFunktionerLinjara::Nr34(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud34)) return;
    float k;
    // The possible slopes are 0.5, 1.5 and 2 with either sign. 1 and -1 are kept out because Q
    // writes the number directly in front of x, and would otherwise read 1x; 0 is redrawn since
    // the x term would vanish.
    do k = static_cast<float>(SlumpaHeltal(-4, 4, 2, -2)) / 2.f;
    while (k == 0);
    const int m = SlumpaHeltal(-3, 3, 0, 2 * k, -2 * k);
    const QString Q = Txt("#y = ", T1(k), "x", m < 0 ? " - " : " + ", std::abs(m), "# ");
    const QString Pk = Txt("Lutningen #Ók = ", T1(k), "Ò# (talet framför x) ");
    const QString Pm = Txt("Linjen Óskär y-axeln i (0,", m, ")Ò (talet sist i ekvationen #m = ", m, ")# ");
    // h decides which of the two questions is A. The answer tests the same h, so its parts follow
    // the order of the question.
    const int h = SlumpaHeltal(1, 2, 0);
    const QString fråga =
        Txt("Ekvationen för en linje är given ", NyRad(), Q, " ", NyRad(), "A/ ",
            h == 1 ? Txt("Ange linjens lutning. ", NyRad(), "B/ ", "Var skär linjen y-axeln. ")
                   : Txt("Var skär linjen y-axeln. ", NyRad(), "B/ ", "Ange linjens lutning. "));
    const QString A = Txt("ÓA/Ò ", h == 1 ? Pk : Pm, NyRad(), "ÓB/Ò ", h == 1 ? Pm : Pk);
    SkrivUppgift(Nr, fråga, Txt("(Linjen är skriven i k-form dvs man har löst ut y.) ", NyRad(), A), A, 0, 11);
}

void frmFunktionerLinjara::Nr35(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud35)) return;
    // Slopes of 1 and -1 can occur here, unlike in Nr34, and so the x term is written by Term
    // instead of by joining a number to the letter.
    const float k = static_cast<float>(SlumpaHeltal(-4, 4, 0)) / 2.f;
    const int m = SlumpaHeltal(-3, 3, 0);
    const QString e;
    const QString Q =
        Txt(" y = ", Term(true, k, kX, QStringLiteral("1"), e, e, e, e, e, e, 1, 0), Term(false, m), " ");
    // Only the order in which the two facts are given changes with h; the equation in the answer
    // is the same.
    const int h = SlumpaHeltal(1, 2, 0);
    const QString Sk = Txt("har lutningen ", T1(k));
    const QString Sm = Txt("skär y-axeln i punkten (0,", m, ")");
    const QString fråga =
        Txt("En linje ", h == 1 ? Sk : Sm, " och ", h == 1 ? Sm : Sk, ". Skriv linjens ekvation i k-form. ");
    const QString svar = Txt("ÓSvar:Ò Linjens ekvation blir #Ó", Q, "Ò# ");
    SkrivUppgift(Nr, fråga, svar, svar, 2, 11);
}

void frmFunktionerLinjara::Nr36(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud36)) return;
    const int m = SH(-5, 5, 0);
    const int c = SH(1, 4);
    // c = 1 and 2 give slope 1, c = 3 and 4 give -1, and odd values put the x term first. With c =
    // 4 and m = 5 the line is y = 5 - x and the answer is -1.
    const float k = c <= 2 ? 1.f : -1.f;
    const bool xFörst = c == 1 || c == 3;
    // The function needs its namespace written out because the local string E hides it, already
    // within its own initializer.
    const QString E = xFörst ? funktionerlinjara::E({{1, kY}, Lika(), {k, kX}, {float(m), QString()}})
                             : funktionerlinjara::E({{1, kY}, Lika(), {float(m), QString()}, {k, kX}});
    const QString svar = Txt("#ÓSvar: k =  ", Taltext(k), "Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Ange lutningen k för linjen ", NyRad(), "#", E, "# ", NyRad()),
                 Txt("[Lutningen är talet framför x-termen, när ekvationen som här är skriven på k-form (dvs "
                     "börjar y = ...). Ettor skrivs inte ut.] ",
                     NyRad(), svar),
                 svar, 0, 11);
}

void frmFunktionerLinjara::Nr37(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud37)) return;
    Bråkterm(Nr, false);
}

void frmFunktionerLinjara::Nr38(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud38)) return;
    Bråkterm(Nr, true);
}

void frmFunktionerLinjara::Nr39(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud39)) return;
    const int k = SlumpaHeltal(-5, 5, 0);
    const int m = SlumpaHeltal(-5, 5, 0, k);
    // c is the factor in front of y. With 0 there would be no y left to solve for, and with 1 or
    // -1 no real division, so all three are avoided.
    const int c = SlumpaHeltal(-5, 5, 0, 1, -1);
    const QString fråga = Txt("Vilken lutning har linjen som ges av följande ekvation?  ", NyRad(), " ", kLF, "#",
                              E(BlandadLinje(k, m, c)), "# ", kLF);
    auto rad = [](int a, int b, int d) {
        return E({{float(a), kY}, Lika(), {float(b), kX}, {float(d), QString()}});
    };
    const QString svar = Txt("ÓSvar:Ò  Lutningen är Ó", k, "Ò ", NyRad());
    QString l = Txt("(Ekvationen skrivs på k-form dvs y löses ut. ) ", kLF, "#", rad(c, k * c, m * c), "# ", NyRad());
    // A negative c gets an extra row where all signs are turned before the division. With k = 2, m
    // = -3 and c = -2 the rows are -2y = -4x + 6, then 2y = 4x - 6, then y = 2x - 3.
    if (c < 0) l += Txt("#", rad(-c, -k * c, -m * c), "# ", kLF);
    l += Txt(LinjeEkv(k, m), NyRad(), "(Lutningen är talet framför x när man löst ut y.) ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, l, svar, 2, 11);
}

void frmFunktionerLinjara::Nr57(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud57)) return;
    Nollställe(Nr, true);
}

void frmFunktionerLinjara::Nr58(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud58)) return;
    Nollställe(Nr, false);
}

}  // namespace zok
