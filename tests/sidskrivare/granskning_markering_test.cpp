// A review sheet of the texts and figures that once printed markup codes or
// were hard to read: question and answer sheets of real exercises of
// topics 13, 22, 23, 30, 49 and 66 as a PDF, and its pages as PNG images,
// kept in the build directory (artefakter/) for a reviewer.
#include "tests/sidskrivare/granskningsblad.h"

#include "core/dispatcher.h"
#include "core/layoutinstallningar.h"
#include "core/slump.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "topics/moment.h"
#include "typeset/sidskrivare.h"

#include <gtest/gtest.h>

using namespace zok;

namespace {

struct Val {
    int moment, nr, frö;
};

}  // namespace

TEST(Granskningsblad, MarkeringOchFigurerPåPapper) {
    test::BörjaGranskningsblad(QStringLiteral("Index, exponenter, hakar och figurer"));

    // Topic 49 type 5 with the litre (square brackets) at seed 4.
    const Val val[] = {{13, 13, 1}, {66, 24, 1}, {66, 25, 2}, {66, 26, 3}, {49, 5, 4},  {49, 5, 11},
                       {23, 12, 1}, {23, 12, 2}, {30, 1, 1},  {22, 4, 1},  {22, 4, 2}};
    int i = 0;
    for (const Val& v : val) {
        ++i;
        StandardSlump().Frö(static_cast<std::uint64_t>(v.frö));
        KörUppgift(static_cast<Byte>(v.moment), static_cast<Byte>(v.nr), static_cast<Byte>(i), false);
        Plats(i).Uppgiftsmoment = static_cast<Byte>(v.moment);
        Plats(i).Uppgiftsnummer = static_cast<Byte>(v.nr);
    }
    Valda().AntalValda = static_cast<Byte>(i);

    ASSERT_NO_FATAL_FAILURE(test::SkrivGranskningsblad(QStringLiteral("granskning_markering_figurer")));

    Valda().AntalValda = 0;
    AvregistreraAllaMoment();
    ÅterställUppgiftsplatser();
    ÅterställLayout();
    ÅterställSidor();
    Utdata() = Utläge{};
}
