// The review sheet of the statistics topic: the stick diagram (narrow and
// wide), the stem-and-leaf diagrams unsorted and sorted, the tally table and
// the histogram, drawn with the real fonts onto build/artefakter/statistik-1.png;
// the answer tables and the test curve onto statistik-2.png.

#include "core/dispatcher.h"
#include "core/korvarden.h"
#include "core/layoutinstallningar.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/qtyta.h"
#include "topics/moment.h"
#include "topics/statistik/statistik.h"
#include "../granskningsblad.h"

#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

namespace zok {
namespace {

// Draws the statistics figures and tables through the topic's real generators and saves them as
// PNG sheets to be looked at. The first test lays out its own grid: a row of the table goes
// through KörUppgift onto a fresh image, is checked for enough dark pixels and is then pasted
// under its title. The second hands its entries to the shared sheet helper. Both reset the slots
// and register the generators before drawing, and unregister them afterwards.
struct StatistikRuta {
    int typ;
    const char* bild;
    QString data;
    double bredd;
};

// Adds one for a pixel whose gray is below 160; white and light gray add nothing, so a blank image
// gives 0.
int StatistikMörka(const QImage& bild) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) n += qGray(bild.pixel(x, y)) < 160;
    return n;
}

TEST(Statistikgranskning, GranskningsbladMedDiagram) {
    ÅterställUppgiftsplatser();
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    Kör().FigurTextDelare = 350;
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    QDir().mkpath(mapp);
    const QString stam = QStringLiteral("13£21£5£9£33£14£27£18£8£40£11£25£30£16£");
    const std::vector<StatistikRuta> rutor = {
        {14, "f", QString::fromUtf8("biobesök £5£8£4£5£3£1"), 4200},
        {14, "f", QString::fromUtf8("träningsdagar £7£6£3£4£3£2"), 5400},
        {15, "f", stam, 4200},
        {15, "s", QStringLiteral("13£5£8£9£11£14£16£18£21£25£27£30£33£40£"), 4200},
        {16, "f", QStringLiteral("2£3£8£11£4£3£85£31"), 4200},
        {18, "f", QString::fromUtf8("1£3£8£10£4£3£längdhopp£3,5£0,5"), 4200},
        {18, "f", QString::fromUtf8("2£2£9£12£3£4£spjutkastning£25£5"), 4200},
    };
    const double ruta = 5600, dpi = 110;
    // At 1440 units to the inch, 5600 units at 110 dots per inch make 427 pixels, the fraction
    // dropped. The widest figure, 5400 from the start at 100, ends at 5500 and so stays inside the
    // box.
    const int px = static_cast<int>(ruta / 1440 * dpi), rubrikH = 22, kolumner = 4;
    // Division rounded up: seven tiles in four columns give (7 + 3) / 4 = 2 rows.
    const int rader = (static_cast<int>(rutor.size()) + kolumner - 1) / kolumner;
    QImage blad(kolumner * px, rader * (px + rubrikH), QImage::Format_RGB32);
    blad.fill(Qt::white);
    QPainter målare(&blad);
    for (std::size_t i = 0; i < rutor.size(); ++i) {
        const StatistikRuta& r = rutor[i];
        const QString rubrik = Txt("51:", r.typ, r.bild, " ", static_cast<int>(r.bredd));
        BildYta yta(ruta, ruta, dpi);
        {
            // The inner block ends this object's life before the layout is checked and the image
            // is read.
            MedUt ut(yta);
            yta.SetCurrentX(100);
            yta.SetCurrentY(100);
            ASSERT_NO_THROW(KörUppgift(51, static_cast<Byte>(r.typ), 1, false, QString::fromUtf8(r.bild), r.data,
                                       r.data, static_cast<float>(r.bredd)))
                << rubrik.toStdString();
        }
        // A figure that changes the line factor must have put it back, or the next tile would
        // inherit it.
        EXPECT_EQ(Layout().Linjefaktor, 1);
        const QImage bild = yta.Bild();
        EXPECT_GT(StatistikMörka(bild), 150) << rubrik.toStdString();
        // Tile 5 lands in column 1, row 1: x = 427, y = 427 + 22 = 449.
        const int x = static_cast<int>(i) % kolumner * px, y = static_cast<int>(i) / kolumner * (px + rubrikH);
        målare.drawText(QRect(x, y, px, rubrikH), Qt::AlignCenter, rubrik);
        målare.drawImage(x, y + rubrikH, bild);
        // The frame is gray, and the pen goes back to black so that the next title is black.
        målare.setPen(Qt::lightGray);
        målare.drawRect(x, y + rubrikH, px - 1, px - 1);
        målare.setPen(Qt::black);
    }
    målare.end();
    ASSERT_TRUE(blad.save(mapp + QStringLiteral("/statistik-1.png")));
    AvregistreraAllaMoment();
    ÅterställKörvärden();
}

// The answer tables of 17 and 21 and the developer's test curve, onto
// build/artefakter/statistik-2.png.
TEST(Statistikgranskning, GranskningsbladMedTabellerOchKurva) {
    ÅterställUppgiftsplatser();
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    frmStatistik g;
    const QString val = QString::fromUtf8("Ada£Bea£Carl£13£9£5£13£9£5£12£10£5£12£10£5£50£38£20£27£27£27£27£46,3£35,2£"
                                          "18,5£Ada£Carl");
    // The last entry brings its own drawing function instead of data, and g must live until the
    // call returns because the lambda holds it by reference.
    test::granskning::RitaGranskningsblad(
        51,
        {{17, "s", QStringLiteral("2£8£7£6£2£2"), QStringLiteral("51:17s 2 8 7 6 2 2")},
         {17, "s", QStringLiteral("1£9£6£8£3£4"), QStringLiteral("51:17s 1 9 6 8 3 4")},
         {21, "s", val, QStringLiteral("51:21s")},
         {0, "f", QString(), QStringLiteral("51:Nr98F"), [&g](float b) {
              QString p;
              g.Nr98F(1, p, b);
          }}},
        QStringLiteral("statistik-2.png"));
    AvregistreraAllaMoment();
    ÅterställKörvärden();
}

}  // namespace
}  // namespace zok
