#include "core/formelkontroll.h"
#include "core/generator.h"
#include "core/sokmarken.h"
#include "core/slump.h"

#include "qt_utskrift.h"

#include <gtest/gtest.h>

using namespace zok;

TEST(Formelkod, VälformadeTexter) {
    for (const char* t : {
             "Beräkna ß1÷2¶ + ß3÷4¶",
             "#x¿1,2« = - ßp÷2¶ ± ® (ßp÷2¶)^2» - q¤#",
             "x^ß1÷2¶» och ®3ß8÷27¶¤",
             "ÓSvar:Ò 12 \nLösning: rad två",
             "[Variablerna (bokstäverna) i bokstavsordning.] ",
             "#A(x) = È0£2@(x^2»)dx#",
             "Èß÷",  // a bare integral sign: the rest of the word is its lower limit
             "Pris: 5 £ och 3 @",
             "abc#def",  // "#" in a word closes it as a unit
         })
        EXPECT_EQ(FormelkodFel(QString::fromUtf8(t)), std::nullopt) << t;
}

TEST(Formelkod, FelaktigaTexter) {
    for (const char* t : {
             "ß1 ÷2¶",        // fraction split over two words
             "ß1÷2",          // never closed
             "1÷2¶",          // bar without numerator
             "x^2",           // exponent left open
             "x»",            // closing without opener
             "x¿1»",          // closed with the wrong code
             "®",             // root without its index character
             "® 3",           // root never closed
             "#x = 1",        // unit never closed
             "#x \ny#",       // row break inside a unit
             "ß^ß^ß1÷2¶»÷1¶»÷1¶",  // five size steps
             "ß1÷1¶ß1÷1¶ß1÷1¶ß1÷1¶ß1÷1¶ß1÷1¶ß1÷1¶ß1÷1¶",  // eight fractions
             "È0£1@x]0£1@",   // two limit constructs
             "ÁÁÁÁ",          // four table limits
         })
        EXPECT_NE(FormelkodFel(QString::fromUtf8(t)), std::nullopt) << t;
    EXPECT_NE(FormelkodFel(QString(255, QLatin1Char('a'))), std::nullopt);
    EXPECT_EQ(FormelkodFel(QString(254, QLatin1Char('a'))), std::nullopt);
}

TEST(Sökmärken, BådaByggarna) {
    EXPECT_EQ(SkapaSökmärken(QStringLiteral("E3ystYSTN"), 1, QStringLiteral("C")),
              QStringLiteral("EC13C3yC4sC3tC2YC3SC2TC1"));
    EXPECT_EQ(SkapaSökmärken(QStringLiteral("s23"), 3, QString()), QString());
    EXPECT_EQ(SkapaSökmärken(QStringLiteral("V23"), 3, QStringLiteral("C")), QString());
    EXPECT_EQ(SkapaSökmärken(QStringLiteral("2V3"), 3, QStringLiteral("C")),
              QStringLiteral("2C3"));  // "V" gives nothing; "3" would get 0
    EXPECT_EQ(SkapaSökmärken2(QStringLiteral("YST"), QStringLiteral("td"), 3),
              QStringLiteral("Yd4Sd3Td2Yt4St3Tt2"));
    EXPECT_EQ(SkapaSökmärken2(QStringLiteral("123ystV"), QStringLiteral("B"), 4),
              QStringLiteral("2B73B4yB5sB4tB3"));
    EXPECT_EQ(SkapaSökmärken2(QStringLiteral("12yY3"), QStringLiteral("B"), 0),
              QStringLiteral("1B62B3yB1YB1"));
    EXPECT_EQ(Sök2("YST", "td", 3).Bygg(), QStringLiteral("Yd4Sd3Td2Yt4St3Tt2"));
}

TEST(Slump, SkriptetTarSlutMedFel) {
    SkriptadSlump s{0.25, 0.5};
    MedSlump med(s);
    EXPECT_EQ(Rnd(), 0.25);
    EXPECT_EQ(Rnd(), 0.5);
    EXPECT_THROW(Rnd(), SlumpSlut);
}

TEST(Slump, StandardkällanGerTjugofyraBitarIHalvöppetIntervall) {
    Standardslump s(42);
    for (int i = 0; i < 100000; ++i) {
        const double u = s.Nästa();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        ASSERT_EQ(static_cast<double>(static_cast<float>(u)), u);
    }
    Standardslump a(5), b(5);
    EXPECT_EQ(a.Nästa(), b.Nästa());
}
