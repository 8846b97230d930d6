#pragma once

#include <QString>
#include <QStringView>
#include <vector>

namespace fw {

// Characters as the user sees them are Unicode's extended grapheme clusters (UAX #29): a letter
// with its marks, a Hangul syllable of jamo, a flag of two regional indicators, an emoji with
// its skin tone or with what a joiner adds to it. The fields count these, their limit cuts
// between them, and the caret stops only between them, in the fields and the output area
// alike. ICU finds them; Qt 6.4's own boundaries part flags, skin tones and joined emoji after
// Indic and Thai letters, even the two UTF-16 halves of one code point.
//
// Positions are in UTF-16 units, as QString counts them.

// Where each character of the text begins, followed by the text's end.
std::vector<qsizetype> CharacterStarts(QStringView text);
int CharacterCount(QStringView text);

// Where the character that begins at or spans `at` ends; the text's end past its last one.
qsizetype NextCharacterBoundary(QStringView text, qsizetype at);

// Where a caret that Qt put at `at` stands: there when no character spans it, else at the edge
// of the character around it that lies on in the direction it moved. Every move of the caret,
// by key, click, drag or edit, passes through this rule, so text typed, pasted or dropped at
// the caret goes beside a character, never into it.
qsizetype CaretStop(QStringView text, qsizetype at, bool movedForward);

}  // namespace fw
