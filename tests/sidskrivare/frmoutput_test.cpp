/*
 * Drives the output window through its own widgets: a click on the test button is checked by the
 * picture and the list of printed lines, a click on the back button by a callback standing in for
 * the start window.
 */
#include "typeset/fonster/frmoutput.h"

#include "core/utyta.h"

#include "qt_utskrift.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace zok;

namespace {

// Blank means opaque white in every pixel; an image of no size passes too.
bool Tom(const QImage& bild) {
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != qRgb(255, 255, 255)) return false;
    return true;
}

}  // namespace

TEST(Skrivarfönster, Utseende) {
    frmOutPut f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Output"));
    EXPECT_EQ(f.cmdSkriv->text(), QStringLiteral("Skriv texten med SkrivOrd"));
    EXPECT_EQ(f.cmdTillbaka->text(), QStringLiteral("Tillbaka till välkommen"));
    EXPECT_TRUE(f.Text1->text().startsWith(QStringLiteral("®54^3»¤")));
    EXPECT_TRUE(f.Text2->isReadOnly());
}

TEST(Skrivarfönster, TestknappenMedTomText) {
    frmOutPut f;
    f.Text1->clear();
    f.cmdSkriv->click();
    EXPECT_TRUE(Tom(f.Bild()));
    EXPECT_EQ(f.Utskrifter(), QStringList{QStringLiteral("Ordlängd = 0")});
    // The picture is not left as the output surface.
    EXPECT_FALSE(HarUt());

    f.Text1->setText(QStringLiteral("abc"));
    f.cmdSkriv->click();
    ASSERT_EQ(f.Utskrifter().size(), 2);
    EXPECT_TRUE(f.Utskrifter()[1].startsWith(QStringLiteral("Ordlängd = ")));
    // The prefix "Ordlängd = " is 11 characters, so mid(11) leaves just the number.
    EXPECT_GT(f.Utskrifter()[1].mid(11).toInt(), 0);
}

TEST(Skrivarfönster, TillbakaTillStartfönstret) {
    int visad = 0;
    frmOutPut::SättVisaStartfönster([&] { ++visad; });
    frmOutPut f;
    f.show();
    f.cmdTillbaka->click();
    EXPECT_EQ(visad, 1);
    EXPECT_FALSE(f.isVisible());
    // The callback is set on the class and captures the local visad by reference, so it must be
    // cleared before the test returns.
    frmOutPut::SättVisaStartfönster(nullptr);
}
