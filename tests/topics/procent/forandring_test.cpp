// Increase, decrease and change (types 59-67 and the unreached Nr77):
// worked cases with scripted draws.

#include "procent_fixtur.h"

#include "core/sokmarken.h"

namespace zok::test {
namespace {

QString U(const char* s) { return QString::fromUtf8(s); }
const QChar LF = QChar(u'\n');

TEST_F(Procent, ÖkaOchMinskaIHuvudet) {
    // The draws are the percentage, the leading digit of the amount and its size: 3, 7 and 1 give
    // 3 % of 700 kr. One percent is 7 kr, three are 21 kr, and the sum is 721 kr. The type sets
    // the direction, and 59 raises.
    const Uppgiftsplats& p = Generera(59, {Drag(3, 2, 9), Drag(7, 2, 9), Drag(1, 1, 2)});
    EXPECT_EQ(p.Uppgiftstext, Txt("Öka #700 kr# med #3 %# ", NyRad()));
    EXPECT_EQ(p.Lösningstext, Txt("#(1 % av 700 kr är 7 kr.# ", NyRad(), "#3 % av 700 kr är 21 kr# ", NyRad(),
                                  "#700 kr + 21 kr = 721 kr)# ", NyRad(), "#ÓSvar: 721 krÒ# ", NyRad()));
    EXPECT_EQ(p.Svarstext, Txt("#ÓSvar: 721 krÒ# ", NyRad()));
    EXPECT_EQ(p.Skrivrader, 2);

    // Thousands: one percent is tens of kronor; the digit never equals the percentage.
    const Uppgiftsplats& q = Generera(61, {Drag(3, 2, 9), Drag(3, 2, 9), Drag(4, 2, 9), Drag(2, 1, 2)});
    // The second 3 equals the percentage and is skipped, so 4 becomes the leading digit, and the
    // last draw, 2, makes it 4000 rather than 400. Type 61 lowers: 4000 - 3 · 40 = 3880.
    EXPECT_EQ(q.Uppgiftstext, Txt("Minska #4000 kr# med #3 %# ", NyRad()));
    EXPECT_EQ(q.Lösningstext, Txt("#(1 % av 4000 kr är 40 kr.# ", NyRad(), "#3 % av 4000 kr är 120 kr# ", NyRad(),
                                  "#4000 kr - 120 kr = 3880 kr)# ", NyRad(), "#ÓSvar: 3880 krÒ# ", NyRad()));
    EXPECT_EQ(q.Skrivrader, 3);
}

TEST_F(Procent, ÖkaOchMinskaMedMiniräknare) {
    // 10 % is drawn again.
    const Uppgiftsplats& p = Generera(60, {Drag(12, 11, 92), Drag(10, 7, 42), Drag(12, 7, 42)});
    EXPECT_EQ(p.Uppgiftstext, Txt("Öka beloppet #1200 kr# med #12 %.# ", NyRad()));
    // The solution shows two routes that must agree: 0,12 · 1200 = 144 added to 1200, and 1,12 ·
    // 1200, both 1344. The first draw counts hundreds of kronor.
    EXPECT_EQ(p.Lösningstext,
              Txt("(ETT SÄTT ", LF, "Ökningen blir ", LF, "#0,12 · 1200 kr = 144 kr# ", LF, "Nya beloppet blir ", LF,
                  "#144 kr  + 1200 kr = 1344 kr)# ", LF, "(ANNAT SÄTT) ", LF,
                  "Ökas beloppet med #12 %# blir det nya beloppet #112%# av det gamla. ", LF, "#112 % = 1,12# ", LF,
                  "Nya beloppet blir ", LF, "#1,12 · 1200 kr = 1344 kr# ", NyRad(),
                  "ÓSvar:Ò Nya beloppet blir #Ó1344 krÒ.# ", LF));
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Nya beloppet blir #Ó1344 krÒ.# ", LF));
    // A one-digit percentage must keep its zero in the decimal: 107 % is 1,07, not 1,7.
    EXPECT_TRUE(Generera(60, {Drag(12, 11, 92), Drag(7, 7, 42)}).Lösningstext.contains(U("#107 % = 1,07# ")));

    // Type 62 lowers the amount: 11 % of 7400 is 814, which leaves 6586, the same as 0,89 · 7400.
    const Uppgiftsplats& q = Generera(62, {Drag(74, 11, 89), Drag(11, 11, 37)});
    EXPECT_EQ(q.Uppgiftstext, Txt("Minska beloppet #7400 kr# med #11 %.#  ", NyRad()));
    EXPECT_EQ(q.Lösningstext,
              Txt("(ETT SÄTT ", LF, "Minskningen blir ", LF, "#0,11 · 7400 kr = ##814 kr.# ", LF, "Nya beloppet blir ",
                  LF, "#7400 kr - 814 kr = ##6586 kr.)# ", LF, "(ANNAT SÄTT) ", LF,
                  "Minskas beloppet med #11 %# blir det nya beloppet 89 % av det gamla. ", LF, "#89 % = 0,89# ", LF,
                  "Nya beloppet blir ", LF, "#0,89 · 7400 kr = ##6586 kr.# ", NyRad(),
                  "ÓSvar:Ò Nya beloppet blir #Ó6586 krÒ.# ", LF));
}

TEST_F(Procent, ProcentuellÄndringIHuvudet) {
    // The percentage 4 comes first, then the digit 3 for 300 kr. The change is 4 · 3 = 12 kr and
    // the new amount 312 kr; the question gives only the two amounts.
    const Uppgiftsplats& p = Generera(63, {Drag(4, 2, 6), Drag(3, 2, 6), Drag(1, 1, 2)});
    EXPECT_EQ(p.Uppgiftstext,
              Txt("Ett belopp höjs från  #300 kr# till #312 kr.# Hur många procent har beloppet ändrats? ", NyRad()));
    EXPECT_EQ(p.Lösningstext,
              Txt("#(1 %# av beloppet före ändringen är #3 kr.# ", NyRad(),
                  "Ökningen är #12 kr# dvs 4 gånger mer än #1 %# av beloppet före höjningen.) ", NyRad(),
                  "#ÓSvar: 4 % höjningÒ# ", NyRad()));
    // The draws are the same as above, so the type alone turns the rise into a fall: 300 - 12 =
    // 288 kr.
    const Uppgiftsplats& q = Generera(65, {Drag(4, 2, 6), Drag(3, 2, 6), Drag(1, 1, 2)});
    EXPECT_TRUE(q.Uppgiftstext.startsWith(U("Ett belopp sänks från  #300 kr# till #288 kr.# ")));
    EXPECT_TRUE(q.Lösningstext.contains(
        U("Minskningen är #12 kr# dvs 4 gånger mer än #1 %# av beloppet före sänkningen.) ")));
    EXPECT_EQ(q.Svarstext, Txt("#ÓSvar: 4 % sänkningÒ# ", NyRad()));
}

TEST_F(Procent, ProcentuellÄndringMedMiniräknare) {
    // The draws mean 14 hundreds and 31 %, so the change is 0,31 · 1400 = 434 and the new amount
    // 1834. One route divides the change by the old amount, the other the new amount by the old,
    // giving 0,31 and 1,31.
    const Uppgiftsplats& p = Generera(64, {Drag(14, 11, 48), Drag(31, 11, 37)});
    EXPECT_EQ(p.Uppgiftstext, Txt("Ett belopp ändras från #1400 kr# till #1834 kr.# Med hur många procent har "
                                  "beloppet ändrats? (Miniräknare) ",
                                  LF, " "));
    EXPECT_EQ(p.Lösningstext,
              Txt("(ETT SÄTT ", LF, "Ökning ", LF, "#1834 kr - 1400 kr = ##434 kr# ", LF,
                  "Ökningen dividerad med gamla beloppet ", LF, "#434/1400 = 0,31# ", LF, "#0,31 = 31 %)# ", LF,
                  "(ANNAT SÄTT) ", LF, "Nya beloppet dividerat med gamla ", LF, "#1834/1400 = 1,31# ", LF,
                  "#1,31 = 131 %# ", LF, " Ökningen är #31 %# ", NyRad(), "ÓSvar:Ò Beloppet har ökat med #Ó31 %Ò.# ",
                  LF));
    // 20 % drops the trailing zeros of the quotients.
    const QString tjugo = Generera(64, {Drag(14, 11, 48), Drag(20, 11, 37)}).Lösningstext;
    EXPECT_TRUE(tjugo.contains(U("#280/1400 = 0,2# ")) && tjugo.contains(U("#1680/1400 = 1,2# ")));

    // The draw 30 is rejected here and 12 is used instead: 0,12 · 8900 = 1068, which leaves 7832.
    // The second route ends at 88 %, so the answer is what is missing up to 100.
    const Uppgiftsplats& q = Generera(66, {Drag(89, 11, 89), Drag(30, 11, 37), Drag(12, 11, 37)});
    EXPECT_EQ(q.Lösningstext,
              Txt("(ETT SÄTT ", LF, "Minskning ", LF, "#8900 kr - 7832 kr = ##1068 kr# ", LF,
                  "Minskningen dividerad med gamla beloppet ", LF, "#1068/8900 = 0,12# ", LF, "#0,12 = 12 %)# ", LF,
                  "(ANNAT SÄTT) ", LF, "Nya beloppet dividerat med gamla ", LF, "#7832/8900 = 0,88# ", LF,
                  "Nya beloppet är #88 %# av det gamla dvs minskning med #12%.# ", NyRad(),
                  "ÓSvar:Ò Beloppet har minskat med #Ó12%Ò.# ", LF));
}

TEST_F(Procent, Typ67FleraGångerSomProcentökning) {
    // The draws are the object, the multiple and the years: the stamp, three times, nine years.
    // The increase is one less than the multiple, so (3 - 1) · 100 = 200 percent.
    const Uppgiftsplats& p = Generera(67, {Drag(4, 1, 6), Drag(3, 2, 6), Drag(9, 7, 12)});
    EXPECT_EQ(p.Uppgiftstext, U("Värdet på ett sällsynt frimärke ökade på nio år till tre gånger det ursprungliga. "
                                "Hur många procents ökning motsvarar det? "));
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Värdet på frimärket har Óökat med 200 procentÒ. ", NyRad()));
    EXPECT_EQ(p.Lösningstext, Txt("(Om ett värde fördubblas är ökningen lika stor som värdet d.v.s. 100% . ", NyRad(),
                                  "Tre gånger så stort alltså 200% ökning o.s.v.) ", NyRad(), p.Svarstext));
    // The multiple 2 has its own wording, "det dubbla jämfört med", where 3 is written as "tre
    // gånger".
    const Uppgiftsplats& q = Generera(67, {Drag(1, 1, 6), Drag(2, 2, 6), Drag(12, 7, 12)});
    EXPECT_EQ(q.Uppgiftstext, U("Värdet på en aktie ökade på tolv år till det dubbla jämfört med det ursprungliga. "
                                "Hur många procents ökning motsvarar det? "));
    // The largest multiple, 6, gives (6 - 1) · 100 = 500 percent.
    EXPECT_TRUE(Generera(67, {Drag(6, 1, 6), Drag(6, 2, 6), Drag(7, 7, 12)})
                    .Svarstext.contains(U("sommarstugan har Óökat med 500 procentÒ")));
}

// Nr77 is reached by no exercise number: called directly it writes an empty
// question and the bare answer head, and leaves the rest of the slot.
TEST_F(Procent, Nr77UtanFråga) {
    frmProcent g;
    Uppgiftsplats& p = Plats(1);
    // These three values act as markers: the checks further down expect them back untouched, which
    // shows that the call leaves those fields alone.
    p.Svarstext = QStringLiteral("gammalt svar");
    p.Skrivrader = 9;
    p.SkärmFaktor = 33;
    SkriptadSlump tom;
    // Declared at function scope, so the empty script spans both calls to Nr77, and the draw count
    // at the end applies to both.
    MedSlump med(tom);
    Byte nr = 1;
    g.Nr77(nr, false);
    EXPECT_EQ(p.UppgiftVersion, 70);
    EXPECT_EQ(p.Uppgiftsrubrik, U("Dubbelt, Tredubbelt ... Procentökning?  "));
    EXPECT_EQ(p.Sökmärken, SkapaSökmärken2(QStringLiteral("123yst"), QStringLiteral("td"), 5) +
                               SkapaSökmärken2(QStringLiteral("YST"), QStringLiteral("TD"), 4));
    EXPECT_FALSE(p.MiniräknareTillåten);
    EXPECT_EQ(p.Uppgiftsbeskrivning, U("Fråga på hur många procents ökning som motsvarar värdeökning Två / Tre / "
                                       "Fyra ...  gånger. "));
    EXPECT_EQ(p.Uppgiftstext, QString());
    EXPECT_EQ(p.Lösningstext, Txt("ÓSvar:Ò ", NyRad()));
    EXPECT_EQ(p.Svarstext, QStringLiteral("gammalt svar"));
    EXPECT_EQ(p.Skrivrader, 9);
    EXPECT_EQ(p.SkärmFaktor, 33);

    // With this flag set, the same call writes the numbered title as the question instead of
    // leaving it empty.
    Flaggor().KortBeskrivning = true;
    g.Nr77(nr, false);
    EXPECT_EQ(p.Uppgiftstext, U("#1. Dubbelt, Tredubbelt ... Procentökning?  # "));
    EXPECT_EQ(p.Sökmärken.size() % 3, 0);
    // The flags are shared state that outlives this test, so they are set back to their defaults.
    // The checks above use EXPECT, which lets the test reach this reset even after a failure; an
    // ASSERT would skip it.
    Flaggor() = {};
    EXPECT_EQ(tom.Dragna(), 0u);
}

}  // namespace
}  // namespace zok::test
