/*
 * Shows the drives in a list and keeps the chosen one in the shared Enhetsval(), which later code
 * can read. Form_Load first computes the screen metrics, then places the controls and fills the
 * list with the current drive selected. While it runs, m_laddar holds Drive1_Change back; after
 * that each click or focus change on the list stores the selected drive. Fortsätt only opens the
 * start menu and relies on the drive having been stored already.
 */
#include "start/frmvaljenhet.h"

#include "core/omvandla.h"
#include "platform/fonstermatt.h"
#include "start/arbetsenhet.h"
#include "start/frmvalkommen.h"
#include "start/ram.h"

#include <QStringList>

namespace zok {

namespace {

const QString kRad = QStringLiteral("\r\n");

// The break goes between the lines and not after the last one; an empty string in the list gives a
// blank line.
QString Rader(const QStringList& rader) { return rader.join(kRad); }

}  // namespace

QString ProgrambeskrivningText() {
    return Rader({
        QStringLiteral("ZOK fungerar för de senaste läroplanerna både för gymnasiet och för grundskolan."),
        QString(),
        QStringLiteral("ZOK följer kunskapskravens FÖRMÅGORNA på alla stadier. Varje uppgift är märkt med de "
                       "förmågor den tränar, och du kan välja uppgifter efter dem."),
        QString(),
        QStringLiteral("I grundskolan växer många moment lite i taget under flera skolår. Därför finns samma "
                       "slags uppgifter på flera nivåer."),
        QString(),
        QStringLiteral("Svårighetsgraden på en uppgift för lågstadiet, mellanstadiet och högstadiet är bedömd "
                       "som om uppgiften gavs till en elev i åk 3, åk 6 respektive åk 9."),
        QStringLiteral("Det innebär ungefär att: "),
        QStringLiteral("Svårighetsgrad 4 i åk 6 kanske motsvarar svårighetsgrad 5  på samma uppgift i åk 5 och "
                       "6 i åk 4. "),
        QString(),
        QStringLiteral("Programmet utvecklas hela tiden och kommer i uppdaterade versioner."),
    });
}

// The list ends with two empty strings, and join adds no break after the last. The extra kRad
// therefore completes the second blank line before the closing instruction, instead of running on
// from it.
QString InstruktionText() {
    return Rader({
               QStringLiteral("                       Välkommen till ZOK "),
               QStringLiteral("Du måste alltid först ange vilken enhet, programmet skall jobba emot. "),
               QStringLiteral("Är du hemma eller kör på en bärbar dator är det normalt din hemkatalog. "),
               QStringLiteral("Befinner du dig i skolans nätverk är det din hemkatalog eller en nätverksenhet. "),
               QStringLiteral("(Fråga din IT-support på skolan om du inte vet var din hemkatalog finns.) "),
               QString(),
               QString(),
           }) +
           kRad + QStringLiteral("              Klicka på nedåtpilen - välj enhet - klicka sedan på Fortsätt. ");
}

QString ObserveraText() {
    return Rader({
        QStringLiteral("Dina sparade jobb finns kvar i mappen ZOKX/DinaVal på den enhet du brukar välja vid "
                       "start. "),
        QStringLiteral("Använder du ZOK på flera datorer (t.ex. hemma och på skolan) kan du kopiera sparade jobb "
                       "mellan mapparna DinaVal på de olika datorerna. "),
    });
}

frmVäljEnhet::frmVäljEnhet() : Formulär(QStringLiteral("frmVäljEnhet")) {
    // The labels take no focus: the drive list has it when the window shows.
    SättTabbordning({&Drive1, &cmdFortsätta, &txtEjGy11, &cmdAvsluta});
    // Names as the window shows them.
    Namnge(Drive1, {lblVäljEnhet});
    Namnge(txtEjGy11, {"Anvisning"});
    // Three events lead to the same handler, so a drive that is preselected and never clicked is
    // stored as well: once when the list gets the focus and again when it loses it.
    Drive1.VidKlick([this] { Drive1_Change(); });
    Drive1.VidFokus([this] { Drive1_Change(); });
    Drive1.VidFokusUt([this] { Drive1_Change(); });
    cmdFortsätta.VidKlick([this] { cmdFortsätta_Click(); });
    cmdAvsluta.VidKlick([] { FrågaOmAvslut(); });
}

void frmVäljEnhet::Form_Load() {
    // Blocks Drive1_Change while the list is cleared, filled and given its selection. It has to be
    // reset at the end of this method, or no choice would ever be stored.
    m_laddar = true;
    Skärmmetrik& m = Metrik();
    // The scale and the offsets get their starting values before the calculations below, which
    // fill in the shared metrics that the following Move reads.
    m.Längdskala = 100;
    m.Högerflytt = 0;
    m.Nedåtflytt = 0;
    BeräknaFönstermått();
    BeräknaTypstorlekar();
    Move(FönsterVänster(), FönsterÖverkant(), m.FönsterBredd, m.FönsterHöjd);
    SetCaption(Fönsterrubrik(QStringLiteral("Välj enhet ")));
    BeräknaFontFaktor();

    const double W = SkärmBredd();
    const double H = SkärmHöjd();
    m_skärmhöjd = CLng(H);
    // The small h is the rounded height and is used for font sizes; the capital H places the
    // controls. A height of 16200 gives 10.8 for the description, 16.2 for the instruction and
    // 21.6, rounded to 22, for the drive label.
    const double h = m_skärmhöjd;

    txtEjGy11.Move(0.02 * W, 0.05 * H, 0.2 * W, 0.63 * H);
    txtEjGy11.SetFont(QStringLiteral("comic sans ms"), h / 1500);
    txtEjGy11.SetBackColor(RGB(254, 254, 220));
    txtEjGy11.SetText(ProgrambeskrivningText());

    // The window covers the whole screen.
    Move(0, 0, W, H);

    lblInstruktion.Move(0.25 * W, 0.1 * H, 0.6 * W, 0.25 * H);
    lblInstruktion.SetFont(QStringLiteral("Comic sans ms"), h / 1000);
    lblVäljEnhet.Move(0.25 * W, 0.35 * H, 0.6 * W, 0.1 * H);
    lblVäljEnhet.SetFont(QStringLiteral("Comic sans ms"), CLng(h / 750));
    lblVäljEnhet.SetCaption(QStringLiteral("         Välj enhet:"));
    // The list lies in the same band as its label, which runs from 0.25 W to 0.85 W; the label's
    // text has to end before 0.4 W, where the list begins.
    Drive1.Move(0.4 * W, 0.35 * H, 0.2 * W);
    Drive1.SetFont(QStringLiteral("Comic sans ms"), CLng(h / 900));
    PlaceraKnapp(cmdFortsätta, QStringLiteral("Fortsätt"), 0.8, 0.8, 0.15);
    PlaceraKnapp(cmdAvsluta, QStringLiteral("Avsluta "), 0.15, 0.8, 0.15);

    // The drives, with the one holding the current directory shown.
    const QString aktuell = Enheter().AktuellEnhet();
    // A first value that holds even if no list event follows. ValdEnhetFast is not touched until
    // Drive1_Change runs.
    Enhetsval().ValdEnhet = aktuell;
    // Row i of the list is element i of m_enheter, and Drive1_Change depends on that; sorting or
    // filtering one without the other would store the wrong drive.
    m_enheter = Enheter().Enheter();
    Drive1.Clear();
    int vald = -1;
    for (std::size_t i = 0; i < m_enheter.size(); ++i) {
        const Enhet& e = m_enheter[i];
        // A drive with a name of its own shows both parts, such as "Hem  (H:/)"; when name and
        // path are equal the path is shown once.
        Drive1.AddItem(e.namn == e.sökväg ? e.sökväg : e.namn + QStringLiteral("  (") + e.sökväg + QStringLiteral(")"));
        if (e.sökväg == aktuell) vald = static_cast<int>(i);
    }
    // If no path matches the current drive, the first row is selected. With no drives at all the
    // index stays -1, which means no selection.
    if (vald < 0 && !m_enheter.empty()) vald = 0;
    Drive1.SetListIndex(vald);

    lblInstruktion.SetCaption(InstruktionText());
    lblObservera4.Move(0.25 * W, 0.44 * H, 0.6 * W, 0.2 * H);
    lblObservera4.SetFont(QStringLiteral("Comic sans ms"), CLng(h / 1200));
    lblObservera4.SetForeColor(QBColor(2));
    lblObservera4.SetCaption(ObserveraText());
    m_laddar = false;
}

void frmVäljEnhet::Form_Activate() {
    // The list holds the focus when the window is shown, which stores its drive.
    Drive1.SetFocus();
}

void frmVäljEnhet::Drive1_Change() {
    if (m_laddar) return;
    const int i = Drive1.ListIndex();
    // Skips an empty list or a missing selection, which leaves the drive stored earlier in force.
    if (i < 0 || i >= static_cast<int>(m_enheter.size())) return;
    Enhetsval().ValdEnhet = m_enheter[static_cast<std::size_t>(i)].sökväg;
    Enhetsval().ValdEnhetFast = Enhetsval().ValdEnhet;
}

// Neither stores the drive nor unloads this window; the menu is loaded before it is shown.
void frmVäljEnhet::cmdFortsätta_Click() {
    frmVälkommen& meny = Fönster<frmVälkommen>();
    meny.Load();
    meny.Show();
    SetFontName(QStringLiteral("Comic sans ms"));
}

}  // namespace zok
