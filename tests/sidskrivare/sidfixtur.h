#pragma once
// Pages of fake slots on the recording surface. Its fixed metrics make the
// arithmetic easy: a character is size x 10 twips wide, every text
// size x 23 high, so at 12 points TextHeight is 276 and at 10 points 230.

#include "core/fel.h"
#include "core/layoutinstallningar.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "tests/support/skriptadedialoger.h"
#include "typeset/radbrytning.h"
#include "typeset/sidskrivare.h"

#include "qt_utskrift.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace zok::test {

struct Figuranrop {
    Byte moment = 0, nummer = 0, plats = 0;
    QString figur, parameterF, parameterS;
    float bredd = 0;
    double x = 0, y = 0;
};

// Records every figure call with the surface position it starts from; with
// stök set it leaves the surface changed the way a careless figure would;
// the figure of slot kastarFör draws a line and then throws.
class Figurlogg final : public Figurritare {
public:
    void RitaFigur(Byte Moment, Byte Nummer, Byte Plats, const QString& Figur, const QString& ParameterF,
                   const QString& ParameterS, float Bredd) override {
        Yta& ut = Ut();
        anrop.push_back({Moment, Nummer, Plats, Figur, ParameterF, ParameterS, Bredd,
                         static_cast<double>(ut.CurrentX()), static_cast<double>(ut.CurrentY())});
        if (stök) {
            ut.SetFontName(QStringLiteral("Arial"));
            ut.SetFontSize(40);
            ut.SetFontBold(true);
            ut.SetForeColor(RGB(255, 0, 0));
            ut.SetDrawWidth(5);
            ut.SetFontTransparent(false);
            ut.Line(0, 0, 99, 14000);
        }
        if (Plats == kastarFör) {
            ut.SetFontBold(true);
            ut.Line(ut.CurrentX(), ut.CurrentY(), ut.CurrentX() + 100, ut.CurrentY());
            throw DivisionMedNoll();
        }
    }
    std::vector<Figuranrop> anrop;
    bool stök = false;
    int kastarFör = 0;
};

struct Etikett {
    int sida = 0;   // from 1
    QString text;
    double x = 0, y = 0;
    Ritläge läge;
};

class Sidfixtur : public ::testing::Test {
protected:
    void SetUp() override {
        ÅterställUppgiftsplatser();
        ÅterställLayout();
        ÅterställSidor();
        Utdata() = Utläge{};
        Radbrytning().UttryckFörBrett = false;
        medUt.emplace(ut);
        förraRitare = SättFigurritare(&figurer);
    }
    void TearDown() override {
        SättFigurritare(förraRitare);
        medUt.reset();
        ÅterställUppgiftsplatser();
        ÅterställLayout();
        ÅterställSidor();
        Utdata() = Utläge{};
    }

    // Slots 1..antal with one-row marker texts, all chosen.
    static void Fyll(int antal) {
        for (int i = 1; i <= antal; ++i) {
            Uppgiftsplats& p = Plats(i);
            p.Uppgiftstext = Txt("Fråga", i);
            p.Lösningstext = Txt("Lösning", i);
            p.Svarstext = Txt("Svar", i);
            p.Uppgiftsmoment = 47;
            p.Uppgiftsnummer = static_cast<Byte>(i);
        }
        Valda().AntalValda = static_cast<Byte>(antal);
    }
    // A text of the given number of rows.
    static QString Rader(int antal, const char* ord = "rad") {
        QStringList r;
        for (int k = 1; k <= antal; ++k) r << Txt(QString::fromUtf8(ord), k);
        return r.join(NyRad());
    }

    // Every page of the sheet on paper; the log holds them all.
    int Ark(const char* blankett) { return SkrivAllaSidor(QString::fromUtf8(blankett), 1, true); }

    // The exercise labels ("Uppgift nr ...") of the log, page by page.
    std::vector<Etikett> Etiketter(const QString& början = QStringLiteral("Uppgift nr ")) const {
        std::vector<Etikett> e;
        int sida = 1;
        for (const Ritning& r : ut.Logg()) {
            if (r.slag == Ritslag::NySida) ++sida;
            if (r.slag == Ritslag::Text && r.text.startsWith(början)) e.push_back({sida, r.text, r.x1, r.y1, r.läge});
        }
        return e;
    }
    // Label numbers per page.
    std::vector<std::vector<int>> NummerPerSida() const {
        std::vector<std::vector<int>> s;
        for (const Etikett& e : Etiketter()) {
            if (static_cast<int>(s.size()) < e.sida) s.resize(static_cast<std::size_t>(e.sida));
            s[static_cast<std::size_t>(e.sida - 1)].push_back(e.text.mid(11).toInt());
        }
        return s;
    }
    // Lines of one page (1-based) of the log.
    std::vector<Ritning> Linjer(int sida = 1) const {
        std::vector<Ritning> l;
        int s = 1;
        for (const Ritning& r : ut.Logg()) {
            if (r.slag == Ritslag::NySida) ++s;
            if (s == sida && r.slag == Ritslag::Linje) l.push_back(r);
        }
        return l;
    }
    const Ritning* Text(const QString& text) const {
        for (const Ritning& r : ut.Logg())
            if (r.slag == Ritslag::Text && r.text == text) return &r;
        return nullptr;
    }

    InspelningsYta ut;
    std::optional<MedUt> medUt;
    Figurlogg figurer;
    Figurritare* förraRitare = nullptr;
};

}  // namespace zok::test
