// The figures that no exercise number reaches, drawn as RitaFigurUtanNummer
// draws them (under the labels' rule) on the recording surface with the
// real metrics, and read back from it:
//   - the axis letters "x" and "y" of the average-slope figures (7:189s and
//     the routed 7:1-4 that draw the same way) are crossed by no curve or
//     secant,
//   - the side letters of the cut-corner rectangle (28:178/179, 17:97/98
//     and the routed 19:5/6 share the figure) hide no line and are struck
//     by none,
//   - a label of the solids' test figures (31:51-53) left over another is
//     one the rule reported.

#include "figurmomentfixtur.h"
#include "strackgenomruta.h"
#include "textblack.h"

#include "core/dispatcher.h"
#include "core/figurtexter.h"
#include "core/generator.h"
#include "core/korvarden.h"
#include "core/utyta.h"
#include "core/namn.h"
#include "core/slump.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "platform/qtyta.h"
#include "platform/teckensnitt.h"
#include "topics/moment.h"

#include <QDir>
#include <QFontMetricsF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace zok::test {
namespace {

// A printed text as the paper shows it: an opaque text its whole cell, a
// transparent one the box of its ink.
struct Textruta {
    double x0, y0, x1, y1;
    QString text;
    bool ogenomskinlig;
};

Textruta Ruta(const Ritning& d) {
    const double pt = static_cast<double>(d.läge.storlek);
    const QString t = d.text.trimmed();
    const Typsnittsmått hela = MätText(d.läge.typsnitt, pt, d.läge.fet, d.text);
    if (!d.läge.genomskinligText) return {d.x1, d.y1, d.x1 + hela.bredd, d.y1 + hela.höjd(), t, true};
    const QRectF b = TextensBläck(d);
    return {b.left(), b.top(), b.right(), b.bottom(), t, false};
}

// Whether the segment runs through the box shrunk by a twip on each side.
bool Korsar(const Textruta& r, double x1, double y1, double x2, double y2) {
    return SträckanGenomRutan(r.x0 + 1, r.y0 + 1, r.x1 - 1, r.y1 - 1, x1, y1, x2, y2);
}

class FigurerUtanNummer : public Figurmomentfixtur {
protected:
    static constexpr double kX0 = 600, kY0 = 900;
    static constexpr double kBredder[] = {2700, 4200, 8700};

    void SetUp() override {
        Figurmomentfixtur::SetUp();
        MätSomPapper(yta);
        OplaceradeEtiketter().clear();
    }
    void TearDown() override {
        EXPECT_TRUE(OplaceradeEtiketter().isEmpty()) << OplaceradeEtiketter().join(QStringLiteral("; ")).toStdString();
        Figurmomentfixtur::TearDown();
    }

    // Fills slot 1 with seed frö from the method of the unreached table (or
    // the routed type when the table has none) and draws figure bild.
    void Rita(int moment, int nr, char bild, int frö, double W) {
        StandardSlump().Frö(static_cast<std::uint64_t>(frö));
        const Rutt* r = Momentgeneratorn(moment)->UtanNummer().Hitta(nr);
        const bool utan = r && (bild == 'f' ? static_cast<bool>(r->fråga) : static_cast<bool>(r->svar));
        if (utan) {
            Byte slot = 1;
            NamnIUppgift namn;
            r->uppgift(slot, false);
        } else {
            KörUppgift(static_cast<Byte>(moment), static_cast<Byte>(nr), 1, false);
        }
        const QString data = bild == 's' ? Plats(1).FigurParameterSvar : Plats(1).FigurParameter;
        yta.TömLogg();
        yta.SetCurrentX(kX0);
        yta.SetCurrentY(kY0);
        if (utan) {
            ASSERT_TRUE(RitaFigurUtanNummer(static_cast<Byte>(moment), nr, bild, 1, data, static_cast<float>(W)));
        } else {
            const char b[2] = {bild, 0};
            KörUppgift(static_cast<Byte>(moment), static_cast<Byte>(nr), 1, false, QString::fromLatin1(b), data, data,
                       static_cast<float>(W));
        }
    }
    std::vector<Textruta> Texter() const {
        std::vector<Textruta> r;
        for (const Ritning& d : yta.Logg())
            if (d.slag == Ritslag::Text && !d.text.trimmed().isEmpty()) r.push_back(Ruta(d));
        return r;
    }
};

// The axis letters stand clear of the parabola and the secant: no sloping
// stroke (the curves are drawn in short sloping pieces; the axes, their
// arrows' shafts and the grid are level or upright) runs through the ink of
// "x" or "y".
TEST_F(FigurerUtanNummer, AxelbokstävernaKorsasInteAvKurvorna) {
    struct Fall {
        int nr;
        char bild;
    };
    const Fall fall[] = {{189, 's'}, {1, 's'}, {2, 'f'}, {3, 'f'}, {3, 's'}, {4, 'f'}, {4, 's'}};
    for (const Fall& f : fall)
        for (int frö = 1; frö <= 100; ++frö) {
            const double W = kBredder[frö % 3];
            Rita(7, f.nr, f.bild, frö, W);
            if (Plats(1).FigurParameter.isEmpty() && Plats(1).FigurParameterSvar.isEmpty()) continue;
            for (const Textruta& t : Texter()) {
                if (t.text != QStringLiteral("x") && t.text != QStringLiteral("y")) continue;
                for (const Ritning& d : yta.Logg()) {
                    if (d.slag != Ritslag::Linje || d.form != Linjeform::Linje || d.x1 == d.x2 || d.y1 == d.y2)
                        continue;
                    if (Korsar(t, d.x1, d.y1, d.x2, d.y2)) {
                        ADD_FAILURE() << "7:" << f.nr << f.bild << " frö " << frö << " bredd " << W << ": \""
                                      << t.text.toStdString() << "\" korsas av " << d.x1 << "," << d.y1 << " - "
                                      << d.x2 << "," << d.y2;
                        return;
                    }
                }
            }
        }
}

// Every orientation and mirroring of the cut-corner rectangle, question and
// answer, in the three topics that draw it: each side letter is transparent
// (an opaque box would cut a notch in the line under it) and no line runs
// through its ink.
TEST_F(FigurerUtanNummer, PolygonensBokstäverDöljerIngenLinje) {
    struct Fall {
        int moment, nr;
    };
    const Fall fall[] = {{28, 178}, {28, 179}, {17, 97}, {17, 98}, {19, 5}, {19, 6}};
    for (const Fall& f : fall)
        for (int läge = 1; läge <= 2; ++läge)
            for (int spegling = 1; spegling <= 4; ++spegling)
                for (const char bild : {'f', 's'})
                    for (const double W : kBredder) {
                        const QString data = Txt("a£b£", läge, "£", spegling);
                        yta.TömLogg();
                        yta.SetCurrentX(kX0);
                        yta.SetCurrentY(kY0);
                        if (!RitaFigurUtanNummer(static_cast<Byte>(f.moment), f.nr, bild, 1, data,
                                                 static_cast<float>(W))) {
                            const char b[2] = {bild, 0};
                            KörUppgift(static_cast<Byte>(f.moment), static_cast<Byte>(f.nr), 1, false,
                                       QString::fromLatin1(b), data, data, static_cast<float>(W));
                        }
                        const std::string vad = std::to_string(f.moment) + ":" + std::to_string(f.nr) + bild + " " +
                                                data.toStdString() + " bredd " + std::to_string(W);
                        const std::vector<Textruta> texter = Texter();
                        EXPECT_EQ(texter.size(), bild == 'f' ? 2u : 6u) << vad;
                        for (const Textruta& t : texter) {
                            EXPECT_FALSE(t.ogenomskinlig) << vad << " \"" << t.text.toStdString() << "\"";
                            for (const Ritning& d : yta.Logg()) {
                                if (d.slag != Ritslag::Linje || d.form != Linjeform::Linje) continue;
                                EXPECT_FALSE(Korsar(t, d.x1, d.y1, d.x2, d.y2))
                                    << vad << " \"" << t.text.toStdString() << "\" korsas av " << d.x1 << ","
                                    << d.y1 << " - " << d.x2 << "," << d.y2;
                            }
                        }
                        if (HasFailure()) return;
                    }
}

// The solids' test figures crowd their labels (every corner, edge,
// diagonal and angle of a small solid named at once): where a label over
// another remains on the surface, the rule has reported one of the two;
// none is left covered silently. Over 100 seeds (the cuboid and the
// cylinder draw their measures at each drawing; the similar triangles are
// fixed and drawn at the three widths).
TEST_F(FigurerUtanNummer, ProvkropparnasTäckningarRapporteras) {
    for (const int nr : {51, 52, 53})
        for (int frö = 1; frö <= (nr == 53 ? 3 : 100); ++frö) {
            const double W = kBredder[frö % 3];
            OplaceradeEtiketter().clear();
            Rita(31, nr, 'f', frö, W);
            const std::vector<Textruta> t = Texter();
            ASSERT_FALSE(t.empty()) << "31:" << nr;
            const auto rapporterad = [&](const Textruta& r) {
                return std::any_of(OplaceradeEtiketter().begin(), OplaceradeEtiketter().end(),
                                   [&](const QString& o) { return o.contains(r.text); });
            };
            for (std::size_t i = 0; i < t.size(); ++i)
                for (std::size_t j = i + 1; j < t.size(); ++j) {
                    const double dx = std::min(t[i].x1, t[j].x1) - std::max(t[i].x0, t[j].x0);
                    const double dy = std::min(t[i].y1, t[j].y1) - std::max(t[i].y0, t[j].y0);
                    if (dx > 1 && dy > 1 && !rapporterad(t[i]) && !rapporterad(t[j])) {
                        ADD_FAILURE() << "31:" << nr << "f frö " << frö << " bredd " << W << ": \""
                                      << t[i].text.toStdString() << "\" över \"" << t[j].text.toStdString()
                                      << "\" utan rapport";
                        return;
                    }
                }
        }
    OplaceradeEtiketter().clear();
}

// A sheet of these figures drawn with the real fonts at 200 dpi, four seeds
// each, kept as artefakter/figurer-utan-nummer.png.
TEST(FigurerUtanNummerGranskning, Granskningsblad) {
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    Kör().FigurTextDelare = 350;
    struct Fall {
        int moment, nr;
        char bild;
    };
    // The block of unit cubes first: its figure reckons in whole twips up to
    // about two widths below its corner.
    const Fall fall[] = {{31, 55, 'f'}, {31, 51, 'f'},  {31, 52, 'f'},  {31, 53, 'f'},  {31, 54, 'f'},
                         {7, 189, 's'}, {28, 178, 'f'}, {28, 178, 's'}, {28, 179, 'f'}, {28, 66, 's'}};
    constexpr double b = 3300, mellan = 500, marg = 500;
    // Four seeds of each, five figures a row: the page stays within the
    // whole-number twips the figures place by.
    constexpr int frön = 4, kolumner = 5;
    constexpr int antal = static_cast<int>(std::size(fall)) * frön;
    BildYta yta(2 * marg + kolumner * (b + mellan), 2 * marg + (antal / kolumner) * (b + mellan), 200);
    MedUt ut(yta);
    for (int i = 0; i < antal; ++i) {
        const Fall& f = fall[i / frön];
        const int frö = i % frön + 1;
        const double x = marg + (i % kolumner) * (b + mellan), y = marg + (i / kolumner) * (b + mellan);
        StandardSlump().Frö(static_cast<std::uint64_t>(frö));
        Byte slot = 1;
        {
            NamnIUppgift namn;
            Momentgeneratorn(f.moment)->UtanNummer().Hitta(f.nr)->uppgift(slot, false);
        }
        yta.SetDrawWidth(1);
        yta.SetForeColor(RGB(200, 200, 200));
        yta.Line(x, y, x + b, y + b, std::nullopt, Linjeform::Ruta);
        yta.SetForeColor(RGB(0, 0, 0));
        yta.SetFontName(QStringLiteral("Arial"));
        yta.SetFontSize(6);
        yta.SetCurrentX(x);
        yta.SetCurrentY(y + b + 40);
        yta.Print(Txt(f.moment, ":", f.nr, QString(QChar::fromLatin1(f.bild)), " frö ", frö));
        yta.SetCurrentX(x);
        yta.SetCurrentY(y);
        const QString data = f.bild == 's' ? Plats(1).FigurParameterSvar : Plats(1).FigurParameter;
        try {
            EXPECT_TRUE(
                RitaFigurUtanNummer(static_cast<Byte>(f.moment), f.nr, f.bild, 1, data, static_cast<float>(b)));
        } catch (const std::exception& e) {
            ADD_FAILURE() << f.moment << ":" << f.nr << f.bild << " frö " << frö << " vid " << x << "," << y << ": "
                          << e.what();
        }
    }
    yta.EndDoc();
    QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER));
    EXPECT_TRUE(yta.Bild().save(QStringLiteral(ZOK_ARTEFAKTER) + QStringLiteral("/figurer-utan-nummer.png")));
    AvregistreraAllaMoment();
    ÅterställUppgiftsplatser();
}

}  // namespace
}  // namespace zok::test
