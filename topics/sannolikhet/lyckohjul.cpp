// The wheel of fortune (22): three winning sectors whose central angles are
// given; the probability of winning is their sum over 360 degrees.

#include "topics/sannolikhet/sannolikhet.h"

#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utdiagram.h"
#include "figures/utgeometri.h"

#include <vector>

namespace zok {

using namespace sannolikhet;

void frmSannolikhet::Nr22(Byte& Nr, bool Kort) {
    // The name's number is drawn before the description, in the listing
    // modes too.
    const int x = Kort ? 0 : SH(1, 8);
    if (!Huvud(Nr, Kort, SannolikhetHuvud(22))) return;
    const QString namn = Namn(x, true);
    const int k = SH(5, 11);
    const int T = 9 * k;
    int a = 0, b = 0, c = 0;
    do {
        a = SH(5, T / 4.0);
        b = SH(5, T);
        c = T - a - b;
    } while (c <= 5);
    Plats(Nr).FigurParameter = Txt(a, "£", b, "£", c);
    const QString fråga =
        Txt("Ett lyckohjul  på tivoli sätts i snurr och får snurra tills det stannar slumpvis. ", namn,
            " har satsat på tre sektorer med medelpunktsvinklarna ", a, " grader, ", b, " grader  och ", c, " grader. ",
            "Hur stor är sannolikheten att någon av hennes sektorer stannar mot märket längst upp? ", NyRad());
    const double P = T / 360.0;
    const QString svar = Txt("ÓSvarÒ: Sannolikheten är Ó", TalTillSträng(P * 100, 1, false), "%Ò ", NyRad());
    const QString lösning = Txt("Summan av medelpunktsvinklarna är ", T, " grader av 360 grader. ", NyRad(), "#ß", T,
                                "÷", 360, "¶ = ", TalTillSträng(P, 3, false), "# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 11);
}

void frmSannolikhet::Nr22F(Byte, const QString& Parameter, float BreddIn) {
    const double w = CInt(BreddIn);
    const std::vector<QString> f = Parameterfält(Parameter, 5, 5);
    const double a = LäsTal(f[0]), b = LäsTal(f[1]), c = LäsTal(f[2]);
    // The start angle comes from the figure's own source (seeded by the
    // slot's figure data), so preview and paper show the same wheel.
    const int s = SH(1, 360);
    const QString vinst = QStringLiteral("££££££6"), tom = QStringLiteral("££££££1");
    const std::vector<Sektordata> sektorer = {{a, vinst},       {120 - a, tom}, {b, vinst},
                                              {120 - b, QStringLiteral(" ££££££1")}, {c, vinst},
                                              {120 - c, tom}};
    UtDiagram().CirkelDiagram(w, QStringLiteral(" "), s, sektorer);
    UTGeometri().Linje(w, 0.5, 0.02, 0.5, 0.1, 0, QString());
}

}  // namespace zok
