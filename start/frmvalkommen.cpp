/*
 * Lays out the main menu, puts the shared run settings back to their start values and opens the
 * window behind the chosen option. The constructor attaches the click handlers; Form_Load then
 * sets metrics, colours, texts and positions, and does so again at each load. A path out of the
 * menu opens the next window first and then either unloads the menu or goes through LämnaMenyn,
 * which loads it once more and so repeats the reset. The run state is kept in shared objects
 * reached through functions such as Valda(), Urvalet() and Layout(), not in the menu itself.
 */
#include "start/frmvalkommen.h"

#include "devtools/bench/frmtestamodule3.h"
#include "devtools/output/frmtestaoutput.h"
#include "tools/cheatsheets/frmlathundar.h"
#include "tools/coefficients/frmkoefficientservice.h"
#include "tools/formula/frmskrivmatematikuttryck.h"
#include "tools/graph/frmvaljkurva.h"
#include "tools/ritverktyg/frmritageometriochdiagram.h"

#include "core/figurskala.h"
#include "core/layoutinstallningar.h"
#include "core/momenttabell.h"
#include "core/ritverktygsval.h"
#include "core/slump.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "help/frmvadarzok.h"
#include "output/frmsparahamtatabortval.h"
#include "output/frmvisningpaskarmen.h"
#include "platform/dialoger.h"
#include "platform/fonstermatt.h"
#include "start/frminnehall.h"
#include "start/frmlararhjalp.h"
#include "start/frmmoment.h"
#include "start/frmsnabbslumpning.h"
#include "start/frmutdiagrambank.h"
#include "start/frmutkoordinatsystembank.h"
#include "start/frmutlikformighet.h"
#include "start/frmutvolymkroppar.h"
#include "start/frmvaljenhet.h"
#include "core/korvarden.h"
#include "start/ram.h"
#include "start/urval.h"
#include "typeset/grans.h"
#include "typeset/sidskrivare.h"

#include <QStringList>

#include <algorithm>

namespace zok {

namespace {

const QString kRad = QStringLiteral("\r\n");

}  // namespace

void ÅterställKörningen() {
    Valda().AntalValda = 0;
    // Entries count from 1 and HögstaAntalValda is itself an index in use, hence <=. The whole
    // range is cleared, not just the entries that were counted, so a later selection that raises
    // AntalValda cannot uncover a number from the run before.
    for (int i = 1; i <= HögstaAntalValda; ++i) {
        Valda().ValtMoment(i) = 0;
        Valda().ValtNummer(i) = 0;
    }
    Urvalet().Kompletterar = false;

    // The layout settings; two origin flags keep their values. The table
    // drill's flag does not: a selection begun here must not lead the layout
    // window's back button to the drill.
    Layoutinställningar& l = Layout();
    // l refers to the shared settings and is no copy, so both flags must be read out before
    // StartvärdenLayout runs and written back after it.
    const bool frånVäljKurva = l.FrånVäljKurva;
    const bool frånRitverktyg = l.FrånRitverktyg;
    StartvärdenLayout();
    l.FrånVäljKurva = frånVäljKurva;
    l.FrånRitverktyg = frånRitverktyg;

    Utdata().UtPåSkrivare = false;
    Gränser().FormelredigerarLäge = false;
    Flaggor().KortBeskrivning = false;
    Flaggor().DetaljeradBeskrivning = false;

    Sidläge& s = Sidor();
    s.Indrag = 150;
    s.BildStorlekMm = 150;
    s.BildMmHöger = 25;
    s.BildMmNedåt = 25;
    StartvärdenKörvärden();

    // Form_Load takes the background of Demotext2 from this value, so the reset has to run before
    // that box is set up.
    Metrik().LjusgulFärg = RGB(254, 254, 200);
}

QString VanligaBeteckningarText() {
    // The leading kRad and the empty string in the list each give a blank line in the box: one at
    // the top, one between the Yes part and the No part.
    return kRad + QStringList{
                      QStringLiteral("Om du svarar ´´Ja´´ "),
                      QStringLiteral("här kommer variabler alltid att benämnas på de ´´vanligaste´´ sätten. "),
                      QStringLiteral("Dvs ekvationer har x som variabel, algebrauttryck innehåller x, y och z "),
                      QStringLiteral("eller a, b och c osv. "),
                      QString(),
                      QStringLiteral("Svarar du ´´Nej´´, "),
                      QStringLiteral("slumpas variabelns bokstäver mer fritt. "),
                  }.join(kRad);
}

QString NyttNuText() {
    // The order is newest first, as the heading promises, so a new paragraph goes in by age and
    // not at the end. The join puts two line breaks between paragraphs, which shows as one blank
    // line, and adds nothing after the last.
    const QStringList stycken{
        QStringLiteral("Listan har inte förts sedan 2016."),
        QStringLiteral("2016 kom momentet Kalkylprogram och uppgifter om valutaväxling. Dessförinnan kom mer "
                       "krävande uppgifter i flera moment, och innan dess det nya momentet om integraler."),
        QStringLiteral("Två nya diagram: stam-blad-diagrammet, som visar sortering, median och kvartiler, och "
                       "ur det lådagrammet."),
        QStringLiteral("Den inbyggda hjälpen har förbättrats mycket, med tips för undervisningen. Den är värd "
                       "att läsa i sin helhet."),
        QStringLiteral("Formeln för standardavvikelse följer nu läroböckerna, och några enkla "
                       "statistikuppgifter har kommit till."),
        QStringLiteral("Momentet Area har arbetats om från de tidiga skolåren och uppåt, från 53 till 78 "
                       "uppgiftstyper."),
        QStringLiteral("Momentet Algebra med exponenter slutar med uppgifter om att bryta ut, förkorta och "
                       "förenkla till potensform med variabla exponenter."),
        QStringLiteral("Negativa tal har förbättrats på alla nivåer."),
        QStringLiteral("Hjälpen om huvudräkning förklarar hur du gör uppgifterna själv, ´´16 snabba´´ och "
                       "snabbslumpningen."),
        QStringLiteral("Uppgifter om en formel för arean och omkretsen av en ritad månghörning har kommit till."),
        QStringLiteral("Flera uppgifter kan nu tas bort på en gång genom att du skriver deras nummer med kommatecken "
                       "emellan."),
        QStringLiteral("Momentet Grundpotensform slutar med liknande uppgifter med exponenter kring 100."),
        QStringLiteral("Momentet Variabler har fler uppgifter om att skriva och tolka uttryck."),
        QStringLiteral("Momentet Förändringsfaktor har ett tiotal uppgifter om upprepade procentuella "
                       "förändringar."),
        QStringLiteral("Borttagningen av dubbletter har förbättrats."),
        QStringLiteral("Ett fel i svaren på uppgift 34 i Linjära funktioner har rättats."),
        QStringLiteral("Den här rutan nås med en knapp i startmenyn."),
        QStringLiteral("Enhetscirkeln kan ritas med upp till fyra radier i valda vinklar."),
        QStringLiteral("Flera versioner av samma prov kan väljas direkt före utskriften. En uppgift på ett "
                       "provblad kunde hamna under den nedre ramen; det är rättat."),
        QStringLiteral("Text- och bakgrundsfärger kan väljas fritt för visning på skärm eller tavla."),
        QStringLiteral("Huvudräkningen har förbättrats mycket."),
        QStringLiteral("Skriv gärna och berätta vad du tycker om programmet och vad du önskar dig av det!"),
    };
    return kRad + kRad + QStringLiteral("Nytt m.m. i ZOKX:s senare versioner: ") + kRad +
           QStringLiteral("(Det nyligaste överst) ") + kRad + kRad + stycken.join(kRad + kRad);
}

frmVälkommen::frmVälkommen() : Formulär(QStringLiteral("frmVälkommen")) {
    // The two hints the menu shows on a click, by what they tell.
    Namnge(txtNyttNu, {"Anvisning om det nya"});
    Namnge(Demotext2, {"Anvisning om vanliga beteckningar"});
    // The handlers are attached here and not in Form_Load, because LämnaMenyn unloads and loads
    // this same object: attaching at each load would repeat the work for a window that already has
    // its handlers.
    cmdFortsätta1.VidKlick([this] { cmdFortsätta1_Click(); });
    cmdHjälp.VidKlick([this] { cmdHjälp_Click(); });
    cmdAllHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.405, 0, QStringLiteral("A")); });
    cmdVisaNyttNu.VidKlick([this] { cmdVisaNyttNu_Click(); });
    cmdOmZOK.VidKlick([this] {
        // The presentation covers the whole screen; the menu goes, so a way
        // back loads it anew with its run reset.
        frmVadArZOK& presentation = Fönster<frmVadArZOK>();
        // Load comes first and Show last, so the window already has its full-screen size when it
        // appears.
        presentation.Load();
        presentation.Move(0, 0, SkärmBredd(), SkärmHöjd());
        presentation.Show();
        Unload();
    });
    cmdAvsluta1.VidKlick([] { FrågaOmAvslut(); });
    // This option acts on the click itself, without waiting for cmdFortsätta1, and the handler
    // leaves the menu as it is.
    optDemouppgifter.VidKlick([] { ÖppnaDemoväljaren(); });
    cmdTestaUtKoordinatsystem.VidKlick([this] {
        // The bench is shown before the menu is reloaded, and the five handlers below follow the
        // same pattern. The run reset therefore happens with the bench already open, and a run
        // value the bench sets while it opens is lost if ÅterställKörningen covers it.
        Fönster<frmUtKoordinatsystemBänk>().Show();
        LämnaMenyn();
    });
    cmdTillUtDiagram.VidKlick([this] {
        Fönster<frmUtDiagramBänk>().Show();
        LämnaMenyn();
    });
    cmdTillLikformighet.VidKlick([this] {
        Fönster<frmUTLikformighetBänk>().Show();
        LämnaMenyn();
    });
    cmdTillTestaModule3.VidKlick([this] {
        Fönster<frmTestaModule3>().Show();
        LämnaMenyn();
    });
    cmdTillTestaOutput.VidKlick([this] {
        Fönster<frmTestaOutPut>().Show();
        LämnaMenyn();
    });
    cmdTestaVolymkroppar.VidKlick([this] {
        Fönster<frmUTVolymKropparBänk>().Show();
        LämnaMenyn();
    });
}

void frmVälkommen::Form_Load() {
    // The working-drive window leaves the screen and stays loaded, unseen.
    frmVäljEnhet& enhet = Fönster<frmVäljEnhet>();
    enhet.SetLeft(SkärmBredd());
    enhet.Hide();

    SetCaption(Fönsterrubrik(QStringLiteral("Välkommen")));
    BeräknaFönstermått();
    ÅterställKörningen();
    // A drawing tool left waiting for its printout would otherwise make the
    // next worksheet's printout draw that tool's figure.
    RitVerktygAktivt().Nollställ();
    BeräknaFontLiten();
    // m refers to the shared metrics and is no copy, so FontFaktor, read further down, is the
    // value that stands there after BeräknaFontFaktor has run.
    const Skärmmetrik& m = Metrik();
    Move(FönsterVänster(), FönsterÖverkant(), m.FönsterBredd, m.FönsterHöjd);
    BeräknaFontFaktor();

    const double SW = SkärmBredd(), SH = SkärmHöjd();
    // This box is measured against the screen, the news box below against the window: 0.55 to 0.78
    // of the screen width here, 0.53 to 0.79 of the window width there. In a window as wide as the
    // screen they cover each other, so only one of them may be visible at a time.
    Demotext2.Move(0.55 * SW, 0.15 * SH, 0.23 * SW, 0.2 * SH);
    Demotext2.SetFont(QStringLiteral("Arial"), m.FontLiten);
    Demotext2.SetBackColor(m.LjusgulFärg);
    Demotext2.SetText(VanligaBeteckningarText());
    Demotext2.SetVisible(false);

    Randomize();
    BeräknaNettomått();
    OptKurvor.SetValue(false);
    // With this option preset, pressing cmdFortsätta1 straight after a load leads into Ämnesvägen.
    OptUppgifter.SetValue(true);

    const double FB = m.FönsterBredd, FH = m.FönsterHöjd;
    FormaHuvudrubrik(lblHuvudrubrik, QStringLiteral("Startmeny - Välkommen - Vad vill du göra?"), 0.1 * FB,
                     0.15 * FH, 0.65 * FB, 0.08 * FH);
    PlaceraHjälpknappar(cmdHjälp, cmdAllHjälp, 0.05);
    PlaceraKnapp(cmdAvsluta1, QStringLiteral("Avsluta programmet"), 0.15, 0.8, 0.15);
    PlaceraKnapp(cmdOmZOK, QStringLiteral("Vad är zok? "), 0.25, 0.8, 0.15);
    PlaceraKnapp(cmdVisaNyttNu, QStringLiteral(" Nytt  i ZOK senaste tiden "), 0.46, 0.8, 0.15);
    PlaceraKnapp(cmdFortsätta1, QStringLiteral("Fortsätt"), 0.8, 0.8, 0.15);
    PlaceraKnapp(cmdTestaUtKoordinatsystem, QStringLiteral("Testa UtKoordinatsystem"), 0.9, 0.8, 0.15);
    // The developer buttons get a place and a caption although they are hidden, so bringing one
    // into view takes no layout work. The hiding is repeated at each load.
    cmdTestaUtKoordinatsystem.SetVisible(false);
    PlaceraKnapp(cmdTillUtDiagram, QStringLiteral("Testa UtDiagram"), 0.9, 0.63, 0.15);
    cmdTillUtDiagram.SetVisible(false);
    PlaceraKnapp(cmdTillLikformighet, QStringLiteral("Testa Likformighet"), 0.9, 0.46, 0.15);
    cmdTillLikformighet.SetVisible(false);
    // In the top left corner, clear of the other developer buttons' row.
    PlaceraKnapp(cmdTestaVolymkroppar, QStringLiteral("Testa Volymkroppar"), 0.02, 0.02, 0.15);
    cmdTestaVolymkroppar.SetVisible(false);
    PlaceraKnapp(cmdTillTestaOutput, QStringLiteral("Testa Output"), 0.02, 0.1, 0.15);
    cmdTillTestaOutput.SetVisible(false);
    PlaceraKnapp(cmdTillTestaModule3, QStringLiteral("Testa Module3"), 0.02, 0.18, 0.15);
    cmdTillTestaModule3.SetVisible(false);

    txtNyttNu.Move(0.53 * FB, 0.03 * FH, 0.26 * FB, 0.88 * FH);
    txtNyttNu.SetFont(QStringLiteral("Arial"), static_cast<double>(m.FontStandard) * 0.8);
    txtNyttNu.SetBackColor(RGB(240, 255, 240));
    txtNyttNu.SetText(NyttNuText());
    // cmdVisaNyttNu_Click decides by this visibility, so the first click after a load opens the
    // box.
    txtNyttNu.SetVisible(false);

    const double ram = static_cast<double>(Fontstorlek(26) * m.FontFaktor);
    fraVälj1.Move(0.1 * FB, 0.25 * FH, 0.42 * FB, 0.55 * FH);
    fraVälj1.SetCaption(QStringLiteral("Välj först:"));
    fraVälj1.SetFont(QStringLiteral("Arial"), ram);
    fraVälj1.SetForeColor(kBlå);

    // alternativ is a reference, so the loop below moves the real controls. topp is counted from
    // the top of fraVälj1 and grows by 0.05 FH a row; the height limit in the loop relies on that
    // step. The last row ends at 0.50 + 0.035 = 0.535 FH at most, inside the frame's 0.55 FH.
    struct Rad {
        Alternativ& alternativ;
        const char16_t* text;
        double topp;
        double höjd;
    };
    const Rad rader[] = {
        {OptUppgifter, u"Uppgifter från valt / valda moment", 0.05 * FH, 0.035 * FH},
        {OptHämtaTidigareVal, u"Hämta tidigare gjorda val", 0.10 * FH, 0.035 * FB},
        {optKoefficienter, u"Funktioner / Ekvationer med vissa egenskaper", 0.15 * FH, 0.035 * FB},
        {OptKurvor, u"Rita grafer i koordinatsystem", 0.20 * FH, 0.035 * FB},
        {optRitaDiagramGeometri, u"Rita Diagram / Geometrifigurer / Enhetscirkeln", 0.25 * FH, 0.035 * FB},
        {optSnabbval, u"Snabbslumpa uppgifter ", 0.30 * FH, 0.035 * FB},
        {OptUttryck, u"Skriv Formler och Uttryck Ma, Fy, Ke, ... ", 0.35 * FH, 0.035 * FB},
        {OptInnehåll, u"Utskrift av ZOK:s  innehåll ", 0.40 * FH, 0.035 * FB},
        {optDemouppgifter, u"Jag vill snabbt nå viss(a) uppgift(er) i ZOK ", 0.45 * FH, 0.035 * FH},
        {OptLathundar, u"Lathundar och Tabeller ", 0.50 * FH, 0.035 * FH},
    };
    // A row reaches no further than a dot above the next (0.05 FH apart):
    // on a wide screen 0.035 FB would reach under it.
    for (const Rad& r : rader) {
        // With FB = 16000 and FH = 9000, a row given as 0.035 FB asks for 560 but gets 0.05 * 9000
        // - 15 = 435, while a row given as 0.035 FH keeps its 315.
        r.alternativ.Move(0.02 * FB, r.topp, 0.39 * FB, std::min(r.höjd, 0.05 * FH - 15));
        r.alternativ.SetCaption(QString::fromUtf16(r.text));
        r.alternativ.SetFont(QStringLiteral("Arial"), ram);
    }
}

void frmVälkommen::LämnaMenyn() {
    // Form_Load runs again here, after the next window has been opened. A value that
    // ÅterställKörningen resets can therefore not be handed to that window by setting it before
    // this call; it has to be one the reset leaves alone, such as the answer about the usual
    // letters.
    Unload();
    Load();
}

void frmVälkommen::JusteraFönstren() {
    ÖppnaVisningPåSkärmen();
    LämnaMenyn();
}

void frmVälkommen::cmdFortsätta1_Click() {
    // A new option must be added to this test as well as to the chain below; otherwise choosing it
    // brings up the message that nothing is chosen.
    if (!OptUppgifter.Value() && !OptHämtaTidigareVal.Value() && !optKoefficienter.Value() &&
        !OptKurvor.Value() && !optRitaDiagramGeometri.Value() && !optSnabbval.Value() && !OptUttryck.Value() &&
        !OptInnehåll.Value() && !optDemouppgifter.Value() && !OptLathundar.Value()) {
        Dialog().Pip();
        Dialog().Meddelande(QStringLiteral("Du måste välja något alternativ i rutan ' Välj först '"), Knappar::OK,
                            kKanInteFortsätta);
        return;
    }
    // The parts not in this version say so and leave the teacher in the menu.
    if (OptUppgifter.Value()) Ämnesvägen();
    else if (OptHämtaTidigareVal.Value()) {
        // The explanation is opened before the question, so the teacher can read what Yes and No
        // mean while answering. On Cancel the method returns with the menu still open and the
        // explanation still visible.
        VisaFörklaringen();
        if (!FrågaVanligaBeteckningar()) return;
        ÖppnaSparadeVal(SparadeValLäge::Hämta);
        LämnaMenyn();
    }
    else if (optKoefficienter.Value()) {
        // This path only unloads the menu, as do those for diagrams, graphs, formulas and cheat
        // sheets. The run is then not reset on the way out but at the menu's next load.
        frmKoefficientservice& koefficienter = Fönster<frmKoefficientservice>();
        koefficienter.Load();
        koefficienter.Show();
        Unload();
    }
    else if (optRitaDiagramGeometri.Value()) {
        frmRitaGeometriochDiagram& väljare = Fönster<frmRitaGeometriochDiagram>();
        väljare.Load();
        väljare.Show();
        Unload();
    }
    else if (OptKurvor.Value()) {
        frmVäljKurva& graf = Fönster<frmVäljKurva>();
        graf.Load();
        graf.Show();
        Unload();
    }
    else if (OptUttryck.Value()) {
        frmSkrivMatematikUttryck& uttryck = Fönster<frmSkrivMatematikUttryck>();
        uttryck.Load();
        uttryck.Show();
        Unload();
    }
    else if (optSnabbval.Value()) {
        // The question is asked here without opening the explanation first. It comes before the
        // window is loaded, so Cancel leaves nothing behind.
        if (!FrågaVanligaBeteckningar()) return;
        frmSnabbslumpning& snabb = Fönster<frmSnabbslumpning>();
        snabb.Load();
        snabb.Show();
        LämnaMenyn();
    } else if (OptInnehåll.Value()) {
        frmInnehåll& innehåll = Fönster<frmInnehåll>();
        innehåll.Load();
        innehåll.Show();
        LämnaMenyn();
    }
    else if (OptLathundar.Value()) {
        // The cheat sheets need no reset on the way: the menu just closes.
        frmLathundar& lathundar = Fönster<frmLathundar>();
        lathundar.Load();
        lathundar.Show();
        Unload();
    }
    // The demonstration option acts on its own click.
}

void frmVälkommen::Ämnesvägen() {
    // Both list positions are set to zero before the question, so they are lost even if the
    // teacher cancels. The first is passed to FyllMomentlistan below.
    Urvalet().MomentlistaTopIndex = 0;
    Urvalet().UppgiftslistaTopIndex = 0;
    frmMoment& moment = Fönster<frmMoment>();
    // The topic window is loaded and given its start choices before the question is asked. After
    // Cancel it stays loaded with those choices, without this method having shown it.
    moment.Load();
    moment.txt2.SetText(QString());
    moment.optAutomatiskt.SetValue(false);
    moment.OptVäljSjälv.SetValue(true);

    VisaFörklaringen();
    if (!FrågaVanligaBeteckningar()) return;

    FyllMomenttabell();
    moment.FyllMomentlistan(Urvalet().MomentlistaTopIndex);
    moment.Show();
    LämnaMenyn();
}

void frmVälkommen::cmdHjälp_Click() {
    // Stays empty when no option is chosen, and is passed on like that. Each section number is
    // followed by £, the last one too, so a list with one section is written as "8£".
    std::optional<QString> avsnitt;
    if (OptUppgifter.Value()) avsnitt = QStringLiteral("1£2£15£19£20£42£");
    else if (OptHämtaTidigareVal.Value()) avsnitt = QStringLiteral("6£8£");
    else if (optKoefficienter.Value()) avsnitt = QStringLiteral("26£27£28£30£");
    else if (OptKurvor.Value()) avsnitt = QStringLiteral("29£28£26£");
    else if (optSnabbval.Value()) avsnitt = QStringLiteral("15£17£13£");
    else if (OptInnehåll.Value()) avsnitt = QStringLiteral("8£");
    else if (optRitaDiagramGeometri.Value()) avsnitt = QStringLiteral("31£32£33£34£35£36£37£38£39£40£41£");
    // The three paths that have no list of their own would show the list
    // asked for last, at the start of a run none, and so an empty help
    // window: the formula editor's section, the quick-reach section, and
    // for the cheat sheets the section on the help, which says they have
    // none of their own.
    else if (OptUttryck.Value()) avsnitt = QStringLiteral("43£");
    else if (optDemouppgifter.Value()) avsnitt = QStringLiteral("25£");
    else if (OptLathundar.Value()) avsnitt = QStringLiteral("1£");
    ÖppnaHjälp(*this, 0.405, 0, avsnitt);
}

// The explanation of the common letters and the news box share the right
// half of the menu: the one shown closes the other.
void frmVälkommen::VisaFörklaringen() {
    // The toggle is called instead of hiding the box directly, because it also changes the
    // button's caption; otherwise the button would go on offering to hide a box that is already
    // gone. The test before it matters, since the same call would open a closed box.
    if (txtNyttNu.Visible()) cmdVisaNyttNu_Click();
    Demotext2.SetVisible(true);
}

void frmVälkommen::cmdVisaNyttNu_Click() {
    // Opening the news closes the explanation, but closing the news does not bring the explanation
    // back.
    if (!txtNyttNu.Visible()) {
        Demotext2.SetVisible(false);
        txtNyttNu.SetVisible(true);
        cmdVisaNyttNu.SetCaption(QStringLiteral("Dölj textrutan   Nytt i denna version: "));
    } else {
        txtNyttNu.SetVisible(false);
        cmdVisaNyttNu.SetCaption(QStringLiteral("Visa textrutan   Nytt i denna version:"));
    }
}

void TillbakaTillStartmenyn(Formulär& bänk) {
    frmVälkommen& meny = Fönster<frmVälkommen>();
    // A menu left through LämnaMenyn is already loaded, so it is just shown and the run is not
    // reset again. The bench goes last, when the menu is already up.
    if (!meny.Laddat()) meny.Load();
    meny.Show();
    bänk.Unload();
}

}  // namespace zok
