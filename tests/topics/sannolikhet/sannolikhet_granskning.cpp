// The review sheet of the probability topic: the trees with eight, six and
// nine leaves, the question and answer grids of the two dice and the wheel of
// fortune, drawn with the real fonts onto build/artefakter/sannolikhet.png.

#include "../granskningsblad.h"

#include "core/dispatcher.h"
#include "core/korvarden.h"
#include "core/namn.h"
#include "core/slump.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "platform/qtyta.h"
#include "topics/moment.h"
#include "topics/sannolikhet/sannolikhet.h"

#include <cstdlib>

namespace zok {
namespace {

TEST(Sannolikhetgranskning, Granskningsblad) {
    ÅterställUppgiftsplatser();
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    using test::granskning::Ruta;
    const std::vector<Ruta> rutor = {
        {3, "f", QStringLiteral("kr£kl"), QStringLiteral("3f kr/kl")},
        {4, "s", QString::fromUtf8("2£2£3@£träff££bom££sax££sten££påse££sax££sten££påse£"), QStringLiteral("4s 2x3")},
        {4, "s", QString::fromUtf8("2£3£2@£1££x££2££träff££bom££träff££bom££träff££bom£"), QStringLiteral("4s 3x2")},
        {4, "s", QString::fromUtf8("2£3£3@£1££x££2££sax££sten££påse££sax££sten££påse££sax££sten££påse£"),
         QStringLiteral("4s 3x3")},
        {14, "f", QString(), QStringLiteral("14F")},
        {14, "s", QStringLiteral("7"), QStringLiteral("14s 7")},
        {15, "s", QStringLiteral("1£5"), QString::fromUtf8("15s högst 5")},
        {15, "s", QStringLiteral("0£9"), QStringLiteral("15s minst 9")},
        {16, "s", QStringLiteral("1£4"), QStringLiteral("16s en fyra")},
        {16, "s", QStringLiteral("2£0"), QStringLiteral("16s lika")},
        {17, "s", QStringLiteral("2"), QStringLiteral("17s 2")},
        {22, "f", QStringLiteral("10£20£15"), QStringLiteral("22F 45")},
        {22, "f", QStringLiteral("25£40£34"), QStringLiteral("22F 99")},
    };
    test::granskning::RitaGranskningsblad(50, rutor, QStringLiteral("sannolikhet.png"));
    AvregistreraAllaMoment();
    ÅterställKörvärden();
}

// The tree test drawn under the labels' rule at the seeds and widths of the
// label sweep (seed s draws at width 2700, 4200 or 8700 as s mod 3 is 0, 1
// or 2): one sheet per figure, build/artefakter/sannolikhet-trad-<seed>.png,
// its square framed in grey. ZOK_TRADPROV lists other seeds ("3,36,89").
TEST(Sannolikhetgranskning, Trädprovet) {
    ÅterställUppgiftsplatser();
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    Kör().FigurTextDelare = 350;
    std::vector<int> frön = {3, 6, 8, 20, 36, 67, 89};
    if (const char* v = std::getenv("ZOK_TRADPROV")) {
        frön.clear();
        for (const QString& t : QString::fromLatin1(v).split(QLatin1Char(','))) frön.push_back(t.toInt());
    }
    for (int frö : frön) {
        static constexpr double kBredd[] = {2700, 4200, 8700};
        const double W = kBredd[frö % 3], marg = 300;
        StandardSlump().Frö(static_cast<std::uint64_t>(frö));
        Byte nr = 1;
        {
            NamnIUppgift namn;
            frmSannolikhet().Nr99(nr, false);
        }
        BildYta yta(W + 2 * marg, W + 2 * marg + 300, W > 5000 ? 250 : 500);
        MedUt ut(yta);
        yta.SetDrawWidth(1);
        yta.SetForeColor(RGB(190, 190, 190));
        yta.Line(marg, marg, marg + W, marg + W, std::nullopt, Linjeform::Ruta);
        yta.SetForeColor(RGB(0, 0, 0));
        yta.SetFontName(QStringLiteral("Arial"));
        yta.SetFontSize(5);
        yta.SetCurrentX(marg);
        yta.SetCurrentY(marg + W + 60);
        yta.Print(Txt("frö ", frö, " ", Plats(1).FigurParameter.left(10)));
        yta.SetCurrentX(marg);
        yta.SetCurrentY(marg);
        EXPECT_TRUE(RitaFigurUtanNummer(50, 99, 'f', 1, Plats(1).FigurParameter, static_cast<float>(W)));
        yta.EndDoc();
        EXPECT_TRUE(yta.Bild().save(QStringLiteral(ZOK_ARTEFAKTER) + Txt("/sannolikhet-trad-", frö, ".png")));
    }
    AvregistreraAllaMoment();
    ÅterställUppgiftsplatser();
    ÅterställKörvärden();
}

}  // namespace
}  // namespace zok
