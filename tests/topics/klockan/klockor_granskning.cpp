// The review sheet of the clock and Pythagoras topics: analogue faces with
// hands and empty, digital displays with a time and empty, and the right
// triangles of Pythagoras' exercises 1, 2 and 5 at the turns ±57 and ±180,
// drawn with the real fonts onto an image kept in artefakter/. The test
// checks that each figure put ink in its own box and that the clocks gave
// the position back.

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

struct Ruta {
    int moment, typ;
    const char* bild;
    QString data;
};

std::vector<Ruta> Rutor() {
    std::vector<Ruta> r = {
        {39, 4, "f", "3£0"},    {39, 6, "f", "7£25"},  {39, 8, "s", "11£59"}, {39, 14, "f", "-1£-1"},
        {39, 17, "s", "0£41"},  {39, 9, "f", "7£5"},   {39, 13, "f", "0£45"}, {39, 21, "f", "-1£-1"},
        {39, 21, "s", "23£55"}, {39, 19, "s", "12£0"},
    };
    for (int vrid : {-180, -57, 57, 180}) {
        r.push_back({33, 1, "f", Txt("73£70£101,1385£", vrid)});
        r.push_back({33, 1, "s", Txt("73£70£101,1385£", vrid)});
        r.push_back({33, 2, "f", Txt("60£80£100£", vrid)});
        r.push_back({33, 5, "f", Txt("3,3£4,4£5,5£", vrid)});
    }
    r.push_back({33, 5, "f", QString::fromUtf8("28,8£12£31,2£-120")});
    return r;
}

int MörkaPunkter(const QImage& bild) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) n += qGray(bild.pixel(x, y)) < 160;
    return n;
}

TEST(Klockgranskning, GranskningsbladMedKlockorOchTrianglar) {
    ÅterställUppgiftsplatser();
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    Kör().FigurTextDelare = 350;   // as the start menu leaves it
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    QDir().mkpath(mapp);
    const auto rutor = Rutor();
    const double W = 4200, ruta = 4500, dpi = 144;
    const int px = static_cast<int>(ruta / 1440 * dpi), rubrikH = 26, kolumner = 6;
    const int rader = (static_cast<int>(rutor.size()) + kolumner - 1) / kolumner;
    QImage blad(kolumner * px, rader * (px + rubrikH), QImage::Format_RGB32);
    blad.fill(Qt::white);
    QPainter målare(&blad);
    for (std::size_t i = 0; i < rutor.size(); ++i) {
        const Ruta& r = rutor[i];
        const QString rubrik = Txt(r.moment, ":", r.typ, r.bild, " ", QString(r.data).replace(QChar(0xA3), u' '));
        BildYta yta(ruta, ruta, dpi);
        {
            MedUt ut(yta);
            yta.SetCurrentX(150);
            yta.SetCurrentY(150);
            ASSERT_NO_THROW(KörUppgift(static_cast<Byte>(r.moment), static_cast<Byte>(r.typ), 1, false,
                                       QString::fromUtf8(r.bild), r.data, r.data, static_cast<float>(W)))
                << rubrik.toStdString();
            // The clocks give the position back; a triangle leaves it after
            // its (empty) caption, and the page writer restores it.
            if (r.moment == 39) {
                EXPECT_EQ(yta.CurrentX(), 150.0f) << rubrik.toStdString();
                EXPECT_EQ(yta.CurrentY(), 150.0f) << rubrik.toStdString();
            }
        }
        const QImage bild = yta.Bild();
        EXPECT_GT(MörkaPunkter(bild), 150) << rubrik.toStdString();
        const int x = static_cast<int>(i) % kolumner * px, y = static_cast<int>(i) / kolumner * (px + rubrikH);
        målare.drawText(QRect(x, y, px, rubrikH), Qt::AlignCenter, rubrik);
        målare.drawImage(x, y + rubrikH, bild);
        målare.setPen(Qt::lightGray);
        målare.drawRect(x, y + rubrikH, px - 1, px - 1);
        målare.setPen(Qt::black);
    }
    målare.end();
    const QString png = mapp + QStringLiteral("/klockor-pythagoras.png");
    ASSERT_TRUE(blad.save(png));
    std::cout << "Klockor: " << QFileInfo(png).absoluteFilePath().toStdString() << '\n';
    AvregistreraAllaMoment();
    ÅterställKörvärden();
}

}  // namespace
}  // namespace zok
