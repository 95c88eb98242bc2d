// Topic 11, interest, decay constant and activity (14-16): the answers
// recomputed from the numbers of the question and of the rows, the ranges
// of the draws, worked cases and the contents-mode titles.

#include "topics/ekvationerhogregrad/ekvationerhogregrad.h"

#include "../algebrautanexponenter/algebra_fixtur.h"

#include <QRegularExpression>

#include <cmath>
#include <optional>
#include <tuple>

namespace zok::test {

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

class Tillväxt : public Momentfixtur {
protected:
    Uppgiftsplats& MedFrö(int typ, int frö) { return GenereraMedFrö(11, typ, frö); }
    Uppgiftsplats& Med(int typ, const std::vector<double>& drag) { return GenereraMed(11, typ, drag); }
};

Bråktal B(const QString& t) {
    const auto v = LäsDecimalBråk(t);
    EXPECT_TRUE(v) << t.toStdString();
    return v.value_or(Bråktal{});
}
long double D(const QString& t) {
    const Bråktal b = B(t);
    return static_cast<long double>(b.t) / static_cast<long double>(b.n);
}

// The whole number v rounded to two significant figures.
long long TvåGällande(long double v) {
    const long double steg = std::pow(10.0L, std::floor(std::log10(v)) - 1);
    return std::llround(std::nearbyint(v / steg) * steg);
}

// A right-hand side of numbers joined by "·", each perhaps raised to an
// exponent "p»" or "p/q»", evaluated; nullopt for anything else.
std::optional<long double> Produkt(const QString& uttryck) {
    static const QRegularExpression faktor(QString::fromUtf8("^(\\d+(?:,\\d+)?)(?:\\^(\\d+)(?:/(\\d+))?»)?$"));
    long double v = 1;
    for (const QString& f : uttryck.split(QChar(u'·'))) {
        const QRegularExpressionMatch m = faktor.match(f.trimmed());
        if (!m.hasMatch()) return std::nullopt;
        long double tal = D(m.captured(1));
        if (m.hasCaptured(2)) {
            const long double q = m.hasCaptured(3) ? H(m.captured(3)) : 1;
            tal = std::pow(tal, H(m.captured(2)) / q);
        }
        v *= tal;
    }
    return v;
}

// Half a unit of the last digit a number text shows: of its last decimal,
// or of its last non-zero digit for a whole number ("980": 5).
long double HalvEnhet(const QString& tal) {
    const qsizetype komma = tal.indexOf(QChar(u','));
    if (komma >= 0) return 0.5L * std::pow(10.0L, -static_cast<long double>(tal.size() - komma - 1));
    qsizetype nollor = 0;
    while (nollor + 1 < tal.size() && tal[tal.size() - 1 - nollor] == QChar(u'0')) ++nollor;
    return 0.5L * std::pow(10.0L, static_cast<long double>(nollor));
}

}  // namespace

// 14: K = K₀(1 + r/100)^n to the cent, row 5 K/K₀ to five decimals, row 7
// exactly 1 + r/100 to four decimals, rows 8 and 9 the same rate.
// 15: the answer is 0,5^(1/T) to four figures. 16: the answer is
// S₀·0,5^(t/u) to two figures (from the exact factor, not from the shown a),
// with the a of row 7 0,5^(1/u) to four figures.
TEST_F(Tillväxt, SvarenOmräknade) {
    for (int frö = 1; frö <= 300; ++frö) {
        const std::string vem = "frö " + std::to_string(frö);
        const Uppgiftsplats& u = MedFrö(14, frö);
        const QStringList q = Fånga(u.Uppgiftstext, "#(\\d+) kr# har på #(\\d) år# ökat med ränta på ränta till #(\\d+,\\d\\d) kr");
        const long double K0 = D(q[1]), K = D(q[3]);
        const int n = static_cast<int>(H(q[2]));
        const QString l = UtanMärken(u.Lösningstext);
        const QStringList r = Fånga(l, "\\^\\d» Ã (\\d,\\d{5}) [\\s\\S]* Ã (\\d,\\d{4}) [\\s\\S]*cirka (\\d,\\d) % ökning[\\s\\S]*"
                                       "Svar: Räntesatsen har varit ungefär (\\d,\\d) %");
        const Bråktal ränta = B(r[3]);
        EXPECT_EQ(r[4], r[3]) << vem;
        EXPECT_TRUE(ränta.t * 10 >= 30 * ränta.n && ränta.t * 10 <= 80 * ränta.n) << vem;
        EXPECT_TRUE(n >= 3 && n <= 9) << vem;
        const long double faktor = 1.0L + D(r[3]) / 100.0L;
        // K is stored in single precision before it is written.
        EXPECT_NEAR(static_cast<double>(K), static_cast<double>(K0 * std::pow(faktor, n)), 0.005 + 0.002) << vem;
        EXPECT_NEAR(static_cast<double>(D(r[1])), static_cast<double>(K / K0),
                    0.000005 + 0.005 / static_cast<double>(K0) + 1e-7)
            << vem;
        EXPECT_EQ(B(r[2]), (ränta * Bråktal{1, 100} + Bråktal{1, 1})) << vem << " " << l.toStdString();

        const Uppgiftsplats& v = MedFrö(15, frö);
        const long long T = H(Fånga(v.Uppgiftstext, "halveringstiden (\\d+) ")[1]);
        EXPECT_TRUE((T >= 11 && T <= 89 && T % 10 != 0) || (T >= 110 && T <= 490 && T % 10 == 0 && T % 100 != 0))
            << T;
        const long double a = D(Fånga(v.Svarstext, "ungefär (0,\\d{4}) ")[1]);
        EXPECT_NEAR(static_cast<double>(a), std::pow(0.5, 1.0 / static_cast<double>(T)), 0.00005 + 1e-9) << T;
        EXPECT_TRUE(v.Lösningstext.contains(Txt("#a = 0,5^1/", T, "»# "))) << vem;

        const Uppgiftsplats& w = MedFrö(16, frö);
        const QStringList f = Fånga(w.Uppgiftstext, "preparat #(\\d+) Bq\\. # +Hur stark är strålningen (\\d+) \\S+ senare, "
                                                    "om preparatet har halveringstiden #(\\d+) ");
        const long long S0 = H(f[1]), t = H(f[2]), uh = H(f[3]);
        EXPECT_TRUE(S0 >= 4100 && S0 <= 9500 && S0 % 100 == 0 && S0 % 1000 != 0) << S0;
        EXPECT_TRUE((t < uh && 10 * t >= 3 * uh - 5 && 10 * t <= 6 * uh + 5) || (t > 2 * uh && t <= 5 * uh)) << vem;
        const QStringList ws = Fånga(w.Lösningstext, "a Ã (0,\\d{4}) \\n[\\s\\S]*#S = (\\d+)·0,5\\^(\\d+)/(\\d+)»# [\\s\\S]*"
                                                     "#S Ã (\\d+)# [\\s\\S]*ungefär #Ó(\\d+) Bq#Ò");
        ASSERT_EQ(ws.size(), 7) << w.Lösningstext.toStdString();
        const long double a16 = D(ws[1]);
        EXPECT_NEAR(static_cast<double>(a16), std::pow(0.5, 1.0 / static_cast<double>(uh)), 0.00005 + 1e-9) << vem;
        EXPECT_EQ(H(ws[2]), S0);
        EXPECT_EQ(H(ws[3]), t);
        EXPECT_EQ(H(ws[4]), uh);
        EXPECT_EQ(ws[6], ws[5]);
        EXPECT_EQ(H(ws[6]), TvåGällande(std::pow(0.5L, static_cast<long double>(t) / uh) * S0)) << vem;
    }
}

// Seeds whose answer the rounded a moved a unit in the second figure
// (9300·0,9727^81 gives 990 where 9300·0,5^(81/25) = 984,3 gives 980).
TEST_F(Tillväxt, AktivitetenUrExaktaFaktorn) {
    for (const auto& [frö, svar] : {std::pair{35, 980}, {49, 680}, {68, 270}, {87, 420}}) {
        const Uppgiftsplats& w = MedFrö(16, frö);
        EXPECT_TRUE(w.Svarstext.contains(Txt("#Ó", svar, " Bq#Ò"))) << frö << " " << w.Svarstext.toStdString();
        EXPECT_TRUE(w.Lösningstext.contains(Txt("#S Ã ", svar, "#"))) << frö;
    }
}

// 16: a row "x Ã number" follows from the row above it, "x = ..." or
// "x Ã ...", evaluated and compared at the number's last shown digit.
TEST_F(Tillväxt, VarjeUngefärRadFöljerAvRadenOvanför) {
    static const QRegularExpression ungefär(QString::fromUtf8("^(\\w+) Ã (\\d+(?:,\\d+)?)$"));
    static const QRegularExpression likhet(QString::fromUtf8("^(\\w+) [=Ã] (.+)$"));
    for (int frö = 1; frö <= 100; ++frö) {
        const Uppgiftsplats& w = MedFrö(16, frö);
        const QStringList rader = UtanMärken(w.Lösningstext).split(QChar(u'\n'));
        int prövade = 0;
        for (qsizetype i = 1; i < rader.size(); ++i) {
            const QRegularExpressionMatch m = ungefär.match(rader[i].trimmed());
            if (!m.hasMatch()) continue;
            const std::string vem = "frö " + std::to_string(frö) + ": " + rader[i - 1].toStdString() + " / " +
                                    rader[i].toStdString();
            const QRegularExpressionMatch ovan = likhet.match(rader[i - 1].trimmed());
            ASSERT_TRUE(ovan.hasMatch() && ovan.captured(1) == m.captured(1)) << vem;
            const std::optional<long double> värde = Produkt(ovan.captured(2));
            ASSERT_TRUE(värde) << vem;
            EXPECT_LE(std::fabs(static_cast<double>(*värde - D(m.captured(2)))), static_cast<double>(HalvEnhet(m.captured(2))))
                << vem;
            ++prövade;
        }
        EXPECT_EQ(prövade, 2) << "frö " << frö << "\n" << w.Lösningstext.toStdString();   // a and S
    }
}

TEST_F(Tillväxt, FallOchListrubriker) {
    // 14: r 3,5, K₀ 4000, 5 years.
    auto& u = Med(14, {Drag(35, 30, 80), Drag(40, 20, 90), Drag(5, 3, 9), Bokstavsdrag('x', 'x', 'z')});
    EXPECT_TRUE(u.Uppgiftstext.startsWith(S("Beloppet #4000 kr# har på #5 år# ökat med ränta på ränta till #4750,75 kr.# ")));
    for (const char* rad : {"#x^5» = ß4750,75÷ 4000¶# ", "#x^5» Ã 1,18769# ", "#x Ã 1,0350# ", "cirka 3,5 % ökning"})
        EXPECT_TRUE(u.Lösningstext.contains(S(rad))) << rad << "\n" << u.Lösningstext.toStdString();
    EXPECT_EQ(u.Svarstext, S("ÓSvar:Ò Räntesatsen har varit #Óungefär 3,5 %.#Ò  \n"));
    EXPECT_TRUE(Med(14, {Drag(30, 30, 80), Drag(40, 20, 90), Drag(5, 3, 9), 0.1}).Svarstext.contains(S("3,0 %")));
    // 15: T 11, 17, 69, and 49 times ten.
    for (const auto& [T, tio, a] : {std::tuple{11, 2, "0,9389"}, {17, 2, "0,9600"}, {69, 0, "0,9900"}, {49, 1, "0,9986"}}) {
        std::vector<double> drag{Drag(T, 11, 90), Drag(3, 1, 5)};
        if (tio) drag.push_back(Drag(tio, 1, 2));
        auto& v = Med(15, drag);
        EXPECT_TRUE(v.Svarstext.contains(Txt("ungefär ", a, " Ò#"))) << T << " " << v.Svarstext.toStdString();
    }
    EXPECT_TRUE(Med(15, {Drag(49, 11, 90), Drag(3, 1, 5), Drag(1, 1, 2)}).Uppgiftstext.contains(S("halveringstiden 490 timmar. ")));
    // 16: S₀ 6200, u 12, t 30 years.
    auto& w = Med(16, {Drag(5, 1, 5), Drag(62, 41, 95), Drag(12, 11, 35), Drag(2, 1, 2), Drag(30, 25, 60)});
    EXPECT_TRUE(w.Uppgiftstext.contains(S("#6200 Bq. #  Hur stark är strålningen 30 år senare, om preparatet har halveringstiden #12 år?# ")))
        << w.Uppgiftstext.toStdString();
    for (const char* rad : {"a Ã 0,9439 \n", "#S Ã S¿0«·0,9439^t»# ", "#S = 6200·0,5^30/12»# ", "#S Ã 1100# \n"})
        EXPECT_TRUE(w.Lösningstext.contains(S(rad))) << rad << "\n" << w.Lösningstext.toStdString();
    EXPECT_EQ(w.Svarstext, S("ÓSvar:Ò Strålningen är ungefär #Ó1100 Bq#Ò  \n"));
    // The extremes: 4100, u 11, t 55 and 9500, u 15, t 4.
    EXPECT_TRUE(Med(16, {Drag(1, 1, 5), Drag(41, 41, 95), Drag(11, 11, 35), Drag(2, 1, 2), Drag(55, 23, 55)})
                    .Svarstext.contains(S("#Ó130 Bq")));
    EXPECT_TRUE(Med(16, {Drag(1, 1, 5), Drag(95, 41, 95), Drag(15, 11, 35), Drag(1, 1, 2), Drag(4, 4, 9)})
                    .Svarstext.contains(S("#Ó7900 Bq")));

    Flaggor().KortBeskrivning = true;
    const char* rubriker[] = {"In 400 kr, Ut 500 kr, 3 år, Räntesats? ", "Best. a i  m = m¿o«· a^t»  given halver.tid. ",
                              "Nu 200Bq, Halver.tid 5år, ?Bq eft. 13år "};
    for (int typ = 14; typ <= 16; ++typ) {
        GenereraMed(11, typ, {});
        EXPECT_EQ(Plats(1).Uppgiftsrubrik, S(rubriker[typ - 14])) << typ;
        EXPECT_TRUE(Plats(1).Uppgiftstext.contains(S(rubriker[typ - 14]))) << typ;
    }
    Flaggor().KortBeskrivning = false;
}

}  // namespace zok::test
