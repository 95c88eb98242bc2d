// Topic 19, formulas: Ohm's law and the power law recomputed exactly from
// the question's numbers, the fixed exercise of resistors in parallel, the
// BMI relation from the stated numbers, worked cases with chosen draws and
// the dispatcher.

#include "topics/formler/formler.h"

#include "../momentfixtur.h"
#include "../talallmant/talallmant_fixtur.h"

#include "core/dispatcher.h"
#include "core/txt.h"
#include "typeset/grans.h"

#include <cmath>
#include <map>
#include <random>

namespace zok::test {
namespace formler {

// Runs topic 19 through the shared fixture with the topic number fixed, so a test gives only a
// type and its draws or a seed. The tests then read the numbers back out of the produced text,
// recompute the answer as an exact fraction and compare, which ties question, calculation row and
// answer to one another. Värdet does the same for formulas in letters. The generators hand back a
// reference to an exercise slot, and the tests read or copy what they need from it before they
// generate the next exercise.
class Formler : public Momentfixtur {
protected:
    static constexpr int kMoment = 19;
    Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
    // This name hides the fixture's own method, so the call must be qualified: unqualified, it
    // would find just this two-argument version and not compile.
    Uppgiftsplats& GenereraMedFrö(int typ, int frö) { return Momentfixtur::GenereraMedFrö(kMoment, typ, frö); }
};

// The exact value of a number text with a decimal comma.
Bråktal Exakt(const QString& t) {
    const auto v = LäsDecimalBråk(t);
    // An EXPECT, since an ASSERT cannot be used in a function that returns a value. The 0 below
    // lets the caller go on after the failure is recorded.
    EXPECT_TRUE(v) << "«" << t.toStdString() << "»";
    return v.value_or(Bråktal{0, 1});
}

// The number before the unit word in the text ("#2000 ohm.#" -> 2000).
Bråktal Före(const QString& text, const char* enhet) {
    // The number must follow directly on a "#", with at most an "Ó" between, and its unit must
    // come one space later. That fits both "#2000 ohm.#" in a question and "#Ó10000 volt.Ò#" in an
    // answer.
    const QString mönster = QStringLiteral("#Ó?([0-9,]+) ") + QString::fromUtf8(enhet);
    return Exakt(Fånga(text, mönster.toUtf8().constData()).value(1));
}

// The value of a text of letters, whole numbers, + - · ( ) and fractions
// ß…÷…¶ with each letter given its value; nullopt when it cannot be read
// or divides by 0.
std::optional<Bråktal> Värdet(const QString& text, const std::map<QChar, Bråktal>& värden) {
    // Rewrites the text to plain arithmetic and lets Värdera compute it. With a = 10 and b = 4,
    // "2a + 6b" becomes "2·(10/1)+6·(4/1)", which is 44.
    QString ut;
    QChar före;
    for (QChar c : text) {
        // Skipped without touching före, so a product written with a space inside, such as "2 a",
        // still gets its sign.
        if (c == u' ') continue;
        const auto it = värden.find(c);
        if (it != värden.end()) {
            // A letter right after a digit or a closed bracket is an implied product. The sign is
            // added just here, before a letter: a bracket or digit that follows a letter gets
            // none.
            if (före.isDigit() || före == u')') ut += QStringLiteral("·");
            ut += QStringLiteral("(%1/%2)").arg(it->second.t).arg(it->second.n);
            // The value just written ends in a bracket, so the next letter is multiplied by it:
            // "ab" becomes two bracketed values with "·" between.
            före = u')';
            continue;
        }
        // Must come before the isLetter test, because "ß" is itself a letter and would end the
        // reading with nullopt. The double brackets keep a whole numerator and a whole denominator
        // together, so a sum above or below the bar is divided as one.
        if (c == u'ß') ut += QStringLiteral("((");
        else if (c == u'÷') ut += QStringLiteral(")/(");
        else if (c == u'¶') ut += QStringLiteral("))");
        else if (c.isLetter()) return std::nullopt;
        else ut += c;
        före = ut.back();
    }
    return Värdera(ut);
}

QString UtanMärken(QString s) {
    // The words have to go as well as the marks: left in, their letters would be taken for
    // variables or make Värdet give up.
    for (const char* m : {"Svar:", "eller", "#", "Ó", "Ò", "\n"}) s.remove(QString::fromUtf8(m));
    return s.trimmed();
}

}  // namespace formler

namespace {

using namespace formler;

// 7-16: the answer from the two given quantities by U = R·I and P = U·I,
// the calculation row agreeing with it, and the unit row where it belongs.
TEST_F(Formler, OhmsLagOchEffektlagen) {
    // Type and seed are looped so that each check carries both texts in vem, since the numbers
    // differ from seed to seed.
    for (int typ = 7; typ <= 16; ++typ)
        for (int frö = 1; frö <= 120; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(typ, frö);
            const QString& f = u.Uppgiftstext;
            const std::string vem = std::to_string(typ) + ": " + f.toStdString() + " | " + u.Lösningstext.toStdString();
            // Both values are fractions, so the comparison needs no tolerance and a printed answer
            // that had been rounded would fail.
            Bråktal svar{}, väntat{};
            switch (typ) {
                case 12: svar = Före(u.Svarstext, "ohm"); väntat = Före(f, "volt") / Före(f, "ampere"); break;
                case 13: case 16:
                    svar = Före(u.Svarstext, "ampere");
                    väntat = typ == 13 ? Före(f, "volt") / Före(f, "ohm") : Före(f, "watt") / Före(f, "volt");
                    break;
                case 14: svar = Före(u.Svarstext, "watt"); väntat = Före(f, "volt") * Före(f, "ampere"); break;
                case 15: svar = Före(u.Svarstext, "volt"); väntat = Före(f, "watt") / Före(f, "ampere"); break;
                // Types 7 to 11 all ask for the voltage and differ in the size of their numbers,
                // hence the shared default.
                default: svar = Före(u.Svarstext, "volt"); väntat = Före(f, "ohm") * Före(f, "ampere"); break;
            }
            EXPECT_EQ(svar, väntat) << vem;
            // The calculation row: a ∘ b = c with the answer as c.
            const QStringList c = Fånga(u.Lösningstext, "\n([0-9,]+) ([·/]) ([0-9,]+) = ([0-9,]+) ");
            const Bråktal a = Exakt(c.value(1)), b = Exakt(c.value(3));
            // The row is checked by itself first, then its result against the answer, so a wrong
            // factor is told apart from a wrong answer.
            EXPECT_EQ(c.value(2) == QStringLiteral("·") ? a * b : a / b, Exakt(c.value(4))) << vem;
            EXPECT_EQ(Exakt(c.value(4)), svar) << vem;
            const bool enhetsrad = u.Lösningstext.contains(QStringLiteral("#("));
            const double U = static_cast<double>(väntat.t) / static_cast<double>(väntat.n);
            // The extra row with a prefixed unit is expected above 999 volts in types 10 and 11
            // and below 0.1 volt in type 9, and must be absent otherwise. The double serves this
            // comparison of size only.
            const bool väntad = ((typ == 10 || typ == 11) && U > 999) || (typ == 9 && U < 0.1);
            EXPECT_EQ(enhetsrad, väntad) << vem;
            if (enhetsrad) {
                const QStringList e = Fånga(u.Lösningstext, "#\\(([0-9,]+) (.)V ");
                // Turns volts into the prefixed unit: 10000 volts times 1/1000 is 10 for "k", and
                // 0,000004 volts times 1000 is 0,004 in the last case. A prefix other than "k" or
                // "M" is taken as thousandths.
                const Bråktal skala = e.value(2) == QStringLiteral("k")   ? Bråktal{1, 1000}
                                      : e.value(2) == QStringLiteral("M") ? Bråktal{1, 1000000}
                                                                          : Bråktal{1000, 1};
                EXPECT_EQ(Exakt(e.value(1)), svar * skala) << vem;
            }
        }
}

// 1-4: every answer row, U = expression, makes the question's formula hold
// when the other letters take random values.
TEST_F(Formler, OmskrivningenUppfyllerFormeln) {
    // A fixed seed gives the same letter values in every run, so a failure can be repeated.
    std::mt19937 g(7);
    for (int typ = 1; typ <= 4; ++typ)
        for (int frö = 1; frö <= 80; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(typ, frö);
            const QStringList f = u.Uppgiftstext.split(u'\n');
            // Type 1 ends its formula row with a line break, which gives an empty third part. The
            // ASSERT also guards the indexing of f[1] below.
            ASSERT_EQ(f.size(), typ == 1 ? 3 : 2) << u.Uppgiftstext.toStdString();
            // The full stop is dropped too, since Värdet would otherwise pass it on into the
            // expression.
            const QString formel = UtanMärken(f[1]).remove(u'.');
            const QChar U = Fånga(f[0], "Lös ut (.) ur").value(1).at(0);
            std::map<QChar, Bråktal> värden;
            // Each new letter gets a value 1 to 7 above the previous one, so the values are
            // positive and all different. No letter is 0, and the difference between two letters
            // cannot vanish in a denominator.
            long long nästa = 2 + g() % 5;
            for (QChar c : formel)
                if (c.isLetter() && c != u'ß' && c != U && !värden.count(c)) värden[c] = Bråktal{nästa += 1 + g() % 7, 1};
            EXPECT_EQ(värden.size(), typ == 4 ? 3u : 2u) << formel.toStdString();
            EXPECT_TRUE(u.Lösningstext.contains(u.Svarstext)) << typ;
            int rader = 0;
            // Rows joined by "eller" are alternative forms of the answer, and each must satisfy
            // the formula by itself. The final line break would otherwise add an empty row.
            for (const QString& rad : u.Svarstext.split(u'\n', Qt::SkipEmptyParts)) {
                const QStringList sidor = UtanMärken(rad).split(u'=');
                ASSERT_EQ(sidor.size(), 2) << rad.toStdString();
                EXPECT_EQ(sidor[0].trimmed(), QString(U)) << rad.toStdString();
                const auto värde = Värdet(sidor[1], värden);
                ASSERT_TRUE(värde) << rad.toStdString();
                // A copy per row, so that the value found from one row is not carried into the
                // next. For k = m + T with k = 5 and T = 9, both "-T + k" and "k - T" give m = -4,
                // and -4 + 9 is 5 again.
                auto alla = värden;
                alla[U] = *värde;
                const QStringList led = formel.split(u'=');
                const auto v = Värdet(led.value(0), alla), h = Värdet(led.value(1), alla);
                ASSERT_TRUE(v && h) << formel.toStdString();
                EXPECT_EQ(*v, *h) << formel.toStdString() << " | " << rad.toStdString();
                ++rader;
            }
            EXPECT_EQ(rader, typ <= 2 ? 2 : 1) << u.Svarstext.toStdString();
        }
}

// The letters are drawn as character codes from 65 to 122, "A" to "z" in ASCII, so a character
// constant can be given as the wanted value.
TEST_F(Formler, Nr1IFörstaLäget) {
    // k = m + T solved for m (layout 1).
    const Uppgiftsplats& u = Generera(1, {Drag('k', 65, 122), Drag('m', 65, 122), Drag('T', 65, 122), Drag(1, 1, 4)});
    EXPECT_EQ(u.Uppgiftstext, QString::fromUtf8("Lös ut m ur formeln  \n #k = m + T#  \n"));
    EXPECT_EQ(u.Svarstext, QString::fromUtf8("ÓSvar:Ò #Óm = -T + kÒ# eller  \n#Óm = k - TÒ# \n"));
    EXPECT_EQ(u.Lösningstext,
              QString::fromUtf8("[Flytta termen, som skall lösas ut till vänster led, övriga till det högra. Byt tecken "
                                "på termer, som byter sida]  \n#-m = T - k# \n[Byt tecken på alla termer (dvs "
                                "multiplidera alla termer med -1)]  \n") +
                  u.Svarstext);
}

// 5, 6: answer b from the stated lengths, and answer a's formula at them.
TEST_F(Formler, PolygonensFormelVidDeAngivnaLängderna) {
    for (int typ : {5, 6})
        for (int frö = 1; frö <= 60; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(typ, frö);
            const QStringList c = Fånga(u.Uppgiftstext, "#(.) är (\\d+) (cm|dm|m)# och #(.) är (\\d+) (?:cm|dm|m)\\.#");
            const QChar A = c.value(1).at(0), B = c.value(4).at(0);
            const long long L = H(c.value(2)), K = H(c.value(5));
            // nearbyint rounds halves to the even number in the default rounding mode, which
            // matters for odd K: 7.5 becomes 8 for K = 3, but 12.5 becomes 12 for K = 5. Rounding
            // halves upwards would fail here.
            EXPECT_EQ(L, std::llround(std::nearbyint(2.5 * static_cast<double>(K))));
            // With L = 10 and K = 4 this is 20 + 24 = 44 for the perimeter and 80 + 16 = 96 for
            // the area.
            const long long väntat = typ == 5 ? 2 * L + 6 * K : 2 * L * K + K * K;
            const QStringList b = Fånga(u.Svarstext, typ == 5 ? "Omkretsen är Ó(\\d+) (\\w+)#" : "Arean är Ó(\\d+) (\\w+)²");
            EXPECT_EQ(H(b.value(1)), väntat) << u.Svarstext.toStdString();
            EXPECT_EQ(b.value(2), c.value(3));
            QString a = Fånga(u.Svarstext, "= ([^Ò]+)Ò").value(1);
            // Värdet does not expand a power, so the square is written out as a product first.
            a.replace(QString(B) + QStringLiteral("²"), QString(B) + QStringLiteral("·") + QString(B));
            const auto v = Värdet(a, {{A, Bråktal{L, 1}}, {B, Bråktal{K, 1}}});
            ASSERT_TRUE(v) << a.toStdString();
            EXPECT_EQ(*v, (Bråktal{väntat, 1})) << a.toStdString();
            EXPECT_EQ(u.FigurParameter, u.FigurParameterSvar);
            EXPECT_TRUE(u.FigurParameter.startsWith(Txt(A, "£", B, "£")));
        }
}

TEST_F(Formler, Nr6OchNr5MedSammaDragning) {
    // Short side 4, cm, letter pair 1, orientation 1, mirroring 3.
    const std::vector<double> drag{Drag(4, 2, 7), Drag(1, 1, 3), Drag(1, 1, 5), Drag(1, 1, 2), Drag(3, 1, 4)};
    const Uppgiftsplats& u6 = Generera(6, drag);
    EXPECT_TRUE(u6.Uppgiftstext.endsWith(QString::fromUtf8("Ób/Ò Beräkna figurens area med din formel om #a är 10 cm# "
                                                          "och #b är 4 cm.#  \n")));
    EXPECT_EQ(u6.FigurParameter, QString::fromUtf8("a£b£1£3"));
    EXPECT_EQ(u6.Svarstext, QString::fromUtf8("#ÓSvar a/ A = 2ab + b²Ò#  \n#ÓSvar b/Ò Arean är Ó96 cm²Ò#  \n"));
    EXPECT_TRUE(u6.Lösningstext.contains(QString::fromUtf8(" \n2b · a + b · b \n")));
    EXPECT_TRUE(u6.Lösningstext.contains(QString::fromUtf8("#2·10·4 + 4² = # 80 + 16 = 96# ")));
    const Uppgiftsplats& u5 = Generera(5, drag);
    // The sides add up to the short formula: two a, and b + b + b + b + 2b = 6b.
    EXPECT_EQ(u5.Lösningstext, QString::fromUtf8("O = #a+b + b + b + b + a +2b#  \n#ÓSvar a/ O = 2a + 6bÒ#  \n"
                                                 "#2 · 10 +  6 · 4 = ##20 + 24 = 44#  \nÓSvar b/Ò #Omkretsen är Ó44 "
                                                 "cm#Ò  \n"));
    // Letter pair 3 differs between the two.
    EXPECT_TRUE(Generera(6, {Drag(4, 2, 7), Drag(1, 1, 3), Drag(3, 1, 5), Drag(1, 1, 2), Drag(1, 1, 4)})
                    .FigurParameter.startsWith(QStringLiteral("d£e£")));
    EXPECT_TRUE(Generera(5, {Drag(4, 2, 7), Drag(1, 1, 3), Drag(3, 1, 5), Drag(1, 1, 2), Drag(1, 1, 4)})
                    .FigurParameter.startsWith(QStringLiteral("e£f£")));
}

TEST_F(Formler, Nr11MedKilovolt) {
    // R 20 · 100, I 5.
    const Uppgiftsplats& u = Generera(11, {Drag(4, 1, 6), Drag(2, 1, 3), Drag(3, 1, 6)});
    EXPECT_EQ(u.Uppgiftstext, QString::fromUtf8("En resistor har resistansen #2000 ohm.# Strömmen genom resistorn är "
                                                "#5 ampere.# Hur stark är spänningen över resistorn? "));
    EXPECT_EQ(u.Lösningstext,
              QString::fromUtf8("Enligt Ohms lag är spänningen lika med strömstyrkan gånger resistansen.  \n5 · 2000 = "
                                "10000   \nÓSvar:Ò  Spänningen är #Ó10000 volt.Ò#  \n#(10 kV kilovolt)# "));
    // The kilovolt row belongs to the solution alone; the answer text stops at the line before it.
    EXPECT_EQ(u.Svarstext, QString::fromUtf8("ÓSvar:Ò  Spänningen är #Ó10000 volt.Ò#  \n"));
}

TEST_F(Formler, Nr9MedSexDecimaler) {
    // R 2 / 1000 and I 2 / 1000: U = 0,000004 needs six decimals.
    const Uppgiftsplats& u = Generera(9, {Drag(1, 1, 6), Drag(3, 1, 3), Drag(1, 1, 6), Drag(3, 1, 3)});
    EXPECT_TRUE(u.Lösningstext.contains(QString::fromUtf8("  \n0,002 · 0,002 = 0,000004   \n")))
        << u.Lösningstext.toStdString();
    EXPECT_TRUE(u.Lösningstext.endsWith(QString::fromUtf8("#(0,004 mV millivolt)# ")));
    EXPECT_EQ(u.Svarstext, QString::fromUtf8("ÓSvar:Ò  Spänningen är #Ó0,000004 volt.Ò#  \n"));
}

TEST_F(Formler, ParallellkopplingenFastUppgift) {
    const Uppgiftsplats& u = Generera(17, {});
    // Copies, because Generera is called again below and the texts are compared across the calls.
    const QString fråga = u.Uppgiftstext, lösning = u.Lösningstext;
    EXPECT_TRUE(u.HarFigur);
    EXPECT_FALSE(u.HarSvarsfigur);
    EXPECT_TRUE(fråga.endsWith(QString::fromUtf8("Lös ut R2 ur denna formel. ")));
    EXPECT_EQ(u.Svarstext, QString::fromUtf8("ÓSvar:Ò #R2 = ßR1·R3÷R3 - R1¶ #  \n"));
    EXPECT_EQ(lösning.count(u'\n'), 8);
    // R2 = R1·R3/(R3 - R1) solves 1/R1 = 1/R2 + 1/R3: R1 = 6, R3 = 10 give 15.
    const Bråktal R1{6, 1}, R3{10, 1}, ett{1, 1};
    // 6·10/(10 - 6) = 60/4 = 15, and 1/15 + 1/10 = 5/30 = 1/6. This checks the algebra of the
    // expected formula, apart from the generated text.
    const Bråktal R2 = R1 * R3 / (R3 + -R1);
    EXPECT_EQ(ett / R1, ett / R2 + ett / R3);
    EXPECT_EQ(Generera(17, {}).Lösningstext, lösning);
    // The figure must remain with the flag set. The flag is put back two lines down, which is
    // reached even if the check fails, as EXPECT does not stop the test.
    Flaggor().KortBeskrivning = true;
    EXPECT_TRUE(Generera(17, {}).HarFigur);
    Flaggor().KortBeskrivning = false;
}

// 18-20: the BMI relation from the stated numbers.
TEST_F(Formler, BmiRelationen) {
    for (int frö = 1; frö <= 150; ++frö) {
        const Uppgiftsplats& u18 = GenereraMedFrö(18, frö);
        const QStringList a = Fånga(u18.Uppgiftstext, "väger (\\d+) kg och är (\\d+) cm");
        const double V = H(a.value(1)), L = H(a.value(2)) / 100.0;
        const long long bmi = H(Fånga(u18.Svarstext, "ungefär (\\d+)\\.Ò").value(1));
        // A whole number may lie at most 0.5 from the exact value; the small addition covers
        // floating-point error at an exact half.
        EXPECT_NEAR(static_cast<double>(bmi), V / (L * L), 0.5 + 1e-4) << u18.Uppgiftstext.toStdString();

        const Uppgiftsplats& u19 = GenereraMedFrö(19, frö);
        const QStringList b = Fånga(u19.Uppgiftstext, "BMI är (\\d+) och han #är #(\\d+) cm");
        const Bråktal B{H(b.value(1)), 1}, l{H(b.value(2)), 100};
        const Bråktal X = B * l * l;
        const long long vikt = H(Fånga(u19.Svarstext, "ungefär Ó(\\d+) kg").value(1));
        EXPECT_NEAR(static_cast<double>(vikt), static_cast<double>(X.t) / static_cast<double>(X.n), 0.5 + 1e-4);
        // The solution shows the weight with two decimals before the answer rounds it to whole
        // kilograms, so the tolerance is half a hundredth here and half a unit above.
        const Bråktal x = Exakt(Fånga(u19.Lösningstext, "#x Ã ([0-9,]+)#").value(1));
        EXPECT_NEAR(static_cast<double>(x.t) / static_cast<double>(x.n),
                    static_cast<double>(X.t) / static_cast<double>(X.n), 0.005 + 1e-6)
            << u19.Lösningstext.toStdString();

        const Uppgiftsplats& u20 = GenereraMedFrö(20, frö);
        const QStringList c = Fånga(u20.Uppgiftstext, "BMI är (\\d+) och han #väger (\\d+) kg");
        const double B20 = H(c.value(1)), V20 = H(c.value(2));
        const long long cm = H(Fånga(u20.Svarstext, "ungefär Ó(\\d+) cmÒ").value(1));
        // Solves B = V/x² for x in metres and turns it into centimetres.
        EXPECT_NEAR(static_cast<double>(cm), 100 * std::sqrt(V20 / B20), 0.5 + 1e-3) << u20.Svarstext.toStdString();
        EXPECT_TRUE(u20.Lösningstext.endsWith(u20.Svarstext)) << u20.Lösningstext.toStdString();
    }
}

// 70/1,75² is about 22,86 and is stated as 23. Solving back from 23 gives √(70/23), about 1,744,
// so the answer is 174 cm and not the drawn 175.
TEST_F(Formler, Nr20FrånDetAvrundadeBmi) {
    // Name number 3, 1,75 m, 70 kg: B = 23, and the answer 174 cm.
    const Uppgiftsplats& u = Generera(20, {Drag(3, 1, 21), Drag(175, 145, 190), Drag(70, 40, 130)});
    EXPECT_TRUE(u.Uppgiftstext.contains(QString::fromUtf8(" är om hans BMI är 23 och han #väger 70 kg.#   \n \n")));
    EXPECT_TRUE(u.Lösningstext.contains(QString::fromUtf8("23 = #ß70÷x²¶# \n(Multiplicera båda leden med x²)  \n"
                                                          "23x² = 70  \n(Dividera båda leden med 23)  \n#x² Ã 3,04#  \n"
                                                          "#x Ã (+)1,74#  \n")))
        << u.Lösningstext.toStdString();
    EXPECT_TRUE(u.Svarstext.endsWith(QString::fromUtf8(" är #ungefär Ó174 cmÒ lång. # \n")));
}

TEST_F(Formler, DispatchernRörInteAndraNummer) {
    // A marker text: if it is still there after a call, no exercise text was written to the slot.
    Plats(1).Uppgiftstext = QStringLiteral("orörd");
    for (int nr : {0, 21, 87, 98}) KörUppgift(kMoment, static_cast<Byte>(nr), 1, false);
    // Type 17 has a figure, and a call that names a figure code leaves the text alone, even for a
    // code such as "x".
    KörUppgift(kMoment, 17, 1, false, QStringLiteral("s"));
    KörUppgift(kMoment, 17, 1, false, QStringLiteral("x"));
    EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd"));
    // A type without a figure generates whatever figure is asked for.
    KörUppgift(kMoment, 7, 1, false, QStringLiteral("f"));
    EXPECT_TRUE(Plats(1).Uppgiftstext.startsWith(QStringLiteral("En resistor")));
    // Only the header.
    Plats(1).Uppgiftstext = QStringLiteral("orörd");
    // With the last flag true the heading is written and the text stays as it was, which the
    // marker shows.
    KörUppgift(kMoment, 14, 1, true);
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, QStringLiteral("Givet U och I. Beräkna P. Heltal  "));
    EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd"));
}

}  // namespace
}  // namespace zok::test

namespace zok::test {
namespace {

using namespace formler;

// Nr87-Nr98, called directly: the text as question and solution, the rest of
// the slot kept, an even number of "#", and the limit tables of 93-95.
TEST_F(Formler, DemonstrationstexternaAnropadeDirekt) {
    using F = frmFormler;
    F& g = Generator<F>();
    void (F::*const metoder[])(Byte&, bool) = {&F::Nr87, &F::Nr88, &F::Nr89, &F::Nr90, &F::Nr91, &F::Nr92,
                                               &F::Nr93, &F::Nr94, &F::Nr95, &F::Nr96, &F::Nr97, &F::Nr98};
    for (auto m : metoder) {
        // Fills the slot with an ordinary exercise before each call, so that the fields a method
        // replaces can be told from those it keeps, such as the answer.
        Generera(7, {Drag(1, 1, 6), Drag(1, 1, 6)});
        const QString svar = Plats(1).Svarstext;
        // The number is passed by non-const reference, so it needs a variable, and a fresh one
        // each time round.
        Byte nr = 1;
        (g.*m)(nr, false);
        const Uppgiftsplats& p = Plats(1);
        EXPECT_EQ(p.UppgiftVersion, 70);
        EXPECT_TRUE(p.Uppgiftsrubrik.isEmpty());
        EXPECT_TRUE(p.Sökmärken.isEmpty());
        EXPECT_FALSE(p.HarFigur);
        EXPECT_EQ(p.Lösningstext, p.Uppgiftstext);
        EXPECT_EQ(p.Svarstext, svar);
        EXPECT_EQ(p.Skrivrader, 2);
        EXPECT_EQ(p.Uppgiftstext.count(u'#') % 2, 0) << p.Uppgiftstext.toStdString();
    }
    // The slot still holds the text of Nr98, the last method in the table above.
    EXPECT_EQ(Plats(1).Uppgiftstext,
              QString::fromUtf8(" #Çx + y + z = 14# \n#©2x - 2y - z = 14# \n#¢x - y - 4z = 14# "));
    // The loop has already run Nr93 to Nr95, so the tables are cleared first; otherwise the checks
    // below could pass on limits left from then.
    ÅterställGränser();
    Byte nr = 1;
    g.Nr93(nr, false);
    EXPECT_EQ(Gränser().SummaUndre[1], QStringLiteral("x=2"));
    g.Nr94(nr, false);
    EXPECT_EQ(Gränser().SummaÖvre[2], QStringLiteral("7"));
    EXPECT_EQ(Gränser().SummaUndre[2], QStringLiteral("5"));
    g.Nr95(nr, false);
    EXPECT_EQ(Gränser().KlammerUndre[1], QStringLiteral("2"));
    EXPECT_TRUE(Plats(1).Uppgiftstext.startsWith(QString::fromUtf8("#È(6+x-x^3»)dx")));
    // The limit tables live outside the slot, so they are cleared again instead of being left
    // filled after the test.
    ÅterställGränser();
}

}  // namespace
}  // namespace zok::test
