// Topic 8 exercise 20, the normal curve's axis symbols: the mean in the bar
// notation is the letter with a bar over it (v̄), under the axis and in the
// explanation, never a parenthesis next to the letter.

#include "diagramfixtur.h"

#include "core/txt.h"

namespace zok::test::diagramtest {
namespace {

const QString kStrecket = QStringLiteral("v\u0304");   // v and the combining bar above it

// What a text shows for the mean's letter L: L̄ is the letter followed by
// the bar; the large parenthesis of the markup ("¯") or a plain "(" next to
// the letter is the old fault.
bool VisarParentesVid(const QString& text, const QString& L) {
    return text.contains(L + QChar(0xAF)) || text.contains(QChar(0xAF) + L) || text.contains(L + u'(') ||
           text.contains(u'(' + L + u' ');
}

TEST_F(Diagram, MedelvärdetMedStreckUnderAxeln) {
    // The four label pairs of the bar notation: the mean and one place more.
    for (const char* etiketter : {"0001010", "0001100", "0011000", "0101000"}) {
        SCOPED_TRACE(etiketter);
        Rita(20, "f", Txt("2v", etiketter));
        QStringList medel;
        for (const QString& t : yta.Texter())
            if (t.contains(u'v')) medel << t.trimmed();
        ASSERT_EQ(medel.size(), 2) << medel.join(u'|').toStdString();
        // One label is the mean alone, the other starts with it and goes on
        // with the sign of the offset.
        EXPECT_TRUE(medel.contains(kStrecket)) << medel.join(u'|').toStdString();
        for (const QString& t : medel) {
            EXPECT_TRUE(t.startsWith(kStrecket)) << t.toStdString();
            EXPECT_FALSE(VisarParentesVid(t, QStringLiteral("v"))) << t.toStdString();
        }
    }
}

TEST_F(Diagram, MedelvärdetMedStreckIFörklaringen) {
    int streck = 0, grekiska = 0;
    for (int frö = 1; frö <= 60; ++frö) {
        const Uppgiftsplats& p = MedFrö(20, frö);
        const QString& s = p.Svarstext;
        if (p.FigurParameter.startsWith(QStringLiteral("2v"))) {
            ++streck;
            // "skrivsättet v̄ medelvärdet" and the row of the place, "v̄ + á ...".
            EXPECT_TRUE(s.contains(Txt("skrivsättet ", kStrecket, " Ó"))) << s.toStdString();
            EXPECT_TRUE(s.contains(Txt(NyRad(), kStrecket, " "))) << s.toStdString();
            EXPECT_FALSE(VisarParentesVid(s, QStringLiteral("v"))) << s.toStdString();
        } else {
            ++grekiska;
            // "(Om mätvärdena t.ex. kallas L skrivs medelvärdet ibland i stället  L̄.)"
            const QStringList L = Fånga(s, "kallas (\\w) skrivs medelvärdet ibland i stället  (\\w)(.)\\.\\)");
            ASSERT_EQ(L.size(), 4) << s.toStdString();
            EXPECT_EQ(L[2], L[1]);
            EXPECT_EQ(L[3], QString(QChar(0x0304))) << s.toStdString();
        }
    }
    EXPECT_GT(streck, 10);
    EXPECT_GT(grekiska, 10);
}

}  // namespace
}  // namespace zok::test::diagramtest
