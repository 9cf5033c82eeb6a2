/*
 * A fixed-size modal tool dialog with a credit, two coloured heading pairs and one Welcome button.
 * The owner passes two callbacks. on_load runs only before the first showing, and on_welcome runs
 * when the button is clicked, just before the dialog closes as Accepted. paintEvent paints a named
 * background picture.
 */
#include "tools/about_form.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "widgets/editor_font.h"
#include "widgets/form_controls.h"
#include "widgets/heading_pair.h"
#include "widgets/window_background.h"

About_Form::About_Form(QWidget* parent, std::function<void()> on_load, std::function<void()> on_welcome)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      on_load_(std::move(on_load)),
      on_welcome_(std::move(on_welcome)) {
  setObjectName(QStringLiteral("About_Form"));
  setWindowTitle(QStringLiteral(" Welcome - Grimvault - Adventure Editor"));
  setFixedSize(663, 212);
  setModal(true);

  Command1 = Add_Button(this, "Command1", QStringLiteral("Welcome"), {8580, 2520, 1185, 465});
  Label5 = Add_Label(this, "Label5", QStringLiteral("The Grimvault team"), {450, 1320, 645, 225});
  Set_Text_Colour(Label5, QColor(255, 128, 0));
  Label5->setWordWrap(false);
  // The credit is longer than the label's design width: the label grows to the right.
  Label5->resize(std::max(Label5->width(), Label5->sizeHint().width()), Label5->height());
  const QFont font = editorFont(13.5, true);
  const HeadingPair programmer =
      makeHeadingPair(this, QStringLiteral("Programmer"), font,
                      {QStringLiteral("Label4"), QRectF(210, 840, 1845, 405), QColor(0, 255, 255)},
                      {QStringLiteral("Label3"), QRectF(240, 870, 1875, 375), QColor(0, 0, 0)});
  const HeadingPair version =
      makeHeadingPair(this, QStringLiteral("Ver 0.011"), font,
                      {QStringLiteral("Label2"), QRectF(210, 2670, 1485, 345), QColor(255, 255, 0)},
                      {QStringLiteral("Label1"), QRectF(240, 2730, 1485, 345), QColor(0, 0, 0)});
  // The members keep the labels that makeHeadingPair created: back is the coloured one, front is
  // black.
  Label4 = programmer.back;
  Label3 = programmer.front;
  Label2 = version.back;
  Label1 = version.front;
  // As the default button, Command1 is triggered by Enter.
  Command1->setDefault(true);
  connect(Command1, &QPushButton::clicked, this, &About_Form::Command1_Click);
}

void About_Form::Show_Modal() {
  // loaded_ makes on_load_ a one-time call; later calls go straight to exec(), which blocks until
  // done() ends the dialog's loop.
  if (!loaded_) {
    loaded_ = true;
    if (on_load_) on_load_();
  }
  exec();
}

void About_Form::Command1_Click() {
  // An empty std::function is skipped, so either callback may be omitted.
  if (on_welcome_) on_welcome_();
  hide();
  done(QDialog::Accepted);
}

void About_Form::paintEvent(QPaintEvent*) {
  Paint_Background(this, QStringLiteral("About_Background"));
}
