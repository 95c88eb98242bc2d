#include "core/rutetal.h"

#include "core/fel.h"
#include "core/taltext.h"

#include <limits>
#include <string>

namespace zok {

std::optional<double> LäsRutetal(const QString& text, Talform form) {
    qsizetype i = 0, n = text.size();
    auto blank = [&](qsizetype k) { return text[k] == u' ' || text[k] == u'\t'; };
    while (i < n && blank(i)) ++i;
    while (n > i && blank(n - 1)) --n;
    std::string s;
    if (i < n && form.tecken && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-') s.push_back('-');
        ++i;
    }
    bool siffror = false, decimaltecken = false;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            siffror = true;
            s.push_back(static_cast<char>(c));
        } else if ((c == u',' || c == u'.') && form.decimaler && !decimaltecken) {
            decimaltecken = true;
            s.push_back('.');
        } else {
            return std::nullopt;
        }
    }
    if (!siffror) return std::nullopt;
    // Plain digits with at most one point: the number reader takes them whole.
    try {
        return LäsTal(QString::fromLatin1(s));
    } catch (const Överflöde&) {
        return s.front() == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
}

QString SkrivetIRutan(const QString& text) {
    constexpr qsizetype kLängst = 20;
    const QString t = text.trimmed();
    return t.size() <= kLängst ? t : t.left(kLängst) + QChar(0x2026);
}

QString InteEttTalText(const QString& ruta, const QString& text, Talform form) {
    return QStringLiteral("Rutan ´´") + ruta.trimmed() + QStringLiteral("´´ ska ha ") +
           (form.decimaler ? QStringLiteral("ett tal") : QStringLiteral("ett helt tal")) + QStringLiteral(", inte ´´") +
           SkrivetIRutan(text) + QStringLiteral("´´. ");
}

}  // namespace zok
