#include "framework/ui/LightPalette.h"

namespace fw {

namespace {

// Qt's Fusion palette follows the desktop: under a dark theme the style's standard palette and
// the theme's own are both the dark one, and Qt has no call that gives the light one then. These
// are the colours of its light one, as Qt draws where no theme asks for dark.
QPalette FusionLight() {
  const QColor face(239, 239, 239);
  const QColor black(Qt::black);
  const QColor white(Qt::white);
  QPalette palette(/*windowText=*/black, /*button=*/face, /*light=*/white,
                   /*dark=*/QColor(159, 159, 159), /*mid=*/QColor(184, 184, 184), /*text=*/black,
                   /*brightText=*/white, /*base=*/white, /*window=*/face);
  palette.setColor(QPalette::Midlight, QColor(202, 202, 202));
  palette.setColor(QPalette::Shadow, QColor(118, 118, 118));
  palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
  palette.setColor(QPalette::HighlightedText, white);
  palette.setColor(QPalette::Link, QColor(Qt::blue));
  palette.setColor(QPalette::LinkVisited, QColor(Qt::magenta));
  palette.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
  for (QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Dark}) {
    palette.setColor(QPalette::Disabled, role, QColor(190, 190, 190));
  }
  palette.setColor(QPalette::Disabled, QPalette::Base, face);
  palette.setColor(QPalette::Disabled, QPalette::Shadow, QColor(177, 177, 177));
  palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
  return palette;
}

}  // namespace

QPalette LightPalette(const QColor& background) {
  static const QPalette light = FusionLight();
  QPalette palette = light;
  palette.setColor(QPalette::Window, background);
  return palette;
}

}  // namespace fw
