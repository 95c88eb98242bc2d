/*
 * Lets the teacher change the question and answer text of one generated exercise before it is
 * printed. The number window checks the typed slot number, stores it in RedigeraNummer and loads
 * the edit window, which finds its slot through that number, so the number must be set before the
 * load. Stored texts pass through TillRedigering into the boxes and through FrånRedigering on the
 * way back. Of the edit window's buttons only the finish button writes to the slot; cancel leaves
 * it as it was, and both lead on to the layout window.
 */
#include "output/frmredigera.h"

#include "core/figurskala.h"
#include "core/formelkod.h"
#include "core/momenttabell.h"
#include "core/rutetal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "output/frmlayout.h"
#include "output/utram.h"
#include "platform/dialoger.h"
#include "platform/fonstermatt.h"

#include <QStringList>

namespace zok {

namespace {

using namespace fk;

const QString kCrLf = QStringLiteral("\r\n");

}  // namespace

// Hands out a reference to one static byte, so the number window assigns through the call itself.
// It starts at 0, the preview's slot, until a number has been accepted.
Byte& RedigeraNummer() {
    static Byte nr = 0;
    return nr;
}

QString TillRedigering(const QString& text) {
    // A line feed of its own is a row break; a carriage return and line feed
    // is a line of the box and stays one.
    QString ut;
    ut.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // In "a \nb" the feed follows a blank and the result is "a ∩b"; in "a\r\nb" it follows a
        // carriage return and is copied unchanged. The test of i == 0 must come first, or a text
        // that begins with a feed would read index -1.
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r'))
            ut += QChar(kRadbrytningsmärke);
        else
            ut += text[i];
    }
    return ut;
}

// Undoes TillRedigering: each mark becomes a lone line feed, while the box's own carriage return
// and line feed pairs pass through untouched. The round trip is exact as long as the stored text
// holds no mark of its own.
QString FrånRedigering(const QString& text) {
    QString ut = text;
    ut.replace(QChar(kRadbrytningsmärke), QLatin1Char('\n'));
    return ut;
}

QString RedigeraRubrik(Byte nr) {
    const Uppgiftsplats& p = Plats(nr);
    return Txt("Texterna i din uppgift nr ", nr, "      (som är uppgift ", p.Uppgiftsnummer, " på momentet ",
               Moment().Momentnamn(p.Uppgiftsmoment), ") ");
}

QString Teckenförklaring() {
    const QStringList rader = {
        QStringLiteral("  Ändra tills du blivit van bara ´´vanlig text´´. "),
        QStringLiteral(" Som du märker är det en hel del konstiga tecken, som jag i programmet gett speciella funktioner. "),
        QStringLiteral(" Några av dem kan du nog ge dig på att hantera också. Används de fel, till exempel ett bråk utan bråkstreck eller slut, ritas texten fel, men inget går sönder: förhandsgranska. "),
        QStringLiteral(" För dig som är nyfiken förklarar jag här några ofta återkommande tecken: "),
        QStringLiteral(" Lodräta strecken = Ny rad (kan endast raderas)"),
        Txt(" ", FetPå, " = Fetstil börjar (ALT224) "),
        Txt(" ", FetAv, " = Fetstil upphör (ALT227) "),
        QStringLiteral(" #x+3 = 2x-5# Hela ekv på en rad "),
        Txt(" ", RotStart, "3 = Tredjeroten ur ... (ALT169) "),
        Txt(" ", RotStart, " 3", RotSlut, " = roten ur tre "),
        Txt(" ", RotSlut, " = slut roten ur (ALT207) "),
        Txt(" ", Pi, " = pi-tecknet (ALT231) "),
        Txt(" ", Promille, " = promilletecknet (ALT249) "),
        Txt(" ", UngefärLika, " = ungefär lika med (ALT199) "),
        QStringLiteral("    Följande tre MÅSTE alltid vara tillsammans: "),
        Txt(" ", BråkStart, " = Täljare börjar (ALT225) "),
        Txt(" ", BråkStreck, " = Bråkstrecket ritas (ALT246) "),
        Txt(" ", BråkSlut, " = Nämnaren är klar (ALT244) "),
        QStringLiteral(" U uppochner betyder ´´ny rad´´ (kan kopieras från/i uppgiften "),
    };
    QString text = kCrLf;
    for (qsizetype i = 0; i < rader.size(); ++i) {
        text += rader[i];
        if (i + 1 < rader.size()) text += kCrLf;
        // Rows 0 and 3 get a second line end, which leaves an empty line after the opening advice
        // and before the list of characters. The indexes are fixed, so a row inserted among the
        // first four moves these gaps.
        if (i == 0 || i == 3) text += kCrLf;
    }
    return text;
}

// ---------------------------------------------------------------- frmRedigeraNummer

frmRedigeraNummer::frmRedigeraNummer() : Formulär(QStringLiteral("frmRedigeraNummer")) {
    // The names of the boxes, by the labels that name them on the window.
    Namnge(txtNummer, {lblFrågan});
    // Esc cancels; Enter in the number box continues.
    SättAvbrytknapp(&cmdAvbryt);
    SättStandardknapp(&cmdFortsätt);
    cmdFortsätt.VidKlick([this] { cmdFortsätt_Click(); });
    cmdAvbryt.VidKlick([this] { Unload(); });
}

void frmRedigeraNummer::Form_Load() {
    const double SB = SkärmBredd(), SH = SkärmHöjd();
    Move(0.3 * SB, 0.3 * SH, 0.4 * SB, 0.25 * SH);
    SetCaption(QStringLiteral("Val av uppgift att redigera"));
    // Read after Move, because the controls are placed as shares of the window's new size. On a
    // screen 20000 wide the window becomes 8000 wide, and its buttons are 2000 wide, at 1200 and
    // 4800.
    const double W = Width(), H = Height();
    const Skärmmetrik& m = Metrik();
    auto F = [&m](double d) { return static_cast<double>(Fontstorlek(d) * m.FontFaktor); };
    const QString arial = QStringLiteral("Arial");
    lblFrågan.Move(0.1 * W, 0.15 * H, 0.8 * W, 0.12 * H);
    lblFrågan.SetCaption(QStringLiteral("Ange nummer på uppgiften du vill redigera"));
    lblFrågan.SetFont(arial, F(24));
    txtNummer.Move(0.4 * W, 0.32 * H, 0.13 * W, 0.15 * H);
    txtNummer.SetFont(arial, F(30));
    cmdFortsätt.Move(0.15 * W, 0.6 * H, 0.25 * W, 0.15 * H);
    cmdFortsätt.SetCaption(QStringLiteral("Fortsätt"));
    cmdFortsätt.SetFont(arial, static_cast<double>(m.FontStandard));
    cmdAvbryt.Move(0.6 * W, 0.6 * H, 0.25 * W, 0.15 * H);
    cmdAvbryt.SetCaption(QStringLiteral("Avbryt"));
    cmdAvbryt.SetFont(arial, static_cast<double>(m.FontStandard));
}

void frmRedigeraNummer::cmdFortsätt_Click() {
    // Slot numbers are 0 (the preview's slot) to 120; no other number has
    // texts to edit.
    if (const auto inteTal = IckeTalIRutorna({&txtNummer}, kHeltal)) {
        Dialog().Pip();
        Dialog().Meddelande(*inteTal, Knappar::OK, QStringLiteral("Oj Då !"));
        return;
    }
    const double nr = LäsRutetal(txtNummer.Text(), kHeltal).value_or(0);   // an empty box: slot 0
    // The range is tested on the double, before CByte narrows it, so a number such as 300 is
    // refused here and never reaches the conversion.
    if (nr < 0 || nr > HögstaPlats) {
        Dialog().Pip();
        Dialog().Meddelande(kOgiltigtRedigeraNummer, Knappar::OK, QStringLiteral("Oj Då !"));
        return;
    }
    // Must come before Load: the edit window's Form_Load reads the number for both its texts and
    // its heading.
    RedigeraNummer() = CByte(nr);
    frmRedigera& r = Fönster<frmRedigera>();
    r.Load();
    // Form_Load fills the boxes too; this call makes sure they show the slot just chosen even if
    // the window was loaded already.
    r.VisaTexterna();
    Unload();
    r.Show();
}

// ---------------------------------------------------------------- frmRedigera

frmRedigera::frmRedigera() : Formulär(QStringLiteral("frmRedigera")) {
    // The names of the boxes, by the labels that name them on the window.
    Namnge(txtUppgiftText, {lblUppgiften});
    Namnge(txtSvarText, {lblSvarText});
    Namnge(txtTeckenförklaring, {"Anvisning"});
    Namnge(txtKodFrånSkrivUttryck, {lblRubrikKod});
    cmdFärdig.VidKlick([this] { cmdFärdig_Click(); });
    // Nothing is written back, so whatever was typed in the boxes is dropped.
    cmdAvbryt.VidKlick([this] {
        Fönster<frmLayout>().Show();
        Unload();
    });
    cmdHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.004, 0.46, QStringLiteral("10£")); });
    cmdAllHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.004, 0.46, QStringLiteral("A"), true); });
}

// Replaces the contents of both boxes with the slot's stored texts, so edits not yet written back
// are lost.
void frmRedigera::VisaTexterna() {
    const Uppgiftsplats& p = Plats(RedigeraNummer());
    txtUppgiftText.SetText(TillRedigering(p.Uppgiftstext));
    txtSvarText.SetText(TillRedigering(p.Lösningstext));
}

void frmRedigera::Form_Load() {
    VisaTexterna();

    const Skärmmetrik& m = Metrik();
    const double W = m.FönsterBredd, H = m.FönsterHöjd;
    Move(FönsterVänster(), FönsterÖverkant(), W, H);
    SetCaption(Fönsterrubrik(QStringLiteral("Redigera uppgift ")));
    auto F = [&m](double d) { return static_cast<double>(Fontstorlek(d) * m.FontFaktor); };
    const double standard = static_cast<double>(m.FontStandard);
    const QString arial = QStringLiteral("Arial");

    lblRubrik.Move(0.05 * W, 0.07 * H, 0.8 * W, 0.07 * H);
    lblRubrik.SetFont(arial, F(25));
    lblRubrik.SetForeColor(kBlå);
    lblRubrik.SetCaption(RedigeraRubrik(RedigeraNummer()));
    PlaceraHjälpknappar(cmdHjälp, cmdAllHjälp, 0.03);
    lblUppgiften.Move(0.05 * W, 0.15 * H, 0.3 * W, 0.06 * H);
    lblUppgiften.SetCaption(QStringLiteral("Texten i uppgiften "));
    lblUppgiften.SetFont(arial, F(24));
    lblUppgiften.SetForeColor(kBlå);
    lblSvarText.Move(0.4 * W, 0.15 * H, 0.3 * W, 0.06 * H);
    lblSvarText.SetCaption(QStringLiteral("Texten i svaret "));
    lblSvarText.SetFont(arial, F(24));
    lblSvarText.SetForeColor(kBlå);
    // The three columns share the width without overlapping: question 0.05 to 0.35, answer 0.4 to
    // 0.7, legend 0.72 to 0.96.
    txtUppgiftText.Move(0.05 * W, 0.2 * H, 0.3 * W, 0.6 * H);
    txtUppgiftText.SetFont(arial, F(27));
    txtSvarText.Move(0.4 * W, 0.2 * H, 0.3 * W, 0.6 * H);
    txtSvarText.SetFont(arial, F(27));
    txtTeckenförklaring.Move(0.72 * W, 0.15 * H, 0.24 * W, 0.5 * H);
    txtTeckenförklaring.SetFont(arial, standard * 0.9);
    txtTeckenförklaring.SetBackColor(m.LjusgulFärg);
    txtTeckenförklaring.SetText(Teckenförklaring());
    // The legend is for reading only; locking it keeps the teacher from typing into it by mistake.
    txtTeckenförklaring.SetLocked(true);
    cmdFärdig.Move(0.75 * W, 0.67 * H, 0.15 * W, 0.08 * H);
    cmdFärdig.SetCaption(QStringLiteral("Redigerat klart"));
    cmdFärdig.SetFont(arial, standard);
    cmdAvbryt.Move(0.75 * W, 0.76 * H, 0.15 * W, 0.08 * H);
    cmdAvbryt.SetCaption(QStringLiteral("Avbryt utan att ändra något"));
    cmdAvbryt.SetFont(arial, standard);
    lblRubrikKod.Move(0.05 * W, 0.82 * H, 0.8 * W, 0.06 * H);
    lblRubrikKod.SetCaption(QStringLiteral("Din kodade text från ´´Skriv Formler och ... ´´ "));
    lblRubrikKod.SetFont(arial, F(22));
    lblRubrikKod.SetForeColor(kBlå);
    // The box is only placed and given a font here; its text is left alone, so loading does not
    // overwrite code put there by the formula editor.
    txtKodFrånSkrivUttryck.Move(0.05 * W, 0.85 * H, 0.9 * W, 0.06 * H);
    txtKodFrånSkrivUttryck.SetFont(arial, F(22));
}

// Writes both texts into the slot through the reference, changed or not. The markup is stored as
// typed, without a check that the fraction or root marks belong together.
void frmRedigera::cmdFärdig_Click() {
    Uppgiftsplats& p = Plats(RedigeraNummer());
    p.Uppgiftstext = FrånRedigering(txtUppgiftText.Text());
    p.Lösningstext = FrånRedigering(txtSvarText.Text());
    Fönster<frmLayout>().Show();
    Unload();
}

}  // namespace zok
