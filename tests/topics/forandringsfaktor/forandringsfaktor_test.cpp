// Change factor, types 1 to 13: the factor, the old and the new value read
// back from each question and checked in whole hundredths (new · 100 =
// factor in hundredths · old), worked cases at the ends of the ranges, and
// the header, listing and title-swap behaviour.

#include "../momentfixtur.h"

#include "core/txt.h"

namespace zok::test {
namespace {

constexpr int kFf = 26;

class FörändringsfaktorTest : public Momentfixtur {};

// A decimal text with a comma as whole hundredths ("1,1" 110, "0,45" 45).
long long Hundradelar(const QString& s) {
    // A text without a comma gives an empty decimal part, which the padding below turns into "00",
    // so "1" reads as 100.
    const QString heltal = s.section(u',', 0, 0);
    QString dec = s.section(u',', 1);
    EXPECT_LE(dec.size(), 2) << s.toStdString();
    // The shortest form is required: 110 hundredths must be printed "1,1", not "1,10". Both
    // expectations only record a failure, and the reading goes on.
    EXPECT_FALSE(dec.endsWith(u'0')) << s.toStdString();
    while (dec.size() < 2) dec += u'0';
    // The padding gives the decimals their place value: "0,9" has become "90" and counts 90, where
    // the bare digit would count 9.
    return heltal.toLongLong() * 100 + dec.toLongLong();
}

// Question, solution and answer are tied together by the numbers read back from the printed texts,
// so a wrong figure in one of them shows against the others.
TEST_F(FörändringsfaktorTest, BeräkningarnaRäknasOmExakt) {
    struct Typ {
        int nr;
        long long lägst, högst;   // factor range in hundredths
        long long steg;           // the old value's step
    };
    // Types 3 to 7 have no row, since their answers are phrases without amounts; FraserOchFormler
    // takes them.
    const std::vector<Typ> typer = {{1, 101, 199, 100}, {2, 67, 99, 100},  {8, 101, 199, 1000}, {9, 45, 99, 100},
                                    {10, 101, 199, 1000}, {11, 64, 99, 1000}, {12, 101, 199, 1000}, {13, 45, 99, 1000}};
    for (int frö = 1; frö <= 150; ++frö) {
        for (const Typ& t : typer) {
            // As the type numbers are below 31, no two pairs of round and type get the same seed.
            const auto& p = GenereraMedFrö(kFf, t.nr, frö * 31 + t.nr);
            long long f = 0, gamla = 0, nya = 0;
            if (t.nr == 1) {
                const auto c = Fånga(p.Uppgiftstext, "^Ett pris ökas från #(\\d+) kr# till #(\\d+) kr\\.# ");
                gamla = H(c[1]);
                nya = H(c[2]);
                f = Hundradelar(Fånga(p.Svarstext, "Förändringsfaktorn är Ó([\\d,]+)Ò\\.#$")[1]);
                // The solution must divide the very amounts the question gave; for this type only
                // that part is checked, while the other branches compare the whole solution.
                EXPECT_TRUE(p.Lösningstext.contains(Txt(NyRad(), "(Dividera) ", nya, "/", gamla, NyRad())));
            } else if (t.nr == 2) {
                const auto c = Fånga(p.Uppgiftstext, "minskar från (\\d+) personer till (\\d+) personer\\. ");
                gamla = H(c[1]);
                nya = H(c[2]);
                f = Hundradelar(Fånga(p.Svarstext, "^ÓSvar:Ò Förändringsfaktorn blir Ó([\\d,]+)Ò\\.  \\n$")[1]);
                EXPECT_EQ(p.Lösningstext, Txt("(Nya antalet dividerat med det gamla) ", NyRad(), nya, "/", gamla, " ",
                                              NyRad(), p.Svarstext));
            } else if (t.nr <= 9) {
                // Of the types in the table only 8 and 9 come here. The new amount is the unknown,
                // so it is taken from the answer.
                const auto c = Fånga(p.Uppgiftstext, "^Beloppet #(\\d+) kr# förändras med förändringsfaktorn ([\\d,]+)\\. ");
                gamla = H(c[1]);
                f = Hundradelar(c[2]);
                nya = H(Fånga(p.Svarstext, "^ÓSvar:Ò Nya beloppet blir #Ó(\\d+) krÒ\\.#  \\n$")[1]);
                // The factor goes in as the question's own text, not as f, so the solution must
                // print it in the same form.
                EXPECT_EQ(p.Lösningstext, Txt("#´´Nya = Ff · Gamla´´# ger #Nya = ", c[2], " · ", gamla, "# ", NyRad(),
                                              p.Svarstext));
            } else if (t.nr <= 11) {
                // Types 10 and 11 run backwards: the question gives the new amount and the old one
                // is read from the answer.
                const auto c = Fånga(p.Uppgiftstext, "^Ett belopp (växer|minskar) med förändringsfaktorn ([\\d,]+) till #(\\d+) kr\\.# ");
                EXPECT_EQ(c[1], t.nr == 10 ? QStringLiteral("växer") : QStringLiteral("minskar"));
                f = Hundradelar(c[2]);
                nya = H(c[3]);
                gamla = H(Fånga(p.Svarstext, "^ÓSvar:Ò Gamla beloppet var #Ó(\\d+) krÒ\\.#  \\n$")[1]);
                EXPECT_EQ(p.Lösningstext, Txt("#´´Gamla = Nya/Ff´´# ger #Gamla = ", nya, " / ", c[2], "# ", NyRad(),
                                              p.Svarstext));
            } else {
                const auto c = Fånga(p.Uppgiftstext, "^Ett belopp (ökar|minskar) från #(\\d+) kr# till #(\\d+) kr\\.# ");
                // The verb must agree with the factor's side of one: type 12 has 101 to 199
                // hundredths, type 13 has 45 to 99.
                EXPECT_EQ(c[1], t.nr == 12 ? QStringLiteral("ökar") : QStringLiteral("minskar"));
                gamla = H(c[2]);
                nya = H(c[3]);
                const auto s = Fånga(p.Svarstext, "^ÓSvar:Ò Förändringsfaktorn är Ó([\\d,]+)Ò\\.  \\n$");
                f = Hundradelar(s[1]);
                // The two types' formulas differ in one capital letter, "Gamla" against "gamla",
                // and the comparison is exact.
                EXPECT_EQ(p.Lösningstext, Txt(t.nr == 12 ? "#´´Ff = Nya/Gamla´´# ger #Ff = " : "#´´Ff = Nya/gamla´´# ger #Ff = ",
                                              nya, " / ", gamla, "# ", NyRad(), p.Svarstext));
            }
            // Whole numbers leave no rounding to hide an error: 9116 · 100 = 106 · 8600 = 911600,
            // and a new value one off breaks the equality.
            EXPECT_EQ(nya * 100, f * gamla) << "typ " << t.nr;
            EXPECT_TRUE(f >= t.lägst && f <= t.högst) << t.nr << ": " << f;
            EXPECT_EQ(gamla % t.steg, 0);
            // The old value is 11 to 99 steps, 1100 to 9900 or 11000 to 99000. A step divisible by
            // 100 makes factor times old value come out whole.
            EXPECT_TRUE(gamla >= 11 * t.steg && gamla <= 99 * t.steg);
            EXPECT_EQ(p.SkärmFaktor, 11);
            EXPECT_EQ(p.Skrivrader, 0);
        }
    }
}

TEST_F(FörändringsfaktorTest, RäknadeExempel) {
    struct Fall {
        int typ;
        // The draws in the order they are used: first the factor in hundredths, then the old value
        // in steps, each with its range. For type 8, 199 and 99 give 99000 · 1,99 = 197010.
        std::vector<double> drag;
        char fält;
        const char* text;
    };
    const std::vector<Fall> fall = {
        // The single-precision product would show 9115,999 and 792,0001.
        {1, {Drag(106, 101, 199), Drag(86, 11, 99)}, 'L', "(Dividera) 9116/8600 \n"},
        {2, {Drag(72, 67, 99), Drag(11, 11, 99)}, 'L', " \n792/1100  \n"},
        {1, {Drag(101, 101, 199), Drag(11, 11, 99)}, 'F', "Ett pris ökas från #1100 kr# till #1111 kr.# "},
        {1, {Drag(199, 101, 199), Drag(99, 11, 99)}, 'F', "till #19701 kr.# "},
        {8, {Drag(199, 101, 199), Drag(99, 11, 99)}, 'S', "#Ó197010 krÒ.# "},
        {9, {Drag(45, 45, 99), Drag(11, 11, 99)}, 'S', "#Ó495 krÒ.# "},
        {9, {Drag(90, 45, 99), Drag(11, 11, 99)}, 'F', "förändringsfaktorn 0,9. hur stort"},
        {11, {Drag(64, 64, 99), Drag(11, 11, 99)}, 'F', "förändringsfaktorn 0,64 till #7040 kr.# "},
        {12, {Drag(110, 101, 199), Drag(20, 11, 99)}, 'S', "ÓSvar:Ò Förändringsfaktorn är Ó1,1Ò.  \n"},
    };
    for (const Fall& f : fall) {
        const auto& p = GenereraMed(kFf, f.typ, f.drag);
        // 'F' picks the question, 'L' the solution and any other letter the answer.
        const QString& text = f.fält == 'F' ? p.Uppgiftstext : f.fält == 'L' ? p.Lösningstext : p.Svarstext;
        EXPECT_TRUE(text.contains(QString::fromUtf8(f.text))) << f.typ << ": «" << text.toStdString() << "»";
    }
}

TEST_F(FörändringsfaktorTest, FraserOchFormler) {
    // The draw of 1 to 3 picks which case is asked about; 2 gives the factor equal to one.
    const auto& p3 = GenereraMed(kFf, 3, {Drag(2, 1, 3)});
    EXPECT_EQ(p3.Uppgiftstext, QStringLiteral("Hur ändras ett belopp om förändringsfaktorn är lika med ett? "));
    EXPECT_EQ(p3.Svarstext, QStringLiteral("ÓSvar:Ò Att förändringsfaktorn är lika med ett innebär, att Ónya värdet är "
                                           "lika stort som det gamla värdetÒ. "));
    EXPECT_EQ(p3.Lösningstext, p3.Svarstext);
    const auto& p4 = GenereraMed(kFf, 4, {Drag(3, 1, 3)});
    EXPECT_EQ(p4.Svarstext, QStringLiteral("ÓSvar:Ò Om ett värde blir mindre, innebär det att Óförändringsfaktorn är "
                                           "mindre än ettÒ. "));
    // These types are run with no prescribed draws, and the solution has to repeat the answer word
    // for word.
    for (int typ : {5, 6, 7}) {
        const auto& p = GenereraMed(kFf, typ, {});
        EXPECT_EQ(p.Svarstext, p.Lösningstext);
        EXPECT_TRUE(p.Svarstext.endsWith(QStringLiteral("´´).# ")));
    }
}

TEST_F(FörändringsfaktorTest, HuvudListraderOchRubrikbyte) {
    // Marker texts that show what the calls below leave alone; the one in the solution has to last
    // through the listings as well.
    Plats(1).Lösningstext = "kvar";
    Plats(1).Uppgiftsbeskrivning = "kvar";
    KörUppgift(kFf, 11, 1, true);
    EXPECT_EQ(Plats(1).UppgiftVersion, 60);
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, QStringLiteral("Ff < 1. Beräkna Gamla "));
    EXPECT_EQ(Plats(1).Uppgiftsbeskrivning, QStringLiteral("kvar"));

    Flaggor().KortBeskrivning = true;
    KörUppgift(kFf, 5, 5, false);
    // The number in front is the slot, not the type: type 5 in slot 5 shows "#5.", while type 3 in
    // slot 1 shows "#1.".
    EXPECT_EQ(Plats(5).Uppgiftstext, QStringLiteral("#5. Hur få Ff av Gamla o Nya?# "));
    KörUppgift(kFf, 3, 1, false);
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, QStringLiteral("Förändringen om Ff > 1 /  Ff < 1 / Ff = 1 ? "));
    EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("#1. Förändringen om Ff > 1 /  Ff < 1 / Ff = 1 ? # "));
    // The short flag is still on, so the detailed line is added after the short one instead of
    // replacing it.
    Flaggor().DetaljeradBeskrivning = true;
    KörUppgift(kFf, 4, 1, false);
    EXPECT_EQ(Plats(1).Uppgiftstext, Txt("#1. När blir Ff > 1  /  Ff < 1  /  Ff = 1 ? # ", NyRad(),
                                         "Förändringsfaktorns storlek vid ökning / minskning / ingen förändring?  ", " ",
                                         NyRad()));
    EXPECT_EQ(Plats(1).Lösningstext, QStringLiteral("kvar"));
    // Both flags must be off again before the heading call below, which is to run outside the
    // listing mode.
    Flaggor().KortBeskrivning = false;
    Flaggor().DetaljeradBeskrivning = false;
    KörUppgift(kFf, 4, 1, true);
    // This heading has no spaces about the signs, unlike the wording in the listing above.
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, QStringLiteral("När blir Ff>1 /  Ff<1 / Ff=1 ? "));

    Plats(1).Uppgiftstext = "orörd";
    // Numbers outside the topic's types must leave the slot's question as it was.
    for (int nr : {0, 33}) {
        KörUppgift(kFf, static_cast<Byte>(nr), 1, false);
        EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd"));
    }
}

}  // namespace
}  // namespace zok::test
