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
    // The limits each sum sign of the log was drawn with, in the order the
    // signs were drawn: the texts printed after the sign at less than its
    // size, up to the next text at its size or larger (the limits are set
    // at half the size in force at the sign).
    std::vector<QStringList> Summagränser() const {
        std::vector<QStringList> ut_;
        const std::vector<Ritning>& logg = ut.Logg();
        for (std::size_t i = 0; i < logg.size(); ++i) {
            const Ritning& r = logg[i];
            if (r.slag != Ritslag::Text || r.läge.typsnitt != QStringLiteral("Symbol") || r.text != QStringLiteral("S"))
                continue;
            QStringList gränser;
            for (std::size_t k = i + 1; k < logg.size(); ++k) {
                const Ritning& g = logg[k];
                if (g.slag != Ritslag::Text) continue;
                if (g.läge.storlek >= r.läge.storlek * 0.75f) break;
                gränser << g.text;
            }
            ut_.push_back(gränser);
        }
        return ut_;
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

// Every exercise that draws a sum sign without limits of its own shows it
// without limits, whatever sum exercise was generated or printed before it:
// topic 37's type 27 (limits 2 over 1) first, in the slot before it and,
// generated anew, in its own slot.
TEST_F(Summagränsark, EnSummaUtanGränserVisarInteFöregåendesGränser) {
    struct Fall {
        int moment, nr;
        int frågor, lösningar;   // its sum signs on the question and the answer sheet
    };
    // Read off the exercises' texts: 51:29's formula and its solution's
    // "( É )"; the spreadsheet's "symbolen É" and "Klicka på É".
    const Fall fall[] = {{51, 29, 1, 1}, {38, 20, 1, 0}, {38, 22, 1, 0}};
    for (const Fall& f : fall) {
        const std::string vem = std::to_string(f.moment) + ":" + std::to_string(f.nr);
        ÅterställGränser();
        KörUppgift(37, 27, 1, false);
        KörUppgift(Byte(f.moment), Byte(f.nr), 2, false);
        for (int i = 1; i <= 2; ++i) {
            Plats(i).Uppgiftsmoment = Byte(i == 1 ? 37 : f.moment);
            Plats(i).Uppgiftsnummer = Byte(i == 1 ? 27 : f.nr);
        }
        Valda().AntalValda = 2;
        ut.TömLogg();
        Ark("f");
        std::vector<QStringList> g = Summagränser();
        ASSERT_EQ(g.size(), std::size_t(1 + f.frågor)) << vem;
        EXPECT_EQ(g[0], (QStringList{QStringLiteral("2"), QStringLiteral("1")})) << vem;
        for (std::size_t k = 1; k < g.size(); ++k) EXPECT_TRUE(g[k].isEmpty()) << vem << ": " << g[k].join(u' ').toStdString();
        ut.TömLogg();
        Ark("s");
        g = Summagränser();
        ASSERT_EQ(g.size(), std::size_t(f.lösningar)) << vem;
        for (const QStringList& l : g) EXPECT_TRUE(l.isEmpty()) << vem << ": " << l.join(u' ').toStdString();

        // Generated anew in the slot that held 37:27, printed alone.
        KörUppgift(37, 27, 1, false);
        KörUppgift(Byte(f.moment), Byte(f.nr), 1, false);
        Plats(1).Uppgiftsmoment = Byte(f.moment);
        Plats(1).Uppgiftsnummer = Byte(f.nr);
        Valda().AntalValda = 1;
        ut.TömLogg();
        Ark("f");
        g = Summagränser();
        ASSERT_EQ(g.size(), std::size_t(f.frågor)) << vem;
        for (const QStringList& l : g) EXPECT_TRUE(l.isEmpty()) << vem << ": " << l.join(u' ').toStdString();
    }
}

}  // namespace
