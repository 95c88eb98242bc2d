#pragma once
// How a reader reads the break between two rows of a text, on the screen
// or on paper: a row that ends with a number's digit and a row that begins
// with three digits more ("1" / "000 kr") part one number written in groups
// of three; one that begins with the number's sign or unit ("41" / "% av",
// "12" / "cm lång") parts the measure from what it measures; and a row
// that begins with a closing quote or a stop ("´´." / ". Hur") leaves the
// mark alone, away from the word it ends. Read from the rows as they stand,
// with a no-break space read as the blank it shows and the characters that
// show nothing (a word joiner) read as nothing.

#include <QChar>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>

namespace zok::test {

// A raised or lowered part of a row read off the paper (an exponent, a
// fraction's numerator and denominator), which the row's text holds as
// this one mark.
inline constexpr QChar kDelAvRaden = QChar(0x25A1);

// The units a measure is written with in a Swedish classroom: the metric
// lengths, weights and volumes with the prefixes they are used with (the
// squares and cubes are the lengths with a raised figure after them),
// the times and the money.
inline const QStringList& Mätenheter() {
    static const QStringList enheter = [] {
        QStringList e;
        const struct {
            const char* grund;
            const char* prefix;
        } metriska[] = {{"m", "mcdk"}, {"g", "mhk"}, {"l", "mcd"}};
        for (const auto& m : metriska) {
            e << QString::fromUtf8(m.grund);
            for (const char* p = m.prefix; *p; ++p) e << QLatin1Char(*p) + QString::fromUtf8(m.grund);
        }
        e << QStringLiteral("mil") << QStringLiteral("ton") << QStringLiteral("ha");
        e << QStringLiteral("s") << QStringLiteral("min") << QStringLiteral("h");
        e << QStringLiteral("kr") << QStringLiteral("öre");
        return e;
    }();
    return enheter;
}

// The row as a reader sees it: every space a blank, invisible characters
// gone.
inline QString SomLäst(const QString& rad) {
    QString ut;
    for (QChar c : rad) {
        if (c.category() == QChar::Other_Format) continue;
        ut += c.isSpace() ? QChar(u' ') : c;
    }
    return ut;
}

// What is wrong with breaking a text between rad and nästa, the row after
// it, or nothing.
inline std::optional<QString> Radbrottsfel(const QString& rad, const QString& nästa) {
    const QString före = SomLäst(rad).trimmed(), efter = SomLäst(nästa).trimmed();
    if (före.isEmpty() || efter.isEmpty()) return std::nullopt;
    static const QRegularExpression ensamtCitat(QStringLiteral("^\u00B4+($|[\\s.,;:!?)])"));
    static const QRegularExpression ensamPunkt(QStringLiteral("^[.,;:!?]($|\\s)"));
    if (ensamtCitat.match(efter).hasMatch()) return QStringLiteral("citattecknet ensamt först på raden");
    if (ensamPunkt.match(efter).hasMatch()) return QStringLiteral("punkten ensam först på raden");
    if (!före.back().isDigit()) return std::nullopt;
    qsizetype siffror = 0;
    while (siffror < efter.size() && efter[siffror].isDigit()) ++siffror;
    if (siffror == 3) return QStringLiteral("talet delat mellan sina tusental");
    if (efter[0] == u'%' || efter[0] == u'\u2030' || efter[0] == u'\u00B0')
        return QStringLiteral("talet skilt från sitt tecken");
    // A unit ends the word, or stands before a stop, a raised figure or a
    // "per" (km/h); "h'(2)" is a function's name.
    static const QString efterEnhet = QStringLiteral(".,;:!?)/\u00B2\u00B3") + kDelAvRaden;
    for (const QString& enhet : Mätenheter())
        if (efter.startsWith(enhet) &&
            (efter.size() == enhet.size() || efter[enhet.size()].isSpace() || efterEnhet.contains(efter[enhet.size()])))
            return QStringLiteral("talet skilt från sin enhet");
    return std::nullopt;
}

}  // namespace zok::test
