#include "platform/qtyta.h"

#include "core/fel.h"
#include "core/win1252.h"
#include "platform/teckensnitt.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace zok {
namespace {

constexpr double kPi = std::numbers::pi;

// A 200 x 200 dot image at 96 dpi: one dot is 15 twips.
class BildYtaTest : public ::testing::Test {
protected:
    BildYta yta{3000, 3000};

    int Grå(int px, int py) const { return qGray(yta.BildRef().pixel(px, py)); }
    // Ink near a point given in twips (the dot and its neighbours).
    bool Bläck(double x, double y) const {
        const int px = static_cast<int>(std::floor(x / 15)), py = static_cast<int>(std::floor(y / 15));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (Grå(px + dx, py + dy) < 160) return true;
        return false;
    }
    QColor Färgen(double x, double y) const {
        return QColor(yta.BildRef().pixel(static_cast<int>(x / 15), static_cast<int>(y / 15)));
    }
    // The inked rectangle in twips inside a region given in dots.
    QRectF BläckRam(const QImage& bild, double twipsPerPunkt) const {
        int x0 = bild.width(), y0 = bild.height(), x1 = -1, y1 = -1;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (qGray(bild.pixel(x, y)) < 128) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        if (x1 < 0) return {};
        return QRectF(x0 * twipsPerPunkt, y0 * twipsPerPunkt, (x1 + 1 - x0) * twipsPerPunkt,
                      (y1 + 1 - y0) * twipsPerPunkt);
    }
};

TEST_F(BildYtaTest, StorlekOchPunkterFrånTwips) {
    EXPECT_EQ(yta.BildRef().size(), QSize(200, 200));
    EXPECT_DOUBLE_EQ(yta.TwipsPerPunkt(), 15);
    EXPECT_DOUBLE_EQ(yta.ScaleWidth(), 3000);
    BildYta skrivare(1440, 720, 600);
    EXPECT_EQ(skrivare.BildRef().size(), QSize(600, 300));
    EXPECT_DOUBLE_EQ(skrivare.TwipsPerPunkt(), 2.4);
}

TEST_F(BildYtaTest, LinjerHamnarPåRättPunkter) {
    yta.Line(150, 300, 1500, 300);   // dot row 20, columns 10..100
    yta.Line(600, 600, 600, 1200);   // dot column 40, rows 40..80
    for (int x : {10, 55, 99}) EXPECT_LT(Grå(x, 20), 64) << x;
    EXPECT_GT(Grå(55, 19), 192);
    EXPECT_GT(Grå(55, 21), 192);
    EXPECT_GT(Grå(120, 20), 192);
    EXPECT_LT(Grå(40, 60), 64);
    EXPECT_GT(Grå(39, 60), 192);
    EXPECT_GT(Grå(41, 60), 192);
}

TEST_F(BildYtaTest, LinjebreddOchStreckning) {
    yta.SetDrawWidth(3);
    yta.Line(150, 1500, 2850, 1500);
    int rader = 0;
    for (int y = 95; y <= 105; ++y) rader += Grå(100, y) < 128;
    EXPECT_EQ(rader, 3);

    // Dashes on a one-dot pen leave gaps; a wider pen draws solid.
    const auto luckor = [&](int rad) {
        int vita = 0;
        for (int x = 20; x < 180; ++x) vita += Grå(x, rad) > 192;
        return vita;
    };
    yta.SetDrawStyle(Linjestil::Streckad);
    yta.Line(150, 2250, 2850, 2250);
    EXPECT_EQ(luckor(150), 0);
    yta.SetDrawWidth(1);
    yta.Line(150, 600, 2850, 600);
    EXPECT_GT(luckor(40), 20);
    yta.SetDrawStyle(Linjestil::Osynlig);
    yta.Line(150, 900, 2850, 900);
    EXPECT_EQ(luckor(60), 160);
}

TEST_F(BildYtaTest, RutorFyllsEfterFyllning) {
    yta.SetForeColor(RGB(0, 0, 255));
    yta.Line(150, 150, 900, 900, std::nullopt, Linjeform::Ruta);  // no fill by default
    EXPECT_EQ(Färgen(150, 500), QColor(0, 0, 255));
    EXPECT_EQ(Färgen(500, 500), QColor(Qt::white));

    yta.Line(1500, 150, 2250, 900, RGB(255, 0, 0), Linjeform::FylldRuta);
    EXPECT_EQ(Färgen(1900, 500), QColor(255, 0, 0));

    yta.SetFillStyle(Fyllning::Hel);
    yta.SetFillColor(RGB(0, 255, 0));
    yta.Line(150, 1500, 900, 2250, std::nullopt, Linjeform::Ruta);
    EXPECT_EQ(Färgen(500, 1900), QColor(0, 255, 0));
    EXPECT_EQ(Färgen(150, 1900), QColor(0, 0, 255));

    // A hatch: some rows are hatched, some not.
    yta.SetFillStyle(Fyllning::Vågrät);
    yta.Line(1500, 1500, 2850, 2850, std::nullopt, Linjeform::Ruta);
    int hatchade = 0;
    for (int y = 105; y < 185; ++y) hatchade += Grå(150, y) < 200;
    EXPECT_GT(hatchade, 4);
    EXPECT_LT(hatchade, 40);
}

TEST_F(BildYtaTest, CirklarOchBågar) {
    const double x = 1500, y = 1500, r = 900;
    const auto påCirkeln = [&](double grader) {
        const double v = grader * kPi / 180;
        return Bläck(x + r * std::cos(v), y - r * std::sin(v));  // counter-clockwise on the page
    };
    struct Fall {
        const char* namn;
        std::optional<double> start, slut;
        std::vector<double> med, utan;
    };
    const Fall fall[] = {
        {"hel", std::nullopt, std::nullopt, {0, 45, 135, 225, 315}, {}},
        {"första kvadranten", 0.0, kPi / 2, {20, 45, 70}, {135, 225, 315}},
        {"genom noll", 3 * kPi / 2, kPi / 2, {0, 45, 315}, {135, 180, 225}},
        {"bara start", kPi, std::nullopt, {200, 270, 340}, {45, 135}},
    };
    for (const Fall& f : fall) {
        yta.Cls();
        yta.Circle(x, y, r, std::nullopt, f.start, f.slut);
        EXPECT_FLOAT_EQ(yta.CurrentX(), 1500);
        for (double g : f.med) EXPECT_TRUE(påCirkeln(g)) << f.namn << " " << g;
        for (double g : f.utan) EXPECT_FALSE(påCirkeln(g)) << f.namn << " " << g;
        EXPECT_FALSE(Bläck(x, y - r / 2)) << f.namn;  // no radius lines
    }
}

TEST_F(BildYtaTest, NegativaVinklarGerRadierOchFylldTårtbit) {
    const double x = 1500, y = 1500, r = 900;
    yta.Circle(x, y, r, std::nullopt, -kPi / 2, kPi);  // radius up to 90 degrees only
    EXPECT_TRUE(Bläck(x, y - r / 2));
    EXPECT_FALSE(Bläck(x - r / 2, y));

    yta.Cls();
    yta.SetFillStyle(Fyllning::Hel);
    yta.SetFillColor(RGB(255, 0, 0));
    yta.Circle(x, y, r, std::nullopt, -kPi / 2, -kPi);  // upper left quarter, filled
    EXPECT_EQ(Färgen(x - r / 3, y - r / 3), QColor(255, 0, 0));
    EXPECT_EQ(Färgen(x + r / 3, y - r / 3), QColor(Qt::white));
    EXPECT_TRUE(Bläck(x - r / 2, y));

    yta.Cls();
    yta.Circle(x, y, r / 2);  // full circles are filled too
    EXPECT_EQ(Färgen(x, y), QColor(255, 0, 0));
}

TEST_F(BildYtaTest, AspektGerEllips) {
    const double x = 1500, y = 1500, r = 900;
    yta.Circle(x, y, r, std::nullopt, std::nullopt, std::nullopt, 2.0);  // tall: width r/2
    EXPECT_TRUE(Bläck(x, y - r));
    EXPECT_TRUE(Bläck(x + r / 2, y));
    EXPECT_FALSE(Bläck(x + r, y));
    yta.Cls();
    yta.Circle(x, y, r, std::nullopt, std::nullopt, std::nullopt, 0.5);  // wide: height r/2
    EXPECT_TRUE(Bläck(x + r, y));
    EXPECT_TRUE(Bläck(x, y - r / 2));
    EXPECT_FALSE(Bläck(x, y - r));
    // An arc of an ellipse ends where the true angle meets it.
    yta.Cls();
    yta.Circle(x, y, r, std::nullopt, 0.0, kPi / 4, 0.5);
    const double t = std::atan2(std::sin(kPi / 4) * r, std::cos(kPi / 4) * r / 2);  // parameter of 45 degrees
    EXPECT_TRUE(Bläck(x + r * std::cos(t), y - r / 2 * std::sin(t)));
    EXPECT_FALSE(Bläck(x - r, y));
}

TEST_F(BildYtaTest, PunktOchRensa) {
    yta.PSet(1500, 1500, RGB(255, 0, 0));
    EXPECT_EQ(Färgen(1500, 1500), QColor(255, 0, 0));
    EXPECT_EQ(Färgen(1530, 1500), QColor(Qt::white));
    yta.SetDrawWidth(5);
    yta.PSet(600, 600);
    EXPECT_LT(Grå(41, 40), 64);  // a round dot five dots across
    EXPECT_LT(Grå(40, 38), 64);
    EXPECT_GT(Grå(44, 40), 192);
    yta.SetBackColor(RGB(0, 0, 128));
    yta.Cls();
    EXPECT_EQ(Färgen(1500, 1500), QColor(0, 0, 128));
    EXPECT_EQ(Färgen(2990, 2990), QColor(0, 0, 128));
}

TEST_F(BildYtaTest, TextRitasFrånÖvreVänstraHörnetIRättStorlek) {
    const QString text = QStringLiteral("HHHHHHHHHH");
    for (const double dpi : {96.0, 300.0}) {
        BildYta bild(6000, 1500, dpi);
        bild.SetFontName(QStringLiteral("Arial"));
        bild.SetFontSize(12);
        bild.SetCurrentX(300);
        bild.SetCurrentY(300);
        bild.Print(text, true);
        const double bredd = bild.TextWidth(text);
        const double höjd = bild.TextHeight(text);
        const QRectF bläck = BläckRam(bild.BildRef(), bild.TwipsPerPunkt());
        ASSERT_FALSE(bläck.isEmpty()) << dpi;
        // The ink of the H's spans the advance less two small side bearings.
        EXPECT_NEAR(bläck.width(), bredd, 0.04 * bredd) << dpi;
        EXPECT_NEAR(bläck.left(), 300, 0.02 * bredd) << dpi;
        EXPECT_GE(bläck.top(), 300 - 15) << dpi;
        EXPECT_LE(bläck.bottom(), 300 + höjd + 15) << dpi;
        // Capital H fills the ascent above the baseline: about 0.72 of the font size.
        EXPECT_NEAR(bläck.height(), 0.72 * 240, 30) << dpi;
        EXPECT_FLOAT_EQ(bild.CurrentX(), static_cast<float>(300 + bredd));
    }
}

// A new size is a new image on the same surface: filled with the colour
// given, what was drawn gone, the scale kept, and a text drawn afterwards in
// the font set before it (the painter that begins again has forgotten it).
TEST_F(BildYtaTest, NyStorlekGerSammaYtaEnNyBild) {
    const QString text = QStringLiteral("HHHHHHHHHH");
    const auto Förbered = [&](BildYta& b) {
        b.SättSkala(0.5);
        b.SetFontName(QStringLiteral("Arial"));
        b.SetFontSize(20);
    };
    BildYta ny(6000, 3000);
    Förbered(ny);
    ny.Print(text, true);
    const QRectF väntat = BläckRam(ny.BildRef(), ny.TwipsPerPunkt());
    ASSERT_FALSE(väntat.isEmpty());

    Förbered(yta);
    yta.Print(text, true);
    yta.Line(0, 5000, 6000, 5000);
    const Färg gul = RGB(255, 255, 0);
    yta.NyStorlek(6000, 3000, gul);
    EXPECT_EQ(yta.BildRef().size(), QSize(400, 200));
    EXPECT_DOUBLE_EQ(yta.Enhetsbredd(), 6000);
    EXPECT_DOUBLE_EQ(yta.ScaleWidth(), 12000);
    EXPECT_DOUBLE_EQ(yta.Skala(), 0.5);
    EXPECT_EQ(yta.BildRef().pixelColor(100, 166), QColor(Qt::yellow));
    EXPECT_EQ(yta.BildRef().pixelColor(399, 199), QColor(Qt::yellow));
    yta.SetCurrentX(0);
    yta.SetCurrentY(0);
    yta.Print(text, true);
    EXPECT_EQ(BläckRam(yta.BildRef(), yta.TwipsPerPunkt()), väntat);
}

// The hatch lines crossing a row (y fixed) or a column (x fixed) of a box
// from 0 to 2400 twips hatched on an image of the given dots per inch, as the
// twips where each dark run starts.
std::vector<double> Skrafflinjer(Fyllning f, double dpi, bool rad) {
    BildYta y(2400, 2400, dpi);
    y.SetDrawStyle(Linjestil::Osynlig);   // the hatch alone, no outline
    y.SetFillStyle(f);
    y.Line(0, 0, 2400, 2400, std::nullopt, Linjeform::Ruta);
    const double punkt = 1440.0 / dpi;
    // 1050 twips lies between two lines of every family (the diagonals
    // cross it 60 twips apart).
    const int fast = static_cast<int>(1050 / punkt);
    // Away from the box's edges, where a line may fall on the border.
    const int från = static_cast<int>(60 / punkt), till = static_cast<int>(2340 / punkt);
    std::vector<double> början;
    bool mörk = false;
    for (int i = från; i < till; ++i) {
        const QRgb p = rad ? y.BildRef().pixel(i, fast) : y.BildRef().pixel(fast, i);
        const bool nu = qGray(p) < 128;
        if (nu && !mörk) början.push_back(i * punkt);
        mörk = nu;
    }
    return början;
}

TEST(QtYtaSkraffering, LinjeavståndetÄrDetsammaPåSkärmenOchPåPapper) {
    // Families of lines that cross a row and a column: vertical, upward,
    // downward lines cross a row; horizontal, upward, downward a column.
    struct Fall {
        Fyllning f;
        int rad, kolumn;
    };
    for (const Fall& c : {Fall{Fyllning::Vågrät, 0, 1}, Fall{Fyllning::Lodrät, 1, 0},
                          Fall{Fyllning::UppåtDiagonal, 1, 1}, Fall{Fyllning::NedåtDiagonal, 1, 1},
                          Fall{Fyllning::Kors, 1, 1}, Fall{Fyllning::DiagonalKors, 2, 2}}) {
        for (const bool rad : {true, false}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(c.f) << (rad ? " rad" : " kolumn"));
            const std::vector<double> skärm = Skrafflinjer(c.f, 96, rad);
            const std::vector<double> papper = Skrafflinjer(c.f, 600, rad);
            // 120 twips apart: 19 lines of each family over 2280 twips.
            const int familjer = rad ? c.rad : c.kolumn;
            EXPECT_NEAR(static_cast<double>(papper.size()), 19.0 * familjer, familjer);
            ASSERT_EQ(skärm.size(), papper.size());
            for (std::size_t k = 0; k < skärm.size(); ++k) EXPECT_NEAR(skärm[k], papper[k], 16) << k;
        }
    }
}

TEST(QtYtaSkraffering, RutorSidVidSidaFårEnSammanhängandeSkraffering) {
    BildYta hel(2400, 2400, 600), delad(2400, 2400, 600);
    for (BildYta* y : {&hel, &delad}) {
        y->SetDrawStyle(Linjestil::Osynlig);
        y->SetFillStyle(Fyllning::DiagonalKors);
    }
    hel.Line(0, 0, 2400, 2400, std::nullopt, Linjeform::Ruta);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            delad.Line(i * 600, j * 600, (i + 1) * 600, (j + 1) * 600, std::nullopt, Linjeform::Ruta);
    EXPECT_TRUE(hel.BildRef() == delad.BildRef());
}

TEST(BildYtaSkala, SidansTwipsVisasMindreMedSammaMått) {
    BildYta y(3000, 3000);
    const double bredd = y.TextWidth(QStringLiteral("Procent"));
    y.SättSkala(0.5);
    EXPECT_DOUBLE_EQ(y.Skala(), 0.5);
    EXPECT_DOUBLE_EQ(y.ScaleWidth(), 6000);
    EXPECT_DOUBLE_EQ(y.ScaleHeight(), 6000);
    EXPECT_DOUBLE_EQ(y.Enhetsbredd(), 3000);
    EXPECT_DOUBLE_EQ(y.TwipsPerPunkt(), 30);
    EXPECT_EQ(y.BildRef().size(), QSize(200, 200));
    // Metrics are the page's, whatever the picture's dots.
    EXPECT_DOUBLE_EQ(y.TextWidth(QStringLiteral("Procent")), bredd);
    // A line at y = 3000 twips of the page lies on dot row 100.
    y.Line(0, 3000, 6000, 3000);
    EXPECT_LT(qGray(y.BildRef().pixel(50, 100)), 128);
    EXPECT_EQ(qGray(y.BildRef().pixel(50, 50)), 255);
    EXPECT_THROW(y.SättSkala(0), ZokFel);
}

// On paper a dot of DrawWidth is a 600-dpi dot whatever the device: a PDF
// file, a printer at 1200 dpi and the picture that shows the paper have the
// same line widths; a screen picture keeps its own dots.
TEST(QtYtaPapper, LinjebreddIPappersPunkterPåVarjeEnhet) {
    QTemporaryDir mapp;
    ASSERT_TRUE(mapp.isValid());
    PdfYta pdf(mapp.filePath(QStringLiteral("p.pdf")));
    QPrinter skrivare(QPrinter::HighResolution);
    skrivare.setOutputFormat(QPrinter::PdfFormat);
    skrivare.setOutputFileName(mapp.filePath(QStringLiteral("s.pdf")));
    skrivare.setResolution(1200);
    SkrivarYta utskrift(skrivare);
    BildYta förhandsbild(3000, 3000);
    förhandsbild.SättSkala(0.5);
    förhandsbild.SomPapper(true);
    for (const QtYta* y : std::initializer_list<const QtYta*>{&pdf, &utskrift, &förhandsbild}) {
        EXPECT_TRUE(y->Papper());
        EXPECT_DOUBLE_EQ(y->TwipsPerPunkt(), 2.4);
    }
    BildYta skärm(3000, 3000);
    EXPECT_FALSE(skärm.Papper());
    EXPECT_DOUBLE_EQ(skärm.TwipsPerPunkt(), 15);

    // A line 12 paper dots wide (28.8 twips) in the preview at half size:
    // 28.8 / 15 x 0.5 is about one screen dot; a 60-dot line about five.
    förhandsbild.SetDrawWidth(60);
    förhandsbild.Line(0, 3000, 6000, 3000);
    int mörka = 0;
    for (int rad = 80; rad < 120; ++rad) mörka += qGray(förhandsbild.BildRef().pixel(100, rad)) < 128;
    EXPECT_NEAR(mörka, 5, 1);
    // A one-dot line is thinner than a screen dot, and still shows as one.
    förhandsbild.SetDrawWidth(1);
    förhandsbild.Line(0, 1500, 6000, 1500);
    mörka = 0;
    for (int rad = 40; rad < 60; ++rad) mörka += qGray(förhandsbild.BildRef().pixel(100, rad)) < 128;
    EXPECT_EQ(mörka, 1);
}

TEST(QtYtaMått, TextmåttÄrSammaPåAllaEnheter) {
    QTemporaryDir mapp;
    ASSERT_TRUE(mapp.isValid());
    BildYta skärm(1000, 1000, 96), tät(1000, 1000, 600);
    PdfYta pdf(mapp.filePath(QStringLiteral("m.pdf")));
    for (Yta* y : std::initializer_list<Yta*>{&skärm, &tät, &pdf}) {
        y->SetFontName(QStringLiteral("Times New Roman"));
        y->SetFontSize(11);
        y->SetFontBold(true);
    }
    const QString text = QStringLiteral("Räkna 12 + 345 = ?");
    const double bredd = skärm.TextWidth(text);
    EXPECT_GT(bredd, 1000);
    EXPECT_DOUBLE_EQ(tät.TextWidth(text), bredd);
    EXPECT_DOUBLE_EQ(pdf.TextWidth(text), bredd);
    EXPECT_DOUBLE_EQ(pdf.TextHeight(), skärm.TextHeight());
}

// Runs pdftotext on one page, optionally with word boxes; empty when the
// tool is missing.
QString PdfText(const QString& fil, int sida, bool rutor = false) {
    QStringList arg{QStringLiteral("-f"), QString::number(sida), QStringLiteral("-l"), QString::number(sida)};
    if (rutor) arg << QStringLiteral("-bbox");
    arg << fil << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), arg);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(PdfYta, TvåSidorMedTextSomGårAttLäsaUt) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext saknas";
    QTemporaryDir mapp;
    ASSERT_TRUE(mapp.isValid());
    const QString fil = mapp.filePath(QStringLiteral("blad.pdf"));
    {
        PdfYta pdf(fil, QStringLiteral("Facit"));
        ASSERT_TRUE(pdf.Aktiv());
        EXPECT_NEAR(pdf.ScaleWidth(), 11906, 1);
        EXPECT_NEAR(pdf.ScaleHeight(), 16838, 1);
        EXPECT_DOUBLE_EQ(pdf.TwipsPerPunkt(), 2.4);
        pdf.SetFontName(QStringLiteral("Arial"));
        pdf.SetFontSize(14);
        pdf.SetCurrentX(1440);  // one inch from the paper's left edge
        pdf.SetCurrentY(2880);  // two inches down
        pdf.Print(QStringLiteral("Facit - åäö"));
        pdf.Line(1440, 4000, 10000, 4000);
        pdf.NewPage();
        EXPECT_FLOAT_EQ(pdf.CurrentY(), 0);
        pdf.Print(QStringLiteral("Sida två"));
        pdf.EndDoc();
        EXPECT_FALSE(pdf.Aktiv());
    }
    ASSERT_GT(QFileInfo(fil).size(), 0);
    const QString sida1 = PdfText(fil, 1);
    EXPECT_TRUE(sida1.contains(QStringLiteral("Facit - åäö"))) << sida1.toStdString();
    EXPECT_FALSE(sida1.contains(QStringLiteral("Sida två")));
    EXPECT_TRUE(PdfText(fil, 2).contains(QStringLiteral("Sida två")));

    // The first word's box, in points from the top left corner of the page.
    const QRegularExpression ord(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">Facit</word>)re"));
    const QRegularExpressionMatch m = ord.match(PdfText(fil, 1, true));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_NEAR(m.captured(1).toDouble(), 72, 2);
    EXPECT_NEAR(m.captured(2).toDouble(), 144, 3);
    EXPECT_NEAR(m.captured(3).toDouble(), 144 + 14 * 1.15, 3);
}

}  // namespace
}  // namespace zok

namespace zok {
namespace {

// Texts set word by word as the typesetter sets them (each word at the whole
// twip after the one before) go out as one text per line and font; the PDF
// still reads as the words, each where it was put, and the signs of Symbol
// and the Greek letters read as themselves.
TEST(PdfYta, SamladeTexterOchSymbolerGårAttLäsaUt) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext saknas";
    QTemporaryDir mapp;
    ASSERT_TRUE(mapp.isValid());
    const QString fil = mapp.filePath(QStringLiteral("ord.pdf"));
    double andraOrdetX = 0;
    {
        PdfYta pdf(fil);
        pdf.SetFontName(QStringLiteral("Times New Roman"));
        pdf.SetFontSize(12);
        pdf.SetCurrentX(1440);
        pdf.SetCurrentY(1440);
        for (const char* ord : {"Beräkna", " arean", " av", " cirkeln"}) {
            const double x = std::round(pdf.CurrentX());
            pdf.SetCurrentX(x);
            if (andraOrdetX == 0 && x > 1440) andraOrdetX = x;
            pdf.Print(QString::fromUtf8(ord), true);
        }
        pdf.Print(QStringLiteral(" A = "), true);
        pdf.SetFontName(QStringLiteral("Symbol"));
        pdf.Print(QStringLiteral("p"), true);   // pi
        pdf.SetFontName(QStringLiteral("Times New Roman"));
        pdf.Print(QStringLiteral("r"), true);
        pdf.SetFontBold(true);
        pdf.Print(QStringLiteral(" fet"), false);
        pdf.SetFontBold(false);
        pdf.SetCurrentX(1440);
        pdf.SetFontName(QStringLiteral("Symbol"));
        pdf.Print(ChrS(0x61) + ChrS(0x20) + ChrS(0xA3) + ChrS(0x20) + ChrS(0x62) + ChrS(0x20) + ChrS(0xF2), false);
        pdf.SetCurrentX(1440);
        pdf.SetFontName(QStringLiteral("Wingdings"));
        pdf.Print(ChrS(0xFC), false);
        pdf.EndDoc();
    }
    const QString text = PdfText(fil, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Beräkna arean av cirkeln A = πr fet"))) << text.toStdString();
    // Signs set apart by blanks may come out with or without them.
    EXPECT_TRUE(QString(text).remove(QLatin1Char(' ')).contains(QStringLiteral("α≤β∫"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("✔"))) << text.toStdString();

    // The second word stands where it was put (in points, 1/20 of a twip).
    const QRegularExpression ord(QStringLiteral(R"re(<word xMin="([\d.]+)"[^>]*>arean</word>)re"));
    const QRegularExpressionMatch m = ord.match(PdfText(fil, 1, true));
    ASSERT_TRUE(m.hasMatch());
    const double blank = MätText(QStringLiteral("Times New Roman"), 12, false, QStringLiteral(" ")).bredd;
    EXPECT_NEAR(m.captured(1).toDouble(), (andraOrdetX + blank) / 20.0, 0.3);
}

// Greek letters and signs that Liberation has are drawn from it: a sheet
// without other signs embeds no DejaVu Sans.
TEST(PdfYta, SymbolTeckenSomLiberationHarBäddarInteInDejaVu) {
    QTemporaryDir mapp;
    ASSERT_TRUE(mapp.isValid());
    const auto Typsnitt = [&](const QString& namn, const QString& text) {
        const QString fil = mapp.filePath(namn);
        {
            PdfYta pdf(fil);
            pdf.SetFontName(QStringLiteral("Symbol"));
            pdf.Print(text);
            pdf.EndDoc();
        }
        QFile f(fil);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    };
    const QByteArray grekiska = Typsnitt(QStringLiteral("g.pdf"), QStringLiteral("abpDW"));
    EXPECT_TRUE(grekiska.contains("Liberation"));
    EXPECT_FALSE(grekiska.contains("DejaVu"));
    // The brace pieces are DejaVu Sans's alone.
    EXPECT_TRUE(Typsnitt(QStringLiteral("k.pdf"), ChrS(0xEC)).contains("DejaVu"));
}

}  // namespace
}  // namespace zok
