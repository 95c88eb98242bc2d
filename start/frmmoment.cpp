/*
 * Lets the teacher pick a topic and one of four ways to get exercises from it, and sends the
 * choice on. lstMoment_Click sets the current topic and decides which ways are open;
 * cmdFortsätta2_Click checks the choice again and branches to the exercise list, a ready-made
 * selection, quick questions or one exercise of each type. Topic 35 has windows of its own for two
 * of these ways. The selection, the slots and the layout settings are shared with other windows,
 * so Form_Load and the branches reset parts of what earlier use may have left.
 */
#include "start/frmmoment.h"

#include "core/avsnittsrubriker.h"
#include "core/dispatcher.h"
#include "core/figurskala.h"
#include "core/layoutinstallningar.h"
#include "core/momenttabell.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "platform/dialoger.h"
#include "platform/fonstermatt.h"
#include "start/frminnehall.h"
#include "start/frmlararhjalp.h"
#include "start/frmuppgifter.h"
#include "start/frmvaljhuvudrakning.h"
#include "start/frmvalkommen.h"
#include "core/korvarden.h"
#include "drills/quick/frmmultiplikationstabellen.h"
#include "start/layoutvag.h"
#include "start/ram.h"
#include "start/urval.h"
#include "typeset/sidskrivare.h"

#include <QDate>

#include <algorithm>
#include <initializer_list>

namespace zok {

namespace {

const QString kRad = QStringLiteral("\r\n");

bool Bland(int moment, std::initializer_list<int> mängd) {
    return std::find(mängd.begin(), mängd.end(), moment) != mängd.end();
}

// The number written at the start of a list row.
int Radnummer(const QString& rad) {
    // Reads at most four ASCII digits and stops at the first other character: a row starting with
    // 35 and two blanks gives 35, and an empty text gives 0.
    int v = 0, n = 0;
    while (n < rad.size() && n < 4 && rad[n] >= u'0' && rad[n] <= u'9') v = v * 10 + (rad[n++].unicode() - u'0');
    return v;
}

QString Demotext4Text() {
    return kRad + QStringLiteral("Välj mattemoment ") + kRad + kRad + QStringLiteral("Välj hur du vill ha uppgifterna ") +
           kRad + kRad + QStringLiteral("Klicka på ´´Fortsätt´´ ");
}

QString Demotext1Text() {
    return kRad + kRad +
           QStringList{
               QStringLiteral(" I ZOK finns nära 1800 uppgifter inom 66 olika mattemoment. "),
               QStringLiteral("Momenten för miniräknare är ännu tomma. De fylls på i kommande versioner. "),
               QStringLiteral("ZOK utvecklas hela tiden. "),
               QStringLiteral("Klicka på ett moment så ser du hur många uppgiftstyper det innehåller. "),
               QStringLiteral("När du har valt uppgifter härifrån kan du komma tillbaka hit och lägga till "
                              "uppgifter från ett annat moment. "),
           }.join(kRad + kRad);
}

}  // namespace

// The number must stand first in the row, since lstMoment_Click gets the topic back by reading it
// with Radnummer.
QString Momentrad(int moment) { return Txt(moment, QStringLiteral("  "), Moment().Momentnamn(moment)); }

// Runs each type k of the topic with number and slot alike and the last argument true, where
// EnAvVarje passes false to get exercises. Uppgiftslistrader reads headings from slots with the
// same numbers, so they have to hold this topic before it is called.
void Rubrikpass(Byte moment) {
    const int n = Moment().AntalIMomentet(moment);
    for (int k = 1; k <= n; ++k) KörUppgift(moment, TillByte(k), TillByte(k), true);
}

// Builds the rows of the exercise list from slots 1 to n. A section heading is put in front of the
// type that begins the section, so the list can have more rows than types, and a row's position is
// not its exercise number; the number written at the start of the row is.
QStringList Uppgiftslistrader(Byte moment) {
    QStringList rader;
    const int n = Moment().AntalIMomentet(moment);
    for (int k = 1; k <= n; ++k) {
        const QString rubrik = Avsnittsrubrik(moment, k);
        if (!rubrik.isEmpty()) rader << rubrik;
        rader << Txt(k, QStringLiteral(". "), Plats(k).Uppgiftsrubrik);
    }
    return rader;
}

// Topic 35 counts as having quick questions, since a drill window makes them. lstMoment_Click can
// disable the option but does not clear it, so one set for an earlier topic may still be on; this
// test is what stops it in cmdFortsätta2_Click.
bool HarSnabbfrågor(int moment) {
    return !Bland(moment, {8, 17, 18, 20, 22, 24, 27, 30, 31, 32, 33, 34, 36, 38, 40, 42, 43, 44, 46, 49, 51, 60, 62});
}

// The size is text because it goes straight into a field of the layout window. No topic stands in
// two sets, so the order of the tests does not matter; a topic in none of them gets 14.
QString SnabbfrågorTypstorlek(int moment) {
    if (moment == 37) return QStringLiteral("8");
    if (Bland(moment, {23, 29, 45})) return QStringLiteral("10");
    if (Bland(moment, {9, 12, 21, 25, 52, 59, 61, 63})) return QStringLiteral("11");
    if (Bland(moment, {15, 28, 39, 50})) return QStringLiteral("12");
    if (Bland(moment, {26, 47, 56})) return QStringLiteral("13");
    if (Bland(moment, {16, 41, 48})) return QStringLiteral("16");
    return QStringLiteral("14");
}

// Belongs together with the size: topic 28 gets four columns in size 12, topic 37 three in size 8,
// and a topic in neither set two columns.
QString SnabbfrågorKolumner(int moment) {
    if (Bland(moment, {15, 21, 37, 39, 50, 61, 63})) return QStringLiteral("3");
    if (Bland(moment, {23, 28, 29})) return QStringLiteral("4");
    return QStringLiteral("2");
}

// ISO form, ten characters whatever the system's language, so callers that cut at eleven
// characters keep the whole date.
QString KortDatum() { return QDate::currentDate().toString(Qt::ISODate); }

frmMoment::frmMoment() : Formulär(QStringLiteral("frmMoment")) {
    // The names of the boxes, by the labels that name them on the window.
    Namnge(lstMoment, {"Välj moment:"});
    Namnge(txtAntalUppgifter, {"Antal uppg. i momentet:"});
    Namnge(txt2, {"Ditt val är"});
    Namnge(txtTotaltAntal, {lblTotaltAntal});
    // The two hints by what they tell: the steps on the left, the topics on
    // the right.
    Namnge(Demotext4, {"Anvisning, steg för steg"});
    Namnge(Demotext1, {"Anvisning om momenten"});
    lstMoment.VidKlick([this] { lstMoment_Click(); });
    OptVäljSjälv.VidKlick([this] { Sättet(kFrasVäljSjälv, true); });
    optAutomatiskt.VidKlick([this] { Sättet(kFrasAutomatiskt, false); });
    OptUrval.VidKlick([this] { Sättet(kFrasUrval, false); });
    // A quick-questions sheet is generated as a whole selection of its own, so choosing this way
    // sets the count to 0 at once and without asking. Form_Load switches EnSidaKrav off again.
    optSnabbFrågor.VidKlick([this] {
        Sättet(kFrasSnabbFrågor, false);
        Sidor().EnSidaKrav = true;
        Sidor().FickIntePlats = false;
        Valda().AntalValda = 0;
        txtTotaltAntal.SetText(QStringLiteral("0"));
    });
    cmdHjälp.VidKlick([this] { cmdHjälp_Click(); });
    cmdAllHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.405, 0, QStringLiteral("A"), true); });
    cmdTöm.VidKlick([this] { cmdTöm_Click(); });
    cmdBacka2.VidKlick([this] { cmdBacka2_Click(); });
    cmdAvsluta2.VidKlick([] { FrågaOmAvslut(); });
    cmdFortsätta2.VidKlick([this] { cmdFortsätta2_Click(); });
}

void frmMoment::Form_Load() {
    Layout().FacitEndastSvar = false;
    Layout().FacitLösningFörsta = false;
    Layout().FacitLösningAlla = false;
    Sidor().EnSidaKrav = false;

    TillämpaRam(*this, QStringLiteral("Välj moment "));
    const Skärmmetrik& m = Metrik();
    const double FB = m.FönsterBredd, FH = m.FönsterHöjd;
    const double FF = m.FontFaktor;
    const QString arial = QStringLiteral("Arial");
    auto Storlek = [FF](double d) { return static_cast<double>(Fontstorlek(d)) * FF; };

    FormaHuvudrubrik(lblHuvudrubrik, QStringLiteral("Inom vilket moment vill du ha uppgifter?"), 0.1 * FB,
                     0.06 * FH, 0.65 * FB, 0.07 * FH);
    PlaceraHjälpknappar(cmdHjälp, cmdAllHjälp, 0.05);
    PlaceraKnapp(cmdAvsluta2, QStringLiteral("Avsluta programmet"), 0.15, 0.8, 0.15);
    PlaceraKnapp(cmdBacka2, QStringLiteral("Till föregående meny"), 0.25, 0.8, 0.15);

    Demotext4.Move(0.03 * FB, 0.23 * FH, 0.12 * FB, 0.18 * FH);
    Demotext4.SetFont(arial, FH / 1300);
    Demotext4.SetBackColor(m.LjusgulFärg);
    Demotext4.SetText(Demotext4Text());

    fraRam2a.Move(0.18 * FB, 0.11 * FH, 0.37 * FB, 0.3 * FH);
    fraRam2a.SetCaption(QStringLiteral("Välj moment:"));
    fraRam2a.SetFont(arial, Storlek(26));
    fraRam2a.SetForeColor(kBlå);
    lstMoment.Move(0.03 * FB, 0.05 * FH, 0.3 * FB, 0.22 * FH);
    lstMoment.SetFont(arial, Storlek(22));

    fraRam2d.Move(0.58 * FB, 0.15 * FH, 0.16 * FB, 0.16 * FH);
    fraRam2d.SetCaption(QStringLiteral("Antal uppg. i momentet:"));
    fraRam2d.SetFont(arial, Storlek(22));
    fraRam2d.SetForeColor(kBlå);
    txtAntalUppgifter.Move(0.05 * FB, 0.06 * FH, 0.05 * FB, 0.06 * FH);
    txtAntalUppgifter.SetFont(arial, Storlek(30));

    Demotext1.Move(0.8 * FB, 0.35 * FH, 0.15 * FB, 0.42 * FH);
    Demotext1.SetFont(arial, FH / 1300);
    Demotext1.SetBackColor(m.LjusgulFärg);
    Demotext1.SetText(Demotext1Text());

    FraRam2b.Move(0.1 * FB, 0.43 * FH, 0.65 * FB, 0.2 * FH);
    FraRam2b.SetCaption(QStringLiteral("Hur vill du ha uppgifterna?"));
    FraRam2b.SetFont(arial, Storlek(26));
    FraRam2b.SetForeColor(kBlå);
    struct Sätt {
        Alternativ& alternativ;
        const char16_t* text;
        double topp;
    };
    // topp is a share of FH inside the frame. The steps of 0.04 equal the height of an option, so
    // the four lie edge to edge, and the last ends at 0.19 in a frame of 0.2.
    const Sätt sätten[] = {
        {OptVäljSjälv, u" Jag vill välja uppgifter själv från det markerade momentet.", 0.03},
        {optAutomatiskt, u"Jag vill ha en uppgift av varje på det markerade momentet.", 0.07},
        {OptUrval, u"Jag vill ha urval för min genomgång av grunderna på momentet ", 0.11},
        {optSnabbFrågor, u"Jag vill ha de 16 nödvändigaste uppgifterna på momentet  ", 0.15},
    };
    for (const Sätt& s : sätten) {
        s.alternativ.Move(0.05 * FB, s.topp * FH, 0.58 * FB, 0.04 * FH);
        s.alternativ.SetCaption(QString::fromUtf16(s.text));
        s.alternativ.SetFont(arial, Storlek(24));
    }

    fraRam2c.Move(0.05 * FB, 0.67 * FH, 0.7 * FB, 0.11 * FH);
    fraRam2c.SetCaption(QStringLiteral("Ditt val är"));
    fraRam2c.SetFont(arial, Storlek(26));
    fraRam2c.SetForeColor(kBlå);
    txt2.Move(0.02 * FB, 0.04 * FH, 0.65 * FB, 0.05 * FH);
    txt2.SetFont(arial, Storlek(25));

    lblTotaltAntal.Move(0.23 * FB, 0.82 * FH, 0.25 * FB, 0.06 * FH);
    lblTotaltAntal.SetCaption(QStringLiteral("Du har valt sammanlagt "));
    lblTotaltAntal.SetFont(arial, Storlek(26));
    lblTotaltAntal.SetForeColor(kBlå);
    txtTotaltAntal.Move(0.45 * FB, 0.81 * FH, 0.04 * FB, 0.05 * FH);
    txtTotaltAntal.SetFont(arial, Storlek(35));
    lblTotaltAntal2.Move(0.5 * FB, 0.82 * FH, 0.25 * FB, 0.06 * FH);
    lblTotaltAntal2.SetCaption(QStringLiteral("uppgifter "));
    lblTotaltAntal2.SetFont(arial, Storlek(26));
    lblTotaltAntal2.SetForeColor(kBlå);
    PlaceraKnapp(cmdTöm, QStringLiteral("Ta bort alla gjorda val"), 0.8, 0.6, 0.15);
    PlaceraKnapp(cmdFortsätta2, QStringLiteral("Fortsätt"), 0.8, 0.8, 0.15);

    // Loading leaves no topic chosen, and cmdFortsätta2_Click refuses until lstMoment_Click has
    // run. AktuelltMoment may still hold an older topic, so it cannot serve for this test.
    IngetMomentValt = true;
    VisaAntalValda();
}

void frmMoment::VisaAntalValda() {
    cmdTöm.SetEnabled(Valda().AntalValda != 0);
    txtTotaltAntal.SetText(Txt(Valda().AntalValda));
}

// Topic t lands at list index t - 1. The scroll position is set last, once there are rows to
// scroll to.
void frmMoment::FyllMomentlistan(int förstaRad) {
    lstMoment.Clear();
    for (int t = 1; t <= 66; ++t) lstMoment.AddItem(Momentrad(t));
    lstMoment.SetFontBold(false);
    lstMoment.SetTopIndex(förstaRad);
}

// Opens the window for adding to a selection. Load comes first, because Form_Load lays out the
// window and marks no topic as chosen; the option, the list and the marked row are then set on top
// of that.
void frmMoment::VisaFörUrvalet() {
    Load();
    txt2.SetText(QString());
    optAutomatiskt.SetValue(false);
    OptVäljSjälv.SetValue(true);
    FyllMomentlistan(Urvalet().MomentlistaTopIndex);
    const int antal = Valda().AntalValda;
    // Marks the topic of the exercise chosen last. With an empty selection nothing is marked, and
    // a topic number outside the list is skipped.
    if (antal > 0) {
        const int t = Valda().ValtMoment(antal);
        if (t >= 1 && t <= lstMoment.ListCount()) lstMoment.SetListIndex(t - 1);
    }
    VisaAntalValda();
    // New picks are to be added to the selection; the branches for the fundamentals and for one of
    // each type set this back to false.
    Urvalet().Kompletterar = true;
    Show();
}

void frmMoment::lstMoment_Click() {
    IngetMomentValt = false;
    // The phrase is kept only for optAutomatiskt and OptVäljSjälv. In the other cases the box
    // shows the topic's name alone, as the table writes it, since lower case is used only after a
    // phrase.
    if (!optAutomatiskt.Value() && !OptVäljSjälv.Value()) Sättfras.clear();
    const int t = Radnummer(lstMoment.Text());
    Sidor().AktuelltMoment = TillByte(t);
    if (t == 35 && optSnabbFrågor.Value()) {
        Sidor().EnSidaKrav = true;
        frmMultiplikationstabellen& snabba = Fönster<frmMultiplikationstabellen>();
        snabba.Load();
        snabba.Show();
        optSnabbFrågor.SetValue(true);
    }
    // Three cases: topic 65 gets neither ready-made way, the listed topics lose only the quick
    // questions, and the rest have both. Topic 20 falls in the second case.
    if (t == 65) {
        optSnabbFrågor.SetEnabled(false);
        OptUrval.SetEnabled(false);
    } else if (Bland(t, {8, 17, 18, 20, 22, 24, 27, 30, 31, 32, 33, 34, 35, 36, 38, 40, 42, 43, 46, 49, 51, 60, 62})) {
        optSnabbFrågor.SetEnabled(false);
        OptUrval.SetEnabled(true);
    } else {
        optSnabbFrågor.SetEnabled(true);
        OptUrval.SetEnabled(true);
    }
    const int antal = Moment().AntalIMomentet(t);
    // Pads counts below 100 to three characters so that one and two digits line up: 7 gets two
    // blanks, 12 gets one.
    txtAntalUppgifter.SetText(Txt(antal < 10 ? QStringLiteral("  ") : QStringLiteral(" "), antal));
    const QString& namn = Moment().Momentnamn(t);
    Momentfras = Sättfras.isEmpty() ? namn : namn.toLower();
    txt2.SetText(Sättfras + Momentfras);
}

// Stores the phrase and shows it with the topic. With väljSjälv the box gets only the topic for
// now, but the phrase is stored and appears with the next click in the list. An empty list text
// means no topic, so an old topic name is dropped.
void frmMoment::Sättet(const QString& fras, bool väljSjälv) {
    if (lstMoment.Text().isEmpty()) Momentfras.clear();
    Sättfras = fras;
    txt2.SetText(väljSjälv ? Momentfras.toLower() : Sättfras + Momentfras.toLower());
}

void frmMoment::cmdHjälp_Click() {
    std::optional<QString> avsnitt;
    if (OptVäljSjälv.Value()) avsnitt = QStringLiteral("2£3£8£24£42£");
    else if (optAutomatiskt.Value()) avsnitt = QStringLiteral("17£");
    else if (OptUrval.Value()) avsnitt = QStringLiteral("16£18£21£22£24£");
    else if (optSnabbFrågor.Value()) avsnitt = QStringLiteral("23£");
    ÖppnaHjälp(*this, 0.405, 0, avsnitt);
}

void frmMoment::cmdTöm_Click() {
    if (Dialog().Meddelande(kFrågaTaBortVal, Knappar::JaNej) != Svar::Ja) return;
    TömUrvalet();
    txtTotaltAntal.SetText(QStringLiteral("0"));
    cmdTöm.SetEnabled(false);
}

void frmMoment::cmdBacka2_Click() {
    if (Valda().AntalValda != 0) {
        Dialog().Pip();
        if (Dialog().Meddelande(QStringLiteral("Är det säkert att du vill backa? "), Knappar::OKAvbryt,
                                QStringLiteral("Alla dina gjorda val raderas !")) != Svar::OK)
            return;
    }
    frmVälkommen& meny = Fönster<frmVälkommen>();
    meny.Load();
    meny.Show();
    meny.OptUppgifter.SetValue(true);
    meny.optKoefficienter.SetValue(false);
    Unload();
}

// The refusals come in order: no topic, a topic without exercises, no quick questions, no way
// chosen. Only past them is the scroll position saved, the listing mode left and one of the four
// branches taken.
void frmMoment::cmdFortsätta2_Click() {
    Demotext1.SetVisible(false);
    Layout().FrånDiamant = false;
    Layout().GlömDrill();
    if (IngetMomentValt) {
        Dialog().Pip();
        Dialog().Meddelande(QStringLiteral("Du måste välja något moment! "), Knappar::OK, kKanInteFortsätta);
        return;
    }
    const Byte t = Sidor().AktuelltMoment;
    // Topic 35 is let through whatever its count, because its exercises can come from windows of
    // its own.
    if (t != 35 && Moment().AntalIMomentet(t) == 0) {
        Dialog().Pip();
        Dialog().Meddelande(QStringLiteral("Momentet har tyvärr ännu inga uppgifter. "), Knappar::OK,
                            kKanInteFortsätta);
        return;
    }
    if (optSnabbFrågor.Value()) {
        if (!HarSnabbfrågor(t)) {
            Dialog().Pip();
            Dialog().Meddelande(QStringLiteral("Ännu finns inte 16 lämpliga uppgifter på momentet ! "), Knappar::OK,
                                QStringLiteral("Tyvärr !"));
            return;
        }
        optSnabbFrågor.SetEnabled(true);
    }
    if (!OptVäljSjälv.Value() && !OptUrval.Value() && !optSnabbFrågor.Value() && !optAutomatiskt.Value()) {
        Dialog().Meddelande(QStringLiteral("Ange till vänster hur du vill få uppgifterna"), Knappar::OK,
                            kKanInteFortsätta);
        return;
    }
    // Stored as a Byte, so the value is clamped first: -1 would become 0. FyllMomentlistan scrolls
    // back to it when VisaFörUrvalet opens the window.
    Urvalet().MomentlistaTopIndex = TillByte(std::clamp(lstMoment.TopIndex(), 0, 255));

    // The ways below make exercises, not a contents listing.
    LämnaInnehållsläget();
    namespace lf = layoutfönstret;
    if (OptVäljSjälv.Value()) {
        if (t == 35) {
            frmVäljHuvudräkning& meny = Fönster<frmVäljHuvudräkning>();
            meny.Load();
            meny.Show();
            return;
        }
        FyllUppgiftslistan(t);
        Fönster<frmUppgifter>().FrånHuvudräkning = false;
        Fönster<frmUppgifter>().Show();
        Unload();
    } else if (OptUrval.Value()) {
        // The picker's window is used here only for its method and is not shown. The topic number
        // is the key; false means that the message has been given and nothing was generated.
        if (!Fönster<frmLärarhjälp>().Hjälpfiler(t)) return;
        lf::VäljKolumner();
        lf::TimesNewRoman(true);
        Urvalet().Kompletterar = false;
        lf::VäljEnITaget();
        lf::TimesNewRoman(false);
        if (!lf::Visa()) return;
        Unload();
    } else if (optSnabbFrågor.Value()) {
        if (t == 35) {
            // The quick-sheet drill makes the questions; the layout window
            // (loaded hidden) gets the headings and sizes now, and the drill
            // its own sizes when it hands the sheet over.
            frmMultiplikationstabellen& snabba = Fönster<frmMultiplikationstabellen>();
            snabba.Load();
            snabba.Show();
        } else if (!Fönster<frmLärarhjälp>().Hjälpfiler(TillHeltal(200 + t))) {
            return;
        }
        // A sheet for print in columns, whatever mode an earlier selection
        // of the run left (the one-at-a-time mode of the fundamentals or
        // the demonstrations would show the sheet's columns on the
        // projector); the mode's defaults come first, the sheet's sizes
        // after them.
        lf::VäljKolumner();
        // For topics other than 35 these values replace those Hjälpfiler has just written: the
        // answers go from three columns to four and to size 10, and the question size and columns
        // come from the two functions by topic.
        Layoutinställningar& l = Layout();
        l.Huvudrubrik = QStringLiteral("16 snabba uppgifter på momentet ") + Moment().Momentnamn(t);
        lf::Huvudrubrik(l.Huvudrubrik);
        l.Underrubrik = Txt(QStringLiteral("Namn: "), QString(57, u'.'), QStringLiteral("   Klass: "),
                            QString(12, u'.'), QStringLiteral("   Poäng: "), QString(9, u'.'));
        lf::Underrubrik(l.Underrubrik);
        lf::KolumnerSvar(QStringLiteral("4"));
        lf::TypstorlekSvar(QStringLiteral("10"));
        lf::TimesNewRoman(false);
        lf::TypstorlekFrågor(SnabbfrågorTypstorlek(t));
        lf::KolumnerFrågor(SnabbfrågorKolumner(t));
        // The topic window stays open behind the layout window, which reads
        // its quick-questions option.
        if (t != 35) lf::Visa();
    } else if (optAutomatiskt.Value()) {
        EnAvVarje(t);
    }
}

// Makes the whole topic the selection, with type k in slot k. An existing selection is given up
// only on the answer Ja; otherwise it stays untouched.
void frmMoment::EnAvVarje(Byte t) {
    if (Valda().AntalValda != 0) {
        Dialog().Pip();
        if (Dialog().Meddelande(
                QStringLiteral("Inte tillåtet val när du redan har uppgifter i minnet.  Vill du tömma minnet?"),
                Knappar::JaNej) != Svar::Ja)
            return;
        Valda().AntalValda = 0;
        txtTotaltAntal.SetText(QStringLiteral("0"));
    }
    const int n = Moment().AntalIMomentet(t);
    // The test stands before the loop, so a topic too large for the selection writes nothing to
    // it; a topic of exactly the limit passes.
    if (n > HögstaAntalValda) {
        Dialog().Meddelande(QStringLiteral("Du kan bara välja 100 uppgifter åt gången. "), Knappar::OK,
                            kKanInteFortsätta);
        return;
    }
    for (int k = 1; k <= n; ++k) {
        const Byte nr = TillByte(k);
        KörUppgift(t, nr, nr, false);
        // Slot and selection both record topic and number, so that entry k names the same exercise
        // in both places.
        Plats(k).Uppgiftsmoment = t;
        Valda().ValtMoment(k) = t;
        Plats(k).Uppgiftsnummer = nr;
        Valda().ValtNummer(k) = nr;
    }
    Valda().AntalValda = TillByte(n);
    Layout().Huvudrubrik =
        QStringLiteral("Alla uppgifter på ") + Moment().Momentnamn(t).toLower() + QStringLiteral(" ") + KortDatum().left(11);
    Layout().Typsnitt = QStringLiteral("Times New Roman");
    // The layout window: the heading, the order's caption, no subheading,
    // the columns mode, the font list; adding is over and this window goes.
    namespace lf = layoutfönstret;
    lf::Huvudrubrik(Layout().Huvudrubrik);
    lf::PedagogisktRubrik(QStringLiteral("I nuvarande ordning"));
    lf::Underrubrik(QString());
    lf::VäljKolumner();
    lf::TimesNewRoman(true);
    Urvalet().Kompletterar = false;
    if (!lf::Visa()) return;
    Unload();
}

}  // namespace zok
