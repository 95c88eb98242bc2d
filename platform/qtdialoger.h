#pragma once
// The dialogs the teacher sees: message boxes with Swedish buttons and an
// input box. The title is "ZOK" when none is given.

#include "platform/dialoger.h"

class QWidget;

namespace zok {

class QtDialoger final : public Dialoger {
public:
    // förälder: the window the dialogs are modal over (may be nullptr).
    explicit QtDialoger(QWidget* förälder = nullptr) : m_förälder(förälder) {}
    void SättFörälder(QWidget* förälder) { m_förälder = förälder; }

    Svar Meddelande(const QString& text, Knappar knappar = Knappar::OK, const QString& titel = {}) override;
    std::optional<QString> Inmatning(const QString& fråga, const QString& titel = {},
                                     const QString& förval = {}) override;
    void Pip() override;

private:
    QWidget* m_förälder;
};

}  // namespace zok
