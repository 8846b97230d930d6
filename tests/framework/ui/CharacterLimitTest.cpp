/*
 * Checks that a text field limited to six characters counts whole user-perceived characters (an
 * astral digit, a letter with its accent, a flag) rather than bytes or code points. Pastes, typed
 * keys, input method commits and the program's own SetText all stop at the limit. They cut only
 * from the inserted text and never leave half a character behind. Delete and Backspace must leave
 * valid UTF-8, and so must broken clipboard text. Each test starts with the field focused in a
 * shown, activated window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>
#include <string>
#include <string_view>

#include "framework/ui/TextArea.h"
#include "framework/ui/TextField.h"
#include "tests/support/ControlTesting.h"

namespace {

using controls_testing::ShownWindowTest;
using I = std::int64_t;
using S = fw::String;

// U+1D7D8 to U+1D7DE, MATHEMATICAL DOUBLE-STRUCK DIGIT ZERO to SIX: two UTF-16 units each.
constexpr const char* kAstral[] = {"\xF0\x9D\x9F\x98", "\xF0\x9D\x9F\x99", "\xF0\x9D\x9F\x9A",
                                   "\xF0\x9D\x9F\x9B", "\xF0\x9D\x9F\x9C", "\xF0\x9D\x9F\x9D",
                                   "\xF0\x9D\x9F\x9E"};
// "e" and U+0301 COMBINING ACUTE ACCENT: one character of two code points.
constexpr const char* kAccentedE = "e\xCC\x81";

// Joins kAstral[from] through kAstral[from + count - 1], so from + count may be at most 7;
// Astral(0, 2) gives the first two digits, eight bytes.
std::string Astral(int from, int count) {
  std::string text;
  for (int index = from; index < from + count; ++index) {
    text += kAstral[index];
  }
  return text;
}

std::string Repeated(std::string_view text, int count) {
  std::string repeated;
  for (int index = 0; index < count; ++index) {
    repeated += text;
  }
  return repeated;
}

// The round trip through QString replaces bad sequences, so any invalid byte makes the result
// differ from the input.
bool IsValidUtf8(const std::string& bytes) {
  return QString::fromUtf8(bytes).toUtf8().toStdString() == bytes;
}

// "Low Value" as the program lays it out: six characters at most.
class CharacterLimit : public ShownWindowTest {
 protected:
  // A mask of six positions backs the limit of six; the later mask test shows a mask's length also
  // bounds the text.
  void SetUp() override {
    ShownWindowTest::SetUp();
    field = Add<fw::TextField>(
        "LowFld", {{"MaximumCharactersAllowed", I{6}}, {"ValidationMask", S("######")}});
    Activate();
    field->SetFocus();
  }

  QWidget* Widget() const { return field->Widget(); }
  std::string Text() const { return field->Text().ToStdString(); }

  // Ctrl+V runs the field's own paste path, unlike SetText.
  void Paste(const std::string& text) {
    QApplication::clipboard()->setText(QString::fromStdString(text));
    QTest::keyClick(Widget(), Qt::Key_V, Qt::ControlModifier);
  }
  // The field's text, the caret after its first `caret` characters.
  void Hold(const std::string& text, int caret) {
    field->SetText(S(text));
    QTest::keyClick(Widget(), Qt::Key_Home);
    for (int step = 0; step < caret; ++step) {
      QTest::keyClick(Widget(), Qt::Key_Right);
    }
  }
  // Key_unknown carrying the text lets one key event deliver an astral character or a lone
  // combining mark.
  void TypeKey(const std::string& text) {
    QTest::sendKeyEvent(QTest::Click, Widget(), Qt::Key_unknown, QString::fromStdString(text),
                        Qt::NoModifier);
  }

  std::shared_ptr<fw::TextField> field;
};

// Five characters fit in six; seven astral digits keep six; seven accented letters keep six, each
// letter counting with its accent.
TEST_F(CharacterLimit, PastesKeepWholeCharactersUpToTheLimit) {
  Paste("\xC3\xA9\xC3\xBC\xE2\x82\xAC" + Astral(0, 2));  // "éü€" and two astral digits
  EXPECT_EQ(Text(), "\xC3\xA9\xC3\xBC\xE2\x82\xAC" + Astral(0, 2));

  Hold("", 0);
  Paste(Astral(0, 7));
  EXPECT_EQ(Text(), Astral(0, 6));

  Hold("", 0);
  Paste(Repeated(kAccentedE, 7));
  EXPECT_EQ(Text(), Repeated(kAccentedE, 6));
}

// With four characters held there is room for two: 12, two pasted digits, then 34.
TEST_F(CharacterLimit, WhatDoesNotFitIsCutFromTheInsertedTextNeverFromTheOld) {
  Hold("1234", 2);
  Paste(Astral(0, 3));
  EXPECT_EQ(Text(), "12" + Astral(0, 2) + "34");

  // Only one pasted digit fits, and it goes in at the caret, before the old one.
  Hold("1234" + Astral(0, 1), 4);
  Paste(Astral(0, 2));
  EXPECT_EQ(Text(), "1234" + Astral(0, 1) + Astral(0, 1)) << "the pasted zero, then the old one";

  // A full field refuses both a paste and a typed key.
  Hold("123456", 3);
  Paste(Astral(0, 1));
  EXPECT_EQ(Text(), "123456");
  TypeKey("7");
  EXPECT_EQ(Text(), "123456");

  // Selecting 3 and 4 leaves four characters, so two of the three pasted digits replace them.
  Hold("123456", 2);
  QTest::keyClick(Widget(), Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(Widget(), Qt::Key_Right, Qt::ShiftModifier);
  Paste(Astral(0, 3));
  EXPECT_EQ(Text(), "12" + Astral(0, 2) + "56") << "the selection made room for two";
}

// After 12345 only the first astral digit fits; the second key is refused.
TEST_F(CharacterLimit, TypingAndInputMethodsKeepWholeCharacters) {
  Hold("12345", 5);
  TypeKey(kAstral[0]);
  TypeKey(kAstral[1]);
  EXPECT_EQ(Text(), "12345" + Astral(0, 1));

  // A combining mark typed after e adds no character, so it is accepted at the limit.
  Hold("12345e", 6);
  TypeKey("\xCC\x81");
  EXPECT_EQ(Text(), std::string("12345") + kAccentedE) << "the accent joins its letter";

  // A committed string is cut like a paste: two of three digits fit after 1234.
  Hold("1234", 4);
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromStdString(Astral(0, 3)));
  QApplication::sendEvent(Widget(), &commit);
  EXPECT_EQ(Text(), "1234" + Astral(0, 2));
}

// Qt 6.4 parts characters from outside the Basic Multilingual Plane into halves after these.
TEST_F(CharacterLimit, CharactersAfterIndicAndThaiLettersStayWhole) {
  const std::string ka = "\xE0\xA4\x95";            // U+0915 DEVANAGARI LETTER KA
  const std::string koKai = "\xE0\xB8\x81";         // U+0E01 THAI CHARACTER KO KAI
  const std::string grinning = "\xF0\x9F\x98\x80";  // U+1F600 GRINNING FACE
  // The letter and three faces are four characters, all kept.
  Paste(ka + Repeated(grinning, 3));
  EXPECT_EQ(Text(), ka + Repeated(grinning, 3)) << "four characters fit in six";

  Hold("", 0);
  // The letter with six faces is seven characters, so the last face is cut.
  Paste(ka + Repeated(grinning, 6));
  EXPECT_EQ(Text(), ka + Repeated(grinning, 5));

  Hold("1234", 4);
  // After 1234 room remains for the letter and one face.
  Paste(koKai + Repeated(grinning, 2));
  EXPECT_EQ(Text(), "1234" + koKai + grinning);

  // SetText meets the limit too: the letter and five digits.
  field->SetText(S(ka + Astral(0, 7)));
  EXPECT_EQ(Text(), ka + Astral(0, 5));
}

// Taking a character out can make a text count more, as the ones around it join anew; what
// is left stays whole all the same.
TEST_F(CharacterLimit, DeleteAndBackspaceAtEveryCaretPositionTakeOutWithoutCutting) {
  // U+094D U+20DD U+1100 "-" U+E0041 U+0301 U+1161 U+1100: marks, jamo and a tag character.
  const std::string marksAndJamo =
      "\xE0\xA5\x8D\xE2\x83\x9D\xE1\x84\x80-\xF3\xA0\x81\x81\xCC\x81\xE1\x85\xA1\xE1\x84\x80";
  const std::string flagsAndTones =  // U+0E01, flags of France and Italy, a toned thumb, U+200D
      "\xE0\xB8\x81\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7\xF0\x9F\x87\xAE\xF0\x9F\x87\xB9"
      "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD\xE2\x80\x8D";
  // The third text opens with a lone mark; carets past a text's last character stay at its end.
  for (const std::string& text : {marksAndJamo, flagsAndTones, "\xCC\x81" + Astral(0, 2)}) {
    for (int caret = 0; caret <= 6; ++caret) {
      for (Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace}) {
        Hold(text, caret);
        QTest::keyClick(Widget(), key);
        EXPECT_TRUE(IsValidUtf8(Text())) << Text();
      }
    }
  }
  // Delete here takes the hyphen together with the two code points after it as one character,
  // keeping what stands before and the jamo after.
  Hold(marksAndJamo, 2);
  QTest::keyClick(Widget(), Qt::Key_Delete);
  EXPECT_EQ(Text(), "\xE0\xA5\x8D\xE2\x83\x9D\xE1\x84\x80\xE1\x85\xA1\xE1\x84\x80");
}

// Qt 6.4 parts flags and skin tones after Indic and Thai letters; Unicode keeps them whole.
TEST_F(CharacterLimit, AFlagOrAToneAfterAThaiOrIndicLetterIsOneCharacterWherever) {
  const std::string flag = "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7";   // U+1F1EB U+1F1F7
  const std::string thumb = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD";  // U+1F44D U+1F3FD
  const std::string koKai = "\xE0\xB8\x81";                      // U+0E01
  auto area = Add<fw::TextArea>("RandomFld", {{"Width", I{110}}, {"Height", I{325}}});
  // The same keys in field and area: after pasting over everything, two Rights pass the letter and
  // the whole flag, 5 goes in at the end, two Lefts return before the flag and Delete removes it
  // whole.
  for (QWidget* widget : {Widget(), area->Widget()}) {
    widget->setFocus();
    QApplication::clipboard()->setText(QString::fromStdString(koKai + flag));
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Home);
    QTest::keyClick(widget, Qt::Key_Right);
    QTest::keyClick(widget, Qt::Key_Right);
    QTest::keyClick(widget, Qt::Key_5);
    QTest::keyClick(widget, Qt::Key_Left);
    QTest::keyClick(widget, Qt::Key_Left);
    QTest::keyClick(widget, Qt::Key_Delete);
  }
  EXPECT_EQ(Text(), koKai + "5") << "the caret passed the whole flag, and Delete took it";
  EXPECT_EQ(area->Text(), S(koKai + "5"));
  // At a limit of two, the flag and the letter are two characters and both fit.
  fw::SetProperties(*field, {{"MaximumCharactersAllowed", I{2}}});
  Hold("", 0);
  Paste(flag + koKai);
  EXPECT_EQ(Text(), flag + koKai);
  // At one, only the flag is kept, whole.
  fw::SetProperties(*field, {{"MaximumCharactersAllowed", I{1}}});
  Hold("", 0);
  Paste(flag + koKai);
  EXPECT_EQ(Text(), flag);
  // A thumb with its tone is one character; the letter after it is cut.
  Hold("", 0);
  Paste(thumb + "\xE0\xA4\x95");  // U+0915
  EXPECT_EQ(Text(), thumb);
}

// Of seven digits six fit, and the old mark joins the sixth rather than being cut.
TEST_F(CharacterLimit, ALoneMarkTheFieldStartsWithOutlastsAPasteBeforeIt) {
  Hold("\xCC\x81", 0);
  Paste("1234567");
  EXPECT_EQ(Text(), "123456\xCC\x81") << "the mark joins the last digit that fits";
}

TEST_F(CharacterLimit, TheMaskCountsCharactersAndTheProgramsTextMeetsTheLimit) {
  field->SetText(S(Astral(0, 7)));
  EXPECT_EQ(Text(), Astral(0, 6));

  // A mask of three astral characters limits the field to three, so the mask's length is counted
  // in characters.
  fw::SetProperties(*field, {{"ValidationMask", S(Astral(0, 3))}});
  Hold("", 0);
  Paste("123456");
  EXPECT_EQ(Text(), "123");
}

TEST_F(CharacterLimit, BrokenTextFromTheClipboardReadsBackAsValidUtf8) {
  auto area = Add<fw::TextArea>("RandomFld", {{"Width", I{110}}, {"Height", I{325}}});
  const auto pasteInto = [](QWidget* widget, QMimeData* data) {
    QApplication::clipboard()->setMimeData(data);
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
  };
  const auto invalidBytes = [] {
    // setMimeData takes ownership of the data, so each paste is handed a fresh object.
    auto* data = new QMimeData;
    data->setData("text/plain", QByteArray("4\xFF"
                                           "2\xC3"));
    return data;
  };
  const auto loneSurrogate = [] {
    auto* data = new QMimeData;
    data->setText(QString(QChar(0xD835)) + "7");
    return data;
  };

  // The field keeps 4 and 2, each bad byte replaced.
  pasteInto(Widget(), invalidBytes());
  EXPECT_EQ(Text(),
            "4\xEF\xBF\xBD"
            "2\xEF\xBF\xBD");
  Hold("", 0);
  pasteInto(Widget(), loneSurrogate());
  EXPECT_TRUE(IsValidUtf8(Text())) << Text();

  area->SetFocus();
  pasteInto(area->Widget(), invalidBytes());
  pasteInto(area->Widget(), loneSurrogate());
  const std::string areaText = area->Text().ToStdString();
  EXPECT_TRUE(IsValidUtf8(areaText)) << areaText;
  // The area inserts at its caret, so the first paste's result stays at the front of the text.
  EXPECT_EQ(areaText.substr(0, 8),
            "4\xEF\xBF\xBD"
            "2\xEF\xBF\xBD");
}

}  // namespace
