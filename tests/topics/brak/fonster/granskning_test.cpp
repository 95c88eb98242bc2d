// The review sheet of the fractions topic: every kind of question and answer
// figure (rows of squares, grids, the divided square and its answer, the
// pizzas for one to five wholes, the fraction square no exercise reaches),
// from fixed seeds and from the worked cases, drawn with the real fonts onto
// an image kept in artefakter/ for a person to look at (bråk-1.png); the
// arithmetic types' figures on a second sheet (bråk-2.png). The test checks
// that each figure put ink in its own square.

#include "core/dispatcher.h"
#include "core/slump.h"
#include "core/txt.h"
#include "core/korvarden.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/qtyta.h"
#include "topics/brak/brak.h"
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
    QString rubrik;
    int typ;        // 0: the fraction square of Nr15F, -96: Nr96s, -11: Nr11s
    QString bild;
    QString data;
};

std::vector<Ruta> Rutor() {
    std::vector<Ruta> r;
    for (const auto& [typ, bild, frö] : std::vector<std::tuple<int, const char*, int>>{
             {5, "f", 1}, {5, "f", 4}, {12, "f", 2}, {12, "s", 2}, {12, "s", 7}, {25, "f", 3}, {25, "f", 9}}) {
        StandardSlump().Frö(static_cast<std::uint64_t>(frö));
        KörUppgift(54, static_cast<Byte>(typ), 1, false);
        const Uppgiftsplats& p = Plats(1);
        const QString data = QString::fromUtf8(bild) == QStringLiteral("s") ? p.FigurParameterSvar : p.FigurParameter;
        r.push_back({Txt(typ, bild, " ", QString(data).replace(QChar(0xA3), QChar(u' '))), typ,
                     QString::fromUtf8(bild), data});
    }
    for (const char* data : {"10£5£35£1£1", "5£2£5£4£2", "13£15£1£1", "1£2£1", "2£4£3", "3£8£3", "4£6£2", "5£7£1"}) {
        const QString d = QString::fromUtf8(data);
        const int typ = d.count(QChar(0xA3)) == 4 ? 25 : d.count(QChar(0xA3)) == 3 ? 12 : 29;
        r.push_back({Txt(typ, "f ", QString(d).replace(QChar(0xA3), QChar(u' '))), typ, QStringLiteral("f"), d});
    }
    r.push_back({QStringLiteral("12s 13 15 1 1"), 12, QStringLiteral("s"), QString::fromUtf8("13£15£1£1")});
    r.push_back({QStringLiteral("15F 4 3"), 0, QStringLiteral("f"), QString::fromUtf8("4£3")});
    return r;
}

std::vector<Ruta> Rutor2() {
    std::vector<Ruta> r;
    auto d = [](const char* t) { return QString::fromUtf8(t); };
    for (const char* data : {"2£3£4£7", "2£3£4£9", "5£9£2£3", "3£4£6£7", "7£8£2£5"}) {
        r.push_back({Txt("56f ", QString(d(data)).replace(QChar(0xA3), QChar(u' '))), 56, d("f"), d(data)});
        r.push_back({Txt("56s ", QString(d(data)).replace(QChar(0xA3), QChar(u' '))), 56, d("s"), d(data)});
    }
    for (const char* data : {"Sverige£Afrika£2", "Jugoslavien£Asien£3", "Asien£Sverige£4", "Afrika£Jugoslavien£5",
                             "Sverige£Asien£6"})
        r.push_back({Txt("61s ", QString(d(data)).replace(QChar(0xA3), QChar(u' '))), 61, d("s"), d(data)});
    r.push_back({d("96s 3 7 2 4"), -96, d("s"), d("3£7£2£4")});
    r.push_back({d("11s 7 4 3 2"), -11, d("s"), d("7£4£3£2")});
    return r;
}

int MörkaPunkter(const QImage& bild) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) n += qGray(bild.pixel(x, y)) < 160;
    return n;
}

// The sheet artefakter/<namn>.png with one box per figure; kvarLäge: the
// figures leave the surface's position where they started.
void Granskningsblad(const QString& namn, std::vector<Ruta> (*Lista)(), bool kvarLäge) {
    ÅterställUppgiftsplatser();
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    Kör().FigurTextDelare = 350;   // as the start menu sets it
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    QDir().mkpath(mapp + QLatin1Char('/') + namn);
    const auto rutor = Lista();   // generated after the registration

    // Each figure 4200 twips wide in a box of 4500 at 144 dots per inch.
    const double W = 4200, ruta = 4500, dpi = 144;
    const int px = static_cast<int>(ruta / 1440 * dpi), rubrikH = 26, kolumner = 6;
    const int rader = (static_cast<int>(rutor.size()) + kolumner - 1) / kolumner;
    QImage blad(kolumner * px, rader * (px + rubrikH), QImage::Format_RGB32);
    blad.fill(Qt::white);
    QPainter målare(&blad);
    for (std::size_t i = 0; i < rutor.size(); ++i) {
        const Ruta& r = rutor[i];
        BildYta yta(ruta, ruta, dpi);
        {
            MedUt ut(yta);
            yta.SetCurrentX(150);
            yta.SetCurrentY(150);
            if (r.typ == 0) {
                ASSERT_NO_THROW(Generator<frmBråk>().Nr15F(1, r.data, static_cast<float>(W)));
            } else if (r.typ == -96) {
                ASSERT_NO_THROW(Generator<frmBråk>().Nr96s(1, r.data, static_cast<float>(W)));
            } else if (r.typ == -11) {
                ASSERT_NO_THROW(Generator<frmBråk>().Nr11s(1, r.data, static_cast<float>(W)));
            } else
                ASSERT_NO_THROW(KörUppgift(54, static_cast<Byte>(r.typ), 1, false, r.bild, r.data, r.data,
                                           static_cast<float>(W)))
                    << r.rubrik.toStdString();
            if (kvarLäge) {
                EXPECT_EQ(yta.CurrentX(), 150.0f) << r.rubrik.toStdString();
                EXPECT_EQ(yta.CurrentY(), 150.0f) << r.rubrik.toStdString();
            }
        }
        const QImage bild = yta.Bild();
        bild.save(mapp + QStringLiteral("/%1/%2.png").arg(namn).arg(i + 1, 2, 10, QLatin1Char('0')));
        EXPECT_GT(MörkaPunkter(bild), 200) << r.rubrik.toStdString();
        const int x = static_cast<int>(i) % kolumner * px, y = static_cast<int>(i) / kolumner * (px + rubrikH);
        målare.drawText(QRect(x, y, px, rubrikH), Qt::AlignCenter, r.rubrik);
        målare.drawImage(x, y + rubrikH, bild);
        målare.setPen(Qt::lightGray);
        målare.drawRect(x, y + rubrikH, px - 1, px - 1);
        målare.setPen(Qt::black);
    }
    målare.end();
    const QString png = mapp + QLatin1Char('/') + namn + QStringLiteral(".png");
    ASSERT_TRUE(blad.save(png));
    std::cout << "Bråk: " << QFileInfo(png).absoluteFilePath().toStdString() << '\n';
    ÅterställKörvärden();
    AvregistreraAllaMoment();
}

TEST(Bråkgranskning, GranskningsbladMedAllaFigurer) { Granskningsblad(QStringLiteral("bråk-1"), Rutor, true); }

// The arithmetic types' figures: the product square of 56, the class pie
// chart of 61 for every share, and the product squares no number reaches.
TEST(Bråkgranskning, GranskningsbladRäknetyperna) { Granskningsblad(QStringLiteral("bråk-2"), Rutor2, false); }

}  // namespace
}  // namespace zok
