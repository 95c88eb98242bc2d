// Worked cases with chosen draws: the exact texts of the examples, the
// figure data and the choices that differ from the plain reading (type 20's
// writing rows, type 38's short answer).

#include "decimaltal_fixtur.h"

namespace zok::test {
namespace {

// Feeds the decimal generator chosen draws and looks for an expected piece of text in one field of
// the slot it fills. A row of the table holds a type, its draws, a field letter and the piece;
// Fältet turns the letter into the field, and the loop at the end of the first test does the
// lookup. The match is by contains, so text around the piece may change without a failure. The two
// shorter tests compare whole fields instead: the writing rows, one short answer, and the headings
// written while the flag KortBeskrivning is set.
struct Fall {
    int typ;
    std::vector<double> drag;
    const char* fält;      // "F" question, "L" worked solution, "S" short answer, "P" answer figure data
    const char* innehåller;
};

// The letter "P" has no case of its own but lands in default, as would a mistyped letter, whose
// row would then be compared with the answer figure's data.
QString Fältet(const Uppgiftsplats& p, char f) {
    switch (f) {
    case 'F': return p.Uppgiftstext;
    case 'L': return p.Lösningstext;
    case 'S': return p.Svarstext;
    default: return p.FigurParameterSvar;
    }
}

// Takes the first list by value, so the appending works on a copy. Type 16 needs this because its
// three number draws are followed by those for the order of the terms: 4567, 3456 and 78 with the
// order "312" give 7,8 then 45,67 then 3,456, the third number first.
std::vector<double> Med(std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Rows with the same type and nearly the same draws show what a single draw decides. In type 21
// the number 47 with second draw 2 is 0,047; a last draw of 1 multiplies it by 10 and ends in
// 47/100, a last draw of 2 multiplies it by 100 and ends in 4 7/10.
TEST_F(DecimaltalTest, RäknadeExempelMedValdaDrag) {
    const std::vector<Fall> fall = {
        {21, {Drag(47, 11, 99), Drag(2, 1, 3), Drag(1, 1, 2)}, "F", "Multiplicera  \n#0,047·10#"},
        {21, {Drag(47, 11, 99), Drag(2, 1, 3), Drag(1, 1, 2)}, "L",
         "(Flytta decimaltalets komma ett steg åt höger vid multiplikation med 10.) #(0,047·10 = # #ß47÷1000¶ · "
         "ß10÷1¶ = ##ß470÷1000¶ = ##ß47÷100¶#)"},
        {21, {Drag(47, 11, 99), Drag(2, 1, 3), Drag(2, 1, 2)}, "L", "= ##ß47÷10¶ = ##4ß7÷10¶# )"},
        {29, {Drag(47, 11, 99), Drag(2, 1, 3), Drag(1, 1, 2)}, "L",
         "#(0,47 / 10 = # #ß47÷100¶ / ß10÷1¶ = ##ß47÷100¶ · ß1÷10¶ = ##ß47·1÷100·10¶ = ##ß47÷1000¶ = #0,047)"},
        {28, {Drag(47, 11, 99), Drag(3, 1, 3)}, "S", "ÓSvar: 0,047Ò"},
        {28, {Drag(47, 11, 99), Drag(3, 1, 3)}, "L", "Efter siffran 7 finns"},
        {24, {Drag(63, 11, 99), Drag(47, 11, 99), Drag(6, 1, 6)}, "F",
         "Du får reda på att #63 · 47 = 2961#  \n#Beräkna  63 · 0,047 # "},
        {24, {Drag(63, 11, 99), Drag(47, 11, 99), Drag(6, 1, 6)}, "L", "#2961 / 1000 = 2,961.) "},
        {25, {Drag(63, 11, 99), Drag(47, 11, 99), Drag(4, 1, 4)}, "S", "Produkten är Ó0,2961Ò"},
        {26, {Drag(63, 11, 99), Drag(47, 11, 99), Drag(6, 1, 6)}, "S", "Produkten är Ó296,1Ò"},
        {27, {Drag(2, 2, 9), Drag(3, 2, 9), Drag(2, 1, 4)}, "L",
         "#(0,02 · 0,3 = ##ß2÷100¶ · ß3÷10¶ =  # #ß2 · 3÷100 · 10¶#  = #ß6÷1000¶# = 0,006)"},
        {18, {Drag(3, 1, 7), Drag(5, 1, 7), Drag(2, 1, 3)}, "L",
         "#(0,03 - 0,005 = # #0,030 - 0,005 = ##ß30÷1000¶ - ß5÷1000¶ = # #ß25÷1000¶# = 0,025)"},
        {18, {Drag(3, 1, 7), Drag(5, 1, 7), Drag(3, 1, 3)}, "L", "ß300÷1000¶ - ß5÷1000¶ = # #ß295÷1000¶# = 0,295)"},
        {14, {Drag(3, 1, 7), Drag(1, 1, 2)}, "L", "#(0,30 = ##ß30÷100¶ = ##ß3÷10¶ = ##0,3)# "},
        {13, {Drag(3, 1, 7), Drag(5, 1, 7)}, "L", "#ß3÷10¶ + ß5÷10¶ = ß8÷10¶ = 0,8)#"},
        {1, {Drag(3, 2, 4), Drag(37, 11, 99)}, "S", "ÓSvar:Ò #0,037 = Óß37÷1000¶Ò# "},
        {11, {Drag(3, 2, 8), Drag(7, 1, 9), Drag(2, 1, 2)}, "S", "ÓSvar:Ò #3ß7÷100¶# = Ó3,07Ò "},
        {8, {Drag(3, 3, 7), Drag(1, 1, 2), Drag(21, 11, 99)}, "S", "0,021 utläses Ótjugoen tusendelarÒ"},
        {7, {Drag(2, 2, 3), Drag(21, 11, 99)}, "F", "Talet 0,21  utläses tjugoett "},
        {5, {Drag(1, 1, 3), Drag(1, 1, 9)}, "S", "ÓSvar:Ò En tiondel skrivs Ó0,1Ò. "},
        {19, {Drag(5, 5, 9), Drag(3, 1, 9), Drag(1, 1, 9), Drag(1, 1, 2), Drag(4, 1, 4), Drag(8, 1, 9), Drag(7, 1, 9)},
         "P", "6,3£4,87"},
        {19, {Drag(5, 5, 9), Drag(3, 1, 9), Drag(1, 1, 9), Drag(1, 1, 2), Drag(4, 1, 4), Drag(8, 1, 9), Drag(7, 1, 9)},
         "S", "Differensen blir #Ó1,43Ò.#"},
        {16, Med({Drag(4567, 1001, 6999), Drag(3456, 1001, 7999), Drag(78, 11, 99)}, DragFörOrdning("312")), "P",
         "7,8£45,67£3,456"},
        {16, Med({Drag(4567, 1001, 6999), Drag(3456, 1001, 7999), Drag(78, 11, 99)}, DragFörOrdning("312")), "S",
         "Summan blir #Ó56,926Ò.#"},
        {20, {Drag(5, 2, 9), Drag(0, 0, 9), Drag(0, 0, 9), Drag(8, 2, 9), Drag(2, 2, 9), Drag(3, 0, 9), Drag(4, 0, 9),
              Drag(5, 2, 9)},
         "S", "Differensen blir #Ó47,735Ò.#"},
        {40, {Drag(7, 3, 9), Drag(861, 101, 999), Drag(1, 1, 3), Drag(2, 1, 3)}, "S", "Kvoten blir Ó12,3Ò"},
        {40, {Drag(7, 3, 9), Drag(861, 101, 999), Drag(1, 1, 3), Drag(2, 1, 3)}, "L", "till ß86,1÷7¶ "},
        {39, {Drag(7, 3, 9), Drag(861, 101, 999), Drag(2, 1, 3)}, "F", "#ß861÷0,07¶ = ß?÷7¶#  "},
        {30, {Drag(47, 29, 300), Drag(2, 1, 4)}, "L", "#ß47·100÷0,01·100¶ = ß4700÷1¶ = 4700)#"},
        {23, {Drag(29, 29, 300), Drag(3, 1, 3), Drag(3, 1, 3)}, "S", "ÓSvar: 0,000029Ò"},
        {31, {Drag(299, 29, 300), Drag(4, 1, 4), Drag(1, 1, 4)}, "S", "ÓSvar: 0,299Ò"},
        {33, {Drag(2, 2, 9), Drag(8, 1, 9), Drag(4, 0, 9), Drag(6, 1, 9), Drag(2, 1, 2)}, "F",
         "talet #8,46# med 2 "},
        {33, {Drag(2, 2, 9), Drag(8, 1, 9), Drag(4, 0, 9), Drag(6, 1, 9), Drag(2, 1, 2)}, "P", "846£2£423£2"},
        {33, {Drag(2, 2, 9), Drag(8, 1, 9), Drag(4, 0, 9), Drag(6, 1, 9), Drag(2, 1, 2)}, "S", "ÓSvar:Ò Kvoten #blir Ó4,23Ò# "},
        // The first digit below the divisor: one decimal, never 2,67 / 3.
        {32, {Drag(3, 2, 9), Drag(2, 1, 9), Drag(6, 0, 9), Drag(7, 1, 9), Drag(2, 1, 2)}, "P", "267£3£89£1"},
    };
    // A row that fails does not stop the loop, since EXPECT_TRUE carries on, so one run reports
    // each row that is wrong together with the text found.
    for (const Fall& f : fall) {
        const Uppgiftsplats& p = GenereraMed(kDecimaltal, f.typ, f.drag);
        const QString väntat = QString::fromUtf8(f.innehåller);
        EXPECT_TRUE(Fältet(p, f.fält[0]).contains(väntat))
            << f.typ << f.fält << ": «" << Fältet(p, f.fält[0]).toStdString() << "» saknar «" << f.innehåller << "»";
    }
}

// The short answer is compared as a whole, so a second answer or a trailing blank after "8" would
// fail. The draws 2 and 8 give the dividend 2 · 8 = 16 hundredths, hence 0,16 / 0,02.
TEST_F(DecimaltalTest, Typ20HarÅttaSkrivraderOchTyp38EttKortSvar) {
    const Uppgiftsplats& p20 = GenereraMedFrö(kDecimaltal, 20, 5);
    EXPECT_EQ(p20.Skrivrader, 8);
    const Uppgiftsplats& p = GenereraMed(kDecimaltal, 38, {Drag(2, 2, 9), Drag(8, 2, 9), Drag(1, 1, 2)});
    EXPECT_EQ(p.Svarstext, QString::fromUtf8("ÓSvar: 8Ò"));
    EXPECT_TRUE(p.Uppgiftstext.contains(QString::fromUtf8("#0,16 / 0,02#")));
}

// In this mode the heading must appear twice: alone in Uppgiftsrubrik, and after the number "1. "
// in Uppgiftstext. The draw lists are empty, yet exact numbers such as 27/1000 are expected in the
// headings.
TEST_F(DecimaltalTest, ListradernasEgnaRubrikerStårKvarISlotten) {
    Flaggor().KortBeskrivning = true;
    for (const auto& [typ, rubrik] : {std::pair{2, "Skriv ß27÷1000¶ med decimalkomma "},
                                      std::pair{11, "Skriv 3ß2÷10¶ med decimalkomma"},
                                      std::pair{38, "Dividera ß0,16÷0,02¶ "}}) {
        const Uppgiftsplats& p = GenereraMed(kDecimaltal, typ, {});
        EXPECT_EQ(p.Uppgiftsrubrik, QString::fromUtf8(rubrik));
        EXPECT_EQ(p.Uppgiftstext, Txt(1, ". ", QString::fromUtf8(rubrik)));
    }
    // The flag is put back by hand. The loop uses EXPECT_EQ and not ASSERT_EQ, because a failing
    // ASSERT would leave the function before this line.
    Flaggor().KortBeskrivning = false;
}

}  // namespace
}  // namespace zok::test
