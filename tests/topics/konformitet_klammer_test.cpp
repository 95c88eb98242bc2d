// Words with a "]" on the paper. A table of words, written by looking at
// their printed page (tests/topics/klammerord.h), gives the size each part
// of a word prints at: plain closing brackets, evaluation brackets with
// their limits, and both in one word. The sweep goes through every text of
// every exercise type over the conformance sweep's seeds: a word with a "]"
// and no "£" after it holds no limits, so it must print exactly as it does
// with ")" in the bracket's place; the words whose "]" has a "£" after it
// are listed by type (the table holds their shapes).

#include "klammerord.h"
#include "konformitetsfixtur.h"

#include "core/dispatcher.h"
#include "core/txt.h"
#include "core/korvarden.h"
#include "core/layoutinstallningar.h"
#include "core/momenttabell.h"
#include "core/slump.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "topics/moment.h"
#include "typeset/radbrytning.h"
#include "typeset/sidskrivare.h"
#include "typeset/skrivord.h"

#include <QSet>

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <vector>

using namespace zok;

namespace {

constexpr int kFrön = 100;
constexpr Byte kPlats = 1;
constexpr float kStorlek = test::kKlammerStorlek;

// The words of a text as the line breaker stores them (units without their
// marks), each without the blank it carries after the first of its row.
QStringList Ord(const QString& text) {
    InspelningsYta yta;
    MedUt ut(yta);
    yta.SetFontName(QStringLiteral("Arial"));
    yta.SetFontSize(kStorlek);
    DelaText(text, 1000000);
    QStringList ord;
    const Radtabell& r = Radbrytning();
    for (int rad = 1; rad <= r.AntalRader(); ++rad)
        for (int k = 1; k <= r.AntalOrd(rad); ++k) {
            QString w = r.Rader(rad, k);
            if (k > 1 && w.startsWith(QLatin1Char(' '))) w.remove(0, 1);
            if (!w.isEmpty()) ord << w;
        }
    return ord;
}

// What the word puts on the paper, typeset at the table's size.
std::vector<Ritning> Tryck(const QString& ord) {
    InspelningsYta yta;
    MedUt ut(yta);
    yta.SetFontName(QStringLiteral("Arial"));
    yta.SetFontSize(kStorlek);
    yta.SetFontBold(false);
    SkrivOrd(1000, 1000, ord);
    std::vector<Ritning> texter;
    for (const Ritning& r : yta.Logg())
        if (r.slag == Ritslag::Text) texter.push_back(r);
    return texter;
}

// The characters printed at the size, in drawing order, without blanks.
QString ISorlek(const std::vector<Ritning>& tryck, float storlek) {
    QString s;
    for (const Ritning& r : tryck)
        if (r.läge.storlek == storlek)
            for (const QChar c : r.text)
                if (!c.isSpace()) s += c;
    return s;
}

// Whether a "]" of the word has a "£" after it.
bool PundEfterKlammer(const QString& ord) {
    const qsizetype k = ord.indexOf(QLatin1Char(']'));
    return k >= 0 && ord.indexOf(QChar(163), k + 1) >= 0;
}

// The differences between the word's printout and the printout of the word
// with ")" for each "]" (the bracket put back in the texts): none for a
// word whose brackets are plain.
QString SomParentes(const QString& ord) {
    QString parentes = ord;
    parentes.replace(QLatin1Char(']'), QLatin1Char(')'));
    const std::vector<Ritning> a = Tryck(ord), b = Tryck(parentes);
    if (a.size() != b.size()) return Txt(a.size(), " texter mot ", b.size(), " med ')'");
    for (size_t i = 0; i < a.size(); ++i) {
        QString text = b[i].text;
        for (qsizetype k = 0; k < text.size(); ++k)
            if (text[k] == QLatin1Char(')') && k < a[i].text.size() && a[i].text[k] == QLatin1Char(']'))
                text[k] = QLatin1Char(']');
        if (a[i].text != text || a[i].x1 != b[i].x1 || a[i].y1 != b[i].y1 || a[i].läge.storlek != b[i].läge.storlek)
            return Txt("«", a[i].text, "» i storlek ", static_cast<int>(std::lround(a[i].läge.storlek * 100)),
                       "/100 mot «", b[i].text, "» i storlek ", static_cast<int>(std::lround(b[i].läge.storlek * 100)),
                       "/100 med ')'");
    }
    return {};
}

class KonformitetKlammer : public test::Konformitetsfixtur {};

}  // namespace

TEST_P(KonformitetKlammer, KlammerUtanGränserSkrivsSomVanligKlammer) {
    const int moment = GetParam();
    if (!ÄrRegistrerat(moment)) GTEST_SKIP() << "moment " << moment << " har ingen generator";
    const Momentgenerator* g = Momentgeneratorn(moment);
    const std::vector<int> nummer = test::SvepNummer(moment);

    QSet<QString> sedda;  // each word is typeset once
    for (int nr : nummer) {
        if (!g || !g->Rutter().Hitta(nr)) continue;
        int antal = 0;
        bool fel = false;
        QString exempel;
        for (int frö = 1; frö <= kFrön; ++frö) {
            // The seeds of the conformance sweep.
            StandardSlump().Frö(static_cast<std::uint64_t>(frö) * 7919u +
                                static_cast<std::uint64_t>(moment * 101 + nr));
            try {
                KörUppgift(static_cast<Byte>(moment), static_cast<Byte>(nr), kPlats, false);
            } catch (const std::exception&) {
                continue;  // the conformance sweep reports it
            }
            const Uppgiftsplats& p = Plats(kPlats);
            const std::pair<const char*, const QString*> texter[] = {
                {"fråga", &p.Uppgiftstext}, {"lösning", &p.Lösningstext}, {"svar", &p.Svarstext}};
            for (const auto& [fält, text] : texter) {
                if (!text->contains(QLatin1Char(']'))) continue;
                for (const QString& ord : Ord(*text)) {
                    if (!ord.contains(QLatin1Char(']')) || sedda.contains(ord)) continue;
                    sedda.insert(ord);
                    if (PundEfterKlammer(ord)) {
                        if (antal++ == 0) exempel = Txt(fält, " frö ", frö, ": «", ord, "»");
                        continue;
                    }
                    // One fault per type is enough to show it.
                    if (fel) continue;
                    const QString skillnad = SomParentes(ord);
                    fel = !skillnad.isEmpty();
                    EXPECT_TRUE(skillnad.isEmpty())
                        << moment << ":" << nr << " frö " << frö << " (" << fält << "): «" << ord.toStdString()
                        << "» skrivs inte som en vanlig klammer: " << skillnad.toStdString();
                }
            }
        }
        // The types that write words with limits after a "]", one line each.
        if (antal > 0)
            std::cout << "  " << moment << ":" << nr << ": " << antal << " ord, t.ex. " << exempel.toStdString()
                      << "\n";
    }
    RecordProperty("ord", static_cast<int>(sedda.size()));
}

INSTANTIATE_TEST_SUITE_P(Moment, KonformitetKlammer, ::testing::ValuesIn(test::AllaMoment()));

// Each word of the table prints its parts at the sizes the page shows.
TEST(KonformitetKlammer, OrdenSkrivsIDeStorlekarSidanVisar) {
    for (const test::Klammerord& k : test::Klammerorden()) {
        const QString ord = QString::fromUtf8(k.ord);
        const std::vector<Ritning> tryck = Tryck(ord);
        EXPECT_EQ(ISorlek(tryck, kStorlek), QString::fromUtf8(k.hel)) << k.ord;
        EXPECT_EQ(ISorlek(tryck, kStorlek * 3 / 4), QString::fromUtf8(k.upphöjt)) << k.ord;
        EXPECT_EQ(ISorlek(tryck, kStorlek / 2), QString::fromUtf8(k.gränser)) << k.ord;
        for (const Ritning& r : tryck) {
            const float st = r.läge.storlek;
            EXPECT_TRUE(st == kStorlek || st == kStorlek * 3 / 4 || st == kStorlek / 2 || r.text.trimmed().isEmpty())
                << k.ord << ": «" << r.text.toStdString() << "» i storlek " << st;
        }
    }
}
