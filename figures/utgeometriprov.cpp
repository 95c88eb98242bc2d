#include "figures/utgeometriprov.h"

#include "core/geometri.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/utyta.h"
#include "figures/utgeometri.h"

#include <QString>

#include <array>
#include <cmath>

namespace zok {

namespace {

// Makes the picture box the current surface (the buttons that draw in their own box).
void EgenRuta(Yta& testruta, bool rensa) {
    SättUt(&testruta);
    if (rensa) Ut().Cls();
}

}  // namespace

void KörGeometriprov(Geometriprov prov, Yta& testruta) {
    frmUTGeometri& g = UTGeometri();
    const QString e;
    switch (prov) {
    case Geometriprov::LutandePlan:
        EgenRuta(testruta, true);
        g.FigurBredd = 8000;
        g.LutandePlan(g.FigurBredd, 7, QStringLiteral("Lutande plan"), true, false, false, true);
        break;
    case Geometriprov::RitaVektor:
        EgenRuta(testruta, false);
        g.Vektor(9000, 0, -4, 90, 9, true, QStringLiteral("R"), QStringLiteral("F"));
        g.Vektor(9000, 0, -4, 19, 2.93, false, QStringLiteral("K1"), e);
        g.Vektor(9000, 0, -4, 109, 8.51, false, QStringLiteral("K2"), e);
        break;
    case Geometriprov::RitaVagn:
        EgenRuta(testruta, true);
        g.RitaVagn(9000, 50, 60, 2, 0, 50, true);
        break;
    case Geometriprov::RitaVikt:
        EgenRuta(testruta, true);
        for (const auto& [x, vikt] : {std::pair{20, 20}, {50, 50}, {80, 100}}) g.RitaVikt(9000, x, 60, 2, 0, vikt, true);
        break;
    case Geometriprov::SkrivText:
        EgenRuta(testruta, true);
        g.SkrivText(g.FigurBredd, 20, 60, QStringLiteral("DIF"), 40, QStringLiteral("comic sans ms"));
        break;
    case Geometriprov::CirkelTom:
        Ut().Cls();
        g.CirkelTom(g.FigurBredd, 50, 50, 1.3);
        break;
    case Geometriprov::Kalkylblad: {
        EgenRuta(testruta, true);
        std::array<QString, 20> tx;
        tx[0] = QStringLiteral("23Hum");
        tx[1] = QStringLiteral("45X");
        for (int i = 2; i <= 10; ++i) tx[static_cast<std::size_t>(i)] = QStringLiteral("22Hej");
        g.Kalkylblad(2500, 10, QStringLiteral("Kalkylblad"), {0.2, 0.2, 0.2, 0.2}, tx, QStringLiteral("2236"));
        break;
    }
    case Geometriprov::EnhetsCirkeln:
        EgenRuta(testruta, true);
        g.EnhetsCirkeln(10000, QStringLiteral("Enhetscirkeln"), 0, 0, 2);
        break;
    case Geometriprov::RadieIEnhetsCirkel: {
        const Heltal vinkel = SH(-400, 400);
        const Heltal kod = SH(1, 4);
        g.RadieIEnhetscirkeln(10000, vinkel, QStringLiteral("r2"), true, 0.2, QStringLiteral("v"),
                              QString::number(kod));
        break;
    }
    case Geometriprov::RutnätKvadrat:
        g.RutnätKvadrat(g.FigurBredd, 20, 20, QStringLiteral("6/7"), 3, e, 3, e, 3, QStringLiteral("3/5"), 1.5,
                        true, 1, 1, 6, 3, 4, true, 1, 1, 2, 11, 5);
        SättUt(&testruta);
        break;
    case Geometriprov::StreckaLinje:
        EgenRuta(testruta, false);
        Ut().SetForeColor(RGB(100, 205, 65));
        g.StreckaLinje(0, 500, 10000, 500, 1);
        Ut().SetDrawWidth(8);
        Ut().Line(0, 1550, 10000, 1550);
        break;
    case Geometriprov::Transversal:
        Ut().Cls();
        g.TriangelMedTransversal(
            9000, 3, 4, 5, 90, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), 0.7, 0.7,
            QStringLiteral("TV"), QStringLiteral("Trans"), QStringLiteral("TH"), QString::fromUtf8("Vä"),
            QString::fromUtf8("Hö"), QStringLiteral("3,6 cm"), QStringLiteral("VI"), QStringLiteral("HI"),
            QStringLiteral("NV"), QStringLiteral("UV"), QStringLiteral("NH"), QStringLiteral("UH"),
            QStringLiteral("Hej"), QStringLiteral("c"), QString::fromUtf8("dö"), QString::fromUtf8("eö"),
            QStringLiteral("dn"), QStringLiteral("en"), QStringLiteral("a"), QStringLiteral("b"));
        break;
    case Geometriprov::DelHelaProcent:
        g.DelHelaProcentTriangel(7000, QStringLiteral("H"));
        break;
    case Geometriprov::Sektor: {
        Ut().Cls();
        g.FigurBredd = SH(2000, 8000);
        const Heltal V = SH(10, 360);
        const Heltal S = SH(0, 360);
        g.CirkelSektor(g.FigurBredd, V, S, true, QString::number(V) + QString::fromUtf8("°"),
                       QStringLiteral("Radie"), QStringLiteral("Sektor"),
                       QString::fromUtf8("Går det att skriva något längre"), QStringLiteral("Sektor"), false,
                       QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("radie2"));
        break;
    }
    case Geometriprov::RiktningMellan: {
        Yta& ut = Ut();
        ut.SetFontName(QStringLiteral("Arial"));
        ut.SetFontSize(30);
        const auto rad = [&ut](const char* namn, const QString& värde) {
            ut.Print(QString::fromUtf8(namn), true);
            ut.Print(värde);
        };
        ut.Print(QStringLiteral("Vinkel1 = "), true);
        PrintTal(ut, 349, false);
        ut.Print(QStringLiteral("Vinkel2 = "), true);
        PrintTal(ut, 10, false);
        rad("Konkav = ", QStringLiteral("False"));
        rad("Grader = ", QStringLiteral("True"));
        PrintTal(ut, RiktningMellan(349, 10, false, true), false);
        break;
    }
    case Geometriprov::BågBit:
        EgenRuta(testruta, false);
        g.BågBit(g.FigurBredd, 2000, 4000, 5300, 4000, 60);
        g.BågBit(g.FigurBredd, 8000, 4000, 4700, 4000, 60);
        g.Linje(g.FigurBredd, 0.1, 0.5, 0.9, 0.5, 0, e);
        break;
    case Geometriprov::RitaLogo:
        EgenRuta(testruta, false);
        g.RitaLogo(100, 100, 7500);
        break;
    case Geometriprov::BråkMultKvadrat:
        EgenRuta(testruta, true);
        g.FigurBredd = 9000;
        Ut().SetCurrentX(0);
        Ut().SetCurrentY(0);
        g.BråkMultKvadrat(g.FigurBredd, 6, 5, 2, 3, true, true, true);
        break;
    case Geometriprov::Triangel:
        Ut().Cls();
        Ut().SetCurrentX(1000);
        Ut().SetCurrentY(1000);
        g.Triangel(g.FigurBredd, 8, 5, 4, 45, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                   QStringLiteral("v1"), QString::fromUtf8("30°"), QStringLiteral(" "), QStringLiteral("sid1"),
                   QStringLiteral("sid2"), QStringLiteral("4"), true, true, true, true, false, false,
                   QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F"), QString::fromUtf8("Höjd"),
                   QStringLiteral("53"), QStringLiteral("Fis"), QStringLiteral("Triangel"),
                   QStringLiteral("122113312332"), e);
        break;
    case Geometriprov::Öga:
        EgenRuta(testruta, true);
        g.RitaÖga(9000, 50, 60, 2, 0, 50, true);
        break;
    case Geometriprov::Provvektor: {
        // An arrow of 2000 twips from (4000, 7000), turned a random fifth of
        // 0 to 36 degrees clockwise from straight up.
        EgenRuta(testruta, true);
        g.FigurBredd = 8000;
        const double W = 8000, Len = 2000, a = W / 50;
        const double V = 90 - SH(0, 36) / 5.0;
        const double fi = std::atan(a / Len) / 2 * 180 / kPi15;
        const double Fx = 4000, Fy = 7000;
        const auto x = [&](double r, double v) { return PolärX(v, r, Fx, 0); };
        const auto y = [&](double r, double v) { return PolärY(v, r, 0, Fy); };
        g.StreckaLinje(Fx, Fy, x(Len, V), y(Len, V), 1);
        Ut().Line(x(Len - a, V - fi), y(Len - a, V - fi), x(Len, V), y(Len, V));
        Ut().Line(x(Len - a, V + fi), y(Len - a, V + fi), x(Len, V), y(Len, V));
        const QString text = QStringLiteral("DIF");
        Ut().SetCurrentX(x(1.1 * Len, V + fi) - Ut().TextWidth(text) / 2);
        Ut().SetCurrentY(y(1.1 * Len, V + fi) - Ut().TextHeight(text) / 2);
        Ut().Print(text);
        break;
    }
    }
}

}  // namespace zok
