/*
 * Notes the output position once, at construction; labels and restores are measured from it.
 */
#include "figures/figurpenna.h"

#include "core/utyta.h"
#include "core/yta.h"

namespace zok {

Figurpenna::Figurpenna() : m_x(Ut().CurrentX()), m_y(Ut().CurrentY()) {}

void Figurpenna::Återställ() const {
    Ut().SetCurrentX(m_x);
    Ut().SetCurrentY(m_y);
}

// Does not put the position back; Återställ does that.
void Figurpenna::Skriv(float Bredd, double p, double q, const QString& text) const {
    Ut().SetCurrentX(m_x + p * Bredd);
    Ut().SetCurrentY(m_y + q * Bredd);
    Ut().Print(text);
}

}  // namespace zok
