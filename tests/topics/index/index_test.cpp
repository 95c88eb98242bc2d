// Index numbers: the price-index and activity tables, every year pair of
// the two offered types checked in whole numbers (the factor and the
// percentage rounded from the two index values read back from the question),
// and the developer's layout types.

#include "../momentfixtur.h"

#include "core/txt.h"
#include "topics/index/index.h"

namespace zok::test {
namespace {

constexpr int kIndex = 36;

class IndexTest : public Momentfixtur {};

TEST_F(IndexTest, Tabellerna) {
    struct Fall {
        int år;
        int månad;
        float värde;
    };
    // Month 0 asks for the year's own figure, 1 to 12 for a month's. The rows sit on the edges of
    // the table: 1954 has a year figure but none for January, 2004 has October but neither
    // November nor a year figure. A gap gives 0, and the comparison is exact.
    for (const Fall& f : std::vector<Fall>{{1830, 0, 0},    {2005, 0, 0},     {1914, 0, 100.1f}, {1833, 0, 64.0f},
                                           {1831, 0, 65.4f}, {2003, 0, 4063}, {1954, 0, 330},    {1954, 1, 0},
                                           {1976, 12, 1016}, {2004, 10, 4105}, {2004, 0, 0},     {2004, 11, 0},
                                           {1955, 1, 330},   {1955, 13, 0},   {1990, 5, 0},      {1986, 0, 2341}})
        EXPECT_EQ(frmIndex::KPI(static_cast<Heltal>(f.år), static_cast<Byte>(f.månad)), f.värde) << f.år << " " << f.månad;
    // Activities run from 1 to 12, and a number on either side gives an empty string. A valid one
    // gives the wording and a number joined by £.
    EXPECT_EQ(frmIndex::Aktivitet(0), QString());
    EXPECT_EQ(frmIndex::Aktivitet(13), QString());
    EXPECT_EQ(frmIndex::Aktivitet(3), QStringLiteral("gå på bio£85"));
    EXPECT_EQ(frmIndex::Aktivitet(12), QStringLiteral("veckohandla mat till två personer£1350"));
}

// Two decimals and a whole percentage, rounded half up in whole numbers.
QString Faktor(long long i1, long long i2) {
    // Adding half the divisor before the division rounds 100·i2/i1 half up without floats. With i1
    // = 200 and i2 = 283 the exact value is 141,5 and (56600 + 200) / 400 gives 142, written 1,42.
    // i1 must be positive.
    const long long hundradelar = (200 * i2 + i1) / (2 * i1);
    return QStringLiteral("%1,%2").arg(hundradelar / 100).arg(hundradelar % 100, 2, 10, QLatin1Char('0'));
}
// The same rounding for the increase: 200 and 283 give (16600 + 200) / 400 = 42. Integer division
// cuts towards zero, so half up holds only while the numerator is not negative; the test expects
// i2 > i1 before it calls this.
long long Procent(long long i1, long long i2) { return (200 * (i2 - i1) + i1) / (2 * i1); }

TEST_F(IndexTest, AllaÅrsparRäknasOmExakt) {
    for (int år1 = 1985; år1 <= 1989; ++år1) {
        for (int steg = 3; steg <= 5; ++steg) {
            // Each Drag holds a chosen value and the range it is drawn from. Value 3 of 1 to 12
            // selects going to the cinema, which the patterns below spell out, and the last two
            // set the start year and the span.
            const std::vector<double> drag{Drag(3, 1, 12), Drag(2, 1, 20), Drag(1, 0, 1), Drag(år1, 1985, 1989),
                                           Drag(steg, 3, 5)};
            const auto& p2 = GenereraMed(kIndex, 2, drag);
            const auto c = Fånga(p2.Uppgiftstext, "^Index för vad det kostade att gå på bio ökade från (\\d+) #år (\\d+)# "
                                                  "till (\\d+) #år (\\d+)\\.# Beräkna");
            EXPECT_EQ(H(c[2]), år1);
            EXPECT_EQ(H(c[4]), år1 + steg);
            // Both index values come from the question itself, so the expected factor and
            // percentage do not lean on the KPI table.
            const long long i1 = H(c[1]), i2 = H(c[3]);
            EXPECT_GT(i2, i1);
            const QString svar = Txt("ÓSvar:Ò Det har blivit Óungefär ", Procent(i1, i2),
                                     "%Ò dyrare under denna period att gå på bio. ", NyRad());
            EXPECT_EQ(p2.Svarstext, svar);
            EXPECT_EQ(p2.Lösningstext, Txt("Index är tal, som visar hur kostnaden förändras. Här blir förändringsfaktorn "
                                           "#ßNya÷Gamla¶ = ß", i2, "÷", i1, "¶  ~ ", Faktor(i1, i2), ".# ", NyRad(), svar));
            EXPECT_EQ(p2.Skrivrader, 2);
            EXPECT_EQ(p2.SkärmFaktor, 11);

            // i1 and i2 are still those of the type 2 question, so type 1 must show the same index
            // values for the same draws.
            const auto& p1 = GenereraMed(kIndex, 1, drag);
            const auto n = Fånga(p1.Uppgiftstext, "^Index för vad det i genomsnitt kostade (\\w+) att gå på bio ökade från "
                                                  "(\\d+) #år (\\d+)# till (\\d+) #år (\\d+)\\.# Förklara vad det innebär\\.  \\n$");
            EXPECT_FALSE(n[1].isEmpty());
            const QString svar1 = Txt("ÓSvar:Ò Index är tal, som visar hur t.ex. kostnader förändras. Här blir "
                                      "förändringsfaktorn #ßNya÷Gamla¶ = ß", i2, "÷", i1, "¶  ~ ", Faktor(i1, i2),
                                      ".# Det har alltså blivit ungefär ", Procent(i1, i2),
                                      "% dyrare under denna period att gå på bio. ", NyRad());
            EXPECT_EQ(p1.Svarstext, svar1);
            EXPECT_EQ(p1.Lösningstext, Txt(svar1, "(Index berättar ingenting om kostnaderna. Index är bara tal, som "
                                                  "visar hur kostnaderna förändrats.) "));
            EXPECT_EQ(p1.SkärmFaktor, 18);
        }
    }
}

TEST_F(IndexTest, RäknadeExempel) {
    struct Fall {
        int år1, steg;
        const char* faktor;
        const char* procent;
    };
    // The expected texts are literals, independent of Faktor and Procent. 1986 with span 5
    // compares 1986 and 1991, and 1,30 shows that a trailing zero is kept.
    for (const Fall& f : std::vector<Fall>{{1986, 5, "1,42", "42%"}, {1986, 4, "1,30", "30%"}, {1985, 3, "1,15", "15%"}}) {
        const auto& p = GenereraMed(kIndex, 2, {Drag(1, 1, 12), Drag(2, 1, 20), Drag(0, 0, 1), Drag(f.år1, 1985, 1989),
                                                Drag(f.steg, 3, 5)});
        EXPECT_TRUE(p.Lösningstext.contains(Txt(" ~ ", f.faktor, ".# "))) << p.Lösningstext.toStdString();
        EXPECT_TRUE(p.Svarstext.contains(Txt("ungefär ", f.procent, "Ò dyrare under denna period att klippa håret. ")));
    }
}

TEST_F(IndexTest, HuvudListraderOchOkändaNummer) {
    // Marker texts show which fields a run leaves alone: the heading-only call must not touch the
    // description, and the run with the detailed description must not touch the solution.
    Plats(1).Uppgiftsbeskrivning = "kvar";
    Plats(1).Lösningstext = "kvar";
    KörUppgift(kIndex, 1, 1, true);
    EXPECT_EQ(Plats(1).UppgiftVersion, 70);
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, QStringLiteral("Förklara hur index fungerar "));
    EXPECT_TRUE(Plats(1).MiniräknareTillåten);
    EXPECT_EQ(Plats(1).Uppgiftsbeskrivning, QStringLiteral("kvar"));

    Flaggor().DetaljeradBeskrivning = true;
    KörUppgift(kIndex, 2, 1, false);
    // Switched back straight after the one call, otherwise the later runs in this test would see
    // the flag too.
    Flaggor().DetaljeradBeskrivning = false;
    EXPECT_EQ(Plats(1).Uppgiftstext,
              Txt("#1. Beräkna %-förändringen mellan två index # ", NyRad(), Plats(1).Uppgiftsbeskrivning, " ", NyRad()));
    EXPECT_EQ(Plats(1).Lösningstext, QStringLiteral("kvar"));

    Plats(1).Uppgiftstext = "orörd";
    // 0 and 6 are the nearest numbers outside types 1 to 5, and neither may write to the slot.
    for (int nr : {0, 6}) {
        KörUppgift(kIndex, static_cast<Byte>(nr), 1, false);
        EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd"));
    }
}

TEST_F(IndexTest, Testtyperna) {
    Plats(1).Svarstext = "kvar";
    KörUppgift(kIndex, 4, 1, false);
    const QStringList rader = Plats(1).Uppgiftstext.split(NyRad());
    // Five pieces mean four row breaks. ASSERT stops the test here because rader is indexed below.
    ASSERT_EQ(rader.size(), 5);
    // 28: 158 units, 6 blanks; 7: 8; -24: 5; -3: 7; 212: 4; -345: 3.
    EXPECT_EQ(rader[0], Txt("#x:          28", QString(6, u' '), "7", QString(8, u' '), "-24", QString(5, u' '), "-3",
                            QString(7, u' '), "212", QString(4, u' '), "-345", QString(3, u' '), "# "));
    // An arrow is 150 units: 6 blanks.
    EXPECT_TRUE(rader[2].startsWith(Txt("#Lutn:    Û", QString(6, u' '), "Û")));
    EXPECT_EQ(Plats(1).Lösningstext, Plats(1).Uppgiftstext);
    EXPECT_EQ(Plats(1).Svarstext, QStringLiteral("kvar"));

    // The type 4 run left a filled solution in the slot, so the empty solution checked below shows
    // that the type 5 run clears it.
    KörUppgift(kIndex, 5, 1, false);
    EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("464445"));
    EXPECT_TRUE(Plats(1).Lösningstext.isEmpty());
    EXPECT_TRUE(Plats(1).Sökmärken.isEmpty());

    KörUppgift(kIndex, 3, 1, false);
    EXPECT_EQ(Plats(1).Uppgiftstext.count(NyRad()), 13);
    EXPECT_TRUE(Plats(1).Uppgiftstext.startsWith(QStringLiteral("Nu provar jag om pil uppåt Ú, pil nedåt Ù")));
}

}  // namespace
}  // namespace zok::test
