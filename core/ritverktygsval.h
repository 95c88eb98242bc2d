#pragma once
// What the drawing tools share for the whole run: the entries of every tool
// (one tool's work at a time, each box at a fixed index of its own), the
// print flags of the tools waiting in the page window, the printed size last
// previewed, the cuboid settings, and the worked examples the chooser
// writes before it opens a tool. Also the one number reader of the tools'
// boxes and the millimetre conversions of the printed figures.

#include "core/omvandla.h"

#include <QString>

#include <array>
#include <optional>

namespace zok {

inline constexpr int kRitVerktygAntal = 11;
// The line tool's heading at the top of its window: an entry of its own, so
// that entry 40 is point 21's x value alone.
inline constexpr int kLinjeRubrikEtikett = 101;

// The entries: indices 0..150, empty at start, never saved.
class Ritverktygsval {
public:
    QString& operator[](int i);
    const QString& operator[](int i) const;
    // Entries 1..150 emptied; entry 0 keeps its value.
    void Töm();
private:
    std::array<QString, 151> v_{};
};
Ritverktygsval& RitVerktygsVal();

// The print flags: element n is true while tool n waits in the page window.
class Ritverktygsflaggor {
public:
    bool& operator[](int i);
    bool operator[](int i) const;
    // The first flagged tool among 1..100, if any.
    std::optional<int> Flaggad() const;
    void Nollställ();
private:
    std::array<bool, 121> v_{};
};
Ritverktygsflaggor& RitVerktygAktivt();

// The printed side length in millimetres as last previewed.
Enkel& RitStorlekMm();

// The cuboid tool's shared settings: its width (base edge), height and
// depth, its rotation in degrees, the view from the side and from above and
// the viewing distance of the perspective, and the printed picture's
// distances in millimetres from the paper's top and left edges. The chooser
// gives them the example's values; the tool shows them and writes them back.
struct Rätblocksinställningar {
    Enkel RätblockBas = 0, RätblockHöjd = 0, RätblockDjup = 0, RätblockRotera = 0;
    Enkel RätblockFrånSidan = 0, RätblockUppifrån = 0, RätblockAvstånd = 0;
    Enkel RätblockMmUppifrån = 0, RätblockMmHöger = 0;
};
Rätblocksinställningar& Rätblocket();

// The stem-and-leaf diagram drawn sorted; the box plot opened from the
// stem-and-leaf tool.
bool& StambladSorterat();
bool& LådagramFrånStamblad();

// Tool n (1..11): the option caption in the chooser and the window that
// draws it.
QString RitverktygNamn(int verktyg);
QString RitverktygFönster(int verktyg);

// Writes tool n's worked example into the entries (and, for the cuboid, its
// settings and RitStorlekMm). The stem-and-leaf and box-plot examples fill
// their windows' boxes too; that part is done by the chooser.
void SkrivRitexempel(int verktyg);
// The stem-and-leaf example's 25 values, entries 1..25.
extern const std::array<const char16_t*, 25> kStambladsexempel;

// The number in a tool's box: the number LäsRutetal reads where the whole
// text is one ("1 000", "2,5" with a no-break space after it); any other
// text read from its start, blanks ignored, a comma or a point as the
// decimal mark, up to the first other character; no number reads as 0.
double LäsRittal(const QString& text);

// The number boxes of the tools hold numbers of at most this size, either
// sign: every figure draws them, and their texts stay readable.
inline constexpr double kStörstaRittal = 1000000;
// The number in a tool's box when its whole text is a number (LäsRutetal: a
// sign, a decimal comma or point) within minst..störst; an empty box is 0.
// Nothing for a text that is no number and for any other number, also one
// beyond the range of doubles.
std::optional<double> RittalInom(const QString& text, double minst = -kStörstaRittal,
                                 double störst = kStörstaRittal);
// The refusal of a number box: the box's caption and the numbers it takes.
QString TalrutansGränser(const QString& ruta, double minst = -kStörstaRittal, double störst = kStörstaRittal);
// The refusal of a box RittalInom gives nothing for: what was typed when it
// is no number (InteEttTalText), else the box's range (TalrutansGränser).
QString RittalFel(const QString& text, const QString& ruta, double minst = -kStörstaRittal,
                  double störst = kStörstaRittal);
inline const QString kTalrutaRubrik = QStringLiteral("Beklagar - Oacceptabelt värde!");

// Millimetres typed in a box to twips on the page and the paper: each is
// first rounded to whole millimetres (halves to even).
Heltal SidaMmTillTwips(const QString& mm);        // x 56.4975
Enkel VänsterMmTillTwips(const QString& mm);      // x 56.338
Enkel UppifrånMmTillTwips(const QString& mm);     // x 56.657

// The refusal of a printed size and place, or nothing: the side must be
// above 0, the distances at least 0, and the figure must stay on an A4 sheet
// (side + left <= 210, side + top <= 297 mm).
std::optional<QString> KontrolleraUtskriftsmått(const QString& sida, const QString& uppifrån,
                                                const QString& vänster);
inline const QString kMåttRubrik = QStringLiteral("Stopp!");
// The size box at a preview: the refusal of the paper check when the box
// holds no size a picture can be labelled with (a number beyond
// kStörstaRittal, either sign); nothing for any other text.
std::optional<QString> KontrolleraFörhandsstorlek(const QString& sida);

// The line factor answered in the print question, a whole number 0..255
// with blanks around it: 0 also for Cancel and an empty answer (both print
// nothing), nothing for any other answer (refused with a message).
std::optional<Byte> LäsLinjefaktor(const std::optional<QString>& svar);

}  // namespace zok
