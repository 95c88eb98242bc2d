#pragma once
// The ground of the tests of the exercise window, the quick random
// selection, the contents printout, the ready-made selections and the
// demonstration picker: the window fixture, every state of these windows
// back at its program-start value, and a topic generator whose exercises
// are easy to tell apart and to steer with a scripted random source.

#include "core/generator.h"
#include "core/slump.h"
#include "core/txt.h"
#include "output/frmlayout.h"
#include "start/frmlararhjalp.h"
#include "start/frmsnabbslumpning.h"
#include "start/frmuppgifter.h"
#include "start/frmvaljenhet.h"
#include "start/layoutvag.h"
#include "start/snabbval.h"
#include "tests/start/fixtur.h"

#include <map>
#include <set>
#include <vector>

namespace zok::test {

// One exercise of a test topic: Rnd() gives the number v of the variant;
// the question is "Fråga v", the worked solution "Lösning v", the short
// answer "Svar v" (empty for the types in tomtSvar). The types in
// figurtyper have a question and an answer figure, whose drawing is
// recorded. The contents-listing modes write the listing line.
class Provmoment : public Momentgenerator {
public:
    struct Figuranrop {
        int nummer;
        QString bild, parameterF, parameterS;
        float bredd;
        float x, y;
    };
    // Search tags and calculator use by type: the key is the exercise number,
    // or topic x 100 + number for one topic's type. "3C4" and no calculator
    // otherwise.
    static inline std::map<int, QString> märken;
    static inline std::set<int> miniräknare;
    static inline std::set<int> tomtSvar;
    static inline std::set<int> figurtyper;
    static inline std::vector<Figuranrop> figurer;
    static inline int fullaAnrop = 0;
    static inline int kortaAnrop = 0;

    static void Nollställ() {
        märken.clear();
        miniräknare.clear();
        tomtSvar.clear();
        figurer.clear();
        figurtyper.clear();
        fullaAnrop = 0;
        kortaAnrop = 0;
    }

    explicit Provmoment(int moment) : m_moment(moment) {}

    void KörFrånFormuläret(int nr, int plats, bool kort, const QString& bild, const QString& pf, const QString& ps,
                           float bredd) override {
        if (!bild.isEmpty()) {
            figurer.push_back({nr, bild, pf, ps, bredd, Ut().CurrentX(), Ut().CurrentY()});
            Ut().LineTill(static_cast<double>(Ut().CurrentX()) + bredd, static_cast<double>(Ut().CurrentY()) + bredd);
            return;
        }
        Uppgiftsplats& p = Plats(plats);
        const QString rubrik = Txt(QStringLiteral("Typ "), nr);
        p.UppgiftVersion = 1;
        p.Uppgiftsrubrik = rubrik;
        const int egen = m_moment * 100 + nr;
        p.Sökmärken = märken.count(egen) ? märken[egen] : märken.count(nr) ? märken[nr] : QStringLiteral("3C4");
        p.MiniräknareTillåten = miniräknare.count(egen) > 0 || miniräknare.count(nr) > 0;
        if (kort) {
            ++kortaAnrop;
            return;
        }
        const bool figur = figurtyper.count(nr) > 0;
        p.HarFigur = figur;
        p.HarSvarsfigur = figur;
        p.Uppgiftsbeskrivning = Txt(QStringLiteral("Beskrivning av typ "), nr);
        if (Flaggor().KortBeskrivning || Flaggor().DetaljeradBeskrivning) {
            p.HarFigur = p.HarSvarsfigur = false;
            p.Uppgiftstext = Listrad(TillByte(plats), rubrik, p.Uppgiftsbeskrivning, ListEnkel,
                                     Flaggor().DetaljeradBeskrivning);
            return;
        }
        ++fullaAnrop;
        const int v = static_cast<int>(Rnd() * 1000);
        p.Uppgiftstext = Txt(QStringLiteral("Fråga "), m_moment, QStringLiteral(":"), nr, QStringLiteral(" "), v);
        p.Lösningstext = Txt(QStringLiteral("Lösning "), v);
        p.Svarstext = tomtSvar.count(nr) ? QString() : Txt(QStringLiteral("Svar "), v);
        p.FigurParameter = figur ? Txt(QStringLiteral("f"), v) : QString();
        p.FigurParameterSvar = figur ? Txt(QStringLiteral("s"), v) : QString();
        p.Skrivrader = 2;
        p.SkärmFaktor = 7;
    }

private:
    int m_moment;
};

class Urvalstest : public Fönstertest {
protected:
    void SetUp() override {
        Fönstertest::SetUp();
        ÅterställUrvalsfönstren();
        Provmoment::Nollställ();
        StandardSlump().Frö(12);
        // A run begins at the working-drive window, which computes the screen metrics.
        Fönster<frmVäljEnhet>().Load();
    }
    void TearDown() override {
        Fönstertest::TearDown();
        ÅterställUrvalsfönstren();
    }
    static void ÅterställUrvalsfönstren() {
        LaddaUrAllaFönster();
        TömBortkastade();
        ÅterställLayoutförslag();
        ÅterställSnabbminne();
        frmUppgifter& u = Fönster<frmUppgifter>();
        u.IngenVisadUppgift = true;
        u.ÖnskatAntal = 0;
        frmSnabbslumpning& s = Fönster<frmSnabbslumpning>();
        s.MiniräknareVal = 0;
        s.AntalMatchande = 0;
        s.AntalAttSlumpa = 0;
        s.SvårFrån = s.SvårTill = 0;
        s.NivåFlagga.Fyll(0);
        s.TypFlagga.Fyll(0);
        frmLärarhjälp& l = Fönster<frmLärarhjälp>();
        l.ValdaDemokoder.clear();
        l.AntalDemoval = 0;
        DemoRader().Fyll(QString());
    }
    // Test topics with the catalogue's numbers of exercise types.
    static void Registrera(std::initializer_list<int> moment) {
        for (int t : moment) RegistreraMoment(t, [t] { return std::make_unique<Provmoment>(t); });
    }
};

}  // namespace zok::test
