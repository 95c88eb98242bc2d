#pragma once
// The writer window "Output": a developer window over the typesetter. A
// marked-up text typed in Text1 is typeset by cmdSkriv into the picture
// pctBildruta2 at 30 points, and its word width is printed under it.
// cmdTillbaka goes back to the start window and closes this one.
//
// The typesetting operations themselves (SkrivOrd, Ordlängd, DelaText,
// KollaMerPlatsRadHöjd, SkrivEnSida, Rutnät) are free functions of the
// typesetter and need no window.

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zok {

class BildYta;

class frmOutPut : public QWidget {
public:
    explicit frmOutPut(QWidget* parent = nullptr);
    ~frmOutPut() override;

    QLineEdit* Text1 = nullptr;       // the markup to typeset
    QLineEdit* Text2 = nullptr;       // a legend of codes, display only
    QPushButton* cmdSkriv = nullptr;
    QPushButton* cmdTillbaka = nullptr;
    QLabel* pctBildruta2 = nullptr;   // shows the typeset text
    QLabel* Utskrift = nullptr;       // the window's own printed lines

    // The picture of the last test (what pctBildruta2 shows).
    QImage Bild() const;
    // The lines printed on the window, in order.
    const QStringList& Utskrifter() const { return m_utskrifter; }

    void cmdSkriv_Click();
    void cmdTillbaka_Click();

    // How the back button shows the start window (set by the start window).
    static void SättVisaStartfönster(std::function<void()> visa);

private:
    std::unique_ptr<BildYta> m_bild;
    QStringList m_utskrifter;
};

}  // namespace zok
