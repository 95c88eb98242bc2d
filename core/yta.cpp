#include "core/yta.h"

#include "core/fel.h"
#include "core/omvandla.h"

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
    if (nummer < 0 || nummer > 15) throw IndexFel();
    return kFärger[static_cast<std::size_t>(nummer)];
}

void Yta::Print(const QString& text, bool stayOnLine) {
    if (!text.isEmpty()) {
        if (!m_läge.genomskinligText)
            RitaLinje(m_x, m_y, m_x + MätBredd(text), m_y + MätHöjd(text), m_läge.bakgrund,
                      Linjeform::FylldRuta);
        RitaText(m_x, m_y, text);
    }
    if (stayOnLine) {
        m_x = static_cast<float>(m_x + MätBredd(text));
    } else {
        m_y = static_cast<float>(m_y + MätHöjd(text.isEmpty() ? QStringLiteral("Ag") : text));
        m_x = 0;
    }
}

double Yta::TextWidth(const QString& text) const { return MätBredd(text); }
double Yta::TextHeight(const QString& text) const { return MätHöjd(text); }

void Yta::Line(double x1, double y1, double x2, double y2, std::optional<Färg> färg, Linjeform form) {
    RitaLinje(x1, y1, x2, y2, färg.value_or(m_läge.förgrund), form);
    m_x = static_cast<float>(x2);
    m_y = static_cast<float>(y2);
}

void Yta::LineTill(double x2, double y2, std::optional<Färg> färg, Linjeform form) {
    Line(m_x, m_y, x2, y2, färg, form);
}

void Yta::Circle(double x, double y, double radie, std::optional<Färg> färg, std::optional<double> start,
                 std::optional<double> slut, std::optional<double> aspekt) {
    RitaCirkel(x, y, radie, färg.value_or(m_läge.förgrund), start, slut, aspekt.value_or(1.0));
    m_x = static_cast<float>(x);
    m_y = static_cast<float>(y);
}

void Yta::PSet(double x, double y, std::optional<Färg> färg) {
    RitaPunkt(x, y, färg.value_or(m_läge.förgrund));
    m_x = static_cast<float>(x);
    m_y = static_cast<float>(y);
}

void Yta::SetDrawWidth(double dots) {
    const Heltal b = CInt(dots);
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
    if (!(punkter > 0) || punkter > 2048) throw OgiltigtArgument(QStringLiteral("Ogiltig teckenstorlek"));
    m_läge.storlek = static_cast<float>(punkter);
}

void Yta::Cls() {
    Rensa();
    m_x = 0;
    m_y = 0;
}

void Yta::NewPage() {
    NySida();
    m_x = 0;
    m_y = 0;
}

void Yta::EndDoc() { Avsluta(); }

}  // namespace zok
