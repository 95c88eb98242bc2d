/*
 * Runs the formula editor window: buttons append code characters to Text1, and the text is
 * previewed, printed or exported from there. Granska is the step the other two build on: it copies
 * the boxes into the shared limit tables, checks the code and the type size, and draws the
 * preview. Skriv and Exportera call it first and stop if it fails. The limit tables and the stored
 * equation system live outside the window, so the handlers, Rensa and Demo must keep boxes and
 * tables in step. The constructor connects the handlers, while Form_Load places the controls and
 * fills in the start values.
 */
#include "tools/formula/frmskrivmatematikuttryck.h"

#include "core/omvandla.h"
#include "core/rutetal.h"
#include "core/taltext.h"
#include "core/utyta.h"
#include "core/win1252.h"
#include "help/frmhjalp.h"
#include "output/frmredigera.h"
#include "output/utram.h"
#include "output/utskrift.h"
#include "platform/dialoger.h"
#include "platform/fonstermatt.h"
#include "platform/fonsterram.h"
#include "platform/teckensnitt.h"
#include "core/yta.h"
#include "tools/formula/formelrader.h"
#include "typeset/grans.h"

#include <QtWidgets/QWidget>

#include <cmath>
#include <iterator>

namespace zok {

namespace {
const QString kArial = QStringLiteral("Arial");
const QString kSymbol = QStringLiteral("Symbol");
const QString kTNR = QStringLiteral("Times New Roman");
const QString kCrLf = QStringLiteral("\r\n");

// A caption in the Symbol face: its character number shown as the sign.
QString Symboltecken(int kod) { return TeckenFörTypsnitt(QStringLiteral("Symbol"), QString(QChar(kod))); }

// The sign buttons: caption font, caption code, design size in screen
// scale steps, and the characters appended.
struct Teckenknapp {
    // Form_Load looks at the first letter alone: S gives the Symbol face, anything else Times New
    // Roman.
    const char16_t* typsnitt;   // u"S" Symbol, u"T" Times New Roman
    int kod;                    // the caption's character number
    double storlek;
    const char16_t* lägger;
};
// Entry i - 1 belongs to button i. kTeckennamn, kOändlighetsknapp and kRadStart, as well as the
// tab order, count on this order, so a sign put in the middle means changes in all of them.
const Teckenknapp kTecken[] = {
    {u"S", 215, 20, u"·"}, {u"S", 163, 15, u"æ"}, {u"S", 179, 15, u"Æ"}, {u"S", 187, 15, u"Ã"},
    {u"S", 185, 15, u"¥"}, {u"S", 186, 15, u"×"}, {u"S", 177, 15, u"±"}, {u"T", 137, 10, u"\u2030"},
    {u"T", 185, 15, u"¹"}, {u"T", 178, 15, u"²"}, {u"T", 179, 15, u"³"}, {u"T", 188, 15, u"¼"},
    {u"T", 189, 15, u"½"}, {u"T", 190, 15, u"¾"}, {u"S", 174, 15, u"Û"}, {u"S", 165, 15, u"Ø"},
    {u"T", 124, 15, u"|"}, {u"T", 40, 15, u"¯"},  {u"T", 41, 15, u"ã"},  {u"S", 112, 12, u"þ"},
    {u"T", 186, 15, u"°"}, {u"S", 217, 15, u"Â"}, {u"S", 68, 15, u"Ð"},  {u"T", 126, 15, u"~"},
    {u"S", 64, 15, u"ü"},  {u"S", 162, 15, u"ª"}, {u"S", 178, 15, u"¸"},
};
// What each sign button writes, as a reader hears it beside the sign.
const char* const kTeckennamn[] = {
    "multiplikationstecken", "mindre än eller lika med", "större än eller lika med", "ungefär lika med",
    "inte lika med", "identiskt lika med", "plus minus", "promille", "upphöjt till ett", "upphöjt till två",
    "upphöjt till tre", "en fjärdedel", "en halv", "tre fjärdedelar", "pil åt höger", "oändligheten",
    "beloppstecken", "stor vänsterparentes", "stor högerparentes", "talet pi", "gradtecken", "logiskt och",
    "stort delta", "tilde", "kongruent med", "prim", "bis",
};
// Catches a sign added without its name, but not two names that have changed places.
static_assert(std::size(kTeckennamn) == std::size(kTecken));
// The sixteenth entry of kTecken, counted from 1. Its click goes to Oändlighet, which may fill a
// limit box instead of the code row.
constexpr int kOändlighetsknapp = 16;
// First sign button of each row and the row's top.
constexpr int kRadStart[] = {1, 9, 20, 28};
// One top for each row, while kRadStart has one number more: 28 is one past the last button and
// ends the third row.
constexpr double kRadTopp[] = {0.37, 0.41, 0.45};

// Paired by place with the characters in the string below, 32 of each. Button 1 shows character
// number 97 and writes "é"; a change in one list needs the same change in the other.
const int kGrekKod[] = {97, 98, 103, 100, 101, 122, 104, 74, 105, 107, 108, 109, 110, 120, 111, 112,
                        114, 115, 116, 117, 106, 99, 121, 119, 71, 81, 76, 88, 80, 70, 89, 87};
const char16_t* const kGrekKodtecken = u"éâàçêëèïìôòµûùÿþøáíóúñõýÜÑÊËÎÏÔÕ";

// Must have the same marks in the same order as the list Systemrad searches: EkvSysRad writes mark
// k - 1, and Systemrad reads it back as row k.
const QString kMarkör = QStringLiteral("ƒðÇ©¢");
// Turns the placing in millimetres into the units of the print surface: 30 mm becomes 1695.
const double kTwipsPerMm = 56.5;
// An A4 sheet in millimetres; type sizes the preview and printer can draw.
const double kA4Bredd = 210, kA4Höjd = 297;
// The label beside the size box says "(minst 10)".
const double kMinsta = 10, kStörsta = 100;

// A number typed in a box (LäsRutetal), or nothing for a text that is no
// number and for one beyond the range of numbers.
std::optional<double> LästTal(const QString& text) {
    // An infinite value counts as nothing here, although LäsRutetal did read it as a number.
    // Typstorlek and Skriv use that difference to choose their message.
    const std::optional<double> v = LäsRutetal(text);
    if (v && !std::isfinite(*v)) return std::nullopt;
    return v;
}
}  // namespace

// Buttons count from 1 and the table from 0. A number outside 1 to 27 gives an empty text, which
// adds nothing to the code row.
QString frmSkrivMatematikUttryck::Tecknet(int i) {
    if (i < 1 || i > static_cast<int>(std::size(kTecken))) return {};
    return QString::fromUtf16(kTecken[i - 1].lägger);
}

QString frmSkrivMatematikUttryck::Grekiska(int i) {
    if (i < 1 || i > 32) return {};
    return QString(QChar(kGrekKodtecken[i - 1]));
}

frmSkrivMatematikUttryck::frmSkrivMatematikUttryck() : Formulär(QStringLiteral("frmSkrivMatematikUttryck")) {
    // The names of the boxes, by the labels that name them on the window.
    Namnge(txtTeckenStorlek, {lblUtskriftStorlek});
    Namnge(txtAvståndÖverkant, {lblPlaceringUppifrån});
    Namnge(txtAvståndVänsterkant, {lblPlaceringSidled});
    // The two hints by what they tell; the brace buttons by the system they
    // begin, the Greek letters as letters (the sign row has a π of its own).
    Namnge(txtKontrollera, {"Anvisning om skrivandet"});
    Namnge(txtDemoText4, {"Anvisning om förhandsgranskningen"});
    for (Knapp* k : {&cmdEkSys1, &cmdEkSys2}) Namnge(*k, {Namndel::Rubriken(), "system med två ekvationer"});
    for (Knapp* k : {&cmdEkSys3, &cmdEkSys4, &cmdEkSys5}) Namnge(*k, {Namndel::Rubriken(), "system med tre ekvationer"});
    for (int i = 1; i <= 32; ++i) Namnge(cmdGrek(i), {Namndel::Rubriken(), "grekisk bokstav"});
    // A sign button by its sign and what the sign is.
    for (int i = 1; i <= 27; ++i) Namnge(cmdTecken(i), {Namndel::Rubriken(), kTeckennamn[i - 1]});
    for (int i = 1; i <= 3; ++i) {
        const QString n = QString::number(i);
        Namnge(cmdIntegral(i), {Namndel::Rubriken(), QStringLiteral("integral ") + n});
        Namnge(cmdKlammerB(i), {Namndel::Rubriken(), QStringLiteral("klammer ") + n + QStringLiteral(" slut")});
        Namnge(cmdSummaTecken(i), {Namndel::Rubriken(), "summatecken"});
    }
    Namnge(cmdKlammerA, {Namndel::Rubriken(), "klammerns början"});
    // The tab order: the exit and back buttons, the instructions, the code row and its structure buttons,
    // then the signs, systems, limits, integrals, sums and Greek letters; the demonstrations last.
    SättTabbordning({&cmdAvsluta, &cmdBacka, &txtKontrollera, &Text1, &cmdSuddaSenaste, &cmdSuddaKoden,
                     &txtRotDim, &Command13, &Command5, &Command14, &Command6, &Command15, &Command7,
                     &Command8, &Command17, &cmdBytRad, &txtDemoText4, &txtTeckenStorlek, &cmdGranska,
                     &pctRuta, &cmdTecken(1), &cmdTecken(2), &cmdTecken(3), &cmdTecken(4),
                     &cmdTecken(5), &cmdTecken(7), &cmdTecken(8), &cmdTecken(6), &cmdTecken(9),
                     &cmdTecken(10), &cmdTecken(11), &cmdTecken(12), &cmdTecken(13), &cmdTecken(14),
                     &cmdTecken(15), &cmdTecken(16), &cmdTecken(17), &cmdTecken(18), &cmdTecken(19),
                     &cmdTecken(20), &cmdTecken(21), &cmdTecken(22), &cmdTecken(23), &cmdTecken(24),
                     &cmdTecken(25), &cmdTecken(26), &cmdTecken(27), &cmdEkSys1, &cmdEkSys2, &cmdEkSys3,
                     &cmdEkSys4, &cmdEkSys5, &txtAvståndÖverkant, &txtAvståndVänsterkant, &cmdlim(1),
                     &txtLimvar(1), &txtlimgräns(1), &cmdlim(2), &cmdlim(3), &txtLimvar(2),
                     &txtlimgräns(2), &txtLimvar(3), &txtlimgräns(3), &txtOvanförIntegral(1),
                     &cmdIntegral(1), &txtUnderIntegral(1), &cmdIntegral(2), &cmdIntegral(3),
                     &txtOvanförIntegral(2), &txtOvanförIntegral(3), &txtUnderIntegral(2),
                     &txtUnderIntegral(3), &cmdSummaTecken(1), &cmdSummaTecken(2), &cmdSummaTecken(3),
                     &txtOvanförSummaTecken(1), &txtOvanförSummaTecken(2), &txtOvanförSummaTecken(3),
                     &txtUnderSummaTecken(1), &txtUnderSummaTecken(2), &txtUnderSummaTecken(3),
                     &cmdGrek(1), &cmdGrek(2), &cmdGrek(3), &cmdGrek(4), &cmdGrek(5), &cmdGrek(6),
                     &cmdGrek(7), &cmdGrek(8), &cmdGrek(9), &cmdGrek(10), &cmdGrek(11), &cmdGrek(12),
                     &cmdGrek(13), &cmdGrek(14), &cmdGrek(15), &cmdGrek(16), &cmdGrek(17), &cmdGrek(18),
                     &cmdGrek(19), &cmdGrek(20), &cmdGrek(21), &cmdGrek(22), &cmdGrek(23), &cmdGrek(24),
                     &cmdGrek(25), &cmdGrek(26), &cmdGrek(27), &cmdGrek(28), &cmdGrek(29), &cmdGrek(30),
                     &cmdGrek(31), &cmdGrek(32), &cmdRotenUr, &cmdHjälp, &cmdAllHjälp, &cmdRensa,
                     &cmdExportera, &cmdEx(1), &cmdKlammerA, &cmdKlammerB(1), &cmdKlammerB(2),
                     &cmdKlammerB(3), &txtKlammerU(1), &txtKlammerU(2), &txtKlammerU(3),
                     &txtKlammerN(1), &txtKlammerN(2), &txtKlammerN(3), &cmdEx(2), &cmdEx(10),
                     &cmdEx(3), &cmdEx(4), &cmdEx(5), &cmdEx(6), &cmdEx(7), &cmdEx(8), &cmdEx(9),
                     &cmdEx(12), &cmdEx(11), &cmdPrinter});
    cmdRotenUr.VidKlick([this] {
        // The index is one character: the first one typed.
        const QString index = txtRotDim.Text();
        // The root code takes exactly one character after it, so an empty box gives a blank: "®3"
        // for a cube root, "® " without an index. Erasing the last sign relies on this pair.
        Lägg(QStringLiteral("®") + (index.isEmpty() ? QStringLiteral(" ") : index.left(1)));
    });
    // Emptied when the box is entered, so a new index replaces the old one instead of being typed
    // after it, where the click would not read it.
    txtRotDim.VidFokus([this] { txtRotDim.SetText(QString()); });
    Command13.VidKlick([this] { Lägg(QStringLiteral("¤")); });
    Command5.VidKlick([this] { Lägg(QStringLiteral("^")); });
    Command14.VidKlick([this] { Lägg(QStringLiteral("»")); });
    Command6.VidKlick([this] { Lägg(QStringLiteral("¿")); });
    Command15.VidKlick([this] { Lägg(QStringLiteral("«")); });
    Command7.VidKlick([this] { Lägg(QStringLiteral("ß")); });
    Command8.VidKlick([this] { Lägg(QStringLiteral("÷")); });
    // The end of the denominator completes the fraction, so the typing goes on in the code row.
    Command17.VidKlick([this] {
        Lägg(QStringLiteral("¶"));
        Text1.SetFocus();
    });
    cmdBytRad.VidKlick([this] {
        // The flags are set by EkvSysRad and cleared by Rensa. While one is set, the code row
        // holds a single row of a system, and RitaFormel places the rows of the system itself.
        if (EkvSys().TvåRader || EkvSys().TreRader) {
            Dialog().Pip();
            Dialog().Meddelande(QStringLiteral("Det sköter programmet! "), Knappar::OK,
                                QStringLiteral("Inga radbyten i Ekvationssystemet"));
            return;
        }
        // A sixth row has no place in the preview.
        if (Formelrader(Text1.Text()).size() >= kRaderMax) {
            Dialog().Pip();
            return;
        }
        Lägg(QStringLiteral("§"));
    });
    // The infinity button is the exception, since a lim that waits for its limit takes the sign
    // before the code row does.
    cmdTecken.VidKlick([this](int i) {
        if (i == kOändlighetsknapp) Oändlighet();
        else Lägg(Tecknet(i));
    });
    cmdGrek.VidKlick([this](int i) { Lägg(Grekiska(i)); });
    cmdSuddaKoden.VidKlick([this] { Text1.SetText(QString()); });
    cmdSuddaSenaste.VidKlick([this] {
        QString t = Text1.Text();
        if (t.isEmpty()) return;
        // A root and its index go together: "x®3" becomes "x", not "x®", which would let the next
        // sign typed become the index.
        const qsizetype bort = t.size() >= 2 && t[t.size() - 2] == u'®' ? 2 : 1;
        t.chop(bort);
        Text1.SetText(t);
    });
    Knapp* sys[] = {&cmdEkSys1, &cmdEkSys2, &cmdEkSys3, &cmdEkSys4, &cmdEkSys5};
    // k is captured by value, as the handler runs long after the loop has ended.
    for (int k = 1; k <= 5; ++k) sys[k - 1]->VidKlick([this, k] { EkvSysRad(k); });

    cmdlim.VidKlick([this](int n) {
        // If the code row is full, no sign was added, and the lim must not be left waiting for a
        // limit. Once it waits, the infinity button writes into its limit box.
        if (!Lägg(QStringLiteral("Á"))) return;
        txtLimvar(n).SetEnabled(true);
        txtlimgräns(n).SetEnabled(true);
        LimVäntarGräns(n) = true;
    });
    cmdIntegral.VidKlick([this](int) { Lägg(QStringLiteral("È")); });
    cmdSummaTecken.VidKlick([this](int) { Lägg(QStringLiteral("É")); });
    cmdKlammerA.VidKlick([this] { Lägg(QStringLiteral("[")); });
    cmdKlammerB.VidKlick([this](int n) {
        // Nothing more happens when the row is full, so the boxes are opened for a bracket that is
        // really in the code.
        if (!Lägg(QStringLiteral("]"))) return;
        txtKlammerU(n).SetEnabled(true);
        txtKlammerN(n).SetEnabled(true);
    });
    for (int n = 1; n <= 3; ++n) {
        // Ends the waiting for lim n once both its variable and its limit are filled in. From then
        // on the infinity button writes in the code row again. The handlers below keep their own
        // copy of this function, since the local one is gone after each turn of the loop.
        auto fullborda = [this, n] {
            if (!txtLimvar(n).Text().isEmpty() && !txtlimgräns(n).Text().isEmpty()) {
                txtLimvar(n).SetEnabled(true);
                txtlimgräns(n).SetEnabled(true);
                LimVäntarGräns(n) = false;
            }
        };
        txtLimvar(n).VidFokusUt([this, n, fullborda] {
            // The variable reaches the table when the box is left, the limit at every change.
            // Granska does not copy either of them, so these two handlers are the normal way from
            // the lim boxes to the table.
            Gränser().LimVariabel(n) = txtLimvar(n).Text();
            fullborda();
        });
        txtlimgräns(n).VidÄndring([this, n, fullborda] {
            Gränser().LimGräns(n) = txtlimgräns(n).Text();
            fullborda();
        });
        // The integral and bracket boxes are copied when they are left, and once more by
        // Gränskopior before each check, which also covers texts set by the program.
        txtOvanförIntegral(n).VidFokusUt([this, n] { Gränser().IntegralÖvre(n) = txtOvanförIntegral(n).Text(); });
        txtUnderIntegral(n).VidFokusUt([this, n] { Gränser().IntegralUndre(n) = txtUnderIntegral(n).Text(); });
        txtKlammerU(n).VidFokusUt([this, n] { Gränser().KlammerÖvre(n) = txtKlammerU(n).Text(); });
        txtKlammerN(n).VidFokusUt([this, n] { Gränser().KlammerUndre(n) = txtKlammerN(n).Text(); });
    }
    cmdEx.VidKlick([this](int i) { Demo(i); });
    cmdRensa.VidKlick([this] { Rensa(); });
    txtTeckenStorlek.VidFokus([this] { txtTeckenStorlek.SetText(QString()); });
    cmdGranska.VidKlick([this] { Granska(); });
    cmdPrinter.VidKlick([this] { Skriv(); });
    cmdExportera.VidKlick([this] { Exportera(); });
    // The help window is kept on the screen: beside the editor's lower right.
    cmdHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.555, 0.5, QStringLiteral("43£")); });
    cmdAllHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.555, 0.5, QStringLiteral("A"), true); });
    cmdBacka.VidKlick([this] { TillbakaTillStartmenyn(*this, QStringLiteral("OptUttryck")); });
    cmdAvsluta.VidKlick([] {
        // The editor mode is a shared flag in the limit tables, so it is switched off before the
        // question about leaving is asked.
        Gränser().FormelredigerarLäge = false;
        FrågaOmAvslut();
    });
}

// Adds the whole text or nothing. With 253 characters in the row, "®3" would make 255, so it is
// refused with a beep and the root code is never left without its index. The answer lets the lim
// and bracket buttons hold back what depends on the sign.
bool frmSkrivMatematikUttryck::Lägg(const QString& tecken) {
    const QString t = Text1.Text();
    if (t.size() + tecken.size() > kKodradMax) {
        Dialog().Pip();
        return false;
    }
    Text1.SetText(t + tecken);
    return true;
}

void frmSkrivMatematikUttryck::Oändlighet() {
    // The lowest numbered lim that waits gets the sign. When none waits, it goes into the code row
    // like any other sign.
    for (int n = 1; n <= 3; ++n)
        if (LimVäntarGräns(n)) {
            txtlimgräns(n).SetText(QStringLiteral("Ø"));
            return;
        }
    Lägg(QStringLiteral("Ø"));
}

// Puts row k of an equation system in the code row: 1 and 2 belong to the two-row system, 3 to 5
// to the three-row system. The two systems do not stand side by side, so choosing a row of one
// clears the stored rows of the other, after a question if they hold anything.
void frmSkrivMatematikUttryck::EkvSysRad(int k) {
    Ekvationssystem& s = EkvSys();
    const bool två = k <= 2;
    QString andra;
    // Joined just to see whether anything is stored in the other system: rows 3 to 5 for k up to
    // 2, otherwise rows 1 and 2.
    for (int r = två ? 3 : 1; r <= (två ? 5 : 2); ++r) andra += s.Rader(r);
    // Any answer but OK returns before something has been changed, so both the code row and the
    // stored rows stay as they were.
    if (!andra.isEmpty() &&
        Dialog().Meddelande(QStringLiteral("Andra ekvationssystemets ekvationer är inte ´´tomma´´. ") + kCrLf +
                                QStringLiteral("De raderas om du fortsätter.    Vill du fortsätta i ändå ? "),
                            Knappar::OKAvbryt, QStringLiteral("Andra ekvationssystemet raderas !")) != Svar::OK)
        return;
    Text1.SetText(QString());
    // A stored row comes back for more editing. A new one starts with its marker, by which
    // Systemrad later knows which row the text belongs to. What stood in the code row before is
    // replaced, and it was stored only if it had been previewed.
    Text1.SetText(s.Rader(k).isEmpty() ? QString(kMarkör[k - 1]) : s.Rader(k));
    s.TvåRader = två;
    s.TreRader = !två;
    for (int r = två ? 3 : 1; r <= (två ? 5 : 2); ++r) s.Rader(r).clear();
}

void frmSkrivMatematikUttryck::Rensa() {
    // Tables and boxes are both emptied. The lim variable is the clearest case: its table entry is
    // otherwise written when the box is left, so emptying the box alone would leave the old
    // variable for the next drawing.
    Gränstabeller& g = Gränser();
    for (int n = 1; n <= 3; ++n) {
        g.LimVariabel(n).clear();
        txtLimvar(n).SetText(QString());
        g.LimGräns(n).clear();
        txtlimgräns(n).SetText(QString());
        g.IntegralÖvre(n).clear();
        txtOvanförIntegral(n).SetText(QString());
        g.IntegralUndre(n).clear();
        txtUnderIntegral(n).SetText(QString());
        g.KlammerÖvre(n).clear();
        txtKlammerU(n).SetText(QString());
        g.KlammerUndre(n).clear();
        txtKlammerN(n).SetText(QString());
        txtOvanförSummaTecken(n).SetText(QString());
        txtUnderSummaTecken(n).SetText(QString());
    }
    // All five stored rows go, not only the first three.
    for (int r = 1; r <= 5; ++r) EkvSys().Rader(r).clear();
    // With both flags down, the button for a new row works again.
    EkvSys().TvåRader = false;
    EkvSys().TreRader = false;
    Text1.SetText(QString());
    pctRuta.Cls();
}

// Puts ready-made code in the code row without drawing it; the preview still has to be asked for.
// Some examples also set limit tables or store a whole equation system, so their result depends on
// more than the text. An unknown number leaves the code row untouched.
void frmSkrivMatematikUttryck::Demo(int i) {
    Gränstabeller& g = Gränser();
    // The texts of the two systems end with a solution in square brackets, and MedGränser would
    // write the limits of bracket 1 after that "]". The boxes are emptied as well as the tables,
    // because Gränskopior copies the boxes back before the check.
    auto tömKlammer = [&] {
        txtKlammerU(1).SetText(QString());
        g.KlammerÖvre(1).clear();
        txtKlammerN(1).SetText(QString());
        g.KlammerUndre(1).clear();
    };
    QString kod;
    switch (i) {
    case 1:
        // The square root in the denominator closes before the fraction
        // does: a root may not reach past the end of its fraction.
        kod = QStringLiteral("®5x^3»¤ + ®3ßß é÷â¶÷® ß8÷z¶¤¶ - ® text fungerar också¤¤ - x¿3«^2» ");
        break;
    case 2: kod = QStringLiteral("®4ß6÷3¶ · ® 64¤¤ = ®42 · 8¤ = ®416¤ = 2ß÷¶ "); break;
    case 3:
        kod = QStringLiteral("a^3»·a^-27» · ((a^2»)^3»)^4» = a^3-27»· a^2·3·4» = a^-24+24» = a^0» = 1 §a ¥ 0 ");
        break;
    case 4: kod = QStringLiteral("Hg + 2NO¿3«^-» + H^+» Û Hg^2+» + 2NO¿2« + 2H¿2«O §§(från youtube) "); break;
    case 5:
        kod = QStringLiteral(
            "ßß a² - 2ab + b² ÷ a² - b² ¶ ÷  ß a + b ÷ a² + 2ab + b² ¶ ¶ = ß a² - 2ab + b² ÷ a² - b² ¶  · "
            "ßa² + 2ab + b² ÷ a + b ¶ = §§ ß(a - b) ·(a - b)·(a + b)·(a + b)÷(a + b)·(a - b)·(a + b)¶ = a - b ");
        break;
    case 6: kod = QStringLiteral("ÐABC ü ÐDEF i vilken Âx är 23° "); break;
    case 7: kod = QStringLiteral(" É (7 - (k - 1)·3) + É (7 - 3k + 3) = É (10 - 3k) "); break;
    case 8:
        // The start value of the box was set by the program and not by leaving the box, so the
        // example copies the variable into the table itself.
        g.LimVariabel(1) = txtLimvar(1).Text();
        kod = QStringLiteral("Á  ß2x÷x^2»¶ = 0 ");
        break;
    case 9:
        // The limits are written into the text, so MedGränser finds the "£" and leaves the tables
        // out. With the start values the integral begins "È-2£3@" and the bracket ends "]-2£3@".
        // Boxes changed after the click do not alter this code.
        kod = QStringLiteral("È") + txtUnderIntegral(1).Text() + QStringLiteral("£") + txtOvanförIntegral(1).Text() +
              QStringLiteral("@(6x+ßx^2»÷2¶ - ßx^4»÷4¶)dx = §§ [6x+ßx^2»÷2¶ - ßx^4»÷4¶]") + txtKlammerN(1).Text() +
              QStringLiteral("£") + txtKlammerU(1).Text() + QStringLiteral("@    (Kan bara skrivas ut en i taget)");
        break;
    case 10:
        g.LimVariabel(1) = txtLimvar(1).Text();
        kod = QStringLiteral("ßih÷2þ¶ = - ßh^2»÷8þ^2»m¶¯ßçõ÷çx^2»¶ + ßçõ÷çy^2»¶ + ßçõ÷çz^2»¶ã + Võ §§(Shrödinger)");
        break;
    case 11:
        tömKlammer();
        // Both rows are stored directly, while the code row gets the first. A preview then draws
        // the whole system, since RitaFormel draws the stored rows and not just the one shown.
        EkvSys().Rader(1) = QStringLiteral("ƒy = -2x² - 4x + 3");
        EkvSys().Rader(2) = QStringLiteral("ðy = -2x - 1            [lösning (-2,3) och (1,-3)]");
        kod = EkvSys().Rader(1);
        break;
    case 12:
        tömKlammer();
        // As for the two-row system: rows 3 to 5 are stored at once and row 3 is shown, so one
        // preview draws all three.
        EkvSys().Rader(3) = QStringLiteral("Çx + y + z = 14");
        EkvSys().Rader(4) = QStringLiteral("©2x - 2y - z = 14");
        EkvSys().Rader(5) = QStringLiteral("¢x - y - 4z = 14              [Lösning (11;5;-2)]");
        kod = EkvSys().Rader(3);
        break;
    default: return;
    }
    Text1.SetText(kod);
}

// Takes the integral and bracket limits straight from the boxes. Texts put there by Form_Load or
// Demo have not passed through the handlers that run when a box is left, and the check and the
// drawing read the tables.
void frmSkrivMatematikUttryck::Gränskopior() {
    Gränstabeller& g = Gränser();
    for (int n = 1; n <= 3; ++n) {
        g.IntegralÖvre(n) = txtOvanförIntegral(n).Text();
        g.IntegralUndre(n) = txtUnderIntegral(n).Text();
        g.KlammerÖvre(n) = txtKlammerU(n).Text();
        g.KlammerUndre(n) = txtKlammerN(n).Text();
    }
}

// Gives the size if it is a number from 10 to 100, both included. Otherwise it beeps, shows one
// message and gives nothing, so a caller needs no message of its own.
std::optional<double> frmSkrivMatematikUttryck::Typstorlek() {
    const std::optional<double> s = LästTal(txtTeckenStorlek.Text());
    if (s && *s >= kMinsta && *s <= kStörsta) return *s;
    Dialog().Pip();
    // Tells two cases apart: "abc" is no number and is quoted back with the label, while an empty
    // box, "8" or a number too large to hold gets the message about the range.
    if (!txtTeckenStorlek.Text().trimmed().isEmpty() && !LäsRutetal(txtTeckenStorlek.Text())) {
        Dialog().Meddelande(InteEttTalText(lblUtskriftStorlek.Caption(), txtTeckenStorlek.Text()), Knappar::OK,
                            kKanInteFortsätta);
        return std::nullopt;
    }
    Dialog().Meddelande(QStringLiteral("Skriv en teckenstorlek från %1 till %2.").arg(kMinsta).arg(kStörsta),
                        Knappar::OK, kKanInteFortsätta);
    return std::nullopt;
}

// The order matters: the tables are filled first, because Formelfel tests the limits in them and
// expands the rows with them. Then come the check of the code, the type size and finally the
// drawing. On false a message has been shown and the old preview is still there.
bool frmSkrivMatematikUttryck::Granska() {
    Gränstabeller& g = Gränser();
    g.FormelredigerarLäge = false;
    // The typesetter's counters of sums and integrals start over for each preview, so the signs
    // are numbered from the beginning again.
    g.SummaRäknare = 0;
    g.IntegralRäknare = 0;
    g.FormelredigerarLäge = true;
    for (int n = 1; n <= 3; ++n) {
        g.SummagränsÖver(n) = txtOvanförSummaTecken(n).Text();
        g.SummagränsUnder(n) = txtUnderSummaTecken(n).Text();
    }
    const QString kod = Text1.Text();
    // Limited before the conversion to a byte: the length of the code is not checked until
    // Formelfel runs below, so a longer text may be counted here.
    g.AntalSummor = TillByte(std::min<qsizetype>(kod.count(QChar(u'É')), 255));
    Gränskopior();
    if (auto fel = Formelfel(kod)) {
        Dialog().Pip();
        Dialog().Meddelande(*fel, Knappar::OK);
        return false;
    }
    if (!Typstorlek()) return false;
    // Once opened, the two buttons stay open even if the code is changed afterwards. That is why
    // Skriv and Exportera run this check again themselves.
    cmdExportera.SetEnabled(true);
    cmdPrinter.SetEnabled(true);
    SkrivMatteUttrycket();
    return true;
}

// Draws the code row in the preview box. It expects the tables to be filled and the code checked,
// as Granska does just before the call.
void frmSkrivMatematikUttryck::SkrivMatteUttrycket() {
    Yta& yta = pctRuta.Bild();
    SättUt(&yta);
    const Skärmmetrik& m = Metrik();
    const double x = CLng(0.005 * m.FönsterBredd), y = CLng(0.035 * m.FönsterHöjd);
    // Font and size are set before RitaFormel, which takes its row distance from them. After
    // Typstorlek has passed, the box holds a number, so the fallback of 10 is not used on that
    // path.
    yta.SetFontSize(LästTal(txtTeckenStorlek.Text()).value_or(kMinsta));
    yta.SetFontName(kTNR);
    pctRuta.Cls();
    // A system starts in the corner of the box, which leaves more room for its two or three rows;
    // other formulas get a small margin.
    if (Systemrad(Text1.Text()) > 0) RitaFormel(yta, Text1.Text(), 0, 0);
    else RitaFormel(yta, Text1.Text(), x, y);
    Gränser().FormelredigerarLäge = true;
}

// Goes through a chain of stops before a print job exists: the check, the reminder, the placing
// and the choice of printer. Each of them can end the printing with no job to close. After that,
// every way out must end the job and give the output surface back to the preview.
void frmSkrivMatematikUttryck::Skriv() {
    // What is printed is what the check has just passed and the preview shows.
    if (!Granska()) return;
    if (Dialog().Meddelande(QStringLiteral("Har du valt teckenstorlek och placering vid utskrift ?  "),
                            Knappar::OKAvbryt, QStringLiteral("Bara lite påminnelse ")) != Svar::OK)
        return;
    // Just a text that cannot be read as a number is caught here, with the label of its box in the
    // message. An empty box passes on and is stopped by the range test below.
    for (const auto& [ruta, etikett] : {std::pair{&txtAvståndVänsterkant, &lblPlaceringSidled},
                                        std::pair{&txtAvståndÖverkant, &lblPlaceringUppifrån}})
        if (!ruta->Text().trimmed().isEmpty() && !LäsRutetal(ruta->Text())) {
            Dialog().Pip();
            Dialog().Meddelande(InteEttTalText(etikett->Caption(), ruta->Text()), Knappar::OK, kKanInteFortsätta);
            return;
        }
    // The fallback of -1 lies outside the paper, so an empty box or an infinite number fails the
    // range test without a case of its own.
    const double vänster = LästTal(txtAvståndVänsterkant.Text()).value_or(-1),
                 topp = LästTal(txtAvståndÖverkant.Text()).value_or(-1);
    // Zero is allowed, the far edge is not: 209 mm from the left passes and 210 does not.
    if (!(vänster >= 0 && vänster < kA4Bredd && topp >= 0 && topp < kA4Höjd)) {
        Dialog().Pip();
        Dialog().Meddelande(QStringLiteral("Placeringen ska ligga på A4-papperet: högst %1 mm från vänsterkant "
                                           "och %2 mm från överkant.")
                                .arg(kA4Bredd)
                                .arg(kA4Höjd),
                            Knappar::OK, kKanInteFortsätta);
        return;
    }
    const double storlek = LästTal(txtTeckenStorlek.Text()).value_or(kMinsta);
    // The editor mode is off for the print, unlike the preview, which leaves it on.
    Gränser().FormelredigerarLäge = false;
    if (!Utskrivare().VäljSkrivare(Widget())) return;
    std::unique_ptr<QtYta> jobb = Utskrivare().NyttJobb(1);
    // The job may be missing or not running; in both cases nothing has been drawn and the surface
    // is still the preview's.
    if (!jobb || !jobb->Aktiv()) {
        Dialog().Pip();
        Dialog().Meddelande(QStringLiteral("Skrivaren kunde inte startas."), Knappar::OK, kKanInteFortsätta);
        return;
    }
    jobb->SetFontName(kArial);
    jobb->SetFontSize(storlek);
    // The start position is set on the job and read back from it in the call below, so the formula
    // starts where the surface says it stands: 30 mm gives 1695.
    jobb->SetCurrentX(vänster * kTwipsPerMm);
    jobb->SetCurrentY(topp * kTwipsPerMm);
    // The surface of the job goes when the job ends: the preview box is the
    // surface afterwards.
    try {
        RitaFormel(*jobb, Text1.Text(), jobb->CurrentX(), jobb->CurrentY());
    } catch (...) {
        // RitaFormel has made the job the current surface, and the job is destroyed when this
        // function is left. The surface must therefore be changed back before the exception goes
        // on.
        jobb->EndDoc();
        SättUt(&pctRuta.Bild());
        throw;
    }
    jobb->EndDoc();
    SättUt(&pctRuta.Bild());
}

// Hands the checked code to the exercise editor. The window is loaded first if needed, so that its
// text box is ready to receive the text.
void frmSkrivMatematikUttryck::Exportera() {
    if (!Granska()) return;
    frmRedigera& redigera = Fönster<frmRedigera>();
    if (!redigera.Laddat()) redigera.Load();
    bool gränser = false;
    // A code row "a§b" becomes the two units "#a#" and "#b#". Integral and bracket limits are
    // written into them, while gränser tells whether there are lim or sum signs, whose limits are
    // not.
    const QString text = Exportkod(Text1.Text(), &gränser);
    Gränser().FormelredigerarLäge = false;
    redigera.txtKodFrånSkrivUttryck.SetText(text);
    // The text has already been handed over; the message just tells that these limits have to be
    // given again in the exercise.
    if (gränser)
        Dialog().Meddelande(QStringLiteral("Gränserna till lim och summatecken följer inte med till uppgiften. "),
                            Knappar::OK, QStringLiteral("Exporterat"));
}

// Builds the window: places the controls by shares of the screen, sets captions and fills in the
// start values. The metrics come first, since everything below is measured by them and
// SkrivMatteUttrycket takes its margins from them later.
void frmSkrivMatematikUttryck::Form_Load() {
    Skärmmetrik& m = Metrik();
    m.FönsterHöjd = CLng(SkärmHöjd());
    m.FönsterBredd = CLng(SkärmBredd());
    // Design type sizes follow the screen by Typskala, so on a wide screen
    // they grow with the height that the controls grow with.
    const double W = m.FönsterBredd, H = m.FönsterHöjd, Sk = m.Typskala;
    SetCaption(Fönsterrubrik(QStringLiteral("Skriv Matematikuttryck m.m.")));
    Move(0, 0, W, H);

    Text1.SetText(QString());
    // The preview box becomes the current surface from the start, as it is again after each print.
    SättUt(&pctRuta.Bild());
    txtTeckenStorlek.SetText(QStringLiteral("22"));
    txtAvståndÖverkant.SetText(QStringLiteral("30"));
    txtAvståndVänsterkant.SetText(QStringLiteral("30"));
    for (int i = 1; i <= 5; ++i) LimVäntarGräns(i) = false;

    // Left, top, width and height are shares of the window, so 0.55 and 0.21 put the left edge at
    // 55 % of the width and the top at 21 % of the height. The type size is given as it is, which
    // is why the calls scale it themselves.
    auto sätt = [&](Kontroll& k, double l, double t, double b, double h, const QString& f, double s, bool fet = false) {
        k.Move(l * W, t * H, b * W, h * H);
        k.SetFont(f, s, fet);
    };
    sätt(lblRubrik1, 0.1, 0.02, 0.75, 0, kArial, m.FontStor);
    // The height is taken from the width here, so it is set by itself after the call, which was
    // given a height of 0.
    lblRubrik1.SetHeight(0.05 * W);
    lblRubrik1.SetCaption(QStringLiteral("Skriv Uttryck / Formler Matematik, Fysik, Kemi, ... "));
    lblRubrik1.SetForeColor(kBlå);
    sätt(lblRubrik2, 0.1, 0.07, 0.75, 0, kArial, 0.9 * m.FontStor);
    lblRubrik2.SetHeight(0.05 * W);
    lblRubrik2.SetCaption(QStringLiteral("Testa först olika Demon och Förhandsgranska"));
    lblRubrik2.SetForeColor(Färg{128, 0, 128});

    // The instructions end where the label of the code row begins, so the
    // label is not hidden under them.
    sätt(txtKontrollera, 0.05, 0.12, 0.73, 0.055, kArial, H / 1100);
    txtKontrollera.SetBackColor(m.LjusgulFärg);
    // The instructions are to read, not to write in.
    txtKontrollera.SetLocked(true);
    // The 58 blanks move the closing words to the right on their line, towards the code row they
    // point at, which begins at 0.55 of the width.
    txtKontrollera.SetText(
        QStringLiteral("Skriv med tangentbordet på vita raden närmast under till höger och använd när du behöver "
                       "´´tangenterna´´ till vänster. ") +
        kCrLf +
        QStringLiteral("På vita raden ser du uttrycket växa fram i kodad form och resultatet vid utskrift när du "
                       "förhandsgranskar. ") +
        kCrLf + QStringLiteral("Börja testa med några enkla uttryck först tills du förstår hur allt fungerar.") +
        QString(58, QLatin1Char(' ')) + QStringLiteral("Skriv här under  ¬  "));

    sätt(cmdHjälp, 0.8, 0.02, 0.09, 0.08, kArial, 1.3 * m.FontStandard, true);
    cmdHjälp.SetCaption(QStringLiteral("Hjälp här"));
    sätt(cmdAllHjälp, 0.9, 0.02, 0.047, 0.08, kArial, 1.1 * m.FontStandard);
    cmdAllHjälp.SetCaption(QStringLiteral("All hjälp"));
    sätt(cmdBacka, 0.6, 0.02, 0.15, 0.08, kArial, m.FontStandard);
    cmdBacka.SetCaption(QStringLiteral("Till föregående meny"));
    sätt(cmdAvsluta, 0.8, 0.12, 0.15, 0.08, kArial, m.FontStandard);
    cmdAvsluta.SetCaption(QStringLiteral("Avsluta programmet"));

    sätt(Text1, 0.55, 0.21, 0.415, 0.04, kArial, 14 * Sk);
    // Left, top and width for examples 1 to 12. The height is the same for all of them and stands
    // in the loop. The numbers do not follow the places from top to bottom, since several examples
    // stand beside the buttons they show.
    const double demo[][3] = {{0.07, 0.22, 0.05}, {0.2, 0.21, 0.05},  {0.153, 0.25, 0.05}, {0.106, 0.29, 0.05},
                              {0.06, 0.33, 0.05}, {0.02, 0.45, 0.05}, {0.02, 0.49, 0.05},  {0.02, 0.53, 0.05},
                              {0.02, 0.61, 0.05}, {0.02, 0.71, 0.057}, {0.08, 0.81, 0.14}, {0.23, 0.81, 0.14}};
    for (int i = 1; i <= 12; ++i) {
        sätt(cmdEx(i), demo[i - 1][0], demo[i - 1][1], demo[i - 1][2], 0.04, kArial, 10 * Sk, true);
        cmdEx(i).SetCaption(i == 11   ? QStringLiteral("Demo EkvSystem(2)")
                            : i == 12 ? QStringLiteral("Demo EkvSystem(3)")
                                      : QStringLiteral("Demo%1").arg(i));
    }

    sätt(txtRotDim, 0.25, 0.21, 0.018, 0.034, kArial, 15 * Sk);
    struct Struktur {
        Knapp* k;
        double l, t, b;
        const char16_t* text;
    };
    // The row for fractions has three buttons, so its first two are placed differently from the
    // pairs above: the numerator begins at 0.14 and the denominator at 0.25, where the other
    // openings begin.
    const Struktur struktur[] = {
        {&cmdRotenUr, 0.27, 0.21, 0.13, u"  -roten ur ... "},   {&Command13, 0.4, 0.21, 0.12, u"Slut roten ur  "},
        {&Command5, 0.25, 0.25, 0.15, u"Upphöjt i ... "},       {&Command14, 0.4, 0.25, 0.12, u"Slut Upphöjt i  "},
        {&Command6, 0.25, 0.29, 0.15, u"Index nertill ..."},    {&Command15, 0.4, 0.29, 0.12, u"Slut index  "},
        {&Command7, 0.14, 0.33, 0.11, u"Täljare i bråk ...  "}, {&Command8, 0.25, 0.33, 0.15, u"Nämnare i bråk ... "},
        {&Command17, 0.4, 0.33, 0.12, u"Slut nämnare  "},       {&cmdBytRad, 0.4, 0.37, 0.12, u"Byt rad  "},
    };
    for (const Struktur& s : struktur) {
        sätt(*s.k, s.l, s.t, s.b, 0.04, kArial, 10 * Sk);
        s.k->SetCaption(QString::fromUtf16(s.text));
    }

    for (int i = 1; i <= 3; ++i) {
        // Groups 1 to 3 stand side by side, with d as the number of steps from the first. Integral
        // 3 is thus at 0.08 + 0.06 · 2 = 0.2 of the width.
        const double d = i - 1;
        sätt(txtOvanförIntegral(i), 0.093 + 0.06 * d, 0.583, 0.015, 0.02, kArial, 9 * Sk);
        sätt(cmdIntegral(i), 0.08 + 0.06 * d, 0.583, 0.013, 0.088, kSymbol, 16 * Sk);
        cmdIntegral(i).SetCaption(Symboltecken(242) + QLatin1Char(' '));
        sätt(txtUnderIntegral(i), 0.093 + 0.06 * d, 0.651, 0.027, 0.02, kArial, 9 * Sk);
        sätt(txtKlammerU(i), 0.373 + 0.06 * d, 0.583, 0.015, 0.02, kArial, 9 * Sk);
        sätt(cmdKlammerB(i), 0.36 + 0.06 * d, 0.583, 0.013, 0.088, kArial, 16 * Sk);
        cmdKlammerB(i).SetCaption(QStringLiteral("] "));
        sätt(txtKlammerN(i), 0.373 + 0.06 * d, 0.651, 0.027, 0.02, kArial, 9 * Sk);
        // Below the third row of sign buttons (down to 0.49 H), above its sum sign.
        sätt(txtOvanförSummaTecken(i), 0.263 + 0.044 * d, 0.492, 0.028, 0.02, kArial, 9 * Sk);
        sätt(cmdSummaTecken(i), 0.26 + 0.044 * d, 0.516, 0.035, 0.03, kSymbol, 12 * Sk);
        cmdSummaTecken(i).SetCaption(Symboltecken(83) + QLatin1Char(' ') + QString::number(i));
        sätt(txtUnderSummaTecken(i), 0.257 + 0.044 * d, 0.546, 0.035, 0.02, kArial, 9 * Sk);
        // Only the first integral and bracket groups are shown, while the three sum groups all
        // stay visible. The hidden boxes are still read by Gränskopior, so their texts count as
        // limits 2 and 3.
        const bool syns = i == 1;
        for (Kontroll* k : std::initializer_list<Kontroll*>{&txtOvanförIntegral(i), &cmdIntegral(i),
                                                            &txtUnderIntegral(i), &txtKlammerU(i), &cmdKlammerB(i),
                                                            &txtKlammerN(i)})
            k->SetVisible(syns);
        for (Textruta* t : {&txtOvanförIntegral(i), &txtUnderIntegral(i), &txtKlammerU(i), &txtKlammerN(i),
                            &txtOvanförSummaTecken(i), &txtUnderSummaTecken(i)})
            t->SetEnabled(true);
    }
    // The bound boxes stand beside the symbol buttons they belong to.
    for (int i = 1; i <= 3; ++i) {
        const QString n = QString::number(i);
        txtOvanförIntegral(i).SättTillgängligtNamn(QStringLiteral("Integral ") + n + QStringLiteral(", övre gräns"));
        txtUnderIntegral(i).SättTillgängligtNamn(QStringLiteral("Integral ") + n + QStringLiteral(", undre gräns"));
        txtKlammerU(i).SättTillgängligtNamn(QStringLiteral("Klammer ") + n + QStringLiteral(", övre gräns"));
        txtKlammerN(i).SättTillgängligtNamn(QStringLiteral("Klammer ") + n + QStringLiteral(", undre gräns"));
        txtOvanförSummaTecken(i).SättTillgängligtNamn(QStringLiteral("Σ ") + n + QStringLiteral(", övre gräns"));
        txtUnderSummaTecken(i).SättTillgängligtNamn(QStringLiteral("Σ ") + n + QStringLiteral(", undre gräns"));
        txtLimvar(i).SättTillgängligtNamn(QStringLiteral("lim ") + n + QStringLiteral(", variabel"));
        txtlimgräns(i).SättTillgängligtNamn(QStringLiteral("lim ") + n + QStringLiteral(", gränsvärde"));
    }
    sätt(cmdKlammerA, 0.32, 0.583, 0.013, 0.088, kArial, 16 * Sk);
    cmdKlammerA.SetCaption(QStringLiteral("[ "));

    sätt(lblKodat, 0.55, 0.175, 0.12, 0.03, kArial, 12 * Sk);
    lblKodat.SetCaption(QStringLiteral("Utskriften kodad"));
    lblKodat.SetForeColor(kBlå);
    Text1.SättTillgängligtNamn(QStringLiteral("Utskriften kodad"));
    txtRotDim.SättTillgängligtNamn(QStringLiteral("Roten ur, index"));
    sätt(cmdSuddaSenaste, 0.55, 0.256, 0.2, 0.05, kArial, 12 * Sk);
    cmdSuddaSenaste.SetCaption(QStringLiteral("Sudda senaste tecknet  "));
    sätt(cmdSuddaKoden, 0.77, 0.256, 0.2, 0.05, kArial, 12 * Sk);
    cmdSuddaKoden.SetCaption(QStringLiteral("Sudda all kod ovanför  "));
    pctRuta.Move(0.55 * W, 0.537 * H, 0.42 * W, 0.17 * H);
    pctRuta.SetFontName(kArial);
    sätt(txtDemoText4, 0.55, 0.31, 0.42, 0.165, kArial, H / 1100);
    txtDemoText4.SetBackColor(m.LjusgulFärg);
    txtDemoText4.SetLocked(true);
    txtDemoText4.SetText(kCrLf + QStringLiteral("Förhandsgranska ofta när du skriver. ") + kCrLf + kCrLf +
                         QStringLiteral("Ekvationer i ekvationssystem lagras när du förhandsgranskar dem. ") + kCrLf +
                         kCrLf + QStringLiteral("De finns kvar i minnet tills du rensar med knappen nederst.  "));
    sätt(lblUtskriftStorlek, 0.56, 0.49, 0.3, 0.05, kArial, 12 * Sk);
    lblUtskriftStorlek.SetCaption(QStringLiteral("Storlek på utskriften (minst 10)"));
    lblUtskriftStorlek.SetForeColor(kBlå);
    sätt(txtTeckenStorlek, 0.77, 0.487, 0.023, 0.031, kArial, 13 * Sk);
    sätt(cmdGranska, 0.81, 0.48, 0.16, 0.05, kArial, 12 * Sk);
    cmdGranska.SetCaption(QStringLiteral("Förhandsgranska  "));

    for (int i = 1; i <= 3; ++i) {
        const double d = 0.056 * (i - 1);
        sätt(cmdlim(i), 0.08 + d, 0.51, 0.052, 0.03, kArial, 9 * Sk);
        cmdlim(i).SetCaption(QStringLiteral("lim %1").arg(i));
        sätt(txtLimvar(i), 0.08 + d, 0.54, 0.015, 0.025, kArial, 9 * Sk);
        txtLimvar(i).SetEnabled(true);
        // The first lim is ready to use with a variable and an infinite limit; the other two start
        // empty.
        txtLimvar(i).SetText(i == 1 ? QStringLiteral("x") : QString());
        sätt(lblPil(i), 0.0955 + d, 0.53, 0.025, 0.04, kSymbol, 15 * Sk);
        lblPil(i).SetCaption(Symboltecken(174));
        sätt(txtlimgräns(i), 0.112 + d, 0.54, 0.018, 0.025, kArial, 9 * Sk);
        txtlimgräns(i).SetEnabled(true);
        txtlimgräns(i).SetText(i == 1 ? QStringLiteral("Ø") : QString());
    }

    // Button numbers run on from row to row: 1 to 8, 9 to 19 and 20 to 27.
    for (int rad = 0; rad < 3; ++rad)
        for (int i = kRadStart[rad]; i < kRadStart[rad + 1]; ++i) {
            const Teckenknapp& t = kTecken[i - 1];
            const bool symbol = t.typsnitt[0] == u'S';
            sätt(cmdTecken(i), 0, kRadTopp[rad], 0.04, 0.04, symbol ? kSymbol : kTNR, t.storlek * Sk);
            // The left edge counts from the first button of the row, so each row begins at 0.08:
            // button 9 stands there and button 19 at 0.48.
            cmdTecken(i).SetLeft((0.08 + 0.04 * (i - kRadStart[rad])) * W);
            cmdTecken(i).SetCaption(symbol ? Symboltecken(t.kod) : ChrS(t.kod));
        }
    struct System {
        Kontroll* k;
        int kod;
        const char* rad;
        double l, t, h;
    };
    // The six parts of the two braces. One of them is a label without a click, so the table holds
    // the common base type, and an empty text stands where there is no row number.
    const System system[] = {{&cmdEkSys1, 236, " 1", 0.41, 0.47, 0.04}, {&lblEkSys15, 237, "", 0.42, 0.502, 0.04},
                             {&cmdEkSys2, 238, " 2", 0.41, 0.523, 0.04}, {&cmdEkSys3, 236, " 1", 0.48, 0.46, 0.04},
                             {&cmdEkSys4, 237, " 2", 0.48, 0.5, 0.03},   {&cmdEkSys5, 238, " 3", 0.48, 0.53, 0.04}};
    for (const System& s : system) {
        sätt(*s.k, s.l, s.t, 0.04, s.h, kSymbol, 12 * Sk);
        const QString text = Symboltecken(s.kod) + QLatin1String(s.rad);
        // A part that is not a button is taken to be a label without a test, so a third kind of
        // control in the table would break the cast.
        if (auto* k = dynamic_cast<Knapp*>(s.k)) k->SetCaption(text);
        else static_cast<Etikett*>(s.k)->SetCaption(text);
    }

    for (int i = 1; i <= 32; ++i) {
        // f is the first letter of the row: 12 letters in the first, 12 in the second and 8 in the
        // third. Button 13 is thus back at 0.08, one row down.
        const int f = i <= 12 ? 1 : i <= 24 ? 13 : 25;
        const double t = i <= 12 ? 0.68 : i <= 24 ? 0.72 : 0.76;
        sätt(cmdGrek(i), 0.08 + 0.037 * (i - f), t, 0.037, 0.04, kSymbol, 14 * Sk);
        // A dot short of the next button in the row.
        cmdGrek(i).SetWidth(0.037 * W - 15);
        cmdGrek(i).SetCaption(Symboltecken(kGrekKod[i - 1]));
    }

    // The notes by the printing and export buttons stand in one column from
    // 0.58 W, where the longest, "Avstånd från vänsterkant (mm)", shows
    // before its box at the size of the others.
    sätt(lblExportera, 0.58, 0.85, 0.22, 0.03, kArial, 9 * Sk);
    lblExportera.SetCaption(QStringLiteral("Eller exportera till din egna uppgift"));
    lblExportera.SetForeColor(kBlå);
    sätt(cmdExportera, 0.8, 0.82, 0.15, 0.09, kArial, m.FontStandard);
    cmdExportera.SetCaption(QStringLiteral("Exportera till egen uppgift"));
    // Closed until Granska has passed once, as is the print button below.
    cmdExportera.SetEnabled(false);
    const std::pair<Etikett*, const char16_t*> placering[] = {
        {&lblRubrikPlacering, u"Utskriftens placering på A4-papper: "},
        {&lblPlaceringUppifrån, u"Avstånd från överkant (mm)"},
        {&lblPlaceringSidled, u"Avstånd från vänsterkant (mm)"}};
    // The steps of 0.03 put the last two labels at 0.75 and 0.78, level with their boxes at 0.749
    // and 0.779.
    for (int i = 0; i < 3; ++i) {
        sätt(*placering[i].first, 0.58, 0.72 + 0.03 * i, 0.76, 0.03, kArial, 9 * Sk);
        placering[i].first->SetCaption(QString::fromUtf16(placering[i].second));
        placering[i].first->SetForeColor(kBlå);
    }
    sätt(txtAvståndÖverkant, 0.75, 0.749, 0.04, 0.025, kArial, 11 * Sk);
    sätt(txtAvståndVänsterkant, 0.75, 0.779, 0.04, 0.025, kArial, 11 * Sk);
    sätt(cmdPrinter, 0.8, 0.72, 0.15, 0.09, kArial, m.FontStandard);
    cmdPrinter.SetCaption(QStringLiteral("Skriv direkt på printer"));
    cmdPrinter.SetEnabled(false);
    sätt(cmdRensa, 0.38, 0.767, 0.144, 0.075, kArial, m.FontStandard);
    cmdRensa.SetCaption(QStringLiteral("Rensa alla gjorda val "));

    // Start values that let the examples be previewed at once; example 9 writes these integral and
    // bracket limits into its code.
    txtOvanförIntegral(1).SetText(QStringLiteral("3"));
    txtUnderIntegral(1).SetText(QStringLiteral("-2"));
    const char* över[] = {"3", "11", "11"};
    const char* under[] = {"x=-2", "x=4", "x=-2"};
    for (int i = 1; i <= 3; ++i) {
        if (i > 1) {
            txtOvanförIntegral(i).SetText(QString());
            txtUnderIntegral(i).SetText(QString());
        }
        txtOvanförSummaTecken(i).SetText(QLatin1String(över[i - 1]));
        txtUnderSummaTecken(i).SetText(QLatin1String(under[i - 1]));
    }
    txtKlammerU(1).SetText(QStringLiteral("3"));
    txtKlammerN(1).SetText(QStringLiteral("-2"));
    // Last, when the controls have their places and texts; the exit button is also first in the
    // tab order.
    cmdAvsluta.SetFocus();
}

}  // namespace zok
