// Worked cases of topic 45 with chosen draws, the dispatcher's routes and
// the contents-listing title of type 3.

#include "olikheter_fixtur.h"

#include "core/dispatcher.h"
#include "core/uppgiftsplatser.h"

#include <QRegularExpression>

using namespace zok;
using namespace zok::test;

namespace {

// Runs exercises of topic 45 with scripted draws, where the first number of a draw is the value
// used, and compares the question, solution and answer with texts worked out by hand. Most
// comparisons look for a fragment, while full equality also fixes the markup and the trailing
// blanks. The later tests change the shared flags or call the generator through the dispatcher and
// then look at what the slots hold.
bool Har(const QString& text, const char* del) { return text.contains(QString::fromUtf8(del)); }

// A macro, so that a failure is reported at the line of the test that uses it. Both arguments are
// written out twice in the expansion and should have no side effects.
#define EXPECT_HAR(text, del) EXPECT_TRUE(Har(text, del)) << "«" << del << "» saknas i «" << (text).toStdString() << "»"

}  // namespace

TEST_F(Olikheter, FlyttaEttTal) {
    {   // 8: x + 2 < 5
        const auto& p = Generera(8, {Obekantdrag('x'), Drag(2, 2, 5), Drag(5, 3, 9), Drag(2, 1, 2), Drag(1, 1, 2)});
        EXPECT_HAR(p.Uppgiftstext, "#x + 2 < 5#");
        EXPECT_HAR(p.Lösningstext, "#x < 5 - 2#");
        EXPECT_HAR(p.Svarstext, "ÓSvar: Alla talÒ, som är Ómindre än 3Ò, gör att olikheten stämmer. ");
    }
    {   // 9: x - 3 > 5
        const auto& p = Generera(9, {Obekantdrag('x'), Drag(3, 2, 5), Drag(5, 4, 9), Drag(1, 1, 2), Drag(2, 1, 2)});
        EXPECT_HAR(p.Uppgiftstext, "#x - 3 > 5#");
        // The subtracted 3 is added on the other side, so the limit is 5 + 3 = 8.
        EXPECT_HAR(p.Lösningstext, "#x > 5 + 3#");
        EXPECT_EQ(p.Svarstext, QString::fromUtf8("#ÓSvar: x > 8Ò# \n"));
        EXPECT_HAR(p.Lösningstext, "Talet -3 har bytt sida och tecken.) ");
    }
}

TEST_F(Olikheter, FlyttaEttDecimaltal) {
    struct Fall {
        // p and q are counted in tenths, so 5 is 0,5 and 32 is 3,2. l picks the left side (1 is x
        // - p, 2 is x + p, 3 is p + x) and s the sign (1 is <, 2 is >).
        int p, q, l, s;
        const char *fråga, *flyttad, *svar, *talet;
    };
    // Whole values must come out without decimals: 10 tenths as "1" and 90 as "9".
    for (const Fall& f : {Fall{5, 32, 1, 1, "#x - 0,5 < 3,2#", "#x < 3,2 + 0,5#", "x < 3,7", "talet -0,5 till"},
                          Fall{3, 4, 2, 2, "#x + 0,3 > 0,4#", "#x > 0,4 - 0,3#", "x > 0,1", "talet 0,3 till"},
                          Fall{10, 23, 3, 1, "#1 + x < 2,3#", "#x < 2,3 - 1#", "x < 1,3", "talet 1 till"},
                          // The difference from the tenths, not from the singles (0,0999999).
                          Fall{44, 45, 3, 1, "#4,4 + x < 4,5#", "#x < 4,5 - 4,4#", "#x < 0,1Ò#", "talet 4,4 till"},
                          Fall{49, 90, 2, 2, "#x + 4,9 > 9#", "#x > 9 - 4,9#", "x > 4,1", "talet 4,9 till"}}) {
        // The lower bound p + 1 keeps q above p, so the differences in forms 2 and 3 are at least
        // 0,1.
        const auto& p = Generera(10, {Obekantdrag('x'), Drag(f.p, 2, 50), Drag(f.q, f.p + 1, 90), Drag(f.l, 1, 3),
                                      Drag(f.s, 1, 2)});
        EXPECT_HAR(p.Uppgiftstext, f.fråga);
        EXPECT_HAR(p.Lösningstext, f.flyttad);
        EXPECT_HAR(p.Svarstext, f.svar);
        EXPECT_HAR(p.Lösningstext, f.talet);
    }
}

TEST_F(Olikheter, FlyttaEnVariabelterm) {
    // 12: a 3, b -4, c 6, "<", form 3.
    const auto& p = Generera(12, {Obekantdrag('x'), Drag(3, 2, 4), Drag(-4, -9, 9), Drag(6, -9, 9), Drag(1, 1, 2),
                                  Drag(3, 1, 4)});
    // The right side has one x less than the left, 2x against 3x. One x is left after the move and
    // no division is needed: x < 6 + 4 = 10.
    EXPECT_HAR(p.Uppgiftstext, "#3x - 4 < 6 + 2x#");
    EXPECT_HAR(p.Lösningstext, "#3x - 2x < 6 + 4#");
    EXPECT_EQ(p.Svarstext, QString::fromUtf8("ÓSvar: #x < 10Ò# \n"));
    // 11 with a = 2: the right-hand term is the bare letter.
    const auto& q = Generera(11, {Obekantdrag('y'), Drag(2, 2, 4), Drag(6, 2, 9), Drag(2, 1, 2), Drag(1, 1, 2)});
    EXPECT_HAR(q.Uppgiftstext, "#2y > y + 6#");
    EXPECT_HAR(q.Lösningstext, "#2y - y > 6#");
    EXPECT_HAR(q.Svarstext, "Óstörre än 6Ò");
}

TEST_F(Olikheter, DivideraMedKoefficienten) {
    {   // 14: a 3, d 4, ">", 3 = 5 + (-2), 12 = -6 + 18, form 1.
        // The limit 4 is drawn first and the right side made as 3 · 4 = 12, so the division comes
        // out even. The split then gives 5x - 2x = 3x and 18 - 6 = 12.
        const auto& p = Generera(14, {Drag(3, 2, 9), Drag(4, -9, 9), Drag(1, 1, 4), Obekantdrag('x'), Drag(5, -2, 5),
                                      Drag(-6, -8, 8), Drag(1, 1, 4)});
        EXPECT_HAR(p.Uppgiftstext, "#5x + 6 > 2x + 18#");
        EXPECT_HAR(p.Lösningstext, "#5x - 2x > 18 - 6#");
        EXPECT_HAR(p.Lösningstext, "#3x > 12#");
        EXPECT_HAR(p.Lösningstext, " #ß3x÷3¶ > ß12÷3¶# ");
        EXPECT_EQ(p.Svarstext, QString::fromUtf8("ÓSvar: #x > 4Ò#  \n"));
    }
    {   // 15: a -5, d -2, ">", -5 = 3 + (-8), 10 = -4 + 14, form 1: the sign turns in the division only.
        const auto& p = Generera(15, {Drag(-5, -9, -2), Drag(-2, -9, 9), Drag(1, 1, 4), Obekantdrag('x'),
                                      Drag(3, -4, 5), Drag(-4, -7, 7), Drag(1, 1, 4)});
        EXPECT_HAR(p.Uppgiftstext, "#3x + 4 > 8x + 14#");
        EXPECT_HAR(p.Lösningstext, "#3x - 8x > 14 - 4#");
        // Moving terms keeps the sign. Dividing by -5 turns it: x = -3 gives 15 > 10, and -3 lies
        // below -2.
        EXPECT_HAR(p.Lösningstext, "#-5x > 10#");
        EXPECT_HAR(p.Lösningstext, " #ß-5x÷-5¶ < ß10÷-5¶# ");
        EXPECT_EQ(p.Svarstext, QString::fromUtf8("Svar: #Óx < -2Ò#  \n"));
    }
    // The four signs of 13 and 15: the drawn sign in the question, the
    // turned one in 15's division row and answer.
    struct Fall { int h; const char *tecken, *vänt; };
    // The draw h picks the sign in the order of this table. The turned sign swaps < with > and æ
    // with Æ.
    for (const Fall f : {Fall{1, ">", "<"}, {2, "<", ">"}, {3, "æ", "Æ"}, {4, "Æ", "æ"}}) {
        // The coefficient 3 is positive, so type 13 has the same sign in question and answer: 15 /
        // 3 = 5.
        const auto& p13 = Generera(13, {Drag(3, 2, 9), Drag(5, 2, 9), Drag(f.h, 1, 4), Obekantdrag('z')});
        EXPECT_EQ(p13.Uppgiftstext, QString::fromUtf8("Lös olikheten  \n#3z %1 15# ").arg(QString::fromUtf8(f.tecken)));
        EXPECT_EQ(p13.Svarstext, QString::fromUtf8("ÓSvar: #z %1 5Ò#  \n").arg(QString::fromUtf8(f.tecken)));
        const auto& p15 = Generera(15, {Drag(-5, -9, -2), Drag(-2, -9, 9), Drag(f.h, 1, 4), Obekantdrag('x'),
                                        Drag(3, -4, 5), Drag(-4, -7, 7), Drag(1, 1, 4)});
        // Har takes a const char*, so the text built with arg is turned into bytes here. They live
        // until the end of the expression that uses them.
        EXPECT_HAR(p15.Uppgiftstext, QString::fromUtf8("#3x + 4 %1 8x + 14#").arg(QString::fromUtf8(f.tecken)).toUtf8().constData());
        EXPECT_HAR(p15.Lösningstext, QString::fromUtf8("#-5x %1 10#").arg(QString::fromUtf8(f.tecken)).toUtf8().constData());
        EXPECT_EQ(p15.Svarstext, QString::fromUtf8("Svar: #Óx %1 -2Ò#  \n").arg(QString::fromUtf8(f.vänt)));
    }
}

TEST_F(Olikheter, Textuppgifter) {
    {   // 17: h 18, l 10.
        const auto& p = Generera(17, {Drag(1, 1, 21), Drag(1, 1, 21), Drag(18, 18, 24), Drag(10, 10, 14)});
        EXPECT_HAR(p.Lösningstext, "#x > 18 - 10# ");
        EXPECT_HAR(p.Svarstext, "#Ó10 + x > 18Ò# ");
        // x > 8 is strict and points are whole, so the least number is 9.
        EXPECT_HAR(p.Svarstext, "Óminst #9 poäng.Ò #");
    }
    {   // 19: k 5, u 12, T 200.
        // The draw 20 stands for 200 kr. Each lollipop at 12 kr comes with three sweets at 5 kr,
        // 27 kr together, and 200 - 30 = 170 is left for them. 170 / 27 is about 6,3, so there are
        // 6 lollipops and 18 sweets.
        const auto& p = Generera(19, {Drag(5, 4, 8), Drag(12, 11, 18), Drag(20, 15, 25), Drag(1, 1, 21)});
        EXPECT_HAR(p.Lösningstext, "#27x  < 170# ");
        EXPECT_HAR(p.Svarstext, "#ÓB/Ò x < 6,3# ");
        EXPECT_HAR(p.Svarstext, "Han fick #18 kolor, # #6 klubbor# och en trisslott.");
        EXPECT_HAR(p.Lösningstext, "200 - 18·5 - 6·12 - 30  = 8 ");
        EXPECT_HAR(p.Svarstext, "Han fick 8 kr över.");
    }
    {   // 16: 250 kr at 15 kr is 16,666..., written 16,67 from the double.
        const auto& p = Generera(16, {Drag(1, 1, 2), Drag(1, 1, 21), Drag(2, 1, 6), Drag(25, 25, 42), Drag(15, 15, 39)});
        EXPECT_HAR(p.Uppgiftstext, "#15x æ 250# ");
        EXPECT_HAR(p.Uppgiftstext, "#x æ 16,67# ");
        // Rounded down, since 17 plates would cost 17 · 15 = 255 kr, more than 250.
        EXPECT_HAR(p.Svarstext, "kan köpa #Ó16 tallrikar.Ò# ");
    }
    {   // 18: trip difference 100, 9 kr dearer: 11,11..., so at least 12.
        const auto& p = Generera(18, {Drag(1, 1, 21), Drag(3, 1, 6), Drag(12, 12, 23), Drag(100, 85, 119),
                                      Drag(70, 61, 79), Drag(9, 8, 14)});
        // With 12 curtains the sides are 952 and 960 and the inequality holds; with 11 they are
        // 882 and 881 and it does not.
        EXPECT_HAR(p.Svarstext, "#112 + x·70 < 12 + x·79# ");
        EXPECT_HAR(p.Lösningstext, "#70x - 79 x  < 12 -112# ");
        EXPECT_HAR(p.Lösningstext, "# -9x < -100# ");
        // Both sides were divided by -9, so the sign has turned.
        EXPECT_HAR(p.Lösningstext, "#x > 11,11# ");
        EXPECT_HAR(p.Svarstext, "skall köpa #minst 12 gardiner.# ");
    }
}

TEST_F(Olikheter, DrarOmOmBråkdelenInteDuger) {
    // 16: 250 at 20 is 12,5 and 250 at 25 is whole; both are drawn again.
    const auto& p = Generera(16, {Drag(2, 1, 2), Drag(1, 1, 21), Drag(1, 1, 6), Drag(25, 25, 42), Drag(20, 15, 39),
                                  Drag(25, 25, 42), Drag(25, 15, 39), Drag(25, 25, 42), Drag(15, 15, 39)});
    EXPECT_HAR(p.Uppgiftstext, "#15x æ 250# ");
    // 19: T - 30 = 120 = 4 · 30 costs exactly T and is drawn again.
    const auto& q = Generera(19, {Drag(4, 4, 8), Drag(18, 11, 18), Drag(15, 15, 25), Drag(5, 4, 8), Drag(12, 11, 18),
                                  Drag(20, 15, 25), Drag(1, 1, 21)});
    EXPECT_HAR(q.Lösningstext, "#27x  < 170# ");
}

TEST_F(Olikheter, TypTresListrubrik) {
    Flaggor().KortBeskrivning = true;
    // The number in front of the listing title, 7, is the slot asked for.
    KörUppgift(45, 3, 7, false);
    EXPECT_EQ(Plats(7).Uppgiftstext, QString::fromUtf8("#7. Träna använda  Æ  och  æ # "));
    EXPECT_EQ(Plats(7).Uppgiftsrubrik, QString::fromUtf8("Träna använda  Æ  och  æ "));
    // Cleared before the second run, so that slot 8 gets the ordinary title, with <= and >= in
    // place of the two letters.
    Flaggor().KortBeskrivning = false;
    KörUppgift(45, 3, 8, true);
    EXPECT_EQ(Plats(8).Uppgiftsrubrik, QString::fromUtf8("Träna använda <=  och >= "));
}

TEST_F(Olikheter, Dispatcher) {
    // Marks all four texts of the slot. A call that runs nothing leaves the marks as they are, and
    // orörd tells whether they still stand.
    const auto fyll = [] {
        Plats(1).Uppgiftsrubrik = QStringLiteral("R");
        Plats(1).Uppgiftstext = QStringLiteral("F");
        Plats(1).Lösningstext = QStringLiteral("L");
        Plats(1).Svarstext = QStringLiteral("S");
    };
    const auto orörd = [] {
        return Plats(1).Uppgiftsrubrik == QLatin1String("R") && Plats(1).Uppgiftstext == QLatin1String("F") &&
               Plats(1).Lösningstext == QLatin1String("L") && Plats(1).Svarstext == QLatin1String("S");
    };
    const QStringList bilder{QString(), QStringLiteral("f"), QStringLiteral("F"), QStringLiteral("s"),
                             QStringLiteral("S"), QStringLiteral(" f")};
    Momentgenerator* g = Momentgeneratorn(45);
    // ASSERT ends the test here if there is no generator, since g is used in every loop below.
    ASSERT_NE(g, nullptr);
    for (int nr : {0, 31, 99})
        for (const QString& b : bilder) {
            fyll();
            g->KörFrånFormuläret(nr, 1, false, b, QStringLiteral("1£2"), QStringLiteral("3£4"), 1000);
            EXPECT_TRUE(orörd()) << "nummer " << nr << " bild «" << b.toStdString() << "»";
        }
    // 20-30: a letter with blanks runs nothing; 20, 25, 26 and 27 have no
    // question figure, so "f" and "F" run nothing either.
    for (int nr = 20; nr <= 30; ++nr) {
        // Neither blanks around the letter nor an unknown letter may be taken for a figure choice.
        std::vector<QString> tomma{QStringLiteral(" f"), QStringLiteral("f "), QStringLiteral("x")};
        if (nr == 20 || (nr >= 25 && nr <= 27)) {
            tomma.push_back(QStringLiteral("f"));
            tomma.push_back(QStringLiteral("F"));
        }
        for (const QString& b : tomma) {
            fyll();
            g->KörFrånFormuläret(nr, 1, false, b, QStringLiteral("1£2"), QStringLiteral("3£4"), 1000);
            EXPECT_TRUE(orörd()) << "nummer " << nr << " bild «" << b.toStdString() << "»";
        }
    }
    // 1-19 have no figure: a figure letter leaves the slot as it is, the
    // empty text generates.
    for (int nr = 1; nr <= 19; ++nr) {
        // Skips the first entry, the empty text, which is the one that generates.
        for (const QString& b : bilder.mid(1)) {
            fyll();
            g->KörFrånFormuläret(nr, 1, false, b);
            EXPECT_TRUE(orörd()) << "nummer " << nr << " bild «" << b.toStdString() << "»";
        }
        // Marked anew, so that a change can come from the next call alone.
        fyll();
        g->KörFrånFormuläret(nr, 1, false);
        EXPECT_FALSE(orörd()) << "nummer " << nr;
        EXPECT_FALSE(Plats(1).HarFigur || Plats(1).HarSvarsfigur) << "nummer " << nr;
    }
}

TEST_F(Olikheter, VanligaBeteckningarGerX) {
    Flaggor().VanligaBeteckningar = true;
    // Takes the letter standing right before a relation sign, so "2x < 5" gives x, while a number
    // before the sign is passed over.
    const QRegularExpression bokstavFöreTecken(QString::fromUtf8("([a-zåäö]) [<>=æÆ] "));
    for (int typ : {1, 2, 3, 8, 9, 10, 11, 12, 13, 14, 15})
        for (int frö = 1; frö <= 20; ++frö) {
            const auto& p = GenereraMedFrö(typ, frö);
            int träffar = 0;
            // The markup is removed first, so that no mark stands between the letter and the sign.
            // The body moves the iterator on and the loop header counts the matches.
            for (auto it = bokstavFöreTecken.globalMatch(UtanMärken(p.Uppgiftstext + p.Lösningstext));
                 it.hasNext(); ++träffar)
                EXPECT_EQ(it.next().captured(1), QStringLiteral("x")) << "typ " << typ << " frö " << frö;
            // Without this a text where the pattern finds nothing would pass with no letter
            // checked.
            EXPECT_GT(träffar, 0) << "typ " << typ;
        }
}
