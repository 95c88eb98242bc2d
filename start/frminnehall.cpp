/*
 * Turns one topic into a printed listing of its exercise types. The window offers 66 topics and
 * two kinds of description; cmdFortsätta_Click checks the choice, lets SkrivInnehållsförteckning
 * generate the slots under one listing flag, fills in the layout settings and hands over to the
 * layout window. The flag is shared state that outlives the window, so LämnaInnehållsläget must
 * run before ordinary exercises are generated. The window unloads only when the layout window
 * accepts the handover.
 */
#include "start/frminnehall.h"

#include "core/dispatcher.h"
#include "core/figurskala.h"
#include "core/layoutinstallningar.h"
#include "core/momenttabell.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "platform/dialoger.h"
#include "platform/fonstermatt.h"
#include "start/frmmoment.h"
#include "start/frmvalkommen.h"
#include "start/layoutvag.h"
#include "start/ram.h"
#include "typeset/sidskrivare.h"

#include <algorithm>

namespace zok {

namespace {

const QString kArial = QStringLiteral("Arial");

// The date and the time in short form cut to eleven characters: the date
// (YYYY-MM-DD) and a blank.
QString DatumOchTid() { return (KortDatum() + QStringLiteral(" ")).left(11); }

}  // namespace

// Clears both flags, whichever of them SkrivInnehållsförteckning last set; with no listing made
// the call changes nothing.
void LämnaInnehållsläget() {
    Flaggor().KortBeskrivning = false;
    Flaggor().DetaljeradBeskrivning = false;
}

// Sets exactly one of the two flags, and does so before the loop, because the generator runs under
// them. Type k goes to slot k: a topic with 12 types fills slots 1 to 12 and leaves the count at
// 12. A topic without types skips the loop and leaves the count at 0.
void SkrivInnehållsförteckning(Byte moment, bool detaljerad) {
    Flaggor().KortBeskrivning = !detaljerad;
    Flaggor().DetaljeradBeskrivning = detaljerad;
    const int n = Moment().AntalIMomentet(moment);
    for (int k = 1; k <= n; ++k) {
        const Byte nr = TillByte(k);
        KörUppgift(moment, nr, nr, false);
        Plats(k).Uppgiftsmoment = moment;
        Plats(k).Uppgiftsnummer = nr;
    }
    Valda().AntalValda = TillByte(n);
}

frmInnehåll::frmInnehåll() : Formulär(QStringLiteral("frmInnehåll")) {
    cmdFortsätta.VidKlick([this] { cmdFortsätta_Click(); });
    cmdBacka.VidKlick([this] { cmdBacka_Click(); });
    cmdAvsluta.VidKlick([] { FrågaOmAvslut(); });
    cmdHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.01, 0.46, QStringLiteral("8£")); });
    cmdAllHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.01, 0.46, QStringLiteral("A"), true); });
}

void frmInnehåll::Form_Load() {
    TillämpaRam(*this, QStringLiteral("Se innehållet i ZOKX "));
    const Skärmmetrik& m = Metrik();
    const double FB = m.FönsterBredd, FH = m.FönsterHöjd;
    auto Storlek = [&m](double d) { return static_cast<double>(Fontstorlek(d) * m.FontFaktor); };

    FormaHuvudrubrik(lblRubrik, QStringLiteral("  Utskrift av momentens innehåll "), 0.05 * FB, 0.06 * FH, 0.78 * FB,
                     0.07 * FH);
    fraVäljMoment.Move(0.05 * FB, 0.16 * FH, 0.9 * FB, 0.61 * FH);
    fraVäljMoment.SetCaption(QStringLiteral("Klicka på det moment du vill se/skriva ut"));
    fraVäljMoment.SetFont(kArial, Storlek(26));
    fraVäljMoment.SetForeColor(kBlå);

    FyllMomenttabell();
    // r is the row pitch and o a small offset: with FH = 9000 they are 300 and 36, which puts the
    // top of the first row at 336.
    const Långt r = CLng(FH / 30), o = CLng(0.004 * FH);
    // An option reaches down to the next row and across to the next column,
    // a dot short of each (and within the frame): no option lies over
    // another.
    constexpr double kPunkt = 15;
    // Left edges of the four columns as shares of FB; the fifth value is the right limit, equal to
    // the frame's width of 0.9 * FB.
    const double kolumner[] = {0.03, 0.25, 0.46, 0.7, 0.9};
    for (int i = 1; i <= 66; ++i) {
        // f is the first topic in the column of topic i. The columns hold 17, 17, 17 and 15
        // topics: topic 20 gives f = 18 and column 1, so it lies in the third row, at 3 * r + o.
        const int f = i <= 17 ? 1 : i <= 34 ? 18 : i <= 51 ? 35 : 52;
        const int kolumn = i <= 17 ? 0 : i <= 34 ? 1 : i <= 51 ? 2 : 3;
        const double vänster = kolumner[kolumn];
        // With these edges the column gap decides, not FB / 3.6: the widest gap is 0.24 * FB
        // against about 0.278 * FB.
        const double bredd = std::min(FB / 3.6, (kolumner[kolumn + 1] - vänster) * FB - kPunkt);
        Alternativ& a = Optmom(i);
        a.Move(CLng(vänster * FB), (i - f + 1) * r + o, bredd, std::min(FH / 25, static_cast<double>(r) - kPunkt));
        a.SetCaption(Txt(i, QStringLiteral(" "), Moment().Momentnamn(i), QStringLiteral(" ("),
                         Moment().AntalIMomentet(i), QStringLiteral(")")));
        a.SetFont(kArial, Storlek(19));
    }
    Optmom(43).SetEnabled(false);
    Optmom(44).SetEnabled(false);

    fraVal.Move(0.44 * FB, 0.771 * FH, 0.25 * FB, 0.11 * FH);
    fraVal.SetCaption(QStringLiteral("Välj utskrift"));
    fraVal.SetFont(kArial, Storlek(21));
    fraVal.SetForeColor(kBlå);
    const double rb = fraVal.Width(), rh = fraVal.Height();
    // It ends a dot above the option below it.
    optKort.Move(0.1 * rb, 0.25 * rh, 0.8 * rb, 0.25 * rh - 15);
    optKort.SetCaption(QStringLiteral("Kort beskrivning"));
    optKort.SetFont(kArial, Storlek(21));
    OptDetalj.Move(0.1 * rb, 0.5 * rh, 0.85 * rb, 0.35 * rh);
    OptDetalj.SetCaption(QStringLiteral("Kort  +  Mer detaljerad beskrivning"));
    OptDetalj.SetFont(kArial, Storlek(21));
    // A starting choice is needed, since cmdFortsätta_Click reads only optKort and takes an unset
    // one as detailed.
    optKort.SetValue(true);

    PlaceraHjälpknappar(cmdHjälp, cmdAllHjälp, 0.05);
    PlaceraKnapp(cmdBacka, QStringLiteral("Till föregående meny"), 0.05, 0.46, 0.15);
    PlaceraKnapp(cmdAvsluta, QStringLiteral("Avsluta programmet"), 0.05, 0.63, 0.15);
    PlaceraKnapp(cmdFortsätta, QStringLiteral("Fortsätta"), 0.79, 0.8, 0.15);
}

void frmInnehåll::cmdFortsätta_Click() {
    namespace lf = layoutfönstret;
    Layoutinställningar& l = Layout();
    l.FrånInnehåll = true;
    lf::LåsSvarsrutor();

    int T = 0;
    for (int i = 1; i <= 66 && T == 0; ++i)
        if (Optmom(i).Value()) T = i;
    if (T == 0) {
        Dialog().Pip();
        Dialog().Meddelande(QStringLiteral("Du måste klicka på något momentnummer!  "));
        return;
    }
    const Byte moment = TillByte(T);
    Sidor().AktuelltMoment = moment;
    const bool detaljerad = !optKort.Value();
    // An empty topic is refused before the slots or the selection count are touched.
    if (Moment().AntalIMomentet(moment) == 0) {
        Dialog().Pip();
        Dialog().Meddelande(QStringLiteral("Detta är ett moment, som inte fått några uppgifter ännu "));
        return;
    }
    SkrivInnehållsförteckning(moment, detaljerad);

    l.Huvudrubrik = QStringLiteral("Alla uppgifter på ") + Moment().Momentnamn(moment).toLower() +
                    QStringLiteral(" ") + DatumOchTid();
    // The settings get numbers and the layout window's fields get the same values as text, so a
    // change to a size or a column count has to be made in both places.
    l.AntalKolumnerFrågor = 2;
    l.AntalKolumnerSvar = 2;
    l.Typsnitt = QStringLiteral("Times New Roman");
    l.TypstorlekFrågor = 10;
    l.TypstorlekSvar = 10;

    lf::TypstorlekFrågor(QStringLiteral(" 10"));
    lf::TypstorlekSvar(QStringLiteral(" 10"));
    lf::KolumnerFrågor(QStringLiteral("  2"));
    lf::KolumnerSvar(QStringLiteral("  2"));
    lf::Huvudrubrik(l.Huvudrubrik);
    lf::PedagogisktRubrik(QStringLiteral("I pedagogisk ordning"));
    lf::Underrubrik(QStringLiteral("I pedagogisk ordning"));
    lf::TimesNewRoman(true);
    l.KolumnLäge = true;
    lf::VäljKolumner();
    lf::BaraKolumner();
    lf::DöljRedigera();
    if (!lf::Visa()) return;
    l.FrånInnehåll = true;
    Unload();
}

void frmInnehåll::cmdBacka_Click() {
    frmVälkommen& meny = Fönster<frmVälkommen>();
    meny.Load();
    meny.Show();
    meny.OptUppgifter.SetValue(true);
    meny.optKoefficienter.SetValue(false);
    Unload();
}

}  // namespace zok
