#pragma once

#include <QLabel>
#include <QString>

// A one-line label that cuts its text on the right ("…") where it is too narrow, with the whole
// text as its tooltip. It asks for no width of its own, so a long text never widens the window.
class ElidedLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ElidedLabel(QWidget* parent = nullptr);

  void setFullText(const QString& text);
  const QString& fullText() const { return full_; }

  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void elide();

  QString full_;
};
