// The caption of the region above or below a line (45:22s, 45:23s) read
// back from the recording surface with the real metrics, for 100 seeds at
// three widths: no slanted line (the region's line) runs through it, and
// its middle lies in the region it names. The caption of the strip y < a
// or y > a (45:21s) likewise, for every bound the type draws and 100 seeds
// at four widths: its ink's middle in the hatched strip as the strokes show
// it, its opaque cell off the strip's line and edge, its type no smaller
// than 6 points nor than a wide strip's caption. And review sheets of
// 45:23s with the steep lines of both signs and of 45:21s with every bound,
// drawn with the real fonts into
// artefakter/olikheter-omradestext-<ZOK_GRANSKNING_BLAD or "efter">.png and
// artefakter/olikheter-45-21-<ZOK_GRANSKNING_BLAD or "efter">.png.

#include "../figurmomentfixtur.h"
#include "../textblack.h"
#include "../granskningsblad.h"
#include "../konformitetsfixtur.h"
#include "../strackgenomruta.h"

#include "core/figurdata.h"
#include "core/momenttabell.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "platform/teckensnitt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <stdexcept>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace zok::test {
namespace {

class Områdestext : public Figurmomentfixtur {
protected:
    void SetUp() override {
        Figurmomentfixtur::SetUp();
        FyllMomenttabell();
        MätSomPapper(yta);
    }
};

// Whether the segment runs into the box (Liang-Barsky on the open box).
bool GenomRutan(double x0, double y0, double x1, double y1, const Ritning& d) {
    return SträckanGenomRutan(x0, y0, x1, y1, d.x1, d.y1, d.x2, d.y2);
}

// The hatched strip of 45:21s as the recording shows it: the square from
// the grid's lines that span it, and the strip between the edge the
// hatching's upright strokes start at and the line y = a they all end on.
struct Remsa {
    double vänster, höger, topp, botten;   // in twips
};
std::optional<Remsa> LäsRemsan(const std::vector<Ritning>& logg, std::string& fel) {
    std::vector<const Ritning*> nivå;
    double längst = 0;
    for (const Ritning& d : logg)
        if (d.slag == Ritslag::Linje && d.form == Linjeform::Linje && d.y1 == d.y2) {
            nivå.push_back(&d);
            längst = std::max(längst, std::abs(d.x2 - d.x1));
        }
    std::vector<const Ritning*> hela;
    for (const Ritning* d : nivå)
        if (std::abs(d->x2 - d->x1) > längst - 2) hela.push_back(d);
    if (hela.size() < 3) {
        fel = "inget rutnät";
        return std::nullopt;
    }
    std::vector<double> ys;
    for (const Ritning* d : hela) ys.push_back(d->y1);
    const auto [överst, underst] = std::minmax_element(ys.begin(), ys.end());
    const double topp = *överst, botten = *underst;
    const double vänster = std::min(hela.front()->x1, hela.front()->x2), höger = std::max(hela.front()->x1, hela.front()->x2);
    // The hatching: upright strokes from the top or bottom edge to a point inside.
    std::vector<double> inre;
    double kant = 0;
    for (const Ritning& d : logg) {
        if (d.slag != Ritslag::Linje || d.form != Linjeform::Linje || d.x1 != d.x2) continue;
        for (const auto& [e, i] : {std::pair{d.y1, d.y2}, std::pair{d.y2, d.y1}})
            if ((std::abs(e - topp) <= 1 || std::abs(e - botten) <= 1) && i > topp + 1 && i < botten - 1) {
                inre.push_back(i);
                kant = e;
            }
    }
    if (inre.size() < 5) {
        fel = "ingen skraffering";
        return std::nullopt;
    }
    const auto [lägst, högst] = std::minmax_element(inre.begin(), inre.end());
    if (*högst - *lägst > 1) {
        fel = "skrafferingens streck slutar inte på en linje";
        return std::nullopt;
    }
    const double linje = inre.front();
    if (std::none_of(hela.begin(), hela.end(), [&](const Ritning* d) { return std::abs(d->y1 - linje) <= 1; })) {
        fel = "ingen linje y = a där skrafferingen slutar";
        return std::nullopt;
    }
    return Remsa{vänster, höger, std::min(kant, linje), std::max(kant, linje)};
}

const Ritning* Rubriken(const std::vector<Ritning>& logg) {
    const Ritning* text = nullptr;
    for (const Ritning& d : logg)
        if (d.slag == Ritslag::Text && d.text.trimmed().startsWith(QStringLiteral("Området"))) text = &d;
    return text;
}

// What is wrong with the caption of the strip in the recording of 45:21s:
// its ink's middle outside the strip, the opaque cell it paints across the
// strip's line or edge (hiding the line that bounds the region), its type
// smaller than golv points, or its ink within a blank of another text's on
// its row or over it. Empty when nothing is.
std::string Remsfel(const std::vector<Ritning>& logg, double golv) {
    std::string fel;
    const std::optional<Remsa> r = LäsRemsan(logg, fel);
    if (!r) return fel;
    const Ritning* text = Rubriken(logg);
    if (!text) return "ingen rubrik";
    const QRectF b = TextensBläck(*text);
    const double pt = static_cast<double>(text->läge.storlek);
    const Typsnittsmått cell = MätText(text->läge.typsnitt, pt, text->läge.fet, text->text);
    const double blank = MätText(text->läge.typsnitt, pt, text->läge.fet, QStringLiteral(" ")).bredd;
    const double cx0 = text->x1, cy0 = text->y1, cx1 = cx0 + cell.bredd, cy1 = cy0 + cell.höjd();
    std::ostringstream s;
    s << "remsan " << r->topp << "-" << r->botten << ", rutan " << cy0 << "-" << cy1 << " i " << pt << " pt: ";
    const double mx = b.center().x(), my = b.center().y();
    if (!(mx > r->vänster && mx < r->höger && my > r->topp && my < r->botten)) return s.str() + "mitten utanför remsan";
    if (cy0 < r->topp || cy1 > r->botten || cx0 < r->vänster || cx1 > r->höger) return s.str() + "rutan över remsans kant";
    if (pt < golv) return s.str() + "mindre än " + std::to_string(golv) + " pt";
    for (const Ritning& d : logg) {
        if (&d == text || d.slag != Ritslag::Text || d.text.trimmed().isEmpty()) continue;
        const QRectF a = TextensBläck(d);
        const bool radvis = a.top() < b.bottom() && b.top() < a.bottom();
        const double glipa = std::max(a.left() - b.right(), b.left() - a.right());
        if (radvis && glipa < blank) return s.str() + "inom ett blanksteg från \"" + d.text.toStdString() + "\"";
    }
    return {};
}

TEST_F(Områdestext, FriFrånLinjenOchIOmrådet) {
    constexpr double x0 = 600, y0 = 900;
    std::vector<std::string> fel;
    int figurer = 0;
    for (const int typ : {22, 23})
        for (int frö = 1; frö <= 100; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(45, typ, frö);
            const Figurdata data(p.FigurParameterSvar);
            const double k = data.Tal(1) / 10, m = data.Tal(2);
            const bool över = data.Tal(3) == 1;
            for (const double W : {2700.0, 4200.0, 8700.0}) {
                RitaFigur(45, typ, "s", p.FigurParameterSvar, x0, y0, W);
                const Ritning* text = nullptr;
                for (const Ritning& d : yta.Logg())
                    if (d.slag == Ritslag::Text && d.text.startsWith(QStringLiteral("Området"))) text = &d;
                ASSERT_NE(text, nullptr) << typ << " frö " << frö;
                ++figurer;
                // The opaque caption covers its whole cell.
                const Typsnittsmått mått =
                    MätText(text->läge.typsnitt, static_cast<double>(text->läge.storlek), text->läge.fet, text->text);
                const double bx0 = text->x1, by0 = text->y1, bx1 = bx0 + mått.bredd, by1 = by0 + mått.höjd();
                std::ostringstream fall;
                fall << "45:" << typ << "s frö " << frö << " bredd " << W << " " << text->text.toStdString() << ": ";
                for (const Ritning& d : yta.Logg())
                    if (d.slag == Ritslag::Linje && d.form == Linjeform::Linje && d.x1 != d.x2 && d.y1 != d.y2 &&
                        GenomRutan(bx0, by0, bx1, by1, d)) {
                        fel.push_back(fall.str() + "linjen genom texten");
                        break;
                    }
                // The middle in the coordinates of the system from -6 to 6.
                const double mx = ((bx0 + bx1) / 2 - x0) / W * 12 - 6, my = 6 - ((by0 + by1) / 2 - y0) / W * 12;
                if (över ? !(my > k * mx + m) : !(my < k * mx + m)) fel.push_back(fall.str() + "utanför området");
                if (bx0 < x0 - 1 || bx1 > x0 + W + 1) fel.push_back(fall.str() + "utanför rutan");
            }
        }
    EXPECT_EQ(figurer, 600);
    EXPECT_TRUE(fel.empty()) << fel.size() << " fel, t.ex. " << fel.front();
}

// Every bound the type draws (2 to 5, negated on a second draw), scripted
// and from 100 seeds, at four widths, the smallest with the caption at 6
// points: the caption reads as its strip's, in type no smaller than 6
// points nor than the caption of the wide strip y > 2 at that width. The
// question figure has no caption.
TEST_F(Områdestext, RemsansRubrikIRemsan) {
    constexpr double x0 = 600, y0 = 900;
    const std::vector<double> bredder{1800, 2700, 4200, 8700};
    std::vector<double> golv;
    for (const double W : bredder) {
        RitaFigur(45, 21, "s", QStringLiteral("2"), x0, y0, W);
        const Ritning* t = Rubriken(yta.Logg());
        ASSERT_NE(t, nullptr);
        golv.push_back(std::min(6.0, static_cast<double>(t->läge.storlek)));
    }
    std::vector<std::string> fel;
    const auto granska = [&](const QString& d) {
        bool felaktig = false;
        for (std::size_t i = 0; i < bredder.size(); ++i) {
            RitaFigur(45, 21, "s", d, x0, y0, bredder[i]);
            if (const std::string f = Remsfel(yta.Logg(), golv[i]); !f.empty()) {
                fel.push_back("45:21s a = " + d.toStdString() + " bredd " + std::to_string(bredder[i]) + ": " + f);
                felaktig = true;
            }
            RitaFigur(45, 21, "f", d, x0, y0, bredder[i]);
            if (Rubriken(yta.Logg())) fel.push_back("45:21f a = " + d.toStdString() + ": en rubrik");
        }
        return felaktig;
    };
    for (const int a : {2, 3, 4, 5})
        for (const int tecken : {1, 2})
            granska(GenereraMed(45, 21, {Drag(a, 2, 5), Drag(tecken, 1, 2)}).FigurParameterSvar);
    std::set<QString> sedda;
    int felaktigaFrön = 0;
    for (int frö = 1; frö <= 100; ++frö) {
        const QString d = GenereraMedFrö(45, 21, frö).FigurParameterSvar;
        sedda.insert(d);
        if (granska(d)) ++felaktigaFrön;
    }
    EXPECT_EQ(sedda, (std::set<QString>{"-5", "-4", "-3", "-2", "2", "3", "4", "5"}));
    EXPECT_EQ(felaktigaFrön, 0) << "av 100 frön";
    EXPECT_TRUE(fel.empty()) << fel.size() << " fel, t.ex. " << fel.front();
}

// The reading of the strip fires: the caption beyond its line (as the
// figure once printed y < a), its middle two twips out of the strip, its cell
// two twips across the line and across the edge, its type a tenth of a
// point under the floor, and a text a blank less two twips beside it; and
// two twips (a tenth of a point) short of each it passes.
TEST_F(Områdestext, RemsansLäsningHittarPlanteradeFel) {
    constexpr double x0 = 600, y0 = 900, W = 4200, u = W / 12;
    const auto rubriken = [](std::vector<Ritning>& logg) -> Ritning& {
        for (Ritning& d : logg)
            if (d.slag == Ritslag::Text && d.text.trimmed().startsWith(QStringLiteral("Området"))) return d;
        throw std::runtime_error("ingen rubrik");
    };
    for (const int a : {-2, -3, -4, -5, 2, 3, 4, 5}) {
        SCOPED_TRACE(a);
        const Uppgiftsplats& p = GenereraMed(45, 21, {Drag(std::abs(a), 2, 5), Drag(a < 0 ? 2 : 1, 1, 2)});
        RitaFigur(45, 21, "s", p.FigurParameterSvar, x0, y0, W);
        const std::vector<Ritning> logg = yta.Logg();
        ASSERT_EQ(Remsfel(logg, 6), "");
        const Ritning& t = *Rubriken(logg);
        const QRectF b = TextensBläck(t);
        const double höjd = MätText(t.läge.typsnitt, static_cast<double>(t.läge.storlek), t.läge.fet, t.text).höjd();
        // The line y = a and the square's edge on the hatched side.
        const double linje = y0 + (6 - a) * u, kant = a < 0 ? y0 + W : y0;
        const auto flyttad = [&](double dy) {
            std::vector<Ritning> fel = logg;
            rubriken(fel).y1 += dy;
            return Remsfel(fel, 6);
        };
        // On the far side of its line, as the figure once printed y < a: its cell 20 twips off the hatching.
        EXPECT_NE(flyttad(a < 0 ? linje - 20 - (t.y1 + höjd) : linje + 20 - t.y1), "");
        // Its middle two twips out of the strip past the line.
        const std::string ut = flyttad(a < 0 ? linje - 2 - b.center().y() : linje + 2 - b.center().y());
        EXPECT_NE(ut.find("mitten"), std::string::npos) << ut;
        // Its cell two twips across the line, and two twips short of it.
        const double tillLinjen = a < 0 ? linje - t.y1 : linje - (t.y1 + höjd);
        const double tillKanten = a < 0 ? kant - (t.y1 + höjd) : kant - t.y1;
        const double inåt = a < 0 ? 1 : -1;   // towards the strip's inside from the line
        EXPECT_NE(flyttad(tillLinjen - 2 * inåt).find("kant"), std::string::npos);
        EXPECT_EQ(flyttad(tillLinjen + 2 * inåt), "");
        EXPECT_NE(flyttad(tillKanten + 2 * inåt).find("kant"), std::string::npos);
        EXPECT_EQ(flyttad(tillKanten - 2 * inåt), "");
        // Its type a tenth of a point under the floor and over it.
        for (const double pt : {5.9, 6.1}) {
            std::vector<Ritning> fel = logg;
            rubriken(fel).läge.storlek = static_cast<float>(pt);
            const std::string f = Remsfel(fel, 6);
            EXPECT_EQ(f.find("mindre än") != std::string::npos, pt < 6) << pt << ": " << f;
        }
        // A text beside it on its row a blank less two twips away, and two twips more.
        const double blank = MätText(t.läge.typsnitt, static_cast<double>(t.läge.storlek), t.läge.fet,
                                     QStringLiteral(" ")).bredd;
        for (const double glipa : {blank - 2, blank + 2}) {
            std::vector<Ritning> fel = logg;
            Ritning granne = rubriken(fel);
            granne.text = QStringLiteral("7");
            granne.y1 = b.top() - (TextensBläck(granne).top() - granne.y1);
            granne.x1 += b.right() + glipa - TextensBläck(granne).left();
            fel.push_back(granne);
            if (glipa < blank)
                EXPECT_NE(Remsfel(fel, 6), "") << glipa;
            else
                EXPECT_EQ(Remsfel(fel, 6), "") << glipa;
        }
    }
}

// The strip y < a or y > a of 45:21s for every bound at the sheet's width,
// the narrow strips of -5 and 5 also at 1800 twips (the caption at 6
// points), and the question figure, onto
// artefakter/olikheter-45-21-<ZOK_GRANSKNING_BLAD or "efter">.png.
TEST_F(Områdestext, RemsornasGranskningsblad) {
    std::vector<granskning::Ruta> rutor;
    for (const int a : {-5, -4, -3, -2, 2, 3, 4, 5}) rutor.push_back({21, "s", Txt(a), Txt("45:21s a = ", a)});
    for (const int a : {-5, 5})
        rutor.push_back({21, "s", Txt(a), Txt("45:21s a = ", a, " bredd 1800"), [a](float) {
                             KörUppgift(45, 21, 1, false, QStringLiteral("s"), Txt(a), Txt(a), 1800.f);
                         }});
    rutor.push_back({21, "f", QStringLiteral("-5"), QStringLiteral("45:21f")});
    const char* namn = std::getenv("ZOK_GRANSKNING_BLAD");
    granskning::RitaGranskningsblad(
        45, rutor, Txt("olikheter-45-21-", QString::fromUtf8(namn && *namn ? namn : "efter"), ".png"));
}

TEST(OmrådestextGranskning, Granskningsblad) {
    ÅterställUppgiftsplatser();
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    FyllMomenttabell();
    std::vector<granskning::Ruta> rutor;
    for (int frö = 1; frö <= 24; ++frö) {
        StandardSlump().Frö(static_cast<std::uint64_t>(frö));
        KörUppgift(45, 23, 1, false);
        rutor.push_back({23, "s", Plats(1).FigurParameterSvar, Txt("45:23s frö ", frö, " ", Plats(1).FigurParameterSvar)});
    }
    const char* namn = std::getenv("ZOK_GRANSKNING_BLAD");
    granskning::RitaGranskningsblad(
        45, rutor, Txt("olikheter-omradestext-", QString::fromUtf8(namn && *namn ? namn : "efter"), ".png"));
    AvregistreraAllaMoment();
    ÅterställUppgiftsplatser();
}

}  // namespace
}  // namespace zok::test
