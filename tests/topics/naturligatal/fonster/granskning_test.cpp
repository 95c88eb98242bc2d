// The review sheet of the written set-ups of topic 52: every question and
// answer figure of the grid types, from fixed seeds and from the worked
// cases, drawn with the real fonts onto an image kept in artefakter/ for a
// person to look at. The test checks that each figure put ink in its own
// square.

#include "core/dispatcher.h"
#include "core/slump.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/qtyta.h"
#include "topics/moment.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <iostream>
#include <vector>

namespace zok {
namespace {

struct Ruta {
    QString rubrik;
    int typ;
    QString bild;   // "f" or "s"
    QString data;
};

std::vector<Ruta> Rutor() {
    const std::vector<std::pair<int, bool>> typer{{28, true}, {29, false}, {30, true}, {31, false}, {32, false},
                                                  {34, true}, {35, false}, {36, true}, {37, false}, {38, false},
                                                  {39, false}, {41, true}, {42, true}, {43, true}, {46, true},
                                                  {47, false}, {48, true}, {49, false}, {50, true}, {51, false}};
    std::vector<Ruta> r;
    for (const auto& [typ, fråga] : typer) {
        StandardSlump().Frö(static_cast<std::uint64_t>(typ) * 13);
        KörUppgift(52, static_cast<Byte>(typ), 1, false);
        const Uppgiftsplats& p = Plats(1);
        if (fråga) r.push_back({Txt(typ, " fråga"), typ, QStringLiteral("f"), p.FigurParameter});
        // The caption: the short answer without its markup.
        QString svar = p.Svarstext;
        svar.remove(QRegularExpression(QString::fromUtf8("[ÓÒ#]|Svar: ")));
        r.push_back({Txt(typ, " svar: ", svar.trimmed()), typ, QStringLiteral("s"), p.FigurParameterSvar});
    }
    // The worked cases.
    for (const auto& [typ, data] : std::vector<std::pair<int, const char*>>{
             {30, "8£5£7£6"}, {36, "0£4£8£2"}, {32, "7£2£0£0£9£4£0£4£2£4"}, {32, "9£9£9£9£9£9£9£0£4£3"},
             {39, "5£0£0£3£8£4£2£1£1757"}, {38, "5£0£2£8£2£1"}, {43, "7£7£0£5£4£4£31549"}, {48, "2268£3£756£0"},
             {50, "39270£3£13090"}, {47, "267£3£89£0"}})
        r.push_back({Txt(typ, " svar: ", QString::fromUtf8(data).replace(QChar(0xA3), QChar(u' '))), typ,
                     QStringLiteral("s"), QString::fromUtf8(data)});
    return r;
}

int MörkaPunkter(const QImage& bild) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) n += qGray(bild.pixel(x, y)) < 128;
    return n;
}

TEST(Naturligatalgranskning, GranskningsbladMedAllaFigurer) {
    ÅterställUppgiftsplatser();
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    QDir().mkpath(mapp);
    const auto rutor = Rutor();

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
            ASSERT_NO_THROW(KörUppgift(52, static_cast<Byte>(r.typ), 1, false, r.bild, r.data, r.data,
                                       static_cast<float>(W)))
                << r.rubrik.toStdString();
        }
        const QImage bild = yta.Bild();
        // Each figure also on its own.
        QDir().mkpath(mapp + QStringLiteral("/natural-numbers-1"));
        bild.save(mapp + QStringLiteral("/natural-numbers-1/%1.png").arg(i + 1, 2, 10, QLatin1Char('0')));
        EXPECT_GT(MörkaPunkter(bild), 200) << r.rubrik.toStdString();
        const int x = static_cast<int>(i) % kolumner * px, y = static_cast<int>(i) / kolumner * (px + rubrikH);
        målare.drawText(QRect(x, y, px, rubrikH), Qt::AlignCenter, r.rubrik);
        målare.drawImage(x, y + rubrikH, bild);
        målare.setPen(Qt::lightGray);
        målare.drawRect(x, y + rubrikH, px - 1, px - 1);
        målare.setPen(Qt::black);
    }
    målare.end();
    const QString png = mapp + QStringLiteral("/natural-numbers-1.png");
    ASSERT_TRUE(blad.save(png));
    std::cout << "Naturliga tal: " << QFileInfo(png).absoluteFilePath().toStdString() << '\n';
    AvregistreraAllaMoment();
}

}  // namespace
}  // namespace zok
