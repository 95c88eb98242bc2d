#pragma once
// The diagram figures: tables, tally tables, scales, axes, histograms, bar
// and stick charts, methods of the one hidden diagram window UtDiagram().
// Every drawing method draws on the current surface Ut() from its current
// position, within a figure square of side BreddIn twips, and puts the
// position back where it found it. Numeric arguments are taken as double and
// converted on entry (whole twips and counts with halves to the even
// neighbour; a value outside its type throws Överflöde).
//
// The charts with axes first let DiagramAxlar draw the frame; it leaves the
// scale it chose in the chart state (Läge()), from which the chart places its
// bars and sticks. The scale procedure and the bar and stick charts also keep
// a trace of the chart state (Spår()) that the developer test bench shows.

#include "core/omvandla.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace zok {

// What DiagramAxlar leaves behind for the chart that called it (positions in
// twips on Ut(), y downwards). Every call writes it anew.
struct Diagramläge {
    Heltal X0 = 0, Y0 = 0;                 // the position at the call
    Heltal Bredd = 0;                      // the width; the tally methods keep theirs here too
    Enkel Skala = 0;                       // Bredd / 9000
    QString Rubrik, XText, YText;
    bool Skrynklax = false, Skrynklay = false;   // broken axes
    // The limits as given, and the scales as drawn.
    Enkel Skalstartx = 0, Skalslutx = 0, Skalstarty = 0, Skalsluty = 0;
    Enkel Nyskalstartx = 0, NySkalslutx = 0, Nyskalstarty = 0, NySkalsluty = 0;
    Enkel Skalsteglängdx = 0, Skalsteglängdy = 0;  // value between neighbouring lines
    Enkel Boldx = 0, Boldy = 0;                      // value between bold, numbered lines
    Heltal AntalSkalStegx = 0, AntalSkalStegy = 0;
    bool HorisontellaLinjer = false, VertikalaLinjer = false, IngenXAxelskala = false;
    // Scale line i of x lies at XStartPix + i * xskalsteglängdpix, of y at
    // yStartPix - i * ySkalsteglängdpix.
    Heltal XStartPix = 0, xslutpix = 0, xdiffpix = 0, xskalsteglängdpix = 0;
    Heltal yStartPix = 0, yslutpix = 0, ydiffpix = 0, ySkalsteglängdpix = 0;
};

// The window's own text surface: GeSkalochMod clears it (position y 2000,
// arial at 8 points); the bar and stick charts print their trace on it.
struct Diagramspår {
    QStringList Rader;
    Enkel CurrentY = 0;
    QString FontName;
    Enkel FontSize = 0;
    int Rensningar = 0;   // how many times it has been cleared
};

// One bar of a bar chart: its text (a bar with an empty text is skipped), its
// value and its fill pattern 0..7.
struct Stapeldata {
    QString Text;
    double Värde = 0;
    double Mönster = 0;
};

// One class of a histogram: its frequency as a text (point or comma; an empty
// text is skipped) and its fill pattern.
struct Klassdata {
    QString Stapel;
    double Mönster = 0;
};

// One stick of a stick chart: text and value as texts (point or comma); a
// pair with either empty is skipped.
struct Stolpdata {
    QString Text;
    QString Värde;
};

// One entry of a line or plot chart: its values as "x£y" (point or comma;
// anything after a second "£" is ignored) and its category text.
struct Linjepunkt {
    QString xy;
    QString Text;
};

// One category of the line chart with text categories.
struct Textvärde {
    QString Text;
    double Värde = 0;
};

// One sector of a pie chart: its value (0 or below skips it) and its option
// string "name£value£percent£arc£angle text£degrees£pattern".
struct Sektordata {
    double Värde = 0;
    QString Resten;
};

// One sector of the older pie chart: text, value and an optional mark at
// its angle (a single blank draws the arc alone).
struct Cirkeltext {
    QString Text;
    double Värde = 0;
    std::optional<QString> Märke;
};

// The stem-and-leaf diagram's message when the values need more rows than
// it can draw; the figure draws nothing then and hands the message to the
// hook, which the stem-and-leaf tool shows (never from inside a drawing).
inline const QString kFörMångaRaderText =
    QStringLiteral("Dina värden ger för många rader i diagrammet. (>14) ");
inline const QString kFörMångaRaderRubrik = QStringLiteral("Kan tyvärr inte fortsätta");
// The row of a stem-and-leaf value N, already multiplied by ten once per
// decimal and made whole: the stems ..., -2, -1, "-0" (the negative values
// above -1 unit of the stem), 0, 1, 2, ... each get a row. More than
// kStambladsRader rows are not drawn.
Långt StambladsRad(Långt N, bool negativ);
inline constexpr int kStambladsRader = 14;

class frmUtDiagram {
public:
    // --- Values without drawing ---

    // The 1-based position among AntalIn sorted values of "M1"/"M2" (the
    // median's lower and upper middle), "KN1"/"KN2" (lower quartile) and
    // "KÖ1"/"KÖ2" (upper quartile); for an odd count the median belongs to
    // both halves. Any other key gives 0.
    Byte MedianKvartiler(double AntalIn, const QString& ÖnskatIn) const;

    // The characters of StrIn (at most 30) sorted by Windows-1252 code,
    // ascending when StörstSistIn is true, else descending.
    QString SorteraTalRadda(const QString& StrIn, bool StörstSistIn) const;

    // The scale of one axis for the values MinIn..MaxIn: "start£end£step£bold
    // step", the step 1, 2 or 5 times a power of ten, the bold step 5, 10 or
    // 20 times it, start and end widened to whole steps (12 to 31 steps),
    // numbers in their plain text with a decimal comma. A range that is
    // empty or reversed is taken as MinIn..MinIn + 1. Clears the trace.
    QString GeSkalochMod(double MinIn, double MaxIn);

    // --- Tables ---

    // One cell of a ruled table of AntalRaderIn rows whose column k starts at
    // LägeIn[k - 1] percent of the width (columns 0, 9 and 10 at 0); with
    // RitaTabellIn the frame and rules are drawn first. Times new roman at
    // ValdFontsizeIn * BreddIn / 9000; the type size is given back.
    void Tabell(double BreddIn, double AntalKolumnerIn, double AntalRaderIn, bool RitaTabellIn,
                double ÖnskKolIn, double ÖnskRadIn, const QString& TextIn,
                const std::vector<double>& LägeIn, double ValdFontsizeIn);

    // A tally table: names ("£"-separated, marked up, at most 10), tally
    // marks, counts, percentages and angles in up to five columns. A missing
    // or empty count is 0; a total of 0 gives 0 % and 0 degrees. Leaves
    // Arial and its size and the line width 1.
    void AvPrickningsTabell(double BreddIn, double AntalKolIn, const QString& Rub1In,
                            const QString& Rub2In, const QString& Rub3In, const QString& Rub4In,
                            const QString& Rub5In, const QString& RubNereIn,
                            const QString& NamnDataIn, const QString& AntDataIn,
                            double VisaRubrikIn, double VisaDataIn, const QString& Under2In,
                            const QString& Under3In, const QString& Under4In,
                            const QString& Under5In, double Lod2In, double Lod3In, double Lod4In,
                            double Lod5In);

    // AntalIn tally marks in groups of five from the current position.
    void AvPrickning(double BreddIn, double AntalIn);

    // --- Axes and charts ---

    // The frame of a chart in the square of side BreddIn (0 means 4500):
    // axes with arrowheads, zigzags of broken axes, the y and x scales with
    // ticks or grid lines, bold numbered lines, axis texts and heading.
    // Each axis text has its own place at its axis: the y text beside the
    // arrowhead, under the heading unless the two stand two rows apart on
    // the top row (the y axis's tip and scale then start lower), the x text
    // under the row below the x axis; a text too wide is set smaller, down
    // to seven tenths and not below 6 points, and a y text then broken onto
    // two rows. Fills the chart state. Leaves Arial at 25 * B / 9000
    // points, not bold.
    void DiagramAxlar(double BreddIn, const QString& RubrikIn, const QString& XTextIn,
                      const QString& YTextIn, bool SkrynklaXIn, double SkalStartXIn,
                      double SkalSlutXIn, bool SkrynklaYIn, double SkalStartYIn,
                      double SkalSlutYIn, bool HorisontellaLinjerIn, bool VertikalaLinjerIn,
                      bool IngenXAxelskalaIn, bool IngenXTextIn = false, bool IngenYTextIn = false,
                      bool IngaFetaIn = false);

    // A histogram of up to 12 classes of width KlassBreddIn from SkalMinXIn.
    // Without a class or with a class width that is not positive only the
    // frame is drawn.
    void Histogram(double BreddIn, const QString& RubrikIn, const QString& XTextIn,
                   const QString& YTextIn, bool SkrynklaXIn, double SkalMinXIn,
                   double KlassBreddIn, bool SkrynklaYIn, double SkalMinYIn, double SkalMaxYIn,
                   bool HorisontellaLinjerIn, bool VertikalaLinjerIn,
                   const std::vector<Klassdata>& StaplarIn = {});

    // A bar chart of up to 12 bars; without a bar only the frame.
    void Stapeldiagram(double BreddIn, const QString& RubrikIn, const QString& AxelTextXIn,
                       const QString& AxelTextYIn, bool SkrynklaXIn, bool SkrynklaYIn,
                       double SkalMinYIn, double SkalMaxYIn,
                       const std::vector<Stapeldata>& StaplarIn = {});

    // A stick chart of up to 20 sticks, each 2 * 3 * (StolpBreddIn - 1) % of
    // its slot wide; without a stick only the frame.
    void Stolpdiagram(double BreddIn, const QString& RubrikIn, const QString& AxelTextXIn,
                      const QString& AxelTextYIn, bool SkrynklaXIn, bool SkrynklaYIn,
                      double SkalMinYIn, double SkalMaxYIn, double StolpBreddIn,
                      const std::vector<Stolpdata>& StolparIn = {});

    // A line chart over text categories ("t"/"T": one entry per category, its
    // text under the axis) or a plot chart ("s"/"S": points on two scales,
    // joined in ascending x, equal x in the given order), up to 21 entries.
    // Without a counting entry or with another mode only the frame is drawn.
    void Linjediagram(double BreddIn, const QString& RubrikIn, const QString& AxelTextXIn,
                      const QString& AxelTextYIn, bool SkrynklaXIn, const QString& TextEllerSkalaIn,
                      double SkalMinXIn, double SkalMaxXIn, bool SkrynklaYIn, double SkalMinYIn,
                      double SkalMaxYIn, bool VågrätaLinjerIn, bool LodrätaLinjerIn,
                      bool LinjeMellanKryssenIn, const std::vector<Linjepunkt>& PunkterIn);

    // A line chart of up to 10 text categories with its own axes and y scale.
    // The count is 1 plus the non-empty texts among categories 2..10. A range
    // without height is widened to one unit of the scale.
    void LinjeDiagramText(double BreddIn, const QString& RubrikIn, const QString& XTextIn,
                          const QString& YTextIn, bool SkrynklaX, double MinX, bool SkrynklaY,
                          double MinY, const std::vector<Textvärde>& KategorierIn);

    // A pie chart of up to 12 positive values in the square of side BreddIn,
    // the first boundary at StartVinkelIn + 1 degrees. Every angle is brought
    // within one turn before it is drawn, so any start angle works and one
    // value fills the disc. A pattern outside 0..7 fills nothing. Leaves
    // Arial at the caption's size and, after a label, opaque text.
    void CirkelDiagram(double BreddIn, const QString& RubrikIn, double StartVinkelIn,
                       const std::vector<Sektordata>& SektorerIn);

    // The density table of the normal curve, tenths of a standard deviation
    // 0..32 (about 1000 times the density); any other index gives 0.
    Enkel GaussV(double xin) const;

    // One or two normal curves (the second dashed, stretched by XkorrIn and
    // YkorrIn and shifted by SidKorrIn widths) with switched vertical lines,
    // Greek or own axis labels and area percentages; the percentages stand
    // between the first curve's lines and are held inside the square.
    void GaussKurva(double BreddIn, const QString& LodLinjerIn, const QString& GrekiskIn,
                    double AntalKurvorIn, const QString& ProcentIn, const QString& EgnaAxelVardenIn,
                    const QString& RubrikIn = {}, double XkorrIn = 0, double YkorrIn = 0,
                    double SidKorrIn = 0);

    // A probability tree of 1 to 4 levels with N1..N4 branches per node; the
    // texts come in pairs (label, end text) level by level, the bottom texts
    // one per end of the last level. Leaves opaque text (FontTransparent
    // false). More than 64 nodes on a level above the last, or more than 200
    // branches on a level, throws IndexFel.
    void Träddiagram(double BreddIn, double AntalNivåerIn, const QString& SträngenIn,
                     const QString& NertillIn, double AntalTillNivå1In, double AntalTillNivå2In = 0,
                     double AntalTillNivå3In = 0, double AntalTillNivå4In = 0);

    // A digital clock display; a negative hour or minute leaves it empty.
    void KlockaD(double BreddIn, double TimIn, double MinIn);

    // An analogue clock face with hands (none for a negative value or an
    // empty face) and two lines between hour positions (0 the centre).
    void KlockaA(double BreddIn, double TimIn, double MinIn, bool TomTavlaIn = false,
                 double LinjeFrån = 0, double LinjeTill = 0, double LinjeFrån2 = 0,
                 double LinjeTill2 = 0);

    // A stem-and-leaf diagram of up to 50 values in the given order with
    // AntalDecimalerIn decimals (the leaf is the last). Values above 10000
    // mark empty places and are left out; -0,1..-0,9 (times the decimals)
    // stand in a row "-0" of their own. With VisaMIn given it becomes the
    // run's sorted flag; while that is set, the median and quartile leaves
    // are bold. More than 14 rows draw nothing and call the message hook.
    void Stambladsdiagram(double BreddIn, const QString& RubrikIn, double AntalDecimalerIn,
                          const std::vector<double>& VärdenIn, std::optional<bool> VisaMIn = std::nullopt,
                          std::optional<bool> VisaKNIn = std::nullopt,
                          std::optional<bool> VisaKÖIn = std::nullopt);
    // Who hears of a stem-and-leaf diagram with too many rows (text, title).
    void SättRadmeddelande(std::function<void(const QString&, const QString&)> krok) {
        m_radmeddelande = std::move(krok);
    }

    // A box plot of a five-number summary with its scale, and on request the
    // value list, the quarter percentages, the range and the interquartile
    // range. A range that is not positive draws nothing.
    void Lådagram(double BreddIn, const QString& TextIn, double Minsta, double UndreKvartil,
                  double MedianIn, double ÖvreKvartil, double Högsta, const QString& EnhetIn = {},
                  bool LägstaIn = false, bool NedreIn = false, bool MedIn = false, bool ÖvreIn = false,
                  bool HögstaIn = false, bool ProcentIn = false, bool KvartilAvIn = false,
                  bool VarBreddIn = false);

    // --- Older variants, kept for their callers outside the program ---

    // A line chart of 2 to 8 (x, y) points on two scales of its own, joined
    // in the given order. A negative x breaks the x axis and a negative y
    // unbreaks the y axis, in the caller's flags.
    void LinjediagramKasta(double BreddIn, const QString& RubrikIn, const QString& XTextIn,
                           const QString& YTextIn, bool& SkrynklaX, double MinX, bool& SkrynklaY,
                           double MinY, const std::vector<std::pair<double, double>>& PunkterIn);

    // A pie chart of up to 10 sectors drawn as radii from a random start,
    // with texts and angle marks.
    void CirkelDiagramKasta(double BreddIn, const QString& RubrikIn,
                            const std::vector<Cirkeltext>& SektorerIn);

    // Axes on scales the caller gives (start, end, step); x 0 to 1 in steps
    // of 1 means no x scale. A scale without a step draws no lines.
    void DiagramAxlarFunkar(double BreddIn, const QString& RubrikIn, const QString& XTextIn,
                            const QString& YTextIn, bool SkrynklaXIn, double SkalStartXIn,
                            double SkalSlutXIn, double SkalSteglängdXIn, bool SkrynklaYIn,
                            double SkalStartYIn, double SkalSlutYIn, double SkalSteglängdYIn,
                            bool HorisontellaLinjerIn, bool VertikalaLinjerIn);

    // A histogram of up to 10 classes with its own axes and class bounds.
    // The class count is 1 plus the non-empty texts among classes 2..10.
    void HistogramKasta(double BreddIn, const QString& RubrikIn, const QString& XTextIn,
                        const QString& YTextIn, bool SkrynklaX, double MinX, bool SkrynklaY,
                        double MinY, double StartVärdeXIn, double KlassBreddIn,
                        const std::vector<Klassdata>& KlasserIn = {});

    // A bar chart of up to 10 bars with its own axes; the first bar always
    // counts, the others when their text is not empty.
    void Stapeldiagramkasta(double BreddIn, const QString& RubrikIn, const QString& XTextIn,
                            const QString& YTextIn, bool SkrynklaX, double MinX, bool SkrynklaY,
                            double MinY, const std::vector<Stapeldata>& StaplarIn);

    // A stick chart of up to 10 sticks on the frame of Stapeldiagramkasta.
    void StolpdiagramKasta(double BreddIn, const QString& RubrikIn, const QString& XTextIn,
                           const QString& YTextIn, bool SkrynklaX, double MinX, bool SkrynklaY,
                           double MinY, const std::vector<Stapeldata>& StolparIn);

    // --- Methods that do nothing ---
    void BMI(double BreddIn, double xMinIn, double xMaxIn, double yMinIn, double yMaxIn,
             const std::vector<double>& PunkterIn = {}, const std::vector<double>& LinjerIn = {});
    void GraderaAxlar(double BreddIn, double antalvåg, double antallod, bool VeckaVåg);

    // The test bench's table button: two cells of a 7-column, 10-row table of
    // width 6000 on whatever surface Ut() is.
    void cmdTabell_Click();

    const Diagramläge& Läge() const { return m_läge; }
    const Diagramspår& Spår() const { return m_spår; }

private:
    struct Skalval;
    struct Kategoriram;
    // DiagramAxlar for a chart that writes a row of texts Kategorirad high
    // under its x axis (from Kategoriradstopp()); a negative height: the
    // row under the axis is the x scale's numbers, when they are written.
    void Axelram(double BreddIn, const QString& RubrikIn, const QString& XTextIn, const QString& YTextIn,
                 bool SkrynklaXIn, double SkalStartXIn, double SkalSlutXIn, bool SkrynklaYIn, double SkalStartYIn,
                 double SkalSlutYIn, bool HorisontellaLinjerIn, bool VertikalaLinjerIn, bool IngenXAxelskalaIn,
                 bool IngenXTextIn, bool IngenYTextIn, bool IngaFetaIn, double Kategorirad);
    // The top of the category texts' row under the x axis of the chart state.
    double Kategoriradstopp() const;
    std::optional<Kategoriram> Kategoriaxlar(Heltal B, const QString& RubrikIn, const QString& AxelTextXIn,
                                             const QString& AxelTextYIn, bool SkrynklaXIn, bool SkrynklaYIn,
                                             double SkalMinYIn, double SkalMaxYIn, int n, double Kategorirad);
    Skalval LäsSkala(double Min, double Max);
    void SkrivSpår();
    void SpårRad(const QString& rad);

    Diagramläge m_läge;
    Diagramspår m_spår;
    std::function<void(const QString&, const QString&)> m_radmeddelande;
};

// The window, created hidden on first use.
frmUtDiagram& UtDiagram();
// Unloads the window: the next use starts with an empty chart state and trace.
void StängUtDiagram();

}  // namespace zok
