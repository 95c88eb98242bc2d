// 39: the rectangle's sides read back from the answer against the question's
// area and difference, the pq rows' roots, and the figure string.

#include "andragrad_fixtur.h"

#include "core/figurdata.h"

namespace zok::test {

namespace {

Bråktal Tal(const QString& t) {
    const auto v = LäsDecimalBråk(t);
    EXPECT_TRUE(v) << t.toStdString();
    return v.value_or(Bråktal{});
}

}  // namespace

TEST_F(EkvationerAndraGraden, RektangelnsSidor) {
    for (int frö = 1; frö <= 300; ++frö) {
        const Uppgiftsplats& u = GenereraMedFrö(39, frö);
        const std::string vem = "frö " + std::to_string(frö);
        const QStringList q = Fånga(u.Uppgiftstext, "arean #([0-9,]+) (c?d?m)²\\.# Basen är #([0-9,]+) (c?d?m)# ");
        const QStringList s = Fånga(u.Svarstext, "Höjd #Ó([0-9,]+) (c?d?m)Ò# och bas #Ó([0-9,]+) (c?d?m)Ò# "
                                                 "#\\(([0-9,]+) c?d?m \\+ ([0-9,]+) c?d?m\\)# ");
        const Bråktal A = Tal(q[1]), d = Tal(q[3]), h = Tal(s[1]), b = Tal(s[3]);
        EXPECT_EQ(q[2], q[4]);
        EXPECT_EQ(s[2], q[2]);
        EXPECT_EQ(h * b, A) << vem;
        EXPECT_EQ(b + -h, d) << vem;
        EXPECT_EQ(Tal(s[5]), h);
        EXPECT_EQ(Tal(s[6]), d);
        EXPECT_NE(d.t % d.n, 0) << vem << ": a whole difference";
        // Row 8: x1 = h, x2 = -b; the pq rows give p = d, q = -A.
        const QStringList r = Fånga(u.Lösningstext, "#x¿1« = (-?[0-9,]+)   \\(x¿2« = (-?[0-9,]+) sträcka\\)#");
        EXPECT_EQ(Tal(r[1]), h) << vem;
        EXPECT_EQ(Tal(r[2]), -b) << vem;
        const auto m1 = PqRadmönster(1).match(Fånga(u.Lösningstext, "\n( #x = - ß[^\n]*# )")[1]);
        ASSERT_TRUE(m1.hasMatch()) << u.Lösningstext.toStdString();
        EXPECT_EQ(Tal(m1.captured(1)), d);
        EXPECT_EQ(Tal(m1.captured(3)), -A);
        // The figure string: base, height, unit.
        ASSERT_TRUE(u.HarSvarsfigur);
        const Figurdata f(u.FigurParameterSvar);
        EXPECT_EQ(f.Antal(), 3);
        EXPECT_EQ(Tal(f.Text(1).replace(u'.', u',')), b);
        EXPECT_EQ(Tal(f.Text(2).replace(u'.', u',')), h);
        EXPECT_EQ(f.Text(3), s[2]);
    }
    // 30 and 47: the height 3,0 keeps its zero, row 8 writes 3 and -4,7.
    const auto& u = Generera(39, {Drag(3, 1, 3), Drag(30, 21, 85), Drag(47, 21, 85)});
    EXPECT_TRUE(u.Svarstext.startsWith(QString::fromUtf8("ÓSvar:Ò Höjd #Ó3,0 cmÒ# och bas #Ó4,7 cmÒ# #(3,0 cm + 1,7 cm)# ")))
        << u.Svarstext.toStdString();
    EXPECT_TRUE(u.Lösningstext.contains(QString::fromUtf8("#x¿1« = 3   (x¿2« = -4,7 sträcka)#")));
    EXPECT_TRUE(u.Lösningstext.contains(QString::fromUtf8("#x² + 1,7x - 14,1 = 0# ")));
    EXPECT_EQ(u.FigurParameterSvar, QString::fromUtf8("4,7£3£cm"));
}

}  // namespace zok::test
