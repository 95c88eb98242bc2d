/*
 * Reads the numbers typed into boxes and turns numbers and refused texts back into text. Reading
 * goes through Rutetalstext, which checks the whole text code point by code point and gives a
 * plain form with a decimal point; LäsRutetal hands that form to LäsTal. Writing goes through
 * Positionstext, one template for double and float, so that each type gets its own shortest
 * digits. A refusal is built by InteEttTalText, which shows the typed text by way of SkrivetIRutan
 * and VisasSomKod. No state is kept between calls.
 */
#include "core/rutetal.h"

#include "core/blanktecken.h"
#include "core/fel.h"
#include "core/taltext.h"

#include <QList>

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace zok {

namespace {

// The code points of a text; a lone surrogate stays itself.
QList<char32_t> Kodpunkter(const QString& text) {
    QList<char32_t> u;
    u.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            u.push_back(QChar::surrogateToUcs4(text[i], text[i + 1]));
            ++i;
        } else {
            u.push_back(text[i].unicode());
        }
    }
    return u;
}

bool Siffra(char32_t c) { return c >= U'0' && c <= U'9'; }
bool Blank(char32_t c) { return ÄrBlanktecken(c); }

// The fewest digits that read back as v (to_chars without a precision), in
// their places.
template <class F>
QString Positionstext(F v) {
    // to_chars would write an infinity or a NaN as a word, and the steps below need digits and an
    // exponent.
    if (!std::isfinite(v)) throw Överflöde();
    // Catches negative zero too, since -0.0 == 0, so "-0" is never written.
    if (v == 0) return QStringLiteral("0");
    char buf[64];
    const auto [slut, fel] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    if (fel != std::errc()) throw Överflöde();
    // "-d.ddde+XX": the sign, the digits without the point, the exponent.
    const std::string_view t(buf, static_cast<std::size_t>(slut - buf));
    const std::size_t e = t.find('e');
    QString siffror;
    for (const char c : t.substr(0, e))
        if (c >= '0' && c <= '9') siffror += QLatin1Char(c);
    std::string_view ex = t.substr(e + 1);
    const bool negativExponent = !ex.empty() && ex.front() == '-';
    // from_chars accepts no leading "+", so the sign is taken off first and applied afterwards.
    if (!ex.empty() && (ex.front() == '-' || ex.front() == '+')) ex.remove_prefix(1);
    int exponent = 0;
    std::from_chars(ex.data(), ex.data() + ex.size(), exponent);
    if (negativExponent) exponent = -exponent;
    // The value is d1,d2d3... times ten to the exponent.
    const qsizetype antal = siffror.size();
    // Three cases, by where the decimal mark falls. 0.00001 has the digit 1 and exponent -5, so
    // four zeros follow "0,". 1200 has the digits 12 and exponent 3, so 3 - 1 = 2 zeros are added.
    // 1234.5 has the digits 12345 and exponent 3, so the mark goes after the first 3 + 1 digits:
    // "1234,5".
    QString s = v < 0 ? QStringLiteral("-") : QString();
    if (exponent < 0) {
        s += QStringLiteral("0,") + QString(-exponent - 1, QLatin1Char('0')) + siffror;
    } else if (exponent >= antal - 1) {
        s += siffror + QString(exponent - (antal - 1), QLatin1Char('0'));
    } else {
        s += siffror.left(exponent + 1) + QLatin1Char(',') + siffror.mid(exponent + 1);
    }
    return s;
}

}  // namespace

QString Rutetext(double v) { return Positionstext(v); }
QString Rutetext(float v) { return Positionstext(v); }

std::optional<QString> Rutetalstext(const QString& text, Talform form) {
    const QList<char32_t> u = Kodpunkter(text);
    qsizetype i = 0, n = u.size();
    while (i < n && Blank(u[i])) ++i;
    while (n > i && Blank(u[n - 1])) --n;
    QString s;
    if (i < n && form.tecken && (u[i] == U'-' || u[i] == U'+')) {
        if (u[i] == U'-') s += QLatin1Char('-');
        ++i;
    }
    // The whole part: digits, or groups of three split by one blank each
    // after a first group of one to three.
    bool siffror = false;
    qsizetype grupper = 0, gruppen = 0;   // groups closed by a blank; digits of the open one
    for (; i < n && (Siffra(u[i]) || Blank(u[i])); ++i) {
        if (Siffra(u[i])) {
            s += QLatin1Char(static_cast<char>(u[i]));
            ++gruppen;
            siffror = true;
            continue;
        }
        // A blank closes a group. An empty group means two blanks in a row or a blank right after
        // the sign. "10 00 000" is refused at its second blank, where the group has two digits.
        if (gruppen == 0 || (grupper == 0 ? gruppen > 3 : gruppen != 3)) return std::nullopt;
        ++grupper;
        gruppen = 0;
    }
    // The last group has no blank after it, so its length is checked here. In "12345" no group was
    // closed and the length is free; "1 ,5" fails because its open group is empty.
    if (grupper > 0 && gruppen != 3) return std::nullopt;
    if (i < n && form.decimaler && (u[i] == U',' || u[i] == U'.')) {
        s += QLatin1Char('.');
        for (++i; i < n && Siffra(u[i]); ++i) {
            s += QLatin1Char(static_cast<char>(u[i]));
            siffror = true;
        }
    }
    // Leftover characters, such as the blank in "2,5 5", refuse the text, and so does a sign or a
    // decimal mark without a digit. ",5" and "5," pass, as ".5" and "5.".
    if (i != n || !siffror) return std::nullopt;
    return s;
}

std::optional<double> LäsRutetal(const QString& text, Talform form) {
    const std::optional<QString> s = Rutetalstext(text, form);
    if (!s) return std::nullopt;
    // Plain digits with at most one point: the number reader takes them whole.
    try {
        return LäsTal(*s);
    } catch (const Överflöde&) {
        return s->startsWith(QLatin1Char('-')) ? -std::numeric_limits<double>::infinity()
                                                : std::numeric_limits<double>::infinity();
    }
}

bool VisasSomKod(char32_t c) {
    // Must come first: a tab is a blank but has the control category, and would otherwise be shown
    // as a code.
    if (Blank(c)) return false;
    if (QChar::isNonCharacter(c)) return true;
    switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned: return true;
        default: break;
    }
    return c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0 || (c >= 0x180B && c <= 0x180F) ||
           (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF);
}

QString SkrivetIRutan(const QString& text) {
    constexpr qsizetype kLängst = 20;
    // Split into code points so that the cut after 20 cannot fall inside a surrogate pair.
    const QList<char32_t> u = Kodpunkter(text.trimmed());
    QString s;
    for (qsizetype i = 0; i < std::min(u.size(), kLängst); ++i) {
        const char32_t c = u[i];
        if (Blank(c))
            s += QLatin1Char(' ');
        else if (VisasSomKod(c))
            s += QStringLiteral("<U+%1>").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
        else if (!QChar::requiresSurrogates(c))
            s += QChar(static_cast<char16_t>(c));
        else
            s += QString(QChar(QChar::highSurrogate(c))) + QChar(QChar::lowSurrogate(c));
    }
    return u.size() <= kLängst ? s : s + QChar(0x2026);
}

QString InteEttTalText(const QString& ruta, const QString& text, Talform form) {
    // Joined piece by piece rather than through arg, so a "%1" in the typed text comes out
    // unchanged.
    return QStringLiteral("Rutan ´´") + ruta.trimmed() + QStringLiteral("´´ ska ha ") +
           (form.decimaler ? QStringLiteral("ett tal") : QStringLiteral("ett helt tal")) + QStringLiteral(", inte ´´") +
           SkrivetIRutan(text) + QStringLiteral("´´. ");
}

}  // namespace zok
