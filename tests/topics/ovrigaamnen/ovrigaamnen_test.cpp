// The other-subjects topic: its dispatcher, every type's answer recomputed
// from the numbers its question shows, and the worked cases.

#include "../momentfixtur.h"

#include "core/txt.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "topics/ovrigaamnen/ovrigaamnen.h"

#include <cmath>
#include <map>

namespace zok::test {
namespace {

constexpr int kMoment = 65;
// Seeds 0 to 199 for a type whose draws are checked in bulk. The failure output prints the seed in
// most places, so a failing question can be generated again.
constexpr int kFrön = 200;

// t / n rounded half up to d decimals, written with a decimal comma;
// trailing zeros dropped unless nollor.
QString Avrundat(long long t, long long n, int d, bool nollor = false) {
    // Whole-number arithmetic throughout: (2·t·skala + n) / (2·n) is t·skala/n plus one half, cut
    // down to a whole number. For 2936/9000 with d = 4 that is 58729000 / 18000 = 3262, written
    // 0,3262. It needs t at least 0 and n above 0, because integer division cuts toward zero and a
    // negative t would round the wrong way.
    long long skala = 1;
    for (int i = 0; i < d; ++i) skala *= 10;
    const long long v = (2 * t * skala + n) / (2 * n);
    QString s = QString::number(v / skala);
    if (d > 0) {
        // The remainder loses its leading zeros as a number, so they are put back. 660/550000 with
        // d = 5 gives v = 120, padded to 00120 and then trimmed to 0,0012.
        QString dec = QString::number(v % skala).rightJustified(d, '0');
        if (!nollor) {
            while (dec.endsWith('0')) dec.chop(1);
        }
        // When the trimming has eaten all the decimals the comma goes too, so a whole value reads
        // 129 and not "129,".
        if (!dec.isEmpty()) s += ',' + dec;
    }
    return s;
}

// "5,5" read as tenths (55) and so on: the digits of a decimal text scaled by 10^d.
long long Skalat(const QString& text, int d) {
    // A text without a comma gives a single part and counts as having no decimals, so "9" with d =
    // 1 becomes 90.
    const QStringList delar = text.split(',');
    QString dec = delar.size() > 1 ? delar[1] : QString();
    // Pads on the right but does not cut: "8,87" with d = 2 is 887. A text with more than d
    // decimals would come out scaled too high, so d must be at least the number of decimals the
    // question can show.
    dec = dec.leftJustified(d, '0');
    return (delar[0] + dec).toLongLong();
}

// The ASCII table of the test: characters in code order from a start code.
int Kod(QChar c) {
    // Each row is a run of consecutive codes, so a code is the row's start plus the position in
    // the row: c is 97 + 2 = 99. Blanks and letters such as å are in no row.
    const std::vector<std::pair<QString, int>> block{
        {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), 65},
        {QStringLiteral("abcdefghijklmnopqrstuvwxyz"), 97},
        {QStringLiteral("0123456789"), 48}};
    for (const auto& [tecken, start] : block) {
        const auto i = tecken.indexOf(c);
        if (i >= 0) return start + static_cast<int>(i);
    }
    // ADD_FAILURE marks the test as failed without stopping it, so the -1 still goes into the
    // caller's comparison.
    ADD_FAILURE() << "tecken utanför tabellen";
    return -1;
}

// Writes the lowest siffror bits of n, highest first, with leading zeros kept: 65 in eight digits
// is 01000001. Bits above that width are silently dropped.
QString Binärt(int n, int siffror) {
    QString s;
    for (int i = siffror - 1; i >= 0; --i) s += (n >> i) & 1 ? '1' : '0';
    return s;
}

// Members are constructed in the order they are declared, and ut takes a reference to yta, so yta
// must stay first.
class ÖvrigaÄmnen : public Momentfixtur {
protected:
    InspelningsYta yta;   // the figure requests of the dispatcher test draw here
    MedUt ut{yta};
};

// Runs the numbers 0 to 17, thus some on both sides of the valid 1 to 14, with each picture
// string. The slot text is set to a marker before each call, and it may change only when the
// number is valid and the picture string is empty. Unknown strings such as "x" and " f" therefore
// count as figure requests and must not produce a question.
TEST_F(ÖvrigaÄmnen, DispatchernKörBaraByggdaTyperUtanFigurbegäran) {
    const QStringList bilder{"", "f", "F", "s", "S", "x", " f"};
    for (int nr = 0; nr <= 17; ++nr) {
        for (const QString& b : bilder) {
            Plats(1).Uppgiftstext = QStringLiteral("orörd");
            Momentgeneratorn(kMoment)->KörFrånFormuläret(nr, 1, false, b);
            const bool byggd = nr >= 1 && nr <= 14;
            // A figure request never changes the slot.
            EXPECT_EQ(Plats(1).Uppgiftstext != QStringLiteral("orörd"), byggd && b.isEmpty())
                << "nr " << nr << " bild «" << b.toStdString() << "»";
        }
    }
}

// With the last argument true the call fills in the heading and the version but leaves the
// question text at its marker. The headings are compared exactly, so their trailing blanks and
// their spelling are part of what is checked.
TEST_F(ÖvrigaÄmnen, HuvudpassetSkriverBaraHuvudet) {
    const std::map<int, std::pair<const char*, long long>> huvud{
        {3, {"Lättöl, promille och rattfylla  ", 181121}},
        {5, {"Datorminnen-Bit-Byte-Kilo-Mega-Giga...", 191202}},
        {10, {"Binärt tal givet. Vilket tacken enl ASC ?  ", 191210}},
        {12, {"Beräkningar mellan  Thai baht och SEK ", 190724}},
        {14, {"Upprepade insättningar - Ett års mellanrum  ", 60}}};
    for (const auto& [nr, h] : huvud) {
        Plats(1).Uppgiftstext = QStringLiteral("orörd");
        Momentgeneratorn(kMoment)->KörFrånFormuläret(nr, 1, true);
        EXPECT_EQ(Plats(1).Uppgiftsrubrik, QString::fromUtf8(h.first));
        EXPECT_EQ(Plats(1).UppgiftVersion, h.second);
        EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd"));
    }
}

// --- Answers recomputed from the questions ----------------------------------------

TEST_F(ÖvrigaÄmnen, BmiFrånKryssetOchKryssetFrånBmi) {
    for (int frö = 0; frö < kFrön; ++frö) {
        const Uppgiftsplats& p1 = GenereraMedFrö(kMoment, 1, frö);
        // The slicing below relies on this layout: three digits of height, a £ and three digits of
        // weight, as in 155£060. ASSERT stops the test here if the length differs.
        ASSERT_EQ(p1.FigurParameter.size(), 7);
        EXPECT_EQ(p1.FigurParameter, p1.FigurParameterSvar);
        const long long L = p1.FigurParameter.left(3).toLongLong(), V = p1.FigurParameter.right(3).toLongLong();
        // BMI = V / (L/100)² = V·10000 / L².
        EXPECT_TRUE(p1.Lösningstext.contains(QStringLiteral("#BMI = ß%1÷%2·%2¶# ").arg(V).arg(Avrundat(L, 100, 2, true))));
        EXPECT_TRUE(p1.Lösningstext.contains(QStringLiteral("BMI Ã %1 ").arg(Avrundat(V * 10000, L * L, 1, true)))) << frö;
        // Rounded straight from the exact quotient and not from the one-decimal value above. A BMI
        // of 19,46 is shown as 19,5 but must be answered with 19; rounding twice would give 20.
        EXPECT_EQ(Fånga(p1.Svarstext, "ungefär ([0-9]+)\\.Ò")[1], Avrundat(V * 10000, L * L, 0)) << frö;
        EXPECT_TRUE(p1.Lösningstext.contains(QStringLiteral("är #%1 cm# lång och  väger #%2 kg").arg(L).arg(V)));

        const Uppgiftsplats& p2 = GenereraMedFrö(kMoment, 2, frö);
        const long long L2 = H(Fånga(p2.Uppgiftstext, "är #([0-9]+) cm#")[1]);
        const long long B = H(Fånga(p2.Uppgiftstext, "#BMI = ([0-9]+)\\.#")[1]);
        // The weight is BMI·(L/100)², kept in whole numbers as B·L²/10000. For BMI 17 and 155 cm
        // it is 408425/10000, which rounds to 41.
        const QString x = Avrundat(B * L2 * L2, 10000, 0);
        EXPECT_TRUE(p2.Lösningstext.contains(QStringLiteral("x Ã %1 ").arg(x))) << frö;
        // The blank before each number fills it to the width the figure of type 1 gets with zeros.
        // A single blank is enough because the weight has two digits, which the limits 40 and 55
        // below confirm.
        EXPECT_EQ(p2.FigurParameter, QStringLiteral(" %1£ %2").arg(L2).arg(x));
        EXPECT_GE(x.toInt(), 40);
        EXPECT_LE(x.toInt(), 55);
    }
}

// S is tenths of a percent and V tenths of a litre. The alcohol in 33 cl is 33·S/1000 cl and the
// blood is 10·V cl, so the share is 33·S/(10000·V) and the promille value a thousand times that,
// 33·S/(10·V). With S = 20 and V = 55 these are 0,0012 and 1,2. Both are rounded from the exact
// quotient.
TEST_F(ÖvrigaÄmnen, Promille) {
    for (int frö = 0; frö < kFrön; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(kMoment, 3, frö);
        const long long S = Skalat(Fånga(p.Uppgiftstext, "står det ([0-9,]+) volymprocent")[1], 1);
        const long long V = Skalat(Fånga(p.Uppgiftstext, "ha ([0-9,]+) liter blod")[1], 1);
        const QStringList rad = Fånga(p.Lösningstext, "Ã ([0-9,]+) \n.*ungefär ([0-9,]+) promille");
        EXPECT_EQ(rad[1], Avrundat(S * 33, 10000 * V, 5)) << frö;
        EXPECT_EQ(rad[2], Avrundat(S * 33, 10 * V, 1)) << frö;
        EXPECT_TRUE(p.Svarstext.startsWith(QStringLiteral("ÓSvar:Ò ")));
    }
}

TEST_F(ÖvrigaÄmnen, BinäraTalOchMinnen) {
    for (int frö = 0; frö < 40; ++frö) {
        Uppgiftsplats& p4 = GenereraMedFrö(kMoment, 4, frö);
        const int N = static_cast<int>(H(Fånga(p4.Uppgiftstext, "tal ([0-9]+) i binär")[1]));
        // From 249 to 254 the five highest of the eight bits are ones and at least one of the
        // three lowest is zero, so the number never coincides with 255, the answer to the second
        // question.
        EXPECT_GE(N, 249);
        EXPECT_LE(N, 254);
        EXPECT_TRUE(p4.Svarstext.contains(QStringLiteral(" blir %1 i binär").arg(Binärt(N, 8))));
        EXPECT_TRUE(p4.Lösningstext.contains(QStringLiteral("ÓSvar: 255 Ò")));

        Uppgiftsplats& p5 = GenereraMedFrö(kMoment, 5, frö);
        const QStringList f = Fånga(p5.Uppgiftstext, "minne med ([0-9]+) (miljoner|miljarder|biljoner)  byte");
        // The pattern above admits just these three words, so the lookup with at() cannot throw
        // once the question has matched.
        const std::map<QString, QString> förk{{"miljoner", "MB"}, {"miljarder", "GB"}, {"biljoner", "TB"}};
        EXPECT_EQ(p5.Svarstext, QStringLiteral("ÓSvar:Ò %1 %2  byte kan skrivas %1 %3. %4")
                                    .arg(f[1], f[2], förk.at(f[2]), NyRad()));
    }
    // Types 6 and 7 are checked at one seed against fixed counts, 16 and 256.
    EXPECT_TRUE(GenereraMedFrö(kMoment, 6, 1).Svarstext.contains(QStringLiteral("Ó%1Ò").arg(2 * 2 * 2 * 2)));
    EXPECT_TRUE(GenereraMedFrö(kMoment, 7, 1).Svarstext.contains(QStringLiteral(" %1 olika").arg(1 << 8)));
}

// The four types are two pairs of opposite directions: 8 goes from text to codes and 9 back, 10
// from binary to a character and 11 back. Kod is the common yardstick, so the tests compare codes
// whichever side the question shows.
TEST_F(ÖvrigaÄmnen, AscKoden) {
    for (int frö = 0; frö < kFrön; ++frö) {
        const Uppgiftsplats& p8 = GenereraMedFrö(kMoment, 8, frö);
        const QStringList a = Fånga(p8.Svarstext, "Texten (...) motsvaras av numren#Ó ([0-9 ]+)Ò#");
        EXPECT_EQ(a[2], QStringLiteral("%1 %2 %3").arg(Kod(a[1][0])).arg(Kod(a[1][1])).arg(Kod(a[1][2])));
        EXPECT_TRUE(p8.Uppgiftstext.contains(QStringLiteral("´´ %1´´").arg(a[1])));

        const Uppgiftsplats& p9 = GenereraMedFrö(kMoment, 9, frö);
        const QStringList k = Fånga(p9.Uppgiftstext, "nummer #([0-9]+) ([0-9]+) ([0-9]+) \\?#");
        const QString ord = Fånga(p9.Svarstext, "Texten Ó(...)Ò")[1];
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Kod(ord[i]), k[i + 1].toInt()) << frö;

        const Uppgiftsplats& p10 = GenereraMedFrö(kMoment, 10, frö);
        const QString b10 = Fånga(p10.Uppgiftstext, "binära talet ([01]{8}) \\?#")[1];
        const QString z10 = Fånga(p10.Svarstext, "tecknet Ó(.)Ò")[1];
        EXPECT_EQ(Binärt(Kod(z10[0]), 8), b10) << frö;

        const Uppgiftsplats& p11 = GenereraMedFrö(kMoment, 11, frö);
        const QString z11 = Fånga(p11.Uppgiftstext, "tecknet ´´(.)´´")[1];
        // The pattern accepts any number of binary digits; the comparison is what demands eight,
        // leading zero included.
        EXPECT_EQ(Fånga(p11.Svarstext, "talet #Ó([01]+)Ò")[1], Binärt(Kod(z11[0]), 8)) << frö;
        EXPECT_TRUE(p11.Lösningstext.contains(QStringLiteral("nummer %1 i").arg(Kod(z11[0]))));
    }
}

TEST_F(ÖvrigaÄmnen, Valutor) {
    for (int frö = 0; frö < kFrön; ++frö) {
        const Uppgiftsplats& p12 = GenereraMedFrö(kMoment, 12, frö);
        const QStringList q = Fånga(p12.Uppgiftstext, "köper #([0-9]+) THB# och betalar #([0-9]+) SEK#.*#([0-9]+)# baht");
        const long long B = H(q[1]), K = H(q[2]), M = H(q[3]);
        // Dividing by 10000 would merely move the comma in K, and that amount must not turn up in
        // the question.
        EXPECT_NE(B, 10000);
        const QString pText = Avrundat(K, B, 4, true);
        // The rounded price is read back as ten-thousandths, so the product is built on the number
        // the reader sees: 2936/9000 is shown as 0,3262, and 100·3262/10000 rounds to 33.
        const long long p = Skalat(pText, 4);
        const QString S = Avrundat(M * p, 10000, 0);
        EXPECT_TRUE(p12.Lösningstext.contains(QStringLiteral("SEK Ã %1 SEK").arg(pText))) << frö;
        EXPECT_TRUE(p12.Lösningstext.contains(QStringLiteral("%1 · %2 Ã %3").arg(M).arg(pText, S))) << frö;
        EXPECT_TRUE(p12.Svarstext.contains(QStringLiteral("ungefär %1 SEK").arg(S))) << frö;

        const Uppgiftsplats& p13 = GenereraMedFrö(kMoment, 13, frö);
        const QStringList h = Fånga(p13.Uppgiftstext, "på #([0-9]+) SEK#.*motsvarar #([0-9,]+) euro");
        // The euro amount is read in hundredths and the solution uses a ten-thousandth of that per
        // krona: 8,87 becomes 887 and the price 0,0887.
        const long long Hk = H(h[1]), e = Skalat(h[2], 2);
        EXPECT_NE(e, 890);
        // The product of a whole amount and a four-decimal price fits in four decimals, so nothing
        // is rounded here and the row has an equals sign. The price keeps its trailing zeros while
        // the product drops them.
        EXPECT_TRUE(p13.Lösningstext.contains(
            QStringLiteral("%1 · %2 =  %3 ").arg(Hk).arg(Avrundat(e, 10000, 4, true), Avrundat(Hk * e, 10000, 4))))
            << frö;
        EXPECT_TRUE(p13.Svarstext.contains(QStringLiteral("cirka %1 euro").arg(Avrundat(Hk * e, 10000, 0)))) << frö;
    }
}

TEST_F(ÖvrigaÄmnen, UpprepadeInsättningar) {
    for (int frö = 0; frö < kFrön; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(kMoment, 14, frö);
        const long long a = H(Fånga(p.Uppgiftstext, "in #([0-9]+)#kr")[1]);
        const long long p10 = Skalat(Fånga(p.Uppgiftstext, "tiden #([0-9,]+)%")[1], 1);
        const int g = static_cast<int>(H(Fånga(p.Uppgiftstext, "före ([0-9]+)-års")[1]));
        // The number of deposits is read from the exponent in the worked solution, and the checks
        // below hold it to at least 5 and below the year named in the question.
        const int n = static_cast<int>(H(Fånga(p.Lösningstext, "#s = ß[0-9]+·\\([0-9,]+\\^([0-9]+)»")[1]));
        EXPECT_GE(n, 5);
        EXPECT_LT(n, g);
        // p10 is tenths of a percent, so 10,0 % is read as 100 and gives k = 1,1. The formula
        // divides by k - 1 and thus needs a rate above zero.
        const long double k = 1 + p10 / 1000.0L;
        // The geometric sum of n yearly deposits where the last one has earned no interest:
        // 1000·(1,1^5 - 1)/0,1 = 6105,10.
        const long double S = a * (std::pow(k, n) - 1) / (k - 1);
        const long long hundradelar = std::llround(S * 100);
        // The hundredths are padded to two digits, so 610510 is written 6105,10 and 5 hundredths
        // would read 05.
        const QString väntat = QStringLiteral("%1,%2").arg(hundradelar / 100).arg(hundradelar % 100, 2, 10, QChar('0'));
        EXPECT_TRUE(p.Svarstext.contains(QStringLiteral("Beloppet är #Ó%1 krÒ").arg(väntat))) << frö;
        EXPECT_TRUE(p.Lösningstext.endsWith(p.Svarstext));
    }
}

// --- Worked cases ----------------------------------------------------------------------

TEST_F(ÖvrigaÄmnen, RäknadeExempel) {
    // Drag takes the wanted value and then the range it is drawn from. Here height draw 0 gives
    // 155 cm and weight draw 1 gives 60 kg, padded to 060; weight draw 6 on the next case gives
    // 110, which fills the three places by itself.
    const Uppgiftsplats& a = GenereraMed(kMoment, 1, {Drag(0, 0, 4), Drag(1, 0, 6)});
    EXPECT_EQ(a.FigurParameter, QStringLiteral("155£060"));
    EXPECT_EQ(GenereraMed(kMoment, 1, {Drag(0, 0, 4), Drag(6, 0, 6)}).FigurParameter, QStringLiteral("155£110"));
    const Uppgiftsplats& b = GenereraMed(kMoment, 1, {Drag(1, 0, 4), Drag(0, 0, 6)});
    EXPECT_TRUE(b.Lösningstext.contains(QStringLiteral("#BMI = ß50÷1,60·1,60¶# ")));
    EXPECT_TRUE(b.Lösningstext.contains(QStringLiteral("BMI Ã 19,5 ")));
    // 50/(1,60·1,60) is 19,53, shown as 19,5 in the solution and as 20 in the answer.
    EXPECT_TRUE(b.Svarstext.contains(QStringLiteral("Óungefär 20.Ò")));
    // Height 155, p 90: BMI 17 given, so x = 17·1,55·1,55 = 40,84, written 41 and crossed there.
    const Uppgiftsplats& c =
        GenereraMed(kMoment, 2, {Drag(1, 1, 21), Drag(0, 0, 4), Drag(1, 1, 4), Drag(90, 90, 95)});
    EXPECT_TRUE(c.Uppgiftstext.contains(QStringLiteral("#BMI = 17.#")));
    EXPECT_TRUE(c.Lösningstext.contains(QStringLiteral("17·1,55·1,55 = x  \nx Ã 41 ")));
    EXPECT_EQ(c.FigurParameter, QStringLiteral(" 155£ 41"));

    // Blood alcohol: S 2,0, V 5,5, the first man's name.
    const Uppgiftsplats& p3 = GenereraMed(kMoment, 3, {Drag(20, 18, 22), Drag(1, 1, 21), Drag(55, 51, 59)});
    EXPECT_TRUE(p3.Uppgiftstext.contains(QStringLiteral("står det 2,0 volymprocent")));
    EXPECT_TRUE(p3.Lösningstext.contains(QStringLiteral(" 550 cl ")));
    EXPECT_TRUE(p3.Lösningstext.contains(QStringLiteral("0,02 · 33 cl = 0,66 cl")));
    EXPECT_TRUE(p3.Lösningstext.contains(QStringLiteral("0,66 / 550 Ã 0,0012")));
    EXPECT_TRUE(p3.Svarstext.contains(QStringLiteral("ungefär 1,2 promille")));

    const Uppgiftsplats& p4 = GenereraMed(kMoment, 4, {Drag(249, 249, 254)});
    EXPECT_TRUE(p4.Svarstext.contains(QStringLiteral("11111001")));
    // 249 is 6 less than 255, and those 6 are the missing four and two.
    EXPECT_TRUE(p4.Svarstext.contains(QStringLiteral("Här saknas ett fyrtal och ett tvåtal. ")));
    // The short answer answers the second question too: eight ones, 255.
    EXPECT_TRUE(p4.Svarstext.endsWith(
        Txt("Ó255Ò är det största talet som kan skrivas binärt med åtta siffror. ", NyRad())))
        << p4.Svarstext.toStdString();

    const Uppgiftsplats& p8 = GenereraMed(kMoment, 8, {Drag(2, 1, 16)});
    EXPECT_TRUE(p8.Svarstext.contains(QStringLiteral("Ack motsvaras av numren#Ó 65 99 107Ò#")));

    const Uppgiftsplats& p11 = GenereraMed(kMoment, 11, {Drag(1, 1, 3), Drag(65, 65, 90)});
    EXPECT_TRUE(p11.Svarstext.contains(QStringLiteral("tecknet A innehåller binära talet #Ó01000001Ò")));

    // Baht: r 3,065, B 9000, M 100: 2936 SEK, 0,3262 from the shown numbers, 33.
    const Uppgiftsplats& p12 = GenereraMed(kMoment, 12, {Drag(1, 1, 2), Drag(1, 1, 21), Drag(3, 1, 7), Drag(2, 1, 2),
                                                         Drag(9, 7, 13), Drag(20, 15, 25)});
    // The price comes from the whole kronor in the question. Working from the rate 3,065 directly
    // would give 0,3263 instead.
    EXPECT_TRUE(p12.Lösningstext.contains(QStringLiteral("#ß2936÷9000¶  SEK Ã 0,3262 SEK#")));
    EXPECT_TRUE(p12.Lösningstext.contains(QStringLiteral("100 · 0,3262 Ã 33")));

    const Uppgiftsplats& p13 = GenereraMed(kMoment, 13, {Drag(14, 13, 18), Drag(56, 3, 95), Drag(2, 1, 6)});
    EXPECT_TRUE(p13.Lösningstext.contains(QStringLiteral("1456 · 0,0887 =  129,1472 ")));
    EXPECT_TRUE(p13.Svarstext.contains(QStringLiteral("cirka 129 euro")));
    const Uppgiftsplats& p13b = GenereraMed(kMoment, 13, {Drag(18, 13, 18), Drag(75, 3, 95), Drag(3, 1, 6)});
    EXPECT_TRUE(p13b.Lösningstext.contains(QStringLiteral("1875 · 0,0888 =  166,5 ")));
    // 166,5 lies exactly halfway and must go up to 167.
    EXPECT_TRUE(p13b.Svarstext.contains(QStringLiteral("cirka 167 euro")));

    // Deposits: a 1000, p 10,0, n 5.
    const Uppgiftsplats& p14 =
        GenereraMed(kMoment, 14, {Drag(1, 1, 10), Drag(2, 1, 2), Drag(1, 1, 5), Drag(10, 10, 50), Drag(1, 1, 21),
                                  Drag(1, 1, 2), Drag(100, 41, 158), Drag(18, 18, 21), Drag(5, 5, 17)});
    // The rate keeps its zero decimal in the question, while the growth factor in the solution is
    // written 1,1 without trailing zeros.
    EXPECT_TRUE(p14.Uppgiftstext.contains(QStringLiteral("tiden #10,0%.#")));
    EXPECT_TRUE(p14.Lösningstext.contains(QStringLiteral("#s = ß1000·(1,1^5» - 1)÷1,1 - 1¶ #")));
    EXPECT_TRUE(p14.Svarstext.contains(QStringLiteral("#Ó6105,10 krÒ")));
}

}  // namespace
}  // namespace zok::test
