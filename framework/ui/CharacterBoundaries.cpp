#include "framework/ui/CharacterBoundaries.h"

#include <unicode/ubrk.h>
#include <unicode/utypes.h>

#include <memory>
#include <string>

#include "framework/base/Exceptions.h"

namespace fw {
namespace {

struct CloseBreakIterator {
  void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};

void Check(UErrorCode status) {
  if (U_FAILURE(status)) {
    throw UnsupportedOperationException(std::string("ICU cannot tell characters apart: ") +
                                        u_errorName(status));
  }
}

// ICU's character boundaries in the text. Opening an iterator loads its rules, so one serves
// the whole run (only the main thread edits text); pointing it at a text copies nothing, and
// ICU looks only near the positions asked about, however long the text.
UBreakIterator* CharactersOf(QStringView text) {
  static const std::unique_ptr<UBreakIterator, CloseBreakIterator> iterator = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UBreakIterator, CloseBreakIterator> opened(
        ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
    Check(status);
    return opened;
  }();
  UErrorCode status = U_ZERO_ERROR;
  ubrk_setText(iterator.get(), text.utf16(), static_cast<int32_t>(text.size()), &status);
  Check(status);
  return iterator.get();
}

}  // namespace

std::vector<qsizetype> CharacterStarts(QStringView text) {
  UBreakIterator* characters = CharactersOf(text);
  std::vector<qsizetype> starts{0};
  for (int32_t next = ubrk_next(characters); next != UBRK_DONE; next = ubrk_next(characters)) {
    starts.push_back(next);
  }
  return starts;
}

int CharacterCount(QStringView text) {
  return static_cast<int>(CharacterStarts(text).size()) - 1;
}

qsizetype NextCharacterBoundary(QStringView text, qsizetype at) {
  const int32_t next = ubrk_following(CharactersOf(text), static_cast<int32_t>(at));
  return next != UBRK_DONE ? next : text.size();
}

qsizetype CaretStop(QStringView text, qsizetype at, bool movedForward) {
  UBreakIterator* characters = CharactersOf(text);
  const auto position = static_cast<int32_t>(at);
  if (at >= text.size() || ubrk_isBoundary(characters, position)) {
    return at;
  }
  // The end of the character around `at`, and back to its start. ICU's own step back from
  // inside a surrogate pair would go from the pair's start, a character too far.
  const int32_t end = ubrk_following(characters, position);
  return movedForward ? end : ubrk_previous(characters);
}

}  // namespace fw
