// Every type's answer recomputed exactly from the question: the equations
// are read back and the pairs, values, solved forms and verdicts are checked
// against them, and the worked rows against each other.

#include "linjara_fixtur.h"

#include "core/figurdata.h"

#include <QRegularExpression>

namespace zok::test {

using namespace linjara;

namespace {

// Seeds tried per type; they run from 1, so a failing one can be generated again by its number.
constexpr int kFrön = 120;

QStringList AllaFångster(const QString& text, const char* mönster, int grupp = 1) {
    QStringList ut;
    auto it = QRegularExpression(QString::fromUtf8(mönster)).globalMatch(text);
    while (it.hasNext()) ut << it.next().captured(grupp);
    return ut;
}

// An unreadable text is recorded as a failure and becomes 0, so the test goes on to its other
// checks instead of opening an empty optional.
Bråktal B(const QString& s) {
    const auto v = Värde(s);
    EXPECT_TRUE(v) << s.toStdString();
    return v.value_or(Bråktal{0, 1});
}

// k and m of a linear equation a·x + b·y + c = 0 (b not 0).
std::pair<Bråktal, Bråktal> KochM(const Linjeekvation& e) {
    const Bråktal noll{0, 1}, ett{1, 1};
    // The value at the origin is c, and a step of one in x or y adds a or b. For 2x + y = 5 the
    // differences are -5, -3 and -4, so a = 2 and b = 1, giving k = -2 and m = 5. The equation
    // must evaluate at all three points, since the optionals are opened unchecked.
    const Bråktal c = *e.Skillnad(noll, noll);
    const Bråktal a = Minus(*e.Skillnad(ett, noll), c), b = Minus(*e.Skillnad(noll, ett), c);
    EXPECT_NE(b.t, 0);
    // k = -a/b and m = -c/b, where dividing by b means multiplying by it upside down.
    return {Bråktal{-a.t * b.n, a.n * b.t}, Bråktal{-c.t * b.n, c.n * b.t}};
}

// The pairs "(x,y)" or "(x;y)" of a text, with a decimal comma in y.
std::vector<std::pair<Bråktal, Bråktal>> Par(const QString& text) {
    std::vector<std::pair<Bråktal, Bråktal>> ut;
    // x must be whole, so the first separator ends it and a later comma belongs to y: "(1;2,5)"
    // gives 1 and 2,5, and "(3,-2)" gives 3 and -2.
    auto it = QRegularExpression(QStringLiteral("\\((-?\\d+)[,;](-?\\d+(?:,\\d+)?)\\)")).globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        ut.emplace_back(B(m.captured(1)), B(m.captured(2)));
    }
    return ut;
}

// The numbers of a value-table row " #x:   -4   -2 ...".
std::vector<Bråktal> Tabellrad(const QString& text, const char* namn) {
    // The row ends at a line break, a "#" or a full stop, and the column padding falls away when
    // the blanks are split.
    const QString rad = Fånga(text, (std::string(" #") + namn + ":([^\\n#.]*)").c_str()).value(1);
    std::vector<Bråktal> ut;
    for (const QString& t : rad.split(u' ', Qt::SkipEmptyParts)) ut.push_back(B(t));
    return ut;
}

// A number as the texts write it: mixed numbers "1ß1÷2¶" read as 1 + 1/2,
// a sign with a blank before the fraction as the sign.
Bråktal Tal(QString s) {
    s.remove(u'#');
    // The brackets make a sign in front apply to the whole number: "-1ß1÷2¶" becomes "-(1+1/2)",
    // that is -3/2, where -1+1/2 would be -1/2. A fraction without a whole part is left as it is.
    s.replace(QRegularExpression(QStringLiteral("(\\d+)ß(\\d+)÷(\\d+)¶")), QStringLiteral("(\\1+\\2/\\3)"));
    return B(s.trimmed());
}

// Δy/Δx of the figure data "x1£y1£x2£y2".
Bråktal Lutning(const QString& data) {
    const Figurdata d(data);
    // The casts drop decimals, so the differences between the points must be whole: "1£2£3£6"
    // gives 4/2.
    return Bråktal{static_cast<long long>(d.Tal(4) - d.Tal(2)), static_cast<long long>(d.Tal(3) - d.Tal(1))};
}

}  // namespace

TEST_F(FunktionerLinjara, LutningenÄrFigurensLutning) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        for (int typ : {17, 18}) {
            const auto& u = GenereraMedFrö(typ, frö);
            const std::string vem = "typ " + std::to_string(typ) + " frö " + std::to_string(frö);
            // The first group is the slope as written first, the second an optional other form in
            // brackets, which is checked only when it is there.
            const auto m = Fånga(u.Svarstext, "k = (.*?)(?: \\( = (.*)\\) )?Ò#");
            const Bråktal k = Lutning(u.FigurParameter);
            EXPECT_EQ(Tal(m.value(1)), k) << vem << " " << u.Svarstext.toStdString();
            if (!m.value(2).isEmpty()) { EXPECT_EQ(Tal(m.value(2)), k) << vem; }
            EXPECT_EQ(Tal(Fånga(u.Lösningstext, "ger #(ß.*¶)# ").value(1)), k) << vem;
            // 17 must have a rising line and 18 must not.
            EXPECT_EQ(k.t > 0, typ == 17) << vem;
        }
        for (int typ : {19, 20}) {
            const auto& u = GenereraMedFrö(typ, frö);
            // value(0) is the whole match; sign and fraction are then picked out of it separately,
            // because a "#" stands between them. "lutningen -#ß1÷2¶#" is put together as "-ß1÷2¶".
            const QString f = Fånga(u.Uppgiftstext, "lutningen (-?)#(ß\\d+÷\\d+¶)#").value(0);
            const Bråktal k = Lutning(u.FigurParameterSvar);
            EXPECT_EQ(Tal(Fånga(f, "lutningen (-?)#").value(1) + Fånga(f, "#(.*)#").value(1)), k) << typ << " " << frö;
            // For 19 and 20 the figure is the whole answer, so the text must be empty.
            EXPECT_TRUE(u.Svarstext.isEmpty());
            EXPECT_TRUE(u.HarSvarsfigur && !u.HarFigur);
        }
        const auto& u21 = GenereraMedFrö(21, frö);
        EXPECT_EQ(Tal(Fånga(u21.Uppgiftstext, "#k = (-?\\d+)#").value(1)),
                  (Bråktal{static_cast<long long>(Figurdata(u21.FigurParameterSvar).Tal(1)), 1}));
        const auto& u22 = GenereraMedFrö(22, frö);
        const Bråktal k22 = Tal(Fånga(u22.Uppgiftstext, "#k = (-?[\\d,]+)#").value(1));
        // The data is read as a floating-point number, hence a tolerance here where the texts are
        // compared exactly.
        EXPECT_NEAR(Figurdata(u22.FigurParameterSvar).Tal(1), double(k22.t) / double(k22.n), 1e-6);
        // The solution rewrites the slope as a chain of equal forms; each link must equal k, and
        // at least two links are needed for the check to say something.
        const QStringList led = Fånga(u22.Lösningstext, "skrivs #(.*)\\. #").value(1).split(QStringLiteral(" = "));
        EXPECT_GE(led.size(), 2);
        for (const QString& l : led) EXPECT_EQ(Tal(l), k22) << frö << " «" << l.toStdString() << "»";
        const auto& u26 = GenereraMedFrö(26, frö);
        EXPECT_EQ(Tal(Fånga(u26.Svarstext, "#Ó(ß.*¶)Ò#").value(1)), Lutning(u26.FigurParameterSvar));
        // A note of the form " (steg i ...)" is cut out first, since Tal can only read the number
        // itself.
        EXPECT_EQ(Tal(Fånga(u26.Lösningstext, "#(ß[^#]*¶)# \\nÓB").value(1).remove(QRegularExpression(
                      QStringLiteral(" \\(steg i [^)]+\\)")))),
                  Lutning(u26.FigurParameterSvar));
    }
}

TEST_F(FunktionerLinjara, Typ1Och2GerYVidXet) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        const auto& u = GenereraMedFrö(1, frö);
        const auto e = LäsEkvation(Fånga(u.Uppgiftstext, "\\n#([^#]*)#").value(1));
        ASSERT_TRUE(e) << u.Uppgiftstext.toStdString();
        const Bråktal x = B(Fånga(u.Uppgiftstext, "#x = (\\d+)\\.#").value(1));
        // The answer gives y for two values of x, first 0 and then the x of the question. Both are
        // put into the equation as read, so no solving is needed here.
        EXPECT_TRUE(e->Gäller({0, 1}, B(Fånga(u.Svarstext, "y = (-?\\d+)Ò om x = 0").value(1))));
        EXPECT_TRUE(e->Gäller(x, B(Fånga(u.Svarstext, "Óy = (-?\\d+)Ò om x = ").value(1))));
        // Each worked row evaluates to the answer it leads to.
        const QStringList rader = AllaFångster(u.Lösningstext, "#\\(y = ([^)]*)\\)#");
        const QStringList svar = AllaFångster(u.Lösningstext, "y = (-?\\d+)Ò om x");
        // The loop indexes both lists, so a wrong count has to stop the test here.
        ASSERT_EQ(rader.size(), 2);
        for (int i = 0; i < 2; ++i) EXPECT_EQ(B(rader[i]), B(svar[i])) << rader[i].toStdString();
    }
    for (int frö = 1; frö <= kFrön; ++frö) {
        const auto& u = GenereraMedFrö(2, frö);
        const Bråktal x = B(Fånga(u.Uppgiftstext, "#x är (-?\\d+)\\.#").value(1));
        EXPECT_LT(x.t, 0);
        // Type 2 has two equations sharing one x; the letter builds the pattern for the question
        // and for its answer.
        for (const char* sida : {"A", "B"}) {
            const auto e = LäsEkvation(Fånga(u.Uppgiftstext, (std::string("#") + sida + "\\) ([^#]*)#").c_str()).value(1));
            ASSERT_TRUE(e);
            const QString y = Fånga(u.Svarstext, (std::string("Svar: ") + sida + "\\) y = (-?\\d+)").c_str()).value(1);
            EXPECT_TRUE(e->Gäller(x, B(y))) << sida << " " << u.Uppgiftstext.toStdString();
        }
    }
}

TEST_F(FunktionerLinjara, Typ3Till6ParOchTabellerStämmer) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        const auto& u3 = GenereraMedFrö(3, frö);
        const auto e3 = LäsEkvation(Fånga(u3.Uppgiftstext, "\\n#([^#]*)#").value(1));
        ASSERT_TRUE(e3);
        const auto par3 = Par(u3.Svarstext);
        // Also guards the table comparison below, which indexes the first three pairs.
        ASSERT_EQ(par3.size(), 13u);
        for (const auto& [x, y] : par3) EXPECT_TRUE(e3->Gäller(x, y));
        const auto xs = Tabellrad(u3.Lösningstext, "x"), ys = Tabellrad(u3.Lösningstext, "y");
        ASSERT_EQ(xs.size(), 3u);
        ASSERT_EQ(ys.size(), 3u);
        // The three columns of the worked table must be the first three pairs of the answer, in
        // the same order.
        for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(xs[i] == par3[i].first && ys[i] == par3[i].second);

        // Type 4 goes from pairs to a table and type 5 from a table to pairs; in both the order
        // must be kept, as entries are compared by position.
        const auto& u4 = GenereraMedFrö(4, frö);
        const auto par4 = Par(u4.Uppgiftstext);
        ASSERT_EQ(par4.size(), 4u);
        const auto x4 = Tabellrad(u4.Svarstext, "x"), y4 = Tabellrad(u4.Svarstext, "y");
        ASSERT_EQ(x4.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(x4[i] == par4[i].first && y4[i] == par4[i].second);
        EXPECT_EQ(u4.Svarstext, u4.Lösningstext);

        const auto& u5 = GenereraMedFrö(5, frö);
        const auto x5 = Tabellrad(u5.Uppgiftstext, "x"), y5 = Tabellrad(u5.Uppgiftstext, "y");
        const auto par5 = Par(u5.Svarstext);
        ASSERT_EQ(par5.size(), 4u);
        ASSERT_EQ(x5.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(x5[i] == par5[i].first && y5[i] == par5[i].second);
        // Par accepts a comma and a semicolon alike, so the number of semicolons has to be checked
        // by itself.
        EXPECT_EQ(u5.Svarstext.count(u';'), 2) << u5.Svarstext.toStdString();

        const auto& u6 = GenereraMedFrö(6, frö);
        const auto e6 = LäsEkvation(Fånga(u6.Uppgiftstext, "\\n#([^#]*)#").value(1));
        const auto löst = LäsEkvation(Fånga(u6.Lösningstext, "\\n#([^#]*)#").value(1));
        ASSERT_TRUE(e6 && löst);
        // k and m come from the question's equation, and the solved form in the solution must
        // describe that same line.
        const auto [k, m] = KochM(*e6);
        EXPECT_TRUE(löst->ÄrLinjen(k, m));
        const auto par6 = Par(u6.Svarstext);
        ASSERT_EQ(par6.size(), 13u);
        for (const auto& [x, y] : par6) EXPECT_TRUE(e6->Gäller(x, y));
    }
}

TEST_F(FunktionerLinjara, LösUtYÄrSammaLinje) {
    for (int typ : {7, 8, 11}) {
        for (int frö = 1; frö <= kFrön; ++frö) {
            const auto& u = GenereraMedFrö(typ, frö);
            const std::string vem = "typ " + std::to_string(typ) + " frö " + std::to_string(frö);
            const auto e = LäsEkvation(Fånga(u.Uppgiftstext, "#([^#]*)# \\n").value(1));
            ASSERT_TRUE(e) << vem << u.Uppgiftstext.toStdString();
            const auto [k, m] = KochM(*e);
            int rader = 0;
            for (const QString& rad : AllaFångster(u.Lösningstext, "#([^#]*)#")) {
                const auto r = LäsEkvation(rad);
                // Marked passages that are not equations are skipped, which is why the rows read
                // are counted: without the count, a text with no readable row would pass.
                if (!r) continue;
                ++rader;
                EXPECT_TRUE(r->ÄrLinjen(k, m)) << vem << " «" << rad.toStdString() << "»";
            }
            // Type 11 needs only one readable row, while 7 and 8 must show at least two.
            EXPECT_GE(rader, typ == 11 ? 1 : 2) << vem;
            if (typ != 11) {
                const auto svar = LäsEkvation(u.Svarstext);
                ASSERT_TRUE(svar) << vem;
                EXPECT_TRUE(svar->ÄrLinjen(k, m)) << vem;
            } else {
                const Figurdata d(u.FigurParameterSvar);
                // Multiplying by the denominator avoids a rounded division: k = 3/2 with 1.5 in
                // the data gives 1.5·2 = 3.
                EXPECT_EQ(d.Tal(1) * k.n, k.t) << vem;
                EXPECT_EQ(d.Tal(2) * m.n, m.t) << vem;
            }
        }
    }
}

TEST_F(FunktionerLinjara, Typ9Till11PunktlistanÄrHelaXMedLitetY) {
    for (int typ : {9, 10, 11}) {
        for (int frö = 1; frö <= kFrön; ++frö) {
            const auto& u = GenereraMedFrö(typ, frö);
            const std::string vem = "typ " + std::to_string(typ) + " frö " + std::to_string(frö);
            const auto e = LäsEkvation(Fånga(u.Uppgiftstext, "#([^#]*)# \\n").value(1));
            ASSERT_TRUE(e) << vem;
            const auto [k, m] = KochM(*e);
            std::vector<std::pair<Bråktal, Bråktal>> väntat;
            for (long long x = -6; x <= 6; ++x) {
                const Bråktal y = Plus(Gånger(k, {x, 1}), m);
                // Tests -6 <= y <= 6 without dividing, which needs a positive denominator. The
                // edges are included: k = 1/2 and m = 4 keep x = 4, where y is 6, and drop x = 5,
                // so 11 pairs from x = -6 remain.
                if (6 * y.n >= y.t && y.t >= -6 * y.n) väntat.emplace_back(Bråktal{x, 1}, y);
            }
            const auto par = Par(u.Svarstext);
            ASSERT_EQ(par.size(), väntat.size()) << vem << u.Svarstext.toStdString();
            // Compared by position, so the answer must list its pairs by rising x.
            for (std::size_t i = 0; i < par.size(); ++i)
                EXPECT_TRUE(par[i].first == väntat[i].first && par[i].second == väntat[i].second) << vem;
            EXPECT_TRUE(u.HarSvarsfigur && !u.HarFigur);
            const Figurdata d(u.FigurParameterSvar);
            EXPECT_EQ(d.Tal(1) * double(k.n), double(k.t)) << vem;
            EXPECT_EQ(d.Tal(2) * double(m.n), double(m.t)) << vem;
        }
    }
}

TEST_F(FunktionerLinjara, Typ12Till14OmdömetÄrInsättningens) {
    for (int typ : {12, 13, 14}) {
        for (int frö = 1; frö <= kFrön; ++frö) {
            const auto& u = GenereraMedFrö(typ, frö);
            const std::string vem = "typ " + std::to_string(typ) + " frö " + std::to_string(frö);
            const auto p = Fånga(u.Uppgiftstext, "\\((-?\\d+),(-?\\d+)\\)");
            const Bråktal x0 = B(p.value(1)), y0 = B(p.value(2));
            // The three types place the equation differently in the question, so each has its own
            // pattern around it.
            const char* mönster = typ == 12 ? "ekvationen \\n([^\\n]*) \\n" : typ == 13 ? "linjen \\n(.*)$"
                                                                                     : "linjen \\n \\n(.*) \\n";
            const auto e = LäsEkvation(Fånga(u.Uppgiftstext, mönster).value(1));
            ASSERT_TRUE(e) << vem << u.Uppgiftstext.toStdString();
            const bool på = e->Gäller(x0, y0);
            // The verdict is read from one word: "inte" must appear exactly when the point does
            // not satisfy the equation.
            EXPECT_EQ(u.Svarstext.contains(QStringLiteral("inte")), !på) << vem;
            if (typ == 14) {
                // Type 14 computes the line's y at x0 instead of both sides. That y must satisfy
                // the equation, and it equals y0 exactly when the point is on the line.
                const Bråktal y = Tal(Fånga(u.Lösningstext, "\\ny = ([^\\n]*) \\n").value(1));
                EXPECT_TRUE(e->Gäller(x0, y)) << vem;
                EXPECT_EQ(y == y0, på) << vem;
                continue;
            }
            // Every row of a side evaluates to the same value at the point.
            const Bokstavsvärden v{{u'x', x0}, {u'y', y0}};
            // The solution works out the left side and then the right; each pattern takes the rows
            // between one heading and the next.
            for (const char* sida : {"Vänstra ledet \\n(.*)Högra", "Högra ledet \\n(.*)Leden"}) {
                std::optional<Bråktal> värde;
                for (QString rad : Fånga(u.Lösningstext, sida).value(1).split(u'\n', Qt::SkipEmptyParts)) {
                    rad = rad.trimmed();
                    // A row that continues on the next one ends with "=", which is no part of the
                    // value.
                    if (rad.endsWith(u'=')) rad.chop(1);
                    const auto w = Värde(rad, v);
                    ASSERT_TRUE(w) << vem << " «" << rad.toStdString() << "»";
                    // The first row has nothing to be compared with; after that each row is held
                    // against the one before it.
                    if (värde) { EXPECT_EQ(*w, *värde) << vem << " «" << rad.toStdString() << "»"; }
                    värde = w;
                }
            }
        }
    }
}

TEST_F(FunktionerLinjara, TexternaHarInteSlarv) {
    // Looks for a written-out coefficient 1 as in "1x" (but not "11x" or "2,1x"), the sign pairs
    // "+ -" and "--", a lone "-0" (but not "-0,5"), and seven digits in a row, as in an unrounded
    // 0,3333333.
    const QRegularExpression slarv(QStringLiteral("(?<![\\d,])1[xy]|\\+ -|--|(?<![\\d,])-0(?![\\d,])|\\d{7}"));
    for (int typ = 1; typ <= 27; ++typ)
        for (int frö = 1; frö <= kFrön; ++frö) {
            const auto& u = GenereraMedFrö(typ, frö);
            // The same pattern is run on question, solution and answer, and a failure prints both
            // the match and the full text.
            for (const QString* t : {&u.Uppgiftstext, &u.Lösningstext, &u.Svarstext}) {
                const auto m = slarv.match(*t);
                EXPECT_FALSE(m.hasMatch()) << "typ " << typ << " «" << m.captured(0).toStdString() << "» i "
                                           << t->toStdString();
            }
        }
}

}  // namespace zok::test
