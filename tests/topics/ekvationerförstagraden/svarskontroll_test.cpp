// Every equation of topic 9 solved again from its text: the short answer
// solves the question, and every equation row of the worked solution has
// that same single solution (a sign lost in a move changes it). The
// explaining types are checked against what they state.

#include "forstagrad_fixtur.h"

#include "core/uppgiftsplatser.h"

#include <QRegularExpression>

namespace zok::test {
namespace {

// Solves exercise types 1 to 22 again from their printed texts, using seeds 1 to 60. Where the
// answer is a plain "letter = value", that pair is read first and the equations of question and
// solution must agree with it. The remaining tests capture numbers from the wording by pattern and
// recompute what the text claims, such as the value of each side or which equations belong
// together.
constexpr int kFrön = 60;

TEST_F(EkvationerFörstaGraden, EkvationsradernaHarSvaretsLösning) {
    for (int typ : {4, 6, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}) {
        for (int frö = 1; frö <= kFrön; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            const QChar L = Svarsbokstav(p.Svarstext);
            const auto svar = Svarsvärde(p.Svarstext);
            // A failed read ends the test here, before *svar is used in the comparisons.
            ASSERT_TRUE(svar && !L.isNull()) << typ << ": " << p.Svarstext.toStdString();
            int frågerader = 0;
            for (const QString& rad : Textrader(p.Uppgiftstext)) {
                if (!rad.contains(u'=')) continue;
                const auto x = EnLösning(rad, L);
                ASSERT_TRUE(x) << typ << " fråga: " << rad.toStdString();
                EXPECT_EQ(*x, *svar) << typ << " fråga: " << rad.toStdString();
                ++frågerader;
            }
            // Without this count a question whose equation had vanished would pass, because the
            // loop above skips rows that have no equal sign.
            EXPECT_EQ(frågerader, 1) << typ << ": " << p.Uppgiftstext.toStdString();
            int lösningsrader = 0;
            for (const QString& rad : Textrader(p.Lösningstext)) {
                if (!rad.contains(u'=') || rad.contains(QStringLiteral("Svar"))) continue;
                const auto x = EnLösning(rad, L);
                ASSERT_TRUE(x) << typ << " lösning: " << rad.toStdString();
                EXPECT_EQ(*x, *svar) << typ << " lösning: " << rad.toStdString() << "\n"
                                     << p.Lösningstext.toStdString();
                ++lösningsrader;
            }
            EXPECT_GE(lösningsrader, 1) << typ;
            EXPECT_TRUE(p.Lösningstext.contains(p.Svarstext)) << typ;
        }
    }
}

// A chain "a = b = c" of the check rows: every link has the same value.
std::optional<Bråktal> Kedja(const QString& rad) {
    // A neighbour-by-neighbour comparison covers the whole chain. "2·2 = 4" gives 4 for both
    // pieces and returns 4; an unreadable piece or a differing value ends with nullopt.
    const QStringList delar = rad.split(u'=');
    std::optional<Bråktal> v;
    for (const QString& d : delar) {
        const auto x = Värde(d);
        if (!x || (v && !(*v == *x))) return std::nullopt;
        v = x;
    }
    return v;
}

TEST_F(EkvationerFörstaGraden, Typ1VärdetÄrBådaLedensVärde) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(1, frö);
        const auto m = Fånga(UtanMärken(p.Uppgiftstext), "talet (\\d+) är lösning till ekvationen +\\n([^?]*)\\?");
        const auto v = Fånga(UtanMärken(p.Svarstext), "variabeln ([xyz]),.*blir (\\d+)$");
        const QChar L = v[1].at(0);
        const Bråktal s{H(m[1]), 1};
        EXPECT_EQ(EnLösning(m[2], L), s) << m[2].toStdString();
        for (const QString& led : m[2].split(u'='))
            EXPECT_EQ(Värde(led, {{L, s}}), (Bråktal{H(v[2]), 1})) << m[2].toStdString();
        EXPECT_EQ(p.Lösningstext, p.Svarstext + ". ");
    }
}

TEST_F(EkvationerFörstaGraden, Typ2InteNärLedenSkiljer) {
    int medInte = 0;
    for (int frö = 1; frö <= kFrön; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(2, frö);
        const QStringList rader = Textrader(p.Svarstext);
        ASSERT_GE(rader.size(), 4);
        ASSERT_TRUE(rader[0].startsWith(QStringLiteral("VL = ")) && rader[1].startsWith(QStringLiteral("HL = ")));
        const auto vl = Kedja(rader[0].mid(5)), hl = Kedja(rader[1].mid(5));
        ASSERT_TRUE(vl && hl) << rader[0].toStdString() << " / " << rader[1].toStdString();
        // Taken from the calculated sides, so that the two printed sentences and the independently
        // solved equation can each be tested against it. Sides of 4 and 3 require "inte" in both
        // sentences.
        const bool inte = !(*vl == *hl);
        EXPECT_EQ(rader[2].contains(QStringLiteral("blir inte lika")), inte);
        EXPECT_EQ(rader[3].contains(QStringLiteral("är inte lösning")), inte);
        const auto m = Fånga(UtanMärken(p.Uppgiftstext), "talet (\\d+) är lösning till ekvationen +\\n([^\\n]*) \\n");
        const auto L = Fånga(p.Lösningstext, "^\\(Variabeln ([xyz]) byts mot (\\d+)\\) ");
        EXPECT_EQ(L[2], m[1]);
        const auto x = EnLösning(m[2], L[1].at(0));
        ASSERT_TRUE(x) << m[2].toStdString();
        EXPECT_EQ(*x == (Bråktal{H(m[1]), 1}), !inte) << m[2].toStdString();
        medInte += inte;
    }
    // Strictly between 0 and 60, so the seeds must produce both a number that solves the equation
    // and one that doesn't.
    EXPECT_GT(medInte, 0);
    EXPECT_LT(medInte, kFrön);
}

TEST_F(EkvationerFörstaGraden, Typ3TäcktaRadenOchDx) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(3, frö);
        const auto x0 = Svarsvärde(p.Svarstext);
        ASSERT_TRUE(x0);
        const auto fråga = EnLösning(Textrader(p.Uppgiftstext).at(1), u'x');
        EXPECT_EQ(fråga, x0) << p.Uppgiftstext.toStdString();
        const auto dx = Fånga(p.Lösningstext, "#(\\d) · x  = (-?\\d+)# ");
        // The match includes the # marks it was found with, and they have to go before the
        // equation is read.
        EXPECT_EQ(EnLösning(QString(dx[0]).remove(u'#'), u'x'), x0);
        // The covered x-term stands for d·x0.
        const auto täckt = Fånga(UtanMärken(p.Lösningstext), "\\n([^\\n]*\\?[^\\n]*)\\n");
        // The hidden term is d times the solution: d = 2 and x0 = 5 put 10 in place of the
        // question mark, after which both sides are plain arithmetic.
        const QString ifylld = QString(täckt[1]).replace(u'?', QString::number(H(dx[1]) * x0->t));
        const QStringList led = ifylld.split(u'=');
        ASSERT_EQ(led.size(), 2) << täckt[1].toStdString();
        EXPECT_EQ(Värde(led[0]), Värde(led[1])) << ifylld.toStdString();
    }
}

// Exercises 5 and 7: the two listed equations have the stated common
// solution; the odd label's equation has the other stated value.
void KontrolleraTreEkvationer(const Uppgiftsplats& p) {
    const QStringList fråga = Textrader(p.Uppgiftstext);
    const QChar L = Svarsbokstav(p.Svarstext);
    const auto gemensam = Fånga(UtanMärken(p.Svarstext), "(?:båda lösningen|samma lösning) [xyz] = (-?\\d+)");
    // The label is captured with its slash, for instance "C/", to fit the left(2) and startsWith
    // comparisons below.
    const auto udda = Fånga(UtanMärken(p.Lösningstext), "Ekvation ([ABC]/) har lösningen [xyz] = (-?\\d+)");
    int listade = 0;
    for (const QString& rad : Textrader(p.Svarstext)) {
        if (!QRegularExpression(QStringLiteral("^[ABC]/ ")).match(rad).hasMatch()) continue;
        EXPECT_EQ(EnLösning(rad.mid(3), L), (Bråktal{H(gemensam[1]), 1})) << rad.toStdString();
        EXPECT_NE(rad.left(2), udda[1]);
        ++listade;
    }
    // Two rows must be listed, and neither may carry the odd label, which leaves that one as the
    // third equation.
    EXPECT_EQ(listade, 2) << p.Svarstext.toStdString();
    for (const QString& rad : fråga)
        if (rad.startsWith(udda[1]))
            EXPECT_EQ(EnLösning(rad.mid(3), L), (Bråktal{H(udda[2]), 1})) << rad.toStdString();
    EXPECT_NE(gemensam[1], udda[2]);
}

TEST_F(EkvationerFörstaGraden, Typ5och7TvåEkvationerMedSammaLösning) {
    for (int typ : {5, 7})
        for (int frö = 1; frö <= kFrön; ++frö) KontrolleraTreEkvationer(GenereraMedFrö(typ, frö));
}

TEST_F(EkvationerFörstaGraden, Typ12NyaEkvationenOchPrövningen) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(12, frö);
        const auto k = Fånga(UtanMärken(p.Uppgiftstext), "med talet (\\d) *\\n([^\\n]*?) *\\n");
        const QStringList svar = Textrader(p.Svarstext);
        // Guards the fixed positions used below, the highest of which is row 6.
        ASSERT_GE(svar.size(), 7);
        const QChar L = Svarsbokstav(svar[2]);
        const auto G = LäsEkvation(k[2], L), N = LäsEkvation(svar[1], L);
        ASSERT_TRUE(G && N) << k[2].toStdString() << " / " << svar[1].toStdString();
        const Bråktal kk{H(k[1]), 1};
        // The original equation is the new one multiplied by the captured digit, in the letter's
        // coefficient and in the constant. With 3, the equation 3 + x = 7 must come from 9 + 3x =
        // 21.
        EXPECT_EQ(G->b, N->b * kk);
        EXPECT_EQ(G->c, N->c * kk);
        EXPECT_EQ(N->b * N->b, (Bråktal{1, 1})) << svar[1].toStdString();   // the letter alone
        const auto s = Svarsvärde(svar[2]);
        EXPECT_EQ(EnLösning(svar[1], L), s);
        const auto vl = Kedja(svar[4].mid(5)), hl = Kedja(svar[5].mid(5));
        ASSERT_TRUE(vl && hl) << svar[4].toStdString() << " / " << svar[5].toStdString();
        EXPECT_EQ(*vl, *hl);
        // The worked side is the side of G with s put in.
        const QStringList led = k[2].split(u'=');
        // Evaluated on the original left side, which ties the printed check to the question's
        // equation and not to the shortened one.
        EXPECT_EQ(Värde(led[0], {{L, *s}}), vl);
        EXPECT_EQ(svar[6], QStringLiteral("VL = HL"));
    }
}

}  // namespace
}  // namespace zok::test
