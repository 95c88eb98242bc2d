// The caption of the region above or below a line (45:22s, 45:23s) read
// back from the recording surface with the real metrics, for 100 seeds at
// three widths: no slanted line (the region's line) runs through it, and
// its middle lies in the region it names. The caption of the strip y < a
// or y > a (45:21s) likewise, for every bound the type draws and 100 seeds
// at four widths: its ink's middle in the hatched strip as the strokes show
// it, its opaque cell off the strip's line and edge, its type no smaller
// than 6 points nor than a wide strip's caption. The caption of the
// upright strip x < a or x > a (45:20s) in the same way: inside the strip,
// or beside it in its half of the square with a leader that ends inside
// it, crossing no axis nor grid line, in no dot. And review sheets of
// 45:23s with the steep lines of both signs and of 45:21s and 45:20s with
// every bound, drawn with the real fonts into
// artefakter/olikheter-omradestext-<ZOK_GRANSKNING_BLAD or "efter">.png,
// artefakter/olikheter-45-21-<ZOK_GRANSKNING_BLAD or "efter">.png and
// artefakter/olikheter-45-20-<ZOK_GRANSKNING_BLAD or "efter">.png.

#include "../figurmomentfixtur.h"
#include "../textblack.h"
#include "../granskningsblad.h"
#include "../konformitetsfixtur.h"
#include "../strackgenomruta.h"
#include "../etikettsvep_ledare.h"

#include "core/figurdata.h"
#include "core/momenttabell.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "platform/teckensnitt.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <stdexcept>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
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

// The grid's level lines that span the square (the longest level lines, within two twips).
std::vector<const Ritning*> Rutnätet(const std::vector<Ritning>& logg) {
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
    return hela;
}

// The hatched strip of 45:21s as the recording shows it: the square from
// the grid's lines that span it, and the strip between the edge the
// hatching's upright strokes start at and the line y = a they all end on.
struct Remsa {
    double vänster, höger, topp, botten;   // in twips
};
std::optional<Remsa> LäsRemsan(const std::vector<Ritning>& logg, std::string& fel) {
    const std::vector<const Ritning*> hela = Rutnätet(logg);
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
// its row or over it; and what the figures' reading of captions and leaders
// finds (etikettsvep_ledare.h: an axis through it). Empty when nothing is.
std::string Remsfel(const std::vector<Ritning>& logg, double golv, double tpp = kPapperTwipsPerPunkt) {
    std::string fel;
    const std::optional<Remsa> r = LäsRemsan(logg, fel);
    if (!r) return fel;
    if (const std::vector<ledare::Ledarfel> f = ledare::Fel(logg, tpp, r->höger - r->vänster); !f.empty())
        return f.front().text;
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

// The hatched strip of 45:20s as the recording shows it: the square from
// the grid's level lines that span it, and the run of upright lines from
// its top edge to its bottom edge that stand closer together than half the
// grid's step (the grid's own upright lines stand a step from each other).
std::optional<Remsa> LäsLodremsan(const std::vector<Ritning>& logg, std::string& fel) {
    const std::vector<const Ritning*> hela = Rutnätet(logg);
    if (hela.size() < 3) {
        fel = "inget rutnät";
        return std::nullopt;
    }
    std::vector<double> ys;
    for (const Ritning* d : hela) ys.push_back(d->y1);
    std::sort(ys.begin(), ys.end());
    double steg = 1e300;
    for (std::size_t i = 1; i < ys.size(); ++i)
        if (ys[i] - ys[i - 1] > 1) steg = std::min(steg, ys[i] - ys[i - 1]);
    const double topp = ys.front(), botten = ys.back();
    std::vector<double> xs;
    for (const Ritning& d : logg)
        if (d.slag == Ritslag::Linje && d.form == Linjeform::Linje && d.x1 == d.x2 &&
            std::abs(std::min(d.y1, d.y2) - topp) <= 1 && std::abs(std::max(d.y1, d.y2) - botten) <= 1)
            xs.push_back(d.x1);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end(), [](double p, double q) { return q - p <= 1; }), xs.end());
    std::size_t bästFrån = 0, bästAntal = 0;
    for (std::size_t i = 0; i < xs.size();) {
        std::size_t j = i + 1;
        while (j < xs.size() && xs[j] - xs[j - 1] < steg / 2) ++j;
        if (j - i > bästAntal) {
            bästFrån = i;
            bästAntal = j - i;
        }
        i = j;
    }
    if (bästAntal < 5) {
        fel = "ingen skraffering";
        return std::nullopt;
    }
    return Remsa{xs[bästFrån], xs[bästFrån + bästAntal - 1], topp, botten};
}

// The caption's rows: the text that starts with "Området" and, when it says
// no more, the row that names the region ("x > 5") wherever it stands; or
// the word broken, "Om-" with the rows "rådet" and the region's.
std::vector<const Ritning*> Rubrikraderna(const std::vector<Ritning>& logg) {
    const Ritning* först = Rubriken(logg);
    const auto rad = [&](const QRegularExpression& re) -> const Ritning* {
        for (const Ritning& d : logg)
            if (d.slag == Ritslag::Text && re.match(d.text.trimmed()).hasMatch()) return &d;
        return nullptr;
    };
    static const QRegularExpression villkor(QStringLiteral("^x [<>] -?\\d+$")), om(QStringLiteral("^Om-$")),
        rådet(QStringLiteral("^rådet$"));
    std::vector<const Ritning*> rader;
    if (!först) {
        if (const Ritning* f = rad(om)) rader = {f, rad(rådet), rad(villkor)};
    } else {
        rader = {först};
        if (först->text.trimmed() == QStringLiteral("Området")) rader.push_back(rad(villkor));
    }
    std::erase(rader, nullptr);
    return rader;
}

// The y axis as drawn: the widest upright line from the top of the square
// to its bottom, and half its ink's width.
std::optional<std::pair<double, double>> Yaxeln(const std::vector<Ritning>& logg, const Remsa& r, double tpp) {
    const Ritning* axel = nullptr;
    for (const Ritning& d : logg)
        if (d.slag == Ritslag::Linje && d.form == Linjeform::Linje && d.x1 == d.x2 &&
            std::abs(std::min(d.y1, d.y2) - r.topp) <= 1 && std::abs(std::max(d.y1, d.y2) - r.botten) <= 1 &&
            (!axel || d.läge.linjebredd > axel->läge.linjebredd))
            axel = &d;
    if (!axel) return std::nullopt;
    return std::pair{axel->x1, 0.5 * axel->läge.linjebredd * tpp};
}

// What is wrong with the caption of the upright strip in the recording of
// 45:20s. It reads as the strip's when it stands inside it (its ink's
// middle in the strip and every row's opaque cell within it), or beside
// it: in the half of the square the strip lies in (its cells clear of the
// y axis, on the strip's side), a blank or more off the strip, with a
// leader, a line that is not upright, nor across the y axis as its ticks
// are, from within a blank of its cells, running into none and ending
// inside the strip. Either way the figures' reading of captions and
// leaders passes it (etikettsvep_ledare.h: no axis through the caption; a
// leader crossed by no axis, grid line or other stroke but the hatching it
// ends in, ending off every stroke and dot). Its rows read as one caption when each stands under the one
// before, no more than a quarter of a row lower, their ink overlapping
// side by side. Also wrong: its type smaller than golv points, its ink
// within a blank of another text's on its row. Empty when nothing is.
std::string Lodfel(const std::vector<Ritning>& logg, double golv, double tpp = kPapperTwipsPerPunkt) {
    std::string fel;
    const std::optional<Remsa> r = LäsLodremsan(logg, fel);
    if (!r) return fel;
    const std::vector<const Ritning*> rader = Rubrikraderna(logg);
    if (rader.empty()) return "ingen rubrik";
    const QString först = rader.front()->text.trimmed();
    if ((först == QStringLiteral("Området") && rader.size() != 2) || (först == QStringLiteral("Om-") && rader.size() != 3))
        return "rubriken \"" + först.toStdString() + "\" utan en rad som säger vilket";
    const Ritning& t = *rader.front();
    const double pt = static_cast<double>(t.läge.storlek);
    const double blank = MätText(t.läge.typsnitt, pt, t.läge.fet, QStringLiteral(" ")).bredd;
    std::vector<QRectF> bläck, celler;
    QRectF b, c;
    for (const Ritning* d : rader) {
        const double p = static_cast<double>(d->läge.storlek);
        const Typsnittsmått m = MätText(d->läge.typsnitt, p, d->läge.fet, d->text);
        bläck.push_back(TextensBläck(*d));
        celler.emplace_back(d->x1, d->y1, m.bredd, m.höjd());
        b = b.isNull() ? bläck.back() : b.united(bläck.back());
        c = c.isNull() ? celler.back() : c.united(celler.back());
    }
    std::ostringstream s;
    s << "remsan " << r->vänster << "-" << r->höger << ", rubriken " << c.left() << "-" << c.right() << " i " << pt
      << " pt på " << rader.size() << " rader: ";
    for (const Ritning* d : rader)
        if (static_cast<double>(d->läge.storlek) < golv) return s.str() + "mindre än " + std::to_string(golv) + " pt";
    for (std::size_t i = 1; i < rader.size(); ++i) {
        const double glipa = celler[i].top() - celler[i - 1].bottom();
        if (glipa < -1 || glipa > 0.25 * celler[i - 1].height()) return s.str() + "en rad inte under den före";
        if (std::max(bläck[i - 1].left(), bläck[i].left()) >= std::min(bläck[i - 1].right(), bläck[i].right()))
            return s.str() + "raderna inte över varandra";
    }
    // The leader: a line that is not upright, shorter than half the square
    // and not across the y axis (as its ticks are), with an end within a
    // blank of the caption's cells.
    const Ritning* ledare = nullptr;
    double sx = 0, sy = 0;
    const auto avstånd = [](const QRectF& q, double x, double y) {
        return std::hypot(std::max({q.left() - x, 0.0, x - q.right()}), std::max({q.top() - y, 0.0, y - q.bottom()}));
    };
    const double sida = r->botten - r->topp;
    const std::optional<std::pair<double, double>> axel = Yaxeln(logg, *r, tpp);
    if (!axel) return s.str() + "ingen y-axel";
    for (const Ritning& d : logg) {
        if (d.slag != Ritslag::Linje || d.form != Linjeform::Linje || d.x1 == d.x2 ||
            std::hypot(d.x2 - d.x1, d.y2 - d.y1) >= 0.5 * sida ||
            (axel && std::min(d.x1, d.x2) < axel->first && std::max(d.x1, d.x2) > axel->first))
            continue;
        for (int e = 0; e < 2; ++e) {
            const double ex = e ? d.x2 : d.x1, ey = e ? d.y2 : d.y1;
            if (std::any_of(celler.begin(), celler.end(), [&](const QRectF& q) { return avstånd(q, ex, ey) <= blank; })) {
                ledare = &d;
                sx = e ? d.x1 : d.x2;
                sy = e ? d.y1 : d.y2;
            }
        }
    }
    if (const std::vector<ledare::Ledarfel> f = ledare::Fel(logg, tpp, sida); !f.empty())
        return s.str() + f.front().text;
    if (ledare) {
        if (!(sx > r->vänster && sx < r->höger && sy > r->topp && sy < r->botten))
            return s.str() + "ledaren slutar utanför remsan";
        if (c.right() > r->vänster - blank && c.left() < r->höger + blank)
            return s.str() + "rubriken inte klart skild från remsan";
        const bool höger = r->vänster > axel->first;
        if (höger ? c.left() < axel->first + axel->second : c.right() > axel->first - axel->second)
            return s.str() + "rubriken inte i remsans halva";
        for (const Ritning& d : logg) {
            if (d.slag != Ritslag::Text || d.text.trimmed().isEmpty()) continue;
            const Typsnittsmått m =
                MätText(d.läge.typsnitt, static_cast<double>(d.läge.storlek), d.läge.fet, d.text);
            if (SträckanGenomRutan(d.x1, d.y1, d.x1 + m.bredd, d.y1 + m.höjd(), ledare->x1, ledare->y1, ledare->x2,
                                   ledare->y2))
                return s.str() + "ledaren genom \"" + d.text.toStdString() + "\"";
        }
    } else {
        const double mx = b.center().x(), my = b.center().y();
        if (!(mx > r->vänster && mx < r->höger && my > r->topp && my < r->botten))
            return s.str() + "mitten utanför remsan";
        if (c.left() < r->vänster || c.right() > r->höger || c.top() < r->topp || c.bottom() > r->botten)
            return s.str() + "rutan över remsans kant";
    }
    for (std::size_t i = 0; i < rader.size(); ++i)
        for (const Ritning& d : logg) {
            if (std::find(rader.begin(), rader.end(), &d) != rader.end() || d.slag != Ritslag::Text ||
                d.text.trimmed().isEmpty())
                continue;
            const QRectF a = TextensBläck(d);
            const bool radvis = a.top() < bläck[i].bottom() && bläck[i].top() < a.bottom();
            const double glipa = std::max(a.left() - bläck[i].right(), bläck[i].left() - a.right());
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

// Every bound the type draws (2 to 5, negated on a second draw), scripted
// and from 100 seeds, at four widths, the smallest with the caption at 6
// points: the caption of the upright strip x < a or x > a (45:20s) reads
// as its strip's, in type no smaller than 6 points.
TEST_F(Områdestext, LodremsansRubrikNämnerRemsan) {
    constexpr double x0 = 600, y0 = 900;
    const std::vector<double> bredder{1800, 2700, 4200, 8700};
    std::vector<std::string> fel;
    const auto granska = [&](const QString& d) {
        bool felaktig = false;
        for (const double W : bredder) {
            Plats(1).FigurParameterSvar = d;
            RitaFigur(45, 20, "s", d, x0, y0, W);
            if (const std::string f = Lodfel(yta.Logg(), 6); !f.empty()) {
                fel.push_back("45:20s a = " + d.toStdString() + " bredd " + std::to_string(W) + ": " + f);
                felaktig = true;
            }
        }
        return felaktig;
    };
    for (const int a : {2, 3, 4, 5})
        for (const int tecken : {1, 2})
            granska(GenereraMed(45, 20, {Drag(a, 2, 5), Drag(tecken, 1, 2)}).FigurParameterSvar);
    std::set<QString> sedda;
    int felaktigaFrön = 0;
    for (int frö = 1; frö <= 100; ++frö) {
        const QString d = GenereraMedFrö(45, 20, frö).FigurParameterSvar;
        sedda.insert(d);
        if (granska(d)) ++felaktigaFrön;
    }
    EXPECT_EQ(sedda, (std::set<QString>{"-5", "-4", "-3", "-2", "2", "3", "4", "5"}));
    EXPECT_EQ(felaktigaFrön, 0) << "av 100 frön";
    EXPECT_TRUE(fel.empty()) << fel.size() << " fel, t.ex. " << fel.front();
}

// The reading of the upright strip fires, for every bound at a width where
// the wide strips hold their caption and the narrow ones take a leader:
// the caption two twips past the strip's line and past its edge (two twips
// short of each it passes), the leader's end a tenth of a step outside the
// strip's line or its edge (a tenth of a step inside each, in a gap of the
// hatching, it passes), the caption two twips nearer the strip than a blank (two twips farther it passes), the
// leader's start two twips more than a blank from the caption or two twips
// inside its cell, its type a tenth of a point under the floor, a text a
// blank less two twips beside it, and the second row a quarter of a row
// and two twips lower, beside the first or gone.
TEST_F(Områdestext, LodremsansLäsningHittarPlanteradeFel) {
    constexpr double x0 = 600, y0 = 900, W = 4200, u = W / 12;
    const auto rader = [](std::vector<Ritning>& logg) {
        std::vector<Ritning*> r;
        for (Ritning& d : logg)
            if (d.slag == Ritslag::Text && (d.text.trimmed().startsWith(QStringLiteral("Området")) ||
                                            d.text.trimmed().startsWith(QStringLiteral("x ")) ||
                                            d.text.trimmed() == QStringLiteral("Om-") ||
                                            d.text.trimmed() == QStringLiteral("rådet")))
                r.push_back(&d);
        return r;
    };
    // The leader: the short line, not upright, with an end nearest the
    // caption's rows, when that end lies within a blank of them.
    const auto ledaren = [](const std::vector<Ritning>& logg, const std::vector<Ritning*>& rader, double blank) {
        std::optional<std::size_t> bäst;
        double närmast = blank;
        for (std::size_t i = 0; i < logg.size(); ++i) {
            const Ritning& d = logg[i];
            if (d.slag != Ritslag::Linje || d.form != Linjeform::Linje || d.x1 == d.x2 ||
                std::hypot(d.x2 - d.x1, d.y2 - d.y1) >= 0.5 * W)
                continue;
            for (const Ritning* r : rader) {
                const Typsnittsmått m =
                    MätText(r->läge.typsnitt, static_cast<double>(r->läge.storlek), r->läge.fet, r->text);
                for (const auto& [x, y] : {std::pair{d.x1, d.y1}, std::pair{d.x2, d.y2}}) {
                    const double a = std::hypot(std::max({r->x1 - x, 0.0, x - r->x1 - m.bredd}),
                                                std::max({r->y1 - y, 0.0, y - r->y1 - m.höjd()}));
                    if (a <= närmast) {
                        närmast = a;
                        bäst = i;
                    }
                }
            }
        }
        return bäst;
    };
    std::set<bool> medLedare;
    for (const int a : {-2, -3, -4, -5, 2, 3, 4, 5}) {
        SCOPED_TRACE(a);
        const Uppgiftsplats& p = GenereraMed(45, 20, {Drag(std::abs(a), 2, 5), Drag(a < 0 ? 2 : 1, 1, 2)});
        RitaFigur(45, 20, "s", p.FigurParameterSvar, x0, y0, W);
        const std::vector<Ritning> logg = yta.Logg();
        ASSERT_EQ(Lodfel(logg, 6), "");
        std::vector<Ritning> kopia = logg;
        ASSERT_FALSE(rader(kopia).empty());
        const Ritning& t = *rader(kopia).front();
        const double pt = static_cast<double>(t.läge.storlek);
        const double blank = MätText(t.läge.typsnitt, pt, t.läge.fet, QStringLiteral(" ")).bredd;
        // The line x = a and the square's edge on the hatched side.
        const double linje = x0 + (a + 6) * u, kant = a < 0 ? x0 : x0 + W;
        const double inåt = a < 0 ? -1 : 1;   // from the line into the strip
        double vänster = 1e300, höger = -1e300;   // the caption's cells, side by side
        for (const Ritning* d : rader(kopia)) {
            vänster = std::min(vänster, static_cast<double>(d->x1));
            höger = std::max(höger, d->x1 + MätText(d->läge.typsnitt, static_cast<double>(d->läge.storlek),
                                                     d->läge.fet, d->text).bredd);
        }
        const auto textenFlyttad = [&](double dx) {
            std::vector<Ritning> f = logg;
            for (Ritning* d : rader(f)) d->x1 += dx;
            return Lodfel(f, 6);
        };
        const std::optional<std::size_t> nr = ledaren(kopia, rader(kopia), blank);
        medLedare.insert(nr.has_value());
        if (nr) {
            const Ritning* l = &logg[*nr];
            // The leader's end, the one farther from the caption.
            const bool andra = std::abs(l->x2 - (vänster + höger) / 2) > std::abs(l->x1 - (vänster + höger) / 2);
            const double spets = andra ? l->x2 : l->x1;
            const auto spetsFlyttad = [&](double dx) {
                std::vector<Ritning> f = logg;
                Ritning& d = f[*nr];
                (andra ? d.x2 : d.x1) += dx;
                return Lodfel(f, 6);
            };
            // In the gaps of the hatching by the line and by the edge, and
            // as far outside either.
            EXPECT_NE(spetsFlyttad(linje - spets - 0.1 * u * inåt).find("utanför remsan"), std::string::npos);
            EXPECT_EQ(spetsFlyttad(linje - spets + 0.1 * u * inåt), "");
            EXPECT_NE(spetsFlyttad(kant - spets + 0.1 * u * inåt).find("utanför remsan"), std::string::npos);
            EXPECT_EQ(spetsFlyttad(kant - spets - 0.1 * u * inåt), "");
            // The caption a blank from the line, less and more two twips;
            // the leader's start moves with it.
            const double närmast = a < 0 ? vänster : höger;
            for (const double glipa : {blank - 2, blank + 2}) {
                const double dx = linje - inåt * glipa - närmast;
                std::vector<Ritning> f = logg;
                for (Ritning* d : rader(f)) d->x1 += dx;
                Ritning& d = f[*nr];
                (andra ? d.x1 : d.x2) += dx;
                EXPECT_EQ(Lodfel(f, 6).find("skild") != std::string::npos, glipa < blank) << glipa;
            }
            // The leader's start a blank and two twips from the caption, two
            // twips less, and two twips inside its cell (running through it).
            for (const double glipa : {blank + 2, blank - 2}) {
                std::vector<Ritning> f = logg;
                (andra ? f[*nr].x1 : f[*nr].x2) = närmast + inåt * glipa;
                EXPECT_EQ(Lodfel(f, 6).empty(), glipa < blank) << glipa;
            }
            std::vector<Ritning> f = logg;
            (andra ? f[*nr].x1 : f[*nr].x2) = närmast - inåt * 2;
            EXPECT_NE(Lodfel(f, 6).find("ledaren genom"), std::string::npos);
        } else {
            // The caption's middle two twips out of the strip past the line.
            const double mitt = [&] {
                QRectF b;
                for (const Ritning* d : rader(kopia)) b = b.isNull() ? TextensBläck(*d) : b.united(TextensBläck(*d));
                return b.center().x();
            }();
            // (At ±2 it then stands over the y axis too, which the reading
            // of captions finds first.)
            EXPECT_NE(textenFlyttad(linje - mitt - 2 * inåt), "");
            // Its cells two twips across the line and the edge, and two twips short of each.
            const double motLinjen = a < 0 ? linje - höger : linje - vänster;
            const double motKanten = a < 0 ? kant - vänster : kant - höger;
            EXPECT_NE(textenFlyttad(motLinjen - 2 * inåt).find("kant"), std::string::npos);
            EXPECT_EQ(textenFlyttad(motLinjen + 2 * inåt), "");
            EXPECT_NE(textenFlyttad(motKanten + 2 * inåt).find("kant"), std::string::npos);
            EXPECT_EQ(textenFlyttad(motKanten - 2 * inåt), "");
        }
        // Its type a tenth of a point under the floor and over it.
        for (const double storlek : {5.9, 6.1}) {
            std::vector<Ritning> f = logg;
            for (Ritning* d : rader(f)) d->läge.storlek = static_cast<float>(storlek);
            EXPECT_EQ(Lodfel(f, 6).find("mindre än") != std::string::npos, storlek < 6) << storlek;
        }
        // A text beside its first row a blank less two twips away, and two twips more.
        for (const double glipa : {blank - 2, blank + 2}) {
            std::vector<Ritning> f = logg;
            Ritning granne = *rader(f).front();
            const QRectF b = TextensBläck(granne);
            granne.text = QStringLiteral("7");
            const double ut = a < 0 ? 1 : -1;   // away from the strip, where a leader does not run
            granne.x1 += ut > 0 ? b.right() + glipa - TextensBläck(granne).left()
                                : b.left() - glipa - TextensBläck(granne).right();
            f.push_back(granne);
            EXPECT_EQ(Lodfel(f, 6).empty(), glipa > blank) << glipa;
        }
        // The second row a quarter of a row and two twips lower, and two
        // twips less; beside the first; gone.
        if (rader(kopia).size() == 2) {
            const double h = MätText(t.läge.typsnitt, pt, t.läge.fet, t.text).höjd();
            const double glipa = rader(kopia)[1]->y1 - (t.y1 + h);
            for (const double ned : {0.25 * h + 2, 0.25 * h - 2}) {
                std::vector<Ritning> f = logg;
                rader(f)[1]->y1 += ned - glipa;
                EXPECT_EQ(Lodfel(f, 6).find("inte under") != std::string::npos, ned > 0.25 * h) << ned;
            }
            std::vector<Ritning> f = logg;
            const QRectF första = TextensBläck(*rader(f)[0]), andra = TextensBläck(*rader(f)[1]);
            rader(f)[1]->x1 += första.right() + blank - andra.left();
            EXPECT_NE(Lodfel(f, 6).find("över varandra"), std::string::npos);
            f = logg;
            f.erase(std::find_if(f.begin(), f.end(), [&](const Ritning& d) {
                return d.slag == Ritslag::Text && d.text == rader(kopia)[1]->text;
            }));
            EXPECT_NE(Lodfel(f, 6).find("utan en rad"), std::string::npos);
        }
    }
    // Both readings were tried.
    EXPECT_EQ(medLedare, (std::set<bool>{false, true}));
}

// The strip x < a or x > a of 45:20s for every bound, a row of them at each
// of the widths 1800 (the caption at 6 points), 2700 (three columns) and
// 4200, drawn at 300 dpi, as a page is read, onto
// artefakter/olikheter-45-20-<ZOK_GRANSKNING_BLAD or "efter">.png.
TEST_F(Områdestext, LodremsornasGranskningsblad) {
    Kör().FigurTextDelare = 350;
    // The bounds below and above 0, a row each (the surface's twips are 16-bit).
    const std::vector<std::vector<int>> gränser{{-5, -4, -3, -2}, {2, 3, 4, 5}};
    const std::vector<double> bredder{1800, 2700, 4200};
    constexpr double mellan = 400, marg = 400, rubrik = 300;
    const double kolumn = bredder.back() + mellan;
    double höjd = 2 * marg;
    for (const double W : bredder) höjd += 2 * (W + rubrik + mellan);
    BildYta bild(2 * marg + 4 * kolumn, höjd, 300);
    MedUt ut(bild);
    double y = marg;
    for (const double W : bredder)
        for (const std::vector<int>& rad : gränser) {
            for (std::size_t i = 0; i < rad.size(); ++i) {
                const int a = rad[i];
                const double x = marg + static_cast<double>(i) * kolumn;
                bild.SetFontName(QStringLiteral("Arial"));
                bild.SetFontSize(7);
                bild.SetFontTransparent(true);
                bild.SetCurrentX(x);
                bild.SetCurrentY(y + W + 60);
                bild.Print(Txt("45:20s a = ", a, " bredd ", static_cast<int>(W)));
                bild.SetDrawWidth(1);
                bild.SetCurrentX(x);
                bild.SetCurrentY(y);
                Plats(1).FigurParameterSvar = Txt(a);
                KörUppgift(45, 20, 1, false, QStringLiteral("s"), Txt(a), Txt(a), static_cast<float>(W));
            }
            y += W + rubrik + mellan;
        }
    bild.EndDoc();
    const char* namn = std::getenv("ZOK_GRANSKNING_BLAD");
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    QDir().mkpath(mapp);
    EXPECT_TRUE(bild.Bild().save(
        mapp + Txt("/olikheter-45-20-", QString::fromUtf8(namn && *namn ? namn : "efter"), ".png")));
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
