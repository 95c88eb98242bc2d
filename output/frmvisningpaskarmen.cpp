/*
 * Lays out the window for the size and place of the program's windows and applies what is typed
 * there. Form_Load works out every position and type size from the shared Metrik() and writes its
 * current values into the three boxes. Both buttons send the boxes through LäsFälten, which
 * changes Metrik() only when all three values are accepted. A window takes its measures while it
 * loads, so after a change the handlers unload and load a window again before showing it.
 */
#include "output/frmvisningpaskarmen.h"

#include "core/figurskala.h"
#include "core/rutetal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "output/utram.h"
#include "platform/dialoger.h"
#include "platform/fonstermatt.h"

#include <cmath>
#include <initializer_list>

namespace zok {

namespace {


// A field's number (LäsRutetal; an empty field 0); a number beyond the
// double range is out of every range.
double Fälttal(const QString& text, Talform form = kDecimaltal) { return LäsRutetal(text, form).value_or(0); }

}  // namespace

// The limits come from the constants LäsFälten checks against, so the message follows if they
// change; the casts print 10 and 200 without decimals.
QString LängdskalaUtanförText() {
    return Txt("Längdskalan kan vara från ", static_cast<int>(kMinstaLängdskala), " till ",
               static_cast<int>(kStörstaLängdskala), " procent av skärmmåtten. ");
}

QString FlyttUtanförText() {
    return Txt("Högerflytt och nedåtflytt kan vara från -", static_cast<int>(kStörstaFlytt), " till ",
               static_cast<int>(kStörstaFlytt), " procent. ");
}

void ÖppnaVisningPåSkärmen() { Fönster<frmVisningPåSkärmen>().Show(); }

frmVisningPåSkärmen::frmVisningPåSkärmen() : Formulär(QStringLiteral("frmVisningPåSkärmen")) {
    // The names of the boxes, by the labels that name them on the window.
    Namnge(txtProcent, {lblProcent});
    Namnge(txtHöger, {lblProcentHöger});
    Namnge(txtNer, {lblProcentNer});
    cmdProva.VidKlick([this] { cmdProva_Click(); });
    cmdBacka.VidKlick([this] { cmdBacka_Click(); });
    cmdAvsluta.VidKlick([] { FrågaOmAvslut(); });
}

void frmVisningPåSkärmen::Form_Load() {
    // 1-3
    TillämpaRam(*this, QStringLiteral("Justera fönstren "));
    const Skärmmetrik& m = Metrik();
    const double W = m.FönsterBredd, H = m.FönsterHöjd;
    // Type sizes are given as design sizes and multiplied by FontFaktor, so they follow the screen
    // as the positions do.
    auto F = [&m](double d) { return static_cast<double>(Fontstorlek(d) * m.FontFaktor); };
    const double standard = static_cast<double>(m.FontStandard);
    const QString arial = QStringLiteral("Arial");

    // 4
    lblHuvudrubrik.Move(0.12 * W, 0.15 * H, 0.7 * W, 0.08 * H);
    lblHuvudrubrik.SetCaption(QStringLiteral("Ändra menyernas storlek och placering på skärmen"));
    lblHuvudrubrik.SetFont(QStringLiteral("Comic Sans MS"), F(30));
    lblHuvudrubrik.SetForeColor(kBlå);
    struct Rad {
        Etikett& etikett;
        Textruta& fält;
        double topp;
        const char16_t* text;
    };
    // The third value is the row's top as a share of the window height: 0.3 puts a row at 3000
    // when H is 10000.
    const Rad rader[] = {
        {lblProcent, txtProcent, 0.3, u"Längdskala i procent av skärmmåtten "},
        {lblProcentHöger, txtHöger, 0.4, u"Högerflytt i procent av bredden "},
        {lblProcentNer, txtNer, 0.5, u"Nedåtflytt i procent av höjden "},
    };
    for (const Rad& r : rader) {
        r.etikett.Move(0.12 * W, r.topp * H, 0.3 * W, 0.03 * H);
        r.etikett.SetCaption(QString::fromUtf16(r.text));
        r.etikett.SetFont(arial, F(24));
        r.etikett.SetForeColor(kBlå);
        r.fält.Move(0.4 * W, r.topp * H, 0.05 * W, 0.04 * H);
        r.fält.SetFont(arial, F(28));
    }
    struct Knapprad {
        Knapp& k;
        double vänster, topp;
        const char16_t* text;
    };
    // Left and top are shares of the window. cmdProva starts at 0.53 of the width, clear of the
    // boxes, which end at 0.45.
    for (const Knapprad& k : {Knapprad{cmdAvsluta, 0.8, 0.05, u"Avsluta programmet"},
                              Knapprad{cmdBacka, 0.8, 0.15, u"Tillbaka till Välkomsmenyn"},
                              Knapprad{cmdProva, 0.53, 0.38, u"Prova dina nya värden"}}) {
        k.k.Move(k.vänster * W, k.topp * H, 0.15 * W, 0.08 * H);
        k.k.SetCaption(QString::fromUtf16(k.text));
        k.k.SetFont(arial, standard);
    }
    // Written as the box reads it back: the same single, with a decimal comma.
    txtProcent.SetText(Rutetext(m.Längdskala));
    txtHöger.SetText(Txt(m.Högerflytt));
    txtNer.SetText(Txt(m.Nedåtflytt));
}

bool frmVisningPåSkärmen::LäsFälten() {
    // The length scale may have decimals; the moves are whole percents.
    auto inteTal = IckeTalIRutorna({&txtProcent});
    // The whole-number check runs only when the scale passed, so one message is shown at a time.
    if (!inteTal) inteTal = IckeTalIRutorna({&txtHöger, &txtNer}, kHeltal);
    if (inteTal) {
        Dialog().Pip();
        Dialog().Meddelande(*inteTal, Knappar::OK, kVisningRubrik);
        return false;
    }
    // Fälttal gives 0 for text it cannot read, so the texts must have been checked before this
    // point.
    const double skala = Fälttal(txtProcent.Text());
    const double höger = Fälttal(txtHöger.Text(), kHeltal);
    const double ner = Fälttal(txtNer.Text(), kHeltal);
    // Written as "not inside the range" so that a value that compares false with everything is
    // refused too. The bounds themselves pass: 10 and 200 are accepted, 9,5 is not.
    if (!(skala >= kMinstaLängdskala && skala <= kStörstaLängdskala)) {
        Dialog().Pip();
        Dialog().Meddelande(LängdskalaUtanförText(), Knappar::OK, kVisningRubrik);
        return false;
    }
    if (!(std::fabs(höger) <= kStörstaFlytt && std::fabs(ner) <= kStörstaFlytt)) {
        Dialog().Pip();
        Dialog().Meddelande(FlyttUtanförText(), Knappar::OK, kVisningRubrik);
        return false;
    }
    // Nothing is stored until all three values have passed, so a refusal never leaves a new scale
    // beside old moves.
    Skärmmetrik& m = Metrik();
    m.Längdskala = CSng(skala);
    m.Högerflytt = CLng(höger);
    m.Nedåtflytt = CLng(ner);
    return true;
}

void frmVisningPåSkärmen::cmdProva_Click() {
    if (!LäsFälten()) return;
    Skärmmetrik& m = Metrik();
    // The standard type size follows the length scale: at 80 it becomes 80 percent of FontMellan.
    // It must be set before Load, because Form_Load reads it for the button texts.
    m.FontStandard = m.FontMellan * m.Längdskala / 100;
    Unload();
    Load();
    Show();
}

// The start menu is looked up before the boxes are read, so when it cannot be had the settings
// stay unchanged and this window stays open.
void frmVisningPåSkärmen::cmdBacka_Click() {
    Formulär* meny = FönsterEllerMeddelande(QStringLiteral("frmVälkommen"));
    if (!meny) return;
    if (!LäsFälten()) return;
    Unload();
    // The start menu loads afresh, so it takes the new size.
    meny->Unload();
    meny->Load();
    meny->Show();
}

}  // namespace zok
