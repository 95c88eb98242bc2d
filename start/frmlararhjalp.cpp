/*
 * Builds selections out of strings of four-digit exercise codes, from two sources. In the window,
 * clicks on the list append codes to ValdaDemokoder, and cmdValtKlart_Click has Hjälpfiler2 decode
 * and generate them for showing one at a time. Hjälpfiler takes a ready-made row by its key
 * instead and serves the topic window without this one being shown. Both put the codes in
 * Urvalet().ValdaKoder, decode them, leave the listing mode and generate, in that order. The list
 * rows lie in a table shared by the file, which SkrivDemorader has to fill before the window
 * loads.
 */
#include "start/frmlararhjalp.h"

#include "core/figurskala.h"
#include "core/layoutinstallningar.h"
#include "core/momenttabell.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "platform/dialoger.h"
#include "platform/fonstermatt.h"
#include "start/antal.h"
#include "start/fardigaurval.h"
#include "start/frminnehall.h"
#include "start/frmmoment.h"
#include "start/frmvalkommen.h"
#include "start/layoutvag.h"
#include "start/ram.h"
#include "start/urval.h"
#include "typeset/sidskrivare.h"

#include <QStringList>

namespace zok {

namespace {

const QString kRad = QStringLiteral("\r\n");
const QString kArial = QStringLiteral("Arial");

Fält<QString, 0, 200> g_demorader;

// The rows are data as well as text: lstPoster_Click takes a row as an exercise when it ends in a
// digit and cuts its last four characters as the code. An exercise row must therefore end in its
// code with no blank after it, and a heading must not end in a digit. The number 85 also stands in
// the loops of SkrivDemorader and Form_Load, so adding or removing rows changes all three.
const char16_t* const kDemorader[85] = {
        u"                         ",
        u"     AVLÄS KLOCKA ANALOGT OCH DIGITALT",
        u" Avläs analog klocka   3908",
        u" Avläs digital klocka   3913",
        u"                         ",
        u"     UPPSTÄLLNING RÄKNESÄTTEN MED NATURLIGA TAL?",
        u" Addera två tvåsiffriga tal (ger minnessiffra)   5230",
        u" Subtraktion mellan två tvåsiffriga tal (måste ´´låna´´)   5236",
        u" Multiplicera tvåsiffrigt tal med ensiffrigt (ger minnessiffra)   5241",
        u" Multiplicera två tvåsiffriga tal   5244",
        u" Dividera tresiffrigt tal med ental   5246",
        u"                         ",
        u"    UPPSTÄLLNING RÄKNESÄTTEN TAL MED DECIMALKOMMA ",
        u" Addera tal med olika många  decimaler   5515",
        u" Subtrahera tal med decimal(er) minus tal med fler decimaler   5518",
        u" Dividera tal med decimal(er) med ett ental   5532",
        u"                         ",
        u"    AVLÄS TAL I OLIKA FORM PÅ TALLINJE (kommer mer snart) ",
        u" Avläs naturliga tal på tallinje 1-50   4001",
        u" Avläs bråk med bråkstreck på tallinje (även negativa)   4003",
        u" Avläs tal med en decimal på tallinje (positiva)   4005",
        u" Avläs tal med två decimaler på tallinje (positiva)   4006",
        u"                         ",
        u"    TAL MED BRÅKSTRECK  ",
        u" Visualisera tal i blandad form med pizzor   5429",
        u" Jämför storlek på bråk m.h.a. rutindelad kvadrat   5412",
        u" Bekräfta regeln för multiplikation mellan bråk med rutindelad kvadrat   5456",
        u"                         ",
        u"    PROCENT  ",
        u" Varierande antal rutor av 100 markerade. Hur många procent?   4706",
        u" En eller flera rutor markerade av 2, 4, eller 5. Hur många procent?   4718",
        u" Markera varierande antal rutor av varierande antal rutor i en rutad rektangel.   4728",
        u" Beräkna  1%,  10%,  25%,  50%  och  100%  av ett jämnt antal hundra kronor.   4752",
        u"                         ",
        u"    GEOMETRI   ",
        u" Rektangel   2801",
        u" Kvadrat   2802",
        u" Romb   2915",
        u" Parallellogram   2816",
        u" Triangel   2827",
        u" Parallelltrapets   2844",
        u" Vinkel   2901",
        u" Diagonal   2917",
        u" Yttervinkel   2935",
        u" Cirkel  Medelpunkt,  Rand   3001",
        u" Radie,  Diameter,  Korda   3002",
        u" Cirkelsektor   3013",
        u" Medelpunktsvinkel,  Randvinkel   3018",
        u" Rätblock   3101",
        u" Cylinder   3116",
        u" Kon   3120",
        u" Klot   3124",
        u" Hypotenusa,  Kateter   3301",
        nullptr,
        u"    SANNOLIKHET  ",
        u"Finn utfallsrummet med hjälp av träddiagram   5003",
        u"Förstå utfallsrummet vid två tärningar m.h.a. kvadraten    5014",
        u"                         ",
        u"    UPPGIFTER I KOORDINATSYSTEM  ",
        u" Ekvationssystem - grafisk lösning avläs svaret i ett koordinatsystem    1513",
        u" Avläs koordinaterna för fyra punkter i ett koordinatsystem    4026",
        u" Uppskatta lutningen på linje ritad i rutnät (positiv lutning)   2117",
        u" Uppskatta lutningen på linje ritad i rutnät (negativ lutning)   2118",
        u" Ge ekvationen på k-form för linje ritad i ett koordinatsystem    2140",
        u" Uppskatta ekvationen för en parabel - extrempunkt på y-axeln   2205",
        u" Uppskatta ekvationen för en parabel - går genom origo   2206",
        u" Para ihop 5 ritade linjer med sina rätta ekvationer   2312",
        u" Para ihop 3 ritade parabler med sina rätta ekvationer   2315",
        u" Para ihop 3 ritade ´´tredjegradare´´ med sina rätta ekvationer   2317",
        u" Avläs f(...) från en ritad parabel   2319",
        u" Avläs x-värde(n) som ger f(x) = ... på en ritad parabel   2320",
        u" Avläs x-värde(n) som ger f(x) = ... på en ´´tredjegradare''   2323",
        u" Avläs intervall för x-värden som innebär f(x)<0 resp. f(x)>0 på ritad parabel   2328",
        u" Avläs nollställe(n) och extrempunkt(er) på ritad ´´tredjegradare´´   2333",
        u" Avläs definitionsmängd och värdemängd för ritad parabeldel   2376",
        u" Växande eller avtagande funktion resp derivata - Fyra ritade grafer   2387",
        u" Tre ritade grafer - en f(x) - en f '(x) - en f ''(x). Vilken är vilken?   2389",
        u" Ritad horisontell linje som motsvarar f '(x) - Hur ser funktionen ut?   2390",
        u" Ritad parabel som motsvarar f '(x) - Vad berättar den om funktionen?   2391",
        u" Ritad graf (y=e upphöjt i x) - Avläs lutningen där y = ...    4203",
        u"                         ",
        u"    TRIGONOMETRI  ",
        u" Hur räknar man ut motstående katet i denna figur (sin)   6208",
        u" Hur räknar man ut bredvidliggande katet i denna figur (cos)   6209",
        u" Hur räknar man ut motstående katet i denna figur (tan)   6210",
};

QString Demotext() {
    const QStringList rader{
        QStringLiteral(" Här har jag valt ut ett 70-tal "),
        QStringLiteral(" uppgifter som är bra att "),
        QStringLiteral(" snabbt kunna ta fram, "),
        QStringLiteral(" t.ex. vid en genomgång "),
        QStringLiteral(" framför klassen. "),
        QStringLiteral(" Datorn hämtar dem med "),
        QStringLiteral(" numren i slutet av raderna. "),
        QStringLiteral(" Klicka på en uppgift "),
        QStringLiteral(" som du vill visa. "),
        QStringLiteral(" Du kan klicka på flera. "),
        QStringLiteral(" Vill du ångra ditt val eller "),
        QStringLiteral(" avbryta, klicka på "),
        QStringLiteral(" ´´Tillbaka till föregående meny´´ "),
    };
    QString text = kRad;
    for (qsizetype i = 0; i < rader.size(); ++i) {
        text += rader[i] + kRad;
        // A blank line follows the seventh and the tenth row, which end paragraphs; a row added
        // above them moves these indexes.
        if (i == 6 || i == 9) text += kRad;
    }
    return text;
}

}  // namespace

Fält<QString, 0, 200>& DemoRader() { return g_demorader; }

// Table index i - 1 goes to entry i. The null at index 53 is passed over, so entry 54 stays an
// empty string and shows as an empty row in the list.
void SkrivDemorader() {
    for (int i = 1; i <= 85; ++i)
        if (kDemorader[i - 1]) g_demorader(i) = QString::fromUtf16(kDemorader[i - 1]);
}

// The rows must be written before Load, because Form_Load copies them into the list. The count is
// set to 0 here, so Form_Load recognises picks left from an earlier visit by ValdaDemokoder alone.
void ÖppnaDemoväljaren() {
    Valda().AntalValda = 0;
    SkrivDemorader();
    frmLärarhjälp& f = Fönster<frmLärarhjälp>();
    f.Load();
    f.Show();
}

frmLärarhjälp::frmLärarhjälp() : Formulär(QStringLiteral("frmLärarhjälp")) {
    // Every choice adds a row: passing rows with the arrow keys adds none.
    lstPoster.BaraAvsiktligaVal(true);
    // The list under the window's heading is what the heading asks for;
    // the remark under the heading names nothing.
    Namnge(lstPoster, {lblRubrik});
    Namnge(txtDemotext, {"Anvisning"});
    Namnge(txtAntal, {lblRubrik2, lblRubrik3});
    lstPoster.VidKlick([this] { lstPoster_Click(); });
    // Only the exact text 1 gives the singular, so the noun follows the count that lstPoster_Click
    // writes to the box.
    txtAntal.VidÄndring([this] {
        lblRubrik3.SetCaption(txtAntal.Text() == QStringLiteral("1") ? QStringLiteral("uppgift")
                                                                       : QStringLiteral("uppgifter"));
    });
    cmdValtKlart.VidKlick([this] { cmdValtKlart_Click(); });
    cmdBacka.VidKlick([this] { cmdBacka_Click(); });
    cmdAvslut.VidKlick([] { FrågaOmAvslut(); });
    cmdHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.38, 0.23, QStringLiteral("21£24£25£")); });
    cmdAllHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.38, 0.23, QStringLiteral("A"), true); });
}

void frmLärarhjälp::Form_Load() {
    Urval& v = Valda();
    // Picks can outlive a visit: cmdBacka_Click zeroes the count but leaves ValdaDemokoder.
    // Testing both catches either kind of remainder, and the topic window's total is set back with
    // them so that it does not show a selection that is gone.
    if (v.AntalValda != 0 || !ValdaDemokoder.isEmpty()) {
        TömValdaPlatser();
        Fönster<frmMoment>().txtTotaltAntal.SetText(QStringLiteral("0"));
        ValdaDemokoder.clear();
    }

    // The window keeps the metrics as they stand.
    const Skärmmetrik& m = Metrik();
    const double B = m.FönsterBredd, H = m.FönsterHöjd;
    Move(FönsterVänster(), FönsterÖverkant(), B, H);
    SetCaption(Fönsterrubrik(QStringLiteral("Välj uppgifter för demo / diskussioner")));

    lstPoster.Clear();
    for (int i = 1; i <= 85; ++i) lstPoster.AddItem(g_demorader(i));
    // The counts go to 0 together with the codes: ValdaDemokoder must hold four characters for
    // each counted pick.
    v.AntalValda = 0;
    AntalDemoval = 0;

    auto Storlek = [&m](double d) { return static_cast<double>(Fontstorlek(d) * m.FontFaktor); };
    FormaHuvudrubrik(lblRubrik,
                     QStringLiteral("Här väljer du uppgifter för demonstration / diskussion vid visning en i taget "
                                    "på t.ex. skärm eller projektorduk "),
                     0.1 * B, 0.06 * H, 0.53 * B, 0.12 * H);
    lblRubrik4.Move(0.1 * B, 0.135 * H, 0.65 * B, 0.06 * H);
    lblRubrik4.SetCaption(
        QStringLiteral("(Jag är tacksam för synpunkter på mina urval eftersom detta är nytt.) "));
    lblRubrik4.SetFont(kArial, Storlek(22));
    lblRubrik4.SetForeColor(RGB(200, 20, 255));
    lstPoster.Move(0.1 * B, 0.2 * H, 0.6 * B, 0.7 * H);
    lstPoster.SetFont(kArial, Storlek(22));
    txtDemotext.Move(0.78 * B, 0.15 * H, 0.19 * B, 0.35 * H);
    txtDemotext.SetFont(kArial, m.FontLiten);
    txtDemotext.SetBackColor(m.LjusgulFärg);
    txtDemotext.SetText(Demotext());
    txtDemotext.SetVisible(true);
    PlaceraKnapp(cmdAvslut, QStringLiteral("Avsluta programmet"), 0.05, 0.64, 0.15);
    PlaceraHjälpknappar(cmdHjälp, cmdAllHjälp, 0.05);
    PlaceraKnapp(cmdBacka, QStringLiteral("Tillbaka till föregående meny"), 0.53, 0.8, 0.15);
    lblRubrik2.Move(0.83 * B, 0.63 * H, 0.13 * B, 0.1 * H);
    lblRubrik2.SetCaption(QStringLiteral("Du har valt "));
    lblRubrik2.SetFont(kArial, Storlek(25));
    lblRubrik2.SetForeColor(kBlå);
    txtAntal.Move(0.85 * B, 0.68 * H, 0.03 * B, 0.04 * H);
    txtAntal.SetFont(kArial, Storlek(27));
    txtAntal.SetText(QStringLiteral("0 "));
    lblRubrik3.Move(0.84 * B, 0.73 * H, 0.13 * B, 0.1 * H);
    lblRubrik3.SetFont(kArial, Storlek(25));
    lblRubrik3.SetForeColor(kBlå);
    lblRubrik3.SetCaption(QStringLiteral("uppgifter "));
    PlaceraKnapp(cmdValtKlart, QStringLiteral("Jag har valt klart"), 0.79, 0.8, 0.15);
}

// Adds the clicked row to the picks. Choosing the same row again adds its code once more, as
// nothing looks for duplicates.
void frmLärarhjälp::lstPoster_Click() {
    const QString rad = lstPoster.Text();
    // Passes over headings, blank rows and the empty row 54. isDigit also accepts digits of other
    // scripts, so the comparison with 9 keeps to the ASCII ones. The row ending in 3908 gets
    // through and adds 3908.
    if (rad.isEmpty() || !rad.back().isDigit() || rad.back().unicode() > u'9') return;
    // Tested before anything is added: pick 100 is accepted, and the next is refused with the
    // codes and counts unchanged.
    if (AntalDemoval >= HögstaAntalDemoval) {
        Dialog().Pip();
        Dialog().Meddelande(kHögst100);
        return;
    }
    ValdaDemokoder += rad.right(4);
    AntalDemoval = TillByte(AntalDemoval + 1);
    txtAntal.SetText(Txt(AntalDemoval));
    Valda().AntalValda = AntalDemoval;
}

// Looks up the codes for the key and runs them through decoding and generation. Keys above 199 are
// quick questions and get a shuffled order; topic keys keep the order of the row. For topic 12 the
// two keys are 12 and 212.
bool frmLärarhjälp::Hjälpfiler(Heltal NrIn) {
    Urvalsminne& u = Urvalet();
    const QString rad = Filerna(NrIn);
    if (rad.isEmpty()) {
        Dialog().Pip();
        Dialog().Meddelande(kIngetFärdigtUrval, Knappar::OK, kTyvärr);
        return false;
    }
    u.ValdaKoder = rad;
    if (NrIn > 199) {
        const int n = AntalKoder(u.ValdaKoder);
        // Entries 1 to 50 take the codes, so a quick-questions row may hold no more than 50. Code
        // i starts at character 4 * i - 4: the third code is characters 8 to 11.
        Fält<QString, 0, 50> koder;
        for (int i = 1; i <= n; ++i) koder(i) = u.ValdaKoder.mid(4 * i - 4, 4);
        // The order comes as one text with the numbers separated by £. Each number picks a code,
        // so the order 3, 1, 2 turns the codes a, b, c into c, a, b. Entry 0 is never filled, so a
        // piece read as 0 adds nothing.
        const QStringList ordning = SlumpaOrdning(n).split(QStringLiteral("£"));
        QString blandade;
        for (const QString& p : ordning) blandade += koder(CInt(LäsTal(p)));
        u.ValdaKoder = blandade;
    }
    AvkodaValdaKoder();
    // Set without asking, unlike in Hjälpfiler2, which puts the question to the teacher.
    Flaggor().VanligaBeteckningar = true;
    const bool snabbfrågor = Fönster<frmMoment>().optSnabbFrågor.Value();
    // The cut comes after the shuffle, so a row with more than 16 codes gives a varying choice of
    // 16 and not the same first ones each time. The shuffle goes by the key but the cut by the
    // topic window's option; cmdFortsätta2_Click keeps the two in step by passing 200 + t only in
    // its quick-questions branch.
    if (snabbfrågor && Valda().AntalValda > 16) Valda().AntalValda = 16;
    // A contents listing made earlier would otherwise leave its flag on, and the generation would
    // write listing entries in place of exercises.
    LämnaInnehållsläget();
    GenereraValdaKoder();

    namespace lf = layoutfönstret;
    lf::TimesNewRoman(true);
    if (snabbfrågor) {
        // Topic 15 gets three question columns and answers in size 12, the other topics two
        // columns and answers in size 11. AktuelltMoment comes from the click in the topic
        // window's list.
        const bool ekvationssystem = Sidor().AktuelltMoment == 15;
        lf::KolumnerFrågor(ekvationssystem ? QStringLiteral("3") : QStringLiteral("2"));
        lf::KolumnerSvar(QStringLiteral("3"));
        lf::TypstorlekFrågor(QStringLiteral("12"));
        lf::TypstorlekSvar(ekvationssystem ? QStringLiteral("12") : QStringLiteral("11"));
        const Urval& v = Valda();
        // The heading takes its topic from the first exercise, which exists only when the
        // selection is not empty.
        const QString namn = v.AntalValda > 0 ? Moment().Momentnamn(v.ValtMoment(1)) : QString();
        Layout().Huvudrubrik = QStringLiteral("Snabbfrågor på momentet ") + namn;
        lf::Huvudrubrik(Layout().Huvudrubrik);
        lf::Underrubrik(Txt(QStringLiteral("Namn: "), QString(58, u'.'), QStringLiteral("   Klass: "),
                            QString(10, u'.'), QStringLiteral("  Poäng: "), QString(5, u'.')));
        Layoutinställningar& l = Layout();
        l.AntalKolumnerFrågor = 2;
        l.AntalKolumnerSvar = 2;
        l.TypstorlekFrågor = 12;
        l.TypstorlekSvar = 12;
    }
    return true;
}

// The argument is ignored; the codes come from ValdaDemokoder, in the order of picking and with no
// shuffle.
bool frmLärarhjälp::Hjälpfiler2(Heltal) {
    if (ValdaDemokoder.isEmpty()) {
        Dialog().Pip();
        Dialog().Meddelande(QStringLiteral("Du har inte valt någon uppgift"), Knappar::OK, QStringLiteral("Stopp!"));
        return false;
    }
    Urvalet().ValdaKoder = ValdaDemokoder;
    AvkodaValdaKoder();
    // Cancelling stops before the generation. ValdaDemokoder is untouched, so pressing the button
    // again starts over with the same picks.
    if (!FrågaVanligaBeteckningar()) return false;
    LämnaInnehållsläget();
    GenereraValdaKoder();
    return true;
}

void frmLärarhjälp::cmdValtKlart_Click() {
    if (!Hjälpfiler2(1)) return;
    namespace lf = layoutfönstret;
    // The mode goes first and the columns and sizes after it, because choosing a mode brings its
    // own defaults.
    lf::VäljEnITaget();
    lf::KolumnerFrågor(QStringLiteral("1"));
    lf::KolumnerSvar(QStringLiteral("1"));
    lf::TypstorlekFrågor(QStringLiteral("15"));
    lf::TypstorlekSvar(QStringLiteral("15"));
    if (!lf::Visa()) return;
    Unload();
}

void frmLärarhjälp::cmdBacka_Click() {
    Valda().AntalValda = 0;
    frmVälkommen& meny = Fönster<frmVälkommen>();
    meny.Load();
    meny.Show();
    meny.OptUppgifter.SetValue(true);
    Unload();
}

}  // namespace zok
