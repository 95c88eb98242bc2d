// The axis charts of the drawing tools (histogram, bar, stick and line
// chart) with the texts a teacher types, long ones and drawn at random,
// read back from the recording as a reader sees the paper: the axes as the
// widest long strokes, every text as its ink. A figure fails when
//   - its y text stands as near the x axis, the x text, a text under the x
//     axis or a y scale number as its own axis, or away from the top of
//     its axis (more than three rows from the arrow's tip or the axis),
//   - its y text shares the heading's row less than a row and a half from
//     it (it reads as one with the heading),
//   - its x text stands as near the y axis as the x axis,
//   - the texts under its x axis come in different sizes where the chart
//     sets them in one (histogram, bar and stick charts), the two axis
//     texts in two sizes, or an axis text or the heading is set smaller
//     than 6 points,
//   - two texts on one row stand closer than a blank (two category texts
//     of a bar, stick or line chart excepted: each is cut to its slot
//     alone), or a text leaves the square.
// The category texts of the bar, stick and line charts are also worked out
// here from the slots, sizes and cutting of those charts and compared
// with the printed ones, text by text.
// The review sheets artefakter/axeldiagram-<tool>.png draw each tool's long
// texts through the tool's real drawing path.

#include "figurmomentfixtur.h"
#include "ritverktygsfigurer.h"
#include "textblack.h"

#include "core/ritverktygsval.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "platform/qtyta.h"
#include "platform/teckensnitt.h"
#include "tools/ritverktyg/frmritalinjediagram.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/gcc12_falsklarm.h"  // GCC 12 -O3: -Wrestrict in std::string's operator+

namespace zok::test {
namespace {

// What a teacher types into a chart tool, and the printed size.
struct Diagramfall {
    std::string namn;
    int verktyg;   // 3 histogram, 4 bar, 5 stick, 6 line chart
    QString rubrik, xText, yText;
    QStringList kategorier;   // bar, stick and line charts; the histogram takes as many classes
    int mm = 80;
};

const char* Verktygsnamn(int verktyg) {
    switch (verktyg) {
    case 3: return "histogram";
    case 4: return "stapel";
    case 5: return "stolpe";
    default: return "linje";
    }
}

// How many categories a tool's figure takes.
int FlestKategorier(int verktyg) { return verktyg == 5 ? 20 : verktyg == 6 ? 21 : 12; }

const QStringList kÄmnen{"Matematik", "Svenska", "Engelska", "Idrott och hälsa", "Bild", "Musik", "Slöjd",
                         "Hemkunskap", "Biologi", "Kemi", "Fysik", "Historia"};
const QStringList kNamn{"Al", "Bo", "Ida", "Jan", "Kaj", "Lisa", "Mohammed", "Olivia", "Sara"};
const QStringList kMånader{"Januari", "Februari", "Mars", "April", "Maj", "Juni", "Juli"};

// The long texts of the issue, each tool twice.
std::vector<Diagramfall> Långa() {
    const QString antal = QString::fromUtf8("Antal elever i årskurs 9"), längd = QString::fromUtf8("Längd på eleverna (cm)");
    return {
        {"histogram-lang-y", 3, QString::fromUtf8("Elevernas längd i årskurs 9"), längd, antal, QStringList(8, "x")},
        {"histogram-kort-y", 3, längd, QStringLiteral("Längd (cm)"), QStringLiteral("Y-axelrubrik"), QStringList(7, "x")},
        {"stapel-amnen", 4, QString::fromUtf8("Favoritämnen i klass 9B"), QString::fromUtf8("Skolämne"), antal, kÄmnen},
        {"stapel-sju", 4, QString::fromUtf8("Hur eleverna tar sig till skolan"), QString::fromUtf8("Färdsätt"), antal,
         QStringList{"Cykel", "Buss", "Promenad", "Bil", "Moped", "Tåg", "Spark"}},
        {"stolpe-manader", 5, QString::fromUtf8("Regniga dagar per månad"), QString::fromUtf8("Månad"),
         QString::fromUtf8("Antal dagar med regn"), kMånader},
        {"stolpe-namn", 5, QString::fromUtf8("Antal syskon"), QString::fromUtf8("Elevens namn"), antal, kNamn},
        {"linje-namn", 6, QString::fromUtf8("Elevernas längd"), QString::fromUtf8("Elev"), längd, kNamn},
        {"linje-manader", 6, QString::fromUtf8("Medeltemperatur i Kiruna"), QString::fromUtf8("Månad"),
         QString::fromUtf8("Temperatur (°C)"), kMånader},
    };
}

// Texts drawn at random from word lists that share no word, so that a
// reader tells the heading's, the y text's and the x text's words apart;
// up to eight words of a y text, category names up to "Idrott och hälsa".
std::vector<Diagramfall> Slumpade(int antal, unsigned frö) {
    static const QStringList rubrikord{"Resultat", "på", "provet", "matematik", "Elevernas", "favoritfrukt", "Väder",
                                       "under", "våren", "Hur", "många", "syskon", "har", "eleverna", "Klassens",
                                       "längdhopp", "Mätning", "av", "temperaturen", "i"};
    static const QStringList yord{"Antal", "elever", "dagar", "med", "regn", "Temperatur", "(°C)", "Längd", "(cm)",
                                  "Poäng", "Andel", "procent", "årskurs", "nio", "som", "svarade", "ja", "per", "vecka",
                                  "timmar"};
    static const QStringList xtexter{"Månad", "Elev", "Färdsätt", "Skolämne", "Klass", "Vikt (kg)", "Tid (min)",
                                     "Veckodag", "Mätvärden i gram"};
    static const QStringList namn{"Al", "Bo", "Ida", "Jan", "Kaj", "Lisa", "Mohammed", "Olivia", "Sara", "Matematik",
                                  "Idrott och hälsa", "Hemkunskap", "Januari", "Februari", "Cykel", "Promenad",
                                  "Buss", "Ulla-Britt", "Ö", "Åsa"};
    std::mt19937 slump(frö);
    const auto tal = [&slump](int a, int b) { return std::uniform_int_distribution<int>(a, b)(slump); };
    const auto ord = [&](const QStringList& lista, int minst, int högst) {
        QStringList t;
        for (int i = tal(minst, högst); i > 0; --i) t << lista[tal(0, static_cast<int>(lista.size()) - 1)];
        return t.join(u' ');
    };
    std::vector<Diagramfall> fall;
    for (int i = 0; i < antal; ++i) {
        Diagramfall f;
        f.verktyg = 3 + i % 4;
        f.namn = std::string(Verktygsnamn(f.verktyg)) + "-slump-" + std::to_string(i);
        f.rubrik = tal(0, 5) == 0 ? QString() : ord(rubrikord, 1, 6);
        f.yText = tal(0, 5) == 0 ? QString() : ord(yord, 1, 8);
        f.xText = tal(0, 5) == 0 ? QString() : xtexter[tal(0, static_cast<int>(xtexter.size()) - 1)];
        for (int k = tal(1, FlestKategorier(f.verktyg)); k > 0; --k) f.kategorier << namn[tal(0, static_cast<int>(namn.size()) - 1)];
        f.mm = tal(40, 190);
        fall.push_back(f);
    }
    return fall;
}

// The tool's entries for a case: texts, scale 0..40 and values within it.
void Ställ(const Diagramfall& f, Ritverktygsval& e) {
    const int n = static_cast<int>(f.kategorier.size());
    const auto värde = [](int i) { return QString::number((i * 7) % 37 + 2); };
    switch (f.verktyg) {
    case 3:
        e[2] = f.rubrik, e[60] = f.xText, e[61] = f.yText;
        e[9] = QStringLiteral("0"), e[10] = QStringLiteral("40");
        e[63] = QStringLiteral("140"), e[7] = QStringLiteral("5");
        for (int i = 1; i <= 12; ++i) {
            e[14 + i] = i <= n ? värde(i) : QString();
            e[26 + i] = i <= n ? QString::number(i % 8) : QString();
        }
        break;
    case 4:
    case 5: {
        const bool stapel = f.verktyg == 4;
        const int text = stapel ? 19 : 20, v = stapel ? 39 : 50, rader = stapel ? 12 : 21;
        e[10] = f.rubrik, e[11] = f.xText, e[12] = f.yText;
        e[13] = e[14] = QStringLiteral("0");
        e[15] = QStringLiteral("0"), e[16] = QStringLiteral("40");
        for (int i = 1; i <= rader; ++i) {
            e[text + i] = i <= n ? f.kategorier[i - 1] : QString();
            e[v + i] = i <= n ? värde(i) : QString();
            if (stapel) e[59 + i] = i <= n ? QString::number(i % 8) : QString();
        }
        if (!stapel) e[18] = QStringLiteral("3");
        break;
    }
    default:
        e[2] = f.rubrik, e[3] = f.xText, e[4] = f.yText;
        e[6] = QStringLiteral("T");
        e[5] = e[9] = QStringLiteral("0");
        e[10] = QStringLiteral("0"), e[11] = QStringLiteral("40");
        for (int i = 1; i <= 21; ++i) {
            e[kLinjeX + i] = QString();
            e[kLinjeY + i] = i <= n ? värde(i) : QString();
            e[kLinjeText + i] = i <= n ? f.kategorier[i - 1] : QString();
        }
        break;
    }
}

// --- Reading the paper ----------------------------------------------------------

struct Läst {
    QRectF bläck;
    QString text;
    double storlek = 0, radhöjd = 0, blank = 0;
};

struct Sträcka {
    double x1, y1, x2, y2, bredd;
    double Längd() const { return std::hypot(x2 - x1, y2 - y1); }
};

// The distance between an ink box and a stroke (0 where it runs into it):
// sampled along the stroke, fine enough for a reader's comparison.
double Avstånd(const QRectF& b, const Sträcka& s) {
    double d = 1e300;
    const int n = std::max(2, static_cast<int>(s.Längd() / 5));
    for (int i = 0; i <= n; ++i) {
        const double px = s.x1 + (s.x2 - s.x1) * i / n, py = s.y1 + (s.y2 - s.y1) * i / n;
        const double dx = std::max({b.left() - px, 0.0, px - b.right()});
        const double dy = std::max({b.top() - py, 0.0, py - b.bottom()});
        d = std::min(d, std::hypot(dx, dy));
    }
    return d;
}

double Avstånd(const QRectF& a, const QRectF& b) {
    const double dx = std::max({a.left() - b.right(), 0.0, b.left() - a.right()});
    const double dy = std::max({a.top() - b.bottom(), 0.0, b.top() - a.bottom()});
    return std::hypot(dx, dy);
}

// Whether the words of t are a run of the words of hela.
bool OrdUr(const QString& t, const QString& hela) {
    const QStringList a = t.simplified().split(u' '), b = hela.simplified().split(u' ');
    if (t.simplified().isEmpty() || a.size() > b.size()) return false;
    for (qsizetype i = 0; i + a.size() <= b.size(); ++i)
        if (b.mid(i, a.size()) == a) return true;
    return false;
}

bool HarBokstav(const QString& t) {
    return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isLetter(); });
}

std::string citat(const QString& t) { return "\"" + t.toStdString() + "\""; }

// What a chart writes under its x axis: class bounds (the histogram), or
// category texts in one size (bar and stick charts) or each in its own
// (line chart).
enum class Kategorier { Inga, EnStorlek, Linje };

// The faults a reader finds in the chart drawn in the square (x, y, sida)
// with the heading, the x text and the y text given.
std::vector<std::string> Läsfel(const std::vector<Ritning>& logg, double x, double y, double sida, const QString& rubrik,
                                const QString& xText, const QString& yText, Kategorier kategorier) {
    std::vector<std::string> fel;
    std::vector<Läst> texter;
    std::vector<Sträcka> streck;
    for (const Ritning& d : logg) {
        if (d.slag == Ritslag::Text && !d.text.trimmed().isEmpty()) {
            const double pt = static_cast<double>(d.läge.storlek);
            texter.push_back({TextensBläck(d), d.text.trimmed(), pt, MätText(d.läge.typsnitt, pt, d.läge.fet, d.text).höjd(),
                              MätText(d.läge.typsnitt, pt, d.läge.fet, QStringLiteral(" ")).bredd});
        } else if (d.slag == Ritslag::Linje && d.form == Linjeform::Linje) {
            streck.push_back({d.x1, d.y1, d.x2, d.y2, static_cast<double>(d.läge.linjebredd)});
        }
    }
    // The axes: of the upright and the level strokes at least half the
    // square long, the widest, then the longest.
    const auto axel = [&](bool upprätt) -> std::optional<Sträcka> {
        std::optional<Sträcka> bäst;
        for (const Sträcka& s : streck) {
            const bool rätt = upprätt ? std::abs(s.x1 - s.x2) <= 1 : std::abs(s.y1 - s.y2) <= 1;
            if (!rätt || s.Längd() < 0.5 * sida) continue;
            if (!bäst || s.bredd > bäst->bredd || (s.bredd == bäst->bredd && s.Längd() > bäst->Längd())) bäst = s;
        }
        return bäst;
    };
    const std::optional<Sträcka> yAxel = axel(true), xAxel = axel(false);
    if (!yAxel || !xAxel) return {"inga axlar"};
    const double axelX = yAxel->x1, axelTopp = std::min(yAxel->y1, yAxel->y2), axelY = xAxel->y1;

    std::vector<const Läst*> yDelar, rubrikDelar, xDelar, under, skaltal;
    for (const Läst& t : texter) {
        if (HarBokstav(t.text) && OrdUr(t.text, yText)) yDelar.push_back(&t);
        else if (HarBokstav(t.text) && OrdUr(t.text, rubrik)) rubrikDelar.push_back(&t);
        else if (HarBokstav(t.text) && t.text == xText.trimmed()) xDelar.push_back(&t);
        else if (t.bläck.top() > axelY) under.push_back(&t);
        else if (t.bläck.right() < axelX) skaltal.push_back(&t);
    }
    const auto union_ = [](const std::vector<const Läst*>& v) {
        QRectF r;
        for (const Läst* t : v) r = r.isNull() ? t->bläck : r.united(t->bläck);
        return r;
    };

    if (!yText.trimmed().isEmpty()) {
        if (yDelar.empty()) {
            fel.push_back("ingen y-text");
        } else {
            const QRectF yb = union_(yDelar);
            const double rad = yDelar.front()->radhöjd;
            const double egen = Avstånd(yb, *yAxel);
            const auto närmare = [&](double d, const std::string& vad) {
                if (d <= egen) {
                    std::ostringstream s;
                    s << "y-texten står närmare " << vad << " (" << d << ") än y-axeln (" << egen << ")";
                    fel.push_back(s.str());
                }
            };
            närmare(Avstånd(yb, *xAxel), "x-axeln");
            for (const Läst* t : xDelar) närmare(Avstånd(yb, t->bläck), "x-texten");
            for (const Läst* t : under) närmare(Avstånd(yb, t->bläck), "texten " + citat(t->text) + " under x-axeln");
            for (const Läst* t : skaltal) närmare(Avstånd(yb, t->bläck), "skaltalet " + citat(t->text));
            if (yb.left() < axelX || yb.left() - axelX > 3 * rad || std::abs(yb.top() - axelTopp) > 3 * rad) {
                std::ostringstream s;
                s << "y-texten står inte vid y-axelns topp (" << yb.left() << "," << yb.top() << ", axeln i " << axelX
                  << "," << axelTopp << ")";
                fel.push_back(s.str());
            }
            // A heading on the y text's row: a row and a half between them.
            for (const Läst* r : rubrikDelar)
                for (const Läst* t : yDelar) {
                    const double lägst = std::min(r->bläck.height(), t->bläck.height());
                    if (std::abs(r->bläck.center().y() - t->bläck.center().y()) > 0.5 * lägst) continue;
                    const double mellan = std::max(r->bläck.left(), t->bläck.left()) - std::min(r->bläck.right(), t->bläck.right());
                    const double krav = 1.5 * std::max(r->radhöjd, t->radhöjd);
                    if (mellan < krav) {
                        std::ostringstream s;
                        s << "y-texten " << citat(t->text) << " läses ihop med rubriken " << citat(r->text) << " ("
                          << mellan << " isär, en rad och en halv är " << krav << ")";
                        fel.push_back(s.str());
                    }
                }
        }
    }
    for (const Läst* t : xDelar)
        if (Avstånd(t->bläck, *yAxel) <= Avstånd(t->bläck, *xAxel))
            fel.push_back("x-texten står närmare y-axeln än x-axeln");
    // The texts under the x axis in one size, where the chart sets one:
    // the histogram's class bounds, the bar and stick charts' categories
    // (a line chart sizes each category text on its own).
    for (const Läst* t : kategorier == Kategorier::Linje ? std::vector<const Läst*>{} : under)
        if (std::abs(t->storlek - under.front()->storlek) > 0.01) {
            std::ostringstream s;
            s << "texterna under x-axeln i olika storlek: " << citat(under.front()->text) << " " << under.front()->storlek
              << " pt, " << citat(t->text) << " " << t->storlek << " pt";
            fel.push_back(s.str());
            break;
        }
    // The axis texts in one size, not below 6 points, nor the heading.
    for (const Läst* x : xDelar)
        for (const Läst* t : yDelar)
            if (std::abs(x->storlek - t->storlek) > 0.01) {
                std::ostringstream s;
                s << "axeltexterna i olika storlek: " << citat(x->text) << " " << x->storlek << " pt, " << citat(t->text)
                  << " " << t->storlek << " pt";
                fel.push_back(s.str());
            }
    for (const auto* delar : {&xDelar, &yDelar, &rubrikDelar})
        for (const Läst* t : *delar)
            if (t->storlek < 6 - 1e-6) {
                std::ostringstream s;
                s << citat(t->text) << " i " << t->storlek << " pt";
                fel.push_back(s.str());
            }
    // Texts on one row closer than a blank read as one; two category texts
    // may meet, each cut to its own slot.
    const auto underAxeln = [&under](const Läst& t) { return std::find(under.begin(), under.end(), &t) != under.end(); };
    for (std::size_t i = 0; i < texter.size(); ++i)
        for (std::size_t j = i + 1; j < texter.size(); ++j) {
            const Läst &a = texter[i], &b = texter[j];
            if (kategorier != Kategorier::Inga && underAxeln(a) && underAxeln(b)) continue;
            const double lägst = std::min(a.bläck.height(), b.bläck.height());
            if (std::abs(a.bläck.center().y() - b.bläck.center().y()) > 0.5 * lägst) continue;
            const double mellan = std::max(a.bläck.left(), b.bläck.left()) - std::min(a.bläck.right(), b.bläck.right());
            if (mellan < std::max(a.blank, b.blank)) fel.push_back(citat(a.text) + " och " + citat(b.text) + " läses som en");
        }
    for (const Läst& t : texter)
        if (t.bläck.left() < x - 1 || t.bläck.top() < y - 1 || t.bläck.right() > x + sida + 1 || t.bläck.bottom() > y + sida + 1)
            fel.push_back(citat(t.text) + " utanför rutan");
    return fel;
}

std::string Lista(const std::vector<std::string>& fel) {
    std::string s;
    for (const std::string& f : fel) s += "\n  " + f;
    return s;
}

class Axeldiagramtexter : public Figurmomentfixtur {
protected:
    void SetUp() override {
        Figurmomentfixtur::SetUp();
        MätSomPapper(yta);
    }
    void TearDown() override {
        TömRitverktygsläget();
        LaddaUrAllaFönster();
        Figurmomentfixtur::TearDown();
    }
    std::optional<Ritverktygsfigur> Rita(const Diagramfall& f) {
        yta.TömLogg();
        return RitaAxeldiagram(f.verktyg, [&f](Ritverktygsval& e) { Ställ(f, e); }, f.mm);
    }
};

std::vector<std::string> Läsfel(const std::vector<Ritning>& logg, const Ritverktygsfigur& figur, const Diagramfall& f) {
    const Kategorier k = f.verktyg == 3 ? Kategorier::Inga : f.verktyg == 6 ? Kategorier::Linje : Kategorier::EnStorlek;
    return Läsfel(logg, figur.ruta.x, figur.ruta.y, figur.ruta.sida, f.rubrik, f.xText, f.yText, k);
}

// The long texts at the smallest, a middle and the largest printed size,
// and texts drawn at random at sizes drawn at random.
TEST_F(Axeldiagramtexter, AxeltexternaLäsesVidSinaAxlar) {
    std::vector<Diagramfall> fall;
    for (const Diagramfall& f : Långa())
        for (int mm : {40, 80, 190}) {
            fall.push_back(f);
            fall.back().mm = mm;
        }
    for (const Diagramfall& f : Slumpade(60, 138)) fall.push_back(f);
    for (const Diagramfall& f : fall) {
        SCOPED_TRACE(f.namn + " " + std::to_string(f.mm) + " mm: \"" + f.rubrik.toStdString() + "\" / \"" +
                     f.yText.toStdString() + "\" / \"" + f.xText.toStdString() + "\"");
        const std::optional<Ritverktygsfigur> figur = Rita(f);
        ASSERT_TRUE(figur.has_value());
        const std::vector<std::string> fel = Läsfel(yta.Logg(), *figur, f);
        EXPECT_TRUE(fel.empty()) << Lista(fel);
    }
}

// The reading catches each fault planted in a good figure's recording, just
// past what a reader takes: the y text moved among the category texts or
// beside the x text, set on the heading's row a row and a fifth from it (two rows and
// a half pass), one category text a point smaller than the others, the y
// text a third of a blank from a category on its row (two categories that
// meet pass), the x text a point larger than the
// y text, every category below 6 points (which the reading lets pass: the
// scale numbers and categories of a small figure are the tool's own).
TEST_F(Axeldiagramtexter, LäsningenFinnerPlanteradeFel) {
    const Diagramfall f = Långa()[2];   // the bar chart of school subjects
    const std::optional<Ritverktygsfigur> figur = Rita(f);
    ASSERT_TRUE(figur.has_value());
    const Ritverktygsfönster::Ritruta ruta = figur->ruta;
    const std::vector<Ritning> god = yta.Logg();
    const auto läs = [&](const std::vector<Ritning>& logg) { return Läsfel(logg, *figur, f); };
    ASSERT_TRUE(läs(god).empty()) << Lista(läs(god));
    const auto finner = [](const std::vector<std::string>& fel, const char* vad) {
        return std::any_of(fel.begin(), fel.end(), [&](const std::string& s) { return s.find(vad) != std::string::npos; });
    };
    const auto index = [&](const std::function<bool(const Ritning&)>& p) {
        for (std::size_t i = 0; i < god.size(); ++i)
            if (god[i].slag == Ritslag::Text && p(god[i])) return i;
        ADD_FAILURE() << "ingen sådan text";
        return std::size_t{0};
    };
    const auto under = [&](const Ritning& d) { return d.y1 > ruta.y + 0.85 * ruta.sida; };
    const auto kategori = [&](int k) {
        return index([&](const Ritning& d) { return under(d) && !d.text.isEmpty() && kÄmnen[k].startsWith(d.text); });
    };
    const std::size_t yi = index([&](const Ritning& d) { return d.text == f.yText; });
    const std::size_t ri = index([&](const Ritning& d) { return d.text == f.rubrik; });
    const std::size_t xi = index([&](const Ritning& d) { return d.text == f.xText; });
    const std::size_t k2 = kategori(2), k3 = kategori(3);
    const auto mått = [&](const Ritning& d, const QString& text) {
        return MätText(d.läge.typsnitt, static_cast<double>(d.läge.storlek), d.läge.fet, text);
    };

    // Among the category texts under the x axis, and on the x text's row
    // a blank before it.
    std::vector<Ritning> l = god;
    l[yi].x1 = god[k2].x1;
    l[yi].y1 = god[k2].y1;
    EXPECT_TRUE(finner(läs(l), "närmare x-axeln") && finner(läs(l), "närmare texten")) << Lista(läs(l));
    l = god;
    l[yi].y1 = god[xi].y1;
    l[yi].x1 = god[xi].x1 - mått(l[yi], QStringLiteral(" ")).bredd - mått(l[yi], f.yText).bredd;
    EXPECT_TRUE(finner(läs(l), "närmare x-texten")) << Lista(läs(l));
    // On the heading's row before it, a row and a fifth apart; two rows and
    // a half apart it reads as a text of its own.
    for (const double rader : {1.2, 2.5}) {
        l = god;
        l[yi].y1 = god[ri].y1;
        l[yi].läge.storlek = god[ri].läge.storlek;
        const double rad = mått(l[yi], f.yText).höjd();
        l[yi].x1 = god[ri].x1 - rader * rad - mått(l[yi], f.yText).bredd;
        EXPECT_EQ(finner(läs(l), "läses ihop med rubriken"), rader < 2) << rader << Lista(läs(l));
    }
    // One category a point smaller than the rest.
    l = god;
    l[k2].läge.storlek = god[k2].läge.storlek - 1;
    EXPECT_TRUE(finner(läs(l), "under x-axeln i olika storlek")) << Lista(läs(l));
    // The y text, in the categories' type on their row, a third of a blank
    // after a category's ink reads as one with it; two categories that
    // meet, each cut to its own slot, do not.
    l = god;
    l[yi].läge = god[k3].läge;
    l[yi].y1 = god[k3].y1;
    l[yi].x1 = TextensBläck(god[k2]).right() + mått(god[k3], QStringLiteral(" ")).bredd / 3 -
               (TextensBläck(l[yi]).left() - god[yi].x1);
    EXPECT_TRUE(finner(läs(l), "läses som en")) << Lista(läs(l));
    l = god;
    l[k3].x1 = TextensBläck(god[k2]).right() - (TextensBläck(god[k3]).left() - god[k3].x1);
    EXPECT_FALSE(finner(läs(l), "läses som en")) << Lista(läs(l));
    // The x text a point larger than the y text.
    l = god;
    l[xi].läge.storlek = god[xi].läge.storlek + 1;
    EXPECT_TRUE(finner(läs(l), "axeltexterna i olika storlek")) << Lista(läs(l));
    // The y text and the heading below 6 points.
    l = god;
    l[yi].läge.storlek = l[ri].läge.storlek = 5.9f;
    const std::vector<std::string> små = läs(l);
    EXPECT_TRUE(finner(små, (citat(f.yText) + " i 5.9").c_str()) && finner(små, (citat(f.rubrik) + " i 5.9").c_str()))
        << Lista(små);
}

// --- The category texts worked out from the charts' rules -----------------------

// A category text as printed, or as the chart's rule sets it: the text,
// its size and the x of its centre.
struct Kategoritext {
    QString text;
    double storlek, mitt;
    bool vidKanten = false;   // its place reaches under the arrowhead or out of the square
};

double Avrunda(double v) { return std::nearbyint(v); }   // halves to even

double Bredd(double pt, const QString& text) { return MätText(QStringLiteral("Arial"), pt, false, text).bredd; }

// The longest beginning of a text at most w wide, a character at a time.
QString Början(double pt, const QString& text, double w) {
    QString b;
    for (const QChar c : text) {
        if (Bredd(pt, b + c) > w) break;
        b += c;
    }
    return b;
}

// The category texts a case's chart prints, worked out from the tools'
// rules: the counting rows; the slots between round(x0 + 0.15 B) and
// round(x0 + 0.90 B) shared in whole twips; the bar chart's texts at the
// larger of 4 and round(5 B / 2250) points, centred 0.64 into the slot; the
// stick chart's at B * 20 / 9000, centred in the slot; each line-chart
// text from 12 points down one point at a time until it is narrower than
// its slot, its row no higher than the room over the x text, or below the
// bound round(15 B / 9000) (5 where that is under 7), centred in the slot. A text still wider than its slot is cut to its
// longest beginning that fits; one of which nothing fits prints nothing.
std::vector<Kategoritext> VäntadeKategoritexter(const Diagramfall& f, double x0, double y0, double B, double& w) {
    QStringList texter;
    const int rader = f.verktyg == 4 ? 12 : f.verktyg == 5 ? 20 : 21;
    for (int i = 0; i < std::min<int>(rader, static_cast<int>(f.kategorier.size())); ++i)
        if (!f.kategorier[i].isEmpty()) texter << f.kategorier[i];
    const int n = static_cast<int>(texter.size());
    std::vector<Kategoritext> ut;
    if (n == 0) return ut;
    const double start = Avrunda(x0 + 0.15 * B), slut = Avrunda(x0 + 0.90 * B);
    w = Avrunda((slut - start) / n);
    for (int i = 0; i < n; ++i) {
        double pt = 0;
        if (f.verktyg == 4) {
            pt = std::max(4.0, Avrunda(5 * B / 2250));
        } else if (f.verktyg == 5) {
            pt = static_cast<double>(static_cast<float>(B * 20 / 9000));
        } else {
            double golv = Avrunda(15 * B / 9000);
            if (golv < 7) golv = 5;
            // A row higher than the room over the x text counts as too wide.
            const double xrad = f.xText.trimmed().isEmpty()
                                    ? 0.0
                                    : MätText(QStringLiteral("Arial"), std::max(25 * B / 9000, 6.0), false, f.xText).höjd();
            const double rum = y0 + B - xrad - (Avrunda(y0 + 0.85 * B) + 0.01 * B);
            pt = 12;
            do pt -= 1;
            while (!((Bredd(pt, texter[i]) < w && MätText(QStringLiteral("Arial"), pt, false, texter[i]).höjd() <= rum) ||
                     pt < golv));
        }
        const QString text = Bredd(pt, texter[i]) > w ? Början(pt, texter[i], w) : texter[i];
        const double andel = f.verktyg == 4 ? 0.64 : 0.5;
        const double mitt = start + i * w + andel * w;
        const double rad = MätText(QStringLiteral("Arial"), pt, false, text).höjd();
        const double nere = Avrunda(y0 + 0.85 * B) + 0.01 * B + rad;
        if (!text.isEmpty())
            ut.push_back({text, pt, mitt, mitt + Bredd(pt, text) / 2 + rad > x0 + 0.91 * B || nere > y0 + B});
    }
    return ut;
}

// The category texts as printed: the chart prints them after everything
// else it writes, so they are the texts at the end of the recording back
// to the last one the axes wrote (a scale number left of the y axis at
// 0.15 B, the heading, an axis text or a piece of one), in the order
// printed, wherever the label rule left each.
std::vector<std::size_t> Kategoriindex(const std::vector<Ritning>& logg, const Diagramfall& f, double x0, double B) {
    std::vector<std::size_t> index;
    for (std::size_t i = logg.size(); i-- > 0;) {
        const Ritning& d = logg[i];
        if (d.slag != Ritslag::Text || d.text.isEmpty()) continue;
        const double pt = static_cast<double>(d.läge.storlek);
        const bool axlarnas = d.x1 + MätText(d.läge.typsnitt, pt, d.läge.fet, d.text).bredd < x0 + 0.15 * B ||
                              d.text == f.xText || (HarBokstav(d.text) && (OrdUr(d.text, f.rubrik) || OrdUr(d.text, f.yText)));
        if (axlarnas) break;
        index.insert(index.begin(), i);
    }
    return index;
}

std::vector<Kategoritext> TrycktaKategoritexter(const std::vector<Ritning>& logg, const Diagramfall& f, double x0,
                                                double B) {
    std::vector<Kategoritext> ut;
    for (std::size_t i : Kategoriindex(logg, f, x0, B)) {
        const Ritning& d = logg[i];
        const double pt = static_cast<double>(d.läge.storlek);
        ut.push_back({d.text, pt, d.x1 + MätText(d.läge.typsnitt, pt, d.läge.fet, d.text).bredd / 2});
    }
    return ut;
}

// Each difference between the texts worked out and the printed ones, in
// the order printed: the text, its size, and its middle more than a tenth
// of a slot w from where it was worked out. A text whose place would come
// within a row's height of the x axis's arrowhead (from x0 + 0.91 B), or
// reach below the square's foot, is moved by the label rule and may be set smaller,
// down to seven tenths: there only the text must agree.
std::vector<std::string> Kategoriskillnader(const std::vector<Kategoritext>& väntade,
                                            const std::vector<Kategoritext>& tryckta, double w) {
    std::vector<std::string> fel;
    if (väntade.size() != tryckta.size())
        fel.push_back(std::to_string(tryckta.size()) + " texter tryckta, " + std::to_string(väntade.size()) + " väntade");
    for (std::size_t i = 0; i < std::min(väntade.size(), tryckta.size()); ++i) {
        const Kategoritext &v = väntade[i], &t = tryckta[i];
        const bool vidPilen = v.vidKanten;
        const bool storlekFel = vidPilen ? t.storlek > v.storlek + 1e-3 || t.storlek < 0.7 * v.storlek - 1e-3
                                         : std::abs(v.storlek - t.storlek) > 1e-3;
        if (v.text != t.text || storlekFel || (!vidPilen && std::abs(v.mitt - t.mitt) > 0.1 * w)) {
            std::ostringstream s;
            s << "plats " << i + 1 << ": tryckt " << citat(t.text) << " " << t.storlek << " pt mitt " << t.mitt
              << ", väntad " << citat(v.text) << " " << v.storlek << " pt mitt " << v.mitt;
            fel.push_back(s.str());
        }
    }
    return fel;
}

// Many and long names at narrow widths: short and long names, months,
// degrees and words with Swedish letters, up to each tool's number of
// categories, from 25 to 120 mm (most under 60). Narrower, the label rule
// moves the last texts off the x axis's arrowhead.
std::vector<Diagramfall> Kategorifall(int antal, unsigned frö) {
    static const QStringList namn{
        "Fia", "Höjd", "80°", "Al", "Bo", "Ida", "Mohammed", "Olivia", "Ulla-Britt", "Ö", "Åsa", "Matematik",
        "Idrott och hälsa", "Hemkunskap", "Januari", "Februari", "Mars", "Maj", "September", "WWW", "iii", "1:a",
        "Mg", "Au", "12,5 %", "Längdhopp"};
    std::mt19937 slump(frö);
    const auto tal = [&slump](int a, int b) { return std::uniform_int_distribution<int>(a, b)(slump); };
    std::vector<Diagramfall> fall;
    for (int i = 0; i < antal; ++i) {
        Diagramfall f;
        f.verktyg = 4 + i % 3;
        f.namn = std::string(Verktygsnamn(f.verktyg)) + "-kategori-" + std::to_string(i);
        f.rubrik = QStringLiteral("Resultat");
        f.xText = tal(0, 2) == 0 ? QString() : QStringLiteral("Elev");
        f.yText = QStringLiteral("Antal");
        for (int k = tal(1, FlestKategorier(f.verktyg)); k > 0; --k) f.kategorier << namn[tal(0, static_cast<int>(namn.size()) - 1)];
        f.mm = tal(0, 3) == 0 ? tal(60, 120) : tal(25, 60);
        fall.push_back(f);
    }
    return fall;
}

QStringList TolvMånader() {
    return QString::fromUtf8("Januari Februari Mars April Maj Juni Juli Augusti September Oktober November December")
        .split(u' ');
}

// The bar, stick and line tools print every category text as their rules
// set it: many and long names at narrow widths, the twelve months at 40 mm
// and the long cases of the review at 40, 80 and 190 mm.
TEST_F(Axeldiagramtexter, KategoritexternaSomDiagrammensRegler) {
    std::vector<Diagramfall> fall = Kategorifall(300, 143);
    for (const Diagramfall& f : Långa())
        for (int mm : {40, 80, 190})
            if (f.verktyg != 3) {
                fall.push_back(f);
                fall.back().mm = mm;
            }
    fall.push_back({"linje-tolv-manader", 6, QString::fromUtf8("Nederbörd"), QStringLiteral("Månad"), QStringLiteral("mm"),
                    TolvMånader(), 40});
    int skillnader = 0;
    for (const Diagramfall& f : fall) {
        SCOPED_TRACE(f.namn + " " + std::to_string(f.mm) + " mm: " + f.kategorier.join(u' ').toStdString());
        const std::optional<Ritverktygsfigur> figur = Rita(f);
        ASSERT_TRUE(figur.has_value());
        const double B = figur->ruta.sida;
        double w = 0;
        const std::vector<Kategoritext> väntade = VäntadeKategoritexter(f, figur->ruta.x, figur->ruta.y, B, w);
        const std::vector<std::string> fel =
            Kategoriskillnader(väntade, TrycktaKategoritexter(yta.Logg(), f, figur->ruta.x, B), w);
        skillnader += static_cast<int>(fel.size());
        EXPECT_TRUE(fel.empty()) << Lista(fel);
    }
    EXPECT_EQ(skillnader, 0);
}

// The comparison fails a chart that sets its category texts in one size
// and cuts each to it, and one that cuts each text a blank short of its
// slot: the months at 40 mm (all at the rule's smallest size there), the
// bar tool's "Fia", "Höjd" and "80°" in twelve slots and a line chart of
// short and long names at 80 mm.
TEST_F(Axeldiagramtexter, KategorijämförelsenFinnerEnStorlekOchKortareTexter) {
    const Diagramfall månader{"linje-tolv-manader", 6, QString::fromUtf8("Nederbörd"), QStringLiteral("Månad"),
                              QStringLiteral("mm"), TolvMånader(), 40};
    QStringList tolv;
    for (int i = 0; i < 4; ++i) tolv << QStringLiteral("Fia") << QString::fromUtf8("Höjd") << QString::fromUtf8("80°");
    const Diagramfall staplar{"stapel-fia", 4, QStringLiteral("Resultat"), QStringLiteral("Elev"), QStringLiteral("Antal"),
                              tolv, 40};
    const Diagramfall blandade{"linje-blandade", 6, QStringLiteral("Resultat"), QStringLiteral("Elev"),
                               QStringLiteral("Antal"),
                               QStringList{"Al", QString::fromUtf8("Idrott och hälsa"), "Bo", "Mohammed", "Olivia"}, 80};
    int olikaStorlekar = 0;
    for (const Diagramfall& f : {månader, staplar, blandade}) {
        SCOPED_TRACE(f.namn);
        const std::optional<Ritverktygsfigur> figur = Rita(f);
        ASSERT_TRUE(figur.has_value());
        const double B = figur->ruta.sida;
        double w = 0;
        const std::vector<Kategoritext> väntade = VäntadeKategoritexter(f, figur->ruta.x, figur->ruta.y, B, w);
        const std::vector<Ritning> god = yta.Logg();
        ASSERT_TRUE(Kategoriskillnader(väntade, TrycktaKategoritexter(god, f, figur->ruta.x, B), w).empty());
        const std::vector<std::size_t> rad = Kategoriindex(god, f, figur->ruta.x, B);
        ASSERT_EQ(rad.size(), väntade.size());
        // The texts printed again at a size, each cut to a width, centred where they were.
        const auto omtryckt = [&](const std::function<double(std::size_t)>& storlek, double bredd) {
            std::vector<Ritning> l = god;
            for (std::size_t k = 0; k < rad.size(); ++k) {
                Ritning& d = l[rad[k]];
                const double mitt = d.x1 + Bredd(static_cast<double>(d.läge.storlek), d.text) / 2;
                const QString hel = f.kategorier[static_cast<qsizetype>(k)];
                const double pt = storlek(k);
                d.läge.storlek = static_cast<float>(pt);
                d.text = Bredd(pt, hel) > bredd ? Början(pt, hel, bredd) : hel;
                d.x1 = mitt - Bredd(pt, d.text) / 2;
            }
            return Kategoriskillnader(väntade, TrycktaKategoritexter(l, f, figur->ruta.x, B), w);
        };
        // One size for all, the smallest the rule gave any text, where the
        // rule gives more than one; the bar chart's one size is its own
        // rule: there the plant's one size is a point smaller.
        double minst = 1e9, störst = 0;
        for (const Kategoritext& k : väntade) minst = std::min(minst, k.storlek), störst = std::max(störst, k.storlek);
        if (f.verktyg == 4) minst -= 1;
        if (minst < störst) {
            ++olikaStorlekar;
            EXPECT_FALSE(omtryckt([minst](std::size_t) { return minst; }, w).empty());
        }
        // Each text at its own size but cut a blank short of its slot.
        const auto egen = [&väntade](std::size_t k) { return väntade[k].storlek; };
        EXPECT_FALSE(omtryckt(egen, w - Bredd(väntade.front().storlek, QStringLiteral(" "))).empty());
        EXPECT_TRUE(omtryckt(egen, w).empty());
    }
    EXPECT_EQ(olikaStorlekar, 2);
}

// A review sheet: the cases drawn through the tool's own drawing path onto a
// picture, three to a row, each at its printed size scaled to one cell.
void Granskningsblad(const std::vector<Diagramfall>& fall, const QString& namn,
                     const std::function<std::optional<Ritverktygsfigur>(const Diagramfall&)>& rita) {
    constexpr int ruta = 560, textrad = 26, mellan = 24, kolumner = 3;
    const int rader = (static_cast<int>(fall.size()) + kolumner - 1) / kolumner;
    QImage blad(mellan + kolumner * (ruta + mellan), mellan + rader * (ruta + textrad + mellan), QImage::Format_RGB32);
    blad.fill(Qt::white);
    QPainter målare(&blad);
    QFont liten = SkapaTypsnitt(QStringLiteral("Arial"), 9, false);
    liten.setPixelSize(15);
    målare.setFont(liten);
    for (std::size_t i = 0; i < fall.size(); ++i) {
        std::optional<Ritverktygsfigur> figur = rita(fall[i]);
        ASSERT_TRUE(figur.has_value());
        const double s = figur->ruta.sida, m = s / 20;
        const double skala = ruta * 1440.0 / (s + 2 * m);
        BildYta bild(figur->ruta.x + s + m, figur->ruta.y + s + m, skala);
        {
            MedUt bildUt(bild);
            rita(fall[i]);
        }
        const int x = mellan + static_cast<int>(i % kolumner) * (ruta + mellan);
        const int y = mellan + static_cast<int>(i / kolumner) * (ruta + textrad + mellan);
        const double px = skala / 1440.0;
        målare.drawImage(QRect(x, y, ruta, ruta), bild.BildRef(),
                         QRect(static_cast<int>((figur->ruta.x - m) * px), static_cast<int>((figur->ruta.y - m) * px), ruta, ruta));
        målare.setPen(QColor(200, 200, 200));
        målare.drawRect(x, y, ruta, ruta);
        målare.setPen(Qt::black);
        målare.drawText(x, y + ruta + textrad - 6, QString::fromStdString(fall[i].namn + " " + std::to_string(fall[i].mm) + " mm"));
    }
    målare.end();
    QDir().mkpath(QStringLiteral(ZOK_ARTEFAKTER));
    EXPECT_TRUE(blad.save(QStringLiteral(ZOK_ARTEFAKTER "/") + namn));
}

// One sheet per tool: its long texts at 80 and 40 mm and two of the random
// cases.
TEST_F(Axeldiagramtexter, Granskningsblad) {
    const std::vector<Diagramfall> slumpade = Slumpade(60, 138);
    for (int verktyg = 3; verktyg <= 6; ++verktyg) {
        std::vector<Diagramfall> fall;
        for (const int mm : {80, 40})
            for (const Diagramfall& f : Långa())
                if (f.verktyg == verktyg) {
                    fall.push_back(f);
                    fall.back().mm = mm;
                }
        for (const Diagramfall& f : slumpade)
            if (f.verktyg == verktyg && fall.size() < 6) fall.push_back(f);
        Granskningsblad(fall, QStringLiteral("axeldiagram-%1.png").arg(QString::fromUtf8(Verktygsnamn(verktyg))),
                        [this](const Diagramfall& f) { return Rita(f); });
    }
}

// A review sheet of the twelve months in a line chart at 40 and 80 mm, and
// the bar tool's "Fia", "Höjd" and "80°" in twelve bars at 40 mm.
TEST_F(Axeldiagramtexter, GranskningsbladTolvMånader) {
    const QStringList månader = TolvMånader();
    QStringList tolv;
    for (int i = 0; i < 4; ++i) tolv << QStringLiteral("Fia") << QString::fromUtf8("Höjd") << QString::fromUtf8("80°");
    std::vector<Diagramfall> fall{
        {"linje-tolv-manader", 6, QString::fromUtf8("Nederbörd"), QString::fromUtf8("Månad"), QStringLiteral("mm"), månader, 40},
        {"linje-tolv-manader", 6, QString::fromUtf8("Nederbörd"), QString::fromUtf8("Månad"), QStringLiteral("mm"), månader, 80},
        {"stapel-fia", 4, QStringLiteral("Resultat"), QStringLiteral("Elev"), QStringLiteral("Antal"), tolv, 40},
    };
    Granskningsblad(fall, QStringLiteral("linjediagram-tolv-manader.png"), [this](const Diagramfall& f) { return Rita(f); });
}

}  // namespace
}  // namespace zok::test
