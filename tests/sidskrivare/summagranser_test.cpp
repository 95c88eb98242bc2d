// The sum signs of a sheet show the limits each slot's exercise set, not
// those of the exercise generated last: topic 37's types 27 (limits 1 and
// 2), 14 (no limits) and 26 (no sum sign) in one selection.
#include "sidfixtur.h"

#include "core/dispatcher.h"
#include "topics/moment.h"
#include "typeset/grans.h"

using namespace zok;
using namespace zok::test;

namespace {

class Summagränsark : public Sidfixtur {
protected:
    void SetUp() override {
        Sidfixtur::SetUp();
        AvregistreraAllaMoment();
        RegistreraMomentgeneratorer();
        ÅterställGränser();
    }
    void TearDown() override {
        AvregistreraAllaMoment();
        ÅterställGränser();
        Sidfixtur::TearDown();
    }
    // The texts of the log that stand alone as one of the given limits.
    int Gränstexter(std::initializer_list<const char*> texter) const {
        int n = 0;
        for (const Ritning& r : ut.Logg())
            for (const char* t : texter) n += r.slag == Ritslag::Text && r.text == QString::fromUtf8(t);
        return n;
    }
};

TEST_F(Summagränsark, VarjePlatsVisarSinaEgnaGränser) {
    const int typer[] = {27, 14, 26};
    for (int i = 1; i <= 3; ++i) {
        KörUppgift(37, Byte(typer[i - 1]), Byte(i), false);
        Plats(i).Uppgiftsmoment = 37;
        Plats(i).Uppgiftsnummer = Byte(typer[i - 1]);
    }
    Valda().AntalValda = 3;
    // Whatever the tables hold when the sheet is drawn (a sum with a and b
    // from some other exercise), each slot loads its own limits.
    Gränser().SummagränsÖver[1] = QStringLiteral("b");
    Gränser().SummagränsUnder[1] = QStringLiteral("a");
    Gränser().AntalSummor = 1;
    EXPECT_EQ(Ark("f"), 1);
    EXPECT_EQ(Gränstexter({"a", "b"}), 0);
    EXPECT_GE(Gränstexter({"1"}), 1);
    EXPECT_GE(Gränstexter({"2"}), 1);
    // The answer sheet: only 14's answer has a sum sign, and it has no limits.
    ut.TömLogg();
    Gränser().SummagränsÖver[1] = QStringLiteral("b");
    Gränser().SummagränsUnder[1] = QStringLiteral("a");
    Ark("s");
    EXPECT_EQ(Gränstexter({"a", "b"}), 0);
    EXPECT_FALSE(Plats(3).Summor.satta);
    EXPECT_TRUE(Plats(1).Summor.satta);
    EXPECT_EQ(Plats(1).Summor.över[1], QStringLiteral("2"));
}

}  // namespace
