/*
 * Checks how a parameter string divided by "£" is read by field number as text, number, Byte or
 * whole number. Missing fields read as 0, while a field number below 1 or a value outside the
 * wanted type throws.
 */
#include "core/figurdata.h"

#include "core/fel.h"

#include "qt_utskrift.h"

#include <gtest/gtest.h>

namespace zok {
namespace {

TEST(Figurdata, FältRäknasFrånEttOchSaknadeÄrNoll) {
    // Two "£" in a row keep an empty field between them, so 40 stays number 5.
    const Figurdata d(QString::fromUtf8("5£3££17£40"));
    EXPECT_EQ(d.Antal(), 5);
    EXPECT_EQ(d.Tal(1), 5);
    EXPECT_EQ(d.Tal(2), 3);
    EXPECT_EQ(d.Tal(3), 0);   // empty field
    EXPECT_EQ(d.Tal(5), 40);
    EXPECT_EQ(d.Tal(6), 0);   // beyond the last
    EXPECT_EQ(d.Text(6), QString());
    EXPECT_THROW(d.Tal(0), IndexFel);

    const Figurdata tom{QString()};
    EXPECT_EQ(tom.Antal(), 1);
    EXPECT_EQ(tom.Tal(1), 0);
}

TEST(Figurdata, KommaÄrDecimaltecken) {
    const Figurdata d(QString::fromUtf8("2,5£-1.25£ 7£3,7 cm£12x£,5"));
    EXPECT_DOUBLE_EQ(d.Tal(1), 2.5);
    EXPECT_DOUBLE_EQ(d.Tal(2), -1.25);
    EXPECT_DOUBLE_EQ(d.Tal(3), 7);
    EXPECT_DOUBLE_EQ(d.Tal(4), 3.7);   // read up to the first character that cannot continue it
    EXPECT_DOUBLE_EQ(d.Tal(5), 12);
    EXPECT_DOUBLE_EQ(d.Tal(6), 0.5);
    // The text form has its comma replaced by a point too.
    EXPECT_EQ(d.Text(1), QStringLiteral("2.5"));
}

TEST(Figurdata, HeltalOchByteAvrundasTillJämnt) {
    // Ties go to the even neighbour: 2,5 falls to 2 and 3,5 rises to 4. The value -1 fits Heltal
    // but not Byte.
    const Figurdata d(QString::fromUtf8("2,5£3,5£255£256£-1£40000"));
    EXPECT_EQ(d.TalSomByte(1), 2);
    EXPECT_EQ(d.TalSomByte(2), 4);
    EXPECT_EQ(d.TalSomByte(3), 255);
    EXPECT_THROW(d.TalSomByte(4), Överflöde);
    EXPECT_THROW(d.TalSomByte(5), Överflöde);
    EXPECT_EQ(d.TalSomHeltal(5), -1);
    EXPECT_THROW(d.TalSomHeltal(6), Överflöde);
}

}  // namespace
}  // namespace zok
