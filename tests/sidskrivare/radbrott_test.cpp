// Where the page writer breaks the texts of every topic into rows, read
// back from the paper: each topic's exercise types generated onto sheets
// of at most 100 exercises, the question sheet and the answer sheet printed
// on A4 with the real font metrics, and the rows of each exercise read off
// the recording surface as a reader reads them. No row may end inside a
// number's groups of three or between a number and its sign or unit, nor
// leave a closing quote or a stop alone at the start of the next row
// (tests/support/radbrott.h), unless the exercise's own text breaks the
// row there.

#include "core/dispatcher.h"
#include "core/formelkod.h"
#include "core/layoutinstallningar.h"
#include "core/slump.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "platform/teckensnitt.h"
#include "tests/support/radbrott.h"
#include "tests/support/skriptadedialoger.h"
#include "tests/topics/konformitetsfixtur.h"
#include "typeset/sidskrivare.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace zok::test {
namespace {

// Figures keep their room on the page but draw nothing: their labels are
// no rows of the text.
class IngaFigurer final : public Figurritare {
public:
    void RitaFigur(Byte, Byte, Byte, const QString&, const QString&, const QString&, float) override {}
};

// One row of an exercise as printed: its texts side by side, a raised or
// lowered part (a fraction's numerator, an exponent) read as one mark.
struct Rad {
    int plats = 0;   // the slot of the exercise
    QString text;
    double y = 0;    // where its texts in the row's size stand
};

// The rows of every exercise of the recorded sheets, in the order printed.
// An exercise begins at its label, "Uppgift nr 3" (on the sheets of one
// exercise at a time, ensamma, the bare number): the slot's number. The
// texts in the size most of its texts are printed in stand on its rows; a
// row begins where such a text stands half a row or more below the row
// before it and begins left of where the text before it ended. A smaller
// or larger text (a raised or lowered part, a big bracket) printed between
// the end of one row and the start of the next belongs to the one whose
// middle it stands nearer; so does a text just over or under a level line
// (a fraction's numerator and denominator written in the row's size).
std::vector<std::vector<Rad>> LäsRader(const InspelningsYta& ut, bool ensamma) {
    struct Övning {
        int plats;
        std::vector<const Ritning*> texter;
        std::vector<const Ritning*> streck;   // level lines: fraction bars, root bars
    };
    std::vector<Övning> övningar;
    const QRegularExpression etikett(ensamma ? QStringLiteral("^  (\\d+)$") : QStringLiteral("^Uppgift nr (\\d+)$"));
    bool iÖvning = false;
    for (const Ritning& r : ut.Logg()) {
        if (r.slag == Ritslag::NySida) iÖvning = false;
        if (r.slag == Ritslag::Text && etikett.match(r.text).hasMatch()) {
            övningar.push_back({etikett.match(r.text).captured(1).toInt(), {}, {}});
            iÖvning = true;
        } else if (iÖvning && r.slag == Ritslag::Text) {
            övningar.back().texter.push_back(&r);
        }
        if (iÖvning && r.slag == Ritslag::Linje && r.y1 == r.y2) övningar.back().streck.push_back(&r);
    }

    std::vector<std::vector<Rad>> lästa;
    for (const Övning& ö : övningar) {
        std::map<float, int> storlekar;
        for (const Ritning* r : ö.texter) ++storlekar[r->läge.storlek];
        if (storlekar.empty()) continue;
        const float storlek =
            std::max_element(storlekar.begin(), storlekar.end(), [](auto a, auto b) { return a.second < b.second; })->first;
        std::vector<Rad> rader;
        double höjd = 0, förraSlut = 0;
        std::vector<double> delar;   // the middles of the other texts since the last one in the row's size
        auto Lägg = [](Rad& rad, bool först) {
            if (först ? !rad.text.startsWith(kDelAvRaden) : !rad.text.endsWith(kDelAvRaden))
                rad.text.insert(först ? 0 : rad.text.size(), kDelAvRaden);
        };
        for (const Ritning* r : ö.texter) {
            const Typsnittsmått mått =
                MätText(r->läge.typsnitt, static_cast<double>(r->läge.storlek), r->läge.fet, r->text);
            // A text just over or under a level line is a fraction's
            // numerator or denominator, or stands under a root.
            const auto Streck = [&] {
                const double x0 = r->x1, x1 = r->x1 + mått.bredd, y0 = r->y1, y1 = r->y1 + mått.höjd();
                const double nära = 0.25 * mått.höjd();
                for (const Ritning* l : ö.streck) {
                    const double lx0 = std::min(l->x1, l->x2), lx1 = std::max(l->x1, l->x2);
                    if (lx1 <= x0 || lx0 >= x1) continue;
                    if ((l->y1 <= y0 && l->y1 >= y0 - nära) || (l->y1 >= y1 && l->y1 <= y1 + nära)) return true;
                }
                return false;
            };
            if (r->läge.storlek != storlek || Streck()) {
                delar.push_back(r->y1 + mått.höjd() / 2);
                continue;
            }
            if (rader.empty() || (r->y1 >= rader.back().y + 0.5 * höjd && r->x1 < förraSlut - 1)) {
                Rad ny{ö.plats, QString(), r->y1};
                bool iNya = rader.empty() && !delar.empty(), iFörra = false;
                if (!rader.empty())
                    for (double mitt : delar) {
                        const double tillNya = std::fabs(mitt - (ny.y + höjd / 2));
                        const double tillFörra = std::fabs(mitt - (rader.back().y + höjd / 2));
                        (tillNya < tillFörra ? iNya : iFörra) = true;
                    }
                if (iFörra) Lägg(rader.back(), false);
                if (iNya) Lägg(ny, true);
                rader.push_back(ny);
                höjd = mått.höjd();
            } else if (!delar.empty()) {
                Lägg(rader.back(), false);
            }
            delar.clear();
            rader.back().text += r->text;
            förraSlut = r->x1 + mått.bredd;
        }
        if (!delar.empty() && !rader.empty()) Lägg(rader.back(), false);
        lästa.push_back(std::move(rader));
    }
    return lästa;
}

// The markup codes, which print no letter of a row.
const QString kKoder = QString(fk::FetPå) + fk::FetAv + fk::BråkStart + fk::BråkStreck + fk::BråkSlut + fk::ExpStart +
                       fk::ExpSlut + fk::IndexStart + fk::IndexSlut + fk::RotStart + fk::RotSlut + fk::KlammerÖvre +
                       fk::KlammerUndre + fk::Klammer3Topp + fk::Klammer3Mitt + fk::Klammer3Botten + fk::Enhet;

// Whether the exercise's own text breaks the row between the two words:
// the last word of one row and the first of the next stand in one of its
// texts with one or more row breaks between them (its markup codes read
// past).
bool RadbrytningIText(int plats, const QString& rad, const QString& nästa) {
    // The words as far as they are letters of the row (a raised or lowered
    // part is markup in the text).
    const QString sista = SomLäst(rad).trimmed().split(QLatin1Char(' ')).last().split(kDelAvRaden).last();
    const QString första = SomLäst(nästa).trimmed().split(QLatin1Char(' ')).first().split(kDelAvRaden).first();
    if (sista.isEmpty() || första.isEmpty()) return false;
    const QRegularExpression mönster(QRegularExpression::escape(sista) + QStringLiteral("[ \\n]*\\n[ \\n]*") +
                                     QRegularExpression::escape(första));
    const Uppgiftsplats& p = Plats(plats);
    for (const QString* text : {&p.Uppgiftstext, &p.Lösningstext, &p.Svarstext}) {
        QString läst;
        for (QChar c : *text)
            if (!kKoder.contains(c)) läst += c;
        if (mönster.match(läst).hasMatch()) return true;
    }
    return false;
}

// The question sheet and then the answer sheet of the chosen exercises,
// recorded on A4 with the metrics the PDF surface prints with.
void SkrivBlad(InspelningsYta& ut) {
    ut.SättMätare([](const QString& text, const Ritläge& l) {
        const Typsnittsmått m = MätText(l.typsnitt, static_cast<double>(l.storlek), l.fet, text);
        return Textmått{m.bredd, m.höjd()};
    });
    IngaFigurer figurer;
    Figurritare* förra = SättFigurritare(&figurer);
    SkriptadeDialoger dialoger;
    dialoger.TillåtAlla();
    const Layoutinställningar layout = Layout();
    {
        MedUt med(ut, true);
        Utdata().Blankett = QStringLiteral("f");
        SkrivAllaSidor(QStringLiteral("f"), 1, true);
        ut.NewPage();
        Layout() = layout;
        Utdata().Blankett = QStringLiteral("s");
        SkrivAllaSidor(QStringLiteral("s"), 1, true);
        ut.EndDoc();
    }
    Layout() = layout;
    SättFigurritare(förra);
}

// The faults of the rows of the sheet printed from the slots as they stand,
// judged against the texts the slots hold when kontroll runs (a test that
// plants a fault prints slots it changed and judges against the ones it
// did not).
QStringList FelPåBladet(int* antalRader = nullptr, const std::function<void()>& kontroll = {}) {
    InspelningsYta ut(210.0 / 25.4 * 1440.0, 297.0 / 25.4 * 1440.0, 1440.0 / 600.0);
    SkrivBlad(ut);
    if (kontroll) kontroll();
    QStringList fel;
    for (const std::vector<Rad>& rader : LäsRader(ut, Layout().EnITaget)) {
        if (antalRader) *antalRader += static_cast<int>(rader.size());
        for (std::size_t k = 0; k + 1 < rader.size(); ++k) {
            const Rad &rad = rader[k], &nästa = rader[k + 1];
            const std::optional<QString> f = Radbrottsfel(rad.text, nästa.text);
            if (!f || RadbrytningIText(rad.plats, rad.text, nästa.text)) continue;
            const Uppgiftsplats& p = Plats(rad.plats);
            fel << Txt(static_cast<int>(p.Uppgiftsmoment), ":", static_cast<int>(p.Uppgiftsnummer), " ", *f, ": «",
                       rad.text.trimmed(), "» / «", nästa.text.trimmed(), "»");
        }
    }
    return fel;
}

// The exercises in slots 1.. as the teacher chooses them.
void Välj(const std::vector<std::pair<int, int>>& typer, std::uint64_t frö) {
    ÅterställUppgiftsplatser();
    ÅterställSidor();
    Utdata() = Utläge{};
    StandardSlump().Frö(frö);
    Byte i = 0;
    for (const auto& [moment, nr] : typer) {
        ++i;
        Valda().ValtMoment[i] = static_cast<Byte>(moment);
        Valda().ValtNummer[i] = static_cast<Byte>(nr);
        KörUppgift(static_cast<Byte>(moment), static_cast<Byte>(nr), i, false);
        Plats(i).Uppgiftsmoment = static_cast<Byte>(moment);
        Plats(i).Uppgiftsnummer = static_cast<Byte>(nr);
    }
    Valda().AntalValda = i;
    Layout().Huvudrubrik = QStringLiteral("Radbrytning");
}

// The sheets the layout window makes: three columns (as it starts), two
// and one, two in larger type, and one exercise at a time. (The test
// sheet's text column is a third of the page, as three columns are.)
struct Bladform {
    const char* namn;
    std::function<void(Layoutinställningar&)> välj;
};
const Bladform kBladformer[] = {
    {"tre kolumner", [](Layoutinställningar&) {}},
    {"två kolumner",
     [](Layoutinställningar& l) { l.AntalKolumnerFrågor = l.AntalKolumnerSvar = 2; }},
    {"en kolumn", [](Layoutinställningar& l) { l.AntalKolumnerFrågor = l.AntalKolumnerSvar = 1; }},
    {"två kolumner i större stil",
     [](Layoutinställningar& l) {
         l.AntalKolumnerFrågor = l.AntalKolumnerSvar = 2;
         l.TypstorlekFrågor = 16;
         l.TypstorlekSvar = 14;
     }},
    {"en i taget", [](Layoutinställningar& l) { l.EnITaget = true; }},
};

// The seeds the sheets are generated from: ZOK_RADBROTT_FRON of them (5 by
// default).
int AntalFrön() {
    const int n = qEnvironmentVariableIntValue("ZOK_RADBROTT_FRON");
    return n > 0 ? n : 5;
}

class Radbrott : public Konformitetsfixtur {};

TEST_P(Radbrott, IngenRadBryterEttTalEllerLämnarEttTeckenEnsamt) {
    const int moment = GetParam();
    const std::vector<int> nummer = SvepNummer(moment);
    QStringList fel;
    bool medText = false;
    std::cout << "Moment " << moment << ", rader lästa:";
    for (const Bladform& form : kBladformer) {
        int rader = 0;
        for (int frö = 1; frö <= AntalFrön(); ++frö)
            for (std::size_t från = 0; från < nummer.size(); från += 100) {
                std::vector<std::pair<int, int>> typer;
                for (std::size_t k = från; k < std::min(nummer.size(), från + 100); ++k)
                    typer.emplace_back(moment, nummer[k]);
                ÅterställLayout();
                form.välj(Layout());
                Välj(typer, static_cast<std::uint64_t>(frö));
                for (int i = 1; i <= Valda().AntalValda; ++i) medText = medText || !Plats(i).Uppgiftstext.isEmpty();
                for (const QString& f : FelPåBladet(&rader))
                    fel << Txt(QString::fromUtf8(form.namn), ", frö ", frö, ": ", f);
            }
        std::cout << " " << form.namn << " " << rader;
        // Every topic but the placeholders and the graph tool's picture
        // writes text, and its rows are read on every sheet.
        if (medText) {
            EXPECT_GT(rader, 0) << form.namn;
        }
    }
    std::cout << '\n';
    EXPECT_TRUE(fel.isEmpty()) << fel.size() << " radbrott:\n" << fel.mid(0, 40).join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Moment, Radbrott, testing::ValuesIn(AllaMoment()));

// The check sees a break planted where the writer would have kept the
// text together: the same exercises printed with a row break written into
// the text there, judged against the text without it.
class Planterat : public Konformitetsfixtur {
protected:
    static void Fyll() {
        const char* const texter[] = {
            "Priset var 12 500 kr. Efter rabatten på 41 % av priset kostar den ´´7 375 kr´´ . Hur stor var rabatten?",
            "En sträcka på 1 250 m går på 15 min, och lutningen är 30 ° på det brantaste stället.",
        };
        int i = 0;
        for (const char* t : texter) {
            ++i;
            Uppgiftsplats& p = Plats(i);
            p.Uppgiftstext = p.Lösningstext = p.Svarstext = QString::fromUtf8(t);
            p.Uppgiftsmoment = 47;
            p.Uppgiftsnummer = static_cast<Byte>(i);
            Valda().ValtMoment[i] = 47;
            Valda().ValtNummer[i] = static_cast<Byte>(i);
        }
        Valda().AntalValda = static_cast<Byte>(i);
    }
};

TEST_F(Planterat, EnBrytningIEttTalSes) {
    Fyll();
    ASSERT_EQ(FelPåBladet(), QStringList());
    const struct {
        int plats;
        const char* före;
        const char* efter;
        const char* fel;
    } fall[] = {
        {1, "12 500", "12 \n500", "talet delat mellan sina tusental"},
        {1, "41 %", "41 \n%", "talet skilt från sitt tecken"},
        {1, "kr´´ .", "kr´´ \n.", "punkten ensam först på raden"},
        {1, "7 375 kr´´", "7 375 kr \n´´", "citattecknet ensamt först på raden"},
        {2, "1 250", "1 \n250", "talet delat mellan sina tusental"},
        {2, "1 250 m", "1 250 \nm", "talet skilt från sin enhet"},
        {2, "15 min", "15 \nmin", "talet skilt från sin enhet"},
        {2, "30 °", "30 \n°", "talet skilt från sitt tecken"},
    };
    for (const auto& f : fall) {
        SCOPED_TRACE(f.efter);
        Fyll();
        for (QString* text : {&Plats(f.plats).Uppgiftstext, &Plats(f.plats).Lösningstext, &Plats(f.plats).Svarstext}) {
            ASSERT_TRUE(text->contains(QString::fromUtf8(f.före)));
            text->replace(QString::fromUtf8(f.före), QString::fromUtf8(f.efter));
        }
        const QStringList fel = FelPåBladet(nullptr, Fyll);
        ASSERT_FALSE(fel.isEmpty());
        for (const QString& e : fel) EXPECT_TRUE(e.contains(QString::fromUtf8(f.fel))) << e.toStdString();
    }
}

}  // namespace
}  // namespace zok::test
