#pragma once
// Text builder for exercise texts: Txt("Skriv ", n, " som bråk") joins
// strings, characters and whole numbers. Floating-point values are refused
// at compile time: every decimal number shown to a pupil goes through the
// number-text procedures, which write a decimal comma and round as the
// exercise requires. Whole numbers are written in decimal digits with "-"
// for negative values, independent of the locale.

#include <QChar>
#include <QString>
#include <QStringView>

#include <charconv>
#include <concepts>
#include <type_traits>

namespace zok {

namespace detail {

template <std::integral I>
void LäggTillHeltal(QString& s, I v) {
    char buf[32];
    const auto [slut, fel] = std::to_chars(buf, buf + sizeof buf, v);
    (void)fel;
    s.append(QLatin1StringView(buf, slut - buf));
}

inline void LäggTill(QString& s, const QString& t) { s.append(t); }
inline void LäggTill(QString& s, QStringView t) { s.append(t); }
inline void LäggTill(QString& s, QChar c) { s.append(c); }
inline void LäggTill(QString& s, const char* utf8) { s.append(QString::fromUtf8(utf8)); }

template <class T>
void LäggTillEn(QString& s, const T& v) {
    using D = std::decay_t<T>;
    static_assert(!std::is_floating_point_v<D>,
                  "Decimaltal skrivs med talsträngsfunktionerna (decimalkomma, avrundning)");
    static_assert(!std::is_same_v<D, bool>, "Flaggor skrivs inte som text");
    static_assert(!std::is_same_v<D, char>, "Skriv tecken som QChar eller sträng");
    if constexpr (std::is_same_v<D, char16_t>)
        s.append(QChar(v));
    else if constexpr (std::is_integral_v<D>)
        LäggTillHeltal(s, v);
    else
        LäggTill(s, v);
}

}  // namespace detail

template <class... A>
QString Txt(const A&... delar) {
    QString s;
    (detail::LäggTillEn(s, delar), ...);
    return s;
}

// A whole number in decimal digits (Str without its leading blank).
template <std::integral I>
    requires(!std::same_as<I, bool>)
QString Heltalstext(I v) {
    QString s;
    detail::LäggTillHeltal(s, v);
    return s;
}

}  // namespace zok
