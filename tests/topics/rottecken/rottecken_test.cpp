// Topic 58, numbers with a root sign: each answer recomputed from the
// question (the root of the square, minus that root, the square of a root,
// the product of two roots), the product example of type 6, the contents
// titles and the dispatcher.

#include "topics/rottecken/rottecken.h"

#include "../momentfixtur.h"

#include "core/dispatcher.h"
#include "core/txt.h"

namespace zok::test {

namespace {

// Generates root exercises from draws given in advance, picks the numbers out of the finished
// Swedish texts with regular expressions and checks that they satisfy the arithmetic between
// question and answer. The draws go through Generera, which returns a reference to an exercise
// slot, so each text is read before the next generation. The last test goes through the dispatcher
// instead, with a flag that turns exercises into contents lines, and then checks calls that must
// leave a slot untouched.
QString S(const char* t) { return QString::fromUtf8(t); }

class Rottecken : public Momentfixtur {
protected:
    Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) { return GenereraMed(58, typ, drag); }
};

TEST_F(Rottecken, SvarenUrFrågan) {
    for (int n = 2; n <= 9; ++n) {
        const Uppgiftsplats& två = Generera(2, {Drag(n, 2, 9)});
        const long long s = H(Fånga(två.Uppgiftstext, "#® (\\d+)¤#")[1]);
        const long long rot = H(Fånga(två.Svarstext, "ÓSvar:Ò #Ó(\\d+)Ò")[1]);
        // The root is squared rather than the square rooted, so the check stays in whole numbers:
        // a question with 49 needs the answer 7.
        EXPECT_EQ(rot * rot, s);
        EXPECT_TRUE(två.Lösningstext.startsWith(två.Svarstext));

        const Uppgiftsplats& tre = Generera(3, {Drag(n, 2, 9)});
        const long long s3 = H(Fånga(tre.Uppgiftstext, "Skriv - #® (\\d+)¤#")[1]);
        // The capture takes the minus sign along. Squaring loses it (-6 gives 36), so the sign has
        // its own check.
        const long long minus = H(Fånga(tre.Svarstext, "ÓSvar:Ò Ó(-\\d+)Ò \n")[1]);
        EXPECT_LT(minus, 0);
        EXPECT_EQ(minus * minus, s3);
    }
    // 3 and 29 are the two ends of the draw's range and both prime, so neither is rejected.
    for (int p : {3, 29}) {
        // 4 and 5: a prime drawn after a non-prime is redrawn.
        const Uppgiftsplats& fyra = Generera(4, {Drag(9, 3, 29), Drag(p, 3, 29)});
        const QStringList f = Fånga(fyra.Uppgiftstext, "#® (\\d+)¤ · ® (\\d+)¤#");
        // Equal factors make the product the number under the root itself: with 29 twice the
        // answer is 29.
        EXPECT_EQ(f[1], f[2]);
        EXPECT_EQ(H(Fånga(fyra.Svarstext, "ÓSvar:Ò Ó(\\d+)Ò \n")[1]), H(f[1]));
        const Uppgiftsplats& fem = Generera(5, {Drag(p, 3, 29)});
        const QStringList g = Fånga(fem.Uppgiftstext, "#\\(- ® (\\d+)¤\\) · \\(- ® (\\d+)¤\\)#");
        EXPECT_EQ(g[1], g[2]);
        EXPECT_EQ(H(Fånga(fem.Svarstext, "ÓSvar:Ò Ó(\\d+)Ò \n")[1]), H(g[1]));
        const Uppgiftsplats& åtta = Generera(8, {Drag(p, 3, 29)});
        EXPECT_EQ(åtta.Uppgiftstext, Txt("Beräkna  #® -", p, "¤# "));
        EXPECT_TRUE(åtta.Svarstext.contains(Txt("blir -", p, ". ")));
    }
    for (int k = 1; k <= 4; ++k)
        for (int o = 1; o <= 2; ++o) {
            const Uppgiftsplats& sju = Generera(7, {Drag(k, 1, 4), Drag(o, 1, 2)});
            const QStringList f = Fånga(sju.Uppgiftstext, "#® (\\d+)¤ · ® (\\d+)¤#");
            const long long d = H(Fånga(sju.Svarstext, "ÓSvar: (\\d+)Ò")[1]);
            EXPECT_EQ(d * d, H(f[1]) * H(f[2]));
            // An equivalence, not just an implication: with o 1 the factor 2 stands first, with o
            // 2 something other than 2 must.
            EXPECT_EQ(o == 1, f[1] == S("2"));
            EXPECT_TRUE(sju.Lösningstext.contains(Txt("¤# = ", d, " ", NyRad(), "ÓSvar:Ò Ó", d, "Ò \n")));
        }
}

TEST_F(Rottecken, Typ6Produktexempel) {
    const Uppgiftsplats& u = Generera(6, {Drag(2, 2, 5), Drag(3, 2, 5)});
    EXPECT_EQ(u.Lösningstext, S("Exempel på ett svar:  \n#® 36¤# = 6  \n36 =  4 · 9  \n#® 4¤# · #® 9¤# = 2 · 3 = 6  \n"));
    EXPECT_EQ(u.Svarstext, S("ÓSvar:Ò #Ó® 36¤ = 6 = ® 4¤ · ® 9¤Ò# \n"));
    EXPECT_EQ(u.Skrivrader, 1);
    // b is drawn again while it equals a.
    const Uppgiftsplats& v = Generera(6, {Drag(5, 2, 5), Drag(5, 2, 5), Drag(4, 2, 5)});
    // The second 5 is rejected and 4 taken, so 25 · 16 = 400 with the root 20; a kept repeat would
    // give 625.
    EXPECT_TRUE(v.Lösningstext.contains(S("#® 400¤# = 20 ")));
}

TEST_F(Rottecken, InnehållsrubrikerOchDispatcher) {
    Flaggor().KortBeskrivning = true;
    const char* rubrik[] = {"? · ? = 7", "® 36¤ = ?", "- ® 25¤ = ?", "(® 23¤   )² = ?", "(- ® 13¤   )² = ?",
                            "Ge ex på ® ab¤ = ® a¤ · ® b¤ ", "Huvudräkna ® 2¤ · ® 8¤  ", "® -7¤ = ? "};
    for (int nr = 1; nr <= 8; ++nr) {
        KörUppgift(58, static_cast<Byte>(nr), 2, false);
        EXPECT_EQ(Plats(2).Uppgiftsrubrik, S(rubrik[nr - 1])) << nr;
        // The leading 2 is the slot's number, not the exercise type's.
        EXPECT_EQ(Plats(2).Uppgiftstext, Txt("#2. ", S(rubrik[nr - 1]), "# ")) << nr;
    }
    Flaggor().KortBeskrivning = false;
    Plats(5).Uppgiftstext = S("orörd");
    // 0 and 9 lie just outside the types 1 to 8.
    for (int nr : {0, 9}) KörUppgift(58, static_cast<Byte>(nr), 5, false);
    Momentgeneratorn(58)->KörFrånFormuläret(2, 5, false, S("s"), QString(), QString(), 100);
    EXPECT_EQ(Plats(5).Uppgiftstext, S("orörd"));
}

}  // namespace

}  // namespace zok::test
