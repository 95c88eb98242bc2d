/*
 * Checks numeric conversion, 16-bit arithmetic, one-byte character codes and the joining of mixed
 * values into text. The cases share no state. A value out of range must end in a typed exception,
 * not a wrapped number.
 */
#include "core/fel.h"
#include "core/omvandla.h"
#include "core/txt.h"
#include "core/win1252.h"

#include "qt_utskrift.h"

#include <gtest/gtest.h>

using namespace zok;

TEST(Omvandla, HalvorAvrundasTillJämnt) {
    struct Fall { double in; int ut; };
    for (const Fall f : {Fall{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2},
                         {2.4999, 2}, {2.5001, 3}, {32766.5, 32766}, {-32768.4, -32768}}) {
        EXPECT_EQ(CInt(f.in), f.ut) << f.in;
    }
    EXPECT_EQ(CByte(-0.5), 0);
    EXPECT_EQ(CByte(254.5), 254);
    EXPECT_EQ(CLng(2147483646.5), 2147483646);
}

TEST(Omvandla, UtanförIntervalletÄrSpill) {
    // The range is judged after rounding: 32767.5 goes to the even 32768 and overflows, while
    // 32766.5 goes to 32766 and fits.
    EXPECT_THROW(CInt(32767.5), Överflöde);
    EXPECT_THROW(CInt(-32768.6), Överflöde);
    EXPECT_THROW(CByte(-0.6), Överflöde);
    EXPECT_THROW(CByte(255.5), Överflöde);
    EXPECT_THROW(CInt(std::nan("")), Överflöde);
    EXPECT_THROW(TillHeltal(40000), Överflöde);
    EXPECT_THROW(TillByte(-1), Överflöde);
    EXPECT_THROW(Plus16(32767, 1), Överflöde);
    EXPECT_THROW(Kvot16(1, 0), DivisionMedNoll);
    // The quotient is cut toward zero and the remainder takes the dividend's sign: -3·2 + (-1) =
    // -7.
    EXPECT_EQ(Kvot16(-7, 2), -3);
    EXPECT_EQ(Rest16(-7, 2), -1);
}

TEST(Win1252, KoderOchTeckenÅtBådaHåll) {
    EXPECT_EQ(Chr(131), QChar(0x0192));  // ƒ
    EXPECT_EQ(Chr(223), QChar(0x00DF));  // ß
    EXPECT_EQ(Chr(128), QChar(0x20AC));
    for (int k = 0; k < 256; ++k) EXPECT_EQ(Asc(Chr(k)), k) << k;
    EXPECT_EQ(Asc(QChar(0x2212)), -1);
}

TEST(Txt, SkriverSträngarTeckenOchHeltal) {
    // A Byte must come out as the number 200, not as a character.
    const Byte b = 200;
    EXPECT_EQ(Txt("Skriv ", 7, "·", -12, QChar(u'ß'), QStringLiteral("x"), b, u'¶'),
              QString::fromUtf8("Skriv 7·-12ßx200¶"));
    EXPECT_EQ(Heltalstext(-32768), QStringLiteral("-32768"));
}
