// The coefficient service's result on the screen of a real X server: a long
// equation and the longest function the boxes allow, typed and shown by the
// teacher's clicks and keys, read back from the server's picture of the
// window. Its rows of ink are read: as many as the window shows on each
// screen (the function's 39-digit coefficients take two rows at 6 points
// at 1024 x 768, one at the larger screens), each as tall as 6 points at
// least, and all in the result area, between the task frame and the boxes,
// none cut by the window's edge or running under a control.
#include "tests/xskarm/xfixtur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace zok::xtest {
namespace {

class XSkärmKoefficienter : public XSkärm, public ::testing::WithParamInterface<QSize> {
protected:
    QSize Skärm() const override { return GetParam(); }
};

const QString kFönster = QStringLiteral("frmKoefficientservice");

// The result area on the screen: below the task frame, above the boxes,
// across the window; and the controls standing in it (not the surface nor
// the result's own reading area, which are the result).
struct Resultatområde {
    QRect område;
    std::vector<QRect> kontroller;
};

std::optional<Resultatområde> Område(const Läge& l) {
    const Fönsterplats* f = l.Fönster(kFönster);
    const Kontrollplats* ram = l.Kontroll(kFönster, QStringLiteral("fraEkvFunk"));
    const Kontrollplats* ruta = l.Kontroll(kFönster, QStringLiteral("txt(1)"));
    if (!f || !ram || !ruta) return std::nullopt;
    Resultatområde r;
    r.område = QRect(QPoint(f->inre.left(), ram->rekt.bottom() + 2), QPoint(f->inre.right(), ruta->rekt.top() - 2));
    for (const Kontrollplats& k : l.kontroller)
        if (k.fönster == kFönster && k.slag != QLatin1String("bild") && k.slag != QStringLiteral("läsyta") &&
            k.rekt.intersects(r.område))
            r.kontroller.push_back(k.rekt);
    return r;
}

bool Bläck(QRgb p) { return qGray(p) < 200; }

// The rows of ink in the area, top to bottom (each its first and last
// line of dots), outside the controls standing there.
std::vector<std::pair<int, int>> Band(const QImage& skärm, const Resultatområde& r) {
    std::vector<std::pair<int, int>> band;
    for (int y = r.område.top(); y <= r.område.bottom(); ++y) {
        bool rad = false;
        for (int x = r.område.left(); x <= r.område.right() && !rad; ++x)
            rad = Bläck(skärm.pixel(x, y)) &&
                  std::none_of(r.kontroller.begin(), r.kontroller.end(), [&](const QRect& k) { return k.contains(x, y); });
        if (!rad) continue;
        if (!band.empty() && band.back().second == y - 1) band.back().second = y;
        else band.push_back({y, y});
    }
    return band;
}

TEST_P(XSkärmKoefficienter, LångEkvationOchLångFunktionStårHelaPåSkärmen) {
    ASSERT_TRUE(TillStartmenyn(QStringLiteral("optKoefficienter")));
    ASSERT_TRUE(VäntaFönster(kFönster));
    const std::string skärm = std::to_string(GetParam().width()) + "x" + std::to_string(GetParam().height());
    const bool minsta = GetParam().width() <= 1024;
    const struct {
        const char* namn;
        bool funktion;
        int uppgift;
        QStringList tal;
        std::size_t rader;   // rows of ink: the line or its rows, the line under it
    } fall[] = {
        {"ekvation", false, 4, {"100", "200", "300", "400", "500"}, 2},
        // y = -10^38x³ - 3·10^38x² - 3·10^38x - 10^38 from numbers of 15
        // digits, the most a box takes.
        {"funktion", true, 7, {"-1", "-675000000000000", "-0,99999997", "675000000000000"}, minsta ? 3u : 2u},
    };
    for (const auto& c : fall) {
        SCOPED_TRACE(c.namn);
        // The area as the screen showed it before: the last result or none.
        QImage före;
        if (const auto o = Område(s->Läs()); o && !s->Skärmbild().isNull()) före = s->Skärmbild().copy(o->område);
        ASSERT_TRUE(VisaKoefficienter(c.funktion, c.uppgift, c.tal));
        // Shown once the screen's result area is another than before, holds
        // two lines of ink at least (the prompt before it has one) and is
        // the same at two readings in a row. The surface lies under the
        // controls, so the program's hash of it is never the screen's.
        QImage bild, förra;
        std::optional<Resultatområde> område;
        std::vector<std::pair<int, int>> band;
        const auto visat = s->VäntaPå(
            [&](const Läge& l) {
                område = Område(l);
                if (!område) return false;
                bild = s->Skärmbild();
                if (bild.isNull()) return false;
                const QImage nu = bild.copy(område->område);
                const bool stilla = nu == förra;
                förra = nu;
                if (nu == före || !stilla) return false;
                band = Band(bild, *område);
                return band.size() >= 2;
            },
            60);
        SparaSkärmen(QStringLiteral("koefficienter_%1_%2").arg(QString::fromUtf8(c.namn), QString::fromStdString(skärm)));
        ASSERT_TRUE(visat) << skärm << ": skärmen visar inte två rader av resultatet; " << band.size() << " rader bläck";
        // No line cut by the window's right edge, none running under a
        // control: the dots next to them are clear.
        const QRect& o = område->område;
        int högst = o.left();
        for (int y = o.top(); y <= o.bottom(); ++y)
            for (int x = o.left(); x <= o.right(); ++x)
                if (Bläck(bild.pixel(x, y)) && std::none_of(område->kontroller.begin(), område->kontroller.end(),
                                                            [&](const QRect& k) { return k.contains(x, y); }))
                    högst = std::max(högst, x);
        EXPECT_LE(högst, o.right() - 3) << skärm << ": en rad når fönstrets kant";
        for (const QRect& k : område->kontroller)
            for (int y = std::max(k.top(), o.top()); y <= std::min(k.bottom(), o.bottom()); ++y)
                for (int x = k.left() - 2; x < k.left(); ++x)
                    EXPECT_FALSE(Bläck(bild.pixel(x, y))) << skärm << ": text går in under en kontroll vid " << x << ","
                                                         << y;
        // The first line is the long one: across more than half the window.
        int vänster = o.right(), höger = o.left();
        for (int y = band.front().first; y <= band.front().second; ++y)
            for (int x = o.left(); x <= o.right(); ++x)
                if (Bläck(bild.pixel(x, y))) {
                    vänster = std::min(vänster, x);
                    höger = std::max(höger, x);
                }
        EXPECT_GT(höger - vänster, o.width() / 2) << skärm;
        // Its rows: as many as the window shows them in, none lower than
        // a digit at 6 points (8 dots a row on a 96-dot screen, a digit
        // about three quarters of it), the rows of one line alike.
        EXPECT_EQ(band.size(), c.rader) << skärm << ": raderna på skärmen";
        for (const auto& [topp, botten] : band) EXPECT_GE(botten - topp + 1, 5) << skärm << ": en rad vid " << topp;
        // Two rows of the function in small type, the first with the
        // exponents standing higher, both far lower than the description
        // under them in its full size.
        if (band.size() == 3) {
            const auto Höjd = [](const std::pair<int, int>& b) { return b.second - b.first + 1; };
            EXPECT_LE(Höjd(band[1]), Höjd(band[0])) << skärm;
            EXPECT_LT(2 * Höjd(band[0]), Höjd(band[2])) << skärm << ": funktionens rader är inte i liten stil";
        }
        std::cerr << skärm << " " << c.namn << ": " << band.size() << " rader bläck\n";
    }
}

// The refusal of equal x values on the screen: after a result of task 3,
// x2 typed as x1 and "Visa ", the message answered with its OK button. The
// refusal's ink stands in the result area the program reports, inside the
// window and clear of every control, and the task frame with its captions
// shows just as it did under the result before.
TEST_P(XSkärmKoefficienter, VägranStårIResultatytanPåSkärmen) {
    ASSERT_TRUE(TillStartmenyn(QStringLiteral("optKoefficienter")));
    ASSERT_TRUE(VäntaFönster(kFönster));
    const std::string skärm = std::to_string(GetParam().width()) + "x" + std::to_string(GetParam().height());
    // The screen once it has two readings alike after the sign.
    const auto Stilla = [&](const std::function<bool(const Läge&)>& tecken) {
        QImage förra;
        return s->VäntaPå(
            [&](const Läge& l) {
                if (!tecken(l)) return false;
                const QImage nu = s->Skärmbild();
                const bool lika = !nu.isNull() && nu == förra;
                förra = nu;
                return lika;
            },
            60);
    };
    const auto Ram = [&](const Läge& l) {
        const Kontrollplats* r = l.Kontroll(kFönster, QStringLiteral("fraEkvFunk"));
        return r ? r->rekt : QRect();
    };
    ASSERT_TRUE(VisaKoefficienter(true, 3, {"1", "2", "3", "10"}));
    const auto visat = Stilla([](const Läge& l) { return l.Kontroll(kFönster, QStringLiteral("pctResultat")) != nullptr; });
    ASSERT_TRUE(visat) << skärm << ": inget resultat";
    const QRect ram = Ram(*visat);
    ASSERT_FALSE(ram.isEmpty());
    const QImage ramFöre = s->Skärmbild().copy(ram);

    ASSERT_TRUE(VisaKoefficienter(true, 3, {"1", "2", "1", "10"}, false));
    ASSERT_TRUE(SvaraDialog({QStringLiteral("OK")}));
    const auto vägrat = Stilla([](const Läge& l) {
        return l.dialoger.empty() && l.Kontroll(kFönster, QStringLiteral("pctResultat")) != nullptr;
    });
    SparaSkärmen(QStringLiteral("koefficienter_vagran_%1").arg(QString::fromStdString(skärm)));
    ASSERT_TRUE(vägrat) << skärm << ": vägran visas inte i resultatytan";
    const QImage bild = s->Skärmbild();
    const QRect yta = vägrat->Kontroll(kFönster, QStringLiteral("pctResultat"))->rekt;
    const Fönsterplats* f = vägrat->Fönster(kFönster);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->inre.contains(yta)) << skärm << ": resultatytan går utanför fönstret";
    for (const Kontrollplats& k : vägrat->kontroller)
        if (k.fönster == kFönster && k.slag != QLatin1String("bild") && k.namn != QLatin1String("pctResultat") &&
            k.behållare == QLatin1String("-")) {
            EXPECT_FALSE(yta.intersects(k.rekt)) << skärm << ": resultatytan ligger över " << k.namn.toStdString();
        }
    // Every dot of ink between the frame and the boxes lies in the area.
    const auto o = Område(*vägrat);
    ASSERT_TRUE(o);
    int inne = 0, ute = 0;
    for (int y = o->område.top(); y <= o->område.bottom(); ++y)
        for (int x = o->område.left(); x <= o->område.right(); ++x) {
            if (!Bläck(bild.pixel(x, y)) ||
                std::any_of(o->kontroller.begin(), o->kontroller.end(), [&](const QRect& k) { return k.contains(x, y); }))
                continue;
            (yta.contains(x, y) ? inne : ute)++;
        }
    EXPECT_GT(inne, 100) << skärm << ": ingen text i resultatytan";
    EXPECT_EQ(ute, 0) << skärm << ": bläck utanför resultatytan";
    // Nothing written over the task captions.
    EXPECT_EQ(Ram(*vägrat), ram);
    EXPECT_TRUE(bild.copy(ram) == ramFöre) << skärm << ": uppgiftsramen ser annorlunda ut efter vägran";
}

INSTANTIATE_TEST_SUITE_P(Skärmar, XSkärmKoefficienter, ::testing::Values(QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080)),
                         [](const auto& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

}  // namespace
}  // namespace zok::xtest
