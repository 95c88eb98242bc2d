// The percentage, the part and the whole (types 41-58, 76): worked cases
// with scripted draws.

#include "procent_fixtur.h"

namespace zok::test {
namespace {

// The expected texts hold characters outside ASCII, so they are decoded explicitly as UTF-8.
QString U(const char* s) { return QString::fromUtf8(s); }
const QChar LF = QChar(u'\n');

// One scripted case. The draws must list rejected values too, in the order they are consumed,
// because Generera demands that none is left over.
struct Fall {
    int typ;
    std::vector<double> drag;
    const char* fråga;   // nullptr: not compared
    const char* svar;    // the short answer without its last row break
};

class Beräkna : public Procent {
protected:
    // Runs one exercise in slot 1 with the case's draws in place of random ones. The result is a
    // reference to that slot, so the next call overwrites what an earlier reference shows. Check
    // one result fully before generating another.
    Uppgiftsplats& Generera(const Fall& f) {
        SkriptadSlump skript;
        for (double u : f.drag) skript.Lägg(u);
        {
            // The scripted source is active only within this block, which is left before the
            // remaining draws are counted.
            MedSlump med(skript);
            KörUppgift(47, static_cast<Byte>(f.typ), 1, false);
        }
        // Leftover draws mean that the exercise took fewer than the case describes, for example
        // because a value expected to be rejected was accepted.
        EXPECT_EQ(skript.Kvar(), 0u) << f.typ;
        return Plats(1);
    }
    // Takes the array by reference so that its length is deduced and a new row needs no count. The
    // answer is compared only from its start, because the cases leave out the final row break. The
    // solution must contain the complete answer, including that break.
    template <std::size_t N>
    void Kontrollera(const Fall (&fall)[N]) {
        for (const Fall& f : fall) {
            const Uppgiftsplats& p = Generera(f);
            if (f.fråga) {
                EXPECT_EQ(p.Uppgiftstext, U(f.fråga)) << f.typ;
            }
            EXPECT_TRUE(p.Svarstext.startsWith(U(f.svar))) << f.typ << " " << p.Svarstext.toStdString();
            EXPECT_TRUE(p.Lösningstext.contains(p.Svarstext)) << f.typ;
        }
    }
};

TEST_F(Beräkna, Procentsatsen) {
    // The checks after the table pick cases by index, so a row inserted in the middle shifts them.
    // Type 41 divides by 8 or 16, and only an odd numerator keeps such a fraction in lowest terms:
    // 4/8 would be 50 %, against the solution's claim that it cannot be extended to hundredths. In
    // type 44 the draws 22 and 11 mean 22 % of 1100, which is the 242 in the question. Types 45
    // and 76 share the numbers 7 of 25 but end the bold text at different places.
    const Fall fall[] = {
        {41, {Drag(1, 1, 2), Drag(7, 1, 15)}, nullptr, "#ÓSvar: 43,75 %Ò#  "},
        // an even numerator is drawn again
        {41, {Drag(2, 1, 2), Drag(4, 1, 7), Drag(1, 1, 7)}, nullptr, "#ÓSvar: 12,5 %Ò#  "},
        // 9 is no prime and 5 is left out
        {42, {Drag(9, 3, 29), Drag(5, 3, 29), Drag(23, 3, 29), Drag(3, 1, 22)}, nullptr, "#ÓSvar: Ã 13,0 %Ò#  "},
        {42, {Drag(17, 3, 29), Drag(7, 1, 16)}, nullptr, "#ÓSvar: Ã 41,2 %Ò#  "},
        // 30 ends in 0
        {44, {Drag(30, 11, 99), Drag(22, 11, 99), Drag(11, 11, 99)}, "Hur många procent är #242 av 1100?#  \n",
         "#ÓSvar: 22 %Ò.# "},
        // a = 5 is drawn again together with the activity
        {45, {Drag(5, 2, 9), Drag(3, 1, 10), Drag(7, 2, 9), Drag(1, 1, 10)},
         "Sju av klassens 25 elever  klarade inte matteprovet. Hur många procent av klassens elever motsvarar "
         "det?  \n \n",
         "ÓSvar: 28 %Ò av eleverna  klarade inte matteprovet.  "},
        {76, {Drag(7, 2, 9), Drag(1, 1, 10)}, nullptr, "ÓSvar:Ò 28 % av eleverna  klarade inte matteprovet.  "},
    };
    Kontrollera(fall);

    EXPECT_EQ(Generera(fall[0]).Lösningstext,
              Txt("(Bråket kan inte förlängas till jämnt antal hundradelar. Omvandla först till decimalform genom "
                  "att dividera #7 med 16.)# ",
                  NyRad(), "#ß7÷16¶ = 0,4375 = 43,75 %# ", NyRad(), "#ÓSvar: 43,75 %Ò#  ", NyRad()));
    EXPECT_TRUE(Generera(fall[1]).Lösningstext.contains(U("#ß1÷8¶ = 0,125 = 12,5 %# ")));
    EXPECT_EQ(Generera(fall[2]).Uppgiftstext,
              Txt("Omvandla ß3÷23¶ till procentform med en decimal. Du får använda miniräknare. ", NyRad()));
    // The quotient is shown with three decimals, which makes one decimal in the percentage: 3/23
    // is 0,1304..., so 0,130 and 13,0 %. The final zero must be kept.
    EXPECT_TRUE(Generera(fall[2]).Lösningstext.contains(U("#ß3÷23¶ Ã 0,130 = 13,0 %# ")));
    EXPECT_TRUE(Generera(fall[3]).Lösningstext.contains(U("#ß7÷17¶ Ã 0,412 = 41,2 %# ")));
    EXPECT_EQ(Generera(fall[4]).Lösningstext,
              Txt("#ß242÷1100¶ = 0,22 = 22 %# ", NyRad(), "#ÓSvar: 22 %Ò.# ", NyRad(),
                  "(´´Delen dividerad med Hela´´ ger procenttalet i decimalform.) ", NyRad()));
    EXPECT_EQ(Generera(fall[5]).Lösningstext,
              Txt("Andelen dividerad med allihop ger procenttalet i decimalform. ", NyRad(),
                  "#ß7÷25¶ = 0,28 = 28 % # ", NyRad(), "ÓSvar: 28 %Ò av eleverna  klarade inte matteprovet. ",
                  NyRad()));
}

TEST_F(Beräkna, Typ43LotsarTillDelenGenomHela) {
    // 20 twenty-fifths are drawn again.
    const Uppgiftsplats& p = Generera({43, {Drag(20, 2, 24), Drag(21, 2, 24)}, nullptr, "ÓSvar:Ò "});
    EXPECT_TRUE(p.Uppgiftstext.contains(U("t.ex. tjugoen tjugofemtedelar  av något motsvarar åttiofyra procent? ")));
    // The same sentence makes up the answer and opens the solution: 21 / 25 = 0,84, that is 84 %.
    const QString R = Txt("Dividerar man delen 21 med 25 blir svaret 0,84 som ju betyder 84 hundradelar  d.v.s 84 %. ",
                          NyRad());
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò ", R));
    EXPECT_TRUE(p.Lösningstext.startsWith(p.Svarstext));
    EXPECT_TRUE(p.Lösningstext.endsWith(Txt(" sedan kommat i svaret två steg.) ", NyRad(), NyRad())));
}

// The part is moved 3 to 12 off p % of the whole: the answer is the
// quotient's own whole percentage, and the quotient shows the decimals that
// lead to it.
TEST_F(Beräkna, Typ46SvararMedDelenGenomHela) {
    // Everything but the size of the move is fixed: 2100 inhabitants, 33 % and a move upwards. 33
    // % of 2100 is 693, so a move of 12 gives 705 women and a move of 10 gives 703.
    const auto drag = [](int delta) {
        return std::vector<double>{Drag(1, 1, 10),   Drag(2100, 2100, 5700), Drag(33, 33, 43),
                                   Drag(1, 1, 2),    Drag(delta, 3, 12),     Drag(1, 1, 5)};
    };
    // 705 / 2100 = 0,3357..., which rounds to 34 % although 33 % was drawn. The answer must follow
    // the numbers in the question and not the draw. Three decimals, 0,336, are enough to show it.
    Uppgiftsplats& p = Generera({46, drag(12), nullptr, "ÓSvar: Ungefär 34 %Ò är  kvinnor. "});
    EXPECT_EQ(p.Uppgiftstext, Txt("Ett samhälle i Norrland har 2100 invånare. Av dessa är 705 kvinnor. Hur många "
                                  "procent är  kvinnor? ",
                                  NyRad(), NyRad()));
    EXPECT_EQ(p.Lösningstext, Txt("Procenten fås av divisionen Delen / Hela. ", NyRad(),
                                  "#ß705÷2100¶ Ã 0,336 Ã 34 %# ", NyRad(), "ÓSvar: Ungefär 34 %Ò är  kvinnor. ",
                                  NyRad()));
    // 703 / 2100 = 0,33476...: 0,335 would read as 34 %.
    EXPECT_TRUE(Generera({46, drag(10), nullptr, "ÓSvar: Ungefär 33 %Ò"})
                    .Lösningstext.contains(U("#ß703÷2100¶ Ã 0,3348 Ã 33 %# ")));
}

TEST_F(Beräkna, Delen) {
    // The second draw in types 49 and 51 places the comma: 3475 becomes 347,5 with 1 and 3,475
    // with 3, and 323 becomes 32,3 with 1 and 3,23 with 2. The two cases of type 54 differ in how
    // the amount is written: 23 % of 450 is 103,50 kr with two decimals, while 25 % of 440 is 110
    // kr with none.
    const Fall fall[] = {
        {47, {Drag(34, 2, 99)}, "Beräkna #1 % av 3400#  \n", "#ÓSvar: 34Ò # "},
        {48, {Drag(1, 1, 2), Drag(3475, 1111, 9999)}, "Beräkna 1 % av 3475  \n", "#ÓSvar: 34,75Ò# "},
        // 120 ends in 0
        {48, {Drag(2, 1, 2), Drag(120, 111, 999), Drag(111, 111, 999)}, "Beräkna 1 % av 111  \n", "#ÓSvar: 1,11Ò# "},
        {49, {Drag(3475, 1111, 9999), Drag(3, 1, 3)}, "Beräkna 1 % av 3,475  \n", "#ÓSvar: 0,03475Ò# "},
        {49, {Drag(3475, 1111, 9999), Drag(1, 1, 3)}, "Beräkna 1 % av 347,5  \n", "#ÓSvar: 3,475Ò# "},
        {50, {Drag(12, 12, 98)}, "Hur mycket är #10 % av 120 kr?# ", "ÓSvar:Ò #10 % av 120 kr# är #Ó12 krÒ.# "},
        {51, {Drag(320, 112, 987), Drag(323, 112, 987), Drag(1, 1, 2)}, "Hur mycket är #10 % av 32,3 m?# ",
         "ÓSvar:Ò #10 % av 32,3 m# är #Ó3,23 m.Ò# "},
        {51, {Drag(323, 112, 987), Drag(2, 1, 2)}, "Hur mycket är #10 % av 3,23 m?# ",
         "ÓSvar:Ò #10 % av 3,23 m# är #Ó0,323 m.Ò# "},
        // h = p is drawn again
        {53, {Drag(5, 3, 9), Drag(5, 2, 9), Drag(7, 2, 9)}, "Beräkna 5 % av 700 kr#  \n", "#ÓSvar: 35 kr Ò# "},
        {54, {Drag(23, 11, 99), Drag(45, 11, 99)}, "Beräkna #23 % av 450 kronor?# ", "#ÓSvar: 103,50 kr Ò#\n"},
        {54, {Drag(25, 11, 99), Drag(44, 11, 99)}, "Beräkna #25 % av 440 kronor?# ", "#ÓSvar: 110 kr Ò#\n"},
    };
    Kontrollera(fall);
    EXPECT_EQ(Generera(fall[0]).Lösningstext,
              Txt("(En procent betyder en hundradel. Att ´´ta bort´´ två nollor på slutet av talet innebär att "
                  "dividera talet med 100. Man får en hundradel av talet.) ",
                  NyRad(), "#ÓSvar: 34Ò # ", NyRad()));
    EXPECT_TRUE(Generera(fall[8]).Lösningstext.startsWith(
        U("(En procent av #700 kr# är #7 kr.# #Fem procent#  är fem gånger så mycket.) ")));
    // Both methods must reach the same amount: 1 % is 4,50 kr and 23 · 4,50 = 103,50, and directly
    // 0,23 · 450 = 103,50. The answer ends in a plain line feed here and not in NyRad, so the two
    // kinds of row break cannot be swapped in the expected text.
    EXPECT_EQ(Generera(fall[9]).Lösningstext,
              Txt("(ETT SÄTT: ", NyRad(), "#1 %# av beloppet är #4,50 kr.# ", NyRad(),
                  "#23 %# av beloppet är #23·4,50 kr = 103,50 kr.)# ", NyRad(), NyRad(), "#(ANNAT SÄTT: #", NyRad(),
                  "#23 % = 0,23)# ", NyRad(), "#0,23·450 = 103,50# ", NyRad(), "#ÓSvar: 103,50 kr Ò#", LF,
                  "#(´´Delen = 0,pp · Hela´´ #", NyRad(), "där pp är procenttalet.) ", NyRad()));
    EXPECT_TRUE(Generera(fall[10]).Lösningstext.contains(U("#25 %# av beloppet är #25·4,40 kr = 110 kr.)# ")));
    EXPECT_EQ(Generera(fall[10]).Svarstext, U("#ÓSvar: 110 kr Ò#\n"));
}

TEST_F(Beräkna, Typ52FemProcentsatserISlumpadOrdning) {
    // B = 400; the moves 1, 4, 1, 2 give the order 31524.
    const Uppgiftsplats& p =
        Generera({52, {Drag(2, 1, 4), Drag(1, 1, 5), Drag(4, 1, 4), Drag(1, 1, 3), Drag(2, 1, 2)}, nullptr, "ÓSvar: Ò"});
    // The digits of the order number the percentages by size: 1 is 1 %, 2 is 10 %, 3 is 25 %, 4 is
    // 50 % and 5 is 100 %. 31524 therefore puts 25, 1, 100, 10 and 50 on rows A to E. The
    // comparison is exact, so the spaces after the rows count too.
    EXPECT_EQ(p.Uppgiftstext, Txt("En vara i en affär har värdet 400 kr. Beräkna nedanstående procent av detta värde ",
                                  NyRad(), "A/ 25 %    ", NyRad(), "B/ 1 %    ", NyRad(), "C/ 100 %    ", NyRad(),
                                  "D/ 10 %", NyRad(), "E/ 50 %", NyRad()));
    EXPECT_EQ(p.Lösningstext,
              Txt("ÓSvar: Ò", NyRad(), "A/ 25 % av 400 kr är #Ó100 krÒ#     ", NyRad(),
                  "B/ 1 % av 400 kr är #Ó4 krÒ#     ", NyRad(), "C/ 100 % av 400 kr är #Ó400 krÒ#     ", NyRad(),
                  "D/ 10 % av 400 kr är #Ó40 krÒ#     ", NyRad(), "E/ 50 % av 400 kr är #Ó200 krÒ# ", NyRad()));
    EXPECT_EQ(p.Svarstext, p.Lösningstext);
}

TEST_F(Beräkna, Typ55Valdeltagande) {
    // The single draw picks one of 15 elections. 0,8512 · 24606 = 20944,63, which is rounded to
    // four significant figures, 20940, because the percentage has no more than four.
    const Uppgiftsplats& p =
        Generera({55, {Drag(1, 1, 15)}, nullptr, "ÓSvar:Ò Antalet, som deltog var Ó20940 personerÒ. "});
    EXPECT_EQ(p.Uppgiftstext,
              Txt("Vid kommunalvalet år 2010 i Karlshamn var 24606 personer röstberättigade. Av dessa var det 85,12 "
                  "procent som deltog i valet. Hur många personer deltog i valet? ",
                  NyRad()));
    EXPECT_EQ(p.Lösningstext,
              Txt("85,12 % kan skrivas 0,8512 ", NyRad(), "0,8512 · 24606 Ã 20944,63 ", NyRad(),
                  "ÓSvar:Ò Antalet, som deltog var Ó20940 personerÒ. ", NyRad(),
                  "(Avrundat till 4-siffrig noggrannhet eftersom procenttalet bara är med 4-siffrig noggrannhet.) ",
                  NyRad()));
    // This reuses slot 1, so the checks on p have to come before it. 0,7939 · 2523 = 2003,01 gives
    // 2003, which already has four figures, and the solution then ends with the answer and has no
    // note on rounding.
    const Uppgiftsplats& q =
        Generera({55, {Drag(5, 1, 15)}, nullptr, "ÓSvar:Ò Antalet, som deltog var Ó2003 personerÒ. "});
    EXPECT_EQ(q.Lösningstext,
              Txt("79,39 % kan skrivas 0,7939 ", NyRad(), "0,7939 · 2523 Ã 2003,01 ", NyRad(), q.Svarstext));
}

TEST_F(Beräkna, Hela) {
    // In types 57 and 58 the draws are the percentage and what one percent is worth, so the whole
    // always comes out even. 5 % at 4 kr each is a share of 20 kr and a prize of 400 kr. In type
    // 58 the second draw counts tens of kronor: 15 and 8 give 80 kr per percent, a share of 15 ·
    // 80 = 1200 kr and a prize of 8000 kr.
    const Fall fall[] = {
        {56, {Drag(45, 2, 87)}, "En procent av ett belopp är #45 kr.# Hur stort är hela beloppet? ",
         "ÓSvar: ÒHela beloppet är #Ó4500 krÒ# "},
        {57, {Drag(5, 2, 9), Drag(4, 2, 5)},
         "Du har fått #5 %# av en vinst. Hur stor var hela vinsten om din andel var #20 kronor?# \n ",
         "ÓSvar:Ò Hela vinsten var #Ó400 kronorÒ.# \n"},
        // 20 % ends in 0
        {58, {Drag(20, 2, 47), Drag(15, 2, 47), Drag(8, 2, 22)},
         "Du har fått #15 %# av en vinst. Hur stor var hela vinsten om din andel var #1200 kronor?# (Miniräknare) \n ",
         "ÓSvar:Ò Hela vinsten var #Ó8000 kronorÒ.# "},
    };
    Kontrollera(fall);
    // The share is spelled out in words in the first sentence but written with digits in the
    // fraction.
    EXPECT_EQ(Generera(fall[1]).Lösningstext,
              Txt("Fem procent av vinsten är #tjugo kr.# ", NyRad(),
                  "Varje procent motsvarar #ß20÷5¶ kr = 4 kr.# Hela vinsten är 100 gånger mer. ", LF,
                  "ÓSvar:Ò Hela vinsten var #Ó400 kronorÒ.# ", LF));
    // The two methods have to agree: 1200 / 15 = 80 kr per percent, times 100, and 1200 / 0,15 are
    // both 8000 kr.
    EXPECT_EQ(Generera(fall[2]).Lösningstext,
              Txt("(ETT SÄTT ", NyRad(),
                  "Varje procent motsvarar #ß1200÷15¶ kr = 80 kr.# Hela vinsten är 100 gånger mer.) ",
                  LF, "(ANNAT SÄTT ", LF, "Räknar man ut #15 %# av något kan det göras så här ", LF,
                  "#Delen = 0,15 ·  Hela# ", LF, "Detta kan skrivas) ", LF, "#Hela = Delen / 0,15# ", LF,
                  "Dividera #1200 med 0,15)# ", NyRad(), "ÓSvar:Ò Hela vinsten var #Ó8000 kronorÒ.# ", NyRad(),
                  "#(Hela = ßDelen÷0,pp¶# ", NyRad(), "där pp är procentstalet.) ", NyRad()));
    // 5 % of the prize as its decimal form keeps both decimals.
    EXPECT_TRUE(Generera({58, {Drag(5, 2, 47), Drag(2, 2, 22)}, nullptr, "ÓSvar:Ò Hela vinsten var #Ó2000 kronorÒ"})
                    .Lösningstext.contains(U("#Hela = Delen / 0,05# ")));
}

}  // namespace
}  // namespace zok::test
