#pragma once
// Messages, questions and input boxes. Code that asks the teacher something
// goes through Dialog(); the application installs the real dialogs, tests
// install scripted ones. With nothing installed the answer is the first
// button (OK or Ja) and the text goes to stderr, so nothing ever waits for
// a person that is not there.

#include <QString>

#include <optional>

namespace zok {

enum class Knappar { OK, OKAvbryt, JaNej, JaNejAvbryt };
enum class Svar { OK, Avbryt, Ja, Nej };

class Dialoger {
public:
    virtual ~Dialoger();
    virtual Svar Meddelande(const QString& text, Knappar knappar = Knappar::OK,
                            const QString& titel = {}) = 0;
    // The text entered, or nothing when the teacher cancels.
    virtual std::optional<QString> Inmatning(const QString& fråga, const QString& titel = {},
                                             const QString& förval = {}) = 0;
    virtual void Pip() = 0;
};

// The installed dialogs, or the fallback when none are installed.
Dialoger& Dialog();
// Installs dialogs (nullptr: back to the fallback) and returns the ones
// installed before (nullptr when it was the fallback). The caller keeps
// ownership.
Dialoger* SättDialoger(Dialoger* dialoger);

// The answers a set of buttons allows, first button first.
bool TillåtetSvar(Knappar knappar, Svar svar);

}  // namespace zok
