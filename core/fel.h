#pragma once
// Typed run-time errors. What would have been an overflow, an index out of
// range or a division by zero is thrown as one of these; the windows catch
// them where an event starts, show a Swedish message and keep the teacher's
// selection as it was.

#include <QString>
#include <stdexcept>

namespace zok {

class ZokFel : public std::runtime_error {
public:
    explicit ZokFel(const QString& text)
        : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString& Text() const noexcept { return m_text; }

private:
    QString m_text;
};

// A value does not fit the whole-number or floating type it is converted to.
class Överflöde : public ZokFel {
public:
    explicit Överflöde(const QString& text = QStringLiteral("Spill (talet ryms inte)"))
        : ZokFel(text) {}
};

// An index outside the bounds of a table.
class IndexFel : public ZokFel {
public:
    explicit IndexFel(const QString& text = QStringLiteral("Index utanför intervallet"))
        : ZokFel(text) {}
};

class DivisionMedNoll : public ZokFel {
public:
    explicit DivisionMedNoll(const QString& text = QStringLiteral("Division med noll"))
        : ZokFel(text) {}
};

// An argument outside what a procedure can work with (a square root of a
// negative number, a logarithm of zero, a call outside its contract).
class OgiltigtArgument : public ZokFel {
public:
    explicit OgiltigtArgument(const QString& text = QStringLiteral("Ogiltigt argument"))
        : ZokFel(text) {}
};

// A drawing loop that could never end (every value excluded, for example).
class OändligSlinga : public ZokFel {
public:
    explicit OändligSlinga(const QString& text = QStringLiteral("Oändlig slinga avbruten"))
        : ZokFel(text) {}
};

}  // namespace zok
