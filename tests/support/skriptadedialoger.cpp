/*
 * Answers the program's dialogs from a queue of expected prompts, in the order they were queued.
 * VäntaMeddelande and VäntaInmatning fill the queue; Meddelande and Inmatning take its front entry
 * through Nästa, which compares it with what was asked. A mismatch becomes a test failure, yet an
 * answer is still returned so the calling code can go on. KontrolleraFörbrukade reports the
 * entries left over.
 */
#include "tests/support/skriptadedialoger.h"

#include <gtest/gtest.h>

namespace zok::test {

// SättDialoger hands back the handler it replaces and the destructor reinstates it, so nested
// instances must be destroyed in reverse order of creation.
SkriptadeDialoger::SkriptadeDialoger() : m_förra(SättDialoger(this)) {}

SkriptadeDialoger::~SkriptadeDialoger() { SättDialoger(m_förra); }

void SkriptadeDialoger::VäntaMeddelande(const QString& text, Svar svar, const QString& titel) {
    m_kö.push_back({false, text, titel, svar, std::nullopt});
}

void SkriptadeDialoger::VäntaInmatning(const QString& fråga, std::optional<QString> svar, const QString& titel) {
    m_kö.push_back({true, fråga, titel, Svar::OK, std::move(svar)});
}

void SkriptadeDialoger::KontrolleraFörbrukade() {
    for (const Väntad& v : m_kö)
        ADD_FAILURE() << (v.inmatning ? "Väntad inmatning kom aldrig: \"" : "Väntat meddelande kom aldrig: \"")
                      << v.text.toStdString() << "\"";
    // Emptied so that a second call does not report the same entries again.
    m_kö.clear();
}

std::optional<SkriptadeDialoger::Väntad> SkriptadeDialoger::Nästa(bool inmatning, const QString& text,
                                                                   const QString& titel) {
    m_visade << text;
    const char* slag = inmatning ? "inmatning" : "meddelande";
    // Unscripted prompts pass only once the queue is empty; until then each must match the front
    // entry.
    if (m_allaTillåtna && m_kö.empty()) return std::nullopt;
    if (m_kö.empty()) {
        ADD_FAILURE() << "Oväntad " << slag << ": \"" << text.toStdString() << "\" (titel \""
                      << titel.toStdString() << "\")";
        return std::nullopt;
    }
    Väntad v = m_kö.front();
    // The entry is used up even on a mismatch: with A and B queued, an extra X consumes A, A is
    // then compared with B, and B finds the queue empty.
    m_kö.pop_front();
    if (v.inmatning != inmatning)
        ADD_FAILURE() << "Väntade " << (v.inmatning ? "inmatning" : "meddelande") << " \""
                      << v.text.toStdString() << "\" men fick " << slag << " \"" << text.toStdString() << "\"";
    else if (v.text != text || v.titel != titel)
        ADD_FAILURE() << "Väntade " << slag << " \"" << v.text.toStdString() << "\" (titel \""
                      << v.titel.toStdString() << "\") men fick \"" << text.toStdString() << "\" (titel \""
                      << titel.toStdString() << "\")";
    return v;
}

Svar SkriptadeDialoger::Meddelande(const QString& text, Knappar knappar, const QString& titel) {
    m_meddelanden.push_back({text, titel, knappar});
    // A permitted beginning bypasses the queue, so an entry queued for the same message stays
    // there and is later reported as never shown.
    for (const QString& början : m_tillåtna) {
        if (text.startsWith(början) && knappar == Knappar::OK) {
            m_visade << text;
            return Svar::OK;
        }
    }
    const std::optional<Väntad> v = Nästa(false, text, titel);
    if (v && !v->inmatning) {
        if (TillåtetSvar(knappar, v->svar)) return v->svar;
        ADD_FAILURE() << "Svaret finns inte bland knapparna för \"" << text.toStdString() << "\"";
    }
    // Reached without a usable scripted answer; a box with a choice gets No or Cancel, not
    // consent.
    switch (knappar) {
    case Knappar::OK: return Svar::OK;
    case Knappar::JaNej: return Svar::Nej;
    case Knappar::OKAvbryt:
    case Knappar::JaNejAvbryt: return Svar::Avbryt;
    }
    return Svar::Avbryt;
}

std::optional<QString> SkriptadeDialoger::Inmatning(const QString& fråga, const QString& titel, const QString&) {
    const std::optional<Väntad> v = Nästa(true, fråga, titel);
    // Nästa also returns entries of the wrong kind, hence the check on inmatning.
    if (v && v->inmatning) return v->inmatat;
    return std::nullopt;
}

}  // namespace zok::test
