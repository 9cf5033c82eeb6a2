/*
 * Builds the borderless save frame and writes the current adventure to <name>.txt in the save
 * folder. Show_Modeless sizes the frame on its first showing and clears the last notice.
 * Command1_Click then checks the name, gets the bytes from Adventure_File, makes the folder and
 * writes through a QSaveFile, beeping only after the commit. Problems with the name or the data go
 * to Save_Notice; file-system failures go to Report_Error with the full path. An event filter
 * recolours the name box and the list as they gain or lose focus.
 */
#include "tools/save_adv.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "editor/core/adventure_writer.h"

#include "widgets/editor_font.h"
#include "widgets/form_controls.h"
#include "widgets/frame_size.h"
#include "widgets/heading_pair.h"
#include "widgets/window_background.h"

// Command1_Click calls Beep and Report_Error without checking them, so both must hold a callable.
Save_Adv::Save_Adv(QWidget* parent, QString folder, std::function<void()> beep,
                   std::function<void(const QString&, const QString&)> report)
    : QFrame(parent),
      Folder(std::move(folder)),
      Beep(std::move(beep)),
      Report_Error(std::move(report)) {
  setObjectName(QStringLiteral("Save_Adv"));
  hide();
  Place(this, {0, 0, 15420, 9870});

  Save_Adventure_Name =
      Add_Text_Box(this, "Save_Adventure_Name", QStringLiteral("adventure"), {150, 5580, 6555, 345});
  Save_Adventure_Name->setFont(editorFont(9.75, true));
  Adventure_List = Add_List(this, "Adventure_List", {150, 6180, 6555, 2220});
  Adventure_List->setFont(editorFont(9.75, true));
  for (QWidget* w : {static_cast<QWidget*>(Save_Adventure_Name), static_cast<QWidget*>(Adventure_List)})
    Set_Back_Colour(w, QColor(255, 255, 255));
  Command1 = Add_Button(this, "Command1", QStringLiteral("Save Adventure"), {6900, 7920, 1515, 495});
  Command2 = Add_Button(this, "Command2", QStringLiteral("Cancel"), {6900, 7230, 1515, 495});
  // Each black copy is created after its coloured label, so it draws in front.
  const HeadingPair list = makeHeadingPair(
      this, QStringLiteral("Adventures List"), editorFont(18, true),
      {QStringLiteral("Label1"), QRectF(2010, 5040, 2865, 435), QColor(255, 0, 0)},
      {QStringLiteral("Label2"), QRectF(2070, 5070, 2865, 435), QColor(0, 0, 0)});
  const HeadingPair title = makeHeadingPair(
      this, QStringLiteral("Grimvault - Save Adventure"), editorFont(24, true),
      {QStringLiteral("Label3"), QRectF(3120, 150, 9375, 645), QColor(0, 255, 255)},
      {QStringLiteral("Label4"), QRectF(3150, 240, 9375, 645), QColor(0, 0, 0)});
  Label1 = list.back;
  Label2 = list.front;
  Label3 = title.back;
  Label4 = title.front;

  Save_Notice = Add_Label(this, "Save_Notice", QString(), {8610, 7230, 6450, 1185},
                          {QColor(255, 255, 0), 9.75, Qt::AlignLeft});
  Save_Notice->setWordWrap(true);

  // The filters are installed so that focus events of these two widgets reach eventFilter below.
  Save_Adventure_Name->installEventFilter(this);
  Adventure_List->installEventFilter(this);
  connect(Command1, &QPushButton::clicked, this, &Save_Adv::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &Save_Adv::Command2_Click);

  setTabOrder(Command2, Command1);
  setTabOrder(Command1, Adventure_List);
  setTabOrder(Adventure_List, Save_Adventure_Name);
}

void Save_Adv::Form_Load() {
  Place(this, {0, 0, Frame_Width_Twips, Frame_Height_Twips});
}

void Save_Adv::Show_Modeless() {
  // Form_Load runs once, on the first showing rather than at construction.
  if (!loaded_) {
    loaded_ = true;
    Form_Load();
  }
  // A message belongs to the save that made it.
  Save_Notice->clear();
  show();
  raise();
}

void Save_Adv::paintEvent(QPaintEvent*) {
  Paint_Background(this, QStringLiteral("Save_Background"));
}

namespace {

const QColor kFocused(255, 255, 128);
const QColor kUnfocused(255, 255, 255);

// A name that would leave the folder, or hold what no file name should.
bool Name_Is_Unsafe(const QString& name) {
  for (const QChar c : name) {
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control) return true;
  }
  return false;
}

// Joins level numbers with commas, so {6, 8} gives "6, 8"; an empty vector gives an empty string.
QString List_Of(const std::vector<int>& levels) {
  QStringList names;
  for (int level : levels) names << QString::number(level);
  return names.join(QStringLiteral(", "));
}

}  // namespace

void Save_Adv::Command1_Click() {
  // Cleared first, so the notice only shows this attempt's outcome.
  Save_Notice->clear();
  const QString name = Save_Adventure_Name->text();
  if (name.isEmpty()) {
    Save_Notice->setText(QStringLiteral("Type a name for the adventure."));
    return;
  }
  if (Name_Is_Unsafe(name)) {
    Save_Notice->setText(QStringLiteral("A name may not hold \"/\", \"\\\" or control characters."));
    return;
  }
  // A relative Folder is resolved against the working directory, so the name "crypt" with Folder
  // "saves" becomes <working dir>/saves/crypt.txt.
  const QString folder = QFileInfo(Folder).absoluteFilePath();
  const QString file_name = name + QStringLiteral(".txt");
  const QString path = folder + QLatin1Char('/') + file_name;

  // The data is built before any disk work. A refusal shows its message in the notice, not through
  // Report_Error, and nothing is written.
  const Adventure_File::Write_Result file = Adventure_File::Write_Adventure_File();
  if (!file.Written) {
    Save_Notice->setText(QString::fromStdString(file.Refused.Message));
    return;
  }
  // Checked before the folder is made, so a name that cannot be saved
  // leaves nothing behind.
  if (QFile::encodeName(file_name).size() > NAME_MAX) {
    Report_Error(path, QString::fromLocal8Bit(std::strerror(ENAMETOOLONG)));
    return;
  }
  std::error_code made;
  // The error_code overload reports failure instead of throwing, and a folder that already exists
  // is not an error.
  std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder).toStdString()), made);
  if (made) {
    Report_Error(path, QString::fromLocal8Bit(made.message()));
    return;
  }
  // Unbuffered, so a full disk shows at a write and not inside commit(); a
  // write cut short is tried again, and the retry that writes nothing carries
  // the system's error (a short count carries none).
  QSaveFile out(path);
  // QSaveFile writes to a temporary file and replaces the target only at commit, so an earlier
  // adventure of the same name survives any failure before that.
  if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    Report_Error(path, out.errorString());
    return;
  }
  const char* next = file.Bytes.data();
  auto left = static_cast<qint64>(file.Bytes.size());
  while (left > 0) {
    // For example, with 1000 bytes and a first write of 600, next moves on by 600 and 400 are left
    // for the next pass.
    const qint64 written = out.write(next, left);
    if (written <= 0) {
      // The error text is taken before cancelWriting discards the temporary file.
      const QString error = out.errorString();
      out.cancelWriting();
      Report_Error(path, error);
      return;
    }
    next += written;
    left -= written;
  }
  if (!out.commit()) {
    Report_Error(path, out.errorString());
    return;
  }
  // The beep is reached only after a successful commit.
  Beep();
  const std::vector<int> unsaved = Adventure_File::Levels_With_Unsaved_Walls();
  // "level" gets an "s" only when there are several: {6} gives "level 6" and {6, 8} gives "levels
  // 6, 8".
  if (!unsaved.empty())
    Save_Notice->setText(QStringLiteral("Saved without the walls of level%1 %2: the file carries the walls of "
                                        "levels 1 to 5 only.")
                             .arg(unsaved.size() > 1 ? QStringLiteral("s") : QString(), List_Of(unsaved)));
}

// Only hides the frame: the typed name stays, and the notice stays until Show_Modeless clears it.
void Save_Adv::Command2_Click() { hide(); }

void Save_Adv::Save_Adventure_Name_GotFocus() { Set_Back_Colour(Save_Adventure_Name, kFocused); }
void Save_Adv::Save_Adventure_Name_LostFocus() { Set_Back_Colour(Save_Adventure_Name, kUnfocused); }
void Save_Adv::Adventure_List_GotFocus() { Set_Back_Colour(Adventure_List, kFocused); }
void Save_Adv::Adventure_List_LostFocus() { Set_Back_Colour(Adventure_List, kUnfocused); }

// Acts only on FocusIn and FocusOut of the two watched widgets. Every event still goes to the base
// filter, which lets it continue to the widget.
bool Save_Adv::eventFilter(QObject* watched, QEvent* event) {
  const bool in = event->type() == QEvent::FocusIn;
  const bool out = event->type() == QEvent::FocusOut;
  if (watched == Save_Adventure_Name) {
    if (in) Save_Adventure_Name_GotFocus();
    if (out) Save_Adventure_Name_LostFocus();
  } else if (watched == Adventure_List) {
    if (in) Adventure_List_GotFocus();
    if (out) Adventure_List_LostFocus();
  }
  return QFrame::eventFilter(watched, event);
}
