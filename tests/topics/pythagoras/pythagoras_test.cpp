// The Pythagoras topic: the sides read back in whole tenths and checked
// with A² + B² = C² exactly, the right-angle test decided from the three
// sides shown, the word problems recomputed, the worked cases, the routing
// and the triangles on the recording surface.

#include "../figurmomentfixtur.h"

#include "topics/pythagoras/pythagoras.h"

#include "core/dispatcher.h"
#include "core/korvarden.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace zok::test {
namespace {

// Generates exercises of topic 33, turns the printed lengths into integers and tests the side
// relations on those, so equality is exact. Lengths are held in tenths and their squares therefore
// in hundredths, which lets a number printed under a root sign be compared directly with a squared
// length. Fixed draws pin the wording and the figure strings. The drawing tests pass such strings
// to the figure routine and inspect what the recording surface logged.
constexpr int kMoment = 33;

// A length "3,3" or "14" as whole tenths.
long long Tiondelar(const QString& s) {
    // "3,3" gives 33 and "14" gives 140. Decimals after the first are dropped without a failure,
    // and the sum is right only for lengths that are not negative.
    const QStringList d = s.split(QLatin1Char(','));
    return d[0].toLongLong() * 10 + (d.size() > 1 ? d[1].left(1).toLongLong() : 0);
}
// A number with up to two decimals as whole hundredths.
long long Hundradelar(const QString& s) {
    const QStringList d = s.split(QLatin1Char(','));
    // Padding before the cut makes "30,2" count as 3020 and not 3002; a third decimal is dropped.
    const QString dec = d.size() > 1 ? (d[1] + "00").left(2) : QStringLiteral("00");
    return d[0].toLongLong() * 100 + dec.toLongLong();
}

class Pythagoras : public Figurmomentfixtur {
protected:
    // Both helpers return a reference to a slot, not a copy, so finish reading one exercise before
    // generating the next.
    Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
    Uppgiftsplats& MedFrö(int typ, int frö) { return GenereraMedFrö(kMoment, typ, frö); }
    // The position comes last here but before the width in RitaFigur; keep the order in mind when
    // adding arguments, since the numeric types convert silently.
    void Rita(int typ, const char* bild, const QString& data, float bredd = 4500, double x0 = 0, double y0 = 0) {
        RitaFigur(kMoment, typ, bild, data, x0, y0, bredd);
    }
};

TEST_F(Pythagoras, SidornaGerExaktPythagoras) {
    for (int frö = 1; frö <= 80; ++frö) {
        {   // 4: legs in the question, hypotenuse in the answer.
            const auto& p = MedFrö(4, frö);
            const auto q = Fånga(p.Uppgiftstext, "kateterna #([\\d,]+) \\w+# och #([\\d,]+) ");
            const auto s = Fånga(p.Svarstext, "#Ó([\\d,]+) ");
            // With legs 3,3 and 4,4 this is 33² + 44² = 1089 + 1936 = 3025 = 55², and the root
            // text "30,25" reads as the same 3025 hundredths.
            const long long A = Tiondelar(q[1]), B = Tiondelar(q[2]), C = Tiondelar(s[1]);
            EXPECT_EQ(A * A + B * B, C * C) << p.Uppgiftstext.toStdString();
            const auto rot = Fånga(p.Lösningstext, "±® ([\\d,]+)¤");
            EXPECT_EQ(Hundradelar(rot[1]), C * C);
        }
        {   // 5: the figure string holds sought leg, given leg, hypotenuse.
            const auto& p = MedFrö(5, frö);
            const QStringList f = p.FigurParameter.split(QChar(0xA3));
            // ASSERT and not EXPECT, since the lines below index all four parts.
            ASSERT_EQ(f.size(), 4);
            const long long A = Tiondelar(f[0]), B = Tiondelar(f[1]), C = Tiondelar(f[2]);
            EXPECT_EQ(A * A + B * B, C * C);
            const int r = f[3].toInt();
            // The last part is the turn of the triangle in the figure. toInt gives 0 for
            // unreadable text, so the test for nonzero catches that too.
            EXPECT_TRUE(r != 0 && r >= -180 && r <= 180);
            EXPECT_TRUE(p.Svarstext.contains("#Ó" + f[0] + " ")) << p.Svarstext.toStdString();
            const auto rot = Fånga(p.Lösningstext, "±® ([\\d,]+)¤");
            EXPECT_EQ(Hundradelar(rot[1]), A * A);
        }
        {   // 3: right or not from the three sides shown.
            const auto& p = MedFrö(3, frö);
            const auto q = Fånga(p.Uppgiftstext, "#([\\d,]+) cm,# # ([\\d,]+) cm# och #([\\d,]+) cm");
            // The question may show the sides in any order, so they are sorted to put the only
            // possible hypotenuse last. For 3,4, 4,4 and 5,5 the sums are 3092 and 3025, so the
            // answer must contain "inte".
            long long s[3] = {Tiondelar(q[1]), Tiondelar(q[2]), Tiondelar(q[3])};
            std::sort(s, s + 3);
            const bool rät = s[0] * s[0] + s[1] * s[1] == s[2] * s[2];
            EXPECT_EQ(p.Svarstext.contains(QStringLiteral("Óinte ")), !rät) << p.Uppgiftstext.toStdString();
        }
        {   // 6: A and C from B and D.
            const auto& p = MedFrö(6, frö);
            const auto q = Fånga(p.Uppgiftstext, "katet #([\\d,]+) \\w+\\.# .*?#([\\d,]+) ");
            const long long B = Tiondelar(q[1]), D = Tiondelar(q[2]);
            // B² + A² = (A + D)²  =>  A = (B² - D²) / 2D
            ASSERT_EQ((B * B - D * D) % (2 * D), 0);
            // D is how much longer the hypotenuse is than the sought leg. B = 40 and D = 20 give A
            // = (1600 - 400) / 40 = 30 and C = 50. The ASSERT above makes sure that this division
            // loses nothing.
            const long long A = (B * B - D * D) / (2 * D), C = A + D;
            const auto s = Fånga(p.Svarstext, "kateten är #Ó([\\d,]+) .*?Hypotenusan är #Ó([\\d,]+) ");
            EXPECT_EQ(Tiondelar(s[1]), A);
            EXPECT_EQ(Tiondelar(s[2]), C);
        }
        {   // 7: √(l² + w²)/10 to one decimal.
            const auto& p = MedFrö(7, frö);
            const auto q = Fånga(p.Uppgiftstext, "cirka #([\\d,]+) m.*?cirka # ([\\d,]+) m");
            const long long l = Tiondelar(q[1]), w = Tiondelar(q[2]), summa = l * l + w * w;
            // The width is at least half the length; the - 1 allows for half of an odd number of
            // tenths rounded down, such as 22 for 45.
            EXPECT_TRUE(w <= l && 2 * w >= l - 1);
            // Tenths of the diagonal rounded half up: the whole r with (r - 0.5)² <= summa < (r + 0.5)².
            long long r = 0;
            while ((2 * r + 1) * (2 * r + 1) <= 4 * summa) ++r;
            // For 2,6 and 1,8 the sum is 676 + 324 = 1000. The loop passes r = 31, as 63² = 3969
            // <= 4000, and stops at 32, as 65² = 4225 > 4000, so the answer is 3,2. A tie cannot
            // occur, since an odd square never equals 4 · summa.
            const auto s = Fånga(p.Svarstext, "#ÓÃ ([\\d,]+) m");
            EXPECT_EQ(Tiondelar(s[1]), r);
            // Tiondelar reads "3" and "3,0" alike, so the comma is counted to require that the
            // decimal is written out.
            EXPECT_EQ(s[1].count(QLatin1Char(',')), 1);
            const auto rot = Fånga(p.Lösningstext, "±® ([\\d,]+)¤");
            EXPECT_EQ(Hundradelar(rot[1]), summa);
        }
    }
}

TEST_F(Pythagoras, RäknadeFall) {
    // 4, form 1, k 11, cm, x.
    const auto& p4 = Generera(4, {Drag(1, 1, 2), Drag(11, 11, 29), Drag(1, 1, 3), 0.0});
    EXPECT_TRUE(p4.Uppgiftstext.startsWith(QString::fromUtf8("I en rätvinklig triangel är kateterna #3,3 cm# och #4,4 cm.#")));
    EXPECT_TRUE(p4.Lösningstext.contains(QString::fromUtf8("±® 30,25¤# ")));
    EXPECT_TRUE(p4.Lösningstext.contains(QString::fromUtf8(" = ±5,5#")));
    EXPECT_EQ(p4.Svarstext, QString::fromUtf8("ÓSvar:Ò Hypotenusan är #Ó5,5 cmÒ.#  \n"));
    // 3, t 1, d 1, k 11, side 1 + 1, shown order 1.
    const auto& p3 = Generera(3, {Drag(1, 1, 2), Drag(1, 1, 2), Drag(11, 11, 29), Drag(1, 1, 3), 0.99, Drag(1, 1, 3)});
    EXPECT_TRUE(p3.Lösningstext.contains(QString::fromUtf8("5,5^2» = 30,25")));
    // The leg 3,3 has been made 0,1 longer: 3,4² + 4,4² = 11,56 + 19,36 = 30,92, which differs
    // from 30,25.
    EXPECT_TRUE(p3.Lösningstext.contains(QString::fromUtf8("3,4^2» + 4,4^2» = 30,92")));
    EXPECT_EQ(p3.Svarstext, QString::fromUtf8("ÓSvar:Ò Triangeln är Óinte rätvinkligÒ.  \n"));
    EXPECT_TRUE(p3.Uppgiftstext.startsWith(QString::fromUtf8("I en triangel är sidlängderna #4,4 cm,# # 3,4 cm# och #5,5 cm.#")));
    // 5, no swap, turn -57.
    const auto& p5 = Generera(5, {Drag(1, 1, 2), Drag(11, 11, 29), Drag(1, 1, 3), 0.0, Drag(-57, -180, 180),
                                  Drag(2, 1, 2)});
    EXPECT_EQ(p5.FigurParameter, QString::fromUtf8("3,3£4,4£5,5£-57"));
    // 7: l 26, w 18 writes 10 under the root, not 9,999999.
    const auto& p7 = Generera(7, {Drag(26, 26, 45), Drag(18, 13, 21), Drag(1, 1, 21), Drag(0, 0, 1), 0.0});
    EXPECT_TRUE(p7.Lösningstext.contains(QString::fromUtf8("±® 10¤"))) << p7.Lösningstext.toStdString();
    EXPECT_TRUE(p7.Svarstext.contains(QString::fromUtf8("#ÓÃ 3,2 mÒ.#")));
    // 1: the figure string of legs 73 and 70, turn -57.
    const auto& p1 = Generera(1, {Drag(73, 50, 90), Drag(70, 50, 90), Drag(-57, -180, 180)});
    // 73² + 70² = 10229, whose root is written with four decimals, while the legs 60 and 80 below
    // give a plain "100".
    EXPECT_EQ(p1.FigurParameter, QString::fromUtf8("73£70£101,1385£-57"));
    EXPECT_EQ(p1.FigurParameterSvar, p1.FigurParameter);
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, QStringLiteral("Sidnamnen kateter och hypotenusa "));
    Generera(2, {Drag(60, 50, 90), Drag(80, 50, 90), Drag(1, -180, 180)});
    EXPECT_EQ(Plats(1).FigurParameter, QString::fromUtf8("60£80£100£1"));
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, QString::fromUtf8("Vad innebär Pythagoras` sats? "));
}

TEST_F(Pythagoras, Dirigering) {
    MedFrö(4, 1);
    // A copy of the text, so that a run that writes to the slot by mistake shows up in the
    // comparison.
    const QString före = Plats(1).Uppgiftstext;
    for (const auto& [typ, bild] : std::vector<std::pair<int, const char*>>{
             {5, "s"}, {6, "f"}, {4, "F"}, {3, "x"}, {7, "s"}, {0, ""}, {8, ""}, {99, "f"}}) {
        // The data is a well-formed figure string, so an empty log comes from the choice of type
        // and picture letter, not from missing data.
        Rita(typ, bild, QString::fromUtf8("3,3£4,4£5,5£-57"));
        EXPECT_EQ(Plats(1).Uppgiftstext, före) << typ << bild;
        EXPECT_TRUE(yta.Logg().empty()) << typ << bild;
    }
    // 2 with "S" draws from the answer string.
    yta.TömLogg();
    // The question's figure string is left empty and only the answer's is filled, so the labels a,
    // b and c can only come from the latter.
    KörUppgift(kMoment, 2, 1, false, QStringLiteral("S"), QString(), QString::fromUtf8("60£80£100£90"), 4500);
    EXPECT_EQ(yta.Texter(), (QStringList{"a", "b", "c"}));
}

TEST_F(Pythagoras, TrianglarnaInomRutan) {
    // The corner lies away from the origin, so a drawing that ignores the offset falls outside the
    // square.
    constexpr double x0 = 1350, y0 = 2500, W = 2700;
    const std::vector<std::tuple<int, const char*, QStringList>> fall = {
        {1, "f", {}}, {1, "s", {"katet", "katet", "hypotenusa"}}, {2, "f", {"a", "b", "c"}}, {5, "f", {"4,4", "5,5"}}};
    for (const auto& [typ, bild, texter] : fall)
        for (int vrid : {-180, -57, 57, 180}) {
            const QString data = typ == 5 ? QString::fromUtf8("3,3£4,4£5,5£%1").arg(vrid)
                                          : QString::fromUtf8("73£70£101,1385£%1").arg(vrid);
            Rita(typ, bild, data, static_cast<float>(W), x0, y0);
            // Must be a copy: the second Rita below fills the log anew, and a reference would
            // compare the log with itself.
            const auto första = yta.Logg();
            QStringList t;
            for (const Ritning& r : första)
                if (r.slag == Ritslag::Text && !r.text.trimmed().isEmpty()) t << r.text.trimmed();
            // The labels are compared in drawing order. For type 5 the sought leg 3,3 must not
            // appear, only the two given sides.
            EXPECT_EQ(t, texter) << typ << bild << vrid;
            for (const Ritning& r : första) {
                const double minX = std::min(r.x1, r.x2), maxX = std::max(r.x1, r.x2);
                const double minY = std::min(r.y1, r.y2), maxY = std::max(r.y1, r.y2);
                // Only lines are held to the square; texts and other marks are skipped.
                if (r.slag != Ritslag::Linje) continue;
                ASSERT_TRUE(minX >= x0 && maxX <= x0 + W && minY >= y0 && maxY <= y0 + W) << typ << bild << vrid;
            }
            Rita(typ, bild, data, static_cast<float>(W), x0, y0);
            // Drawing the same data again must give the same number of entries, so the log may
            // hold only one drawing at a time. The ASSERT also protects the indexing below.
            ASSERT_EQ(yta.Logg().size(), första.size());
            for (std::size_t i = 0; i < första.size(); ++i) EXPECT_EQ(yta.Logg()[i].x2, första[i].x2);
        }
}

}  // namespace
}  // namespace zok::test
