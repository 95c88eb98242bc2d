/*
 * Lets the user choose operations, a level and a count, and makes a sheet of short items from
 * them. The constructor names the controls and attaches the handlers; Form_Load places the
 * controls and resets the choices. Continuing checks the choices in turn, draws the whole list,
 * and only when the list is complete copies it into the shared slots and sets the number of chosen
 * exercises. The layout window is then loaded, given its columns and type sizes, and shown, while
 * this window stays loaded.
 */
#include "drills/quick/frmmultiplikationstabellen.h"

#include "core/layoutinstallningar.h"
#include "core/omvandla.h"
#include "core/uppgiftsplatser.h"
#include "drills/drillblad.h"
#include "output/frmlayout.h"
#include "output/typat.h"
#include "platform/dialoger.h"
#include "platform/fonstermatt.h"
#include "platform/fonsterram.h"
#include "help/frmhjalp.h"

#include <array>

namespace zok {

namespace {
const QString kArial = QStringLiteral("Arial");
}  // namespace

frmMultiplikationstabellen::frmMultiplikationstabellen() : Formulär(QStringLiteral("frmMultiplikationstabellen")) {
    // The names of the boxes, by the labels that name them on the window.
    Namnge(txtAntal, {lblAntal});
    // The check boxes and options by the labels beside them, each group
    // with the question above it.
    Namnge(chkAlla, {lblAlla});
    for (int i = 1; i <= 4; ++i) Namnge(chkA(i), {lblA(i)});
    Fråga(lblRäknesätt, {&chkAlla, &chkA(1), &chkA(2), &chkA(3), &chkA(4)});
    for (int i = 1; i <= 5; ++i) Namnge(opt1(i), {lbl1(i)});
    Fråga(lblMarig, {&opt1(1), &opt1(2), &opt1(3), &opt1(4), &opt1(5)});
    // The state is copied one way: a click here sets all four boxes, but changing one of the four
    // leaves this box as it was. The continue step therefore reads the four and not this one.
    chkAlla.VidKlick([this] {
        const int v = chkAlla.Value() == 1 ? 1 : 0;
        for (int i = 1; i <= 4; ++i) chkA(i).SetValue(v);
    });
    cmdFortsätt.VidKlick([this] { cmdFortsätt_Click(); });
    cmdBacka.VidKlick([this] { TillbakaTillHuvudräkningsmenyn(*this); });
    cmdAvsluta.VidKlick([] { FrågaOmAvslut(); });
    cmdHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.405, 0, QStringLiteral("16£42£")); });
    cmdAllHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.405, 0, QStringLiteral("A"), true); });
}

void frmMultiplikationstabellen::Form_Load() {
    TillämpaRam(*this, QStringLiteral("Skapa ´´16 snabba´´ på huvudräkning  "));
    const Skärmmetrik& m = Metrik();
    const double W = m.FönsterBredd, H = m.FönsterHöjd;
    const double stor = m.FontStor;
    // Positions and sizes are fractions of the window, and faktor scales the screen's standard
    // type size, so the layout follows the measurements from Metrik.
    auto Etiketten = [&](Etikett& e, const QString& text, double v, double t, double b, double h, double faktor) {
        e.Move(v * W, t * H, b * W, h * H);
        e.SetCaption(text);
        e.SetFont(kArial, stor * faktor);
        e.SetForeColor(kBlå);
    };
    Etiketten(lblHuvudrubrik, QStringLiteral("Hur vill du ha dina 16 snabba ? "), 0.27, 0.3, 0.4, 0.04, 1.2);
    Etiketten(lblEgetVal, QStringLiteral("(Du kan även välja annat antal än 16) "), 0.29, 0.36, 0.4, 0.04, 0.6);
    Etiketten(lblRäknesätt, QStringLiteral("Räknesätt (välj ett / flera / alla):  "), 0.15, 0.45, 0.55, 0.04, 0.8);
    chkAlla.Move(0.15 * W, 0.51 * H, 0.01 * W, 0.02 * H);
    chkAlla.SetFont(kArial, stor * 0.8);
    chkAlla.SetForeColor(kBlå);
    chkAlla.SetValue(0);
    Etiketten(lblAlla, QStringLiteral("Alla  "), 0.165, 0.5, 0.04, 0.04, 0.8);

    // Each box sits just left of its name; the steps are whole twips.
    const double steg4 = static_cast<double>(CLng(0.16 * W)), steg5 = static_cast<double>(CLng(0.12 * W));
    const double box = static_cast<double>(CLng(0.15 * W)), namn = static_cast<double>(CLng(0.165 * W));
    const char16_t* räknesätt[] = {u"Addition  ", u"Subtraktion  ", u"Multiplikation  ", u"Division  "};
    for (int i = 1; i <= 4; ++i) {
        Kryssruta& k = chkA(i);
        // i counts from 1, so the first box gets no offset. With W = 15000 the start is 2250 and
        // the step 2400, which puts box 3 at 7050.
        k.Move(box + (i - 1) * steg4, 0.545 * H, 0.01 * W, 0.04 * H);
        k.SetFont(kArial, stor * 0.8);
        k.SetForeColor(kBlå);
        k.SetValue(0);
        Etikett& e = lblA(i);
        // As wide as the room to the next box, so that the longest name
        // shows at the size of the others.
        Etiketten(e, QString::fromUtf16(räknesätt[i - 1]), 0, 0.55, 0.14, 0.04, 0.8);
        // Must follow Etiketten, whose Move has just put the label at the left edge. Using the
        // same step as the boxes keeps each name beside its own box.
        e.SetLeft(namn + (i - 1) * steg4);
    }
    Etiketten(lblMarig, QStringLiteral("Svårighetsgrad (Du kan bara välja en varje gång):  "), 0.15, 0.65, 0.55, 0.04,
              0.8);
    const char16_t* nivåer[] = {u"Ett", u"Två", u"Tre", u"Fyra", u"Fem"};
    for (int i = 1; i <= 5; ++i) {
        Alternativ& a = opt1(i);
        a.Move(box + (i - 1) * steg5, 0.7 * H, 0.01 * W, 0.01 * H);
        a.SetFont(kArial, stor * 0.8);
        // No level is preselected, which is why nivå can still be 0 when the user continues.
        a.SetValue(false);
        Etikett& e = lbl1(i);
        Etiketten(e, QString::fromUtf16(nivåer[i - 1]), 0, 0.7, 0.085, 0.04, 0.8);
        e.SetLeft(namn + (i - 1) * steg5);
    }
    // Wide enough for "uppgifter" at the size of the other labels.
    Etiketten(lblAntal, QStringLiteral("   Antal uppgifter  "), 0.85, 0.55, 0.11, 0.2, 0.8);
    txtAntal.Move(0.865 * W, 0.63 * H, 0.03 * W, 0.04 * H);
    txtAntal.SetFont(kArial, stor);
    txtAntal.SetForeColor(kBlå);
    txtAntal.SetText(QStringLiteral("16"));

    PlaceraHjälpknappar(cmdHjälp, cmdAllHjälp, 0.05);
    PlaceraKnapp(cmdAvsluta, QStringLiteral("Avsluta programmet"), 0.15, 0.8, 0.15);
    PlaceraKnapp(cmdBacka, QStringLiteral("Till föregående meny"), 0.25, 0.8, 0.15);
    PlaceraKnapp(cmdFortsätt, QStringLiteral("Fortsätt"), 0.8, 0.8, 0.15);
}

void frmMultiplikationstabellen::cmdFortsätt_Click() {
    // Text that gives no number makes n 0. tal is kept beside it so that unreadable text can be
    // told from a typed 0 and get a message of its own.
    const std::optional<Långt> tal = FältetsTal(txtAntal.Text());
    const Långt n = tal.value_or(0);
    std::array<bool, 5> räknesätt{};
    bool någon = false;
    for (int o = 1; o <= 4; ++o) {
        räknesätt[static_cast<std::size_t>(o)] = chkA(o).Value() != 0;
        någon = någon || räknesätt[static_cast<std::size_t>(o)];
    }
    if (!någon) {
        Dialog().Meddelande(kIngetRäknesätt, Knappar::OK, kFörBråttomRubrik);
        return;
    }
    int nivå = 0;
    for (int i = 1; i <= 5; ++i)
        if (opt1(i).Value()) nivå = i;
    if (nivå == 0) {
        Dialog().Meddelande(kIngenSvårighetsgrad, Knappar::OK, kStressadRubrik);
        return;
    }
    // A blank box is not stopped here; its n of 0 is refused by the range check that follows.
    if (!tal && !txtAntal.Text().trimmed().isEmpty()) {
        Dialog().Meddelande(InteEttTalText(QStringLiteral("Antal uppgifter"), txtAntal.Text(), kHeltal), Knappar::OK,
                            kKanInteFortsätta);
        return;
    }
    // The slots hold 100 exercises; a count of none makes no sheet.
    if (n < 1 || n > HögstaAntalValda) {
        Dialog().Meddelande(kSnabbaAntalUtanför, Knappar::OK, kKanInteFortsätta);
        return;
    }
    const int antal = static_cast<int>(n);
    // Senaste is replaced even by a draw that fails, and then holds the partial list and the
    // duplicate count. The slots are untouched until klar has been checked.
    Senaste = SlumpaSnabbuppgifter(räknesätt, nivå, antal);
    if (!Senaste.klar) {
        // Nothing is written: the earlier sheet stays whole.
        Dialog().Meddelande(FörFåOlikaSnabbaText(antal), Knappar::OK, kBeklagarRubrik);
        return;
    }
    for (int k = 1; k <= antal; ++k) {
        const Snabbuppgift& u = Senaste.uppgifter.at(static_cast<std::size_t>(k - 1));
        SkrivDrilluppgift(k, Snabbfråga(u), Snabbsvar(u));
    }
    // Slots above antal are not rewritten, so this count must match the number of items just
    // written.
    Valda().AntalValda = TillByte(antal);

    // The last item decides the type size: a division is set a little smaller.
    const int sista = Senaste.uppgifter.back().Uppgiftsform;
    // Forms 10 to 12 are the divisions and give 17; forms 1 to 9 give 19, even when earlier items
    // on the sheet are divisions. back() has an item to return because antal is at least 1 and the
    // draw succeeded.
    const QString storlek = sista >= 10 ? QStringLiteral("17") : QStringLiteral("19");
    frmLayout& layout = Fönster<frmLayout>();
    // Loaded and filled before Show, so the window appears with this sheet's columns and sizes
    // already in its boxes.
    layout.Load();
    layout.txtAntalKolumnerFrågor.SetText(QStringLiteral("2"));
    layout.txtAntalKolumnerSvar.SetText(QStringLiteral("2"));
    layout.txtTypStorlekFrågor.SetText(storlek);
    layout.txtTypstorlekSvar.SetText(storlek);
    Layout().FrånMultiplikationstabellen = true;
    layout.Show();
}

}  // namespace zok
