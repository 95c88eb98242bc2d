/*
 * Runs a small test bench for the typesetter around one picture that lives as long as the window.
 * The constructor builds the widgets and shows the blank picture; each click on the write button
 * then clears it, typesets the text of Text1, adds a width line to the log and copies the picture
 * to its label. The back button calls a function shared by all windows of this class and closes
 * the window.
 */
#include "typeset/fonster/frmoutput.h"

#include "core/txt.h"
#include "core/utyta.h"
#include "platform/altkoder.h"
#include "platform/qtyta.h"
#include "typeset/ordlangd.h"
#include "typeset/skrivord.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace zok {

namespace {

// A local static is created at first use, so the start window can register its function before any
// window exists. It is empty until then.
std::function<void()>& VisaStart() {
    static std::function<void()> visa;
    return visa;
}

// The picture of the test: 20000 by 3000 twips on a 96-dpi image.
constexpr double kBildBredd = 20000;
// At 1440 twips to the inch and 96 dpi the picture is about 1333 by 200 pixels, which the window
// width and the label's minimum height match.
constexpr double kBildHöjd = 3000;

}  // namespace

frmOutPut::frmOutPut(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Output"));
    // Closing only hides the window, so its picture and printed lines survive until the object is
    // deleted.
    setAttribute(Qt::WA_DeleteOnClose, false);

    Text1 = new QLineEdit(this);
    GeAltkoder(Text1);   // the markup's characters are typed as Alt codes
    Text1->setText(QStringLiteral("®54^3»¤ + ®3ßß 5÷7¶÷® ß7÷9¶¶¤ - ® 7¤¤"));
    Text2 = new QLineEdit(this);
    Text2->setReadOnly(true);
    Text2->setText(QStringLiteral("Bråk 225, 246, 244    Rot 169, 207    Upp 094, 175    Ner 168, 174    "
                                  "EkvSyst 123, 124    UngLika 126   PlusMinus 241    Promille"));
    cmdSkriv = new QPushButton(QStringLiteral("Skriv texten med SkrivOrd"), this);
    cmdTillbaka = new QPushButton(QStringLiteral("Tillbaka till välkommen"), this);
    pctBildruta2 = new QLabel(this);
    pctBildruta2->setMinimumHeight(200);
    Utskrift = new QLabel(this);

    auto* rutnät = new QGridLayout(this);
    rutnät->addWidget(Text1, 0, 0);
    rutnät->addWidget(cmdSkriv, 0, 1);
    rutnät->addWidget(Text2, 1, 0, 1, 2);
    rutnät->addWidget(pctBildruta2, 2, 0, 1, 2);
    rutnät->addWidget(Utskrift, 3, 0, 1, 2);
    rutnät->addWidget(cmdTillbaka, 4, 0);

    m_bild = std::make_unique<BildYta>(kBildBredd, kBildHöjd);
    pctBildruta2->setPixmap(QPixmap::fromImage(m_bild->Bild()));

    connect(cmdSkriv, &QPushButton::clicked, this, [this] { cmdSkriv_Click(); });
    connect(cmdTillbaka, &QPushButton::clicked, this, [this] { cmdTillbaka_Click(); });
    resize(1333, 400);
}

// Defined here because the header only declares BildYta, and the unique_ptr needs the complete
// type to delete it.
frmOutPut::~frmOutPut() = default;

QImage frmOutPut::Bild() const { return m_bild->Bild(); }

void frmOutPut::cmdSkriv_Click() {
    BildYta& yta = *m_bild;
    // The picture is the output surface only while the test draws, so no
    // one is left drawing on a window that may be closed.
    MedUt med(yta);
    yta.Cls();
    yta.SetFontName(QStringLiteral("times new roman"));
    yta.SetFontSize(30);
    const QString text = Text1->text();
    SkrivOrd(300, 500, text);
    // Lines accumulate from click to click; nothing empties the list.
    m_utskrifter << Txt("Ordlängd = ", Ordlängd(text));
    Utskrift->setText(m_utskrifter.join(QLatin1Char('\n')));
    // The label holds its own copy of the picture, so it must be given a new one after each
    // drawing.
    pctBildruta2->setPixmap(QPixmap::fromImage(yta.Bild()));
}

void frmOutPut::cmdTillbaka_Click() {
    // Calling an empty std::function throws, so without a registered function the window just
    // closes.
    if (VisaStart()) VisaStart()();
    close();
}

void frmOutPut::SättVisaStartfönster(std::function<void()> visa) { VisaStart() = std::move(visa); }

}  // namespace zok
