/*
 * Tests the generator window's Edit menu (Undo, Cut, Copy, Paste, Clear) as reached by the mouse,
 * by Alt or F10 and the arrow keys, and by shortcut chords. The EditMenu fixture empties the
 * clipboard, then gives helpers that open the menu, read which items are enabled, choose an item,
 * and select a whole field. Each test checks that the enabled items and the actions follow the
 * text control that has the focus and its selection. OutputSelection first fills the output area
 * with twenty generated lines and selects them all.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStringList>

#include "framework/ui/PushButton.h"
#include "framework/ui/TextArea.h"
#include "framework/ui/TextField.h"
#include "tests/support/DesktopInput.h"
#include "tests/support/TestSupport.h"
#include "windows/Window1.h"

namespace {

// EnabledItems walks this list in order, so every expected list below keeps the same order, such
// as {"Undo", "Cut", "Copy", "Clear"}.
const QStringList kEditItems = {"Undo", "Cut", "Copy", "Paste", "Clear"};

class EditMenu : public GeneratorWindowTest {
 protected:
  // An empty clipboard keeps Paste disabled at the start; text left by another test or by the
  // desktop would change the lists EnabledItems returns.
  EditMenu() { QApplication::clipboard()->clear(); }

  QWidget* Frame() { return window().TopWidget(); }
  std::string Text(const std::shared_ptr<fw::TextField>& field) {
    return field->Text().ToStdString();
  }
  // The Edit items enabled when the menu is opened with the mouse; the menu is closed again.
  QStringList EnabledItems() {
    // OpenMenuWithMouse gives nullptr when the menu does not open; the failure is recorded and an
    // empty list is returned, so the caller's comparison fails too.
    QMenu* edit = OpenMenuWithMouse(Frame(), "Edit");
    QStringList enabled;
    if (edit == nullptr) {
      ADD_FAILURE() << "the Edit menu did not open";
      return enabled;
    }
    for (const QString& title : kEditItems) {
      if (ItemOf(edit, title)->isEnabled()) {
        enabled.append(title);
      }
    }
    // Escape closes the menu again, so the next key or click reaches the window and not the open
    // menu.
    PressInWindow(Frame(), Qt::Key_Escape);
    return enabled;
  }
  void Choose(const QString& item) { ChooseWithMouse(OpenMenuWithMouse(Frame(), "Edit"), item); }
  // Formats are joined with spaces, so a result of exactly "text/plain" means plain text was the
  // only format offered.
  static std::string CopiedFormats() {
    return QApplication::clipboard()->mimeData()->formats().join(' ').toStdString();
  }
  // Home followed by Shift+End selects the whole text of the single-line field that has the focus.
  void SelectAllOfField() {
    PressInWindow(Frame(), Qt::Key_Home);
    PressInWindow(Frame(), Qt::Key_End, Qt::ShiftModifier);
  }
};

TEST_F(EditMenu, OpenedWithTheMouseItActsOnTheSelectionOfTheFocusedField) {
  TypeIntoWindow(Frame(), "1234");
  EXPECT_EQ(EnabledItems(), QStringList({"Undo"}));
  SelectAllOfField();
  EXPECT_EQ(EnabledItems(), QStringList({"Undo", "Cut", "Copy", "Clear"}));

  Choose("Copy");
  EXPECT_EQ(QApplication::clipboard()->text(), "1234");
  Choose("Clear");
  EXPECT_EQ(Text(window().LowFld()), "");
  EXPECT_EQ(EnabledItems(), QStringList({"Undo", "Paste"}));
  Choose("Undo");
  EXPECT_EQ(Text(window().LowFld()), "1234");
  SelectAllOfField();
  Choose("Cut");
  EXPECT_EQ(Text(window().LowFld()), "");
  // After the cut the clipboard holds "1234". The first paste gives "1234"; the second would make
  // "12341234", which the six-character limit cuts to "123412".
  Choose("Paste");
  Choose("Paste");
  EXPECT_EQ(Text(window().LowFld()), "123412") << "six characters at most, pasted or typed";
  // The focus never left the field: typing goes on there.
  TypeIntoWindow(Frame(), "9");
  // The field is already full at six characters, so the typed "9" is refused; after Backspace
  // drops the last "2" there is room, and "12341" + "9" gives "123419".
  EXPECT_EQ(Text(window().LowFld()), "123412");
  PressInWindow(Frame(), Qt::Key_Backspace);
  TypeIntoWindow(Frame(), "9");
  EXPECT_EQ(Text(window().LowFld()), "123419");
}

TEST_F(EditMenu, OpenedWithAltAndArrowsItActsOnTheFieldThatHadTheFocus) {
  TypeIntoWindow(Frame(), "1234");
  SelectAllOfField();
  PressInWindow(Frame(), Qt::Key_Alt, Qt::AltModifier);
  PressInWindow(Frame(), Qt::Key_Right);  // "File"
  PressInWindow(Frame(), Qt::Key_Right);  // "Edit"
  PressInWindow(Frame(), Qt::Key_Down);   // opens it on "Undo"
  QMenu* edit = OpenMenu();
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->title(), "Edit");
  EXPECT_TRUE(ItemOf(edit, "Cut")->isEnabled());
  EXPECT_FALSE(ItemOf(edit, "Paste")->isEnabled());
  PressInWindow(Frame(), Qt::Key_Down);  // "Cut"
  PressInWindow(Frame(), Qt::Key_Return);
  EXPECT_EQ(OpenMenu(), nullptr);
  EXPECT_EQ(QApplication::clipboard()->text(), "1234");
  EXPECT_EQ(Text(window().LowFld()), "");
  TypeIntoWindow(Frame(), "7");
  EXPECT_EQ(Text(window().LowFld()), "7");
}

TEST_F(EditMenu, ShortcutsActOnTheFocusedFieldAndPastesMeetItsLimit) {
  // Eight digits on the clipboard: Ctrl+V pastes only the first six into LowFld, "987654".
  QApplication::clipboard()->setText("98765432");
  PressInWindow(Frame(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Text(window().LowFld()), "987654");
  SelectAllOfField();
  PressInWindow(Frame(), Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "987654");
  EXPECT_EQ(Text(window().LowFld()), "");
  // Ctrl+Z undoes the cut and brings back the six digits.
  PressInWindow(Frame(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Text(window().LowFld()), "987654");
  EXPECT_TRUE(alerts_.events.empty()) << "the key filter does not see the chords";

  // "How Many" takes five characters at most.
  Click(window().repsFld());
  // repsFld starts as "1", so the whole field is selected first and the paste replaces it; five is
  // its limit, giving "98765".
  SelectAllOfField();
  Choose("Paste");
  EXPECT_EQ(Text(window().repsFld()), "98765");
}

TEST_F(EditMenu, CopyGivesPlainTextOnlyFromTheOutputAreaAndFromAField) {
  // The area's text uses "\r" as the line end, and the copy hands it on with "\n".
  window().RandomFld()->SetText("12\r345\r6\r");
  Click(window().RandomFld());
  PressInWindow(Frame(), Qt::Key_A, Qt::ControlModifier);
  Choose("Copy");
  EXPECT_EQ(CopiedFormats(), "text/plain");
  EXPECT_EQ(QApplication::clipboard()->text(), "12\n345\n6\n");

  Click(window().LowFld());
  TypeIntoWindow(Frame(), "1234");
  SelectAllOfField();
  Choose("Copy");
  EXPECT_EQ(CopiedFormats(), "text/plain");
  EXPECT_EQ(QApplication::clipboard()->text(), "1234");
}

TEST_F(EditMenu, EverythingIsDisabledWhenNoTextControlHasTheFocus) {
  QApplication::clipboard()->setText("5");
  TypeIntoWindow(Frame(), "12");
  // Two Tabs move the focus onto ClearBtn, a push button; with no text control focused, every item
  // is disabled even though "5" is on the clipboard.
  PressInWindow(Frame(), Qt::Key_Tab);
  PressInWindow(Frame(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), WidgetOf(window().ClearBtn()));
  EXPECT_EQ(EnabledItems(), QStringList());
}

class OutputSelection : public EditMenu {
 protected:
  // Twenty lines of output, all of them selected by the user, the caret in the area.
  OutputSelection() {
    // Types 0 into the focused field, moves on with Tab and types 9 there, sets the count to 20
    // and presses Calculate; the output area is then clicked and all of its text selected with
    // Ctrl+A.
    TypeIntoWindow(Frame(), "0");
    PressInWindow(Frame(), Qt::Key_Tab);
    TypeIntoWindow(Frame(), "9");
    Click(window().repsFld());
    SelectAllOfField();
    TypeIntoWindow(Frame(), "20");
    Click(window().CalcBtn());
    Click(window().RandomFld());
    PressInWindow(Frame(), Qt::Key_A, Qt::ControlModifier);
  }
  // Pixels of the output area painted in the selection's colour.
  int HighlightedPixels() {
    // The output area's widget is taken to be a QPlainTextEdit. Only its viewport is grabbed, so
    // the frame and scroll bars are left out.
    auto* editor = static_cast<QPlainTextEdit*>(WidgetOf(window().RandomFld()));
    // Pixels are counted only on an exact match with the active palette's highlight colour.
    const QRgb highlight =
        QApplication::palette().color(QPalette::Active, QPalette::Highlight).rgb();
    const QImage image = editor->viewport()->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        count += image.pixel(x, y) == highlight ? 1 : 0;
      }
    }
    return count;
  }
};

TEST_F(OutputSelection, EditItemsActOnTheOutputArea) {
  EXPECT_EQ(EnabledItems(), QStringList({"Cut", "Copy", "Clear"}));
  Choose("Copy");
  QString copied = QApplication::clipboard()->text();
  // Each of the twenty lines ends in a line break, so twenty newline characters are copied.
  EXPECT_EQ(copied.count('\n'), 20);
  Choose("Clear");
  EXPECT_EQ(window().RandomFld()->Text().ToStdString(), "");
  Choose("Paste");
  EXPECT_EQ(window().RandomFld()->Text().ToStdString(), copied.replace('\n', '\r').toStdString())
      << "pasted lines read back ended with carriage returns";
}

TEST_F(OutputSelection, OpenedFromTheKeyboardTheItemsFollowTheFocusOfThatMoment) {
  // Opens and closes the Edit menu once with the mouse while the area has the focus. Then "2" is
  // added at the end of "20", giving "202", and F10 with two Right presses opens Edit with the
  // field focused. Cut is disabled because the field has no selection, and Undo takes the field
  // back to "20".
  EnabledItems();
  Click(window().repsFld());
  PressInWindow(Frame(), Qt::Key_End);
  TypeIntoWindow(Frame(), "2");
  PressInWindow(Frame(), Qt::Key_F10);
  PressInWindow(Frame(), Qt::Key_Right);
  PressInWindow(Frame(), Qt::Key_Right);
  QMenu* edit = OpenMenu();
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->title(), "Edit");
  EXPECT_FALSE(ItemOf(edit, "Cut")->isEnabled());
  PressInWindow(Frame(), Qt::Key_Return);  // on "Undo"
  EXPECT_EQ(Text(window().repsFld()), "20");
}

TEST_F(OutputSelection, IsDrawnOnlyWhileTheAreaHasTheFocus) {
  // More than 100 highlighted pixels is the threshold taken to mean the selection is drawn.
  EXPECT_GT(HighlightedPixels(), 100);
  OpenMenuWithMouse(Frame(), "Edit");
  EXPECT_GT(HighlightedPixels(), 100) << "an open menu leaves the area its focus";
  PressInWindow(Frame(), Qt::Key_Escape);

  Click(window().LowFld());
  // With the focus in LowFld the selection is not drawn at all; giving the focus back to the area
  // draws it again.
  EXPECT_EQ(HighlightedPixels(), 0);
  window().RandomFld()->SetFocus();
  EXPECT_GT(HighlightedPixels(), 100);
}

}  // namespace
