#pragma once
// The topic window: the teacher picks one of the 66 topics and says how the
// exercises of that topic are wanted (choose oneself, one of each, a review
// of the fundamentals, 16 quick questions); "Fortsätt" carries the way out.

#include "core/omvandla.h"
#include "platform/fonster.h"
#include "platform/kontroller.h"

#include <QString>
#include <QStringList>

namespace zok {

class frmMoment : public Formulär {
public:
    frmMoment();

    Etikett lblHuvudrubrik{*this, QStringLiteral("lblHuvudrubrik")};
    Knapp cmdHjälp{*this, QStringLiteral("cmdHjälp")};
    Knapp cmdAllHjälp{*this, QStringLiteral("cmdAllHjälp")};
    Knapp cmdAvsluta2{*this, QStringLiteral("cmdAvsluta2")};
    Knapp cmdBacka2{*this, QStringLiteral("cmdBacka2")};
    Textruta Demotext4{*this, QStringLiteral("Demotext4"), nullptr, true};
    Ram fraRam2a{*this, QStringLiteral("fraRam2a")};
    Listruta lstMoment{*this, QStringLiteral("lstMoment"), &fraRam2a};
    Ram fraRam2d{*this, QStringLiteral("fraRam2d")};
    Textruta txtAntalUppgifter{*this, QStringLiteral("txtAntalUppgifter"), &fraRam2d};
    Textruta Demotext1{*this, QStringLiteral("Demotext1"), nullptr, true};
    Ram FraRam2b{*this, QStringLiteral("FraRam2b")};
    Alternativ OptVäljSjälv{*this, QStringLiteral("OptVäljSjälv"), &FraRam2b};
    Alternativ optAutomatiskt{*this, QStringLiteral("optAutomatiskt"), &FraRam2b};
    Alternativ OptUrval{*this, QStringLiteral("OptUrval"), &FraRam2b};
    Alternativ optSnabbFrågor{*this, QStringLiteral("optSnabbFrågor"), &FraRam2b};
    Ram fraRam2c{*this, QStringLiteral("fraRam2c")};
    Textruta txt2{*this, QStringLiteral("txt2"), &fraRam2c};
    Etikett lblTotaltAntal{*this, QStringLiteral("lblTotaltAntal")};
    Textruta txtTotaltAntal{*this, QStringLiteral("txtTotaltAntal")};
    Etikett lblTotaltAntal2{*this, QStringLiteral("lblTotaltAntal2")};
    Knapp cmdTöm{*this, QStringLiteral("cmdTöm")};
    Knapp cmdFortsätta2{*this, QStringLiteral("cmdFortsätta2")};

    // The topic list: emptied, one row per topic 1..66 (the number, two
    // blanks and the stored name), not bold, the first row shown förstaRad.
    // The opener fills the topic table and sets the ways first.
    void FyllMomentlistan(int förstaRad);
    // Loads and shows the window for adding to the selection there is: the
    // list filled and scrolled as last left, the topic of the last chosen
    // exercise selected, the choose-yourself way, adding on.
    void VisaFörUrvalet();

    // The window's own state.
    QString Sättfras;          // the phrase of the way last chosen
    QString Momentfras;        // the topic part of the choice line
    bool IngetMomentValt = true;

protected:
    void Form_Load() override;

private:
    void lstMoment_Click();
    void Sättet(const QString& fras, bool väljSjälv);
    void cmdHjälp_Click();
    void cmdTöm_Click();
    void cmdBacka2_Click();
    void cmdFortsätta2_Click();
    void EnAvVarje(Byte moment);
    void VisaAntalValda();
};

// The phrases of the four ways, shown at the start of the choice line.
inline const QString kFrasVäljSjälv = QStringLiteral("Välja uppgifter själv inom momentet ");
inline const QString kFrasAutomatiskt = QStringLiteral("Få en uppgift av varje inom momentet ");
inline const QString kFrasUrval = QStringLiteral("Få färdigt urval för genomgång av grunderna på momentet ");
inline const QString kFrasSnabbFrågor = QStringLiteral("Få 16 viktiga snabbfrågor på momentet ");

// The row of a topic in the topic list.
QString Momentrad(int moment);

// The header pass of a topic's catalogue: exercise type k is run header
// only into slot k, for k = 1 to the topic's number of exercise types.
void Rubrikpass(Byte moment);
// The rows of a topic's exercise list after the header pass: before each
// exercise row the sub-topic heading that begins there, then the number,
// ". " and the title of slot k.
QStringList Uppgiftslistrader(Byte moment);

// Whether the topic has a pool of 16 quick questions, and the question type
// size and column count of its quick-question sheet.
bool HarSnabbfrågor(int moment);
QString SnabbfrågorTypstorlek(int moment);
QString SnabbfrågorKolumner(int moment);

// The date in the short form of proposed headings.
QString KortDatum();

}  // namespace zok
