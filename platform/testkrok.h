#pragma once
// A window for end-to-end tests that drive the program from outside, with
// real mouse and key events on a real display: with the environment
// variable ZOK_TESTKROK set to a file name, the program writes into that
// file, a few times a second, where its windows and controls are on the
// screen and what they show, so the test can click at the controls' places.
// Without the variable nothing happens.
//
// The file is replaced whole each time (never seen half written). One
// record a line, fields separated by tabs (tabs and row breaks in texts are
// written as blanks); positions are global screen dots:
//
//   F  window  shown(0/1)  frame x y w h  inner x y w h  title  X window
//      id (0x..., "-" when not shown)
//   K  window  control  enabled(0/1)  value  x y w h  text  focus(0/1)
//      container (the frame it lies in, "-" for the window)  kind
//      (etikett, ram, knapp, alternativ, kryssruta, textruta, lista,
//      kombinationsruta, bild, läsyta)
//   T  window  control  x y w h  rows  widths  size  dots  area x y w h
//      ink w h                                    (a caption as shown:
//      the rectangle its ink takes, its rows joined by " / " and their
//      widths in dots joined by ","; a
//      button's, a label's, a check box's or an option button's, a frame's
//      title; then the type size set for the control in points, the
//      height of the small letters shown in dots, Textyta's area and ink,
//      below, the typeface and the size of its font in dots)
//   B  window  control  area x y w h  ink w h  size  set  typeface  bold
//      (a one-row text box's or a drop-down list's text: Textyta's area and
//      ink, below, the size of its font and of the font set for the
//      control, in dots, the typeface and 1 for bold type, else 0)
//   R  window  control  row  x y w h  text          (a list's rows in view)
//   P  window  control  x y w h  hash               (a picture: the part on
//      the screen, inset by two dots, and a hash of what the picture paints
//      there)
//   D  title  frame x y w h                        (another shown window: a
//      message, a dialog)
//   DK title  kind  enabled(0/1)  x y w h  text     (its buttons, boxes and
//      lists)
//
//   M  pressed(0/1)                                 (1 while the program
//      has had a mouse button's press and not yet its release)
//
// value: 1/0 for check boxes and option buttons, the row for lists, "-"
// otherwise. The hash of a picture is the same function that the tests
// apply to the screen's dots (TestkrokHash).

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class QWidget;

namespace zok {

class Kontroll;

// A text as a control shows it, for the layout checks to read on the
// screen: the part of the widget the text is painted in (the text is
// clipped to it), and the size of the ink of the same text painted alone,
// unclipped, in the same font and in the rows the control breaks it into.
// Where the ink read on the screen in that part is smaller than the ink
// painted alone, the control cuts its text.
struct Textyta {
    QRect yta;            // in the widget's dots
    QSize bläck;          // the ink painted alone
    double punkter = 0;   // the height of its small letters as painted (the ink of "x"), in dots
    QString familj;       // the typeface
    double storlek = 0;   // the size of the font it is painted in, in the widget's dots
    double satt = 0;      // the size of the font set for the control, in the widget's dots (a box's
                          // text shown smaller was made smaller to fit)
};

// The caption a control shows (a button's, a label's, a check box's, an
// option button's, a frame's title), or a one-row text box's or drop-down
// list's text; nothing where none is shown. w is the control's widget.
std::optional<Textyta> TextytaFör(Kontroll* k, const QWidget* w);

// The rectangle the ink of a text takes in a picture of the part it is
// painted in: the dots that stand out from the picture's most common colour
// (its background) by more than half as much as the dot standing out most,
// and by a sixth of the whole scale at least (empty: no ink).
QRect TestkrokBläck(const QImage& bild);

// Starts writing when ZOK_TESTKROK is set (needs the application object).
void StartaTestkrokOmBegärd();

// The hash of the dots of an image: red, green and blue of every dot, row
// by row (alpha left out), as hex.
QString TestkrokHash(const QImage& bild);

}  // namespace zok
