// Worked cases of topic 40 with chosen draws, the routing of the
// dispatcher, the two contents forms and the figure data that types leave
// as it was.

#include "koordinatsystem_fixtur.h"

#include "core/layoutinstallningar.h"

namespace zok::test {
namespace {

// The solution text these types leave: n spaces between two # signs. In the cases that use it, n
// is the last number drawn, from 1 to 100, so the final Drag of a case and its Blanka argument
// must change together.
QString Blanka(int n) { return Txt("#", QString(n, QLatin1Char(' ')), "#"); }

// Labels come in the order of the arrows in the picture, not by position on the line: type 5 gives
// 2/5 before -3/5. Comparing whole lists therefore checks the order as well.
QStringList Etiketter(const Tallinjebild& l) {
    QStringList e;
    for (const auto& p : l.pilar) e << p.etikett;
    return e;
}
// The texts written along the scale, in the order of skaltal. Comparing the list catches a missing
// or extra number as well as a wrongly written one.
QStringList Skaltexter(const Tallinjebild& l) {
    QStringList t;
    for (const auto& s : l.skaltal) t << s.text;
    return t;
}

TEST_F(Koordinat, Uppgift8PositivaTiondelar) {
    // x = 3; p: 35 is a multiple of 5 and drawn again; q: 40 (a multiple of
    // 5) and 42 (only 0.5 from p) are drawn again.
    const Uppgiftsplats& p =
        Generera(8, {Drag(3, 2, 6), Drag(3, 3, 5), Drag(35, 31, 49), Drag(37, 31, 49), Drag(40, 31, 49),
                     Drag(42, 31, 49), Drag(49, 31, 49), Drag(17, 1, 100)});
    // The fields are start, end, division, a written number, the step between written numbers,
    // then the two marked numbers. The draws 37 and 49 are tenths, giving 3,7 and 4,9. From 2,8 to
    // 5,2 there are 24 divisions of 0,1, hence the 25 marks expected below.
    EXPECT_EQ(p.FigurParameter, QString::fromUtf8("2,8£5,2£0,1£3£1£3,7£4,9"));
    EXPECT_EQ(p.FigurParameterSvar, p.FigurParameter);
    EXPECT_EQ(p.Uppgiftstext, Txt("Markera talen 4,9 och 3,7 på tallinjen. ", NyRad()));
    // The last draw, 17, sets the number of blanks. There is no answer text either, because the
    // answer figure shows where the numbers belong.
    EXPECT_EQ(p.Lösningstext, Blanka(17));
    EXPECT_EQ(p.Svarstext, QString());
    EXPECT_TRUE(p.HarFigur && p.HarSvarsfigur);
    EXPECT_EQ(p.Skrivrader, 0);
    EXPECT_EQ(p.SkärmFaktor, 11);

    const Tallinjebild s = Linje(8, "s");
    EXPECT_EQ(s.streck.size(), 25u);
    EXPECT_EQ(Skaltexter(s), (QStringList{"3", "4", "5"}));
    EXPECT_EQ(Etiketter(s), (QStringList{"3,7", "4,9"}));
    // The question's data already holds 3,7 and 4,9, but its figure must not draw them: finding
    // their places is the task.
    EXPECT_TRUE(Linje(8, "f").pilar.empty());
}

TEST_F(Koordinat, Uppgift14NegativaTiondelarIFemtedelar) {
    const Uppgiftsplats& p =
        Generera(14, {Drag(-5, -8, -4), Drag(-5, -5, -3), Drag(-43, -49, -31), Drag(-31, -49, -31), Drag(1, 1, 100)});
    // Here the division is 0,2, so the 2,4 units from -5,2 to -2,8 make 12 divisions and 13 marks.
    // The marked numbers are still tenths, so an odd tenth falls halfway between two marks.
    EXPECT_EQ(p.FigurParameter, QString::fromUtf8("-5,2£-2,8£0,2£-5£1£-4,3£-3,1"));
    // The second-drawn number first.
    EXPECT_EQ(p.Uppgiftstext, Txt("Markera talen -3,1 och -4,3 på tallinjen. ", NyRad()));
    EXPECT_EQ(p.Lösningstext, Blanka(1));
    const Tallinjebild s = Linje(14, "s");
    EXPECT_EQ(s.streck.size(), 13u);
    EXPECT_EQ(Skaltexter(s), (QStringList{"-5", "-4", "-3"}));
    EXPECT_EQ(Etiketter(s), (QStringList{"-4,3", "-3,1"}));
    // -4,3 lies between two marks of a line in fifths: 4.5 divisions from the start.
    EXPECT_NEAR(s.pilar[0].x, s.streck[4] + (s.streck[5] - s.streck[4]) / 2, 1);
}

// The second draw, not the first, gives the lowest whole number on the line. The first draw, -4,
// bounds it to -4 to -2, and the drawn -2 then bounds the tenths to -19 to -1. The line starts 0,2
// below, at -2,2, and ends at 0,2.
TEST_F(Koordinat, Uppgift9MedTiondelarRunt0) {
    // The reading question of a negative type: its fixed text; numbers near
    // 0 are written with their 0 (-0,3).
    const Uppgiftsplats& p =
        Generera(9, {Drag(-4, -8, -4), Drag(-2, -4, -2), Drag(-3, -19, -1), Drag(-17, -19, -1), Drag(100, 1, 100)});
    EXPECT_EQ(p.FigurParameter, QString::fromUtf8("-2,2£0,2£0,1£-2£1£-0,3£-1,7"));
    EXPECT_EQ(p.Uppgiftstext, QString::fromUtf8("Vilka tal på tallinjen har markerats med pilar? "));
    EXPECT_EQ(p.Lösningstext, Blanka(100));
    EXPECT_EQ(Skaltexter(Linje(9, "s")), (QStringList{"-2", "-1", "0"}));
    EXPECT_EQ(Etiketter(Linje(9, "s")), (QStringList{"-0,3", "-1,7"}));
    // A reading question does show its arrows, but with empty labels. The marking types, such as
    // 8, draw no arrows at all in the question figure.
    EXPECT_EQ(Etiketter(Linje(9, "f")), (QStringList{"", ""}));
}

TEST_F(Koordinat, Uppgift22TusendelarVidTvå) {
    // The marked numbers are drawn as thousandths, 2003 and 2017, from ranges that do not overlap,
    // so they cannot coincide. One lies below 2,01 and the other above it.
    const Uppgiftsplats& p = Generera(22, {Drag(2, 2, 6), Drag(2003, 2001, 2009), Drag(2017, 2011, 2019), Drag(5, 1, 100)});
    EXPECT_EQ(p.FigurParameter, QString::fromUtf8("1,998£2,022£0,001£2£0,01£2,003£2,017"));
    EXPECT_EQ(p.Uppgiftstext, Txt("Markera talen 2,017 och 2,003 på tallinjen. ", NyRad()));
    const Tallinjebild s = Linje(22, "s");
    EXPECT_EQ(s.streck.size(), 25u);
    // Whole numbers are written without decimals, so 2 stands beside 2,01.
    EXPECT_EQ(Skaltexter(s), (QStringList{"2", "2,01", "2,02"}));
    EXPECT_EQ(Etiketter(s), (QStringList{"2,003", "2,017"}));
    // Counted from the start 1,998 in steps of 0,001, 2,003 is mark 5 and 2,017 is mark 19.
    EXPECT_NEAR(s.pilar[0].x, s.streck[5], 1);
    EXPECT_NEAR(s.pilar[1].x, s.streck[19], 1);
}

TEST_F(Koordinat, Uppgift20Och16MedNollorKvar) {
    // Negative hundredths: a = 3, p = 5, q = 17 give -3,05 and -3,17.
    const Uppgiftsplats& p = Generera(20, {Drag(3, 2, 8), Drag(5, 3, 9), Drag(17, 13, 19), Drag(9, 1, 100)});
    // The hundredths are counted away from zero: -3 less 0,05 and less 0,17. The figure data holds
    // the second-drawn number first, while the text names the first-drawn one first. The fourth
    // field, -3, is the rightmost written number here; the scale goes on below it to -3,2.
    EXPECT_EQ(p.FigurParameter, QString::fromUtf8("-3,22£-2,98£0,01£-3£0,1£-3,17£-3,05"));
    EXPECT_EQ(p.Uppgiftstext, Txt("Markera talen -3,05 och -3,17 på tallinjen. ", NyRad()));
    EXPECT_EQ(Skaltexter(Linje(20, "s")), (QStringList{"-3,2", "-3,1", "-3"}));

    // Negative quarters: d = -5, u = -5, w = -4 give -4,25 and -3,75.
    const Uppgiftsplats& q = Generera(16, {Drag(-6, -9, -4), Drag(-5, -6, -4), Drag(-5, -5, -4), Drag(-4, -5, -4), Drag(2, 1, 100)});
    EXPECT_EQ(q.FigurParameter, QString::fromUtf8("-5,25£-2,75£0,25£-5£1£-4,25£-3,75"));
    EXPECT_EQ(q.Uppgiftstext, Txt("Markera talen -3,75 och -4,25 på tallinjen. ", NyRad()));

    // Positive quarters: b = 3; p = 37 (after 30), q = 31 (after 32, only
    // 0.5 away) and r = 2 give 3,75 and 3,25.
    const Uppgiftsplats& r =
        Generera(15, {Drag(3, 2, 6), Drag(3, 3, 5), Drag(30, 30, 50), Drag(37, 30, 50), Drag(32, 30, 50), Drag(31, 30, 50),
                      Drag(2, 1, 2), Drag(3, 1, 100)});
    // The line covers 3 to 5 with one extra quarter at each end, from 2,75 to 5,25. The two
    // rejected draws, 30 and 32, leave no trace in the data.
    EXPECT_EQ(r.FigurParameter, QString::fromUtf8("2,75£5,25£0,25£3£1£3,75£3,25"));
    EXPECT_EQ(r.Uppgiftstext, Txt("Markera talen 3,25 och 3,75 på tallinjen. ", NyRad()));
}

TEST_F(Koordinat, Uppgift5Och6FyraBråk) {
    const std::vector<double> drag{Drag(5, 3, 6), Drag(2, 1, 4), Drag(4, 1, 4), Drag(3, 1, 4), Drag(1, 1, 4),
                                   Drag(2, 1, 2), Drag(1, 1, 2), Drag(50, 1, 100)};
    const Uppgiftsplats& p = Generera(5, drag);
    // The seven draws are stored in order: the denominator 5, the four numerators 2, 4, 3 and 1,
    // then the whole parts 2 and 1. The whole parts belong to the second and fourth numbers,
    // giving 2/5, 2 4/5, -3/5 and -1 1/5.
    EXPECT_EQ(p.FigurParameter, QString::fromUtf8("5£2£4£3£1£2£1"));
    EXPECT_EQ(p.FigurParameterSvar, p.FigurParameter);
    EXPECT_EQ(p.Uppgiftstext, QString::fromUtf8("Läs av vilka tal på tallinjen, som pilarna pekar på. "));
    const Tallinjebild s = Linje(5, "s");
    // The line runs from -3 to 3 whatever the denominator, with N marks to each unit: 6 times 5
    // divisions plus one make 31.
    EXPECT_EQ(s.streck.size(), 31u);
    EXPECT_EQ(Skaltexter(s), (QStringList{"-3", "-2", "-1", "0", "1", "2", "3"}));
    EXPECT_EQ(Etiketter(s), (QStringList{"ß2÷5¶", "2ß4÷5¶", "-ß3÷5¶", "-1ß1÷5¶"}));
    EXPECT_NEAR(s.pilar[3].x, s.streck[9], 1);   // -6/5 is nine fifths above -3
    EXPECT_EQ(Etiketter(Linje(5, "f")), (QStringList{"", "", "", ""}));

    const Uppgiftsplats& q = Generera(6, drag);
    // The question figure needs the denominator alone to divide the line, so the fractions are
    // kept out of its data and go into the answer's. The marks must still match those of type 5,
    // as checked below.
    EXPECT_EQ(q.FigurParameter, QStringLiteral("5"));
    EXPECT_EQ(q.FigurParameterSvar, QString::fromUtf8("5£2£4£3£1£2£1"));
    EXPECT_EQ(q.Uppgiftstext, Txt("Markera var följande tal ligger på en tallinje ", NyRad(), "#A/ ß2÷5¶#", NyRad(),
                                  "#B/ 2ß4÷5¶# ", NyRad(), "#C/ -ß3÷5¶# ", NyRad(), "#D/ -1ß1÷5¶# "));
    EXPECT_EQ(Etiketter(Linje(6, "s")), Etiketter(s));
    const Tallinjebild f = Linje(6, "f");
    EXPECT_TRUE(f.pilar.empty());
    EXPECT_EQ(f.streck, s.streck);

    // With N = 3 every exclusion leaves one choice: b = c = the other numerator, d = a.
    const Uppgiftsplats& r = Generera(5, {Drag(3, 3, 6), Drag(1, 1, 2), Drag(2, 1, 2), Drag(2, 1, 2), Drag(1, 1, 2),
                                          Drag(1, 1, 2), Drag(2, 1, 2), Drag(1, 1, 100)});
    // Numerators run from 1 to N - 1, here 1 and 2. With a = 1, both b and c must be 2 and d must
    // be 1 again; the whole parts 1 and 2 then give 1 2/3 and -2 1/3.
    EXPECT_EQ(r.FigurParameter, QString::fromUtf8("3£1£2£2£1£1£2"));
    EXPECT_EQ(Etiketter(Linje(5, "s")), (QStringList{"ß1÷3¶", "1ß2÷3¶", "-ß2÷3¶", "-2ß1÷3¶"}));
}

TEST_F(Koordinat, HeltalenOchSvaretPåUppgift3) {
    const Uppgiftsplats& p = Generera(3, {Drag(-17, -19, -15), Drag(-8, -12, -4), Drag(6, 5, 8), Drag(4, 1, 100)});
    EXPECT_EQ(p.FigurParameter, QString::fromUtf8("-17£-8£6"));
    // Unlike the marking types, this reading type writes an answer text, with the numbers in the
    // order drawn and set between the codes Ó and Ò.
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò De markerade talen är Ó-17 och -8 och 6Ò. ", NyRad()));
    EXPECT_EQ(p.Lösningstext, Blanka(4));
    const Tallinjebild s = Linje(3, "s");
    EXPECT_EQ(Skaltexter(s), (QStringList{"-20", "-10", "0", "10"}));
    EXPECT_EQ(Etiketter(s), (QStringList{"-17", "-8", "6"}));

    // Exercise 4 names its integers positive first, keeps the slot's
    // question figure data and draws the bare line whatever it holds.
    Plats(1).FigurParameter = QStringLiteral("kvar");
    const Uppgiftsplats& q = Generera(4, {Drag(3, 2, 8), Drag(-5, -8, -2), Drag(-14, -18, -12), Drag(4, 1, 100)});
    EXPECT_EQ(q.FigurParameter, QStringLiteral("kvar"));
    EXPECT_EQ(q.FigurParameterSvar, QString::fromUtf8("3£-5£-14"));
    EXPECT_EQ(q.Uppgiftstext, QString::fromUtf8("Markera talen 3 och -5 och -14 på tallinjen.  "));
    EXPECT_EQ(q.Svarstext, QString());
    EXPECT_EQ(Etiketter(Linje(4, "s")), (QStringList{"3", "-5", "-14"}));
    EXPECT_TRUE(Linje(4, "f").pilar.empty());

    // Leftover data with an empty field and a letter, which no number line could be built from.
    // Type 2 must leave it in the slot and still draw its scale from 0 to 30.
    Plats(1).FigurParameter = QString::fromUtf8("99££x");
    const Uppgiftsplats& r = Generera(2, {Drag(5, 2, 8), Drag(15, 12, 18), Drag(25, 22, 28), Drag(4, 1, 100)});
    EXPECT_EQ(r.FigurParameter, QString::fromUtf8("99££x"));
    EXPECT_EQ(r.Uppgiftstext, QString::fromUtf8("Markera talen 5 och 15 och 25 på tallinjen.  "));
    EXPECT_EQ(Skaltexter(Linje(2, "f")), (QStringList{"0", "10", "20", "30"}));
}

// B takes a size, a sign draw and a y. Sign draw 2 keeps x = 2 positive, so all three are drawn
// again; sign draw 1 then gives -2. For D, the draw from 0 to 1 picks the axis: 0 puts it on the y
// axis, and the next draw, 2, is its y.
TEST_F(Koordinat, PunkternaIUppgift26Och27) {
    // B: a positive x is drawn again with its y; C and D as chosen.
    const std::vector<double> drag{Drag(3, 2, 5), Drag(4, 2, 5),
                                   Drag(2, 2, 5), Drag(2, 1, 2), Drag(5, -5, 5),
                                   Drag(2, 2, 5), Drag(1, 1, 2), Drag(5, -5, 5),
                                   Drag(-3, -5, -2), Drag(-4, -5, -2),
                                   Drag(0, 0, 1), Drag(2, -4, 4), Drag(7, 1, 100)};
    Plats(1).FigurParameter = QStringLiteral("kvar");
    const Uppgiftsplats& p = Generera(27, drag);
    EXPECT_EQ(p.FigurParameter, QStringLiteral("kvar"));
    // A positive number keeps a blank where the minus sign would stand, so fields must be compared
    // with their spaces. This type also ends its data with a blank, which type 26 does not.
    EXPECT_EQ(p.FigurParameterSvar, QString::fromUtf8(" 3£ 4£-2£ 5£-3£-4£ 0£ 2 "));
    EXPECT_EQ(p.Uppgiftstext, Txt("Pricka in följande punkter i koordinatsystemet ", NyRad(),
                                  "#(3,4),# #(-2,5),# #(-3,-4)# och #(0,2)# "));
    // Checks the second line as it reads once the # signs are gone, so that the commas and spaces
    // between the points come out right.
    QString rad2 = p.Uppgiftstext.section(NyRad(), 1);
    rad2.remove(QLatin1Char('#'));
    EXPECT_EQ(rad2.trimmed(), QStringLiteral("(3,4), (-2,5), (-3,-4) och (0,2)"));
    EXPECT_EQ(p.Skrivrader, 10);
    EXPECT_EQ(p.SkärmFaktor, 11);
    EXPECT_EQ(p.Lösningstext, Blanka(7));
    QStringList etiketter;
    for (const auto& q : Punkter(27, "s").punkter) etiketter << q.etikett;
    EXPECT_EQ(etiketter, (QStringList{"(3,4)", "(-2,5)", "(-3,-4)", "(0,2)"}));

    // The same draws as for type 27, but here the points belong to the question, so both figures
    // get them. The question figure labels them A to D, since coordinates there would give the
    // answer away.
    const Uppgiftsplats& q = Generera(26, drag);
    EXPECT_EQ(q.FigurParameter, QString::fromUtf8(" 3£ 4£-2£ 5£-3£-4£ 0£ 2"));
    EXPECT_EQ(q.FigurParameterSvar, q.FigurParameter);
    EXPECT_EQ(q.Uppgiftstext, QString::fromUtf8("Ange koordinaterna för punkterna A, B, C och D. "));
    EXPECT_EQ(q.Skrivrader, 0);
    etiketter.clear();
    for (const auto& r : Punkter(26, "f").punkter) etiketter << r.etikett;
    EXPECT_EQ(etiketter, (QStringList{"A", "B", "C", "D"}));

    // D on the x axis may share its x with A; on the y axis its y is none
    // of the others' (-4 is C's and drawn again).
    const Uppgiftsplats& r = Generera(26, {Drag(3, 2, 5), Drag(4, 2, 5), Drag(2, 2, 5), Drag(1, 1, 2), Drag(3, -5, 5),
                                           Drag(-5, -5, -2), Drag(-4, -5, -2), Drag(0, 0, 1), Drag(-4, -4, 4),
                                           Drag(-2, -4, 4), Drag(7, 1, 100)});
    EXPECT_EQ(r.FigurParameter, QString::fromUtf8(" 3£ 4£-2£ 3£-5£-4£ 0£-2"));
    etiketter.clear();
    for (const auto& q2 : Punkter(26, "s").punkter) etiketter << q2.etikett;
    EXPECT_EQ(etiketter, (QStringList{"(3,4)", "(-2,3)", "(-5,-4)", "(0,-2)"}));
    // Axis draw 1 puts D on the x axis. Its 3 equals A's x and is accepted at once, so the script
    // holds no second value for it.
    const Uppgiftsplats& t = Generera(26, {Drag(3, 2, 5), Drag(4, 2, 5), Drag(2, 2, 5), Drag(1, 1, 2), Drag(3, -5, 5),
                                           Drag(-5, -5, -2), Drag(-4, -5, -2), Drag(1, 0, 1), Drag(3, -4, 4),
                                           Drag(7, 1, 100)});
    EXPECT_EQ(t.FigurParameter, QString::fromUtf8(" 3£ 4£-2£ 3£-5£-4£ 3£ 0"));
}

TEST_F(Koordinat, Uppgift25Origo) {
    // A value the type does not use, so that the 11 expected below can only come from the run
    // itself.
    Plats(1).SkärmFaktor = 33;
    // The single draw picks between the two forms of the question: 1 asks what the word means, 0
    // asks for the name of the point. The draw is also left in Hjälptal1. No blanks are drawn, as
    // this type has a real solution text.
    const Uppgiftsplats& p = Generera(25, {Drag(1, 0, 1)});
    EXPECT_EQ(p.Uppgiftstext, QStringLiteral("Vad menas med ORIGO? "));
    EXPECT_EQ(p.Lösningstext, QString::fromUtf8("ÓSvar:Ò Origo är Ópunkten (0,0)Ò i ett koordinatsystem. "));
    EXPECT_EQ(p.Svarstext, QString());
    EXPECT_EQ(p.Skrivrader, 1);
    EXPECT_EQ(p.SkärmFaktor, 11);
    EXPECT_FALSE(p.HarFigur || p.HarSvarsfigur);
    EXPECT_EQ(Hjälp().Hjälptal1, 1);
    const Uppgiftsplats& q = Generera(25, {Drag(0, 0, 1)});
    EXPECT_EQ(q.Uppgiftstext, QStringLiteral("Vilket namn har punkten #(0,0)# i ett koordinatsystem? "));
    EXPECT_EQ(q.Lösningstext, QString::fromUtf8("ÓSvar:Ò Punkten #(0,0)# kallas ÓORIGOÒ. "));
}

// Exactly one method runs, or none: unknown numbers and figure letters do
// nothing, the case of the letter does not matter, and type 25 has no figures.
TEST_F(Koordinat, DispatchernsVägar) {
    GenereraMedFrö(8, 4);
    // A copy, not a reference: the runs below use slot 1 again, and a reference would compare the
    // slot with itself.
    const Uppgiftsplats före = Plats(1);
    const auto oförändrad = [&](const char* vad) {
        const Uppgiftsplats& p = Plats(1);
        EXPECT_EQ(p.Uppgiftstext, före.Uppgiftstext) << vad;
        EXPECT_EQ(p.Lösningstext, före.Lösningstext) << vad;
        EXPECT_EQ(p.FigurParameter, före.FigurParameter) << vad;
        EXPECT_EQ(p.UppgiftVersion, före.UppgiftVersion) << vad;
    };
    // 0 lies below the first type and 28 just above 27, the highest used here. An empty figure
    // letter asks for the exercise itself, the others for a figure, and all must leave both the
    // slot and the drawing surface untouched.
    for (int nr : {0, 28, 99}) {
        for (const char* bild : {"", "f", "s"}) {
            // Cleared before each run, so that a drawing is blamed on the number and letter that
            // caused it.
            yta.TömLogg();
            KörUppgift(40, static_cast<Byte>(nr), 1, false, QString::fromLatin1(bild), före.FigurParameter,
                       före.FigurParameterSvar, 9000);
            EXPECT_TRUE(yta.Logg().empty()) << nr << bild;
            oförändrad("okänt nummer");
        }
    }
    // The letter must match as a whole: a blank beside it, a doubled letter or both letters
    // together select nothing.
    for (const char* bild : {" f", "x", "ff", "S ", "fs"}) {
        EXPECT_TRUE(Rita(8, bild).empty()) << bild;
        oförändrad(bild);
    }
    EXPECT_EQ(Linje(8, "F").streck, Linje(8, "f").streck);
    EXPECT_EQ(Etiketter(Linje(12, "S")), Etiketter(Linje(12, "s")));
    oförändrad("figurer");
    for (const char* bild : {"f", "F", "s", "S", "x"}) {
        EXPECT_TRUE(Rita(25, bild).empty()) << bild;
        oförändrad("25");
    }
    // The answer figure is drawn from the answer data even when the question's differs.
    yta.TömLogg();
    // The question data cannot be read as a number line, so the labels below prove that the answer
    // data was used.
    KörUppgift(40, 8, 1, false, QStringLiteral("s"), QStringLiteral("nonsens"),
               QString::fromUtf8("2,8£5,2£0,1£3£1£3,7£4,9"), 9000);
    EXPECT_EQ(Etiketter(LäsTallinje(yta.Logg(), 0, 0, 9000)), (QStringList{"3,7", "4,9"}));
}

TEST_F(Koordinat, InnehållsförteckningensTvåFormer) {
    Flaggor().KortBeskrivning = true;
    {
        // A script without draws: listing a type in the contents must not need any random numbers.
        SkriptadSlump tom;
        MedSlump med(tom);
        // Type 1 is run into slot 7, and the list shows 7: the entries are numbered by slot, not
        // by type.
        KörUppgift(40, 1, 7, false);
        const Uppgiftsplats& p = Plats(7);
        EXPECT_EQ(p.Uppgiftstext, QString::fromUtf8("#7. Läs av tal mellan 1-30 på tallinje # "));
        EXPECT_FALSE(p.HarFigur || p.HarSvarsfigur);

        // The decimal number lines list their number and title as well.
        KörUppgift(40, 12, 8, false);
        EXPECT_EQ(Plats(8).Uppgiftstext, QString::fromUtf8("#8. Markera pos. tiondelar på tallinje (5-indeln.)# "));
        EXPECT_FALSE(Plats(8).HarFigur || Plats(8).HarSvarsfigur);

        // The fraction types list a typeset title of their own and keep it.
        KörUppgift(40, 5, 9, false);
        EXPECT_EQ(Plats(9).Uppgiftsrubrik,
                  QString::fromUtf8("Läs av    ß2÷3¶    2ß1÷3¶    - ß1÷3¶    - 1ß2÷3¶    på tallinje  "));
        EXPECT_EQ(Plats(9).Uppgiftstext,
                  QString::fromUtf8("#9. Läs av    ß2÷3¶    2ß1÷3¶    - ß1÷3¶    - 1ß2÷3¶    på tallinje  # "));

        // With both flags set the detailed form wins: the title line is followed by a description
        // of the type on a line of its own.
        Flaggor().DetaljeradBeskrivning = true;
        KörUppgift(40, 20, 10, false);
        EXPECT_EQ(Plats(10).Uppgiftstext,
                  Txt("#10. Markera neg. hundradelar  (100-indeln.)# ", NyRad(),
                      "Två negativa tal med två decimaler skall markeras på tallinje indelad i hundradelar. ", " ",
                      NyRad()));
        KörUppgift(40, 26, 11, false);
        EXPECT_EQ(Plats(11).Uppgiftstext,
                  Txt("#11. Avläs koordinater# ", NyRad(), "Träning på att läsa av punkters koordinater.  ", NyRad()));
    }
    // Both flags must be off before the runs below, or they would write contents entries instead
    // of plain headers.
    Flaggor().KortBeskrivning = Flaggor().DetaljeradBeskrivning = false;
    // The header pass writes the title with slashes.
    KörUppgift(40, 6, 12, true);
    EXPECT_EQ(Plats(12).Uppgiftsrubrik, QString::fromUtf8("Markera 2/7, 2 1/7, -1/7, -1 2/7 på tallinje  "));
    KörUppgift(40, 1, 13, true);
    // Compared as one string, so the order of the search marks counts as well as their content.
    EXPECT_EQ(Plats(13).Sökmärken, QStringLiteral("sC11C72C43C1yC2YC1"));
}

}  // namespace
}  // namespace zok::test
