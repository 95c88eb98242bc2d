// Units with prefixes: worked cases with chosen draws, and an answer check
// that reads each conversion back from the question and builds the expected
// result by moving the comma in the digit string, without floating point.

#include "../momentfixtur.h"

#include "core/txt.h"

#include <map>

namespace zok::test {
namespace {

constexpr int kPrefix = 16;

class PrefixTest : public Momentfixtur {};

TEST_F(PrefixTest, RäknadeExempel) {
    // One worked case: the exercise number, the scripted draws in the order they are consumed, the
    // text to look in (F question, L solution, S answer) and a piece that text must contain.
    struct Fall {
        int typ;
        std::vector<double> drag;
        const char* fält;
        const char* innehåller;
    };
    // Drag(v, low, high) scripts a draw of v from that range, so a changed range or order of draws
    // in an exercise means changing its rows here. The drawn integer is scaled to the number
    // shown: 105 becomes 1,05 dl in type 12, 57 becomes 0,057 km in type 27 and 123 becomes 1230
    // kilogram in type 36. Type 11 with 30 and then 31 shows a redraw, since 30 ends in 0.
    const std::vector<Fall> fall = {
        {12, {Drag(105, 11, 199), Drag(1, 1, 2)}, "S", "1,05 dl = Ó10,5 clÒ# "},
        {12, {Drag(105, 11, 199), Drag(2, 1, 2)}, "S", "1,05 dl = Ó105 mlÒ# "},
        {17, {Drag(123, 11, 199), Drag(2, 1, 2)}, "F", "Omvandla 1,23 kl till liter  \n"},
        {17, {Drag(123, 11, 199), Drag(2, 1, 2)}, "S", "1,23 kl = Ó1230 literÒ# "},
        {17, {Drag(123, 11, 199), Drag(1, 1, 2)}, "S", "1,23 hl = Ó123 literÒ# "},
        {11, {Drag(11, 11, 199), Drag(3, 1, 3)}, "S", "11 ml = Ó0,011 literÒ# "},
        {8, {Drag(2, 2, 9), Drag(3, 1, 3)}, "S", "2 ml = Ó0,002 literÒ# "},
        {8, {Drag(3, 2, 9), Drag(1, 1, 3)}, "L", "Här alltså tre tiondels liter) "},
        {9, {Drag(3, 2, 9), Drag(1, 1, 3)}, "F", "Omvandla 3 liter till dl   \n"},
        {9, {Drag(3, 2, 9), Drag(1, 1, 3)}, "L", "3 liter = Ó30  dl Ò  \n"},
        {11, {Drag(30, 11, 199), Drag(31, 11, 199), Drag(1, 1, 3)}, "L", "31 dl = Ó3,1 literÒ  \n"},
        {10, {Drag(123, 11, 199), Drag(1, 1, 3)}, "F", "Omvandla 1,23 liter till dl   \n"},
        {10, {Drag(123, 11, 199), Drag(1, 1, 3)}, "S", "1,23 liter = Ó12,3  dl Ò# "},
        {16, {Drag(11, 11, 199), Drag(2, 1, 2)}, "S", "11 liter = Ó0,011 klÒ# "},
        {15, {Drag(2, 2, 9), Drag(2, 1, 2)}, "S", "2 liter = Ó0,002 klÒ# "},
        {14, {Drag(3, 2, 9), Drag(1, 1, 2)}, "L", "Här alltså tre hundra liter) "},
        // Length and mass.
        {18, {Drag(7, 2, 9), Drag(1, 1, 3)}, "L", "ÓSvar:Ò \n7 dm = Ó0,7 meterÒ  \n(dm är förkortning för decimeter. Deci betyder tiondel. Här alltså sju tiondels meter) "},
        {18, {Drag(7, 2, 9), Drag(1, 1, 3)}, "S", "#7 dm = Ó0,7 meterÒ# "},
        {18, {Drag(7, 2, 9), Drag(1, 1, 3)}, "F", "Omvandla 7 dm till meter  \n"},
        {19, {Drag(4, 2, 9), Drag(1, 1, 3)}, "F", "Omvandla 4 meter till dm   \n"},
        {19, {Drag(4, 2, 9), Drag(1, 1, 3)}, "L", "4 meter = Ó40  dm Ò "},
        {36, {Drag(123, 11, 199), Drag(3, 1, 3)}, "F", "Omvandla 1230 kilogram till ton  \n"},
        {36, {Drag(123, 11, 199), Drag(3, 1, 3)}, "L", "1230 kilogram = #Ó1,23 tonÒ#  \n(Ton utan prefix är annat namn på 1000 kg.) "},
        {36, {Drag(123, 11, 199), Drag(3, 1, 3)}, "S", "#1230 kilogram = Ó1,23 tonÒ# "},
        {27, {Drag(57, 11, 199), Drag(2, 1, 3)}, "F", "Omvandla 0,057 km till meter  \n"},
        {27, {Drag(57, 11, 199), Drag(2, 1, 3)}, "L", "#0,057 km = Ó57 meterÒ#  \n(km betyder kilometer."},
        {25, {Drag(9, 2, 9), Drag(3, 1, 3)}, "S", "9 meter = Ó0,0009 milÒ# "},
        {26, {Drag(11, 11, 199), Drag(3, 1, 3)}, "S", "110 meter = Ó0,011 milÒ# "},
        {29, {Drag(4, 2, 9), Drag(1, 1, 3)}, "L", "#10 dg# räcker till en gram."},
        {35, {Drag(8, 2, 9), Drag(2, 1, 3)}, "L", "(kg betyder kilogram. Kilo betyder tusen. Varje gram är en tusendel av en kilogram.) "},
        // Large and small prefixes.
        {49, {Drag(2, 1, 3), Drag(7, 2, 9)}, "S", "#7 nm = Ó0,000000007 mÒ # "},
        {40, {Drag(3, 1, 3), Drag(7, 2, 9)}, "S", "#7 TB = Ó7000000000000 byteÒ # "},
        {49, {Drag(1, 1, 3), Drag(7, 2, 9)}, "F", "Omvandla 7 \u00b5m till  meter "},
        {44, {Drag(27, 11, 99), Drag(2, 1, 2), Drag(1, 1, 3), Drag(1, 1, 2)}, "F", "Skriv #0,027 MW (megawatt) #"},
        {44, {Drag(27, 11, 99), Drag(2, 1, 2), Drag(1, 1, 3), Drag(1, 1, 2)}, "S", "#0,027 MW = Ó2,7·10^4» WÒ# "},
        {54, {Drag(37, 11, 99), Drag(1, 1, 2), Drag(3, 1, 3)}, "S", "ÓSvar:Ò#3,7·10^-11» m = Ó37 pmÒ# "},
        {51, {Drag(3, 2, 9), Drag(2, 1, 3)}, "L", "#(tre nanometer)# "},
        // Exercise 56 runs Nr55.
        {56, {Drag(37, 11, 99), Drag(6, 1, 6), Drag(2, 1, 2)}, "S", "ÓSvar:Ò0,037 mm = Ó37 \u00b5mÒ "},
        // Exercise 55 runs Nr56, the current from power and voltage.
        {55, {Drag(6, 1, 6), Drag(6, 1, 6)}, "F", "Effekten i en resistor är #51200 watt.# Spänninen över resistorn är #3200 volt.# "},
        {55, {Drag(6, 1, 6), Drag(6, 1, 6)}, "S", "ÓSvar:Ò  strömmen genom resistorn är #Ó16 ampere.Ò# "},
        {55, {Drag(1, 1, 6), Drag(1, 1, 6)}, "L", "8 / 4 = 2  "},
        {57, {Drag(1, 1, 3), Drag(1, 1, 9), Drag(1, 1, 3), Drag(2, 1, 2)}, "S", "ÓSvar:Ò 1 mV = 0,001 V# "},
        {57, {Drag(3, 1, 3), Drag(9, 1, 9), Drag(3, 1, 3), Drag(9, 0, 9), Drag(9, 1, 9), Drag(1, 1, 2)}, "S",
         "ÓSvar:Ò 9990 mW = 9,99 W# "},
        {57, {Drag(2, 1, 3), Drag(7, 1, 9), Drag(1, 1, 3), Drag(1, 1, 2)}, "F", "#Omvandla 70 mA till A# "},
        {57, {Drag(2, 1, 3), Drag(7, 1, 9), Drag(1, 1, 3), Drag(1, 1, 2)}, "S", "70 mA = 0,07 A# "},
    };
    for (const Fall& f : fall) {
        const auto& p = GenereraMed(kPrefix, f.typ, f.drag);
        // Only the first letter is looked at, and anything other than F or L selects the answer.
        const QString& text = f.fält[0] == 'F' ? p.Uppgiftstext : f.fält[0] == 'L' ? p.Lösningstext : p.Svarstext;
        EXPECT_TRUE(text.contains(QString::fromUtf8(f.innehåller)))
            << "typ " << f.typ << ": «" << f.innehåller << "» saknas i «" << text.toStdString() << "»";
    }
}

// The digits of a decimal text moved `steg` places (positive: multiply).
QString FlyttaKomma(const QString& tal, int steg) {
    // Works on the digits alone: the comma is taken out, its position is moved by the given steps
    // and it is put back. "1,23" moved 3 has the digits 123 and the position 1 + 3 = 4, so one
    // zero is appended and the result is "1230". Expects a text without a sign.
    QString heltal = tal.section(u',', 0, 0), dec = tal.section(u',', 1);
    QString siffror = heltal + dec;
    // Counts the digits left of the comma. After the shift it may lie past the last digit or at
    // zero and below, and the two loops that follow bring it back within the digits.
    int komma = static_cast<int>(heltal.size()) + steg;
    while (komma > siffror.size()) siffror += u'0';
    // At least one digit must stand before the comma. A zero put in front pushes the digits one
    // place right, so the position grows with it. "2" moved -3 starts at position -2 and ends as
    // 0002 with position 1, which gives "0,002".
    while (komma < 1) {
        siffror.prepend(u'0');
        ++komma;
    }
    // Zeros that the shift leaves at either end are dropped, so that the text matches how the
    // exercises write numbers. "0,057" moved 3 gives 0057 and then 57, and "9990" moved -3 gives
    // 9,990 and then 9,99. The last digit before the comma stays even when it is 0.
    QString h = siffror.left(komma), d = siffror.mid(komma);
    while (h.size() > 1 && h.front() == u'0') h.remove(0, 1);
    while (!d.isEmpty() && d.back() == u'0') d.chop(1);
    // A whole number gets no comma at all.
    return d.isEmpty() ? h : h + u',' + d;
}

TEST_F(PrefixTest, OmvandlingarnaRäknasOmExakt) {
    // Powers of ten relative to liter, meter and gram, which all stand at 0. A conversion factor
    // is the difference between two entries, meaningful only within one kind of quantity. A mil is
    // 10^4 meter and a ton 10^6 gram.
    const std::map<QString, int> potens = {
        {"ml", -3}, {"cl", -2}, {"dl", -1}, {"liter", 0}, {"hl", 2}, {"kl", 3}, {"mm", -3}, {"cm", -2}, {"dm", -1},
        {"meter", 0}, {"hm", 2},  {"km", 3},  {"mil", 4},   {"mg", -3},    {"cg", -2}, {"dg", -1}, {"gram", 0},
        {"hg", 2},    {"kg", 3},  {"kilogram", 3}, {"ton", 6}};
    for (int frö = 1; frö <= 200; ++frö) {
        for (int typ = 8; typ <= 37; ++typ) {
            // Adding the type to the seed gives the types different seeds within a round.
            const auto& p = GenereraMedFrö(kPrefix, typ, frö * 17 + typ);
            // The pattern is open at the end because the spacing after the target unit differs
            // between exercises. The size check must come before the groups are used: the whole
            // match and three groups make four.
            const auto c = Fånga(p.Uppgiftstext, "^Omvandla ([\\d,]+) (\\w+) till (\\w+) ");
            ASSERT_EQ(c.size(), 4);
            const QString v = c[1];
            // Pattern 9 (26, 36) gives ten times a number; no other ends in 0.
            EXPECT_EQ(v.endsWith(u'0'), typ == 26 || typ == 36) << v.toStdString();
            // The number is multiplied by ten to the power of source minus target. For 1,05 dl to
            // cl that is -1 - (-2) = 1 step, giving 10,5.
            const QString w = FlyttaKomma(v, potens.at(c[2]) - potens.at(c[3]));
            const QString väntad = Txt(v, " ", c[2], " = Ó", w);
            EXPECT_TRUE(p.Svarstext.contains(väntad)) << typ << ": " << p.Svarstext.toStdString() << " / " << väntad.toStdString();
            // Some solutions have a # between the equals sign and the bold result, as in "1230
            // kilogram = #Ó1,23 tonÒ#", so the marks are removed before the search. The answer is
            // searched as it stands.
            EXPECT_TRUE(QString(p.Lösningstext).remove(u'#').contains(väntad)) << typ;
            EXPECT_EQ(p.Svarstext.count(u'#'), 2) << typ;
            // Number and unit must lie inside the same bold span. Some exercises write "Ó12,3  dl
            // Ò" and others "Ó10,5 clÒ", so one or two extra spaces are accepted.
            EXPECT_TRUE(p.Svarstext.contains(QRegularExpression(QStringLiteral("Ó%1 ? ?%2 ?Ò").arg(QRegularExpression::escape(w), c[3]))))
                << p.Svarstext.toStdString();
        }
    }
}

TEST_F(PrefixTest, ElektriskaEnheterRäknasOmExakt) {
    for (int frö = 1; frö <= 200; ++frö) {
        const auto& p57 = GenereraMedFrö(kPrefix, 57, frö);
        const auto c = Fånga(p57.Uppgiftstext, "#Omvandla (\\d+) m([VAW]) till ([VAW])# ");
        // Only the prefix may disappear: the unit letter must be the same on both sides, and the
        // expected value is the number moved three places down, 70 mA to 0,07 A.
        EXPECT_EQ(c[2], c[3]);
        EXPECT_TRUE(H(c[1]) >= 1 && H(c[1]) <= 9990) << c[1].toStdString();
        EXPECT_EQ(p57.Svarstext, Txt("ÓSvar:Ò ", c[1], " m", c[2], " = ", FlyttaKomma(c[1], -3), " ", c[2], "# ", NyRad()));
        const auto& p55 = GenereraMedFrö(kPrefix, 55, frö);
        const auto e = Fånga(p55.Uppgiftstext, "#(\\d+) watt.*#(\\d+) volt");
        // The power must be a whole multiple of the voltage. Otherwise the integer division below
        // would cut off decimals, and the current could not be written as a whole number of
        // amperes.
        ASSERT_EQ(H(e[1]) % H(e[2]), 0);
        EXPECT_TRUE(p55.Svarstext.contains(QStringLiteral("#Ó%1 ampere").arg(H(e[1]) / H(e[2]))));
        EXPECT_TRUE(p55.Lösningstext.contains(QStringLiteral("%1 / %2 = %3  ").arg(e[1], e[2]).arg(H(e[1]) / H(e[2]))));
    }
}

// Patterns 7, 8 and 9 of both families: the two sides of each equation
// are the same quantity, checked by moving the comma by the exponents.
TEST_F(PrefixTest, StoraOchSmåPrefixRäknasOmExakt) {
    // Here the power belongs to the prefix alone, and the unit letter is captured separately. The
    // micro sign is U+00B5, as in the exercise texts.
    const std::map<QString, int> potens = {{"k", 3}, {"M", 6}, {"G", 9}, {"T", 12}, {"m", -3},
                                           {QStringLiteral("\u00b5"), -6}, {"n", -9}, {"p", -12}};
    for (int frö = 1; frö <= 200; ++frö) {
        for (int typ : {44, 53}) {
            const auto& p = GenereraMedFrö(kPrefix, typ, frö);
            const auto c = Fånga(p.Svarstext, "#([\\d,]+) (.)([WBm]) = Ó([\\d,]+)·10\\^(-?\\d+)» ([WBm])Ò");
            // From prefix to power of ten: the mantissa is the number moved by the prefix's power
            // minus the written exponent. 0,027 MW with 10^4 is moved 6 - 4 = 2 places and gives
            // 2,7.
            EXPECT_EQ(FlyttaKomma(c[1], potens.at(c[2]) - static_cast<int>(H(c[5]))), c[4]) << p.Svarstext.toStdString();
            EXPECT_EQ(c[3], c[6]);
        }
        for (int typ : {45, 54}) {
            const auto& p = GenereraMedFrö(kPrefix, typ, frö);
            const auto c = Fånga(p.Svarstext, "([\\d,]+)·10\\^(-?\\d+)» ([WBm]) = Ó([\\d,]+) (.)([WBm])Ò");
            // The opposite direction, so the signs change places. 3,7·10^-11 m in pm is moved -11
            // + 12 = 1 place and gives 37.
            EXPECT_EQ(FlyttaKomma(c[1], static_cast<int>(H(c[2])) - potens.at(c[5])), c[4]) << p.Svarstext.toStdString();
            EXPECT_EQ(c[3], c[6]);
        }
        for (int typ : {46, 56}) {
            const auto& p = GenereraMedFrö(kPrefix, typ, frö);
            const auto c = Fånga(p.Svarstext, "([\\d,]+) (.)([WBm]) = Ó([\\d,]+) (.)([WBm])Ò");
            // From prefix to prefix the unit cancels out. 0,037 mm in µm is moved -3 + 6 = 3
            // places and gives 37.
            EXPECT_EQ(FlyttaKomma(c[1], potens.at(c[2]) - potens.at(c[5])), c[4]) << p.Svarstext.toStdString();
            EXPECT_TRUE(p.Uppgiftstext.startsWith(Txt("Omvandla ", c[1], " ", c[2], c[3], " till ", c[5], c[6])));
            // Neither side may need more than three decimals.
            for (const QString& tal : {c[1], c[4]}) EXPECT_LE(tal.section(u',', 1).size(), 3);
        }
    }
}

TEST_F(PrefixTest, PrefixenFörekommerEnGångOchBetydelsernaStämmer) {
    const std::map<QString, QString> betydelse = {
        {"milli", "tusendel"}, {"kilo", "tusen"}, {"hekto", "hundra"}, {"deci", "tiondel"}, {"centi", "hundradel"}};
    for (int frö = 1; frö <= 50; ++frö) {
        const auto& p6 = GenereraMedFrö(kPrefix, 6, frö);
        const QRegularExpression rad(QStringLiteral("#Ó([A-E]) /Ò (\\w+) - Ó(\\w+)Ò#"));
        QStringList sedda;
        // The table has exactly five prefixes and at() throws for any other, so five different
        // ones after removing duplicates means that each of them occurs.
        for (auto it = rad.globalMatch(p6.Svarstext); it.hasNext();) {
            const auto m = it.next();
            EXPECT_EQ(betydelse.at(m.captured(2)), m.captured(3));
            sedda << m.captured(2);
        }
        sedda.removeDuplicates();
        EXPECT_EQ(sedda.size(), 5);
        const auto& p5 = GenereraMedFrö(kPrefix, 5, frö);
        const QRegularExpression läs(QStringLiteral("#Ó([A-E]) /Ò (\\w+) - Ó(\\w+)Ò#"));
        int rader = 0;
        // The rows are counted because a pattern that matched nothing would skip the loop and its
        // checks, and the test would pass without having compared anything.
        for (auto it = läs.globalMatch(p5.Svarstext); it.hasNext(); ++rader) {
            const auto m = it.next();
            // The short form is the prefix's letter and the unit's letter.
            const QString kort = m.captured(2), namn = m.captured(3);
            // A name that ends in neither meter nor liter is taken to be a weight and gets g. The
            // short form is then the name's first letter and this one, so centiliter must be cl.
            const QChar enhet = namn.endsWith(QStringLiteral("meter"))   ? u'm'
                                : namn.endsWith(QStringLiteral("liter")) ? u'l'
                                                                         : u'g';
            EXPECT_EQ(kort, QString(namn.front()) + enhet) << namn.toStdString();
        }
        EXPECT_EQ(rader, 5);
    }
}

// Exercise 42 lists fixed lines of its own in the contents modes.
TEST_F(PrefixTest, Typ42ListarEgnaRader) {
    // The 3 that opens the expected lines is the slot number passed to KörUppgift. With the short
    // flag alone one line is listed. With the detailed flag added, the same line comes first and a
    // description follows.
    Flaggor().KortBeskrivning = true;
    KörUppgift(kPrefix, 42, 3, false);
    EXPECT_EQ(Plats(3).Uppgiftstext, QStringLiteral("#3. 3·10^9» watt / byte med lämpligt prefix # "));
    Flaggor().DetaljeradBeskrivning = true;
    KörUppgift(kPrefix, 42, 3, false);
    EXPECT_EQ(Plats(3).Uppgiftstext,
              QStringLiteral("#3. 3·10^9» watt / byte med lämpligt prefix # ") + NyRad() +
                  "#Ental · 10^(6, 9 eller 12)» watt# eller byte skall skrivas med hjälp av lämpligt prefix i st. f. "
                  "tiopotens. " + NyRad());
    // Exercise 41 serves as the comparison, with both flags still on.
    KörUppgift(kPrefix, 41, 3, false);
    EXPECT_TRUE(Plats(3).Uppgiftstext.startsWith(QStringLiteral("#3. Skriv miljoner W med lämpligt prefix# ")));
    // Both flags are put back by hand. The comparisons above are EXPECT, so this line is reached
    // even when one of them fails.
    Flaggor().KortBeskrivning = Flaggor().DetaljeradBeskrivning = false;
}

TEST_F(PrefixTest, FigurbegäranOchOkändaNummerLämnarPlatsen) {
    GenereraMedFrö(kPrefix, 10, 3);
    // A copy, since the calls below work on the same slot. Requests for the figures "f" and "s",
    // and the numbers 0 and 58, must leave the question as it was.
    const QString före = Plats(1).Uppgiftstext;
    for (const char* bild : {"f", "s"}) KörUppgift(kPrefix, 10, 1, false, QString::fromUtf8(bild));
    for (int nr : {0, 58}) KörUppgift(kPrefix, static_cast<Byte>(nr), 1, false);
    EXPECT_EQ(Plats(1).Uppgiftstext, före);
}

}  // namespace
}  // namespace zok::test
