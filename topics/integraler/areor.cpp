// Areas under straight lines: the triangle under a line through the origin
// (9), a trapezoid as a difference of triangles (10), a trapezoid under a
// line with intercept m from 0 (11) and from a to b (12), and the parabola
// over hatched strips (25). The slope k is s/10 with s even; every shown
// area is computed in hundredths from the whole numbers.

#include "topics/integraler/integraler.h"
#include "topics/integraler/integraler_intern.h"

#include "core/slumptal.h"
#include "core/uppgiftsplatser.h"

#include <algorithm>

namespace zok {

using namespace integraler;

namespace {

// Types 9 to 12 share this text as the nivåer argument of their headers; type 25 passes its own.
constexpr const char* kLinjeNivåer = "Ns3ytSTYE";

// The closing true and false say that the type has a figure but no answer figure, which has to
// agree with its row in the constructor's route table, where Nr9F is the only figure method. The
// same holds for the four headers below.
constexpr Uppgiftshuvud kNr9 = Huvudet(171230, "Upptäck: Primitiv funktion ger arean under  ", kLinjeNivåer, 4, "C",
                                       "Upptäck att man verkar kunna beräkna arean på en triangel under linje genom "
                                       "origo genom att använda primitiva funktionen till linjen.  ",
                                       true, false);
constexpr Uppgiftshuvud kNr10 = Huvudet(171230, "Arean under origolinje bas mellan A och B  ", kLinjeNivåer, 4, "C",
                                        "Kan primitiva funktionen även användas för arean på parallelltrapets under "
                                        "linje genom origo?  ",
                                        true, false);
constexpr Uppgiftshuvud kNr11 = Huvudet(171230, "Area under linje med positivt m ", kLinjeNivåer, 4, "C",
                                        "Pröva om m fungerar på primitiva funktionen för arean på parallelltrapetset "
                                        "under linje genom m på y-axeln.  ",
                                        true, false);
constexpr Uppgiftshuvud kNr12 = Huvudet(171230, "Arean intervall a...b   m > 0 ", kLinjeNivåer, 4, "C",
                                        "Verifiera att primitiva funktionen med F(0) = m fungerar även för "
                                        "parallelltrapets med bas mellan x = a och x = b under linje med f(0) = m. ",
                                        true, false);
constexpr Uppgiftshuvud kNr25 =
    Huvudet(60, "Parabel med parallelltrapetser ", "s3ytSTYEN", 0, "C", " ", true, false);

// (a, b) with b - a at least 2: (2, 4), (2, 5) or (3, 5).
void Bas(long& a, long& b) {
    // Of the four pairs the two draws can give, only (3, 4) is thrown back, so the strip from a to
    // b is 2 or 3 units wide.
    do {
        b = SH(4, 5);
        a = SH(2, 3);
    } while (b - a < 2);
}

// m and s = 10·k with m + s below 8.
void Linje(long& m, long& s) {
    // The bound throws back s = 8 whatever m is, and lets s = 6 through only with m = 1. It keeps
    // the line inside the window that ends at y = 6: the highest case, m = 3 and s = 4, reaches
    // 0.4·6 + 3 = 5.4 at the right edge.
    do {
        m = SH(1, 3);
        s = 2 * SH(1, 4);
    } while (m + s >= 8);
}

// Joins the numbers with £, so {7, -1, -1} becomes "7£-1£-1". Linjefigur reads the fields by
// position, counted from 1, which fixes the order in the Nr methods: steps, least x, least y,
// right end, s, lines per unit, a, b, m.
QString Heltalsfält(std::initializer_list<long> v) {
    QString s;
    for (long x : v) s += (s.isEmpty() ? QString() : QStringLiteral("£")) + Txt(x);
    return s;
}

}  // namespace

void frmIntegraler::Nr9(Byte& Nr, bool Kort) {
    // When Huvud returns false the method stops before any number is drawn, and neither texts nor
    // figure parameter are written here. The other types open the same way.
    if (!Huvud(Nr, Kort, kNr9)) return;
    // Because s is twice d, the coefficient k/2 = d/10 needs just one decimal. With b = 5 and s =
    // 12 the height k·b is 6, the top of the figure's window.
    const long b = SH(3, 5), d = SH(2, 6, 5), s = 2 * d;
    // b = 3 and s = 6 give 5·9·6 = 270, shown as 2,7: half of the base 3 times the height 1,8.
    const long A = 5 * b * b * s;   // b·(b·k)/2 in hundredths
    const QString fråga = Txt("ÓA/Ò Uppskatta funktionen f(x) för linjen genom origo i figuren. ", NyRad(),
                              "ÓB/Ò Beräkna markerade triangelns area med vanliga formeln. ", NyRad(),
                              "ÓC/Ò Ange primitiva funktionen F(x) genom origo till f(x). ", NyRad(),
                              "ÓD/Ò Beräkna värdet av F(", b, "). ", NyRad());
    // The height k·b from its tenths: 1,8, never a float's 1,8000001.
    const QString lösning =
        Txt("ÓA/Ò f(x) = ", T(s / 10.0, 3), "x ", NyRad(), "ÓB/Ò A = ß", b, "·", T(double(s * b) / 10.0, 1),
            "÷2¶ ger #A = ", Hundradelar(A, 3), " (Ae)# ", NyRad(), "ÓC/Ò F(x) = ", Hundradelar(5 * s, 3), "x² ",
            NyRad(), "ÓD/Ò F(", b, ") = ", Hundradelar(5 * s), "·", b, "·", b, " =  ", Hundradelar(A, 3),
            " d.v.s. lika med arean ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, lösning, 0, 91);
    // The figure gets s rather than k, and Linjefigur divides it by 10, so text and drawing rest
    // on the same whole number.
    Plats(Nr).FigurParameter = Heltalsfält({7, -1, -1, b, s, 7});
}

void frmIntegraler::Nr10(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr10)) return;
    const long s = 2 * SH(2, 6, 5);
    long a = 0, b = 0;
    Bas(a, b);
    // a = 2, b = 5 and s = 6 give Aa = 120 and Ab = 750, so the strip is 630 hundredths, shown as
    // 6,3.
    const long Aa = 5 * s * a * a, Ab = 5 * s * b * b;   // hundredths
    const QString fråga =
        Txt("Exempel tycks visa att primitiva funktionen till linjer genom origo kan användas för att beräkna arean "
            "på en triangel under linjen. ",
            NyRad(), "ÓA/Ò Hur kan man i så fall beräkna arean på det markerade området här? ", NyRad(),
            "ÓB/Ò Redovisa en beräkning av arean. ", NyRad(), NyRad());
    const QString lösning =
        Txt("ÓA/Ò Arean är differensen mellan triangeln med basen MB och triangeln med basen MA. ", NyRad(),
            "ÓB/Ò Linjens ekvation: #f(x) = ", T(s / 10.0, 2), "x# ", NyRad(), "En primitiv ekvation: #A(x) = ",
            Hundradelar(5 * s, 3), "x²# ", NyRad(), "Lilla triangeln: #A(", a, ") = ", Hundradelar(5 * s), "·", a,
            "·", a, " = ", Hundradelar(Aa, 3), "# ", NyRad(), "Stora triangeln: #A(", b, ") = ", Hundradelar(5 * s),
            "·", b, "·", b, " =  ", Hundradelar(Ab, 3), "# ", NyRad(), "Differens: #", Hundradelar(Ab, 3), " - ",
            Hundradelar(Aa, 3), " = ", Hundradelar(Ab - Aa, 3), "# ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, lösning, 0, 91);
    // b stands in field 4, where the hatching ends, and again in field 8; a in field 7 decides
    // where the hatching begins.
    Plats(Nr).FigurParameter = Heltalsfält({7, -1, -1, b, s, 7, a, b});
}

void frmIntegraler::Nr11(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr11)) return;
    const long b = SH(4, 5);
    long m = 0, s = 0;
    Linje(m, s);
    const long fb = 10 * s * b + 100 * m;            // f(b) in hundredths
    // b = 4, m = 2 and s = 4 give fb = 360 and Ab = 320 + 800 = 1120. The trapezoid formula
    // agrees: 4·(2 + 3,6)/2 = 11,2.
    const long Ab = 5 * s * b * b + 100 * m * b;     // A(b) = trapezoid, hundredths
    // With m = 1 the coefficient is left out, so that the solution reads "+ x" and not "+ 1x".
    const QString c = m == 1 ? QString() : Txt(m);
    const QString fråga =
        Txt("Primitiva funktioner utan konstant kan ge arean på områden under linjer genom origo. ", NyRad(),
            "Pröva om primitiva funktionen med ", m, " som konstant ger arean under den här linjen där #m = ", m,
            ".# ", NyRad(), "ÓA/Ò Redovisa en beräkning. ", NyRad(),
            "ÓB/Ò Beräkna områdets area med den vanliga formeln i formelbladet. ", NyRad(), NyRad());
    const QString lösning =
        Txt("ÓA/Ò Linjens ekvation: #f(x) = ", T(s / 10.0, 2), "x + ", m, "# ", NyRad(),
            "Primitiv ekvation: #A(x) = ", Hundradelar(5 * s, 3), "x² + ", c, "x# ", NyRad(), " #A(", b, ") = ",
            Hundradelar(5 * s), "·", b, "·", b, " + ", m, "·", b, " = ", Hundradelar(Ab, 3), "# ", NyRad(),
            "ÓB /Ò Parallelltrapets: ", NyRad(), "#ß", b, "·(", m, " + ", Hundradelar(fb, 3), ")÷2¶  = ",
            Hundradelar(Ab, 3), "# ", NyRad(), "(Beräkningarna ger samma area.) ");
    SkrivUppgift(Nr, fråga, lösning, lösning, 0, 91);
    // The 0 and the second b fill fields 7 and 8 so that m lands in field 9, where Linjefigur
    // looks for it.
    Plats(Nr).FigurParameter = Heltalsfält({7, -1, -1, b, s, 7, 0, b, m});
}

void frmIntegraler::Nr12(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr12)) return;
    long a = 0, b = 0, m = 0, s = 0;
    Bas(a, b);
    Linje(m, s);
    // The last term makes A(0) = m, as the exercise text has it. It cancels in A(b) - A(a), so the
    // difference is still the area of the strip.
    const auto A = [&](long x) { return 5 * s * x * x + 100 * m * x + 100 * m; };   // hundredths
    const long fa = 10 * s * a + 100 * m, fb = 10 * s * b + 100 * m;
    // a = 2, b = 5, m = 3 and s = 4 give fa = 380, fb = 500 and Tr = 3·880/2 = 1320. The other way
    // gives the same: A(5) - A(2) = 2300 - 980 = 1320, shown as 13,2.
    const long Tr = (b - a) * (fa + fb) / 2;   // fa + fb is even: s is even
    const QString c = m == 1 ? QString() : Txt(m);
    const QString fråga =
        Txt("Arean under en linje med positivt m kan beräknas med motsvarande primitiva funktion med m som "
            "konstant. ",
            NyRad(), "ÓA/Ò Redovisa en beräkning av den markerade arean med hjälp av primitiva funktionen. ",
            NyRad(), "ÓB/Ò Bekräfta resultatet med formeln i formelbladet. ", NyRad(), NyRad());
    const QString lösning =
        Txt("Arean är differensen mellan parallelltrapetserna med baserna MB och MA. ", NyRad(),
            "ÓA/Ò Linjens ekvation: #f(x) = ", T(s / 10.0, 2), "x + ", m, "# ", NyRad(),
            "Primitiva ekvationen: #A(x) = ", Hundradelar(5 * s, 3), "x² + ", c, "x + ", m, "# ", NyRad(),
            "Lilla trapetset: #A(", a, ") = ", Hundradelar(5 * s), "·", a, "·", a, " + ", m, "·", a, " + ", m, " = ",
            Hundradelar(A(a), 3), "# ", NyRad(), "Stora trapetset: #A(", b, ") = ", Hundradelar(5 * s), "·", b, "·",
            b, " + ", m, "·", b, " + ", m, "  = ", Hundradelar(A(b), 3), "# ", NyRad(), "Differens: #",
            Hundradelar(A(b), 3), " - ", Hundradelar(A(a), 3), " = ", Hundradelar(A(b) - A(a), 3), "# ", NyRad(),
            "ÓB/Ò Med formeln: ", "#ß", b - a, "·(", Hundradelar(fa, 3), "+", Hundradelar(fb, 3), ")÷2¶ = ",
            Hundradelar(Tr, 3), "# ", NyRad(), "(Båda sätten ger samma area.) ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, lösning, 0, 91);
    Plats(Nr).FigurParameter = Heltalsfält({7, -1, -1, b, s, 7, a, b, m});
}

void frmIntegraler::Nr25(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr25)) return;
    // The type asks nothing of its own: an empty question and a fixed figure
    // (the first parabola over [0, 4]) instead of the slot's old ones.
    SkrivUppgift(Nr, QString(), QString(), QString(), 0, 91);
    // Field 1 is the right end of the hatching and field 2 the row for Parabelrad. Row 1 has its
    // second zero at x = 4, so the two fields belong together.
    Plats(Nr).FigurParameter = QStringLiteral("4£1");
}

namespace {

// The figures of 9-12: the line k·x + m in the window -1..6, hatched
// from x = j/p for the j the type draws, the origin labelled "M" in 10 and 12.
void Linjefigur(const QString& Parameter, float Bredd, bool medM, long förstaJ, bool jEfterA) {
    const Figurdata f(Parameter);
    const double n = f.Tal(1), minX = f.Tal(2), minY = f.Tal(3);
    const double b = f.Tal(4), k = float(f.Tal(5) / 10);
    const long p = f.TalSomHeltal(6);
    const long a = f.TalSomHeltal(7);
    const double m = f.Tal(9);
    frmUtKoordinatsystem& ks = UtKoordinatsystem();
    Penna penna;
    // The axes take their steps and lower limits from the parameter, while the curve and the
    // hatching use a fixed 7 steps and -1..6. Fields 1 to 3 must therefore stay 7, -1 and -1 for
    // the line to fit the axes.
    penna([&] { ks.Koordinatsystem(Bredd, n, minX, 6, minY, 6); });
    penna([&] { ks.FunktionsKurva(QStringLiteral("L"), Bredd, k, m, 0, 0, 0, 0, 7, -1, 6, -1, 6); });
    Ut().SetDrawWidth(1);
    // p·b lines a unit apart by 1/p; a byte's worth at most.
    const long L = p > 0 && b > 0 ? std::min<long>(255, long(p * b)) : 0;
    // For a strip that begins at a, the first line is one step to the right of it: a = 2 gives 15,
    // that is x = 15/7. The 7 is written out here, so field 6 has to be 7 as well.
    const long från = jEfterA ? std::max<long>(förstaJ, 7 * a + 1) : förstaJ;
    // The last line is one step short of b: b = 5 with 7 lines per unit gives L = 35 and a last x
    // of 34/7. L above 0 also means that p is positive, which Streckat needs when it divides by
    // it.
    if (L > 0) Streckat(Bredd, 7, 6, int(p), från, L - 1, [&](double x) { return k * x + m; });
    if (medM) {
        Etikettfont(Bredd, 300);
        // The origin lies 1/7 of the width from the left and 6/7 from the top, about 0.143 and
        // 0.857, so the label lands just below and left of it.
        penna.Skriv(Bredd, 0.12, 0.87, QStringLiteral("M"));
    }
    penna.Återställ();
}

}  // namespace

void frmIntegraler::Nr9F(Byte, const QString& Parameter, float Bredd) { Linjefigur(Parameter, Bredd, false, 0, false); }
void frmIntegraler::Nr10F(Byte, const QString& Parameter, float Bredd) { Linjefigur(Parameter, Bredd, true, 0, true); }
void frmIntegraler::Nr11F(Byte, const QString& Parameter, float Bredd) {
    Linjefigur(Parameter, Bredd, false, 1, false);
    Etikettfont(Bredd, 300);
}
void frmIntegraler::Nr12F(Byte, const QString& Parameter, float Bredd) { Linjefigur(Parameter, Bredd, true, 0, true); }

void frmIntegraler::Nr25f(Byte, const QString& Parameter, float Bredd) {
    const Figurdata f(Parameter);
    // The hatching stops at the window's edge (x = 6): a large field 1 no
    // longer overflows the count of lines nor draws outside the square.
    const long b = std::clamp<long>(f.TalSomHeltal(1), 0, 36);
    Parabelruta(Bredd, Parabelrad(f.TalSomHeltal(2)), 0, 7 * b - 1);
}

}  // namespace zok
