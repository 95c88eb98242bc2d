/*
 * Holds one program-wide pointer to the installed dialogs, with a built-in fallback behind it. The
 * pointer is looked up on each Dialog() call, so a swap through SättDialoger takes effect from the
 * next call.
 */
#include "platform/dialoger.h"

#include <cstdio>

namespace zok {

Dialoger::~Dialoger() = default;

namespace {

class Reservdialoger final : public Dialoger {
public:
    Svar Meddelande(const QString& text, Knappar knappar, const QString& titel) override {
        Skriv(titel, text);
        // Stays within what TillåtetSvar allows: JaNejAvbryt gives Ja, OKAvbryt gives OK.
        return (knappar == Knappar::JaNej || knappar == Knappar::JaNejAvbryt) ? Svar::Ja : Svar::OK;
    }
    std::optional<QString> Inmatning(const QString& fråga, const QString& titel,
                                     const QString& förval) override {
        Skriv(titel, fråga);
        // An empty förval still comes back as an entered text, not as a cancel.
        return förval;
    }
    void Pip() override {}

private:
    static void Skriv(const QString& titel, const QString& text) {
        // Kept in a variable so the bytes outlive the fprintf that reads them.
        const QByteArray rad = (titel.isEmpty() ? text : titel + QStringLiteral(": ") + text).toUtf8();
        std::fprintf(stderr, "%s\n", rad.constData());
    }
};

Dialoger* g_dialoger = nullptr;

}  // namespace

Dialoger& Dialog() {
    static Reservdialoger reserv;
    return g_dialoger ? *g_dialoger : reserv;
}

Dialoger* SättDialoger(Dialoger* dialoger) {
    // Read before the overwrite, so a caller can put the earlier dialogs back.
    Dialoger* förra = g_dialoger;
    g_dialoger = dialoger;
    return förra;
}

bool TillåtetSvar(Knappar knappar, Svar svar) {
    switch (knappar) {
    case Knappar::OK: return svar == Svar::OK;
    case Knappar::OKAvbryt: return svar == Svar::OK || svar == Svar::Avbryt;
    case Knappar::JaNej: return svar == Svar::Ja || svar == Svar::Nej;
    case Knappar::JaNejAvbryt: return svar == Svar::Ja || svar == Svar::Nej || svar == Svar::Avbryt;
    }
    // Reached only by a value outside the enumerators.
    return false;
}

}  // namespace zok
