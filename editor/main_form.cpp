/*
 * Builds the editor's main frame. A client area holds the map window, the two palettes, six
 * previews, the properties dialog and the save window. Below it sits a panel with the level
 * spinner, the cursor and wallset captions and the layer switch. The constructor creates every
 * child hidden, places the ones it shows, and runs the model's defaults through Widget_Steps hooks
 * so the properties dialog supplies the party start. Finish_Start_Up runs once and fills the
 * palettes' lists. The layer and menu handlers swap which palette and preview are shown, keeping
 * Selected_Layer_Label, the menu checks and the arrow buttons in step.
 */
#include "main_form.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "editor/core/defaults.h"
#include "editor/core/level_tables.h"
#include "mapview/map_form.h"
#include "mapview/preview_alcoves.h"
#include "mapview/preview_decors.h"
#include "mapview/preview_doors.h"
#include "mapview/preview_stairs.h"
#include "mapview/preview_walls.h"
#include "tools/about_form.h"
#include "tools/adv_properties.h"
#include "tools/save_adv.h"
#include "tools/tools1.h"
#include "tools/tools2.h"
#include "tools/wallset_palette.h"
#include "widgets/canvas.h"
#include "widgets/editor_font.h"
#include "widgets/form_controls.h"
#include "widgets/frame_size.h"
#include "widgets/image_lists.h"
#include "widgets/kept_selection_list.h"
#include "widgets/number_caption.h"
#include "widgets/tab_control.h"
#include "widgets/twips.h"
#include "widgets/up_down.h"

namespace {

// The client area: the frame's 1052 x 680 outer size less its borders and
// bars; the palettes end at 6290 + 2470 twips.
constexpr int kClientWidth = 1044;
constexpr int kClientHeight = 584;
constexpr double kPanelHeightTwips = 705;

// The six previews' shared place, and the palettes'.
constexpr Twips kPreviewPlace = {9450, 6290, 6190, 2470};
// Palettes and previews share the band that starts 6290 twips down: the palettes from the left
// edge, the previews from 9450.
constexpr Twips kPalettePlace = {0, 6290, Frame_Width_Twips * 0.6, 2470};

// The client area shows the workspace colour where no child window lies. It
// paints it itself, so its children keep the ordinary palette.
class Workspace : public QWidget {
 public:
  explicit Workspace(QWidget* parent) : QWidget(parent) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    // The Dark colour of the widget's own palette fills the whole area on each paint; the child
    // windows draw over it.
    QPainter(this).fillRect(rect(), palette().color(QPalette::Dark));
  }
};

void Show_Window(QWidget* w) {
  // Shows a window and brings it in front of its siblings; Choose_Preview lowers its preview again
  // afterwards.
  w->show();
  w->raise();
}

QLabel* Panel_Label(QWidget* panel, const char* name, const QString& text, Twips r, QColor c) {
  return Add_Label(panel, name, text, r, {c, 14.25});
}

}  // namespace

// The save folder for this platform: a fixed folder on drive C on Windows, and a grvk folder in
// the user's home elsewhere.
QString Default_Save_Folder() {
#ifdef Q_OS_WIN
  return QStringLiteral("c:/grvk");
#else
  return QDir::homePath() + QStringLiteral("/grvk");
#endif
}

// splash_ decides whether start-up waits for the splash; without a splash the constructor finishes
// start-up itself.
Main_Form::Main_Form(const Main_Form_Options& options) : splash_(options.Splash) {
  setObjectName(QStringLiteral("Main_Form"));
  setWindowTitle(QStringLiteral("Grimvault - Adventure Editor"));
  QApplication::setFont(editorFont(8.25));

  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("Central"));
  // The central widget is the client area plus the panel strip below it, at a fixed size.
  central->setFixedSize(kClientWidth, kClientHeight + tw(kPanelHeightTwips));
  setCentralWidget(central);
  Client_Area = new Workspace(central);
  Client_Area->setObjectName(QStringLiteral("Client_Area"));
  Client_Area->setGeometry(0, 0, kClientWidth, kClientHeight);
  Picture1 = new QFrame(central);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Picture1->setLineWidth(2);
  Picture1->setGeometry(0, kClientHeight, kClientWidth, tw(kPanelHeightTwips));
  Build_Panel();
  Build_Menus();

  // Every child window is built here, hidden, and shown by the start-up below.
  map_form = new Map_Form(this, Client_Area, options.Start_Timer);
  map_form->hide();
  tools1 = new Tools1(Client_Area);
  tools1->hide();
  tools1->Attach(this);
  tools2 = new Tools2(Client_Area);
  tools2->Attach(this);
  preview_walls = new Preview_walls(Client_Area);
  preview_doors = new Preview_Doors(Client_Area);
  preview_stairs = new Preview_Stairs(Client_Area);
  preview_alcoves = new Preview_Alcoves(Client_Area);
  preview_static_decors = new Preview_Static_Decors(Client_Area);
  preview_animated_decors = new Preview_Animated_Decors(Client_Area);
  // previews_ keeps the order that Choose_Preview indexes by: 0..3 for the walls palette's tabs
  // and 4..5 for the floor palette's tabs.
  previews_[0] = preview_walls;
  previews_[1] = preview_doors;
  previews_[2] = preview_stairs;
  previews_[3] = preview_alcoves;
  previews_[4] = preview_static_decors;
  previews_[5] = preview_animated_decors;
  for (QWidget* p : previews_) p->hide();
  adv_properties = new Adv_Properties(Client_Area);
  adv_properties->Close = [this] { Close_Properties(); };
  // Beep and Report_Error from the options are used when given. Otherwise the system beep and a
  // warning box titled Save Adventure, showing the path and the error, are used.
  auto beep = options.Beep ? options.Beep : [] { QApplication::beep(); };
  auto report = options.Report_Error ? options.Report_Error
                                     : [this](const QString& path, const QString& error) {
                                         QMessageBox::warning(
                                             this, QStringLiteral("Save Adventure"),
                                             QStringLiteral("Could not save %1:\n%2").arg(path, error));
                                       };
  save_adv = new Save_Adv(Client_Area, options.Save_Folder, beep, report);
  about_form = new About_Form(
      this, [this] { adv_properties->hide(); }, [this] { setEnabled(true); });

  // The frame: a fixed size, no maximize button, no sizing border.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  // The fixed size is taken from the size hint after the window flags are set, so the frame cannot
  // be resized.
  setFixedSize(sizeHint());

  // The map window fills the top of the client area.
  Show_Window(map_form);
  Place(map_form, {0, 0, Frame_Width_Twips * 0.99, 6270});
  // One pixel more than the share, so the map and its scroll bar fit side by side.
  map_form->resize(1042, map_form->height());
  Show_Window(tools1);
  Place(tools1, kPalettePlace);
  // Both tab sets start on their first tab, which the preview check below reads.
  tools1->SSTab1->setCurrentIndex(0);
  tools1->SSTab2->setCurrentIndex(0);
  tools2->SSTab1->setCurrentIndex(0);
  Place(tools2, kPalettePlace);
  tools2->hide();
  for (QWidget* p : previews_) Place(p, kPreviewPlace);
  // At start the tab was just set to 0 and Build_Panel captioned the layer WALLS. So the walls
  // preview is shown and the other five stay hidden.
  if (tools1->SSTab1->currentIndex() == 0 && Selected_Layer_Label->text() == QLatin1String("WALLS")) {
    Show_Window(preview_walls);
    for (int i = 1; i < 6; ++i) previews_[i]->hide();
  }

  // Init_Globals calls these hooks at fixed points. The spinners are read after the dialog's load,
  // so Party_Start takes the values that the load leaves.
  Inits::Widget_Steps steps;
  steps.Load_Adv_Properties = [this] { adv_properties->Form_Load(); };
  steps.Read_Start_Spinners = [this] {
    return Inits::Widget_Steps::Start_Spinners{adv_properties->UpDown2->value(),
                                               adv_properties->UpDown3->value(),
                                               adv_properties->UpDown1->value()};
  };
  steps.Turn_On_Horizontal_Door = [this] { tools1->Horizontal_door->setChecked(true); };
  Inits::Init_Globals(steps);
  Init_Levels::Init_All_Levels();
  // Current_Level (1) and Level_Set hold values only after Init_Globals, so this check comes last.
  // Level 1 holds "02", so the castle palette is loaded in start-up mode.
  if (Variables::Level_Set[Variables::Current_Level] == "02")
    Load_Wallset_Palette(*tools1, Code("02"), Palette_Form::Start_Up, null_text);

  if (!splash_) {
    // Without a splash, the About window is marked loaded and start-up finishes here. Main's
    // deferred call then finds finished_ set and returns.
    about_form->Mark_Loaded();
    Finish_Start_Up();
  }
}

Main_Form::~Main_Form() = default;

void Main_Form::Build_Panel() {
  QWidget* p = Picture1;
  const QColor blue(0, 0, 255);
  const QColor red(255, 0, 0);
  Label4 = Panel_Label(p, "Label4", QStringLiteral("Level:"), {60, 30, 825, 315}, blue);
  current_level_label = Panel_Label(p, "current_level_label", QStringLiteral("00"), {930, 30, 345, 315}, red);
  UpDown1 = Add_Spinner(p, "UpDown1", 50, {1290, 30, 255, 375});
  Label1 = Panel_Label(p, "Label1", QStringLiteral("Map X:"), {1680, 30, 1005, 345}, blue);
  Map_x_label = Panel_Label(p, "Map_x_label", QStringLiteral("00"), {2700, 30, 345, 315}, red);
  Label2 = Panel_Label(p, "Label2", QStringLiteral("Map Y:"), {3150, 30, 975, 315}, blue);
  Map_y_label = Panel_Label(p, "Map_y_label", QStringLiteral("00"), {4140, 30, 345, 315}, red);
  Label3 = Panel_Label(p, "Label3", QStringLiteral("Wallset:"), {4590, 30, 1125, 315}, blue);
  wallset_label = Panel_Label(p, "wallset_label", QStringLiteral("Some wallset"), {5700, 30, 2175, 315}, red);
  Level_Discription =
      Add_Label(p, "Level_Discription", QStringLiteral("Level Discription"), {60, 420, 7545, 255});
  Level_Discription->setFont(editorFont(8.25, true));
  Set_Text_Colour(Level_Discription, QColor(192, 0, 192));
  Previous_Layer = Add_Button(p, "Previous_Layer", QStringLiteral("<"), {13020, 120, 345, 465});
  Previous_Layer->setFont(editorFont(13.5, true));
  // Previous_Layer starts disabled because WALLS, the first layer, is selected.
  Previous_Layer->setEnabled(false);
  Layer_Label = Add_Label(p, "Layer_Label", QStringLiteral("Selected Map Layer"), {13590, 60, 1515, 195});
  Set_Text_Colour(Layer_Label, red);
  Selected_Layer_Label =
      Add_Label(p, "Selected_Layer_Label", QStringLiteral("WALLS"), {13410, 270, 1725, 315});
  Selected_Layer_Label->setFont(editorFont(13.5, true));
  Selected_Layer_Label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Set_Text_Colour(Selected_Layer_Label, blue);
  Next_Layer = Add_Button(p, "Next_Layer", QStringLiteral(">"), {15150, 120, 345, 465});
  Next_Layer->setFont(editorFont(13.5, true));
  // null_text is a small text box. Give_Focus_Back moves the focus to it, and it is handed to
  // Load_Wallset_Palette.
  null_text = Add_Text_Box(p, "null_text", QStringLiteral("Text1"), {15390, 270, 90, 285});

  connect(UpDown1, &UpDown::changed, this, &Main_Form::UpDown1_Change);
  connect(Previous_Layer, &QPushButton::clicked, this, &Main_Form::Previous_Layer_Click);
  connect(Next_Layer, &QPushButton::clicked, this, &Main_Form::Next_Layer_Click);
}

void Main_Form::Build_Menus() {
  // Each action and menu gets an object name equal to the member it is stored in.
  const auto item = [this](QMenu* menu, const char* name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    return a;
  };
  const auto separator = [](QMenu* menu, const char* name) {
    QAction* a = menu->addSeparator();
    a->setObjectName(QString::fromLatin1(name));
    return a;
  };
  adventure = menuBar()->addMenu(QStringLiteral("Adventure"));
  adventure->setObjectName(QStringLiteral("adventure"));
  new_ = item(adventure, "new_", QStringLiteral("New"));
  save_ = item(adventure, "save_", QStringLiteral("Save"));
  load_ = item(adventure, "load_", QStringLiteral("Load"));
  separator1 = separator(adventure, "separator1");
  properties_ = item(adventure, "properties_", QStringLiteral("Properties"));
  separator2 = separator(adventure, "separator2");
  quit = item(adventure, "quit", QStringLiteral("Quit"));
  Layers_ = menuBar()->addMenu(QStringLiteral("Map Layers"));
  Layers_->setObjectName(QStringLiteral("Layers_"));
  Wall_Layer_ = item(Layers_, "Wall_Layer_", QStringLiteral("Walls Layer"));
  Floor_Layer_ = item(Layers_, "Floor_Layer_", QStringLiteral("Floor Layer"));
  Monsters_Layer_ = item(Layers_, "Monsters_Layer_", QStringLiteral("Monsters Layer"));
  // Only the two layer items are checkable. Walls starts checked to match the WALLS caption, and
  // the layer handlers keep the two checks opposite.
  Wall_Layer_->setCheckable(true);
  Wall_Layer_->setChecked(true);
  Floor_Layer_->setCheckable(true);
  Help_ = menuBar()->addMenu(QStringLiteral("Help"));
  Help_->setObjectName(QStringLiteral("Help_"));
  Help_Index_ = item(Help_, "Help_Index_", QStringLiteral("Help Index"));
  Separator3 = separator(Help_, "Separator3");
  About_ = item(Help_, "About_", QStringLiteral("About"));

  connect(save_, &QAction::triggered, this, &Main_Form::save__Click);
  connect(properties_, &QAction::triggered, this, &Main_Form::properties__Click);
  connect(quit, &QAction::triggered, this, &Main_Form::quit_Click);
  connect(Wall_Layer_, &QAction::triggered, this, &Main_Form::Wall_Layer__Click);
  connect(Floor_Layer_, &QAction::triggered, this, &Main_Form::Floor_Layer__Click);
  connect(About_, &QAction::triggered, this, &Main_Form::About__Click);
}

void Main_Form::Finish_Start_Up() {
  // finished_ lets the body run once, whether the call comes from the constructor or from main's
  // deferred timer.
  if (finished_) return;
  finished_ = true;
  // With a splash, the About window is shown modally before the lists are filled.
  if (splash_) about_form->Show_Modal();

  // The floor palette's two lists, each with its one decoration selected.
  Tools2& t2 = *tools2;
  // Each list gets its one entry, row 0 is selected and its text is copied to the label. The
  // picture is drawn only while row 0 is current.
  t2.Static_Decor_List->addItem(QStringLiteral("Armour Statue"));
  t2.Static_Decor_List->setCurrentRow(0);
  t2.selected_static_decor_label->setText(t2.Static_Decor_List->currentItem()->text());
  if (t2.Static_Decor_List->currentRow() == 0)
    t2.Picture1->drawPair(QRect(0, 0, 128, 96), QStringLiteral("sdecor01"), QStringLiteral("sdecor01"));
  t2.Animated_Decor_List->addItem(QStringLiteral("Flame Pedestal"));
  t2.Animated_Decor_List->setCurrentRow(0);
  t2.selected_animated_decor_label->setText(t2.Animated_Decor_List->currentItem()->text());
  if (t2.Animated_Decor_List->currentRow() == 0)
    t2.Picture2->drawPair(QRect(0, 0, 128, 96), QStringLiteral("adecor01a"), QStringLiteral("adecor01a"));

  Tools1& t1 = *tools1;
  // Every alcove item list is filled with the same alcove item images.
  for (QComboBox* list : t1.Item_Lists) Fill_Image_Combo(list, t1.Image_Lists.Alcove_Items);
  // The three stair destination captions start from the spinners' current values; Map_Editing
  // reads these captions back when a stair is placed.
  Set_Two_Digit_Caption(t1.destination_level_label, t1.UpDown1->value(), 50);
  Set_Two_Digit_Caption(t1.stair_map_x_label, t1.UpDown2->value(), 50);
  Set_Two_Digit_Caption(t1.stair_map_y_label, t1.UpDown3->value(), 50);
  t1.Destination_Direction->addItems(
      {QStringLiteral("North"), QStringLiteral("South"), QStringLiteral("West"), QStringLiteral("East")});
  // Default_Destination_Direction is 0, so North is selected, matching Map_Controls' default of 0.
  t1.Destination_Direction->setCurrentIndex(Variables::Default_Destination_Direction);
  t1.selected_alcove_label->setText(QStringLiteral("Castle Bricks Alcove."));
}

void Main_Form::Give_Focus_Back() { null_text->setFocus(); }

void Main_Form::Choose_Preview(int shown, int among) {
  // Shows preview shown and hides every other preview with an index below among. It then lowers
  // the shown preview to the bottom of its siblings' order.
  for (int i = 0; i < among; ++i) {
    if (i == shown)
      Show_Window(previews_[i]);
    else
      previews_[i]->hide();
  }
  previews_[shown]->lower();
}

void Main_Form::Wall_Layer__Click() {
  // tools2 is hidden before tools1 is shown, so only one palette is visible; tools1 then goes
  // beneath its siblings.
  tools2->hide();
  Show_Window(tools1);
  tools1->lower();
  Selected_Layer_Label->setText(QStringLiteral("WALLS"));
  Previous_Layer->setEnabled(false);
  Next_Layer->setEnabled(true);
  Wall_Layer_->setChecked(true);
  Floor_Layer_->setChecked(false);
  const int tab = tools1->SSTab1->currentIndex();
  // Walls tabs 0..3 map to previews 0..3; for example the stairs tab (2) shows the stair preview.
  if (tab >= 0 && tab <= 3) Choose_Preview(tab);
}

void Main_Form::Floor_Layer__Click() {
  tools1->hide();
  Show_Window(tools2);
  tools2->lower();
  Selected_Layer_Label->setText(QStringLiteral("FLOOR"));
  Previous_Layer->setEnabled(true);
  Next_Layer->setEnabled(true);
  Floor_Layer_->setChecked(true);
  Wall_Layer_->setChecked(false);
  const int tab = tools2->SSTab1->currentIndex();
  // The floor tabs come after the four walls previews: the animated tab (1) shows preview 5.
  if (tab >= 0 && tab <= 1) Choose_Preview(4 + tab);
}

void Main_Form::Next_Layer_Click() {
  // The arrows only step between the two layers, so Next on FLOOR does nothing.
  if (Selected_Layer_Label->text() == QLatin1String("WALLS")) Floor_Layer__Click();
}

void Main_Form::Previous_Layer_Click() {
  if (Selected_Layer_Label->text() == QLatin1String("FLOOR")) Wall_Layer__Click();
}

void Main_Form::properties__Click() {
  // The dialog opens with the walls and doors previews, the walls palette and the level spinner
  // hidden; Close_Properties shows and enables the spinner again.
  preview_walls->hide();
  preview_doors->hide();
  tools1->hide();
  UpDown1->hide();
  Show_Window(adv_properties);
}

// Brings back what "Properties" hid and lets the layer put up its own palette
// and preview, so no second palette or wrong preview stays on top.
void Main_Form::Close_Properties() {
  Show_Window(map_form);
  UpDown1->setVisible(true);
  UpDown1->setEnabled(true);
  tools1->setEnabled(true);
  setEnabled(true);
  adv_properties->hide();
  // Rerunning the layer handler decides which palette and preview come back, using the current
  // caption.
  if (Selected_Layer_Label->text() == QLatin1String("FLOOR"))
    Floor_Layer__Click();
  else
    Wall_Layer__Click();
}

void Main_Form::save__Click() { save_adv->Show_Modeless(); }

void Main_Form::About__Click() { about_form->Show_Modal(); }

void Main_Form::quit_Click() { close(); }

void Main_Form::UpDown1_Change() {
  // The spinner value becomes the edited level; for example level 2, whose set is "03", loads the
  // dungeon palette in full mode. The selected wall caption is cleared and focus returns to
  // null_text before the palette loads.
  Variables::Current_Level = UpDown1->value();
  tools1->selected_wall_label->setText(QString());
  Give_Focus_Back();
  Load_Wallset_Palette(*tools1, Variables::Level_Set[Variables::Current_Level], Palette_Form::Full,
                       null_text);
}
