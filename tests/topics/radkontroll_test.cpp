// Every worked row of every exercise type gives the number after it: exactly
// after "=", at its shown precision after "≈". The row check of radkontroll.h
// over the worked solution and the short answer of each type,
// ZOK_RADKONTROLL_FRON seeds each (100 by default; the sanitizer run asks for
// fewer). Each topic prints how many signs were checked and how many could
// not be evaluated, by reason.

#include "radkontroll.h"

#include "konformitetsfixtur.h"
#include "vakthund.h"

#include "core/dispatcher.h"
#include "core/momenttabell.h"
#include "core/slump.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "topics/moment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

using namespace zok;
using zok::test::GranskaRader;
using zok::test::Radgranskning;

namespace {

int AntalFrön() {
    if (const char* s = std::getenv("ZOK_RADKONTROLL_FRON")) {
        const int n = std::atoi(s);
        if (n > 0) return n;
    }
    return 100;
}

Radgranskning Granska(const QString& text) {
    Radgranskning r;
    GranskaRader(text, r);
    return r;
}

// The rows of one exercise type over the seeds: its worked solution, and
// its short answer where that is not a part of the solution.
Radgranskning GranskaTyp(int moment, int nr, int frön) {
    Radgranskning r;
    for (int frö = 1; frö <= frön; ++frö) {
        StandardSlump().Frö(static_cast<std::uint64_t>(frö) * 104729u + static_cast<std::uint64_t>(moment * 131 + nr));
        try {
            KörUppgift(static_cast<Byte>(moment), static_cast<Byte>(nr), 1, false);
        } catch (const std::exception& e) {
            r.fel.push_back(std::string("kastade ") + e.what());
            continue;
        }
        const Uppgiftsplats& p = Plats(1);
        GranskaRader(p.Lösningstext, r);
        if (!p.Lösningstext.contains(p.Svarstext)) GranskaRader(p.Svarstext, r);
    }
    return r;
}

class Radkontroll : public test::Konformitetsfixtur {};

}  // namespace

// The check itself: rows written by looking, with what a calculator gives.
TEST(Radgranskningen, LäserRadernaSomSidanVisarDem) {
    struct Fall {
        const char* rad;
        int lästa;
        int fel;
    };
    const Fall fall[] = {
        // the rows of the hovercraft: 13 / 0,897 is 14,49, not 15
        {"#13 / 0,897 Ã 15# ", 1, 1},
        {"#13 / (29 / 26) = 13 · 26 / 29 Ã 12# ", 2, 0},
        // the value on the next row, after the same left side: 83,56...
        {"#s Ã (0,865 · 13,9 · 13,9) / 2 # \n#s Ã 83# ", 1, 1},
        {"(0,865·13,9·13,9)/2 Ã 83", 1, 1},                          // 83,56...
        {"(0,865·13,9·13,9)/2 Ã 84", 1, 0},
        // c's precision: the digits it shows, trailing zeros included
        {"2 / 3 Ã 0,67", 1, 0},
        {"2 / 3 Ã 0,66", 1, 1},
        {"2 / 3 Ã 0,670", 1, 1},
        {"1 / 8 = 0,125", 1, 0},
        // "=" holds exactly: no rounding, at a decimal or at a trailing zero
        {"3 + 4 = 10", 1, 1},
        {"2 · 7 = 10", 1, 1},
        {"7 · 8 = 60", 1, 1},
        {"60 · 20 = 1000", 1, 1},
        {"12 · 100 = 1000", 1, 1},
        {"60 · 20 = 1200", 1, 0},
        {"2 / 3 = 0,67", 1, 1},
        {"1 / 8 = 0,13", 1, 1},
        {"10 / 4 = 2,50", 1, 0},
        {"1 / 8 Ã 0,13", 1, 0},   // a half goes up
        {"-1 / 8 Ã -0,13", 1, 0},
        {"-1 / 8 Ã -0,12", 1, 1},
        {"1234 · 1 Ã 1200", 1, 0},   // a whole number may end at its zeros
        {"1234 · 1 Ã 1230", 1, 0},
        {"1234 · 1 Ã 1240", 1, 1},
        {"1 200 · 3 = 3 600 kr", 1, 0},   // grouped thousands are one number
        // a chain: each sign's own left side
        {"3 · 4,4 = 13,2 Ã 13", 2, 0},
        {"3 · 4,4 = 13,2 Ã 14", 2, 1},
        {"2 · 3 + 4 = 10", 1, 0},
        // "=" between two computations: exactly equal
        {"3 / 4 = 0,5 + 0,25 Ã 0,8", 2, 0},
        {"1 / 3 = 0,33 + 0 Ã 0,3", 2, 1},
        {"ß3÷4¶ = 0,75 = 75 %", 2, 0},
        {"15 / 60 · 100 = 25 %", 1, 0},
        {"2^3» + 3² = 17", 1, 0},
        // a whole number before a fraction: a mixed number
        {"ß10÷11¶ + ß5÷11¶ = ß15÷11¶ = 1ß4÷11¶", 2, 0},
        {"5 - 1ß5÷7¶ = 4ß7÷7¶ - 1ß5÷7¶ = 3ß2÷7¶", 2, 0},
        {"8ß3÷10¶ = 8,3", 1, 0},
        {"ß7÷5¶ = 2ß2÷5¶", 1, 1},
        {"2^3» + 3² = 16", 1, 1},
        // words, letters and units end the left side; what is no plain number is not read
        {"Arean blir 3 · 4 = 12 cm² ", 1, 0},
        {"Arean blir 3 · 4 = 13 cm² ", 1, 1},
        {"x · 3 = 6", 0, 0},
        {"2x + 3 = 7", 0, 0},
        {"3 · 4 m = 12 m", 0, 0},
        {"25 % av 80 = 20", 0, 0},
        {"x = 5 · 2", 0, 0},
        {"3 · 4 = 12x", 0, 0},
        {"3 · 4 = 2²", 1, 1},   // a computation on the right too: exactly equal
        {"2 · 2 = 2²", 1, 0},
        {"5 3 · 4 = 12", 0, 0},
        {"(3 · 4 = 12)", 1, 0},
        {"#Ó1,5 · 2 = 3Ò# ", 1, 0},
        // a number in powers-of-ten form: c at its own digits
        {"(5,02·10^8») / (1,4·10^6») Ã 3,6·10^2»", 1, 0},
        {"(5,02·10^8») / (1,4·10^6») Ã 3,5·10^2»", 1, 1},
        {"(5,02·10^23») / (1,4·10^21») Ã 3,5·10^2»", 0, 0},   // beyond 64 bits: not read
        {"7 · 10^-8» = 7 · 0,00000001", 1, 0},
        {"3 / 4000 Ã 7,5·10^-4»", 1, 0},
        // a plain number rounded: before "Ã", as the whole piece or after a label
        {"ÓSvar:Ò Ó94 Ã 90Ò", 1, 0},
        {"ÓSvar:Ò Ó0,0366 Ã 0,037Ò", 1, 0},
        {"3500 Ã 4000", 1, 0},
        {"3490 Ã 4000", 1, 1},
        {"x = 5", 0, 0},
        // a computation carried on over rows with the same left side
        {"#f(3) = 2·3 + 6# \n#f(3) = 6 + 6# \n#f(3) = 12# ", 2, 0},
        {"#f(3) = 2·3 + 6# \n#f(3) = 6 + 6# \n#f(3) = 13# ", 2, 1},
        {"#g(5) = -2·5·5 - 3·5 - 6# \n#g(5) = -50 - 15 - 6# \n#g(5) = -71# ", 2, 0},
        {"#x = 5# \n#x = -5# ", 0, 0},   // two answers, no computation
        {"#y = 2x + 3# \n#y = 2·4 + 3# \n#y = 11# ", 1, 0},
    };
    for (const Fall& f : fall) {
        const Radgranskning r = Granska(QString::fromUtf8(f.rad));
        EXPECT_EQ(r.lästa, f.lästa) << f.rad;
        EXPECT_EQ(static_cast<int>(r.fel.size()), f.fel) << f.rad;
    }
}

// Every sign of a row is either checked or counted apart with its reason.
TEST(Radgranskningen, RäknarDeOlästaTeckenMedSkäl) {
    struct Fall {
        const char* rad;
        int lästa;
        const char* skäl;   // the reason of every sign not read
        int olästa;
    };
    const Fall fall[] = {
        {"x = 5", 0, "vänsterledet är ingen uträkning", 1},
        {"2x + 3 = 7", 0, "vänsterledet är ingen uträkning", 1},
        {"x = 5 · 2", 0, "vänsterledet är ingen uträkning", 1},
        {"3 · 4 = 12x", 0, "högerledet är varken ett tal eller en uträkning", 1},
        {"3 · 4 Ã cirka tolv", 0, "efter ≈ står inget tal", 1},
        {"1 / 3 Ã 0,3333333333333", 0, "talet har fler siffror än den exakta räkningen når", 1},
        {"x = 3 · 4 = 12", 1, "vänsterledet är ingen uträkning", 1},
        // chained rows: a sign the chain reads is no longer counted apart
        {"#f(3) = 2·3 + 6# \n#f(3) = 6 + 6# \n#f(3) = 12# ", 2, "vänsterledet är ingen uträkning", 1},
    };
    for (const Fall& f : fall) {
        const Radgranskning r = Granska(QString::fromUtf8(f.rad));
        EXPECT_EQ(r.lästa, f.lästa) << f.rad;
        EXPECT_TRUE(r.fel.empty()) << f.rad << ": " << (r.fel.empty() ? "" : r.fel.front());
        int olästa = 0;
        for (const auto& [skäl, antal] : r.olästa) {
            EXPECT_EQ(skäl, f.skäl) << f.rad;
            olästa += antal;
        }
        EXPECT_EQ(olästa, f.olästa) << f.rad;
    }
}

TEST_P(Radkontroll, VarjeRäkneradGerTaletEfterSig) {
    const int moment = GetParam();
    if (!ÄrRegistrerat(moment)) GTEST_SKIP() << "moment " << moment << " har ingen generator ännu";
    InspelningsYta yta;
    MedUt ut(yta);
    const int frön = AntalFrön();
    const Momentgenerator* g = Momentgeneratorn(moment);
    const std::vector<int> nummer = test::SvepNummer(moment);
    int lästa = 0;
    std::map<std::string, int> olästa;
    for (int nr : nummer) {
        if (!g->Rutter().Hitta(nr)) continue;
        const std::string vem = "moment " + std::to_string(moment) + " uppgift " + std::to_string(nr);
        test::Vakthund vakt(vem, std::chrono::seconds(60));
        const Radgranskning r = GranskaTyp(moment, nr, frön);
        lästa += r.lästa;
        for (const auto& [skäl, antal] : r.olästa) olästa[skäl] += antal;
        if (r.fel.empty()) continue;
        std::string exempel;
        for (std::size_t i = 0; i < r.fel.size() && i < 3; ++i) exempel += "\n  " + r.fel[i];
        ADD_FAILURE() << vem << ": " << r.fel.size() << " av " << r.lästa << " rader ger inte talet efter sig"
                      << exempel;
    }
    int summa = 0;
    std::string skälen;
    for (const auto& [skäl, antal] : olästa) {
        summa += antal;
        skälen += "\n  " + std::to_string(antal) + " " + skäl;
    }
    std::cout << "moment " << moment << ": " << lästa << " tecken räknade, " << summa << " inte räknade"
              << skälen << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Moment, Radkontroll, ::testing::ValuesIn(test::AllaMoment()));

// The hovercraft's time and distance rows are read, every one, and give
// their numbers: for the time "v / (F / m) = v · m / F" and its "Ã"; for the
// distance too the product carried on from the "s =" row before and its "Ã",
// each sign once.
TEST_F(Radkontroll, SvävarensRaderLäses) {
    InspelningsYta yta;
    MedUt ut(yta);
    const int frön = AntalFrön();
    for (const auto& [nr, raderPerFrö] : {std::pair{28, 2}, std::pair{29, 4}}) {
        const Radgranskning r = GranskaTyp(66, nr, frön);
        std::string olästa;
        for (const auto& [skäl, antal] : r.olästa) olästa += "\n  " + std::to_string(antal) + " " + skäl;
        EXPECT_EQ(r.lästa, raderPerFrö * frön) << "uppgift " << nr << ", inte räknade:" << olästa;
        EXPECT_TRUE(r.fel.empty()) << "uppgift " << nr << ": " << (r.fel.empty() ? "" : r.fel.front());
    }
}
