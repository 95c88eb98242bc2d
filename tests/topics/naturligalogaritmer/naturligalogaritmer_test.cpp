// Natural logarithms (topic 42): every answer recomputed from the numbers
// read back out of the question with the C library's exp and log, the
// figure data against the texts, and the worked cases.

#include "../momentfixtur.h"

#include "core/txt.h"

#include "core/figurdata.h"
#include "core/taltext.h"
#include "topics/naturligalogaritmer/naturligalogaritmer.h"

#include <cmath>

namespace zok::test::naturliglog {
namespace {

constexpr int kLn = 42;

// Both helpers fix the topic number. Med generates from the listed draws, for the worked cases,
// and Frö from a seed, so that loops can sweep many exercises. They return references, not copies.
class NaturligaLogaritmer : public Momentfixtur {
protected:
    static Uppgiftsplats& Med(int typ, const std::vector<double>& drag) { return GenereraMed(kLn, typ, drag); }
    static Uppgiftsplats& Frö(int typ, int frö) { return GenereraMedFrö(kLn, typ, frö); }
};

double Värde(const QString& s) { return LäsTal(KommaTillpunkt(s)); }
// Counts the characters after the comma, trailing zeros included: "1,10" has 2 and "7" has 0.
// Visar can therefore demand an exact number of decimals, which the parsed value alone would not
// reveal.
int Decimaler(const QString& s) {
    const auto i = s.indexOf(u',');
    return i < 0 ? 0 : static_cast<int>(s.size() - i - 1);
}
// The text v has d decimals and shows x: within half a unit of its last place.
void Visar(const QString& v, double x, int d) {
    EXPECT_EQ(Decimaler(v), d) << v.toStdString();
    // The small slack admits exact ties, where floating-point noise could push the difference past
    // the limit. For 1.5^2 = 2.25 shown as "2,3" with d = 1, the difference is 0.05, exactly half
    // a unit.
    EXPECT_LE(std::fabs(Värde(v) - x), 0.5 * std::pow(10.0, -d) + 1e-9) << v.toStdString() << " mot " << x;
}

TEST_F(NaturligaLogaritmer, TalparenAvAUpphöjtX) {
    const auto& p = Med(1, {Drag(15, 12, 19)});
    EXPECT_TRUE(p.Svarstext.contains(QStringLiteral("(2,0;2,3)"))) << p.Svarstext.toStdString();
    EXPECT_EQ(p.FigurParameterSvar, QStringLiteral(" 1.5"));
    for (int frö = 1; frö <= 100; ++frö) {
        const auto& u = Frö(1, frö);
        const double a = Värde(Fånga(u.Uppgiftstext, "#y = ([\\d,]+)\\^x» #")[1]);
        EXPECT_GE(a, 1.2 - 1e-9);
        EXPECT_LE(a, 1.9 + 1e-9);
        EXPECT_NEAR(Figurdata(u.FigurParameterSvar).Tal(1), a, 1e-6);
        const QRegularExpression re(QStringLiteral("\\((-?[\\d,]+);(-?[\\d,]+)\\)"));
        int n = 0;
        for (auto it = re.globalMatch(u.Svarstext); it.hasNext(); ++n) {
            const auto m = it.next();
            const double x = Värde(m.captured(1));
            // n counts the pairs from 0, so the table must run through x = -6, -5, ..., 6 in that
            // order. That makes the 13 pairs demanded after the loop.
            EXPECT_EQ(x, n - 6);
            Visar(m.captured(2), std::pow(a, x), 1);
        }
        EXPECT_EQ(n, 13);
        EXPECT_TRUE(u.Lösningstext.startsWith(u.Svarstext));
    }
}

TEST_F(NaturligaLogaritmer, TangenternasFigurdataSomTexten) {
    const auto& p = Med(2, {Drag(-1, -1, 1), Drag(5, 4, 6)});
    // The figure data has a decimal point without a leading zero and a pound sign between its
    // fields, while the text has a decimal comma. Tal(1) and Tal(2) below read the two fields as
    // numbers.
    EXPECT_EQ(p.FigurParameter, QStringLiteral(" .25£ 5"));
    EXPECT_TRUE(p.Uppgiftstext.contains(QStringLiteral("#y = 0,25# och där #y = 5.#")));
    for (int frö = 1; frö <= 60; ++frö) {
        const auto& u = Frö(2, frö);
        // The derivative of e^x is e^x itself, so the y-values caught here are also the expected
        // slopes. They are kept as text because the answer must repeat them exactly as written.
        const auto c = Fånga(u.Uppgiftstext, "där #y = ([\\d,]+)# och där #y = (\\d)\\.#");
        const Figurdata f(u.FigurParameter);
        EXPECT_DOUBLE_EQ(f.Tal(1), Värde(c[1]));
        EXPECT_DOUBLE_EQ(f.Tal(2), Värde(c[2]));
        // The answer gives each slope as its point's y-value.
        EXPECT_TRUE(u.Svarstext.contains(Txt("lutningen Óungefär ", c[1], ". ")));
        EXPECT_TRUE(u.Svarstext.contains(Txt("#Óungefär ", c[2], ".Ò# ")));
        EXPECT_TRUE(u.Lösningstext.startsWith(u.Svarstext));
    }
    for (int frö = 1; frö <= 40; ++frö) {
        const auto& u = Frö(3, frö);
        const auto k = Fånga(u.Svarstext, "Ók Ã (\\d)Ò#")[1];
        EXPECT_EQ(u.FigurParameter, QStringLiteral(" ") + k);
        EXPECT_TRUE(u.Lösningstext.contains(Txt("y-koordinaten #Ã ", k, ".#")));
    }
}

TEST_F(NaturligaLogaritmer, LgOchLnAvSammaTal) {
    for (int frö = 1; frö <= 300; ++frö) {
        const auto& u = Frö(5, frö);
        const QString T = Fånga(u.Uppgiftstext, " för talet ([\\d,]+)\\. $")[1];
        const double t = Värde(T);
        // Rounded to a whole number, the value must not end in 0: 43,7 gives 44 and passes, while
        // 39,8 would give 40 and fail.
        EXPECT_NE(static_cast<long long>(std::nearbyint(t)) % 10, 0) << T.toStdString();
        Visar(Fånga(u.Svarstext, "lg [\\d,]+Ó Ã (-?[\\d,]+)Ò#")[1], std::log10(t), 3);
        Visar(Fånga(u.Svarstext, "ln [\\d,]+ ÓÃ (-?[\\d,]+)Ò#")[1], std::log(t), 3);
    }
}

TEST_F(NaturligaLogaritmer, TaletSomPotensAvE) {
    const auto& p = Med(6, {Drag(3, 3, 99)});
    // ln 3 = 1.0986 rounds to 1,10, and the final zero has to stay, since two decimals are
    // required.
    EXPECT_TRUE(p.Svarstext.contains(QStringLiteral("#B/ 3 Ã e^1,10»Ò# "))) << p.Svarstext.toStdString();
    for (int frö = 1; frö <= 200; ++frö) {
        const auto& u = Frö(6, frö);
        const QString n = Fånga(u.Uppgiftstext, "^Skriv talet (\\d+) i potensform")[1];
        EXPECT_TRUE(u.Svarstext.contains(Txt("#A/ ", n, " = e^ln ", n, "» #")));
        Visar(Fånga(u.Svarstext, "Ã e\\^([\\d,]+)»Ò# ")[1], std::log(Värde(n)), 2);
        EXPECT_EQ(u.Lösningstext, u.Svarstext);
    }
}

TEST_F(NaturligaLogaritmer, ProcentförändringenUrK) {
    {
        // ln 1.1 = 0.09531, so a rise of 10% appears in the question as the exponent 0,0953, and
        // the solution must get back to the factor 1,1.
        const auto& p = Med(7, {Drag(10, 3, 17)});
        EXPECT_TRUE(p.Uppgiftstext.contains(QStringLiteral("e ^0,0953t»")));
        EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("#A(t) Ã A(0) · 1,1^t»# ")));
    }
    {
        // ln 0.97 = -0.03046 is shown as -0,0305. Going back, e^-0.0305 - 1 = -0.03004, which
        // rounds to the 3% decrease in the answer.
        const auto& p = Med(8, {Drag(-3, -17, -3)});
        EXPECT_TRUE(p.Uppgiftstext.contains(QStringLiteral("e ^-0,0305t»")));
        EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("· 0,97^t»#")));
        EXPECT_TRUE(p.Svarstext.contains(QStringLiteral("Óminskning med cirka 3% per år.Ò ")));
    }
    for (int typ : {7, 8}) {
        for (int frö = 1; frö <= 100; ++frö) {
            const auto& u = Frö(typ, frö);
            const double K = Värde(Fånga(u.Uppgiftstext, "e \\^(-?[\\d,]+)t»#")[1]);
            const auto c = Fånga(u.Svarstext, "Ó(ökning|minskning) med cirka (\\d+)% per år");
            // The answer gives the percentage without a sign, so the word for increase or decrease
            // supplies it before the comparison with the signed value from K.
            const long p = (c[1] == QStringLiteral("ökning") ? 1 : -1) * static_cast<long>(H(c[2]));
            EXPECT_EQ(std::lround(100 * (std::exp(K) - 1)), p) << K;
            EXPECT_EQ(typ == 7, p > 0);
            EXPECT_GE(std::labs(p), 3);
            EXPECT_LE(std::labs(p), 17);
            EXPECT_TRUE(u.Lösningstext.endsWith(u.Svarstext));
        }
    }
}

TEST_F(NaturligaLogaritmer, DispatchernOchInnehållsrader) {
    // Type 1 has only an answer figure, type 2 only a question figure.
    Plats(1).Uppgiftstext = QStringLiteral("orörd");
    for (const auto& [typ, bild] : {std::pair{1, "f"}, std::pair{2, "s"}, std::pair{9, ""}, std::pair{0, ""}}) {
        // The marker text planted in the slot would be overwritten if an exercise were generated,
        // so finding it intact shows that the call left the question alone.
        KörUppgift(kLn, static_cast<Byte>(typ), 1, false, QString::fromUtf8(bild));
        EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd")) << typ;
    }
    // Types 4-8 generate again whatever figure is asked for.
    KörUppgift(kLn, 5, 1, false, QStringLiteral("f"));
    EXPECT_TRUE(Plats(1).Uppgiftstext.startsWith(QStringLiteral("Beräkna med miniräknare")));
    // The flag stays set until it is cleared at the end of the test. Both calls to Med in between
    // depend on it, and they pass no draws because the short description is a fixed text.
    Flaggor().KortBeskrivning = true;
    const auto& p = Med(2, {});
    EXPECT_EQ(p.Uppgiftstext, QStringLiteral("#1. Uppskatta lutningar på y=e^x» # "));
    EXPECT_FALSE(p.HarFigur);
    const auto& q = Med(5, {});
    EXPECT_EQ(q.Uppgiftstext, QStringLiteral("#1. Ange lg och ln för talet 43,7 # "));
    Flaggor().KortBeskrivning = false;
}

// The template that no number reaches writes an empty exercise: stamp 70,
// no title, no search tags, no calculator, no figures.
TEST_F(NaturligaLogaritmer, MallenNr9) {
    auto& g = Generator<frmNaturligaLogaritmer>();
    Uppgiftsplats& p = Plats(1);
    // The slot is first filled with values opposite to the expected ones, so that the empty text
    // and the false flags below prove a reset and not just an untouched slot.
    p.Uppgiftstext = QStringLiteral("gammal");
    p.HarFigur = p.MiniräknareTillåten = true;
    Byte nr = 1;
    g.Nr9(nr, false);
    EXPECT_EQ(p.UppgiftVersion, 70);
    EXPECT_EQ(p.Uppgiftsrubrik, QString());
    EXPECT_EQ(p.Sökmärken, QString());
    EXPECT_FALSE(p.MiniräknareTillåten);
    EXPECT_FALSE(p.HarFigur || p.HarSvarsfigur);
    EXPECT_TRUE(p.Uppgiftstext.isEmpty() && p.Lösningstext.isEmpty() && p.Svarstext.isEmpty());
    EXPECT_EQ(p.Skrivrader, 0);
    EXPECT_EQ(p.SkärmFaktor, 11);
}

}  // namespace
}  // namespace zok::test::naturliglog
