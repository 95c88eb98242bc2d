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

#include <optional>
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
    // Fills the chart state. Leaves Arial at 25 * B / 9000 points, not bold.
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

    // --- Older variants, kept for their callers outside the program ---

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
    std::optional<Kategoriram> Kategoriaxlar(Heltal B, const QString& RubrikIn, const QString& AxelTextXIn,
                                             const QString& AxelTextYIn, bool SkrynklaXIn, bool SkrynklaYIn,
                                             double SkalMinYIn, double SkalMaxYIn, int n);
    Skalval LäsSkala(double Min, double Max);
    void SkrivSpår();
    void SpårRad(const QString& rad);

    Diagramläge m_läge;
    Diagramspår m_spår;
};

// The window, created hidden on first use.
frmUtDiagram& UtDiagram();
// Unloads the window: the next use starts with an empty chart state and trace.
void StängUtDiagram();

}  // namespace zok
