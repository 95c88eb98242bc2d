#pragma once
// Builders of ready markup: fractions, mixed numbers, powers, signed terms,
// products, bracketed numbers, whole equations and inequalities, a randomly
// rearranged equation and one term of a primitive function. Also the two
// helpers that take marked-up words apart (OrdDel) or make them fit a plain
// text box (CitatTecken).
//
// Whole-number parameters take any numeric value and convert it on entry
// with the checked conversions (non-integers rounded, halves to even); a
// value outside the 16-bit or byte range throws Överflöde.

#include "core/omvandla.h"
#include "core/txt.h"

#include <QChar>
#include <QString>
#include <QStringView>

#include <concepts>
#include <functional>
#include <optional>

namespace zok {

// A text or a number given to a builder that takes either. A text passes
// unchanged; a whole number is written in digits; a decimal number in its
// plain number text (decimal comma, up to 7 significant digits for a float,
// 15 for a double).
class TextEllerTal {
public:
    TextEllerTal(const QString& t) : m_text(t) {}
    TextEllerTal(QStringView t) : m_text(t.toString()) {}
    TextEllerTal(const char* utf8) : m_text(QString::fromUtf8(utf8)) {}
    TextEllerTal(QChar c) : m_text(c) {}
    TextEllerTal(char16_t c) : m_text(QChar(c)) {}
    template <std::integral I>
    requires(!std::same_as<I, bool> && !std::same_as<I, char> && !std::same_as<I, char8_t> &&
             !std::same_as<I, char16_t> && !std::same_as<I, char32_t> && !std::same_as<I, wchar_t>)
        TextEllerTal(I v)
        : m_text(Heltalstext(v)) {}
    TextEllerTal(float v);
    TextEllerTal(double v);
    TextEllerTal(bool) = delete;
    TextEllerTal(char) = delete;  // write letters as strings or QChar

    const QString& Text() const { return m_text; }

private:
    QString m_text;
};

// "ß" Täljare "÷" Nämnare "¶".
QString Bråk(const TextEllerTal& Täljare, const TextEllerTal& Nämnare);
// Bas "^" Exponent "»".
QString Upphöjt(const TextEllerTal& Bas, const TextEllerTal& Exponent);
// "(" value ")".
QString MedParentes(const TextEllerTal& Värde);

// The whole part (left out when 0) directly followed by the fraction; no
// reduction, no sign handling. Heltal is a byte, the others 16-bit.
QString BlandadForm(double Heltal, double Täljare, double Nämnare);

// The general fraction writer: sign, whole part and reduced fraction of
// Heltal + Täljare/Nämnare (16-bit values; the sign is negative when an odd
// count of Heltal-or-Täljare and Nämnare is negative). With Allt the text
// starts with the fields whole part, numerator and denominator, each ended
// by "£"; the markup is the last field. A zero denominator gives
// "x£y£0£NollNämnare".
QString TillBråk(double Heltal, double Täljare, double Nämnare, bool Blandad = true,
                 bool Först = true, bool Näm1 = false, bool Allt = true);

// A signed term of up to four letters. An exponent text "0", " " or empty
// drops its letter, "1" writes the letter alone. Koeff is rounded to
// Decimaler decimals before it is written; a coefficient 0 gives an empty
// text. The twelfth parameter is accepted and ignored.
QString Term(bool Först, double Koeff, const TextEllerTal& Bokstav1 = QString(),
             const TextEllerTal& Exp1 = QString(), const TextEllerTal& Bokstav2 = QString(),
             const TextEllerTal& Exp2 = QString(), const TextEllerTal& Bokstav3 = QString(),
             const TextEllerTal& Exp3 = QString(), const TextEllerTal& Bokstav4 = QString(),
             const TextEllerTal& Exp4 = QString(), double Decimaler = 0, double Oanvänd = 0);

// One letter to a whole power; exponent 0 gives "1" (Skriv1vid0) or nothing,
// exponent 1 the letter alone unless SkrivUpp1.
QString Potens(const QString& Variabel, double Exponent, bool SkrivUpp1, bool Skriv1vid0);

// A signed term with every given part written out, coefficient 1 and
// exponents 1 and 0 included. A part left out (nullopt) adds nothing.
QString AlgebraTermTillPDF(bool Först, float Koeff,
                           const std::optional<TextEllerTal>& Bokstav1 = std::nullopt,
                           const std::optional<TextEllerTal>& Exp1 = std::nullopt,
                           const std::optional<TextEllerTal>& Bokstav2 = std::nullopt,
                           const std::optional<TextEllerTal>& Exp2 = std::nullopt,
                           const std::optional<TextEllerTal>& Bokstav3 = std::nullopt,
                           const std::optional<TextEllerTal>& Exp3 = std::nullopt);

// The product of two signed numbers as a term, "·" between the factors.
QString TermMedTecken(float Faktor1, float Faktor2, bool Först);

// A sum of terms on each side of a relation sign (">", "=", "<", "Æ", "æ",
// "~" as the letter of a triple with coefficient 0). Triples 2 to 10 count
// only when their coefficient is given: an explicit 0 counts, nullopt does
// not (and then its letter and exponent part are not read).
QString Ekvation(
    float Koeff1, const QString& Bokstav1, const QString& Exponentdel1,
    std::optional<float> Koeff2 = std::nullopt, const QString& Bokstav2 = QString(),
    const QString& Exponentdel2 = QString(), std::optional<float> Koeff3 = std::nullopt,
    const QString& Bokstav3 = QString(), const QString& Exponentdel3 = QString(),
    std::optional<float> Koeff4 = std::nullopt, const QString& Bokstav4 = QString(),
    const QString& Exponentdel4 = QString(), std::optional<float> Koeff5 = std::nullopt,
    const QString& Bokstav5 = QString(), const QString& Exponentdel5 = QString(),
    std::optional<float> Koeff6 = std::nullopt, const QString& Bokstav6 = QString(),
    const QString& Exponentdel6 = QString(), std::optional<float> Koeff7 = std::nullopt,
    const QString& Bokstav7 = QString(), const QString& Exponentdel7 = QString(),
    std::optional<float> Koeff8 = std::nullopt, const QString& Bokstav8 = QString(),
    const QString& Exponentdel8 = QString(), std::optional<float> Koeff9 = std::nullopt,
    const QString& Bokstav9 = QString(), const QString& Exponentdel9 = QString(),
    std::optional<float> Koeff10 = std::nullopt, const QString& Bokstav10 = QString(),
    const QString& Exponentdel10 = QString());

// The number with 4 decimals at most, in brackets when negative.
QString MedEvParentes(double Tal);

// "(" term1 " + "/" - " term2 ")", each term a coefficient and up to three
// one-character letters with their exponents (an exponent 0 drops its
// letter, 1 writes it alone).
QString Parentesuttryck(float Koeff1, const QString& Bokstav1, float Exp1, const QString& Bokstav2,
                        float Exp2, const QString& Bokstav3, double Exp3, float Koeff2,
                        const QString& Bokstav4, float Exp4, const QString& Bokstav5, float Exp5,
                        const QString& Bokstav6, float Exp6);

// The equation of the triples (as for Ekvation, one "=" among them) with its
// terms in a random order and the "=" at a new position, still equivalent.
// Triples 4 to 10 count when their coefficient is given. Throws
// OgiltigtArgument when no triple has "=" or when all ten triples are given.
// VidGivenOrdning, when given, gets the equation in the order given (letters
// cut to one character) before the terms are shuffled.
QString SlumpaOmEkvation(
    float Koeff1, const QString& Bokstav1, const QString& Exponentdel1, float Koeff2,
    const QString& Bokstav2, const QString& Exponentdel2, float Koeff3, const QString& Bokstav3,
    const QString& Exponentdel3, std::optional<float> Koeff4 = std::nullopt,
    const QString& Bokstav4 = QString(), const QString& Exponentdel4 = QString(),
    std::optional<float> Koeff5 = std::nullopt, const QString& Bokstav5 = QString(),
    const QString& Exponentdel5 = QString(), std::optional<float> Koeff6 = std::nullopt,
    const QString& Bokstav6 = QString(), const QString& Exponentdel6 = QString(),
    std::optional<float> Koeff7 = std::nullopt, const QString& Bokstav7 = QString(),
    const QString& Exponentdel7 = QString(), std::optional<float> Koeff8 = std::nullopt,
    const QString& Bokstav8 = QString(), const QString& Exponentdel8 = QString(),
    std::optional<float> Koeff9 = std::nullopt, const QString& Bokstav9 = QString(),
    const QString& Exponentdel9 = QString(), std::optional<float> Koeff10 = std::nullopt,
    const QString& Bokstav10 = QString(), const QString& Exponentdel10 = QString(),
    const std::function<void(const QString&)>& VidGivenOrdning = {});

// The term Koeff/(Divisor·(Exponent+1)) · Variabel^(Exponent+1) of a
// primitive function, reduced, without sign; a written exponent is followed
// by a blank. Koeff and Divisor are 16-bit. Exponent -1 throws
// OgiltigtArgument, a divisor that makes the new denominator 0 throws
// DivisionMedNoll.
QString PrimitivTerm(double Koeff, double Divisor, const QString& Variabel, float Exponent);

// Splits a word holding integral signs, sum signs or evaluation brackets:
// Del 1 gives the lower limit, 2 the upper limit, 3 the rest of the word
// (the integral sign included); any other Del gives an empty text. A "]"
// opens a construct only when it is an evaluation bracket by
// fk::ÄrInsättningsklammer; a plain closing bracket is a character of the
// part it stands in.
QString OrdDel(const QString& Ord, double Del);

// The text with the bold switches replaced by "´´".
QString CitatTecken(const QString& Text);

}  // namespace zok
