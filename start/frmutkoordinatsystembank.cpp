/*
 * Draws fixed samples from the shared figure object UtKoordinatsystem(), one for each test button,
 * and lays the bench out as picture, button column and text column. Form_Load registers two
 * surfaces: the picture box through SättUt and the text box through SättFönsteryta. Handlers that
 * draw a figure go through Bild(), which makes the picture box current again; the scale tests
 * write to the surface that Fönstertext() finds. Form_Unload must withdraw the text surface,
 * because the figure object keeps a pointer to it.
 */
#include "start/frmutkoordinatsystembank.h"

#include "core/omvandla.h"
#include "core/taltext.h"
#include "core/utyta.h"
#include "figures/utkoordinatsystem.h"
#include "platform/fonsterram.h"
#include "platform/fonstermatt.h"
#include "start/frmvalkommen.h"

#include <cmath>

namespace zok {

frmUtKoordinatsystemBänk::frmUtKoordinatsystemBänk() : Formulär(QStringLiteral("frmUtKoordinatsystem")) {
    cmdTestaSkalindelning.VidKlick([this] { cmdTestaSkalindelning_Click(); });
    cmdBacka.VidKlick([this] { cmdBacka_Click(); });
    cmdTallinje.VidKlick([] {});
    cmdTestaRutblad.VidKlick([this] { cmdTestaRutblad_Click(); });
    cmdKollaP1P2.VidKlick([this] { cmdKollaP1P2_Click(); });
    Command1.VidKlick([this] { Command1_Click(); });
    cmdNySkala.VidKlick([this] { cmdNySkala_Click(); });
    cmdTestaPunktK2.VidKlick([this] { cmdTestaPunktK2_Click(); });
    cmdKoordinatsystemFlexibelt.VidKlick([this] { cmdKoordinatsystemFlexibelt_Click(); });
    Command2.VidKlick([] { AvslutaProgrammet(); });
}

void frmUtKoordinatsystemBänk::Form_Load() {
    const double SW = SkärmBredd(), SH = SkärmHöjd();
    Move(0, 0, SW, SH);
    SetCaption(QStringLiteral("UtKoordinatsystem"));
    // The columns are shares of the screen width: picture 0 to 0.64, buttons 0.65 to 0.81, text
    // 0.82 to 1. Widening one means moving its neighbours.
    pctBildruta.Move(0, 0, 0.64 * SW, 0.92 * SH);
    pctFönstertext.Move(0.82 * SW, 0, 0.18 * SW, 0.92 * SH);
    struct Rad {
        Knapp& knapp;
        const char16_t* text;
    };
    const Rad rader[] = {
        {cmdTestaSkalindelning, u"Testa Skalindelning"},
        {cmdTallinje, u"Testa Tallinjen"},
        {cmdTestaRutblad, u"Testa Rutblad"},
        {cmdKollaP1P2, u"Kolla linje mellan P1 och P2"},
        {Command1, u"Koordsyst3"},
        {cmdNySkala, u"Ny skalindelning"},
        {cmdTestaPunktK2, u"Testa punkt K2"},
        {cmdKoordinatsystemFlexibelt, u"Testa flexibelt koordinatsystem"},
        {cmdBacka, u"Tillbaka till Välkommen"},
        {Command2, u"Avbryt"},
    };
    double topp = 0.02 * SH;
    // Rows follow the order of the table. With ten of them the last top is 0.02 + 9 * 0.075 =
    // 0.695 SH, so the column ends at 0.755 SH.
    for (const Rad& r : rader) {
        r.knapp.Move(0.65 * SW, topp, 0.16 * SW, 0.06 * SH);
        r.knapp.SetCaption(QString::fromUtf16(r.text));
        topp += 0.075 * SH;
    }
    Yta& bild = pctBildruta.Bild();
    SättUt(&bild);
    bild.SetFontName(QStringLiteral("arial"));
    bild.SetFontSize(20);
    Yta& text = pctFönstertext.Bild();
    text.SetFontName(QStringLiteral("Arial"));
    text.SetFontSize(10);
    UtKoordinatsystem().SättFönsteryta(&text);
}

void frmUtKoordinatsystemBänk::Form_Unload() {
    // Withdraws the pointer only if it is still this window's own; a surface registered later by
    // another window stays in place.
    if (UtKoordinatsystem().Fönsteryta() == &pctFönstertext.Bild()) UtKoordinatsystem().SättFönsteryta(nullptr);
}

Yta& frmUtKoordinatsystemBänk::Fönstertext() {
    Yta* yta = UtKoordinatsystem().Fönsteryta();
    // The text box stands in when no surface is registered, so callers get a valid reference
    // either way.
    return yta ? *yta : pctFönstertext.Bild();
}

// Called at the start of a drawing, since another window may have redirected Ut() in the meantime.
// It does not clear the box; handlers that need an empty one call Cls themselves.
Yta& frmUtKoordinatsystemBänk::Bild() {
    Yta& bild = pctBildruta.Bild();
    SättUt(&bild);
    return bild;
}

void frmUtKoordinatsystemBänk::cmdTestaSkalindelning_Click() {
    Yta& ut = Ut();
    const float övre = 20.1f, undre = -2.0f;
    const Byte antal = 15;
    const auto rad = [](Yta& yta, const QString& text, auto v) {
        yta.Print(text, true);
        PrintTal(yta, v, false);
    };
    rad(ut, QStringLiteral("Övre = "), övre);
    rad(ut, QStringLiteral("Undre = "), undre);
    rad(ut, QStringLiteral("AntalSteg = "), static_cast<int>(antal));
    const float st = SkalSteg(undre, övre, antal);
    PrintTal(ut, st, false);
    // A zero step would break the logarithm and the divisions below.
    if (st == 0) return;
    // The leading digit of the step: 1, 2 or 5.
    const double tiopot = std::pow(10.0, std::floor(std::log10(double(st)) + 1e-6));
    const long c = std::lround(double(st) / tiopot);

    double v = övre;
    // Rounds the upper limit up to a whole multiple of the step, working on its absolute value.
    // With a step of 2, 20.1 gives 10 steps, that is 20, which is too low and becomes 22; a limit
    // of -3 would become -2.
    double u = CLng(std::abs(v) / st) * double(st);
    if (v >= 0 && u < std::abs(v)) u += st;
    if (v < 0 && u > std::abs(v)) u -= st;
    if (v < 0) u = -u;
    ut.PrintNyRad();
    ut.PrintNyRad();

    v = undre;
    const Långt q = CLng(std::abs(v) / st);
    rad(ut, QStringLiteral("Slask = "), q);
    double l = q * double(st);
    // A negative lower limit is moved away from zero, so that it lies on or below the wanted
    // value: with a step of 2, -2 stays -2 and -3 would become -4.
    if (v < 0 && l < std::abs(v)) l += st;
    if (v < 0) l = -l;
    const Långt m = CLng((u - l) / st);
    rad(ut, QStringLiteral("Antal steg till slut = "), m);

    Yta& fönster = Fönstertext();
    fönster.SetFontSize(15);
    fönster.SetFontName(QStringLiteral("Arial"));
    // Bold marks fall on every fifth multiple for steps that start with 1 or 2 and on every fourth
    // for 5, so steps of 1, 2 and 5 give bold values 5, 10 and 20 apart.
    const int period = (c == 1 || c == 2) ? 5 : 4;
    const Långt k0 = CLng(l / st);
    rad(fönster, QStringLiteral("Startvärde = "), k0);
    // Both ends are included, so m steps give m + 1 values. From -2 to 22 in steps of 2, m is 12
    // and k0 is -1; adding k0 counts the period from zero, which makes 0, 10 and 20 bold.
    for (Långt j = 0; j <= m; ++j) {
        fönster.SetFontBold(std::abs(j + k0) % period == 0);
        fönster.Print(TalTillSträng(j * double(st) + l, 5, false));
    }
    fönster.SetFontBold(false);
}

void frmUtKoordinatsystemBänk::cmdBacka_Click() {
    TillbakaTillStartmenyn(*this);
}

void frmUtKoordinatsystemBänk::cmdTestaRutblad_Click() {
    Yta& ut = Bild();
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    ut.SetCurrentX(500);
    ut.SetCurrentY(500);
    k.RutBlad(4500, 7, 5);
    // The calls below repeat the 4500, 7, 5 given to RutBlad, so that they refer to the same grid;
    // change them together.
    k.SkrivRB(4500, 7, 5, QStringLiteral("10"), 3, 2);
    k.SkrivRB(4500, 7, 5, QStringLiteral("3"), 4, 2);
    k.SkrivRB(4500, 7, 5, QStringLiteral("4"), 3, 3);
    k.SkrivRB(4500, 7, 5, QStringLiteral("2"), 4, 3);
    k.SkrivRB(4500, 7, 5, QStringLiteral("+"), 2, 3);
    k.LinjeRB(4500, 7, 5, 1, 2.95, 4, 2.95, 10);
    // Each index text is its own position number, which shows where each of the eight positions
    // lands.
    for (int p = 1; p <= 8; ++p) k.IndexRB(4500, 7, 5, 4, 3, p, QString::number(p));
    k.RamaInRutaRB(4500, 7, 5, 1, 1);
}

void frmUtKoordinatsystemBänk::cmdKollaP1P2_Click() {
    pctBildruta.Cls();
    Bild();
    UtKoordinatsystem().Koordinatsystem(7000, 12, -6, 6, -6, 6);
    // Repeats the size and axis limits of the call above; with other values the line would not
    // match the axes.
    UtKoordinatsystem().LinjeP1P2(7000, 12, -6, 6, -6, 6, 2, 3, -3, 5);
}

void frmUtKoordinatsystemBänk::Command1_Click() {
    Yta& ut = Bild();
    ut.SetFontSize(25);
    ut.SetCurrentX(200);
    ut.SetCurrentY(200);
    UtKoordinatsystem().Koordinatsystem3(7000, 16, 6, 16, -25, -1);
}

void frmUtKoordinatsystemBänk::cmdNySkala_Click() {
    Yta& fönster = Fönstertext();
    fönster.SetFontName(QStringLiteral("Times new roman"));
    fönster.SetFontSize(14);
    UtKoordinatsystem().SkalData(-0.26, 0.26, 10);
}

void frmUtKoordinatsystemBänk::cmdTestaPunktK2_Click() {
    Bild();
    UtKoordinatsystem().Koordinatsystem(7000, 7, -1, 6, -1, 6);
}

void frmUtKoordinatsystemBänk::cmdKoordinatsystemFlexibelt_Click() {
    pctBildruta.Cls();
    Yta& ut = Bild();
    ut.SetCurrentX(500);
    ut.SetCurrentY(500);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    k.Koordinatsystem(5000, 15, -14, 8, -10, 10);
    // Both curves repeat the 5000 and the 15, -14, 8, -10, 10 of the axes drawn just before, so
    // that they share one scale.
    k.FunktionsKurva(QStringLiteral("L"), 5000, 2, 5, 0, 0, 0, 0, 15, -14, 8, -10, 10);
    k.FunktionsKurva(QStringLiteral("l"), 5000, 1000, -3, 0, 0, 0, 0, 15, -14, 8, -10, 10);
}

}  // namespace zok
