#pragma once
// The screen metrics every window sizes itself by: the window size as a
// share of the screen, the offsets of the windows, the shared point sizes and
// the factor applied to design type sizes. The working-drive window computes
// them first; later windows compute parts of them again as they load, so the
// values follow the screen at the moment each window loads. Lengths are
// twips (a screen dot is 15 twips).

#include "core/omvandla.h"
#include "core/yta.h"

#include <QString>

namespace zok {

// The end of every window caption.
inline constexpr const char16_t* kVersionstillägg = u" ZOKX version 2023-08-22";

struct Skärmmetrik {
    Enkel Längdskala = 100;      // window size in percent of the screen
    Enkel Skalfaktor = 1;        // Längdskala / 100
    Långt FönsterHöjd = 0;       // Skalfaktor x screen height, rounded
    Långt FönsterBredd = 0;      // Skalfaktor x screen width, rounded
    Långt Högerflytt = 0;        // left edge of a window, percent of the screen width
    Långt Nedåtflytt = 0;        // top edge of a window, percent of the screen height
    Enkel FontLiten = 0;         // FönsterHöjd / 1400
    Enkel FontMellan = 0;        // FönsterHöjd / 1150
    Enkel FontStor = 0;          // FönsterHöjd / 650
    Enkel FontStandard = 0;      // equal to FontMellan
    // The factor of design type sizes: the smaller of FönsterBredd / 15360
    // and FönsterHöjd / 11520, so a caption keeps one proportion to its
    // control (widths follow the width, heights the height) on every screen.
    Enkel FontFaktor = 0;
    // Screen width and height x 0.93, rounded. Wide: a 16-bit value would
    // overflow on screens wider than 35233 twips (2349 dots).
    Långt SkärmBreddNetto = 0;
    Långt SkärmHöjdNetto = 0;
    Enkel Skärmskala = 0;        // screen width x 0.93 / 15320
    // The type-size counterpart of Skärmskala: the smaller of it and screen
    // height x 0.93 / 11490, for windows that scale design sizes by the
    // screen rather than by FontFaktor.
    Enkel Typskala = 0;
    // The pale yellow of text boxes and pictures; the start menu sets it
    // again on every load.
    Färg LjusgulFärg{254, 254, 200};
};

Skärmmetrik& Metrik();

// The screen a window sizes itself by, in twips: the room of a window as
// large as the screen (Fönsterrum, platform/skarm.h), which is the whole
// screen until the window manager's frame is known and the screen's
// proportions kept after, so that such a window, frame and title bar
// included, lies whole on the work area.
double SkärmBredd();
double SkärmHöjd();

// Skalfaktor from Längdskala, then FönsterHöjd and FönsterBredd.
void BeräknaFönstermått();
// The same for a 4 : 3 window (FönsterBredd = FönsterHöjd x 1.33333): as
// high as the screen, or on a screen narrower than 4 : 3 as wide as it.
void BeräknaFyraTredjedelsmått();
// FontFaktor: the smaller of FönsterBredd / 15360 and FönsterHöjd / 11520.
void BeräknaFontFaktor();
// The factor of design type sizes for an area bredd x höjd twips laid out
// as a share of a 15360 x 11520 screen: the smaller of the two ratios.
double Typfaktor(double bredd, double höjd);
// FontLiten, FontStor, FontMellan and FontStandard from FönsterHöjd (no rounding).
void BeräknaTypstorlekar();
// FontLiten alone (the start menu recomputes only this one).
void BeräknaFontLiten();
// SkärmBreddNetto, SkärmHöjdNetto, Skärmskala and Typskala from the screen.
void BeräknaNettomått();

// The left and top edge of a main window: Högerflytt and Nedåtflytt percent
// of the screen.
double FönsterVänster();
double FönsterÖverkant();

// Back to the values at program start (tests).
void ÅterställMetrik();

}  // namespace zok
