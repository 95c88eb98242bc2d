// The integral sign introduced: mark the area of a given integral under a
// parabola (17), and write the hatched area under a line as an integral
// (18). The figures are drawn from the slot's string, the same string for
// the question and the answer figure.

#include "topics/integraler/integraler.h"
#include "topics/integraler/integraler_intern.h"

#include "core/slumptal.h"
#include "core/uppgiftsplatser.h"
#include "typeset/grans.h"

namespace zok {

using namespace integraler;

namespace {

constexpr Uppgiftshuvud kNr17 =
    Huvudet(181022, "Integraltecknet introduceras", "Ns3ytSTYE", 4, "C",
            "Uttrycket # Ì Éf(x)·Ðx #  kan skrivas med integraltecken i stället.  \n"
            "Uppgift att markera i koordinatsystemet det område som motsvaras av en given integral med parabel i "
            "ett intervall.  ",
            true, true);
constexpr Uppgiftshuvud kNr18 = Huvudet(180118, "Använd integraltecknet  ", "Ns3ytSTYE", 4, "C",
                                        "Givet i k-systemet en linje genom origo. Ett intervall under linjen är "
                                        "markerat (streckat). Uppgift: skriv markerade arean med integraltecken. ",
                                        true, true);

}  // namespace

// When Huvud returns false nothing is drawn here and the slot's figure strings are left alone.
// Otherwise one integral text is built and reused in question, solution and answer.
void frmIntegraler::Nr17(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr17)) return;
    const long t = SH(1, 4);
    long a = 0, b = 0;
    if (t == 1 || t == 3) {
        // Redraws until the interval is 2 or 3 wide. A draw of a = 3 leaves just b = 4, width 1,
        // and is rejected, so a ends at 0, 1 or 2 and the pair 0, 4 never comes out.
        do {
            a = SH(0, 3);
            b = SH(a + 1, 4);
        } while (b - a < 2 || b - a > 3);
    } else {
        // The other two rows allow b up to 5 and widths 2 to 4; 0 to 5 is rejected as too wide.
        do {
            a = SH(0, 4);
            b = SH(a + 1, 5);
        } while (b - a < 2 || b - a > 4);
    }
    const Parabel& P = *Parabelrad(t);
    const QString f = Txt(Hundradelar(P.a), "x^2» + ", Hundradelar(P.b), "x");
    const QString inga;
    // The question holds one sum sign (É), which takes its limits from this call and not from the
    // text.
    SättSummagränser(Nr, 1, &inga, &inga);
    // È opens the integral, £ parts lower from upper limit and @ ends them: a = 1, b = 3 gives
    // È1£3@ before the integrand.
    const QString integral = Txt("È", a, "£", b, "@(", f, ")dx");
    const QString fråga = Txt("# #", NyRad(), "Skrivsättet #A(x) = Ì Éf(x)·Ðx #  ", NyRad(),
                              "kan förenklas med integraltecknet È£@. ", NyRad(),
                              "En del av arean under grafen ovanför kan beskrivas så här: ", NyRad(), "# #", NyRad(),
                              "#A(x) = ", integral, " # ", NyRad(), "# #", NyRad(),
                              "Markera i systemet ovan vilken del under grafen som motsvarar denna integral. ");
    const QString lösning = Txt("# #", NyRad(), "Arean under grafen enligt integralen: ", NyRad(), "#ÓA(x)", " = ",
                                integral, " Ò# ", NyRad());
    const QString svar = Txt("# #", NyRad(), "#A(x)", " = ", integral, " # ", NyRad(), NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 91);
    // Field 2 is the row and fields 3 and 4 the limits; Parabelfigur reads them by position.
    const QString data = Txt(P.t, "£", t, "£", a, "£", b);
    Plats(Nr).FigurParameter = data;
    Plats(Nr).FigurParameterSvar = data;
}

void frmIntegraler::Nr18(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr18)) return;
    const long k = SH(3, 5);
    // a stops at k - 2 so that b = a + 2 never passes k: k = 3 forces 1 to 3, k = 5 allows up to 3
    // to 5.
    const long a = SH(1, k - 2), b = a + 2;
    // m is the slope in tenths: 4, 6, 8 or 12. Leaving out 5 avoids m = 10, a slope of 1. The
    // steepest line reaches 1.2 · 5 = 6, the window's top.
    const long m = 2 * SH(2, 6, 5);
    const QString fråga = Txt("Beskriv med integraltecken arean på det markerade området. ", NyRad());
    // Linjefigur18 reads by position: field 5 is the slope in tenths, field 6 the hatching
    // divisor, fields 7 and 8 the limits.
    const QString data = Txt(7, "£", -1, "£", -1, "£", k, "£", m, "£", 7, "£", a, "£", b);
    const QString integral = Txt("Ó#È", a, "£", b, "@(", T(m / 10.0, 2), "x)dx #Ò ", NyRad());
    // The short answer is the integral itself (a row of empty units would
    // leave an answers-only sheet blank).
    SkrivUppgift(Nr, fråga, Txt("Arean kan beräknas med integralen: ", NyRad(), "# #", NyRad(), integral),
                 Txt("# #", NyRad(), integral), 0, 91);
    Plats(Nr).FigurParameter = data;
    Plats(Nr).FigurParameterSvar = data;
}

namespace {

// The parabola of number t over the window -1..6, hatched from a to b.
void Parabelfigur(const QString& Parameter, float Bredd, bool streckad) {
    const Figurdata f(Parameter);
    const Parabel* P = Parabelrad(f.TalSomHeltal(2));
    // The range is counted in sevenths of a unit, so 7·a and 7·b hit the limits exactly. The other
    // branch passes 0 to -1, a range that ends before it starts, which leaves the area unmarked.
    if (streckad)
        Parabelruta(Bredd, P, 7 * f.TalSomHeltal(3), 7 * f.TalSomHeltal(4));
    else
        Parabelruta(Bredd, P, 0, -1);
}

void Linjefigur18(const QString& Parameter, float Bredd) {
    const Figurdata f(Parameter);
    const double s = float(f.Tal(5) / 10);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    Penna penna;
    penna([&] { k.Koordinatsystem(Bredd, f.Tal(1), f.Tal(2), 6, f.Tal(3), 6); });
    penna([&] { k.FunktionsKurva(QStringLiteral("L"), Bredd, s, 0, 0, 0, 0, 0, 7, -1, 6, -1, 6); });
    Ut().SetDrawWidth(1);
    // The step is field 4 / (field 6 · field 4): no hatching with a zero divisor.
    const long per = f.TalSomHeltal(6);
    // Field 4 cancels, so the step is 1 / field 6 = 1/7, and index 7·a lands on x = a. The factor
    // 7 is written out here, so it must follow field 6 if that changes.
    if (per > 0 && f.Tal(4) != 0)
        Streckat(Bredd, 7, 6, int(per), 7 * f.TalSomHeltal(7), 7 * f.TalSomHeltal(8),
                 [&](double x) { return s * x; });
    Fyror(penna, Bredd);
}

}  // namespace

// Question and answer differ just in the hatching flag, since the marked area is what the pupil
// has to find.
void frmIntegraler::Nr17F(Byte, const QString& Parameter, float Bredd) { Parabelfigur(Parameter, Bredd, false); }
void frmIntegraler::Nr17s(Byte, const QString& Parameter, float Bredd) { Parabelfigur(Parameter, Bredd, true); }
// Both figures are the same here because the hatched area is part of the question.
void frmIntegraler::Nr18F(Byte, const QString& Parameter, float Bredd) { Linjefigur18(Parameter, Bredd); }
void frmIntegraler::Nr18s(Byte, const QString& Parameter, float Bredd) { Linjefigur18(Parameter, Bredd); }

}  // namespace zok
