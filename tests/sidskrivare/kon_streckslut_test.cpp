// Topic 32 exercise 3's cone as it reaches the paper: no dash of the base's
// hidden arc shows just before a number of the figure on its row, where it
// reads as a minus ("-19"). The question sheet of 30 cones is printed to a
// PDF, its pages rendered at 600 dpi, and each number found on the page by
// the PDF's own text boxes; what is read is the ink.

#include "core/dispatcher.h"
#include "core/korvarden.h"
#include "core/layoutinstallningar.h"
#include "core/momenttabell.h"
#include "core/slump.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/qtyta.h"
#include "platform/teckensnitt.h"
#include "tests/sidskrivare/nyttblad.h"
#include "tests/support/skriptadedialoger.h"
#include "topics/moment.h"
#include "typeset/sidskrivare.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <vector>

using namespace zok;

namespace {

constexpr int kKoner = 30;
constexpr double kDpi = 600;

// A word of the PDF's text, in points from the page's top left.
struct Ord {
    int sida;   // from 1
    double x0, y0, x1, y1;
    QString text;
};

std::vector<Ord> Orden(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(60000));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression re(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<Ord> ord;
    int sida = 0;
    for (auto m = re.globalMatch(html); m.hasNext();) {
        const auto t = m.next();
        if (t.captured(5).isNull()) {
            ++sida;
            continue;
        }
        ord.push_back({sida, t.captured(1).toDouble(), t.captured(2).toDouble(), t.captured(3).toDouble(),
                       t.captured(4).toDouble(), t.captured(5)});
    }
    return ord;
}

QImage Sidan(const QString& pdf, int sida) {
    const QString namn = pdf.chopped(4) + QStringLiteral("-") + QString::number(sida);
    const QString n = QString::number(sida);
    EXPECT_EQ(QProcess::execute(QStringLiteral("pdftoppm"),
                                {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-gray"),
                                 QStringLiteral("-f"), n, QStringLiteral("-l"), n,
                                 QStringLiteral("-singlefile"), pdf, namn}),
              0);
    // A page at 600 dpi is larger than Qt reads by default.
    QImageReader läsare(namn + QStringLiteral(".pgm"));
    QImageReader::setAllocationLimit(512);
    return läsare.read().convertToFormat(QImage::Format_Grayscale8);
}

}  // namespace

TEST(KonPåPapper, IngetStreckFramförTaletPåDessRad) {
    for (const char* program : {"pdftotext", "pdftoppm"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
            GTEST_SKIP() << program << " saknas";
    test::NyttBlad();
    ÅterställKörvärden();
    Urval& valda = Valda();
    // One run of the generator: 30 cones of every slant and size.
    StandardSlump().Frö(77);
    for (Byte n = 1; n <= kKoner; ++n) {
        valda.ValtMoment[n] = 32;
        valda.ValtNummer[n] = 3;
        KörUppgift(32, 3, n, false);
        Plats(n).Uppgiftsmoment = 32;
        Plats(n).Uppgiftsnummer = 3;
    }
    valda.AntalValda = kKoner;
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER "/kon");
    ASSERT_TRUE(QDir().mkpath(mapp));
    const QString fil = mapp + QStringLiteral("/koner.pdf");
    {
        test::SkriptadeDialoger dialoger;
        dialoger.TillåtMeddelande(QString());
        PdfYta pdf(fil);
        ASSERT_TRUE(pdf.Aktiv());
        MedUt med(pdf, true);
        Utdata().Blankett = QStringLiteral("f");
        SkrivAllaSidor(QStringLiteral("f"), 1, true);
        pdf.EndDoc();
    }

    const double px = kDpi / 72;   // pixels to a point
    QImage bild;
    int sida = 0;
    int tal = 0, streck = 0;
    for (const Ord& o : Orden(fil)) {
        // The figure's numbers (its length and its radius) are in a small
        // type; the question's, in the text's.
        static const QRegularExpression siffror(QStringLiteral("^\\d+$"));
        if (!siffror.match(o.text).hasMatch() || o.y1 - o.y0 > 9) continue;
        if (o.sida != sida) bild = Sidan(fil, sida = o.sida);
        const auto svart = [&](int x, int y) { return bild.valid(x, y) && qGray(bild.pixel(x, y)) < 128; };
        // The number's ink inside its box.
        int vänster = bild.width(), topp = bild.height(), botten = -1;
        for (int y = static_cast<int>(o.y0 * px); y <= static_cast<int>(o.y1 * px); ++y)
            for (int x = static_cast<int>(o.x0 * px); x <= static_cast<int>(o.x1 * px); ++x)
                if (svart(x, y)) {
                    vänster = std::min(vänster, x);
                    topp = std::min(topp, y);
                    botten = std::max(botten, y);
                }
        ASSERT_GE(botten, topp) << "«" << o.text.toStdString() << "» utan bläck";
        ++tal;
        // A blank of the number's type: its share of the number's width.
        const double blank = (o.x1 - o.x0) * px * MätText(QStringLiteral("Arial"), 10, false, QStringLiteral(" ")).bredd /
                             MätText(QStringLiteral("Arial"), 10, false, o.text).bredd;
        // Ink closer than a blank before the digits, level with any of
        // them: low or high, a dash there reads as a minus.
        bool före = false;
        for (int y = topp; y <= botten && !före; ++y)
            for (int x = vänster - static_cast<int>(blank) + 1; x < vänster && !före; ++x) före = svart(x, y);
        if (före) {
            ++streck;
            ADD_FAILURE() << "«-" << o.text.toStdString() << "» på sidan " << o.sida << " vid (" << o.x0 << ", "
                          << o.y0 << ") pt";
        }
    }
    // Each cone's length and radius.
    EXPECT_EQ(tal, 2 * kKoner);
    EXPECT_EQ(streck, 0);
}
