// Exercises as they reach the paper, with the real fonts: plain brackets
// mid-formula at the text's size, raised and lowered parts inside their
// row's room and beside their base, and the test sheets' text kept off
// their rules. Each case is written to a review PDF (with PNG pages) under
// artefakter/ and recorded with the real metrics for the checks.

#include "core/dispatcher.h"
#include "core/korvarden.h"
#include "core/layoutinstallningar.h"
#include "core/momenttabell.h"
#include "core/slump.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "platform/qtyta.h"
#include "platform/teckensnitt.h"
#include "tests/sidskrivare/figurvakt.h"
#include "tests/sidskrivare/nyttblad.h"
#include "tests/support/skriptadedialoger.h"
#include "topics/moment.h"
#include "typeset/sidskrivare.h"

#include <QDir>
#include <QFontMetricsF>
#include <QRectF>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace zok;

namespace {

struct Typ {
    int moment, nr;
};

constexpr std::uint64_t kFrö = 77;

// The chosen exercises in slots 1.., each generated from the same seed, or
// all from one run of the generator seeded once.
void Fyll(const std::vector<Typ>& typer, bool frövarje = true, bool svepfrö = false) {
    test::NyttBlad();
    ÅterställKörvärden();
    Urval& valda = Valda();
    Byte i = 0;
    StandardSlump().Frö(kFrö);
    for (const Typ& t : typer) {
        ++i;
        if (frövarje) StandardSlump().Frö(kFrö);
        // The conformance sweep's seed 77 of the type.
        if (svepfrö) StandardSlump().Frö(kFrö * 7919u + static_cast<std::uint64_t>(t.moment * 101 + t.nr));
        valda.ValtMoment[i] = static_cast<Byte>(t.moment);
        valda.ValtNummer[i] = static_cast<Byte>(t.nr);
        KörUppgift(static_cast<Byte>(t.moment), static_cast<Byte>(t.nr), i, false);
        Plats(i).Uppgiftsmoment = static_cast<Byte>(t.moment);
        Plats(i).Uppgiftsnummer = static_cast<Byte>(t.nr);
    }
    valda.AntalValda = i;
    Layout().Huvudrubrik = QStringLiteral("Granskning");
    Layout().Underrubrik = QStringLiteral("Tryckt på papper");
}

// Both sheets on the given surface.
void SkrivBåda(Yta& yta) {
    MedUt med(yta, true);
    Utdata().Blankett = QStringLiteral("f");
    const Layoutinställningar sparad = Layout();
    SkrivAllaSidor(QStringLiteral("f"), 1, true);
    yta.NewPage();
    Layout() = sparad;
    Utdata().Blankett = QStringLiteral("s");
    SkrivAllaSidor(QStringLiteral("s"), 1, true);
    yta.EndDoc();
}

// The box a recorded text takes on the paper, with the real metrics.
struct Ruta {
    double x0, y0, x1, y1;
    bool Skär(const Ritning& l, double in) const {
        const double lx0 = std::min(l.x1, l.x2), lx1 = std::max(l.x1, l.x2);
        const double ly0 = std::min(l.y1, l.y2), ly1 = std::max(l.y1, l.y2);
        return lx1 > x0 + in && lx0 < x1 - in && ly1 > y0 + in && ly0 < y1 - in;
    }
    bool Inom(const Ritning& r) const {
        return std::min(r.x1, r.x2) <= x0 && std::max(r.x1, r.x2) >= x1 && std::min(r.y1, r.y2) <= y0 &&
               std::max(r.y1, r.y2) >= y1;
    }
};
Ruta Textruta(const Ritning& t) {
    const Typsnittsmått m = MätText(t.läge.typsnitt, static_cast<double>(t.läge.storlek), t.läge.fet, t.text);
    return {t.x1, t.y1, t.x1 + m.bredd, t.y1 + m.höjd()};
}

using test::Figurvakt;

// The sheets recorded with the metrics of the PDF surface; the figures'
// primitives are marked in figurer.
std::vector<Ritning> Spela(const std::function<void()>& layout, std::vector<bool>* figurer = nullptr) {
    InspelningsYta ut(210.0 / 25.4 * 1440.0, 297.0 / 25.4 * 1440.0, 1440.0 / 600.0);
    Figurvakt vakt(ut);
    Figurritare* förra = SättFigurritare(&vakt);
    ut.SättMätare([](const QString& text, const Ritläge& l) {
        const Typsnittsmått m = MätText(l.typsnitt, static_cast<double>(l.storlek), l.fet, text);
        return Textmått{m.bredd, m.höjd()};
    });
    layout();
    test::SkriptadeDialoger dialoger;
    dialoger.TillåtMeddelande(QString());
    SkrivBåda(ut);
    SättFigurritare(förra);
    if (figurer) {
        figurer->assign(ut.Logg().size(), false);
        for (std::size_t i = 0; i < ut.Logg().size(); ++i) (*figurer)[i] = vakt.IFigur(i);
    }
    return ut.Logg();
}

// The review PDF and its pages as PNG files.
void Granska(const QString& namn, const std::function<void()>& layout) {
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER "/granskning116");
    ASSERT_TRUE(QDir().mkpath(mapp));
    const QString fil = mapp + QLatin1Char('/') + namn + QStringLiteral(".pdf");
    layout();
    {
        test::SkriptadeDialoger dialoger;
        dialoger.TillåtMeddelande(QString());
        PdfYta pdf(fil);
        ASSERT_TRUE(pdf.Aktiv());
        SkrivBåda(pdf);
    }
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("110"), fil,
                           mapp + QLatin1Char('/') + namn});
}

void Standardlayout() {}
void Rutigt() {
    Layout().KolumnLäge = false;
    Layout().Provblad = true;
    Layout().Rutig = true;
}

const std::vector<Typ> kKlamrar = {{53, 26}, {53, 25}, {23, 60}, {7, 13}};
const std::vector<Typ> kHöjder = {{4, 39}, {4, 26}, {7, 78}, {42, 7}, {60, 5}, {61, 24}, {51, 29}};

}  // namespace

TEST(Granskning116, Granskningsblad) {
    Fyll(kKlamrar);
    Granska(QStringLiteral("klamrar"), Standardlayout);
    Fyll(kHöjder);
    Granska(QStringLiteral("hojder"), Standardlayout);
    Fyll({{8, 20}, {8, 21}, {47, 1}, {47, 2}, {47, 3}});
    Granska(QStringLiteral("rutigt"), Rutigt);
    Fyll(kHöjder, true, true);
    Granska(QStringLiteral("hojder_svepfro"), Standardlayout);
}

// The parts of an axis-parallel rule that stay visible: the white blocks
// drawn after it (an opaque text background, a cleared block) hide what
// they cover.
std::vector<std::pair<double, double>> Synligt(const std::vector<Ritning>& logg, std::size_t k) {
    const Ritning& l = logg[k];
    const bool vågrät = l.y1 == l.y2;
    const double läge = vågrät ? l.y1 : l.x1;
    std::vector<std::pair<double, double>> delar{
        {vågrät ? std::min(l.x1, l.x2) : std::min(l.y1, l.y2), vågrät ? std::max(l.x1, l.x2) : std::max(l.y1, l.y2)}};
    for (std::size_t m = k + 1; m < logg.size(); ++m) {
        const Ritning& b = logg[m];
        if (b.slag == Ritslag::NySida) break;
        if (b.slag != Ritslag::Linje || b.form != Linjeform::FylldRuta || b.färg != QBColor(15)) continue;
        const double p0 = vågrät ? std::min(b.y1, b.y2) : std::min(b.x1, b.x2);
        const double p1 = vågrät ? std::max(b.y1, b.y2) : std::max(b.x1, b.x2);
        if (läge < p0 || läge > p1) continue;
        const double a = vågrät ? std::min(b.x1, b.x2) : std::min(b.y1, b.y2);
        const double e = vågrät ? std::max(b.x1, b.x2) : std::max(b.y1, b.y2);
        std::vector<std::pair<double, double>> kvar;
        for (auto [s0, s1] : delar) {
            if (s0 < a) kvar.emplace_back(s0, std::min(s1, a));
            if (s1 > e) kvar.emplace_back(std::max(s0, e), s1);
        }
        delar = std::move(kvar);
    }
    return delar;
}

// A squared test sheet of figure exercises and plain ones: no visible rule
// of the grid, and no separator, comes into or up to a label or a row of
// text (a margin of a quarter millimetre).
TEST(PapperKrockar, ProvbladetsTextOchLinjerKorsarInteVarandra) {
    Fyll({{8, 20}, {8, 21}, {47, 1}, {8, 20}, {47, 2}, {47, 3}});
    Plats(3).Skrivrader = 3;
    std::vector<bool> iFigur;
    const std::vector<Ritning> logg = Spela(Rutigt, &iFigur);
    std::vector<int> sida(logg.size(), 0);
    for (std::size_t i = 1; i < logg.size(); ++i) sida[i] = sida[i - 1] + (logg[i].slag == Ritslag::NySida);
    constexpr double marg = 15;
    int texter = 0, fel = 0;
    for (std::size_t i = 0; i < logg.size() && fel < 5; ++i) {
        const Ritning& t = logg[i];
        if (t.slag != Ritslag::Text || iFigur[i] || t.text.trimmed().isEmpty()) continue;
        ++texter;
        const Ruta r0 = Textruta(t);
        const Ruta r{r0.x0 - marg, r0.y0 - marg, r0.x1 + marg, r0.y1 + marg};
        for (std::size_t k = 0; k < logg.size(); ++k) {
            const Ritning& l = logg[k];
            if (sida[k] != sida[i] || l.slag != Ritslag::Linje || iFigur[k] || l.form != Linjeform::Linje ||
                (l.x1 != l.x2 && l.y1 != l.y2))
                continue;
            const bool vågrät = l.y1 == l.y2;
            const double läge = vågrät ? l.y1 : l.x1;
            if (läge <= (vågrät ? r.y0 : r.x0) || läge >= (vågrät ? r.y1 : r.x1)) continue;
            const double a = vågrät ? r.x0 : r.y0, e = vågrät ? r.x1 : r.y1;
            for (auto [s0, s1] : Synligt(logg, k)) {
                if (s1 <= a || s0 >= e) continue;
                ++fel;
                ADD_FAILURE() << "«" << t.text.toStdString() << "» vid (" << t.x1 << ", " << t.y1
                              << ") nås av linjen (" << l.x1 << ", " << l.y1 << ") - (" << l.x2 << ", " << l.y2
                              << ") bredd " << l.läge.linjebredd;
                break;
            }
        }
    }
    EXPECT_GT(texter, 50);
}

// Test sheets of every pattern: the text beside a question figure starts at
// least as far from the figure's ink as the exercise label (a row without a
// figure) starts from the frame's left edge. Charts that reach the right of
// their square (topic 8 exercises 1 and 3) and the triangles' "Enhet dm"
// (topic 62 exercises 1 and 3) are among them.
void Randigt() {
    Layout().KolumnLäge = false;
    Layout().Provblad = true;
    Layout().Randig = true;
}
void Omönstrat() {
    Layout().KolumnLäge = false;
    Layout().Provblad = true;
    Layout().Omönstrat = true;
}

TEST(PapperKrockar, TextenBredvidEnFigurHållerRadernasAvstånd) {
    const std::pair<const char*, void (*)()> blad[] = {{"rutigt", Rutigt}, {"linjerat", Randigt},
                                                       {"omonstrat", Omönstrat}};
    for (const auto& [namn, layout] : blad) {
        SCOPED_TRACE(namn);
        Fyll({{8, 1}, {8, 3}, {62, 1}, {62, 3}});
        std::vector<bool> iFigur;
        const std::vector<Ritning> logg = Spela(layout, &iFigur);
        // Only the question sheet has figures (these exercises have no
        // answer figure).
        const std::size_t slut = logg.size();
        // The frame's left edge: the leftmost vertical line outside the figures.
        double ram = 1e300;
        for (std::size_t i = 0; i < slut; ++i)
            if (!iFigur[i] && logg[i].slag == Ritslag::Linje && logg[i].form == Linjeform::Linje &&
                logg[i].x1 == logg[i].x2)
                ram = std::min(ram, logg[i].x1);
        int figurer = 0;
        for (std::size_t i = 0; i < slut; ++i) {
            if (iFigur[i] || logg[i].slag != Ritslag::Text || !logg[i].text.startsWith(QStringLiteral("Uppgift nr")))
                continue;
            const double rum = logg[i].x1 - ram;
            // The figure after the label, and the first row of text after it.
            std::size_t f = i + 1;
            while (f < slut && !iFigur[f]) ++f;
            if (f == slut) break;
            double bläck = -1e300;
            std::size_t k = f;
            for (; k < slut && iFigur[k]; ++k) {
                const Ritning& r = logg[k];
                if (r.slag == Ritslag::Linje) bläck = std::max({bläck, r.x1, r.x2});
                if (r.slag == Ritslag::Text && !r.text.trimmed().isEmpty()) {
                    const QString t = r.text;
                    const Ruta b = Textruta(r);
                    // Blanks after the text are no ink.
                    const QString efter = t.mid(t.lastIndexOf(t.trimmed().back()) + 1);
                    const double blank =
                        efter.isEmpty() ? 0.0
                                        : MätText(r.läge.typsnitt, static_cast<double>(r.läge.storlek), r.läge.fet,
                                                  efter)
                                              .bredd;
                    bläck = std::max(bläck, b.x1 - blank);
                }
            }
            while (k < slut && (logg[k].slag != Ritslag::Text || logg[k].text.trimmed().isEmpty())) ++k;
            ASSERT_LT(k, slut);
            ++figurer;
            EXPECT_GE(logg[k].x1 - bläck, rum - 1)
                << "«" << logg[k].text.toStdString() << "» " << logg[k].x1 - bläck << " twips från figuren, raderna "
                << rum;
            EXPECT_GT(rum, 100);
        }
        EXPECT_EQ(figurer, 4);
        Fyll({{8, 1}, {8, 3}, {62, 1}, {62, 3}});
        Granska(QStringLiteral("bredvid_") + QString::fromUtf8(namn), layout);
    }
}

// Topic 4 exercises 39 to 46 on the answer sheet: a parenthesis in a
// fraction's numerator ends above the bar and one in its denominator starts
// below it. The parentheses' ink is taken from the font's own glyph boxes.
TEST(PapperKrockar, ParenteserIBråkNårInteStrecket) {
    std::vector<Typ> typer;
    for (int frö = 0; frö < 4; ++frö)
        for (int nr = 39; nr <= 46; ++nr) typer.push_back({4, nr});
    Fyll(typer, false);
    const std::vector<Ritning> logg = Spela(Standardlayout);
    std::size_t start = 0;
    while (start < logg.size() && logg[start].slag != Ritslag::NySida) ++start;
    std::vector<const Ritning*> streck;
    for (std::size_t i = start; i < logg.size(); ++i) {
        const Ritning& l = logg[i];
        if (l.slag == Ritslag::Linje && l.form == Linjeform::Linje && l.y1 == l.y2 && std::abs(l.x2 - l.x1) < 4000)
            streck.push_back(&l);
    }
    int parenteser = 0, täljare = 0, nämnare = 0;
    for (std::size_t i = start; i < logg.size(); ++i) {
        const Ritning& t = logg[i];
        if (t.slag != Ritslag::Text || (!t.text.contains(QLatin1Char('(')) && !t.text.contains(QLatin1Char(')'))))
            continue;
        const Typsnittsmått m = MätText(t.läge.typsnitt, static_cast<double>(t.läge.storlek), t.läge.fet, t.text);
        // The glyph's box measured in a large size (whole pixels are fine
        // there) and scaled to the text's: its baseline lies the ascent
        // below the text's top.
        const QFontMetricsF fm(SkapaTypsnitt(t.läge.typsnitt, 400, t.läge.fet));
        const double skala = m.höjd() / (fm.ascent() + fm.descent());
        double topp = 1e300, botten = -1e300;
        for (QChar c : {QLatin1Char('('), QLatin1Char(')')}) {
            if (!t.text.contains(c)) continue;
            const QRectF r = fm.boundingRect(c);
            topp = std::min(topp, t.y1 + m.uppstapel + r.top() * skala);
            botten = std::max(botten, t.y1 + m.uppstapel + r.bottom() * skala);
        }
        ++parenteser;
        for (const Ritning* l : streck) {
            if (std::max(l->x1, l->x2) <= t.x1 || std::min(l->x1, l->x2) >= t.x1 + m.bredd) continue;
            const double halv = l->läge.linjebredd * (1440.0 / 600.0) / 2;
            // A numerator stands with its box bottom near the bar, a
            // denominator with its top.
            if (std::abs(t.y1 + m.höjd() - l->y1) < 0.3 * m.höjd()) {
                ++täljare;
                EXPECT_LT(botten, l->y1 - halv) << "«" << t.text.toStdString() << "» över strecket vid " << l->y1;
            } else if (std::abs(t.y1 - l->y1) < 0.3 * m.höjd()) {
                ++nämnare;
                EXPECT_GT(topp, l->y1 + halv) << "«" << t.text.toStdString() << "» under strecket vid " << l->y1;
            }
        }
    }
    EXPECT_GT(parenteser, 30);
    EXPECT_GT(täljare, 10);
    EXPECT_GT(nämnare, 10);
    Fyll(typer, false);
    Granska(QStringLiteral("brakparenteser"), Standardlayout);
}

// Topic 53 exercise 26 on paper: every bracket "]" of the worked solution's
// three ways is followed on its own line, at its own size, by the "·" and
// the factor after it ("[(-2) · (-4)] · (-3)").
TEST(PapperKrockar, KlammerMittIFormelnFöljsAvTextIHelStorlek) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext saknas";
    Fyll({{53, 26}});
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER "/granskning116");
    ASSERT_TRUE(QDir().mkpath(mapp));
    const QString fil = mapp + QStringLiteral("/moment53_26.pdf");
    {
        test::SkriptadeDialoger dialoger;
        PdfYta pdf(fil);
        ASSERT_TRUE(pdf.Aktiv());
        SkrivBåda(pdf);
    }
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), fil,
                                          QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    struct Ord {
        double x0, y0, x1, y1;
        QString text;
    };
    std::vector<Ord> ord;
    static const QRegularExpression re(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto m = re.globalMatch(html); m.hasNext();) {
        const auto t = m.next();
        ord.push_back({t.captured(1).toDouble(), t.captured(2).toDouble(), t.captured(3).toDouble(),
                       t.captured(4).toDouble(), t.captured(5)});
    }
    ASSERT_GT(ord.size(), 20u);
    int följda = 0;
    for (std::size_t k = 0; k + 2 < ord.size(); ++k) {
        const Ord& a = ord[k];
        if (!a.text.endsWith(QLatin1Char(']'))) continue;
        const Ord& b = ord[k + 1];
        const Ord& c = ord[k + 2];
        if (b.text != QStringLiteral("·")) continue;
        const double h = a.y1 - a.y0;
        EXPECT_NEAR(b.y1 - b.y0, h, 0.05 * h) << a.text.toStdString() << " " << b.text.toStdString();
        EXPECT_NEAR(c.y1 - c.y0, h, 0.05 * h) << a.text.toStdString() << " " << c.text.toStdString();
        EXPECT_NEAR(b.y1, a.y1, 0.05 * h);
        EXPECT_GT(b.x0, a.x1);
        ++följda;
    }
    // One bracket in each of the three ways is followed by a factor.
    EXPECT_GE(följda, 2);
}
