// The quick sheet's items: every answer recomputed from its question over
// many sheets, the ranges of each level and form, distinct items, the exact
// number of different items at level 1, the worked texts character for
// character and the key that two different items can share.
#include "tests/drills/ekvationslasare.h"

#include "core/slump.h"
#include "core/txt.h"
#include "drills/quick/snabbuppgifter.h"

#include <gtest/gtest.h>

#include <set>

namespace zok::test {
namespace {

using drill::KontrolleraPar;

// The form read back from the equation: the operation, then where the blank is.
int FormAvTexten(const drill::Kontroll& k) {
    const int plats = k.blank == 2 ? 0 : k.blank == 1 ? 1 : 2;   // Z, Y, X
    const QChar op = k.fråga.op;
    const int bas = op == u'+' ? 1 : op == u'-' ? 4 : op == u'·' ? 7 : 10;
    return bas + plats;
}

struct LästUppgift {
    int form;
    long long A, B, R;
};

// A, B and R from the completed equation: A + B = R, R - B = A, A · B = R, R ÷ B = A.
LästUppgift Läs(const drill::Kontroll& k) {
    const auto& t = k.svar.tal;
    const int f = FormAvTexten(k);
    const bool omvänd = k.fråga.op == u'-' || k.fråga.op == u'÷';
    return {f, omvänd ? *t[2] : *t[0], *t[1], omvänd ? *t[0] : *t[2]};
}

// The ranges of the levels, written out from the description of the sheet.
QString IntervallFel(int nivå, const LästUppgift& u) {
    auto I = [](long long v, long long lo, long long hi) { return v >= lo && v <= hi; };
    const long long A = u.A, B = u.B;
    const bool negativ = A < 0 || B < 0;
    if (nivå >= 4 && !negativ) return QStringLiteral("inget negativt tal");
    if (nivå <= 3 && negativ) return QStringLiteral("negativt tal");
    const long long a = std::llabs(A), b = std::llabs(B);
    if (u.form <= 6) {
        switch (nivå) {
        case 1: return I(A, 3, 9) && I(B, 10 - A, 9) ? QString() : QStringLiteral("nivå 1");
        case 2: {
            const long long ta = A / 10, ea = A % 10, tb = B / 10, eb = B % 10;
            return I(ta, 1, 8) && I(ea, 2, 8) && I(tb, 1, 9 - ta) && I(eb, 1, 9 - ea) ? QString()
                                                                                         : QStringLiteral("nivå 2");
        }
        case 3:
            return I(A / 10, 1, 8) && I(A % 10, 5, 9) && I(B / 10, 2, 9) && I(B % 10, 3, 9) ? QString()
                                                                                             : QStringLiteral("nivå 3");
        case 4: return I(a, 1, 5) && I(b, 1, 5) ? QString() : QStringLiteral("nivå 4");
        default: return I(a, 11, 39) && I(b, 11, 39) ? QString() : QStringLiteral("nivå 5");
        }
    }
    switch (nivå) {
    case 1: {
        const bool nollA = u.form == 7 || u.form == 10 || u.form == 12;
        const bool ok = I(A, nollA ? 0 : 1, 5) && I(B, u.form == 7 ? 0 : 1, 5) && A != B;
        return ok ? QString() : QStringLiteral("nivå 1");
    }
    case 2: return I(A, 5, 10) && I(B, 5, 10) ? QString() : QStringLiteral("nivå 2");
    case 3: return I(A, 6, 13) && I(B, 6, 13) ? QString() : QStringLiteral("nivå 3");
    case 4: return I(a, 1, 5) && I(b, 1, 5) ? QString() : QStringLiteral("nivå 4");
    default: return I(a, 6, 13) && I(b, 6, 13) ? QString() : QStringLiteral("nivå 5");
    }
}

std::array<bool, 5> Räknesätt(int mask) {
    std::array<bool, 5> r{};
    for (int o = 1; o <= 4; ++o) r[static_cast<std::size_t>(o)] = (mask >> (o - 1)) & 1;
    return r;
}

// Every sheet checked from its texts alone: the question solved, the
// answer the question filled in with its bold part the solution, the form
// one of the ticked operations', the numbers within the level's ranges,
// no two items alike.
TEST(Snabbuppgifter, SvarenRäknasOmUrFrågornaPåVarjeNivåOchRäknesätt) {
    int kontrollerade = 0;
    for (int nivå = 1; nivå <= 5; ++nivå) {
        for (int mask = 1; mask < 16; ++mask) {
            for (int frö = 1; frö <= 4; ++frö) {
                StandardSlump().Frö(static_cast<std::uint64_t>(1000 * nivå + 10 * mask + frö));
                const Snabbomgång g = SlumpaSnabbuppgifter(Räknesätt(mask), nivå, 30);
                ASSERT_TRUE(g.klar) << nivå << " " << mask;
                ASSERT_EQ(g.uppgifter.size(), 30u);
                std::set<QString> nycklar;
                for (const Snabbuppgift& u : g.uppgifter) {
                    const QString fråga = Snabbfråga(u), svar = Snabbsvar(u);
                    const drill::Kontroll k = KontrolleraPar(fråga, svar, u.Uppgiftsform != 12);
                    ASSERT_TRUE(k.ok) << k.fel.toStdString() << ": " << fråga.toStdString() << " | "
                                      << svar.toStdString();
                    const LästUppgift l = Läs(k);
                    EXPECT_EQ(l.form, u.Uppgiftsform) << fråga.toStdString();
                    EXPECT_TRUE((mask >> ((l.form - 1) / 3)) & 1) << "räknesättet är inte valt";
                    EXPECT_EQ(IntervallFel(nivå, l), QString()) << fråga.toStdString();
                    EXPECT_TRUE(nycklar.insert(Txt(l.form, l.A, l.B)).second) << "dublett " << fråga.toStdString();
                    ++kontrollerade;
                }
            }
        }
    }
    EXPECT_EQ(kontrollerade, 5 * 15 * 4 * 30);
}

// Level 1 allows exactly 70 multiplications, 70 divisions and 126
// additions; asking for more than there are stops on the duplicates.
TEST(Snabbuppgifter, NivåEttHarExaktSåMångaOlikaUppgifter) {
    StandardSlump().Frö(7);
    for (int op : {3, 4}) {
        const Snabbomgång g = SlumpaSnabbuppgifter(Räknesätt(1 << (op - 1)), 1, 70);
        ASSERT_TRUE(g.klar) << op;
        std::set<QString> nycklar;
        for (const Snabbuppgift& u : g.uppgifter) nycklar.insert(u.Nyckel);
        EXPECT_EQ(nycklar.size(), 70u);
    }
    std::set<QString> additioner;
    for (int blad = 0; blad < 40; ++blad) {
        const Snabbomgång g = SlumpaSnabbuppgifter(Räknesätt(1), 1, 100);
        ASSERT_TRUE(g.klar);
        for (const Snabbuppgift& u : g.uppgifter) {
            additioner.insert(u.Nyckel);
            EXPECT_GE(u.Resultat, 10);
            EXPECT_LE(u.Resultat, 18);
        }
    }
    EXPECT_EQ(additioner.size(), 126u);

    const Snabbomgång för = SlumpaSnabbuppgifter(Räknesätt(4), 1, 100);
    EXPECT_FALSE(för.klar);
    EXPECT_LE(för.uppgifter.size(), 70u);
    EXPECT_EQ(för.Dubletter, kSnabbaDubletterHögst + 1);
    EXPECT_EQ(FörFåOlikaSnabbaText(100), QStringLiteral("Med dina val finns det inte 100 OLIKA uppgifter. "));
}

Snabbuppgift Uppgift(int form, int A, int B) {
    Snabbuppgift u;
    u.Uppgiftsform = static_cast<Byte>(form);
    u.Tal1 = static_cast<Heltal>(A);
    u.Tal2 = static_cast<Heltal>(B);
    u.Resultat = static_cast<Heltal>(form <= 6 ? A + B : A * B);
    return u;
}

TEST(Snabbuppgifter, TexternaTeckenFörTecken) {
    struct Fall {
        int form, A, B;
        const char* fråga;
        const char* svar;
    };
    const Fall fall[] = {
        {1, 7, 8, "7  +  8  =  ........", "7  +  8  =  Ó15Ò "},
        {2, 34, 52, "34  +  ........   =  86", "34  +  Ó52Ò  =  86"},
        {1, -3, 5, "-3  +  5  =  ........", "-3  +  5  =  Ó2Ò "},
        {1, 3, -5, "3  +  (-5)  =  ........", "3  +  (-5)  =  Ó-2Ò "},
        {7, -4, 3, "(-4)  ·  3  =  ........", "(-4)  ·  3  =  Ó-12Ò "},
        {10, 4, -3, "#ß-12 ÷-3¶  =  ........#", "#ß-12÷-3¶  =  Ó4Ò#"},
        {4, 6, 9, "15  -  9  =  ........", "15  -  9  =  Ó6Ò "},
        {3, 6, 9, "........ + 9 = 15", "Ó6Ò  +  9  =  15"},
        {6, 6, 9, "........  -  9   =  6", "Ó15Ò  -  9  =  6"},
        {11, 3, 4, "#ß12 ÷       ¶  =  3#", "#ß12÷Ó4Ò¶  =  3#"},
        {12, 3, 4, "#       ß      ÷  4    ¶  =  3#", "#        ß   12  ÷ 4¶  =  3#"},
    };
    for (const Fall& f : fall) {
        const Snabbuppgift u = Uppgift(f.form, f.A, f.B);
        EXPECT_EQ(Snabbfråga(u), QString::fromUtf8(f.fråga)) << f.form;
        EXPECT_EQ(Snabbsvar(u), QString::fromUtf8(f.svar)) << f.form;
    }
}

// The value that makes SH(lo, hi) give v.
double Dragning(int v, int lo, int hi) { return (v - lo + 0.5) / (hi - lo + 1); }

// Form 1 with 16 and -13 and form 11 with 6 and -13 share the key 116-13:
// the second is taken for a duplicate and drawn again.
TEST(Snabbuppgifter, TvåOlikaUppgifterKanDelaNyckel) {
    SkriptadSlump s{Dragning(1, 1, 4), Dragning(1, 1, 3), Dragning(16, 11, 39), Dragning(13, 11, 39),
                    Dragning(2, 1, 3),  // 16 + (-13)
                    Dragning(4, 1, 4), Dragning(11, 10, 12), Dragning(6, 6, 13), Dragning(13, 6, 13),
                    Dragning(2, 1, 3),  // 78 ÷ (-13): the same key
                    Dragning(1, 1, 4), Dragning(2, 1, 3), Dragning(20, 11, 39), Dragning(30, 11, 39),
                    Dragning(1, 1, 3)};
    MedSlump med(s);
    const Snabbomgång g = SlumpaSnabbuppgifter(Räknesätt(1 | 8), 5, 2);
    ASSERT_TRUE(g.klar);
    EXPECT_EQ(g.Dubletter, 1);
    EXPECT_EQ(g.uppgifter[0].Nyckel, QStringLiteral("116-13"));
    EXPECT_EQ(Snabbfråga(g.uppgifter[0]), QStringLiteral("16  +  (-13)  =  ........"));
    EXPECT_EQ(g.uppgifter[1].Nyckel, QStringLiteral("2-2030"));
    EXPECT_EQ(s.Kvar(), 0u);
}

}  // namespace
}  // namespace zok::test
