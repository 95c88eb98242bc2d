// A review sheet of the height-weight diagram: the question and answer
// figures of types 1 and 2, drawn with the real fonts onto an image kept in
// the build directory (artefakter/bmi-diagram.png) for a person to look at.

#include "../momentfixtur.h"

#include "core/utyta.h"
#include "platform/qtyta.h"

#include <QDir>
#include <QImage>

namespace zok::test {
namespace {

class BmiGranskning : public Momentfixtur {};

TEST_F(BmiGranskning, GranskningsbladAvDeFyraFigurerna) {
    constexpr double b = 5000, mellan = 500, marg = 600;
    BildYta yta(2 * marg + 4 * b + 3 * mellan, 2 * marg + b, 144);
    MedUt ut(yta);
    int i = 0;
    for (int typ : {1, 2}) {
        GenereraMedFrö(65, typ, 3);
        for (const char* bild : {"f", "s"}) {
            const double x = marg + i * (b + mellan);
            ++i;
            const Uppgiftsplats& p = Plats(1);
            yta.SetFontName(QStringLiteral("Times New Roman"));
            yta.SetDrawWidth(1);
            yta.SetCurrentX(x);
            yta.SetCurrentY(marg);
            KörUppgift(65, static_cast<Byte>(typ), 1, false, QString::fromLatin1(bild), p.FigurParameter,
                       p.FigurParameterSvar, static_cast<float>(b));
            EXPECT_FLOAT_EQ(yta.CurrentX(), static_cast<float>(x));
        }
    }
    yta.EndDoc();
    const QImage bild = yta.Bild();
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    QDir().mkpath(mapp);
    EXPECT_TRUE(bild.save(mapp + QStringLiteral("/bmi-diagram.png")));
}

}  // namespace
}  // namespace zok::test
