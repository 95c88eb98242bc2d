// Topic 39: the window's own swimming-race exercise Nr44, which no exercise
// number reaches (44 runs another exercise of the mixed-units topic). The
// winner is recomputed from the question's numbers in whole tenths of a
// millimetre and thousandths of a second.

#include "../momentfixtur.h"

#include "topics/klockan/klockan.h"

#include "core/slump.h"
#include "core/sokmarken.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <cstdint>
#include <cstdlib>

namespace zok::test {
namespace {

class Simhallen : public Momentfixtur {};

TEST_F(Simhallen, HuvudetOchNummer44) {
    Byte nr = 1;
    Plats(1).Uppgiftstext = QStringLiteral("kvar");
    Generator<frmKlockan>().Nr44(nr, true);
    const Uppgiftsplats& p = Plats(1);
    EXPECT_EQ(p.UppgiftVersion, 181117);
    EXPECT_EQ(p.Uppgiftsrubrik, QStringLiteral("Simhallen: Vem vann verkligen?  "));
    EXPECT_EQ(p.Sökmärken, SkapaSökmärken(QStringLiteral("312styYSE"), 6, QStringLiteral("RK")));
    EXPECT_TRUE(p.MiniräknareTillåten);
    EXPECT_EQ(p.Uppgiftstext, QStringLiteral("kvar"));
    // Exercise number 44 still writes the explained-calculation exercise.
    KörUppgift(39, 44, 1, true);
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, QStringLiteral("Tolka utförda oförklarade uträkningar "));
}

TEST_F(Simhallen, HundraFröRäknasOm) {
    Byte nr = 1;
    int lika = 0;
    for (int frö = 1; frö <= 100; ++frö) {
        StandardSlump().Frö(static_cast<std::uint64_t>(frö));
        Generator<frmKlockan>().Nr44(nr, false);
        const Uppgiftsplats& p = Plats(1);
        EXPECT_FALSE(p.HarFigur || p.HarSvarsfigur);
        EXPECT_EQ(p.Uppgiftsbeskrivning,
                  QString::fromUtf8("Tidsskillnad mellan två simmare några ´´tusendelar´´. Konstaterad diff mellan "
                                    "banorna fåtal mm. Vem vann egentligen? Krav på hållbar redovisning ´´för "
                                    "poäng´´.  "));
        const QStringList c = Fånga(p.Uppgiftstext,
                                    "^(\\S+) och (\\S+) tävlade .* segrade med #(\\d+) tusendelar# .* att (\\S+)s bana "
                                    "var #(\\d),(\\d) mm# längre än (\\S+)s bana\\. ");
        ASSERT_EQ(c.size(), 8) << p.Uppgiftstext.toStdString();
        const QString A = c[1], B = c[2];
        EXPECT_NE(A, B);
        EXPECT_EQ(c[4], B);
        EXPECT_EQ(c[7], A);
        const long long t = c[3].toLongLong();
        const long long tiondelar = c[5].toLongLong() * 10 + c[6].toLongLong();   // the lane's extra length
        EXPECT_TRUE(t >= 3 && t <= 8 && tiondelar >= 9 && tiondelar <= 25) << t << " " << tiondelar;
        // Four lengths at 1,2 mm a thousandth: 4 * d / 1.2 = tiondelar / 3 thousandths, never a half.
        const long long extra = (tiondelar + 1) / 3;
        const long long r = t - extra;
        QString svar = QStringLiteral("ÓSvar: ");
        if (r == 0) {
            svar += QStringLiteral(" Båda simmarna var på hundradelen lika snabba.Ò ");
            ++lika;
        } else {
            svar += Txt(r > 0 ? A : B, r > 0 ? " var fortfarande snabbastÒ med ungefär " : " var i stället snabbastÒ med ungefär ",
                        std::llabs(r), std::llabs(r) == 1 ? " tusendel. " : " tusendelar. ");
        }
        EXPECT_EQ(p.Svarstext, svar) << p.Uppgiftstext.toStdString();
        EXPECT_TRUE(p.Lösningstext.endsWith(svar));
        EXPECT_TRUE(p.Lösningstext.contains(Txt(B, " avrundat ", extra, " tusendelar. ")))
            << p.Lösningstext.toStdString();
        EXPECT_EQ(p.Skrivrader, 4);
        EXPECT_EQ(p.SkärmFaktor, 18);
    }
    EXPECT_GT(lika, 0);
}

}  // namespace
}  // namespace zok::test
