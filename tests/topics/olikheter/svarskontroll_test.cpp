// Every type's answer recomputed from its question over many seeds: the
// inequalities of 8-15 read exactly and compared around the answer's bound,
// the verdicts of 3-5 and the word problems' answers from their numbers.

#include "olikheter_fixtur.h"

#include "core/uppgiftsplatser.h"

#include <QRegularExpression>

#include <string>

using namespace zok;
using namespace zok::test;

namespace {

constexpr int kFrön = 300;

QStringList Radlista(const QString& text) { return text.split(NyRad()); }

// The rows of a text that hold one relation (formula rows).
std::vector<Olikhet> Formelrader(const QString& text) {
    std::vector<Olikhet> r;
    for (const QString& rad : Radlista(text))
        if (const auto o = LäsOlikhet(rad)) r.push_back(*o);
    return r;
}

// The letter of the unknown of an inequality: its only letter.
QChar Bokstaven(const Olikhet& o) {
    const QString b = Bokstäver(o.vänster + o.höger);
    return b.size() == 1 ? b[0] : QChar();
}

// Every row agrees with the question at the bound and half a step and a
// step either side of it, and the question changes its truth across it.
void JämförKringGränsen(const Olikhet& fråga, const std::vector<Olikhet>& rader, long long gräns,
                        const std::string& var) {
    const QChar L = Bokstaven(fråga);
    ASSERT_FALSE(L.isNull()) << var;
    const Bråktal g{gräns, 1};
    std::vector<bool> sanning;
    for (const Bråktal steg : {Bråktal{-1, 1}, Bråktal{-1, 2}, Bråktal{0, 1}, Bråktal{1, 2}, Bråktal{1, 1}}) {
        const auto f = fråga.Gäller(L, g + steg);
        ASSERT_TRUE(f) << var;
        sanning.push_back(*f);
        for (const Olikhet& r : rader) {
            const auto v = r.Gäller(L, g + steg);
            ASSERT_TRUE(v) << var << " rad «" << (r.vänster + r.tecken + r.höger).toStdString() << "»";
            EXPECT_EQ(*v, *f) << var << " rad «" << (r.vänster + r.tecken + r.höger).toStdString() << "» vid "
                              << (g + steg);
        }
    }
    EXPECT_NE(sanning.front(), sanning.back()) << var << ": gränsen ligger inte vid svaret";
}

std::string Var(int typ, int frö) { return "typ " + std::to_string(typ) + " frö " + std::to_string(frö); }

}  // namespace

TEST_F(Olikheter, LösningarnaHållerKringGränsen) {
    for (int typ = 8; typ <= 15; ++typ)
        for (int frö = 1; frö <= kFrön; ++frö) {
            const auto& p = GenereraMedFrö(typ, frö);
            const std::string var = Var(typ, frö);
            // The question's formula is its first unit.
            const auto fråga = LäsOlikhet(Fånga(p.Uppgiftstext, "#([^#]*)#")[1]);
            ASSERT_TRUE(fråga) << var << " «" << p.Uppgiftstext.toStdString() << "»";
            std::vector<Olikhet> rader = Formelrader(p.Lösningstext);
            QString svar = p.Svarstext;
            if (typ == 8 || typ == 11) {
                // "Alla tal, som är mindre än 3" as x < 3.
                const QStringList c = Fånga(UtanMärken(svar), "som är (mindre|större) än (-?\\d+),");
                svar = QString(Bokstaven(*fråga)) + (c[1] == QLatin1String("mindre") ? " < " : " > ") + c[2];
            }
            const auto svarsolikhet = LäsOlikhet(svar);
            ASSERT_TRUE(svarsolikhet) << var << " «" << svar.toStdString() << "»";
            rader.push_back(*svarsolikhet);
            ASSERT_GE(rader.size(), 2u) << var;
            // The bound is the answer's right side, a whole number or (10) a decimal.
            const auto gräns = Värde(svarsolikhet->höger);
            ASSERT_TRUE(gräns) << var;
            const Bråktal g = Förkorta(*gräns);
            if (g.n == 1) {
                JämförKringGränsen(*fråga, rader, g.t, var);
            } else {
                // Tenths: compare on a scale of tenths around the bound.
                const QChar L = Bokstaven(*fråga);
                for (const Bråktal steg : {Bråktal{-1, 10}, Bråktal{-1, 20}, Bråktal{0, 1}, Bråktal{1, 20},
                                           Bråktal{1, 10}}) {
                    const auto f = fråga->Gäller(L, g + steg);
                    ASSERT_TRUE(f) << var;
                    for (const Olikhet& r : rader) EXPECT_EQ(r.Gäller(L, g + steg), f) << var;
                }
                EXPECT_NE(fråga->Gäller(L, g + Bråktal{-1, 10}), fråga->Gäller(L, g + Bråktal{1, 10})) << var;
            }
        }
}

TEST_F(Olikheter, TeckenOchGränser) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        {   // 3: "Möjligt värde " exactly for the values that satisfy the relation.
            const auto& p = GenereraMedFrö(3, frö);
            const QStringList c = Fånga(p.Uppgiftstext, "\n([xyz]) ([æÆ]) (\\d+) \n");
            const Olikhet o{c[1], c[3], c[2][0]};
            const QStringList frågor = Radlista(p.Uppgiftstext).filter(QRegularExpression("^#[ABC]/ "));
            const QStringList svar = Radlista(p.Svarstext).filter(QRegularExpression("^#Ó[ABC]/ "));
            ASSERT_EQ(frågor.size(), 3) << Var(3, frö);
            ASSERT_EQ(svar.size(), 3) << Var(3, frö);
            int möjliga = 0;
            for (int i = 0; i < 3; ++i) {
                const long long v = Fånga(frågor[i], "/ (\\d+)#")[1].toLongLong();
                const bool möjligt = *o.Gäller(c[1][0], {v, 1});
                möjliga += möjligt;
                EXPECT_EQ(svar[i], möjligt ? QString::fromUtf8("#Ó%1/ Möjligt värde Ò#").arg(QChar(u'A' + i))
                                           : QString::fromUtf8("#Ó%1/ Inte möjligt värde Ò#").arg(QChar(u'A' + i)))
                    << Var(3, frö);
            }
            EXPECT_EQ(möjliga, 2) << Var(3, frö);
        }
        {   // 4: "stämmer" exactly when the inequality holds.
            const auto& p = GenereraMedFrö(4, frö);
            const auto o = LäsOlikhet(p.Uppgiftstext.section(NyRad(), 1));
            ASSERT_TRUE(o);
            const bool gäller = *o->Gäller(u'x', {0, 1});
            EXPECT_EQ(p.Svarstext.contains(QString::fromUtf8("Óstämmer inteÒ")), !gäller) << Var(4, frö);
            EXPECT_EQ(p.Svarstext.contains(QString::fromUtf8(" ÓstämmerÒ ")), gäller) << Var(4, frö);
        }
        {   // 5: the sign between the two numbers, one of them negative.
            const auto& p = GenereraMedFrö(5, frö);
            const QStringList c = Fånga(p.Uppgiftstext, "#(-?\\d+) \\? (-?\\d+)#");
            const long long a = c[1].toLongLong(), b = c[2].toLongLong();
            EXPECT_TRUE(a < 0 || b < 0) << Var(5, frö);
            EXPECT_EQ(p.Svarstext, QString::fromUtf8("ÓSvar: #%1 %2 %3Ò#").arg(a).arg(a < b ? "<" : ">").arg(b) + NyRad())
                << Var(5, frö);
        }
        {   // 7: 0 < h < P/2.
            const auto& p = GenereraMedFrö(7, frö);
            const long long P = Fånga(p.Uppgiftstext, "omkretsen #(\\d+) cm")[1].toLongLong();
            EXPECT_EQ(P % 4, 0);
            EXPECT_TRUE(p.Svarstext.startsWith(QString::fromUtf8("ÓSvar: #0 < h < %1Ò   (cm)# ").arg(P / 2)))
                << Var(7, frö);
        }
        {   // 6: the bound that v may equal is the one under the ≤ sign.
            const auto& p = GenereraMedFrö(6, frö);
            const QStringList c = Fånga(p.Uppgiftstext, "#(\\d+)° (<|æ) +v +(<|æ) (\\d+)°# ");
            const QString lika = c[2] == QString::fromUtf8("æ") ? c[1] : c[4];
            EXPECT_NE(c[2], c[3]) << Var(6, frö);
            EXPECT_TRUE(p.Svarstext.contains(QString::fromUtf8("kan vara lika med %1°. ").arg(lika))) << Var(6, frö);
        }
    }
}

TEST_F(Olikheter, LäsOchSkrivTecknen) {
    // 1 and 2: all five relations once, in one order shared by question and answer.
    const QStringList tecken{"=", "<", ">", "æ", "Æ"};
    for (int frö = 1; frö <= 50; ++frö)
        for (int typ : {1, 2}) {
            const auto& p = GenereraMedFrö(typ, frö);
            const QString uttryck = typ == 1 ? p.Uppgiftstext : p.Svarstext;
            QStringList sett;
            for (const QString& rad : Radlista(uttryck))
                if (const auto o = LäsOlikhet(rad)) sett << QString(o->tecken);
            QStringList sorterade = sett;
            sorterade.sort();
            QStringList alla = tecken;
            alla.sort();
            EXPECT_EQ(sorterade, alla) << Var(typ, frö);
            // Each item's reading names the same sign as its expression.
            const QStringList svar = Radlista(p.Svarstext), fråga = Radlista(p.Uppgiftstext);
            for (int k = 0; k < 5; ++k) {
                const QString läsning = typ == 1 ? svar.at(k + 1) : fråga.at(k + 1);
                const bool ellerLika = läsning.contains(QString::fromUtf8("eller lika med"));
                const bool mindre = läsning.contains(QString::fromUtf8("mindre än"));
                const bool större = läsning.contains(QString::fromUtf8("större än"));
                const QString väntat = ellerLika ? (mindre ? "æ" : "Æ") : mindre ? "<" : större ? ">" : "=";
                EXPECT_EQ(sett.at(k), väntat) << Var(typ, frö);
            }
        }
}

TEST_F(Olikheter, TextuppgifternasSvar) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        {   // 16: the largest x with p·x ≤ B; the printed bound between it and the next.
            const auto& p = GenereraMedFrö(16, frö);
            const QStringList c = Fånga(p.Uppgiftstext, "#(\\d+)x æ (\\d+)# .*#x æ ([\\d,]+)# ");
            const long long pris = c[1].toLongLong(), B = c[2].toLongLong();
            const long long svar = Fånga(p.Svarstext, "köpa #Ó(\\d+) ")[1].toLongLong();
            EXPECT_EQ(svar, B / pris) << Var(16, frö);
            EXPECT_GE(svar, 6);
            EXPECT_LE(svar, 26);
            const Bråktal r = Förkorta(*LäsDecimalBråk(c[3]));
            EXPECT_TRUE(r.t > svar * r.n && r.t < (svar + 1) * r.n) << Var(16, frö) << " " << c[3].toStdString();
            EXPECT_LE(c[3].section(u',', 1).size(), 2);
        }
        {   // 17: at least h - l + 1.
            const auto& p = GenereraMedFrö(17, frö);
            const QStringList c = Fånga(p.Uppgiftstext, "har #(\\d+) poäng.# .* hade #(\\d+) poäng#");
            const long long h = c[1].toLongLong(), l = c[2].toLongLong();
            EXPECT_EQ(Fånga(p.Svarstext, "minst #(\\d+) poäng")[1].toLongLong(), h - l + 1) << Var(17, frö);
        }
        {   // 18: the least x with c2 + p·x < c1 + (p + d)·x.
            const auto& p = GenereraMedFrö(18, frö);
            const QStringList c = Fånga(p.Uppgiftstext, "resan #(\\d+) kr#.* och #(\\d+) kr#.* för #(\\d+) kr#.* för #(\\d+) kr#");
            const long long c1 = c[1].toLongLong(), c2 = c[2].toLongLong(), dyr = c[3].toLongLong(),
                            billig = c[4].toLongLong();
            long long x = 0;
            while (!(c2 + billig * x < c1 + dyr * x)) ++x;
            EXPECT_EQ(Fånga(p.Svarstext, "#minst (\\d+) ")[1].toLongLong(), x) << Var(18, frö);
            EXPECT_GE(x, 7);
            EXPECT_LE(x, 15);
            const QString rtext = Fånga(p.Lösningstext, "#x > ([\\d,]+)# ")[1];
            const Bråktal r = Förkorta(*LäsDecimalBråk(rtext));
            EXPECT_TRUE(r.t > (x - 1) * r.n && r.t < x * r.n) << Var(18, frö) << " " << rtext.toStdString();
            // Every row of the worked solution holds at the answer and fails one below.
            for (const Olikhet& o : Formelrader(p.Lösningstext)) {
                EXPECT_EQ(o.Gäller(u'x', {x, 1}), true) << Var(18, frö);
                EXPECT_EQ(o.Gäller(u'x', {x - 1, 1}), false) << Var(18, frö);
            }
        }
        {   // 19: the largest n with f·n < T - 30, and the money left.
            const auto& p = GenereraMedFrö(19, frö);
            const QStringList c = Fånga(p.Uppgiftstext, "kola #(\\d+) kr,# en klubba #(\\d+) kr#.*< (\\d+)# ");
            const long long k = c[1].toLongLong(), u = c[2].toLongLong(), T = c[3].toLongLong();
            const long long f = 3 * k + u;
            long long n = 0;
            while (f * (n + 1) < T - 30) ++n;
            EXPECT_NE((T - 30) % f, 0) << Var(19, frö);
            const QStringList s = Fånga(p.Svarstext, "x < ([\\d,]+)# .*#(\\d+) kolor, # #(\\d+) klubbor#.*fick (\\d+) kr över");
            EXPECT_EQ(s[3].toLongLong(), n) << Var(19, frö);
            EXPECT_EQ(s[2].toLongLong(), 3 * n) << Var(19, frö);
            const long long kvar = T - 30 - f * n;
            EXPECT_EQ(s[4].toLongLong(), kvar) << Var(19, frö);
            EXPECT_GE(kvar, 1);
            EXPECT_LE(kvar, 38);
            EXPECT_GE(n, 2);
            EXPECT_LE(n, 9);
            const Bråktal r = Förkorta(*LäsDecimalBråk(s[1]));
            EXPECT_TRUE(r.t > n * r.n && r.t < (n + 1) * r.n) << Var(19, frö) << " " << s[1].toStdString();
            for (const Olikhet& o : Formelrader(p.Lösningstext)) {
                if (o.tecken != u'<' || o.höger.contains(u',')) continue;
                EXPECT_EQ(o.Gäller(u'x', {n, 1}), true) << Var(19, frö);
                EXPECT_EQ(o.Gäller(u'x', {n + 1, 1}), false) << Var(19, frö);
            }
        }
    }
}
