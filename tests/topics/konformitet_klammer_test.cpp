// Every text of every exercise type that writes "]" as a plain closing
// bracket in the middle of a word: what follows the bracket must reach the
// paper at the text's own size, not as the small lower limit of an
// evaluation bracket. An evaluation bracket carries its limits after it in
// its word ("£" and then "@"); any other "]" with characters after it is a
// plain bracket. The types are swept over the same seeds as the conformance
// sweep, the words found are listed and each is typeset on the recording
// surface.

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

#include <iostream>
#include <vector>

using namespace zok;

namespace {

constexpr int kFrön = 100;
constexpr Byte kPlats = 1;
constexpr float kStorlek = 12;

// The plain run after the "]" at index i: the characters up to the next
// markup code or the end of the word (letters, digits, blanks, signs of
// ordinary text).
QString TextEfter(const QString& ord, qsizetype i) {
    static const QString vanliga = QStringLiteral(" ()[]=+-·,.:;/!?%'<>*±²³°");
    QString run;
    for (qsizetype k = i + 1; k < ord.size(); ++k) {
        const QChar c = ord[k];
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && !QStringLiteral("åäöÅÄÖ").contains(c) &&
            !vanliga.contains(c))
            break;
        run += c;
    }
    return run;
}

// Positions of the "]" in the word that have characters after them and no
// "£" followed by an "@" after them.
std::vector<qsizetype> VanligaKlamrar(const QString& ord) {
    std::vector<qsizetype> ut;
    for (qsizetype i = 0; i + 1 < ord.size(); ++i) {
        if (ord[i] != QLatin1Char(']')) continue;
        const qsizetype pund = ord.indexOf(QChar(163), i + 1);
        if (pund >= 0 && ord.indexOf(QLatin1Char('@'), pund + 1) >= 0) continue;
        ut.push_back(i);
    }
    return ut;
}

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

// The texts the word puts on the paper at the given size, in drawing order,
// joined.
QString TextIStorlek(const QString& ord, float storlek) {
    InspelningsYta yta;
    MedUt ut(yta);
    yta.SetFontName(QStringLiteral("Arial"));
    yta.SetFontSize(storlek);
    yta.SetFontBold(false);
    SkrivOrd(1000, 1000, ord);
    QString hel;
    for (const Ritning& r : yta.Logg())
        if (r.slag == Ritslag::Text && r.läge.storlek == storlek) hel += r.text;
    return hel;
}

class KonformitetKlammer : public test::Konformitetsfixtur {};

}  // namespace

TEST_P(KonformitetKlammer, VanligSlutklammerFöljsAvTextIHelStorlek) {
    const int moment = GetParam();
    if (!ÄrRegistrerat(moment)) GTEST_SKIP() << "moment " << moment << " har ingen generator";
    const Momentgenerator* g = Momentgeneratorn(moment);
    std::vector<int> nummer;
    for (int nr = 1; nr <= Moment().AntalIMomentet[moment]; ++nr) nummer.push_back(nr);
    if (g)
        for (int extra : g->ExtraNummer()) nummer.push_back(extra);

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
                    const std::vector<qsizetype> klamrar = VanligaKlamrar(ord);
                    if (klamrar.empty() || sedda.contains(ord)) continue;
                    sedda.insert(ord);
                    if (antal++ == 0) exempel = Txt(fält, " frö ", frö, ": «", ord, "»");
                    const QString hel = TextIStorlek(ord, kStorlek);
                    for (qsizetype k : klamrar) {
                        const QString efter = TextEfter(ord, k);
                        if (efter.trimmed().isEmpty() || fel) continue;
                        // One fault per type is enough to show it.
                        fel = !hel.contains(efter);
                        EXPECT_TRUE(!fel)
                            << moment << ":" << nr << " frö " << frö << " (" << fält << "): «"
                            << efter.toStdString() << "» efter «]» i «" << ord.toStdString()
                            << "» skrivs inte i textens storlek; i full storlek: «" << hel.toStdString() << "»";
                    }
                }
            }
        }
        // The list of the types that write such brackets, one line each.
        if (antal > 0)
            std::cout << "  " << moment << ":" << nr << ": " << antal << " ord, t.ex. " << exempel.toStdString()
                      << "\n";
    }
    RecordProperty("ord", static_cast<int>(sedda.size()));
}

INSTANTIATE_TEST_SUITE_P(Moment, KonformitetKlammer, ::testing::ValuesIn(test::AllaMoment()));

// An evaluation bracket keeps its limits small beside it, and a prose
// bracket at the end of its word shows alone: the rule above leaves them be.
TEST(KonformitetKlammer, InsättningsklammerBehållerSinaGränser) {
    InspelningsYta yta;
    MedUt ut(yta);
    yta.SetFontName(QStringLiteral("Arial"));
    yta.SetFontSize(kStorlek);
    SkrivOrd(1000, 1000, QStringLiteral("[x^2»]1") + QChar(163) + QStringLiteral("3@"));
    QStringList små;
    for (const Ritning& r : yta.Logg())
        if (r.slag == Ritslag::Text && r.läge.storlek == kStorlek / 2) små << r.text;
    EXPECT_EQ(små, (QStringList{QStringLiteral("3"), QStringLiteral("1")}));

    EXPECT_EQ(TextIStorlek(QStringLiteral("bokstavsordning.]"), kStorlek), QStringLiteral("bokstavsordning.]"));
}
