// Worked cases of topic 3 with chosen draws: the texts exactly as the
// exercise types write them.

#include "../algebrautanexponenter/algebra_fixtur.h"

#include "core/formelkod.h"

namespace zok::test {
namespace {

constexpr int kMoment = 3;

class ParentesFall : public Momentfixtur {
protected:
    Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
};

std::string S(const QString& t) { return t.toStdString(); }
QString U(const char* t) { return QString::fromUtf8(t); }

// Type 7's draws: the letter, the pattern, a, b, c, d, e, p, q.
std::vector<double> Typ7(char L, int mönster, int a, int b, int c, int d, int e, int p, int q) {
    return {Drag(L, 97, 122), Drag(mönster, 1, 8), Drag(a, 1, 10), Drag(b, 1, 10), Drag(c, -5, 5),
            Drag(d, 1, 10),   Drag(e, -5, 5),      Drag(p, 2, 6),  Drag(q, 2, 6)};
}

TEST_F(ParentesFall, Typ7MultiplicerarInOchRäknarIhop) {
    const Uppgiftsplats& p = Generera(7, Typ7('x', 1, 8, 2, 3, 4, -2, 6, 3));
    EXPECT_EQ(p.Uppgiftstext, U("Förenkla \n#8x + 6(2x + 3) - 3(4 - 2x)# "));
    EXPECT_TRUE(p.Lösningstext.contains(U("\n#8x + (12x + 18) - (12 - 6x)# ")));
    EXPECT_TRUE(p.Lösningstext.contains(U("\n#8x + 12x + 18 - 12 + 6x# ")));
    EXPECT_TRUE(p.Lösningstext.contains(U("(Räkna ihop x-termerna för sig och kända talen för sig.) ")));
    EXPECT_EQ(p.Svarstext, U("ÓSvar:Ò #Ó26x + 6Ò# \n #(eller Ó6 + 26xÒ)# "));
    EXPECT_TRUE(p.Lösningstext.endsWith(p.Svarstext));
    EXPECT_EQ(p.Skrivrader, 6);
    EXPECT_EQ(p.SkärmFaktor, 18);
}

// Both collected coefficients 0 (x + 2(x + 3) - 3(2 + x)); then only the
// constant left, positive or negative: no sign before a lone first term.
TEST_F(ParentesFall, Typ7NollOchEnTerm) {
    EXPECT_EQ(Generera(7, Typ7('x', 1, 1, 1, 3, 2, 1, 2, 3)).Svarstext, U("ÓSvar:Ò #Ó0Ò# "));
    // x + 2(x + 4) - 3(1 + x): K = 0, L = 5
    EXPECT_EQ(Generera(7, Typ7('x', 1, 1, 1, 4, 1, 1, 2, 3)).Svarstext, U("ÓSvar:Ò #Ó5Ò# "));
    // x + 2(x + 1) - 3(3 + x): K = 0, L = -7
    EXPECT_EQ(Generera(7, Typ7('x', 1, 1, 1, 1, 3, 1, 2, 3)).Svarstext, U("ÓSvar:Ò #Ó-7Ò# "));
}

TEST_F(ParentesFall, Typ5UtanNolltermer) {
    // form 1 with a = 2, b = 3, c = 4, d = 4, e = 5: P = 2 + 3 - 5 = 0, Q = 4 - 4 = 0
    const std::vector<double> noll = {Drag('x', 97, 122), Drag(1, 1, 8), Drag(2, 1, 10), Drag(3, 1, 10),
                                      Drag(4, -5, 5),     Drag(4, 1, 10), Drag(5, -5, 5)};
    const Uppgiftsplats& p = Generera(5, noll);
    EXPECT_EQ(p.Uppgiftstext, U("Förenkla \n#2x + (3x + 4) - (4 + 5x)# "));
    EXPECT_EQ(p.Svarstext, U("ÓSvar:Ò #Ó0Ò# "));
    // form 1, P = 0 and Q = 2 - 7 = -5: a lone negative term reads -5
    const std::vector<double> minus = {Drag('x', 97, 122), Drag(1, 1, 8), Drag(2, 1, 10), Drag(3, 1, 10),
                                       Drag(2, -5, 5),     Drag(7, 1, 10), Drag(5, -5, 5)};
    EXPECT_EQ(Generera(5, minus).Svarstext, U("ÓSvar:Ò #Ó-5Ò# "));
}

TEST_F(ParentesFall, Typ16BryterUtTalOchBokstav) {
    const Uppgiftsplats& p =
        Generera(16, {Drag(1, 1, 4), Drag(1, 1, 2), Drag(3, 2, 9), Drag(-4, -9, 9), Drag(4, 2, 9)});
    EXPECT_EQ(p.Uppgiftstext, U("Bryt ut det som går ur  \n #12ab - 16bc# "));
    EXPECT_EQ(p.Svarstext, U("ÓSvar:Ò #Ó4b(3a - 4c)Ò#  \n"));
    EXPECT_EQ(p.Lösningstext, U("ÓSvar:Ò #Ó4b(3a - 4c)Ò#  \n(Båda termerna innehåller variabeln b. "
                                "Båda koefficienterna är också delbara med 4.) "));
}

TEST_F(ParentesFall, Typ23BokstavstermenFörsvinner) {
    const Uppgiftsplats& p = Generera(
        23, {Drag('x', 97, 122), Drag(1, 1, 4), Drag(2, 1, 7), Drag(3, 1, 7), Drag(-2, -7, 7), Drag(3, -7, 7)});
    EXPECT_EQ(p.Uppgiftstext, U("Multiplicera  \n#(2x - 2)(3x + 3)# "));
    EXPECT_TRUE(p.Lösningstext.contains(U("\n#6x^2» + 6x - 6x - 6#")));
    EXPECT_EQ(p.Svarstext, U("ÓSvar:Ò #Ó6x^2» - 6Ò# \n"));
    EXPECT_EQ(p.SkärmFaktor, 19);
}

TEST_F(ParentesFall, Typ30MittentermensBokstäverISordning) {
    const auto drag = [](char V1, char V2) {
        return std::vector<double>{Drag(5, 2, 9), Drag(3, 2, 9), Drag(1, -1, 1), Bokstavsdrag(V1), Bokstavsdrag(V2)};
    };
    EXPECT_EQ(Generera(30, drag('c', 'p')).Svarstext, U("ÓSvar:Ò #Ó25c^2» + 30cp + 9p^2»Ò#  \n"));
    const Uppgiftsplats& p = Generera(30, drag('p', 'c'));
    EXPECT_EQ(p.Uppgiftstext, U("Multiplicera #(5p + 3c)^2»# "));
    EXPECT_EQ(p.Svarstext, U("ÓSvar:Ò #Ó25p^2» + 30cp + 9c^2»Ò#  \n"));
}

// The example of 24: x/2 + y/3 times x/5 - y/3. The joined middle fraction
// -3xy/30 is reduced in a last row and in the answer.
TEST_F(ParentesFall, Typ24FörkortarMittentermen) {
    Flaggor().VanligaBeteckningar = true;
    const Uppgiftsplats& p = Generera(24, {Drag(1, 1, 2), Drag(97, 97, 101), Drag(98, 97, 101), Drag(2, 2, 5),
                                           Drag(3, 2, 5), Drag(5, 2, 5), Drag(3, 2, 5), Drag(2, 1, 4)});
    Flaggor().VanligaBeteckningar = false;
    EXPECT_EQ(p.Uppgiftstext, U("Multiplicera och förenkla  \n#(ßx÷2¶ + ßy÷3¶) · (ßx÷5¶ - ßy÷3¶)#  \n"));
    for (const char* rad : {"#ßx·x÷2·5¶ - ßx·y÷2·3¶ + ßy·x÷3·5¶ - ßy·y÷3·3¶# ",
                            "(Mittentermerna kan reduceras till en term. MGN till 6 och 15 är 30.)# ",
                            "#ßx^2»÷10¶ - ßÓ5Ò·xy÷Ó5Ò·6¶ + ßÓ2Ò·xy÷Ó2Ò·15¶ - ßy^2»÷9¶# ",
                            "#ßx^2»÷10¶ - ß3xy÷30¶ - ßy^2»÷9¶# ", "#ßx^2»÷10¶ - ßxy÷10¶ - ßy^2»÷9¶# "})
        EXPECT_TRUE(p.Lösningstext.contains(U(rad))) << rad << " saknas i " << S(p.Lösningstext);
    EXPECT_EQ(p.Svarstext, U("ÓSvar: #Óßx^2»÷10¶ - ßxy÷10¶ - ßy^2»÷9¶Ò#  \n"));
    EXPECT_EQ(p.SkärmFaktor, 15);
}

// In the listing modes 24 lists its title with the fractions set.
TEST_F(ParentesFall, Typ24ListarBråkrubriken) {
    Flaggor().KortBeskrivning = true;
    KörUppgift(kMoment, 24, 7, false);
    Flaggor().KortBeskrivning = false;
    EXPECT_EQ(Plats(7).Uppgiftstext, U("#7. Utveckla (ßx÷2¶ - ßy÷3¶) · (ßx÷5¶ + ßy÷3¶) # "));
    KörUppgift(kMoment, 3, 7, true);
    EXPECT_EQ(Plats(7).Uppgiftsrubrik, U("Förenkla 8 - (2x + 3) "));
}

// The dispatcher runs 1-52 and leaves the other numbers and any figure
// request alone.
TEST_F(ParentesFall, DirigerarBaraSinaNummer) {
    for (int nr : {0, 53}) {
        Plats(1).Uppgiftstext = U("orörd");
        KörUppgift(kMoment, static_cast<Byte>(nr), 1, false);
        EXPECT_EQ(Plats(1).Uppgiftstext, U("orörd")) << nr;
    }
    StandardSlump().Frö(1);
    KörUppgift(kMoment, 12, 1, false);
    const QString före = Plats(1).Uppgiftstext;
    Plats(1).HarFigur = true;
    KörUppgift(kMoment, 12, 1, false, QStringLiteral("f"));
    EXPECT_EQ(Plats(1).Uppgiftstext, före);
    KörUppgift(kMoment, 12, 1, false);
    EXPECT_FALSE(Plats(1).HarFigur);
}

// The draws of 37 and 38: letter, form, c, (k in 38), a (drawn again in
// forms 1 and 2), j (drawn again in forms 3 and 4), the sign of j.
TEST_F(ParentesFall, KvadreratBinom) {
    // 38, x, form 3, c 7, k 2, a 1, j 3 (the first j draw is replaced).
    const Uppgiftsplats& p38 = Generera(38, {Drag('x', 97, 122), Drag(3, 1, 4), Drag(7, 2, 25), Drag(2, 2, 5),
                                             Drag(1, 1, 5), Drag(4, 1, 5), Drag(3, 2, 5), Drag(2, 1, 2)});
    EXPECT_EQ(p38.Uppgiftstext, U("Förenkla uttrycket  \n#7 - 2(1 - 3x)²#  \n \n"));
    EXPECT_EQ(p38.Lösningstext, U("(Kvadrera första parentesen.  \nAndra kvadreringsregeln.) #7 - 2(1 - 6x + 9x²)#  \n"
                                  "#7 - (2 - 12x + 18x²)#  \n#7 - 2 + 12x - 18x²#  \n#-18x² + 12x + 5#  \n"
                                  "ÓSvar: #-18x² + 12x + 5Ò#  \n"));
    EXPECT_EQ(p38.Svarstext, U("ÓSvar: #-18x² + 12x + 5Ò#  \n"));
    EXPECT_EQ(p38.Skrivrader, 10);
    // 37, x, form 2, c 8, a 2 (after a first draw), j -3.
    const Uppgiftsplats& p37 = Generera(37, {Drag('x', 97, 122), Drag(2, 1, 4), Drag(8, 2, 25), Drag(3, 1, 5),
                                             Drag(2, 2, 5), Drag(3, 1, 5), Drag(1, 1, 2)});
    EXPECT_EQ(p37.Uppgiftstext, U("Förenkla uttrycket  \n#8x - (2x + 3)²#  \n \n"));
    EXPECT_TRUE(p37.Lösningstext.startsWith(U("( Kvadrera först parentesen.  \nFörsta kvadreringsregeln.) "
                                              "#8x - (4x² + 12x + 9)#  \n#8x - 4x² - 12x - 9#  \n")));
    EXPECT_EQ(p37.Svarstext, U("ÓSvar: #-4x² - 4x - 9Ò#  \n"));
    // 37, form 2, c 12, a 2, j -3: the x term vanishes.
    EXPECT_EQ(Generera(37, {Drag('x', 97, 122), Drag(2, 1, 4), Drag(12, 2, 25), Drag(3, 1, 5), Drag(2, 2, 5),
                            Drag(3, 1, 5), Drag(1, 1, 2)})
                  .Svarstext,
              U("ÓSvar: #-4x² - 9Ò#  \n"));
}

// 43-45: m, n, the letters u and v, s, t, w.
TEST_F(ParentesFall, FaktoriseraTermer) {
    const auto drag = [](int m, int n, char u, char v, int s, int t, int w) {
        return std::vector<double>{Drag(m, 1, 4), Drag(n, 1, 4), Drag(u, 'c', 'z'), Drag(v, 'c', 'z'),
                                   Drag(s, 1, 3), Drag(t, 1, 3), Drag(w, 1, 3)};
    };
    const Uppgiftsplats& a = Generera(43, drag(2, 3, 'x', 'y', 1, 2, 3));
    EXPECT_EQ(a.Uppgiftstext, U("Faktorisera  \n#4x^2» + 12xy^2» + 9y^4»#"));
    EXPECT_EQ(a.Svarstext, U("ÓSvar:Ò  #Ó(2x + 3y^2»)^2»Ò#  \n"));
    // A bare number of root 1; the middle term's letters in alphabetical order.
    EXPECT_EQ(Generera(43, drag(1, 3, 'x', 'y', 3, 2, 1)).Uppgiftstext, U("Faktorisera  \n#1 + 6y^2» + 9y^4»#"));
    EXPECT_EQ(Generera(44, drag(3, 2, 't', 'd', 2, 1, 3)).Uppgiftstext, U("Faktorisera  \n#9t^4» - 12dt^2» + 4d^2»#"));
    EXPECT_EQ(Generera(45, drag(3, 2, 'x', 'y', 1, 3, 3)).Svarstext, U("ÓSvar:Ò #Ó(3x + 2y^3»)(3x - 2y^3»)Ò#  \n"));
}

// 46: letter, x1, x2.
TEST_F(ParentesFall, FaktoriseraGenomRötter) {
    const Uppgiftsplats& p = Generera(46, {Drag('x', 97, 122), Drag(3, -9, 9), Drag(-5, -9, 9)});
    EXPECT_EQ(p.Uppgiftstext.section(u'\n', 1, 1), U("x² + 2x - 15 = 0 "));
    EXPECT_EQ(p.Svarstext, U("ÓSvar: \nA/ x¿1« = 3#  \nx¿2« = -5 \n#B/ (x - 3)·(x + 5) = 0#  \n"
                             "#C/ (x - 3) · (x + 5)Ò#  \n"));
    // Roots 2 and -5: halves with a decimal comma in the pq rows, whole roots.
    const Uppgiftsplats& q = Generera(47, {Drag('x', 97, 122), Drag(2, -9, 9), Drag(-5, -9, 9)});
    EXPECT_TRUE(q.Lösningstext.contains(U("-1,5 ± ® 2,25 + 10¤"))) << S(q.Lösningstext);
    EXPECT_EQ(q.Svarstext, U("ÓSvar:Ò #Ó(x - 2) · (x + 5)Ò#  \n"));
    // Same signs: x1 changes its sign.
    EXPECT_TRUE(Generera(47, {Drag('x', 97, 122), Drag(3, -9, 9), Drag(2, -9, 9)})
                    .Uppgiftstext.contains(U("x² + x - 6")));
}

// 48, 49: the letter range and letter, the two orders of powers, six
// coefficients (48: the removed place).
TEST_F(ParentesFall, Trinom) {
    const auto drag = [](const QString& o1, const QString& o2, std::vector<int> k, int bort = 0) {
        std::vector<double> d{Drag(4, 1, 4), Drag('x', 'x', 'z')};
        for (double u : DragFörOrdning(o1)) d.push_back(u);
        for (double u : DragFörOrdning(o2)) d.push_back(u);
        for (int c : k) d.push_back(Drag(c, -5, 5));
        if (bort) d.push_back(Drag(bort, 2, 6));
        return d;
    };
    // (2x + 3x² - 5)(4 - 3x + x²): exponents 1, 2, 0 and 0, 1, 2.
    const Uppgiftsplats& p = Generera(49, drag("231", "123", {2, 3, -5, 4, -3, 1}));
    EXPECT_EQ(p.Uppgiftstext, U("Multiplicera parenteserna  \n#(2x + 3x^2» - 5)(4 - 3x + x^2»)#  \n \n"));
    EXPECT_TRUE(p.Lösningstext.contains(
        U("\n8x - 6x^2» + 2x^3» + 12x^2» - 9x^3» + 3x^4» - 20 + 15x - 5x^2»  \n# #  \n")));
    EXPECT_EQ(p.Svarstext, U("ÓSvar:  #3x^4» - 7x^3» + x^2» + 23x - 20#Ò  \n"));
    // (x + 1)(x² - x + 1) with the square of the first removed: x³ + 1.
    const Uppgiftsplats& b = Generera(48, drag("213", "321", {1, 1, 4, 1, -1, 1}, 3));
    EXPECT_EQ(b.Uppgiftstext, U("Multiplicera parenteserna  \n#(x + 1)(x^2» - x + 1)#  \n \n"));
    EXPECT_EQ(b.Svarstext, U("ÓSvar:  #x^3» + 1#Ò  \n"));
}

// 51: range, letter, form, J; 52: range, letter, sign, k1, k2, e1, e2.
TEST_F(ParentesFall, Kubregeln) {
    const Uppgiftsplats& p = Generera(51, {Drag(4, 1, 4), Drag('x', 'x', 'z'), Drag(2, 1, 4), Drag(2, 1, 6)});
    EXPECT_TRUE(p.Lösningstext.contains(U("#x·x·x - 3·x·x·2 + 3·x·2·2 - 2·2·2 =# ")));
    EXPECT_EQ(p.Svarstext, U("ÓSvar: #x³ - 6x² + 12x - 8Ò#  \n"));
    EXPECT_EQ(Generera(51, {Drag(4, 1, 4), Drag('x', 'x', 'z'), Drag(4, 1, 4), Drag(3, 1, 6)}).Svarstext,
              U("ÓSvar: #27 - 27x + 9x² - x³Ò#  \n"));
    const Uppgiftsplats& k = Generera(52, {Drag(3, 1, 3), Drag('x', 'x', 'z'), Drag(2, 1, 2), Drag(2, 2, 5),
                                           Drag(3, 2, 5), Drag(3, 1, 3), Drag(1, 1, 3)});
    EXPECT_EQ(k.Uppgiftstext, U("#Utveckla uttrycket  # #(2x^3» - 3x)^3» #  \n \n"));
    EXPECT_TRUE(k.Lösningstext.contains(
        U("#2x^3»·2x^3»·2x^3» - 3·2x^3»·2x^3»·3x + # #3·2x^3»·3x·3x - 3x·3x·3x =# ")));
    EXPECT_EQ(k.Svarstext, U("ÓSvar: #8x^9» - 36x^7» + 54x^5» - 27x^3»Ò#  \n"));
}

}  // namespace
}  // namespace zok::test
