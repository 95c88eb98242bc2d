// A review sheet of the normal curve's axis symbols (topic 8 exercise 20):
// the question and answer pages of both notations, the mean written with a
// bar over the letter (v̄) and as µ, printed to a PDF and its pages kept as
// PNG images in the build directory (artefakter/) for a reviewer.
#include "tests/sidskrivare/granskningsblad.h"

#include "core/dispatcher.h"
#include "core/slump.h"
#include "core/uppgiftsplatser.h"

#include <gtest/gtest.h>

using namespace zok;

TEST(Granskningsblad, MedelvärdetsStreckPåPapper) {
    test::BörjaGranskningsblad(QStringLiteral("Gausskurvans axelsymboler"));

    // Three seeds of the bar notation and one of the Greek one.
    int i = 0, streck = 0, grekiska = 0;
    for (std::uint64_t frö = 1; frö <= 200 && (streck < 3 || grekiska < 1); ++frö) {
        StandardSlump().Frö(frö);
        KörUppgift(8, 20, static_cast<Byte>(i + 1), false);
        const bool medStreck = Plats(i + 1).FigurParameter.startsWith(QStringLiteral("2v"));
        if (medStreck ? streck >= 3 : grekiska >= 1) continue;
        ++(medStreck ? streck : grekiska);
        ++i;
        Plats(i).Uppgiftsmoment = 8;
        Plats(i).Uppgiftsnummer = 20;
    }
    ASSERT_EQ(i, 4);
    Valda().AntalValda = static_cast<Byte>(i);

    ASSERT_NO_FATAL_FAILURE(test::SkrivGranskningsblad(QStringLiteral("granskning_medelvarde")));
    Valda().AntalValda = 0;
}
