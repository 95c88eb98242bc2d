#pragma once
// Section headings of a topic's exercise list: the heading that stands above
// an exercise type, such as "  BRYT UT  " above exercise 12 of topic 3.
// Leading blanks indent the heading within the list and belong to it.

#include <QString>

namespace zok {

// The heading above exercise Nummer of topic Moment, or the empty text.
QString Avsnittsrubrik(int Moment, int Nummer);

}  // namespace zok
