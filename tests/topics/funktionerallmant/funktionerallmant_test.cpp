// Functions in general (topic 20): the table of type 2 read back (one
// shared x, five different y, the rows aligned), f(a) of type 3 recomputed,
// the relations of type 4 against their graph letters, and the answer
// fields that types 4 and 5 write of their own.

#include "../momentfixtur.h"

#include "core/txt.h"

#include <set>

namespace zok::test::funkallm {
namespace {

// Every exercise and dispatcher call below goes to this topic. The tests mostly take the numbers
// out of the question with a pattern, work out the answer and look for it in the solution, over
// many seeds, with a few chosen draws for exact wording.
constexpr int kFunk = 20;

class FunktionerAllmänt : public Momentfixtur {
protected:
    static Uppgiftsplats& Med(int typ, const std::vector<double>& drag) { return GenereraMed(kFunk, typ, drag); }
    static Uppgiftsplats& Frö(int typ, int frö) { return GenereraMedFrö(kFunk, typ, frö); }
};

// A minus sign directly before the digits belongs to the number, so this reads table rows, where
// numbers are separated by spaces, and not differences such as "5-3".
QList<long long> Talen(const QString& rad) {
    QList<long long> v;
    const QRegularExpression re(QStringLiteral("-?\\d+"));
    for (auto it = re.globalMatch(rad); it.hasNext();) v << it.next().captured().toLongLong();
    return v;
}

TEST_F(FunktionerAllmänt, EnLinjeÄrEnFunktion) {
    EXPECT_TRUE(Med(1, {Drag(1, 1, 9), Drag(-1, -9, 9)}).Uppgiftstext.startsWith(QStringLiteral("Ekvationen #y = x - 1#")));
    for (int frö = 1; frö <= 100; ++frö) {
        // The slope's digit is optional because a slope of 1 is written as just "x"; the checks
        // below rule out "1x" and a constant term of 0.
        const auto c = Fånga(Frö(1, frö).Uppgiftstext, "^Ekvationen #y = (\\d?)x ([+-]) (\\d)# \\(för");
        EXPECT_NE(c[1], QStringLiteral("1"));
        EXPECT_NE(c[3], QStringLiteral("0"));
    }
}

TEST_F(FunktionerAllmänt, TalparMedSammaX) {
    for (int frö = 1; frö <= 300; ++frö) {
        const auto& u = Frö(2, frö);
        // Each group starts at its row's "#", so positions in the two rows are counted from the
        // same column when the alignment is checked.
        const auto c = Fånga(u.Uppgiftstext, "\n(#x:[ \\d-]+ #) \n \n(#y:[ \\d-]+ #) \n");
        const auto xs = Talen(c[1]);
        const auto ys = Talen(c[2]);
        ASSERT_EQ(xs.size(), 5);
        ASSERT_EQ(ys.size(), 5);
        EXPECT_EQ(std::set<long long>(ys.begin(), ys.end()).size(), 5u);
        const std::set<long long> olika(xs.begin(), xs.end());
        // Four different values among five numbers means that exactly one x occurs twice, which is
        // what the search below relies on.
        EXPECT_EQ(olika.size(), 4u);
        long long delad = 0;
        for (long long x : olika)
            if (xs.count(x) == 2) delad = x;
        // The answer names the shared x; the two pairs have different y.
        EXPECT_TRUE(u.Svarstext.contains(Txt("#(x = ", delad, ")#")));
        EXPECT_EQ(u.Svarstext, u.Lösningstext);
        // Every x ends at or just past the end of the y below it.
        const QRegularExpression tal(QStringLiteral("-?\\d+"));
        auto ix = tal.globalMatch(c[1]);
        auto iy = tal.globalMatch(c[2]);
        while (ix.hasNext() && iy.hasNext()) {
            const auto mx = ix.next();
            const auto my = iy.next();
            // Compares where the numbers end, which is right alignment: an x may stick out one
            // character past its y but never stop short of it.
            EXPECT_GE(mx.capturedEnd(), my.capturedEnd());
            EXPECT_LE(mx.capturedEnd(), my.capturedEnd() + 1);
        }
    }
}

TEST_F(FunktionerAllmänt, VärdetAvFAvA) {
    // With slope 2, constant 4 and a = 3 the value is 2·3 + 4 = 10.
    const auto& p = Med(3, {Drag(2, 2, 5), Drag(4, 2, 5), Drag(3, 2, 5)});
    EXPECT_TRUE(p.Uppgiftstext.contains(QStringLiteral("#y = 2x + 4# kan skrivas #f(x) = 2x + 4#Vad")));
    EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("värdet 10. ")));
    for (int frö = 1; frö <= 100; ++frö) {
        const auto& u = Frö(3, frö);
        const auto c = Fånga(u.Uppgiftstext, "#f\\(x\\) = (\\d)x \\+ (\\d)#Vad betyder i så fall uttrycket ´´f\\((\\d)\\)´´");
        const long k = H(c[1]), m = H(c[2]), a = H(c[3]);
        // Slope, constant and a must all differ, so a text that mixed two of them up would not
        // match the expected row.
        EXPECT_EQ(std::set<long>({k, m, a}).size(), 3u);
        EXPECT_TRUE(u.Lösningstext.contains(Txt("värdet ", k * a + m, ". ")));
        EXPECT_TRUE(u.Lösningstext.contains(Txt("#f(", a, ") = ", k, "·", a, " + ", m, "]# ")));
    }
}

TEST_F(FunktionerAllmänt, SambandOchGrafer) {
    // Both tables are indexed by the digits 1 to 4 in FigurParameter, so place 0 is a filler.
    const char* slut[] = {"", "(O = 2þr) ", "(A = þr²) ", "varje månad från", "i en vattenkastrull. "};
    const char bokstav[] = {' ', 'B', 'A', 'D', 'C'};
    for (int frö = 1; frö <= 100; ++frö) {
        auto& u = Frö(4, frö);
        EXPECT_EQ(u.FigurParameter.size(), 4);
        EXPECT_EQ(u.FigurParameter, u.FigurParameterSvar);
        const QStringList rader = u.Uppgiftstext.split(u'\n');
        const QStringList svar = u.Lösningstext.split(u'\n');
        for (int i = 1; i <= 4; ++i) {
            // Digit number i tells which relation stands in row i. If the second digit is 3, row 2
            // must contain "varje månad från" and the second answer must give the letter D.
            const int r = u.FigurParameter.mid(i - 1, 1).toInt();
            EXPECT_TRUE(rader[i].startsWith(Txt("Ó", i, "/Ò "))) << rader[i].toStdString();
            EXPECT_TRUE(rader[i].contains(QString::fromUtf8(slut[r])));
            EXPECT_TRUE(svar[i - 1].startsWith(Txt("Ó", i, "/ ", QChar(bokstav[r]), "/Ò")));
        }
        // No answer of an earlier exercise is left in the slot.
        EXPECT_EQ(u.Svarstext, u.Lösningstext);
        EXPECT_EQ(u.Skrivrader, 0);
        EXPECT_EQ(u.SkärmFaktor, 11);
        // Plants an old answer, so that the next check shows type 5 writing its own text over it.
        u.Svarstext = QStringLiteral("förra");
        const auto& v = Frö(5, frö);
        EXPECT_EQ(v.Svarstext, QStringLiteral("Här ger jag inte svaret försök ändå"));
    }
}

TEST_F(FunktionerAllmänt, Dispatchern) {
    Plats(1).Uppgiftstext = QStringLiteral("orörd");
    // Numbers just outside types 1 to 5, and one far outside, must leave the slot's text
    // untouched.
    for (int typ : {0, 6, 20}) {
        KörUppgift(kFunk, static_cast<Byte>(typ), 1, false);
        EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd"));
    }
    KörUppgift(kFunk, 2, 1, false, QStringLiteral("f"));
    EXPECT_TRUE(Plats(1).Uppgiftstext.startsWith(QStringLiteral("Här ser du talpar")));
    KörUppgift(kFunk, 4, 1, false, QStringLiteral("x"));
    EXPECT_TRUE(Plats(1).Uppgiftstext.startsWith(QStringLiteral("Graferna visar")));
    // Set by hand so that the heading-only call has something to clear.
    Plats(1).HarFigur = true;
    KörUppgift(kFunk, 2, 1, true);
    EXPECT_FALSE(Plats(1).HarFigur);
}

}  // namespace
}  // namespace zok::test::funkallm
