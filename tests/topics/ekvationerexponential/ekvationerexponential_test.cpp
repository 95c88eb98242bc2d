// Exponential equations (topic 13) and what it shares with base-10
// logarithms (topic 41): the header-only pass, the dispatchers, every answer
// recomputed from the numbers read back out of the question, the text
// checks over both topics and the worked cases.

#include "../talallmant/talallmant_fixtur.h"

#include "core/dispatcher.h"
#include "core/generator.h"
#include "core/taltext.h"
#include "core/txt.h"

#include <QRegularExpression>

#include <cmath>

namespace zok::test::exponentialekv {
namespace {

// These two topics are tested together because types 5 and 6 of topic 13 come out as topic 41's.
// In the loops below, topic 41 has types 1 to 24 and topic 13 has types 1 to 13, so a new type
// means raising those counts and the first unused numbers, 25 and 14.
constexpr int kEkv = 13;
constexpr int kLg = 41;

class EkvationerExponential : public Momentfixtur {};

// Gives a double, so its results are compared with a tolerance. Exakt reads the same kind of
// decimal-comma text as a fraction and is used where the value must agree exactly. Text it can't
// read is recorded as a failure, and the test then goes on with a default fraction.
double Värde(const QString& s) { return LäsTal(KommaTillpunkt(s)); }
Bråktal Exakt(const QString& s) {
    const auto v = LäsDecimalBråk(s);
    EXPECT_TRUE(v.has_value()) << s.toStdString();
    return v.value_or(Bråktal{});
}
// Builds 10^k without floating point. A positive k multiplies the numerator, a negative k the
// denominator, and k = 0 leaves 1/1, so k = -3 gives 1/1000. That lets 0,001 in a question be
// compared by equality.
Bråktal Tiopot(long long k) {
    Bråktal r{1, 1};
    for (long long i = 0; i < k; ++i) r.t *= 10;
    for (long long i = 0; i > k; --i) r.n *= 10;
    return r;
}
// The draw that makes the unknown an x. It has to stand where the generator asks for its letter,
// which differs by type: second for type 3, first for 8 and 11, last for 12.
const double kX = Drag('x', 'x', 'z');
// The three-decimal answer v shows the value w.
void TreDecimaler(const QString& v, double w) {
    // Characters after the comma are counted, so "2,066" gives 5 - 1 - 1 = 3 and a dropped final
    // zero would fail. The value may then differ from w by half a unit in the third decimal, with
    // 1e-12 added for binary rounding right at the limit.
    EXPECT_EQ(v.size() - v.indexOf(u',') - 1, 3) << v.toStdString();
    EXPECT_LE(std::fabs(Värde(v) - w), 0.0005 + 1e-12) << v.toStdString() << " " << w;
}

// A header-only run may touch the heading, search marks, version and calculator flag, and nothing
// else in the slot. Unknown type numbers must leave the slot's question as it was.
TEST_F(EkvationerExponential, KortSkriverFyraFältOchDispatchernLämnarAnnat) {
    struct Fall { int moment, antal; };
    for (const Fall f : {Fall{kLg, 24}, Fall{kEkv, 13}}) {
        for (int typ = 1; typ <= f.antal; ++typ) {
            Uppgiftsplats& p = Plats(1);
            // Marker values that no generator would produce, so a field that was written by
            // mistake shows up. The heading, search marks and version are instead reset to empty
            // or -1, so that a field left unwritten shows up.
            p.Uppgiftstext = p.Lösningstext = p.Svarstext = p.Uppgiftsbeskrivning = QStringLiteral("förut");
            p.HarFigur = true;
            p.Skrivrader = 99;
            p.SkärmFaktor = 98;
            p.Uppgiftsrubrik.clear();
            p.Sökmärken.clear();
            p.UppgiftVersion = -1;
            KörUppgift(static_cast<Byte>(f.moment), static_cast<Byte>(typ), 1, true);
            EXPECT_EQ(p.Uppgiftstext, QStringLiteral("förut")) << f.moment << " " << typ;
            EXPECT_EQ(p.Lösningstext, QStringLiteral("förut"));
            EXPECT_EQ(p.Svarstext, QStringLiteral("förut"));
            EXPECT_EQ(p.Uppgiftsbeskrivning, QStringLiteral("förut"));
            EXPECT_TRUE(p.HarFigur);
            EXPECT_EQ(p.Skrivrader, 99);
            EXPECT_EQ(p.SkärmFaktor, 98);
            EXPECT_FALSE(p.Uppgiftsrubrik.isEmpty());
            EXPECT_FALSE(p.Sökmärken.isEmpty());
            EXPECT_GT(p.UppgiftVersion, 0);
            // The calculator flag isn't reset before the run. It has to be written for each type,
            // false as well as true: in topic 41 it goes true, true, false, true over types 5 to
            // 8, so a value left from the previous type would be noticed.
            const bool räknare = f.moment == kLg ? (typ == 5 || typ == 6 || typ == 8) : (typ >= 5);
            EXPECT_EQ(p.MiniräknareTillåten, räknare) << f.moment << " " << typ;
        }
    }
    // 13's types 5 and 6 are 41's, header included.
    KörUppgift(kEkv, 5, 1, true);
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, QString::fromUtf8("Ange lg 23,4  (miniräknare)"));
    KörUppgift(kEkv, 6, 1, false);
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, QString::fromUtf8("lg talet = -2,32   Talet?"));
    EXPECT_TRUE(Plats(1).Uppgiftstext.startsWith(QString::fromUtf8("Tiologaritmen för ett tal är ")));

    StandardSlump().Frö(3);
    // Here antal is the first number after the last type, not the number of types as in the loop
    // above.
    for (const Fall f : {Fall{kLg, 25}, Fall{kEkv, 14}}) {
        KörUppgift(static_cast<Byte>(f.moment), 2, 1, false);
        // A copy is needed because Plats(1) is the same slot that the following runs would
        // overwrite.
        const Uppgiftsplats före = Plats(1);
        for (int nr : {0, f.antal, 100}) {
            KörUppgift(static_cast<Byte>(f.moment), static_cast<Byte>(nr), 1, false);
            EXPECT_EQ(Plats(1).Uppgiftstext, före.Uppgiftstext) << nr;
        }
        // A figure request draws nothing new: neither topic has a figure.
        Momentgeneratorn(f.moment)->KörFrånFormuläret(2, 1, false, QStringLiteral("f"));
        EXPECT_EQ(Plats(1).Uppgiftstext, före.Uppgiftstext);
        EXPECT_EQ(Plats(1).Svarstext, före.Svarstext);
    }
}

// With KortBeskrivning set, the question is replaced by the slot number and the heading, wrapped
// in # marks. The exponent in a heading must end with », or the rest of the line would be read as
// part of it.
TEST_F(EkvationerExponential, InnehållsraderMedStängdExponent) {
    Flaggor().KortBeskrivning = true;
    KörUppgift(kEkv, 1, 7, false);
    EXPECT_EQ(Plats(7).Uppgiftstext, QString::fromUtf8("#7. Lös ekv 10^x» = 10000 # "));
    EXPECT_EQ(Plats(7).Uppgiftsrubrik, QString::fromUtf8("Lös ekv 10^x» = 10000 "));
    KörUppgift(kEkv, 4, 7, false);
    EXPECT_EQ(Plats(7).Uppgiftstext, QString::fromUtf8("#7. Lös ekv lg x = 3 # "));
    // KortBeskrivning is still on here, so the detailed description is added as a second line
    // below the numbered heading.
    Flaggor().DetaljeradBeskrivning = true;
    KörUppgift(kLg, 7, 2, false);
    EXPECT_EQ(Plats(2).Uppgiftstext, Txt("#2. Ange exakt 10^lg 2,34» # ", NyRad(),
                                         "Definitionen av lg innebär #10^lg 2,3» = 2,3#  ", NyRad()));
    EXPECT_FALSE(Plats(2).HarFigur);
}

TEST_F(EkvationerExponential, BasTioSvarFrånFrågansTiopotens) {
    for (int frö = 1; frö <= 300; ++frö) {
        for (int typ : {1, 2}) {
            // Multiplying by 3 and adding the type keeps the seeds of types 1 and 2 apart: 4, 7,
            // 10 and so on against 5, 8, 11.
            const auto& p = GenereraMedFrö(kEkv, typ, frö * 3 + typ);
            const auto c = Fånga(p.Uppgiftstext, "#10\\^([xyz])» = ([\\d,]+)# $");
            // The letter found in the question is put into the pattern, so an answer given in
            // another letter doesn't match.
            const long long n = H(Fånga(p.Svarstext, Txt("Ó", c[1], " = (-?\\d)Ò").toUtf8().constData())[1]);
            EXPECT_EQ(Exakt(c[2]), Tiopot(n));
            // Type 1 has right sides from 10 to 1000000, type 2 from 1 down to 0,00001.
            EXPECT_TRUE(typ == 1 ? n >= 1 && n <= 6 : n >= -5 && n <= 0);
        }
        {
            const auto& p = GenereraMedFrö(kEkv, 3, frö);
            const auto c = Fånga(p.Uppgiftstext, "#10\\^(-?\\d)([xyz])» = ([\\d,]+)# $");
            const long long k = H(c[1]);
            // Dividing a whole number by 2, 4 or 5 gives a finite decimal, so the answer can be
            // written exactly. A 3 here would not allow that.
            EXPECT_TRUE(k == -5 || k == -4 || k == -2 || k == 2 || k == 4 || k == 5) << k;
            const QString q = Fånga(p.Svarstext, "Ó[xyz] = (-?[\\d,]+)Ò")[1];
            // The answer times k must be the whole exponent of the right side. With k = -2 and the
            // answer -1,5 the product is 3, so the question must show 1000.
            const Bråktal kq = Förkorta(Exakt(q) * Bråktal{k, 1});
            ASSERT_EQ(kq.n, 1) << q.toStdString();
            EXPECT_EQ(Exakt(c[3]), Tiopot(kq.t));
            // An exponent of 0 divided by a negative k must still be written as plain 0.
            EXPECT_NE(q, QStringLiteral("-0"));
            // Counts the lines where the letter stands directly before the equals sign. A negative
            // k needs one more, for the change of sign: -2x = 3, 2x = -3, x = -1,5. The fraction
            // line between them doesn't count, since its letter is followed by the division sign.
            EXPECT_EQ(p.Lösningstext.count(Txt(c[2], " = ")) , k < 0 ? 3 : 2);
        }
        {
            const auto& p = GenereraMedFrö(kEkv, 4, frö);
            const long long n = H(Fånga(p.Uppgiftstext, "#lg [xyz] = (-?\\d)#  $")[1]);
            EXPECT_EQ(Exakt(Fånga(p.Svarstext, "Ó[xyz] = ([\\d,]+)Ò")[1]), Tiopot(n));
        }
    }
}

TEST_F(EkvationerExponential, LogaritmlösningarRäknasOm) {
    for (int frö = 1; frö <= 300; ++frö) {
        {
            const auto& p = GenereraMedFrö(kEkv, 7, frö);
            const long long a = H(Fånga(p.Uppgiftstext, "#10\\^[xyz]» = (\\d+)# ")[1]);
            // With a = 10 the answer would be exactly 1 and no logarithm would be needed.
            EXPECT_NE(a, 10);
            TreDecimaler(Fånga(p.Svarstext, "lg \\d+ \\(Ã  (-?[\\d,]+)\\)")[1], std::log10(static_cast<double>(a)));
        }
        {
            const auto& p = GenereraMedFrö(kEkv, 8, frö);
            const auto c = Fånga(p.Uppgiftstext, "#10\\^(-?\\d)[xyz]» = (\\d+)# ");
            const long long k = H(c[1]), a = H(c[2]);
            EXPECT_TRUE(std::abs(k) >= 2);
            // From 10^(kx) = a follows kx = lg a, so the decimal value after Ã is lg a divided by
            // k, sign included.
            TreDecimaler(Fånga(p.Svarstext, "¶ \\(Ã  (-?[\\d,]+)\\)")[1], std::log10(static_cast<double>(a)) / k);
        }
        {
            const auto& p = GenereraMedFrö(kEkv, 9, frö);
            const auto c = Fånga(p.Uppgiftstext, "#(\\d+)\\^[xyz]» = (\\d+)# ");
            const long long b = H(c[1]), a = H(c[2]);
            // Equal numbers would give x = 1, and a 10 on either side would turn one of the two
            // logarithms into 1.
            EXPECT_TRUE(a != b && a != 10 && b != 10);
            TreDecimaler(Fånga(p.Svarstext, "¶ \\(Ã  (-?[\\d,]+)\\)")[1],
                         std::log10(static_cast<double>(a)) / std::log10(static_cast<double>(b)));
        }
        {
            const auto& p = GenereraMedFrö(kEkv, 10, frö);
            const auto c = Fånga(p.Uppgiftstext, "#(\\d+)\\^(-?\\d)[xyz]» = (\\d+)# ");
            const long long b = H(c[1]), k = H(c[2]), a = H(c[3]);
            TreDecimaler(Fånga(p.Svarstext, "¶ \\(Ã  (-?[\\d,]+)\\)")[1],
                         std::log10(static_cast<double>(a)) / (k * std::log10(static_cast<double>(b))));
            EXPECT_TRUE(p.Svarstext.startsWith(QString::fromUtf8("ÓSvar.Ò  #Ó")));
        }
        {
            const auto& p = GenereraMedFrö(kEkv, 11, frö);
            const auto c = Fånga(p.Uppgiftstext, "#(\\d+)·([\\d,]+)\\^[xyz]» = (\\d+)# ");
            const QString r = Fånga(p.Lösningstext, " #[\\d,]+\\^[xyz]» = ([\\d,]+)# ")[1];
            // The first solution step divides by the factor in front of the power. The quotient
            // shown there must be exact, not rounded, because the answer below is recomputed from
            // it.
            EXPECT_EQ(Exakt(c[3]) / Exakt(c[1]), Exakt(r));
            TreDecimaler(Fånga(p.Svarstext, "\\( Ã (-?[\\d,]+)Ò")[1], std::log10(Värde(r)) / std::log10(Värde(c[2])));
        }
    }
}

TEST_F(EkvationerExponential, RäntetidOchHalveringstid) {
    for (int frö = 1; frö <= 400; ++frö) {
        {
            const auto& p = GenereraMedFrö(kEkv, 12, frö);
            const auto c = Fånga(p.Uppgiftstext, "^Beloppet #(\\d+) kr# .* ökat till #(\\d+,\\d\\d) kr\\.# .*varit  "
                                                 "(\\d,\\d)%\\? ");
            const double S = Värde(c[1]), E = Värde(c[2]), f = 1 + Värde(c[3]) / 100;
            const long long t = H(Fånga(p.Svarstext, "cirka #Ó(\\d) årÒ")[1]);
            // The end amount to the öre, from the exact factor.
            EXPECT_LE(std::fabs(E - S * std::pow(f, static_cast<double>(t))), 0.005 + 1e-7) << c[2].toStdString();
            // Solving for the time from the rounded amount must land close to a whole number of
            // years, or the answer would not follow from the question.
            EXPECT_LE(std::fabs(std::log10(E / S) / std::log10(f) - t), 0.01);
            const QString g = Fånga(p.Lösningstext, "» Ã (\\d,\\d{4})# ")[1];
            // Two roundings add up: four decimals in the quotient give 0.00005, and the amount
            // rounded to the öre gives 0.005 divided by S.
            EXPECT_LE(std::fabs(Värde(g) - E / S), 0.00005 + 0.005 / S);
        }
        {
            const auto& p = GenereraMedFrö(kEkv, 13, frö);
            const auto c = Fånga(p.Uppgiftstext, "nu #(\\d+) Bq\\.# .* till #(\\d+) Bq,# .*halveringstiden #(\\d+) "
                                                 "(\\S+)\\?# ");
            const double S0 = Värde(c[1]), N = Värde(c[2]), T = Värde(c[3]);
            EXPECT_NE(static_cast<long long>(S0) % 1000, 0);
            const auto s = Fånga(p.Svarstext, "ungefärÓ (\\d+)  (\\S+)\\.Ò# ");
            EXPECT_EQ(s[2], c[4]);
            // Solves N = S0 · 0,5^(t/T) for t. With N below S0 both logarithms are negative, so
            // the time comes out positive, in the same unit as the half-life.
            const double t = T * std::log10(N / S0) / std::log10(0.5);
            // One unit in the second significant digit. A time of about 160 has lg 2,2, floor 2,
            // so the step is 10^1 = 10 and the answer may be off by 5.
            const double steg = std::pow(10.0, std::floor(std::log10(t)) - 1);
            EXPECT_LE(std::fabs(Värde(s[1]) - t), 0.5 * steg * (1 + 1e-9)) << t << " " << s[1].toStdString();
        }
    }
}

// Over both topics: no doubled sign, no lone "-0", no residue of a binary
// fraction, and lg only of positive numbers.
TEST_F(EkvationerExponential, TexternaHållerTalFormen) {
    // The lookahead lets -0,4 through and stops only a -0 with no decimals after it.
    const QRegularExpression dubbel(QStringLiteral("--|\\+ -|-0(?![,\\d])"));
    // Six zeros or six nines in a row followed by another digit, as in 0,30000000004, mark a
    // double printed without rounding.
    const QRegularExpression rest(QStringLiteral(",\\d*(?:0{6}|9{6})\\d"));
    // An opening ß or bracket may stand between lg and its number. A minus or a lone 0 is caught,
    // while lg 0,5 passes.
    const QRegularExpression lgIckePositiv(QStringLiteral("lg ?[ß(]?(?:-|0(?![,\\d]))"));
    struct Fall { int moment, antal; };
    for (const Fall f : {Fall{kLg, 24}, Fall{kEkv, 13}}) {
        for (int typ = 1; typ <= f.antal; ++typ) {
            for (int frö = 1; frö <= 60; ++frö) {
                // The factor 29 is larger than the highest type number, 24, so no two types in a
                // topic share a seed.
                const auto& p = GenereraMedFrö(f.moment, typ, frö * 29 + typ);
                for (const QString* t : {&p.Uppgiftstext, &p.Lösningstext, &p.Svarstext}) {
                    EXPECT_FALSE(dubbel.match(*t).hasMatch()) << f.moment << "/" << typ << " " << t->toStdString();
                    EXPECT_FALSE(rest.match(*t).hasMatch()) << f.moment << "/" << typ << " " << t->toStdString();
                    EXPECT_FALSE(lgIckePositiv.match(*t).hasMatch()) << f.moment << "/" << typ << " " << t->toStdString();
                }
            }
        }
    }
}

TEST_F(EkvationerExponential, RäknadeExempel) {
    // Exponent 3 over k = -2. The sign is changed before dividing, so the fraction has a positive
    // denominator.
    const auto& p3 = GenereraMed(kEkv, 3, {Drag(3, -5, 6), kX, Drag(-2, -5, 5)});
    EXPECT_TRUE(p3.Lösningstext.contains(Txt("#-2x = 3# ", NyRad(), "#2x = -3# ", NyRad(), " #ß2x÷2¶ = ß-3÷2¶# ",
                                             NyRad(), NyRad(), "ÓSvar:Ò #Óx = -1,5Ò# ")));
    EXPECT_EQ(GenereraMed(kEkv, 3, {Drag(0, -5, 6), kX, Drag(-2, -5, 5)}).Svarstext,
              Txt("ÓSvar:Ò #Óx = 0Ò# ", NyRad()));
    EXPECT_EQ(GenereraMed(kEkv, 3, {Drag(1, -5, 6), kX, Drag(5, -5, 5)}).Svarstext,
              Txt("ÓSvar:Ò #Óx = 0,2Ò# ", NyRad()));

    // lg 8 / 3 = 0,30103. The minus sign of k moves to the front of the fraction instead of
    // staying in the denominator.
    EXPECT_EQ(GenereraMed(kEkv, 8, {kX, Drag(8, 2, 900), Drag(-3, -9, 9)}).Svarstext,
              Txt("ÓSvar:Ò #Óx = - ßlg 8÷3¶ (Ã  -0,301)Ò# ", NyRad()));
    EXPECT_EQ(GenereraMed(kEkv, 11, {kX, Drag(20, 10, 99), Drag(115, 111, 130), Drag(107, 102, 123)}).Svarstext,
              Txt("ÓSvar:Ò #Óx =   ßlg 1,15÷lg 1,07¶# ( Ã 2,066Ò)#", NyRad()));
    // lg 1,18 / lg 1,03 = 5,59950: from the exact factors, not from singles.
    EXPECT_TRUE(GenereraMed(kEkv, 11, {kX, Drag(20, 10, 99), Drag(118, 111, 130), Drag(103, 102, 123)})
                    .Svarstext.contains(QStringLiteral("Ã 5,599Ò")));

    // The draws are tenths of a percent, hundreds of kronor and years: 5000 · 1,05^5 = 6381,4078,
    // shown as 6381,41. The quotient 1,27628 becomes 1,2763.
    const auto& p12 = GenereraMed(kEkv, 12, {Drag(50, 30, 80), Drag(50, 20, 90), Drag(5, 3, 9), kX});
    EXPECT_TRUE(p12.Uppgiftstext.startsWith(QString::fromUtf8("Beloppet #5000 kr# har på ett sparkonto ökat till "
                                                              "#6381,41 kr.# ")));
    EXPECT_TRUE(p12.Uppgiftstext.endsWith(Txt("varit  5,0%? ", NyRad())));
    EXPECT_TRUE(p12.Lösningstext.contains(Txt("Räntesats #5%# ger förändringsfaktor 1,05. ", NyRad())));
    EXPECT_TRUE(p12.Lösningstext.contains(Txt("#1,05^x» Ã 1,2763# ", NyRad())));
    EXPECT_EQ(p12.Svarstext, Txt("ÓSvar:Ò Beloppet har förräntat sig i cirka #Ó5 årÒ.# ", NyRad()));
    // 4400·1,03^7 = 5411,445006: the amount from the double factor.
    EXPECT_TRUE(GenereraMed(kEkv, 12, {Drag(30, 30, 80), Drag(44, 20, 90), Drag(7, 3, 9), kX})
                    .Uppgiftstext.contains(QStringLiteral("#5411,45 kr.# ")));

    const auto& p13 = GenereraMed(kEkv, 13, {Drag(4, 1, 5), Drag(67, 41, 95), Drag(5, 3, 8), Drag(23, 11, 35)});
    EXPECT_EQ(p13.Svarstext, Txt("ÓSvar:Ò #Det tar ungefärÓ 160  dagar.Ò# ", NyRad()));
    // The last draw, 23, is the half-life. The daily factor is 0,5^(1/23) = 0,970313.
    EXPECT_TRUE(p13.Lösningstext.contains(Txt("#C Ã 0,970313   (0,5^1/23»)# ", NyRad())));
}

}  // namespace
}  // namespace zok::test::exponentialekv
