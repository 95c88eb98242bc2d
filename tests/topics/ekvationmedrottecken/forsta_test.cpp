// Topic 14, types 1-7: the answers recomputed from the question (n² of
// type 2, no solution in type 3, k solving the root equation of types 4
// and 5 in all four layouts, the two roots of (L + a)² = b² and the true
// one b - a in types 6 and 7), worked cases, the contents titles and the
// dispatcher.

#include "rotekvation_fixtur.h"

#include "core/dispatcher.h"

namespace zok::test {

namespace {

// Literals are decoded as UTF-8, so marks such as ®, ¤ and ² compare as the characters they are in
// the generated texts.
QString S(const char* t) { return QString::fromUtf8(t); }

class FörstaRotekvationer : public Rotekvationer {};

// The expected answer comes from the number read out of the question, not from n: 9 in the
// question must give 81 in the answer.
TEST_F(FörstaRotekvationer, Typ2Och3SvaretUrFrågan) {
    for (int n = 2; n <= 9; ++n) {
        const Uppgiftsplats& u = Generera(2, {Obekantdrag('y'), Drag(n, 2, 9)});
        const long long tal = H(Fånga(u.Uppgiftstext, "#® y¤ = (\\d+)# ")[1]);
        EXPECT_EQ(H(Fånga(u.Svarstext, "ÓSvar: y = (\\d+)Ò")[1]), tal * tal);
        EXPECT_TRUE(u.Lösningstext.endsWith(u.Svarstext));
    }
    // The two ends of the range the draw is scaled to, 2 and 19.
    for (int n : {2, 19}) {
        const Uppgiftsplats& u = Generera(3, {Obekantdrag('z'), Drag(n, 2, 19)});
        EXPECT_TRUE(u.Uppgiftstext.contains(Txt("#® z¤ = -", n, "# ")));
        EXPECT_EQ(u.Svarstext, S("ÓSvar: Ekvationen har ingen lösning.Ò  \n"));
    }
}

TEST_F(FörstaRotekvationer, Typ4Och5LösningenUppfyllerRotekvationen) {
    for (int typ : {4, 5})
        for (int a = -9; a <= 9; ++a) {
            // Leaving out a = 0 gives 18 values of a, 4 of b and 4 layouts, so 288 questions for
            // each of the two types.
            if (a == 0) continue;
            for (int b : {1, 2, 5, 9})
                for (int layout = 1; layout <= 4; ++layout) {
                    const Uppgiftsplats& u = Generera(typ, {Obekantdrag('x'), Nio(a), Drag(b, 1, 9), Drag(layout, 1, 4)});
                    // The pattern holds two blanks after the equals sign, which the answer row has
                    // before positive and negative values alike.
                    const long long k = H(Fånga(u.Svarstext, "ÓSvar: #x =  (-?\\d+)#Ò ")[1]);
                    const QString fråga = Fånga(u.Uppgiftstext, "#(.*)#")[1];
                    SCOPED_TRACE(fråga.toStdString());
                    // Comparing with an optional that holds true makes an unreadable equation
                    // (nullopt) fail here too, instead of counting as a mere "not equal".
                    EXPECT_EQ(Håller(fråga, u'x', Bråktal{k, 1}), std::optional<bool>(true));
                    // The variable under the root is negative exactly with a
                    // number first and a negative a.
                    EXPECT_EQ(fråga.contains(S("- x¤")), layout >= 3 && a < 0);
                    // Every solution row holds at k.
                    const QStringList rader = Rader(u.Lösningstext);
                    // The heading ends in one blank because the text has two before the line feed
                    // and the row break takes just one of them. A missing heading gives -1, and
                    // the assertion then stops the test before rows are read from the wrong place.
                    const int start = static_cast<int>(rader.indexOf(S("Ekvationen kvadreras ")));
                    ASSERT_GE(start, 0);
                    // The loop ends at the first row that does not begin with "#", which is the
                    // answer row beginning with "Ó". For 7 = ® x + 3¤ the rows from 49 = x + 3 to
                    // x = 46 are all tried at 46.
                    for (int i = start + 1; i < rader.size() && rader[i].startsWith(u'#'); ++i)
                        EXPECT_EQ(Håller(rader[i], u'x', Bråktal{k, 1}), std::optional<bool>(true))
                            << rader[i].toStdString();
                }
        }
}

TEST_F(FörstaRotekvationer, Typ4RäknadeFall) {
    // Layout 2 has the number to the left and the root to the right: 7² = 49 and 49 - 3 = 46.
    const Uppgiftsplats& l2 = Generera(4, {Obekantdrag('x'), Nio(3), Drag(7, 1, 9), Drag(2, 1, 4)});
    EXPECT_EQ(l2.Uppgiftstext, S("Lös ekvationen  \n#7 = ® x + 3¤ #   \n"));
    EXPECT_EQ(l2.Lösningstext, S("Ekvationen kvadreras  \n#49 = x + 3#  \n#-x = 3 - 49#  \n#x =  -3 + 49#  \n"
                                 "#x = 46#  \nÓSvar: #x =  46#Ò  \n \n"));
    // Number first with a = -3 puts 3 - x under the root, so x = 3 - 49 = -46, and the root of 3 +
    // 46 is indeed 7. Solution rows write two blanks after the equals sign when a minus follows,
    // otherwise one.
    const Uppgiftsplats& l3 = Generera(4, {Obekantdrag('x'), Nio(-3), Drag(7, 1, 9), Drag(3, 1, 4)});
    EXPECT_TRUE(l3.Lösningstext.contains(S("#3 - x = 49#  \n#-x = 49 - 3#  \n#x =  -49 + 3#  \n#x =  -46# ")));
    EXPECT_EQ(l3.Svarstext, S("ÓSvar: #x =  -46#Ò  \n"));
    // b² equal to a gives the root 0: 2² - 4 = 0. The zero has to be written out both in the last
    // row and in the answer.
    const Uppgiftsplats& noll = Generera(4, {Obekantdrag('x'), Nio(4), Drag(2, 1, 9), Drag(1, 1, 4)});
    EXPECT_TRUE(noll.Lösningstext.contains(S("#x + 4 = 4#  \n#x = 4 - 4#  \n#x = 0# ")));
    EXPECT_EQ(noll.Svarstext, S("ÓSvar: #x =  0#Ò  \n"));
    const Uppgiftsplats& fem = Generera(5, {Obekantdrag('x'), Nio(3), Drag(7, 1, 9), Drag(4, 1, 4)});
    EXPECT_EQ(fem.Uppgiftstext, S("Lös ekvationen  \n#7 - ® 3 + x¤  = 0 #   \n"));
    // Type 5 first moves the root to a side of its own and then continues like type 4. Its
    // solution must not end with the extra empty row that ends the type 4 text above.
    EXPECT_TRUE(fem.Lösningstext.startsWith(S("Rotuttrycket görs ´´ensamt´´  \n#7 = ® 3 + x¤ #   \n")));
    EXPECT_FALSE(fem.Lösningstext.endsWith(S(" \n \n")));
}

TEST_F(FörstaRotekvationer, Typ6Och7FalskaRoten) {
    for (int a = -5; a <= 5; ++a)
        for (int b = -5; b <= 5; ++b) {
            // b = 0 would make the two roots equal, b = a would make the true root 0 and b = -a
            // the false one. The remaining 80 pairs have two different roots, neither of them 0.
            if (a == 0 || b == 0 || b == a || b == -a) continue;
            const Bråktal sann{b - a, 1}, falsk{-b - a, 1};
            const Uppgiftsplats& sju = Generera(7, {Obekantdrag('x'), Fem(a), Fem(b)});
            // Groups 1 and 2 are the first equation and its root, group 3 the squared equation,
            // groups 4 and 5 its roots with the true one first.
            const QStringList f = Fånga(sju.Uppgiftstext, "Ekvationen #(.*)# har lösningen #x = (-?\\d+)\\.# .*"
                                                         "ekvationen #(.*)# med lösningarna (-?\\d+) och (-?\\d+)\\.");
            EXPECT_EQ((Bråktal{H(f[2]), 1}), sann);
            EXPECT_EQ((Bråktal{H(f[4]), 1}), sann);
            EXPECT_EQ((Bråktal{H(f[5]), 1}), falsk);
            EXPECT_EQ(Håller(f[1], u'x', sann), std::optional<bool>(true));
            // The false root gives x + a = -b, which squares to b² but is not b. For a = 3, b = 2
            // it is -5, where x + 3 is -2.
            EXPECT_EQ(Håller(f[1], u'x', falsk), std::optional<bool>(false));
            for (const Bråktal r : {sann, falsk}) EXPECT_EQ(Håller(f[3], u'x', r), std::optional<bool>(true));
            // The two equations the false root solves.
            const QStringList e = Fånga(sju.Lösningstext, "till #(.*)# och #(.*)\\.# Om");
            EXPECT_EQ(Håller(e[1], u'x', falsk), std::optional<bool>(true));
            EXPECT_EQ(Håller(e[2], u'x', falsk), std::optional<bool>(true));

            const Uppgiftsplats& sex = Generera(6, {Obekantdrag('x'), Fem(a), Fem(b)});
            EXPECT_EQ(sex.Svarstext, sex.Lösningstext);
            const QStringList r = Rader(sex.Lösningstext);
            // The rows below are picked by fixed index up to 9, so the count is asserted before
            // the first of them is read.
            ASSERT_EQ(r.size(), 12);
            EXPECT_EQ(r[1], Txt("Óx = ", b - a, "Ò"));
            const QString fråga = Fånga(sex.Uppgiftstext, "A/ Lös ekvationen #(.*)# ")[1];
            EXPECT_EQ(Håller(fråga, u'x', sann), std::optional<bool>(true));
            const QString kvadrat = Fånga(r[2], "Ó#(.*)Ò#")[1];
            const long long x1 = H(Fånga(r[6], "x¿1« = (-?\\d+)Ò")[1]), x2 = H(Fånga(r[9], "x¿2« = (-?\\d+)Ò")[1]);
            for (long long x : {x1, x2}) EXPECT_EQ(Håller(kvadrat, u'x', Bråktal{x, 1}), std::optional<bool>(true));
            // Row 2's answer is x1 for a positive b and x2 for a negative one.
            EXPECT_EQ(b > 0 ? x1 : x2, b - a);
        }
}

// x + 3 = 2 squared is (x + 3)² = 4, so x + 3 is 2 or -2 and x is -1 or -5.
TEST_F(FörstaRotekvationer, Typ7RäknatFall) {
    const Uppgiftsplats& u = Generera(7, {Obekantdrag('x'), Fem(3), Fem(2)});
    EXPECT_TRUE(u.Uppgiftstext.contains(S("Ekvationen #x + 3 = 2# har lösningen #x = -1.# ")));
    EXPECT_TRUE(u.Uppgiftstext.contains(S("#(x + 3)² = 4# med lösningarna -1 och -5.")));
    EXPECT_TRUE(u.Lösningstext.contains(S("till #-x - 3 = 2# och #x + 3 =  -2.#")));
    EXPECT_TRUE(u.Lösningstext.contains(S("urprungliga")));
}

TEST_F(FörstaRotekvationer, InnehållsrubrikerOchDispatcher) {
    // The flag is shared state that KörUppgift reads, so it is set back below before the ordinary
    // title is tested. The checks in between are EXPECT, which let the test run on to that line
    // after a failure.
    Flaggor().KortBeskrivning = true;
    const char* rubrik[] = {"Beräkna ® x¤ · ® x¤ ",
                            "Lös ekvationen ® x¤ = 7  ",
                            "Lös ekvationen ® x¤ = -7  ",
                            "Lös ekv. ® x -a¤ = 7 ",
                            "Lös ekv.  0 = 7 - ® x -a¤ ",
                            "Falsk rot då ekvation kvadreras ",
                            "Hur uppstår falska roten vid kvadrering?  ",
                            "Lös ekv. ® x + 3¤ = x - 5   Pröva!",
                            "Lös ekv. x = 5 + ® x + 3¤  Pröva!"};
    for (int nr = 1; nr <= 9; ++nr) {
        KörUppgift(14, static_cast<Byte>(nr), 3, false);
        EXPECT_EQ(Plats(3).Uppgiftsrubrik, S(rubrik[nr - 1])) << nr;
        // The 3 in front of the title is the slot, not the type: it stays 3 while nr runs from 1
        // to 9.
        EXPECT_EQ(Plats(3).Uppgiftstext, Txt("#3. ", S(rubrik[nr - 1]), "# ")) << nr;
    }
    Flaggor().KortBeskrivning = false;
    // With the last argument true the slot gets a title in words and its text is left empty.
    KörUppgift(14, 3, 4, true);
    EXPECT_EQ(Plats(4).Uppgiftsrubrik, S("Lös ´´Roten ur x = ett negativt tal´´ \""));
    EXPECT_TRUE(Plats(4).Uppgiftstext.isEmpty());

    // Numbers outside 1-9 and figure requests leave the slot alone.
    Plats(5).Uppgiftstext = S("orörd");
    // 0 and 10 lie just outside the types 1-9, so an off-by-one in the range test would overwrite
    // the marker text.
    for (int nr : {0, 10}) KörUppgift(14, static_cast<Byte>(nr), 5, false);
    Momentgeneratorn(14)->KörFrånFormuläret(8, 5, false, S("f"), QString(), QString(), 100);
    EXPECT_EQ(Plats(5).Uppgiftstext, S("orörd"));
}

}  // namespace

}  // namespace zok::test
