// The help against the program: every caption a section quotes is a
// caption of the windows it describes, every "Hjälp här" list names
// sections about its window, and the counts the help gives are the
// program's own.
#include "tests/output/utfixtur.h"

#include "core/formelkod.h"
#include "core/markup.h"
#include "drills/diagnosis/frmdiamant.h"
#include "drills/quick/frmmultiplikationstabellen.h"
#include "drills/tables/frmadditionsubtraktion.h"
#include "output/frmdiverse.h"
#include "output/frmfacitalternativ.h"
#include "output/frmfarger.h"
#include "output/frmredigera.h"
#include "output/frmsparahamtatabortval.h"
#include "start/frminnehall.h"
#include "start/frmlararhjalp.h"
#include "start/frmsnabbslumpning.h"
#include "start/frmuppgifter.h"
#include "start/frmvaljenhet.h"
#include "start/frmvaljhuvudrakning.h"
#include "start/frmvalkommen.h"
#include "tests/support/mus.h"
#include "tools/cheatsheets/frmlathundar.h"
#include "tools/coefficients/frmkoefficientservice.h"
#include "tools/formula/frmskrivmatematikuttryck.h"
#include "tools/graph/frmvaljkurva.h"
#include "tools/ritverktyg/frmritageometriochdiagram.h"
#include "tools/ritverktyg/frmritastolpdiagram.h"
#include "tools/ritverktyg/frmstambladsdiagram.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace zok::test {
namespace {

QString Råtext(int q) { return Hjälpavsnittet(q)->text; }
QString Rubrik(int q) { return Hjälpavsnittet(q)->rubrik; }
// Captions are compared as the teacher reads them: blanks at the ends and
// runs of blanks do not count.
QString Norm(const QString& s) { return s.simplified(); }

// What a section quotes: the words in bold (Ó ... Ò), in double quotes and
// in two acute accents (´´ ... ´´), each once, in order.
QStringList Citat(int q) {
    const QString t = Råtext(q);
    QStringList ut;
    const QString mönster = QStringLiteral("%1([^%2\r\n]*)%2|\"([^\"\r\n]*)\"|´´([^´\r\n]*)´´")
                                .arg(QRegularExpression::escape(QString(fk::FetPå)),
                                     QRegularExpression::escape(QString(fk::FetAv)));
    auto i = QRegularExpression(mönster).globalMatch(t);
    while (i.hasNext()) {
        const auto m = i.next();
        QString c = m.captured(1);
        if (c.isEmpty()) c = m.captured(2);
        if (c.isEmpty()) c = m.captured(3);
        c = Norm(c);
        if (!c.isEmpty() && !ut.contains(c)) ut << c;
    }
    return ut;
}

// A row of a numbered list (the topics, the graph types): its number first,
// then the name the texts quote.
QString UtanNummer(const QString& rad) {
    static const QRegularExpression nummer(QStringLiteral("^\\s*\\d+\\.?\\s+"));
    return QString(rad).remove(nummer);
}

// The captions a window shows: its title, the captions of its buttons,
// labels, frames, check boxes and option buttons, and the rows of its lists.
QStringList Texter(Formulär& f) {
    static const QRegularExpression version(QStringLiteral("ZOKX( version \\S+)?"));
    QStringList ut{Norm(f.Caption()), Norm(f.Caption().remove(version))};
    for (Kontroll* k : f.Kontroller()) {
        if (auto* b = dynamic_cast<Knapp*>(k)) ut << Norm(b->Caption());
        else if (auto* e = dynamic_cast<Etikett*>(k)) ut << Norm(e->Caption());
        else if (auto* r = dynamic_cast<Ram*>(k)) ut << Norm(r->Caption());
        else if (auto* c = dynamic_cast<Kryssruta*>(k)) ut << Norm(c->Caption());
        else if (auto* a = dynamic_cast<Alternativ*>(k)) ut << Norm(a->Caption());
        else if (auto* l = dynamic_cast<Listruta*>(k)) {
            // A row of the demonstration list ends in the exercise's code.
            static const QRegularExpression kod(QStringLiteral("\\s+\\d+$"));
            for (int i = 0; i < l->ListCount(); ++i)
                ut << Norm(l->List(i)) << Norm(l->List(i).remove(kod)) << Norm(UtanNummer(l->List(i)));
        } else if (auto* c2 = dynamic_cast<Kombinationsruta*>(k)) {
            for (int i = 0; i < c2->ListCount(); ++i) ut << Norm(c2->List(i));
        }
    }
    ut.removeAll(QString());
    return ut;
}

// The windows the sections describe, by the names the tables below use.
// The page window is looked at in both its modes, the second time with the
// answer shown.
const char* const kStart = "startmenyn";
const char* const kMoment = "Momentmenyn";
const char* const kUppgifter = "Uppgiftmenyn";
const char* const kLayout = "layoutmenyn";
const char* const kSidor = "Skrivutmenyn";
const char* const kDiverse = "byt plats / ta bort";
const char* const kRedigera = "Redigeramenyn";
const char* const kSpara = "Spara/ Hämta";
const char* const kEnhet = "Välj enhet";
const char* const kFacit = "facitvalet";
const char* const kInnehåll = "Innehållsmenyn";
const char* const kSnabb = "Snabbslumpningsmenyn";
const char* const kLärarhjälp = "demonstrationsmenyn";
const char* const kHuvudräkning = "huvudräkningsmenyn";
const char* const kTabeller = "tabellövningen";
const char* const kSnabba = "16 snabba";
const char* const kKurva = "Rita grafer menyn";
const char* const kKoefficient = "koefficientservicen";
const char* const kVäljare = "Välj vad ZOK skall rita";
const char* const kUttryck = "formelskrivaren";
const char* const kFärger = "färgerna";

// Section -> the windows it describes. A caption the section quotes is a
// caption of one of them. Sections 35 to 41 describe their own tool too:
// the tool is added by number (kVerktygIAvsnitt).
const std::map<int, std::vector<const char*>> kAvsnittetsFönster = {
    {1, {kStart}},
    {2, {kStart, kMoment, kUppgifter, kLayout, kSidor}},
    {3, {kUppgifter, kMoment, kLayout, kSidor}},
    {4, {kLayout, kSidor}},
    {5, {kSidor, kLayout, kFacit}},
    {6, {kSidor, kSpara, kStart, kEnhet}},
    {7, {kLayout, kSidor}},
    {8, {kStart, kInnehåll, kSidor, kSpara}},
    {9, {kSidor, kDiverse, kLayout}},
    {10, {kSidor, kRedigera, kLayout}},
    {11, {kSidor}},
    {12, {kSnabb, kUppgifter}},
    {13, {kSnabb, kUppgifter}},
    {14, {kSnabb, kUppgifter}},
    {15, {kStart, kSnabb, kLayout}},
    {16, {kStart, kSnabb, kLayout}},
    {17, {kStart, kMoment, kSnabb, kLayout}},
    {18, {}},
    {19, {}},
    {20, {kLayout, kFärger}},
    {21, {kLayout, kSidor}},
    {22, {kStart, kMoment, kLayout}},
    {23, {kStart, kMoment, kLayout, kSidor}},
    {24, {}},
    {25, {kStart, kLärarhjälp, kLayout}},
    {26, {kStart, kKurva}},
    {27, {kStart, kKoefficient}},
    {28, {kStart, kKurva}},
    {29, {kStart, kKoefficient, kKurva, kSidor}},
    {30, {kStart, kKoefficient}},
    {31, {kStart, kVäljare}},
    {32, {kStart, kVäljare}},
    {33, {kStart, kVäljare}},
    {34, {kStart, kVäljare}},
    {35, {kStart, kVäljare, kMoment}},
    {36, {kStart, kVäljare}},
    {37, {kStart, kVäljare}},
    {38, {kStart, kVäljare}},
    {39, {kStart, kVäljare}},
    {40, {kStart, kVäljare}},
    {41, {kStart, kVäljare}},
    {42, {kStart, kMoment, kHuvudräkning, kTabeller, kSnabba, kSnabb, kLayout, kSidor}},
    {43, {kUttryck}},
    {44, {}},
};
// The drawing tool (number in the chooser) that sections 31 to 41 describe.
const std::map<int, int> kVerktygIAvsnitt = {{31, 1}, {32, 2}, {33, 4}, {34, 5}, {35, 3}, {36, 6},
                                             {37, 7}, {38, 8}, {39, 9}, {40, 10}, {41, 11}};

// What the texts quote that names no control: the help's own step headings
// and stressed words, a slogan, names of the help's parts, what the teacher
// types, file contents, and the answers of the program's question boxes.
const QStringList kIngenKontroll = {
    QStringLiteral("GÖR SÅ HÄR:"),
    QStringLiteral("Samma uppgift men olika svar"),
    QStringLiteral("ELEV SOM KÄMPAR FÖR ETT E"),
    QStringLiteral("MEN"),
    QStringLiteral("16 snabba"),
    QStringLiteral("Förklaringar"),
    QStringLiteral("13070308"),
    QStringLiteral("10 ==> 15"),
    QStringLiteral("10 <= v < 15"),
    QStringLiteral("Uppe"),
    QStringLiteral("Ja"),
    QStringLiteral("Nej"),
    QStringLiteral("JA"),
    QStringLiteral("NEJ"),
    QStringLiteral("OK"),
};

class Hjälpsanning : public Utdatatest {
protected:
    // Every window of the tables, loaded as the teacher meets it, with the
    // captions it shows.
    std::map<QString, QStringList> AllaTexter() {
        std::map<QString, QStringList> t;
        auto Ta = [&t](const char* namn, Formulär& f) { t[QString::fromUtf8(namn)] << Texter(f); };

        frmVälkommen& meny = Fönster<frmVälkommen>();
        meny.Load();
        Ta(kStart, meny);
        frmMoment& moment = Fönster<frmMoment>();
        moment.Load();
        moment.FyllMomentlistan(0);
        Ta(kMoment, moment);
        FyllUppgiftslistan(47);
        Ta(kUppgifter, Fönster<frmUppgifter>());
        Ta(kInnehåll, Fönster<frmInnehåll>());
        Ta(kSnabb, Fönster<frmSnabbslumpning>());
        SkrivDemorader();
        Ta(kLärarhjälp, Fönster<frmLärarhjälp>());
        Ta(kHuvudräkning, Fönster<frmVäljHuvudräkning>());
        Ta(kTabeller, Fönster<frmAdditionSubtraktion>());
        Ta(kSnabba, Fönster<frmMultiplikationstabellen>());
        Ta(kEnhet, Fönster<frmVäljEnhet>());
        Ta(kKurva, Fönster<frmVäljKurva>());
        frmKoefficientservice& koefficienter = Fönster<frmKoefficientservice>();
        koefficienter.Show();
        KlickaVal(koefficienter.optFunktion);
        Ta(kKoefficient, koefficienter);
        KlickaVal(koefficienter.optEkvation);
        Ta(kKoefficient, koefficienter);
        Ta(kUttryck, Fönster<frmSkrivMatematikUttryck>());
        Ta(kVäljare, Fönster<frmRitaGeometriochDiagram>());
        LaddaUrAllaFönster();
        TömBortkastade();

        VäljProcent({2, 9, 4, 13});
        frmLayout& layout = ÖppnaLayout();
        Ta(kLayout, layout);
        Ta(kFärger, Fönster<frmFärger>());
        Ta(kFacit, Fönster<frmFacitalternativ>());
        Ta(kDiverse, Fönster<frmDiverse>());
        Ta(kSpara, Fönster<frmSparaHämtaTaBortVal>());
        Klicka(layout.cmdFortsätta4);
        frmSidor& sidor = Fönster<frmSidor>();
        Ta(kSidor, sidor);
        Klicka(sidor.cmdBacka5);
        KlickaVal(layout.OptEnITaget);
        Klicka(layout.cmdFortsätta4);
        Ta(kSidor, sidor);
        Klicka(sidor.cmdFrågorna);
        Ta(kSidor, sidor);
        RedigeraNummer() = 1;
        Ta(kRedigera, Fönster<frmRedigeraNummer>());
        Ta(kRedigera, Fönster<frmRedigera>());
        LaddaUrAllaFönster();
        TömBortkastade();
        return t;
    }

    // The captions of drawing tool n, opened from the chooser.
    static QStringList Verktyget(int n) {
        frmRitaGeometriochDiagram& v = Fönster<frmRitaGeometriochDiagram>();
        v.Show();
        KlickaVal(v.optVälj(n));
        Klicka(v.cmdFortsätta);
        QStringList t;
        for (Formulär* f : Formulär::Alla())
            if (f->Visas() && f != &v) t << Texter(*f);
        LaddaUrAllaFönster();
        TömBortkastade();
        return t;
    }
};

// Every caption a section quotes stands on a control of a window the
// section describes; the quotes that name no control are the listed ones,
// and each of those is still quoted somewhere.
TEST_F(Hjälpsanning, VarjeCiteradKnappFinnsIFönstret) {
    const std::map<QString, QStringList> texter = AllaTexter();
    QSet<QString> ingenKontrollCiterad;
    for (int q = 1; q <= 44; ++q) {
        SCOPED_TRACE(q);
        QStringList fönstrets;
        for (const char* namn : kAvsnittetsFönster.at(q)) {
            const auto it = texter.find(QString::fromUtf8(namn));
            ASSERT_NE(it, texter.end()) << namn;
            fönstrets << it->second;
        }
        if (kVerktygIAvsnitt.count(q)) fönstrets << Verktyget(kVerktygIAvsnitt.at(q));
        for (const QString& c : Citat(q)) {
            if (kIngenKontroll.contains(c)) {
                ingenKontrollCiterad << c;
                continue;
            }
            if (fönstrets.contains(c)) continue;
            // Near misses: the windows' captions that share the quote's
            // longest word.
            QStringList ord = c.split(QLatin1Char(' '));
            std::sort(ord.begin(), ord.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
            const QStringList nära = fönstrets.filter(ord.value(0), Qt::CaseInsensitive);
            ADD_FAILURE() << "avsnitt " << q << ": \"" << c.toStdString() << "\", i fönstren: "
                          << nära.join(QStringLiteral(" | ")).toStdString();
        }
    }
    for (const QString& c : kIngenKontroll) EXPECT_TRUE(ingenKontrollCiterad.contains(c)) << c.toStdString();
}

// Each window's "Hjälp här" lists sections about that window or what it is
// for: every row the button lists has a heading with one of the window's
// words (the drawing tools by the chooser's number, the start menu and the
// topic window by the option chosen).
TEST_F(Hjälpsanning, HjälpHärListarAvsnittOmFönstret) {
    struct Fall {
        const char* fönster;
        std::function<Formulär&()> öppna;
        QStringList ord;
    };
    auto Start = [](Alternativ frmVälkommen::*val) {
        return [val]() -> Formulär& {
            frmVälkommen& m = Fönster<frmVälkommen>();
            m.Load();
            m.Show();
            KlickaVal(m.*val);
            return m;
        };
    };
    auto Momentet = [](Alternativ frmMoment::*sätt) {
        return [sätt]() -> Formulär& {
            frmMoment& m = Fönster<frmMoment>();
            m.Show();
            m.FyllMomentlistan(0);
            KlickaVal(m.*sätt);
            return m;
        };
    };
    auto Visat = [](auto& f) -> Formulär& {
        f.Show();
        return f;
    };
    auto Urval = [](std::function<Formulär&()> fönster) {
        return [fönster]() -> Formulär& {
            VäljProcent({2, 9, 4, 13});
            ÖppnaLayout();
            Formulär& f = fönster();
            f.Show();
            return f;
        };
    };
    auto Verktyg = [](int n) {
        return [n]() -> Formulär& {
            frmRitaGeometriochDiagram& v = Fönster<frmRitaGeometriochDiagram>();
            v.Show();
            KlickaVal(v.optVälj(n));
            Klicka(v.cmdFortsätta);
            const auto& alla = Formulär::Alla();
            return **std::find_if(alla.begin(), alla.end(), [](Formulär* f) {
                return f->Visas() && f->KontrollMedNamn(QStringLiteral("cmdHjälp"));
            });
        };
    };
    const QStringList rita = {QStringLiteral("VISA / RITA")};
    const Fall fall[] = {
        {"startmenyn, uppgifter från moment", Start(&frmVälkommen::OptUppgifter),
         {"HJÄLPEN", "SAMMA TYP", "SNABBSLUMPNINGEN", "ELEVER", "LAYOUTMENYN", "HUVUDRÄKNING"}},
        {"startmenyn, hämta val", Start(&frmVälkommen::OptHämtaTidigareVal), {"HÄMTA", "VÄLJA UT"}},
        {"startmenyn, koefficienter", Start(&frmVälkommen::optKoefficienter), {"KOEFFICIENTER", "GRAFER"}},
        {"startmenyn, grafer", Start(&frmVälkommen::OptKurvor), {"GRAFER"}},
        {"startmenyn, rita", Start(&frmVälkommen::optRitaDiagramGeometri), rita},
        {"startmenyn, snabbslumpa", Start(&frmVälkommen::optSnabbval), {"SNABBSLUMPNINGEN", "SVÅRIGHETSGRAD", "MISSAT"}},
        {"startmenyn, innehåll", Start(&frmVälkommen::OptInnehåll), {"VÄLJA UT"}},
        {"Momentmenyn, välja själv", Momentet(&frmMoment::OptVäljSjälv),
         {"SAMMA TYP", "DIAGNOS", "VÄLJA UT", "DEMONSTRATIONER", "HUVUDRÄKNING"}},
        {"Momentmenyn, en av varje", Momentet(&frmMoment::optAutomatiskt), {"MISSAT ETT HELT MOMENT"}},
        {"Momentmenyn, urval", Momentet(&frmMoment::OptUrval),
         {"BRISTER", "HATAR", "PROJEKTOR", "INTRODUCERA", "DEMONSTRATIONER"}},
        {"Momentmenyn, 16", Momentet(&frmMoment::optSnabbFrågor), {"16 SNABBA"}},
        {"Uppgiftmenyn", [&] () -> Formulär& { FyllUppgiftslistan(47); return Visat(Fönster<frmUppgifter>()); },
         {"SAMMA TYP", "DIAGNOS", "VÄLJA UT", "SÖKMÄRKEN", "SVÅRIGHETSGRAD", "FÖRMÅGORNA", "BRISTER",
          "UNDERSTIMULERADE"}},
        {"Snabbslumpningsmenyn", [&]() -> Formulär& { return Visat(Fönster<frmSnabbslumpning>()); },
         {"SÖKMÄRKEN", "SVÅRIGHETSGRAD", "FÖRMÅGORNA", "SNABBSLUMPNINGEN", "BRISTER", "MISSAT", "HATAR"}},
        {"Innehållsmenyn", [&]() -> Formulär& { return Visat(Fönster<frmInnehåll>()); }, {"VÄLJA UT"}},
        {"demonstrationsmenyn", [&]() -> Formulär& { SkrivDemorader(); return Visat(Fönster<frmLärarhjälp>()); },
         {"PROJEKTOR", "DEMONSTRATIONER", "SNABBHJÄLP"}},
        {"huvudräkningsmenyn", [&]() -> Formulär& { return Visat(Fönster<frmVäljHuvudräkning>()); }, {"HUVUDRÄKNING"}},
        {"tabellövningen", [&]() -> Formulär& { return Visat(Fönster<frmAdditionSubtraktion>()); }, {"HUVUDRÄKNING"}},
        {"16 snabba", [&]() -> Formulär& { return Visat(Fönster<frmMultiplikationstabellen>()); },
         {"HUVUDRÄKNING", "BRISTER"}},
        {"Rita grafer menyn", [&]() -> Formulär& { return Visat(Fönster<frmVäljKurva>()); }, {"GRAFER"}},
        {"koefficientservicen, funktion", [&]() -> Formulär& { return Visat(Fönster<frmKoefficientservice>()); },
         {"KOEFFICIENTER", "GRAFER"}},
        {"koefficientservicen, ekvation",
         [&]() -> Formulär& {
             frmKoefficientservice& k = Fönster<frmKoefficientservice>();
             k.Show();
             KlickaVal(k.optEkvation);
             return k;
         },
         {"EKVATIONER"}},
        {"formelskrivaren", [&]() -> Formulär& { return Visat(Fönster<frmSkrivMatematikUttryck>()); }, {"SKRIV UTTRYCK"}},
        {"Välj vad ZOK skall rita", [&]() -> Formulär& { return Visat(Fönster<frmRitaGeometriochDiagram>()); }, rita},
        {"rätblocket", Verktyg(1), {"RÄTBLOCK"}},
        {"triangeln", Verktyg(2), {"TRIANGEL"}},
        {"histogrammet", Verktyg(3), {"HISTOGRAM"}},
        {"stapeldiagrammet", Verktyg(4), {"STAPELDIAGRAM"}},
        {"stolpdiagrammet", Verktyg(5), {"STOLPDIAGRAM"}},
        {"linjediagrammet", Verktyg(6), {"LINJEDIAGRAM"}},
        {"plottningsdiagrammet", Verktyg(7), {"PLOTTNINGSDIAGRAM"}},
        {"cirkeldiagrammet", Verktyg(8), {"CIRKELDIAGRAM"}},
        {"stambladsdiagrammet", Verktyg(9), {"STAMBLADSDIAGRAM"}},
        {"lådagrammet", Verktyg(10), {"LÅDAGRAM"}},
        {"enhetscirkeln", Verktyg(11), {"ENHETSCIRKEL"}},
        {"layoutmenyn", Urval([]() -> Formulär& { return Fönster<frmLayout>(); }), {"SKRIVAS UT", "LAYOUTMENYN", "PROJEKTOR", "DEMONSTRATIONER"}},
        {"färgerna", Urval([]() -> Formulär& { return Fönster<frmFärger>(); }), {"LAYOUTMENYN", "PROJEKTOR"}},
        {"Skrivutmenyn", []() -> Formulär& {
             VäljProcent({2, 9, 4, 13});
             return TillSidorna();
         }, {"FACIT", "SPARA", "VERSIONER", "ÄNDRA", "SKICKA"}},
        {"Spara/ Hämta", Urval([]() -> Formulär& { return Fönster<frmSparaHämtaTaBortVal>(); }), {"SPARA", "ÄNDRA"}},
        {"Redigeramenyn",
         [&]() -> Formulär& {
             VäljProcent({2, 9, 4, 13});
             RedigeraNummer() = 1;
             return Visat(Fönster<frmRedigera>());
         },
         {"ÄNDRA TEXT"}},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.fönster);
        Formulär& fönster = f.öppna();
        auto* hjälp = dynamic_cast<Knapp*>(fönster.KontrollMedNamn(QStringLiteral("cmdHjälp")));
        ASSERT_TRUE(hjälp);
        Klicka(*hjälp);
        frmHjälp& h = Fönster<frmHjälp>();
        ASSERT_TRUE(h.Visas());
        EXPECT_GT(h.lstLista.ListCount(), 0);
        for (int i = 0; i < h.lstLista.ListCount(); ++i) {
            const int q = h.lstLista.List(i).section(QLatin1Char(' '), 0, 0).toInt();
            const QString rubrik = Rubrik(q);
            EXPECT_TRUE(std::any_of(f.ord.begin(), f.ord.end(), [&](const QString& o) { return rubrik.contains(o); }))
                << q << " " << rubrik.toStdString();
        }
        LaddaUrAllaFönster();
        TömBortkastade();
        ÅterställUppgiftsplatser();
    }
}

// The counts the help gives are the program's: the topics of the topic
// list, the rows and sticks of the stick tool, the numbers of the stem-and-
// leaf tool's first data set.
TEST_F(Hjälpsanning, TalenIHjälpenÄrProgrammets) {
    auto Tal = [](int q, const QString& mönster) {
        const auto m = QRegularExpression(mönster).match(Råtext(q));
        EXPECT_TRUE(m.hasMatch()) << q << " " << mönster.toStdString();
        return m.captured(1).toInt();
    };
    frmMoment& moment = Fönster<frmMoment>();
    moment.Load();
    moment.FyllMomentlistan(0);
    const int moment_ = moment.lstMoment.ListCount();
    EXPECT_EQ(Tal(2, QStringLiteral("fördelade på (\\d+) moment")), moment_);
    EXPECT_EQ(Tal(23, QStringLiteral("av de (\\d+) momenten")), moment_);
    LaddaUrAllaFönster();

    frmRitaGeometriochDiagram& v = Fönster<frmRitaGeometriochDiagram>();
    v.Show();
    KlickaVal(v.optVälj(5));
    Klicka(v.cmdFortsätta);
    frmRitaStolpDiagram& stolp = Fönster<frmRitaStolpDiagram>();
    ASSERT_TRUE(stolp.Visas());
    int rader = 0;
    while (stolp.KontrollMedNamn(QStringLiteral("txtT(%1)").arg(rader + 1))) ++rader;
    EXPECT_EQ(Tal(34, QStringLiteral("Fönstret har (\\d+) rader")), rader);
    // One row more than the figure takes: the last row is kept but not drawn.
    const int stolpar = Tal(34, QStringLiteral("högst (\\d+) stolpar"));
    EXPECT_EQ(stolpar, rader - 1);
    EXPECT_EQ(Tal(34, QStringLiteral("bara de (\\d+) första ritas")), stolpar);
    LaddaUrAllaFönster();
    TömBortkastade();

    v.Show();
    KlickaVal(v.optVälj(9));
    Klicka(v.cmdFortsätta);
    frmStambladsdiagram& stamblad = Fönster<frmStambladsdiagram>();
    ASSERT_TRUE(stamblad.Visas());
    KlickaVal(stamblad.optDemo(1));
    Klicka(stamblad.cmdTestaDemo);
    int tal = 0;
    for (int i = 1; i <= kStambladsRutor; ++i)
        if (!stamblad.Text1(i).Text().isEmpty()) ++tal;
    EXPECT_EQ(Tal(39, QStringLiteral("Den första av de fyra har (\\d+) tal")), tal);
    EXPECT_EQ(stamblad.txtAntalTal.Text().trimmed().toInt(), tal);
    EXPECT_EQ(tal % 4, 1);
}

// What the text editor does with the marks it explains: an exercise given
// a fraction without its bar and end, and one with an end alone, goes to
// the page window and prints without a message, and the help and the
// editor's legend say so alike.
TEST_F(Hjälpsanning, RedigeradeTeckenGårInteSönder) {
    EXPECT_FALSE(Teckenförklaring().contains(QStringLiteral("krasch"), Qt::CaseInsensitive));
    for (const QString& t : {Teckenförklaring(), Råtext(10)}) {
        EXPECT_TRUE(t.contains(QStringLiteral("inget går sönder"), Qt::CaseInsensitive)) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("bråk")));
    }
    VäljProcent({2, 9});
    frmLayout& layout = ÖppnaLayout();
    Klicka(layout.cmdFortsätta4);
    frmSidor& sidor = Fönster<frmSidor>();
    ASSERT_TRUE(sidor.Visas());
    const QString fel[] = {Txt("Hälften ", fk::BråkStart, "1 av talet 3"), Txt("Rest ", fk::BråkSlut, fk::BråkStreck, "4")};
    for (int nr = 1; nr <= 2; ++nr) {
        SCOPED_TRACE(nr);
        Klicka(sidor.cmdRedigera);
        frmRedigeraNummer& val = Fönster<frmRedigeraNummer>();
        ASSERT_TRUE(val.Visas());
        Skriv(val.txtNummer, QString::number(nr));
        Klicka(val.cmdFortsätt);
        frmRedigera& red = Fönster<frmRedigera>();
        ASSERT_TRUE(red.Visas());
        red.txtUppgiftText.SetText(fel[nr - 1]);
        Klicka(red.cmdFärdig);
        ASSERT_TRUE(layout.Visas());
        Klicka(layout.cmdFortsätta4);
        ASSERT_TRUE(sidor.Visas());
    }
    dialoger->VäntaMeddelande(kFrågaFacit, Svar::Nej);
    Klicka(sidor.cmdSkrivUt);
    EXPECT_EQ(skrivare->Filer().size(), 1);
    EXPECT_GE(PdfSidor(skrivare->Filer().value(0)), 1);
}

}  // namespace
}  // namespace zok::test
