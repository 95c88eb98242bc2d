// Percent to decimal form (types 29-34) and decimal form to percent (35-40).

#include "procent_fixtur.h"

#include <QRegularExpression>

#include <set>

namespace zok::test {
namespace {

// One scripted case: the draws in the order they are consumed, including those the exercise
// rejects, then the exact question, and the answer without its closing row break, which the tests
// append.
struct Fall {
    int typ;
    std::vector<double> drag;
    const char* fråga;
    const char* svar;
};

// The overload below hides any Generera in Procent, so tests in this class go through Fall;
// GenereraMedFrö is still reached by inheritance.
class Decimalform : public Procent {
protected:
    Uppgiftsplats& Generera(const Fall& f) {
        SkriptadSlump skript;
        for (double u : f.drag) skript.Lägg(u);
        {
            // The inner block ends the life of med before skript is inspected, so med spans only
            // the exercise run.
            MedSlump med(skript);
            KörUppgift(47, static_cast<Byte>(f.typ), 1, false);
        }
        // A leftover draw means that the exercise accepted a value it should have rejected: type
        // 30 must use up 30, 60 and 13.
        EXPECT_EQ(skript.Kvar(), 0u) << f.typ;
        // The reference points into slot 1, which the next call fills again, so a caller must
        // finish its checks on one case before generating another.
        return Plats(1);
    }
};

TEST_F(Decimalform, ProcentTillDecimalform) {
    // In 32 the draw counts tenths of a percent: 137 becomes 13,7 % and then 0,137. In 33 and 34
    // the first draw picks a three-digit (1) or two-digit (2) number: 24 gives 2,4 % in 33 but 240
    // % in 34. The checks after the loop use positions 2 and 5, so new rows belong at the end.
    const Fall fall[] = {
        {29, {Drag(3, 2, 9)}, "Skriv 3 % i decimalform. ", "ÓSvar:  0,03Ò "},
        // 30 and 60 are drawn again
        {30, {Drag(30, 11, 98), Drag(60, 11, 98), Drag(13, 11, 98)}, "Skriv 13 % i decimalform. ", "ÓSvar:  0,13Ò "},
        {31, {Drag(3, 1, 9)}, "Skriv 30 % i decimalform. ", "ÓSvar:  0,3Ò "},
        {32, {Drag(130, 111, 989), Drag(137, 111, 989)}, "Skriv 13,7 % i decimalform. ", "ÓSvar:  0,137Ò "},
        {32, {Drag(902, 111, 989)}, "Skriv 90,2 % i decimalform. ", "ÓSvar:  0,902Ò "},
        {33, {Drag(1, 1, 2), Drag(105, 101, 999)}, "Skriv 1,05 % i decimalform. ", "#ÓSvar: 0,0105Ò#"},
        {33, {Drag(2, 1, 2), Drag(20, 11, 99), Drag(24, 11, 99)}, "Skriv 2,4 % i decimalform. ", "#ÓSvar: 0,024Ò#"},
        {34, {Drag(1, 1, 2), Drag(237, 101, 999)}, "Skriv 237 % i decimalform. ", "#ÓSvar: 2,37Ò#"},
        {34, {Drag(2, 1, 2), Drag(24, 11, 99)}, "Skriv 240 % i decimalform. ", "#ÓSvar: 2,4Ò#"},
    };
    for (const Fall& f : fall) {
        const Uppgiftsplats& p = Generera(f);
        EXPECT_EQ(p.Uppgiftstext, QString::fromUtf8(f.fråga)) << f.typ;
        EXPECT_EQ(p.Svarstext, Txt(f.svar, NyRad())) << f.typ;
        // The answer is not always last: type 33 puts a hint about moving the decimal comma after
        // it.
        EXPECT_TRUE(p.Lösningstext.contains(p.Svarstext)) << f.typ;
    }
    // The worked row of 31 shows the quotient with and without its trailing zero.
    EXPECT_EQ(Generera(fall[2]).Lösningstext, Txt("#30 % = 0,30 = 0,3 # ", NyRad(), "ÓSvar:  0,3Ò ", NyRad()));
    EXPECT_EQ(Generera(fall[5]).Lösningstext,
              Txt("#ÓSvar: 0,0105Ò#", NyRad(), "(Flytta kommat två steg.) ", NyRad()));
}

TEST_F(Decimalform, DecimalformTillProcent) {
    // The same draw lands on different scales: 237 becomes 0,0237 in 39 and 2,37 in 40. Positions
    // 1 to 3 are used again after the loop, so their order matters.
    const Fall fall[] = {
        {35, {Drag(8, 2, 9)}, "Skriv decimaltalet 0,08 i procentform. ", "#ÓSvar: 8 %Ò#"},
        // 0,30 (last digit 0), 0,41 (last digit 1) and 0,55 (equal digits) are drawn again
        {36, {Drag(30, 21, 95), Drag(41, 21, 95), Drag(55, 21, 95), Drag(47, 21, 95)},
         "Skriv decimaltalet 0,47 i procentform. ", "#ÓSvar: 47 %Ò#"},
        {37, {Drag(3, 1, 9)}, "Skriv 0,3 i procentform. ", "#ÓSvar:  30 %Ò# "},
        // 210 ends in 0, 231 in 1, 215 has a tens digit below 2
        {38, {Drag(210, 201, 977), Drag(231, 201, 977), Drag(215, 201, 977), Drag(237, 201, 977)},
         "Skriv decimaltalet 0,237 i procentform. ", "#ÓSvar: 23,7 %Ò#"},
        {39, {Drag(1, 1, 2), Drag(120, 101, 999), Drag(237, 101, 999)}, "Skriv decimaltalet 0,0237 i procentform. ",
         "#ÓSvar: 2,37 %Ò#"},
        {39, {Drag(2, 1, 2), Drag(24, 11, 99)}, "Skriv decimaltalet 0,024 i procentform. ", "#ÓSvar: 2,4 %Ò#"},
        {40, {Drag(1, 1, 2), Drag(237, 101, 999)}, "Skriv decimaltalet 2,37 i procentform. ", "#ÓSvar: 237 %Ò#"},
        {40, {Drag(2, 1, 2), Drag(37, 11, 99)}, "Skriv decimaltalet 3,7 i procentform. ", "#ÓSvar: 370 %Ò#"},
    };
    for (const Fall& f : fall) {
        const Uppgiftsplats& p = Generera(f);
        EXPECT_EQ(p.Uppgiftstext, QString::fromUtf8(f.fråga)) << f.typ;
        EXPECT_EQ(p.Svarstext, Txt(f.svar, NyRad())) << f.typ;
    }
    EXPECT_EQ(Generera(fall[1]).Lösningstext,
              Txt("(Decimaltalet betyder fyra tiondelar och  sju hundradelar.  ", NyRad(),
                  "#ß4÷10¶ + ß7÷100¶ = ß40÷100¶ + ß7÷100¶ = ß47÷100¶ #", NyRad(),
                  "Fyrtiosju hundradelar = fyrtiosju procent.) ", NyRad(), "#ÓSvar: 47 %Ò#", NyRad()));
    EXPECT_EQ(Generera(fall[2]).Lösningstext,
              Txt("#0,3 = 0,30 = 30 % # ", NyRad(), "#ÓSvar:  30 %Ò# ", NyRad()));
    const Uppgiftsplats& p38 = Generera(fall[3]);
    EXPECT_TRUE(p38.Lösningstext.startsWith(p38.Svarstext));
    // The decimal is split by digit into 200 + 30 + 7 thousandths, and 237/1000 is then rewritten
    // as 23,7/100 to reach the percentage.
    EXPECT_TRUE(p38.Lösningstext.contains(QString::fromUtf8(
        "#ß2÷10¶ + ß3÷100¶ + ß7÷1000¶ = ##ß200÷1000¶ + ß30÷1000¶ + ß7÷1000¶ = ß237÷1000¶ #")));
    EXPECT_TRUE(p38.Lösningstext.contains(
        QString::fromUtf8("Bråket blir ß23,7÷100¶ dvs tjugotre komma sju hundradelar. ")));
    EXPECT_TRUE(p38.Lösningstext.endsWith(QString::fromUtf8("decimalkommat 2 stegÒ.] ")));
    EXPECT_EQ(p38.SkärmFaktor, 16);
}

TEST_F(Decimalform, Typ38SiffrornaÄrTvåTillNio) {
    const QRegularExpression tal(QStringLiteral("^Skriv decimaltalet 0,(\\d)(\\d)(\\d) i procentform. $"));
    for (int frö = 1; frö <= 300; ++frö) {
        const auto m = tal.match(GenereraMedFrö(38, frö).Uppgiftstext);
        ASSERT_TRUE(m.hasMatch());
        // The first digit is at least 2 because the draw starts at 201; the other two depend on
        // unsuitable numbers being drawn again.
        for (int i = 1; i <= 3; ++i) ASSERT_GE(m.captured(i).toInt(), 2) << frö;
    }
}

TEST_F(Decimalform, Typ36AldrigLikaSiffrorEllerSlutnollaEllerEtta) {
    std::set<int> sett;
    const QRegularExpression tal(QStringLiteral("0,(\\d)(\\d) i procentform"));
    for (int frö = 1; frö <= 500; ++frö) {
        const auto m = tal.match(GenereraMedFrö(36, frö).Uppgiftstext);
        ASSERT_TRUE(m.hasMatch());
        const int t = m.captured(1).toInt(), u = m.captured(2).toInt();
        ASSERT_TRUE(u >= 2 && t != u) << t << u;
        sett.insert(10 * t + u);
    }
    // In the range 21 to 95, 21 ends in 1 and 22 has equal digits, so 23 is the smallest value
    // left, while 95 itself is allowed. Only the two ends are checked, not the whole set.
    EXPECT_EQ(*sett.begin(), 23);
    EXPECT_EQ(*sett.rbegin(), 95);
}

}  // namespace
}  // namespace zok::test
