// Topic 11, cubics by factoring out (5-9) and by the pq formula (10): the
// question's cubic read back exactly, the answer's roots satisfy it with
// their multiplicities and none is missing, the worked rows hold at the
// roots, the pq rows give p, q and the roots, and worked cases.

#include "topics/ekvationerhogregrad/ekvationerhogregrad.h"

#include "../ekvationerandragraden/andragrad_fixtur.h"

#include "core/dispatcher.h"

#include <QRegularExpression>

#include <array>
#include <cmath>
#include <map>
#include <optional>

namespace zok::test {

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// Fixes the topic number for two ways of generating: MedFrö takes reproducible draws from a seed,
// Med takes the draws themselves, in the order the question type consumes them.
class Utbrytning : public Momentfixtur {
protected:
    Uppgiftsplats& MedFrö(int typ, int frö) { return GenereraMedFrö(11, typ, frö); }
    Uppgiftsplats& Med(int typ, const std::vector<double>& drag) { return GenereraMed(11, typ, drag); }
};

// The first x, y or z found is taken as the unknown, so the argument should be the equation row
// alone; without such a letter the result falls back to x.
QChar Obekant(const QString& ekvation) {
    for (QChar c : ekvation)
        if (c == u'x' || c == u'y' || c == u'z') return c;
    return u'x';
}

// Left side minus right side of an equation at L = x; nullopt when unreadable.
std::optional<Bråktal> Skillnad(const QString& ekvation, QChar L, Bråktal x) {
    // Layout marks go first, then exactly one equals sign is required; a chain such as a = b = c
    // counts as unreadable.
    const QStringList led = UtanMärken(ekvation).split(u'=');
    if (led.size() != 2) return std::nullopt;
    const Bokstavsvärden v{{L, x}};
    const auto vä = Värde(led[0], v), hö = Värde(led[1], v);
    if (!vä || !hö) return std::nullopt;
    return *vä + -*hö;
}

// The cubic of the question's equation: coefficients c0..c3 from its values
// at 0, 1, -1, 2, checked against the value at 3.
std::array<Bråktal, 4> Kubik(const QString& ekvation, QChar L) {
    std::array<Bråktal, 5> f{};
    // Four points determine a cubic; the fifth is kept out of the calculation and used only as a
    // check.
    const std::array<long long, 5> xs{0, 1, -1, 2, 3};
    for (std::size_t i = 0; i < 5; ++i) {
        const auto d = Skillnad(ekvation, L, Bråktal{xs[i], 1});
        EXPECT_TRUE(d) << ekvation.toStdString();
        f[i] = d.value_or(Bråktal{});
    }
    const Bråktal halv{1, 2};
    const Bråktal c0 = f[0];
    // In f(1) + f(-1) the odd terms cancel and leave 2·c0 + 2·c2, so half the sum less c0 is c2.
    const Bråktal jämn = (f[1] + f[2]) * halv + -c0;              // c2
    // In f(1) - f(-1) the even terms cancel, which leaves twice the sum of the odd coefficients.
    const Bråktal udda = (f[1] + -f[2]) * halv;                    // c1 + c3
    // f(2) less c0 and 4·c2 is 2·c1 + 8·c3; halving and subtracting c1 + c3 leaves 3·c3. For x^3 -
    // 81x: f(2) = -154, half is -77, minus -80 gives 3, so c3 = 1.
    const Bråktal c3 = ((f[3] + -c0 + -(jämn * Bråktal{4, 1})) * halv + -udda) * Bråktal{1, 3};
    const std::array<Bråktal, 4> c{c0, udda + -c3, jämn, c3};
    // A fourth-degree term c4 would shift the true value at 3 by 24·c4 from this prediction, so it
    // cannot slip through.
    const Bråktal p3 = c[0] + c[1] * Bråktal{3, 1} + c[2] * Bråktal{9, 1} + c[3] * Bråktal{27, 1};
    EXPECT_EQ(p3, f[4]) << "degree above 3: " << ekvation.toStdString();
    return c;
}

// The roots of an answer: "L¿1,2« = 0" counts twice.
std::vector<Bråktal> Rötter(const QString& svar) {
    std::vector<Bråktal> r;
    // Only whole-number roots match, so root expressions such as those of type 6 are not collected
    // here and need their own check.
    static const QRegularExpression rot(S("[xyz]¿([0-9,]+)« = (-?\\d+)"));
    for (auto it = rot.globalMatch(UtanMärken(svar)); it.hasNext();) {
        const auto m = it.next();
        // One comma in the index means two roots: ¿2,3« = 0 pushes 0 twice. The roots keep the
        // order of the answer text, which the type 10 test relies on when it expects 0 first.
        for (int i = 0; i <= m.captured(1).count(u','); ++i) r.push_back(Bråktal{m.captured(2).toLongLong(), 1});
    }
    return r;
}

// The equation rows of a worked solution that are one formula unit alone.
QStringList Ekvationsrader(const QString& lösning) {
    QStringList r;
    // The row must be a single pair of # around something with an equals sign. Rows that mix in
    // prose, or hold two formulas such as the one giving p and q, are left out.
    static const QRegularExpression enhet(S("^ *#([^#]*=[^#]*)# *$"));
    for (const QString& rad : lösning.split(u'\n'))
        if (const auto m = enhet.match(rad); m.hasMatch()) r << m.captured(1);
    return r;
}

}  // namespace

// 5, 8, 9, 10: the question's cubic is c3 times the product of (L - root)
// over the answer's three roots; the rows that read as equations hold at
// every non-zero root. 6: c3·L·(L² - f). 7: L·(c3·L² + c1) with c1/c3 > 0
// and the answer only 0.
TEST_F(Utbrytning, RötternaUppfyllerKubiken) {
    for (int frö = 1; frö <= 150; ++frö)
        for (int typ = 5; typ <= 10; ++typ) {
            const Uppgiftsplats& u = MedFrö(typ, frö);
            const std::string vem = "typ " + std::to_string(typ) + " frö " + std::to_string(frö);
            // The equation stands on the second row of the question, after the introductory words.
            const QString q = u.Uppgiftstext.split(u'\n').at(1);
            const QChar L = Obekant(q);
            const auto c = Kubik(q, L);
            // Must stop here if the leading coefficient is zero, since type 7 divides by it and
            // the other checks presuppose a true cubic.
            ASSERT_FALSE(c[3] == Bråktal{}) << vem;
            EXPECT_EQ(u.Lösningstext.right(u.Svarstext.size()), u.Svarstext) << vem;
            if (typ == 6) {
                // These roots are irrational and have no exact fraction, so the test compares the
                // radicands instead of the roots.
                const QStringList f = Fånga(UtanMärken(u.Svarstext), "¿1« = 0 [\\s\\S]*¿2« = ® (\\d+)¤ [\\s\\S]*¿3« = -® (\\d+)¤");
                EXPECT_EQ(f[1], f[2]) << vem;
                const long long F = H(f[1]);
                const long long rot = std::llround(std::sqrt(static_cast<double>(F)));
                // If F were a perfect square, the nearest integer to its root would square back to
                // F, and the answer should not have kept the root sign.
                EXPECT_NE(rot * rot, F) << vem;
                EXPECT_TRUE(c[0] == Bråktal{} && c[2] == Bråktal{}) << vem;
                // Expanding c3·L·(L² - F) gives -c3·F as the linear coefficient. For 40x = 8x^3,
                // left minus right has c3 = -8 and F = 5, so c1 = 40.
                EXPECT_EQ(c[1], -(c[3] * Bråktal{F, 1})) << vem;
                EXPECT_TRUE(u.Lösningstext.contains(Txt("#", QString(L), "^2» = ", F, "# "))) << vem;
                continue;
            }
            const std::vector<Bråktal> r = Rötter(u.Svarstext);
            if (typ == 7) {
                ASSERT_EQ(r.size(), 1u) << vem;
                EXPECT_EQ(r[0], Bråktal{}) << vem;
                EXPECT_TRUE(c[0] == Bråktal{} && c[2] == Bråktal{}) << vem;
                const Bråktal k = c[1] / c[3];
                // The product of numerator and denominator has the sign of the fraction. A
                // positive k means L² = -k, which has no real solution, so 0 is the only root.
                EXPECT_GT(k.t * k.n, 0) << vem;
                continue;
            }
            ASSERT_EQ(r.size(), 3u) << vem << " " << u.Svarstext.toStdString();
            int prövade = 0;
            // Nine points are more than the four that settle a cubic, so agreement proves the
            // polynomials identical. A root with the wrong multiplicity is caught too: 1, 1, 0
            // does not reproduce x^3 - x^2.
            for (long long x = -4; x <= 4; ++x) {
                Bråktal produkt = c[3];
                for (const Bråktal& ri : r) produkt = produkt * (Bråktal{x, 1} + -ri);
                const Bråktal X{x, 1};
                EXPECT_EQ(c[0] + c[1] * X + c[2] * X * X + c[3] * X * X * X, produkt) << vem << " x " << x;
            }
            for (const QString& rad : Ekvationsrader(u.Lösningstext))
                for (const Bråktal& ri : r) {
                    // Zero is skipped because rows written after x is factored out no longer hold
                    // there: 12 - 4x = 0 is true at 3 but not at 0.
                    if (ri == Bråktal{}) continue;
                    const auto d = Skillnad(rad, L, ri);
                    // Rows that Värde cannot evaluate are passed over; the counter below keeps the
                    // test from succeeding with nothing checked.
                    if (!d) continue;
                    ++prövade;
                    EXPECT_EQ(*d, Bråktal{}) << vem << " row «" << rad.toStdString() << "» at " << ri;
                }
            // The count is per row and non-zero root, so in type 10 a single readable row already
            // gives 2, while a type with a double root at 0 gains only one per row.
            EXPECT_GE(prövade, typ == 10 ? 2 : 3) << vem << "\n" << u.Lösningstext.toStdString();
        }
}

// 10: pq rows 1 and 3 give p and q of the bracket, row 5's h ± s are the
// answer's two non-zero roots exactly.
TEST_F(Utbrytning, PqRadernaAvTypTio) {
    const Bråktal två{2, 1}, fyra{4, 1};
    for (int frö = 1; frö <= 200; ++frö) {
        const Uppgiftsplats& u = MedFrö(10, frö);
        const std::string vem = "frö " + std::to_string(frö);
        const QString q = u.Uppgiftstext.split(u'\n').at(1);
        const auto c = Kubik(q, Obekant(q));
        // Dividing by the leading coefficient gives p and q of the normalised bracket: x^3 + 3x^2
        // - 10x has p = 3 and q = -10.
        const Bråktal P = c[2] / c[3], Q = c[1] / c[3];
        std::map<int, QRegularExpressionMatch> rader;
        // Each row is taken as a copy, so trailing spaces can be cut down to one before matching
        // without touching the solution text.
        for (QString rad : u.Lösningstext.split(u'\n')) {
            while (rad.endsWith(S("  "))) rad.chop(1);
            for (int n : {1, 3, 5})
                if (const auto m = PqRadmönster(n).match(rad); m.hasMatch()) rader[n] = m;
        }
        // Has to stop the test if a row is absent: indexing the map below would otherwise insert
        // an empty match and read captures from it.
        ASSERT_EQ(rader.size(), 3u) << vem << "\n" << u.Lösningstext.toStdString();
        // Unreadable text becomes 999, far from the values these small roots give, so the
        // comparison fails instead of dereferencing an empty result.
        const auto T = [](const QString& t) { return LäsDecimalBråk(t).value_or(Bråktal{999, 1}); };
        // The sign is captured apart from the digits; only a minus negates, and anything else
        // counts as plus.
        const auto MT = [&](const QString& tecken, const QString& t) { return tecken == "-" ? -T(t) : T(t); };
        EXPECT_EQ(T(rader[1].captured(1)), P) << vem;
        EXPECT_EQ(T(rader[1].captured(3)), Q) << vem;
        // Row 3 shows -p/2, so doubling and negating gives p back: -1,5 leads to 3. Its third
        // capture is p²/4, here 2,25.
        EXPECT_EQ(-(MT(rader[3].captured(1), rader[3].captured(2)) * två), P) << vem;
        EXPECT_EQ(T(rader[3].captured(3)), P * P / fyra) << vem;
        const Bråktal h = MT(rader[5].captured(1), rader[5].captured(2)), s = T(rader[5].captured(3));
        const std::vector<Bråktal> r = Rötter(u.Svarstext);
        ASSERT_EQ(r.size(), 3u) << vem;
        EXPECT_EQ(r[0], Bråktal{}) << vem;
        const Bråktal x1 = h + s, x2 = h + -s;
        // Either order is accepted, because the answer need not list the larger root first. With h
        // = -1,5 and s = 3,5 the pair is 2 and -5.
        EXPECT_TRUE((x1 == r[1] && x2 == r[2]) || (x1 == r[2] && x2 == r[1])) << vem << " " << u.Lösningstext.toStdString();
        // Equal roots would make the part under the root sign zero, and opposite roots would make
        // p zero and remove the square term; neither may be drawn.
        EXPECT_FALSE(r[1] == r[2] || r[1] == -r[2]) << vem;
    }
}

TEST_F(Utbrytning, Fall) {
    const double x = Bokstavsdrag('x', 'x', 'z');
    // 5, g 9.
    auto& u5 = Med(5, {x, Drag(9, 2, 9)});
    EXPECT_EQ(u5.Uppgiftstext, S("Lös ekvationen  \n# x^3» - 81x = 0# "));
    EXPECT_TRUE(u5.Lösningstext.contains(S("#x^2» = 81# \n")));
    EXPECT_EQ(u5.Svarstext, S("ÓSvar:Ò #Óx¿1« = 0#  \n#x¿2« = 9# \n#x¿3« = -9Ò# \n"));
    // 6, f 5, g 8, h 1.
    auto& u6 = Med(6, {x, Drag(5, 2, 99), Drag(8, 2, 9), Drag(1, 1, 4)});
    EXPECT_TRUE(u6.Uppgiftstext.endsWith(S("#40x = 8x^3»#"))) << u6.Uppgiftstext.toStdString();
    // The factor 8 gives 5·8 = 40. With the cubic term on the right, moving it over leaves -8x^2 =
    // -40, and the minus signs must stay in the rows until the division gives 5.
    for (const char* rad : {"#40x - 8x^3» = 0 #", " #40 - 8x^2» = 0 # ", " #-8x^2» = -40 # ", "® 5¤", "-® 5¤"})
        EXPECT_TRUE(u6.Lösningstext.contains(S(rad))) << rad;
    // 7, g 1, letter y.
    auto& u7 = Med(7, {Bokstavsdrag('y', 'x', 'z'), Drag(1, 1, 9)});
    EXPECT_TRUE(u7.Uppgiftstext.endsWith(S("#y^3» + y = 0#")));
    for (const char* rad : {"(Bryt ut y) ", "#y·(y^2» + 1) = 0#", "#y^2» =  -1#", "som saknar lösningar. "})
        EXPECT_TRUE(u7.Lösningstext.contains(S(rad))) << rad << "\n" << u7.Lösningstext.toStdString();
    EXPECT_EQ(u7.Svarstext, S("ÓSvar:Ò  #Óy¿1« = 0Ò#  \n"));
    // 8, r 1 and -9.
    EXPECT_TRUE(Med(8, {x, Drag(1, -9, 9)}).Uppgiftstext.endsWith(S("#x^3» - x^2» = 0#")));
    auto& u8 = Med(8, {x, Drag(-9, -9, 9)});
    // The root enters with its sign reversed, so -9 must appear as + 9x^2 and not as a double
    // sign.
    EXPECT_TRUE(u8.Uppgiftstext.endsWith(S("#x^3» + 9x^2» = 0#")));
    EXPECT_TRUE(u8.Lösningstext.contains(S("#x^2»(x  + 9) = 0#")));
    EXPECT_TRUE(u8.Svarstext.contains(S("¿3« = -9Ò")));
    // 9, a 3, b 4, the six forms; form 4 in full; a -3 in form 2 without L2.
    const char* frågor[] = {"4x^3» - 12x^2» = 0", "12x^2» - 4x^3» = 0", "4x^3» = 12x^2»",
                            "12x^2» = 4x^3»",     "0 = 4x^3» - 12x^2»", "0 = 12x^2» - 4x^3»"};
    for (int v = 1; v <= 6; ++v) {
        auto& u = Med(9, {x, Drag(3, -9, 9), Drag(4, 2, 9), Drag(v, 1, 6)});
        EXPECT_EQ(u.Uppgiftstext, Txt("Lös ekvationen ", NyRad(), "#", S(frågor[v - 1]), "#", NyRad())) << v;
        // Forms 5 and 6 have the zero on the left, so the factored product stands on the right and
        // the explanation must speak of HL.
        EXPECT_EQ(u.Lösningstext.contains(S("Multiplikationen i HL")), v >= 5) << v;
    }
    auto& u9 = Med(9, {x, Drag(3, -9, 9), Drag(4, 2, 9), Drag(4, 1, 6)});
    // Comparing the whole text also fixes spacing, row breaks and order. The step from -4x = -12
    // to 4x = 12 belongs here because x has a negative coefficient in the bracket.
    EXPECT_EQ(u9.Lösningstext,
              S("Sätt båda termerna på samma sida  \n#12x^2» - 4x^3» = 0# \n(Bryt ut x^2» )  \n#x·x·(12 - 4x) = 0# \n"
                "Multiplikationen i VL ger svaret noll,  om x = 0 eller om  \n#(12  - 4x) = 0#  \n#-4x  =  -12#  \n"
                "#4x  = 12#  \nÓSvar:Ò #Óx¿1« = 3Ò#  \n#Óx¿2,3« = 0  Ò(dubbelrot)# \n"));
    auto& u9b = Med(9, {x, Drag(-3, -9, 9), Drag(4, 2, 9), Drag(2, 1, 6)});
    EXPECT_TRUE(u9b.Uppgiftstext.contains(S("#12x^2» + 4x^3» = 0#")));
    // With a = -3 the bracket is 12 + 4x, whose x term is already positive, so the answer must
    // follow 4x = -12 directly with no sign-changing row between.
    EXPECT_TRUE(u9b.Lösningstext.contains(S("#(12  + 4x) = 0#  \n#4x  =  -12#  \nÓSvar")))
        << u9b.Lösningstext.toStdString();
    // 10, r1 2, r2 -5.
    auto& u10 = Med(10, {x, Drag(2, -9, 9), Drag(-5, -9, 9)});
    // The roots 2 and -5 have sum -3 and product -10, so the coefficients become +3 and -10.
    EXPECT_EQ(u10.Uppgiftstext, S("Lös ekvationen  \n#x^3» + 3x^2» - 10x = 0#"));
    // The rows trace the formula: 2,25 + 10 = 12,25, whose root is 3,5. The negative q must keep
    // its parentheses in the first row and turn into a plus in the next.
    for (const char* rad : {"#x·(x^2» + 3x - 10) = 0#", "pq-formeln då #p = 3# och #q = -10 ger# ",
                            "#x = - ß3÷2¶ ± ® (ß3÷2¶)^2» - (-10)¤#", "#x = -1,5 ± ® 2,25 + 10¤#",
                            "#x = -1,5 ± 3,5#"})
        EXPECT_TRUE(u10.Lösningstext.contains(S(rad))) << rad << "\n" << u10.Lösningstext.toStdString();
    EXPECT_EQ(u10.Svarstext, S("ÓSvar:Ò #Óx¿1« = 0#  \n#x¿2« = 2# \n#x¿3« = -5Ò# \n"));
    // The detailed contents line of 9 keeps its description's row break;
    // header only with 5 draws nothing and writes no question.
    Flaggor().DetaljeradBeskrivning = true;
    EXPECT_TRUE(Med(9, {}).Uppgiftstext.endsWith(S("heltalsrot.  \n  \n"))) << Plats(1).Uppgiftstext.toStdString();
    // Switched off again before the header-only call, so that call runs without the detailed form.
    Flaggor().DetaljeradBeskrivning = false;
    Plats(2).Uppgiftstext = S("orörd");
    // Slot 2 is prepared with a marker text, so the two checks below can tell a written title from
    // an untouched question.
    KörUppgift(11, 5, 2, true);
    EXPECT_EQ(Plats(2).Uppgiftsrubrik, S("Lös ekvationen x³ - 4x = 0 (TRE rötter) "));
    EXPECT_EQ(Plats(2).Uppgiftstext, S("orörd"));
    // 10 with r1 2, r2 -1: coefficients of 1 are not written.
    EXPECT_TRUE(Med(10, {x, Drag(2, -9, 9), Drag(-1, -9, 9)}).Uppgiftstext.endsWith(S("#x^3» - x^2» - 2x = 0#")));
}

}  // namespace zok::test
