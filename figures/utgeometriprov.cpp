/*
 * Draws a sample figure, or prints a sample result, for the Geometriprov value it is given, from
 * fixed or random arguments. The figures are methods of the object behind UTGeometri(), and the
 * direct drawing goes through Ut(), the current surface. Some cases first make testruta that
 * surface, while others draw wherever Ut() already points. The chosen surface, FigurBredd, the
 * colour and often the line width outlast the case that sets them, so what a case shows can depend
 * on the cases run before it. The last function works apart from these and hands an ellipse's axis
 * and a line's direction to NärmastOchLängstLinje.
 */
#include "figures/utgeometriprov.h"

#include "core/formelkod.h"
#include "core/geometri.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "figures/utgeometri.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cmath>

namespace zok {

namespace {

// Makes the picture box the current surface (the buttons that draw in their own box).
void EgenRuta(Yta& testruta, bool rensa) {
    // Must come before the clearing, since Ut() gives the surface chosen last: in the other order
    // the previous surface would be wiped. The choice is not undone here, so later cases that only
    // call Ut() go on drawing in this box.
    SättUt(&testruta);
    if (rensa) Ut().Cls();
}

// Clears the current surface and puts the position at (1000, 1000).
void RensaFrånTusen() {
    // The position matters because figures such as Vinkel and YtterVinkel read CurrentX and
    // CurrentY as the upper left corner of their square. It is set after the clearing, so it holds
    // whatever the clearing does to it.
    Ut().Cls();
    Ut().SetCurrentX(1000);
    Ut().SetCurrentY(1000);
}

// An angle as a whole number followed by the degree sign ("120°").
QString Gradtext(Heltal v) { return QString::number(v) + QString::fromUtf8("°"); }

}  // namespace

void KörGeometriprov(Geometriprov prov, Yta& testruta) {
    frmUTGeometri& g = UTGeometri();
    const QString e;
    switch (prov) {
    case Geometriprov::LutandePlan:
        EgenRuta(testruta, true);
        // The width is stored in the object as well as passed on, so cases that read FigurBredd
        // without setting it use 8000 after this one, until another case changes it.
        g.FigurBredd = 8000;
        g.LutandePlan(g.FigurBredd, 7, QStringLiteral("Lutande plan"), true, false, false, true);
        break;
    case Geometriprov::RitaVektor:
        EgenRuta(testruta, false);
        // The second and third vectors are the first one split along two directions at right
        // angles, 19 and 109 degrees: 9 · cos 71° = 2.93 and 9 · cos 19° = 8.51. A change of one
        // length or angle needs the others worked out again, or the parts no longer add up to the
        // whole.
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
        // The element type of the list is deduced from the first entry, so std::pair has to be
        // spelled out there; the plain braces after it are then converted to the same type.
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
        // Places 0 to 10 get a text; places 11 to 19 keep the null string the array starts with.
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
        // The box is chosen after this call, not before it, so the choice first counts for
        // whatever is drawn next.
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
        // The random width is kept in the object too, so a later case that reads FigurBredd gets a
        // size between 2000 and 8000 that differs from run to run.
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
        // The words False and True, like the two angles printed above, are written out by hand and
        // must be kept in step with the arguments of RiktningMellan below. The angles lie on
        // either side of zero, 21 degrees apart across it and 339 the other way; their plain mean,
        // 179.5, points away from the middle of the narrow gap, 359.5.
        rad("Konkav = ", QStringLiteral("False"));
        rad("Grader = ", QStringLiteral("True"));
        PrintTal(ut, RiktningMellan(349, 10, false, true), false);
        break;
    }
    case Geometriprov::BågBit:
        EgenRuta(testruta, false);
        // The two pieces mirror each other about x = 5000: both span 3300, one drawn rightwards
        // from 2000 and the other leftwards from 8000, and they overlap between 4700 and 5300.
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
        RensaFrånTusen();
        g.Triangel(g.FigurBredd, 8, 5, 4, 45, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                   QStringLiteral("v1"), QString::fromUtf8("30°"), QStringLiteral(" "), QStringLiteral("sid1"),
                   QStringLiteral("sid2"), QStringLiteral("4"), true, true, true, true, false, false,
                   QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F"), QString::fromUtf8("Höjd"),
                   QStringLiteral("53"), QStringLiteral("Fis"), QStringLiteral("Triangel"),
                   QStringLiteral("122113312332"), e);
        g.Cirkel(g.FigurBredd, e, e, true);
        break;
    case Geometriprov::Öga:
        EgenRuta(testruta, true);
        g.RitaÖga(9000, 50, 60, 2, 0, 50, true);
        break;
    case Geometriprov::Tangeringspunkter: {
        Ut().Cls();
        // The coordinates are written for a width of 9000 and scaled to the current one: with
        // FigurBredd 4500, k is 0.5 and 11000 becomes 5500. The same scaled values must go to
        // Ellips and to Tangeringspunkter, or the dots would belong to another ellipse than the
        // one drawn.
        const double k = g.FigurBredd / 9000.0;
        g.Ellips(g.FigurBredd, 11000 * k, 1000 * k, 4000 * k, 5000 * k, 0.3, QStringLiteral("0"),
                 QStringLiteral("0"), 0, 0, 0);
        const QStringList tal =
            Tangeringspunkter(g.FigurBredd, 11000 * k, 1000 * k, 4000 * k, 5000 * k, 0.3, 2).split(fk::Fältskiljare);
        Ut().SetDrawWidth(6);
        // The fields alternate between x and y. The test on i + 1 drops a last field without a
        // partner, and an empty answer, which splits into a single empty field, draws no dot.
        for (qsizetype i = 0; i + 1 < tal.size(); i += 2) Ut().PSet(tal[i].toInt(), tal[i + 1].toInt());
        break;
    }
    case Geometriprov::Cirkel:
        Ut().Cls();
        g.Cirkel(g.FigurBredd, QStringLiteral("Cirkel"), QStringLiteral("Randen"), true, QStringLiteral("Medelpunkt"));
        break;
    case Geometriprov::Rutnät: {
        const QString m = QStringLiteral(" 1 m ");
        g.Rutnät(g.FigurBredd, 3, 7, m, m, m, m);
        break;
    }
    case Geometriprov::Diameter:
        Ut().Cls();
        // As in the other circle cases below, the circle and what is drawn on it get the same
        // width, since both take their size from it.
        g.Cirkel(g.FigurBredd);
        g.Diameter(g.FigurBredd, 45, QStringLiteral("Diameter"));
        break;
    case Geometriprov::Korda:
        Ut().Cls();
        g.Cirkel(g.FigurBredd);
        g.Korda(g.FigurBredd, 145, 270, QStringLiteral("Korda"));
        break;
    case Geometriprov::Radie:
        Ut().Cls();
        g.Cirkel(g.FigurBredd);
        g.Radie(g.FigurBredd, 193, QStringLiteral(" Radie "));
        break;
    case Geometriprov::Randvinkel:
        Ut().Cls();
        g.Cirkel(g.FigurBredd);
        g.Randvinkel(g.FigurBredd, 23, 80, 149, QStringLiteral("v"), std::nullopt, false, QStringLiteral("X"),
                     QStringLiteral("Y"), QStringLiteral("Z"), true);
        break;
    case Geometriprov::Medelpunktsvinkel:
        Ut().Cls();
        g.Cirkel(g.FigurBredd);
        g.Medelpunktsvinkel(g.FigurBredd, 170, 250, e, QStringLiteral("Mpktvinkel"), false, false, QStringLiteral("A"),
                            QStringLiteral("B"), QStringLiteral("C"), QStringLiteral(" 4 cm "), true);
        break;
    case Geometriprov::Ellips: {
        Ut().Cls();
        const double k = g.FigurBredd / 9000.0;
        g.Ellips(g.FigurBredd, 9000 * k, 2000 * k, 2000 * k, 7000 * k, 0.3, QStringLiteral("1"), QStringLiteral("0"),
                 4000 * k, 9000 * k, 5);
        break;
    }
    case Geometriprov::Höjd:
        Ut().Cls();
        Ut().Line(0, 5000, 7000, 5000);
        // The base line's ends, (0, 5000) and (7000, 5000), repeat the line just drawn and must
        // follow it if it is moved.
        g.Höjd(g.FigurBredd, 3000, 1000, 0, 5000, 7000, 5000, true, QStringLiteral("H"), QString::fromUtf8("Höjd"),
               0, 0);
        break;
    case Geometriprov::ParallellTrapets: {
        SättUt(&testruta);
        Ut().SetCurrentX(1000);
        Ut().SetCurrentY(1000);
        Ut().Cls();
        const QString k = QStringLiteral(",");
        g.ParallellTrapets(g.FigurBredd, 10, 5, 5, 25, 0, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                           QStringLiteral("D"), e, e, e, e, true, true, true, true, k, k, k, k, k, k, k, k, true,
                           true, true, false, QStringLiteral("Diag. 1"), QStringLiteral("Diag. 2"),
                           QStringLiteral("parallelltrapets"));
        g.Cirkel(g.FigurBredd);
        break;
    }
    case Geometriprov::Parallellogram:
        Ut().SetCurrentX(1000);
        Ut().SetCurrentY(1000);
        Ut().Cls();
        g.Parallellogram(g.FigurBredd, 12, 6, 150, 0, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                         QStringLiteral("D"), QStringLiteral("Sid1"), QStringLiteral("Sid2"), QStringLiteral("Sid3"),
                         QStringLiteral("Sid4"), true, true, true, true, QStringLiteral("H1"), QStringLiteral("H2"),
                         QStringLiteral("H3"), QStringLiteral("H4"), QStringLiteral("H1"), QStringLiteral("H2"),
                         QStringLiteral("H3"), QStringLiteral("H4"), QStringLiteral("V1"), QStringLiteral("V2"),
                         QStringLiteral("V3"), QStringLiteral("V4"), true, true, true, false, QStringLiteral("D1"),
                         QStringLiteral("D2"), QString::fromUtf8("Para..Vinkel 120°"),
                         QStringLiteral("121314212324313234414243"));
        break;
    case Geometriprov::Rektangel:
        RensaFrånTusen();
        g.Rektangel(g.FigurBredd, 2, 7, -40, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                    QStringLiteral("D"), QStringLiteral("Sida 1"), QStringLiteral("7 cm"), QStringLiteral("23 cm"),
                    QString::fromUtf8("Häpp"), true, true, true, false, QStringLiteral("Diag. 1"),
                    QStringLiteral("Diag. 2"), QStringLiteral("Rektangel"));
        break;
    case Geometriprov::Punktbeteckning: {
        Ut().Cls();
        Ut().SetDrawWidth(3);
        Ut().PSet(4000, 4000);
        // Punktbeteckning takes its direction in degrees, as YtterVinkel passes it, so the range
        // covers more than one full turn: 628 points the same way as 268.
        const Heltal v = SH(0, 628);
        g.Punktbeteckning(g.FigurBredd, 4000, 4000, v, QStringLiteral("A"));
        Ut().SetDrawWidth(1);
        break;
    }
    case Geometriprov::MarkeraRät:
    case Geometriprov::MarkeraVinkel: {
        Ut().Cls();
        // Each later number is drawn with the earlier ones of its own axis as arguments: a, b and
        // ee give the x values, c, d and f the y values. The order of the declarations therefore
        // matters.
        const Heltal a = SH(1, 8), b = SH(1, 8, a), c = SH(1, 8), d = SH(1, 8, c);
        const Heltal ee = SH(1, 8, a, b), f = SH(1, 8, c, d);
        const double A = a * 1000.0, Bx = b * 1000.0, C = c * 1000.0, D = d * 1000.0, E = ee * 1000.0,
                     F = f * 1000.0;
        Ut().Line(E, F, A, C);
        Ut().Line(E, F, Bx, D);
        // Both marks belong to the corner (E, F), where the two lines meet, but the argument order
        // differs: MarkeraRätVinkel takes the corner first, MarkeraVinkel takes it between the two
        // ends.
        if (prov == Geometriprov::MarkeraRät)
            g.MarkeraRätVinkel(g.FigurBredd, E, F, A, C, Bx, D, false, QString::fromUtf8("90°"));
        else
            g.MarkeraVinkel(g.FigurBredd, A, C, E, F, Bx, D, false, QStringLiteral("a"), 0.3);
        break;
    }
    case Geometriprov::Tangent: {
        const Heltal p = SlumpaHeltal(1, 9, 0), q = SlumpaHeltal(1, 9, 0);
        EgenRuta(testruta, true);
        // The axis from (2000, 5000) to (7000, 5000) and the ovality are repeated in the Tangent
        // call and must agree with it. The point's height is compared with the axis: q = 6 gives y
        // = 6000, below it on the page, and passes 9000; q = 5, level with it, passes 0 like the
        // heights above.
        g.Ellips(9000, 2000, 5000, 7000, 5000, 0.3, QStringLiteral("1"), QStringLiteral("0"), 0, q > 5 ? 9000 : 0, 0);
        g.Tangent(9000, 1000.0 * p, 1000.0 * q, 2000, 5000, 7000, 5000, 0.3, true, true, false, false, 0);
        break;
    }
    case Geometriprov::Vinkel: {
        RensaFrånTusen();
        // The range reaches the different layouts in Vinkel: over 90 degrees the vertex moves
        // towards the centre, from about 140 the field text leaves the centre, and over 180 the
        // angle is reflex. With the arc off and the hook on, the degree text is written by the
        // hook.
        const Heltal v = SlumpaHeltal(15, 270, 0), t = SlumpaHeltal(-180, 180, 0);
        g.Vinkel(g.FigurBredd, v, t, false, Gradtext(v), QString::fromUtf8("Rät vinkel"), QString::fromUtf8("övre"),
                 QStringLiteral("Spets"), QStringLiteral("undre"), true);
        break;
    }
    case Geometriprov::Vertikalvinkel: {
        RensaFrånTusen();
        const Heltal v = SlumpaHeltal(15, 90, 0), t = SlumpaHeltal(-180, 180, 0);
        // The first arc runs between the directions v / 2 and 180 - v / 2, so its text is 180 - v:
        // for v = 40 it goes from 20 to 160 degrees and is labelled 140°.
        g.VertikalVinkel(g.FigurBredd, v, t, true, true, true, true, Gradtext(180 - v), QStringLiteral("23"),
                         QStringLiteral("34"), QStringLiteral("41"), QStringLiteral("A"), QStringLiteral("B"),
                         QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("M"));
        break;
    }
    case Geometriprov::Yttervinkel: {
        RensaFrånTusen();
        // The inner angle stays at least 10 below the outer one, so the triangle's third angle, y
        // - i, is at least 10 degrees. The smallest y, 30, still leaves i the single value 20, so
        // the range is never empty.
        const Heltal y = SlumpaHeltal(30, 150, 0), i = SlumpaHeltal(20, y - 10, 0);
        g.YtterVinkel(g.FigurBredd, y, i, 1, 0, true, true, true, true, true, true, QStringLiteral("yv1"),
                      QStringLiteral("yv2"), QStringLiteral("yvm"), QStringLiteral("TV1"), QStringLiteral("TV2"),
                      QStringLiteral("TVM"), QString::fromUtf8("Hörn1"), QString::fromUtf8("Hörn2"),
                      QString::fromUtf8("HörnM"), QString::fromUtf8("Hörn3"), QString::fromUtf8("Hörn4"),
                      QStringLiteral("sid12"), QStringLiteral("sid1M"), QStringLiteral("sid2m"),
                      QString::fromUtf8("Fälttext"), QStringLiteral("Triatext"));
        break;
    }
    case Geometriprov::Fyrhörning: {
        EgenRuta(testruta, true);
        Ut().SetCurrentX(0);
        Ut().SetCurrentY(0);
        const double av4 = SlumpaHeltal(75, 100, 0) / 100.0;
        const double v4 = GraderTillRad(SlumpaHeltal(235, 305, 41));
        // Corners one and three are opposite ends of a diameter and corner two lies on the same
        // circle, so the angle at corner two is 90 degrees whatever the fourth corner is. That is
        // why the call below asks for a hook there instead of an arc.
        const double av[] = {1, 1, 1, av4}, vm[] = {0, kPi15 / 2, kPi15, v4};
        const auto x = [&](int k) { return av[k] * std::cos(vm[k]); };
        const auto y = [&](int k) { return av[k] * std::sin(vm[k]); };
        const auto vid = [&](int f, int k, int n) {
            return CInt(VinkelMellanTrePunkter(x(f), y(f), x(k), y(k), x(n), y(n), false));
        };
        const Heltal V1 = vid(3, 0, 1), V2 = vid(0, 1, 2), V3 = vid(1, 2, 3);
        // Taken as what is left of 360, not measured, so the four printed angles add up even
        // though the other three are rounded.
        const Heltal V4 = static_cast<Heltal>(360 - V1 - V2 - V3);
        const Heltal t = SlumpaHeltal(-180, 180, 0);
        g.Fyrhörning(9000, t, 1, 0, 1, kPi15 / 2, 1, kPi15, av4, v4, V1, V2, V3, V4, true, false, true, true,
                     Gradtext(V1), Gradtext(V2), Gradtext(V3), Gradtext(V4), false, true);
        break;
    }
    case Geometriprov::VinkelMellanTrePunkter: {
        EgenRuta(testruta, false);
        // The middle point is the vertex, the one the two lines below share; the angle between
        // them there is about 132.3 degrees.
        PrintTal(Ut(), VinkelMellanTrePunkter(1000, 1000, 3000, 4000, 2000, 8000, false), false);
        Ut().Line(1000, 1000, 3000, 4000);
        Ut().Line(3000, 4000, 2000, 8000);
        break;
    }
    case Geometriprov::Provvektor: {
        // An arrow of 2000 twips from (4000, 7000), turned a random fifth of
        // 0 to 36 degrees clockwise from straight up.
        EgenRuta(testruta, true);
        g.FigurBredd = 8000;
        const double W = 8000, Len = 2000, a = W / 50;
        const double V = 90 - SH(0, 36) / 5.0;
        // Half the angle whose tangent is a / Len, in degrees: atan(160 / 2000) is 4.57, so fi is
        // 2.29. The arrowhead's two strokes start 1840 from the foot, turned fi to either side of
        // the shaft, which puts them about 73 twips beside it, and meet at the tip.
        const double fi = std::atan(a / Len) / 2 * 180 / kPi15;
        const double Fx = 4000, Fy = 7000;
        const auto x = [&](double r, double v) { return PolärX(v, r, Fx, 0); };
        const auto y = [&](double r, double v) { return PolärY(v, r, 0, Fy); };
        g.StreckaLinje(Fx, Fy, x(Len, V), y(Len, V), 1);
        Ut().Line(x(Len - a, V - fi), y(Len - a, V - fi), x(Len, V), y(Len, V));
        Ut().Line(x(Len - a, V + fi), y(Len - a, V + fi), x(Len, V), y(Len, V));
        const QString text = QStringLiteral("DIF");
        // The text is centred on a point a tenth of the length beyond the tip, 2200 from the foot,
        // and turned fi counter-clockwise from the shaft. Half the text's width and height are
        // taken off because printing starts at its upper left corner.
        Ut().SetCurrentX(x(1.1 * Len, V + fi) - Ut().TextWidth(text) / 2);
        Ut().SetCurrentY(y(1.1 * Len, V + fi) - Ut().TextHeight(text) / 2);
        Ut().Print(text);
        break;
    }
    }
}

QString EllipsTangeringspunkter(double, double x1, double y1, double x2, double y2, double Ovalitet,
                                double Lutning) {
    // The slope is first rounded to single precision and then used in double, so the arithmetic
    // below works with the rounded value.
    const double L = static_cast<double>(CSng(Lutning));
    return NärmastOchLängstLinje(Ellipsaxel(x1, y1, x2, y2, Ovalitet), [L](double qx, double qy) {
        // A second point of the line of slope L through the ellipse point;
        // a level line is followed to the left, as a small rising one is.
        if (L == 0) return std::pair{qx - 10, qy};
        // The second point lies 10 further down the page, and its x is solved from the slope with
        // y pointing up: for L = 2 and the point (3000, 4000), yy is 4010 and x is (6000 + 4000 -
        // 4010) / 2 = 2995. The height is rounded first, so that x is worked out for the height
        // actually returned. The division needs the level line to have been dealt with above.
        const double yy = static_cast<double>(CLng(qy + 10));
        return std::pair{static_cast<double>(CLng((L * qx + qy - yy) / L)), yy};
    });
}

}  // namespace zok
