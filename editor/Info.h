// Info: the about box, with the program's name and version, the word
// "Freeware" and a link to the maker's home page.
//
// Created once at start-up and hidden; Help/Info applies the language's texts
// and shows it modal. The link turns yellow when the mouse moves onto it and
// black again only when the mouse moves over the form outside the panel or
// over the panel's own border; the pictures and the other labels swallow the
// mouse moves over them, so the colour stays there. Clicking the link opens
// the home page (a build setting) with the desktop's browser and leaves the
// box open. Only OK (or Enter, OK being the default button) closes the box:
// it has no cancel button, so Escape does nothing.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class TInfoForm : public QDialog {
  Q_OBJECT

 public:
  // Builds the hidden box; sets InfoForm to itself first.
  explicit TInfoForm(QWidget* owner = nullptr);

  // Null until built: the panel's event filter sees events (children being
  // added) while the labels are still being made.
  QFrame* Panel1 = nullptr;
  QLabel* Image1 = nullptr;  // background picture filling the panel inside its border
  QLabel* Image2 = nullptr;  // logo strip along the top of the panel
  QLabel* Label1 = nullptr;  // program name and version
  QLabel* Label3 = nullptr;  // contact caption
  QLabel* Label2 = nullptr;  // the home page link
  QPushButton* BitBtn1 = nullptr;

  // The home page address the link shows and opens.
  static QString HomePage();

  void Label2Click(QObject* sender = nullptr);
  void Label2MouseMove(QObject* sender = nullptr);
  void FormMouseMove(QObject* sender = nullptr);
  void Panel1MouseMove(QObject* sender = nullptr);
  void BitBtn1Click(QObject* sender = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreatePanel();
  void CreateLabels();
  void SetLinkColour(const QColor& colour);
};

extern TInfoForm* InfoForm;
