// Worked cases of topic 61 with chosen draws, the dispatcher, the header
// and the contents-listing lines.

#include "talallmant_fixtur.h"

#include "core/dispatcher.h"
#include "core/sokmarken.h"

namespace zok::test {
namespace {

// Appends b to a copy of a, which leaves a caller's list such as ordning unchanged. The order of
// the joined draws matters: type 8 below takes its digit choice before the permutation, type 7
// after it.
std::vector<double> Och(std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The order 3142 puts the third term first: 0,7, then the root of 0,09, then 10^-1, then the
// negative fraction. The values are 0,7 + 0,3 + 0,1 - 0,75 = 0,35.
TEST_F(TalAllmänt, NivåAMedMinusFramförBråket) {
    // x 0,3; the fraction 3/4; d 7; m 1; only the fraction negative; order 3, 1, 4, 2.
    const Uppgiftsplats& p = Generera(
        24, Och({Drag(3, 1, 9), Drag(4, 2, 5), Drag(3, 1, 4), Drag(7, 1, 9), Drag(1, 0, 2), Drag(2, 1, 2),
                 Drag(1, 1, 2), Drag(2, 1, 2), Drag(2, 1, 2)},
                DragFörOrdning(QStringLiteral("3142"))));
    EXPECT_EQ(p.Uppgiftstext, Txt("Addera exakt dessa fyra tal utan hjälp av räknare. ", NyRad(),
                                  "#0,7     ® 0,09¤     10^-1»      -ß3÷4¶# ", NyRad()));
    // The runs of spaces are part of the expected text, and the solution row is one space wider
    // between terms than the question row. Termer splits such rows at three or more spaces, so
    // narrower gaps would merge terms.
    EXPECT_EQ(p.Lösningstext,
              Txt("#0,7      ® 0,09¤      10^-1»       -ß3÷4¶# ", NyRad(), "Alla kan skrivas med decimalkomma. ",
                  NyRad(), "#0,7        0,3        0,1        -0,75# ", NyRad(), "ÓSvar:Ò Summan är Ó0,35Ò#"));
    EXPECT_EQ(p.Svarstext, QString::fromUtf8("ÓSvar:Ò Summan är Ó0,35Ò#"));
    EXPECT_EQ(p.Skrivrader, 4);
    EXPECT_EQ(p.SkärmFaktor, 18);
}

// Each term can be followed by hand. 3,2·10^-4 is 0,2^5, so the power 0,8 gives 0,2^4 = 0,0016;
// the logarithms differ by -4 - (-7) = 3; (5i)^2 is -25; 125^-2/3 is 1/25 = 0,04. Together they
// make -21,9584.
TEST_F(TalAllmänt, NivåFSkriverSmåArgumentUtanExponentform) {
    // a 1, n 4; k 2, p -4, q -7; d 5; c 5; order 1234: 0,0016 + 3 - 25 + 0,04.
    const Uppgiftsplats& p = Generera(
        29, Och({Drag(1, 1, 2), Drag(4, 2, 4), Drag(2, 2, 9), Drag(1, 1, 8), Drag(-7, -7, -1), Drag(5, 2, 5),
                 Drag(5, 2, 5)},
                DragFörOrdning(QStringLiteral("1234"))));
    // Both arguments must appear with all their zeros; 0,0000002 is small enough that a default
    // number format would turn to exponent form.
    EXPECT_TRUE(p.Uppgiftstext.contains(QString::fromUtf8("#lg0,0002 - lg0,0000002# "))) << p.Uppgiftstext.toStdString();
    EXPECT_TRUE(p.Uppgiftstext.contains(QString::fromUtf8("#(#3,2·10^-4»#)^0,8» ")));
    EXPECT_TRUE(p.Lösningstext.contains(QString::fromUtf8("#lg0,0002 - lg0,0000002     = 3# ")));
    EXPECT_TRUE(p.Lösningstext.contains(QString::fromUtf8("#(5i)^2»     = -25# ")));
    EXPECT_TRUE(p.Lösningstext.contains(QString::fromUtf8("#125^-2/3»     = 0,04# ")));
    EXPECT_EQ(p.Svarstext, QString::fromUtf8("ÓSvar:Ò Summan är Ó-21,9584Ò#"));
    // The short answer must be the very end of the solution, so the two texts cannot drift apart.
    EXPECT_TRUE(p.Lösningstext.endsWith(Txt(p.Svarstext, NyRad())));
}

// The first draw is the width of the interval and the second its lower end: 10 and 10 give 10 to
// 20. The range of the second draw shrinks as the width grows, 40 for width 10 and 44 for width 6,
// which keeps the upper end at 50 or below.
TEST_F(TalAllmänt, PrimtalenMellanTioOchTjugo) {
    const Uppgiftsplats& p = Generera(23, {Drag(10, 6, 10), Drag(10, 5, 40)});
    EXPECT_EQ(p.Uppgiftstext,
              QString::fromUtf8("Ange vilket/vilka tal större än 10 och mindre än 20, som är primtal. "));
    EXPECT_EQ(p.Lösningstext, QString::fromUtf8("ÓSvar: 11, 13, 17 och 19Ò är primtalen mellan 10 och 20. "));
    EXPECT_EQ(p.Svarstext, p.Lösningstext);
    // 23..29 has none, 44..50 one.
    EXPECT_EQ(Generera(23, {Drag(6, 6, 10), Drag(23, 5, 44)}).Svarstext,
              QString::fromUtf8("ÓSvar: Det finns inga primtalÒ mellan 23 och 29. "));
    EXPECT_EQ(Generera(23, {Drag(6, 6, 10), Drag(44, 5, 44)}).Svarstext,
              QString::fromUtf8("ÓSvar: Talet 47Ò är enda primtalet mellan 44 och 50. "));
}

// 1073 is 29·37, so neither factor brings in a 3 and the digit sum 11 agrees. B is 3·143 = 429
// with digit sum 15, which shows the other verdict in the same listing.
TEST_F(TalAllmänt, SiffersummanAv1073UtanTretal) {
    // 29·37 unmarked; 11·13 times 3; 11·17; 13.
    const Uppgiftsplats& p = Generera(
        17, Och({Drag(6, 5, 10), Drag(8, 5, 10), Drag(2, 1, 2), Drag(1, 1, 7), Drag(2, 1, 7), Drag(1, 1, 2),
                 Drag(1, 1, 7), Drag(3, 1, 7), Drag(2, 1, 2), Drag(2, 2, 7), Drag(2, 1, 2)},
                DragFörOrdning(QStringLiteral("1234"))));
    EXPECT_TRUE(p.Lösningstext.contains(Txt("ÓA/Ò 1073", NyRad(), "1+0+7+3=11 #ej delbar med 3# ", NyRad())));
    EXPECT_TRUE(p.Lösningstext.contains(Txt("ÓB/Ò 429", NyRad(), "4+2+9=15 #Ódelbar med 3Ò# ", NyRad())));
    EXPECT_TRUE(p.Lösningstext.contains(Txt("ÓD/Ò 13", NyRad(), "1+3=4 #ej delbar med 3# ", NyRad())));
    // The short answer repeats the whole listing for this type, since the digit-sum rows carry the
    // verdicts.
    EXPECT_EQ(p.Svarstext, p.Lösningstext);
}

// The first draw chooses the kind of number: 2 leads to the product of the next two draws, 1 to a
// prime. 6 has no divisors but 2 and 3 besides 1 and itself, so the plain wording is complete,
// while 12 also has 3 and 4.
TEST_F(TalAllmänt, ÄrTalet6EttPrimtal) {
    // 2·3: both factors prime, so no hedge words; 2·6 gets them.
    EXPECT_EQ(Generera(22, {Drag(2, 1, 2), Drag(2, 2, 6), Drag(3, 2, 6)}).Lösningstext,
              Txt("6 kan skrivas 2·3 och är alltså jämt delbart med 2 och 3. ", NyRad(),
                  "ÓSvar: Nej  6 är inte primtalÒ. ", NyRad()));
    EXPECT_TRUE(Generera(22, {Drag(2, 1, 2), Drag(2, 2, 6), Drag(6, 2, 6)})
                    .Lösningstext.startsWith(QString::fromUtf8(
                        "12 kan skrivas till exempel 2·6 och är alltså jämt delbart med bland annat 2 och 6. ")));
    EXPECT_TRUE(Generera(22, {Drag(1, 1, 2), Drag(3, 3, 29)})
                    .Lösningstext.startsWith(QString::fromUtf8("3 är bara delbart med talet 1 och sig själv. ")));
}

// With the tens set to 0 no word stands for them, and the hundreds run straight into the ones:
// "tvåhundrafem".
TEST_F(TalAllmänt, TalIOrdOchSiffror) {
    // Ones 5, tens 7, hundreds 2, thousands 1, the tens made 0: 1205.
    const Uppgiftsplats& p = Generera(1, {Drag(5, 1, 9), Drag(7, 1, 9), Drag(2, 1, 9), Drag(1, 1, 9), Drag(2, 1, 4)});
    EXPECT_EQ(p.Uppgiftstext, QString::fromUtf8("Hur läser man talet 1205? "));
    EXPECT_EQ(p.Lösningstext,
              Txt("ÓSvar:Ò Talet 1205 utläses ", NyRad(), "Ó", "ett tusen tvåhundrafem", "Ò. "));
    // Groups of 2, 3 and 1 digits: M 47, T 5, U 9.
    const auto ordning = DragFörOrdning(QStringLiteral("231"));
    // Groups after the first are padded to three digits, so 5 and 9 become 005 and 009 and the
    // number is 47005009, not 4759.
    const Uppgiftsplats& p6 = Generera(6, Och(ordning, {Drag(47, 2, 100), Drag(5, 2, 999), Drag(9, 2, 10)}));
    EXPECT_EQ(p6.Svarstext, Txt("ÓSvar: 47005009Ò ", QChar(u'\n')));
    EXPECT_TRUE(p6.Lösningstext.endsWith(QString::fromUtf8("bli # 47 005 009.)# ")));
}

// The order 1234567 makes the number 1234567, so a digit tells its own position from the left.
// Type 8 counts its draw from the left, 1 being the millions; type 7 counts from the ones, so the
// same draw 1 points at the 7.
TEST_F(TalAllmänt, VärdetAvSiffranOchPlatsen) {
    const auto ordning = DragFörOrdning(QStringLiteral("1234567"));
    const Uppgiftsplats& p8 = Generera(8, Och({Drag(1, 1, 6)}, ordning));
    EXPECT_EQ(p8.Lösningstext, Txt("ÓSvar:Ò Siffrans Óvärde är 1000000Ò. ", QChar(u'\n'),
                                   "1:an är milliontalssiffra i talet 1234567. "));
    const Uppgiftsplats& p7 = Generera(7, Och(ordning, {Drag(1, 1, 7)}));
    EXPECT_EQ(p7.Uppgiftstext, QString::fromUtf8("Vilket är entalssiffran i talet 1234567? "));
    EXPECT_EQ(p7.Svarstext, QString::fromUtf8("ÓSvar:Ò Siffran Ó7 är entalssiffra Òi talet 1234567. "));
    // The last draw is the number of decimals: with 1, four digits stand before the comma and one
    // after, and the rest of the nine drawn digits go unused.
    const Uppgiftsplats& p10 = Generera(10, Och(DragFörOrdning(QStringLiteral("123456789")), {Drag(1, 1, 4)}));
    EXPECT_EQ(p10.Svarstext, Txt("ÓSvar:Ò 1234,5 har Óen decimalÒ. ", NyRad()));
}

TEST_F(TalAllmänt, DirigeringPrimOchMall) {
    Uppgiftsplats& p = Plats(1);
    // A marker text is written before each call; if it survives, the dispatcher left the question
    // alone for a type number it does not handle.
    for (int nr : {0, 42, 43, 99}) {
        p.Uppgiftstext = QStringLiteral("orörd");
        KörUppgift(61, static_cast<Byte>(nr), 1, false);
        EXPECT_EQ(p.Uppgiftstext, QStringLiteral("orörd")) << nr;
    }
    // A figure request leaves the slot alone.
    StandardSlump().Frö(3);
    KörUppgift(61, 3, 1, false);
    const QString före = p.Uppgiftstext;
    KörUppgift(61, 3, 1, false, QStringLiteral("f"));
    EXPECT_EQ(p.Uppgiftstext, före);

    // The valid indexes are 1 to 10 and run through the primes from 11 to 43. 0 and 11 lie just
    // outside and must give 0 rather than a neighbouring prime.
    EXPECT_EQ(frmTalAllmant::Prim(1), 11);
    EXPECT_EQ(frmTalAllmant::Prim(10), 43);
    EXPECT_EQ(frmTalAllmant::Prim(0), 0);
    EXPECT_EQ(frmTalAllmant::Prim(11), 0);

    Byte nr = 2;
    // Called on the generator itself, because the loop above shows that number 99 through
    // KörUppgift changes nothing.
    Generator<frmTalAllmant>().Nr99(nr, false);
    EXPECT_EQ(Plats(2).UppgiftVersion, 130715);
    EXPECT_EQ(Plats(2).Sökmärken, SkapaSökmärken2(QStringLiteral("123yst"), QStringLiteral("d"), 3) +
                                      SkapaSökmärken2(QStringLiteral("YST"), QStringLiteral("d"), 2));
    EXPECT_EQ(Plats(2).Lösningstext, Txt("ÓSvar:Ò  ", NyRad()));
}

TEST_F(TalAllmänt, HuvudOchListrader) {
    Uppgiftsplats& p = Plats(3);
    p.Uppgiftstext = QStringLiteral("orörd");
    // The last argument true asks for the header alone: version, title and search marks are filled
    // in, while the marker text in the question must survive.
    KörUppgift(61, 1, 3, true);
    EXPECT_EQ(p.UppgiftVersion, 60);
    EXPECT_EQ(p.Uppgiftsrubrik, QString::fromUtf8("Läs 4 -siffrigt tal"));
    EXPECT_EQ(p.Sökmärken, SkapaSökmärken(QStringLiteral("s23ytYSTE"), 1, QStringLiteral("BD")));
    EXPECT_EQ(p.Uppgiftstext, QStringLiteral("orörd"));

    // The number in front of a short line is that of the slot, 3, and not of the type. Some lines
    // are wrapped in # and others not, so each form is compared in full.
    Flaggor().KortBeskrivning = true;
    KörUppgift(61, 1, 3, false);
    EXPECT_EQ(p.Uppgiftstext, QString::fromUtf8("#3. Läs 4 -siffrigt tal# "));
    KörUppgift(61, 12, 3, false);
    EXPECT_EQ(p.Uppgiftstext, QString::fromUtf8("3. Skriv ß7÷1000¶ med decimalkomma "));
    EXPECT_EQ(p.Uppgiftsrubrik, QString::fromUtf8("Skriv ß7÷1000¶ med decimalkomma "));
    KörUppgift(61, 9, 3, false);
    EXPECT_EQ(p.Uppgiftsrubrik, QString::fromUtf8("#Skriv 23,45 som 20 + 3 + ß4÷10¶ + ß5÷100¶# "));
    KörUppgift(61, 10, 3, false);
    EXPECT_EQ(p.Uppgiftstext, QString::fromUtf8("3. Hur många decimaler i talet 34,671? "));
    // One flag is cleared before the next is set, so the detailed form is tested by itself: title
    // line first, then the description line.
    Flaggor().KortBeskrivning = false;
    Flaggor().DetaljeradBeskrivning = true;
    KörUppgift(61, 10, 5, false);
    EXPECT_EQ(Plats(5).Uppgiftstext, Txt("5. Hur många decimaler i talet 34,671? ", " ", NyRad(),
                                         "Fråga på vad som menas med decimaler i ett tal. ", " ", NyRad()));
    Flaggor().DetaljeradBeskrivning = false;

    // The description of type 15 is a thousand characters.
    StandardSlump().Frö(1);
    KörUppgift(61, 15, 4, false);
    // Length and ending together pin the long text, so a cut at the end or a lost piece in the
    // middle would show.
    EXPECT_EQ(Plats(4).Uppgiftsbeskrivning.size(), 1000);
    EXPECT_TRUE(Plats(4).Uppgiftsbeskrivning.endsWith(QString::fromUtf8("tal är delbart med t.ex. talet 7.  ")));
}

}  // namespace
}  // namespace zok::test
