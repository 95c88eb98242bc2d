// The figures of topic 22 on the recording surface: ink inside the square,
// the position and the pen given back, type 4's label on its symmetry line,
// type 17's vertex drawn on the window's edge; and a review sheet of every
// figure kind at 9000 and 2700 twips, drawn with the real fonts and kept as
// artefakter/andragrad.png.

#include "topics/andragradskurvan/andragradskurvan.h"

#include "../momentfixtur.h"
#include "../rutblad.h"

#include "../../figures/geometrigranskning.h"

#include "core/korvarden.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "platform/qtyta.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <vector>

namespace zok::test {
namespace {

struct Figurslag {
    int typ;
    char bild;   // 'f' question, 's' answer
};
constexpr Figurslag kSlag[] = {{1, 's'}, {2, 's'}, {3, 's'}, {4, 'f'}, {4, 's'}, {16, 'f'},
                               {17, 'f'}, {18, 'f'}, {19, 'f'}, {20, 'f'}};

class Andragradsfigur : public Momentfixtur {
protected:
    void SetUp() override {
        Momentfixtur::SetUp();
        Kör().FigurTextDelare = 350;
    }
    void TearDown() override {
        ÅterställKörvärden();
        Momentfixtur::TearDown();
    }
    static void Rita(const Figurslag& s, const Uppgiftsplats& u, float b) {
        KörUppgift(22, Byte(s.typ), 1, false, QString(QChar(s.bild)), u.FigurParameter, u.FigurParameterSvar, b);
    }
};

TEST_F(Andragradsfigur, BläcketInomRutanOchLägetÅter) {
    InspelningsYta yta;
    MedUt ut(yta);
    for (const Figurslag& s : kSlag) {
        for (int frö = 1; frö <= 12; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(22, s.typ, frö);
            for (const float b : {2700.f, 9000.f}) {
                constexpr double X0 = 400, Y0 = 600;
                yta.TömLogg();
                yta.SetDrawWidth(1);
                yta.SetCurrentX(X0);
                yta.SetCurrentY(Y0);
                Rita(s, u, b);
                const std::string vem = "typ " + std::to_string(s.typ) + s.bild + " frö " + std::to_string(frö);
                EXPECT_GT(yta.Logg().size(), 20u) << vem;
                EXPECT_FLOAT_EQ(yta.CurrentX(), float(X0)) << vem;
                EXPECT_FLOAT_EQ(yta.CurrentY(), float(Y0)) << vem;
                EXPECT_EQ(yta.DrawWidth(), 1) << vem;
                EXPECT_EQ(granskning::Utanför(yta.Logg(), X0, Y0, X0 + b, Y0 + b, 0.02 * b), "") << vem << " " << b;
            }
        }
    }
}

TEST_F(Andragradsfigur, SymmetrilinjensEtikett) {
    InspelningsYta yta;
    MedUt ut(yta);
    // Zeros -5 and -1, a 0,9: the label centred on (-3, 3), ending in a blank.
    frmAndragradsKurvan& g = Generator<frmAndragradsKurvan>();
    yta.SetCurrentX(0);
    yta.SetCurrentY(0);
    g.Nr4s(1, QStringLiteral(" .9£ 5.4£ 4.5£-5£-1£-3"), 1200);
    bool funnen = false;
    for (const Ritning& d : yta.Logg())
        if (d.slag == Ritslag::Text && d.text == QStringLiteral("symmetrilinje ")) {
            funnen = true;
            EXPECT_LT(d.x1, 300);   // centred on x = -3, 300 twips from the left
            EXPECT_LT(d.y1, 300);   // around y = 3, 300 twips from the top
        }
    EXPECT_TRUE(funnen);
}

TEST_F(Andragradsfigur, VändpunktenPåFönstretsKant) {
    // 17 with p 3, k 9: y = -x² + 9 has its vertex (0, 9) on the top edge.
    InspelningsYta yta;
    MedUt ut(yta);
    yta.SetCurrentX(0);
    yta.SetCurrentY(0);
    Generator<frmAndragradsKurvan>().Nr17F(1, QStringLiteral("-1£0£9"), 1800);
    bool vid = false;
    for (const Ritning& d : yta.Logg())
        if (d.slag == Ritslag::Linje && d.x1 != d.x2 && std::fabs(d.y1) < 1 && std::fabs(d.x1 - 900) < 20) vid = true;
    EXPECT_TRUE(vid) << "no curve segment reaches the vertex at the top edge";
}

TEST_F(Andragradsfigur, KommaOchPunktGerSammaGraf) {
    // A figure string with decimal commas draws what the point form draws;
    // an empty third field reads as 0.
    const auto logg = [](const QString& data) {
        InspelningsYta yta;
        MedUt ut(yta);
        Generator<frmAndragradsKurvan>().Nr18F(1, data, 1800);
        return yta.Logg();
    };
    const auto a = logg(QStringLiteral("-0,25£1£0")), b = logg(QStringLiteral("-.25£1£"));
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_DOUBLE_EQ(a[i].x1, b[i].x1);
        EXPECT_DOUBLE_EQ(a[i].y2, b[i].y2);
    }
}

TEST_F(Andragradsfigur, Granskningsblad) {
    // One tile per figure kind (the surface's twips stay in 16-bit range),
    // the ten tiles put together into one sheet, two to a row.
    constexpr double stor = 9000, liten = 2700, mellan = 400, marg = 300;
    std::vector<QImage> rutor;
    for (int i = 0; i < int(std::size(kSlag)); ++i) {
        const Figurslag& s = kSlag[i];
        const Uppgiftsplats& u = GenereraMedFrö(22, s.typ, 3 + i);
        rutor.push_back(Figurruta(stor, liten, mellan, marg,
                                  Txt(s.typ, QChar(s.bild), ": ", s.bild == 'f' ? u.FigurParameter : u.FigurParameterSvar),
                                  [&](float bredd) { Rita(s, u, bredd); }));
    }
    EXPECT_TRUE(SparaRutblad(rutor, 2, QStringLiteral("andragrad.png")));
}

}  // namespace
}  // namespace zok::test
