// The review sheets of the angle figures of topic 29 (types 1-10) with the
// triangle figures of topic 28 (types 47-56), kept as
// artefakter/angles-triangles.png, and of topic 29's polygons (11-40),
// artefakter/polygoner.png, drawn with the real fonts. Each figure puts ink in its own
// square; those whose drawing gives the position back are checked for it.

#include "../momentfixtur.h"

#include "core/dispatcher.h"
#include "core/korvarden.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/qtyta.h"

#include <QDir>
#include <QImage>

#include <utility>
#include <vector>

namespace zok::test::vinklar29 {
namespace {

// Fixture for both sheets: the run value changed before each test is put back after it, so neither
// sheet's setting reaches a later test in the same process.
class VinkelGranskning : public Momentfixtur {
protected:
    // The base set-up goes first, so that the value written here is the one in force when the
    // figures are drawn.
    void SetUp() override {
        Momentfixtur::SetUp();
        Kör().FigurTextDelare = 350;
    }
    // Undone in reverse order: the run values are restored while the base fixture is still up.
    void TearDown() override {
        ÅterställKörvärden();
        Momentfixtur::TearDown();
    }
};

// One square of a sheet. The strings are string literals, so the bare pointers stay valid; moment
// and typ are later cast to Byte and must fit in one. The parts of data are separated by £, and
// data is empty for figures listed without parameters.
struct Fig {
    int moment, typ;
    const char* bild;
    const char* data;
};

// Draws the figures in squares of a grid, each captioned, and keeps the
// sheet as artefakter/<fil>.
void RitaBlad(const std::vector<Fig>& figurer, const char* fil) {
    constexpr double b = 3000, mellan = 500, marg = 600;
    constexpr int perRad = 6;
    // Rounds up to whole rows: 28 figures give (28 + 5) / 6 = 5 rows. The height counts one gap
    // for each row, the last included, because every caption stands in the gap below its square.
    const int antal = static_cast<int>(figurer.size());
    const int rader = (antal + perRad - 1) / perRad;
    BildYta yta(2 * marg + perRad * b + (perRad - 1) * mellan, 2 * marg + rader * (b + mellan), 144);
    // KörUppgift is handed no surface, so this object has to live through the whole drawing loop
    // for the figures to land on yta.
    MedUt ut(yta);
    int i = 0;
    std::vector<std::pair<double, double>> hörn;
    for (const Fig& f : figurer) {
        // Integer division picks the row and the remainder the column: i = 7 gives column 1, row
        // 1, so x = y = 600 + 3500 = 4100.
        const double x = marg + (i % perRad) * (b + mellan), y = marg + (i / perRad) * (b + mellan);
        ++i;
        hörn.emplace_back(x, y);
        yta.SetFontName(QStringLiteral("Arial"));
        yta.SetFontSize(7);
        yta.SetFontBold(false);
        yta.SetDrawWidth(1);
        yta.SetCurrentX(x);
        yta.SetCurrentY(y + b + 40);
        const QString d = QString::fromUtf8(f.data);
        yta.Print(Txt(f.moment, ":", f.typ, f.bild, " ", d));
        yta.Line(x, y, x + b, y, Färg{200, 200, 200});
        yta.Line(x + b, y, x + b, y + b, Färg{200, 200, 200});
        // LineTill names only an end point and goes on from where the line before it stopped, so
        // the four sides must keep this order.
        yta.LineTill(x, y + b, Färg{200, 200, 200});
        yta.LineTill(x, y, Färg{200, 200, 200});
        // The figure learns its corner from the current position alone; only the width goes along
        // as an argument.
        yta.SetCurrentX(x);
        yta.SetCurrentY(y);
        KörUppgift(static_cast<Byte>(f.moment), static_cast<Byte>(f.typ), 1, false, QString::fromUtf8(f.bild), d, d,
                   static_cast<float>(b));
        // The angle and quadrilateral figures, the grid and the parallelogram
        // give the position back; a triangle leaves it where its (empty)
        // caption ends.
        const bool triangel = (f.moment == 28 && f.typ != 54 && !(f.typ == 55 && *f.bild == 's')) ||
                              (f.moment == 29 && (f.typ == 12 || f.typ == 24 || f.typ == 30 || f.typ == 32 || f.typ == 33 || f.typ == 46));
        // Of type 28:55 the "s" figure is checked and the "f" figure is not. A skipped figure must
        // still pass the ink count below.
        if (!triangel) {
            EXPECT_NEAR(yta.CurrentX(), x, 1) << f.moment << ":" << f.typ << f.bild;
            EXPECT_NEAR(yta.CurrentY(), y, 1) << f.moment << ":" << f.typ << f.bild;
        }
    }
    // The page is ended before its image is fetched, and the pixels are counted in that finished
    // image.
    yta.EndDoc();
    const QImage bild = yta.Bild();
    const double tpp = yta.TwipsPerPunkt();
    for (std::size_t k = 0; k < hörn.size(); ++k) {
        const auto [x, y] = hörn[k];
        int mörka = 0;
        // The scan stays two pixels inside the square: with 10 twips to a pixel, a square at 600
        // is read from 62 to 357. The caption lies below this area, and the frame's grey of 200 is
        // too light for the limit of 160, so neither counts as ink.
        for (int py = int(y / tpp) + 2; py < int((y + b) / tpp) - 2; ++py)
            for (int px = int(x / tpp) + 2; px < int((x + b) / tpp) - 2; ++px) mörka += qGray(bild.pixel(px, py)) < 160;
        EXPECT_GT(mörka, 50) << figurer[k].moment << ":" << figurer[k].typ << figurer[k].bild;
    }
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    QDir().mkpath(mapp);
    // The checks above are EXPECTs, which let the function go on, so the sheet is saved for
    // viewing even when a figure fails.
    EXPECT_TRUE(bild.save(mapp + QLatin1Char('/') + QString::fromLatin1(fil)));
}

// List order is sheet order, filled row by row.
TEST_F(VinkelGranskning, Granskningsblad) {
    RitaBlad({
        {29, 1, "f", "57£-123"}, {29, 4, "f", ""}, {29, 4, "s", ""}, {29, 5, "f", "35"}, {29, 6, "f", "123£w"},
        {29, 6, "f", "169£s"}, {29, 7, "f", "50£r£s£p£q"}, {29, 8, "f", "72£W£X£Y£Z"}, {29, 9, "f", "25£k£l£m£n"},
        {29, 10, "f", "80£w£x£y£z"}, {28, 47, "f", "8£6£7"}, {28, 48, "s", "7£7£8"}, {28, 49, "s", "10£8£6"},
        {28, 50, "s", "9£6£8"}, {28, 51, "s", "8£7£6£-120"}, {28, 52, "f", "5£3£7"}, {28, 52, "s", "5£8£5"},
        {28, 53, "s", "5£4£7£-38"}, {28, 53, "s", "5£7£3£150"}, {28, 54, "f", "9£7£4£2£3£2£1"},
        {28, 54, "s", "9£7£4£2£3£2£1"}, {28, 54, "s", "7£9£3£5£4£2£2"}, {28, 54, "s", "9£7£3£4£2£5£3"},
        {28, 55, "f", "10£4£10"}, {28, 55, "s", "10£4£10"}, {28, 55, "s", "8£4£5"},
        {28, 56, "f", "9£6,928203£8,163978£6£ dm"}, {28, 56, "f", "10£12,72792£9,055385£9£ m"},
    }, "angles-triangles.png");
}

// artefakter/polygoner.png: the polygon figures of topic 29, types 11-36 and
// 38-40, and the nine figure test exercises 46-54.
TEST_F(VinkelGranskning, Polygoner) {
    // These 52 figures take nine rows, a height of 32700 twips. Two more fit in the last row; a
    // third would start a tenth and raise the height to 36200.
    RitaBlad({
        {29, 11, "f", "-37"}, {29, 12, "f", "13£8£11£25"}, {29, 13, "s", "15£9£0"}, {29, 14, "f", "13£8£117£-42"},
        {29, 14, "s", "9£15£60£30"}, {29, 15, "f", "-60£23"}, {29, 15, "s", "70£-40"}, {29, 16, "f", "14£8£9£60£-20"},
        {29, 16, "s", "8£15£6£-50£45"}, {29, 17, "f", "15£9£8£-55£35"}, {29, 18, "f", "1"}, {29, 18, "f", "2"},
        {29, 19, "f", "1£-30"}, {29, 19, "f", "2£60"}, {29, 22, "s", " 3.5"}, {29, 23, "s", " 5£ 2.5"},
        {29, 24, "s", " 3£ 3.5£ 5"}, {29, 24, "s", " 4.5£ 3£ 4"}, {29, 25, "s", " 4.5£ 3£ 60"},
        {29, 25, "s", " 3£ 5£ 45"}, {29, 26, "f", " 35£-40£d£e£f"}, {29, 26, "s", " 35£-40"},
        {29, 26, "f", " 155£ 70£x£y£z"}, {29, 26, "s", " 155£ 70"},
        {29, 30, "f", " 1£ 2.144507£ 2.366202£25£65£q"}, {29, 30, "f", " 1£ .6008606£ 1.166633£59£31£d"},
        {29, 32, "f", "12£ dm"}, {29, 33, "f", "1£ 72.5£ 35£6.013817£10£ cm£a£b£c"},
        {29, 33, "f", "2£ 35£ 110£13.10643£8£ m£d£e£f"}, {29, 34, "f", " .8£ 4.537856£83£96£91£y"},
        {29, 35, "s", "100£40£c"}, {29, 36, "f", "120£45£r£s£-70£1"}, {29, 36, "s", "120£45£r£s£-70£1"},
        {29, 36, "s", "75£25£y£z£130£2"}, {29, 38, "f", "a£b£1£1"}, {29, 38, "s", "a£b£1£1"},
        {29, 38, "s", "m£n£2£4"}, {29, 38, "s", "r£s£1£3"}, {29, 39, "f", ""}, {29, 39, "s", ""},
        {29, 40, "f", ""}, {29, 40, "s", ""}, {29, 46, "f", ""}, {29, 47, "f", "12£8£-20"},
        {29, 48, "f", ""}, {29, 49, "f", ""}, {29, 50, "f", "7£15£25"}, {29, 51, "f", "250£40"},
        {29, 51, "f", "60£-90"}, {29, 52, "f", "70£30"}, {29, 53, "f", ""}, {29, 54, "f", "150"},
    }, "polygoner.png");
}

}  // namespace
}  // namespace zok::test::vinklar29
