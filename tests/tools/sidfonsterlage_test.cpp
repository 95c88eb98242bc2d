// The page window's mode, whoever shows it. The colour window loads the page
// window, hidden, with the buttons of the one-at-a-time display; every way
// into the page window afterwards (the layout window's continue in each
// mode, the graph tool, each drawing tool, the bench of the solid figures,
// the answer-sheet window) shows the buttons and captions of its own mode,
// and back goes where that mode goes back to.
#include "tests/tools/ritverktygsfixtur.h"

#include "core/layoutinstallningar.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "output/frmfacitalternativ.h"
#include "output/frmfarger.h"
#include "output/frmlayout.h"
#include "start/frmmoment.h"
#include "start/frmuppgifter.h"
#include "start/frmutvolymkroppar.h"
#include "start/ram.h"
#include "start/frmvaljenhet.h"
#include "start/urval.h"
#include "tools/graph/frmvaljkurva.h"
#include "tools/graph/grafbild.h"
#include "tools/ritverktyg/diagramverktyg.h"
#include "tools/ritverktyg/frmritaladagram.h"
#include "topics/moment.h"

#include <string>
#include <vector>
#include "tests/support/gcc12_falsklarm.h"

namespace zok::test {
namespace {

// The buttons of a worksheet's page window, as the window shows them.
const std::vector<const char*> kArkKnappar = {
    "Spara dina val på fil ",        "Ny liknande slumpning ", "Visa facit",
    "Visa nästa sida",               "Visa föreg. sida",       "Redigera texten på en uppgift",
    "Byt plats på uppgift",          "Komplettera med fler uppgifter",
    "Ta bort uppgift(er)",           "Ta bort alla dina gjorda val"};
const std::vector<const char*> kEnITagetKnappar = {
    "Spara dina val på fil ",        "Ny liknande slumpning ", "Visa facit",
    "Visa nästa uppgift",            "Visa föreg. uppgift",    "Redigera texten på en uppgift",
    "Byt plats på uppgift",          "Komplettera med fler uppgifter",
    "Ta bort uppgift(er)",           "Ta bort alla dina gjorda val"};

// The print button's caption, and whether the count of variants shows
// beside it: a worksheet prints as many variants as asked, a picture once.
const std::string kArkUtskrift = "[       Skriv ut           (önskat antal varianter)] med antal varianter";
const std::string kBildUtskrift = "[Skriv ut ] utan antal varianter";

std::string Rader(const std::vector<QString>& texter) {
    std::string ut;
    for (const QString& t : texter) ut += "[" + t.toStdString() + "]";
    return ut;
}
std::string Rader(const std::vector<const char*>& texter) {
    std::vector<QString> t;
    for (const char* s : texter) t.push_back(QString::fromUtf8(s));
    return Rader(t);
}

class Sidfönsterläge : public Ritverktygstest {
protected:
    // From the start menu to drawing tool n, its figure previewed and sent
    // on to the page window; v is the tool's window.
    void VerktygetsFigurPåSidfönstret(int n, Formulär*& v) {
        Börja();
        OchTillStartmenyn();
        ASSERT_FALSE(HasFatalFailure());
        ÖppnaVerktyg(n);
        v = FönsterMedNamn(RitverktygFönster(n));
        ASSERT_NE(v, nullptr);
        ASSERT_TRUE(v->Visas());
        Klicka(Verktygsknapp(*v, n == 1 ? "cmdVisaAktuell" : "cmdFörhandsgranska"));
        Klicka(Verktygsknapp(*v, "cmdFortsätta"));
        ASSERT_TRUE(sidor().Visas());
    }
    void SetUp() override {
        Ritverktygstest::SetUp();
        Börja();
    }
    void TearDown() override {
        Ritverktygstest::TearDown();
        ÅterställGrafverktyget();
    }
    // Everything as at program start, for the next case of a table.
    static void Börja() {
        ÅterställAllt();
        TömRitverktygen();
        ÅterställGrafverktyget();
        RegistreraMomentgeneratorer();
        Fönster<frmVäljEnhet>().Load();
    }
    static frmVälkommen& meny() { return Fönster<frmVälkommen>(); }
    static frmLayout& layout() { return Fönster<frmLayout>(); }

    // The captions of the page window's mode-dependent buttons that show
    // (or would, the window hidden), top to bottom.
    static std::vector<QString> SynligaKnappar() {
        frmSidor& s = sidor();
        std::vector<QString> ut;
        for (Knapp* k : {&s.cmdSparaValen, &s.cmdUpprepaSlumpningen, &s.cmdFrågorna, &s.cmdNästaSida,
                         &s.cmdFöregåendeSida, &s.cmdRedigera, &s.cmdBytPlatsUppgift, &s.cmdKomplettera,
                         &s.cmdTaBort, &s.cmdTöm})
            if (k->Widget()->isVisibleTo(s.Widget())) ut.push_back(k->Caption());
        return ut;
    }

    static std::string Utskrift() {
        frmSidor& s = sidor();
        return "[" + s.cmdSkrivUt.Caption().toStdString() + "] " +
               (s.txtAntalVarianter.Widget()->isVisibleTo(s.Widget()) ? "med" : "utan") + " antal varianter";
    }

    // Three made-up exercises chosen; the layout window in the one-at-a-time
    // mode, its colour window, "Ändra": the page window is loaded, hidden,
    // with the buttons of that display.
    void FärgernaLaddarSidfönstret() {
        for (int i = 1; i <= 3; ++i) {
            Uppgiftsplats& p = Plats(i);
            p.Uppgiftstext = Txt("Fråga", i);
            p.Svarstext = Txt("Svar", i);
            p.Lösningstext = Txt("Lösning", i);
            p.Uppgiftsmoment = 47;
            p.Uppgiftsnummer = TillByte(i);
            Valda().ValtMoment(i) = 47;
            Valda().ValtNummer(i) = TillByte(i);
        }
        Valda().AntalValda = 3;
        layout().Load();
        layout().Show();
        KlickaVal(layout().OptEnITaget);
        Klicka(layout().cmdFarger);
        frmFärger& färger = Fönster<frmFärger>();
        ASSERT_TRUE(färger.Visas());
        Klicka(färger.cmdÄndra);
        ASSERT_TRUE(layout().Visas());
        ASSERT_TRUE(sidor().Laddat());
        ASSERT_FALSE(sidor().Visas());
        ASSERT_EQ(Rader(SynligaKnappar()), Rader(kEnITagetKnappar));
    }
    // From the start menu shown: "Uppgifter från valt / valda moment",
    // Procent, two of its type 2, the layout window's continue. The page
    // window shows every button of a worksheet, and its print asks about
    // the answer sheet (answered No: the questions print alone). The start
    // menu seeds its draws from the clock: when the two variants come out
    // alike the second is dropped with a notice, and one exercise is still
    // a worksheet.
    void EttArbetsbladFrånStartmenyn() {
        ASSERT_TRUE(meny().Visas());
        KlickaVal(meny().OptUppgifter);
        dialoger->VäntaMeddelande(kFrågaVanligaBeteckningar, Svar::Ja);
        Klicka(meny().cmdFortsätta1);
        frmMoment& moment = Fönster<frmMoment>();
        ASSERT_TRUE(moment.Visas());
        ASSERT_TRUE(KlickaRad(moment.lstMoment, QStringLiteral("47  Procent")));
        Klicka(moment.cmdFortsätta2);
        frmUppgifter& uppgifter = Fönster<frmUppgifter>();
        ASSERT_TRUE(uppgifter.Visas());
        ASSERT_TRUE(KlickaRad(uppgifter.lstUppgifter, QStringLiteral("2. ")));
        Skriv(uppgifter.txtAntal, QStringLiteral("2"));
        const QString dublett = QStringLiteral("ZOKX har tagit bort en dublett ");
        dialoger->TillåtMeddelande(dublett);
        const auto dubletter = dialoger->Visade().count(dublett);
        const int valda = Valda().AntalValda;
        Klicka(uppgifter.cmdAcceptera);
        ASSERT_EQ(Valda().AntalValda - valda, dialoger->Visade().count(dublett) > dubletter ? 1 : 2);
        Klicka(uppgifter.cmdFortsätta3);
        ASSERT_TRUE(layout().Visas());
        Klicka(layout().cmdFortsätta4);
        ASSERT_TRUE(sidor().Visas());
        EXPECT_EQ(Rader(SynligaKnappar()), Rader(kArkKnappar));
        EXPECT_EQ(Utskrift(), kArkUtskrift);
        const auto utskrifter = pdf->Filer().size();
        dialoger->VäntaMeddelande(kFrågaFacit, Svar::Nej);
        Klicka(sidor().cmdSkrivUt);
        EXPECT_EQ(pdf->Filer().size(), utskrifter + 1);
    }
    // From there a new run from the start menu: the page window stays
    // loaded, hidden.
    void OchTillStartmenyn() {
        FärgernaLaddarSidfönstret();
        if (HasFatalFailure()) return;
        layout().Unload();
        meny().Unload();
        meny().Show();
        ASSERT_TRUE(sidor().Laddat());
        ASSERT_FALSE(sidor().Visas());
    }
};

// The layout window's continue in each of its five modes; back selects the
// mode again.
TEST_F(Sidfönsterläge, LayoutfönstretILäge) {
    const struct {
        Alternativ frmLayout::*läge;
        const char* namn;
        const std::vector<const char*>& knappar;
    } fall[] = {
        {&frmLayout::OptKolumner, "kolumner", kArkKnappar},   {&frmLayout::OptEnITaget, "en i taget", kEnITagetKnappar},
        {&frmLayout::OptRutig, "rutigt", kArkKnappar},       {&frmLayout::OptRandig, "randigt", kArkKnappar},
        {&frmLayout::OptOmönstrat, "omönstrat", kArkKnappar},
    };
    for (const auto& c : fall) {
        SCOPED_TRACE(c.namn);
        Börja();
        FärgernaLaddarSidfönstret();
        if (HasFatalFailure()) return;
        Alternativ& läge = layout().*c.läge;
        KlickaVal(läge);
        Klicka(layout().cmdFortsätta4);
        ASSERT_TRUE(sidor().Visas());
        EXPECT_EQ(Rader(SynligaKnappar()), Rader(c.knappar));
        EXPECT_EQ(Utskrift(), kArkUtskrift);
        Klicka(sidor().cmdBacka5);
        ASSERT_TRUE(layout().Visas());
        EXPECT_TRUE(läge.Value());
    }
}

// The graph tool's picture on paper: one picture, no page buttons, nothing
// of a worksheet; back goes to the tool.
TEST_F(Sidfönsterläge, Grafverktyget) {
    OchTillStartmenyn();
    if (HasFatalFailure()) return;
    KlickaVal(meny().OptKurvor);
    Klicka(meny().cmdFortsätta1);
    frmVäljKurva& kurva = Fönster<frmVäljKurva>();
    ASSERT_TRUE(kurva.Visas());
    KlickaRad(kurva.lstKurvor, 0);
    Skriv(kurva.txtA(), QStringLiteral("1"));
    Skriv(kurva.txtKoeff(2), QStringLiteral("0"));
    Skriv(kurva.txtKoeff(3), QStringLiteral("-4"));
    Klicka(kurva.cmdVisaMedKoeff);
    Klicka(kurva.cmdFortsätta11);
    ASSERT_TRUE(sidor().Visas());
    EXPECT_EQ(Rader(SynligaKnappar()), "");
    EXPECT_TRUE(sidor().cmdSkrivUt.Widget()->isVisible());
    EXPECT_EQ(Utskrift(), kBildUtskrift);
    Klicka(sidor().cmdBacka5);
    EXPECT_TRUE(kurva.Visas());
    EXPECT_FALSE(sidor().Laddat());
    // The empty coordinate system too.
    Klicka(kurva.cmdTomtKoordinatsystem);
    Klicka(kurva.cmdFortsätta11);
    ASSERT_TRUE(sidor().Visas());
    EXPECT_EQ(Utskrift(), kBildUtskrift);
}

// The graph tool left by its back button, once with its picture shown in
// the page window and once without: the worksheet chosen next from the start
// menu has every button, and its print asks about the answer sheet.
TEST_F(Sidfönsterläge, EttArbetsbladEfterGrafverktyget) {
    for (const bool medBild : {true, false}) {
        SCOPED_TRACE(medBild ? "med bild" : "utan bild");
        Börja();
        OchTillStartmenyn();
        if (HasFatalFailure()) return;
        KlickaVal(meny().OptKurvor);
        Klicka(meny().cmdFortsätta1);
        frmVäljKurva& kurva = Fönster<frmVäljKurva>();
        ASSERT_TRUE(kurva.Visas());
        if (medBild) {
            KlickaRad(kurva.lstKurvor, 0);
            Skriv(kurva.txtA(), QStringLiteral("1"));
            Klicka(kurva.cmdVisaMedKoeff);
            Klicka(kurva.cmdFortsätta11);
            ASSERT_TRUE(sidor().Visas());
            Klicka(sidor().cmdBacka5);
            ASSERT_TRUE(kurva.Visas());
        }
        Klicka(kurva.cmdBacka11);
        EttArbetsbladFrånStartmenyn();
    }
}

// Each drawing tool's figure in the page window, back to the tool, the
// chooser and the start menu: the worksheet chosen next is a worksheet.
TEST_F(Sidfönsterläge, EttArbetsbladEfterVarjeRitverktyg) {
    for (int n = 1; n <= kRitVerktygAntal; ++n) {
        SCOPED_TRACE(n);
        Formulär* v = nullptr;
        ASSERT_NO_FATAL_FAILURE(VerktygetsFigurPåSidfönstret(n, v));
        Klicka(sidor().cmdBacka5);
        ASSERT_TRUE(v->Visas());
        dialoger->VäntaMeddelande(kFrågaBacka, Svar::OK, n == 10 ? kBackaLådaRubrik : kFrågaBackaRubrik);
        Klicka(Verktygsknapp(*v, "cmdBacka"));
        frmRitaGeometriochDiagram& väljare = Fönster<frmRitaGeometriochDiagram>();
        ASSERT_TRUE(väljare.Visas());
        Klicka(väljare.cmdBacka);
        EttArbetsbladFrånStartmenyn();
    }
}

// Each drawing tool's figure: printing, back, exit and help only; back goes
// to the tool.
TEST_F(Sidfönsterläge, VarjeRitverktyg) {
    for (int n = 1; n <= kRitVerktygAntal; ++n) {
        SCOPED_TRACE(n);
        Formulär* v = nullptr;
        ASSERT_NO_FATAL_FAILURE(VerktygetsFigurPåSidfönstret(n, v));
        EXPECT_EQ(Rader(SynligaKnappar()), "");
        EXPECT_EQ(Utskrift(), kBildUtskrift);
        for (Knapp* k : {&sidor().cmdSkrivUt, &sidor().cmdBacka5, &sidor().cmdAvsluta5, &sidor().cmdHjälp})
            EXPECT_TRUE(k->Widget()->isVisible() && k->Enabled()) << k->Namn().toStdString();
        Klicka(sidor().cmdBacka5);
        EXPECT_TRUE(v->Visas());
        EXPECT_FALSE(sidor().Laddat());
    }
}

// The bench of the solid figures ("Till Sidor"): the worksheet of the run,
// in the columns layout the start menu set; back goes to the layout window.
TEST_F(Sidfönsterläge, KropparnasBänk) {
    OchTillStartmenyn();
    if (HasFatalFailure()) return;
    // The start menu's button to the bench is a hidden developer button.
    frmUTVolymKropparBänk& bänk = Fönster<frmUTVolymKropparBänk>();
    bänk.Show();
    Klicka(bänk.cmdTillSidor);
    ASSERT_TRUE(sidor().Visas());
    EXPECT_EQ(Rader(SynligaKnappar()), Rader(kArkKnappar));
    EXPECT_EQ(Utskrift(), kArkUtskrift);
    Klicka(sidor().cmdBacka5);
    ASSERT_TRUE(layout().Visas());
    EXPECT_TRUE(layout().OptKolumner.Value());
}

// The answer-sheet window's continue shows the page window in the mode the
// layout window has now (the columns, chosen after the colours).
TEST_F(Sidfönsterläge, Facitfönstret) {
    FärgernaLaddarSidfönstret();
    if (HasFatalFailure()) return;
    KlickaVal(layout().OptKolumner);
    frmFacitalternativ& facit = Fönster<frmFacitalternativ>();
    facit.Show();
    Klicka(facit.cmdFortsätt);
    ASSERT_TRUE(sidor().Visas());
    EXPECT_EQ(pdf->Filer().size(), 1);
    EXPECT_EQ(Rader(SynligaKnappar()), Rader(kArkKnappar));
    EXPECT_EQ(Utskrift(), kArkUtskrift);
    Klicka(sidor().cmdBacka5);
    ASSERT_TRUE(layout().Visas());
    EXPECT_TRUE(layout().OptKolumner.Value());
}

}  // namespace
}  // namespace zok::test
