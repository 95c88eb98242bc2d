#pragma once
// The word typesetter: typesets one word of marked-up text (a blank-free run
// or the content of a "#" unit, without its marks) at a position on the
// current output surface Ut(). One call runs these stages in order:
//  1. set-up: the caller's font, the five type sizes of the size steps and
//     the sixteen vertical positions of the word;
//  2. measuring pass on the measuring surface: the widths of numerators and
//     denominators and where every fraction and root opens and closes;
//  3. level analysis: from the level string of the word, where each
//     numerator and denominator stands and how far each radical reaches;
//  4. hand-over to the caller's surface and the drawing pass.
// The records of fractions and roots are shared by the passes: both number
// fractions and roots by the order of their opening codes and both follow the
// character roles of the word (typeset/ordstruktur.h), so a malformed word is
// measured and drawn alike.
//
// After the call Ut() has the current position after the word and the type
// size, font, weight and line width the word left (nothing is restored).

#include "core/falt.h"
#include "core/omvandla.h"
#include "typeset/ordstruktur.h"

#include <QString>
#include <QStringList>

#include <limits>

namespace zok {

class Yta;

// The surface on which words are measured before they are drawn; it is never
// shown. It keeps its own weight (only the bold codes of the texts change
// it). Without one, words are measured on Ut() itself.
void SättMätyta(Yta* yta);
Yta* Mätyta();

// Typesets one word at (xin, yIn) on Ut(): xin is the left edge, yIn the top
// of the word's line, both in twips.
void SkrivOrd(double xin, double yIn, const QString& SträngIn);

// The typesetter's line widths are counted in screen dots of 15 twips (a
// fraction bar one sixth of the type size, rounded, at least 1). This is the
// DrawWidth that gives the same width in twips on the surface, so a bar
// looks the same on the screen, in a PDF and on paper.
double Enhetspunkter(const Yta& yta, double skärmpunkter);

// The clear room in twips that a drawn stroke (a fraction bar, a root's
// strokes, the angle sign) keeps from the glyphs beside it, at type size
// punkter: a sixteenth of the size, at least a screen dot (15 twips).
double Frirum(double punkter);
// How far in twips the round end of a stroke skärmpunkter screen dots wide
// (as Enhetspunkter draws it) reaches past its end point: half its width.
double Streckände(double skärmpunkter);
// The room on either side of a fraction bar whose parts stand at punkter:
// the bar's round end and the clear room. Both passes and the word widths
// put it before the bar's start and after its end, so a bar never runs
// into the glyph before or after the fraction (a bracket, a minus sign, the
// whole part of a mixed number).
double Bråkmarginal(double punkter);
// The room an evaluation bracket's limits take after the bracket: they stand
// to its right, the clear room after its advance, at half the base size
// grundstorlek (the wider of the two). An empty pair takes none. Both passes
// and the word widths add it after the bracket.
double Insättningsgränsbredd(Yta& yta, const QString& undre, const QString& övre, double grundstorlek);

// A type size rounded to whole points as the limit and bracket codes set
// it, never below 1 pt: a word in deep size steps of a small text still has
// a size to draw in.
double HelTeckenstorlek(double punkter);

// One fraction of the word, numbered 1..7 by its "ß". Positions are
// 1-based character positions in the word; x and y values are twips.
struct Bråkpost {
    // Measuring pass
    int BråkStart = 0;      // position of "ß"; 0 = no such fraction
    int TäljarSlut = 0;     // last numerator character (before "÷")
    int DelningsPos = 0;    // position of "÷"
    int NämnarSlut = 0;     // last denominator character (before "¶")
    Långt BråkStartX = 0;   // x at "ß"
    Långt TäljarBredd = 0;
    Långt NämnarBredd = 0;
    double BråkBredd = 0;   // the wider part; the numerator's on a tie
    Långt BråkSlutX = 0;    // end of the wider part (the drawing pass: end of the bar)
    double StartY = 0;      // y at "ß" on the measuring surface
    // Level analysis
    QString TäljarNivåer, NämnarNivåer;
    Byte TäljarMask = 0, NämnarMask = 0;
    Heltal TäljarIndex = 0, NämnarIndex = 0;   // indexes of YPosition
    int Omgivningsnivå = 0;   // level of the text before "ß" (0 the base line)
    // Drawing pass
    Långt BråkStreckStartX = 0;   // x at "ß", where the bar starts
    Långt NämnarStartX = 0;
};

// One root of the word, numbered 1..7 by its "®".
struct Rotpost {
    // Measuring pass
    QChar RotIndex = QLatin1Char(' ');   // the character after "®"; blank for a square root
    int RotInnehållStart = 0;   // first radicand character; 0 = no such root
    int RotSlut = 0;            // last radicand character (before "¤")
    Långt RotStartX = 0;
    Långt RotX3 = 0;            // end of the radical sign
    Långt RotSlutX = 0;         // end of the vinculum
    Långt RotToppY = 0;         // top of the radical (the vinculum's height)
    Långt RotBottenY = 0;       // bottom of the radical
    // Level analysis
    QString RotNivåer;
    Byte RotTakIndex = 0, RotGolvIndex = 0;
    // Drawing pass
    Långt RotX1 = 0, RotY1 = 0, RotX2 = 0;
    int RotLinjebredd = 1;      // in screen dots (see Enhetspunkter)
    Långt RotSlutY = 0;
    // The highest ink of the radicand drawn so far (glyphs as the surface
    // knows them, strokes with their pen); +infinity while none is known.
    double BläckToppY = std::numeric_limits<double>::infinity();
    // How far the vinculum rose above the radical's top for that ink; known
    // before the word is drawn (a trial pass), so that a denominator comes
    // down far enough for its roots.
    double BläckLyft = 0;
};

// The numbers of the open fractions (or roots), innermost last. Opening
// counts one more and makes it current; closing makes the enclosing one
// current, and when none encloses it the one just closed stays current.
class Öppningsräknare {
public:
    void Töm() {
        Räknare = 0;
        Aktuell = 0;
        m_djup = 0;
    }
    int Öppna() {
        ++Räknare;
        Aktuell = Räknare;
        m_stack[++m_djup] = Räknare;
        return Räknare;
    }
    void Stäng() {
        if (m_djup == 0) return;
        --m_djup;
        if (m_djup > 0) Aktuell = m_stack[m_djup];
    }
    int Djup() const { return m_djup; }
    // The open ones, outermost (k = 1) to innermost (k = Djup()).
    int Öppen(int k) const { return m_stack[k]; }

    int Räknare = 0;   // opened so far in the word
    int Aktuell = 0;   // the innermost open one (0 before the first)

private:
    Fält<int, 0, HögstaBråk> m_stack;
    int m_djup = 0;
};

class Ordsättare {
public:
    // All stages on Ut() and the measuring surface.
    void SkrivOrd(double xin, double yIn, const QString& SträngIn);

    // The stages one by one, in this order.
    void Förbered(double xin, double yIn, const QString& SträngIn);
    void Mät();
    void AnalyseraNivåer();
    void LämnaÖver();
    void Rita();

    // --- Set-up ---
    Yta* SparadUt = nullptr;          // the caller's surface, drawn on
    QString Grundfont;
    Enkel Grundstorlek = 0;
    Fält<Enkel, 0, HögstaStorlekssteg> Storlek;   // Grundstorlek x 0.75^k
    int Storlekssteg = 0;
    Fält<Långt, 0, 15> YPosition;     // element 0 is never set
    Långt Xin = 0, YIn = 0;
    QString Ord;                      // the word
    Ordroller Roller;                 // what each character of the word does

    // --- Shared by the passes ---
    Öppningsräknare Bråk;
    Öppningsräknare Rötter;
    Fält<Bråkpost, 0, HögstaBråk> Bråkposter;   // element 0 unused
    Fält<Rotpost, 0, HögstaRot> Rotposter;      // element 0 unused
    int LimRäknare = 0;               // table "lim" codes met so far in the word

    // --- Level analysis ---
    // The analysis' report lines (level strings, root indexes), written
    // only when MedDiagnos is set: the developer window asks for them.
    bool MedDiagnos = false;
    QStringList Diagnos;

    // --- Drawing pass ---
    int Nivåindex = 11;               // YPosition index of the text being drawn
    int SparadNivåindex = 11;         // saved by the last exponent or index
    int Bråkdjup = 0;
    bool YttreTäljare = false;        // the outermost open fraction is in its numerator
    bool YttreNämnare = false;        // ... in its denominator
    int Rotdjup = 0;

private:
    // One walk of the drawing pass; a trial walk draws nothing and only
    // notes where the vinculums go.
    void RitaGång();
    bool m_provkörning = false;
    void SättSteg(Yta& yta, int steg);
    void SättLinjebredd(double skärmpunkter);
    void TaBortGränser(int i, QString& undre, QString& övre);
    // The measuring surface; with none, Ut() with its weight kept aside.
    Yta* m_mät = nullptr;
    bool m_mätPåUt = false;
    bool m_fetFöreMätning = false;
};

}  // namespace zok
