// The answer figure of exercise 39: the labelled rectangle inside its square
// on the recording surface for the extreme pairs and every unit, the same
// drawing from a string with points as with commas, the surface's position
// and pen given back; and a review sheet drawn with the real fonts, kept as
// artefakter/andragrad-39.png.

#include "topics/ekvationerandragraden/ekvationerandragraden.h"

#include "../momentfixtur.h"

#include "../../figures/geometrigranskning.h"

#include "core/figurskala.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "platform/qtyta.h"
#include "platform/teckensnitt.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>

#include <sstream>

namespace zok::test {
namespace {

// The figure texts' size divisor as the program's settings give it.
class Rektangelfigur : public Momentfixtur {
protected:
    void SetUp() override {
        Momentfixtur::SetUp();
        Kör().FigurTextDelare = 350;
    }
    void TearDown() override {
        ÅterställKörvärden();
        Momentfixtur::TearDown();
    }
};

const char* const kFall[] = {"2,2£2,1£m", "8,5£8,4£dm", "4,7£3£cm", "7,3£2,6£m", "5,2£2,9£dm", "8,4£2,1£cm"};

std::string Avtryck(const std::vector<Ritning>& logg) {
    std::ostringstream s;
    for (const Ritning& d : logg)
        s << static_cast<int>(d.slag) << " " << d.x1 << " " << d.y1 << " " << d.x2 << " " << d.y2 << " " << d.radie
          << " " << d.text.toStdString() << "\n";
    return s.str();
}

TEST_F(Rektangelfigur, InomKvadraten) {
    // The labels are placed by their measured width: measure as the page does.
    InspelningsYta yta;
    yta.SättMätare([](const QString& text, const Ritläge& l) {
        const Typsnittsmått m = MätText(l.typsnitt, static_cast<double>(l.storlek), l.fet, text);
        return Textmått{m.bredd, m.höjd()};
    });
    MedUt ut(yta);
    frmEkvationerAndraGraden& g = Generator<frmEkvationerAndraGraden>();
    constexpr float b = 3000;
    for (const char* fall : kFall) {
        SCOPED_TRACE(fall);
        const QString komma = QString::fromUtf8(fall);
        std::string avtryck[2];
        for (int i = 0; i < 2; ++i) {
            QString data = komma;
            if (i == 1) data.replace(u',', u'.');
            yta.TömLogg();
            yta.SetDrawWidth(1);
            yta.SetForeColor(QBColor(0));
            yta.SetCurrentX(500);
            yta.SetCurrentY(700);
            g.Nr39s(1, data, b);
            EXPECT_FLOAT_EQ(yta.CurrentX(), 500.0f);
            EXPECT_FLOAT_EQ(yta.CurrentY(), 700.0f);
            // The rectangle leaves the pen of its sides; the colour is kept.
            EXPECT_EQ(yta.DrawWidth(), Textstorlek(b, 2));
            EXPECT_EQ(yta.ForeColor(), QBColor(0));
            // Lines strictly inside; texts measured with the real font.
            std::vector<Ritning> linjer;
            for (const Ritning& d : yta.Logg()) {
                if (d.slag != Ritslag::Text) {
                    linjer.push_back(d);
                    continue;
                }
                // Ink starts after the leading blanks ("  x cm").
                const auto mät = [&](const QString& t) {
                    return MätText(d.läge.typsnitt, static_cast<double>(d.läge.storlek), d.läge.fet, t);
                };
                const Typsnittsmått m = mät(d.text);
                const qsizetype blanka = d.text.size() - QString(d.text).remove(QRegularExpression("^ +")).size();
                const double start = d.x1 + mät(QString(blanka, u' ')).bredd;
                EXPECT_TRUE(start >= 500 - 0.5 && d.x1 + m.bredd <= 500 + b + 0.5 && d.y1 >= 700 - 0.5 &&
                            d.y1 + m.höjd() <= 700 + b + 0.5)
                    << d.text.toStdString() << " at " << d.x1 << ", " << d.y1;
            }
            EXPECT_EQ(granskning::Utanför(linjer, 500, 700, 500 + b, 700 + b), "");
            EXPECT_FALSE(yta.Logg().empty());
            avtryck[i] = Avtryck(yta.Logg());
        }
        EXPECT_EQ(avtryck[0], avtryck[1]);
        // The three labels with the unit.
        const QStringList t = yta.Texter();
        const QString u = komma.section(u'£', 2);
        EXPECT_TRUE(t.join(u'|').contains(Txt("x ", u))) << t.join(u'|').toStdString();
        EXPECT_TRUE(t.join(u'|').contains(Txt(u, "²"))) << t.join(u'|').toStdString();
    }
}

TEST_F(Rektangelfigur, Granskningsblad) {
    constexpr double b = 2430, mellan = 500, marg = 600;
    constexpr int kolumner = 3;
    const int n = static_cast<int>(std::size(kFall));
    const int rader = (n + kolumner - 1) / kolumner;
    BildYta yta(2 * marg + kolumner * b + (kolumner - 1) * mellan, 2 * marg + rader * (b + mellan), 144);
    MedUt ut(yta);
    frmEkvationerAndraGraden& g = Generator<frmEkvationerAndraGraden>();
    for (int i = 0; i < n; ++i) {
        const double x = marg + (i % kolumner) * (b + mellan), y = marg + (i / kolumner) * (b + mellan);
        yta.SetFontName(QStringLiteral("Arial"));
        yta.SetFontSize(8);
        yta.SetCurrentX(x);
        yta.SetCurrentY(y + b + 150);
        yta.Print(QString::fromUtf8(kFall[i]));
        yta.SetFontSize(9);
        yta.SetFontTransparent(true);
        yta.SetCurrentX(x);
        yta.SetCurrentY(y);
        g.Nr39s(1, QString::fromUtf8(kFall[i]), static_cast<float>(b));
    }
    yta.EndDoc();
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    QDir().mkpath(mapp);
    EXPECT_TRUE(yta.Bild().save(mapp + QStringLiteral("/andragrad-39.png")));
}

}  // namespace
}  // namespace zok::test
