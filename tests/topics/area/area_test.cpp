// Topic 28, area (types 1-8, 12-30): the dispatcher, worked cases, answer
// checks that recompute every answer from the numbers of the question or the
// figure data with whole numbers, the grid figure Rutnät, and the figures'
// ink on the recording surface.

#include "topics/area/area.h"

#include "../figurmomentfixtur.h"

#include "../../figures/geometrigranskning.h"

#include "core/figurdata.h"
#include "core/korvarden.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include <cstdint>

namespace zok::test::area {
namespace {

// Drives the area topic from three sides. Forced draws give exact texts to compare, long runs of
// seeds have their answers recomputed from numbers read back out of the question or figure data,
// and figures are drawn on a recording surface whose log is then examined. Decimal measures are
// turned into whole numbers of tenths, hundredths or thousandths first, so products and rounding
// are compared exactly. Drawing tests empty the log and set the position before a figure, since
// the log otherwise keeps the ink of the one before.
constexpr int kMoment = 28;

class Area : public Figurmomentfixtur {
protected:

    // Fixes the topic number, so a test names just the type and its draws. The list must follow
    // the order in which the type draws its values.
    static Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
    // Gives the next figure an empty log and a known start, so that line counts and line indexes
    // hold for that figure alone.
    void Börja(double x0, double y0) {
        yta.TömLogg();
        yta.SetCurrentX(x0);
        yta.SetCurrentY(y0);
    }
    // Keeps the drawing order, which the grid tests rely on when they index single lines. The
    // result is a copy and outlives the next emptying of the log.
    std::vector<Ritning> Linjer() const {
        std::vector<Ritning> v;
        for (const Ritning& d : yta.Logg())
            if (d.slag == Ritslag::Linje) v.push_back(d);
        return v;
    }
};

// An exact decimal text with a comma as a whole number of 10^-decimaler:
// ("2,4", 2) -> 240, ("17", 1) -> 170.
std::int64_t Skalat(const QString& s, int decimaler) {
    const QStringList d = s.split(u',');
    // The digits after the comma are appended to this whole part, so the method is meant for
    // numbers without a minus sign.
    std::int64_t v = d[0].toLongLong();
    QString bråk = d.size() > 1 ? d[1] : QString();
    // Too many decimals fail the test here, but the call goes on and the loop below drops the
    // surplus digits.
    EXPECT_LE(bråk.size(), decimaler) << s.toStdString();
    // Padding gives both parts the right weight: with two decimals 2,4 becomes 2 and 40, and the
    // loop builds 2, 24, 240.
    bråk = bråk.leftJustified(decimaler, u'0');
    for (int i = 0; i < decimaler; ++i) v = v * 10 + bråk.at(i).digitValue();
    return v;
}

// The units of length from the smallest and their index.
int Enhetsindex(const QString& u) {
    // The two empty entries keep km three places above m, so that a difference of indexes is the
    // power of ten between two lengths. A text not in the list gives -1.
    static const QStringList e{QStringLiteral("mm"), QStringLiteral("cm"), QStringLiteral("dm"), QStringLiteral("m"),
                               QString(), QString(), QStringLiteral("km")};
    return static_cast<int>(e.indexOf(u.trimmed()));
}

TEST_F(Area, DispatcherRörInteSlotenUtanförTabellen) {
    frmArea a;
    // A marker text: if some call below fills the slot, the marker is gone at the end. It is
    // compared after the whole series, so a failure does not tell which call did it.
    Plats(1).Uppgiftstext = QStringLiteral("orörd");
    yta.TömLogg();
    for (int nr : {0, 81, 255}) a.KörFrånFormuläret(nr, 1, false);
    // Only "", "f", "F", "s", "S" select anything, compared whole.
    for (int nr : {1, 12, 16, 24})
        for (const char* bild : {"x", " f", "f ", "ff", "sS"})
            a.KörFrånFormuläret(nr, 1, false, QString::fromUtf8(bild), QStringLiteral("8£5£dm"),
                                QStringLiteral("7£10"), 2700);
    // 12 and 14 have no question figure, 16 and 17 no figure at all.
    for (int nr : {12, 14}) a.KörFrånFormuläret(nr, 1, false, QStringLiteral("f"), {}, QStringLiteral("7£10"), 2700);
    for (int nr : {16, 17})
        for (const char* bild : {"f", "s"}) a.KörFrånFormuläret(nr, 1, false, QString::fromUtf8(bild), {}, {}, 2700);
    // 13 has no answer figure.
    a.KörFrånFormuläret(13, 1, false, QStringLiteral("S"), {}, QStringLiteral(" 7£ 9"), 2700);
    EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd"));
    EXPECT_TRUE(yta.Logg().empty());
    // The figure letters in either case draw.
    for (const char* bild : {"s", "S"}) {
        // Emptied for each letter, otherwise the ink of the first would let the second pass
        // without drawing.
        yta.TömLogg();
        a.KörFrånFormuläret(12, 1, false, QString::fromUtf8(bild), {}, QStringLiteral("7£10"), 2700);
        EXPECT_FALSE(yta.Logg().empty()) << bild;
    }
    for (const char* bild : {"f", "F"}) {
        yta.TömLogg();
        a.KörFrånFormuläret(13, 1, false, QString::fromUtf8(bild), QStringLiteral(" 7£ 9"), {}, 2700);
        EXPECT_FALSE(yta.Logg().empty()) << bild;
    }
    // Drawing a figure must leave the task text in the slot alone as well.
    EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd"));
}

TEST_F(Area, HuvudEnbartOchInnehållsförteckning) {
    // Marks the solution, to show that neither the heading-only run nor the short description
    // below writes one.
    Plats(1).Lösningstext = QStringLiteral("kvar");
    KörUppgift(kMoment, 27, 1, true);
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, QStringLiteral("Ber A på rekt, decimaltal, ingen figur "));
    EXPECT_TRUE(Plats(1).MiniräknareTillåten);
    EXPECT_EQ(Plats(1).Lösningstext, QStringLiteral("kvar"));
    Flaggor().KortBeskrivning = true;
    KörUppgift(kMoment, 24, 1, false);
    EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("#1. Ber A på rektangel, heltal, figur # "));
    // Type 24 normally comes with a figure, but the short description must not announce one.
    EXPECT_FALSE(Plats(1).HarFigur);
    EXPECT_EQ(Plats(1).Lösningstext, QStringLiteral("kvar"));
    // Put back so that the flag does not stay on after this test. The checks above do not end the
    // test on failure, so this line is still reached.
    Flaggor().KortBeskrivning = false;
}

TEST_F(Area, RäknadeFall) {
    // 29: p 2,4 cm, q 17 mm, the length in the larger unit.
    {
        // The first draw counts tenths of the larger unit and the second whole smaller units. 24
        // and 17 give 2,4 cm and 17 mm, and 24·17 = 408 mm² is 4,08 cm², rounded to 4,1.
        const Uppgiftsplats& p = Generera(29, {Drag(24, 11, 31), Drag(17, 11, 31), Drag(1, 1, 3), Drag(1, 1, 2)});
        EXPECT_EQ(p.Uppgiftstext, QStringLiteral("Beräkna arean på en rektangel med längden #2,4 cm# och bredden #17 mm.# "));
        EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("#Bredden 17 mm = 1,7 cm#")));
        EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("#A = 2,4 · 1,7 = 4,08# ")));
        // The second answer is the rounded one converted, 410 mm², with the exact 408 in brackets,
        // so both units show the same rounding.
        EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Arean #ÓÃ 4,1 cm²# #(4,08 cm²)Ò# ", NyRad(), "[Eller #Ã 410 mm²# #(408 mm²)]# "));
        EXPECT_TRUE(p.Lösningstext.endsWith(p.Svarstext));
    }
    // 29: p 2,5 and q 12 give an exact 3,0; the length in the smaller unit.
    {
        const Uppgiftsplats& p = Generera(29, {Drag(25, 11, 31), Drag(12, 11, 31), Drag(2, 1, 3), Drag(2, 1, 2)});
        // 25·12 = 300 hundredths is exact with one decimal, so the answer has an equals sign,
        // keeps the zero in 3,0 and needs no exact value in brackets.
        EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Arean #Ó= 3,0 dm²Ò# ", NyRad(), "(Eller #300 cm²)# "));
        EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("#Längden 12 cm = 1,2 dm#")));
        // The length is the first factor although it is the smaller number here: 12 cm is 1,2 dm.
        EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("#A = 1,2 · 2,5 = 3,00# ")));
    }
    // 27: halves round up, whatever a binary product would say.
    struct Fall {
        int L, W;
        const char *hel, *exakt, *lösning;
    };
    // The products in hundredths are 1470, 2850, 6150, 3150 and 2700. The middle three end in an
    // exact half; 28,5 must give 29, where rounding to the nearest even number would give 28. The
    // last is a whole number and still gets the rounded form.
    for (const Fall& f : {Fall{35, 42, "15", "14,7", "14,70"}, Fall{75, 38, "29", "28,5", "28,50"},
                          Fall{75, 82, "62", "61,5", "61,50"}, Fall{42, 75, "32", "31,5", "31,50"},
                          Fall{75, 36, "27", "27", "27,00"}}) {
        const Uppgiftsplats& p = Generera(27, {Drag(1, 1, 3), Drag(f.L, 32, 99), Drag(f.W, 32, 99)});
        // The bracket drops closing zeros, as in 14,7 and 27, while the solution line checked next
        // keeps two decimals.
        EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò #Arean ÓÃ ", f.hel, " cm²# #(", f.exakt, " cm²)Ò#", NyRad())) << f.L;
        EXPECT_TRUE(p.Lösningstext.contains(Txt(" = ", f.lösning, "# "))) << f.L;
    }
    // 30 rounds the same way.
    {
        const Uppgiftsplats& p =
            Generera(30, {Drag(3, 1, 3), Drag(75, 32, 99), Drag(82, 32, 99), Drag(1, 1, 2), Drag(4, 1, 21)});
        // 7,5·8,2 = 61,5 becomes 62. Unlike type 27, the answer here has no exact area in
        // brackets.
        EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò #Arean ÓÃ 62 m²Ò# ", NyRad()));
        EXPECT_TRUE(p.Uppgiftstext.contains(QStringLiteral("bör hon ange")));
    }
    // 13: 9 across, 6 down, decimetres.
    {
        const Uppgiftsplats& p = Generera(13, {Drag(2, 1, 4), Drag(9, 5, 13), Drag(6, 5, 13)});
        // The number across is stored before the number down, and one-digit numbers are padded
        // with a blank. The solution turns them round and writes rows times squares per row, 6 ·
        // 9.
        EXPECT_EQ(p.FigurParameter, QStringLiteral(" 9£ 6"));
        EXPECT_EQ(p.Lösningstext, Txt("(6 rader med 9 kvadrater i varje) ", NyRad(), "#6 · 9 = 54#", NyRad(),
                                      "ÓSvar:Ò Rektangelns area är #Ó54 dm²Ò.# ", NyRad()));
        EXPECT_TRUE(p.Uppgiftstext.contains(QStringLiteral("#1 dm.#")));
    }
    // 19: a 37, cm² to dm².
    {
        const Uppgiftsplats& p = Generera(19, {Drag(37, 11, 99), Drag(2, 1, 3)});
        EXPECT_EQ(p.Uppgiftstext, QStringLiteral("#Hur många dm² är 3,7 cm² ?# "));
        // 37 is read as tenths, 3,7 cm², and one step up in area units divides by 100, giving
        // 0,037 dm².
        EXPECT_EQ(p.Svarstext, Txt("ÓSvar: Ò #3,7 cm² är lika medÓ 0,037 dm²Ò# ", NyRad()));
        EXPECT_EQ(p.Lösningstext, p.Svarstext);
    }
    // 8 with millimetres: the entry without its closing blank.
    {
        const Uppgiftsplats& p = Generera(8, {Drag(4, 1, 4)});
        EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Arean är #Ó1 mm² (kvadratmillimeter)Ò# ", NyRad()));
        EXPECT_EQ(p.FigurParameter, QStringLiteral("mm"));
    }
    // 2: the stored figure data with a negative angle.
    {
        const Uppgiftsplats& p = Generera(2, {Drag(-17, -60, 60), Drag(12, 8, 15), Drag(9, 8, 15), Drag(12, 8, 15),
                                              Drag(7, 8, 15), Drag(7, 6, 12), Drag(52, 45, 75), Drag(1, 1, 2)});
        // The order of the draws is not the order of the data: the first draw, -17, ends up last,
        // the 52 is stored with a minus sign, and the 9 leaves no trace.
        EXPECT_EQ(p.FigurParameter, QStringLiteral("12£7£7£-52£-17"));
    }
    // 1: the corner in the point form of the figure data.
    {
        const Uppgiftsplats& p = Generera(1, {Drag(75, 75, 100), Drag(270, 235, 305)});
        const Figurdata d(p.FigurParameter);
        // The draws 75 and 270 are stored as .75 and as 270 degrees in radians, 4.712389. The
        // point form has a blank in front and no zero before the point, and Figurdata must read it
        // back as the same numbers.
        EXPECT_TRUE(p.FigurParameter.startsWith(QStringLiteral(" .75£ 4.712389")));
        EXPECT_DOUBLE_EQ(d.Tal(1), 0.75);
        EXPECT_NEAR(d.Tal(2), 4.712389, 1e-6);
    }
}

// --- Answer checks over many seeds ------------------------------------------

TEST_F(Area, HeltalsareorMotFrågansTal) {
    for (int frö = 1; frö <= 200; ++frö) {
        {
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 24, frö);
            // The anchors make the pattern cover the whole string, so an extra field or an
            // unexpected unit is caught too.
            const QStringList f = Fånga(p.FigurParameter, "^(\\d+)£(\\d+)£(cm|dm|m)$");
            const long long a = H(f[1]), b = H(f[2]);
            // The sides must differ by at least 2, which rules out squares and near squares.
            EXPECT_GE(std::llabs(a - b), 2);
            const QStringList s = Fånga(p.Svarstext, "= (\\d+) (\\w+)²");
            EXPECT_EQ(H(s[1]), a * b);
            EXPECT_EQ(s[2], f[3]);
            EXPECT_TRUE(p.Lösningstext.contains(Txt("#A = ", a, " · ", b, "# ")));
        }
        {
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 25, frö);
            const QStringList q = Fånga(p.Uppgiftstext, "längden #(\\d+) (\\w+)# och bredden #(\\d+) (\\w+)\\?");
            EXPECT_EQ(H(Fånga(p.Svarstext, "Ó(\\d+) ")[1]), H(q[1]) * H(q[3]));
        }
        {
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 26, frö);
            const long long s = H(Fånga(p.Uppgiftstext, "sida #(\\d+) ")[1]);
            EXPECT_EQ(H(Fånga(p.Svarstext, "Ó= (\\d+) ")[1]), s * s);
        }
        {
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 13, frö);
            const Figurdata d(p.FigurParameter);
            const long long r = d.TalSomByte(1), c = d.TalSomByte(2);
            EXPECT_NE(r, c);
            const QStringList l = Fånga(p.Lösningstext, "#(\\d+) · (\\d+) = (\\d+)#");
            // The solution puts the smaller factor first whichever way the rectangle lies, so the
            // data is sorted before comparing.
            EXPECT_EQ(H(l[1]), std::min(r, c));
            EXPECT_EQ(H(l[2]), std::max(r, c));
            EXPECT_EQ(H(l[3]), r * c);
            // The unit is not part of the figure data for this type, so it is taken from the side
            // length given in the question.
            const QString längd = Fånga(p.Uppgiftstext, "#1 (\\w+)\\.#")[1];
            EXPECT_TRUE(p.Svarstext.contains(Txt("#Ó", r * c, " ", längd, "²Ò.# "))) << p.Svarstext.toStdString();
        }
    }
}

// A one-decimal product: the rounded whole number, the exact area in brackets
// and in the solution, all from the two measures in tenths.
void KontrolleraTiondelsprodukt(const Uppgiftsplats& p, std::int64_t L, std::int64_t W, const QString& enhet) {
    // Two measures in tenths multiply to hundredths: 7,5 and 3,8 give 75·38 = 2850, which is
    // 28,50.
    const std::int64_t A = L * W;   // hundredths
    const QStringList s = Fånga(p.Svarstext, "Ã (\\d+) (\\w+)²");
    const std::int64_t hel = H(s[1]);
    // The difference may be +50 but not -50, which is what rounding a half upwards means. For 2850
    // the answer 29 gives +50 and passes, while 28 gives -50 and fails.
    EXPECT_GT(100 * hel - A, -50);   // a half rounds up
    EXPECT_LE(100 * hel - A, 50);
    EXPECT_EQ(s[2], enhet);
    const QStringList l = Fånga(p.Lösningstext, " = (\\d+,\\d\\d)# ");
    EXPECT_EQ(Skalat(l[1], 2), A);
}

TEST_F(Area, DecimalareorMotFrågansTal) {
    for (int frö = 1; frö <= 300; ++frö) {
        {
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 27, frö);
            const QStringList q =
                Fånga(p.Uppgiftstext, "längden #(\\d,\\d) (\\w+)# och bredden #(\\d,\\d) (\\w+)\\?");
            const std::int64_t L = Skalat(q[1], 1), W = Skalat(q[3], 1);
            // A measure such as 4,0 must not occur, as it would be a whole number in a task about
            // decimals.
            EXPECT_NE(L % 10, 0);
            EXPECT_NE(W % 10, 0);
            // In tenths, so the two sides differ by at least 0,2.
            EXPECT_GE(std::llabs(L - W), 2);
            KontrolleraTiondelsprodukt(p, L, W, q[2]);
            // The bracket may have fewer decimals than the solution; scaling to hundredths makes
            // 28,5 and 28,50 the same number.
            EXPECT_EQ(Skalat(Fånga(p.Svarstext, "#\\(([\\d,]+) ")[1], 2), L * W);
        }
        {
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 28, frö);
            const QStringList q = Fånga(p.Uppgiftstext, "sida #(\\d,\\d) (\\w+)\\?");
            const std::int64_t S = Skalat(q[1], 1);
            // A square is the same check with one side used twice.
            KontrolleraTiondelsprodukt(p, S, S, q[2]);
            EXPECT_EQ(Skalat(Fånga(p.Svarstext, "#\\(([\\d,]+) ")[1], 2), S * S);
        }
        {
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 30, frö);
            const QStringList q =
                Fånga(p.Uppgiftstext, "till #(\\d,\\d) (\\w+)# och bredden till #(\\d,\\d) (\\w+)\\?");
            KontrolleraTiondelsprodukt(p, Skalat(q[1], 1), Skalat(q[3], 1), q[2]);
        }
        {
            // 29: both measures in the smaller unit u; the area in u² is exact.
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 29, frö);
            const QStringList q = Fånga(p.Uppgiftstext, "längden #([\\d,]+) (\\w+)# och bredden #([\\d,]+) (\\w+)\\.#");
            const int e1 = Enhetsindex(q[2]), e2 = Enhetsindex(q[4]);
            // The scaling below assumes that the units are one step apart, a factor of 10, so the
            // test stops if they are not.
            ASSERT_EQ(std::abs(e1 - e2), 1) << p.Uppgiftstext.toStdString();
            const QString U = e1 > e2 ? q[2] : q[4], u = e1 > e2 ? q[4] : q[2];
            // The measure in the larger unit has one decimal and is read as tenths, which are
            // whole smaller units: 2,4 cm is 24 mm. The other measure is read as it stands.
            const std::int64_t m1 = Skalat(q[1], e1 > e2 ? 1 : 0), m2 = Skalat(q[3], e2 > e1 ? 1 : 0);
            const std::int64_t A = m1 * m2;   // in u², = hundredths of U²
            // A last digit of 0 means that one decimal is enough, as with 300 for 3,0. This
            // decides which of the two answer forms must appear.
            if (A % 10 == 0) {
                const QStringList s = Fånga(p.Svarstext, "Ó= (\\d+,\\d) (\\w+)²Ò# \\s*\\(Eller #(\\d+) (\\w+)²\\)# $");
                EXPECT_EQ(Skalat(s[1], 2), A);
                EXPECT_EQ(s[2], U);
                EXPECT_EQ(H(s[3]), A);
                EXPECT_EQ(s[4], u);
            } else {
                const QStringList s = Fånga(p.Svarstext,
                                            "ÓÃ (\\d+,\\d) (\\w+)²# #\\((\\d+,\\d+) \\w+²\\)Ò# \\s*\\[Eller #Ã (\\d+) "
                                            "(\\w+)²# #\\((\\d+) \\w+²\\)\\]# $");
                const std::int64_t tiondelar = Skalat(s[1], 1);
                // The same half-up rule one decimal further down: 408 gives 41 tenths and 410 -
                // 408 = 2, inside the range from -4 to 5.
                EXPECT_GT(10 * tiondelar - A, -5);   // a half rounds up
                EXPECT_LE(10 * tiondelar - A, 5);
                EXPECT_EQ(s[2], U);
                EXPECT_EQ(Skalat(s[3], 2), A);
                // The answer in the smaller unit must come from the rounded value, 41 tenths to
                // 410, not from a rounding of its own.
                EXPECT_EQ(H(s[4]), 10 * tiondelar);
                EXPECT_EQ(s[5], u);
                EXPECT_EQ(H(s[6]), A);
            }
            EXPECT_EQ(Skalat(Fånga(p.Lösningstext, "= (\\d+,\\d\\d)# ")[1], 2), A);
            EXPECT_TRUE(p.Lösningstext.endsWith(p.Svarstext));
        }
    }
}

TEST_F(Area, EnheterOchOmvandlingar) {
    const QStringList kedja{QStringLiteral("mm²"), QStringLiteral("cm²"), QStringLiteral("dm²"), QStringLiteral("m²")};
    for (int frö = 1; frö <= 200; ++frö) {
        for (int typ = 17; typ <= 22; ++typ) {
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, typ, frö);
            const QStringList q = Fånga(p.Uppgiftstext, "^#Hur många (\\S+) är ([\\d,]+) (\\S+) \\?# $");
            const QStringList s = Fånga(p.Svarstext, "#([\\d,]+) (\\S+) är lika medÓ ([\\d,]+) (\\S+)Ò# ");
            EXPECT_EQ(s[1], q[2]);
            EXPECT_EQ(s[2], q[3]);
            EXPECT_EQ(s[4], q[1]);
            const int från = static_cast<int>(kedja.indexOf(q[3])), till = static_cast<int>(kedja.indexOf(q[1]));
            // Types 17 to 19 go one step up the chain to a larger unit and 20 to 22 one step down.
            // The unit asked for comes first in the question and the given one last.
            EXPECT_EQ(till - från, typ <= 19 ? 1 : -1) << typ;
            // The second number is the first times or divided by 100, exactly.
            const std::int64_t x = Skalat(q[2], 3), y = Skalat(s[3], 3);
            // Both numbers are in thousandths, and the one in the smaller unit must be 100 times
            // the other: 3,7 cm² and 0,037 dm² become 3700 and 37.
            EXPECT_EQ(typ <= 19 ? x : y, 100 * (typ <= 19 ? y : x)) << typ << " " << q[2].toStdString();
        }
        {
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 8, frö);
            const QString u = Fånga(p.Uppgiftstext, "sidorna 1 (\\w+)\\. ")[1];
            EXPECT_EQ(p.FigurParameter, u);
            EXPECT_TRUE(p.Svarstext.contains(Txt("#Ó1 ", u, "² ("))) << u.toStdString();
        }
        {
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 15, frö);
            const QStringList q = Fånga(p.Uppgiftstext, "Hur många (\\w+)² går det på en (\\w+)²");
            EXPECT_EQ(Enhetsindex(q[2]) - Enhetsindex(q[1]), 1);
            // The figure data names the larger unit, the square that is filled with the smaller
            // ones.
            EXPECT_EQ(p.FigurParameter, q[2]);
            EXPECT_TRUE(p.Svarstext.contains(Txt("#Ó100 ", q[1], "² på 1 ", q[2], "²Ò.# ")));
        }
        {
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 16, frö);
            const QStringList q = Fånga(p.Uppgiftstext, "#1 (\\w+)² av 1 (\\w+)²\\?#");
            EXPECT_EQ(Enhetsindex(q[2]) - Enhetsindex(q[1]), 1);
            EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò #1", q[1], "² är Óen hundradel av 1 Ò", q[2], "² "));
        }
        {
            // 23: one side of a unit is 10^steps of the other's; the area 100^steps.
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, 23, frö);
            const QStringList q = Fånga(p.Uppgiftstext, "#1 (\\w+)²# (?:jämförd med|av en) #1 (\\w+)²#");
            const bool större = p.Uppgiftstext.startsWith(QStringLiteral("Hur många gånger större"));
            const int steg = std::abs(Enhetsindex(q[1]) - Enhetsindex(q[2]));
            // Two length steps make a side 100 times longer and the area 10000 times larger; three
            // steps make it 1000000. Other distances give 0, which the next line turns into a
            // failure.
            const long long kvot = steg == 2 ? 10000 : steg == 3 ? 1000000 : 0;
            ASSERT_NE(kvot, 0) << p.Uppgiftstext.toStdString();
            if (större) {
                // The ratio has lost its sign, so the direction is checked separately: the first
                // unit must be the larger one when the question asks how many times larger.
                EXPECT_GT(Enhetsindex(q[1]), Enhetsindex(q[2]));
                EXPECT_TRUE(p.Svarstext.contains(Txt("Ó", kvot, " gånger störreÒ")));
            } else {
                EXPECT_LT(Enhetsindex(q[1]), Enhetsindex(q[2]));
                EXPECT_TRUE(p.Svarstext.contains(kvot == 10000 ? QStringLiteral("Óen tiotusendelÒ")
                                                               : QStringLiteral("Óen milliondelÒ")));
            }
        }
    }
}

// --- The grid figure Rutnät --------------------------------------------------

TEST_F(Area, RutnätRäknadeFall) {
    frmArea a;
    // 10 x 10 at W 2700 from (1350, 3000).
    Börja(1350, 3000);
    a.Rutnät(2700, 10, 10, {}, {}, {}, {}, {}, {}, {}, {}, 0, 0, 0, 0, {}, {}, {}, {}, {});
    auto l = Linjer();
    // Eleven lines each way for ten squares. The horizontal ones come first, so index 0 is the top
    // edge and 10 the bottom one.
    ASSERT_EQ(l.size(), 22u);
    // The margin is 0.08 of the width, 216 of 2700, so the grid runs from 1350 + 216 to 1350 +
    // 2700 - 216. The remaining 2268 makes squares of 226.8.
    EXPECT_DOUBLE_EQ(l[0].x1, 1566);
    EXPECT_DOUBLE_EQ(l[0].x2, 3834);
    EXPECT_DOUBLE_EQ(l[0].y1, 3216);
    EXPECT_NEAR(l[1].y1 - l[0].y1, 226.8, 1e-3);
    EXPECT_NEAR(l[10].y1, 5484, 1e-2);
    EXPECT_EQ(l[0].läge.linjebredd, 4);
    // End state: the position as whole twips, the thin width, Arial.
    EXPECT_FLOAT_EQ(yta.CurrentX(), 1350.f);
    EXPECT_FLOAT_EQ(yta.CurrentY(), 3000.f);
    EXPECT_EQ(yta.DrawWidth(), 4);
    EXPECT_EQ(yta.FontName(), QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(yta.FontSize(), float(2700.0 / 350));

    // 4 across, 6 down at W 3000: the vertical edges move in.
    Börja(0, 0);
    a.Rutnät(3000, 4, 6, {}, {}, {}, {}, {}, {}, {}, {}, 0, 0, 0, 0, {}, {}, {}, {}, {});
    l = Linjer();
    ASSERT_EQ(l.size(), 12u);
    // The longer direction sets the square: 3000 - 2·240 = 2520 over 6 rows is 420. Four columns
    // take 1680, and centring them leaves 660 on either side.
    EXPECT_DOUBLE_EQ(l[0].x1, 660);
    EXPECT_DOUBLE_EQ(l[0].x2, 2340);
    EXPECT_DOUBLE_EQ(l[0].y1, 240);
    EXPECT_NEAR(l[6].y1, 2760, 1e-2);
    // 6 across, 4 down: the horizontal edges move in.
    Börja(0, 0);
    a.Rutnät(3000, 6, 4, {}, {}, {}, {}, {}, {}, {}, {}, 0, 0, 0, 0, {}, {}, {}, {}, {});
    l = Linjer();
    EXPECT_DOUBLE_EQ(l[0].x1, 240);
    EXPECT_DOUBLE_EQ(l[0].x2, 2760);
    // The same square of 420 with the directions swapped, so now the top and bottom edges are
    // centred, at 660 and 2340.
    EXPECT_DOUBLE_EQ(l[0].y1, 660);
    EXPECT_NEAR(l[4].y1, 2340, 1e-2);
}

TEST_F(Area, RutnätTexterOchLinjer) {
    frmArea a;
    // The extra point (0, 0) prints its text left of and above the corner,
    // cut to three characters.
    Börja(0, 0);
    a.Rutnät(2700, 10, 10, {}, {}, {}, {}, {}, {}, {}, {}, 0, 0, 0, 0, {}, {}, {}, {}, {}, 0, 0,
             QStringLiteral("FGHIJ"));
    // The shortened text is expected twice in the recorded texts, not once.
    EXPECT_EQ(yta.Texter().count(QStringLiteral("FGH")), 2);
    // A dashed height across at 3.5 squares, the solid sides before it.
    Börja(0, 0);
    a.Rutnät(2700, 10, 10, {}, {}, {}, {}, {}, {}, {}, {}, 0, 3.5, 3.5, 0, QStringLiteral("14N"),
             QStringLiteral("1HN"), QStringLiteral("4HN"), {}, QStringLiteral("VHJ"));
    auto l = Linjer();
    // The log holds the 22 grid lines, then the three solid sides and last 15 dashes. The indexes
    // below depend on this order.
    ASSERT_EQ(l.size(), 22u + 3u + 15u);
    EXPECT_EQ(l[22].x1, 216);
    EXPECT_EQ(l[22].y2, 2484);
    EXPECT_EQ(l[22].läge.linjebredd, 4);
    // 216 + 3.5·226.8 = 1009.8, and the end of a side is placed on the whole number 1010.
    const double y = std::round(216 + 3.5 * 226.8);
    EXPECT_DOUBLE_EQ(l[23].y2, y);
    for (std::size_t i = 25; i < l.size(); ++i) {
        EXPECT_NEAR(l[i].y1, y, 1.0);
        EXPECT_NEAR(l[i].y2, y, 1.0);
    }
    // The dashes must not leave a thinner line width behind for whatever is drawn next.
    EXPECT_EQ(yta.DrawWidth(), 4);
    // An unknown point, a short code, a style other than N and J, and a
    // grid without rows draw no line.
    Börja(0, 0);
    a.Rutnät(2700, 10, 10, {}, {}, {}, {}, {}, {}, {}, {}, 0, 0, 0, 0, QStringLiteral("1ZN"), QStringLiteral("1N"),
             QStringLiteral("12K"), QStringLiteral("z4N"), {});
    // The four codes are skipped one by one without disturbing the grid, whose 22 lines are still
    // there.
    EXPECT_EQ(Linjer().size(), 22u);
    Börja(100, 100);
    a.Rutnät(2700, 10, 0, QStringLiteral("A"), {}, {}, {}, {}, {}, {}, {}, 0, 0, 0, 0, QStringLiteral("14N"), {}, {},
             {}, {});
    // With no rows even the corner text A must be left out, not just the lines.
    EXPECT_TRUE(yta.Logg().empty());
}

// --- The figures of the types ------------------------------------------------

TEST_F(Area, FigurerInomKvadratenOchYtanÅterlämnad) {
    struct Fig {
        int typ;
        const char* bild;
        const char* data;
    };
    // The list mixes small and capital figure letters, negative angles, and rectangles lying both
    // ways, as the longer side decides how a figure is fitted into its square.
    const Fig figurer[] = {
        {1, "f", " .75£ 4.712389"}, {1, "F", " 1£ 5.323254"}, {2, "f", "12£7£7£-52£-17"}, {2, "f", "8£15£12£75£60"},
        {2, "f", "15£8£6£-45£-60"}, {3, "f", ""},       {4, "F", ""},  {5, "F", ""},  {6, "F", ""},
        {7, "F", "m"},  {8, "F", "mm"}, {12, "S", "5£12"}, {12, "s", "12£5"}, {13, "F", " 13£ 5"}, {13, "f", " 5£ 13"},
        {14, "s", "7£10"}, {15, "F", "dm"}, {24, "F", "12£5£cm"}, {24, "F", "5£12£m"},
    };
    for (const Fig& f : figurer)
        for (const float b : {1500.f, 2700.f, 9000.f}) {
            constexpr double X0 = 500, Y0 = 800;
            Börja(X0, Y0);
            yta.SetDrawWidth(3);
            const QString d = QString::fromUtf8(f.data);
            KörUppgift(kMoment, static_cast<Byte>(f.typ), 1, false, QString::fromUtf8(f.bild), d, d, b);
            const std::string vem = Txt(f.typ, f.bild, " ", d, " ", static_cast<int>(b)).toStdString();
            // An empty log would pass the border check below, so ink is required first.
            EXPECT_FALSE(yta.Logg().empty()) << vem;
            // Labels are centred on their sides and may reach a letter past the edge.
            // Type 15's label is centred on the grid's right edge, 0.05 W
            // inside the square, and reaches half its width beyond it.
            const double band = f.typ == 15 ? 0.08 * b : 0.03 * b;
            EXPECT_EQ(granskning::Utanför(yta.Logg(), X0, Y0, X0 + b, Y0 + b, band), "") << vem;
            // The caller places the next item from this position, so a figure must hand back the
            // start it was given. The comparison is in single precision.
            EXPECT_FLOAT_EQ(yta.CurrentX(), float(X0)) << vem;
            EXPECT_FLOAT_EQ(yta.CurrentY(), float(Y0)) << vem;
        }
}

TEST_F(Area, FigurensEgnaSlumptalFrånSlotensData) {
    // Type 1's turn and 3/4's rectangle are the figure's own draws, seeded by
    // the slot's data: the same slot draws the same figure every time.
    for (int typ : {1, 3}) {
        const QString d = typ == 1 ? QStringLiteral(" .8£ 4.5") : QString();
        Börja(0, 0);
        KörUppgift(kMoment, static_cast<Byte>(typ), 1, false, QStringLiteral("f"), d, d, 2700);
        // A copy, taken before the log is emptied for the second drawing.
        const auto första = Linjer();
        Börja(0, 0);
        KörUppgift(kMoment, static_cast<Byte>(typ), 1, false, QStringLiteral("f"), d, d, 2700);
        const auto andra = Linjer();
        // The loop indexes both lists by the length of the first, so a difference in length must
        // stop the test here.
        ASSERT_EQ(första.size(), andra.size());
        for (std::size_t i = 0; i < första.size(); ++i) EXPECT_EQ(första[i].x1, andra[i].x1) << typ;
    }
}

}  // namespace
}  // namespace zok::test::area
