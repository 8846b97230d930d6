#include "framework/ui/TextFieldEditor.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>

#include "framework/runtime/QtEdge.h"
#include "framework/ui/CharacterBoundaries.h"

namespace fw {

TextField::Editor::Editor() {
  connect(this, &QLineEdit::cursorPositionChanged, this, [this](int from, int to) {
    CatchAtQtEdge([&] { KeepCaretBetweenCharacters(from, to); });
  });
}

// Qt deletes up to the next caret position it finds, which can lie inside a character. Delete
// first selects the whole character after the caret, and deletes the selection.
void TextField::Editor::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Delete) && !hasSelectedText() && !isReadOnly()) {
    const int caret = cursorPosition();
    CatchAtQtEdge([&] {
      setSelection(caret, static_cast<int>(NextCharacterBoundary(text(), caret)) - caret);
    });
  }
  QLineEdit::keyPressEvent(event);
}

// QLineEdit accepts a drop with the action its source proposed, whatever the field's limit
// took of it. A source that moves its text, such as a selection dragged out of a text area,
// then removes all it dragged, and what the limit cut from the drop was lost. A drop that the
// field cannot take whole is a copy: its source keeps everything.
void TextField::Editor::dropEvent(QDropEvent* event) {
  const qsizetype lengthBefore = text().size();
  QLineEdit::dropEvent(event);
  // The limit cuts only the inserted text: the field took the drop whole if it grew by all of it.
  const bool tookWhole = text().size() == lengthBefore + event->mimeData()->text().size();
  if (event->isAccepted() && !tookWhole) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  }
}

void TextField::Editor::KeepCaretBetweenCharacters(int from, int to) {
  const auto stop = static_cast<int>(CaretStop(text(), to, to > from));
  if (stop == to) {
    return;
  }
  if (hasSelectedText()) {
    const int anchor = selectionStart() == to ? selectionEnd() : selectionStart();
    setSelection(anchor, stop - anchor);
  } else {
    setCursorPosition(stop);
  }
}

}  // namespace fw
