#include "typeset/radbrytning.h"

#include "core/formelkod.h"
#include "core/utyta.h"
#include "core/yta.h"
#include "typeset/nivaer.h"
#include "typeset/ordlangd.h"

#include <algorithm>
#include <array>

namespace zok {

Radtabell::Radtabell()
    : m_rader(static_cast<std::size_t>(HögstaRad + 1) * static_cast<std::size_t>(HögstaOrd + 1)) {}

std::size_t Radtabell::Plats(long rad, long ord) const {
    if (rad < 0 || rad > HögstaRad || ord < 0 || ord > HögstaOrd) throw IndexFel();
    return static_cast<std::size_t>(rad) * (HögstaOrd + 1) + static_cast<std::size_t>(ord);
}

const QString& Radtabell::Rader(long rad, long ord) const { return m_rader[Plats(rad, ord)]; }

int Radtabell::AntalOrd(long rad) const { return m_antalOrd[rad]; }

void Radtabell::Töm() {
    for (int r = 1; r <= m_sistaRad; ++r) {
        for (int k = 1; k <= m_antalOrd[r]; ++k) m_rader[Plats(r, k)] = QString();
        m_antalOrd[r] = 0;
    }
    m_sistaRad = 0;
    RaderFulla = false;
}

void Radtabell::Sätt(int rad, int ord, QString text) {
    m_rader[Plats(rad, ord)] = std::move(text);
    m_antalOrd[rad] = ord;
    if (rad > m_sistaRad) m_sistaRad = rad;
}

void Radtabell::DelaText(const QString& Sträng, Långt RadLängd) {
    Töm();
    Yta& ut = Ut();
    const double blank = ut.TextWidth(QStringLiteral(" "));

    int rad = 1;
    int ord = 1;
    Långt använd = 0;
    QString väntande;
    double väntandeBredd = 0;   // TextWidth of the pending word
    bool iEnhet = false;
    QString ett(1, QLatin1Char(' '));

    // Places a completed word on the current row, or on the next one when it
    // does not fit (then also when the current row is still empty).
    auto Placera = [&](const QString& w, Långt bredd) {
        if (ord > 1) bredd = CLng(bredd + blank);
        if (static_cast<long long>(använd) + bredd > RadLängd || ord > HögstaOrd) {
            ++rad;
            ord = 1;
            använd = 0;
        }
        if (rad > HögstaRad) {
            RaderFulla = true;
            return;
        }
        Sätt(rad, ord, ord == 1 ? w : QLatin1Char(' ') + w);
        ++ord;
        använd = CLng(blank + använd + bredd);
    };
    auto AvslutaEnhet = [&] {
        const Långt bredd = Ordlängd(väntande);
        if (bredd > RadLängd) UttryckFörBrett = true;
        Placera(väntande, bredd);
        väntande.clear();
        iEnhet = false;
    };
    auto AvslutaOrd = [&] {
        Placera(väntande, CLng(väntandeBredd));
        väntande.clear();
    };

    for (QChar c : Sträng) {
        if (c == fk::Enhet) {
            if (!väntande.isEmpty())
                AvslutaEnhet();
            else
                iEnhet = true;
        } else if (iEnhet && c != fk::Radbrytning) {
            väntande.append(c);
        } else if (c == fk::Radbrytning) {
            // A line feed inside a unit ends the unit's part on this row; the
            // rest of the unit goes on at the start of the new row.
            if (iEnhet && !väntande.isEmpty()) {
                AvslutaEnhet();
                iEnhet = true;
            }
            ++rad;
            ord = 1;
            använd = 0;
        } else if (c == QLatin1Char(' ')) {
            if (!väntande.isEmpty()) AvslutaOrd();
        } else if (väntande.isEmpty()) {
            väntande.append(c);
            väntandeBredd = ut.TextWidth(väntande);
        } else {
            // Text widths are the sums of the characters' widths, so the
            // word grows by the width of c alone.
            ett[0] = c;
            const double tecken = ut.TextWidth(ett);
            const double ny = väntandeBredd + tecken;
            // Cut before c when the word would pass the row, unless c is
            // wider than a row by itself: cutting could not make it fit.
            if (ny > RadLängd && tecken <= RadLängd) {
                AvslutaOrd();
                väntande.append(c);
                väntandeBredd = tecken;
            } else {
                väntande.append(c);
                väntandeBredd = ny;
            }
        }
    }
    // A unit left open at the end is closed there.
    if (!väntande.isEmpty()) {
        if (iEnhet)
            AvslutaEnhet();
        else
            AvslutaOrd();
    }
}

void Radtabell::KollaMerPlatsRadHöjd() {
    std::array<bool, KlassadeRader + 1> undersöks{};
    std::array<bool, KlassadeRader + 1> rot{};
    std::array<bool, KlassadeRader + 1> summaUppe{};
    std::array<bool, KlassadeRader + 1> bråkUnderRot{};
    std::array<std::array<bool, 7>, KlassadeRader + 1> nivåer{};
    bool någonRot = false;

    for (int r = 1; r <= KlassadeRader; ++r) {
        int nivå = 0;
        int rotdjup = 0;
        auto& finns = nivåer[static_cast<std::size_t>(r)];
        for (int k = 1; k <= m_antalOrd[r]; ++k) {
            for (QChar c : m_rader[Plats(r, k)]) {
                if (c == fk::BråkStart || c == fk::ExpStart || c == fk::IndexStart ||
                    c == fk::RotStart || c == fk::LimH || c == fk::LimDeltaX) {
                    undersöks[static_cast<std::size_t>(r)] = true;
                    if (c == fk::RotStart) någonRot = rot[static_cast<std::size_t>(r)] = true;
                }
                nivå = NästaNivå(nivå, c);
                finns[static_cast<std::size_t>(nivå)] = true;
                if (c == fk::Summa && nivå == 1) summaUppe[static_cast<std::size_t>(r)] = true;
                if (c == fk::RotStart) ++rotdjup;
                if (c == fk::RotSlut && rotdjup > 0) --rotdjup;
                if (c == fk::BråkStart && rotdjup > 0) bråkUnderRot[static_cast<std::size_t>(r)] = true;
            }
        }
    }

    for (int r = 1; r <= KlassadeRader; ++r) {
        RadExtraÖver[r] = 0;
        RadExtraUnder[r] = 0;
        if (!undersöks[static_cast<std::size_t>(r)]) continue;
        const auto& n = nivåer[static_cast<std::size_t>(r)];
        if (n[3] && n[4])
            RadExtraÖver[r] = 3;
        else if (n[1] && (n[3] || n[4]))
            RadExtraÖver[r] = 2;
        else if (n[1])
            RadExtraÖver[r] = 1;
        else
            RadExtraÖver[r] = någonRot ? 1 : 0;
        // A root's vinculum stands above the raised parts under it: a row
        // with a root and a raised part gets one class more, or the bar
        // would touch the row above.
        if (rot[static_cast<std::size_t>(r)] && (n[1] || n[3] || n[4]) && RadExtraÖver[r] < 3) ++RadExtraÖver[r];
        // A sum sign in a numerator lifts it by its lower limit.
        if (summaUppe[static_cast<std::size_t>(r)]) RadExtraÖver[r] = std::max<Heltal>(RadExtraÖver[r], 3);
        // A fraction under a root lifts the vinculum clear of its
        // numerator: one class more again, up to the fifth class (4).
        if (bråkUnderRot[static_cast<std::size_t>(r)] && RadExtraÖver[r] < 4) ++RadExtraÖver[r];

        if (n[5] && n[6])
            RadExtraUnder[r] = 3;
        else if (n[2] && (n[5] || n[6]))
            RadExtraUnder[r] = 2;
        else if (n[2])
            RadExtraUnder[r] = 1;
    }
}

Radtabell& Radbrytning() {
    static Radtabell tabell;
    return tabell;
}

void DelaText(const QString& Sträng, Långt RadLängd) { Radbrytning().DelaText(Sträng, RadLängd); }
void KollaMerPlatsRadHöjd() { Radbrytning().KollaMerPlatsRadHöjd(); }

}  // namespace zok
