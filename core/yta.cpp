/*
 * Implements the drawing calls of a surface on top of the device procedures such as RitaLinje and
 * RitaText. Outside a figure a call draws at once; between BörjaFigur and AvslutaFigur it is
 * recorded in m_figur together with the drawing state of that moment. When the outermost figure
 * ends, RitaHållet lets the texts be placed and replays the recording in the order drawn. Texts
 * and visible strokes are also reported to Figurtexter, which supplies the final text positions.
 * The pen position moves the same way in both modes.
 */
#include "core/yta.h"

#include "core/etikettplats.h"
#include "core/fel.h"
#include "core/figurtexter.h"
#include "core/omvandla.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zok {

Färg QBColor(int nummer) {
    static constexpr std::array<Färg, 16> kFärger{{
        {0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
        {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
        {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
    }};
    // Checked before the lookup, since operator[] of the array does no range check of its own.
    if (nummer < 0 || nummer > 15) throw IndexFel();
    return kFärger[static_cast<std::size_t>(nummer)];
}

Yta::Yta() = default;
Yta::~Yta() = default;

// Unless text is transparent, a box in the background colour is painted first, as large as the
// measured text; drawn afterwards it would cover the letters.
void Yta::SkrivText(double x, double y, const QString& text) {
    if (!m_läge.genomskinligText)
        RitaLinje(x, y, x + MätBredd(text), y + MätHöjd(text), m_läge.bakgrund, Linjeform::FylldRuta);
    RitaText(x, y, text);
}

// Figures may nest: only the outermost call creates a recording, and inner ones draw into it. Each
// call needs its own AvslutaFigur or AvbrytFigur.
void Yta::BörjaFigur(double x0, double y0, double W) {
    if (m_figurdjup++ == 0) {
        m_figur = std::make_shared<Figurtexter>(x0, y0, W);
        // RitaHållet matches wishes by position, so those of an earlier figure must not remain.
        Placerönskningar().clear();
        m_läge.kolumner = 0;
        // A smaller type ends with the figure it was set in.
        m_mindreFrån = m_mindreTill = 0;
        m_läge.mindre = false;
    }
}

// Groups the texts and strokes of one word. Only the outermost call takes a new number and
// remembers how many strokes existed, so that AvslutaOrd can hand over the range added since.
void Yta::BörjaOrd() {
    if (m_orddjup++ > 0) return;
    ++m_ordnummer;
    if (m_figur) m_ordetsStreck = m_figur->AntalStreck();
}

void Yta::AvslutaOrd() {
    // An end without a start is ignored, and an inner end only lowers the depth.
    if (m_orddjup == 0 || --m_orddjup > 0) return;
    if (m_figur) m_figur->Ordstreck(m_ordnummer, m_ordetsStreck, m_figur->AntalStreck());
}

void Yta::AvslutaFigur() {
    if (m_figurdjup == 0 || --m_figurdjup > 0) return;
    m_läge.kolumner = 0;
    // The recording is taken out of m_figur before it is drawn, so that an exception from
    // RitaHållet does not leave the surface recording.
    const std::shared_ptr<Figurtexter> figur = std::move(m_figur);
    m_figur.reset();
    RitaHållet(*figur, true);
}

// Ends a figure after a failure: what was recorded is drawn with the texts where they were
// printed, without placement. An inner figure only lowers the depth and leaves the drawing to the
// outermost end.
void Yta::AvbrytFigur() noexcept {
    if (m_figurdjup == 0 || --m_figurdjup > 0) return;
    const std::shared_ptr<Figurtexter> figur = std::move(m_figur);
    m_figur.reset();
    // The figure's own failure is on its way to the caller; a surface that
    // fails to draw as well has nothing to add to it.
    try {
        RitaHållet(*figur, false);
    } catch (...) {
    }
}

void Yta::RitaHållet(const Figurtexter& figur, bool placera) {
    const Ritläge nu = m_läge;
    // Restores the state on every way out, exceptions included, because the replay overwrites
    // m_läge for each primitive.
    struct Återställ {
        Yta& yta;
        const Ritläge& läge;
        ~Återställ() { yta.m_läge = läge; }
    } återställ{*this, nu};
    std::vector<Figurtexter::Text> texter;
    if (placera) {
        // Measures a text under its own state, font size included, by exchanging m_läge for the
        // duration of the two calls.
        const auto mät = [this](const QString& text, const Ritläge& läge) {
            const Ritläge förra = m_läge;
            m_läge = läge;
            const std::pair<double, double> m{MätBredd(text), MätHöjd(text)};
            m_läge = förra;
            return m;
        };
        try {
            // The fallback below passes false and therefore never gets here again, so the
            // recursion is one level deep.
            texter = figur.Placera(mät);
        } catch (...) {
            // What the figure drew still reaches the surface, its texts
            // where it printed them.
            RitaHållet(figur, false);
            throw;
        }
    } else {
        texter = figur.Texter();
    }
    // Everything in the order drawn, the texts at their places.
    for (const Figurtexter::Primitiv& p : figur.primitiver) {
        m_läge = p.läge;
        switch (p.slag) {
        case Figurtexter::Slag::Text: {
            const Figurtexter::Text& t = texter.at(p.text);
            // The text's own state replaces the primitive's, since placement may return another
            // one; the report below keeps both sizes.
            m_läge = t.läge;
            SkrivText(t.x, t.y, t.text);
            if (FörTextplatser()) {
                // The place and size used come first, then those of the original printing.
                Textplats plats{t.text, t.x, t.y, t.läge.storlek, p.x1, p.y1, p.läge.storlek};
                const std::vector<Placerönskan>& ö = Placerönskningar();
                // Searched from the newest wish backwards, so the latest one for a position
                // counts. The tolerance absorbs the rounding of the float pen position.
                for (auto i = ö.rbegin(); i != ö.rend(); ++i)
                    if (std::abs(i->x - p.x1) < 0.01 && std::abs(i->y - p.y1) < 0.01) {
                        plats.placerönskan = std::pair{i->önskadX, i->önskadY};
                        break;
                    }
                Textplatser().push_back(std::move(plats));
            }
            break;
        }
        case Figurtexter::Slag::Linje: RitaLinje(p.x1, p.y1, p.x2, p.y2, p.färg, p.form); break;
        case Figurtexter::Slag::Cirkel: RitaCirkel(p.x1, p.y1, p.radie, p.färg, p.start, p.slut, p.aspekt); break;
        case Figurtexter::Slag::Punkt: RitaPunkt(p.x1, p.y1, p.färg); break;
        }
    }
}

void Yta::Print(const QString& text, bool stayOnLine) {
    if (!text.isEmpty()) {
        if (m_figur) {
            const QString inne = text.trimmed();
            // Width of the leading blanks: for "  12 " it measures the two blanks before "12". A
            // text of blanks only gets 0.
            const double före = inne.isEmpty() ? 0.0 : MätBredd(text.left(text.indexOf(inne)));
            // Pushed before LäggText, so that AntalTexter() is still the index the new text will
            // get.
            m_figur->primitiver.push_back({Figurtexter::Slag::Text, m_x, m_y, 0, 0, 0, {}, Linjeform::Linje, {}, {}, 1,
                                           m_läge, m_figur->AntalTexter()});
            m_figur->LäggText({m_x, m_y, text, m_läge, MätBredd(text), MätHöjd(text), före,
                               inne.isEmpty() ? 0.0 : MätBredd(inne), m_figur->AntalStreck(),
                               m_orddjup > 0 ? m_ordnummer : 0});
        } else {
            SkrivText(m_x, m_y, text);
        }
    }
    if (stayOnLine) {
        m_x = static_cast<float>(m_x + MätBredd(text));
    } else {
        // An empty text still moves down one row, with "Ag" standing in for its height.
        m_y = static_cast<float>(m_y + MätHöjd(text.isEmpty() ? QStringLiteral("Ag") : text));
        m_x = 0;
    }
}

double Yta::TextWidth(const QString& text) const { return MätBredd(text); }
double Yta::TextHeight(const QString& text) const { return MätHöjd(text); }

void Yta::Line(double x1, double y1, double x2, double y2, std::optional<Färg> färg, Linjeform form) {
    const Färg f = färg.value_or(m_läge.förgrund);
    if (m_figur)
        m_figur->primitiver.push_back({Figurtexter::Slag::Linje, x1, y1, x2, y2, 0, f, form, {}, {}, 1, m_läge, 0});
    else
        RitaLinje(x1, y1, x2, y2, f, form);
    // Only strokes that show are reported: none in the background colour, in white or with the
    // invisible style.
    if (m_figur && f != m_läge.bakgrund && f != RGB(255, 255, 255) && m_läge.linjestil != Linjestil::Osynlig) {
        // Half the pen width, the reach on each side of the stroke: width 2 at 15 twips per dot
        // gives 15.
        const double halv = 0.5 * m_läge.linjebredd * TwipsPerPunkt();
        if (form == Linjeform::Linje) {
            const Linjestil stil = m_läge.linjestil;
            m_figur->LäggStreck(x1, y1, x2, y2, halv, m_läge.linjebredd,
                                stil == Linjestil::Streckad || stil == Linjestil::Prickad ||
                                    stil == Linjestil::StreckPrick || stil == Linjestil::StreckPrickPrick);
        } else if (form == Linjeform::Ruta) {
            // A box is reported as its four edges; a filled box matches neither branch and reports
            // no strokes.
            m_figur->LäggStreck(x1, y1, x2, y1, halv, m_läge.linjebredd);
            m_figur->LäggStreck(x2, y1, x2, y2, halv, m_läge.linjebredd);
            m_figur->LäggStreck(x2, y2, x1, y2, halv, m_läge.linjebredd);
            m_figur->LäggStreck(x1, y2, x1, y1, halv, m_läge.linjebredd);
        }
    }
    // The pen ends at the second point, which lets LineTill continue a chain of lines.
    m_x = static_cast<float>(x2);
    m_y = static_cast<float>(y2);
}

void Yta::LineTill(double x2, double y2, std::optional<Färg> färg, Linjeform form) {
    Line(m_x, m_y, x2, y2, färg, form);
}

void Yta::Circle(double x, double y, double radie, std::optional<Färg> färg, std::optional<double> start,
                 std::optional<double> slut, std::optional<double> aspekt) {
    const Färg f = färg.value_or(m_läge.förgrund);
    if (m_figur)
        m_figur->primitiver.push_back({Figurtexter::Slag::Cirkel, x, y, 0, 0, radie, f, Linjeform::Linje, start, slut,
                                       aspekt.value_or(1.0), m_läge, 0});
    else
        RitaCirkel(x, y, radie, f, start, slut, aspekt.value_or(1.0));
    if (m_figur && f != m_läge.bakgrund && f != RGB(255, 255, 255) && m_läge.linjestil != Linjestil::Osynlig) {
        const double halv = 0.5 * m_läge.linjebredd * TwipsPerPunkt();
        // The sign only asks for a radius, so the angle is its absolute value; without angles the
        // arc runs the full turn.
        const double a = start ? std::abs(*start) : 0.0, b = slut ? std::abs(*slut) : 2 * 3.14159265358979323846;
        const double asp = aspekt.value_or(1.0);
        // The radius applies to the longer axis: radius 100 with aspect 2 gives 50 by 100, with
        // aspect 0.5 it gives 100 by 50.
        const double rx = asp > 1 ? radie / asp : radie, ry = asp > 1 ? radie : radie * asp;
        // A negative start or end draws that radius too; with both, a slice.
        const bool radieA = start && *start < 0, radieB = slut && *slut < 0;
        // The ratio falls back to 1 when rx is 0, which avoids a division by zero.
        m_figur->LäggBåge(x, y, rx, a, b, rx > 0 ? ry / rx : 1.0, halv, radieA && radieB);
        // The sine is subtracted because y grows downwards while the angles run counterclockwise.
        if (radieA) m_figur->LäggStreck(x, y, x + rx * std::cos(a), y - ry * std::sin(a), halv, 2);
        if (radieB) m_figur->LäggStreck(x, y, x + rx * std::cos(b), y - ry * std::sin(b), halv, 2);
    }
    m_x = static_cast<float>(x);
    m_y = static_cast<float>(y);
}

void Yta::PSet(double x, double y, std::optional<Färg> färg) {
    if (m_figur)
        m_figur->primitiver.push_back({Figurtexter::Slag::Punkt, x, y, 0, 0, 0, färg.value_or(m_läge.förgrund),
                                       Linjeform::Linje, {}, {}, 1, m_läge, 0});
    else
        RitaPunkt(x, y, färg.value_or(m_läge.förgrund));
    // A point is reported as a stroke of no length, with half the pen width around it.
    if (m_figur) m_figur->LäggStreck(x, y, x, y, 0.5 * m_läge.linjebredd * TwipsPerPunkt(), 2);
    m_x = static_cast<float>(x);
    m_y = static_cast<float>(y);
}

void Yta::SetDrawWidth(double dots) {
    const Heltal b = CInt(dots);
    // The pen is never thinner than one dot: 0 and negative widths become 1.
    m_läge.linjebredd = b < 1 ? 1 : b;
}

void Yta::SetDrawStyle(int s) {
    if (s < 0 || s > 6) throw OgiltigtArgument(QStringLiteral("Ogiltig linjestil"));
    m_läge.linjestil = static_cast<Linjestil>(s);
}

void Yta::SetFillStyle(int f) {
    if (f < 0 || f > 7) throw OgiltigtArgument(QStringLiteral("Ogiltig fyllning"));
    m_läge.fyllning = static_cast<Fyllning>(f);
}

void Yta::SetFontSize(double punkter) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(punkter > 0) || punkter > 2048) throw OgiltigtArgument(QStringLiteral("Ogiltig teckenstorlek"));
    m_läge.storlek = static_cast<float>(punkter);
    // A size from the smaller type up to the size it was set smaller from
    // is still that smaller type (a typeset word sets its own size again
    // after each piece); a larger one ends it, a smaller one (an exponent)
    // is the typesetter's.
    if (!(punkter < m_mindreFrån)) m_mindreFrån = m_mindreTill = 0;
    // With a smaller type of 9 set from 12, sizes 9 to just under 12 count as smaller. Size 6 does
    // not, but keeps the limits, so a return to 9 counts again; 12 clears them.
    m_läge.mindre = m_mindreFrån > 0 && punkter >= m_mindreTill;
}

void Yta::SättMindreTyp(double punkter) {
    const double nu = static_cast<double>(m_läge.storlek);
    // The request is raised to kMinstaMindreTyp, but never above the present size; type already
    // below that minimum is therefore left as it is.
    const double ny = std::max(punkter, std::min(kMinstaMindreTyp, nu));
    if (!(ny < nu)) return;
    // Kept from the first reduction, so going from 12 to 10 and then to 9 still remembers 12.
    if (!m_läge.mindre) m_mindreFrån = nu;
    m_mindreTill = static_cast<double>(static_cast<float>(ny));
    SetFontSize(ny);
}

void Yta::Cls() {
    Rensa();
    m_x = 0;
    m_y = 0;
}

// Acts on the surface at once, as Cls does, even while a figure is recorded; what the figure holds
// is drawn afterwards, on the new page.
void Yta::NewPage() {
    NySida();
    m_x = 0;
    m_y = 0;
}

void Yta::EndDoc() { Avsluta(); }

}  // namespace zok
