// Static: moc registers the plug-in with the test program itself, where Qt looks for themes
// before any plug-in folder. Qt's headers read this, so it comes first.
#define QT_STATICPLUGIN

#include <qpa/qplatformtheme.h>
#include <qpa/qplatformthemeplugin.h>
#include <QPalette>
#include <QtPlugin>

// A desktop theme that asks for dark, as GTK's does under a dark GNOME theme, with a dark palette
// for the program and each kind of control (QT_QPA_PLATFORMTHEME=sortivale-dark).
class DarkTheme : public QPlatformTheme {
 public:
  Appearance appearance() const override { return Appearance::Dark; }
  const QPalette* palette(Palette) const override { return &dark_; }

 private:
  // Selected text in GTK's light grey, as its dark theme hands it over.
  QPalette dark_ = [] {
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::HighlightedText, QColor(240, 240, 240));
    return dark;
  }();
};

class DarkThemePlugin : public QPlatformThemePlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QPlatformThemeFactoryInterface_iid FILE "DarkTheme.json")

 public:
  QPlatformTheme* create(const QString&, const QStringList&) override { return new DarkTheme; }
};

Q_IMPORT_PLUGIN(DarkThemePlugin)

#include "DarkTheme.moc"
