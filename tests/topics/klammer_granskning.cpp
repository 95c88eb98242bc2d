// A review sheet of the words of tests/topics/klammerord.h: each word's
// markup in plain text at the left and the word typeset at its right, at 12
// points with the real fonts, drawn three times as large onto an image kept
// in the build directory (artefakter/klammerord.png) for a person to read
// which parts print at the text's size and which smaller.

#include "klammerord.h"

#include "core/utyta.h"
#include "platform/qtyta.h"
#include "typeset/skrivord.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace zok::test {
namespace {

TEST(KlammerGranskning, GranskningsbladAvKlammerorden) {
    const auto& ord = Klammerorden();
    constexpr double rad = 900, marg = 600, mitt = 6000;
    BildYta yta(2 * marg + 11000, 2 * marg + static_cast<double>(ord.size()) * rad, 3 * 96.0);
    MedUt ut(yta);
    double y = marg;
    for (const Klammerord& k : ord) {
        yta.SetFontName(QStringLiteral("Courier New"));
        yta.SetFontSize(9);
        yta.SetFontBold(false);
        yta.SetCurrentX(marg);
        yta.SetCurrentY(y + 200);
        yta.Print(QString::fromUtf8(k.ord));
        yta.SetFontName(QStringLiteral("Arial"));
        yta.SetFontSize(kKlammerStorlek);
        SkrivOrd(mitt, y + 200, QString::fromUtf8(k.ord));
        y += rad;
    }
    yta.EndDoc();
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    QDir().mkpath(mapp);
    EXPECT_TRUE(yta.Bild().save(mapp + QStringLiteral("/klammerord.png")));
}

}  // namespace
}  // namespace zok::test
