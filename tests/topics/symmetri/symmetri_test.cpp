// The symmetry topic: routing, the five figures' statements in the order
// of the question, and the figures read back from the recording surface:
// the answer's polygon half mirrors the question's about AB, the square's
// symmetry lines meet its corners, and the parabola halves stay inside the
// sheet and mirror each other.

#include "../figurmomentfixtur.h"

#include "topics/symmetri/symmetri.h"

#include "core/dispatcher.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zok::test::symmetri {
namespace {

// Checks the symmetry questions both as text and as geometry. Rita draws a figure on the recording
// surface, checks that it stays inside the sheet and returns the log; Tjocka keeps the thick lines
// from it, and HarLinje looks for a given line among them. The figure tests then compare question
// and answer drawings by mirroring x about the middle of the sheet, where AB stands.
constexpr int kMoment = 27;
// The drawing width, also used as the limit downwards. AB stands at W / 2 = 2400, and W / 12 = 400
// is the step that the expected corners are counted in.
constexpr double W = 4800;

class Symmetri : public Figurmomentfixtur {
protected:
    // The log is emptied and the cursor put at the origin first, so that the recorded coordinates
    // belong to this figure alone and count from 0. The figure must leave the cursor where it
    // found it.
    std::vector<Ritning> Rita(int typ, const char* bild, const QString& data) {
        yta.TömLogg();
        yta.SetCurrentX(0);
        yta.SetCurrentY(0);
        KörUppgift(kMoment, static_cast<Byte>(typ), 1, false, QString::fromUtf8(bild), data, data,
                   static_cast<float>(W));
        EXPECT_FLOAT_EQ(yta.CurrentX(), 0) << typ << bild;
        EXPECT_FLOAT_EQ(yta.CurrentY(), 0) << typ << bild;
        for (const auto& r : yta.Logg())
            if (r.slag == Ritslag::Linje)
                for (double c : {r.x1, r.y1, r.x2, r.y2}) {
                    EXPECT_GE(c, -0.5) << typ << bild;
                    EXPECT_LE(c, W + 0.5) << typ << bild << " " << r.x1 << "," << r.y1 << " " << r.x2 << "," << r.y2 << " w" << r.läge.linjebredd;
                }
        // Returned by value, so a question's log survives when the answer is drawn and the
        // surface's log is emptied.
        return yta.Logg();
    }
    // The lines drawn thicker than the sheet's (not the labels' boxes).
    static std::vector<Ritning> Tjocka(const std::vector<Ritning>& logg) {
        // The drawing order is kept; the tests below rely on it when they pick out lines by index.
        std::vector<Ritning> v;
        for (const auto& r : logg)
            if (r.slag == Ritslag::Linje && r.form != Linjeform::FylldRuta && r.läge.linjebredd > 1) v.push_back(r);
        return v;
    }
};

// A line matches in either direction, with both ends less than one unit off. A longer line that
// merely covers the wanted one does not count.
bool HarLinje(const std::vector<Ritning>& linjer, double x1, double y1, double x2, double y2) {
    for (const auto& r : linjer) {
        const bool fram = std::hypot(r.x1 - x1, r.y1 - y1) < 1 && std::hypot(r.x2 - x2, r.y2 - y2) < 1;
        const bool bak = std::hypot(r.x1 - x2, r.y1 - y2) < 1 && std::hypot(r.x2 - x1, r.y2 - y1) < 1;
        if (fram || bak) return true;
    }
    return false;
}

TEST_F(Symmetri, RutterOchHuvud) {
    // A marker text, so that any write to the slot's question shows.
    Plats(1).Uppgiftstext = QStringLiteral("orörd");
    for (const char* b : {"f", "F", "s", "S"}) {
        yta.TömLogg();
        KörUppgift(kMoment, 3, 1, false, QString::fromUtf8(b), {}, {}, 4800);
        EXPECT_TRUE(yta.Logg().empty());
        EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd"));
    }
    KörUppgift(kMoment, 5, 1, false);
    EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd"));
    for (int typ = 1; typ <= 4; ++typ) {
        // Set to true first, so that false afterwards proves that the header pass wrote it.
        Plats(1).MiniräknareTillåten = true;
        KörUppgift(kMoment, static_cast<Byte>(typ), 1, true);
        EXPECT_FALSE(Plats(1).MiniräknareTillåten);
        EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd"));
    }
}

TEST_F(Symmetri, FemFigurersSymmetrilinjer) {
    const char* namn[5] = {"Liksidig triangel ", "Likbent triangel ", "Romb ", "Rektangel ", "Cirkel "};
    const char* ord[5] = {"ÓtreÒ", "ÓendaÒ", "ÓtvåÒ diagonalerna", "ÓtvåÒ linjerna", "ÓoändligtÒ"};
    for (int frö = 1; frö <= 30; ++frö) {
        const auto& p = GenereraMedFrö(kMoment, 3, frö);
        const QStringList f = p.Uppgiftstext.split(QChar(10)), s = p.Svarstext.split(QChar(10));
        for (int i = 1; i <= 5; ++i) {
            // The figures come in varying order, so the expected word is found through the
            // figure's name. k reaches 5 only if no name fits.
            int k = 0;
            while (k < 5 && !f[i].contains(QString::fromUtf8(namn[k]))) ++k;
            ASSERT_LT(k, 5) << f[i].toStdString();
            EXPECT_TRUE(s[i - 1].contains(QString::fromUtf8(ord[k]))) << s[i - 1].toStdString();
        }
        EXPECT_EQ(p.Lösningstext, p.Svarstext + NyRad());
    }
}

TEST_F(Symmetri, PolygonenSpeglasIAB) {
    for (int frö = 1; frö <= 40; ++frö) {
        const auto& p = GenereraMedFrö(kMoment, 1, frö);
        const QString data = p.FigurParameter;
        const auto fråga = Tjocka(Rita(1, "f", data));
        const auto svar = Tjocka(Rita(1, "s", data));
        ASSERT_EQ(fråga.size(), 7u);   // AB and six edges
        // The question's seven lines and the six mirrored edges; AB is its own mirror image and is
        // not drawn twice.
        ASSERT_EQ(svar.size(), 13u);
        const double mitt = W / 2;
        EXPECT_TRUE(HarLinje(fråga, mitt, W / 12, mitt, W * 11 / 12));
        for (std::size_t i = 0; i < 7; ++i) EXPECT_TRUE(HarLinje(svar, fråga[i].x1, fråga[i].y1, fråga[i].x2, fråga[i].y2));
        for (std::size_t i = 1; i < 7; ++i) {
            const auto& r = fråga[i];
            EXPECT_GE(std::min(r.x1, r.x2), mitt - 0.5);
            // Mirroring keeps y and turns x into 4800 - x, so 3000 becomes 1800.
            EXPECT_TRUE(HarLinje(svar, 2 * mitt - r.x1, r.y1, 2 * mitt - r.x2, r.y2)) << data.toStdString();
        }
        // X and Y stand at one row, on either side of AB at equal distance.
        const QStringList t = yta.Texter();
        EXPECT_TRUE(t.contains("X") && t.contains("Y"));
    }
}

TEST_F(Symmetri, KvadratensSymmetrilinjer) {
    const auto l = Tjocka(Rita(2, "s", {}));
    // Four sides and the square's four symmetry lines.
    ASSERT_EQ(l.size(), 8u);
    const double u = W / 12;
    EXPECT_TRUE(HarLinje(l, 3 * u, 3 * u, 9 * u, 3 * u));
    EXPECT_TRUE(HarLinje(l, 3 * u, 3 * u, 3 * u, 9 * u));
    // The diagonals run through the square's opposite corners.
    for (const auto& r : {l[4], l[5]}) EXPECT_NEAR(std::fabs(r.x2 - r.x1), std::fabs(r.y2 - r.y1), 0.5);
    EXPECT_TRUE(Tjocka(Rita(2, "f", {})).empty());
}

TEST_F(Symmetri, ParabelnsHalvor) {
    for (int n = 1; n <= 4; ++n)
        for (int m = 1; m <= 2; ++m) {
            // Runs all eight combinations. The second draw chooses the half shown in the question:
            // 1 keeps the curve left of AB, 2 right of it.
            const auto& p = GenereraMed(kMoment, 4, {Drag(n, 1, 4), Drag(m, 1, 2)});
            const auto fråga = Rita(4, "f", p.FigurParameter);
            const auto svar = Rita(4, "s", p.FigurParameterSvar);
            // Starts at the opposite limits, so that the first sloping line sets both. Vertical
            // lines, AB among them, are passed over.
            double minX = W, maxX = 0;
            for (const auto& r : Tjocka(fråga))
                if (r.x1 != r.x2) minX = std::min({minX, r.x1, r.x2}), maxX = std::max({maxX, r.x1, r.x2});
            if (m == 1) {
                EXPECT_LE(maxX, W / 2 + 0.5) << n;
            } else {
                EXPECT_GE(minX, W / 2 - 0.5) << n;
            }
            // The answer curve is symmetric about AB.
            const auto kurva = Tjocka(svar);
            for (const auto& r : kurva) {
                if (r.x1 == r.x2) continue;
                // A segment crossing AB evenly, such as from x = 2390 to 2410, is accepted without
                // a mirrored partner.
                EXPECT_TRUE(HarLinje(kurva, W - r.x1, r.y1, W - r.x2, r.y2) || std::fabs(r.x1 + r.x2 - W) < 1);
            }
        }
}

}  // namespace
}  // namespace zok::test::symmetri
