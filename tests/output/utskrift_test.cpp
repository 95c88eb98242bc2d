// Printing from the page window to PDF files, read back with pdfinfo and
// pdftotext: question pages and answer pages of each kind in one job,
// variants as jobs of their own, the picture on paper, the page limit, and
// the typed number of variants.
#include "tests/output/utfixtur.h"

#include <QWidget>

namespace zok::test {
namespace {

// Percent exercises; slots 2 and 3 are both of type 9, whose worked
// solution says "hundra gånger större" and whose short answer says "Svar:
// Hela beloppet är". Type 4 has a figure.
const std::vector<int> kUrval{2, 9, 9, 4, 13, 16, 29, 33, 36, 8, 26, 3};

struct Ark {
    QStringList frågesidor, svarssidor;
    int sidor = 0;
};

// The pages of a job split into question pages and answer pages (those
// headed "Facit - "); question pages must all come first.
Ark LäsArk(const QString& fil) {
    Ark a;
    const QStringList sidor = PdfSidtexter(fil);
    a.sidor = PdfSidor(fil);
    for (const QString& s : sidor) {
        if (s.contains(QStringLiteral("Facit - "))) {
            a.svarssidor << s;
        } else {
            EXPECT_TRUE(a.svarssidor.isEmpty()) << "a question page after an answer page";
            a.frågesidor << s;
        }
    }
    return a;
}

int Antal(const QStringList& sidor, const QString& text) {
    int n = 0;
    for (const QString& s : sidor) n += static_cast<int>(s.count(text));
    return n;
}

class Utskrift : public Utdatatest {
protected:
    // The page window with the selection's page 1 drawn.
    frmSidor& Sidorna() {
        VäljProcent(kUrval);
        return TillSidorna(QStringLiteral("Procent prov"));
    }
    // Print with one variant, answer sheets of the kind of the option.
    void SkrivMedFacit(frmSidor& s, Alternativ frmFacitalternativ::*slag) {
        dialoger->VäntaMeddelande(kFrågaFacit, Svar::Ja);
        s.cmdSkrivUt.Klicka();
        frmFacitalternativ& f = Fönster<frmFacitalternativ>();
        ASSERT_TRUE(f.Visas());
        (f.*slag).Klicka();
        f.cmdFortsätt.Klicka();
        EXPECT_FALSE(f.Laddat());
    }
};

TEST_F(Utskrift, EnVariantGerFrågesidorOchSedanSvarssidorAvDetValdaSlaget) {
    frmSidor& s = Sidorna();
    ASSERT_TRUE(s.Visas());
    const QString lösning = Plats(2).Lösningstext;
    ASSERT_TRUE(lösning.contains(QStringLiteral("gånger större")));

    // Answers only first, then complete solutions: the slots keep their
    // solutions, so the second printout has them again.
    struct Fall {
        Alternativ frmFacitalternativ::*slag;
        int lösningar;   // worked solutions of type 9 on the answer pages
    };
    const Fall fall[] = {{&frmFacitalternativ::optEndastSvar, 0},
                         {&frmFacitalternativ::optLösningAlla, 2},
                         {&frmFacitalternativ::optLösningFörsta, 1}};
    int jobb = 0;
    for (const Fall& f : fall) {
        SCOPED_TRACE(jobb + 1);
        s.Frågorna();   // the preview is live again after the printout before
        SkrivMedFacit(s, f.slag);
        ASSERT_EQ(skrivare->Filer().size(), ++jobb);
        const Ark a = LäsArk(skrivare->Filer().back());
        EXPECT_GE(a.frågesidor.size(), 1);
        EXPECT_GE(a.svarssidor.size(), 1);
        EXPECT_EQ(a.sidor, a.frågesidor.size() + a.svarssidor.size());
        for (int p = 0; p < a.frågesidor.size(); ++p) {
            EXPECT_TRUE(a.frågesidor[p].contains(QStringLiteral("Procent prov")));
            EXPECT_TRUE(a.frågesidor[p].contains(Txt("Sid ", p + 1)));
        }
        for (int p = 0; p < a.svarssidor.size(); ++p) {
            EXPECT_TRUE(a.svarssidor[p].contains(QStringLiteral("Facit - Procent prov")));
            EXPECT_TRUE(a.svarssidor[p].contains(Txt("Sid ", p + 1)));
        }
        for (int i = 1; i <= 12; ++i) EXPECT_EQ(Antal(a.frågesidor, Txt("Uppgift nr ", i, " ")), 1) << i;
        EXPECT_EQ(Antal(a.svarssidor, QStringLiteral("Svar: Hela beloppet är")), 2);
        EXPECT_EQ(Antal(a.svarssidor, QStringLiteral("gånger större")), f.lösningar);
        EXPECT_EQ(Plats(2).Lösningstext, lösning);
        EXPECT_FALSE(Utdata().UtPåSkrivare);
        EXPECT_FALSE(s.cmdSkrivUt.Enabled());
    }
    EXPECT_EQ(skrivare->val, 3);
}

TEST_F(Utskrift, NejTillFacitGerBaraFrågesidorna) {
    frmSidor& s = Sidorna();
    dialoger->VäntaMeddelande(kFrågaFacit, Svar::Nej);
    s.cmdSkrivUt.Klicka();
    ASSERT_EQ(skrivare->Filer().size(), 1);
    const Ark a = LäsArk(skrivare->Filer()[0]);
    EXPECT_GE(a.sidor, 1);
    EXPECT_TRUE(a.svarssidor.isEmpty());
    EXPECT_FALSE(Layout().SkrivFacit);
}

TEST_F(Utskrift, AvbrytSkriverIngenting) {
    frmSidor& s = Sidorna();
    dialoger->VäntaMeddelande(kFrågaFacit, Svar::Avbryt);
    s.cmdSkrivUt.Klicka();
    dialoger->VäntaMeddelande(kFrågaFacitUtanLösningar, Svar::Avbryt);
    s.txtAntalVarianter.Skriv(QStringLiteral("2"));
    s.cmdSkrivUt.Klicka();
    // Closing the answer-sheet window without continuing prints nothing.
    dialoger->VäntaMeddelande(kFrågaFacit, Svar::Ja);
    s.txtAntalVarianter.Skriv(QStringLiteral("1"));
    s.cmdSkrivUt.Klicka();
    Fönster<frmFacitalternativ>().Unload();
    // The print dialog cancelled: nothing, and the preview stays live.
    skrivare->avbryt = true;
    dialoger->VäntaMeddelande(kFrågaFacit, Svar::Nej);
    s.cmdSkrivUt.Klicka();
    EXPECT_TRUE(skrivare->Filer().isEmpty());
    EXPECT_TRUE(s.cmdSkrivUt.Enabled());
    EXPECT_FALSE(Utdata().UtPåSkrivare);
}

TEST_F(Utskrift, FacitvalsfönstretÄrModaltOchVäljerKomplettLösningFörst) {
    frmSidor& s = Sidorna();
    Layout().FacitEndastSvar = true;
    dialoger->VäntaMeddelande(kFrågaFacit, Svar::Ja);
    s.cmdSkrivUt.Klicka();
    frmFacitalternativ& f = Fönster<frmFacitalternativ>();
    ASSERT_TRUE(f.Visas());
    EXPECT_EQ(f.Widget()->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(f.Caption(), QStringLiteral("Väj alternativ för facit ZOKX version 2023-08-22"));
    EXPECT_TRUE(f.optLösningAlla.Value());
    EXPECT_TRUE(Layout().FacitLösningAlla);
    f.cmdFortsätt.Klicka();
    EXPECT_TRUE(Layout().FacitLösningAlla);
    EXPECT_FALSE(Layout().FacitEndastSvar);
    EXPECT_EQ(skrivare->Filer().size(), 1);
}

TEST_F(Utskrift, VarianterDrasOmOchBlirEttJobbVar) {
    frmSidor& s = Sidorna();
    // Three variants, no answer sheets: the printer is chosen once.
    dialoger->VäntaMeddelande(kFrågaFacitUtanLösningar, Svar::Nej);
    // Printed to files: the teacher is told which.
    const auto Jobb = [this](int nr) { return QDir(mapp.path()).filePath(QStringLiteral("jobb%1.pdf").arg(nr)); };
    dialoger->VäntaMeddelande(VarianterIFilerText({Jobb(1), Jobb(2), Jobb(3)}), Svar::OK, kUtskriftRubrik);
    s.txtAntalVarianter.Skriv(QStringLiteral("3"));
    s.cmdSkrivUt.Klicka();
    ASSERT_EQ(skrivare->Filer().size(), 3);
    EXPECT_EQ(skrivare->val, 1);
    QStringList texter;
    for (int j = 0; j < 3; ++j) {
        const auto& platser = skrivare->slotar[static_cast<std::size_t>(j)];
        ASSERT_EQ(platser.size(), kUrval.size());
        for (std::size_t i = 0; i < kUrval.size(); ++i) {
            EXPECT_EQ(platser[i].Uppgiftsmoment, 47);
            EXPECT_EQ(platser[i].Uppgiftsnummer, kUrval[i]);
        }
        const Ark a = LäsArk(skrivare->Filer()[j]);
        EXPECT_TRUE(a.svarssidor.isEmpty());
        EXPECT_GE(a.sidor, 1);
        texter << a.frågesidor.join(QLatin1Char(' '));
        // The job holds the exercises drawn for it.
        EXPECT_TRUE(texter.back().contains(QStringLiteral("Hur stort är hela beloppet?")));
    }
    // New numbers in each copy.
    EXPECT_NE(texter[0], texter[1]);
    EXPECT_NE(texter[1], texter[2]);
    EXPECT_NE(skrivare->slotar[0][1].Uppgiftstext, skrivare->slotar[1][1].Uppgiftstext);

    // Two variants with answer sheets: short answers only, in each job.
    s.Frågorna();
    dialoger->VäntaMeddelande(kFrågaFacitUtanLösningar, Svar::Ja);
    dialoger->VäntaMeddelande(VarianterIFilerText({Jobb(4), Jobb(5)}), Svar::OK, kUtskriftRubrik);
    s.txtAntalVarianter.Skriv(QStringLiteral("2"));
    s.cmdSkrivUt.Klicka();
    ASSERT_EQ(skrivare->Filer().size(), 5);
    for (int j = 3; j < 5; ++j) {
        const Ark a = LäsArk(skrivare->Filer()[j]);
        EXPECT_GE(a.svarssidor.size(), 1);
        EXPECT_EQ(Antal(a.svarssidor, QStringLiteral("Svar: Hela beloppet är")), 2);
        EXPECT_EQ(Antal(a.svarssidor, QStringLiteral("gånger större")), 0);
    }
    EXPECT_TRUE(Layout().FacitEndastSvar);
}

// A test sheet whose answers were looked at in several columns still prints
// its questions on the test sheet.
TEST_F(Utskrift, ProvbladEfterVisatFacitSkrivsSomProvblad) {
    VäljProcent({2, 9, 4, 13});
    frmLayout& l = ÖppnaLayout();
    l.OptRutig.Klicka();
    l.cmdFortsätta4.Klicka();
    frmSidor& s = Fönster<frmSidor>();
    ASSERT_GT(Layout().AntalKolumnerSvar, 1);
    s.cmdFrågorna.Klicka();   // the answers, in columns
    EXPECT_FALSE(Layout().Provblad);
    dialoger->VäntaMeddelande(kFrågaFacit, Svar::Nej);
    s.cmdSkrivUt.Klicka();
    ASSERT_EQ(skrivare->provblad.size(), 1u);
    EXPECT_TRUE(skrivare->provblad[0]);
}

TEST_F(Utskrift, FelaktigtAntalVarianterSkriverIngenting) {
    frmSidor& s = Sidorna();
    const std::pair<const char*, QString> fall[] = {
        {"", VarianterUtanförText()},
        {"0", VarianterUtanförText()},
        {" x", QStringLiteral("Rutan ´´Antal varianter´´ ska ha ett helt tal, inte ´´x´´. ")},
        {"-2", VarianterUtanförText()},
        {"256", VarianterUtanförText()},
        {"1e9", QStringLiteral("Rutan ´´Antal varianter´´ ska ha ett helt tal, inte ´´1e9´´. ")},
        {"2.6", QStringLiteral("Rutan ´´Antal varianter´´ ska ha ett helt tal, inte ´´2.6´´. ")},
        {"99999999999999999999999", VarianterUtanförText()},
    };
    for (const auto& [text, meddelande] : fall) {
        SCOPED_TRACE(text);
        s.txtAntalVarianter.Skriv(QString::fromUtf8(text));
        dialoger->VäntaMeddelande(meddelande, Svar::OK, QStringLiteral("Stopp!"));
        s.cmdSkrivUt.Klicka();
        EXPECT_FALSE(Utdata().UtPåSkrivare);
        EXPECT_TRUE(s.cmdSkrivUt.Enabled());
    }
    EXPECT_TRUE(skrivare->Filer().isEmpty());
    dialoger->VäntaMeddelande(kFrågaFacitUtanLösningar, Svar::Nej);
    dialoger->TillåtMeddelande(QStringLiteral("Varianterna skrevs till 3 filer:"));
    s.txtAntalVarianter.Skriv(QStringLiteral("3"));
    s.cmdSkrivUt.Klicka();
    EXPECT_EQ(skrivare->Filer().size(), 3);
}

TEST_F(Utskrift, BildPåPapperGerEnSidaUtanFråga) {
    FalskaPlatser(1);
    Layout().OHBild = true;
    Layout().KolumnLäge = false;
    Layout().FrånVäljKurva = true;
    frmSidor& s = TillSidorna();
    EXPECT_EQ(s.cmdFrågorna.Caption(), QStringLiteral("Visa kurvan"));
    EXPECT_FALSE(s.cmdNästaSida.Visible());
    EXPECT_FALSE(s.cmdSparaValen.Visible());
    // Pushed up, but the picture's top (25 mm down the paper, less 3 mm)
    // stays in the window.
    EXPECT_LT(s.pctSida.Top(), 0.0);
    EXPECT_LE(-s.pctSida.Top(), 22 * 57 * frmSidor::Förhandsskala());
    s.cmdSkrivUt.Klicka();
    ASSERT_EQ(skrivare->Filer().size(), 1);
    EXPECT_EQ(PdfSidor(skrivare->Filer()[0]), 1);
    // Also when asked for answer sheets.
    s.Frågorna();
    s.SkrivUt(1);
    ASSERT_EQ(skrivare->Filer().size(), 2);
    EXPECT_EQ(PdfSidor(skrivare->Filer()[1]), 1);
    EXPECT_TRUE(PdfText(skrivare->Filer()[1], 1).contains(QStringLiteral("Fråga1")));
}

TEST_F(Utskrift, InnehållsförteckningSkrivsUtEnGångUtanFacit) {
    FalskaPlatser(3);
    Layout().FrånInnehåll = true;
    Flaggor().KortBeskrivning = true;
    frmSidor& s = TillSidorna();
    EXPECT_EQ(Layout().Underrubrik, QStringLiteral("Kort beskrivning av uppgifterna i momentet "));
    EXPECT_FALSE(s.cmdFrågorna.Visible());
    EXPECT_FALSE(s.cmdSparaValen.Visible());
    EXPECT_FALSE(s.cmdRedigera.Visible());
    s.cmdSkrivUt.Klicka();
    ASSERT_EQ(skrivare->Filer().size(), 1);
    const Ark a = LäsArk(skrivare->Filer()[0]);
    EXPECT_EQ(a.sidor, 1);
    EXPECT_TRUE(a.svarssidor.isEmpty());
}

TEST_F(Utskrift, EnITagetSkriverEnUppgiftPåVarjeSida) {
    VäljProcent({2, 9, 13});
    frmLayout& l = ÖppnaLayout();
    l.OptEnITaget.Klicka();
    l.cmdFortsätta4.Klicka();
    frmSidor& s = Fönster<frmSidor>();
    EXPECT_FALSE(s.txtAntalVarianter.Enabled());
    dialoger->VäntaMeddelande(kFrågaFacit, Svar::Ja);
    s.cmdSkrivUt.Klicka();
    Fönster<frmFacitalternativ>().cmdFortsätt.Klicka();
    ASSERT_EQ(skrivare->Filer().size(), 1);
    const QStringList sidor = PdfSidtexter(skrivare->Filer()[0]);
    ASSERT_EQ(sidor.size(), 6);
    for (int p = 0; p < 6; ++p) EXPECT_FALSE(sidor[p].isEmpty()) << p;
    EXPECT_TRUE(sidor[1].contains(QStringLiteral("Hur stort är hela beloppet?")));
    EXPECT_TRUE(sidor[4].contains(QStringLiteral("gånger större")));
}

TEST_F(Utskrift, FrågarNärSnabbfrågornaInteFickPlats) {
    frmSidor& s = Sidorna();
    Sidor().FickIntePlats = true;
    dialoger->VäntaMeddelande(kFickIntePlatsFråga, Svar::Nej);
    s.cmdSkrivUt.Klicka();
    EXPECT_FALSE(Sidor().FickIntePlats);
    EXPECT_TRUE(skrivare->Filer().isEmpty());
    Sidor().FickIntePlats = true;
    dialoger->VäntaMeddelande(kFickIntePlatsFråga, Svar::Ja);
    dialoger->VäntaMeddelande(kFrågaFacit, Svar::Nej);
    s.cmdSkrivUt.Klicka();
    EXPECT_TRUE(Sidor().FickIntePlats);
    EXPECT_EQ(skrivare->Filer().size(), 1);
}

TEST(Jobbfiler, VarianterTillFilFårNumreradeFilerBredvidDenFörsta) {
    EXPECT_EQ(JobbFil(QStringLiteral("/tmp/prov.pdf"), 1), QStringLiteral("/tmp/prov.pdf"));
    EXPECT_EQ(JobbFil(QStringLiteral("/tmp/prov.pdf"), 2), QStringLiteral("/tmp/prov-2.pdf"));
    EXPECT_EQ(JobbFil(QStringLiteral("/tmp/a.b/prov.v1.pdf"), 12), QStringLiteral("/tmp/a.b/prov.v1-12.pdf"));
    EXPECT_EQ(JobbFil(QStringLiteral("/tmp/prov"), 3), QStringLiteral("/tmp/prov-3"));
}

TEST_F(Utskrift, DeStörstaOchMinstaGodtagnaVärdenaGerSidorUtanSpill) {
    std::vector<int> alla;
    for (int t = 1; t <= Moment().AntalIMomentet(47); ++t) alla.push_back(t);
    VäljProcent(alla);
    frmSidor& s = Fönster<frmSidor>();
    s.Load();
    const std::pair<int, int> fall[] = {{1, 40}, {9, 40}, {9, 1}};
    for (const auto& [kolumner, storlek] : fall) {
        SCOPED_TRACE(testing::Message() << kolumner << " kolumner, " << storlek << " punkter");
        Layoutinställningar& l = Layout();
        l.AntalKolumnerFrågor = l.AntalKolumnerSvar = static_cast<Byte>(kolumner);
        l.TypstorlekFrågor = l.TypstorlekSvar = static_cast<Byte>(storlek);
        EXPECT_NO_THROW(s.SkrivUt(1));
        ASSERT_FALSE(skrivare->Filer().isEmpty());
        const int sidor = PdfSidor(skrivare->Filer().back());
        EXPECT_GE(sidor, 2);
        EXPECT_LE(sidor, 200);
    }
}

// A page writer that never places the last exercise: every page runs over.
void AldrigKlar(long sida, double skala, bool) {
    Ut().Line(1000 * skala, 1000 * skala, 5000 * skala, 5000 * skala);
    Ut().SetCurrentX(1000 * skala);
    Ut().SetCurrentY(6000 * skala);
    Ut().Print(Txt("Sida ", sida));
    Sidor().NästaSidaAktiv = true;
}

TEST_F(Utskrift, EnSidskrivareSomAldrigBlirKlarStannarVidSidgränsen) {
    FalskaPlatser(2);
    SättSidritare(AldrigKlar);
    frmSidor& s = TillSidorna();
    ASSERT_TRUE(s.cmdNästaSida.Enabled());
    for (int p = 2; p <= 100; ++p) s.cmdNästaSida.Klicka();
    EXPECT_EQ(Layout().AktuellSida, 100);
    dialoger->VäntaMeddelande(QStringLiteral("Antalet sidor har maximerats till 100. "), Svar::OK,
                              QStringLiteral("Orkar inte fler sidor! "));
    dialoger->VäntaMeddelande(QStringLiteral("Antalet sidor har maximerats till 100. "), Svar::OK,
                              QStringLiteral("Orkar inte fler sidor! "));
    s.cmdNästaSida.Klicka();
    s.cmdNästaSida.Klicka();
    EXPECT_EQ(Layout().AktuellSida, 101);   // one past the limit, never further
    s.cmdFöregåendeSida.Klicka();
    EXPECT_EQ(Layout().AktuellSida, 100);

    // On paper: 100 question pages, the message, no answer pages after them
    // and no blank page.
    dialoger->VäntaMeddelande(kFrågaFacit, Svar::Nej);
    dialoger->VäntaMeddelande(QStringLiteral("Antalet sidor har maximerats till 100. "), Svar::OK,
                              QStringLiteral("Orkar inte fler sidor! "));
    s.cmdSkrivUt.Klicka();
    ASSERT_EQ(skrivare->Filer().size(), 1);
    EXPECT_EQ(PdfSidor(skrivare->Filer()[0]), 100);
    EXPECT_TRUE(PdfText(skrivare->Filer()[0], 100).contains(QStringLiteral("Sida 100")));
}

}  // namespace
}  // namespace zok::test
