// Exercise types still under construction, reached by no exercise number:
// the square-root equation to be squared (57, its worked solution a list of
// its internal values), and two that write only their header (58, 59).

#include "topics/ekvationerandragraden/ekvationerandragraden.h"
#include "topics/ekvationerandragraden/ekvationerandragraden_intern.h"

#include "core/markup.h"
#include "core/sokmarken.h"
#include "core/taltext.h"
#include "core/txt.h"

#include <cmath>

namespace zok {

using ekvationerandragraden::Bokstav;

namespace {

// The draws of √(L + a) = L + b: a from -9 to 9 without -1, 0, 1 and c from
// 2 to 9 give b = (a² + 1 - c²)/4; the squared equation L² + pL + q = 0 must
// have two roots in whole hundredths.
struct Rotekvation {
    int a = 0, c = 0, varv = 0;
    float b = 0, p = 0, q = 0, x1 = 0, x2 = 0;
};

bool Prova(Rotekvation& e) {
    e.b = static_cast<float>(e.a * e.a + 1 - e.c * e.c) / 4.0f;
    e.p = 2.0f * e.b - 1.0f;
    e.q = e.b * e.b - static_cast<float>(e.a);
    const float D = 1.0f - 4.0f * e.b + 4.0f * static_cast<float>(e.a);
    if (!(D > 0.0f) || e.c == e.a) return false;
    const double rot = std::sqrt(static_cast<double>(e.p) * e.p / 4.0 - e.q);
    e.x1 = static_cast<float>(-e.p / 2.0f + rot);
    e.x2 = static_cast<float>(-e.p / 2.0f - rot);
    return ÄrHeltal(100.0f * e.x1) && ÄrHeltal(100.0f * e.x2);
}

Rotekvation DraRotekvation() {
    // About one pair in six qualifies; after 1000 failed attempts the
    // qualifying pair a = -7, c = 9 is taken.
    Rotekvation e;
    while (e.varv < 1000) {
        ++e.varv;
        e.a = SH(-9, 9, 1, -1, 0);
        e.c = SH(2, 9, 0);
        if (Prova(e)) return e;
    }
    e.a = -7;
    e.c = 9;
    Prova(e);
    return e;
}

}  // namespace

void frmEkvationerAndraGraden::Nr57(Byte& Nr, bool Kort) {
    Uppgiftsplats& u = Plats(Nr);
    u.UppgiftVersion = 70;
    u.Sökmärken = SkapaSökmärken2(QStringLiteral("EN"), QStringLiteral("M"), 7);
    u.Uppgiftsrubrik = QStringLiteral("Ekv som skall kvadreras");
    if (Kort) return;
    u.HarFigur = false;
    u.HarSvarsfigur = false;
    u.Uppgiftsbeskrivning = QStringLiteral("Ekvation med rötter ");
    const QString L = Bokstav();
    const Rotekvation e = DraRotekvation();
    const float a = static_cast<float>(e.a);
    u.Uppgiftstext = Txt(NyRad(), "# ® ", L, e.a > 0 ? " + " : " - ", TalTillSträng(std::abs(e.a), 0, false), "¤ = ",
                         L, e.b >= 0 ? " + " : " - ", TalTillSträng(std::fabs(e.b), 2, false), "# ");
    u.Lösningstext = Txt("#",
                         Ekvation(1, L, QString(), a, QString(), QString(), 0.0f, QStringLiteral("="), QString(), 1.0f,
                                  L, QStringLiteral("²"), 2.0f * e.b, L, QString(), e.b * e.b, QString(), QString()),
                         "# ", NyRad(), "a = ", e.a, NyRad(), "b = ", Taltext(e.b), NyRad(), "c = ", e.c, NyRad(),
                         "p = ", Taltext(e.p), NyRad(), "q = ", Taltext(e.q), NyRad(), "x1 = ", Taltext(e.x1), NyRad(),
                         "x2 = ", Taltext(e.x2), NyRad(), "Varv = ", e.varv, NyRad(),
                         "#x¿1,2« = - ßp÷2¶ ± ® (ßp÷2¶)^2» - q¤# ");
    u.Svarstext.clear();
    u.Skrivrader = 0;
    u.SkärmFaktor = 11;
}

void frmEkvationerAndraGraden::Nr58(Byte& Nr, bool Kort) {
    Uppgiftsplats& u = Plats(Nr);
    u.Uppgiftsrubrik = QString::fromUtf8("Lös (x + 3)·(x - 7) · x = 0");
    if (Kort) return;
    u.HarFigur = false;
    u.HarSvarsfigur = false;
    u.Uppgiftsbeskrivning = QString::fromUtf8("Här kan alla tre faktorerna bli 0 för olika värden på variabeln. ");
    u.Uppgiftstext.clear();
    u.Lösningstext.clear();
    u.SkärmFaktor = 11;
}

void frmEkvationerAndraGraden::Nr59(Byte& Nr, bool Kort) {
    Uppgiftsplats& u = Plats(Nr);
    u.UppgiftVersion = 70;
    u.Uppgiftsrubrik = QString::fromUtf8("Faktorisera x² - 4x + 77");
    if (Kort) return;
    u.HarFigur = false;
    u.HarSvarsfigur = false;
    u.Uppgiftsbeskrivning = QString::fromUtf8("Faktorisera x² - 4x + 77 gm att först lösa x² - 4x + 77 = 0");
    u.Uppgiftstext.clear();
    u.Lösningstext.clear();
    u.SkärmFaktor = 11;
}

}  // namespace zok
