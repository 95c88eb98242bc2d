/*
 * Reorders or thins out the generated exercise slots and then brings the selection and the page
 * preview into line with them. Both operations take the same path: a button handler reads its
 * boxes, the slots are shifted in place, UrvaletFrånPlatserna rebuilds the selection, the window
 * unloads and the page window draws again. The two panels share one window, so loading hides the
 * controls and VisaFlytta or VisaTaBort then shows its own. The slots are the source and the
 * selection is derived from them, so a change to the slots or to AntalValda has to be followed by
 * UrvaletFrånPlatserna.
 */
#include "output/frmdiverse.h"

#include "core/layoutinstallningar.h"
#include "core/rutetal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "output/frmsidor.h"
#include "output/urvalskoppling.h"
#include "output/valfil.h"
#include "platform/dialoger.h"
#include "platform/fonstermatt.h"
#include "typeset/sidskrivare.h"

#include <cmath>
#include <initializer_list>
#include <limits>

namespace zok {

namespace {

// An exercise moves with KopieraUppgift: the header fields (version, search
// tags, calculator flag) stay where they are.
void Kopiera(int från, int till) { KopieraUppgift(Plats(från), Plats(till)); }

// A move field: the number it is (LäsRutetal; 0 for an empty field, which
// names no exercise), rounded with halves to even. A number beyond the
// double range is infinitely large.
double Flyttnummer(const QString& text) { return LäsRutetal(text, kHeltal).value_or(0); }

}  // namespace

QString FörHögtNummerText(int antal) { return Txt("Ingen av uppgifterna kan ha högre nummer än ", antal, " ! "); }

QString FlyttenKlarText(int a, int b) { return Txt("Uppgift ", a, " är nu uppgift ", b, ". "); }

// AntalValda must already hold the final count, since entries beyond it are left as they were.
void UrvaletFrånPlatserna() {
    Urval& v = Valda();
    for (int i = 1; i <= v.AntalValda; ++i) {
        v.ValtMoment(i) = Plats(i).Uppgiftsmoment;
        v.ValtNummer(i) = Plats(i).Uppgiftsnummer;
    }
    // The codes go out through a callback that may be unset; the selection itself is updated
    // either way.
    if (Urvalskopplingen().SättValdaKoder) Urvalskopplingen().SättValdaKoder(KoderFrånUrvalet(v));
}

void FlyttaUppgift(int a, int b) {
    const int antal = Valda().AntalValda;
    // Checked before anything is copied, so a bad number throws with the slots untouched.
    if (a < 1 || b < 1 || a > antal || b > antal) throw IndexFel();
    // A copy, not a reference: the first step of either loop below overwrites slot a.
    const Uppgiftsplats flyttad = Plats(a);
    // The loops run from a towards b so that each slot is read before it is overwritten. Moving 4
    // to 2 copies 3 to 4 and 2 to 3, then puts the saved exercise in 2; moving 2 to 4 copies 3 to
    // 2 and 4 to 3. With a equal to b neither loop takes a step.
    if (b < a)
        for (int i = a; i >= b + 1; --i) Kopiera(i - 1, i);
    else
        for (int i = a; i <= b - 1; ++i) Kopiera(i + 1, i);
    KopieraUppgift(flyttad, Plats(b));
    UrvaletFrånPlatserna();
}

void TaBortUppgifter(const QString& lista) {
    // Flags 0..100: index 0 takes the empty entries; a number above 100
    // names no slot and is dropped.
    bool bort[HögstaAntalValda + 1] = {};
    QString text = lista;
    // An entry is recorded only when its comma is met, so the last one needs a comma too. An empty
    // list becomes a single comma, which sets just index 0 and removes nothing.
    if (!text.endsWith(QLatin1Char(','))) text += QLatin1Char(',');
    long tal = 0;
    bool förStort = false;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            // No more digits are added once the number has passed the highest slot, so a long run
            // of digits can neither overflow tal nor index outside bort. "250" gives 2, 25, 250,
            // is then marked as too large and is dropped at its comma.
            if (!förStort) tal = tal * 10 + (c.unicode() - u'0');
            if (tal > HögstaAntalValda) förStort = true;
        } else if (c == u',') {
            if (!förStort) bort[tal] = true;
            tal = 0;
            förStort = false;
        }
    }
    Urval& v = Valda();
    int n = 0;
    // Closes the gaps in one pass: k reads, n writes, and n never passes k, so no slot is
    // overwritten before it has been read. With five exercises and "2,4", slot 1 stays, 3 goes to
    // 2, 5 goes to 3 and the count becomes 3. AntalValda must not exceed HögstaAntalValda, the
    // last index of bort.
    for (int k = 1; k <= v.AntalValda; ++k) {
        if (bort[k]) continue;
        ++n;
        if (n != k) Kopiera(k, n);
    }
    // Lowered only after the loop it bounds, and before the selection is rebuilt from the slots
    // that remain.
    v.AntalValda = TillByte(n);
    UrvaletFrånPlatserna();
}

frmDiverse::frmDiverse() : Formulär(QStringLiteral("frmDiverse")) {
    // The boxes of moving and of removing, by the labels above them.
    Namnge(txtNummerNu, {lblNummerNu});
    Namnge(txtNyttNummer, {lblNyttNummer});
    Namnge(txt1, {lbl3, Namndel{&lbl4, &lbl5}});
    cmdOKBytNummer.VidKlick([this] { cmdOKBytNummer_Click(); });
    cmdTaBortUppgift.VidKlick([this] { cmdTaBortUppgift_Click(); });
    cmdAvbrytBytNummer.VidKlick([this] { Unload(); });
    cmdAvbrytTaBort.VidKlick([this] { Unload(); });
}

void frmDiverse::Form_Load() {
    for (Kontroll* k : std::initializer_list<Kontroll*>{&lblNummerNu, &txtNummerNu, &lblNyttNummer, &txtNyttNummer,
                                                        &cmdOKBytNummer, &cmdAvbrytBytNummer, &lbl3, &lbl4, &lbl5,
                                                        &txt1, &cmdTaBortUppgift, &cmdAvbrytTaBort})
        k->SetVisible(false);

    const double SB = SkärmBredd(), SH = SkärmHöjd();
    // The window gets its size first, because the places of the controls are fractions of the W
    // and H read back from it.
    Move(0.45 * SB, SH / 3, SB / 3, 0.38 * SH);
    const double W = Width(), H = Height();
    const double typ = Typfaktor(SB, SH);
    const QString arial = QStringLiteral("Arial"), times = QStringLiteral("Times New Roman");

    lblNummerNu.Move(0.06 * W, 0.16 * H, 0.7 * W, 0.65 * H);
    lblNummerNu.SetCaption(QStringLiteral("  Flytta uppgift nummer "));
    lblNummerNu.SetFont(arial, 15 * typ);
    txtNummerNu.Move(0.72 * W, 0.16 * H, 0.16 * W, 0.12 * H);
    txtNummerNu.SetFont(times, 18 * typ);
    lblNyttNummer.Move(0.06 * W, 0.38 * H, 0.7 * W, 0.65 * H);
    lblNyttNummer.SetCaption(QStringLiteral("Uppgiftens nya nummer "));
    lblNyttNummer.SetFont(arial, 15 * typ);
    txtNyttNummer.Move(0.72 * W, 0.38 * H, 0.16 * W, 0.12 * H);
    txtNyttNummer.SetFont(times, 18 * typ);
    cmdOKBytNummer.Move(0.2 * W, 0.65 * H, 0.25 * W, 0.15 * H);
    cmdOKBytNummer.SetCaption(QStringLiteral("Flytta uppgiften"));
    cmdOKBytNummer.SetFont(arial, 12 * typ);
    cmdAvbrytBytNummer.Move(0.6 * W, 0.65 * H, 0.25 * W, 0.15 * H);
    cmdAvbrytBytNummer.SetCaption(QStringLiteral("Avbryt"));
    cmdAvbrytBytNummer.SetFont(arial, 12 * typ);

    lbl3.Move(0.05 * W, 0.05 * H, 0.9 * W, 0.1 * H);
    lbl3.SetCaption(QStringLiteral("Vilken / vilka uppgifter skall bort? "));
    lbl3.SetFont(arial, 14 * typ);
    lbl3.SetForeColor(RGB(0, 0, 255));
    lbl4.Move(0.05 * W, 0.18 * H, 0.9 * W, 0.1 * H);
    lbl4.SetCaption(QStringLiteral("Nummerordning med komma emellan"));
    lbl4.SetFont(arial, 10 * typ);
    lbl5.Move(0.05 * W, 0.28 * H, 0.9 * W, 0.1 * H);
    lbl5.SetCaption(QStringLiteral("Lägsta numret först"));
    lbl5.SetFont(arial, 10 * typ);
    txt1.Move(0.05 * W, 0.4 * H, 0.9 * W, 0.1 * H);
    txt1.SetFont(times, 14 * typ);
    const Skärmmetrik& m = Metrik();
    // The heights of these two buttons follow FönsterHöjd, while their places and widths follow
    // this window.
    cmdTaBortUppgift.Move(0.55 * W, 0.6 * H, 0.35 * W, 0.08 * m.FönsterHöjd);
    cmdTaBortUppgift.SetCaption(QStringLiteral("Ta bort"));
    cmdTaBortUppgift.SetFont(arial, static_cast<double>(m.FontStandard));
    cmdAvbrytTaBort.Move(0.1 * W, 0.6 * H, 0.35 * W, 0.08 * m.FönsterHöjd);
    cmdAvbrytTaBort.SetCaption(QStringLiteral("Avbryt"));
    cmdAvbrytTaBort.SetFont(arial, static_cast<double>(m.FontStandard));
}

void frmDiverse::VisaFlytta() {
    Load();
    SetCaption(QStringLiteral("Byt plats på en uppgift "));
    // Esc cancels; Enter in a number box moves the exercise.
    SättAvbrytknapp(&cmdAvbrytBytNummer);
    SättStandardknapp(&cmdOKBytNummer);
    for (Kontroll* k : std::initializer_list<Kontroll*>{&lblNummerNu, &txtNummerNu, &lblNyttNummer, &txtNyttNummer,
                                                        &cmdOKBytNummer, &cmdAvbrytBytNummer})
        k->SetVisible(true);
    Show();
}

void frmDiverse::VisaTaBort() {
    Load();
    SetCaption(QStringLiteral("Ta bort uppgift / uppgifter"));
    SättAvbrytknapp(&cmdAvbrytTaBort);
    SättStandardknapp(&cmdTaBortUppgift);
    for (Kontroll* k : std::initializer_list<Kontroll*>{&lbl3, &lbl4, &lbl5, &txt1, &cmdTaBortUppgift,
                                                        &cmdAvbrytTaBort})
        k->SetVisible(true);
    const double W = Width(), H = Height();
    // Replaces the place and width from Form_Load, so it has to come after Load.
    txt1.Move(0.1 * W, 0.4 * H, 0.8 * W, 0.1 * H);
    txt1.SetText(QString());
    Show();
}

void frmDiverse::cmdOKBytNummer_Click() {
    if (const auto inteTal = IckeTalIRutorna({&txtNummerNu, &txtNyttNummer}, kHeltal)) {
        Dialog().Pip();
        Dialog().Meddelande(*inteTal, Knappar::OK, kOjDå);
        return;
    }
    // Kept as double until the range is checked: a number too large for int, even infinity, is
    // stopped by the comparisons, and the casts below see only 1..antal. The range comes before
    // the test for missing numbers, so with 20 exercises, 99 beside an empty box gets the message
    // about too high a number.
    const double a = Flyttnummer(txtNummerNu.Text()), b = Flyttnummer(txtNyttNummer.Text());
    const int antal = Valda().AntalValda;
    // A negative number names no exercise either.
    if (a > antal || b > antal || a < 0 || b < 0) {
        Dialog().Pip();
        Dialog().Meddelande(FörHögtNummerText(antal), Knappar::OK, kOjDå);
        return;
    }
    if (a == 0 || b == 0) {
        Dialog().Pip();
        Dialog().Meddelande(kBådaNumren, Knappar::OK, kSkärpning);
        return;
    }
    const int från = static_cast<int>(a), till = static_cast<int>(b);
    FlyttaUppgift(från, till);
    Unload();

    frmSidor& sidor = Fönster<frmSidor>();
    sidor.cmdFrågorna.SetEnabled(true);
    sidor.pctSida.Cls();
    sidor.Frågorna();
    Dialog().Pip();
    Dialog().Meddelande(FlyttenKlarText(från, till), Knappar::OK, kFlyttenKlar);
}

void frmDiverse::cmdTaBortUppgift_Click() {
    TaBortUppgifter(txt1.Text());
    // Read after the removal: when nothing is left, both buttons below are switched off.
    const bool kvar = Valda().AntalValda != 0;
    Unload();

    frmSidor& sidor = Fönster<frmSidor>();
    sidor.cmdTöm.SetEnabled(kvar);
    sidor.cmdTaBort.SetEnabled(kvar);
    // The question sheet from page 1.
    Utdata().UtPåSkrivare = false;
    sidor.VisningsYta(false);
    sidor.pctSida.SetLeft(Metrik().Skärmskala >= 1 ? 5 : -1190);
    Utdata().Blankett = QStringLiteral("f");
    // A removal can shorten the sheet, so the preview restarts at page 1 with exercise 1 first on
    // it.
    Layout().AktuellSida = 1;
    Sidor().FörstaUppgiftPåSida[1] = 1;
    sidor.SkrivEnSida(Layout().AktuellSida, 1);
}

}  // namespace zok
