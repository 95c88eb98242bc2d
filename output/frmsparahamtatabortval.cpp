/*
 * Lets the user save the current exercise selection to a file, load one back, rename one or delete
 * one. Each of the four options opens its own chain: the option's click clears the others and
 * shows a prompt, a change in the name box reveals the question, and the Ja button does the file
 * work in the folder held by SparadeValMapp(). A successful save, rename or delete ends in Bygg,
 * which loads the window anew so the list matches the folder. Loading a file instead overwrites
 * the selection in Valda() and, if the user agrees, goes on to the layout window.
 */
#include "output/frmsparahamtatabortval.h"

#include "core/dispatcher.h"
#include "core/figurskala.h"
#include "core/layoutinstallningar.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "output/frmlayout.h"
#include "output/urvalskoppling.h"
#include "output/utram.h"
#include "output/valfil.h"
#include "platform/dialoger.h"
#include "platform/fonstermatt.h"

#include <QDate>
#include <QDir>

#include <initializer_list>

#include <tuple>

namespace zok {

namespace {

const Färg kRöd{255, 0, 0};

void Visa(std::initializer_list<Kontroll*> kontroller, bool synlig) {
    for (Kontroll* k : kontroller) k->SetVisible(synlig);
}

// The date as the heading of a loaded selection carries it: year-month-day
// and one blank.
QString Dagensdatum() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' '); }

}  // namespace

QString TaBortFilFråga(const QString& namn) { return Txt("Är det säkert att du vill Ta bort filen ", namn, "? "); }

// Gives the controls their spoken names and connects the handlers. Placing, captions and the file
// list belong to Form_Load, since they have to be redone when the window is reloaded.
frmSparaHämtaTaBortVal::frmSparaHämtaTaBortVal() : Formulär(QStringLiteral("frmSparaHämtaTaBortVal")) {
    // Each file-name box by the label on its left; each "Ja" and "Avbryt"
    // by the question it answers.
    Fråga(lblRubrikÖverst, {&optSpara, &optHämta, &optBytNamn, &optTaBort});
    Namnge(filLista, {RubrikSparadeFiler});
    Namnge(txtFilS, {lblSkrivS});
    Namnge(txtFilH, {lblKlickaH});
    Namnge(txtFilBN1, {lblKlickaBN});
    Namnge(txtFilBN2, {lblSkrivBN});
    Namnge(txtFilTB, {lblKlickaTB});
    // Four questions share the button texts Ja and Avbryt, so each pair is named from its own
    // question label. The rename question is split over two labels, and its first half,
    // lblFrågaBN1, does the naming.
    for (auto [ja, avbryt, fråga] : {std::tuple{&cmdSJa, &cmdSAv, &lblFrågaS}, std::tuple{&cmdHJa, &cmdHAv, &lblFrågaH},
                                     std::tuple{&cmdBNJa, &cmdBNAv, &lblFrågaBN1},
                                     std::tuple{&cmdTBJa, &cmdTBAv, &lblFrågaTB}}) {
        Namnge(*ja, {Namndel::Rubriken(), *fråga});
        Namnge(*avbryt, {Namndel::Rubriken(), *fråga});
    }
    cmdHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.3, 0.465, QStringLiteral("6£9£10£")); });
    cmdAllHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.3, 0.465, QStringLiteral("A"), true); });
    cmdAvsluta.VidKlick([] { FrågaOmAvslut(); });
    cmdBacka.VidKlick([this] { cmdBacka_Click(); });
    filLista.VidKlick([this] { filLista_Click(); });

    // Sudda must come before Visa in each option handler: it hides the controls of all four
    // options, including the two this one is about to show.
    optSpara.VidKlick([this] {
        Sudda();
        Visa({&lblSkrivS, &txtFilS}, true);
    });
    optHämta.VidKlick([this] {
        Sudda();
        Visa({&lblKlickaH, &txtFilH}, true);
    });
    optBytNamn.VidKlick([this] {
        Sudda();
        Visa({&lblKlickaBN, &txtFilBN1}, true);
    });
    optTaBort.VidKlick([this] {
        Sudda();
        Visa({&lblKlickaTB, &txtFilTB}, true);
    });

    // Typing reveals the question and repeats the name beside it. No name is judged here; that
    // waits until Ja is pressed, so half-typed names cause no messages.
    txtFilS.VidÄndring([this] {
        Visa({&lblFrågaS, &lblFilS, &cmdSAv, &cmdSJa}, true);
        lblFilS.SetCaption(txtFilS.Text());
    });
    txtFilH.VidÄndring([this] {
        lblFilH.SetCaption(txtFilH.Text());
        Visa({&lblFilH, &lblFrågaH, &cmdHJa, &cmdHAv}, true);
    });
    // Renaming takes two steps. A change in the old name's box only opens the box for the new
    // name; the question, with both names filled in, comes when that second box changes.
    txtFilBN1.VidÄndring([this] { Visa({&lblSkrivBN, &txtFilBN2}, true); });
    txtFilBN2.VidÄndring([this] {
        lblFilBN1.SetCaption(txtFilBN1.Text());
        lblFilBN2.SetCaption(txtFilBN2.Text());
        Visa({&lblFrågaBN1, &lblFilBN1, &lblFrågaBN2, &lblFilBN2, &cmdBNJa, &cmdBNAv}, true);
    });
    txtFilTB.VidÄndring([this] {
        lblFilTB.SetCaption(txtFilTB.Text());
        Visa({&lblFrågaTB, &lblFilTB, &cmdTBJa, &cmdTBAv}, true);
    });

    cmdSJa.VidKlick([this] { cmdSJa_Click(); });
    cmdHJa.VidKlick([this] { cmdHJa_Click(); });
    cmdBNJa.VidKlick([this] { cmdBNJa_Click(); });
    cmdTBJa.VidKlick([this] { cmdTBJa_Click(); });

    // The box is emptied before the hiding. The box's change handler shows these same controls, so
    // in the reverse order a change set off by SetText could bring them back.
    cmdSAv.VidKlick([this] {
        txtFilS.SetText(QString());
        Visa({&lblFrågaS, &lblFilS, &cmdSAv, &cmdSJa}, false);
    });
    cmdHAv.VidKlick([this] {
        txtFilH.SetText(QString());
        Visa({&lblFilH, &lblFrågaH, &cmdHJa, &cmdHAv}, false);
    });
    // Goes back to the first rename step: the box for the new name disappears along with the
    // question, while the prompt and box for the old name stay, ready for another click in the
    // list.
    cmdBNAv.VidKlick([this] {
        txtFilBN1.SetText(QString());
        txtFilBN2.SetText(QString());
        Visa({&lblSkrivBN, &txtFilBN2, &lblFrågaBN1, &lblFilBN1, &lblFrågaBN2, &lblFilBN2, &cmdBNJa, &cmdBNAv},
             false);
    });
    cmdTBAv.VidKlick([this] {
        txtFilTB.SetText(QString());
        Visa({&lblFrågaTB, &lblFilTB, &cmdTBJa, &cmdTBAv}, false);
    });
}

// Builds the window from the screen metrics in numbered steps. The folder must be settled before
// the list heading and the file list, which both read SparadeValMapp(), and Sudda comes after the
// placing so that the window opens with only the options and the list.
void frmSparaHämtaTaBortVal::Form_Load() {
    // 1: size, place, caption; the help buttons
    TillämpaRam(*this, QStringLiteral("Spara - Hämta "));
    const Skärmmetrik& m = Metrik();
    const double FB = m.FönsterBredd, FH = m.FönsterHöjd;
    const QString arial = QStringLiteral("Arial");
    auto F = [&m](double storlek) { return static_cast<double>(Fontstorlek(storlek) * m.FontFaktor); };
    const double standard = static_cast<double>(m.FontStandard);

    PlaceraHjälpknappar(cmdHjälp, cmdAllHjälp, 0.05, QStringLiteral("MS Sans Serif"), 0.63, 0.73);

    // 2: the folder, from the working drive, in a variable of its own
    SparadeValMapp() = ValfilsmappPå(Arbetsenheten());
    // A folder error is only kept here; it is reported at the end, when the window has been fully
    // laid out.
    const std::optional<QString> mappfel = FörberedMapp(SparadeValMapp());

    // 3: the other controls
    struct Plats {
        Kontroll& k;
        // Fractions of the window's width and height, not absolute positions.
        double vänster, topp, bredd, höjd;
        double storlek;   // points; 0: FontStandard in the default font
        bool röd;
        // Null for controls that get no fixed caption: the text boxes, the list, and labels filled
        // in elsewhere.
        const char16_t* text;
    };
    const Plats platser[] = {
        {lblRubrikÖverst, 0.031, 0.1, 0.9, 0.1, static_cast<double>(m.FontStor), true,
         u"Spara / Hämta / Byt namn / Ta bort fil med dina val. "},
        {cmdAvsluta, 0.8, 0.05, 0.15, 0.08, standard, false, u"Avsluta programmet"},
        {cmdBacka, 0.8, 0.15, 0.15, 0.08, standard, false, u"Till föregående meny"},
        {RubrikSparadeFiler, 0.7, 0.25, 0.25, 0.06, F(24), false, nullptr},
        {filLista, 0.7, 0.33, 0.25, 0.5, F(23), false, nullptr},
        {optSpara, 0.05, 0.2, 0.4, 0.037, F(27), true, u"Spara ditt nyss gjorda val"},
        {lblSkrivS, 0.07, 0.25, 0.3, 0.027, F(23), true, u"Skriv vad filen skall heta"},
        {txtFilS, 0.4, 0.25, 0.2, 0.038, F(25), false, nullptr},
        {lblFrågaS, 0.07, 0.3, 0.31, 0.027, F(23), true, u"Spara filen med filnamnet"},
        {lblFilS, 0.28, 0.3, 0.3, 0.029, F(23), false, u"Filnamnet"},
        {optHämta, 0.05, 0.35, 0.4, 0.037, F(27), true, u"Hämta fil med lagrade gjorda val"},
        {lblKlickaH, 0.07, 0.39, 0.3, 0.029, F(23), true, u"Klicka på filnamnet i listan "},
        {txtFilH, 0.42, 0.39, 0.25, 0.038, F(25), false, nullptr},
        {lblFrågaH, 0.07, 0.44, 0.3, 0.029, F(23), true, u"Slumpa med mina val i filen "},
        {lblFilH, 0.31, 0.44, 0.3, 0.032, F(23), false, u"Filnamnet "},
        {optBytNamn, 0.05, 0.5, 0.4, 0.037, F(27), true, u"Byt namn på en redan sparad fil"},
        {lblKlickaBN, 0.07, 0.54, 0.4, 0.035, F(23), true, u"Klicka på filen, som du vill döpa om"},
        {txtFilBN1, 0.4, 0.54, 0.25, 0.038, F(25), false, nullptr},
        {lblSkrivBN, 0.07, 0.59, 0.4, 0.035, F(23), true, u"Vad skall filen heta i stället"},
        {txtFilBN2, 0.4, 0.59, 0.25, 0.038, F(25), false, nullptr},
        {lblFrågaBN1, 0.07, 0.63, 0.22, 0.035, F(23), true, u"Vill du byta namn på "},
        {lblFilBN1, 0.24, 0.63, 0.25, 0.035, F(23), false, nullptr},
        {lblFrågaBN2, 0.07, 0.67, 0.25, 0.035, F(23), true, u"till det nya namnet "},
        {lblFilBN2, 0.23, 0.67, 0.35, 0.035, F(23), false, nullptr},
        {optTaBort, 0.05, 0.72, 0.4, 0.037, F(27), true, u"Ta bort en sparad fil "},
        {lblKlickaTB, 0.07, 0.76, 0.4, 0.035, F(23), true, u"Klicka på den fil, som skall tas bort"},
        {txtFilTB, 0.4, 0.76, 0.25, 0.038, F(25), false, nullptr},
        {lblFrågaTB, 0.07, 0.8, 0.4, 0.035, F(23), true, u"Vill du ta bort filen "},
        {lblFilTB, 0.22, 0.8, 0.4, 0.035, F(23), false, nullptr},
    };
    for (const Plats& p : platser) {
        // Fractions become positions here: in a window 1000 wide and 800 high, filLista at 0.7 and
        // 0.33 lands at 700 and 264.
        p.k.Move(p.vänster * FB, p.topp * FH, p.bredd * FB, p.höjd * FH);
        p.k.SetFont(arial, p.storlek);
        if (p.röd) p.k.SetForeColor(kRöd);
        if (!p.text) continue;
        const QString text = QString::fromUtf16(p.text);
        // The table holds plain Kontroll references, so the caption is set through whichever of
        // the three captioned types the control turns out to be. A text given to a control of
        // another type would be skipped silently.
        if (auto* e = dynamic_cast<Etikett*>(&p.k)) e->SetCaption(text);
        else if (auto* a = dynamic_cast<Alternativ*>(&p.k)) a->SetCaption(text);
        else if (auto* b = dynamic_cast<Knapp*>(&p.k)) b->SetCaption(text);
    }
    struct Jaknapp {
        Knapp& k;
        double vänster, topp;
        const char16_t* text;
    };
    const Jaknapp knappar[] = {
        {cmdSJa, 0.46, 0.34, u"Ja"},   {cmdSAv, 0.58, 0.34, u"Avbryt"},  {cmdHJa, 0.46, 0.48, u"Ja"},
        {cmdHAv, 0.58, 0.48, u"Avbryt"}, {cmdBNJa, 0.46, 0.69, u"Ja"}, {cmdBNAv, 0.58, 0.69, u"Avbryt"},
        {cmdTBJa, 0.46, 0.84, u"Ja"},  {cmdTBAv, 0.58, 0.84, u"Avbryt"},
    };
    for (const Jaknapp& j : knappar) {
        // All eight buttons share one size. Ja runs from 0.46 to 0.56 of the width and Avbryt
        // starts at 0.58, which leaves a gap of 0.02.
        j.k.Move(j.vänster * FB, j.topp * FH, 0.1 * FB, 0.045 * FH);
        j.k.SetCaption(QString::fromUtf16(j.text));
        j.k.SetFont(QStringLiteral("MS Sans Serif"), standard);
    }
    RubrikSparadeFiler.SetCaption(Txt("Dina sparade filer på ", QDir::toNativeSeparators(SparadeValMapp())));
    filLista.SetBackColor(m.LjusgulFärg);
    // Emptied first, so that filling the list again cannot show a name twice.
    filLista.Clear();
    for (const QString& namn : Valfiler(SparadeValMapp())) filLista.AddItem(namn);

    // Nothing to save: the save panel is not offered.
    optSpara.SetEnabled(Valda().AntalValda > 0);

    // 4
    Sudda();

    if (mappfel) VisaFel(*mappfel);
}

// Changes visibility only: texts already in the boxes and the chosen option remain. A control
// added to one of the four chains must be listed here too, or it stays on screen when another
// option is chosen.
void frmSparaHämtaTaBortVal::Sudda() {
    Visa({&lblSkrivS, &lblKlickaH, &lblKlickaBN, &lblSkrivBN, &lblKlickaTB, &txtFilS, &txtFilH, &txtFilBN1,
          &txtFilBN2, &txtFilTB, &lblFrågaS, &lblFrågaH, &lblFrågaBN1, &lblFrågaBN2, &lblFrågaTB, &lblFilS,
          &lblFilH, &lblFilBN1, &lblFilBN2, &lblFilTB, &cmdSJa, &cmdSAv, &cmdHJa, &cmdHAv, &cmdBNJa, &cmdBNAv,
          &cmdTBJa, &cmdTBAv},
         false);
}

void frmSparaHämtaTaBortVal::VisaFel(const QString& text) {
    Dialog().Pip();
    Dialog().Meddelande(text, Knappar::OK, kSparadeValRubrik);
}

// Hands the clicked name to the chosen option's box, whose change handler then carries the chain
// on. With optSpara chosen nothing is filled in, since a name for saving is typed; with optBytNamn
// the click gives the old name.
void frmSparaHämtaTaBortVal::filLista_Click() {
    if (!optSpara.Value() && !optHämta.Value() && !optBytNamn.Value() && !optTaBort.Value()) {
        Dialog().Meddelande(kVäljAlternativFörst, Knappar::OK, kVäljAlternativFörstRubrik);
        return;
    }
    const QString namn = filLista.Text();
    if (optHämta.Value()) txtFilH.SetText(namn);
    if (optBytNamn.Value()) txtFilBN1.SetText(namn);
    if (optTaBort.Value()) txtFilTB.SetText(namn);
}

void frmSparaHämtaTaBortVal::cmdSJa_Click() {
    // Checked here as well as by disabling optSpara, because ÖppnaSparadeVal selects that option
    // without looking at the count.
    if (Valda().AntalValda == 0) {
        VisaFel(kIngetAttSpara);
        return;
    }
    const QString namn = txtFilS.Text();
    if (auto fel = Namnfel(namn)) {
        Dialog().Meddelande(*fel, Knappar::OK, kOtillåtetNamnRubrik);
        return;
    }
    if (auto fel = FörberedMapp(SparadeValMapp())) {
        VisaFel(*fel);
        return;
    }
    // The question is asked only when the name is taken. Any answer but Ja leaves the existing
    // file and the typed name as they are.
    if (ValfilFinns(SparadeValMapp(), namn) &&
        Dialog().Meddelande(ErsättFrågaText(namn), Knappar::JaNej, kSparadeValRubrik) != Svar::Ja)
        return;
    const QString koder = KoderFrånUrvalet(Valda());
    if (auto fel = SparaValfil(SparadeValMapp(), namn, koder)) {
        VisaFel(*fel);
        return;
    }
    // Reached only after the file has been written, so a failed save leaves the coupling's codes
    // alone. The function may be unset, hence the test.
    if (Urvalskopplingen().SättValdaKoder) Urvalskopplingen().SättValdaKoder(koder);
    Bygg();
}

// Replaces the current selection with the file's, runs each exercise in its place, and then offers
// to continue to the layout window.
void frmSparaHämtaTaBortVal::cmdHJa_Click() {
    const QString namn = txtFilH.Text();
    // The whole file is checked before anything changes.
    const Läsresultat läst = LäsValfil(SparadeValMapp(), namn);
    if (läst.fel) {
        VisaFel(*läst.fel);
        return;
    }
    const std::vector<Kod> koder = AvkodaKoder(läst.koder);
    if (Urvalskopplingen().SättValdaKoder) Urvalskopplingen().SättValdaKoder(läst.koder);
    Urval& v = Valda();
    v.AntalValda = TillByte(static_cast<long>(koder.size()));
    // The codes count from 0 and the selection from 1: with three codes, koder[0] goes to place 1
    // and koder[2] to place 3. Places above the new count are not touched, so AntalValda decides
    // what is valid.
    for (std::size_t i = 0; i < koder.size(); ++i) {
        const int nr = static_cast<int>(i) + 1;
        v.ValtMoment(nr) = koder[i].moment;
        v.ValtNummer(nr) = koder[i].nummer;
    }
    for (int i = 1; i <= v.AntalValda; ++i) {
        const Byte moment = v.ValtMoment(i), nummer = v.ValtNummer(i);
        // Runs the exercise for place i and then records in Plats(i) which one it was, from the
        // same two locals, so the record matches what was run.
        KörUppgift(moment, nummer, TillByte(i), false);
        Plats(i).Uppgiftsmoment = moment;
        Plats(i).Uppgiftsnummer = nummer;
    }
    optSpara.SetEnabled(v.AntalValda > 0);

    Dialog().Pip();
    // Declining does not undo the load: the new selection is already in Valda(), and this window
    // stays open with saving enabled if the file held any codes.
    if (Dialog().Meddelande(kFortsättaTillLayout, Knappar::OKAvbryt, kNyOmgångRubrik) != Svar::OK) return;
    // The heading is the file name, a blank, today's date and a closing blank.
    Layout().Huvudrubrik = namn + QLatin1Char(' ') + Dagensdatum();
    frmLayout& layout = Fönster<frmLayout>();
    // Loaded before the heading is written into its box and shown only at the end, when the
    // heading and FrånSparadeVal are set and this window has been unloaded.
    layout.Load();
    layout.TxtHuvudrubrik.SetText(Layout().Huvudrubrik);
    Layout().FrånSparadeVal = true;
    Unload();
    layout.Show();
}

// Both names go straight to BytNamnPåValfil, whose error text is shown as it is. On failure the
// window is not rebuilt, so the typed names remain for another try.
void frmSparaHämtaTaBortVal::cmdBNJa_Click() {
    if (auto fel = BytNamnPåValfil(SparadeValMapp(), txtFilBN1.Text(), txtFilBN2.Text())) {
        VisaFel(*fel);
        return;
    }
    Bygg();
}

// The name is checked before the question is put, and only OK leads on to the deletion. A failed
// deletion leaves the window standing with the name still in the box.
void frmSparaHämtaTaBortVal::cmdTBJa_Click() {
    const QString namn = txtFilTB.Text();
    if (auto fel = Namnfel(namn)) {
        Dialog().Meddelande(*fel, Knappar::OK, kOtillåtetNamnRubrik);
        return;
    }
    if (Dialog().Meddelande(TaBortFilFråga(namn), Knappar::OKAvbryt, kTaBortFilRubrik) != Svar::OK) return;
    if (auto fel = TaBortValfil(SparadeValMapp(), namn)) {
        VisaFel(*fel);
        return;
    }
    Bygg();
}

void frmSparaHämtaTaBortVal::cmdBacka_Click() { TillbakaTillStartmenyn(*this, QStringLiteral("OptUppgifter")); }

// Unloading first makes Load build the window afresh, which reads the folder again and closes the
// open chain. The button handlers call it as their last step.
void frmSparaHämtaTaBortVal::Bygg() {
    Unload();
    Load();
    Show();
}

// Unloads first so that a window left open is also rebuilt. The option is set last because
// Form_Load ends by hiding the controls that choosing an option brings up.
void ÖppnaSparadeVal(SparadeValLäge läge) {
    frmSparaHämtaTaBortVal& f = Fönster<frmSparaHämtaTaBortVal>();
    f.Unload();
    f.Load();
    f.Show();
    (läge == SparadeValLäge::Spara ? f.optSpara : f.optHämta).SetValue(true);
}

}  // namespace zok
