#include "platform/teckensnitt.h"

#include "core/win1252.h"

#include <QFontInfo>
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
