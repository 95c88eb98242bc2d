// The layout of the percent worksheet (types 1-40, both sheets) with the
// real font metrics, checked against what the printed page must show: the
// column frame divides the page into the columns the layout asks for, every
// text and rule stays inside its column, the words of a row stand side by
// side without covering one another, the headings and the page numbers run
// in order, and the page's titles stand in the middle, over the frame.

#include "core/layoutinstallningar.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "platform/teckensnitt.h"
#include "tests/sidskrivare/procentblad.h"
#include "tests/sidskrivare/figurvakt.h"
#include "tests/support/skriptadedialoger.h"
#include "typeset/sidskrivare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

using namespace zok;

namespace {

constexpr double kSidbredd = 210.0 / 25.4 * 1440.0;
constexpr double kSidhöjd = 297.0 / 25.4 * 1440.0;
constexpr double kTwip = 1.0;
// In the middle as a ruler on the paper tells: within a quarter millimetre.
constexpr double kMitten = 15.0;

using test::Figurvakt;

struct Text {
    QString text;
    double x0, y0, x1, y1;
    bool fet;
    double storlek;
};

// One printed page: its texts outside figures, its straight lines.
struct Sida {
    bool facit = false;
    std::vector<Text> texter;
    std::vector<Ritning> linjer;
};

std::vector<Sida> Sidor() {
    test::FyllProcentblad();
    InspelningsYta ut(kSidbredd, kSidhöjd, 1440.0 / 600.0);
    ut.SättMätare([](const QString& text, const Ritläge& l) {
        const Typsnittsmått m = MätText(l.typsnitt, static_cast<double>(l.storlek), l.fet, text);
        return Textmått{m.bredd, m.höjd()};
    });
    Figurvakt vakt(ut);
    Figurritare* förra = SättFigurritare(&vakt);
    test::SkriptadeDialoger dialoger;
    std::vector<std::size_t> facitFrån;
    {
        MedUt med(ut, true);
        Utdata().Blankett = QStringLiteral("f");
        SkrivAllaSidor(QStringLiteral("f"), 1, true);
        ut.NewPage();
        facitFrån.push_back(ut.Logg().size());
        Utdata().Blankett = QStringLiteral("s");
        SkrivAllaSidor(QStringLiteral("s"), 1, true);
        ut.EndDoc();
    }
    SättFigurritare(förra);
    dialoger.KontrolleraFörbrukade();

    std::vector<Sida> sidor(1);
    const auto& logg = ut.Logg();
    for (std::size_t i = 0; i < logg.size(); ++i) {
        const Ritning& r = logg[i];
        if (r.slag == Ritslag::NySida) {
            sidor.emplace_back();
            sidor.back().facit = i + 1 >= facitFrån.front();
            continue;
        }
        if (vakt.IFigur(i)) continue;
        if (r.slag == Ritslag::Text && !r.text.trimmed().isEmpty()) {
            const Typsnittsmått m = MätText(r.läge.typsnitt, static_cast<double>(r.läge.storlek), r.läge.fet, r.text);
            sidor.back().texter.push_back(
                {r.text, r.x1, r.y1, r.x1 + m.bredd, r.y1 + m.höjd(), r.läge.fet, static_cast<double>(r.läge.storlek)});
        } else if (r.slag == Ritslag::Linje && r.form == Linjeform::Linje) {
            sidor.back().linjer.push_back(r);
        }
    }
    while (!sidor.empty() && sidor.back().texter.empty()) sidor.pop_back();
    ÅterställUppgiftsplatser();
    ÅterställLayout();
    ÅterställSidor();
    Utdata() = Utläge{};
    return sidor;
}

const Text* Hitta(const Sida& s, const QString& text) {
    for (const Text& t : s.texter)
        if (t.text == text) return &t;
    return nullptr;
}

// The columns of a page read off its frame: the x of every vertical line
// that spans the frame's height.
struct Ram {
    std::vector<double> x;   // left edge, the edges between columns, right edge
    double topp = 0, botten = 0;
};
Ram LäsRam(const Sida& s) {
    Ram ram;
    double längst = 0;
    for (const Ritning& l : s.linjer)
        if (l.x1 == l.x2) längst = std::max(längst, std::fabs(l.y2 - l.y1));
    std::set<double> x;
    for (const Ritning& l : s.linjer)
        if (l.x1 == l.x2 && std::fabs(std::fabs(l.y2 - l.y1) - längst) < kTwip) {
            x.insert(l.x1);
            ram.topp = std::min(l.y1, l.y2);
            ram.botten = std::max(l.y1, l.y2);
        }
    ram.x.assign(x.begin(), x.end());
    return ram;
}

const std::vector<Sida>& Bladet() {
    static const std::vector<Sida> sidor = Sidor();
    return sidor;
}

}  // namespace

// Three pages of questions, then the answer sheet; each page's titles and
// number stand in the middle, over the middle of the frame.
TEST(ProcentLayout, SidornasRubrikerOchNummerStårMittPåPapperet) {
    const auto& sidor = Bladet();
    ASSERT_GE(sidor.size(), 2u);
    int nummer = 0;
    bool iFacit = false;
    for (const Sida& s : sidor) {
        if (s.facit != iFacit) {
            iFacit = s.facit;
            nummer = 0;
        }
        ++nummer;
        const QString titel = s.facit ? QStringLiteral("Facit - Procent") : QStringLiteral("Procent");
        for (const QString& mitt : {QStringLiteral("Skapat med ZOK"), titel,
                                    QStringLiteral("Hundradelar, bråk och decimalform"),
                                    QStringLiteral("Sid %1").arg(nummer)}) {
            const Text* t = Hitta(s, mitt);
            ASSERT_NE(t, nullptr) << "sidan saknar «" << mitt.toStdString() << "»";
            const Ram ram = LäsRam(s);
            EXPECT_NEAR((t->x0 + t->x1) / 2, (ram.x.front() + ram.x.back()) / 2, kMitten) << mitt.toStdString();
        }
        // the numbers at the foot, the names at the head
        const Text* sid = Hitta(s, QStringLiteral("Sid %1").arg(nummer));
        EXPECT_GT(sid->y0, LäsRam(s).botten);
        EXPECT_LT(Hitta(s, titel)->y1, LäsRam(s).topp);
    }
    EXPECT_TRUE(sidor.back().facit);
    EXPECT_FALSE(sidor.front().facit);
}

// The frame: as many columns as the layout asks for, of one width, on the
// paper; every text and every rule of the page's own stays inside a column.
TEST(ProcentLayout, TexterOchLinjerHållerSigIEnKolumn) {
    int texter = 0;
    for (const Sida& s : Bladet()) {
        const Ram ram = LäsRam(s);
        const int kolumner = s.facit ? Layout().AntalKolumnerSvar : Layout().AntalKolumnerFrågor;
        ASSERT_EQ(static_cast<int>(ram.x.size()), kolumner + 1);
        const double bredd = (ram.x.back() - ram.x.front()) / kolumner;
        for (int k = 0; k <= kolumner; ++k) EXPECT_NEAR(ram.x[static_cast<std::size_t>(k)], ram.x.front() + k * bredd, kTwip);
        EXPECT_GT(ram.x.front(), 0);
        EXPECT_LT(ram.x.back(), kSidbredd);
        EXPECT_LT(ram.botten, kSidhöjd);
        const auto Kolumn = [&](double x) {
            for (std::size_t k = 0; k + 1 < ram.x.size(); ++k)
                if (x >= ram.x[k] && x < ram.x[k + 1]) return static_cast<int>(k);
            return -1;
        };
        for (const Text& t : s.texter) {
            if (t.y0 < ram.topp || t.y0 > ram.botten) continue;   // the head and foot
            ++texter;
            const int k = Kolumn(t.x0);
            ASSERT_GE(k, 0) << "«" << t.text.toStdString() << "» utanför ramen";
            const std::size_t u = static_cast<std::size_t>(k);
            EXPECT_GT(t.x0, ram.x[u] + kTwip) << "«" << t.text.toStdString() << "» på kolumnens kant";
            EXPECT_LE(t.x1, ram.x[u + 1] + kTwip) << "«" << t.text.toStdString() << "» når ut ur kolumnen";
            EXPECT_LE(t.y1, ram.botten + kTwip) << "«" << t.text.toStdString() << "» under ramen";
        }
        for (const Ritning& l : s.linjer) {
            if (l.y1 != l.y2) continue;
            const double x0 = std::min(l.x1, l.x2), x1 = std::max(l.x1, l.x2);
            if (x0 == ram.x.front() && x1 == ram.x.back()) continue;   // the frame's top and bottom
            const int k = Kolumn(x0);
            ASSERT_GE(k, 0) << "linjen vid y " << l.y1 << " utanför ramen";
            EXPECT_LE(x1, ram.x[static_cast<std::size_t>(k) + 1] + kTwip) << "linjen vid y " << l.y1 << " går över kolumnen";
        }
    }
    EXPECT_GT(texter, 400);
}

// The words of a row follow one another: on one baseline, each starts where
// the one before it ends or farther on, never inside it.
TEST(ProcentLayout, OrdenPåEnRadTäckerInteVarandra) {
    int par = 0;
    for (const Sida& s : Bladet()) {
        std::map<std::pair<long long, long long>, std::vector<const Text*>> rader;
        const Ram ram = LäsRam(s);
        for (const Text& t : s.texter) {
            long long kolumn = 0;
            for (std::size_t k = 0; k + 1 < ram.x.size(); ++k)
                if (t.x0 >= ram.x[k]) kolumn = static_cast<long long>(k);
            rader[{kolumn, std::llround(t.y0 * 100)}].push_back(&t);
        }
        for (auto& [nyckel, ord] : rader) {
            std::sort(ord.begin(), ord.end(), [](const Text* a, const Text* b) { return a->x0 < b->x0; });
            for (std::size_t i = 1; i < ord.size(); ++i) {
                ++par;
                EXPECT_GE(ord[i]->x0, ord[i - 1]->x1 - kTwip)
                    << "«" << ord[i]->text.toStdString() << "» täcker «" << ord[i - 1]->text.toStdString() << "»";
            }
        }
    }
    EXPECT_GT(par, 300);
}

// Every exercise's heading, "Uppgift nr 1" to "Uppgift nr 40", once on each
// sheet, in order down the columns and across the pages.
TEST(ProcentLayout, UppgifternasRubrikerKommerIOrdning) {
    for (const bool facit : {false, true}) {
        std::vector<int> ordning;
        for (const Sida& s : Bladet()) {
            if (s.facit != facit) continue;
            std::vector<const Text*> rubriker;
            for (const Text& t : s.texter)
                if (t.text.startsWith(QStringLiteral("Uppgift nr "))) {
                    EXPECT_TRUE(t.fet) << t.text.toStdString();
                    rubriker.push_back(&t);
                }
            const Ram ram = LäsRam(s);
            const auto Kolumn = [&](const Text* t) {
                int k = 0;
                for (std::size_t i = 0; i + 1 < ram.x.size(); ++i)
                    if (t->x0 >= ram.x[i]) k = static_cast<int>(i);
                return k;
            };
            std::stable_sort(rubriker.begin(), rubriker.end(), [&](const Text* a, const Text* b) {
                return Kolumn(a) != Kolumn(b) ? Kolumn(a) < Kolumn(b) : a->y0 < b->y0;
            });
            for (const Text* t : rubriker) ordning.push_back(t->text.mid(11).toInt());
        }
        std::vector<int> väntat;
        for (int nr = 1; nr <= 40; ++nr) väntat.push_back(nr);
        EXPECT_EQ(ordning, väntat) << (facit ? "facit" : "frågor");
    }
}
