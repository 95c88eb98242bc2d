// Real worksheets: PDF files and the preview image, with the fonts of the
// platform.
#include "core/layoutinstallningar.h"
#include "core/utyta.h"
#include "platform/qtyta.h"
#include "typeset/radbrytning.h"
#include "typeset/sidskrivare.h"
#include "typiska.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zok;
using namespace zok::test;

namespace {

// The pages of a PDF file: its page objects.
int PdfSidor(const QString& fil) {
    QFile f(fil);
    // No real page count is negative, so an unreadable file fails the comparison with the sheets'
    // sum instead of passing as empty.
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray data = f.readAll();
    int antal = 0;
    for (qsizetype p = data.indexOf("/Type /Page"); p >= 0; p = data.indexOf("/Type /Page", p + 1)) {
        // The search string is 11 characters long, so this is the character after it. An 's' there
        // means "/Type /Pages", a node of the page tree and not a page.
        const qsizetype efter = p + 11;
        if (efter < data.size() && data[efter] != 's') ++antal;
    }
    return antal;
}

class SidorPåPapper : public ::testing::Test {
protected:
    void SetUp() override {
        ÅterställUppgiftsplatser();
        ÅterställLayout();
        ÅterställSidor();
        Utdata() = Utläge{};
        Layout().Huvudrubrik = QStringLiteral("Bråk");
        Layout().Underrubrik = QStringLiteral("Förkorta och skriv i blandad form");
        ASSERT_TRUE(katalog.isValid());
    }
    void TearDown() override {
        ÅterställUppgiftsplatser();
        ÅterställLayout();
        ÅterställSidor();
        Utdata() = Utläge{};
    }
    // Question and answer sheets in one file; the pages of each.
    std::pair<int, int> Skriv(const QString& fil) {
        PdfYta pdf(fil);
        // ASSERT_TRUE needs a function returning void, so a failure here is recorded and the
        // writing goes on.
        EXPECT_TRUE(pdf.Aktiv());
        MedUt med(pdf, true);
        const int frågor = SkrivAllaSidor(QStringLiteral("f"), 1, true);
        // Breaks between the two sheets. Without it the first answer page would share the last
        // question page, and the file would hold one page less than the returned sum.
        pdf.NewPage();
        const int svar = SkrivAllaSidor(QStringLiteral("s"), 1, true);
        // Ends the document before the caller reads the file back in PdfSidor.
        pdf.EndDoc();
        return {frågor, svar};
    }
    QTemporaryDir katalog;
};

}  // namespace

TEST_F(SidorPåPapper, SidantalFörTrettioOchHundraUppgifter) {
    for (int antal : {30, 100}) {
        FyllTypiska(antal);
        // A start value above any expected sum, set anew for each number of exercises, so that one
        // column always passes and two and three are held against the count before.
        int förra = 1000;
        for (int kolumner : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << antal << " uppgifter, " << kolumner << " kolumner");
            Layout().AntalKolumnerFrågor = Layout().AntalKolumnerSvar = static_cast<Byte>(kolumner);
            const QString fil = katalog.filePath(QStringLiteral("ark%1_%2.pdf").arg(antal).arg(kolumner));
            const auto [frågor, svar] = Skriv(fil);
            EXPECT_TRUE(Sidor().AllaUppgifterSkrivna);
            EXPECT_EQ(PdfSidor(fil), frågor + svar);
            EXPECT_LE(frågor + svar, förra);
            EXPECT_GE(frågor, 1);
            förra = frågor + svar;
            if (kolumner == 3) {
                // Typical exercises: about a dozen pages for a hundred of them.
                if (antal == 100) {
                    // Wide limits, since the row breaks depend on the platform's fonts.
                    EXPECT_GE(frågor + svar, 5);
                    EXPECT_LE(frågor + svar, 20);
                }
            }
        }
    }
}

TEST_F(SidorPåPapper, EnSidaIFörhandsvisningen) {
    FyllTypiska(30);
    // The page window's scale for a window of 60 % of a 1080-dot screen.
    const double skala = 0.6 * 1080 * 15 / 16700.0;
    BildYta bild(11906 * skala, 16838 * skala);
    MedUt med(bild);
    Utdata().Blankett = QStringLiteral("f");
    SkrivEnSida(1, skala, false);
    const QImage b = bild.Bild();
    // Dark dots on the frame's left edge and in the first column's text.
    auto mörk = [&](double x, double y) {
        const int px = static_cast<int>(x * skala / 15), py = static_cast<int>(y * skala / 15);
        // The edge at 1200 falls on 46.56 and is cut to 46, while the line may be drawn on 47, so
        // a dot on either side will do.
        for (int dx = -1; dx <= 1; ++dx)
            if (qGray(b.pixel(px + dx, py)) < 128) return true;
        return false;
    };
    EXPECT_TRUE(mörk(1200, 8000));
    int mörka = 0;
    // Rows 89 to 154 and dots 50 to 158: right of the frame's edge at 46.56 and left of the
    // three-column line at 4200, about 163, so neither vertical line is counted.
    for (int y = static_cast<int>(2300 * skala / 15); y < static_cast<int>(4000 * skala / 15); ++y)
        for (int x = static_cast<int>(1300 * skala / 15); x < static_cast<int>(4100 * skala / 15); ++x)
            if (qGray(b.pixel(x, y)) < 128) ++mörka;
    EXPECT_GT(mörka, 50);
    // Whether 30 exercises fit on the page depends on the fonts, so either outcome is accepted.
    EXPECT_TRUE(Sidor().NästaSidaAktiv || Sidor().AllaUppgifterSkrivna);
}
