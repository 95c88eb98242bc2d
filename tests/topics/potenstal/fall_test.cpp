// Worked cases of topic 56 with chosen draws, the routing (types 29-31
// beyond the topic's count included), the header and the contents lines.

#include "potenstal_fixtur.h"

#include "core/dispatcher.h"
#include "core/sokmarken.h"

namespace zok::test {
namespace {

// The expected strings mix this bare newline with NyRad(), and the comparisons are exact, so each
// break has to stay the kind the text writes.
const QChar LF(u'\n');

// Each Drag gives a drawn value followed by the range it is drawn from, in the order the generator
// draws them. Type 8 doubles its second draw, which keeps the exponent even: 3 becomes 6, so the
// bracketed base gives 64 and the unbracketed one -64.
TEST_F(Potenstal, MinustecknetFramförPotensen) {
    // The number 2 and the half exponent 3: (-2)^6 is 64 and - 2^6 is -64.
    const Uppgiftsplats& p = Generera(8, {Drag(2, 2, 3), Drag(3, 1, 3)});
    EXPECT_EQ(p.Uppgiftstext, Txt("A/ Beräkna värdet av # (-2)^6» # ", LF, "B/ Beräkna värdet av  #- 2^6» # "));
    // Spacing counts here: the answer writes "- 64" with a space, while the solution checked next
    // writes "-64" without one.
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò ", NyRad(), "ÓA/ 64Ò ", LF, NyRad(), "ÓB/ - 64Ò  ", LF));
    EXPECT_TRUE(p.Lösningstext.contains(Txt("#- 2^6» # = #- (2·2·2·2·2·2)# ", NyRad(), "ÓSvar: -64Ò  ", LF)));
    // Generera returns a reference to a slot that later calls reuse, so p has to be checked in
    // full before the next case is generated.
    EXPECT_EQ(p.Skrivrader, 2);
    // (-3)^5 is -243.
    EXPECT_EQ(Generera(7, {Drag(3, 2, 3), Drag(5, 2, 5)}).Svarstext, Txt("ÓSvar: -243Ò ", LF));
}

TEST_F(Potenstal, VarförExponenternaAdderas) {
    const Uppgiftsplats& p = Generera(11, {Drag(5, 2, 9), Drag(3, 2, 6), Drag(4, 2, 6)});
    // The » closes an exponent, so in 5^3+4» the whole sum 3+4 is the exponent and the power
    // equals 5^7.
    EXPECT_EQ(p.Uppgiftstext, Txt("Visa varför #5^3» · 5^4»#  kan skrivas ", NyRad(), "#5^3+4» = 5^7»#", LF));
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Multiplikationen kan skrivas ", NyRad(), "#5·5·5  ·  5·5·5·5 = 5^7»# ",
                               NyRad(), " dvs sju st 5:or med gångertecken emellan. ", NyRad()));
    EXPECT_TRUE(p.Lösningstext.startsWith(p.Svarstext));
    EXPECT_EQ(p.Skrivrader, 3);
    EXPECT_EQ(p.SkärmFaktor, 18);
}

TEST_F(Potenstal, TiopotenserIGrundpotensform) {
    // k 2, the difference: 100 - 1 = 99, written 9,9·10^1 with the exponent 1 shown.
    const Uppgiftsplats& p = Generera(30, {Drag(2, 2, 4), Drag(2, 1, 3)});
    // Dividing by 10^100 leaves 10^2 - 1 = 99, which is 9,9·10^1 in standard form.
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar: #9,9·10^1»#Ò ", NyRad()));
    EXPECT_TRUE(p.Lösningstext.contains(Txt("#ß  10^102» - 10^100» ÷ 10^100»¶# # = ß10^100» · (10^2» - 1) ÷ 10^100»¶# ")));
    EXPECT_TRUE(p.Lösningstext.endsWith(Txt(p.Svarstext, "Termen = 2", NyRad(), "Typ = 2", NyRad())));
    // 10^103 + 10^100 in the third order: 1,001·10^3 and the empty unit.
    EXPECT_EQ(Generera(30, {Drag(3, 2, 4), Drag(3, 1, 3)}).Svarstext, Txt("ÓSvar: #1,001·10^3»## # Ò ", NyRad()));
    // Type 29, the third order with k 4: the last row keeps its empty unit,
    // the answer line writes the number alone.
    const Uppgiftsplats& p29 = Generera(29, {Drag(4, 1, 4), Drag(3, 1, 3)});
    EXPECT_TRUE(p29.Lösningstext.contains(Txt("#1 + 10000 = 10001# # # ", NyRad(), "ÓSvar: 10001Ò ", NyRad())));
    EXPECT_EQ(p29.Svarstext, Txt("ÓSvar: 10001Ò ", NyRad()));
    // Type 31: 10 - 9 = 1, and 10002 without grouping.
    EXPECT_EQ(Generera(31, {Drag(1, 1, 4), Drag(9, 2, 9), Drag(2, 1, 3)}).Svarstext, Txt("ÓSvar: 1Ò ", NyRad()));
    // The third draw picks the order of the terms: 1 puts the large power first and adds, so the
    // quotient is 10^4 + 2 = 10002. With 2 the term is subtracted, and even the smallest power
    // with the largest factor leaves 10 - 9 = 1.
    const Uppgiftsplats& p31 = Generera(31, {Drag(4, 1, 4), Drag(2, 2, 9), Drag(1, 1, 3)});
    EXPECT_EQ(p31.Uppgiftstext, Txt("Beräkna utan hjälp av räknare till ett tal: ", NyRad(),
                                    "#ß10^104» + 2·10^100» ÷ 10^100»¶# ", NyRad()));
    EXPECT_EQ(p31.Svarstext, Txt("ÓSvar: 10002Ò ", NyRad()));
}

TEST_F(Potenstal, KvotMedNegativaExponenter) {
    // b 5, m 3, n 7, both negative: 5^-3 / 5^-7 = 5^4.
    const Uppgiftsplats& p = Generera(26, {Drag(5, 2, 9), Drag(3, 2, 9), Drag(7, 2, 9), Drag(3, 1, 3)});
    // Subtracting the negative exponent turns into addition: -3 - (-7) = -3 + 7 = 4.
    EXPECT_TRUE(p.Uppgiftstext.contains(Txt("#5^-3 -(-7)» = 5^-3 + 7» = Ó5^4»Ò # ")));
    // The negative exponents swap places in the fraction, giving seven fives over three;
    // cancelling three of them leaves 5^4.
    EXPECT_TRUE(p.Lösningstext.contains(Txt("#= ß5·5·5·5·5·5·5÷5·5·5¶# ", NyRad())));
    EXPECT_TRUE(p.Lösningstext.endsWith(QString::fromUtf8("Förkorta med fem tre gånger till#Ó5^4»Ò#")));
    EXPECT_EQ(p.SkärmFaktor, 71);
    // (b^-3)^-4 is b^12; negative exponents in brackets in the product.
    const Uppgiftsplats& p28 = Generera(28, {Drag(7, 5, 13), Drag(3, 2, 7), Drag(4, 2, 7), Drag(1, 1, 2), Drag(1, 1, 2)});
    // The last two draws, both 1, make the exponents negative, and (-3)·(-4) = 12 comes out
    // positive.
    EXPECT_TRUE(p28.Lösningstext.contains(QString::fromUtf8("#(7^-3»)^-4» = ##7^(-3)·(-4)» = 7^12»]# ")));
    EXPECT_EQ(p28.Svarstext, QString::fromUtf8("#ÓSvar: 7^12»Ò# "));
}

TEST_F(Potenstal, DirigeringHuvudOchListrader) {
    Uppgiftsplats& p = Plats(1);
    // 0 and 32 are the nearest numbers outside the routed range 1 to 31, and the marker text shows
    // that neither writes to the slot.
    for (int nr : {0, 32}) {
        p.Uppgiftstext = QStringLiteral("orörd");
        KörUppgift(56, static_cast<Byte>(nr), 1, false);
        EXPECT_EQ(p.Uppgiftstext, QStringLiteral("orörd")) << nr;
    }
    StandardSlump().Frö(2);
    KörUppgift(56, 31, 1, false);
    EXPECT_TRUE(p.Svarstext.startsWith(QString::fromUtf8("ÓSvar: ")));
    // A call with a figure letter must not generate again, since new draws would replace the text
    // the pupil already has.
    const QString före = p.Uppgiftstext;
    KörUppgift(56, 31, 1, false, QStringLiteral("s"));
    EXPECT_EQ(p.Uppgiftstext, före);

    // With the last argument true only the header is written: version, title and search marks
    // change while the marker text survives.
    p.Uppgiftstext = QStringLiteral("orörd");
    KörUppgift(56, 12, 1, true);
    EXPECT_EQ(p.UppgiftVersion, 60);
    EXPECT_EQ(p.Uppgiftsrubrik, QString::fromUtf8("Beräkna 4^3 · 4^7 "));
    EXPECT_EQ(p.Sökmärken, SkapaSökmärken(QStringLiteral("s23ytYSTE"), 3, QStringLiteral("CH")));
    EXPECT_EQ(p.Uppgiftstext, QStringLiteral("orörd"));

    Flaggor().KortBeskrivning = true;
    KörUppgift(56, 7, 7, false);
    EXPECT_EQ(Plats(7).Uppgiftstext, QString::fromUtf8("7. Beräkna värdet av (-4)³"));
    KörUppgift(56, 30, 30, false);
    EXPECT_EQ(Plats(30).Uppgiftstext, QString::fromUtf8("#30. Förstå 10-potenshantering svår 2 # "));
    // The listing title closes its exponents with », unlike the header title above. The row number
    // comes from the slot, not the type, as type 28 in slot 4 shows below.
    KörUppgift(56, 12, 3, false);
    EXPECT_EQ(Plats(3).Uppgiftsrubrik, QString::fromUtf8("Beräkna 4^3» · 4^7» "));
    KörUppgift(56, 28, 4, false);
    EXPECT_EQ(Plats(4).Uppgiftstext, QString::fromUtf8("4. Beräkna (7^-3»)^-4» "));
    Flaggor().DetaljeradBeskrivning = true;
    KörUppgift(56, 13, 5, false);
    EXPECT_EQ(Plats(5).Uppgiftstext, Txt("5. Multiplicera 7²·7·7³", " ", NyRad(),
                                         "Ett tal utan exponent har en osynlig etta som exponent. ", " ", NyRad()));
    // Both flags must be off before the last call, or slot 3 would get a contents line again
    // instead of an exercise.
    Flaggor().KortBeskrivning = false;
    Flaggor().DetaljeradBeskrivning = false;
    // A later generation writes the plain title again.
    KörUppgift(56, 12, 3, false);
    EXPECT_EQ(Plats(3).Uppgiftsrubrik, QString::fromUtf8("Beräkna 4^3 · 4^7 "));
}

}  // namespace
}  // namespace zok::test
