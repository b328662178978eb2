/*
 * Paints the logo on a 100 × 100 grid scaled to the requested size, back to front: rounded
 * background, disc, note. SongloomIcon adds one pixmap per size in kIconSizes.
 */
#include "app/Logo.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Everything is laid out on a 100 × 100 square and scaled.
void PaintBackground(QPainter& painter) {
  QLinearGradient gradient(0, 0, 0, 100);
  gradient.setColorAt(0, QColor(104, 145, 200));
  gradient.setColorAt(1, QColor(60, 105, 166));
  painter.setPen(Qt::NoPen);
  painter.setBrush(gradient);
  painter.drawRoundedRect(QRectF(4, 4, 92, 92), 18, 18);
}

// Relies on the NoPen left by PaintBackground, so the disc has no outline; called first, it would
// be drawn with the painter's default pen.
void PaintDisc(QPainter& painter) {
  const QPointF centre(44, 54);
  painter.setBrush(QColor(236, 240, 246));
  painter.drawEllipse(centre, 34, 34);
  painter.setBrush(QColor(182, 202, 234));  // the grids' selection colour
  painter.drawEllipse(centre, 14, 14);
  painter.setBrush(QColor(60, 105, 166));
  painter.drawEllipse(centre, 5, 5);
}

void PaintNote(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 0));  // the active caption's yellow
  painter.drawEllipse(QPointF(70, 74), 11, 8.5);
  // The stem runs from x 77 to 82 and down to y 74, the head's centre line.
  painter.drawRect(QRectF(77, 22, 5, 52));
  QPainterPath flag;
  flag.moveTo(77, 22);
  flag.cubicTo(84, 30, 96, 34, 90, 52);
  flag.cubicTo(90, 40, 84, 36, 82, 34);
  flag.closeSubpath();
  painter.drawPath(flag);
}

}  // namespace

QImage SongloomLogo(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // At size 16 the scale is 0.16, so the disc's radius of 34 becomes about 5.4 pixels.
  painter.scale(size / 100.0, size / 100.0);
  PaintBackground(painter);
  PaintDisc(painter);
  PaintNote(painter);
  return image;
}

QIcon SongloomIcon() {
  QIcon icon;
  for (int size : kIconSizes) icon.addPixmap(QPixmap::fromImage(SongloomLogo(size)));
  return icon;
}
