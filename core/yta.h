#pragma once
// The drawing surface every figure, the typesetter and the page writer draw
// on. Lengths are twips (1/1440 inch), x to the right and y downwards.
// The surface keeps a current position and drawing state; the derived
// classes only draw primitives (on a QPainter device, or into a log).

#include <QString>

#include <memory>
#include <optional>

namespace zok {

class Figurtexter;

struct Färg {
    unsigned char r = 0, g = 0, b = 0;
    friend constexpr bool operator==(const Färg&, const Färg&) = default;
};

constexpr Färg RGB(int r, int g, int b) {
    return Färg{static_cast<unsigned char>(r & 255), static_cast<unsigned char>(g & 255),
                static_cast<unsigned char>(b & 255)};
}

// One of the 16 standard colours (0 black ... 7 light grey, 8 dark grey ...
// 15 white). Numbers outside 0..15 throw IndexFel.
Färg QBColor(int nummer);

enum class Linjestil { Heldragen = 0, Streckad = 1, Prickad = 2, StreckPrick = 3,
                       StreckPrickPrick = 4, Osynlig = 5, HeldragenInnanför = 6 };

// 0 solid, 1 none, 2 horizontal, 3 vertical, 4 upward diagonal,
// 5 downward diagonal, 6 cross, 7 diagonal cross.
enum class Fyllning { Hel = 0, Ingen = 1, Vågrät = 2, Lodrät = 3, UppåtDiagonal = 4,
                      NedåtDiagonal = 5, Kors = 6, DiagonalKors = 7 };

enum class Linjeform { Linje, Ruta, FylldRuta };

// The state a primitive is drawn with.
struct Ritläge {
    Färg förgrund{0, 0, 0};
    Färg bakgrund{255, 255, 255};
    Färg fyllfärg{0, 0, 0};
    int linjebredd = 1;                       // whole device dots
    Linjestil linjestil = Linjestil::Heldragen;
    Fyllning fyllning = Fyllning::Ingen;
    bool genomskinligText = true;
    QString typsnitt = QStringLiteral("Times New Roman");
    float storlek = 12.0f;                    // points
    bool fet = false;
    // Digits set one to a column (a written calculation, its carried tens
    // over it): texts of one such setting, the same number here, read as
    // one number however close they stand. 0 for any other text.
    int kolumner = 0;
    // Set smaller than the size its figure gives it, to fit (by the labels'
    // rule or by the figure itself): such a text never prints below
    // kMinstaMindreTyp.
    bool mindre = false;
};

// The least size, in points as printed, of a text set smaller to fit: a
// pupil still reads it. The page is drawn at the paper's size on every
// surface, so a size on the surface is the size on the paper.
inline constexpr double kMinstaMindreTyp = 6.0;

// Screen dots are 15 twips.
inline constexpr double kSkärmTwipsPerPunkt = 15.0;
// Line widths on paper are in 600-dpi dots of 2.4 twips, whatever the
// printer; a surface with dots of that size draws lines as paper does.
inline constexpr double kPapperTwipsPerPunkt = 1440.0 / 600.0;

class Yta {
public:
    Yta();
    virtual ~Yta();
    Yta(const Yta&) = default;
    Yta& operator=(const Yta&) = default;

    // --- Current position (single precision, as stored) ---
    float CurrentX() const { return m_x; }
    float CurrentY() const { return m_y; }
    void SetCurrentX(double x) { m_x = static_cast<float>(x); }
    void SetCurrentY(double y) { m_y = static_cast<float>(y); }

    // --- Text ---
    // Prints text with its top left corner at the current position. When
    // stayOnLine is true the current X moves to just after the text and Y is
    // unchanged; otherwise X becomes 0 and Y grows by one line of the
    // current font. With transparency off the text cell is first filled with
    // the back colour.
    void Print(const QString& text, bool stayOnLine = false);
    // Ends the line without printing.
    void PrintNyRad() { Print(QString(), false); }
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text = QStringLiteral("Ag")) const;
    // How far below the top corner of the text, printed in the current
    // font, its highest ink lies (negative above it): empty when the
    // surface does not know its glyphs' shapes.
    std::optional<double> TextBläcktopp(const QString& text) const { return MätBläcktopp(text); }

    // --- Lines and points ---
    // A line between two points; afterwards the current position is (x2, y2).
    void Line(double x1, double y1, double x2, double y2,
              std::optional<Färg> färg = std::nullopt, Linjeform form = Linjeform::Linje);
    // A line from the current position.
    void LineTill(double x2, double y2,
                  std::optional<Färg> färg = std::nullopt, Linjeform form = Linjeform::Linje);
    // A circle, or with start and end (radians, counter-clockwise as seen on
    // the page from the positive x direction) an arc. A negative start or end
    // also draws the radius to that end. aspekt is height/width. Filled with
    // the fill style. Afterwards the current position is the centre.
    void Circle(double x, double y, double radie, std::optional<Färg> färg = std::nullopt,
                std::optional<double> start = std::nullopt, std::optional<double> slut = std::nullopt,
                std::optional<double> aspekt = std::nullopt);
    // One point of the line width; afterwards the current position is there.
    void PSet(double x, double y, std::optional<Färg> färg = std::nullopt);

    // --- State ---
    int DrawWidth() const { return m_läge.linjebredd; }
    void SetDrawWidth(double dots);           // rounded half to even, at least 1
    Linjestil DrawStyle() const { return m_läge.linjestil; }
    void SetDrawStyle(Linjestil s) { m_läge.linjestil = s; }
    void SetDrawStyle(int s);
    Fyllning FillStyle() const { return m_läge.fyllning; }
    void SetFillStyle(Fyllning f) { m_läge.fyllning = f; }
    void SetFillStyle(int f);
    Färg FillColor() const { return m_läge.fyllfärg; }
    void SetFillColor(Färg f) { m_läge.fyllfärg = f; }
    bool FontTransparent() const { return m_läge.genomskinligText; }
    void SetFontTransparent(bool t) { m_läge.genomskinligText = t; }
    Färg ForeColor() const { return m_läge.förgrund; }
    void SetForeColor(Färg f) { m_läge.förgrund = f; }
    Färg BackColor() const { return m_läge.bakgrund; }
    void SetBackColor(Färg f) { m_läge.bakgrund = f; }

    // Font name as set (matching is case-insensitive); setting it keeps bold.
    const QString& FontName() const { return m_läge.typsnitt; }
    void SetFontName(const QString& namn) { m_läge.typsnitt = namn; }
    float FontSize() const { return m_läge.storlek; }
    // Setting a size ends a smaller type (SättMindreTyp).
    void SetFontSize(double punkter);
    // Sets the type smaller, to fit: to punkter, but never below
    // kMinstaMindreTyp (nor above the size it has). The texts printed in it
    // are marked as set smaller until a size at least the one it was set
    // smaller from is set; sizes below it (an exponent) are not marked.
    void SättMindreTyp(double punkter);
    bool FontBold() const { return m_läge.fet; }
    void SetFontBold(bool fet) { m_läge.fet = fet; }

    const Ritläge& Läge() const { return m_läge; }

    // --- A figure's labels ---
    // From BörjaFigur to the AvslutaFigur that matches it the surface holds
    // back the texts printed and notes the strokes drawn; AvslutaFigur
    // places the texts by the labels' rule (core/figurtexter.h) in the
    // square of side W at (x0, y0) and prints them, each in the state it
    // was printed in. Pairs may nest; the outermost one places. A placing
    // that fails draws what the figure held back, each text where the
    // figure printed it, and throws on.
    void BörjaFigur(double x0, double y0, double W);
    void AvslutaFigur();
    // Ends a figure that failed while it was drawing (instead of
    // AvslutaFigur): the outermost one draws what was held back, each text
    // where the figure printed it, without placing. Never throws.
    void AvbrytFigur() noexcept;
    // The texts and strokes between BörjaOrd and AvslutaOrd are one typeset
    // word: one label, which moves whole or not at all.
    void BörjaOrd();
    void AvslutaOrd();
    // The texts printed from SättKolumner(true) to SättKolumner(false), or
    // to the figure's end, are set one to a column or a cell (a written
    // calculation's digits and carried tens, a grid's cell fractions), each
    // setting its own: no blank is kept between them.
    void SättKolumner(bool på) { m_läge.kolumner = på ? ++m_kolumnnummer : 0; }

    // --- Surface ---
    // Clears the surface with the back colour and puts the position at 0, 0.
    void Cls();
    void NewPage();
    void EndDoc();
    // The drawable size in twips (ScaleWidth, ScaleHeight).
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;
    // Twips per device dot for DrawWidth: 15 on screen, 2.4 on a 600-dpi printer.
    virtual double TwipsPerPunkt() const = 0;

protected:
    // Primitives in twips with the state they run in.
    virtual void RitaText(double x, double y, const QString& text) = 0;
    virtual void RitaLinje(double x1, double y1, double x2, double y2, Färg färg, Linjeform form) = 0;
    virtual void RitaCirkel(double x, double y, double radie, Färg färg, std::optional<double> start,
                            std::optional<double> slut, double aspekt) = 0;
    virtual void RitaPunkt(double x, double y, Färg färg) = 0;
    virtual void Rensa() = 0;
    virtual void NySida() = 0;
    virtual void Avsluta() = 0;
    virtual double MätBredd(const QString& text) const = 0;
    virtual double MätHöjd(const QString& text) const = 0;
    virtual std::optional<double> MätBläcktopp(const QString&) const { return std::nullopt; }

private:
    void SkrivText(double x, double y, const QString& text);
    // Draws a figure's primitives in order, the texts placed by the rule
    // or, without placera, where they were printed.
    void RitaHållet(const Figurtexter& figur, bool placera);
    float m_x = 0, m_y = 0;
    Ritläge m_läge;
    int m_figurdjup = 0;
    int m_orddjup = 0, m_ordnummer = 0;
    int m_kolumnnummer = 0;
    // The smaller type in force: the size it was set smaller from and the
    // size it was set to (0 and 0 for none).
    double m_mindreFrån = 0, m_mindreTill = 0;
    std::size_t m_ordetsStreck = 0;
    std::shared_ptr<Figurtexter> m_figur;
};

// A figure from BörjaFigur to its end. Avsluta, called when the figure has
// drawn, places its labels and draws it; a placing that fails has drawn
// the figure without it and throws on to the caller, who reports it. An
// object that goes without Avsluta (the figure threw) draws what the
// figure held back, the texts where they were printed, and throws nothing,
// so the figure's own failure is the one that goes on.
class MedFigurtexter {
public:
    MedFigurtexter(Yta& yta, double x0, double y0, double W) : m_yta(yta) { yta.BörjaFigur(x0, y0, W); }
    void Avsluta() {
        if (m_avslutad) return;
        m_avslutad = true;
        m_yta.AvslutaFigur();
    }
    ~MedFigurtexter() {
        if (!m_avslutad) m_yta.AvbrytFigur();
    }
    MedFigurtexter(const MedFigurtexter&) = delete;
    MedFigurtexter& operator=(const MedFigurtexter&) = delete;

private:
    Yta& m_yta;
    bool m_avslutad = false;
};

// The beginning of a Print helper for numbers lives with the number texts in
// core (a number is printed with a blank before and after it).

}  // namespace zok
