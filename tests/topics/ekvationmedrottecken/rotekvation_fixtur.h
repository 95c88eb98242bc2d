#pragma once
// What the tests of topic 14 share: generating with chosen draws, and an
// exact reader of equations whose sides hold square roots.

#include "topics/ekvationmedrottecken/ekvationmedrottecken.h"

#include "../ekvationerandragraden/andragrad_fixtur.h"
#include "../uttryckslasare.h"

#include "core/uppgiftsplatser.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>

namespace zok::test {

class Rotekvationer : public Momentfixtur {
protected:
    static constexpr int kMoment = 14;
    Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
};

// The draw of SH(-9, 9) or SH(-5, 5) giving v.
inline double Nio(int v) { return Drag(v, -9, 9); }
inline double Fem(int v) { return Drag(v, -5, 5); }

// The value of one side at L = x, a square root "® X¤" read as X^(1/2);
// nullopt when unreadable or when a root is not rational.
inline std::optional<Bråktal> Sidvärde(QString sida, QChar L, Bråktal x) {
    static const QRegularExpression rot(QString::fromUtf8("® ([^¤]*)¤"));
    sida.replace(rot, QStringLiteral("(\\1)^1/2»"));
    return VärderaUttryck(sida, {{L, x}});
}

// Whether the equation holds at L = x; nullopt when a side cannot be read.
inline std::optional<bool> Håller(const QString& ekvation, QChar L, Bråktal x) {
    const QStringList led = UtanMarkering(ekvation).split(u'=');
    if (led.size() != 2) return std::nullopt;
    const auto v = Sidvärde(led[0], L, x), h = Sidvärde(led[1], L, x);
    if (!v || !h) return std::nullopt;
    return *v == *h;
}

// The rows of a text, each without the row break NyRad ends it with.
inline QStringList Rader(const QString& text) { return text.split(NyRad()); }

}  // namespace zok::test
