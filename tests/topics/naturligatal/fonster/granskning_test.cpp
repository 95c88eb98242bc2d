// The review sheets of topic 52, drawn with the real fonts onto images kept
// in artefakter/ for a person to look at: every question and answer figure
// of the grid types (natural-numbers-1), and the four complete algorithms
// and the two number lines (natural-numbers-2), from fixed seeds and from
// the worked cases. The test checks that each figure put ink in its own
// square.

#include "core/dispatcher.h"
#include "core/slump.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/qtyta.h"
#include "topics/moment.h"
#include "topics/naturligatal/naturligatal.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <vector>

namespace zok {
namespace {

struct Ruta {
    QString rubrik;
    int typ;
    QString bild;   // "f" or "s"
    QString data;
    // A figure the dispatcher does not reach, drawn by calling it (width).
    std::function<void(float)> direkt{};
};

// The caption of an answer figure: the short answer without its markup.
QString Rubrik(int typ, const QString& svarstext) {
    QString svar = svarstext;
    svar.remove(QRegularExpression(QString::fromUtf8("[ÓÒ#]|Svar: |Svar:")));
    return Txt(typ, " svar: ", svar.trimmed());
}

std::vector<Ruta> Rutnätsrutor() {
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
        r.push_back({Rubrik(typ, p.Svarstext), typ, QStringLiteral("s"), p.FigurParameterSvar});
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

// The complete algorithms from seeds and the worked cases, then the number lines.
std::vector<Ruta> Algoritmrutor(frmNaturligaTal& g) {
    std::vector<Ruta> r;
    for (int typ : {33, 40, 44, 54})
        for (int frö : {1, 2}) {
            StandardSlump().Frö(static_cast<std::uint64_t>(typ * 13 + frö));
            KörUppgift(52, static_cast<Byte>(typ), 1, false);
            r.push_back({Rubrik(typ, Plats(1).Svarstext), typ, QStringLiteral("s"), Plats(1).FigurParameterSvar});
        }
    for (const auto& [typ, data] : std::vector<std::pair<int, const char*>>{
             {33, "2379£345£1234£49"}, {33, "99£999£9999£9998"}, {40, "4005£1379"}, {40, "4312£1258"},
             {40, "2005£1979"}, {40, "3005£1263"}, {44, "23£79£1817"}, {44, "99£98£9702"}, {44, "11£12£132"},
             {54, "3702£3£1234"}, {54, "3015£3£1005"}, {54, "9999£9£1111"}})
        r.push_back({Txt(typ, " svar: ", QString::fromUtf8(data).replace(QChar(0xA3), QChar(u' '))), typ,
                     QStringLiteral("s"), QString::fromUtf8(data)});
    const QString linje = QString::fromUtf8("5£17£40");
    r.push_back({QStringLiteral("91 fråga: 5 17 40"), 91, {}, linje, [&g, linje](float b) { g.Nr91f(1, linje, b); }});
    r.push_back({QStringLiteral("92 svar: 5 17 40"), 92, {}, linje, [&g, linje](float b) { g.Nr92s(1, linje, b); }});
    r.push_back({QStringLiteral("92 fråga"), 92, {}, linje, [&g, linje](float b) { g.Nr92f(1, linje, b); }});
    return r;
}

int MörkaPunkter(const QImage& bild) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) n += qGray(bild.pixel(x, y)) < 128;
    return n;
}

// Draws the figures side by side, each also on its own, into artefakter/namn.png.
void RitaBlad(const std::vector<Ruta>& rutor, const QString& namn) {
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    QDir().mkpath(mapp);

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
            if (r.direkt) {
                ASSERT_NO_THROW(r.direkt(static_cast<float>(W))) << r.rubrik.toStdString();
            } else
                ASSERT_NO_THROW(KörUppgift(52, static_cast<Byte>(r.typ), 1, false, r.bild, r.data, r.data,
                                           static_cast<float>(W)))
                    << r.rubrik.toStdString();
        }
        const QImage bild = yta.Bild();
        // Each figure also on its own.
        QDir().mkpath(mapp + QStringLiteral("/") + namn);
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
    const QString png = mapp + QStringLiteral("/") + namn + QStringLiteral(".png");
    ASSERT_TRUE(blad.save(png));
    std::cout << "Naturliga tal: " << QFileInfo(png).absoluteFilePath().toStdString() << '\n';
}

class Naturligatalgranskning : public ::testing::Test {
protected:
    void SetUp() override {
        ÅterställUppgiftsplatser();
        AvregistreraAllaMoment();
        RegistreraMomentgeneratorer();
    }
    void TearDown() override { AvregistreraAllaMoment(); }
};

TEST_F(Naturligatalgranskning, GranskningsbladMedAllaFigurer) { RitaBlad(Rutnätsrutor(), QStringLiteral("natural-numbers-1")); }

TEST_F(Naturligatalgranskning, GranskningsbladMedAlgoritmerOchTallinjer) {
    frmNaturligaTal g;
    RitaBlad(Algoritmrutor(g), QStringLiteral("natural-numbers-2"));
}

}  // namespace
}  // namespace zok
