#pragma once
// Reading figure data strings. An exercise method leaves the data of its
// figure as fields separated by "£" ("4£3£2", "2,5£1"); the figure method
// reads them back here, never by hand. Fields are counted from 1. A comma
// in a field counts as a decimal point, and a field is read as a number up
// to its first character that cannot continue it; an empty field, and a
// field beyond the last, is 0.

#include "core/omvandla.h"

#include <QString>
#include <QStringList>

namespace zok {

class Figurdata {
public:
    explicit Figurdata(const QString& data);

    // Number of fields: the separators plus one (an empty string holds one
    // empty field).
    int Antal() const { return static_cast<int>(m_fält.size()); }

    // Field n as a number. n below 1 throws IndexFel.
    double Tal(int n) const;
    // Field n as a byte or a 16-bit whole number, rounded with halves to the
    // even neighbour; a value outside the type throws Överflöde.
    Byte TalSomByte(int n) const;
    Heltal TalSomHeltal(int n) const;
    // Field n as written, with its commas turned into points; "" beyond the last.
    QString Text(int n) const;

private:
    QStringList m_fält;
};

}  // namespace zok
