// Worked cases of topic 12 with chosen draws, the equation tidier, the
// dispatcher and the unfinished types called directly.

#include "mednamnare_fixtur.h"

#include "core/dispatcher.h"
#include "core/generator.h"
#include "topics/moment.h"

namespace zok::test {
namespace {

using T = frmEkvationerMedNämnare;

// Cuts at a blank followed by a newline, so a row that ended in two blanks keeps one of them,
// which is why several expected strings below end in a blank. A text that itself ends with the
// separator gives one more, empty, last element.
QStringList Rader(const QString& text) { return text.split(QStringLiteral(" \n")); }

// The equation is -1/3 + x/5 = 1 + x/4. Multiplied by 60 it becomes -20 + 12x = 60 + 15x, hence
// -3x = 80 and x = -80/3.
TEST_F(EkvationerMedNämnare, Nr21MedNegativtAOchBråksvar) {
    // Letter x, pattern 1345, order 4231, only term 2 negative, layout 4.
    const auto drag = Och(Och({Xyz('x'), Drag(5, 1, 7)}, DragFörOrdning(QStringLiteral("4231"))),
                          {Drag(2, 1, 2), Drag(1, 1, 2), Drag(2, 1, 2), Drag(2, 1, 2), Drag(4, 1, 4)});
    const Uppgiftsplats& u = Generera(21, drag);
    EXPECT_EQ(u.Uppgiftstext, QString::fromUtf8("Lös ekvationen  \n #- ß1÷3¶ + ßx÷5¶ = 1 + ßx÷4¶#  \n"));
    const QStringList r = Rader(u.Lösningstext);
    EXPECT_EQ(r.value(0), QStringLiteral("MGN = 60 "));
    EXPECT_EQ(r.value(2), QString::fromUtf8(" #- ßÓ60Ò·1÷3¶ + ßÓ60Ò·x÷5¶ = Ó60Ò·1 + ßÓ60Ò·x÷4¶# "));
    // Pins the sign change as a step of its own: both sides are negated before the division, so
    // the divisor in the next row is 3 and not -3.
    EXPECT_TRUE(u.Lösningstext.contains(QStringLiteral("-3x = 80 \n3x =  -80 \n"))) << u.Lösningstext.toStdString();
    EXPECT_TRUE(u.Lösningstext.contains(QString::fromUtf8("ß3x÷3¶ = ß-80÷3¶  \n")));
    // Thirds have no finite decimal form, so the mixed number -26 2/3 stands as the answer and
    // -26,667 follows it after the approximation sign.
    EXPECT_EQ(u.Svarstext, QString::fromUtf8("ÓSvar:Ò #Óx = -26ß2÷3¶Ò#  #(Óx Ã -26,667Ò)# \n"));
}

TEST_F(EkvationerMedNämnare, Nr20MedDecimalform) {
    // d = 3, 2, 5; t = 2, 1, 2; letter x; layout 2.
    const Uppgiftsplats& u = Generera(20, {Drag(3, 2, 5), Drag(2, 2, 5), Drag(5, 2, 5), Drag(2, 1, 2), Drag(1, 1, 1),
                                           Drag(2, 1, 4), Drag(1, 1, 3), Drag(2, 1, 8)});
    // From 2x/3 - 2/5 = x/2 follows x/6 = 2/5, so x = 12/5. That is 2 2/5 as a mixed number and
    // exactly 2,4, so here the bracket has an equals sign.
    EXPECT_EQ(u.Uppgiftstext, QString::fromUtf8("Lös ekvationen \n#ß2x÷3¶ - ß2÷5¶ = ßx÷2¶#"));
    EXPECT_TRUE(u.Lösningstext.contains(QString::fromUtf8("#x = ß12÷5¶# \n")));
    EXPECT_EQ(u.Svarstext, QString::fromUtf8("#ÓSvar:Ò Óx = 2ß2÷5¶Ò# #(Óx = 2,4Ò)# \n"));
}

TEST_F(EkvationerMedNämnare, Nr8MedNegativNämnare) {
    // The drawn denominator -4 is not printed as such: its minus moves in front of the fraction,
    // giving -3 - x/4 = 5. Then -x/4 = 8, x/4 = -8 and x = -32.
    const Uppgiftsplats& u =
        Generera(8, {Xyz('x'), Drag(-4, -6, 6), Drag(5, -7, 7), Drag(-3, -7, 7), Drag(2, 1, 4)});
    EXPECT_EQ(Rader(u.Uppgiftstext).value(1), QString::fromUtf8("#-3 - ßx÷4¶ = 5# "));
    const QStringList r = Rader(u.Lösningstext);
    EXPECT_EQ(r.value(1), QString::fromUtf8("#- ßx÷4¶ = 5 + 3# "));
    EXPECT_EQ(r.value(4), QString::fromUtf8("#ßx÷4¶ = -8# "));
    EXPECT_EQ(r.value(5), QString::fromUtf8("#ß4 · x÷4¶ = 4 · (-8)# "));
    EXPECT_EQ(r.value(6), QStringLiteral("#x = -32# "));
    EXPECT_EQ(u.Svarstext, QString::fromUtf8("ÓSvar:Ò #Óx = -32Ò# \n"));
}

TEST_F(EkvationerMedNämnare, Nr12MedDecimaler) {
    // The number draws are tenths: 25, 14, 32 and -46 stand for 2,5, 1,4, 3,2 and -4,6. The
    // printed 3,4 is not drawn but computed as -4,6 + 2,5 · 3,2, which makes x/1,4 equal to 3,2
    // and x = 1,4 · 3,2 = 4,48.
    const Uppgiftsplats& u = Generera(12, {Xyz('x'), Drag(25, -70, 70), Drag(14, -70, 70), Drag(32, 20, 70),
                                           Drag(-46, -70, 70), Drag(3, 1, 4)});
    EXPECT_EQ(Rader(u.Uppgiftstext).value(1), QString::fromUtf8("# -4,6 = - ß2,5x÷1,4¶ + 3,4# "));
    const QStringList r = Rader(u.Lösningstext);
    EXPECT_EQ(r.value(3), QString::fromUtf8("#ß2,5x÷Ó2,5 · Ò1,4¶ = ß8÷Ó2,5Ò¶# "));
    EXPECT_EQ(r.value(5), QString::fromUtf8("#ßÓ1,4 · Òx÷1,4¶  = Ó1,4 · Ò3,2# "));
    EXPECT_EQ(u.Svarstext, QString::fromUtf8("ÓSvar:Ò #Óx = 4,48Ò# \n"));
}

// In double arithmetic 3 · 2,2 lands just above 6,6, so a sum formed that way and left unrounded
// would be a tiny negative number and could be printed as -0.
TEST_F(EkvationerMedNämnare, Nr12SkriverNollUtanTecken) {
    // a = -3, d = 2,2, c = 6,6: s = c + a·d is exactly 0.
    for (int layout : {1, 3}) {
        const Uppgiftsplats& u = Generera(12, {Xyz('x'), Drag(-30, -70, 70), Drag(7, -70, 70), Drag(22, 20, 70),
                                               Drag(66, -70, 70), Drag(layout, 1, 4)});
        EXPECT_FALSE(u.Uppgiftstext.contains(QStringLiteral("-0"))) << u.Uppgiftstext.toStdString();
        // The blank after the zero matters: it limits the check to a whole -0, so a decimal that
        // begins with -0, would not trip it.
        EXPECT_FALSE(u.Lösningstext.contains(QStringLiteral("-0 "))) << u.Lösningstext.toStdString();
        // Layout 1 has the sum alone on the right side, while layout 3 has it as the last added
        // term, so the zero is looked for in two different surroundings.
        EXPECT_TRUE(u.Uppgiftstext.contains(layout == 1 ? QStringLiteral("= 0#") : QStringLiteral(" + 0#")))
            << u.Uppgiftstext.toStdString();
    }
}

TEST_F(EkvationerMedNämnare, Nr24MedRubrikensTal) {
    // The equation is 2 - (x - 4)/4 = 2x + (2 - 5x)/5. The minus before the first fraction must
    // reach both terms of its numerator: -5(x - 4) becomes -5x + 20. The rest gives -25x = -52 and
    // x = 2,08.
    const Uppgiftsplats& u =
        Generera(24, {Xyz('x'), Drag(1, 1, 9), Drag(4, 2, 9), Drag(2, 1, 9), Drag(-5, -9, 9), Drag(5, 2, 9),
                      Drag(-4, -9, 9), Drag(2, 1, 9), Drag(2, 1, 9)});
    EXPECT_EQ(Rader(u.Uppgiftstext).value(1), QString::fromUtf8("#2 - ßx - 4÷4¶ = 2x + ß2 - 5x÷5¶#"));
    // Comparing the whole list also fixes the number and order of the rows, so an added or dropped
    // step fails even if the answer is right.
    EXPECT_EQ(Rader(u.Lösningstext),
              (QStringList{QStringLiteral("MGN = 20"), QStringLiteral("(Multiplicera alla termer med MGN)"),
                           QString::fromUtf8("#20·2 - ß20·(x - 4)÷4¶ = 20·2x + ß20·(2 - 5x)÷5¶#"),
                           QString::fromUtf8("Förkorta ´´bort´´ nämnarna)"),
                           QStringLiteral("#40 - 5(x - 4) = 40x + 4(2 - 5x)#"),
                           QStringLiteral("#40 - 5x + 20 = 40x + 8 - 20x#"),
                           QStringLiteral("#-5x - 40x + 20x = 8 - 40 - 20#"), QStringLiteral("#-25x =  -52#"),
                           QString::fromUtf8("#x = ß-52÷-25¶#"), QString::fromUtf8("ÓSvar:Ò #Óx = 2,08Ò#")}));
}

TEST_F(EkvationerMedNämnare, Nr22MedRubrikensTal) {
    // The draws start with 12 and its divisors 4, 6 and 3, and the letter comes after them. The
    // order of the list must follow the order in which the generator draws.
    const Uppgiftsplats& u =
        Generera(22, {Drag(12, 6, 40), Drag(4, 2, 12), Drag(6, 2, 12), Drag(3, 2, 12), Xyz('x'), Drag(2, 1, 5),
                      Drag(-3, -5, 5), Drag(2, 1, 2), Drag(-5, -5, 5), Drag(1, -5, 5)});
    EXPECT_EQ(Rader(u.Uppgiftstext).value(1), QString::fromUtf8("#ß2x - 3÷4¶ + ß1÷3¶ = ß5x÷6¶#"));
    // Here 3(2x - 3) + 4 = 10x gives -4x = 5 and x = -5/4. The empty last element shows that this
    // solution ends with a row break, unlike the one of type 24.
    EXPECT_EQ(Rader(u.Lösningstext),
              (QStringList{QStringLiteral("MGN = 12"),
                           QString::fromUtf8("#ßÓ12Ò·(2x - 3)÷4¶ + ßÓ12Ò·1÷3¶ = ßÓ12Ò·5x÷6¶#"),
                           QString::fromUtf8("#3·(2x - 3) + 4·1 = 2·5x#"), QStringLiteral("#6x - 9 + 4 = 10x#"),
                           QStringLiteral("#6x - 10x = 9 - 4#"), QStringLiteral("#-4x = 5#"),
                           QString::fromUtf8("#x = ß5÷-4¶#"),
                           QString::fromUtf8("ÓSvar:Ò #Óx = -1ß1÷4¶Ò# #(Óx = -1,25Ò)#"), QString()}));
}

TEST(MedNämnareStädaEkvation, SidorOchTecken) {
    // A leading plus is dropped on both sides, a leading minus loses the blank before it, and an
    // empty side becomes 0. The sides are told apart by an equals sign with blanks round it: " = "
    // gets two zeros, while a bare "=" and the empty text come back unchanged.
    const std::pair<const char*, const char*> fall[] = {
        {" + t1 - t2 =  + t3", "t1 - t2 = t3"},
        {" - t1 =  + t2 + t3", "- t1 = t2 + t3"},
        {" =  + t1 - t2 + t3", "0  = t1 - t2 + t3"},
        {" + t1 - t2 + t3 = ", "t1 - t2 + t3 =  0"},
        {"", ""},
        {"=", "="},
        {" = ", "0  =  0"},
        {" + 3", "3"},
        {" - 3", "- 3"},
    };
    for (const auto& [in, ut] : fall) EXPECT_EQ(T::StädaEkvation(QString::fromUtf8(in)), QString::fromUtf8(ut)) << in;
}

TEST_F(EkvationerMedNämnare, DispatchernRörInteAndraNummerEllerFigurbegäran) {
    Plats(1).Uppgiftstext = QStringLiteral("orörd");
    const auto g = Momentgeneratorn(kMoment);
    ASSERT_TRUE(g);
    // Numbers just outside the range 1 to 33, and the unfinished 97 to 99, which the tests further
    // down reach by calling their methods directly.
    for (int nr : {0, 34, 97, 98, 99}) {
        KörUppgift(kMoment, static_cast<Byte>(nr), 1, false);
        EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd")) << nr;
    }
    // Types 5 and 31 have no figure, so a request for one must neither draw a new question nor
    // overwrite the one in the slot.
    for (const char* bild : {"f", "F", "s", "S", "ff"})
        for (int nr : {5, 31}) {
            g->KörFrånFormuläret(nr, 1, false, QString::fromLatin1(bild));
            EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd")) << nr << bild;
        }
    // The counter-check: the same generator without a figure request does write, so the untouched
    // slot above is not due to a generator that does nothing.
    g->KörFrånFormuläret(5, 1, false);
    EXPECT_NE(Plats(1).Uppgiftstext, QStringLiteral("orörd"));
}

// Fills slot 3 with recognisable values before each test, so that a field the unfinished methods
// write or clear by mistake shows up in FörraFältenKvar.
class MedNämnareOavslutade : public EkvationerMedNämnare {
protected:
    T g;
    void SetUp() override {
        // The base fixture goes first, so that nothing it prepares can overwrite the marks set
        // below.
        EkvationerMedNämnare::SetUp();
        Uppgiftsplats& u = Plats(3);
        u.UppgiftVersion = 77;
        u.MiniräknareTillåten = true;
        u.Svarstext = QStringLiteral("förra");
        u.Skrivrader = 5;
        u.SkärmFaktor = 12;
        u.Sökmärken = QStringLiteral("förra");
        u.Uppgiftstext = QStringLiteral("förra");
    }
    // Pass false after Nr97, which writes its own search marks; the other fields must still hold
    // the old values.
    void FörraFältenKvar(bool sökmärken = true) {
        const Uppgiftsplats& u = Plats(3);
        EXPECT_EQ(u.UppgiftVersion, 77);
        EXPECT_TRUE(u.MiniräknareTillåten);
        EXPECT_EQ(u.Svarstext, QStringLiteral("förra"));
        EXPECT_EQ(u.Skrivrader, 5);
        EXPECT_EQ(u.SkärmFaktor, 12);
        if (sökmärken) { EXPECT_EQ(u.Sökmärken, QStringLiteral("förra")); }
    }
};

TEST_F(MedNämnareOavslutade, KortSkriverBaraRubriken) {
    Byte nr = 3;
    g.Nr99(nr, true);
    g.Nr98(nr, true);
    // Checked before Nr97 runs, while the search marks must still be the old ones. The heading
    // tested at the end comes from the last call.
    FörraFältenKvar();
    g.Nr97(nr, true);
    FörraFältenKvar(false);
    EXPECT_EQ(Plats(3).Sökmärken, QStringLiteral("CM6"));
    EXPECT_EQ(Plats(3).Uppgiftsrubrik, QString::fromUtf8(" Ej klar på slutet1/x + 1/(x+2) + 3/5 = 0 "));
    EXPECT_EQ(Plats(3).Uppgiftstext, QStringLiteral("förra"));
}

TEST_F(MedNämnareOavslutade, Nr99ÄrFast) {
    Byte nr = 3;
    Flaggor().VanligaBeteckningar = true;
    g.Nr99(nr, false);
    // Put back before the checks, because a failing ASSERT leaves the test at once and would
    // otherwise leave the flag set.
    Flaggor().VanligaBeteckningar = false;
    FörraFältenKvar();
    EXPECT_EQ(Plats(3).Uppgiftstext, QString::fromUtf8("Lös ekvationen  \n #9 - ß2x + 3÷4¶ = 8x + ß6 + 5x÷7¶#  \n"));
    EXPECT_EQ(Rader(Plats(3).Lösningstext).value(4), QStringLiteral(" #252 - 7(2x+3) = 224x + 4(6+5x)# "));
    // The two equation rows say the same as the question.
    const auto x = LinjärLösning(Rader(Plats(3).Uppgiftstext).value(1), u'x');
    // Solving the rows avoids comparing their wording: question and rows must all give 207/258 =
    // 69/86.
    ASSERT_TRUE(x);
    EXPECT_EQ(*LinjärLösning(Rader(Plats(3).Lösningstext).value(2), u'x'), *x);
    EXPECT_EQ(*LinjärLösning(Rader(Plats(3).Lösningstext).value(4), u'x'), *x);
}

TEST_F(MedNämnareOavslutade, Nr98ListarSinaVärden) {
    for (int frö = 1; frö <= 30; ++frö) {
        StandardSlump().Frö(static_cast<std::uint64_t>(frö));
        Byte nr = 3;
        g.Nr98(nr, false);
        FörraFältenKvar();
        const QStringList r = Rader(Plats(3).Lösningstext);
        // Guards the indexing below. The mid calls then skip the labels, five characters for the
        // two roots and four for p and q. Roots 2 and -3, for example, require p = 1 and q = -6.
        ASSERT_EQ(r.size(), 20);
        const long long x1 = H(r[0].mid(5)), x2 = H(r[1].mid(5)), p = H(r[2].mid(4)), q = H(r[3].mid(4));
        EXPECT_EQ(p, -(x1 + x2));
        EXPECT_EQ(q, x1 * x2);
        EXPECT_TRUE(Plats(3).Uppgiftstext.endsWith(QStringLiteral(" = 0 #  \n")));
    }
}

TEST_F(MedNämnareOavslutade, Nr97HarRotenISinAndragradare) {
    Flaggor().VanligaBeteckningar = true;
    for (int frö = 1; frö <= 30; ++frö) {
        StandardSlump().Frö(static_cast<std::uint64_t>(frö));
        Byte nr = 3;
        g.Nr97(nr, false);
        FörraFältenKvar(false);
        const QString fråga = Rader(Plats(3).Uppgiftstext).value(1);
        const QStringList r = Rader(Plats(3).Lösningstext);
        ASSERT_EQ(r.size(), 13);
        const auto p = LäsEkvation(r[5], u'x');
        ASSERT_TRUE(p) << r[5].toStdString();
        // Some whole root of the quadratic solves the question.
        bool funnen = false;
        // Tries the whole numbers from -5 to 5 that make the quadratic zero. Zero is skipped,
        // since the question divides by x, and a root that fails in the question lets the search
        // go on.
        for (long long a = -5; a <= 5 && !funnen; ++a) {
            if (a == 0 || !(p->Värde({a, 1}) == Bråktal{0, 1})) continue;
            // Just the left side is evaluated and compared with 0, which relies on the question
            // having 0 on its right. An expression without a value counts as not solved.
            const QStringList led = fråga.split(u'=');
            const auto v = Värde(UtanMärken(led.value(0)), {{u'x', Bråktal{a, 1}}});
            funnen = v && *v == Bråktal{0, 1};
        }
        EXPECT_TRUE(funnen) << fråga.toStdString() << " | " << r[5].toStdString();
    }
    Flaggor().VanligaBeteckningar = false;
}

}  // namespace
}  // namespace zok::test

namespace zok::test {
namespace {

// The contents listing draws nothing; the types with fractions in their
// titles list (and keep) the typeset title, the others the plain one.
TEST_F(EkvationerMedNämnare, InnehållslistanVisarSattaRubriker) {
    const std::pair<int, const char*> fall[] = {
        {1, "Lös ekv.    ßx÷7¶ = 5"},
        {7, "Lös -7 + x/3 = 8 "},
        {16, "Lös ekv.  ß2÷7¶ - ß2x÷3¶ = ß3÷7¶ "},
        {17, "MGN till två primtalsnämnare? "},
        {21, "Lös ekv  ßx÷3¶ - 1 = ßx÷4¶ + ß1÷2¶"},
        {24, "Lös ekv 2 - ßx-4÷4¶ = 2x + ß2-5x÷5¶ "},
    };
    Flaggor().KortBeskrivning = true;
    for (const auto& [typ, rubrik] : fall) {
        // The empty draw list goes with the listing flag, under which the title takes the place of
        // a question.
        const Uppgiftsplats& u = Generera(typ, {});
        EXPECT_EQ(u.Uppgiftstext, Txt("#1. ", rubrik, "# ")) << typ;
        EXPECT_EQ(u.Uppgiftsrubrik, QString::fromUtf8(rubrik)) << typ;
    }
    Flaggor().KortBeskrivning = false;
    // Only the header: the plain title, nothing drawn, the question kept.
    Plats(1).Uppgiftstext = QStringLiteral("orörd");
    // With the listing flag off again, type 21 has its plain title, not the typeset one expected
    // in the table above.
    KörUppgift(kMoment, 21, 1, true);
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, QStringLiteral("Lös ekv  x/3-1=x/4+1/2"));
    EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd"));
}

}  // namespace
}  // namespace zok::test
