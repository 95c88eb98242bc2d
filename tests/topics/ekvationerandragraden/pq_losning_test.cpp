// Solving with the pq formula (31-36): the worked rows read back against
// the question's normal form and the answer's roots, the irrational and the
// rootless cases recomputed exactly, and worked cases with chosen draws.

#include "andragrad_fixtur.h"

#include <cmath>
#include <map>

namespace zok::test {

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

Bråktal Tal(const QString& t) {
    const auto v = LäsDecimalBråk(t);
    EXPECT_TRUE(v) << t.toStdString();
    return v.value_or(Bråktal{});
}
Bråktal MedTecken(const QString& tecken, const QString& t) { return tecken == "-" ? -Tal(t) : Tal(t); }

// The normal form x² + px + q = 0 of the question (the last equation row):
// p and q exactly.
std::pair<Bråktal, Bråktal> FrågansPOchQ(const QString& fråga) {
    QString rad;
    for (const QString& r : fråga.split(u'\n'))
        if (r.contains(u'=')) rad = r;
    QChar L = u'x';
    for (QChar c : rad)
        if (c == u'x' || c == u'y' || c == u'z') {
            L = c;
            break;
        }
    const auto e = LäsEkvation(rad, L);
    EXPECT_TRUE(e) << rad.toStdString();
    if (!e) return {};
    return {e->b / e->a, e->c / e->a};
}

// The pq rows of a worked solution, by their row number (0 when missing).
std::map<int, QRegularExpressionMatch> PqRaderna(const QString& lösning) {
    std::map<int, QRegularExpressionMatch> r;
    for (const QString& rad : lösning.split(u'\n'))
        for (int n = 1; n <= 5; ++n) {
            // A row ends in "# " before its line feed, or "#  " before a new row.
            QString t = rad;
            while (t.endsWith(QStringLiteral("  "))) t.chop(1);
            if (const auto m = PqRadmönster(n).match(t); m.hasMatch() && !r.count(n)) r[n] = m;
        }
    return r;
}

}  // namespace

// Rows 1-4 give the question's p and q, row 5's h ± s are the answer's roots
// exactly (31-33, 36), rows 1-4 only for 34 and 35.
TEST_F(EkvationerAndraGraden, PqRadernaLästaTillbaka) {
    const Bråktal två{2, 1}, fyra{4, 1};
    for (int typ = 31; typ <= 36; ++typ)
        for (int frö = 1; frö <= 200; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(typ, frö);
            const std::string vem = "uppgift " + std::to_string(typ) + " frö " + std::to_string(frö);
            const auto [P, Q] = FrågansPOchQ(u.Uppgiftstext);
            const auto r = PqRaderna(u.Lösningstext);
            ASSERT_EQ(r.size(), typ == 34 || typ == 35 ? 4u : 5u) << vem << "\n" << u.Lösningstext.toStdString();
            EXPECT_EQ(Tal(r.at(1).captured(1)), P) << vem;
            EXPECT_EQ(Tal(r.at(1).captured(3)), Q) << vem;
            EXPECT_EQ(Tal(r.at(2).captured(1)) * två, P) << vem;
            EXPECT_EQ(r.at(2).captured(3) == "-" ? Tal(r.at(2).captured(4)) : -Tal(r.at(2).captured(4)), Q) << vem;
            EXPECT_EQ(-(MedTecken(r.at(3).captured(1), r.at(3).captured(2)) * två), P) << vem;
            EXPECT_EQ(Tal(r.at(3).captured(3)), P * P / fyra) << vem;
            EXPECT_EQ(Tal(r.at(4).captured(3)), P * P / fyra + -Q) << vem;
            if (!r.count(5)) continue;
            const Bråktal h = MedTecken(r.at(5).captured(1), r.at(5).captured(2)), s = Tal(r.at(5).captured(3));
            const Svarsrötter svar = LäsSvarsrötter(u.Svarstext);
            ASSERT_EQ(svar.rationella.size(), 2u) << vem;
            const Bråktal x1 = h + s, x2 = h + -s, &r1 = svar.rationella[0], &r2 = svar.rationella[1];
            EXPECT_TRUE((x1 == r1 && x2 == r2) || (x1 == r2 && x2 == r1)) << vem << " " << u.Lösningstext.toStdString();
        }
}

// 34: p² - 4q is never a square, the approximations are the roots to three
// decimals and the exact form is -p/2 ± √(p²/4 - q). 35: p²/4 < q.
TEST_F(EkvationerAndraGraden, IrrationellaOchIngaRötter) {
    for (int frö = 1; frö <= 300; ++frö) {
        const Uppgiftsplats& u = GenereraMedFrö(34, frö);
        const auto [P, Q] = FrågansPOchQ(u.Uppgiftstext);
        ASSERT_EQ(P.n, 1);
        ASSERT_EQ(Q.n, 1);
        const long long D = P.t * P.t - 4 * Q.t;
        ASSERT_GT(D, 0);
        const auto r = std::llround(std::sqrt(static_cast<double>(D)));
        EXPECT_NE(r * r, D) << P << " " << Q;
        const QStringList m = Fånga(UtanMärken(u.Svarstext),
                                    "¿1« = +(-?[0-9,]+) \\+ ® ([0-9,]+)¤ [\\s\\S]*¿2« = +(-?[0-9,]+) - ® ([0-9,]+)¤ [\\s\\S]*"
                                    "¿1« Ã (-?[0-9]+,[0-9]{3}) och [xyz]¿2« Ã (-?[0-9]+,[0-9]{3})\\)");
        ASSERT_EQ(m.size(), 7) << u.Svarstext.toStdString();
        EXPECT_EQ(Tal(m[1]) * (Bråktal{-2, 1}), P);
        EXPECT_EQ(Tal(m[2]) * (Bråktal{4, 1}), (Bråktal{D, 1}));
        const double rot = std::sqrt(static_cast<double>(D)) / 2, h = -static_cast<double>(P.t) / 2;
        EXPECT_NEAR(static_cast<double>(Tal(m[5]).t) / Tal(m[5]).n, h + rot, 0.0005 + 1e-9);
        EXPECT_NEAR(static_cast<double>(Tal(m[6]).t) / Tal(m[6]).n, h - rot, 0.0005 + 1e-9);

        const Uppgiftsplats& v = GenereraMedFrö(35, frö);
        const auto [P5, Q5] = FrågansPOchQ(v.Uppgiftstext);
        EXPECT_LT(P5.t * P5.t, 4 * Q5.t);
        EXPECT_TRUE(Q5.t >= 1 && Q5.t <= 30);
        EXPECT_TRUE(v.Svarstext.contains(S("ingen lösning")));
    }
}

TEST_F(EkvationerAndraGraden, PqFallen) {
    // 34 with p 4, q 1.
    const auto& a = Generera(34, {Obekantdrag('x'), Drag(4, -9, 9), Drag(1, -30, 30)});
    EXPECT_EQ(a.Uppgiftstext, S("Lös ekvationen \n#x² + 4x + 1 = 0# \n"));
    EXPECT_EQ(a.Svarstext, S(" ÓSvar: #x¿1« =  -2 + ® 3¤  Ò# och #Óx¿2« =  -2 - ® 3¤ Ò# \n#(x¿1« Ã -0,268# och "
                             "#x¿2« Ã -3,732)#  \n"));
    EXPECT_TRUE(a.Lösningstext.contains(S(" #x = -2 ± ® 3¤# ")));
    // 36 with a 3, b -5, K 3, layout 1.
    const auto& b = Generera(36, {Obekantdrag('x'), Drag(3, -9, 9), Drag(-5, -9, 9), Drag(3, 2, 7), Drag(1, 1, 12)});
    EXPECT_EQ(b.Uppgiftstext, S("Lös ekvationen \n#-3x² = 149,1x - 45# \n"));
    EXPECT_TRUE(b.Lösningstext.contains(S("-3x² - 149,1x + 45 = 0 \n3x² + 149,1x - 45 = 0 \nx² + 49,7x - 15 = 0 \n")))
        << b.Lösningstext.toStdString();
    EXPECT_TRUE(b.Lösningstext.contains(S(" #x = -24,85 ± 25,15# ")));
    EXPECT_EQ(b.Svarstext, S("ÓSvar:Ò #Óx¿1« = 0,3#Ò och #Óx¿2« = -50Ò# \n"));
    // 33: roots 6,1 and 6,2 give row 5 at the answer; -8,9 and 7,9 give p 1
    // and the bare letter.
    const auto& c = Generera(33, {Obekantdrag('x'), Drag(61, -99, 99), Drag(62, -99, 99)});
    EXPECT_TRUE(c.Lösningstext.contains(S(" #x = 6,15 ± 0,05# "))) << c.Lösningstext.toStdString();
    const auto& d = Generera(33, {Obekantdrag('y'), Drag(-89, -99, 99), Drag(79, -99, 99)});
    EXPECT_EQ(d.Uppgiftstext, S("Lös ekvationen \n#y² + y - 70,31 = 0# \n"));
    // 31 with 2 and -6.
    const auto& e = Generera(31, {Obekantdrag('x'), Drag(2, -9, 9), Drag(-6, -7, 7)});
    EXPECT_EQ(e.Uppgiftstext, S("Lös ekvationen \n#x² + 4x - 12 = 0# \n"));
    EXPECT_EQ(e.Svarstext, S("ÓSvar:Ò #Óx¿1« = 2# ÒochÓ #x¿2« = -6Ò# \n"));
    // 35 with p -4, q 9: row 4 in the solution and in the closing remark.
    const auto& f = Generera(35, {Obekantdrag('x'), Drag(-4, -9, 9), Drag(9, 1, 30)});
    EXPECT_EQ(f.Lösningstext.count(S(" #x = 2 ± ® -5¤# ")), 2);
}

}  // namespace zok::test
