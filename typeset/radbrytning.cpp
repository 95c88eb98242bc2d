#include "typeset/radbrytning.h"

#include "core/formelkod.h"
#include "core/radbrytningsregel.h"
#include "core/utyta.h"
#include "core/yta.h"
#include "typeset/nivaer.h"
#include "typeset/ordlangd.h"

#include <algorithm>
#include <array>
#include <utility>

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

void Radtabell::TaBort(int rad, int från) {
    for (int k = från; k <= m_antalOrd[rad]; ++k) m_rader[Plats(rad, k)] = QString();
    m_antalOrd[rad] = std::min(m_antalOrd[rad], från - 1);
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
    // The next word holds to the one before it (a number's group, its sign
    // or unit, a closing mark): they go onto a new row together.
    bool bunden = false;
    // The words of the current row from the first of the words held
    // together with the last one, with their widths.
    std::vector<std::pair<QString, Långt>> grupp;

    auto NyRad = [&] {
        ++rad;
        ord = 1;
        använd = 0;
    };
    // Places a completed word on the current row, or on the next one when it
    // does not fit (then also when the current row is still empty).
    auto Lägg = [&](const QString& w, Långt bredd) {
        if (ord > 1) bredd = CLng(bredd + blank);
        if (static_cast<long long>(använd) + bredd > RadLängd || ord > HögstaOrd) NyRad();
        if (rad > HögstaRad) {
            RaderFulla = true;
            return;
        }
        Sätt(rad, ord, ord == 1 ? w : QLatin1Char(' ') + w);
        ++ord;
        använd = CLng(blank + använd + bredd);
    };
    // Whether the words of the group and then one of the given width fit
    // on an empty row, counted as Lägg counts them.
    auto RymsPåEnRad = [&](Långt bredd) {
        Långt plats = 0;
        bool först = true;
        auto lägg = [&](Långt b) {
            const Långt med = först ? b : CLng(b + blank);
            if (static_cast<long long>(plats) + med > RadLängd) return false;
            plats = CLng(blank + plats + med);
            först = false;
            return true;
        };
        for (const auto& ordet : grupp)
            if (!lägg(ordet.second)) return false;
        return lägg(bredd);
    };
    auto Placera = [&](const QString& w, Långt bredd) {
        if (!std::exchange(bunden, false)) grupp.clear();
        const Långt med = ord > 1 ? CLng(bredd + blank) : bredd;
        const bool passar = static_cast<long long>(använd) + med <= RadLängd && ord <= HögstaOrd;
        // The row's word where the words held together begin.
        const int först = ord - static_cast<int>(grupp.size());
        if (!passar && !grupp.empty() && först > 1 && RymsPåEnRad(bredd)) {
            // The word takes the words it holds to along onto the next row.
            TaBort(rad, först);
            NyRad();
            for (const auto& [text, b] : grupp) Lägg(text, b);
        } else if (!passar) {
            // They did not fit on a row together (or began this one): the
            // row breaks before the word.
            grupp.clear();
        }
        Lägg(w, bredd);
        grupp.emplace_back(w, bredd);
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

    for (qsizetype i = 0; i < Sträng.size(); ++i) {
        const QChar c = Sträng[i];
        if (c == fk::Enhet) {
            if (!väntande.isEmpty()) {
                AvslutaEnhet();
                // What follows the unit with no blank between is the same
                // word to a reader ("x²." or "(0,5),"): it stays on its row.
                const bool blankEfter = i + 1 >= Sträng.size() || Sträng[i + 1] == QLatin1Char(' ') ||
                                        Sträng[i + 1] == fk::Radbrytning;
                bunden = !blankEfter;
            } else {
                iEnhet = true;
            }
        } else if (iEnhet && c != fk::Radbrytning) {
            väntande.append(c);
        } else if (c == fk::Radbrytning) {
            // A line feed inside a unit ends the unit's part on this row; the
            // rest of the unit goes on at the start of the new row.
            if (iEnhet && !väntande.isEmpty()) {
                AvslutaEnhet();
                iEnhet = true;
            }
            NyRad();
            bunden = false;
            grupp.clear();
        } else if (c == QLatin1Char(' ')) {
            if (!väntande.isEmpty()) AvslutaOrd();
            // The first blank after a word or a unit tells whether the next
            // word holds to it.
            if (i > 0 && Sträng[i - 1] != QLatin1Char(' ')) bunden = HållsIhop(Sträng, i);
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
                // What holds to c (the digits of its number, a closing
                // quote to the letter before it) goes with it onto the next
                // row, while the word keeps a part of itself on this one.
                qsizetype kvar = väntande.size();
                const qsizetype från = i - väntande.size();
                if (från >= 0 && QStringView(Sträng).mid(från, väntande.size()) == väntande) {
                    while (kvar > 1 && HållsIhop(Sträng, från + kvar)) --kvar;
                    // Nowhere it may break: cut where the row ends.
                    if (kvar == 1 && HållsIhop(Sträng, från + 1)) kvar = väntande.size();
                }
                QString resten = väntande.mid(kvar) + c;
                if (kvar < väntande.size()) {
                    väntande.truncate(kvar);
                    väntandeBredd = ut.TextWidth(väntande);
                }
                AvslutaOrd();
                väntande = std::move(resten);
                väntandeBredd = ut.TextWidth(väntande);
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
