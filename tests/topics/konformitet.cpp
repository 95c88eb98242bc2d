#include "konformitet.h"

#include "vakthund.h"

#include "core/dispatcher.h"
#include "core/formelkontroll.h"
#include "core/momenttabell.h"
#include "core/slump.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include "qt_utskrift.h"

#include <gtest/gtest.h>

#include <string>

namespace zok::test {

namespace {

constexpr int kPlats = 1;

QString Märke(const char* fält) { return QStringLiteral("<<orörd ") + QString::fromUtf8(fält) + QStringLiteral(">>"); }

void SättMärken(Uppgiftsplats& p) {
    p.UppgiftVersion = -1;
    p.Uppgiftsrubrik = Märke("rubrik");
    p.Sökmärken = Märke("sökmärken");
    p.Uppgiftsbeskrivning = Märke("beskrivning");
    p.Uppgiftstext = Märke("text");
    p.Lösningstext = Märke("lösning");
    p.Svarstext = Märke("svar");
    p.FigurParameter = Märke("figur");
    p.FigurParameterSvar = Märke("svarsfigur");
    p.HarFigur = true;
    p.HarSvarsfigur = true;
    p.Skrivrader = 77;
    p.SkärmFaktor = 77;
    p.Uppgiftsmoment = 0;
    p.Uppgiftsnummer = 0;
}

std::string Namn(int moment, int nr) {
    return "moment " + std::to_string(moment) + " uppgift " + std::to_string(nr);
}

// The listing line of slot n: "#n. ..." or "n. ..." (or a type's own text after the
// number), or the empty line of a type that stays out of the listing.
bool ÄrListrad(const QString& text, int nr) {
    const QString n = QString::number(nr);
    return text.isEmpty() || text == NyRad() || text.startsWith(n) || text.startsWith(QStringLiteral("#") + n);
}

void KontrolleraHuvud(int moment, int nr, InspelningsYta& yta) {
    const std::string vem = Namn(moment, nr);
    Uppgiftsplats& p = Plats(kPlats);
    SättMärken(p);
    SkriptadSlump tom;
    MedSlump med(tom);
    try {
        KörUppgift(static_cast<Byte>(moment), static_cast<Byte>(nr), kPlats, true);
    } catch (const SlumpSlut&) {
        ADD_FAILURE() << vem << ": endast huvudet drog ett slumptal";
        return;
    } catch (const std::exception& e) {
        ADD_FAILURE() << vem << ": endast huvudet kastade " << e.what();
        return;
    }
    EXPECT_NE(p.Uppgiftsrubrik, Märke("rubrik")) << vem << ": rubriken skrevs inte";
    EXPECT_NE(p.Sökmärken, Märke("sökmärken")) << vem << ": sökmärkena skrevs inte";
    EXPECT_EQ(p.Sökmärken.size() % 3, 0) << vem;
    EXPECT_EQ(p.Uppgiftsbeskrivning, Märke("beskrivning")) << vem;
    EXPECT_EQ(p.Uppgiftstext, Märke("text")) << vem;
    EXPECT_EQ(p.Lösningstext, Märke("lösning")) << vem;
    EXPECT_EQ(p.Svarstext, Märke("svar")) << vem;
    EXPECT_EQ(p.FigurParameter, Märke("figur")) << vem;
    EXPECT_EQ(p.FigurParameterSvar, Märke("svarsfigur")) << vem;
    EXPECT_TRUE(p.HarFigur && p.HarSvarsfigur) << vem << ": figurflaggorna ändrades";
    EXPECT_EQ(p.Skrivrader, 77) << vem;
    EXPECT_EQ(p.SkärmFaktor, 77) << vem;
    EXPECT_TRUE(yta.Logg().empty()) << vem << ": endast huvudet ritade";
}

void KontrolleraListning(int moment, int nr, bool detaljerad, InspelningsYta& yta) {
    const std::string vem = Namn(moment, nr) + (detaljerad ? " (detaljerad lista)" : " (kort lista)");
    Flaggor().KortBeskrivning = !detaljerad;
    Flaggor().DetaljeradBeskrivning = detaljerad;
    Uppgiftsplats& p = Plats(kPlats);
    SättMärken(p);
    yta.TömLogg();
    bool genererades = false;
    {
        SkriptadSlump tom;
        MedSlump med(tom);
        try {
            KörUppgift(static_cast<Byte>(moment), static_cast<Byte>(nr), kPlats, false);
        } catch (const SlumpSlut&) {
            genererades = true;  // a type that is generated as usual in the listing
        } catch (const std::exception& e) {
            ADD_FAILURE() << vem << ": kastade " << e.what();
        }
    }
    if (genererades) {
        SättMärken(p);
        try {
            KörUppgift(static_cast<Byte>(moment), static_cast<Byte>(nr), kPlats, false);
        } catch (const std::exception& e) {
            ADD_FAILURE() << vem << ": kastade " << e.what();
        }
    } else {
        EXPECT_FALSE(p.HarFigur) << vem;
        EXPECT_FALSE(p.HarSvarsfigur) << vem;
        EXPECT_TRUE(ÄrListrad(p.Uppgiftstext, kPlats)) << vem << ": listraden är «" << p.Uppgiftstext.toStdString() << "»";
        EXPECT_EQ(p.Lösningstext, Märke("lösning")) << vem;
        EXPECT_EQ(p.Svarstext, Märke("svar")) << vem;
        EXPECT_EQ(p.FigurParameter, Märke("figur")) << vem;
    }
    EXPECT_TRUE(yta.Logg().empty()) << vem << ": listningen ritade";
    Flaggor().KortBeskrivning = false;
    Flaggor().DetaljeradBeskrivning = false;
}

void KontrolleraText(const std::string& vem, const char* fält, const QString& text, const QString& märke,
                     bool fårVaraTom = false) {
    EXPECT_NE(text, märke) << vem << ": " << fält << " skrevs inte";
    if (!fårVaraTom) {
        EXPECT_FALSE(text.isEmpty()) << vem << ": " << fält << " är tom";
    }
    if (auto fel = FormelkodFel(text)) ADD_FAILURE() << vem << ": " << fält << ": " << fel->toStdString();
}

void KontrolleraFigur(int moment, int nr, const char* bild, const QString& parameter, InspelningsYta& yta,
                      const std::string& vem) {
    const Uppgiftsplats före = Plats(kPlats);
    yta.SetCurrentX(1350);
    yta.SetCurrentY(2500);
    try {
        KörUppgift(static_cast<Byte>(moment), static_cast<Byte>(nr), kPlats, false, QString::fromUtf8(bild),
                   parameter, parameter, 2700.0f);
    } catch (const std::exception& e) {
        ADD_FAILURE() << vem << ": figuren \"" << bild << "\" kastade " << e.what();
        return;
    }
    const Uppgiftsplats& efter = Plats(kPlats);
    EXPECT_TRUE(efter.Uppgiftstext == före.Uppgiftstext && efter.Lösningstext == före.Lösningstext &&
                efter.FigurParameter == före.FigurParameter)
        << vem << ": figuren \"" << bild << "\" ändrade platsen (dirigerad till uppgiftsmetoden?)";
}

void KontrolleraGenerering(int moment, int nr, int frö, InspelningsYta& yta) {
    const std::string vem = Namn(moment, nr) + " frö " + std::to_string(frö);
    Uppgiftsplats& p = Plats(kPlats);
    SättMärken(p);
    StandardSlump().Frö(static_cast<std::uint64_t>(frö) * 7919u + static_cast<std::uint64_t>(moment * 101 + nr));
    yta.TömLogg();
    try {
        KörUppgift(static_cast<Byte>(moment), static_cast<Byte>(nr), kPlats, false);
    } catch (const std::exception& e) {
        ADD_FAILURE() << vem << ": kastade " << e.what();
        return;
    }
    EXPECT_TRUE(yta.Logg().empty()) << vem << ": genereringen ritade";
    KontrolleraText(vem, "Uppgiftstext", p.Uppgiftstext, Märke("text"));
    KontrolleraText(vem, "Lösningstext", p.Lösningstext, Märke("lösning"));
    // A few types whose answer is a figure leave the short answer empty.
    KontrolleraText(vem, "Svarstext", p.Svarstext, Märke("svar"), true);
    EXPECT_NE(p.Uppgiftsbeskrivning, Märke("beskrivning")) << vem;

    const Momentgenerator* g = Momentgeneratorn(moment);
    const Rutt* rutt = g ? g->Rutter().Hitta(nr) : nullptr;
    if (p.HarFigur) {
        EXPECT_TRUE(rutt && rutt->fråga) << vem << ": frågefigur utan figurmetod";
        if (rutt && rutt->fråga) KontrolleraFigur(moment, nr, "f", p.FigurParameter, yta, vem);
    }
    if (p.HarSvarsfigur) {
        EXPECT_TRUE(rutt && rutt->svar) << vem << ": svarsfigur utan figurmetod";
        if (rutt && rutt->svar) KontrolleraFigur(moment, nr, "s", p.FigurParameterSvar, yta, vem);
    }
}

}  // namespace

void KontrolleraUppgiftstyp(int moment, int nr, int frön) {
    InspelningsYta yta;
    MedUt ut(yta);
    Vakthund vakt(Namn(moment, nr), std::chrono::seconds(60));
    KontrolleraHuvud(moment, nr, yta);
    KontrolleraListning(moment, nr, false, yta);
    KontrolleraListning(moment, nr, true, yta);
    for (int frö = 1; frö <= frön; ++frö) KontrolleraGenerering(moment, nr, frö, yta);
}

void KontrolleraMoment(int moment, int frön) {
    std::vector<int> nummer;
    for (int nr = 1; nr <= Moment().AntalIMomentet[moment]; ++nr) nummer.push_back(nr);
    const Momentgenerator* g = Momentgeneratorn(moment);
    if (g)
        for (int extra : g->ExtraNummer()) nummer.push_back(extra);
    // A number the generator does not route yet does nothing; which numbers
    // those are is checked on its own (OdirigeradeNummer).
    for (int nr : nummer)
        if (!g || g->Rutter().Hitta(nr)) KontrolleraUppgiftstyp(moment, nr, frön);
}

}  // namespace zok::test
