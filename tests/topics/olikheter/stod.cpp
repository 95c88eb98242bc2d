// The inequality reader of the topic 45 tests: the two sides go to the
// algebra topics' exact reader.

#include "olikheter_fixtur.h"

namespace zok::test {

namespace {

// Besides the ordinary signs, æ stands for ≤ and Æ for ≥, as the cases in Gäller show.
bool ÄrRelation(QChar c) {
    return c == u'<' || c == u'>' || c == u'=' || c == QChar(u'æ') || c == QChar(u'Æ');
}

}  // namespace

// Empty when either side has no value at x; otherwise the sign of left minus right decides. For 2x
// æ 6 at x = 3 the difference is 0, so æ holds while < would not.
std::optional<bool> Olikhet::Gäller(QChar L, Bråktal x) const {
    const Bokstavsvärden v{{L, x}};
    const auto vä = Värde(vänster, v), hö = Värde(höger, v);
    if (!vä || !hö) return std::nullopt;
    const Bråktal d = Förkorta(*vä + -*hö);   // denominator positive
    switch (tecken.unicode()) {
    case u'<': return d.t < 0;
    case u'>': return d.t > 0;
    case u'æ': return d.t <= 0;
    case u'Æ': return d.t >= 0;
    default: return d.t == 0;
    }
}

std::optional<Olikhet> LäsOlikhet(const QString& text) {
    QString t = UtanMärken(text);
    t.remove(u'[');
    t.remove(u']');
    t.remove(QStringLiteral("Svar:"));
    t = t.trimmed();
    int plats = -1;
    for (int i = 0; i < t.size(); ++i)
        if (ÄrRelation(t[i])) {
            // A second sign rejects the whole text, so a double inequality such as 0 < h < 5 gives
            // no result.
            if (plats >= 0) return std::nullopt;
            plats = i;
        }
    if (plats < 0) return std::nullopt;
    return Olikhet{t.left(plats).trimmed(), t.mid(plats + 1).trimmed(), t[plats]};
}

}  // namespace zok::test
