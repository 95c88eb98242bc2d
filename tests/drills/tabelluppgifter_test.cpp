// The table drill's items: every answer recomputed from its question over
// many sheets of both families (all forms, negative ranges, both ways of
// drawing), the zero rules, the listing and its repeats, the counts, the
// texts character for character and numbers beyond 16 bits.
#include "tests/drills/ekvationslasare.h"

#include "core/slump.h"
#include "core/txt.h"
#include "drills/tables/tabelluppgifter.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace zok::test {
namespace {

using drill::KontrolleraPar;

struct Läst {
    int form;
    long long A, B;
};

// The form, A and B read back from the texts of one item.
Läst LäsTabell(Tabellfamilj familj, const drill::Kontroll& k) {
    const auto& t = k.svar.tal;
    const QChar op = k.fråga.op;
    const int plats = k.blank;   // 0 X, 1 Y, 2 Z
    if (familj == Tabellfamilj::AdditionSubtraktion) {
        const int bas = op == u'+' ? 1 : 4;
        return {bas + (plats == 2 ? 0 : plats == 1 ? 1 : 2), *t[0], *t[1]};
    }
    if (op == u'·') return {1 + (plats == 2 ? 0 : plats == 1 ? 1 : 2), *t[0], *t[1]};
    // P ÷ B = A: the blank in the numerator is form 4, the quotient 5, the divisor 6.
    return {plats == 0 ? 4 : plats == 2 ? 5 : 6, *t[2], *t[1]};
}

// The zero rules, written out: form 2 needs A, forms 3-5 B, form 6 both.
bool TillåtenEnligtReglerna(int f, long long A, long long B) {
    if (f == 2) return A != 0;
    if (f >= 3 && f <= 5) return B != 0;
    if (f == 6) return A != 0 && B != 0;
    return true;
}

Tabellval Val(Tabellfamilj familj, std::initializer_list<int> former, int aMin, int aMax, int bMin, int bMax) {
    Tabellval v;
    v.familj = familj;
    for (int f : former) v.former[static_cast<std::size_t>(f)] = true;
    v.AMin = static_cast<Heltal>(aMin);
    v.AMax = static_cast<Heltal>(aMax);
    v.BMin = static_cast<Heltal>(bMin);
    v.BMax = static_cast<Heltal>(bMax);
    return v;
}

void KontrolleraBlad(const Tabellval& val, int n) {
    const std::vector<Tabelluppgift> blad = SlumpaTabellUppgifter(val, n);
    ASSERT_EQ(static_cast<int>(blad.size()), n);
    for (const Tabelluppgift& u : blad) {
        const QString fråga = Tabellfråga(val.familj, u), svar = Tabellsvar(val.familj, u);
        const drill::Kontroll k = KontrolleraPar(fråga, svar, true);
        ASSERT_TRUE(k.ok) << k.fel.toStdString() << ": " << fråga.toStdString() << " | " << svar.toStdString();
        const Läst l = LäsTabell(val.familj, k);
        EXPECT_EQ(l.form, u.Uppgiftsform) << fråga.toStdString();
        EXPECT_TRUE(val.former[static_cast<std::size_t>(l.form)]) << fråga.toStdString();
        EXPECT_TRUE(l.A >= val.AMin && l.A <= val.AMax && l.B >= val.BMin && l.B <= val.BMax) << fråga.toStdString();
        EXPECT_TRUE(TillåtenEnligtReglerna(l.form, l.A, l.B)) << fråga.toStdString();
    }
}

TEST(Tabelluppgifter, SvarenRäknasOmUrFrågornaIBådaFamiljerna) {
    using F = Tabellfamilj;
    struct Intervall {
        int aMin, aMax, bMin, bMax;
    };
    // Listed (at most 100 combinations) and drawn one by one, with negative
    // numbers and zeros in the ranges.
    const Intervall intervall[] = {{1, 4, 1, 4},   {-3, 3, -2, 2},     {-12, -1, 2, 9}, {0, 2, 0, 2},
                                   {-40, 40, -9, 9}, {-300, 300, 1, 12}, {5, 5, -7, -7}, {-1, 1, -1, 1}};
    int blad = 0;
    for (F familj : {F::AdditionSubtraktion, F::MultiplikationDivision}) {
        for (int mask = 1; mask < 64; mask += 3) {
            for (const Intervall& i : intervall) {
                Tabellval val = Val(familj, {}, i.aMin, i.aMax, i.bMin, i.bMax);
                for (int f = 1; f <= 6; ++f) val.former[static_cast<std::size_t>(f)] = (mask >> (f - 1)) & 1;
                if (!KanSlumpas(val)) continue;
                StandardSlump().Frö(static_cast<std::uint64_t>(blad + 1));
                KontrolleraBlad(val, 1 + blad % 100);
                ++blad;
            }
        }
    }
    EXPECT_GT(blad, 300);
}

TEST(Tabelluppgifter, AllaFormerEttTillFyraGerVarjeUppgiftEnGång) {
    for (Tabellfamilj familj : {Tabellfamilj::AdditionSubtraktion, Tabellfamilj::MultiplikationDivision}) {
        const Tabellval val = Val(familj, {1, 2, 3, 4, 5, 6}, 1, 4, 1, 4);
        EXPECT_EQ(AntalOlika(val), 96);
        EXPECT_EQ(AntalTillåtna(val), 96);
        StandardSlump().Frö(3);
        const std::vector<Tabelluppgift> blad = SlumpaTabellUppgifter(val, 96);
        std::set<std::tuple<int, int, int>> sedda;
        for (const Tabelluppgift& u : blad) sedda.insert({u.Uppgiftsform, u.A, u.B});
        EXPECT_EQ(sedda.size(), 96u);
        // Shuffled: not in the order of the listing.
        EXPECT_FALSE(blad.front().Uppgiftsform == 1 && blad.front().A == 1 && blad.front().B == 1 &&
                     blad[1].Uppgiftsform == 1 && blad[1].A == 1 && blad[1].B == 2);
    }
}

// Form 2 leaves out A = 0: nine combinations, six items. A sheet of nine is
// the six shuffled items and then the first three again.
TEST(Tabelluppgifter, NollreglernaOchUpprepningenNärBladetÄrLängre) {
    const Tabellval val = Val(Tabellfamilj::MultiplikationDivision, {2}, 0, 2, 0, 2);
    EXPECT_EQ(AntalOlika(val), 9);
    EXPECT_EQ(AntalTillåtna(val), 6);
    StandardSlump().Frö(5);
    const std::vector<Tabelluppgift> blad = SlumpaTabellUppgifter(val, 9);
    std::set<std::pair<int, int>> sedda;
    for (int j = 0; j < 6; ++j) {
        EXPECT_NE(blad[static_cast<std::size_t>(j)].A, 0);
        sedda.insert({blad[static_cast<std::size_t>(j)].A, blad[static_cast<std::size_t>(j)].B});
    }
    EXPECT_EQ(sedda.size(), 6u);
    for (int j = 6; j < 9; ++j) {
        EXPECT_EQ(blad[static_cast<std::size_t>(j)].A, blad[static_cast<std::size_t>(j - 6)].A);
        EXPECT_EQ(blad[static_cast<std::size_t>(j)].B, blad[static_cast<std::size_t>(j - 6)].B);
    }

    // Each form's rule, counted exactly.
    const Tabellval alla = Val(Tabellfamilj::AdditionSubtraktion, {1, 2, 3, 4, 5, 6}, -1, 1, 0, 3);
    const long long väntat[] = {0, 12, 8, 9, 9, 9, 6};
    for (int f = 1; f <= 6; ++f) EXPECT_EQ(AntalTillåtnaIForm(alla, f), väntat[f]) << f;

    // No admissible value: a draw could never end, a listing gives nothing.
    EXPECT_FALSE(KanSlumpas(Val(Tabellfamilj::AdditionSubtraktion, {3}, 1, 200, 0, 0)));
    EXPECT_FALSE(KanSlumpas(Val(Tabellfamilj::AdditionSubtraktion, {6}, 0, 0, 0, 5)));
    EXPECT_FALSE(KanSlumpas(Val(Tabellfamilj::MultiplikationDivision, {1, 3}, 1, 200, 0, 0)));
    // Listed, the other form gives items.
    EXPECT_TRUE(KanSlumpas(Val(Tabellfamilj::AdditionSubtraktion, {1, 3}, 1, 3, 0, 0)));
}

// Above 100 combinations each item is drawn alone: repeats may come.
TEST(Tabelluppgifter, EnskildaDragningarÖverHundra) {
    const Tabellval val = Val(Tabellfamilj::AdditionSubtraktion, {1, 2, 3, 4, 5, 6}, 1, 5, 1, 5);
    EXPECT_EQ(AntalOlika(val), 150);
    std::map<std::tuple<int, int, int>, int> antal;
    StandardSlump().Frö(9);
    for (int blad = 0; blad < 20; ++blad)
        for (const Tabelluppgift& u : SlumpaTabellUppgifter(val, 100)) ++antal[{u.Uppgiftsform, u.A, u.B}];
    EXPECT_EQ(antal.size(), 150u);   // every item comes up
    int upprepade = 0;
    for (const auto& [u, n] : antal) upprepade += n > 1;
    EXPECT_GT(upprepade, 0);
}

Tabelluppgift U(int f, int A, int B) { return {static_cast<Byte>(f), static_cast<Heltal>(A), static_cast<Heltal>(B)}; }

TEST(Tabelluppgifter, TexternaTeckenFörTecken) {
    using F = Tabellfamilj;
    struct Fall {
        F familj;
        int f, A, B;
        const char* fråga;
        const char* svar;
    };
    const Fall fall[] = {
        {F::AdditionSubtraktion, 1, 7, -3, "#7  +  (-3)  = .........# ", "#7 + (-3) = Ó4Ò# "},
        {F::AdditionSubtraktion, 1, -3, 7, "#-3  +  7  = .........# ", "#-3 + 7 = Ó4Ò# "},
        {F::AdditionSubtraktion, 3, 2, 5, "# ......... +  5  = 7# ", "#Ó2Ò + 5 = 7# "},
        {F::AdditionSubtraktion, 5, 9, 4, "#9  - ......... = 5# ", "#9 - Ó4Ò = 5# "},
        {F::MultiplikationDivision, 1, -2, 3, "#(-2)  ·  3   = ..........         # ", "#(-2)  ·  3   =  Ó-6Ò# "},
        {F::MultiplikationDivision, 1, 2, 3, "#2  ·  3   = ..........         # ", "#2  ·  3   =  Ó 6Ò# "},
        {F::MultiplikationDivision, 4, 2, 3, "#ß           ÷ 3¶ =  2# ", "#ß Ó 6Ò ÷ 3¶ =  2# "},
        {F::MultiplikationDivision, 6, -2, 3, "#ß -6 ÷           ¶ = -2# ", "#ß -6 ÷ Ó 3Ò¶ = -2# "},
    };
    for (const Fall& c : fall) {
        EXPECT_EQ(Tabellfråga(c.familj, U(c.f, c.A, c.B)), QString::fromUtf8(c.fråga)) << c.f;
        EXPECT_EQ(Tabellsvar(c.familj, U(c.f, c.A, c.B)), QString::fromUtf8(c.svar)) << c.f;
    }
    EXPECT_EQ(Tabellrubrik(F::AdditionSubtraktion), QStringLiteral("Huvudräkning addition och subtraktion med hela tal"));
    EXPECT_EQ(TabellNamnrad(), QStringLiteral("Namn: ") + QString(65, u'.') + QStringLiteral("  Klass: ") +
                                   QString(10, u'.'));
}

// Products and ranges beyond 16 bits are worked out wide, and a range of
// more than 32767 values is drawn from.
TEST(Tabelluppgifter, TalSomInteRymsISextonBitar) {
    const Tabellval stora = Val(Tabellfamilj::MultiplikationDivision, {1, 5}, 150, 250, 150, 250);
    EXPECT_EQ(AntalOlika(stora), 2 * 101 * 101);
    EXPECT_EQ(Tabellsvar(stora.familj, U(1, 250, 250)), QStringLiteral("#250  ·  250   =  Ó 62500Ò# "));
    StandardSlump().Frö(11);
    KontrolleraBlad(stora, 100);
    const Tabellval bred = Val(Tabellfamilj::AdditionSubtraktion, {1, 4}, -20000, 20000, -32768, 32767);
    EXPECT_EQ(AntalOlika(bred), 2LL * 40001 * 65536);
    KontrolleraBlad(bred, 100);
    const Tabellval ytter = Val(Tabellfamilj::MultiplikationDivision, {1, 4}, -32768, -32768, -32768, -32768);
    EXPECT_EQ(Tabellsvar(ytter.familj, U(1, -32768, -32768)),
              QStringLiteral("#(-32768)  ·  (-32768)   =  Ó 1073741824Ò# "));
}

}  // namespace
}  // namespace zok::test
