/*
 * Passes a selection window's proposals on to the layout window and keeps a record of them. Most
 * functions write twice, first to g_förslag and then to the control, so the two agree until the
 * teacher or other code changes the control. Visa comes after the writes and brings the window up.
 */
#include "start/layoutvag.h"

#include "output/frmlayout.h"
#include "output/frmsidor.h"

namespace zok {

namespace {
Layoutförslag g_förslag;

// Touching a control of the layout window loads it, hidden, when it is not
// loaded: its load handler then runs before the write.
frmLayout& L() { return Fönster<frmLayout>(); }
}  // namespace

Layoutförslag& LayoutFörslag() { return g_förslag; }
// Clears the record only; the controls keep what was written to them.
void ÅterställLayoutförslag() { g_förslag = Layoutförslag{}; }

namespace layoutfönstret {

void Huvudrubrik(const QString& text) {
    g_förslag.TxtHuvudrubrik = text;
    L().TxtHuvudrubrik.SetText(text);
}
void Underrubrik(const QString& text) {
    g_förslag.txtUnderRubrik = text;
    L().txtUnderRubrik.SetText(text);
}
void KolumnerFrågor(const QString& text) {
    g_förslag.txtAntalKolumnerFrågor = text;
    L().txtAntalKolumnerFrågor.SetText(text);
}
void KolumnerSvar(const QString& text) {
    g_förslag.txtAntalKolumnerSvar = text;
    L().txtAntalKolumnerSvar.SetText(text);
}
void TypstorlekFrågor(const QString& text) {
    g_förslag.txtTypStorlekFrågor = text;
    L().txtTypStorlekFrågor.SetText(text);
}
void TypstorlekSvar(const QString& text) {
    g_förslag.txtTypstorlekSvar = text;
    L().txtTypstorlekSvar.SetText(text);
}

void VäljKolumner() {
    g_förslag.läge = Layoutförslag::Läge::Kolumner;
    L().OptKolumner.SetValue(true);
    L().OptKolumner.SetEnabled(true);
}

void VäljEnITaget() {
    g_förslag.läge = Layoutförslag::Läge::EnITaget;
    L().OptEnITaget.SetValue(true);
}

void TimesNewRoman(bool medListan) {
    const QString times = QStringLiteral("Times New Roman");
    g_förslag.cmbFontval = times;
    L().cmbFontval.SetText(times);
    if (!medListan) return;
    // Counts three more at each call with the list, so two such calls give 6.
    g_förslag.TillagdaTypsnitt += 3;
    L().FyllTypsnittslistan();
}

void VäljPedagogiskt() {
    g_förslag.Pedagogiskt = true;
    L().optPedagogiskt.SetValue(true);
    L().optSlumpat.SetValue(false);
}

void PedagogisktRubrik(const QString& text) {
    g_förslag.PedagogisktRubrik = text;
    L().optPedagogiskt.SetCaption(text);
}

void LåsSvarsrutor() {
    g_förslag.SvarsrutorLåsta = true;
    L().txtAntalKolumnerSvar.SetEnabled(false);
    L().txtTypstorlekSvar.SetEnabled(false);
}

void BaraKolumner() {
    g_förslag.BaraKolumner = true;
    frmLayout& l = L();
    // OptKolumner is not in this list and keeps its state; VäljKolumner is what enables it.
    for (Alternativ* a : {&l.OptOH, &l.OptEnITaget, &l.OptOmönstrat, &l.OptRandig, &l.OptRutig}) a->SetEnabled(false);
}

void DöljRedigera() {
    g_förslag.RedigeraDold = true;
    // This restriction applies to the page window, not the layout window, so L() is not used.
    Fönster<frmSidor>().cmdRedigera.SetVisible(false);
}

bool Visa() {
    // Counts requests, not openings: two calls in a row give 2 even if the window stayed open.
    ++g_förslag.Visningar;
    L().Load();
    L().Show();
    return true;
}

}  // namespace layoutfönstret

}  // namespace zok
