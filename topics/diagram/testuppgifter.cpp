// The developers' test exercises of the diagram window (Nr31-Nr44): value
// series for the statistical diagrams, a number line with marked-up labels,
// the printer's line widths and type sizes, and three unfinished types. No
// exercise number reaches them; they are called directly with a slot.

#include "topics/diagram/diagram.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "figures/utkoordinatsystem.h"

#include <cmath>

namespace zok {

namespace {

const QChar kPund(0xA3);

// The six values in numeral form joined by "£".
QString Serie(const float (&y)[7], bool lådvärden = false) {
    if (lådvärden)
        return Txt(Punkttext(-y[5]), kPund, Punkttext(-y[4]), kPund, Punkttext(-y[3]), kPund, Punkttext(y[1]), kPund,
                   Punkttext(y[2]), kPund, Punkttext(-y[1]));
    QStringList f;
    for (int i = 1; i <= 6; ++i) f << Punkttext(y[i]);
    return f.join(kPund);
}

// Title (also in a header-only pass), then the figure flags and the
// description; false when only the header was asked for.
bool Testhuvud(Byte Nr, bool Kort, const QString& rubrik, const QString& beskrivning) {
    Uppgiftsplats& p = Plats(Nr);
    p.Uppgiftsrubrik = rubrik;
    if (Kort) return false;
    p.HarFigur = true;
    p.HarSvarsfigur = false;
    p.Uppgiftsbeskrivning = beskrivning;
    return true;
}

struct Serietest {
    const char* rubrik;
    const char* beskrivning;
    int låg, hög, delare;   // y(i) = SlumpaHeltal(låg, hög, 0) / delare
    int rader;              // rows of the worked solution
};

void Värdeserie(Byte Nr, bool Kort, const Serietest& t, bool lådagram = false) {
    if (!Testhuvud(Nr, Kort, QString::fromUtf8(t.rubrik), QString::fromUtf8(t.beskrivning))) return;
    Uppgiftsplats& p = Plats(Nr);
    float y[7] = {};
    if (lådagram) {
        for (int i = 1; i <= 5; ++i)
            y[i] = static_cast<float>(SlumpaHeltal(20 * i, 20 * i + 20, 0)) / 100.0f;
    } else {
        for (int i = 1; i <= 6; ++i)
            y[i] = static_cast<float>(SlumpaHeltal(t.låg, t.hög, 0)) / static_cast<float>(t.delare);
    }
    p.Uppgiftstext = Txt("Nu skall vi se hur det går. ", NyRad());
    if (t.rader == 1) {
        p.Lösningstext = Txt("y(3) = ", Taltext(y[3]));
    } else {
        QString l;
        for (int i = 1; i <= t.rader; ++i) l += Txt("y(", lådagram ? "q" : Txt(i), ") = ", Taltext(y[i]), NyRad());
        p.Lösningstext = l;
    }
    p.FigurParameter = Serie(y, lådagram);
}

QString Nollserie() {
    const float y[7] = {};
    return Serie(y);
}

// The contents line of a test exercise in a listing mode; false outside them.
bool Listrad(Byte Nr, const QString& rubrik, const QString& beskrivning) {
    const Körflaggor& f = Flaggor();
    if (!f.KortBeskrivning && !f.DetaljeradBeskrivning) return false;
    Uppgiftsplats& p = Plats(Nr);
    p.HarFigur = false;
    p.HarSvarsfigur = false;
    p.Uppgiftstext = Txt("#", Nr, ". ", rubrik, "# ");
    if (f.DetaljeradBeskrivning) p.Uppgiftstext += Txt(NyRad(), beskrivning, " ", NyRad());
    return true;
}

// The splitting figure methods: the fields are cut (and read) and dropped.
void Dela(const QString& Parameter, int fält, bool läsTal) {
    const Diagramfält f(Parameter, fält);
    if (läsTal)
        for (int i = 1; i <= 6; ++i) (void)f.Tal(i);
}

}  // namespace

void frmDiagram::Nr44(Byte& Nr, bool Kort) {
    Värdeserie(Nr, Kort, {"Test Stambladsdiagram", "Testar mitt stambladsdiagram", 200, 1000, 10, 1});
}
void frmDiagram::Nr43(Byte& Nr, bool Kort) {
    Värdeserie(Nr, Kort, {"Test Linjediagram", "Testar mitt linjediagram", 200, 1000, 10, 1});
}
void frmDiagram::Nr42(Byte& Nr, bool Kort) {
    Värdeserie(Nr, Kort, {"Test Linjediagram", "Testar mitt linjediagram", 200, 1000, 10, 1});
}
void frmDiagram::Nr41(Byte& Nr, bool Kort) {
    Värdeserie(Nr, Kort, {"Test Cirkeldiagram", "Testar mitt cirkeldiagram", 20, 100, 100, 4});
}
void frmDiagram::Nr40(Byte& Nr, bool Kort) {
    Värdeserie(Nr, Kort, {"Test Histogram", "Testar mitt histogram", 20, 100, 100, 4});
}
void frmDiagram::Nr39(Byte& Nr, bool Kort) {
    Värdeserie(Nr, Kort, {"Test Stolpdiagram", "Testar mitt stolpdiagram", 20, 100, 10, 1});
}
void frmDiagram::Nr38(Byte& Nr, bool Kort) {
    Värdeserie(Nr, Kort, {"Test Lådagram", "Testar mitt lådagram", 0, 0, 1, 5}, true);
}
void frmDiagram::Nr37(Byte& Nr, bool Kort) {
    Värdeserie(Nr, Kort, {"Test Stapeldiagram", "Testar mitt stapeldiagram", 200, 1000, 10, 1});
}

void frmDiagram::Nr36(Byte& Nr, bool Kort) {
    if (!Testhuvud(Nr, Kort, QString::fromUtf8("Linjediagram - läs av"),
                   Txt("Ett linjediagram visas. ", NyRad(),
                       "Dels frågas vad diagramtypen heter och dels en fråga, som kräver enkla avläsningar. ")))
        return;
    Uppgiftsplats& p = Plats(Nr);
    p.Uppgiftstext.clear();
    p.Lösningstext = QStringLiteral("y(3) = 0");
    p.FigurParameter = Nollserie();
}

void frmDiagram::Nr35(Byte& Nr, bool Kort) {
    if (!Testhuvud(Nr, Kort, {}, {})) return;
    Uppgiftsplats& p = Plats(Nr);
    p.Uppgiftstext = Txt("match ", SH(1, 13));
    p.Lösningstext = Txt(SH(1, 2));
    p.FigurParameter = Nollserie();
}

void frmDiagram::Nr34(Byte& Nr, bool Kort) {
    if (!Testhuvud(Nr, Kort, {}, {})) return;
    Uppgiftsplats& p = Plats(Nr);
    p.Uppgiftstext.clear();
    p.Lösningstext = QStringLiteral("y(3) = 0");
    p.FigurParameter = Nollserie();
}

void frmDiagram::Nr33(Byte& Nr, bool Kort) {
    Uppgiftsplats& p = Plats(Nr);
    p.UppgiftVersion = 80;
    p.Sökmärken.clear();
    if (!Testhuvud(Nr, Kort, QStringLiteral("Test DrawWidth"),
                   QString::fromUtf8("Ritar på printern parallella linjer med ökande drawwidth")))
        return;
    if (Listrad(Nr, p.Uppgiftsrubrik, p.Uppgiftsbeskrivning)) return;
    p.FigurParameter = QStringLiteral(" ");
    p.Uppgiftstext.clear();
    p.Lösningstext.clear();
}

void frmDiagram::Nr32(Byte& Nr, bool Kort) {
    Uppgiftsplats& p = Plats(Nr);
    p.UppgiftVersion = 80;
    p.Sökmärken.clear();
    p.MiniräknareTillåten = false;
    if (!Testhuvud(Nr, Kort, QStringLiteral("Test FontSize"), {})) return;
    if (Listrad(Nr, p.Uppgiftsrubrik, p.Uppgiftsbeskrivning)) return;
    p.Lösningstext.clear();
}

void frmDiagram::Nr31(Byte& Nr, bool Kort) {
    if (!Testhuvud(Nr, Kort, QStringLiteral("Test Tallinjen"), QStringLiteral("Testar min tallinje"))) return;
    Uppgiftsplats& p = Plats(Nr);
    p.Uppgiftstext = QString::fromUtf8("Så här blev tallinje. Än en gång mer användbar än jag trodde från start. Både "
                                       "bråk och rötter kan också skrivas. ");
    p.Lösningstext = QString::fromUtf8("#y = ® ß7^3» + x¿2« - ® ®3y}}÷® 3} + ßx÷ß1÷y+3x+8¶¶¶ + 234}#");
}

void frmDiagram::Nr44F(Byte, const QString& Parameter, float) { Dela(Parameter, 30, true); }
void frmDiagram::Nr43F(Byte, const QString& Parameter, float) { Dela(Parameter, 30, true); }
void frmDiagram::Nr42F(Byte, const QString& Parameter, float) { Dela(Parameter, 30, true); }
void frmDiagram::Nr41F(Byte, const QString& Parameter, float) { Dela(Parameter, 30, true); }
void frmDiagram::Nr40F(Byte, const QString& Parameter, float) { Dela(Parameter, 30, true); }
void frmDiagram::Nr39F(Byte, const QString& Parameter, float) { Dela(Parameter, 30, true); }
void frmDiagram::Nr38F(Byte, const QString& Parameter, float) { Dela(Parameter, 30, true); }
void frmDiagram::Nr37f(Byte, const QString& Parameter, float) { Dela(Parameter, 30, true); }
void frmDiagram::Nr36F(Byte, const QString& Parameter, float) { Dela(Parameter, 10, false); }
void frmDiagram::Nr35F(Byte, const QString& Parameter, float) { Dela(Parameter, 10, false); }
void frmDiagram::Nr34F(Byte, const QString& Parameter, float) { Dela(Parameter, 10, false); }

void frmDiagram::Nr31F(Byte, const QString&, float BreddIn) {
    UtKoordinatsystem().Tallinje(std::nearbyint(BreddIn), -1, 5.2, 0.25, 0, 1, 3.75, QString::fromUtf8("  3ß3÷4¶ "),
                                 2, QString::fromUtf8("® 4}"), -0.75, QString::fromUtf8(" -ß3÷4¶ "));
}

// The printer tests set line width and type directly; they give the
// surface's settings back, so that a figure drawn after them is drawn as
// it would be alone.
void frmDiagram::Nr33F(Byte, const QString&, float BreddIn) {
    SparatLäge läge;
    Yta& ut = Ut();
    const double x0 = std::nearbyint(ut.CurrentX()), y0 = std::nearbyint(ut.CurrentY());
    // Fifteen lines of growing width, spaced so that they stay in the square.
    for (int i = 1; i <= 15; ++i) {
        ut.SetDrawWidth(i);
        const double y = y0 + i * BreddIn / 16.0;
        ut.Line(x0, y, x0 + BreddIn, y);
    }
}

// The sizes 3 to 20 points each as it is, one row a size, and the surface's
// kind under them. A square too narrow or too low for the larger sizes shows
// the sizes that fit in it, from 3 points up, the last row with them.
void frmDiagram::Nr32F(Byte, const QString&, float BreddIn) {
    SparatLäge läge;
    Yta& ut = Ut();
    const double x0 = std::nearbyint(ut.CurrentX()), y0 = ut.CurrentY();
    const QString slut = Utdata().UtPåSkrivare ? QStringLiteral("Printer") : QStringLiteral("Ej printer");
    const auto ryms = [&](const QString& rad) {
        return BreddIn <= 0 || (ut.TextWidth(rad) <= BreddIn &&
                                ut.CurrentY() - y0 + ut.TextHeight(rad) + ut.TextHeight(slut) <= BreddIn);
    };
    ut.SetFontName(QStringLiteral("Arial"));
    for (int i = 3; i <= 20; ++i) {
        ut.SetFontSize(i);
        const QString rad = Txt(i, " ABCDEabcde");
        if (i > 3 && !ryms(rad)) {
            ut.SetFontSize(i - 1);
            break;
        }
        ut.SetCurrentX(x0);
        ut.Print(rad);
    }
    ut.SetCurrentX(x0);
    ut.Print(slut);
}

}  // namespace zok
