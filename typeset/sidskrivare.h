#pragma once
// The page writer: one question or answer page of the chosen exercises
// (slots 1..AntalValda) on Ut(). A page carries its frame, the column
// lines, a one-line notice, the main heading ("Facit - " before it on
// answer sheets), the sub-heading and the page number, then the exercises
// down the columns, each with its bold label, its figure and its typeset
// rows. The other layouts of the layout flags change the page: squared,
// lined and plain test sheets (a text column of a third of the frame and
// room for the pupils' work), one exercise at a time on the screen, and the
// single picture on paper.
//
// Pages form a chain: page 1 starts at slot 1 and a page that overflows
// records where the next one starts, so pages are drawn from page 1 on.

#include "core/falt.h"
#include "core/omvandla.h"

#include <QString>

namespace zok {

inline constexpr int HögstaSida = 100;
// The reference width of the text frame in twips.
inline constexpr Heltal Textbredd = 9000;

// Draws the figure of an exercise on Ut(), from the surface's current
// position (the top left corner of the figure's square) within the width
// Bredd. The page writer keeps the surface state and the layout flags of
// the page across the call, so whatever the figure leaves changed there
// does not reach the text after it. The standard drawer is the dispatcher
// (KörUppgift); tests install one that records the calls.
class Figurritare {
public:
    virtual ~Figurritare();
    // Figur is "f" (question figure) or "s" (answer figure); ParameterF is
    // the question figure's data, ParameterS the answer figure's.
    virtual void RitaFigur(Byte Moment, Byte Nummer, Byte Plats, const QString& Figur,
                           const QString& ParameterF, const QString& ParameterS, float Bredd) = 0;
};
// Installs a figure drawer (nullptr: back to the dispatcher) and returns the
// one installed before (nullptr when it was the dispatcher). The caller
// keeps ownership.
Figurritare* SättFigurritare(Figurritare* ritare);

// The page writer's state of the run.
struct Sidläge {
    // Slot of the first exercise of each page; entry 1 is 1, entry p + 1 is
    // written when page p overflows.
    Fält<Byte, 0, HögstaSida> FörstaUppgiftPåSida;
    // The last chosen exercise has been placed. The caller clears it before
    // each page.
    bool AllaUppgifterSkrivna = false;
    // The page window's next-page button: on after a page that overflowed,
    // off after any other.
    bool NästaSidaAktiv = false;

    // Left edge of column k in entry k, entry n + 1 the right edge of the
    // last column (of the page drawn last).
    Fält<Heltal, 0, 10> KolumnX;
    // An exercise text of the page had more than 25 rows.
    bool FörMångaRader = false;
    // All questions must fit on one page; FickIntePlats tells that they did
    // not (the page window reads and clears it).
    bool EnSidaKrav = false;
    bool FickIntePlats = false;
    // Indent of the exercises in twips.
    Heltal Indrag = 150;

    // Set by the windows that own them.
    Byte AktuelltMoment = 0;          // the topic chosen in the topic list
    Heltal BildStorlekMm = 150;       // side of the graph tool's picture on paper
    Heltal BildMmHöger = 25;          // its distance from the paper's left edge
    Heltal BildMmNedåt = 25;          // its distance from the paper's top
};
Sidläge& Sidor();
void ÅterställSidor();

// Draws page SidNummerIn (1..100) of the sheet Utdata().Blankett names ("f"
// question sheet, "s" answer sheet; "F" and "S" are taken as these) on Ut()
// at the scale SkalaIn (1 on paper). PåPrinterIn tells that Ut() is paper:
// the page is then not cleared first and no message is shown for too wide
// or too long texts. A figure that throws is left out: its exercise keeps
// its place and text, and at the end of the page (on paper too) a message
// names the exercises whose figures could not be drawn. The column count of
// the sheet must be 1 to 9.
void SkrivEnSida(long SidNummerIn, double SkalaIn, bool PåPrinterIn);

// The text an answer sheet shows for slot i. On paper the answer-sheet
// choice applies: answers only (Svarstext), or the worked solution only for
// the first of consecutive slots of one exercise type; otherwise, and
// always on the screen, the full Lösningstext. The slots are never changed.
const QString& Facittext(long i);

// Every page of a sheet, from page 1 until the last exercise is placed or a
// page does not overflow (at most 100 pages); on paper a new page is started
// between pages. Returns the number of pages drawn.
int SkrivAllaSidor(const QString& Blankett, double Skala, bool PåSkrivare);

}  // namespace zok
