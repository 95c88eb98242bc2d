// The drawing tools' preview shows the texts the paper will: each tool on
// random settings (the teacher's labels, long titles and axis texts among
// them, values, switches and printed size), its figure drawn for the paper
// on a new recording surface with the paper's measures, as a print job
// starts, then its window's own preview button clicked as the teacher does,
// the picture holding the drawing state an earlier preview may have left.
// Every text the labels' rule wrote on the paper is written on the preview
// too, character for character, as often, and as large for the size of its
// figure: a text cut, broken, left out or set smaller to fit is cut,
// broken, left out or set smaller alike on both.
#include "figurmomentfixtur.h"
#include "ritverktygsfigurer.h"
#include "ritverktygsfixtur.h"
#include "textblack.h"
#include "core/figurtexter.h"
#include "core/ritverktygsval.h"
#include "core/utyta.h"
#include "platform/fonster.h"
#include "platform/inspelningsyta.h"
#include "platform/kontroller.h"
#include "platform/teckensnitt.h"
#include "tests/support/skriptadedialoger.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>
#include <set>
#include <sstream>
#include <string>

namespace zok::test {
namespace {

constexpr int kFrön = 100;

// Each text the rule wrote, without the blanks at its ends, with its size
// (a point is 20 twips) in thousandths of the side of the figure's square:
// "Väder i (25)" is a text of 7,2 points in a square of 5650 twips.
std::multiset<QString> SkrivnaTexter(double sida) {
    std::multiset<QString> texter;
    for (const Textplats& t : Textplatser())
        texter.insert(t.text.trimmed() + QStringLiteral(" (") +
                      QString::number(std::lround(static_cast<double>(t.storlek) * 20 / sida * 1000)) +
                      QStringLiteral(")"));
    Textplatser().clear();
    return texter;
}

// The texts one side holds more often than the other, each as often as it
// is over.
QStringList Överskott(const std::multiset<QString>& a, const std::multiset<QString>& b) {
    QStringList över;
    for (auto it = a.begin(); it != a.end(); it = a.upper_bound(*it))
        for (std::size_t k = b.count(*it); k < a.count(*it); ++k) över << QStringLiteral("\"") + *it + QStringLiteral("\"");
    return över;
}

// A print job's surface: new for every figure, measuring as the paper does,
// the highest ink of a text too, as the preview's picture and the printer
// know it, so that a typeset word stands where it prints.
void SomPapper(InspelningsYta& papper) {
    MätSomPapper(papper);
    papper.SättMätare([](const QString& text, const Ritläge& l) {
        const double pt = static_cast<double>(l.storlek);
        const Typsnittsmått m = MätText(l.typsnitt, pt, l.fet, text);
        return Textmått{m.bredd, m.höjd(), Bläcktopp(l.typsnitt, pt, l.fet, text)};
    });
}

class RitverktygensFörhandsbild : public Ritverktygsfixtur, public testing::WithParamInterface<int> {};

TEST_P(RitverktygensFörhandsbild, SkriverPapperetsTexter) {
    const int verktyg = GetParam();
    int ritade = 0;
    std::vector<std::string> olika;
    for (int frö = 1; frö <= kFrön; ++frö) {
        Textplatser().clear();
        InspelningsYta jobb;
        SomPapper(jobb);
        std::optional<Ritverktygsfigur> figur;
        {
            const MedUt ut(jobb);
            figur = RitaRitverktyg(verktyg, frö, 3);
        }
        if (!figur) continue;
        ++ritade;
        const std::multiset<QString> papper = SkrivnaTexter(figur->ruta.sida);
        auto* bild = dynamic_cast<Bildruta*>(figur->fönster->KontrollMedNamn(QStringLiteral("pctRuta")));
        ASSERT_NE(bild, nullptr);
        Yta& förra = bild->Bild();
        förra.SetDrawWidth(4);
        förra.SetFontName(QStringLiteral("Arial"));
        förra.SetFontSize(16);
        förra.SetFontBold(true);
        förra.SetFontTransparent(false);
        QStringList visade;
        {
            // The preview leaves Ut() on the tool's picture: the fixture's
            // surface comes back.
            const MedUt tillbaka(Ut());
            SkriptadeDialoger dialoger;
            dialoger.TillåtAlla();
            Förhandsknapp(verktyg, *figur->fönster).Klicka();
            visade = dialoger.Visade();
        }
        // The square the preview drew in, as its window gives it.
        const std::optional<Ritverktygsfönster::Ritruta> ruta = figur->fönster->Figurrutan(1);
        ASSERT_TRUE(ruta.has_value()) << figur->inställning;
        const std::multiset<QString> förhand = SkrivnaTexter(ruta->sida);
        if (visade.isEmpty() && förhand == papper) continue;
        std::ostringstream s;
        s << "frö " << frö << ":";
        if (!visade.isEmpty()) s << " förhandsgranskningen vägrade: " << visade.join(QStringLiteral(" / ")).toStdString();
        if (const QStringList p = Överskott(papper, förhand); !p.isEmpty())
            s << " bara på papperet " << p.join(QStringLiteral(", ")).toStdString();
        if (const QStringList f = Överskott(förhand, papper); !f.isEmpty())
            s << " bara i förhandsbilden " << f.join(QStringLiteral(", ")).toStdString();
        s << "\n    " << figur->inställning;
        olika.push_back(s.str());
    }
    // Settings the tool takes come out of nearly every seed.
    EXPECT_GE(ritade, kFrön * 9 / 10) << RitverktygNamn(verktyg).toStdString();
    std::ostringstream s;
    for (std::size_t i = 0; i < olika.size() && i < 5; ++i) s << "\n  " << olika[i];
    EXPECT_TRUE(olika.empty()) << RitverktygNamn(verktyg).toStdString() << ": förhandsbilden skrev andra texter än "
                               << "papperet i " << olika.size() << " av " << ritade << " figurer" << s.str();
}

INSTANTIATE_TEST_SUITE_P(Ritverktyg, RitverktygensFörhandsbild, testing::Range(1, kRitVerktygAntal + 1),
                         [](const testing::TestParamInfo<int>& i) { return std::to_string(i.param); });

}  // namespace
}  // namespace zok::test
