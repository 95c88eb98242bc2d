#include "tools/coefficients/resultatrader.h"

#include "core/formelkod.h"
#include "core/utyta.h"
#include "tools/coefficients/koefficienter.h"
#include "typeset/ordlangd.h"
#include "typeset/skrivord.h"

#include <algorithm>
#include <cmath>

namespace zok {

namespace {

// From the top of one row to the next, in row heights: room for the
// exponents above a typeset row.
constexpr double kRadavstånd = 1.15;
// Between the last row of a line and the first of the next, in row heights
// of the next.
constexpr double kMellanrum = 0.25;

bool Blank(const QString& t) { return t.trimmed().isEmpty(); }

QString UtanInledandeBlanker(const QString& t) {
    qsizetype i = 0;
    while (i < t.size() && t[i].isSpace()) ++i;
    return t.mid(i);
}

// The text's words, each with the blanks before it; blanks after the last
// word go with it.
std::vector<QString> Ord(const QString& text) {
    std::vector<QString> ord;
    QString väntande;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isSpace() && !väntande.isEmpty() && !väntande.back().isSpace()) {
            ord.push_back(väntande);
            väntande.clear();
        }
        väntande += c;
    }
    if (!väntande.isEmpty()) {
        if (Blank(väntande) && !ord.empty()) ord.back() += väntande;
        else ord.push_back(väntande);
    }
    return ord;
}

// The pieces of the terms [från, till) as a row prints them.
std::vector<Radbit> Bitar(const Resultatrad& rad, std::size_t från, std::size_t till) {
    std::vector<Radbit> bitar;
    for (std::size_t t = från; t < till; ++t)
        for (const Radbit& b : rad.termer[t].bitar) bitar.push_back(b);
    if (från > 0 && !bitar.empty()) bitar.front().text = UtanInledandeBlanker(bitar.front().text);
    return bitar;
}

QString Ordtext(const std::vector<Radbit>& bitar) {
    QString text;
    for (const Radbit& b : bitar) text += b.text;
    return text;
}

// The width on y of the terms [från, till) of the line set as one row at
// the given size; a row after the first starts without its blanks.
double Radbredd(Yta& y, const Resultatrad& rad, std::size_t från, std::size_t till, double storlek) {
    const std::vector<Radbit> bitar = Bitar(rad, från, till);
    y.SetFontName(rad.typsnitt);
    y.SetFontSize(storlek);
    if (rad.typsatt) {
        MedUt ut(y);
        return static_cast<double>(Ordlängd(Ordtext(bitar)));
    }
    double bredd = 0;
    for (const Radbit& b : bitar) {
        y.SetFontSize(b.exponent ? storlek / 2 : storlek);
        bredd += y.TextWidth(b.text);
    }
    y.SetFontSize(storlek);
    return bredd;
}

// The line set in a row whose room beside it is rum wide.
Radsättning SättEn(Yta& y, const Resultatrad& rad, double rum) {
    Radsättning s;
    const std::size_t n = rad.termer.size();
    const double minst = std::min(rad.storlek, kMinstaMindreTyp);
    const auto Ryms = [&](std::size_t från, std::size_t till, double storlek) {
        const double bredd = std::round(Radbredd(y, rad, från, till, storlek));
        if (bredd > rum) return false;
        if (rad.mått.isEmpty() || från > 0 || till < n) return bredd <= rad.radlängd;
        y.SetFontName(rad.typsnitt);
        y.SetFontSize(storlek);
        return std::round(y.TextWidth(rad.mått)) <= rad.radlängd;
    };
    // Smaller, a point at a time, while the line does not fit one row.
    s.storlek = rad.storlek;
    while (!Ryms(0, n, s.storlek) && s.storlek > minst) s.storlek = std::max(minst, s.storlek - 1);
    s.början = {0};
    if (!Ryms(0, n, s.storlek))
        // More rows: each as many terms as fit it, at least one.
        for (std::size_t från = 0; från < n;) {
            std::size_t till = från + 1;
            while (till < n && Ryms(från, till + 1, s.storlek)) ++till;
            if (till < n) s.början.push_back(till);
            från = till;
        }
    y.SetFontName(rad.typsnitt);
    y.SetFontSize(s.storlek);
    s.radhöjd = y.TextHeight();
    s.radavstånd = kRadavstånd * s.radhöjd;
    return s;
}

}  // namespace

double Radsättning::Höjd() const {
    return static_cast<double>(början.size() - 1) * radavstånd + radhöjd;
}

std::vector<Radsättning> SättRaderna(Yta& y, const std::vector<Resultatrad>& rader, const Resultatyta& yta) {
    const std::size_t n = rader.size();
    std::vector<Radsättning> s(n);
    if (n == 0) return s;
    // The room beside each line where it stands; a line moved into a
    // narrower band is set again, until no line needs less room.
    std::vector<double> rum(n);
    for (std::size_t i = 0; i < n; ++i) {
        y.SetFontName(rader[i].typsnitt);
        y.SetFontSize(rader[i].storlek);
        const double botten = rader[i].topp + y.TextHeight();
        rum[i] = yta.högerkant(rader[i].x, rader[i].topp, botten) - rader[i].x;
    }
    for (int varv = 0; varv < 8; ++varv) {
        for (std::size_t i = 0; i < n; ++i) s[i] = SättEn(y, rader[i], rum[i]);
        // Each line at its design top or below the one before it.
        const auto Under = [&](std::size_t i) {
            return s[i - 1].topp + s[i - 1].Höjd() + kMellanrum * s[i].radhöjd;
        };
        for (std::size_t i = 0; i < n; ++i) s[i].topp = i == 0 ? rader[0].topp : std::max(rader[i].topp, Under(i));
        // Up where the last would reach below the area: first the gaps
        // above the lower lines close, then all move, not above its top.
        double över = s[n - 1].topp + s[n - 1].Höjd() - yta.nedersta;
        for (std::size_t i = n - 1; i >= 1 && över > 0; --i) {
            const double lyft = std::min(över, s[i].topp - Under(i));
            if (lyft <= 0) continue;
            for (std::size_t j = i; j < n; ++j) s[j].topp -= lyft;
            över -= lyft;
        }
        if (över > 0) {
            const double lyft = std::min(över, s[0].topp - yta.minstaTopp);
            if (lyft > 0)
                for (Radsättning& r : s) r.topp -= lyft;
        }
        bool smalare = false;
        for (std::size_t i = 0; i < n; ++i) {
            const double b = yta.högerkant(rader[i].x, s[i].topp, s[i].topp + s[i].Höjd()) - rader[i].x;
            if (b < rum[i]) {
                rum[i] = b;
                smalare = true;
            }
        }
        if (!smalare) break;
    }
    return s;
}

void RitaRaden(Yta& y, const Resultatrad& rad, const Radsättning& s) {
    y.SetFontName(rad.typsnitt);
    y.SetFontSize(s.storlek);
    for (std::size_t r = 0; r < s.början.size(); ++r) {
        const std::size_t från = s.början[r];
        const std::size_t till = r + 1 < s.början.size() ? s.början[r + 1] : rad.termer.size();
        const std::vector<Radbit> bitar = Bitar(rad, från, till);
        const double topp = s.topp + static_cast<double>(r) * s.radavstånd;
        y.SetCurrentX(rad.x);
        y.SetCurrentY(topp);
        if (rad.typsatt) {
            const QString ord = Ordtext(bitar);
            if (!ord.isEmpty()) SkrivOrd(rad.x, static_cast<double>(y.CurrentY()), ord);
            y.SetFontName(rad.typsnitt);
            y.SetFontSize(s.storlek);
            continue;
        }
        // Pieces of one colour and size side by side print as one text.
        std::vector<Radbit> utskrift;
        for (const Radbit& b : bitar)
            if (!utskrift.empty() && utskrift.back().färg == b.färg && utskrift.back().exponent == b.exponent)
                utskrift.back().text += b.text;
            else
                utskrift.push_back(b);
        for (const Radbit& b : utskrift) {
            y.SetForeColor(b.färg);
            if (!b.exponent) {
                y.Print(b.text, true);
                continue;
            }
            const double radY = static_cast<double>(y.CurrentY());
            y.SetFontSize(s.storlek / 2);
            y.Print(b.text, true);
            y.SetFontSize(s.storlek);
            y.SetCurrentY(radY);
        }
    }
}

std::vector<Radterm> Funktionstermer(const double (&k)[5], Färg blå, Färg svart) {
    std::vector<Radterm> termer;
    Radterm term{{{QStringLiteral("y = "), blå, false}}};
    bool först = true;
    for (int i = 0; i < 5; ++i) {
        if (k[i] == 0) continue;
        if (!först) term.bitar.push_back({k[i] < 0 ? QStringLiteral(" -") : QStringLiteral(" +"), svart, false});
        // A number prints with a blank after it, and before it where it has
        // no minus sign.
        const double v = först ? k[i] : std::fabs(k[i]);
        term.bitar.push_back(
            {(v < 0 ? QString() : QStringLiteral(" ")) + Koefficienttext(v) + QStringLiteral(" "), svart, false});
        if (i < 4) term.bitar.push_back({QStringLiteral("·x"), blå, false});
        if (i < 3) term.bitar.push_back({QStringLiteral(" ") + QString::number(4 - i) + QStringLiteral(" "), blå, true});
        först = false;
        termer.push_back(std::move(term));
        term = Radterm{};
    }
    // The zero function: "y = 0".
    if (termer.empty()) {
        term.bitar.push_back({QStringLiteral(" 0 "), svart, false});
        termer.push_back(std::move(term));
    }
    return termer;
}

std::vector<Radterm> Texttermer(const QString& text, Färg färg) {
    std::vector<Radterm> termer;
    // A "=" holds to the words on either side of it.
    bool bunden = false;
    for (const QString& ord : Ord(text)) {
        const bool likhet = ord.trimmed() == QStringLiteral("=");
        if ((likhet || bunden) && !termer.empty()) termer.back().bitar.front().text += ord;
        else termer.push_back(Radterm{{{ord, färg, false}}});
        bunden = likhet;
    }
    return termer;
}

std::vector<Radterm> Formeltermer(const QString& markup) {
    std::vector<Radterm> termer;
    for (const QString& ord : Ord(markup)) {
        const QString t = ord.trimmed();
        const bool tecken = t == QStringLiteral("+") || t == QStringLiteral("-") || t == QStringLiteral("=");
        if (!tecken && !termer.empty()) termer.back().bitar.front().text += ord;
        else termer.push_back(Radterm{{{ord, Färg{}, false}}});
    }
    return termer;
}

QString Hörbart(const std::vector<Radterm>& termer) {
    static const QString kUpphöjda = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    const auto Upphöjt = [](QChar c) {
        if (c.isDigit()) return kUpphöjda[c.digitValue()];
        return c == QLatin1Char('-') ? QChar(0x207B) : c;
    };
    QString ut;
    for (const Radterm& t : termer)
        for (const Radbit& b : t.bitar) {
            if (b.exponent) {
                for (const QChar c : b.text.trimmed()) ut += Upphöjt(c);
                continue;
            }
            bool upphöjt = false;
            for (const QChar c : b.text) {
                // The x right after its coefficient: "2x".
                if (c == QChar(0x00B7)) {
                    while (!ut.isEmpty() && ut.back().isSpace()) ut.chop(1);
                } else if (c == fk::ExpStart) {
                    upphöjt = true;
                } else if (c == fk::ExpSlut) {
                    upphöjt = false;
                } else if (c == fk::BråkStreck) {
                    ut += QLatin1Char('/');
                } else if (c != fk::BråkStart && c != fk::BråkSlut && c != fk::Enhet) {
                    ut += upphöjt ? Upphöjt(c) : c;
                }
            }
        }
    return ut.simplified();
}

}  // namespace zok
