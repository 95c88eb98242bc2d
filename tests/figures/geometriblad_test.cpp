// The review sheet of the geometry figures: every test button of the
// geometry window and every figure that no button draws, drawn with fixed
// seeds on real surfaces, kept as a PNG and a PDF in artefakter/.

#include "figures/utgeometri.h"
#include "figures/utgeometriprov.h"

#include "core/korvarden.h"
#include "core/layoutinstallningar.h"
#include "core/slump.h"
#include "core/utyta.h"
#include "platform/qtyta.h"

#include "ovriga_geometrifigurer.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <vector>

namespace zok {
namespace {

// The application object comes from the typesetter tests' environment.

struct Ruta {
    QString rubrik;
    std::vector<Geometriprov> knappar;  // pressed in this order on one picture box
    int övrig = -1;                      // or a figure no button draws
};

std::vector<Ruta> Rutor() {
    using P = Geometriprov;
    std::vector<Ruta> r = {
        {QStringLiteral("LutandePlan"), {P::LutandePlan}},
        {QStringLiteral("Rita Vektor"), {P::RitaVektor}},
        {QStringLiteral("Rita Vagn"), {P::RitaVagn}},
        {QStringLiteral("Rita Vikt"), {P::RitaVikt}},
        {QStringLiteral("Testa SkrivText"), {P::SkrivText}},
        {QStringLiteral("Testa Cirkeltom"), {P::CirkelTom}},
        {QStringLiteral("TestaKalkylblad"), {P::Kalkylblad}},
        {QStringLiteral("EnhetsCirkeln + radie"), {P::EnhetsCirkeln, P::RadieIEnhetsCirkel, P::RadieIEnhetsCirkel}},
        {QString::fromUtf8("Testa Rutnät Kvadrat"), {P::RutnätKvadrat}},
        {QStringLiteral("Testa streckad linje"), {P::StreckaLinje}},
        {QStringLiteral("Triangel med transversal"), {P::Transversal}},
        {QStringLiteral("Delen-Hela-Procent"), {P::DelHelaProcent}},
        {QStringLiteral("Testa CirkelSektor"), {P::Sektor}},
        {QStringLiteral("Testa Riktningmellan"), {P::RiktningMellan}},
        {QString::fromUtf8("Testa BågBit"), {P::BågBit}},
        {QStringLiteral("Rita logo"), {P::RitaLogo}},
        {QString::fromUtf8("Testa BråkMultKvadrat"), {P::BråkMultKvadrat}},
        {QStringLiteral("Testa triangel"), {P::Triangel}},
        {QString::fromUtf8("RitaÖga"), {P::Öga}},
        {QStringLiteral("Provvektor"), {P::Provvektor}},
        {QStringLiteral("Ellipsens tangeringspunkter"), {P::Tangeringspunkter}},
        {QStringLiteral("Testa Cirkel"), {P::Cirkel}},
        {QString::fromUtf8("Testa Rutnät"), {P::Rutnät}},
        {QStringLiteral("Testa Diameter"), {P::Diameter}},
        {QStringLiteral("Testa Korda"), {P::Korda}},
        {QStringLiteral("Testa Radie"), {P::Radie}},
        {QStringLiteral("Testa Randvinkel"), {P::Randvinkel}},
        {QStringLiteral("Testa Medelpunktsv."), {P::Medelpunktsvinkel}},
        {QStringLiteral("Testa Ellips"), {P::Ellips}},
        {QString::fromUtf8("Testa Höjd"), {P::Höjd}},
        {QStringLiteral("Testa ParallellTrapets"), {P::ParallellTrapets}},
        {QStringLiteral("Testa Parallellogram"), {P::Parallellogram}},
        {QStringLiteral("Testa Rektangel"), {P::Rektangel}},
        {QStringLiteral("Testa Punktbeteckning"), {P::Punktbeteckning}},
        {QString::fromUtf8("Testa Markera Rät Vinkel"), {P::MarkeraRät}},
        {QStringLiteral("Testa Markera Vinkel"), {P::MarkeraVinkel}},
        {QStringLiteral("Testa Tangent"), {P::Tangent}},
        {QStringLiteral("Testa Vinkel"), {P::Vinkel}},
        {QStringLiteral("Testa Vertikalvinklar"), {P::Vertikalvinkel}},
        {QStringLiteral("Testa Yttervinkel"), {P::Yttervinkel}},
        {QString::fromUtf8("Testa Fyrhörning"), {P::Fyrhörning}},
        {QStringLiteral("VinkelMellanTrePunkter"), {P::VinkelMellanTrePunkter}},
    };
    for (int i = 0; i < kAntalÖvrigaGeometrifigurer; ++i)
        r.push_back({QString::fromUtf8(kÖvrigaGeometrifigurer[i]), {}, i});
    return r;
}

// Draws one cell on the picture box, which is the current surface.
void RitaRuta(const Ruta& ruta, Yta& testruta) {
    StandardSlump().Frö(22);
    UTGeometri().FigurBredd = 9000;
    testruta.SetCurrentX(0);
    testruta.SetCurrentY(0);
    for (Geometriprov p : ruta.knappar) KörGeometriprov(p, testruta);
    if (ruta.övrig >= 0) RitaÖvrigGeometrifigur(ruta.övrig);
}

TEST(Geometriblad, GranskningsbladMedAllaFigurer) {
    ÅterställKörvärden();
    Kör().FigurTextDelare = 350;
    ÅterställLayout();
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    QDir().mkpath(mapp);
    const auto rutor = Rutor();

    // The picture box is 10125 x 10000 twips; four boxes a row.
    const int kolumner = 4, bildB = 10125 / 15, bildH = 10000 / 15, rubrikH = 28;
    const int rader = (static_cast<int>(rutor.size()) + kolumner - 1) / kolumner;
    QImage blad(kolumner * bildB, rader * (bildH + rubrikH), QImage::Format_RGB32);
    blad.fill(Qt::white);
    QPainter målare(&blad);
    for (std::size_t i = 0; i < rutor.size(); ++i) {
        BildYta testruta(10125, 10000);
        {
            MedUt ut(testruta);
            ASSERT_NO_THROW(RitaRuta(rutor[i], testruta)) << rutor[i].rubrik.toStdString();
        }
        const QImage bild = testruta.Bild();
        // Each box also on its own, at full size.
        QDir().mkpath(mapp + QStringLiteral("/geometrifigurer"));
        bild.save(mapp + QStringLiteral("/geometrifigurer/%1.png").arg(i + 1, 2, 10, QLatin1Char('0')));
        int svarta = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) svarta += qGray(bild.pixel(x, y)) < 128;
        EXPECT_GT(svarta, 20) << rutor[i].rubrik.toStdString();
        const int x = static_cast<int>(i) % kolumner * bildB, y = static_cast<int>(i) / kolumner * (bildH + rubrikH);
        målare.drawText(QRect(x, y, bildB, rubrikH), Qt::AlignCenter, rutor[i].rubrik);
        målare.drawImage(x, y + rubrikH, bild);
        målare.setPen(Qt::lightGray);
        målare.drawRect(x, y + rubrikH, bildB - 1, bildH - 1);
        målare.setPen(Qt::black);
    }
    målare.end();
    const QString png = mapp + QStringLiteral("/geometrifigurer.png");
    ASSERT_TRUE(blad.save(png));
    std::cout << "Geometrifigurer: " << QFileInfo(png).absoluteFilePath().toStdString() << '\n';

    // The PDF: one picture box a page.
    const QString pdf = mapp + QStringLiteral("/geometrifigurer.pdf");
    {
        PdfYta yta(pdf, QStringLiteral("Geometrifigurer"));
        ASSERT_TRUE(yta.Aktiv());
        MedUt ut(yta, true);  // as on paper: line widths follow the figure width
        for (std::size_t i = 0; i < rutor.size(); ++i) {
            if (i > 0) yta.NewPage();
            SättUt(&yta);
            // The sample calls draw from the page's corner, as in the
            // picture box; the caption goes below the box's frame.
            ASSERT_NO_THROW(RitaRuta(rutor[i], yta));
            SättUt(&yta);
            yta.SetDrawWidth(1);
            yta.SetDrawStyle(Linjestil::Heldragen);
            yta.Line(0, 0, 10125, 10000, QBColor(7), Linjeform::Ruta);
            yta.SetFontName(QStringLiteral("Arial"));
            yta.SetFontBold(false);
            yta.SetFontSize(14);
            yta.SetCurrentX(200);
            yta.SetCurrentY(10300);
            yta.Print(rutor[i].rubrik);
        }
        yta.EndDoc();
    }
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    ÅterställKörvärden();
}

}  // namespace
}  // namespace zok
