// The review sheet of the solid figures: every solid with its labels, drawn
// on real surfaces and kept as artefakter/volymkroppar.png and .pdf.

#include "figures/utvolymkroppar.h"

#include "core/korvarden.h"
#include "core/layoutinstallningar.h"
#include "core/utyta.h"
#include "platform/qtyta.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <vector>

namespace zok {
namespace {

// The application object comes from the typesetter tests' environment.

struct Prov {
    // Printed above the picture on the sheet, below it in the PDF, and added to the sheet's
    // failure messages so that they name the solid.
    QString rubrik;
    // Draws the solid on the current output surface with figure width W in twips. The width is a
    // parameter because the same entry is drawn at 6000 for the sheet and at 9000 for the PDF.
    std::function<void(double W)> rita;
};

// Builds the list that both the PNG loop and the PDF loop walk, so the two show the same solids in
// the same order. The lambdas run after this function has returned: k refers to the object
// UTVolymKroppar() hands out, not to a local, so capturing it by reference holds, while the local
// helper t has to be captured by copy.
std::vector<Prov> Prover() {
    frmUTVolymKroppar& k = UTVolymKroppar();
    const auto t = [](const char* s) { return QString::fromUtf8(s); };
    return {
        {t("Klot med radie"), [&k, t](double W) { k.Klot(W, t("Rubrik"), true, true, t(" Radie ")); }},
        {t("Klot med diameter"), [&k, t](double W) { k.Klot(W, {}, false, false, {}, true, t(" 12 cm ")); }},
        {t("RitaRätblock vy 1"),
         [&k](double W) { k.RitaRätblock(W, 5, 3, 4, true, 1, "A", "B", "C", "D", "E", "F", "G", "H"); }},
        {t("RitaRätblock vy 3"),
         [&k](double W) { k.RitaRätblock(W, 2, 6, 5, true, 3, "A", "B", "C", "D", "E", "F", "G", "H"); }},
        {t("RutKloss 5x4x3 vy 1"), [&k, t](double W) { k.RutKloss(W, 5, 4, 3, 1, t("5 m"), t("4 m"), t("3 m")); }},
        {t("RutKloss 10-kub vy 2"), [&k, t](double W) { k.RutKloss(W, 10, 10, 10, 2, t(" 1 "), t(" 1 "), t(" 1 dm")); }},
        {t("Kon 15°"),
         [&k, t](double W) {
             k.Kon(W, 10, 10, 0, 15, 80, 0, false, {}, true, t(" h "), true, t(" r "), t("Enhet cm"), 1, t("s"),
                   t("s"), true);
         }},
        {t("Kon låg, vriden 90°"),
         [&k, t](double W) { k.Kon(W, 15, 5, 0, 15, 80, 90, true, t(" d "), false, {}, false, {}, {}, 1, {}, {}, true); }},
        {t("Kon underifrån"), [&k](double W) { k.Kon(W, 8, 10, 0, -30, 80, 0); }},
        {t("Stående prisma"), [&k](double W) { k.PrismaStående(W, 5, 6, 4, 30, 10, -15, 0, 50, true, 0); }},
        {t("Liggande prisma"), [&k](double W) { k.PrismaLiggande(W, 5, 4, 6, 30, 20, 20, 50); }},
        {t("Rätblock 10°/20°"),
         [&k, t](double W) {
             k.Rätblock(W, 5.5, 4, 3, 10, 20, 40, true, 0, "A", "B", "C", "D", "E", "F", "G", "H", t("5,5 cm"),
                        t("4 cm"), {}, {}, t("3 cm"), {}, {}, {}, {}, {}, {}, {}, t("d17 d "), {}, {}, {}, {}, {},
                        t("r487 "), t("v213 v "), {}, {}, {}, {}, t("Rubrik"));
         }},
        {t("Rätblock underifrån vänster"),
         [&k](double W) {
             k.Rätblock(W, 3, 6, 4, -20, -22, 40, true, 0, "A", "B", "C", "D", "E", "F", "G", "H");
         }},
        {t("Rätblock vriden 30°"),
         [&k](double W) { k.Rätblock(W, 6, 2, 3, 20, 0, 60, true, 30, "1", "2", "3", "4", "5", "6", "7", "8"); }},
        {t("Cylinder 20°"),
         [&k, t](double W) {
             k.Cylinder(W, 4, 5, 0, 20, 80, 0, t(" 5 cm "), {}, false, false, {}, {}, false, {}, true, false, t(" 2 "),
                        {}, t("Enhet cm"));
         }},
        {t("Cylinder lutande med höjd"),
         [&k, t](double W) {
             k.Cylinder(W, 4, 5, 20, 20, 80, 0, {}, {}, true, true, t(" d "), {}, true, t(" h "), false, true, {},
                        t(" r "));
         }},
        {t("Cylinder underifrån, -45°"),
         [&k, t](double W) {
             k.Cylinder(W, 5, 4, 0, -30, 80, -45, t(" Sida 1 "), t(" Sida 2 "), false, false, {}, {}, false, {},
                        true, true, t("u"), t("n"), t("Hörnet är här"), 0);
         }},
    };
}

TEST(Volymkropparblad, GranskningsbladMedAllaKroppar) {
    ÅterställKörvärden();
    // Set after the reset, so that the reset cannot undo it.
    Kör().FigurTextDelare = 350;
    ÅterställLayout();
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    QDir().mkpath(mapp);
    const auto prover = Prover();
    constexpr double W = 6000;
    // Twips to pixels at 15 twips each: a figure 6000 wide gives a 400 pixel cell, with 24 pixels
    // above it for the heading.
    const int kolumner = 4, bildB = 6000 / 15, rubrikH = 24;
    // Division rounded up, so that a last row that is not full still gets its space: 17 solids in
    // 4 columns give (17 + 3) / 4 = 5 rows, and a sheet of 1600 x 2120 pixels.
    const int rader = (static_cast<int>(prover.size()) + kolumner - 1) / kolumner;
    QImage blad(kolumner * bildB, rader * (bildB + rubrikH), QImage::Format_RGB32);
    // A QImage made from a size has undefined contents, so the background must be filled before
    // anything is painted.
    blad.fill(Qt::white);
    QPainter målare(&blad);
    for (std::size_t i = 0; i < prover.size(); ++i) {
        // A new surface for each solid, so that the dark pixels counted below are its own.
        BildYta ruta(W, W);
        {
            MedUt ut(ruta);
            ASSERT_NO_THROW(prover[i].rita(W)) << prover[i].rubrik.toStdString();
        }
        const QImage bild = ruta.Bild();
        // Counts the pixels darker than middle grey; a blank or nearly blank picture stays at or
        // below 200 and fails. The check is an EXPECT, so the sheet is still finished and saved
        // for a person to look at.
        int svarta = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) svarta += qGray(bild.pixel(x, y)) < 128;
        EXPECT_GT(svarta, 200) << prover[i].rubrik.toStdString();
        // Row by row from the left: i = 6 gives column 2 and row 1, so x = 800 and y = 424, with
        // the picture itself 24 pixels further down.
        const int x = static_cast<int>(i) % kolumner * bildB, y = static_cast<int>(i) / kolumner * (bildB + rubrikH);
        målare.drawText(QRect(x, y, bildB, rubrikH), Qt::AlignCenter, prover[i].rubrik);
        målare.drawImage(x, y + rubrikH, bild);
        målare.setPen(Qt::lightGray);
        // One less than the cell, since drawRect with a one-pixel pen covers a pixel more than the
        // width and height given.
        målare.drawRect(x, y + rubrikH, bildB - 1, bildB - 1);
        // Back to black for the next heading, which is drawn with the same painter.
        målare.setPen(Qt::black);
    }
    // Painting ends before the image is saved.
    målare.end();
    const QString png = mapp + QStringLiteral("/volymkroppar.png");
    ASSERT_TRUE(blad.save(png));
    std::cout << "Volymkroppar: " << QFileInfo(png).absoluteFilePath().toStdString() << '\n';

    // On paper: line widths follow the figure width; one solid a page.
    const QString pdf = mapp + QStringLiteral("/volymkroppar.pdf");
    {
        PdfYta yta(pdf, QStringLiteral("Volymkroppar"));
        ASSERT_TRUE(yta.Aktiv());
        MedUt ut(yta, true);
        for (std::size_t i = 0; i < prover.size(); ++i) {
            // A page break between solids, not before the first, which would leave an empty page
            // at the front.
            if (i > 0) yta.NewPage();
            yta.SetCurrentX(1000);
            yta.SetCurrentY(1000);
            ASSERT_NO_THROW(prover[i].rita(9000));
            yta.SetDrawWidth(1);
            // The frame runs from the start position 1000 to 1000 + 9000, the square of the figure
            // width; the heading goes 300 twips below it.
            yta.Line(1000, 1000, 10000, 10000, QBColor(7), Linjeform::Ruta);
            yta.SetFontName(QStringLiteral("Arial"));
            yta.SetFontBold(false);
            yta.SetFontSize(14);
            yta.SetCurrentX(1000);
            yta.SetCurrentY(10300);
            yta.Print(prover[i].rubrik);
        }
        yta.EndDoc();
    }
    // The surface is closed by now, so the size is that of the finished file. A missing file has
    // size 0 and fails here too.
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    ÅterställKörvärden();
}

}  // namespace
}  // namespace zok
