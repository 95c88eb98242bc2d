/*
 * Splits the string once, on construction; the numeric readers all go through Text, sharing its
 * bounds check and its empty result past the end.
 */
#include "core/figurdata.h"

#include "core/fel.h"
#include "core/formelkod.h"
#include "core/taltext.h"

namespace zok {

Figurdata::Figurdata(const QString& data) : m_fält(data.split(fk::Fältskiljare)) {
    for (QString& f : m_fält) f = KommaTillpunkt(f);
}

QString Figurdata::Text(int n) const {
    if (n < 1) throw IndexFel();
    return n <= Antal() ? m_fält.at(n - 1) : QString();
}

double Figurdata::Tal(int n) const { return LäsTal(Text(n)); }

// A field "2,5" is held as "2.5" and gives 2, the even neighbour.
Byte Figurdata::TalSomByte(int n) const { return CByte(Tal(n)); }

Heltal Figurdata::TalSomHeltal(int n) const { return CInt(Tal(n)); }

}  // namespace zok
