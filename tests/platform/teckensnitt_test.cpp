#include "platform/teckensnitt.h"

#include "core/win1252.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <gtest/gtest.h>

namespace zok {
namespace {

TEST(Teckensnitt, NamnErsättsOberoendeAvSkiftläge) {
    const std::pair<const char*, const char*> fall[] = {
        {"Times New Roman", "Liberation Serif"}, {"TIMES NEW ROMAN", "Liberation Serif"},
        {"arial", "Liberation Sans"},            {"Comic Sans MS", "Comic Neue"},
        {"ms sans serif", "Liberation Sans"},    {"Symbol", "DejaVu Sans"},
        {"WINGDINGS", "DejaVu Sans"},            {"Courier New", "Liberation Serif"},
        {"", "Liberation Serif"},
    };
    for (const auto& [namn, familj] : fall)
        EXPECT_EQ(FamiljFörTypsnitt(QString::fromUtf8(namn)), QString::fromUtf8(familj)) << namn;
}

TEST(Teckensnitt, ErsättningstypsnittenFinnsInstallerade) {
    for (const char* namn : {"Times New Roman", "Arial", "Comic Sans MS", "Symbol"}) {
        const QFont f = SkapaTypsnitt(QString::fromUtf8(namn), 12, false);
        EXPECT_EQ(QFontInfo(f).family(), f.family()) << namn;
    }
}

TEST(Teckensnitt, SymbolOchWingdingsÖversättsEfterKod) {
    const auto symbol = [](std::initializer_list<int> koder) {
        QString s;
        for (int k : koder) s += Chr(k);
        return TeckenFörTypsnitt(QStringLiteral("symbol"), s);
    };
    EXPECT_EQ(symbol({97}), QStringLiteral("α"));
    EXPECT_EQ(symbol({0xA3, 0xB3, 0xB4, 0xB8}), QStringLiteral("≤≥×÷"));
    EXPECT_EQ(symbol({0x70, 0x20, 0x3D, 0x20, 0x33}), QStringLiteral("π = 3"));  // digits and = stay
    EXPECT_EQ(symbol({0x44, 0x57, 0xD6, 0xE5, 0xF2}), QStringLiteral("ΔΩ√∑∫"));
    // Codes 128-159 reach the table through their Windows-1252 characters.
    EXPECT_EQ(TeckenFörTypsnitt(QStringLiteral("Wingdings"), ChrS(0xE0) + ChrS(0xFC) + ChrS(0x9F)),
              QStringLiteral("→✔•"));
    EXPECT_EQ(TeckenFörTypsnitt(QStringLiteral("Arial"), QStringLiteral("abc")), QStringLiteral("abc"));
}

TEST(Teckensnitt, VarjeTeckenFinnsITypsnittetSomRitarDet) {
    // Every code of the fonts the texts address by character number, as it
    // is drawn: the mapped Unicode character must be in the font really used
    // (a missing one would come out as an empty box or from another font).
    for (const char* namn : {"Symbol", "Wingdings", "Times New Roman", "Arial"}) {
        const QString typsnitt = QString::fromUtf8(namn);
        const QFont f = SkapaTypsnitt(typsnitt, 12, false);
        const QRawFont rå = QRawFont::fromFont(f);
        ASSERT_TRUE(rå.isValid()) << namn;
        EXPECT_EQ(rå.familyName(), FamiljFörTypsnitt(typsnitt)) << namn;
        for (int kod = 32; kod <= 255; ++kod) {
            if (kod == 127 || kod == 129 || kod == 141 || kod == 143 || kod == 144 || kod == 157) continue;
            const QString tecken = TeckenFörTypsnitt(typsnitt, ChrS(kod));
            for (const char32_t u : tecken.toUcs4())
                EXPECT_TRUE(rå.supportsCharacter(u)) << namn << " " << kod << " U+" << std::hex
                                                     << static_cast<unsigned>(u);
        }
    }
}

TEST(Teckensnitt, SymboltextStårISinCellSomISymbol) {
    // Text in "Symbol" has the Symbol font's ascent and descent (1.005 and
    // 0.219 em), so a sign raised by a tenth of its cell stands on the line
    // of the text around it; its width is DejaVu Sans's.
    const Typsnittsmått m = MätText(QStringLiteral("Symbol"), 12, false, ChrS(68));
    EXPECT_NEAR(m.uppstapel, 1.005 * 240, 1e-9);
    EXPECT_NEAR(m.nedstapel, 0.219 * 240, 1e-9);
    // Wingdings leaves a Delta without a Windows-1252 code as it is.
    const Typsnittsmått w = MätText(QStringLiteral("Wingdings"), 12, false, QStringLiteral("Δ"));
    EXPECT_DOUBLE_EQ(m.bredd, w.bredd);
    EXPECT_LT(w.uppstapel, m.uppstapel);
}

TEST(Teckensnitt, SymboltextMätsSomDenRitas) {
    // Both are α in DejaVu Sans: "a" through the Symbol table, α because it
    // has no Windows-1252 code and stays as it is in Wingdings.
    const double alfa = MätText(QStringLiteral("Symbol"), 12, false, QStringLiteral("a")).bredd;
    EXPECT_DOUBLE_EQ(alfa, MätText(QStringLiteral("Wingdings"), 12, false, QStringLiteral("α")).bredd);
    EXPECT_NE(alfa, MätText(QStringLiteral("Times New Roman"), 12, false, QStringLiteral("a")).bredd);
}

TEST(Teckensnitt, MåttenÄrTwipsOchSkalarMedStorleken) {
    const Typsnittsmått m12 = MätText(QStringLiteral("Arial"), 12, false, QStringLiteral("Ag"));
    const Typsnittsmått m24 = MätText(QStringLiteral("Arial"), 24, false, QStringLiteral("Ag"));
    // Liberation Sans: ascent + descent is about 1.15 em; 12 pt is 240 twips.
    EXPECT_NEAR(m12.höjd(), 1.15 * 240, 15);
    EXPECT_NEAR(m24.bredd, 2 * m12.bredd, 0.01 * m24.bredd);
    EXPECT_GT(MätText(QStringLiteral("Arial"), 12, true, QStringLiteral("Ag")).bredd, m12.bredd);
}

}  // namespace
}  // namespace zok

namespace zok {
namespace {

// An image of 1440 dots per inch: measured against it, fonts come out in twips.
const QImage& Referensbild() {
    static const QImage bild = [] {
        QImage b(1, 1, QImage::Format_ARGB32_Premultiplied);
        b.setDotsPerMeterX(56693);   // 1440 / 0.0254
        b.setDotsPerMeterY(56693);
        return b;
    }();
    return bild;
}

// The width tables give what measuring the whole text gives, to the last
// bit: each advance is a whole number of 64ths, so the sums are exact.
// Texts with a character whose room depends on its neighbours are measured
// whole.
TEST(Teckensnitt, TabellbredderÄrSammaSomHelaTextensMått) {
    const QString texter[] = {
        QStringLiteral("Förkorta bråket så långt som möjligt"), QStringLiteral("AVATAR To Wa fi ffl"),
        QStringLiteral("12 345,67 % ÅÄÖ åäö «»"), QStringLiteral("abc") + QChar(0x0301) + QStringLiteral("d"),
        QStringLiteral("x\ty"), QStringLiteral("a") + QChar(0x00AD) + QStringLiteral("b"),
    };
    for (const char* namn : {"Times New Roman", "Arial", "Comic Sans MS"}) {
        const QString typsnitt = QString::fromUtf8(namn);
        for (const double punkter : {7.59375, 12.0, 20.25}) {
            for (const bool fet : {false, true}) {
                const QFontMetricsF m(SkapaTypsnitt(typsnitt, punkter, fet), &Referensbild());
                for (const QString& text : texter) {
                    const double hel = m.horizontalAdvance(TeckenFörTypsnitt(typsnitt, text));
                    // Twice: the second time from the filled table.
                    EXPECT_EQ(MätText(typsnitt, punkter, fet, text).bredd, hel) << namn << " " << text.toStdString();
                    EXPECT_EQ(MätText(typsnitt, punkter, fet, text).bredd, hel) << namn << " " << text.toStdString();
                    const std::vector<double> bredder = Teckenbredder(typsnitt, punkter, fet, text);
                    if (bredder.empty()) continue;
                    double summa = 0;
                    for (double b : bredder) summa += b;
                    EXPECT_EQ(summa, hel) << namn << " " << text.toStdString();
                }
            }
        }
    }
    EXPECT_TRUE(Teckenbredder(QStringLiteral("Arial"), 12, false, QStringLiteral("x\ty")).empty());

    // Symbol and Wingdings signs take the room of the font that draws them:
    // Liberation Serif for the Greek letters, Sans for what only it has,
    // DejaVu Sans for the rest (the brace pieces).
    const QString symbol = QStringLiteral("Symbol");
    EXPECT_EQ(MätText(symbol, 12, true, ChrS(0x61) + ChrS(0x70)).bredd,
              MätText(QStringLiteral("Times New Roman"), 12, true, QStringLiteral("απ")).bredd);
    EXPECT_EQ(LiberationTypsnitt(QChar(u'α')), QStringLiteral("Times New Roman"));
    EXPECT_TRUE(LiberationTypsnitt(QChar(u'⎧')).isEmpty());
    EXPECT_TRUE(LiberationTypsnitt(QChar(u'∫')).isEmpty());
    const QFontMetricsF dejavu(SkapaTypsnitt(symbol, 12, false), &Referensbild());
    EXPECT_EQ(MätText(symbol, 12, false, ChrS(0xEC)).bredd, dejavu.horizontalAdvance(QStringLiteral("⎧")));
    EXPECT_EQ(Teckenbredder(QStringLiteral("Arial"), 12, false, QStringLiteral("xy")).size(), 2u);
}

}  // namespace
}  // namespace zok

namespace zok {
namespace {

// A text's ink top as a picture of it shows it: drawn at 1440 dots per inch
// (a dot is a twip) on its line's baseline, the first row with a dark dot.
// The ring of "Å" and Comic Neue's "²" reach higher than "a"; a blank has no
// ink and gives the line's height.
TEST(Teckensnitt, BläcktoppenÄrDärBildenVisarFörstaBläcket) {
    for (const char* typsnitt : {"Times New Roman", "Arial", "Comic Sans MS"})
        for (const char* text : {"a", "x²", "Å", "2Å + x²", "(y"}) {
            SCOPED_TRACE(std::string(typsnitt) + " " + text);
            const QString t = QString::fromUtf8(text), namn = QString::fromUtf8(typsnitt);
            const Typsnittsmått m = MätText(namn, 12, false, t);
            QImage bild(static_cast<int>(m.bredd) + 40, static_cast<int>(m.höjd()) + 40, QImage::Format_RGB32);
            bild.setDotsPerMeterX(56693);
            bild.setDotsPerMeterY(56693);
            bild.fill(Qt::white);
            {
                QPainter p(&bild);
                p.setFont(SkapaTypsnitt(namn, 12, false));
                p.setPen(Qt::black);
                p.drawText(QPointF(20, 20 + m.uppstapel), t);
            }
            int rad = -1;
            for (int y = 0; y < bild.height() && rad < 0; ++y)
                for (int x = 0; x < bild.width(); ++x)
                    if (qGray(bild.pixel(x, y)) < 128) {
                        rad = y;
                        break;
                    }
            ASSERT_GE(rad, 0);
            EXPECT_NEAR(Bläcktopp(namn, 12, false, t), rad - 20, 1.5);
        }
    EXPECT_LT(Bläcktopp(QStringLiteral("Arial"), 12, false, QStringLiteral("Å")),
              Bläcktopp(QStringLiteral("Arial"), 12, false, QStringLiteral("a")));
    const Typsnittsmått m = MätText(QStringLiteral("Arial"), 12, false, QString());
    EXPECT_DOUBLE_EQ(Bläcktopp(QStringLiteral("Arial"), 12, false, QStringLiteral("  ")), m.höjd());
}

}  // namespace
}  // namespace zok
