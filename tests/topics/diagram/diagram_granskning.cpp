// The review sheets of the diagram topic: the figures of types 1-12 and of
// types 13-27 at two widths each, drawn with the real fonts
// onto an image kept in artefakter/. Each figure must put ink in its own box
// and give the position back.

#include "core/dispatcher.h"
#include "core/korvarden.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/qtyta.h"
#include "topics/moment.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <gtest/gtest.h>

#include <iostream>
#include <vector>

namespace zok {
namespace {

// One box of a sheet: the type and the figure letter choose the drawing, data holds its
// £-separated fields, and bredd is the figure width in the surface's units. RitaDiagramblad hands
// data over twice, so a record serves question and answer figures alike.
struct Diagramruta {
    int typ;
    const char* bild;
    QString data;
    double bredd;
};

// Counts pixels with a grey value below 160, so white paper and pale grey strokes add nothing to
// the figure's ink.
int DiagramMörka(const QImage& bild) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) n += qGray(bild.pixel(x, y)) < 160;
    return n;
}

// Draws every box with the real fonts onto one sheet, twelve to a row, and
// keeps it as artefakter/<fil>.
void RitaDiagramblad(const std::vector<Diagramruta>& rutor, double ruta, const char* fil) {
    // Slots and registrations are shared between tests, so they are cleared and the generators
    // registered anew before anything is drawn. The sheet then does not depend on which tests ran
    // earlier.
    ÅterställUppgiftsplatser();
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    // This is a run-wide value, so the function ends with ÅterställKörvärden to keep it from
    // reaching later tests.
    Kör().FigurTextDelare = 350;
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    QDir().mkpath(mapp);
    const double dpi = 110;
    // The surface has 1440 units to the inch: a box of 6300 at 110 dpi becomes 481 pixels, the
    // fraction cut off.
    const int px = static_cast<int>(ruta / 1440 * dpi), rubrikH = 24, kolumner = 12;
    // The division rounds up so that a part-filled last row gets its space: 32 boxes give 43 / 12
    // = 3 rows.
    const int rader = (static_cast<int>(rutor.size()) + kolumner - 1) / kolumner;
    QImage blad(kolumner * px, rader * (px + rubrikH), QImage::Format_RGB32);
    blad.fill(Qt::white);
    QPainter målare(&blad);
    for (std::size_t i = 0; i < rutor.size(); ++i) {
        const Diagramruta& r = rutor[i];
        const QString rubrik = Txt("8:", r.typ, r.bild, " ", static_cast<int>(r.bredd));
        // Each box gets a fresh surface, so the ink counted below can only come from its own
        // figure.
        BildYta yta(ruta, ruta, dpi);
        {
            // KörUppgift takes no surface argument; it draws on the one MedUt has set. The inner
            // block ends that redirection before the image is read.
            MedUt ut(yta);
            yta.SetCurrentX(150);
            yta.SetCurrentY(150);
            // A throwing figure ends the whole sheet, as an ASSERT returns from this function. The
            // weaker EXPECT checks below let the remaining boxes be drawn, so a failure can still
            // be looked at on the sheet.
            ASSERT_NO_THROW(KörUppgift(8, static_cast<Byte>(r.typ), 1, false, QString::fromUtf8(r.bild), r.data,
                                       r.data, static_cast<float>(r.bredd)))
                << rubrik.toStdString();
            // The comparison is exact on purpose: a figure has to restore the position it found,
            // not arrive near it by arithmetic.
            EXPECT_EQ(yta.CurrentX(), 150.0f) << rubrik.toStdString();
            EXPECT_EQ(yta.CurrentY(), 150.0f) << rubrik.toStdString();
        }
        const QImage bild = yta.Bild();
        EXPECT_GT(DiagramMörka(bild), 150) << rubrik.toStdString();
        // The operators run from left to right, so box 13 gets column 1 and row 1: x = px and y =
        // px + 24.
        const int x = static_cast<int>(i) % kolumner * px, y = static_cast<int>(i) / kolumner * (px + rubrikH);
        målare.drawText(QRect(x, y, px, rubrikH), Qt::AlignCenter, rubrik);
        målare.drawImage(x, y + rubrikH, bild);
        målare.setPen(Qt::lightGray);
        // A one-pixel outline reaches one pixel past the given width and height, hence px - 1 to
        // stay inside the box.
        målare.drawRect(x, y + rubrikH, px - 1, px - 1);
        // The next label is drawn with the same painter and would turn grey without this.
        målare.setPen(Qt::black);
    }
    // The painter must let go of the sheet before the image is saved.
    målare.end();
    const QString png = mapp + QStringLiteral("/") + QString::fromUtf8(fil);
    ASSERT_TRUE(blad.save(png));
    std::cout << "Diagram: " << QFileInfo(png).absoluteFilePath().toStdString() << '\n';
    AvregistreraAllaMoment();
    ÅterställKörvärden();
}

TEST(Diagramgranskning, GranskningsbladDiagramTyper1Till12) {
    // Both figures of type 12 read this one string: a heading, six categories, then six counts
    // that add up to 36.
    const QString tabell = QString::fromUtf8("Husdjur£Kanin£Hund£Fågel£Katt£Hamster£Fiskar£4£12£3£9£2£6");
    std::vector<Diagramruta> rutor;
    // With the start at 150, the wider figure ends at 6150 and still fits the box of 6300 passed
    // below.
    for (double b : {4200.0, 6000.0}) {
        rutor.push_back({1, "f", QString::fromUtf8("3£liter£Bo£Ada£Ken£7£9£5"), b});
        rutor.push_back({2, "s", QString::fromUtf8("6£rader£Alf£Bea£Cia£Dan£Eva£Fred£12£5£9£3£11£7"), b});
        rutor.push_back({3, "f", QString::fromUtf8("3£1£12£15£9£17£14£19£16"), b});
        rutor.push_back({4, "s", QString::fromUtf8("20£2£9£8£7£6£5£5£5"), b});
        rutor.push_back({5, "f", QString::fromUtf8("18£19£25£23£34£31£38£45£41£47£52£55£58£61£66£85"), b});
        rutor.push_back({6, "s", QString::fromUtf8("8£12£7£31£40£12£3£25£19£"), b});
        rutor.push_back({7, "f", QString::fromUtf8("Antal besök £Antal elever £3£2£4£9£6£3£2"), b});
        rutor.push_back({8, "f", QString::fromUtf8("2£4£9£6£3£2"), b});
        rutor.push_back({8, "s", QString::fromUtf8("Tid för sena ank. (min)£Antal sena ankomster £1£12£10£7£5£2£0"), b});
        rutor.push_back({9, "f", QString::fromUtf8("1£3£4£5£4£2£2£1£225£8£B"), b});
        rutor.push_back({9, "s", QString::fromUtf8("7£1£3£5£7£4£3£1£1£8£B£250"), b});
        rutor.push_back({10, "f", QString::fromUtf8("6,5"), b});
        rutor.push_back({10, "s", QString::fromUtf8("6,5£0,3£0,9£2£4£6£3£1£4"), b});
        rutor.push_back({11, "f", QString::fromUtf8(" 5£ 3£Ada£ 20£Bo£ 15£Cia£ 25£Dan£ 10£Eva£ 30"), b});
        rutor.push_back({12, "f", tabell, b});
        rutor.push_back({12, "s", tabell, b});
    }
    RitaDiagramblad(rutor, 6300, "diagram-topic-1.png");
}

TEST(Diagramgranskning, GranskningsbladDiagramTyper13Till27) {
    std::vector<Diagramruta> rutor;
    for (double b : {9000.0, 2700.0}) {
        // The lambda is made anew in each turn of the loop, so every box it adds carries the
        // current width b.
        const auto lägg = [&](int typ, const char* bild, const char* data) {
            rutor.push_back({typ, bild, QString::fromUtf8(data), b});
        };
        lägg(13, "f", "syskon£3£6£5£2£1£1£0");
        lägg(14, "f", "Syskon£3£6£5£2£1£1£0");
        lägg(14, "s", "syskon£3£6£5£2£1£1£0");
        lägg(15, "f", "4£12£20£27£36");
        lägg(16, "s", "Resultat på NOprovet£5£8£12£15£20");
        lägg(17, "s", "3£5£8£4£4£3£2£1");
        lägg(18, "f", "5£rader£Alf£Bea£Cia£Dan£Eva£3£7£9£5£11");
        lägg(18, "s", "5£rader£Alf£Bea£Cia£Dan£Eva£3£7£9£5£11");
        // Types 19, 22 and 27 are drawn from an empty string and must still put enough ink in the
        // box.
        lägg(19, "f", "");
        lägg(20, "f", "100001010");
        lägg(20, "f", "2v0101000");
        lägg(21, "f", "1£A£B£C£61£E£F£G");
        lägg(21, "s", "1£28£39£50£61£72£83£94");
        lägg(22, "f", "");
        lägg(23, "f", "185£25");
        lägg(24, "f", "svenska£8£12£0");
        lägg(25, "f", "engelska£100£100£6");
        lägg(26, "f", "matematik£120£80£-6");
        lägg(27, "f", "");
    }
    RitaDiagramblad(rutor, 9300, "diagram-topic-2.png");
}

// The printer's type test at the label sweep's three widths, each square
// framed in grey: artefakter/diagram-typprov.png.
TEST(Diagramgranskning, Typprovet) {
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    // The squares start at 300, 3300 and 8100 and the last one ends at 16800, well inside the
    // width of 27900; the tallest reaches 9000 of 9300.
    BildYta yta(3 * 9300, 9300, 110);
    MedUt ut(yta);
    double x = 300;
    for (const double W : {2700.0, 4200.0, 8700.0}) {
        yta.SetDrawWidth(1);
        // The frame is grey, and black is set again before the type test so that only the frame is
        // pale.
        yta.SetForeColor(RGB(190, 190, 190));
        yta.Line(x, 300, x + W, 300 + W, std::nullopt, Linjeform::Ruta);
        yta.SetForeColor(RGB(0, 0, 0));
        yta.SetCurrentX(x);
        yta.SetCurrentY(300);
        EXPECT_TRUE(RitaFigurUtanNummer(8, 32, 'f', 1, QString(), static_cast<float>(W)));
        x += W + 600;
    }
    yta.EndDoc();
    EXPECT_TRUE(yta.Bild().save(QStringLiteral(ZOK_ARTEFAKTER) + QStringLiteral("/diagram-typprov.png")));
    AvregistreraAllaMoment();
}

}  // namespace
}  // namespace zok
