// The coefficient service's result lines where a line is longer than its
// row holds even at 6 points: at the window widths of the three screens a
// line of long numbers is set at 6 points on more rows, each row broken
// between terms, as full as its room allows and inside it, the line under
// it moved below its last row. Measured in the fonts the window prints with.
#include "tools/coefficients/resultatrader.h"

#include "core/yta.h"
#include "platform/inspelningsyta.h"
#include "platform/teckensnitt.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace zok::test {
namespace {

const QString kArial = QStringLiteral("Arial");

// A row's text as printed: its terms' pieces one after the other.
QString Radtext(const std::vector<Radterm>& termer, std::size_t från, std::size_t till) {
    QString s;
    for (std::size_t i = från; i < till; ++i)
        for (const Radbit& b : termer.at(i).bitar) s += b.text;
    return s;
}

double Bredd(const QString& text, double storlek) {
    return MätText(kArial, storlek, false, text.trimmed()).bredd;
}

TEST(Resultatrader, LångRadBrytsMellanTermerVidSexPunkterPåVarjeSkärm) {
    // Twelve numbers of 39 digits with a word between each: about twice
    // what a row of the widest window holds at 6 points.
    QStringList ord;
    for (int i = 0; i < 12; ++i) ord << QStringLiteral("300000000000000000000000000000000000000") << QStringLiteral("och");
    const QString text = ord.join(QLatin1Char(' '));
    for (const int skärmbredd : {1024, 1280, 1920}) {
        SCOPED_TRACE(skärmbredd);
        const double W = skärmbredd * kSkärmTwipsPerPunkt, H = W * 0.75;
        InspelningsYta y(W, H, kSkärmTwipsPerPunkt);
        y.SättMätare([](const QString& t, const Ritläge& l) {
            const Typsnittsmått m = MätText(l.typsnitt, static_cast<double>(l.storlek), l.fet, t);
            return Textmått{m.bredd, m.höjd()};
        });
        const Färg svart{0, 0, 0};
        const std::vector<Resultatrad> rader{
            {kArial, 20, false, 0.1 * W, 0.68 * H, std::numeric_limits<double>::infinity(), Texttermer(text, svart),
             QString()},
            {kArial, 20, false, 0.1 * W, 0.75 * H, std::numeric_limits<double>::infinity(),
             Texttermer(QStringLiteral("går genom punkterna"), svart), QString()}};
        Resultatyta yta;
        yta.minstaTopp = 0.66 * H;
        yta.nedersta = 0.81 * H;
        const double kant = W - 0.02 * W;
        yta.högerkant = [&](double, double, double) { return kant; };
        const std::vector<Radsättning> s = SättRaderna(y, rader, yta);
        ASSERT_EQ(s.size(), 2u);
        const Radsättning& r = s[0];
        EXPECT_EQ(r.storlek, 6.0);
        ASSERT_GE(r.början.size(), 2u) << "raden står på en rad";
        EXPECT_EQ(r.början.front(), 0u);
        const std::vector<Radterm>& termer = rader[0].termer;
        const double rum = kant - rader[0].x;
        for (std::size_t i = 0; i < r.början.size(); ++i) {
            const std::size_t från = r.början[i];
            const std::size_t till = i + 1 < r.början.size() ? r.början[i + 1] : termer.size();
            ASSERT_LT(från, till) << "rad " << i + 1 << " är tom";
            const QString rad = Radtext(termer, från, till);
            EXPECT_LE(Bredd(rad, 6), rum) << "rad " << i + 1 << " når förbi kanten: " << rad.toStdString();
            // Full: the next term would not have had room on it.
            if (till < termer.size()) {
                EXPECT_GT(Bredd(Radtext(termer, från, till + 1), 6), rum) << "rad " << i + 1 << " bröts för tidigt";
            }
        }
        // Every term on some row, in order, the whole text.
        EXPECT_EQ(Radtext(termer, 0, termer.size()).simplified(), text);
        // The line under it below its last row, and inside the area.
        EXPECT_GE(s[1].topp, r.topp + r.Höjd() - 1);
        EXPECT_LE(s[1].topp + s[1].Höjd(), yta.nedersta + 1);
        EXPECT_GE(r.topp, yta.minstaTopp - 1);
        // What is drawn stands where it was set: inside the room.
        for (std::size_t i = 0; i < rader.size(); ++i) RitaRaden(y, rader[i], s[i]);
        for (const Ritning& d : y.Logg()) {
            if (d.slag != Ritslag::Text || d.text.trimmed().isEmpty()) continue;
            EXPECT_GE(d.x1, rader[0].x - 1);
            EXPECT_LE(d.x1 + Bredd(d.text, static_cast<double>(d.läge.storlek)), kant + 1) << d.text.toStdString();
        }
    }
}

}  // namespace
}  // namespace zok::test
